// SPDX-License-Identifier: MIT
// Soak: a seeded random player drives the real game for a long run (presses,
// drags, releases, taps on buttons and elsewhere, focus losses, minimised and
// resized windows, frame times from 0 to 0.5 s) and checks the game's rules
// after every update. It reports the screens and changes of screen it reached
// and fails when the run stayed in a corner of the game.
//
//   soak [--updates N] [--seed S] [--draw-every K] [--min-states M] [--hash-every H]
//
// The player never answers "yes" to the exit question: that quits the game
// and ends a real program, so the exit dialog is always left by "no".
#include "app/GameSession.h"
#include "support/DrawTargets.h"
#include "support/GameProbe.h"
#include "support/Gesture.h"
#include "support/ScriptedSession.h"
#include "support/TestGame.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A draw target that passes draws on to the window only on the frames the
// soak shows; on the others the frame is queued and emptied like any frame,
// without the cost of drawing it.
class GatedTarget : public sf::RenderTarget {
public:
    explicit GatedTarget(sf::RenderWindow& window) : window(window) { initialize(); }
    sf::Vector2u getSize() const override { return window.getSize(); }
    bool setActive(bool active) override {
        if (!drawing) return false;
        return window.setActive(active) && sf::RenderTarget::setActive(active);
    }
    void open() { drawing = true; }
    void close() {
        if (drawing) sf::RenderTarget::setActive(false);
        drawing = false;
    }

private:
    sf::RenderWindow& window;
    bool drawing = false;
};

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

// What the process holds of the heap: freed memory that the allocator keeps
// for reuse (resident, but free) is not counted.
double heldKilobytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

// Least-squares slope of y over x.
double slope(const std::vector<std::pair<double, double>>& points) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(points.size());
    const double denominator = n * sxx - sx * sx;
    return denominator != 0.0 ? (n * sxy - sx * sy) / denominator : 0.0;
}

struct Options {
    long updates = 100000;
    unsigned seed = 1;
    int drawEvery = 50;
    int minStates = GameState::Count - 1;  // all but the year sign, see kMainTransitions
    long hashEvery = 0;  // prints the state hash every so many updates, to find where two runs part
};

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--updates") o.updates = std::atol(value);
        else if (name == "--seed") o.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (name == "--draw-every") o.drawEvery = std::max(1, std::atoi(value));
        else if (name == "--min-states") o.minStates = std::atoi(value);
        else if (name == "--hash-every") o.hashEvery = std::atol(value);
        else {
            std::fprintf(stderr, "usage: soak [--updates N] [--seed S] [--draw-every K] [--min-states M] [--hash-every H]\n");
            std::exit(2);
        }
    }
    return o;
}

// The random player. It holds a gesture over several updates: a press, a drag
// and a release, like a finger would.
class RandomPlayer {
public:
    RandomPlayer(unsigned seed, ScriptedPointer& pointer, Game& game)
        : random(seed), pointer(pointer), g(game), gesture(pointer) {}

    float frameTime() {
        const int kind = pick(100);
        if (kind < 60) return 1.f / 60.f + uniform(-0.004f, 0.004f);
        if (kind < 65) return 0.f;
        if (kind < 90) return uniform(0.f, 0.1f);
        return uniform(0.1f, 0.5f);
    }

