// SPDX-License-Identifier: MIT
// The cost of an idle frame on the title and on the pause menu, at the
// 1280x720 of the windowed programs and a 1920x1080 desktop: the loop is
// uncapped, so this is what it spends when nothing happens, and fps the
// frames per second it allows. Every frame is displayed and finished.
//   build/bench --benchmark_filter=IdleFrame   (run from build/, beside Assets, under X)
#include "BenchSupport.h"

namespace {

using namespace bench;

constexpr int kIdleWarmUpFrames = 30;
constexpr int kIdleFrames = 60;
constexpr int kIdleRepetitions = 5;

// range(0): the state (Title or Paused); range(1), range(2): the window size.
void BM_IdleFrame(benchmark::State& state) {
    const int shown = static_cast<int>(state.range(0));
    ShownGame g(static_cast<unsigned>(state.range(1)), static_cast<unsigned>(state.range(2)));
    if (shown == GameState::Paused) {
        g.game->state = GameState::Playing;
        g.game->startNewGame();
        g.frames(2);
        g.game->state = GameState::Paused;
    }
    g.frames(kIdleWarmUpFrames);
    std::vector<double> seconds;
    seconds.reserve(kIdleFrames);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        g.frame();
        seconds.push_back(secondsSince(start));
    }
    const double frame = median(seconds);
    state.counters["frame_ms"] = frame * 1e3;
    state.counters["fps"] = 1.0 / frame;
}
BENCHMARK(BM_IdleFrame)
    ->ArgNames({"state", "w", "h"})
    ->Args({GameState::Title, 1280, 720})
    ->Args({GameState::Paused, 1280, 720})
    ->Args({GameState::Title, 1920, 1080})
    ->Args({GameState::Paused, 1920, 1080})
    ->Iterations(kIdleFrames)
    ->Repetitions(kIdleRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
