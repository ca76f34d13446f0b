/*
 * Turns a described burst into one bone and one set of keyframe tracks per particle. Variation
 * comes from hashing the particle's name with a field's name, not from a random generator, so the
 * same burst bakes the same way each time. addBurst names the particles and puts their bones in
 * drawing order.
 */
#include "baker/Burst.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace baker {
namespace {

/// A flight is a curve; this many straight pieces follow it closely enough.
constexpr int kFlightSteps = 8;

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Keeps a reference to the burst, which must outlive the particle.
class Particle {
public:
    Particle(const Json& burst, int index, std::string name, double duration)
        : burst_(burst), index_(index), name_(std::move(name)), start_(pick("start", 0)) {
        // A life is cut off where the movement ends: a start of 0.4 in a movement of 1 leaves at
        // most 0.6.
        life_ = std::min(pick("life", duration), duration - start_);
        if (life_ <= 0) fail("a burst starts after its movement has ended");
    }

    Json bone() const {
        Json bone{{"name", name_}};
        for (const char* field : {"parent", "blend"}) {
            if (burst_.contains(field)) bone[field] = burst_[field];
        }
        if (burst_.contains("color")) bone["color"] = inTurn("color");
        return bone;
    }

    Json tracks() const {
        Json tracks;
        addFlight(tracks);
        const double scale = pick("scale", 1);
        const double turn = burst_.value("align", false) ? angle() : pick("rotation", 0);
        const double alpha = pick("alpha", 1);
        // The empty picture hides the particle before its start and after its end.
        tracks["picture"] = Json::array({Json::array({0, ""}), {time(0), inTurn("picture")}, {time(1), ""}});
        tracks["rotation"] = {key(0, turn), key(1, turn + pick("spin", 0) * life_)};
        tracks["alpha"] = {key(burst_.value("fade", 0.6), alpha), key(1, 0)};
        tracks["scale"] = {key(0, 0), key(burst_.value("grow", 0.0), scale),
                           key(1, scale * pick("endScale", 1))};
        return tracks;
    }

private:
    // A number from 0 to 1 in steps of a thousandth. The same field gives the same answer on each
    // call, which addFlight needs when it picks its values anew at every step.
    double chance(const char* field) const {
        return static_cast<double>(hashOf(name_ + field) % 1001) / 1000;
    }

    /// The field's number, or the point `share` of the way through its range.
    double along(const char* field, double fallback, double share) const {
        const Json value = burst_.value(field, Json(fallback));
        return value.is_array() ? std::lerp(value.at(0).get<double>(), value.at(1).get<double>(), share)
                                : value.get<double>();
    }

    double pick(const char* field, double fallback) const { return along(field, fallback, chance(field)); }

    Json inTurn(const char* field) const {
        const Json& value = burst_.at(field);
        // Three particles sharing [a, b] get a, b, a. The max avoids a division by zero, so an
        // empty list fails in at() instead.
        return value.is_array() ? value.at(index_ % std::max<size_t>(1, value.size())) : value;
    }

    /// Each particle keeps to its own slice of the fan, so that a burst is never lopsided.
    double angle() const {
        // Stays within the middle 60% of the slice. For index 1 of 4 and a chance of 0.5, the
        // share is 1.5 / 4 = 0.375, or 135 degrees.
        const double share = (index_ + 0.2 + 0.6 * chance("angle")) / burst_.at("count").get<double>();
        return burst_.contains("angle") ? along("angle", 0, share) : 360 * share;
    }

    double time(double age) const { return rounded(start_ + age * life_); }
    Json key(double age, double value) const { return {time(age), rounded(value)}; }

    void addFlight(Json& tracks) const {
        const double radians = angle() * std::numbers::pi / 180;
        // Drag is a divisor below, so it may not be 0. At this tiny value the distance is
        // practically speed times seconds.
        const double drag = std::max(pick("drag", 0), 1e-6);
        for (int step = 0; step <= kFlightSteps; ++step) {
            const double age = static_cast<double>(step) / kFlightSteps;
            const double seconds = age * life_;
            const double distance = pick("radius", 0) - pick("speed", 0) * std::expm1(-drag * seconds) / drag;
            const double fall = pick("gravity", 0) * seconds * seconds / 2 - pick("lift", 0) * seconds;
            tracks["x"].push_back(key(age, pick("x", 0) + distance * std::cos(radians)));
            tracks["y"].push_back(key(age, pick("y", 0) + distance * std::sin(radians) + fall));
        }
    }

    // The order matters: start_ is initialised through pick(), which reads burst_ and name_.
    const Json& burst_;
    int index_;
    std::string name_;
    double start_;
    double life_;
};

}  // namespace

void addBurst(const Json& burst, Json& bones, Json& movement) {
    // Bones go to the end, or just before the one named by "behind".
    auto place = static_cast<std::ptrdiff_t>(bones.size());
    if (burst.contains("behind")) {
        const auto front =
            std::ranges::find(bones, burst["behind"], [](const Json& bone) { return bone.at("name"); });
        if (front == bones.end()) fail("a burst is behind {}, which is no bone", burst["behind"].dump());
        place = front - bones.begin();
    }
    for (int index = 0; index < burst.at("count").get<int>(); ++index) {
        // The list grows with each insertion, so the names differ: five bones give *5, then *6.
        const std::string name = fmt::format("*{}", bones.size());
        const Particle particle(burst, index, name, movement.at("duration"));
        bones.insert(bones.begin() + place + index, particle.bone());
        movement["tracks"][name] = particle.tracks();
    }
}

}  // namespace baker
