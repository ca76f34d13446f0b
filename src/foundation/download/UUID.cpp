/*
 * Hashes the time, the device's capabilities, a random number and a running count with SHA-1, and
 * shapes the digest into a key.
 */
#include "foundation/download/UUID.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <limits>

#include "runtime/core/Clock.h"
#include "runtime/core/Scope.h"
#include "runtime/device/Device.h"

namespace foundation {
namespace {

struct KeysMade {
    long count = 0;
};

}  // namespace

std::string UUID::create() {
    const std::string seed =
        fmt::format("{}{}{}{}", rt::wallMillis(), rt::device::capabilities(),
                    rt::random() * std::numeric_limits<double>::max(), rt::scoped<KeysMade>().count++);
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest.data());

    // The 20 bytes give 40 digits, of which the first 32 are kept.
    std::string key = fmt::format("{:02X}", fmt::join(digest, "")).substr(0, 32);
    // Goes from back to front, so that no insertion shifts a position still to come.
    for (const std::size_t after : {20, 16, 12, 8}) key.insert(after, "-");
    return key;
}

}  // namespace foundation
