/*
 * Checks the AMF reader and writer against byte sequences written out by hand. The tables hold
 * bodies in a small notation that bytes() turns into raw bytes, and packetOf() wraps a body in an
 * envelope for the packet reader. The canonical table is tested in both directions, the gateway
 * table by reading alone. The last two tests feed in forged, shortened and randomly changed
 * packets, for which amf::Error is the one exception that may come out.
 */
#include "runtime/net/amf/Amf.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "runtime/net/amf/Envelope.h"

namespace {

using rt::Json;
namespace amf = rt::amf;

/// Words are bytes in hexadecimal, or plain text after an apostrophe.
std::string bytes(const std::string& words) {
    // "03 'b 0401" becomes the four bytes 03 62 04 01. Words end at white space, so plain text
    // can't contain any, and hexadecimal words need an even number of digits.
    std::string result;
    std::istringstream stream(words);
    for (std::string word; stream >> word;) {
        if (word[0] == '\'') result += word.substr(1);
        for (std::size_t i = 0; word[0] != '\'' && i < word.size(); i += 2) {
            result += static_cast<char>(std::stoi(word.substr(i, 2), nullptr, 16));
        }
    }
    return result;
}

/// An answer with one header and a body of unknown length.
std::string packetOf(const std::string& body) {
    // `body` is still in the notation of bytes(), not raw. The lengths are counted by hand, such
    // as 000b for the 11 characters of the target, and have to change with the text.
    return bytes("0000 0001 0001 'h 00 ffffffff 05 0001 000b '/1/onResult 0004 'null ffffffff " + body);
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

// `json` is compared with the dumped text as it stands, so spacing and member order count.
struct Sample {
    const char* encoded;
    const char* json;
};

// The integer rows stand at the edges of the AMF3 encoding: seven bits a byte, eight in the
// fourth, 29 in all with the sign. So 128 is 81 00, and 268435456 no longer fits and becomes a
// double. Keys and values share one string table: in the object row, 0600 points back to the key
// "b". Empty strings stay out of it, which is why 0600 means "羽" in the row of four strings.
constexpr Sample kCanonical[] = {
    {"04 7f", "127"},
    {"04 8100", "128"},
    {"04 818000", "16384"},
    {"04 ffff7f", "2097151"},
    {"04 80c08000", "2097152"},
    {"04 bfffffff", "268435455"},
    {"04 ffffffff", "-1"},
    {"04 c0808000", "-268435456"},
    {"05 41b0000000000000", "268435456"},
    {"05 3ff8000000000000", "1.5"},
    {"09 07 01 01 02 03", "[null,false,true]"},
    {"09 09 01 0601 06 07 e7bebd 0601 0600", R"(["","羽","","羽"])"},
    {"0a 0b 01 03 'b 0401 03 'a 0600 01", R"({"b":1,"a":"b"})"},
    {"09 05 0f 'version 0464 01 048245 040c", R"({"0":325,"1":12,"version":100})"},
};

// A leading 11 switches from AMF0 to AMF3. The AMF0 array that announces 0 members still yields
// its two, so the announced count is no limit. References count the outer container first: in the
// row with class T, 0a 02 is object 1, the first item, because the list itself is object 0.
constexpr Sample kFromGateways[] = {
    {"00 4074a00000000000", "330"},
    {"03 0001 'a 01 01 0001 'b 02 0002 'hi 0001 'c 06 0000 09", R"({"a":true,"b":"hi","c":null})"},
    {"10 0003 'Foo 0001 'a 0c 00000001 'x 0000 09", R"({"a":"x"})"},
    {"0a 00000002 03 0001 'a 05 0000 09 07 0001", R"([{"a":null},{"a":null}])"},
    {"08 00000002 0001 '0 05 0001 '1 01 00 0000 09", "[null,false]"},
    {"08 00000000 0001 '0 05 0007 'version 05 0000 09", R"({"0":null,"version":null})"},
    {"0b 408f400000000000 0000", "1000"},
    {"02 0002 'a ff", R"("a�")"},
    {"11 05 4074a00000000000", "330"},
    {"11 09 07 01 0a 1b 03 'T 03 'x 0401 03 'y 0402 01 0a 01 0403 01 0a 02",
     R"([{"x":1,"y":2},{"x":3},{"x":1,"y":2}])"},
    {"11 09 07 01 08 01 408f400000000000 0b 09 '<a/> 08 02", R"([1000,"<a/>",1000])"},
    {"11 09 07 01 0c 05 01ff 0d 03 00 ffffffff 10 03 00 01 03", "[[1,255],[-1],[true]]"},
    {"11 11 03 00 0406 05 3ff8000000000000", R"({"6":1.5})"},
    {"11 0a 07 23 'x.ArrayCollection 09 03 01 0407", "[7]"},
};

TEST(Amf, WritesAndReadsTheCanonicalForms) {
    for (const auto& [encoded, json] : kCanonical) {
        EXPECT_EQ(amf::encode(Json::parse(json)), bytes(encoded)) << json;
        EXPECT_EQ(amf::decode(bytes(encoded)).dump(), json);
    }
}

TEST(Amf, ACallIsAListOfOneAmf3ArgumentInAVersion3Packet) {
    // The length 0000000e covers the 14 bytes from the 0a of the argument list to the end.
    EXPECT_EQ(amf::encodeCall("a.b", "/7", {{"k", 1}}),
              bytes("0003 0000 0001 0003 'a.b 0002 '/7 0000000e 0a 00000001 11 0a 0b 01 03 'k 0401 01"));
}

TEST(Amf, ReadsWhatGatewaysSend) {
    for (const auto& [encoded, json] : kFromGateways) {
        const auto messages = amf::decodePacket(packetOf(encoded));
        EXPECT_EQ(messages.at(0).target, "/1/onResult");
        EXPECT_EQ(messages.at(0).body->dump(), json);
    }
}

TEST(Amf, HostileBytesGiveAnError) {
    // Each list holds the one before it four times, or once.
    std::string doubling = "11 09 29 01 09 01 01";
    // Reference 2 * i names list i, since the outer list is number 0. Each step multiplies by
    // four, so these 216 bytes would unfold to 4^19 empty lists, about 275 thousand million.
    for (int i = 1; i < 20; ++i) doubling += " 09 09 01" + repeated(fmt::format(" 09 {:02x}", 2 * i), 4);
    std::string tower = "11 09 79 01 09 01 01";
    // The bytes nest barely at all; the depth arises from following the references, so it has to
    // be counted there as well.
    for (int i = 1; i < 60; ++i) tower += fmt::format(" 09 03 01 09 {:02x}", 2 * i);

    const std::pair<std::string, const char*> cases[] = {
        {"0c 0000ffff 'short", "ends too early"},
        {"0a ffffffff 05", "ends too early"},
        {"11 09 ffffffff 01 01", "ends too early"},
        {"11 06 ffffffff", "too large"},
        {doubling, "too large"},
        {"11 0a fffffff3 01", "too many members"},
        {"07 0000", "points at nothing"},
        {"11 06 02", "points at nothing"},
        {"11 0a 05", "points at nothing"},
        {"11 09 03 01 09 00", "contains itself"},
        {repeated("0a 00000001 ", 50'000) + "05", "too deeply"},
        {"11 " + repeated("09 03 01 ", 50'000) + "01", "too deeply"},
        {tower, "too deeply"},
        {"11 0a 07 03 'X", "private encoding"},
        {"11 12", "unknown AMF3"},
        {"04", "unknown AMF0"},
    };
    for (const auto& [body, problem] : cases) {
        try {
            amf::decodePacket(packetOf(body));
            // Reached when the decoder accepts the body. The text is cut because some bodies run
            // to hundreds of thousands of characters.
            ADD_FAILURE() << "accepted " << body.substr(0, 60);
        } catch (const amf::Error& error) {
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos)
                << body.substr(0, 60) << error.what();
        }
    }
}

TEST(Amf, MutatedPacketsAreReadOrRefused) {
    std::mt19937 random(7);
    int read = 0;
    for (const Sample& sample : kFromGateways) {
        const std::string whole = packetOf(sample.encoded);
        for (std::size_t length = 0; length < whole.size(); ++length) {
            // No proper beginning of a packet, the empty one included, may pass as a whole packet.
            EXPECT_THROW(amf::decodePacket(whole.substr(0, length)), amf::Error);
        }
        for (int round = 0; round < 2000; ++round) {
            std::string packet = whole;
            for (int hits = 0; hits <= round % 3; ++hits) {
                packet[random() % packet.size()] = static_cast<char>(random() % (round % 2 ? 256 : 18));
            }
            try {
                // A JSON text is never empty, so this adds one for each message. The dump is
                // itself a check: it throws on invalid UTF-8, and that exception isn't caught
                // here.
                for (const auto& message : amf::decodePacket(packet)) read += !message.body->dump().empty();
            } catch (const amf::Error&) {
            }
        }
    }
    EXPECT_GT(read, 1000) << "the mutations should reach past the envelope";
}

}  // namespace
