#pragma once

#include <string>

namespace treasure {

/// How a level stands: below 0 lost, 0 going on, 1 to 3 stars, 4 decided with the stars still to be taken.
struct GameStateType {
    static constexpr int QuitGame = -11;
    static constexpr int NoMoveFewScore = -10;
    static constexpr int NotEnoughScore = -9;
    static constexpr int NotEnoughSavePet = -8;
    static constexpr int NotEnoughClearBlock = -7;
    static constexpr int TooFewPetsRescure = -6;
    static constexpr int TooFewScore = -5;
    static constexpr int TooManyPetLeft = -4;
    static constexpr int TooManyBlockLeft = -3;
    static constexpr int NoMove = -2;
    static constexpr int Failed = -1;
    static constexpr int Normal = 0;
    static constexpr int Star1 = 1;
    static constexpr int Star2 = 2;
    static constexpr int Star3 = 3;
    static constexpr int GameEnd = 4;

    static constexpr int Succeed = 1;
    static constexpr int Failed_Score = -1;
    static constexpr int Failed_Pet = -2;
    static constexpr int Failed_Block = -3;
    static constexpr int Failed_Positive = -4;

    static constexpr bool isSuccess(int code) { return code > 0; }
    static constexpr bool isFailed(int code) { return code < 0; }
    /// The name of a code from -9 to 3; the number for any other.
    static std::string getString(int code);
    /// Folds a code into Succeed or the Failed_ alias of its goal.
    static int getResult(int code);
};

}  // namespace treasure
