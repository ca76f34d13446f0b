/*
 * Turns a skeleton text into armatures in which bones and pictures are found by index instead of
 * by name. Nesting is checked before parsing. Pivots are read before armatures, and bones before
 * movements, because the later step looks up names that the earlier one stored. The armatures
 * share one picture list, while the index of bone names starts anew for each. The first fault
 * throws, so a partial result is never returned.
 */
#include "runtime/armature/SkeletonReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "runtime/core/Json.h"
#include "runtime/display/TextureAtlas.h"

namespace rt {
namespace {

// Far above what art needs; they keep a damaged file from exhausting the stack or the memory.
constexpr size_t kMostBones = 1000;
constexpr size_t kMostMovements = 100;
constexpr int kDeepestNesting = 16;
constexpr double kLargestNumber = 1e6;

struct ChannelSource {
    const char* property;
    double rest;
};
// Indexed by channel, so the rows must keep the order of the channels. The three colour rows name
// the same property: one "color" text feeds three channels, a byte each.
constexpr std::array<ChannelSource, kChannels> kSources{{{"x", 0},
                                                         {"y", 0},
                                                         {"scale", 1},
                                                         {"scaleX", 1},
                                                         {"scaleY", 1},
                                                         {"rotation", 0},
                                                         {"alpha", 1},
                                                         {"color", 255},
                                                         {"color", 255},
                                                         {"color", 255},
                                                         {"picture", 0}}};

// The null function of "step" is a valid entry, so an unknown name is told by the search reaching
// the end, not by a null result.
constexpr std::pair<std::string_view, Ease> kEases[] = {{"linear", ease::linear},
                                                        {"in", ease::quadIn},
                                                        {"out", ease::quadOut},
                                                        {"inOut", ease::sineInOut},
                                                        {"backIn", ease::backIn},
                                                        {"backOut", ease::backOut},
                                                        {"bounceOut", ease::bounceOut},
                                                        {"elasticOut", ease::elasticOut},
                                                        {"step", nullptr}};

void expect(bool sound, std::string_view fault, std::string_view subject = {}) {
    if (!sound) throw std::runtime_error(fmt::format("{} {}", fault, subject));
}

// `least` raises the lower bound: 0 for durations, the previous key's time for key times.
double numberOf(const Json& value, double least = -kLargestNumber) {
    const double number = value.get<double>();
    expect(number >= least && number <= kLargestNumber, "a number is out of range");
    return number;
}

Ease easeOf(const std::string& name) {
    const auto* found = std::ranges::find_if(kEases, [&](const auto& entry) { return entry.first == name; });
    expect(found != std::end(kEases), "there is no ease", name);
    return found->second;
}

/// One byte of "#RRGGBB".
double colorByteOf(const std::string& text, int index) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so six characters are left to parse, and the parse must reach
    // the end: "#33zz00" stops at the first z and throws.
    expect(text.size() == 7 && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end, "no colour:", text);
    // For "#3366CC" and index 1 the shift is 8, which leaves 0x3366, and the mask keeps 0x66, that
    // is 102.
    return rgb >> (16 - 8 * index) & 0xFF;
}

class SkeletonReader {
public:
    SkeletonReader(const Json& pivots, const TextureAtlas& atlas) {
        for (const auto& [name, pivot] : pivots.items()) {
            // The size before the push is the index this picture is about to get. Entry 0 exists
            // already, as the picture of a bone that names none, so these start at 1.
            pictureIndex_[name] = pictures_->size();
            pictures_->push_back({atlas.getTexture(name), {numberOf(pivot.at(0)), numberOf(pivot.at(1))}});
            expect(pictures_->back().texture != nullptr, "the atlas lacks", name);
        }
    }

    ArmatureData readArmature(const std::string& name, const Json& source) {
        const Json& bones = source.at("bones");
        const Json& movements = source.at("movements");
        expect(bones.size() <= kMostBones && movements.size() <= kMostMovements, "too large:", name);
        ArmatureData data{.name = name, .pictures = pictures_};
        // Bone names count within one armature only; those of the previous one must not be found
        // here.
        boneIndex_.clear();
        for (const Json& bone : bones) {
            // A bone is not in the index while it is read, so its parent has to be listed before
            // it, and parents cannot form a loop.
            data.bones.push_back(readBone(bone));
            const std::string& boneName = data.bones.back().name;
            // The size is taken before the insertion, so the index equals the bone's place in
            // `data.bones`.
            expect(boneIndex_.emplace(boneName, boneIndex_.size()).second, "two bones are named", boneName);
        }
        for (const auto& [key, movement] : movements.items())
            data.movements.push_back(readMovement(key, movement));
        return data;
    }

private:
    using Index = std::map<std::string, size_t>;

