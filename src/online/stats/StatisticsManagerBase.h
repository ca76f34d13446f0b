#pragma once

#include <string>

namespace online {

/// Builds and sends the requests to the statistics endpoint. Values go out without percent-encoding.
class StatisticsManagerBase {
public:
    static const std::string& ANDROID_APPID();

    static void Access();
    static void Purchase(const std::string& id, int val, const std::string& currency);
    static void TutorialComplete();

protected:
    /// The path and the query that every event starts with, built anew each time.
    static std::string getURL();
    static std::string getCustomUrl();
    /// Sends a path and its query to the server, if there is one, and forgets about it.
    static void sendRequest(const std::string& url);
};

}  // namespace online
