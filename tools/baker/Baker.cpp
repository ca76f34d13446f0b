/*
 * Bakes the art folder into the application folder and redoes only what changed. It plans the
 * outputs, draws missing pictures into the cache, and compares each output's fingerprint with the
 * ledger of the last bake. Stale outputs are then composed from cached pictures, so the cache has
 * to be filled first.
 */
#include "baker/Baker.h"

#include <map>
#include <nlohmann/json.hpp>

#include "baker/Plan.h"
#include "baker/Skeleton.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

/// Raise this when the same sources come to bake differently.
constexpr int kRevision = 1;

// Named by content: equal drawings share one file, and an edited drawing or a raised revision gets
// a new name.
Path cacheFileOf(const Folders& folders, const Picture& picture) {
    return folders.cache / fmt::format("{}-{:016x}.png", kRevision, hashOf(picture.svg));
}

/// Changes whenever the output's bytes would.
uint64_t fingerprintOf(const Output& output) {
    std::string content = fmt::format("{} {}", kRevision, output.text.value_or(""));
    if (output.sheet) {
        content += output.sheet->frameList();
        for (const auto& [picture, box] : output.sheet->placed)
            content += fmt::format("{} {} {}", box.x, box.y, picture.svg);
    }
    return hashOf(content);
}

/// Leaves exactly the pictures of the outputs in the cache. Returns how many had to be drawn.
size_t fillCache(const Folders& folders, const std::vector<Output>& outputs) {
    // Keyed by file, so a picture used on several sheets is drawn once. The pointers lead into
    // `outputs`, which must outlive the map.
    std::map<Path, const Picture*> wanted;
    for (const Output& output : outputs) {
        if (!output.sheet) continue;
        for (const Sheet::Placed& placed : output.sheet->placed) {
            wanted[cacheFileOf(folders, placed.picture)] = &placed.picture;
        }
    }
    for (const Path& file : entriesIn(folders.cache, ".png")) {
        // Erasing does two jobs: a wanted file that exists leaves the map, and a file nobody wants
        // is deleted. What remains must be drawn.
        if (wanted.erase(file) == 0) fs::remove(file);
    }
    const std::vector<std::pair<Path, const Picture*>> missing(wanted.begin(), wanted.end());
    inParallel(missing.size(), [&](size_t index) {
        const Picture& picture = *missing[index].second;
        within(picture.source + ": " + picture.name,
               [&] { writeFile(missing[index].first, Pixels::draw(picture).toPng()); });
    });
    return missing.size();
}

// Text alone is returned as it is, a sheet alone becomes a PNG, and both together become a
// package. An output without a sheet must have text.
std::string bytesOf(const Folders& folders, const Output& output) {
    if (!output.sheet) return *output.text;
    const auto cached = [&](const Picture& picture) {
        const Path file = cacheFileOf(folders, picture);
        return within(file.string(), [&] { return Pixels::fromPng(readFile(file)); });
    };
    const std::string png = output.sheet->compose(cached).toPng();
    return output.text ? packageOf(*output.text, output.sheet->frameList(), png) : png;
}

}  // namespace

BakeReport bake(const Folders& folders) {
    const std::vector<Output> outputs = planOutputs(folders.art);
    const size_t drawn = fillCache(folders, outputs);

    const Path ledger = folders.cache / "outputs.json";
    const Json before = fs::exists(ledger) ? readJson(ledger) : Json::object();
    Json after = Json::object();
    std::vector<const Output*> stale;
    for (const Output& output : outputs) {
        if (after.contains(output.path)) fail("two sources bake into {}", output.path);
        after[output.path] = fingerprintOf(output);
        // An output the ledger does not know yields null, which equals no fingerprint, so it
        // counts as stale.
        const bool unchanged = before.value(output.path, Json()) == after[output.path];
        if (!unchanged || !fs::exists(folders.application / output.path)) stale.push_back(&output);
    }

    // Without the ledger, a bake that is cut short here is done again in full.
    fs::remove(ledger);
    // Files of outputs that are no longer planned are removed.
    for (const auto& [path, fingerprint] : before.items()) {
        if (!after.contains(path)) fs::remove(folders.application / path);
    }
    inParallel(stale.size(), [&](size_t index) {
        writeFile(folders.application / stale[index]->path, bytesOf(folders, *stale[index]));
    });
    // Written last, so that it vouches only for files already in place.
    writeFile(ledger, after.dump(1));
    return {drawn, stale.size()};
}

}  // namespace baker
