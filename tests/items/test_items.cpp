// SPDX-License-Identifier: MIT
#include "support/PondInPlay.h"
#include "support/FixedStep.h"
#include "support/ScopedAssetFolder.h"
#include "app/Layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// The point refused items bounce away from: a bounce off the nest or a slot sets velocity to the
// item's position minus this point, so an item at (105, 575) leaves at (10, 40).
const sf::Vector2f kNest{95, 535};
// A point inside the landing band (x 400 to 1280, y 596 to 720) where no colony target lies, used
// for catches and filler items.
const sf::Vector2f kOpenWater{700, 600};

// Formats a point for failure messages; std::to_string prints each coordinate with six decimals.
std::string at(sf::Vector2f p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Seeds rand so that the spawn's third draw, its kind roll, is `roll`; gives
// back the two position draws before it.
sf::Vector2i seedForRoll(int roll) {
    // No upper bound: the loop ends at the first seed whose third draw modulo 100 equals `roll`,
    // so `roll` must lie in 0..99. This relies on spawnItem taking its draws in the order x, y,
    // kind, each modulo 100.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        const int px = std::rand() % 100;
        const int py = std::rand() % 100;
        if (std::rand() % 100 == roll) {
            // Seeding again replays the same sequence, so the spawn's own three draws are x, y and
            // then `roll`.
            std::srand(seed);
            return {px, py};
        }
    }
}

// A minute of updates with nothing removed: spawns stop at the cap. Gaps of at most 4 s finish
// twelve spawns by about 2 + 11 × 4 = 46 s, inside the 60 s run.
TEST(ItemSpawning, ComeEveryTwoToFourSecondsUpToTwelveInsideTheSpawnArea) {
    PondInPlay p;
    std::vector<float> spawnTimes;
    float time = 0.f;
    std::size_t seen = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        p.items.update(kFrameTime);
        time += kFrameTime;
        // Checked on every frame, not only on frames that spawn.
        ASSERT_LE(p.items.items.size(), ItemField::MaxItems);
        // No spawn in this update.
        if (p.items.items.size() == seen) continue;
        // An update adds at most one item.
        ASSERT_EQ(p.items.items.size(), seen + 1) << "one spawn at a time";
        seen = p.items.items.size();
        spawnTimes.push_back(time);
        const Item& item = *p.items.items.back();
        // A new item has not stepped yet: exactly where it was put.
        EXPECT_GE(item.position.x, 400.f);
        EXPECT_LE(item.position.x, 1231.6f + 1e-3f);
        EXPECT_GE(item.position.y, 430.f);
        EXPECT_LE(item.position.y, 677.5f + 1e-3f);
        EXPECT_EQ(item.state, ItemState::Appearing);
        EXPECT_FALSE(item.hitBox.active);
        // Caps on the two harmful kinds: three of kind 3 and two of kind 4.
        EXPECT_LE(p.items.countOfKind(3), 3);
        EXPECT_LE(p.items.countOfKind(4), 2);
    }
    ASSERT_EQ(spawnTimes.size(), ItemField::MaxItems);
    EXPECT_GT(spawnTimes.front(), 2.f);
    // Spawns happen only on frame boundaries, so the 2 s mark may be passed up to a frame or two
    // late.
    EXPECT_LT(spawnTimes.front(), 2.f + 2 * kFrameTime);
    for (std::size_t i = 1; i < spawnTimes.size(); ++i) {
        // Each gap is 2 to 4 s, widened by one frame on each side for the same frame rounding.
        EXPECT_GT(spawnTimes[i] - spawnTimes[i - 1], 2.f - kFrameTime);
        EXPECT_LT(spawnTimes[i] - spawnTimes[i - 1], 4.f + kFrameTime);
    }
}

// The spawn timer counts up, and a spawn falls due once it reaches 2 s. Here 1.99 + 0.02 = 2.01 is
// due, but with a full field nothing spawns and the timer still drops by the next interval.
TEST(ItemSpawning, AFullFieldLowersTheTimerWithoutSpawning) {
    PondInPlay p;
    for (std::size_t i = 0; i < ItemField::MaxItems; ++i) p.add(1, kOpenWater);
    p.items.spawnTimer = 1.99f;
    p.items.update(0.02f);
    EXPECT_EQ(p.items.items.size(), ItemField::MaxItems);
    // 2.01 − 2 = 0.01 for the shortest interval and 2.01 − 3.99 = −1.98 for the longest, so both
    // bounds follow from the interval range.
    EXPECT_LE(p.items.spawnTimer, 0.01f + 1e-5f) << "lowered by at least 2 s";
    EXPECT_GE(p.items.spawnTimer, -1.98f - 1e-5f) << "lowered by at most 3.99 s";

    // A direct spawnItem call also respects the cap.
    p.items.spawnItem();
    EXPECT_EQ(p.items.items.size(), ItemField::MaxItems);

    p.items.removeItem(0);
    // 2.5 s is already past the due point, so update(0.f) spawns without any time passing and
    // fills the freed place.
    p.items.spawnTimer = 2.5f;
    p.items.update(0.f);
    EXPECT_EQ(p.items.items.size(), ItemField::MaxItems) << "a free place is filled at the next spawn";
}

