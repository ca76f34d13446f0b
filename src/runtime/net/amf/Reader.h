#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Json.h"
#include "runtime/net/amf/Bytes.h"
#include "runtime/net/amf/Markers.h"

namespace rt::amf {

/// Reads the values of one message, which share their reference tables. Depth and unfolded size are bounded,
/// so that a few hostile bytes can exhaust neither the stack nor the memory.
class Reader {
public:
    /// `spent` adds up the unfolded size across the messages of a packet.
    Reader(ByteReader& in, std::size_t& spent) : in_(in), spent_(spent) {}

    Json amf0();
    Json amf3();

private:
    /// A value that later ones may refer to; null while it is still being read.
    struct Referable {
        std::shared_ptr<const Json> value;
        std::size_t size = 0;
        int depth = 0;
    };
    struct Traits {
        bool dynamic = false;
        bool wrapsOneValue = false;
        std::vector<std::string> sealed;
    };

    Json nested(const std::function<Json()>& read);
    Json remember(std::vector<Referable>& table, const std::function<Json()>& read);
    Json recall(const std::vector<Referable>& table, std::size_t index);
    void spend(std::size_t size);
    void reach(int depth);
    std::string text(std::size_t length);

    Json value0(Marker0 marker);
    Json members0();

    Json value3(Marker3 marker);
    Json referable3(Marker3 marker, std::uint32_t header);
    Json array3(std::uint32_t count);
    Json object3(std::uint32_t header);
    Json vector3(Marker3 marker, std::uint32_t count);
    Json dictionary3(std::uint32_t count);
    void dynamicMembers3(Json& object);
    Traits traits3(std::uint32_t header);
    std::string string3();

    ByteReader& in_;
    std::size_t& spent_;
    int depth_ = 0;
    int deepest_ = 0;
    std::vector<Referable> objects0_;
    std::vector<Referable> objects3_;
    std::vector<std::string> strings_;
    std::vector<Traits> traits_;
};

}  // namespace rt::amf
