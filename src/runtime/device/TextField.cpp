/*
 * Edits one line of text held as whole characters, with a caret index and a separate string for
 * uncommitted input. Every field listens to the application's text and key events, and
 * `takesInput` lets through just the one that has the focus, is visible and has no modal dialog
 * above it. Each edit changes the strings first and then calls `redraw`, which rebuilds the line,
 * its underline and the caret from them. CHANGE is raised after that, so a listener sees the
 * finished state.
 */
#include "runtime/device/TextField.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Application.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Modal.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Utf8.h"
#include "runtime/device/DeviceHost.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TouchEvent.h"

namespace rt {
namespace {

constexpr double kStroke = 2;
constexpr std::int64_t kBlinkMillis = 530;
constexpr std::size_t kLongestComposition = 64;

// The one field that has the focus, shared by all of them. The pointer does not own the field,
// which is why the destructor has to clear it.
struct Focus {
    const TextField* field = nullptr;
};

// Drops control characters, line breaks and tabs among them, so pasted text stays on a single
// line.
std::u32string printable(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    return characters;
}

}  // namespace

TextField::TextField(double width, double height, TextFormat format, int maxChars)
    : size_{width, height}, format_(std::move(format)), maxChars_(static_cast<std::size_t>(maxChars)) {
    add<Quad>(width, height)->setAlpha(0);
    line_ = add<Sprite>();
    setClipRect(Rect{0, 0, width, height});
    redraw();

    auto& application = Application::getInstance();
    application.addEventListener(TextEvent::TEXT_INPUT, this, &TextField::onText);
    application.addEventListener(TextEvent::TEXT_COMPOSING, this, &TextField::onText);
    application.addEventListener(KeyEvent::KEY_DOWN, this, &TextField::onKey);
    nativeStage().addEventListener(Event::ENTER_FRAME, this, &TextField::onFrame);
    addEventListener(TouchEvent::TOUCH, this, &TextField::onTouch);
}

TextField::~TextField() {
    if (!hasFocus()) return;
    findScoped<Focus>()->field = nullptr;
    // Looked up rather than demanded, since the host may already be gone when a field is
    // destroyed.
    if (auto* host = findScoped<DeviceHost>()) host->endTextInput();
}

std::string TextField::text() const {
    return encodeUtf8(text_);
}

// Cuts the text to `maxChars_` through `insert`, leaves the caret at its end and raises no CHANGE.
void TextField::setText(std::string_view text) {
    text_.clear();
    caretIndex_ = 0;
    insert(text);
    redraw();
}

bool TextField::hasFocus() const {
    const Focus* focus = findScoped<Focus>();
    return focus && focus->field == this;
}

void TextField::focus() {
    scoped<Focus>().field = this;
    const Rect box = getBounds(nullptr);
    service<DeviceHost>().beginTextInput(box.x, box.y, box.width, box.height);
    redraw();
}

void TextField::blur() {
    if (!hasFocus()) return;
    scoped<Focus>().field = nullptr;
    service<DeviceHost>().endTextInput();
    composing_.clear();
    redraw();
}

bool TextField::isShown() const {
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->visible()) return false;
    }
    return stage() != nullptr;
}

bool TextField::takesInput() const {
    return hasFocus() && isShown() && !scoped<Modal>().holder;
}

void TextField::insert(std::string_view text) {
    // `text_` never grows beyond `maxChars_`, so the subtraction cannot wrap. With a limit of 10
    // and 8 characters held, typing 5 more enters the first 2.
    const std::u32string fitting = printable(text).substr(0, maxChars_ - text_.size());
    text_.insert(caretIndex_, fitting);
    caretIndex_ += fitting.size();
    composing_.clear();
}

void TextField::onText(TextEvent& event) {
    if (!takesInput()) return;
    const std::size_t lengthBefore = text_.size();
    if (event.type() == TextEvent::TEXT_COMPOSING) {
        composing_ = printable(event.text).substr(0, kLongestComposition);
    } else {
        insert(event.text);
    }
    redraw();
    // Composing leaves `text_` alone and an insertion can only lengthen it, so an equal length
    // means that nothing was entered.
    if (text_.size() != lengthBefore) dispatchEvent(Event(Event::CHANGE));
}

