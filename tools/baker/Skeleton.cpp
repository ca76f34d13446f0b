/*
 * Turns a folder's armature JSON into one checked skeleton text, and joins that text with a frame
 * list and an image into a package. Each file is expanded, its "+NAME" additions are folded in,
 * and its bursts are handed to addBurst; only then does a Checker go over the bones and movements,
 * so it sees the final data. Errors travel out through nested `within` calls, which put the file,
 * the armature, the movement and the track in front of the message.
 */
#include "baker/Skeleton.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "baker/Burst.h"

namespace baker {
namespace {

// Serves both as the list of allowed fields and as the list of values that checkBone looks at. A
// property added here must be a number unless checkValue gets a case for it.
constexpr std::string_view kProperties = "x y scale scaleX scaleY rotation alpha color picture";
constexpr std::string_view kEases = "linear in out inOut backIn backOut bounceOut elasticOut step";
constexpr std::string_view kBurstFields =
    "picture count parent behind blend color start life x y radius angle speed drag lift gravity scale "
    "endScale grow "
    "rotation spin align alpha fade";

// Compares whole words, so "scal" is refused although "scale" contains it. An empty word is
// refused too, as split yields no empty pieces.
void expectOneOf(const std::string& word, std::string_view known) {
    if (std::ranges::count(split(known, " "), word) == 0) fail("\"{}\" is not one of: {}", word, known);
}

void expectFields(const Json& object, std::string_view known) {
    for (const auto& [field, value] : object.items()) expectOneOf(field, known);
}

/// Finds the slips that would otherwise show only when the game loads the package.
class Checker {
public:
    explicit Checker(const Json& pictures) : pictures_(pictures) {}

    // Must be called in the order of the bones array. A bone's name is recorded only after its
    // parent was looked up, so a bone can be neither its own parent nor part of a cycle.
    void checkBone(const Json& bone) {
        expectFields(bone, fmt::format("name parent blend {}", kProperties));
        if (bone.contains("parent") && !bones_.contains(bone["parent"])) {
            fail("the parent {} must come before its child", bone["parent"].dump());
        }
        if (!bones_.insert(bone.at("name").get<std::string>()).second)
            fail("two bones are named {}", bone["name"].dump());
        expectOneOf(bone.value("blend", "normal"), "normal add");
        for (const std::string& property : split(kProperties, " ")) {
            if (bone.contains(property)) checkValue(property, bone[property]);
        }
    }

    // Looks bones up by name, so checkBone must have seen all of them first. A missing duration
    // throws in `at`; a duration of 0 passes.
    void checkMovement(const Json& movement) const {
        expectFields(movement, "duration plays fadeIn tracks");
        if (movement.at("duration").get<double>() < 0) fail("its duration is negative");
        const Json tracks = movement.value("tracks", Json::object());
        for (const auto& [bone, properties] : tracks.items()) {
            if (!bones_.contains(bone)) fail("there is no bone {}", bone);
            expectFields(properties, kProperties);
            for (const auto& track : properties.items()) {
                within(bone + '.' + track.key(), [&] { checkTrack(track.key(), track.value()); });
            }
        }
    }

private:
    // A track is either one plain value or an array of keys, each a time, a value and perhaps an
    // ease, as in [[0, 1], [0.5, 2, "out"]].
    void checkTrack(const std::string& property, const Json& keys) const {
        if (!keys.is_array()) return checkValue(property, keys);
        if (keys.empty()) fail("it has no keys");
        // Starting from 0 also refuses a negative first time. Equal times pass: 0, 0.2, 0.2 is in
        // order, and a following 0.1 fails.
        double last = 0;
        for (const Json& key : keys) {
            if (key.at(0).get<double>() < last) fail("the key {} is out of order", key.dump());
            last = key[0];
            checkValue(property, key.at(1));
            if (key.size() > 2) expectOneOf(key[2], kEases);
        }
    }

