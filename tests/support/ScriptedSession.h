// SPDX-License-Identifier: MIT
#pragma once

// The real Game in a small hidden window, and a scripted player that walks it
// through every screen: title, menus, play with strikes, catches and throws,
// the pause menu and options, game over. The rules of GameProbe are checked
// after every update and before every flush.
#include "app/Game.h"
#include "colony/Colony.h"
#include "enemy/EnemyBird.h"
#include "items/ItemField.h"
#include "player/PlayerBird.h"
#include "support/GameProbe.h"
#include "support/Gesture.h"
#include "support/TestGame.h"
#include "ui/UserInterface.h"

#include <array>
#include <string>
#include <vector>

namespace reliability {

// One program run: the game with the given seed in a hidden window of
// 160x90 pixels for its 1280x720 view (every draw call runs for real at a
// fraction of the fill cost), its pictures and sounds decoded ahead on
// worker threads as the programs do it.
inline TestGame::Setup programRun(unsigned seed) {
    return {TestGame::Target::HiddenWindow, {160, 90}, PointerModel::Tap, seed, true};
}

// Records which screens and which changes of screen a run has seen.
struct StateLog {
    std::array<long, GameState::Count> visits{};
    std::array<std::array<long, GameState::Count>, GameState::Count> transitions{};

    void note(int from, int to) {
        if (to >= 0 && to < GameState::Count) ++visits[static_cast<std::size_t>(to)];
        if (from != to && from >= 0 && from < GameState::Count && to >= 0 && to < GameState::Count)
            ++transitions[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
    }
    int statesSeen() const {
        int n = 0;
        for (long v : visits) n += v > 0;
        return n;
    }
    bool saw(int from, int to) const {
        return transitions[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)] > 0;
    }
};

class Session {
public:
    static constexpr float PlayStep = 1.f / 20.f;
    static constexpr float MenuStep = 0.1f;
    // Where a press in play lands on nothing but the pond.
    static constexpr float PressX = 700.f;
    static constexpr float PressY = 450.f;
    static constexpr int StrikeHeldUpdates = 4;

    explicit Session(TestGame& rig) : rig(rig), g(*rig.game), ui(g.ui()) {}

    std::vector<std::string> problems;  // broken rules and unexpected screens
    StateLog states;
    int strikes = 0;
    int catches = 0;
    int throws = 0;

