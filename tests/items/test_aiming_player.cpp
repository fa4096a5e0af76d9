// SPDX-License-Identifier: MIT
// The aiming player's first feats: a feeding, a knock-out and a theft.
#include "support/AimingPlayer.h"
#include "ui/UserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <optional>

namespace {

using namespace aiming;

TEST(AimingPlayer, CatchesFoodAndFeedsAHatchling) {
    AimingPlayer player;
    PondInPlay& p = player.p;
    UserInterface& ui = p.g.ui();
    EnemyBird& thief = p.g.enemy();
    player.step(2);

    // 1. A food item, caught and thrown into a slot: the hatchling eats it.
    bool fed = false;
    int feedThrows = 0;
    for (int attempt = 0; attempt < 6 && !fed && player.inBudget(); ++attempt) {
        Item* food = player.catchOne(true);
        ASSERT_NE(food, nullptr) << "caught no food in " << player.frames << " frames";
        // The thief must not be in the way: wait while it crosses.
        const int slot = player.liveSlot();
        ASSERT_GE(slot, 0);
        const float score = ui.score;
        p.silence();
        ++feedThrows;
        bool thrown = false;
        while (!thrown && player.inBudget()) {
            // Food must not meet the thief on its way: throw while it is away
            // or hovering on a path the flight can be checked against.
            if (thief.hitBox.active && thief.state != EnemyState::Hovering) {
                player.step();
                continue;
            }
            thrown = player.throwAt(*food, slot + 1);
            if (!thrown) player.step(30);
        }
        ASSERT_TRUE(thrown) << "no throw reaches slot " << slot;
        ASSERT_TRUE(player.waitFor([&] { return p.indexOf(*food) < 0 || AimingPlayer::landedOrBounced(*food); }));
        if (p.indexOf(*food) >= 0) continue;  // missed: it landed or bounced
        fed = true;
        EXPECT_FLOAT_EQ(ui.score, score + 100.f);
        EXPECT_FLOAT_EQ(p.g.colony().slots[static_cast<std::size_t>(slot)]->food, 1.f);
        EXPECT_TRUE(p.started(Sfx::ChirpChirp));
    }
    ASSERT_TRUE(fed) << "no hatchling ate within " << player.frames << " frames";
    std::cout << "fed after " << player.frames << " frames, " << feedThrows << " throw(s)\n";
}

// Needs the real thief: enabled once the enemy bird has landed.
TEST(AimingPlayer, KnocksTheThiefOutThenLosesAnEgg) {
    AimingPlayer player;
    PondInPlay& p = player.p;
    UserInterface& ui = p.g.ui();
    EnemyBird& thief = p.g.enemy();
    player.step(2);

    // 2. A harmful item at the hovering thief knocks it out of the sky.
    bool knocked = false;
    int harmThrows = 0;
    for (int attempt = 0; attempt < 6 && !knocked && player.inBudget(); ++attempt) {
        Item* harm = player.catchOne(false);
        ASSERT_NE(harm, nullptr) << "caught nothing harmful in " << player.frames << " frames";
        bool thrown = false;
        while (!thrown && player.inBudget()) {
            ASSERT_TRUE(player.waitFor([&] {
                return thief.state == EnemyState::Hovering && thief.hitBox.active && thief.dive < 70.f;
            })) << "the thief never hovered";
            thrown = player.throwAt(*harm, OnThief);
            if (!thrown) player.step(30);
        }
        ASSERT_TRUE(thrown) << "no throw reaches the thief";
        ++harmThrows;
        const float score = ui.score;
        ASSERT_TRUE(player.waitFor([&] { return p.indexOf(*harm) < 0 || AimingPlayer::landedOrBounced(*harm); }));
        if (p.indexOf(*harm) < 0 || harm->state != ItemState::Bounced || thief.state == EnemyState::Hovering)
            continue;  // landed, fell off or missed
        knocked = true;
        EXPECT_TRUE(thief.state == EnemyState::Knocked || thief.state == EnemyState::Away);
        EXPECT_FALSE(thief.hitBox.active);
        EXPECT_FLOAT_EQ(ui.score, score + 50.f);
        EXPECT_EQ(ui.mistakes, 0);
    }
    ASSERT_TRUE(knocked) << "the thief was never hit within " << player.frames << " frames";

    // 3. Hands off: the thief comes back, dives and steals an egg.
    const int eggs = p.g.colony().eggsRemaining;
    const float score = ui.score;
    ASSERT_TRUE(player.waitFor([&] { return ui.mistakes > 0; })) << "no egg stolen in " << player.frames << " frames";
    EXPECT_EQ(ui.mistakes, 1);
    EXPECT_EQ(p.g.colony().eggsRemaining, eggs - 1);
    EXPECT_FLOAT_EQ(ui.score, std::max(0.f, score - 500.f));
    bool markShown = false;
    for (const auto& particle : p.g.particles().particles())
        if (const auto* mark = dynamic_cast<const scoreParticle*>(particle.get()))
            markShown |= mark->text.text.getString() == "-500";
    EXPECT_TRUE(markShown) << "a -500 mark at the nest";
    EXPECT_LT(player.frames, kFrameBudget);
    std::cout << "played " << player.frames << " frames (" << player.frames / 60 << " s): " << harmThrows
              << " throw(s) at the thief\n";
}

}  // namespace
