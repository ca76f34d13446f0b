/*
 * Converts between byte strings and the big-endian numbers and texts of AMF. Reads go through
 * `take`, which checks the length before it moves on, so a short input ends in `Error`.
 */
#include "runtime/net/amf/Bytes.h"

#include <bit>

#include "runtime/core/Utf8.h"
#include "runtime/net/amf/Amf.h"

namespace rt::amf {

std::string_view ByteReader::take(std::size_t length) {
    if (length > rest_.size()) throw Error("the data ends too early");
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return taken;
}

std::uint64_t ByteReader::number(std::size_t length) {
    std::uint64_t value = 0;
    // The cast to unsigned keeps a byte such as 0xFF from spreading its sign over the earlier
    // ones.
    for (const char byte : take(length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// Up to three bytes give seven bits each, and a set top bit announces another byte; a fourth gives
// all eight. 0x81 0x00 is 1 << 7 | 0 = 128.
std::uint32_t ByteReader::u29() {
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint8_t byte = u8();
        value = value << 7 | (byte & 0x7F);
        if (byte < 0x80) return value;
    }
    return value << 8 | u8();
}

double ByteReader::f64() {
    return std::bit_cast<double>(number(8));
}

std::string ByteReader::text(std::size_t length) {
    return encodeUtf8(decodeUtf8(take(length)));
}

void ByteWriter::number(std::uint64_t value, int length) {
    while (length-- > 0) bytes_ += static_cast<char>(value >> (8 * length));
}

void ByteWriter::u29(std::uint32_t value) {
    // The fourth byte, when there is one, carries eight bits instead of seven.
    const int lastBits = value >= 1u << 21 ? 8 : 7;
    // Leading zero groups are dropped in the short form only. The four-byte form needs all of
    // them: 0x200000 becomes 80 C0 80 00.
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        if (lastBits == 8 || value >> shift != 0) u8(static_cast<std::uint8_t>(value >> shift | 0x80));
    }
    u8(static_cast<std::uint8_t>(value & ((1u << lastBits) - 1)));
}

void ByteWriter::f64(double value) {
    number(std::bit_cast<std::uint64_t>(value), 8);
}

void ByteWriter::shortText(std::string_view text) {
    u16(static_cast<std::uint16_t>(text.size()));
    raw(text);
}

}  // namespace rt::amf