// Cases as read from the table. With three or more live items and none harmful, a roll below 60
// gives kind 3 and any other roll gives kind 4. Otherwise rolls 0–14 give 3, 15–24 give 4, 25–49
// give 2, 50–74 give 1 and 75–99 give 0. A capped harmful kind gives way to the other, and kind 1
// is chosen when both are capped.
TEST(ItemSpawning, KindRulesAtTheirLimits) {
    const struct {
        std::vector<int> live;
        int roll;
        int expected;
    } cases[] = {
        // Three or more live and none harmful: the next is harmful.
        {{0, 1, 2}, 59, 3},
        {{0, 1, 2}, 60, 4},
        {{0, 0, 2, 1}, 99, 4},
        // Fewer than three: the roll decides.
        {{0, 1}, 80, 0},
        {{}, 14, 3},
        {{}, 15, 4},
        {{}, 24, 4},
        {{}, 25, 2},
        {{}, 49, 2},
        {{}, 50, 1},
        {{}, 74, 1},
        {{}, 75, 0},
        // At most three of kind 3 and two of kind 4.
        {{3, 3, 3}, 10, 4},
        {{3, 3, 3, 4}, 14, 4},
        {{3, 3, 3, 4, 4}, 0, 1},
        {{4, 4}, 20, 3},
        {{4, 4, 3, 3}, 15, 3},
        {{4, 4, 3, 3, 3}, 24, 1},
        {{3, 0, 0}, 30, 2},
    };
    PondInPlay p;
    for (const auto& c : cases) {
        // Each case starts from an empty field, so only its own live kinds count toward the rules.
        p.clear();
        for (int kind : c.live) p.add(kind, kOpenWater);
        // Must come right before spawnItem: any rand call in between would shift which draw is the
        // kind roll.
        const sf::Vector2i draws = seedForRoll(c.roll);
        p.items.spawnItem();
        std::string what = "roll " + std::to_string(c.roll) + " over";
        for (int kind : c.live) what += " " + std::to_string(kind);
        ASSERT_EQ(p.items.items.size(), c.live.size() + 1) << what;
        const Item& item = *p.items.items.back();
        EXPECT_EQ(item.kind->index, c.expected) << what;
        // The position is the two earlier draws scaled into the spawn area; for example, x draw 50
        // gives 400 + 50 × 8.4 = 820.
        EXPECT_FLOAT_EQ(item.position.x, 400.f + draws.x * 8.4f) << what;
        EXPECT_FLOAT_EQ(item.position.y, 430.f + draws.y * 2.5f) << what;
        // Each kind owns three sheet frames starting at 3 × kind. The first two are floating
        // frames and 3 × kind + 2 is the one used in the beak and in flight.
        EXPECT_EQ(item.animation.frame, 3 * c.expected) << what;
    }
}