    void act() {
        window();
        focus();
        if (gesture.active()) {
            if (gesture.countDown() || pick(100) < 8) {
                gesture.release();
                pointer.right = pick(100) < 3;
            } else if (pick(100) < 40) {
                // A finger wobbles around the end of its drag.
                const sf::Vector2f drag = gesture.dragEnd();
                moveTo(drag.x + uniform(-20.f, 20.f), drag.y + uniform(-20.f, 20.f));
            }
            return;
        }
        if (pick(100) < 35) return;  // a pause between gestures
        pointer.right = false;
        startGesture();
    }

private:
    int pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
    float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }

    void moveTo(float x, float y) { pointer.moveTo(x, y); }

    void press(sf::Vector2f at, int frames, sf::Vector2f dragTo) {
        moveTo(at.x, at.y);
        // The exit question is always answered "no" (see the top of the file).
        if (g.state == GameState::ConfirmExit && g.ui().exitYesButton->containsPointer()) {
            at = g.ui().exitNoButton->position;
            dragTo = at;
        }
        gesture.start(Gesture::pull(at, dragTo, frames));
    }

    void tapButton(const Button& b) { press(b.position, 1 + pick(3), b.position); }

    sf::Vector2f anywhere() { return {uniform(-50.f, 1330.f), uniform(-50.f, 770.f)}; }

    void startGesture() {
        UserInterface& ui = g.ui();
        const int roll = pick(100);
        if (roll < 15) {
            const sf::Vector2f p = anywhere();
            press(p, 1 + pick(20), anywhere());
            return;
        }
        switch (g.state) {
            case GameState::MainMenu: {
                const Button* choices[] = {ui.playButton.get(), ui.playButton.get(), ui.playButton.get(),
                                           ui.playButton.get(), ui.instructionsButton.get(),
                                           ui.creditsButton.get(), ui.quitButton.get()};
                tapButton(*choices[pick(7)]);
                break;
            }
            case GameState::Tutorial:
                tapButton(pick(3) ? *ui.nextPageButton : *ui.previousPageButton);
                break;
            case GameState::Credits: tapButton(*ui.backButton); break;
            case GameState::Options: {
                const Button* choices[] = {ui.doneButton.get(), ui.musicUpButton.get(), ui.musicDownButton.get(),
                                           ui.soundUpButton.get(), ui.soundDownButton.get()};
                tapButton(*choices[pick(5)]);
                break;
            }
            case GameState::Paused: {
                const Button* choices[] = {ui.resumeButton.get(), ui.resumeButton.get(), ui.menuButton.get(),
                                           ui.restartButton.get(), ui.optionsButton.get(),
                                           ui.quitToMenuButton.get()};
                tapButton(*choices[pick(6)]);
                break;
            }
            case GameState::ConfirmQuitToMenu: tapButton(pick(2) ? *ui.menuYesButton : *ui.menuNoButton); break;
            case GameState::ConfirmExit: tapButton(*ui.exitNoButton); break;
            case GameState::Playing: playGesture(); break;
            default: {  // title, year sign, game-over board: any tap
                const sf::Vector2f p = anywhere();
                press(p, 1 + pick(5), p);
            }
        }
    }

    // Mostly pulls that strike at an item, the nest or the enemy; now and
    // then the menu or the mute button.
    void playGesture() {
        UserInterface& ui = g.ui();
        const int roll = pick(100);
        if (roll < 2) return tapButton(*ui.menuButton);
        if (roll < 4) return tapButton(*ui.muteButton);
        PlayerBird& bird = g.player();
        sf::Vector2f target = anywhere();
        const auto& items = g.items().items;
        const Item* held = nullptr;
        for (const auto& item : items)
            if (item && item->state == ItemState::Held) held = item.get();
        if (held && roll < 85) {
            // Like a player who means it: food to a young bird, the rest at the thief.
            target = held->kind->valueSign > 0.f ? youngBird() : g.enemy().position;
        } else if (roll < 75 && !items.empty()) {
            const auto& item = items[static_cast<std::size_t>(pick(static_cast<int>(items.size())))];
            if (item) target = item->position;
        }
        const float factor = bird.carrying ? bird.carryStrikeFactor : bird.strikeFactor;
        const sf::Vector2f pull = (target - bird.restPosition) / factor;
        const sf::Vector2f from{uniform(300.f, 1200.f), uniform(150.f, 700.f)};
        press(from, 2 + pick(12), from - pull);
    }

    sf::Vector2f youngBird() {
        const Colony& colony = g.colony();
        std::vector<sf::Vector2f> waiting;
        for (const auto& slot : colony.slots)
            if (slot && slot->present && slot->state == HatchlingState::InNest) waiting.push_back(slot->position);
        if (waiting.empty()) return colony.nestPosition;
        return waiting[static_cast<std::size_t>(pick(static_cast<int>(waiting.size())))];
    }

    void window() {
        const int roll = pick(20000);
        if (roll == 0) pointer.size = {0, 0};  // minimised
        else if (roll == 1) pointer.size = {640, 360};
        else if (roll == 2) pointer.size = {1920, 1080};
        else if (roll == 3) pointer.size = {1280, 720};
        else if (roll == 4) pointer.size = {1000 + static_cast<unsigned>(pick(300)), 500 + static_cast<unsigned>(pick(300))};
        else if (pointer.size.x == 0 && roll < 600) pointer.size = {1280, 720};  // restored
    }

    void focus() {
        if (g.pointer->focused) {
            if (pick(1000) == 0) g.pointer->focused = false;
        } else if (pick(60) == 0) {
            g.pointer->focused = true;
        }
    }

    std::mt19937 random;
    ScriptedPointer& pointer;
    Game& g;
    GestureInProgress gesture;
};

