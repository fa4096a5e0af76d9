// One frame of the play field (update, draw into the layers, flush) with the
// bird aiming and 300 live particles, against a bare loop drawing the same
// sprites straight away. The two run alternately in each iteration, so a busy
// machine slows both alike; the counters give both times and their ratio.
//   build/bench --benchmark_filter=PlayField   (run from build/, beside Assets, under X)
#include "AllocationCounter.h"
#include "support/TestGame.h"

#include "effects/ParticleSystem.h"
#include "kit/DrawLayers.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

constexpr std::size_t kLiveParticles = 300;
constexpr std::size_t kMostDrawables = 2000;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A playing game with the bird held in a pull.
struct AimingField {
    TestGame t;

    AimingField() {
        t.game->state = GameState::Playing;
        t.game->startNewGame();
        t.frames(2);
        t.press(700, 450);
        t.frame();
        t.dragTo(820, 500);
        topUp();
        t.frames(120);  // warm up: layer lists, glyph pages and text geometry settle
        topUp();
    }

    // Splashes, feathers and score marks in equal shares, up to 300 live.
    void topUp() {
        ParticleSystem& particles = t.game->particles();
        int kind = 0;
        while (particles.liveCount() < kLiveParticles) {
            const float x = static_cast<float>(400 + (kind * 37) % 800);
            const float y = static_cast<float>(300 + (kind * 53) % 380);
            switch (kind++ % 3) {
                case 0: particles.spawnSplash(x, y, -60.f, 40.f); break;
                case 1: particles.spawnFeather(kind % 2 == 0, x, y); break;
                default: particles.spawnScore(static_cast<float>(kind * 10), x, y); break;
            }
        }
    }
};

// Draws the drawables straight into the window; returns the seconds taken.
double drawBare(TestGame& t, const std::vector<const sf::Drawable*>& drawables, std::size_t& allocations) {
    const Clock::time_point start = Clock::now();
    const std::size_t before = AllocationCounter::count();
    for (const sf::Drawable* d : drawables) t.window.draw(*d);
    t.window.display();
    allocations += AllocationCounter::count() - before;
    return secondsSince(start);
}

void BM_PlayFieldFrameVsBareDraw(benchmark::State& state) {
    AimingField field;
    TestGame& t = field.t;
    std::vector<const sf::Drawable*> drawables;
    drawables.reserve(kMostDrawables);
    double frameSeconds = 0.0;
    double bareSeconds = 0.0;
    double queueTotal = 0.0;
    std::size_t queueAllocations = 0;
    std::size_t flushAllocations = 0;
    std::size_t bareAllocations = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        // Particles run out; spawning new ones (which allocates) is not part of a frame.
        if (t.game->particles().liveCount() < kLiveParticles) field.topUp();

        // Whichever runs right after a display pays for the finished picture
        // being shown; alternating the order shares that cost fairly.
        const bool bareFirst = frames % 2 == 1;
        if (bareFirst) bareSeconds += drawBare(t, drawables, bareAllocations);

        const Clock::time_point frameStart = Clock::now();
        std::size_t before = AllocationCounter::count();
        t.game->update(TestGame::FrameTime);
        t.game->draw();
        queueAllocations += AllocationCounter::count() - before;
        const double queueSeconds = secondsSince(frameStart);
        queueTotal += queueSeconds;

        // What this frame draws, in drawing order (not timed).
        drawables.clear();
        for (int layer = 0; layer < DrawLayers::LayerCount; ++layer)
            for (const sf::Drawable* d : t.layers.queued(layer)) drawables.push_back(d);

        const Clock::time_point flushStart = Clock::now();
        before = AllocationCounter::count();
        t.layers.flush();
        t.window.display();
        flushAllocations += AllocationCounter::count() - before;
        frameSeconds += queueSeconds + secondsSince(flushStart);

        if (!bareFirst) bareSeconds += drawBare(t, drawables, bareAllocations);
        ++frames;
    }
    const double n = static_cast<double>(frames);
    state.counters["frame_ms"] = frameSeconds / n * 1e3;
    state.counters["bare_ms"] = bareSeconds / n * 1e3;
    state.counters["ratio"] = frameSeconds / bareSeconds;
    state.counters["allocs_update_draw"] = static_cast<double>(queueAllocations) / n;
    state.counters["allocs_flush"] = static_cast<double>(flushAllocations) / n;
    state.counters["allocs_bare"] = static_cast<double>(bareAllocations) / n;
    state.counters["queue_ms"] = queueTotal / n * 1e3;
    state.counters["drawables"] = static_cast<double>(drawables.size());
}
BENCHMARK(BM_PlayFieldFrameVsBareDraw)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