TEST(ItemDrift, ItemsFadeInThenFloatWithinTheWaterAtTheirDepth) {
    PondInPlay p;
    // Spawned above the arc and in the corners: the water brings them in.
    const sf::Vector2f starts[] = {{400, 430}, {1231.6f, 430}, {900, 677.5f}, {650, 500}, {1200, 670}};
    for (const sf::Vector2f start : starts) {
        Item& item = p.add(2, start, ItemState::Appearing);
        // A small push up and to the right, so the drift has to bring items at the edges back in.
        item.velocity = {0.99f, -1.f};
    }
    for (int frame = 0; frame < 30 * 60; ++frame) {
        for (auto& item : p.items.items) item->update(kFrameTime);
        // After 29 steps of 1/60 s the timer is about 0.483 s, still under the 0.5 s catch gate.
        if (frame == 28) {  // just under half a second: fading in, not catchable yet
            const Item& item = *p.items.items.front();
            EXPECT_EQ(item.state, ItemState::Appearing);
            EXPECT_FALSE(item.hitBox.active);
            // During the fade-in the alpha is the timer times 0.85 of full opacity, truncated.
            EXPECT_EQ(item.sprite.sprite.getColor().a, static_cast<int>(item.timer * 0.85f * 255));
        }
    }
    for (const auto& item : p.items.items) {
        const std::string where = at(item->position);
        EXPECT_EQ(item->state, ItemState::Floating) << where;
        EXPECT_TRUE(item->hitBox.active) << where;
        // The water tint, with alpha 216 = 0.85 × 255 = 216.75 truncated: the end of the fade-in
        // ramp above.
        EXPECT_EQ(item->sprite.sprite.getColor(), sf::Color(170, 210, 250, 216)) << where;
        EXPECT_GE(item->position.x, 400.f) << where;
        EXPECT_LE(item->position.x, 1240.f) << where;
        EXPECT_LE(item->position.y, 680.f) << where;
        // The water's top edge is an arc: items stay within 905 px of (900, 1350).
        EXPECT_LT(vectorLength(item->position - sf::Vector2f(900, 1350)), 905.f) << where;
        EXPECT_TRUE(std::isfinite(item->velocity.x) && std::isfinite(item->velocity.y)) << where;
    }

    // Nearer means lower, bigger and drawn later.
    const struct {
        float y;
        int layer;
        // Layer grows with y, and the scale follows the layer: at y = 680 the layer is 285 and the
        // scale is 0.35 × (285/600 + 0.7) = 0.41125.
        float scale;
    } depths[] = {{492.5f, 78, 0.35f * (78.f / 600 + 0.7f)}, {680, 285, 0.35f * (285.f / 600 + 0.7f)},
                  {555, 147, 0.35f * (147.f / 600 + 0.7f)}};
    for (const auto& d : depths) {
        Item& item = p.add(4, {900, d.y});
        // One update is needed, since layer and scale are set when the item steps, not when it is
        // added.
        item.update(kFrameTime);
        EXPECT_EQ(item.sprite.layer, d.layer) << d.y;
        EXPECT_FLOAT_EQ(item.sprite.getScale().x, d.scale) << d.y;
    }
}

TEST(ItemCatching, AnItemBecomesCatchableOnlyAfterHalfASecond) {
    PondInPlay p;
    Item& item = p.add(4, kOpenWater, ItemState::Appearing);
    // 0.125 is exact in binary, so after four steps the timer is exactly 0.5 s; the item is still
    // refused, which shows the gate needs more than 0.5 s.
    for (int step = 1; step <= 4; ++step) {  // 0.125 s steps are exact: 0.5 s is not yet enough
        // The catch box is placed over the item before each update, so only the timer can hold the
        // catch back.
        p.catchAt(kOpenWater, kOpenWater);
        p.items.update(0.125f);
        EXPECT_EQ(item.state, ItemState::Appearing) << step;
        EXPECT_FALSE(p.bird.carrying) << step;
    }
    p.catchAt(kOpenWater, kOpenWater);
    p.items.update(0.125f);
    EXPECT_EQ(item.state, ItemState::Caught);
    EXPECT_TRUE(p.bird.carrying);
    // A made catch leaves no pending index behind.
    EXPECT_EQ(p.items.pendingCatch, -1);
}

TEST(ItemCatching, TheItemNearestTheHeadIsCaughtATieGoesToTheLaterOne) {
    const sf::Vector2f beak{700, 600};
    const struct {
        sf::Vector2f first, second;
        // A tie, as in the first two cases, goes to the item added later.
        int caught;  // index
    } cases[] = {
        {{690, 600}, {710, 600}, 1},  // the same distance from the head
        {{700, 590}, {700, 610}, 1},
        {{695, 600}, {740, 600}, 0},  // the first is nearer
        {{760, 600}, {705, 600}, 1},
    };
    PondInPlay p;
    for (const auto& c : cases) {
        p.clear();
        Item& first = p.add(0, c.first);
        Item& second = p.add(1, c.second);
        p.catchAt(beak, beak);
        p.items.update(kFrameTime);
        const std::string what = at(c.first) + " and " + at(c.second);
        EXPECT_EQ(first.state, c.caught == 0 ? ItemState::Caught : ItemState::Floating) << what;
        EXPECT_EQ(second.state, c.caught == 1 ? ItemState::Caught : ItemState::Floating) << what;
        EXPECT_TRUE(p.bird.carrying) << what;
    }
}

TEST(ItemCatching, NothingIsCaughtWhileTheBeakCarriesAnItem) {
    PondInPlay p;
    Item& free = p.add(0, kOpenWater);
    p.bird.carrying = true;
    p.catchAt(kOpenWater, kOpenWater);
    p.items.update(kFrameTime);
    EXPECT_EQ(free.state, ItemState::Floating);
    // A carried item blocks catching entirely: nothing is even queued for later.
    EXPECT_EQ(p.items.pendingCatch, -1);

    // An inactive catch box catches nothing either, even right over the item.
    p.bird.carrying = false;
    p.catchAt(kOpenWater, kOpenWater);
    // Turned off after catchAt places it, so the box sits exactly over the item but is inactive.
    p.boxes.headBox()->active = false;
    p.items.update(kFrameTime);
    EXPECT_EQ(free.state, ItemState::Floating);
    EXPECT_FALSE(p.bird.carrying);
}

