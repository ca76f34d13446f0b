#pragma once

namespace support {

/// For its lifetime, the calling thread and the threads that it starts lose root's right to open and read
/// any file whatever its mode, as the game has it when run by a player: a file of mode 000 then cannot be
/// opened. A thread that never had the right is left as it is.
class WithoutOverride {
public:
    WithoutOverride();
    ~WithoutOverride();
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;

private:
    unsigned effective_;  ///< the first word of the effective set before, to raise again
};

}  // namespace support
