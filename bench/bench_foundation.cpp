// SPDX-License-Identifier: MIT
// Speed and memory of the render kit and the game object.
//   build/bench --benchmark_filter=...   (run from build/, beside Assets, under X)
#include "AllocationCounter.h"
#include "StartUp.h"
#include "support/TestGame.h"

#include "kit/DrawLayers.h"
#include "kit/Entity.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr unsigned kTargetSize = 1280;

struct SpriteField {
    sf::Texture texture;
    std::vector<SpriteEntity> sprites;
    std::vector<const SpriteEntity*> inLayerOrder;  // the order the queue draws them in

    explicit SpriteField(int count) {
        sf::Image image;
        image.create(32, 32, sf::Color(200, 120, 40));
        texture.loadFromImage(image);
        sprites.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            SpriteEntity& s = sprites[static_cast<std::size_t>(i)];
            s.sprite.setTexture(texture, true);
            s.sprite.setPosition(static_cast<float>(i * 37 % 1200), static_cast<float>(i * 53 % 680));
            s.layer = i * 7 % DrawLayers::LayerCount;
        }
        for (const SpriteEntity& s : sprites) inLayerOrder.push_back(&s);
        std::stable_sort(inLayerOrder.begin(), inLayerOrder.end(),
                         [](const SpriteEntity* a, const SpriteEntity* b) { return a->layer < b->layer; });
    }
};

sf::RenderTexture& renderTarget() {
    static sf::RenderTexture target;
    static bool created = target.create(kTargetSize, 720);
    (void)created;
    return target;
}

constexpr int kStartUpPairs = 4;
constexpr int kStartUpRepetitions = 3;

// (s) Start-up to the first title frame against one thread decoding every
// asset once, in alternating turns, within one warm process: the libraries
// are loaded and pages of memory mapped by earlier turns, so this is the
// start-up's own work (a cold launch is startup_report's). range(0): 1 the way
// the game starts (preloader and loading heap), 0 everything on the main
// thread with the allocator's defaults. The reference decodes with the
// allocator's defaults. The phase counters show where the start-up time goes.
void BM_StartUpAgainstDecodeOnce(benchmark::State& state) {
    const bool asTheGame = state.range(0) == 1;
    StartUpOptions options;
    options.preload = options.loadingHeap = asTheGame;
    bench::PairedTimes times(kStartUpPairs);
    bench::StartUpPhases sum;
    int runs = 0;
    auto startUp = [&] {
        bench::ScriptedStart game;
        const bench::StartUpPhases phases = bench::startUpToFirstTitleFrame(game, options);
        sum.window += phases.window;
        sum.loadingScreen += phases.loadingScreen;
        sum.load += phases.load;
        sum.firstFrame += phases.firstFrame;
        ++runs;
        return phases.total();
    };
    for (auto _ : state) {
        double startUpSeconds = 0.0;
        double decodeSeconds = 0.0;
        if (times.aFirst()) {
            startUpSeconds = startUp();
            decodeSeconds = bench::decodeEveryAssetOnce();
        } else {
            decodeSeconds = bench::decodeEveryAssetOnce();
            startUpSeconds = startUp();
        }
        times.add(startUpSeconds, decodeSeconds);
    }
    times.report(state, "startup_ms", "decode_ms");
    const double n = runs;
    state.counters["window_ms"] = sum.window / n * 1e3;
    state.counters["loading_screen_ms"] = sum.loadingScreen / n * 1e3;
    state.counters["load_ms"] = sum.load / n * 1e3;
    state.counters["first_frame_ms"] = sum.firstFrame / n * 1e3;
}
BENCHMARK(BM_StartUpAgainstDecodeOnce)
    ->ArgName("game")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(kStartUpPairs)
    ->Repetitions(kStartUpRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Start-up and per-frame memory run first: the many GL contexts the drawing
// benchmarks leave behind would slow window creation down.
// (b) Start-up: the loading screen and everything load() builds.
void BM_GameConstructAndLoad(benchmark::State& state) {
    for (auto _ : state) {
        TestGame game;
        benchmark::DoNotOptimize(game.game);
    }
}
BENCHMARK(BM_GameConstructAndLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

// (c) Heap allocations per frame once play is under way.
void BM_PlayFrameAllocations(benchmark::State& state) {
    TestGame game;
    game.game->state = GameState::Playing;
    game.game->startNewGame();
    game.frames(120);  // warm up: the layer lists reach their size
    std::size_t allocations = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::count();
        game.frame();
        allocations += AllocationCounter::count() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
}
BENCHMARK(BM_PlayFrameAllocations)->Iterations(600);

// (a) The queue against drawing the same sprites straight away, in the same
// order, so both make the same picture. Both run in every iteration, in turns, so a busy machine slows them alike; the ratio
// counter is the queue's time over the direct time.
void BM_DrawLayersAgainstDirectDraw(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    SpriteField field(static_cast<int>(state.range(0)));
    DrawLayers layers(renderTarget());
    double queued = 0.0, direct = 0.0;
    std::size_t round = 0;
    auto timeQueued = [&] {
        const auto start = Clock::now();
        for (const SpriteEntity& s : field.sprites) layers.push(s);
        layers.flush();
        renderTarget().display();
        bench::finishPicture();
        queued += std::chrono::duration<double>(Clock::now() - start).count();
    };
    auto timeDirect = [&] {
        const auto start = Clock::now();
        for (const SpriteEntity* s : field.inLayerOrder) renderTarget().draw(s->sprite);
        renderTarget().display();
        bench::finishPicture();
        direct += std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (auto _ : state) {
        if (round++ % 2) {
            timeQueued();
            timeDirect();
        } else {
            timeDirect();
            timeQueued();
        }
    }
    state.counters["queued_us"] = queued / static_cast<double>(round) * 1e6;
    state.counters["direct_us"] = direct / static_cast<double>(round) * 1e6;
    state.counters["ratio"] = queued / direct;
}
BENCHMARK(BM_DrawLayersAgainstDirectDraw)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
