// SPDX-License-Identifier: MIT
// One frame of the play field at its busiest (twelve items, the enemy
// hovering, a full nest, the bird aiming, 300 live particles) against a bare
// loop drawing the same drawables straight into the window. Both halves clear,
// draw, display and wait for the finished picture; they alternate in order,
// and each repetition reports medians. The A/A run times the game's frame
// against itself, which shows the noise floor of the ratio.
//   build/bench --benchmark_filter=PlayField   (run from build/, beside Assets, under X)
#include "AllocationCounter.h"
#include "BenchSupport.h"

#include "items/ItemField.h"
#include "support/RenderScenes.h"

#include <vector>

namespace {

using namespace bench;

constexpr std::size_t kMostDrawables = 2000;
constexpr int kPlayWarmUpFrames = 120;
constexpr int kPlayPairs = 60;
constexpr int kPlayRepetitions = 3;

// A playing game held at its busiest.
struct BusiestField {
    ShownGame g;

    BusiestField() {
        Game& game = *g.game;
        game.state = GameState::Playing;
        game.startNewGame();  // the nest is full after a reset
        g.frames(2);
        g.pointer.moveTo(700, 450);
        g.pointer.left = true;
        g.frame();
        g.pointer.moveTo(820, 500);
        topUp();
        for (int i = 0; i < kPlayWarmUpFrames; ++i) {
            g.frame();  // displayed and finished: nothing is left queued for the timed part
            topUp();
        }
    }

    // Brings back what play used up since the last call; spawning allocates,
    // so this runs outside the timed halves.
    void topUp() { scenes::topUpPeak(*g.game); }
};

// The game's own frame: update, queue, show, finish. Counts its allocations.
double timeGameFrame(BusiestField& field, std::vector<const sf::Drawable*>* capture, std::size_t& allocations) {
    ShownGame& g = field.g;
    std::size_t before = AllocationCounter::count();
    const Clock::time_point start = Clock::now();
    g.game->update(kFrameTime);
    g.game->draw();
    const double queueSeconds = secondsSince(start);
    allocations += AllocationCounter::count() - before;
    // What this frame draws, in drawing order (neither timed nor counted).
    if (capture) {
        capture->clear();
        for (int layer = 0; layer < DrawLayers::LayerCount; ++layer)
            for (const sf::Drawable* d : g.layers.queued(layer)) capture->push_back(d);
    }
    before = AllocationCounter::count();
    const Clock::time_point flushStart = Clock::now();
    g.show();
    finishPicture();
    const double seconds = queueSeconds + secondsSince(flushStart);
    allocations += AllocationCounter::count() - before;
    return seconds;
}

// The same drawables straight into the window.
double timeBareFrame(ShownGame& g, const std::vector<const sf::Drawable*>& drawables) {
    sf::RenderWindow& window = g.window();
    const Clock::time_point start = Clock::now();
    window.clear(GameSession::ClearColour);
    for (const sf::Drawable* d : drawables) window.draw(*d);
    window.display();
    finishPicture();
    return secondsSince(start);
}

// range(0): 0 the game's frame against the bare draw, 1 against itself (A/A).
void BM_PlayFieldBusiest(benchmark::State& state) {
    const bool aa = state.range(0) == 1;
    BusiestField field;
    ShownGame& g = field.g;
    std::vector<const sf::Drawable*> drawables;
    drawables.reserve(kMostDrawables);
    PairedTimes times(kPlayPairs);
    std::size_t allocations = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        // The bare half draws what the last game frame queued, so nothing
        // may change in between: top up only before a game frame comes first.
        double frameSeconds = 0.0;
        double otherSeconds = 0.0;
        if (times.aFirst() || drawables.empty()) {
            field.topUp();
            frameSeconds = timeGameFrame(field, &drawables, allocations);
            otherSeconds = aa ? timeGameFrame(field, nullptr, allocations) : timeBareFrame(g, drawables);
            frames += aa ? 2 : 1;
        } else {
            otherSeconds = aa ? timeGameFrame(field, nullptr, allocations) : timeBareFrame(g, drawables);
            frameSeconds = timeGameFrame(field, &drawables, allocations);
            frames += aa ? 2 : 1;
        }
        times.add(frameSeconds, otherSeconds);
    }
    times.report(state, "frame_ms", aa ? "frame_again_ms" : "bare_ms");
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["drawables"] = static_cast<double>(drawables.size());
    state.counters["items"] = static_cast<double>(g.game->items().items.size());
}
BENCHMARK(BM_PlayFieldBusiest)
    ->ArgName("aa")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kPlayPairs)
    ->Repetitions(kPlayRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
