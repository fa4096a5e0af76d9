// SPDX-License-Identifier: MIT
// A whole game played by the aiming player with nothing but the pointer:
// from the title through the first year, into the second, to game over and
// back to the main menu.
#include "support/AimingPlayer.h"
#include "support/Gesture.h"
#include "ui/UserInterface.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

using namespace aiming;

constexpr int kYearBudget = 60 * 60 * 12;  // twelve minutes of play for the first year

struct GamePlayer : AimingPlayer {
    Game& g = p.g;
    UserInterface& ui = p.g.ui();
    EnemyBird& thief = p.g.enemy();
    Colony& colony = p.g.colony();

    void tapAt(sf::Vector2f at) {
        p.t.release();
        step(2);
        perform(p.t.pointer, Gesture::tap(at), [this] { step(); });
    }

    bool thiefThreatens() const {
        return thief.state == EnemyState::Hovering && thief.hitBox.active && colony.eggsRemaining > 0 &&
               thief.dive > 40.f;
    }

    Item* heldItem() {
        for (auto& item : p.items.items)
            if (item->state == ItemState::Held) return item.get();
        return nullptr;
    }

    // Harmful in the beak: at the thief once it hovers, else back in the water.
    void useHarmful(Item& harm) {
        if (thief.state == EnemyState::Hovering && thief.hitBox.active) {
            if (!throwAt(harm, OnThief)) step(20);
        } else {
            throwAway(harm);
        }
        waitFor([&] { return p.bird.state == PlayerState::Idle; });
    }

    // Food in the beak: into the nest when a hatchling waits, else keep it.
    void useFood(Item& food) {
        const int slot = liveSlot();
        if (slot < 0 || (thief.hitBox.active && thief.state != EnemyState::Hovering)) {
            step(10);
            return;
        }
        if (!throwAt(food, slot + 1)) step(20);
        waitFor([&] { return p.bird.state == PlayerState::Idle; });
    }

    // One decision of a player who feeds the young and keeps the thief off.
    void playOnce() {
        if (Item* held = heldItem()) {
            if (held->kind->valueSign > 0.f)
                useFood(*held);
            else
                useHarmful(*held);
            return;
        }
        if (p.bird.carrying) {  // still in flight from the beak
            step();
            return;
        }
        if (thiefThreatens()) {
            catchOne(false);
        } else if (liveSlot() >= 0) {
            catchOne(true);
        } else {
            step(15);  // eggs on their way, birds flying off
        }
    }
};

TEST(ScriptedGame, PlaysAWholeYearThenLosesTheSecondAndReturnsToTheMenu) {
    GamePlayer player;
    Game& g = player.g;
    UserInterface& ui = player.ui;
    player.budget = kYearBudget;

    // From the title through the main menu into play, by taps alone.
    g.state = GameState::Title;
    player.step(2);
    player.tapAt({900.f, 300.f});
    ASSERT_EQ(g.state, GameState::MainMenu);
    player.tapAt(ui.playButton->position);
    ASSERT_EQ(g.state, GameState::Playing);
    ASSERT_EQ(g.colony().hatchlingsInNest, 3);
    ASSERT_EQ(g.colony().eggsRemaining, 3);

    while (g.state == GameState::Playing && player.inBudget()) player.playOnce();
    ASSERT_EQ(g.state, GameState::YearCompleted)
        << "the year did not end within " << player.frames << " frames; mistakes " << ui.mistakes;
    const int yearFrames = player.frames;
    const float yearScore = ui.score;
    EXPECT_EQ(g.yearsPassed, 1);
    EXPECT_GT(g.colony().adults, 0) << "some young grew up";
    EXPECT_LT(ui.mistakes, UserInterface::MistakeLimit);
    std::cout << "first year: " << yearFrames << " frames (" << yearFrames / 60 << " s), score " << yearScore
              << ", adults " << g.colony().adults << ", mistakes " << ui.mistakes << "\n";

    // The tap that starts the second year brings six eggs.
    player.step(60);
    player.tapAt({900.f, 300.f});
    ASSERT_EQ(g.state, GameState::Playing);
    EXPECT_EQ(g.colony().eggsRemaining + (g.colony().moving || g.colony().hatching ? 1 : 0), 6);
    EXPECT_EQ(g.enemy().difficulty(), 1.f);

    // Hands off: the thief takes eggs until the third mistake ends the game.
    player.budget = player.frames + 60 * 60 * 6;
    ASSERT_TRUE(player.waitFor([&] { return g.state == GameState::GameOver; }))
        << "no game over within six minutes; mistakes " << ui.mistakes;
    EXPECT_EQ(ui.mistakes, UserInterface::MistakeLimit);
    const float finalScore = ui.score;

    // The board waits three seconds, then a tap returns to the menu with a new game.
    player.tapAt({900.f, 300.f});
    EXPECT_EQ(g.state, GameState::GameOver);
    player.step(200);
    player.tapAt({900.f, 300.f});
    EXPECT_EQ(g.state, GameState::MainMenu);
    EXPECT_EQ(ui.score, 0.f);
    EXPECT_EQ(ui.mistakes, 0);
    EXPECT_EQ(g.yearsPassed, 0);
    std::cout << "whole game: " << player.frames << " frames, final score " << finalScore << "\n";
}

}  // namespace
