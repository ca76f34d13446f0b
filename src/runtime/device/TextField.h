#pragma once

#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/display/SystemText.h"

namespace rt {

class KeyEvent;
class TextEvent;
class TouchEvent;

/// A single line of editable text without a border, meant for the native stage. It takes typed, pasted and
/// input-method text while it has the focus, which it loses when it is hidden. Raises CHANGE for each edit.
class TextField : public Sprite {
public:
    /// `maxChars` counts characters, not bytes.
    TextField(double width, double height, TextFormat format, int maxChars);
    ~TextField() override;

    std::string text() const;
    void setText(std::string_view text);

    void focus();
    void blur();
    bool hasFocus() const;

private:
    bool isShown() const;
    bool takesInput() const;
    void insert(std::string_view text);
    void onText(TextEvent& event);
    void onKey(KeyEvent& event);
    void onTouch(TouchEvent& event);
    void onFrame();
    double widthOf(std::u32string_view characters) const;
    void redraw();

    Point size_;
    TextFormat format_;
    std::size_t maxChars_;
    std::u32string text_;
    /// What an input method has not committed yet; shown underlined at the caret.
    std::u32string composing_;
    std::size_t caretIndex_ = 0;
    std::int64_t blinkStart_ = 0;
    double scroll_ = 0;
    Ptr<Sprite> line_;
    Ptr<Quad> caret_;
};

}  // namespace rt