TEST(ItemCatching, ARealStrikeCatchesTheItemUnderTheBeakAndItRidesToRest) {
    PondInPlay p;
    // Strike left and down: the head turns by the pull's opposite, unmirrored.
    p.steps(2);
    p.t.press(640, 400);
    p.step();
    p.t.dragTo(700, 360);
    p.step();
    const sf::Vector2f pull = p.bird.pull;
    // The beak's offset from the head's centre, at the head's 0.5 scale, turned to face against
    // the pull.
    sf::Vector2f beak{-70.f * 0.5f, 40.f * 0.5f};
    rotateVector(beak, vectorAngle(-pull));
    // Predicted beak point at the far end of the strike: the rest position plus three times the
    // pull plus the turned beak offset. The item is placed there so the real strike meets it.
    const sf::Vector2f end = p.bird.restPosition + pull * 3.f + beak;
    Item& item = p.add(4, end);
    p.t.release();
    int frames = 0;
    while (item.state == ItemState::Floating && frames++ < 60) p.step();
    ASSERT_EQ(item.state, ItemState::Caught) << "beak at " << at(end);
    EXPECT_TRUE(p.bird.carrying);
    EXPECT_EQ(p.bird.state, PlayerState::Returning);
    while (item.state == ItemState::Caught && frames++ < 300) p.step();
    EXPECT_EQ(item.state, ItemState::Held);
    EXPECT_EQ(p.bird.state, PlayerState::Idle);
    p.step();
    // One more step is needed before the item is pinned to the head box.
    EXPECT_EQ(item.position, p.boxes.headBox()->position);
    EXPECT_EQ(item.sprite.getPosition(), item.position) << "drawn on the beak, not a frame behind";
    // Frame 3 × 4 + 2 = 14, kind 4's beak-and-flight frame.
    EXPECT_EQ(item.animation.frame, 3 * 4 + 2);
    EXPECT_EQ(item.sprite.sprite.getColor(), sf::Color::White);
    // Only the base 0.35 scale, without the water depth term floating items get.
    EXPECT_FLOAT_EQ(item.sprite.getScale().x, 0.35f);
    EXPECT_GT(item.sprite.layer, layers::BirdHead) << "seen in the beak, not hidden by the head";
}

// A held item and a strike of the bird, at a chosen update rate.
struct Swing {
    PondInPlay p;
    Item* item = nullptr;
    // Counts updates that end with the item still Swung, which gives the length of the swing in
    // updates.
    int swingUpdates = 0;

    explicit Swing(int kind = 0) {
        p.steps(2);
        item = &p.add(kind, p.boxes.headBox()->position, ItemState::Held);
        p.bird.carrying = true;
    }
    // Pulls and lets go; returns once the item has left the beak.
    void strike(float dt, sf::Vector2f drag = {100, 0}, bool popEnds = false) {
        p.t.press(640, 400);
        p.step(dt);
        p.t.dragTo(640 + drag.x, 400 + drag.y);
        p.step(dt);
        // Clears sound records before the release, so later checks see only sounds of the swing.
        p.silence();
        p.t.release();
        p.step(dt);
        // The release itself switches the item to Swung in the same update.
        ASSERT_EQ(item->state, ItemState::Swung);
        for (int i = 0; i < 10000 && item->state == ItemState::Swung; ++i) {
            if (popEnds && i == 5) p.g.sounds().sound(Sfx::Pop).sound.stop();
            p.step(dt);
            swingUpdates += item->state == ItemState::Swung;
        }
    }
};

