// SPDX-License-Identifier: MIT
#pragma once

// Shared pieces of the timed benchmarks. llvmpipe renders lazily: a frame is
// only rasterised when something needs the picture, so every timed half ends
// with display() and glFinish, and warm-ups display their frames too.

#include "app/Game.h"
#include "app/GameSession.h"
#include "support/TestGame.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Context.hpp>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Waits until the GL work queued on the current context is done.
inline void finishPicture() {
    using Finish = void (*)();
    static const Finish finish = reinterpret_cast<Finish>(sf::Context::getFunction("glFinish"));
    if (finish) finish();
}

// The window the way the game's entry point sets it up: shown, with the
// game's 1280x720 view scaled to its size.
inline void setUpLikeTheGame(sf::RenderWindow& window) {
    window.setVisible(true);
    setGameView(window);
}

// The real Game in a shown window of any size, on the rig the tests use;
// each frame finished.
struct ShownGame : TestGame {
    explicit ShownGame(unsigned width = 1280, unsigned height = 720)
        : TestGame(Setup{Target::ShownWindow, {width, height}}) {}

    sf::RenderWindow& window() { return static_cast<sf::RenderWindow&>(target()); }

    // One frame of the loop, finished.
    void frame() {
        TestGame::frame();
        finishPicture();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
};

inline double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    return values[middle];
}

// Times two halves in alternating order within each iteration (A then B,
// then B then A) and reports the medians of both and of their pairwise ratio.
class PairedTimes {
public:
    explicit PairedTimes(std::size_t iterations) {
        a.reserve(iterations);
        b.reserve(iterations);
        ratios.reserve(iterations);
    }
    bool aFirst() const { return a.size() % 2 == 0; }
    void add(double aSeconds, double bSeconds) {
        a.push_back(aSeconds);
        b.push_back(bSeconds);
        ratios.push_back(aSeconds / bSeconds);
    }
    void report(benchmark::State& state, const char* aName, const char* bName, double scale = 1e3) const {
        state.counters[aName] = median(a) * scale;
        state.counters[bName] = median(b) * scale;
        state.counters["ratio"] = median(ratios);
    }

private:
    std::vector<double> a, b, ratios;
};

}  // namespace bench
