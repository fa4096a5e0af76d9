// Speed and memory of the render kit and the game object.
//   build/bench --benchmark_filter=...   (run from build/, beside Assets, under X)
#include "AllocationCounter.h"
#include "support/TestGame.h"

#include "kit/DrawLayers.h"
#include "kit/Entity.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr unsigned kTargetSize = 1280;

struct SpriteField {
    sf::Texture texture;
    std::vector<SpriteEntity> sprites;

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
    }
};

sf::RenderTexture& renderTarget() {
    static sf::RenderTexture target;
    static bool created = target.create(kTargetSize, 720);
    (void)created;
    return target;
}

// (a) The queue against drawing the same sprites straight away.
void BM_DrawLayersPushAndFlush(benchmark::State& state) {
    SpriteField field(static_cast<int>(state.range(0)));
    DrawLayers layers(renderTarget());
    for (auto _ : state) {
        for (const SpriteEntity& s : field.sprites) layers.push(s);
        layers.flush();
        renderTarget().display();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawLayersPushAndFlush)->Arg(100)->Arg(300)->Arg(1000);

void BM_DirectDraw(benchmark::State& state) {
    SpriteField field(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const SpriteEntity& s : field.sprites) renderTarget().draw(s.sprite);
        renderTarget().display();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DirectDraw)->Arg(100)->Arg(300)->Arg(1000);

// (b) Start-up: the loading screen and everything load() builds.
void BM_GameConstructAndLoad(benchmark::State& state) {
    for (auto _ : state) {
        TestGame game;
        benchmark::DoNotOptimize(game.game.get());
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

}  // namespace

BENCHMARK_MAIN();