TEST(ItemThrowing, AReleaseFlingsTheItemAtTwiceAndAFifthTheStrikeVectorWhenTheHeadTurnsBack) {
    Swing s(1);
    s.p.t.press(640, 400);
    s.p.step();
    s.p.t.dragTo(740, 450);
    s.p.step();
    EXPECT_EQ(s.item->state, ItemState::Held);
    EXPECT_EQ(s.item->position, s.p.boxes.headBox()->position) << "it rides the aiming beak";
    s.p.t.release();
    s.p.step();
    ASSERT_EQ(s.p.bird.state, PlayerState::Striking);
    ASSERT_EQ(s.item->state, ItemState::Swung);
    const sf::Vector2f strike = s.p.bird.pull;
    // The flight velocity, 2.2 times the strike vector, is set at release while the item still
    // rides the beak.
    EXPECT_EQ(s.item->velocity, strike * 2.2f);
    sf::Vector2f lastBeak;
    while (s.p.bird.state == PlayerState::Striking) {
        lastBeak = s.p.boxes.headBox()->position;
        s.p.step();
        if (s.p.bird.state == PlayerState::Striking) {
            // For the whole strike the beak still counts as carrying.
            EXPECT_TRUE(s.p.bird.carrying);
        }
    }
    EXPECT_EQ(s.item->state, ItemState::Thrown);
    EXPECT_FALSE(s.p.bird.carrying);
    // The item starts its flight from where the beak was on the strike's last frame.
    EXPECT_EQ(s.item->position, lastBeak) << "it leaves from the beak";
    EXPECT_EQ(s.item->velocity, strike * 2.2f);
    const sf::Vector2f before = s.item->position;
    s.p.step();
    // Gravity of 1000 px/s² adds about 16.7 px/s to the fall speed each 1/60 s step.
    EXPECT_FLOAT_EQ(s.item->velocity.y, strike.y * 2.2f + 1000.f * kFrameTime) << "falling under gravity";
    // Horizontal motion has no drag: x moves by exactly velocity times dt.
    EXPECT_FLOAT_EQ(s.item->position.x, before.x + strike.x * 2.2f * kFrameTime);
}

// Each pop plays out before the next starts, so it is heard at any update
// rate instead of being cut off by a restart in every update.
TEST(ItemThrowing, PopSoundsBackToBackThroughTheSwingAtAnyUpdateRate) {
    // 60 and 1000 updates per second, each with the pop left sounding or cut short.
    for (const float rate : {60.f, 1000.f}) {
        for (const bool popEnds : {false, true}) {
            Swing s;
            // A pop longer than the test: it is still sounding whenever the
            // field looks, unless the test ends it.
            auto longPop = std::make_shared<sf::SoundBuffer>();
            // 20 s of samples at 44100 Hz, much longer than any swing here.
            const std::vector<sf::Int16> samples(44100 * 20, 1000);
            ASSERT_TRUE(longPop->loadFromSamples(samples.data(), samples.size(), 1, 44100));
            SoundEntry& pop = s.p.g.sounds().sound(Sfx::Pop);
            pop.sound.setBuffer(*longPop);
            // The entry keeps the buffer alive through this shared pointer while the sound plays
            // it.
            pop.buffer = longPop;

            const int before = s.p.items.popStarts;
            s.strike(1.f / rate, {100, 0}, popEnds);
            const std::string what = std::to_string(rate) + " updates per second" + (popEnds ? ", pop ended" : "");
            // The swing lasts at least 0.3 s whatever the rate: at least 16 updates at 60 Hz and
            // 298 at 1000 Hz, with two updates of slack.
            EXPECT_GE(s.swingUpdates, static_cast<int>(0.3f * rate) - 2) << what;
            // Only one pop starts while the first is still sounding; a second starts only after
            // the test stops the first.
            EXPECT_EQ(s.p.items.popStarts - before, popEnds ? 2 : 1) << what;
        }
    }
}

TEST(ItemLanding, AThrownItemLandsOnlyInsideTheStrictBand) {
    const struct {
        sf::Vector2f at;
        bool lands;
    } cases[] = {
        {{700, 650}, true},      {{400.5f, 650}, true},   {{1279.5f, 650}, true}, {{700, 596.5f}, true},
        {{700, 719.5f}, true},   {{400, 650}, false},     {{1280, 650}, false},   {{700, 596}, false},
        {{700, 720}, false},     {{300, 650}, false},     {{700, 500}, false},
    };
    PondInPlay p;
    // Only the water here: the nest reaches out to x = 300.
    for (std::size_t i = 0; i < p.boxes.targetCount(); ++i) p.boxes.target(i).active = false;
    for (const auto& c : cases) {
        p.clear();
        Item& item = p.add(2, c.at, ItemState::Thrown);
        const int splashesBefore = p.splashes();
        // With zero velocity and zero time, landing must not produce NaN from normalising a
        // zero-length direction.
        p.items.update(0.f);  // stands still: a zero-length flight direction
        const std::string where = at(c.at);
        EXPECT_EQ(item.state, c.lands ? ItemState::Floating : ItemState::Thrown) << where;
        // Exactly one splash per landing, and none for an item outside the band.
        EXPECT_EQ(p.splashes() - splashesBefore, c.lands ? 1 : 0) << where;
        EXPECT_EQ(p.started(Sfx::Splash), c.lands) << where;
        EXPECT_TRUE(std::isfinite(item.velocity.x) && std::isfinite(item.velocity.y)) << where;
        EXPECT_TRUE(std::isfinite(item.position.x) && std::isfinite(item.position.y)) << where;
    }
}