void TextField::onKey(KeyEvent& event) {
    // While an input method composes, the editing keys are its own.
    if (!takesInput() || !composing_.empty()) return;
    const std::size_t length = text_.size();
    const int key = event.keyCode;
    if (key == Key::BACKSPACE && caretIndex_ > 0) text_.erase(--caretIndex_, 1);
    // At the end of the text the index equals the length, which `erase` accepts and removes
    // nothing.
    if (key == Key::DELETE) text_.erase(caretIndex_, 1);
    if (key == Key::LEFT && caretIndex_ > 0) --caretIndex_;
    if (key == Key::RIGHT && caretIndex_ < length) ++caretIndex_;
    if (key == Key::HOME) caretIndex_ = 0;
    if (key == Key::END) caretIndex_ = length;
    redraw();
    if (text_.size() != length) dispatchEvent(Event(Event::CHANGE));
}

void TextField::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this, TouchPhase::Began);
    if (!touch) return;
    const double x = touch->getLocation(line_.get()).x;
    // Measures from the left end of the line to the caret place before character `index`. With
    // places at 0, 10 and 20, a touch at 14 is 14, 4 and 6 away, so the walk below stops at 1.
    const auto distance = [&](std::size_t index) { return std::abs(widthOf(text_.substr(0, index)) - x); };
    composing_.clear();
    caretIndex_ = 0;
    while (caretIndex_ < text_.size() && distance(caretIndex_ + 1) <= distance(caretIndex_)) ++caretIndex_;
    focus();
}

void TextField::onFrame() {
    // Hiding any ancestor or leaving the stage raises no call here, so the focus is given up at
    // the next frame.
    if (hasFocus() && !isShown()) blur();
    // The caret shows in even blink periods: 600 ms after the last redraw is period 1, so it is
    // hidden.
    caret_->setVisible(takesInput() && (millis() - blinkStart_) / kBlinkMillis % 2 == 0);
}

double TextField::widthOf(std::u32string_view characters) const {
    return characters.empty() ? 0 : SystemText(encodeUtf8(characters), format_).textWidth();
}

void TextField::redraw() {
    const std::u32string head = text_.substr(0, caretIndex_);
    const SystemText shown(encodeUtf8(head + composing_ + text_.substr(caretIndex_)), format_);
    const double caretX = widthOf(head + composing_);
    const double caretTop = (size_.y - format_.size) / 2;

    // This takes away the old caret too, so `caret_` must be set anew below before the next frame
    // uses it.
    line_->removeChildren();
    if (shown.textWidth() > 0) {
        Bitmap bitmap(shown.textWidth(), shown.textHeight());
        shown.drawInto(bitmap, {});
        line_->add<Image>(Texture::fromBitmap(std::move(bitmap)))
            ->setY(std::round((size_.y - shown.textHeight()) / 2));
    }
    // The underline spans the uncommitted text alone and has no width when there is none.
    line_->add<Quad>(caretX - widthOf(head), kStroke, format_.color)
        ->setPosition(widthOf(head), caretTop + format_.size);
    caret_ = line_->add<Quad>(kStroke, format_.size, format_.color);
    caret_->setPosition(caretX, caretTop);
    caret_->setVisible(hasFocus());
    // Restarts the blinking, so the caret stays visible while the player types or moves it.
    blinkStart_ = millis();

    // A text that fits is aligned; a longer one slides just enough to keep the caret in view.
    const double room = size_.x - kStroke;
    const double spare = room - shown.textWidth();
    const double share = format_.align == TextAlign::Left ? 0 : format_.align == TextAlign::Center ? 0.5 : 1;
    // In a box 100 wide, `room` is 98. A text of 150 with the caret at 120 moves a scroll of 0 to
    // 22, which puts the caret at 98, just inside the right edge. The outer limit, here 52, closes
    // the gap that deleting would leave at the right and brings the scroll back to 0 once the text
    // fits.
    scroll_ = std::min(std::clamp(scroll_, caretX - room, caretX), std::max(0.0, -spare));
    line_->setX(std::round(spare >= 0 ? spare * share : -scroll_));
}

}  // namespace rt
