#pragma once

#include <string_view>

#include "runtime/core/Json.h"
#include "runtime/core/Scope.h"
#include "toolkit/panel/AUI.h"

namespace rt {
class TextField;
}

namespace shop {

/// The window in which a redeem code is typed, and checked by the game server.
class TokenPanel : public toolkit::AUI {
public:
    enum State { kEntry, kNoConnection, kSuccess, kRejected };
    static constexpr int MAX_CHARS = 40;

    static TokenPanel& getInstance() { return rt::scoped<TokenPanel>(); }

    TokenPanel();

    // The server's answers. One that comes after the window has given up changes nothing on it.
    void onFail();
    /// Credits the gems of `reward`, an object whose members are unchecked, once for each code sent.
    void onSucceed(const rt::Json& reward);
    /// Back to the entry state, with an empty field.
    void reset();
    State state() const { return state_; }

    void active() override;
    void disappear() override;
    void removeComplete() override;

private:
    void onButton();
    void send();
    /// Counts an answer against the codes sent. False when none was owed.
    bool takeAnswer();
    void changeState(State outcome);
    void showLine(std::string_view style, std::string_view key, double y);

    State state_ = kEntry;
    bool waiting_ = false;
    int codesSent_ = 0;
    int answersTaken_ = 0;
    /// The parchment's middle, on which every part is centred.
    double middle_ = 0;
    rt::Ptr<rt::Sprite> form_;
    rt::Ptr<rt::Node> codeBackground_, sentCode_, line_;
    rt::Ptr<rt::TextField> field_;
};

}  // namespace shop