// Spawning is switched off so the new item keeps index 0, as the last check expects.
TEST(ItemLanding, ALandedItemFloatsOnAlongItsFlightAtARandomFraction) {
    PondInPlay p;
    p.noSpawns();
    Item& item = p.add(1, {700, 560}, ItemState::Thrown);
    item.velocity = {-300, 400};
    item.animation.play(3 * 1 + 2, 1, item.animation.fps);
    int frames = 0;
    while (item.state == ItemState::Thrown && frames++ < 60) p.items.update(kFrameTime);
    ASSERT_EQ(item.state, ItemState::Floating);
    EXPECT_GT(item.position.y, 596.f);
    const float speed = vectorLength(item.velocity);
    // After landing, the speed is a random fraction between 0.01 and 1 of a unit vector along the
    // flight direction, so the signs follow (-300, 400).
    EXPECT_GE(speed, 0.01f - 1e-5f);
    EXPECT_LE(speed, 1.f + 1e-5f);
    EXPECT_LT(item.velocity.x, 0.f);
    EXPECT_GT(item.velocity.y, 0.f);
    // Back on the kind's two floating frames, 3 and 4 for kind 1.
    EXPECT_EQ(item.animation.firstFrame, 3);
    EXPECT_EQ(item.animation.frameCount, 2);
    EXPECT_EQ(item.sprite.sprite.getColor(), sf::Color(170, 210, 250, 191));

    // One that misses the band falls on and is gone below y = 1000.
    Item& miss = p.add(1, {1300, 560}, ItemState::Thrown);
    miss.velocity = {100, 0};
    frames = 0;
    while (p.indexOf(miss) >= 0 && frames++ < 120) {
        // Removed before it passes y = 1000.
        EXPECT_LE(miss.position.y, 1000.f);
        p.items.update(kFrameTime);
    }
    EXPECT_EQ(p.indexOf(miss), -1);
    EXPECT_EQ(p.indexOf(item), 0);
}

TEST(ItemLanding, AnItemFallingOffEndsTheUpdatePass) {
    PondInPlay p;
    Item& first = p.add(0, kOpenWater, ItemState::Appearing);
    // 999.5 + 100 × (1/60) ≈ 1001.2, so this update takes it below the removal line.
    Item& falling = p.add(0, {300, 999.5f}, ItemState::Thrown);
    falling.velocity = {0, 100};
    Item& last = p.add(0, kOpenWater, ItemState::Appearing);
    p.items.update(kFrameTime);
    ASSERT_EQ(p.items.items.size(), 2u);
    EXPECT_EQ(p.items.items[0].get(), &first);
    EXPECT_EQ(p.items.items[1].get(), &last);
    // The pass runs from the back of the list: `last` steps first, then `falling` is removed and
    // the pass stops before `first`.
    EXPECT_FLOAT_EQ(last.timer, kFrameTime) << "stepped before the fall";
    EXPECT_EQ(first.timer, 0.f) << "waits for the next update";
    p.items.update(kFrameTime);
    EXPECT_FLOAT_EQ(first.timer, kFrameTime);
}

// The colony's targets laid out by hand: the nest strip (index 0) under the
// middle slot (index 2), and the slot boxes round.
void layOutTargets(HitBoxRegistry& boxes) {
    const sf::Vector2f slots[] = {{35, 495}, {105, 535}, {175, 575}};
    HitBox& nest = boxes.target(0);
    nest.size = {416, 60};
    nest.origin = {208, 0};
    nest.position = {95, 560};
    nest.round = false;
    nest.active = true;
    for (std::size_t i = 1; i < boxes.targetCount(); ++i) {
        HitBox& slot = boxes.target(i);
        slot.size = {127, 127};
        slot.origin = {63.5f, 63.5f};
        slot.position = slots[i - 1];
        slot.round = true;
        slot.active = true;
    }
}

