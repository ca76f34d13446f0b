/*
 * Maps verdict codes to names and to a smaller set of results, from the code alone.
 */
#include "treasure/rules/GameStateType.h"

#include <array>

namespace treasure {

std::string GameStateType::getString(int code) {
    // The names follow the codes upward without a gap, so that code + 9 is the index: -9 gives 0
    // and 3 gives 12.
    constexpr std::array names{"NotEnoughScore",
                               "NotEnoughSavePet",
                               "NotEnoughClearBlock",
                               "TooFewPetsRescure",
                               "TooFewScore",
                               "TooManyPetLeft",
                               "TooManyBlockLeft",
                               "NoMove",
                               "Failed",
                               "Normal",
                               "Star1",
                               "Star2",
                               "Star3"};
    return code >= NotEnoughScore && code <= Star3 ? names[code - NotEnoughScore] : std::to_string(code);
}

// TooManyBlockLeft needs no line, being -3 like Failed_Block; Normal counts as Succeed.
int GameStateType::getResult(int code) {
    if (code == TooFewPetsRescure || code == TooManyPetLeft) return Failed_Pet;
    if (code == TooFewScore) return Failed_Score;
    return code >= Normal && code <= Star3 ? Succeed : code;
}

}  // namespace treasure
