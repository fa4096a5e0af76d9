// SPDX-License-Identifier: MIT
// The colony in the real game: eggs waiting in the row and on the hatch spot,
// the slide into a free slot and the crack-open, thefts, feeding, growing up,
// deaths and the idle reactions. The colony is stepped on its own with the
// game's fixed frame time, so the enemy and the items stay out of the way.
#include "colony/Colony.h"

#include "audio/SoundBank.h"
#include "effects/ParticleSystem.h"
#include "kit/DrawLayers.h"
#include "kit/HitBox.h"
#include "support/Checks.h"
#include "support/ScopedAssetFolder.h"
#include "support/SoundStarts.h"
#include "support/TestGame.h"
#include "ui/UserInterface.h"
#include "app/Layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

// The sign of an item passed to offerItem: positive feeds a hatchling, negative harms it.
constexpr float kFood = 1.f;
constexpr float kHarmful = -1.f;
// The hatch spot where the next egg rests. The last egg of the row always sits at kLastRowEgg.
const sf::Vector2f kEggStart{95, 595};
const sf::Vector2f kLastRowEgg{15, 565};
// The slot centres, in slot order. A sliding egg aims 5 right and 10 below its slot's centre.
const std::array<sf::Vector2f, Colony::SlotCount> kSlots = {{{35, 495}, {105, 535}, {175, 575}}};
// Where a grown bird ends its flight and where its score mark appears.
const sf::Vector2f kCorner{140, 100};

