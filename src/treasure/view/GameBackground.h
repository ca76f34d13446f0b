#pragma once

#include "runtime/display/Sprite.h"
#include "treasure/view/DrawFrameHelper.h"

namespace treasure {

/// The lowest layer of the board: its dark open cells and the frame around them.
class GameBackground : public rt::Sprite {
public:
    GameBackground();

    void Draw(const CodeGrid& map);
    void Clear();
    /// The strip that closes the window of a tall map over these columns; it starts `kEndLineOverhang` left
    /// of column 0.
    rt::Bitmap drawEndLine(int firstRow, int lastRow) const;

    static constexpr int kEndLineOverhang = 8;

private:
    DrawFrameHelper drawObject_;
};

}  // namespace treasure