    static size_t lookUp(const Index& index, const std::string& name) {
        const auto found = index.find(name);
        expect(found != index.end(), "no bone or picture is named", name);
        return found->second;
    }

    double valueOf(int channel, const Json& value) const {
        // Pictures are handled first, since their channel also lies above `kRed`. The index is
        // stored as a double like the other values.
        if (channel == kPicture) return static_cast<double>(lookUp(pictureIndex_, value));
        return channel >= kRed ? colorByteOf(value, channel - kRed) : numberOf(value);
    }

    BoneData readBone(const Json& source) const {
        BoneData bone{.name = source.at("name"), .additive = source.value("blend", "") == "add"};
        if (source.contains("parent")) bone.parent = lookUp(boneIndex_, source["parent"]);
        for (int channel = 0; channel < kChannels; ++channel) {
            const auto value = source.find(kSources[channel].property);
            bone.rest[channel] = value == source.end() ? kSources[channel].rest : valueOf(channel, *value);
        }
        return bone;
    }

    Movement readMovement(const std::string& name, const Json& source) const {
        Movement movement{.name = name, .duration = numberOf(source.at("duration"), 0)};
        if (source.contains("fadeIn")) movement.fadeIn = numberOf(source["fadeIn"], 0);
        if (source.contains("plays")) movement.plays = static_cast<int>(numberOf(source["plays"], 0));
        // One slot for each bone, at the bone's index; a bone without tracks keeps an empty one.
        movement.tracks.resize(boneIndex_.size());
        if (!source.contains("tracks")) return movement;
        for (const auto& [bone, properties] : source["tracks"].items()) {
            std::vector<Track>& tracks = movement.tracks[lookUp(boneIndex_, bone)];
            for (int channel = 0; channel < kChannels; ++channel) {
                const auto keys = properties.find(kSources[channel].property);
                if (keys != properties.end())
                    tracks.push_back(readTrack(static_cast<Channel>(channel), *keys));
            }
        }
        return movement;
    }

    Track readTrack(Channel channel, const Json& keys) const {
        // A bare value holds for the whole movement: an "alpha" of 0.5 becomes one key at time 0
        // without an ease.
        if (!keys.is_array()) return {channel, {{0, valueOf(channel, keys), nullptr}}};
        Track track{channel};
        for (const Json& key : keys) {
            // Times may repeat but not go back: 0, 100, 100 passes, while 0, 100, 50 throws.
            const double time = numberOf(key.at(0), track.keys.empty() ? 0 : track.keys.back().time);
            const Ease ease = key.size() > 2 ? easeOf(key[2]) : ease::linear;
            // A picture index cannot be blended, so its ease is dropped, though an unknown ease
            // name still throws.
            track.keys.push_back({time, valueOf(channel, key.at(1)), channel == kPicture ? nullptr : ease});
        }
        expect(!track.keys.empty(), "a track has no keys");
        return track;
    }

    Ptr<std::vector<BonePicture>> pictures_ = make<std::vector<BonePicture>>(1);
    Index pictureIndex_{{"", 0}};
    Index boneIndex_;
};

/// Copying a loose value recurses, so its depth is checked before it is parsed.
bool isShallow(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        // The character after a backslash is skipped, so an escaped quote does not end the string.
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            // Brackets within strings do not count. The loop ends as soon as 17 are open at once,
            // however long the text is.
            depth += (text[i] == '[' || text[i] == '{') - (text[i] == ']' || text[i] == '}');
        }
    }
    return depth <= kDeepestNesting;
}

}  // namespace

std::vector<Ptr<const ArmatureData>> readSkeleton(std::string_view text, const TextureAtlas& atlas) {
    expect(isShallow(text), "it is nested too deeply");
    const Json skeleton = Json::parse(text);
    SkeletonReader reader(skeleton.at("pivots"), atlas);
    std::vector<Ptr<const ArmatureData>> armatures;
    for (const auto& [name, source] : skeleton.at("armatures").items()) {
        armatures.push_back(make<ArmatureData>(reader.readArmature(name, source)));
    }
    return armatures;
}

}  // namespace rt
