#pragma once

#include <deque>
#include <functional>
#include <string>

#include "runtime/core/Object.h"

namespace rt {

class AlertView;

struct Alert {
    std::string title;
    std::string message;
    std::string cancelLabel;  ///< none for a dialog with the one button
    std::string confirmLabel;
};

/// The two-button dialog. It lies over everything and takes every touch and key, while the loop runs on.
/// The back key cancels it and Enter confirms it. Several are shown one after another.
class Alerts : public Object {
public:
    using Answer = std::function<void(bool confirmed)>;

    static Alerts& getInstance();

    void show(const Object* owner, Alert alert, Answer answer);

    /// The dialog on the screen, or null.
    const Alert* showing() const { return queue_.empty() ? nullptr : &queue_.front().alert; }
    AlertView* view() const { return view_.get(); }

private:
    struct Entry {
        Alert alert;
        Answer answer;
    };

    void present();
    void close(bool confirmed);

    std::deque<Entry> queue_;
    Ptr<AlertView> view_;
};

}  // namespace rt