TEST(ItemColonyHits, TheNestBoxComesFirstAndRefusesWithASplat) {
    const struct {
        int kind;
        sf::Vector2f at;
        int target;
    } cases[] = {
        {0, {105, 575}, 0},   // over the nest strip and slot 2
        {3, {105, 575}, 0},   // harmful, still the nest: no cheer
        {4, {-60, 600}, 0},   // the nest strip alone
    };
    PondInPlay p;
    ASSERT_EQ(p.boxes.targetCount(), 4u);
    layOutTargets(p.boxes);
    for (const auto& c : cases) {
        p.clear();
        p.noSpawns();
        Item& item = p.add(c.kind, c.at, ItemState::Thrown);
        ASSERT_EQ(p.boxes.firstTargetHit(item.hitBox), c.target);
        p.items.update(0.f);
        const std::string what = "kind " + std::to_string(c.kind) + " at " + at(c.at);
        EXPECT_EQ(item.state, ItemState::Bounced) << what;
        // For example, (105, 575) − (95, 535) gives (10, 40).
        EXPECT_EQ(item.velocity, c.at - kNest) << what << ": away from the nest";
        EXPECT_TRUE(p.started(Sfx::Splat)) << what;
        EXPECT_FALSE(p.started(Sfx::HappyChirps)) << what;
        EXPECT_FALSE(p.started(Sfx::ChirpChirp)) << what;

        // Bounced items are not tested again and fall off.
        p.silence();
        // Bounced items are never tested against targets again, so no second splat sounds while
        // they fall off.
        for (int i = 0; i < 120 && p.indexOf(item) >= 0; ++i) p.items.update(kFrameTime);
        EXPECT_EQ(p.indexOf(item), -1) << what;
        EXPECT_FALSE(p.started(Sfx::Splat)) << what;
    }
}

TEST(ItemColonyHits, AHarmfulItemInASlotIsRefusedWithCheersAndASplat) {
    PondInPlay p;
    layOutTargets(p.boxes);
    // 25 px above slot 1's centre at (35, 495) and above the nest strip's top at y = 560.
    Item& item = p.add(4, {35, 470}, ItemState::Thrown);
    ASSERT_EQ(p.boxes.firstTargetHit(item.hitBox), 1);
    p.items.update(0.f);
    EXPECT_EQ(item.state, ItemState::Bounced);
    // Away from the nest point: (35, 470) − (95, 535) = (−60, −65).
    EXPECT_EQ(item.velocity, sf::Vector2f(35, 470) - kNest);
    EXPECT_TRUE(p.started(Sfx::HappyChirps));
    EXPECT_TRUE(p.started(Sfx::Splat));
}

TEST(ItemEnemyHits, FoodIsEatenHarmBouncesAwayFromTheBird) {
    const sf::Vector2f bird{300, 280};
    PondInPlay p;
    for (const int kind : {1, 3}) {
        p.clear();
        HitBox& box = *p.boxes.enemyBox();
        box.position = bird;
        box.size = {128, 128};
        box.origin = {64, 64};
        box.round = true;
        box.active = true;
        p.g.enemy().position = bird;
        const sf::Vector2f hit = bird + sf::Vector2f(60, 40);
        Item& item = p.add(kind, hit, ItemState::Thrown);
        item.velocity = {-500, 100};
        p.items.update(0.f);
        SoundEntry& screech = p.g.sounds().sound(Sfx::EnemyScreech);
        EXPECT_TRUE(started(screech)) << kind;
        if (kind == 1) {
            EXPECT_EQ(p.indexOf(item), -1) << "food is gone";
            // An eaten item screeches at normal pitch and a harmful hit at 0.8, so the two
            // screeches sound different.
            EXPECT_FLOAT_EQ(screech.sound.getPitch(), 1.f);
            EXPECT_FALSE(p.started(Sfx::Splat));
        } else {
            EXPECT_EQ(item.state, ItemState::Bounced);
            // The bounce direction is the hit point minus the bird's position: (60, 40),
            // unnormalised.
            EXPECT_EQ(item.velocity, hit - bird);
            EXPECT_FLOAT_EQ(screech.sound.getPitch(), 0.8f);
            EXPECT_TRUE(p.started(Sfx::Splat));
        }
    }
}

TEST(ItemField, ResetLeavesNoItemAndTheNextSpawnComesJustAfterTwoSeconds) {
    PondInPlay p;
    p.steps(3 * 60 + 30);
    ASSERT_GE(p.items.items.size(), 1u);
    p.add(0, p.boxes.headBox()->position, ItemState::Held);
    p.bird.carrying = true;
    p.g.startNewGame();
    EXPECT_TRUE(p.items.items.empty());
    // The spawn timer restarts at zero, so the next spawn is due 2 s later.
    EXPECT_EQ(p.items.spawnTimer, 0.f);
    EXPECT_FALSE(p.bird.carrying);
    // Reserved capacity means spawning up to the cap never reallocates the list.
    EXPECT_GE(p.items.items.capacity(), ItemField::MaxItems) << "spawns do not grow the list";
    // 119 × 1/60 = 1.98 s, still before the 2 s due point; three more steps reach 2.03 s.
    p.steps(119);  // 1.98 s
    EXPECT_TRUE(p.items.items.empty());
    p.steps(3);  // 2.03 s
    EXPECT_EQ(p.items.items.size(), 1u);
}

