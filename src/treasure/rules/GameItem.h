#pragma once

namespace treasure {

/// The booster chosen for the next tap. Its id is the code of the piece that it plays.
struct GameItem {
    explicit GameItem(int id, bool isFree = false) : ItemID(id), IsFree(isFree) {}
    bool operator==(const GameItem&) const = default;

    int ItemID;
    bool IsFree;
};

}  // namespace treasure