const char* const kStateNames[GameState::Count] = {"Title",   "Playing", "YearCompleted", "GameOver",
                                                   "MainMenu", "Tutorial", "Credits",     "Options",
                                                   "Paused",  "ConfirmQuitToMenu", "ConfirmExit"};

// The changes of screen a run must have seen to count. Ending a year takes
// a player who feeds every young bird and keeps the thief off for minutes;
// random play loses first, so the year sign is reported, not required (the
// scripted whole-game test plays a year to its end).
const std::pair<int, int> kMainTransitions[] = {
    {GameState::Title, GameState::MainMenu},       {GameState::MainMenu, GameState::Playing},
    {GameState::Playing, GameState::Paused},       {GameState::Paused, GameState::Playing},
    {GameState::Paused, GameState::Options},       {GameState::Options, GameState::Paused},
    {GameState::Playing, GameState::GameOver},     {GameState::GameOver, GameState::MainMenu},
    {GameState::MainMenu, GameState::Tutorial},    {GameState::Tutorial, GameState::MainMenu},
    {GameState::MainMenu, GameState::Credits},     {GameState::Credits, GameState::MainMenu},
    {GameState::MainMenu, GameState::ConfirmExit}, {GameState::ConfirmExit, GameState::MainMenu},
    {GameState::Paused, GameState::ConfirmQuitToMenu}, {GameState::ConfirmQuitToMenu, GameState::MainMenu},
    {GameState::ConfirmQuitToMenu, GameState::Paused},
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    TestGame::Setup run = reliability::programRun(options.seed);
    run.preload = false;  // loading is not what the soak is for
    HiddenWindow window(run.size.x, run.size.y, "Orvane soak");
    GatedTarget target(window);
    TestGame rig(target, run);
    Game& game = *rig.game;
    RandomPlayer player(options.seed, rig.pointer, game);
    reliability::StateLog states;

    const Clock::time_point start = Clock::now();
    // Memory, sampled once the first minute (or the first quarter of a short
    // run) is over: resident and held by the heap, (update, kB).
    std::vector<std::pair<double, double>> resident, held;
    const long warmUp = options.updates / 4;
    long maxParticles = 0;
    std::size_t maxItems = 0;
    for (long u = 0; u < options.updates; ++u) {
        player.act();
        const int before = game.state;
        game.update(player.frameTime());
        states.note(before, game.state);
        std::string problem = probe::violation(game);
        const bool show = u % options.drawEvery == 0;
        if (show) target.open();
        game.draw();
        if (show) problem += probe::queueViolation(rig.layers);
        rig.show();
        if (show) {
            target.close();
            window.display();
        }
        if (game.playerQuit()) problem += "the player quit; ";
        if (!problem.empty()) {
            std::fprintf(stderr, "soak seed %u: update %ld, state %d: %s\n", options.seed, u, game.state,
                         problem.c_str());
            return 1;
        }
        if (options.hashEvery > 0 && u % options.hashEvery == 0) {
            std::vector<std::int64_t> values;
            std::printf("update %ld state %d hash %016llx\n", u, game.state,
                        static_cast<unsigned long long>(probe::stateHash(game, &values)));
            if (std::getenv("SOAK_DUMP_VALUES"))
                for (std::size_t i = 0; i < values.size(); ++i) std::printf("  %zu %lld\n", i, static_cast<long long>(values[i]));
        }
        maxParticles = std::max(maxParticles, static_cast<long>(game.particles().liveCount()));
        maxItems = std::max(maxItems, game.items().items.size());
        if (u % 1000 == 25) {  // between two drawn frames
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (seconds > 60.0 || u >= warmUp) {
                resident.emplace_back(static_cast<double>(u), residentKilobytes());
                held.emplace_back(static_cast<double>(u), heldKilobytes());
            }
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    std::printf("soak: seed %u, %ld updates in %.1f s (%.0f updates/s), drawn every %d\n", options.seed,
                options.updates, seconds, options.updates / seconds, options.drawEvery);
    std::printf("states reached (%d of %d):", states.statesSeen(), GameState::Count);
    for (int s = 0; s < GameState::Count; ++s)
        std::printf(" %s=%ld", kStateNames[s], states.visits[static_cast<std::size_t>(s)]);
    std::printf("\ntransitions:");
    for (int a = 0; a < GameState::Count; ++a)
        for (int b = 0; b < GameState::Count; ++b)
            if (states.saw(a, b))
                std::printf(" %s>%s=%ld", kStateNames[a], kStateNames[b],
                            states.transitions[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]);
    std::printf("\nmost particles %ld, most items %zu, years passed %d, score %.0f\n", maxParticles, maxItems,
                game.yearsPassed, game.ui().score);

    constexpr double kPer100000 = 100000.0;
    const double heldSlope = slope(held);
    if (resident.size() >= 2)
        std::printf("memory after warm-up: resident %.0f kB to %.0f kB (slope %.1f kB), held by the heap %.0f kB "
                    "to %.0f kB (slope %.1f kB per 100000 updates)\n",
                    resident.front().second, resident.back().second, slope(resident) * kPer100000,
                    held.front().second, held.back().second, heldSlope * kPer100000);
    std::printf("final state hash %016llx\n", static_cast<unsigned long long>(probe::stateHash(game)));

    bool failed = false;
    if (states.statesSeen() < options.minStates) {
        std::fprintf(stderr, "soak: only %d screens reached, %d wanted\n", states.statesSeen(), options.minStates);
        failed = true;
    }
    if (options.minStates >= GameState::Count - 1) {
        for (const auto& [from, to] : kMainTransitions)
            if (!states.saw(from, to)) {
                std::fprintf(stderr, "soak: never went from %s to %s\n", kStateNames[from], kStateNames[to]);
                failed = true;
            }
    }
#if !defined(__SANITIZE_ADDRESS__)
    // A sanitizer's quarantine holds freed memory on purpose; elsewhere the
    // heap must stay flat. The software renderer's buffers make the held heap
    // swing by about 10 MB from frame to frame and its caches fill during the
    // first 50000 updates or so; over the last three quarters of a
    // 200000-update run the slope then scatters by about 1.5 MB per 100000
    // updates (six seeds, from -2.5 to +0.9 MB). Growth beyond 8 MB is a leak.
    constexpr double kSlopeLimitPerUpdate = 8192.0 / kPer100000;
    if (held.size() >= 10 && heldSlope > kSlopeLimitPerUpdate) {
        std::fprintf(stderr, "soak: the heap keeps growing\n");
        failed = true;
    }
#endif
    return failed ? 1 : 0;
}