// Items come from a pool made with the field: a removed item returns as the
// next spawn with nothing of its past, and a minute of spawns and removals
// uses no item outside the pool.
TEST(ItemField, ARemovedItemReturnsAsAFreshSpawnAndPlayUsesOnlyThePool) {
    PondInPlay p;
    std::set<const Item*> pool;
    // At the start every pooled item is spare.
    for (const auto& item : p.items.spareItems) pool.insert(item.get());
    ASSERT_EQ(pool.size(), ItemField::MaxItems);

    while (p.items.items.empty()) p.items.update(kFrameTime);
    Item& old = *p.items.items[0];
    // Dirtied state that a fresh spawn must clear.
    old.state = ItemState::Thrown;
    old.timer = 5.f;
    old.hitBox.active = true;
    old.sprite.layer = 292;
    old.sprite.sprite.setColor(sf::Color::White);
    p.items.removeItem(0);
    while (p.items.items.empty()) p.items.update(kFrameTime);

    const Item& fresh = *p.items.items[0];
    // The item just removed is the very object handed out next.
    EXPECT_EQ(&fresh, &old);
    EXPECT_EQ(fresh.state, ItemState::Appearing);
    EXPECT_EQ(fresh.timer, 0.f);
    EXPECT_FALSE(fresh.hitBox.active);
    EXPECT_EQ(fresh.sprite.layer, 0);
    EXPECT_EQ(fresh.sprite.sprite.getColor().a, 0);
    // The animation still drives this item's own sprite after reuse.
    EXPECT_EQ(fresh.animation.entity, &fresh.sprite);
    EXPECT_EQ(fresh.position, fresh.hitBox.position);

    for (int frame = 0; frame < 60 * 60; ++frame) {
        p.items.update(kFrameTime);
        // Every 200 frames the oldest item is removed, so items keep cycling through the pool.
        if (frame % 200 == 0 && !p.items.items.empty()) p.items.removeItem(0);
        for (const auto& item : p.items.items) ASSERT_EQ(pool.count(item.get()), 1u) << "frame " << frame;
    }
}

TEST(ItemField, RemovingKeepsTheOrderAndThePendingCatch) {
    PondInPlay p;
    Item& a = p.add(0, kOpenWater);
    Item& b = p.add(1, kOpenWater);
    Item& c = p.add(2, kOpenWater);
    p.items.pendingCatch = 2;
    p.items.removeItem(0);
    // Removing an item before the pending one shifts its index down, from 2 to 1.
    EXPECT_EQ(p.items.pendingCatch, 1);
    EXPECT_EQ(p.items.items[0].get(), &b);
    EXPECT_EQ(p.items.items[1].get(), &c);
    p.items.removeItem(1);
    // Removing the pending item itself leaves a negative index.
    EXPECT_LT(p.items.pendingCatch, 0) << "the pending item itself is gone";
    (void)a;
}

// Without the sheet the items are invisible but catching, throwing and the
// hit tests work the same: every box is sized from the frame, not the picture.
TEST(ItemField, AMissingSheetLeavesTheWholeCycleWorking) {
    for (const bool missing : {false, true}) {
        std::unique_ptr<ScopedAssetFolder> empty;
        // With this scoped folder in place the sheet does not load, as the assert below checks.
        if (missing) empty = std::make_unique<ScopedAssetFolder>();
        PondInPlay p;
        ASSERT_EQ(p.items.sheet.usable(), !missing);
        Item& item = p.add(0, kOpenWater, ItemState::Appearing);
        // The same box size with or without the sheet, so catching and hit tests do not depend on
        // the picture.
        EXPECT_FLOAT_EQ(item.hitBox.size.x, 80.64f) << missing;
        EXPECT_FLOAT_EQ(item.hitBox.size.y, 80.64f) << missing;
        EXPECT_EQ(item.hitBox.origin, item.hitBox.size / 2.f);
        // 1.5 s, well past the 0.5 s catch gate.
        for (int i = 0; i < 90; ++i) p.items.update(kFrameTime);
        // Offset by (40, 20) from the item, yet still within reach of its box.
        p.catchAt(kOpenWater + sf::Vector2f(40, 20), kOpenWater);
        p.items.update(kFrameTime);
        EXPECT_EQ(item.state, ItemState::Caught) << missing;

        layOutTargets(p.boxes);
        // Slot 3's centre with a harmful kind: it must bounce.
        Item& thrown = p.add(4, {175, 575}, ItemState::Thrown);
        p.items.update(0.f);
        EXPECT_EQ(thrown.state, ItemState::Bounced) << missing;
        // Inside the landing band, away from all targets.
        Item& landing = p.add(1, {800, 640}, ItemState::Thrown);
        p.items.update(0.f);
        EXPECT_EQ(landing.state, ItemState::Floating) << missing;
        p.t.frames(3);  // and drawing an invisible item is harmless
    }
}

}  // namespace
