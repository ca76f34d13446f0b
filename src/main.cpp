/*
 * Hands the desktop runtime the game's launch function and returns its result.
 */
#include "app/VQJ.h"
#include "runtime/sdl/Desktop.h"

int main() {
    return rt::runOnDesktop({"quillmarsh", "Quillmarsh 羽泽寻宝", "embedded/appIcon.png", &app::VQJ::launch});
}
