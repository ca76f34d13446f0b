/*
 * Times forty looping armatures placed on the stage. One benchmark builds and disposes the whole
 * group in each round; the other builds it once and times advancing it by a sixtieth of a second
 * and painting. Both declare the harness first, so it is destroyed last, after the factory and the
 * bursts.
 */
#include <benchmark/benchmark.h>

#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureFactory.h"
#include "runtime/display/Screen.h"
#include "support/Harness.h"

namespace {

constexpr int kBlocks = 40;

rt::ArmatureFactory bricks() {
    rt::ArmatureFactory factory;
    factory.parse("Bricks", rt::readFile(rt::applicationPath("assets/Bricks")).value_or(""));
    return factory;
}

std::vector<rt::Ptr<rt::Armature>> startBursts(const rt::ArmatureFactory& factory) {
    std::vector<rt::Ptr<rt::Armature>> bursts;
    for (int i = 0; i < kBlocks; ++i) {
        bursts.push_back(factory.buildArmature("BrickEft"));
        bursts.back()->play("1", {.plays = rt::Playback::kLoop});
        // Nine to a row, 66 apart: burst 10 has row 1 and column 1, so it sits at (116, 366).
        const int row = i / 9;
        rt::stage().addChild(bursts.back()->display())->setPosition(50 + i % 9 * 66, 300 + row * 66);
    }
    return bursts;
}

/// Building and releasing the bursts of a large group.
void StartingBursts(benchmark::State& state) {
    const support::Harness harness;
    const rt::ArmatureFactory factory = bricks();
    for ([[maybe_unused]] auto round : state) {
        for (const auto& burst : startBursts(factory)) burst->dispose();
    }
}
BENCHMARK(StartingBursts)->Unit(benchmark::kMicrosecond);

/// One frame of them, up to the list of vertices.
void FrameOfBursts(benchmark::State& state) {
    const support::Harness harness;
    // The temporary factory dies at the end of this statement, so the bursts must live on without
    // it.
    const auto bursts = startBursts(bricks());
    for ([[maybe_unused]] auto round : state) {
        for (const auto& burst : bursts) burst->advance(1.0 / 60);
        benchmark::DoNotOptimize(rt::service<rt::Screen>().paint());
    }
}
BENCHMARK(FrameOfBursts)->Unit(benchmark::kMicrosecond);

}  // namespace
