/*
 * Turns a JSON value into AMF3 bytes in one pass. write picks a marker by type, and the methods
 * for arrays and objects call back into it for what they hold. All of them append to one buffer
 * and share one table of strings, in which a text that comes up again is replaced by its place in
 * the table. Places follow the order of writing, so each message needs a Writer of its own.
 */
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "runtime/net/amf/Amf.h"
#include "runtime/net/amf/Bytes.h"
#include "runtime/net/amf/Markers.h"

namespace rt::amf {
namespace {

// Integers travel in 29 bits with sign, so they run from -268435456 to 268435455.
constexpr double kIntegerLimit = 1 << 28;
constexpr std::uint32_t kIntegerMask = (1u << 29) - 1;
/// An inline object with inline traits: dynamic, no sealed members.
constexpr std::uint32_t kPlainObject = 0x0B;

class Writer {
public:
    void write(const Json& value) {
        if (value.is_boolean()) return mark(value.get<bool>() ? Marker3::True : Marker3::False);
        if (value.is_number()) return number(value);
        if (value.is_array()) return array(value);
        if (value.is_object()) return object(value);
        if (!value.is_string()) return mark(Marker3::Null);
        mark(Marker3::String);
        string(value.get_ref<const std::string&>());
    }

    const std::string& bytes() const { return out_.bytes(); }

private:
    void mark(Marker3 marker) { out_.u8(static_cast<std::uint8_t>(marker)); }
    // The low bit tells a length from a reference: three elements are written as 7, while a
    // reference leaves the bit at 0.
    void length(std::size_t count) { out_.u29(static_cast<std::uint32_t>(count << 1 | 1)); }

    void number(const Json& value) {
        const auto real = value.get<double>();
        // Whole numbers outside the range go out as doubles, which also keeps get<int> within
        // bounds.
        if (value.is_number_integer() && real >= -kIntegerLimit && real < kIntegerLimit) {
            mark(Marker3::Integer);
            // The mask cuts a negative number to 29 bits: -1 becomes 0x1FFFFFFF.
            out_.u29(static_cast<std::uint32_t>(value.get<int>()) & kIntegerMask);
        } else {
            mark(Marker3::Double);
            out_.f64(real);
        }
    }

    void string(const std::string& text) {
        if (!text.empty()) {
            // The size is read before the insertion, so the third distinct text gets index 2 and
            // is written as 4 when it returns. The empty text must stay out of the table, since it
            // has no reference.
            const auto [known, isNew] = strings_.emplace(text, static_cast<std::uint32_t>(strings_.size()));
            if (!isNew) return out_.u29(known->second << 1);
        }
        length(text.size());
        out_.raw(text);
    }

    void array(const Json& list) {
        mark(Marker3::Array);
        length(list.size());
        // The empty name closes the list of named members, which a plain list does not have.
        string("");
        for (const Json& element : list) write(element);
    }

    void object(const Json& members) {
        std::size_t dense = 0;
        auto named = members.begin();
        // Counts the leading keys that run "0", "1" and so on. Keys met as "0", "1", "name" give a
        // dense part of 2 and leave named at "name".
        for (; named != members.end() && named.key() == std::to_string(dense); ++named) ++dense;

        if (dense > 0) {
            mark(Marker3::Array);
            length(dense);
        } else {
            mark(Marker3::Object);
            out_.u29(kPlainObject);
            string("");  // no class
        }
        for (auto member = named; member != members.end(); ++member) {
            if (member.key().empty()) continue;  // the empty name ends the list
            string(member.key());
            write(*member);
        }
        string("");
        // In an array the dense values follow the named ones. For an object named is still the
        // first member, so nothing is left to write here.
        for (auto element = members.begin(); element != named; ++element) write(*element);
    }

    ByteWriter out_;
    std::unordered_map<std::string, std::uint32_t> strings_;
};

}  // namespace

std::string encode(const Json& value) {
    Writer writer;
    writer.write(value);
    return writer.bytes();
}

}  // namespace rt::amf
