#pragma once

#include <string>

namespace online {

/// The game's reports to the analytics service. A mission is a level.
struct TKManager {
    /// Starts tracking and sets the account; at start-up and at every activation.
    static void Access();
    static void DeActive();

    static void PurchaseRequest(const std::string& payCode, int yuan, int gems);
    /// The latest request has been paid.
    static void PurchaseDone();
    /// The order id of the latest request: the device id followed by the day of the month.
    static const std::string& curOrderId();

    static void TutorialComplete();
    static void LevelUp(int level);
    static void MisStart(int level);
    static void MisFinish(int level);
    static void MisFail(int level, const std::string& reason);
};

}  // namespace online