    void checkValue(const std::string& property, const Json& value) const {
        if (property == "picture") {
            const std::string name = value;
            // An empty name passes, so a bone or a key can name no picture at all.
            if (!name.empty() && !pictures_.contains(name)) fail("there is no picture {}", value.dump());
        } else if (property == "color") {
            const std::string text = value;
            // The last character that is not a hex digit must be the very first one. In "#12G456"
            // it is the G at index 3, so that text fails.
            if (text.size() != 7 || text.find_last_not_of("0123456789abcdefABCDEF") != 0)
                fail("{} is not #RRGGBB", text);
        } else if (!value.is_number()) {
            fail("{} is not a number", value.dump());
        }
    }

    // Held by reference, so the JSON must outlive the checker. Only its keys matter here: they are
    // the known picture names.
    const Json& pictures_;
    std::set<std::string> bones_;
};

/// Folds each "+NAME" into NAME: its bones go on top, and its movements are added or merged.
Json withAdditions(const Json& source) {
    // The JSON type keeps the order of the file, which is why an addition must stand below its
    // base. Since this runs on one file at a time, it cannot add to an armature of another file.
    Json armatures = Json::object();
    for (const auto& [name, armature] : source.items()) {
        if (!name.starts_with('+')) {
            armatures[name] = armature;
            continue;
        }
        if (!armatures.contains(name.substr(1))) fail("{} adds to no armature above it", name);
        expectFields(armature, "bones movements");
        Json& base = armatures[name.substr(1)];
        // Appending keeps the base's bones in front, so an added bone can have one of them as its
        // parent.
        for (const Json& bone : armature.value("bones", Json::array())) base["bones"].push_back(bone);
        // A merge patch goes into objects, replaces arrays and plain values whole, and removes
        // what is null. An added {"walk": {"duration": 2}} changes that duration and keeps walk's
        // tracks, while a "bursts" list in it would take the place of the base's list.
        base["movements"].merge_patch(armature.value("movements", Json::object()));
    }
    return armatures;
}

Json compileArmature(const Json& armature, const Json& pictures) {
    expectFields(armature, "bones movements");
    Json bones = armature.value("bones", Json::array());
    Json movements = armature.value("movements", Json::object());
    for (Json& movement : movements) {
        // `value` returns a copy, so addBurst can change the movement while this loop runs.
        for (const Json& burst : movement.value("bursts", Json::array())) {
            expectFields(burst, kBurstFields);
            addBurst(burst, bones, movement);
        }
        // The checker knows no "bursts" field and would refuse the movement if it stayed.
        movement.erase("bursts");
    }
    Checker checker(pictures);
    for (const Json& bone : bones) checker.checkBone(bone);
    for (const auto& movement : movements.items()) {
        within("movement " + movement.key(), [&] { checker.checkMovement(movement.value()); });
    }
    return {{"bones", std::move(bones)}, {"movements", std::move(movements)}};
}

}  // namespace

std::string compileSkeleton(const Path& folder, const Expander& expander,
                            const std::vector<Picture>& pictures) {
    // Has two uses: it is written out as the pivots, and its keys tell the checker which pictures
    // exist. It may therefore be moved from only after the last armature is compiled.
    Json pivots = Json::object();
    for (const Picture& picture : pictures) pivots[picture.name] = {picture.pivotX, picture.pivotY};
    Json armatures = Json::object();
    for (const Path& file : entriesIn(folder, ".json")) {
        const Json source = readJson(file);
        const Json expanded = within(file.string(), [&] { return withAdditions(expander.expand(source)); });
        for (const auto& armature : expanded.items()) {
            within(file.string() + ": " + armature.key(), [&] {
                // Names must be unique over all files of the folder, as they end up in one object.
                if (armatures.contains(armature.key())) fail("there is another armature of this name");
                armatures[armature.key()] = compileArmature(armature.value(), pivots);
            });
        }
    }
    return Json{{"pivots", std::move(pivots)}, {"armatures", std::move(armatures)}}.dump();
}

std::string packageOf(std::string_view skeleton, std::string_view frameList, std::string_view png) {
    std::string bytes = "QMAR";
    for (const std::string_view piece : {skeleton, frameList, png}) {
        // The cast keeps the low eight bits of each shift. A piece of 300 bytes, 0x12C, gets the
        // length bytes 2C 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(piece.size() >> shift);
        bytes += piece;
    }
    return bytes;
}

}  // namespace baker
