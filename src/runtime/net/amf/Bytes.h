#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt::amf {

/// Reads big-endian fields, and throws `Error` rather than read past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(number(4)); }
    /// The variable-length number of AMF3.
    std::uint32_t u29();
    double f64();
    /// So many bytes as valid UTF-8.
    std::string text(std::size_t length);
    /// A text behind a 16-bit length.
    std::string shortText() { return text(u16()); }

private:
    std::string_view take(std::size_t length);
    std::uint64_t number(std::size_t length);

    std::string_view rest_;
};

/// Writes what `ByteReader` reads.
class ByteWriter {
public:
    void u8(std::uint8_t value) { number(value, 1); }
    void u16(std::uint16_t value) { number(value, 2); }
    void u32(std::uint32_t value) { number(value, 4); }
    void u29(std::uint32_t value);
    void f64(double value);
    void raw(std::string_view bytes) { bytes_ += bytes; }
    void shortText(std::string_view text);

    const std::string& bytes() const { return bytes_; }

private:
    void number(std::uint64_t value, int length);

    std::string bytes_;
};

}  // namespace rt::amf
