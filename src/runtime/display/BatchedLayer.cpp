/*
 * Records what each child draws, cuts the record into runs of one material, sorts the runs and
 * replays them to the real painter. Sorting by depth first keeps each child's own pictures in
 * order, while runs of different children may pass each other. Two children that each draw A then
 * B replay as A A B B.
 */
#include "runtime/display/BatchedLayer.h"

#include <algorithm>

#include "runtime/display/Texture.h"

namespace rt {

void BatchedLayer::paint(Painter& painter, const PaintState& state) const {
    using Material = std::pair<const TextureSource*, bool>;
    std::vector<Material> materials;
    const auto materialOf = [&](const Stamp& stamp) {
        const Material material{stamp.texture ? &stamp.texture->source() : nullptr,
                                stamp.state.blend == BlendMode::Add};
        auto known = std::ranges::find(materials, material);
        if (known == materials.end()) known = materials.insert(known, material);
        return static_cast<int>(known - materials.begin());
    };

    Painter recorder(stamps_);
    for (const auto& child : children()) {
        const std::size_t first = stamps_.size();
        child->render(recorder, state);
        int depth = 0;
        for (std::size_t i = first; i < stamps_.size(); ++i) {
            const int material = materialOf(stamps_[i]);
            // A new child starts a new run even with the same material, since its depth begins at
            // 0 again. The test of `i` also keeps `back()` from an empty list.
            if (i == first || material != runs_.back().material) runs_.push_back({depth++, material, i, i});
            ++runs_.back().end;
        }
    }

    // `first` settles ties, because this sort does not keep the order of equal runs.
    std::ranges::sort(runs_, {},
                      [](const Run& run) { return std::tuple(run.depth, run.material, run.first); });
    for (const Run& run : runs_) {
        for (std::size_t i = run.first; i < run.end; ++i) {
            const Stamp& stamp = stamps_[i];
            painter.draw(stamp.state, stamp.size, stamp.color, stamp.texture, stamp.smoothing);
        }
    }
    stamps_.clear();
    runs_.clear();
}

}  // namespace rt
