#pragma once

namespace app {

/// A whole number that lies in memory only in masked form, so that a memory scanner cannot find it.
class EncryptInteger {
public:
    explicit EncryptInteger(int value = 0) { setValue(value); }

    /// Stores the value under a fresh mask.
    void setValue(int value);
    int getValue() const { return masked_ ^ mask_; }

private:
    int mask_ = 0;
    int masked_ = 0;
};

}  // namespace app
