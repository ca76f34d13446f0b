/*
 * Wraps AMF values in remoting packets and unwraps them. A packet is written with one message and
 * no headers, its value in AMF3 behind an AMF0 switch marker, while reading accepts several of
 * both.
 */
#include "runtime/net/amf/Envelope.h"

#include <nlohmann/json.hpp>

#include "runtime/net/amf/Amf.h"
#include "runtime/net/amf/Reader.h"

namespace rt::amf {
namespace {

constexpr std::uint16_t kVersion = 3;

// `body` arrives with whatever must precede the value: the start of an argument list for a call,
// nothing for an answer. It is built apart from `out` because its length is written first.
std::string packet(std::string_view target, std::string_view response, ByteWriter body, const Json& value) {
    body.u8(static_cast<std::uint8_t>(Marker0::SwitchToAmf3));
    body.raw(encode(value));

    ByteWriter out;
    out.u16(kVersion);
    out.u16(0);  // headers
    out.u16(1);  // messages
    out.shortText(target);
    out.shortText(response);
    out.u32(static_cast<std::uint32_t>(body.bytes().size()));
    out.raw(body.bytes());
    return out.bytes();
}

Json readBody(ByteReader& in, std::size_t& spent) {
    in.u32();  // the length, which a writer may give as "unknown"
    // Each body gets a new reader, so references cannot reach into another body, while `spent`
    // keeps growing over the whole packet.
    return Reader(in, spent).amf0();
}

}  // namespace

std::string encodeCall(std::string_view method, std::string_view response, const Json& argument) {
    ByteWriter arguments;
    // The AMF3 value that `packet` appends becomes the only element of this AMF0 list.
    arguments.u8(static_cast<std::uint8_t>(Marker0::StrictArray));
    arguments.u32(1);
    return packet(method, response, arguments, argument);
}

std::string encodeAnswer(std::string_view target, const Json& value) {
    return packet(target, "null", {}, value);
}

std::vector<Message> decodePacket(std::string_view bytes) {
    ByteReader in(bytes);
    std::size_t spent = 0;
    if (in.u16() > kVersion) throw Error("not an AMF packet");
    for (int headers = in.u16(); headers > 0; --headers) {
        in.shortText();  // name
        in.u8();         // whether it must be understood
        // A header's value is decoded although it is dropped, since only that shows where it ends.
        // It counts towards the size limit too.
        readBody(in, spent);
    }
    std::vector<Message> messages;
    for (int count = in.u16(); count > 0; --count) {
        Message& message = messages.emplace_back();
        message.target = in.shortText();
        message.response = in.shortText();
        message.body = std::make_shared<const Json>(readBody(in, spent));
    }
    return messages;
}

}  // namespace rt::amf