    void frame(float dt) {
        const int before = g.state;
        g.update(dt);
        states.note(before, g.state);
        ++updates;
        complain(probe::violation(g));
        g.draw();
        complain(probe::queueViolation(rig.layers));
        rig.show();
    }
    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) frame(dt);
    }

    // Press for one update, let go; the next updates park and re-arm.
    void tapAt(float x, float y) { perform(rig.pointer, Gesture::tap({x, y}), [this] { frame(MenuStep); }); }

    // Taps a button and expects the given screen; a button whose picture is
    // missing is blank but keeps its area.
    void tap(Button& button, int expectedState, const char* name) {
        tapAt(button.position.x, button.position.y);
        expectState(expectedState, name);
    }

    void expectState(int expected, const std::string& after) {
        if (g.state != expected)
            problems.push_back("after " + after + ": state " + std::to_string(g.state) + ", expected " +
                               std::to_string(expected));
    }

    // A pull from the pond that strikes at the target (as far as the pull reaches).
    void strikeAt(sf::Vector2f target) {
        PlayerBird& bird = g.player();
        const bool wasCarrying = bird.carrying;
        const float factor = bird.carrying ? bird.carryStrikeFactor : bird.strikeFactor;
        const sf::Vector2f pull = (target - bird.restPosition) / factor;
        perform(rig.pointer, Gesture::pull({PressX, PressY}, {PressX - pull.x, PressY - pull.y}, StrikeHeldUpdates),
                [this] { frame(PlayStep); });
        ++strikes;
        // Until the head is back at rest (or the screen changed).
        for (int i = 0; i < 60 && g.state == GameState::Playing; ++i) {
            frame(PlayStep);
            if (!wasCarrying && bird.carrying) ++catches;
            if (wasCarrying && !bird.carrying) ++throws;
            if (bird.state == PlayerState::Idle && i > 2) break;
        }
    }

    // Strikes at floating items and throws what the beak holds at the nest
    // and at the enemy by turns.
    void play(int strikeCount) {
        for (int s = 0; s < strikeCount && g.state == GameState::Playing; ++s) {
            PlayerBird& bird = g.player();
            if (bird.carrying) {
                const bool atEnemy = s % 2 == 1 && g.enemy().state != EnemyState::Away;
                strikeAt(atEnemy ? g.enemy().position : g.colony().nestPosition);
            } else {
                strikeAt(nearestFloatingItem());
            }
            frames(4, PlayStep);
        }
    }

    // The whole walk through every screen; the window stays open.
    void walk() {
        frame(MenuStep);
        expectState(GameState::Title, "the first update");
        tapAt(900.f, 300.f);
        expectState(GameState::MainMenu, "a tap on the title");

        tap(*ui.instructionsButton, GameState::Tutorial, "instructions");
        for (int page = 2; page <= Game::TutorialPageCount; ++page)
            tap(*ui.nextPageButton, GameState::Tutorial, "next page");
        tap(*ui.previousPageButton, GameState::Tutorial, "previous page");
        tap(*ui.nextPageButton, GameState::Tutorial, "next page");
        tap(*ui.nextPageButton, GameState::MainMenu, "next page after the last");
        tap(*ui.creditsButton, GameState::Credits, "credits");
        tap(*ui.backButton, GameState::MainMenu, "back");
        tap(*ui.quitButton, GameState::ConfirmExit, "quit");
        tap(*ui.exitNoButton, GameState::MainMenu, "exit no");

        tap(*ui.playButton, GameState::Playing, "play");
        play(8);
        loseAndRegainFocus();
        minimiseAndRestore();
        tap(*ui.muteButton, GameState::Playing, "mute");
        tap(*ui.muteButton, GameState::Playing, "unmute");

        tap(*ui.menuButton, GameState::Paused, "menu");
        tap(*ui.optionsButton, GameState::Options, "options");
        tap(*ui.musicUpButton, GameState::Options, "music up");
        tap(*ui.musicDownButton, GameState::Options, "music down");
        tap(*ui.soundDownButton, GameState::Options, "sound down");
        tap(*ui.soundUpButton, GameState::Options, "sound up");
        tap(*ui.doneButton, GameState::Paused, "done");
        tap(*ui.quitToMenuButton, GameState::ConfirmQuitToMenu, "quit to menu");
        tap(*ui.menuNoButton, GameState::Paused, "quit to menu, no");
        tap(*ui.resumeButton, GameState::Playing, "resume");
        play(4);
        finishYear();
        tap(*ui.menuButton, GameState::Paused, "menu");
        tap(*ui.restartButton, GameState::Playing, "restart");
        play(4);
        tap(*ui.menuButton, GameState::Paused, "menu");
        tap(*ui.quitToMenuButton, GameState::ConfirmQuitToMenu, "quit to menu");
        tap(*ui.menuYesButton, GameState::MainMenu, "quit to menu, yes");

        tap(*ui.playButton, GameState::Playing, "play");
        play(3);
        loseTheGame();
    }

    // Focus goes away mid-pull and comes back: the pull must not fire on its own.
    void loseAndRegainFocus() {
        rig.pointer.moveTo(PressX, PressY);
        rig.pointer.left = true;
        frame(PlayStep);
        g.pointer->focused = false;
        frames(10, PlayStep);
        rig.pointer.left = false;
        frames(5, PlayStep);
        g.pointer->focused = true;
        frames(20, PlayStep);
    }

    // A minimised window is 0x0 and has no pointer.
    void minimiseAndRestore() {
        rig.pointer.size = {0, 0};
        rig.pointer.left = true;
        frames(10, MenuStep);
        rig.pointer.left = false;
        rig.pointer.size = {1280, 720};
        frames(20, PlayStep);
    }

    // Plays on until the nest is empty and the year ends; a long wait is cut
    // short by taking the last eggs, as the thief would.
    void finishYear() {
        for (int i = 0; i < 600 && g.state == GameState::Playing; ++i) {
            if (i >= 100 && g.colony().eggsRemaining > 0) g.colony().removeEgg();
            frame(PlayStep);
        }
        if (g.state == GameState::YearCompleted) {
            frames(10, MenuStep);
            tapAt(900.f, 300.f);
            expectState(GameState::Playing, "a tap after the year");
        }
    }

    void loseTheGame() {
        ui.mistakes = UserInterface::MistakeLimit;
        frame(PlayStep);
        expectState(GameState::GameOver, "the third mistake");
        tapAt(900.f, 300.f);
        expectState(GameState::GameOver, "an early tap on the board");
        frames(35, MenuStep);
        tapAt(900.f, 300.f);
        expectState(GameState::MainMenu, "a tap on the board");
    }

    long updates = 0;

private:
    void complain(const std::string& what) {
        if (!what.empty() && problems.size() < 20)
            problems.push_back("update " + std::to_string(updates) + " in state " + std::to_string(g.state) +
                               ": " + what);
    }

    sf::Vector2f nearestFloatingItem() const {
        const sf::Vector2f beak = g.player().restPosition;
        sf::Vector2f best{500.f, 600.f};  // the open pond
        float bestDistance = 1e9f;
        for (const auto& item : g.items().items) {
            if (!item || item->state != ItemState::Floating) continue;
            const sf::Vector2f d = item->position - beak;
            const float distance = d.x * d.x + d.y * d.y;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = item->position;
            }
        }
        return best;
    }

    TestGame& rig;
    Game& g;
    UserInterface& ui;
};

}  // namespace reliability
