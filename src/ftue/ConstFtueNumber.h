#pragma once

namespace ftue {

/// The ids by which the game asks for steps. Those without a remark are not in the shipped file.
enum ConstFtueNumber : int {
    FTUE_1 = 1,  ///< tap a pair
    FTUE_2 = 2,  ///< drop a treasure
    FTUE_3 = 3,  ///< the goal board
    FTUE_4 = 4,  ///< tap the full gauge
    FTUE_5 = 5,
    FTUE_6 = 6,  ///< the empty gauge
    FTUE_7 = 7,
    FTUE_8 = 8,    ///< pick the drill
    FTUE_9 = 9,    ///< use the drill
    FTUE_10 = 10,  ///< pick the bomb
    FTUE_11 = 11,  ///< use the bomb
    FTUE_12 = 12,
    FTUE_13 = 13,
    FTUE_14 = 14,
    FTUE_15 = 15,  ///< the move counter
    FTUE_16 = 16,  ///< pick the column blaster
    FTUE_17 = 17,  ///< use the column blaster
    FTUE_18 = 18,  ///< pick the pliers
    FTUE_19 = 19,
    FTUE_23 = 23,  ///< pick the key
    FTUE_24 = 24,
    FTUE_25 = 25,  ///< pick the orb
    FTUE_26 = 26,  ///< use the orb
    FTUE_27 = 27,
    FTUE_28 = 28,
    FTUE_29 = 29,  ///< the booster bar
    FTUE_30 = 30,
    FTUE_31 = 31,
    FTUE_32 = 32,
    FTUE_33 = 33,  ///< break a box
    FTUE_34 = 34,
    FTUE_35 = 35,  ///< fire a rocket
    FTUE_36 = 36,
    FTUE_37 = 37,
    FTUE_38 = 38,
    FTUE_39 = 39,  ///< open a cage
    FTUE_40 = 40,  ///< open a chest
    FTUE_41 = 41,  ///< the score bar
    FTUE_42 = 42,  ///< use the gauge's drill
    FTUE_43 = 43,  ///< thaw a bomb
    FTUE_44 = 44,
};

}  // namespace ftue
