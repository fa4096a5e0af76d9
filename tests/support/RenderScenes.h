// SPDX-License-Identifier: MIT
#pragma once

// Moments of the game worth drawing, reached the way a player reaches them
// (taps on the buttons, a press, a drag), for the renderer's pixel check and
// the frame benchmarks. A studio is anything with `game`, `pointer` and a
// frame() that runs one iteration of the loop.
#include "app/Game.h"
#include "colony/Colony.h"
#include "effects/ParticleSystem.h"
#include "enemy/EnemyBird.h"
#include "items/ItemField.h"
#include "kit/HitBox.h"
#include "player/PlayerBird.h"
#include "ui/Button.h"
#include "ui/UserInterface.h"

#include <array>
#include <cstddef>

namespace scenes {

enum class Scene {
    Title,
    MainMenu,
    Tutorial,
    Credits,
    Play,      // a typical moment: a few seconds into a new game, the bird aiming
    PlayPeak,  // twelve items, the enemy hovering, a full nest, aiming, 300 particles
    Aiming,
    MidStrike,
    ItemInBeak,
    ThrownItem,
    Feathers,
    TintedFeathers,
    ScoreMarks,
    YearSign,  // the year-completed sign sliding in
    Paused,
    Options,
    ConfirmQuitToMenu,
    ConfirmExit,
    GameOver,
    Count
};

inline const char* name(Scene scene) {
    static const std::array<const char*, static_cast<std::size_t>(Scene::Count)> names = {
        "Title",      "MainMenu",   "Tutorial", "Credits",        "Play",       "PlayPeak", "Aiming",
        "MidStrike",  "ItemInBeak", "ThrownItem", "Feathers",     "TintedFeathers", "ScoreMarks",
        "YearSign",   "Paused",     "Options",  "ConfirmQuitToMenu", "ConfirmExit", "GameOver"};
    return names[static_cast<std::size_t>(scene)];
}

constexpr int kSettleFrames = 3;
constexpr int kPlayFrames = 180;  // three seconds of play before a play scene
constexpr int kAimFrames = 10;
constexpr int kStrikeFrames = 9;  // about half of a strike
constexpr int kFlightFrames = 12;
constexpr int kBurstFrames = 6;
constexpr int kSignFrames = 20;
constexpr int kGameOverFrames = 30;
constexpr std::size_t kPeakParticles = 300;
constexpr int kMaxSpawnTries = 100;
const sf::Vector2f kAimPress{700.f, 450.f};
const sf::Vector2f kAimDrag{820.f, 500.f};
const sf::Vector2f kOpenWater{900.f, 300.f};
const sf::Vector2f kBurstAt{640.f, 300.f};

template <typename Studio>
void frames(Studio& s, int count) {
    for (int i = 0; i < count; ++i) s.frame();
}

// A tap: press for one frame and let go. The frame after the release parks
// the cursor, and the one after that arms the next press.
template <typename Studio>
void tapAt(Studio& s, sf::Vector2f at) {
    s.pointer.moveTo(at.x, at.y);
    s.pointer.left = true;
    s.frame();
    s.pointer.left = false;
    frames(s, 2);
}

template <typename Studio>
void tap(Studio& s, const Button& button) {
    tapAt(s, button.position);
}

template <typename Studio>
void startAiming(Studio& s) {
    s.pointer.moveTo(kAimPress.x, kAimPress.y);
    s.pointer.left = true;
    s.frame();
    s.pointer.moveTo(kAimDrag.x, kAimDrag.y);
    frames(s, kAimFrames);
}

// Brings the play field back to its busiest: what play used up since the
// last call. Spawning allocates, so benchmarks call this outside timing.
inline void topUpPeak(Game& game) {
    ItemField& items = game.items();
    for (int tries = 0; items.items.size() < ItemField::MaxItems && tries < kMaxSpawnTries; ++tries) {
        items.spawnTimer = 0.f;
        items.spawnItem();
    }
    EnemyBird& enemy = game.enemy();
    enemy.mayAttack = false;  // it hovers instead of diving off
    if (enemy.state != EnemyState::Hovering) {
        enemy.state = EnemyState::Hovering;
        enemy.position = enemy.home;
    }
    ParticleSystem& particles = game.particles();
    int kind = 0;
    while (particles.liveCount() < kPeakParticles) {
        const float x = static_cast<float>(400 + (kind * 37) % 800);
        const float y = static_cast<float>(300 + (kind * 53) % 380);
        switch (kind++ % 3) {
            case 0: particles.spawnSplash(x, y, -60.f, 40.f); break;
            case 1: particles.spawnFeather(kind % 2 == 0, x, y); break;
            default: particles.spawnScore(static_cast<float>(kind * 10), x, y); break;
        }
    }
}

// Puts an item in the beak of the aiming bird.
template <typename Studio>
void catchItem(Studio& s) {
    Game& game = *s.game;
    ItemField& items = game.items();
    PlayerBird& bird = game.player();
    Item& item = items.addItem(0, kOpenWater.x, 470.f);
    item.state = ItemState::Floating;
    item.velocity = {0.f, 0.f};
    item.hitBox.active = true;
    bird.catchBox.active = true;
    bird.catchBox.position = item.position;
    items.update(0.f);
    s.frame();
    startAiming(s);
}

// Reaches the scene from a game fresh on its title screen.
template <typename Studio>
void reach(Studio& s, Scene scene) {
    Game& game = *s.game;
    UserInterface& ui = game.ui();
    frames(s, kSettleFrames);
    if (scene == Scene::Title) return;
    tapAt(s, kOpenWater);
    switch (scene) {
        case Scene::MainMenu: return;
        case Scene::Tutorial: tap(s, *ui.instructionsButton); return;
        case Scene::Credits: tap(s, *ui.creditsButton); return;
        case Scene::ConfirmExit: tap(s, *ui.quitButton); return;
        default: break;
    }
    tap(s, *ui.playButton);
    frames(s, kPlayFrames);
    switch (scene) {
        case Scene::Play: startAiming(s); return;
        case Scene::PlayPeak:
            startAiming(s);
            topUpPeak(game);
            s.frame();
            topUpPeak(game);
            return;
        case Scene::Aiming: startAiming(s); return;
        case Scene::MidStrike:
            startAiming(s);
            s.pointer.left = false;
            frames(s, kStrikeFrames);
            return;
        case Scene::ItemInBeak: catchItem(s); return;
        case Scene::ThrownItem:
            catchItem(s);
            s.pointer.left = false;
            frames(s, kFlightFrames);
            return;
        case Scene::Feathers:
        case Scene::TintedFeathers:
            game.particles().spawnFeather(scene == Scene::TintedFeathers, kBurstAt.x, kBurstAt.y);
            frames(s, kBurstFrames);
            return;
        case Scene::ScoreMarks:
            ui.addPoints(100.f, false, kBurstAt.x, kBurstAt.y);
            ui.addPoints(-500.f, false, kBurstAt.x + 200.f, kBurstAt.y);
            frames(s, kBurstFrames);
            return;
        case Scene::YearSign:
            game.state = GameState::YearCompleted;
            ui.yearSignX = UserInterface::YearSignEntryX;
            frames(s, kSignFrames);
            return;
        case Scene::GameOver:
            ui.mistakes = UserInterface::MistakeLimit;
            frames(s, kGameOverFrames);
            return;
        default: break;
    }
    tap(s, *ui.menuButton);
    switch (scene) {
        case Scene::Options: tap(s, *ui.optionsButton); return;
        case Scene::ConfirmQuitToMenu: tap(s, *ui.quitToMenuButton); return;
        default: return;  // Paused
    }
}

}  // namespace scenes
