/*
 * Decodes AMF0 and AMF3 into JSON by recursive descent. `amf0` and `amf3` read a marker and hand
 * over to `value0` or `value3`, and containers call back into them. `nested`, `spend` and `reach`
 * keep account of depth and size on the way. Objects, strings and traits enter tables in the order
 * the data defines them, because later references are mere indexes.
 */
#include "runtime/net/amf/Reader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/net/amf/Amf.h"

namespace rt::amf {
namespace {

constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxMembers = 4096;
/// Sizes are roughly the bytes of memory taken: so much for each value, plus its text.
constexpr std::size_t kValueSize = 64;
// At 64 for each value, 4 MiB allows 65,536 values without any text.
constexpr std::size_t kMaxSize = 4 << 20;

Json number(double value) {
    constexpr double kLargestExact = 9007199254740992.0;
    // Up to 2^53 a double holds whole numbers exactly. So 3.0 becomes the integer 3, while 2.5,
    // infinities and NaN stay doubles; NaN fails both comparisons.
    if (std::abs(value) <= kLargestExact && value == std::trunc(value))
        return static_cast<std::int64_t>(value);
    return value;
}

void put(Json& object, const std::string& name, Json value) {
    // Checked before the name is looked up, so a full object refuses even a name it already has.
    // Below the limit a repeated name replaces the earlier value.
    if (object.size() >= kMaxMembers) throw Error("an object has too many members");
    object[name] = std::move(value);
}

// `count` comes from the data, so no memory is reserved for it. A count that is too high ends when
// the bytes or the size allowance run out.
Json listOf(std::uint32_t count, const std::function<Json()>& read) {
    Json list = Json::array();
    while (count-- > 0) list.push_back(read());
    return list;
}

/// AMF0 sends plain lists as ECMA arrays too; those are the ones keyed "0", "1", ... and nothing else.
Json listIfDense(Json members) {
    Json list = Json::array();
    for (const auto& [key, value] : members.items()) {
        // Keys "0", "1" give a list; "0", "2" or any name returns the members as they are. No
        // members at all give an empty list.
        if (key != std::to_string(list.size())) return members;
        list.push_back(value);
    }
    return list;
}

template <class Table>
const auto& entry(const Table& table, std::size_t index) {
    if (index >= table.size()) throw Error("a reference points at nothing");
    return table[index];
}

}  // namespace

Json decode(std::string_view bytes) {
    ByteReader in(bytes);
    std::size_t spent = 0;
    return Reader(in, spent).amf3();
}

Json Reader::amf0() {
    return nested([this] { return value0(Marker0{in_.u8()}); });
}

Json Reader::amf3() {
    return nested([this] { return value3(Marker3{in_.u8()}); });
}

// Charges for one value and counts one level while `read` runs. An error leaves `depth_` raised,
// which ends the use of this reader.
Json Reader::nested(const std::function<Json()>& read) {
    spend(kValueSize);
    reach(++depth_);
    Json value = read();
    --depth_;
    return value;
}

void Reader::spend(std::size_t size) {
    spent_ += size;
    if (spent_ > kMaxSize) throw Error("the data is too large");
}

void Reader::reach(int depth) {
    if (depth > kMaxDepth) throw Error("the data is nested too deeply");
    deepest_ = std::max(deepest_, depth);
}

std::string Reader::text(std::size_t length) {
    spend(length);
    return in_.text(length);
}

// The slot is taken before reading, so that an outer object gets a lower index than those inside
// it, and stays null meanwhile so that `recall` can detect a cycle. It is filled by index, because
// nested values may make the table grow and move.
Json Reader::remember(std::vector<Referable>& table, const std::function<Json()>& read) {
    const std::size_t index = table.size();
    const std::size_t spentBefore = spent_;
    // Starting `deepest_` afresh measures this value alone: read at depth 2 with contents down to
    // 4, it is stored with depth 2. The `reach` below restores the larger maximum for the
    // enclosing value.
    const int deepestBefore = std::exchange(deepest_, depth_);
    table.emplace_back();
    Json value = read();
    table[index] = {std::make_shared<const Json>(value), spent_ - spentBefore, deepest_ - depth_};
    reach(deepestBefore);
    return value;
}

Json Reader::recall(const std::vector<Referable>& table, std::size_t index) {
    const Referable& known = entry(table, index);
    if (!known.value) throw Error("a value contains itself");
    // A reference is unfolded into a copy, so it costs as much as the value written out. Otherwise
    // a few references to lists of references could multiply without limit. The depth is added
    // likewise: a value of depth 2 recalled at level 31 would reach 33 and fails.
    spend(known.size);
    reach(depth_ + known.depth);
    return *known.value;
}

Json Reader::value0(Marker0 marker) {
    switch (marker) {
        case Marker0::Number:
            return number(in_.f64());
        case Marker0::Boolean:
            return in_.u8() != 0;
        case Marker0::String:
            return text(in_.u16());
        case Marker0::LongString:
        case Marker0::XmlDocument:
            return text(in_.u32());
        case Marker0::Null:
        case Marker0::Undefined:
        case Marker0::Unsupported:
            return nullptr;
        case Marker0::Date: {
            const double milliseconds = in_.f64();
            in_.u16();  // time zone, reserved
            return number(milliseconds);
        }
        case Marker0::Reference:
            return recall(objects0_, in_.u16());
        case Marker0::TypedObject:
            // Read to move past the name and charge for it; the result is dropped.
            text(in_.u16());  // class name
            [[fallthrough]];
        case Marker0::Object:
            return remember(objects0_, [this] { return members0(); });
        case Marker0::EcmaArray:
            in_.u32();  // a count that writers do not agree on
            return remember(objects0_, [this] { return listIfDense(members0()); });
        case Marker0::StrictArray:
            return remember(objects0_, [this] { return listOf(in_.u32(), [this] { return amf0(); }); });
        case Marker0::SwitchToAmf3:
            return amf3();
        default:
            throw Error("unknown AMF0 type");
    }
}

Json Reader::members0() {
    Json object = Json::object();
    for (;;) {
        const std::string name = text(in_.u16());
        const Marker0 marker{in_.u8()};
        // An empty name ends the object only together with the end marker; with another marker it
        // is a member whose name is empty.
        if (name.empty() && marker == Marker0::ObjectEnd) return object;
        // The marker has been consumed already, so `amf0` cannot be used here and `nested` is
        // called directly.
        put(object, name, nested([&] { return value0(marker); }));
    }
}

Json Reader::value3(Marker3 marker) {
    switch (marker) {
        case Marker3::Undefined:
        case Marker3::Null:
            return nullptr;
        case Marker3::False:
        case Marker3::True:
            return marker == Marker3::True;
        case Marker3::Integer:
            // For 0x1FFFFFFF the shift left gives 0xFFFFFFF8, which is -8, and the shift back
            // gives -1.
            return static_cast<std::int32_t>(in_.u29() << 3) >> 3;  // extends the sign of the 29 bits
        case Marker3::Double:
            return number(in_.f64());
        case Marker3::String:
            return string3();
        default:
            break;
    }
    if (marker > Marker3::Dictionary) throw Error("unknown AMF3 type");
    const std::uint32_t header = in_.u29();
    // The lowest bit tells a value written here (1) from a reference (0): 4 recalls entry 2, and 7
    // starts a value whose own header is 3. All types that get this far share one table.
    if (header % 2 == 0) return recall(objects3_, header / 2);
    return remember(objects3_, [&] { return referable3(marker, header / 2); });
}

Json Reader::referable3(Marker3 marker, std::uint32_t header) {
    switch (marker) {
        case Marker3::XmlDocument:
        case Marker3::Xml:
            return text(header);
        case Marker3::Date:
            return number(in_.f64());
        case Marker3::Array:
            return array3(header);
        case Marker3::Object:
            return object3(header);
        case Marker3::ByteArray:
            // Each byte becomes a JSON number and is charged as a full value, so the size limit is
            // met well before the array itself has 4 MiB.
            return listOf(header, [this] { return nested([this] { return Json(in_.u8()); }); });
        case Marker3::Dictionary:
            return dictionary3(header);
        default:
            return vector3(marker, header);
    }
}

Json Reader::array3(std::uint32_t count) {
    Json named = Json::object();
    // The named members come before the numbered ones in the data, but go after them in the
    // result: two elements and a member "a" give "0", "1", "a".
    dynamicMembers3(named);
    Json list = listOf(count, [this] { return amf3(); });
    if (named.empty()) return list;

    Json mixed = Json::object();
    for (std::size_t i = 0; i < list.size(); ++i) put(mixed, std::to_string(i), std::move(list[i]));
    for (auto& [name, value] : named.items()) put(mixed, name, std::move(value));
    return mixed;
}

Json Reader::object3(std::uint32_t header) {
    const Traits traits = traits3(header);
    // The wrapper disappears and its content takes its place, so a wrapped list is read as a plain
    // list.
    if (traits.wrapsOneValue) return amf3();
    Json object = Json::object();
    for (const std::string& name : traits.sealed) {
        // The names come from the traits, not from this object's bytes, so many small objects
        // could repeat long names at no cost if they were not charged here.
        spend(name.size());
        put(object, name, amf3());
    }
    if (traits.dynamic) dynamicMembers3(object);
    return object;
}

Json Reader::vector3(Marker3 marker, std::uint32_t count) {
    in_.u8();                                        // whether the length is fixed
    if (marker == Marker3::ObjectVector) string3();  // element class
    return listOf(count, [&]() -> Json {
        if (marker == Marker3::ObjectVector) return amf3();
        // These elements have no marker and do not pass through `nested`, so they are charged
        // here.
        spend(kValueSize);
        if (marker == Marker3::IntVector) return static_cast<std::int32_t>(in_.u32());
        if (marker == Marker3::UintVector) return in_.u32();
        return number(in_.f64());
    });
}

Json Reader::dictionary3(std::uint32_t count) {
    in_.u8();  // whether the keys are weak
    Json object = Json::object();
    while (count-- > 0) {
        const Json key = amf3();
        if (key.is_structured()) throw Error("a dictionary is keyed by objects");
        // JSON keys are strings, so other simple keys are written out: 5 becomes "5" and true
        // becomes "true".
        put(object, key.is_string() ? key.get<std::string>() : key.dump(), amf3());
    }
    return object;
}

void Reader::dynamicMembers3(Json& object) {
    for (std::string name = string3(); !name.empty(); name = string3()) put(object, name, amf3());
}

// Bit 0 marks traits written here, bit 1 a class that writes itself, bit 2 dynamic members; the
// rest counts the sealed names. 21 is 10101 in binary: written here, dynamic, two sealed names.
Reader::Traits Reader::traits3(std::uint32_t header) {
    if ((header & 1) == 0) return entry(traits_, header >> 1);
    Traits traits;
    const std::string className = string3();
    if (header & 2) {
        // A class that writes itself can be read only if its layout is known.
        traits.wrapsOneValue = className.ends_with(".ArrayCollection") || className.ends_with(".ObjectProxy");
        if (!traits.wrapsOneValue) throw Error("an object has a private encoding");
    } else {
        traits.dynamic = header & 4;
        // Checked before the loop, so that a huge count fails at once.
        if (header >> 3 > kMaxMembers) throw Error("an object has too many members");
        for (std::uint32_t i = 0; i < header >> 3; ++i) traits.sealed.push_back(string3());
    }
    return traits_.emplace_back(std::move(traits));
}

std::string Reader::string3() {
    spend(kValueSize / 2);
    const std::uint32_t header = in_.u29();
    if (header % 2 == 0) {
        const std::string& known = entry(strings_, header / 2);
        spend(known.size());
        return known;
    }
    // The empty string is returned without entering the table, since AMF3 never sends it by
    // reference; storing it would shift the later indexes. Header 7 reads three bytes and stores
    // them.
    return header == 1 ? std::string() : strings_.emplace_back(text(header / 2));
}

}  // namespace rt::amf
