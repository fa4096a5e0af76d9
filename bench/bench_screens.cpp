// SPDX-License-Identifier: MIT
// Frames of each screen against the fill-rate floor of the same window: one
// opaque full-window textured quad drawn 1:1 with nearest filtering, every
// pixel written once. The floor and the game's frame alternate in each pair
// (floor first, then frame first), so both see the same machine; each
// repetition reports the median frame in ms, the fps it allows, the floor and
// the median of the per-pair ratio (x_floor). Mode 1 is the fast renderer, 0
// the plain one (every drawable drawn as it is), for before and after; the
// fast one also reports the share of the window it drew again per frame
// (redrawn) and of its frames that went through the kept frame (kept).
// BM_FloorAgainstItself is the A/A run: the floor timed against itself.
//   build/bench --benchmark_filter='Screen|Floor'   (run from build/, beside Assets, under X)
//   tools/render_benchmarks.sh BUILD                 (the renderer's figures, on an X server of its own)
#include "BenchSupport.h"
#include "support/RenderScenes.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace {

using namespace bench;
using scenes::Scene;

constexpr int kScreenWarmUpFrames = 20;
constexpr int kScreenPairs = 30;
constexpr int kScreenRepetitions = 3;
const sf::Color kFloorColour(90, 140, 200);

// The floor: one opaque quad the size of the window, copied 1:1.
class Floor {
public:
    explicit Floor(sf::Vector2u size) {
        sf::Image image;
        image.create(size.x, size.y, kFloorColour);
        if (texture.loadFromImage(image)) sprite.setTexture(texture, true);
        texture.setSmooth(false);
        pixels = sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y)));
    }
    double time(sf::RenderWindow& window) {
        const sf::View gameView = window.getView();
        const Clock::time_point start = Clock::now();
        window.clear(GameSession::ClearColour);
        window.setView(pixels);
        window.draw(sprite, sf::RenderStates(sf::BlendNone));
        window.display();
        finishPicture();
        const double seconds = secondsSince(start);
        window.setView(gameView);
        return seconds;
    }

private:
    sf::Texture texture;
    sf::Sprite sprite;
    sf::View pixels;
};

// range(0): the scene; range(1): the window width (16:9); range(2): 1 fast, 0 plain.
void BM_Screen(benchmark::State& state) {
    const auto scene = static_cast<Scene>(state.range(0));
    const auto width = static_cast<unsigned>(state.range(1));
    const unsigned height = width * 9 / 16;
    ShownGame g(width, height);
    g.renderer.setMode(state.range(2) == 1 ? DrawMode::Fast : DrawMode::Plain);
    scenes::reach(g, scene);
    const bool peak = scene == Scene::PlayPeak;
    for (int i = 0; i < kScreenWarmUpFrames; ++i) {
        if (peak) scenes::topUpPeak(*g.game);
        g.frame();
    }
    Floor floor({width, height});
    floor.time(g.window());
    PairedTimes times(kScreenPairs);
    double redrawn = 0.0;  // pixels drawn again in the kept frame, all frames
    int kept = 0;          // frames through the kept frame
    for (auto _ : state) {
        if (peak) scenes::topUpPeak(*g.game);  // spawning allocates: not timed
        double frame = 0.0;
        double floorSeconds = 0.0;
        if (times.aFirst()) {
            floorSeconds = floor.time(g.window());
            const Clock::time_point start = Clock::now();
            g.frame();
            frame = secondsSince(start);
        } else {
            const Clock::time_point start = Clock::now();
            g.frame();
            frame = secondsSince(start);
            floorSeconds = floor.time(g.window());
        }
        times.add(frame, floorSeconds);
        redrawn += static_cast<double>(g.renderer.redrawn().area());
        kept += g.renderer.keptFrame() ? 1 : 0;
    }
    times.report(state, "frame_ms", "floor_ms");
    state.counters["x_floor"] = state.counters["ratio"];
    state.counters.erase("ratio");
    state.counters["fps"] = 1e3 / state.counters["frame_ms"];
    if (g.renderer.mode() == DrawMode::Fast) {
        state.counters["redrawn"] = redrawn / static_cast<double>(width * height) / kScreenPairs;
        state.counters["kept"] = static_cast<double>(kept) / kScreenPairs;
    }
    state.SetLabel(scenes::name(scene));
}

void screens(benchmark::internal::Benchmark* b) {
    const Scene shown[] = {Scene::PlayPeak, Scene::Play,        Scene::Title,   Scene::MainMenu,
                           Scene::Paused,   Scene::Options,     Scene::ConfirmQuitToMenu,
                           Scene::ConfirmExit, Scene::YearSign, Scene::GameOver};
    for (const int mode : {1, 0}) {
        for (const int width : {1280, 1920})
            for (const Scene scene : shown) b->Args({static_cast<int>(scene), width, mode});
        b->Args({static_cast<int>(Scene::Play), 3840, mode});
    }
}
BENCHMARK(BM_Screen)
    ->ArgNames({"scene", "w", "fast"})
    ->Apply(screens)
    ->Iterations(kScreenPairs)
    ->Repetitions(kScreenRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// A/A: the floor against itself in the same window, the noise in x_floor.
void BM_FloorAgainstItself(benchmark::State& state) {
    const auto width = static_cast<unsigned>(state.range(0));
    const unsigned height = width * 9 / 16;
    sf::RenderWindow window(sf::VideoMode(width, height), "Orvane bench", sf::Style::None);
    setUpLikeTheGame(window);
    Floor floor({width, height});
    for (int i = 0; i < kScreenWarmUpFrames; ++i) floor.time(window);
    PairedTimes times(kScreenPairs);
    for (auto _ : state) {
        const double first = floor.time(window);
        times.add(first, floor.time(window));
    }
    times.report(state, "floor_ms", "floor_again_ms");
    state.counters["x_floor"] = state.counters["ratio"];
    state.counters.erase("ratio");
}
BENCHMARK(BM_FloorAgainstItself)
    ->ArgName("w")
    ->Arg(1280)
    ->Arg(1920)
    ->Arg(3840)
    ->Iterations(kScreenPairs)
    ->Repetitions(kScreenRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