void expectRect(sf::FloatRect actual, sf::FloatRect expected, const std::string& what) {
    EXPECT_NEAR(actual.left, expected.left, 1e-3f) << what;
    EXPECT_NEAR(actual.top, expected.top, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// A new game of the real Game, in play.
struct ColonyScenario {
    TestGame t;
    Game& game;
    Colony& colony;
    UserInterface& ui;

    // The references point into the TestGame, so the scenario must not outlive t. Every scenario
    // starts in a new game.
    ColonyScenario() : game(*t.game), colony(t.game->colony()), ui(t.game->ui()) { newGame(); }

    void newGame() {
        game.state = GameState::Playing;
        game.startNewGame();
    }

    // at() throws for an index outside 0 to SlotCount - 1, rather than reading past the array.
    Hatchling& slot(int index) { return *colony.slots.at(static_cast<std::size_t>(index)); }

    // The colony's own updates, as the Game runs them.
    void run(float seconds) {
        // The time is rounded to the nearest whole number of frames, so 1.55 s runs the frame
        // count closest to 1.55 / kFrameTime.
        const int steps = static_cast<int>(std::lround(seconds / kFrameTime));
        for (int i = 0; i < steps; ++i) colony.update(kFrameTime);
    }

    // Steps until the condition holds; the seconds it took, or -1 past the limit.
    float runUntil(const std::function<bool()>& done, float limit = 15.f) {
        // The time is checked after each update. The result is therefore a whole number of frames,
        // counting the one where the condition became true. -1 means it never held, which the
        // ASSERT_GT(..., 0) calls in the tests catch.
        const int most = static_cast<int>(limit / kFrameTime);
        for (int step = 1; step <= most; ++step) {
            colony.update(kFrameTime);
            if (done()) return static_cast<float>(step) * kFrameTime;
        }
        return -1.f;
    }

    // Box 0 is the nest, so slot i is box i + 1. A harmful item is always refused, so offerItem
    // returns false.
    void kill(int index) { EXPECT_FALSE(colony.offerItem(index + 1, kHarmful)); }
    void feedThrice(int index) {
        // Three meals are what turn a hatchling into a grown bird; see the growing test.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(colony.offerItem(index + 1, kFood));
    }

    int feathers() const {
        int count = 0;
        // Only particles whose dynamic type is feather are counted. Score marks and other
        // particles are skipped.
        for (const auto& p : game.particles().particles()) count += dynamic_cast<const feather*>(p.get()) != nullptr;
        return count;
    }
    const particle& lastParticle() const { return *game.particles().particles().back(); }
    bool started(int sound) { return ::started(colony.colonySounds.sound(sound)); }
};

void expectFreshNest(ColonyScenario& s, std::size_t rowEggs, const std::string& when) {
    Colony& c = s.colony;
    EXPECT_EQ(c.hatchlingsInNest, 3) << when;
    // The egg on the spot counts too, so a full row of 2 gives 3.
    EXPECT_EQ(c.eggsRemaining, static_cast<int>(rowEggs) + 1) << when;
    EXPECT_EQ(c.adults, 0) << when;
    EXPECT_FALSE(c.moving) << when;
    EXPECT_FALSE(c.hatching) << when;
    EXPECT_EQ(c.moveTimer, 0.f) << when;
    EXPECT_EQ(c.hatchAnimation.frame, 0) << when << ": an egg rests on the spot";
    EXPECT_EQ(c.hatchSpot.layer, layers::Egg) << when;
    expectNear(c.hatchSpot.getPosition(), kEggStart, when + ": spot");
    EXPECT_FLOAT_EQ(c.hatchSpot.getScale().x, 0.2f) << when;
    ASSERT_EQ(c.eggRow.size(), rowEggs) << when;
    // Row egg i sits at fraction (i + 1) / rowEggs along (-80, -30) from the spot. With 2 eggs
    // that puts them at (55, 580) and (15, 565), so the last egg is always at kLastRowEgg.
    for (std::size_t i = 0; i < rowEggs; ++i)
        expectNear(c.eggRow[i].getPosition(),
                   kEggStart + sf::Vector2f(-80, -30) * (static_cast<float>(i + 1) / rowEggs),
                   when + ": row egg " + std::to_string(i));
    for (int i = 0; i < Colony::SlotCount; ++i) {
        const Hatchling& h = s.slot(i);
        EXPECT_TRUE(h.present && !h.busy) << when << ": slot " << i;
        EXPECT_EQ(h.state, HatchlingState::InNest) << when << ": slot " << i;
        EXPECT_TRUE(h.hitBox.active) << when << ": slot " << i;
        EXPECT_EQ(h.food, 0.f) << when << ": slot " << i;
        // Slot i draws its body on layer 4 + i, which keeps the bodies between the nest back on 2
        // and the nest front on 7.
        EXPECT_EQ(h.body.layer, 4 + i) << when << ": slot " << i;
        EXPECT_EQ(h.bodyAnimation.fps, 0.f) << when << ": the first eating shows one frame";
        EXPECT_EQ(h.bodyAnimation.frame, Hatchling::RestFrame) << when << ": slot " << i;
    }
}

TEST(Colony, NewGamesAlwaysStartWithThreeHatchlingsAndThreeEggs) {
    ColonyScenario s;
    expectFreshNest(s, 2, "a new game");
    expectNear(s.colony.eggRow.back().getPosition(), kLastRowEgg, "the last egg");

    // A game cut short with an egg on its way, a bird in the air and the
    // hatchlings' eating loop running.
    s.feedThrice(1);
    s.run(2.f);
    s.kill(0);
    // Reaching this point needs the dead hatchling's 5 s wait to end, so the new game interrupts
    // an egg in mid-slide.
    ASSERT_GT(s.runUntil([&] { return s.colony.moving; }), 0.f);
    s.newGame();
    expectFreshNest(s, 2, "after a game with a moving egg");

    // A game that ended with the hatch spot empty starts with all three eggs
    // too: the old empty spot must not swallow one of the new row's.
    s.colony.removeEgg();
    s.colony.removeEgg();
    s.colony.removeEgg();
    ASSERT_EQ(s.colony.hatchAnimation.frame, Colony::EmptySpotFrame);
    s.newGame();
    expectFreshNest(s, 2, "after a game that ended with an empty spot");
    expectNear(s.colony.eggRow.back().getPosition(), kLastRowEgg, "the last egg");
}

TEST(Colony, NestHalvesAndBoxesKeepTheirPlaceWithOrWithoutPictures) {
    for (bool withPictures : {true, false}) {
        std::unique_ptr<ScopedAssetFolder> emptyAssets;
        // This folder must exist before the scenario builds the game, so the game loads with no
        // pictures. It must also outlive the game.
        if (!withPictures) emptyAssets = std::make_unique<ScopedAssetFolder>();
        ColonyScenario s;
        const std::string when = withPictures ? "with the pictures" : "with no pictures";
        Colony& c = s.colony;
        HitBoxRegistry& boxes = s.game.hitBoxes();
        // There is one target for the nest and one for each slot, in that order, which is the
        // numbering offerItem uses.
        ASSERT_EQ(boxes.targetCount(), 1u + Colony::SlotCount) << when;

        EXPECT_EQ(&boxes.target(0), &c.nestBox) << when;
        EXPECT_FALSE(c.nestBox.round) << when;
        EXPECT_TRUE(c.nestBox.active) << when;
        // As wide as the 416-wide back half, a quarter of its 320 high, 170 below its top.
        expectRect(c.nestBox.bounds(), {95 - 208, 535 - 160 + 170, 416, 80}, when + ": nest box");
        for (int i = 0; i < Colony::SlotCount; ++i) {
            EXPECT_EQ(&boxes.target(static_cast<std::size_t>(i) + 1), &s.slot(i).hitBox) << when;
            EXPECT_TRUE(s.slot(i).hitBox.round) << when;
            // The box is a 127-wide round box centred on the slot, so slot 0 at (35, 495) spans
            // from (-28.5, 431.5).
            expectRect(s.slot(i).hitBox.bounds(), {kSlots[i].x - 63.5f, kSlots[i].y - 63.5f, 127, 127},
                       when + ": slot " + std::to_string(i));
        }

        // The two halves sit side by side in one 832-wide texture. These rects must stay the same
        // even when no picture has loaded.
        EXPECT_EQ(c.nestBack.sprite.getTextureRect(), sf::IntRect(0, 0, 416, 320)) << when;
        EXPECT_EQ(c.nestFront.sprite.getTextureRect(), sf::IntRect(416, 0, 416, 320)) << when;
        expectNear(c.nestBack.sprite.getOrigin(), {208, 160}, when + ": back origin");
        expectNear(c.nestFront.sprite.getOrigin(), {208, 160}, when + ": front shares the origin");
        expectNear(c.nestFront.getPosition(), {95, 535}, when);
        expectNear(c.hatchSpot.sprite.getOrigin(), {128, 128}, when);
        expectNear(s.slot(0).body.sprite.getOrigin(), {127, 127}, when);
        expectNear(s.slot(0).grownBird.sprite.getOrigin(), {128, 430}, when);
    }
}

TEST(Colony, DrawsTheHatchlingsBetweenTheNestHalvesAndTheMovingEggUnderItsSlot) {
    ColonyScenario s;
    DrawLayers& layers = s.t.layers;
    auto queuedOn = [&](int layer, const SpriteEntity& e) {
        const auto& q = layers.queued(layer);
        return std::find(q.begin(), q.end(), &e.sprite) != q.end();
    };
    s.colony.draw(layers);
    // Drawing order is back half on 2, bodies on 4 to 6, eggs and spot on 6, front half on 7.
    EXPECT_TRUE(queuedOn(2, s.colony.nestBack));
    for (int i = 0; i < Colony::SlotCount; ++i) EXPECT_TRUE(queuedOn(4 + i, s.slot(i).body)) << i;
    for (const SpriteEntity& egg : s.colony.eggRow) EXPECT_TRUE(queuedOn(6, egg));
    EXPECT_TRUE(queuedOn(6, s.colony.hatchSpot));
    EXPECT_TRUE(queuedOn(7, s.colony.nestFront));
    // The queues are emptied so the second draw can be checked by itself.
    layers.flush();

    // Slot 1's hatchling dies; the next egg slides towards it one layer below its body.
    s.kill(1);
    // A moving egg draws on layer 3 + target slot. For slot 1 that is layer 4, one below that
    // slot's body layer 5.
    ASSERT_GT(s.runUntil([&] { return s.colony.moving; }), 0.f);
    s.colony.draw(layers);
    EXPECT_FALSE(queuedOn(5, s.slot(1).body)) << "an empty slot shows nothing";
    EXPECT_TRUE(queuedOn(4, s.colony.hatchSpot));
    layers.flush();
}

TEST(Colony, SixNewEggsRefillAnEmptySpotFirst) {
    ColonyScenario s;
    for (int i = 0; i < 3; ++i) s.colony.removeEgg();
    // eggsRemaining is only counted during update, so a frame must run before the count can be
    // checked.
    s.colony.update(kFrameTime);
    ASSERT_EQ(s.colony.eggsRemaining, 0);
    EXPECT_EQ(s.ui.eggCount, 0);

    // The first new egg fills the empty spot (frame 0). The other five form the row with a spacing
    // of (-80, -30) / 5 = (-16, -6).
    for (int i = 0; i < 6; ++i) s.colony.addEgg();
    s.colony.update(kFrameTime);
    EXPECT_EQ(s.colony.hatchAnimation.frame, 0);
    ASSERT_EQ(s.colony.eggRow.size(), 5u);
    EXPECT_EQ(s.colony.eggsRemaining, 6);
    EXPECT_EQ(s.ui.eggCount, 6);
    for (std::size_t i = 0; i < 5; ++i)
        expectNear(s.colony.eggRow[i].getPosition(), kEggStart + sf::Vector2f(-16, -6) * (i + 1.f),
                   "row egg " + std::to_string(i));
    expectNear(s.colony.eggRow.back().getPosition(), kLastRowEgg, "the last egg");

    // With an egg on the spot every new egg joins the row.
    for (int i = 0; i < 6; ++i) s.colony.addEgg();
    s.colony.update(kFrameTime);
    EXPECT_EQ(s.colony.eggRow.size(), 11u);
    EXPECT_EQ(s.colony.eggsRemaining, 12);
    expectNear(s.colony.eggRow.back().getPosition(), kLastRowEgg, "the last egg");
}

TEST(Colony, AnEggSlidesForTwoSecondsAndCracksOpenForOnePointTwo) {
    ColonyScenario s;
    s.kill(2);
    const float freed = s.runUntil([&] { return s.colony.moving; });
    // The slot counts as free only 5 s after the death, give or take two frames for rounding.
    EXPECT_NEAR(freed, 5.f, 2 * kFrameTime) << "a dead hatchling's slot cools down for 5 s";
    EXPECT_EQ(s.colony.targetSlot, 2);
    EXPECT_EQ(s.colony.hatchlingsInNest, 2);
    // For slot 2 the target is (175, 575) + (5, 10) = (180, 585).
    const sf::Vector2f target = kSlots[2] + sf::Vector2f(5, 10);
    expectNear(s.colony.moveTarget, target, "move target");

    // The slide: a straight line at constant speed, growing by a third.
    hush(s.colony.colonySounds);
    bool halfwaySeen = false;
    while (s.colony.moving) {
        const float timer = s.colony.moveTimer;
        expectNear(s.colony.hatchSpot.getPosition(), kEggStart + (target - kEggStart) * timer / 2.f, "sliding");
        // The scale grows from 0.2 to 0.2 + 2 / 6, about 0.533, over the 2 s slide.
        EXPECT_NEAR(s.colony.hatchSpot.getScale().x, 0.2f + timer / 6.f, 1e-3f);
        EXPECT_LT(timer, 2.f);
        // Counted at the start of an update: from the second one on.
        if (timer > 1.5f * kFrameTime) {
            EXPECT_EQ(s.colony.eggsRemaining, 2) << "a moving egg is not counted";
        }
        // Only the one step whose timer is within half a frame of 1 s is checked. At that point
        // the egg is near ((95 + 180) / 2, (595 + 585) / 2) = (137.5, 590).
        if (std::abs(timer - 1.f) < kFrameTime / 2) {
            expectNear(s.colony.hatchSpot.getPosition(), (kEggStart + target) / 2.f, "halfway", 0.5f);
            halfwaySeen = true;
        }
        s.colony.update(kFrameTime);
    }
    EXPECT_TRUE(halfwaySeen);
    ASSERT_TRUE(s.colony.hatching);
    // The timer is not reset when the egg arrives, so it overshoots 2 s by less than one frame.
    // The crack time is then measured from that overshoot.
    EXPECT_GE(s.colony.moveTimer, 2.f);
    EXPECT_LT(s.colony.moveTimer, 2.f + kFrameTime);
    expectNear(s.colony.hatchSpot.getPosition(), target, "arrived");
    EXPECT_NEAR(s.colony.hatchSpot.getScale().x, 0.2f + 2.f / 6.f, 0.01f);
    // This is the moving-egg layer 3 + 2.
    EXPECT_EQ(s.colony.hatchSpot.layer, 5);
    EXPECT_TRUE(s.started(Sfx::EggCracks));
    const float crackPitch = s.colony.colonySounds.sound(Sfx::EggCracks).sound.getPitch();
    // The crack pitch is varied with a spread of 0.2.
    EXPECT_GE(crackPitch, 0.8f);
    EXPECT_LE(crackPitch, 1.2f);

    // The crack: frames 0 to 5 at 5 per second; the hatchling is out at frame 6.
    const float arrivedAt = s.colony.moveTimer;
    int lastFrame = 0;
    float hatchedAfter = -1.f;
    // The 5 s limit stops the loop if the hatch never ends.
    while (s.colony.hatching && s.colony.moveTimer < 5.f) {
        lastFrame = s.colony.hatchAnimation.frame;
        EXPECT_EQ(s.colony.hatchlingsInNest, 2) << "only a hatched egg counts as a hatchling";
        EXPECT_FALSE(s.slot(2).present);
        const float before = s.colony.moveTimer;
        s.colony.update(kFrameTime);
        if (!s.colony.hatching) hatchedAfter = before + kFrameTime - arrivedAt;
    }
    EXPECT_EQ(lastFrame, 5);
    // At 5 frames per second, frames 0 to 5 take 1.2 s, so the hatchling appears as frame 6 would
    // start.
    EXPECT_NEAR(hatchedAfter, 1.2f, 1.5f * kFrameTime);
    EXPECT_EQ(s.colony.hatchlingsInNest, 3);
    EXPECT_TRUE(s.slot(2).present);
    EXPECT_TRUE(s.slot(2).hitBox.active);
    EXPECT_EQ(s.slot(2).body.layer, 6);
    EXPECT_FLOAT_EQ(s.slot(2).wobblePhase, 10.f);
    // sin(100) x 15, about -7.6 degrees.
    EXPECT_NEAR(s.slot(2).body.sprite.getRotation(), 360.f + std::sin(100.f) * 15.f, 1e-3f);
    EXPECT_TRUE(s.started(Sfx::ShellBreaks));
    // The next egg of the row is on the spot.
    EXPECT_EQ(s.colony.eggRow.size(), 1u);
    EXPECT_EQ(s.colony.hatchAnimation.frame, 0);
    EXPECT_EQ(s.colony.moveTimer, 0.f);
    expectNear(s.colony.hatchSpot.getPosition(), kEggStart, "back on the spot");
    // Once the egg has hatched, the spot returns to the egg layer 6 at the spot's scale.
    EXPECT_EQ(s.colony.hatchSpot.layer, 6);
    EXPECT_FLOAT_EQ(s.colony.hatchSpot.getScale().x, 0.2f);
    s.colony.update(kFrameTime);
    // After one more update the count is 1 row egg plus 1 egg on the spot.
    EXPECT_EQ(s.colony.eggsRemaining, 2);
}

TEST(Colony, TwoSlotsFreeAtOnceAreServedInSlotOrderOneEggAtATime) {
    ColonyScenario s;
    s.kill(1);
    // Slot 1 dies first, but slot 0 is served first because free slots are taken in slot order.
    // Its egg draws on layer 3.
    s.kill(0);
    ASSERT_GT(s.runUntil([&] { return s.colony.moving; }), 0.f);
    EXPECT_EQ(s.colony.targetSlot, 0);
    EXPECT_EQ(s.colony.hatchSpot.layer, 3);
    EXPECT_TRUE(s.slot(1).isFree());

    const float hatched = s.runUntil([&] { return s.slot(0).present; });
    // 3.2 s is the 2 s slide plus the 1.2 s crack, counted from the start of the move.
    EXPECT_NEAR(hatched, 3.2f, 2 * kFrameTime);
    EXPECT_TRUE(s.slot(1).isFree()) << "served only after the first egg hatched";
    // The second egg only leaves on the update after the first hatch, heading for slot 1 on layer
    // 4.
    s.colony.update(kFrameTime);
    EXPECT_TRUE(s.colony.moving);
    EXPECT_EQ(s.colony.targetSlot, 1);
    EXPECT_EQ(s.colony.hatchSpot.layer, 4);
    ASSERT_GT(s.runUntil([&] { return s.slot(1).present; }), 0.f);
    // The third egg rests on the spot, so the row is empty but the spot is not.
    EXPECT_TRUE(s.colony.eggRow.empty()) << "both row eggs moved up";
    EXPECT_EQ(s.colony.hatchAnimation.frame, 0);
    EXPECT_EQ(s.colony.hatchlingsInNest, 3);
}

TEST(Colony, TheLastEggOnItsWayEndsTheYearAndHatchesOnTheYearScreen) {
    ColonyScenario s;
    s.colony.removeEgg();
    s.colony.removeEgg();
    // All three hatchlings grow up and fly off. Each slot frees itself 2 s after its bird lands,
    // and then the last egg leaves the spot.
    for (int i = 0; i < Colony::SlotCount; ++i) s.feedThrice(i);
    ASSERT_GT(s.runUntil([&] { return s.colony.moving; }), 0.f);
    EXPECT_EQ(s.colony.hatchlingsInNest, 0);
    EXPECT_EQ(s.colony.adults, 3);
    s.colony.update(kFrameTime);
    // The egg in mid-slide is not counted, so no eggs remain and the next game frame ends the
    // year.
    EXPECT_EQ(s.colony.eggsRemaining, 0);
    EXPECT_EQ(s.ui.eggCount, 0);
    EXPECT_EQ(s.ui.adultCount, 3);

    s.t.frame();
    ASSERT_EQ(s.game.state, GameState::YearCompleted);
    // On the year screen the egg goes on to finish its slide and its 1.2 s crack into slot 0.
    s.t.frames(static_cast<int>(3.5f / kFrameTime));
    EXPECT_EQ(s.colony.hatchlingsInNest, 1) << "it hatched on the year screen";
    EXPECT_TRUE(s.slot(0).present);
    EXPECT_EQ(s.colony.hatchAnimation.frame, Colony::EmptySpotFrame);

    // Leaving the screen brings six eggs: one on the empty spot, five in the row.
    s.t.press(640, 360);
    s.t.frame();
    EXPECT_EQ(s.game.state, GameState::Playing);
    EXPECT_EQ(s.colony.eggsRemaining, 6);
    EXPECT_EQ(s.colony.eggRow.size(), 5u);
    EXPECT_TRUE(s.colony.moving);
    EXPECT_EQ(s.colony.targetSlot, 1);
}

TEST(Colony, ThievesTakeTheRowsLastEggElseTheRestingSpotEgg) {
    ColonyScenario s;
    // A theft takes the row's last egg. The remaining row egg is moved to the end position.
    s.colony.removeEgg();
    ASSERT_EQ(s.colony.eggRow.size(), 1u);
    expectNear(s.colony.eggRow[0].getPosition(), kLastRowEgg, "the remaining row egg moves to the end");
    s.colony.update(kFrameTime);
    EXPECT_EQ(s.colony.eggsRemaining, 2);

    // With one egg left in the row, this theft takes it, so the spot still shows an egg. The next
    // theft has no row egg left and takes the one on the spot.
    s.colony.removeEgg();
    EXPECT_EQ(s.colony.hatchAnimation.frame, 0);
    s.colony.removeEgg();
    EXPECT_EQ(s.colony.hatchAnimation.frame, Colony::EmptySpotFrame) << "the spot is empty";
    s.colony.update(kFrameTime);
    EXPECT_EQ(s.colony.eggsRemaining, 0);

    // An egg on its way with an empty row is out of reach.
    s.newGame();
    ASSERT_EQ(s.colony.eggRow.size(), 2u);
    s.colony.removeEgg();
    s.colony.removeEgg();
    s.kill(0);
    ASSERT_GT(s.runUntil([&] { return s.colony.moving; }), 0.f);
    // With the row empty and the spot egg sliding, there is nothing to take, so the slide and the
    // hatch carry on untouched.
    s.colony.removeEgg();
    EXPECT_TRUE(s.colony.moving);
    EXPECT_EQ(s.colony.hatchAnimation.frame, 0);
    EXPECT_GT(s.runUntil([&] { return s.slot(0).present; }), 0.f);
}

TEST(Colony, ATheftWhileAnEggHatchesTakesARowEggAndTheHatchGoesOn) {
    ColonyScenario s;
    s.kill(1);
    ASSERT_GT(s.runUntil([&] { return s.colony.hatching; }), 0.f);
    // Half a second at 5 frames per second reaches crack frame 2.
    s.run(0.5f);
    const int crackFrame = s.colony.hatchAnimation.frame;
    ASSERT_GE(crackFrame, 2);

    s.colony.removeEgg();
    EXPECT_EQ(s.colony.eggRow.size(), 1u);
    EXPECT_TRUE(s.colony.hatching);
    EXPECT_EQ(s.colony.hatchAnimation.frame, crackFrame) << "the crack plays on";

    // 1.2 s of cracking minus the 0.5 s already run leaves 0.7 s.
    const float rest = s.runUntil([&] { return !s.colony.hatching; }, 3.f);
    EXPECT_NEAR(rest, 0.7f, 2 * kFrameTime) << "the hatch ends 1.2 s after the arrival, as usual";
    EXPECT_TRUE(s.slot(1).present);
    EXPECT_EQ(s.colony.hatchlingsInNest, 3);
    EXPECT_TRUE(s.colony.eggRow.empty());
    // The one row egg left after the theft moved up to the spot.
    EXPECT_EQ(s.colony.hatchAnimation.frame, 0) << "the last row egg is on the spot";

    // Later eggs still move into free slots.
    s.kill(0);
    ASSERT_GT(s.runUntil([&] { return s.colony.moving; }), 0.f);
    EXPECT_EQ(s.colony.targetSlot, 0);
    EXPECT_GT(s.runUntil([&] { return s.slot(0).present; }), 0.f);
    // That egg hatched into slot 0, and with no eggs left in the row the spot stays empty.
    EXPECT_EQ(s.colony.hatchAnimation.frame, Colony::EmptySpotFrame);
}

TEST(Colony, ThreeFoodItemsGrowAHatchlingThatFliesOffForPointsAndAnAdult) {
    const struct {
        int years;
        float feedPoints;
        float grownPoints;
    } cases[] = {{0, 100.f, 500.f}, {2, 120.f, 600.f}};
    for (const auto& c : cases) {
        ColonyScenario s;
        s.game.yearsPassed = c.years;
        const std::string when = std::to_string(c.years) + " years";
        Hatchling& h = s.slot(1);

        EXPECT_TRUE(s.colony.offerItem(2, kFood));
        EXPECT_NEAR(s.ui.score, c.feedPoints, 1e-3f) << when;
        expectNear(s.lastParticle().position, kSlots[1], when + ": the mark at the slot");
        EXPECT_TRUE(s.colony.offerItem(2, kFood));
        EXPECT_NEAR(s.ui.score, 2 * c.feedPoints, 1e-3f) << when;
        const std::size_t marks = s.game.particles().liveCount();
        // The third meal gives no points and no mark; it starts the growing up, which takes the
        // hatchling and its box out of play.
        EXPECT_TRUE(s.colony.offerItem(2, kFood));
        EXPECT_NEAR(s.ui.score, 2 * c.feedPoints, 1e-3f) << when << ": no points for the third";
        EXPECT_EQ(s.game.particles().liveCount(), marks) << when;
        EXPECT_EQ(h.state, HatchlingState::GrowingUp) << when;
        EXPECT_FALSE(h.present || h.hitBox.active) << when;
        expectNear(h.grownBird.getPosition(), kSlots[1], when + ": grown bird on the nest");
        EXPECT_EQ(h.grownBird.layer, 2) << when;
        EXPECT_FALSE(s.colony.offerItem(2, kFood)) << when << ": its box takes nothing";

        const float grown = s.runUntil([&] { return h.state == HatchlingState::FlyingAway; });
        // 0.8 s, the time for the growing animation to reach frame 4.
        EXPECT_NEAR(grown, 0.8f, 2 * kFrameTime) << when;
        EXPECT_EQ(h.growAnimation.frame, 4) << when;
        EXPECT_EQ(h.grownBird.layer, 10) << when;
        // A 1 s pause after growing, then 1 s into the 2 s flight, puts the bird halfway to the
        // corner at (122.5, 317.5).
        s.run(2.f);  // a second's pause, then halfway
        expectNear(h.grownBird.getPosition(), (kSlots[1] + kCorner) / 2.f, when + ": halfway", 3.f);
        EXPECT_NEAR(h.grownBird.getScale().x, 1.f / 3.f, 0.01f) << when;
        EXPECT_EQ(s.colony.adults, 0) << when;
        hush(s.colony.colonySounds);

        const float arrived = grown + 2.f + s.runUntil([&] { return s.colony.adults == 1; });
        // 3.8 s is 0.8 s of growing, a 1 s pause and a 2 s flight. Only then is the adult counted
        // and the grown points awarded.
        EXPECT_NEAR(arrived, 3.8f, 3 * kFrameTime) << when;
        EXPECT_NEAR(s.ui.score, 2 * c.feedPoints + c.grownPoints, 1e-3f) << when;
        expectNear(s.lastParticle().position, kCorner, when + ": the mark in the corner");
        expectNear(h.grownBird.getPosition(), kCorner, when);
        EXPECT_TRUE(s.started(Sfx::Point)) << when;
        // The slot stays taken until 2 s after the bird lands, so the count stays at 3 until then.
        EXPECT_EQ(s.colony.hatchlingsInNest, 3) << when << ": a departed bird's slot still counts";
        s.colony.update(kFrameTime);
        EXPECT_EQ(s.ui.adultCount, 1) << when;

        const float freed = s.runUntil([&] { return s.colony.hatchlingsInNest == 2; });
        EXPECT_NEAR(freed, 2.f, 2 * kFrameTime) << when;
        EXPECT_TRUE(s.colony.moving && s.colony.targetSlot == 1) << when << ": the next egg comes";
        EXPECT_EQ(h.food, 0.f) << when;
        EXPECT_FLOAT_EQ(h.grownBird.getScale().x, 2.f / 3.f) << when;
    }
}

TEST(Colony, AHarmfulItemKillsAHatchlingInABurstOfWhiteFeathers) {
    ColonyScenario s;
    s.game.yearsPassed = 2;
    s.ui.score = 1000.f;
    const int feathersBefore = s.feathers();

    EXPECT_FALSE(s.colony.offerItem(1, kHarmful)) << "the item bounces away";
    // The harmful item costs 60 points at two years and adds one mistake.
    EXPECT_NEAR(s.ui.score, 940.f, 1e-3f);
    EXPECT_EQ(s.ui.mistakes, 1);
    // The burst is exactly 100 feathers, all starting within 1 px of slot 0's centre.
    EXPECT_EQ(s.feathers() - feathersBefore, 100);
    for (const auto& p : s.game.particles().particles()) {
        if (auto f = dynamic_cast<const feather*>(p.get())) {
            EXPECT_GE(std::min({f->red, f->green, f->blue}), 240.f) << "white, not tinted";
            expectNear(f->position, kSlots[0], "burst at the slot", 1.f);
        }
    }
    EXPECT_EQ(s.slot(0).state, HatchlingState::Dead);
    EXPECT_FALSE(s.slot(0).present || s.slot(0).hitBox.active);
    // The other hatchlings show the alarm frame. It is a reaction that ends after 1.5 s, as
    // checked below.
    for (int i : {1, 2}) EXPECT_EQ(s.slot(i).bodyAnimation.frame, Hatchling::AlarmFrame) << "slot " << i;
    EXPECT_FALSE(s.colony.offerItem(1, kFood)) << "a dead hatchling eats nothing";
    EXPECT_NEAR(s.ui.score, 940.f, 1e-3f);

    s.run(1.55f);
    for (int i : {1, 2}) EXPECT_EQ(s.slot(i).bodyAnimation.frame, Hatchling::RestFrame) << "slot " << i;
    EXPECT_EQ(s.colony.hatchlingsInNest, 3);
    // A dead hatchling's slot frees 5 s after the death, the same wait as in the slide test. Then
    // an egg heads for slot 0.
    const float freed = 1.55f + s.runUntil([&] { return s.colony.hatchlingsInNest == 2; });
    EXPECT_NEAR(freed, 5.f, 2 * kFrameTime);
    EXPECT_TRUE(s.colony.moving);
    EXPECT_EQ(s.colony.targetSlot, 0);
}

TEST(Colony, TheNestItselfRefusesEveryItem) {
    ColonyScenario s;
    s.ui.score = 300.f;
    const std::size_t particles = s.game.particles().liveCount();
    for (float sign : {kFood, kHarmful}) {
        // Box 0 is the nest, which refuses both food and harmful items. Neither one changes the
        // score, the mistakes, the particles or any hatchling.
        EXPECT_FALSE(s.colony.offerItem(0, sign));
        EXPECT_EQ(s.ui.score, 300.f);
        EXPECT_EQ(s.ui.mistakes, 0);
        EXPECT_EQ(s.game.particles().liveCount(), particles);
        for (int i = 0; i < Colony::SlotCount; ++i) {
            EXPECT_EQ(s.slot(i).food, 0.f);
            EXPECT_TRUE(s.slot(i).present);
            EXPECT_EQ(s.slot(i).bodyAnimation.frame, Hatchling::RestFrame);
        }
    }
}

TEST(Colony, ReactionsLastOnePointFiveSecondsFromTheLatestOne) {
    ColonyScenario s;
    // Frame 8 at 1 s, then frame 6 restarts the 1.5 s hold. The hold runs to 2.5 s, so at 2.4 s
    // the frame is still 6, and at 2.55 s everything is back to frame 0.
    s.colony.setIdleFrame(8);
    s.run(1.f);
    EXPECT_EQ(s.slot(0).bodyAnimation.frame, 8);
    s.colony.setIdleFrame(6);
    s.run(1.4f);
    for (int i = 0; i < Colony::SlotCount; ++i) EXPECT_EQ(s.slot(i).bodyAnimation.frame, 6) << "restarted";
    s.run(0.15f);
    for (int i = 0; i < Colony::SlotCount; ++i) EXPECT_EQ(s.slot(i).bodyAnimation.frame, 0) << "back at rest";
}

TEST(Colony, TheFirstMealOfAGameHoldsItsFrameUntilTheFirstIdleReset) {
    ColonyScenario s;
    for (int game = 0; game < 2; ++game) {
        const std::string when = game == 0 ? "first game" : "second game";
        Hatchling& h = s.slot(0);
        EXPECT_EQ(h.bodyAnimation.fps, 0.f) << when;
        EXPECT_TRUE(s.colony.offerItem(1, kFood));
        // In each game the first meal holds EatingFrame with fps 0 until the first idle reset at
        // 1.5 s. That reset puts the body back at rest and sets fps to 5.
        for (int step = 0; step < static_cast<int>(1.4f / kFrameTime); ++step) {
            s.colony.update(kFrameTime);
            ASSERT_EQ(h.bodyAnimation.frame, Hatchling::EatingFrame) << when << ": no alternation yet";
        }
        s.run(0.2f);
        EXPECT_EQ(h.bodyAnimation.frame, Hatchling::RestFrame) << when;
        EXPECT_EQ(h.bodyAnimation.fps, 5.f) << when;

        // From now on eating alternates between frames 6 and 7.
        EXPECT_TRUE(s.colony.offerItem(1, kFood));
        bool sawSeven = false;
        for (int step = 0; step < static_cast<int>(0.5f / kFrameTime); ++step) {
            s.colony.update(kFrameTime);
            sawSeven = sawSeven || h.bodyAnimation.frame == 7;
        }
        EXPECT_TRUE(sawSeven) << when;
        // A new game sets fps back to 0, so the second pass sees the same first meal again.
        s.newGame();
    }
}

TEST(Colony, KeepsItsOwnVoicesAndVolumesOnTheGamesDecodedSounds) {
    ColonyScenario s;
    SoundBank& game = s.game.sounds();
    SoundBank& colony = s.colony.colonySounds;
    for (int i = 0; i < Sfx::Count; ++i) {
        // The colony bank reuses the game's buffers but plays them through its own voices.
        EXPECT_EQ(colony.sound(i).buffer.get(), game.sound(i).buffer.get()) << i;
        EXPECT_NE(&colony.sound(i).sound, &game.sound(i).sound) << i;
    }
    game.setSoundVolume(30.f);
    // The game bank at 30 gives its effects 30 × 0.6 = 18, while the colony bank keeps its own 30.
    EXPECT_FLOAT_EQ(game.sound(Sfx::EggCracks).sound.getVolume(), 18.f);
    EXPECT_FLOAT_EQ(colony.sound(Sfx::EggCracks).sound.getVolume(), 30.f);
}

TEST(Colony, WithoutAnyPictureTheColonyStillHatchesFeedsAndCounts) {
    // This must be made before the scenario so the game finds no pictures.
    ScopedAssetFolder emptyAssets;
    ColonyScenario s;
    EXPECT_FALSE(s.colony.eggTexture.usable());
    expectFreshNest(s, 2, "no pictures");

    s.kill(2);
    ASSERT_GT(s.runUntil([&] { return s.colony.moving; }), 0.f);
    const float hatched = s.runUntil([&] { return s.slot(2).present; });
    // Hatching still takes 2 s of sliding plus 1.2 s of cracking.
    EXPECT_NEAR(hatched, 3.2f, 2 * kFrameTime);
    EXPECT_EQ(s.colony.hatchlingsInNest, 3);
    EXPECT_EQ(s.colony.eggRow.size(), 1u);

    s.feedThrice(0);
    EXPECT_NEAR(s.runUntil([&] { return s.colony.adults == 1; }), 3.8f, 3 * kFrameTime);
    // 100 + 100 for the first two meals plus 500 for the grown bird, with no years passed.
    EXPECT_NEAR(s.ui.score, 700.f, 1e-3f);
    s.colony.update(kFrameTime);
    EXPECT_EQ(s.ui.adultCount, 1);
    EXPECT_EQ(s.ui.eggCount, s.colony.eggsRemaining);
}

}  // namespace
