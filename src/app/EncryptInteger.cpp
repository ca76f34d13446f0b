/*
 * Stores a value XORed with a random mask; a second XOR restores it.
 */
#include "app/EncryptInteger.h"

#include <limits>

#include "runtime/core/Clock.h"

namespace app {

void EncryptInteger::setValue(int value) {
    mask_ = static_cast<int>(rt::random() * std::numeric_limits<int>::max());
    masked_ = value ^ mask_;
}

}  // namespace app
