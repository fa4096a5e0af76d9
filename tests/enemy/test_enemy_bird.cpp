// SPDX-License-Identifier: MIT
#include "enemy/EnemyBird.h"

#include "colony/Colony.h"
#include "effects/ParticleSystem.h"
#include "kit/DrawLayers.h"
#include "kit/HitBox.h"
#include "support/ScopedAssetFolder.h"
#include "support/TestGame.h"
#include "ui/UserInterface.h"
#include "app/Layers.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

namespace {

constexpr float kPi = 3.14159265f;

// The real game in play; most cases drive the enemy's own update with a
// fixed step, the theft cases run whole frames of the game.
struct EnemyScene {
    // The game is declared before the two references because members initialise in declaration
    // order, and bird and ui are bound from t.game in the constructor.
    TestGame t;
    EnemyBird& bird;
    UserInterface& ui;

    // Play is switched on and a new game started, so every case begins from a fresh game with the
    // bird in its reset state.
    EnemyScene() : bird(t.game->enemy()), ui(t.game->ui()) {
        t.game->state = GameState::Playing;
        t.game->startNewGame();
    }

    // Seconds of dt steps until done() holds (checked after each update), or
    // -1 if it does not within the limit.
    float runUntil(const std::function<bool()>& done, float limit = 60.f,
                   const std::function<void()>& eachUpdate = {}) {
        // Time advances in whole kFrameTime steps, so a returned time is a multiple of the step;
        // the cases allow one or two steps of slack for that.
        float time = 0.f;
        while (time < limit) {
            bird.update(kFrameTime);
            time += kFrameTime;
            // eachUpdate runs before done() is checked, so its checks also see the state of the
            // update that ends the run.
            if (eachUpdate) eachUpdate();
            if (done()) return time;
        }
        // -1 means the limit passed without done() holding. Cases that only want time to pass give
        // a done() that never holds and ignore this value.
        return -1.f;
    }

    // Hovering at the bottom, on the figure's right loop, swinging upwards: the
    // next update starts the swoop.
    void swoopReady() {
        bird.state = EnemyState::Diving;
        bird.dive = EnemyBird::DiveBottom;
        // A phase of pi puts sin(2 phase) at about zero, the end of the downswing, so the bird
        // does not wait on the figure before the swoop timer starts.
        bird.phase = kPi;
        bird.timer = 0.f;
        bird.hitBox.active = true;
        // A negative x scale means the bird already faces the nest, as a swoop needs; the swoop
        // cases check for -0.5 after turning.
        bird.birdSprite.sprite.setScale(-EnemyBird::SpriteScale, EnemyBird::SpriteScale);
    }

    // On the way in, its box already on.
    void hovering() {
        bird.state = EnemyState::Hovering;
        // Phase 1 and dive 40 are mid-figure and short of the bottom, so this set-up never starts
        // a swoop on its own.
        bird.phase = 1.f;
        bird.dive = 40.f;
        bird.timer = 0.f;
        bird.hitBox.active = true;
        // One update moves the position and the hit box onto the new phase before a case reads
        // them.
        bird.update(kFrameTime);
    }

    template <class T>
    int count() const {
        int n = 0;
        // Particles are counted by their dynamic type, so cases can see how many score marks or
        // feathers a hit added.
        for (const auto& p : t.game->particles().particles()) n += dynamic_cast<const T*>(p.get()) != nullptr;
        return n;
    }
};

// The pace multiplier the cases expect: 10 % more per year, so 5 years gives 1.5 and 2 years gives
// 1.2.
float yearFactor(float years) { return 1.f + years / 10.f; }

sf::Vector2f figureOfEight(float phase, float dive) {
    // x swings 60 either side of 250 (190 to 310), and y swings 100 either side of 250 + dive at
    // twice the rate. The sinking case checks against the same bounds.
    return {250.f + 60.f * std::sin(phase), 250.f + 100.f * std::sin(2.f * phase) + dive};
}

// --- Coming in ---------------------------------------------------------------

TEST(EnemyBird, WaitsUpTo14ScaledSecondsAfterResetThenEntersHittableOnlyFromXAbove0) {
    EnemyScene s;
    std::set<int> waits;
    // 200 seeds are enough to expect both ends of the 0 to 14 range to turn up.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // The seed is set before reset because reset draws the wait with rand.
        std::srand(seed);
        s.bird.reset();
        // reset stores the wait as a negative timer that counts up towards zero.
        const float wait = -s.bird.timer;
        ASSERT_EQ(wait, std::floor(wait)) << "whole seconds";
        ASSERT_GE(wait, 0.f);
        ASSERT_LE(wait, 14.f);
        waits.insert(static_cast<int>(wait));
    }
    EXPECT_EQ(*waits.begin(), 0);
    EXPECT_EQ(*waits.rbegin(), 14);

    for (int years : {0, 5}) {
        // The same seed for both year counts gives the same drawn wait, so only the pace differs.
        std::srand(7);
        s.bird.reset();
        // Years are set after the reset: the drawn wait stays unscaled, and only the time spent
        // away shrinks with the factor.
        s.t.game->yearsPassed = years;
        const float wait = -s.bird.timer;
        EXPECT_FALSE(s.bird.hitBox.active) << "nothing to hit after a reset";
        // After a reset the bird is parked off screen up and to the left.
        EXPECT_EQ(s.bird.position, sf::Vector2f(-250, -250));

        bool boxWhileAway = false;
        const float away = s.runUntil([&] { return s.bird.state == EnemyState::Entering; }, 30.f,
                                      [&] { boxWhileAway |= s.bird.hitBox.active; });
        EXPECT_FALSE(boxWhileAway);
        // Time away times the factor gives back the wait. For example, a wait of 9 at 5 years
        // takes 9 / 1.5 = 6 seconds.
        EXPECT_NEAR(away * yearFactor(years), wait, 2 * kFrameTime);

        bool firstUpdate = true;
        bool boxWrong = false;
        const float entering = s.runUntil([&] { return s.bird.state == EnemyState::Hovering; }, 30.f, [&] {
            if (firstUpdate) {
                EXPECT_NEAR(s.bird.position.x, -350.f, 3.f) << "comes in from the left";
            }
            firstUpdate = false;
            // This is checked only while entering, because the box must switch on at the moment x
            // passes 0.
            if (s.bird.state == EnemyState::Entering) boxWrong |= s.bird.hitBox.active != (s.bird.position.x > 0.f);
        });
        EXPECT_FALSE(boxWrong) << "the box is on exactly while x > 0";
        EXPECT_TRUE(s.bird.hitBox.active);
        EXPECT_GT(s.bird.position.x, 250.f);
        // From phase -10 to 0 at 2 radians per scaled second.
        EXPECT_NEAR(entering * yearFactor(years), 5.f, 2 * kFrameTime) << years << " years";
    }
}

// --- Speed per year --------------------------------------------------------------

TEST(EnemyBird, EveryStateRuns10PercentFasterPerCompletedYear) {
    const struct {
        int years;
        float sinkSeconds;  // the dive grows at 5 x factor^2 per second
    } cases[] = {{0, 20.f}, {5, 20.f / 2.25f}};
    for (const auto& c : cases) {
        EnemyScene s;
        const float factor = yearFactor(c.years);
        s.t.game->yearsPassed = c.years;
        const std::string where = std::to_string(c.years) + " years";

        // Sinking, with swoops held back.
        s.bird.state = EnemyState::Hovering;
        s.bird.dive = 0.f;
        // With swoops held back the sink can be timed alone, without a swoop cutting in at the
        // bottom.
        s.bird.mayAttack = false;
        bool offFigure = false;
        const float sink = s.runUntil([&] { return s.bird.dive >= EnemyBird::DiveBottom; }, 30.f, [&] {
            const sf::Vector2f p = s.bird.position;
            // The bounds of figureOfEight, with a thousandth of slack for float rounding.
            offFigure |= p.x < 190.f - 1e-3f || p.x > 310.f + 1e-3f || p.y < 150.f + s.bird.dive - 1e-3f ||
                         p.y > 350.f + s.bird.dive + 1e-3f;
        });
        EXPECT_NEAR(sink, c.sinkSeconds, kFrameTime) << where;
        EXPECT_FALSE(offFigure) << where;
        // A further second at the bottom shows that the dive is clamped rather than still growing.
        s.runUntil([] { return false; }, 1.f);
        EXPECT_EQ(s.bird.dive, EnemyBird::DiveBottom) << where << ": the figure stops at the bottom";

        // The grab and the whole swoop.
        s.bird.mayAttack = true;
        s.swoopReady();
        float grabAt = -1.f;
        float elapsed = 0.f;
        const float swoop = s.runUntil([&] { return s.bird.state == EnemyState::Entering; }, 30.f, [&] {
            elapsed += kFrameTime;
            // grabAt keeps only the first grab. grabbedEgg is cleared each step, as the game does,
            // so a second grab would show up as a new event.
            if (s.bird.grabbedEgg && grabAt < 0.f) grabAt = elapsed;
            s.bird.grabbedEgg = false;
        });
        EXPECT_NEAR(grabAt, EnemyBird::GrabTime / factor, kFrameTime + 1e-4f) << where;
        EXPECT_NEAR(swoop, EnemyBird::SwoopTime / factor, 2 * kFrameTime) << where;

        // Eating after food at the start of a swoop.
        s.swoopReady();
        s.bird.update(kFrameTime);
        ASSERT_EQ(s.bird.state, EnemyState::Diving);
        // Resetting the timer gives the full meal. Otherwise the step just run would count towards
        // it, as the next test shows.
        s.bird.timer = 0.f;  // food as the swoop begins: the full two seconds
        // A positive sign is food; -1 and 0 are harmful.
        s.bird.hitByItem(1.f, 0.f, 0.f);
        const float eating = s.runUntil([&] { return s.bird.state == EnemyState::Hovering; });
        EXPECT_NEAR(eating, EnemyBird::EatingTime / factor, kFrameTime) << where;

        // The wait after a knock, drawn in whole scaled seconds.
        s.hovering();
        // Knocked here, then one update into Away, where the timer holds the negative wait.
        s.bird.hitByItem(-1.f, 0.f, 0.f);
        s.bird.update(kFrameTime);
        const float wait = -s.bird.timer;
        const float away = s.runUntil([&] { return s.bird.state == EnemyState::Entering; });
        // The wait drawn after a knock runs at the year's pace, the same as the wait after a
        // reset.
        EXPECT_NEAR(away, wait / factor, 2 * kFrameTime) << where;
    }
}

// --- The swoop -------------------------------------------------------------------

TEST(EnemyBird, SwoopsOnlyAtTheBottomInThePhaseWindowAndWhileAllowed) {
    EnemyScene s;
    const float tiny = 1e-6f;  // keeps the phase where the case puts it
    // Taken together the cases show the window: the bird swoops only when sin(phase) is over 0.5
    // and sin(2 phase) is negative, that is phase between pi/2 and 5 pi/6 on each loop, at the
    // bottom and while allowed.
    const struct {
        float phase;
        float dive;
        bool mayAttack;
        bool swoops;
    } cases[] = {
        {2.0f, 100.f, true, true},           // sin 0.91, sin(2 phase) -0.76
        {2.0f + 2 * kPi, 100.f, true, true}, // the same place a loop later
        {kPi / 2 + 0.01f, 100.f, true, true},
        {kPi / 2 - 0.01f, 100.f, true, false},  // still swinging down: sin(2 phase) > 0
        {5 * kPi / 6 - 0.01f, 100.f, true, true},
        {5 * kPi / 6 + 0.01f, 100.f, true, false},  // sin(phase) just under 0.5
        {1.0f, 100.f, true, false},
        {4.0f, 100.f, true, false},   // the left loop
        {2.0f, 99.f, true, false},    // not at the bottom yet
        {2.0f, 100.f, false, false},  // no egg left to take
    };
    for (const auto& c : cases) {
        s.bird.state = EnemyState::Hovering;
        // Each case starts facing right, so a flip to -0.5 shows that this update turned the bird.
        s.bird.birdSprite.sprite.setScale(EnemyBird::SpriteScale, EnemyBird::SpriteScale);
        s.bird.phase = c.phase;
        s.bird.dive = c.dive;
        s.bird.mayAttack = c.mayAttack;
        // The tiny step hardly moves the phase, so each case is judged where it was placed.
        s.bird.update(tiny);
        const std::string where = "phase " + std::to_string(c.phase) + " dive " + std::to_string(c.dive) +
                                  (c.mayAttack ? "" : " no attack");
        EXPECT_EQ(s.bird.state == EnemyState::Diving, c.swoops) << where;
        EXPECT_EQ(s.bird.birdSprite.getScale().x, c.swoops ? -0.5f : 0.5f) << where << ": faces the nest to swoop";
    }

    // Having turned, it waits on the figure until it swings upwards.
    s.bird.state = EnemyState::Hovering;
    s.bird.phase = 2.0f;
    s.bird.dive = 100.f;
    s.bird.mayAttack = true;
    // From phase 2 the bird turns at once but must ride the figure until 2 phase reaches 2 pi; the
    // loop counts those steps.
    s.bird.timer = 0.f;
    s.bird.update(kFrameTime);
    ASSERT_EQ(s.bird.state, EnemyState::Diving);
    int waited = 0;
    while (std::sin(2.f * s.bird.phase) < 0.f) {
        // While waiting the swoop timer stays at zero, so the grab and swoop times are measured
        // from the start of the real swoop.
        EXPECT_EQ(s.bird.timer, 0.f);
        const sf::Vector2f expected = figureOfEight(s.bird.phase, 100.f);
        EXPECT_NEAR(s.bird.position.x, expected.x, 1e-3f);
        EXPECT_NEAR(s.bird.position.y, expected.y, 1e-3f);
        s.bird.update(kFrameTime);
        ++waited;
    }
    EXPECT_GT(waited, 10);
    EXPECT_GT(s.bird.timer, 0.f) << "the swoop runs once sin(2 phase) is no longer negative";
    const float startX = s.bird.position.x;
    s.bird.update(kFrameTime);
    EXPECT_LT(s.bird.position.x, startX) << "sweeps left over the nests";
}

TEST(EnemyBird, GrabsOnce09ScaledSecondsInCarriesTheEggBelowAndReentersAfter10Seconds) {
    EnemyScene s;
    // A small off-screen target is enough for DrawLayers here: the case only reads the draw queue,
    // not pixels.
    sf::RenderTexture target;
    target.create(16, 16);
    DrawLayers layers(target);
    s.swoopReady();

    int grabs = 0;
    bool eggMisplaced = false;
    bool boxOnAfterGrab = false;
    float timerBeforeEnter = 0.f;
    s.runUntil([&] { return s.bird.state == EnemyState::Entering; }, 20.f, [&] {
        // Steps outside Diving are skipped, so the values set on re-entering do not overwrite the
        // last swoop timer.
        if (s.bird.state != EnemyState::Diving) return;
        timerBeforeEnter = s.bird.timer;
        if (s.bird.grabbedEgg) {
            ++grabs;
            if (grabs == 1) {
                // The grab fires on the first step that carries the timer past GrabTime, at most
                // one step late.
                EXPECT_GT(s.bird.timer, EnemyBird::GrabTime);
                EXPECT_LE(s.bird.timer, EnemyBird::GrabTime + kFrameTime + 1e-5f);
                // Drawn egg first, then the bird over it.
                s.bird.draw(layers);
                const auto& queued = layers.queued(layers::Enemy);
                ASSERT_EQ(queued.size(), 2u);
                EXPECT_EQ(queued[0], &s.bird.eggSprite.sprite);
                EXPECT_EQ(queued[1], &s.bird.birdSprite.sprite);
                layers.flush();
            }
            s.bird.grabbedEgg = false;  // as the game does
        }
        if (s.bird.carryingEgg) {
            boxOnAfterGrab |= s.bird.hitBox.active;
            const sf::Vector2f egg = s.bird.eggSprite.getPosition();
            // While carrying, the egg hangs 45 below the bird, eggPoint follows the bird, and the
            // egg is drawn at a fifth of full size.
            eggMisplaced |= egg != s.bird.position + sf::Vector2f(0, 45) || s.bird.eggPoint != s.bird.position ||
                            s.bird.eggSprite.getScale() != sf::Vector2f(0.2f, 0.2f);
        }
    });
    EXPECT_EQ(grabs, 1);
    EXPECT_FALSE(boxOnAfterGrab) << "nothing can hit the bird once it has an egg";
    EXPECT_FALSE(eggMisplaced) << "the egg hangs 45 below the bird at a fifth of its size";
    // With no years the swoop lasts SwoopTime, within one step.
    EXPECT_NEAR(timerBeforeEnter, EnemyBird::SwoopTime, kFrameTime + 1e-4f);

    // A fresh approach, empty-handed.
    EXPECT_EQ(s.bird.state, EnemyState::Entering);
    // Each swoop ends in a fresh entry from phase -10 with the dive, timer, egg and facing all
    // reset.
    EXPECT_EQ(s.bird.phase, -10.f);
    EXPECT_EQ(s.bird.timer, 0.f);
    EXPECT_EQ(s.bird.dive, 0.f);
    EXPECT_FALSE(s.bird.carryingEgg);
    EXPECT_EQ(s.bird.eggPoint, sf::Vector2f(0, 0));
    EXPECT_EQ(s.bird.eggSprite.getScale(), sf::Vector2f(0, 0));
    EXPECT_EQ(s.bird.birdSprite.getScale(), sf::Vector2f(0.5f, 0.5f));
    EXPECT_EQ(s.bird.birdSprite.sprite.getRotation(), 0.f);
    s.bird.draw(layers);
    EXPECT_EQ(layers.queued(layers::Enemy).size(), 1u) << "no egg drawn";
    layers.flush();
}

// --- Thrown items ----------------------------------------------------------------

TEST(EnemyBird, FoodStopsASwoopForTwoSecondsLessItsRunAndOnlyRestylesTheEnteringBird) {
    EnemyScene s;
    constexpr int years = 2;  // points and pace x 1.2
    s.t.game->yearsPassed = years;
    s.ui.score = 1000.f;
    s.swoopReady();
    // Half a second into the swoop, so the meal can be seen to include the swoop's time.
    s.runUntil([&] { return s.bird.timer >= 0.5f; });
    const float swoopRan = s.bird.timer;
    const sf::Vector2f velocityBefore = s.bird.velocity;
    const int marks = s.count<scoreParticle>();

    s.bird.hitByItem(1.f, 300.f, -100.f);
    EXPECT_EQ(s.bird.state, EnemyState::Eating);
    EXPECT_EQ(s.bird.timer, swoopRan) << "the swoop's time counts towards the meal";
    // Food costs 100 points at the base rate; at 1.2 that is 120.
    EXPECT_FLOAT_EQ(s.ui.score, 1000.f - 120.f);
    EXPECT_EQ(s.ui.mistakes, 0);
    EXPECT_EQ(s.count<scoreParticle>(), marks + 1);
    EXPECT_EQ(s.bird.velocity, velocityBefore);
    // Frame 4 starts the eating frames, which stay at 4 or above until it hovers again.
    EXPECT_EQ(s.bird.animation.frame, 4);
    EXPECT_TRUE(s.bird.hitBox.active) << "it can still be knocked while it eats";

    bool turned = false;
    bool offFigure = false;
    const float eating = s.runUntil([&] { return s.bird.state == EnemyState::Hovering; }, 10.f, [&] {
        turned |= s.bird.birdSprite.getScale().x > 0.f;
        const sf::Vector2f expected = figureOfEight(s.bird.phase, 100.f);
        offFigure |= std::abs(s.bird.position.x - expected.x) > 1e-3f || std::abs(s.bird.position.y - expected.y) > 1e-3f;
        if (s.bird.state == EnemyState::Eating) {
            EXPECT_GE(s.bird.animation.frame, 4);
        }
    });
    // Within one scaled step.
    EXPECT_NEAR(eating * yearFactor(years), EnemyBird::EatingTime - swoopRan, kFrameTime * yearFactor(years));
    EXPECT_FALSE(turned) << "keeps facing left until it next enters";
    EXPECT_FALSE(offFigure) << "eats on the figure, without sinking further";
    EXPECT_EQ(s.bird.animation.frame, 0);
    EXPECT_EQ(s.bird.animation.fps, 5.f);
    EXPECT_EQ(s.bird.timer, 0.f);
    s.bird.update(kFrameTime);
    // Even after the next update in Hovering the bird still faces left.
    EXPECT_LT(s.bird.birdSprite.getScale().x, 0.f);

    // The entering bird takes the food but flies on.
    s.bird.state = EnemyState::Entering;
    // Phase -5 is halfway along the entry, which runs from -10 to 0.
    s.bird.phase = -5.f;
    s.bird.update(kFrameTime);
    const float xBefore = s.bird.position.x;
    s.bird.hitByItem(1.f, 0.f, 0.f);
    EXPECT_EQ(s.bird.state, EnemyState::Entering);
    EXPECT_EQ(s.bird.animation.frame, 4);
    s.bird.update(kFrameTime);
    // The entering bird only switches to eating frames; it keeps flying right and still reaches
    // Hovering.
    EXPECT_GT(s.bird.position.x, xBefore);
    EXPECT_EQ(s.bird.state, EnemyState::Entering);
    s.runUntil([&] { return s.bird.state != EnemyState::Entering; });
    EXPECT_EQ(s.bird.state, EnemyState::Hovering);
    EXPECT_EQ(s.bird.animation.frame, 0) << "flying frames again once it hovers";
}

TEST(EnemyBird, AHarmfulItemKnocksItDownInFeathersAndAwayFor7To21ScaledSeconds) {
    EnemyScene s;
    // Two years: a knock earns 50 x 1.2 = 60.
    s.t.game->yearsPassed = 2;
    s.ui.score = 100.f;
    s.hovering();
    const sf::Vector2f hitAt = s.bird.position;
    const int marks = s.count<scoreParticle>();
    const int feathersBefore = s.count<feather>();

    s.bird.hitByItem(-1.f, 300.f, -200.f);
    EXPECT_EQ(s.bird.state, EnemyState::Knocked);
    EXPECT_FALSE(s.bird.hitBox.active);
    EXPECT_EQ(s.bird.animation.frame, 2);
    EXPECT_EQ(s.bird.animation.fps, 10.f);
    EXPECT_FLOAT_EQ(s.ui.score, 100.f + 60.f);
    EXPECT_EQ(s.ui.mistakes, 0);
    EXPECT_EQ(s.count<scoreParticle>(), marks + 1);

    s.bird.update(kFrameTime);
    EXPECT_EQ(s.bird.state, EnemyState::Away) << "knocked lasts one update";
    // The knock keeps 40 % of the item's velocity, (300, -200) becoming (120, -80); the negative y
    // makes it rise first.
    EXPECT_FLOAT_EQ(s.bird.velocity.x, 120.f) << "40 % of the item's velocity";
    EXPECT_FLOAT_EQ(s.bird.velocity.y, -80.f);
    // A hundred feathers start at the point where the item hit.
    EXPECT_EQ(s.count<feather>(), feathersBefore + 100);
    for (const auto& p : s.t.game->particles().particles()) {
        const auto* f = dynamic_cast<const feather*>(p.get());
        if (!f) continue;
        EXPECT_LT(f->red, 200.f) << "tinted feathers";
        EXPECT_EQ(f->position, hitAt);
    }
    const float wait = -s.bird.timer;
    EXPECT_EQ(wait, std::floor(wait));

    // It rises a little, then falls tumbling.
    float highest = s.bird.position.y;
    std::set<int> angles;
    s.runUntil([&] { return s.bird.state != EnemyState::Away; }, 30.f, [&] {
        highest = std::min(highest, s.bird.position.y);
        // Rotation is grouped into 30-degree buckets; ten or more of the twelve means a near-full
        // turn.
        angles.insert(static_cast<int>(s.bird.birdSprite.sprite.getRotation()) / 30);
    });
    EXPECT_LT(highest, hitAt.y);
    EXPECT_GT(s.bird.velocity.y, 1000.f) << "falling under gravity";
    EXPECT_GE(angles.size(), 10u) << "tumbles all the way round";
    EXPECT_EQ(s.bird.state, EnemyState::Entering);

    std::set<int> waits;
    // Over 200 seeds the drawn wait after a knock must reach both 7 and 21.
    for (unsigned seed = 1; seed <= 200; ++seed) {
        s.hovering();
        std::srand(seed);
        s.bird.hitByItem(-1.f, 0.f, 0.f);
        s.bird.update(kFrameTime);
        waits.insert(static_cast<int>(-s.bird.timer));
    }
    EXPECT_EQ(*waits.begin(), 7);
    EXPECT_EQ(*waits.rbegin(), 21);
}

TEST(EnemyBird, ScoreNeverGoesBelowZeroAndNoHitCountsAMistake) {
    EnemyScene s;
    const struct {
        float score;
        int years;
        float sign;
        float expected;
    } cases[] = {
        {500.f, 0, 1.f, 400.f}, {30.f, 0, 1.f, 0.f}, {100.f, 5, 1.f, 0.f},
        {0.f, 0, 1.f, 0.f},     {0.f, 0, -1.f, 50.f}, {10.f, 5, 0.f, 85.f},  // sign 0 is harmful
    };
    for (const auto& c : cases) {
        s.hovering();
        s.t.game->yearsPassed = c.years;
        s.ui.score = c.score;
        s.bird.hitByItem(c.sign, 0.f, 0.f);
        EXPECT_FLOAT_EQ(s.ui.score, c.expected) << "score " << c.score << " sign " << c.sign;
        EXPECT_EQ(s.ui.mistakes, 0);
    }
}

TEST(EnemyBird, BrokenOrStillItemVelocitiesNeverMakeNaN) {
    EnemyScene s;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A still item, a NaN component and infinite components must all leave the position and box
    // finite over the fall and the whole wait.
    const sf::Vector2f velocities[] = {{0, 0}, {nan, 10}, {inf, -inf}};
    for (const sf::Vector2f v : velocities) {
        s.hovering();
        s.bird.hitByItem(-1.f, v.x, v.y);
        bool finite = true;
        // 25 seconds covers the longest wait of 21, so the bird comes back and is checked again
        // after its return.
        s.runUntil([] { return false; }, 25.f, [&] {
            finite &= std::isfinite(s.bird.position.x) && std::isfinite(s.bird.position.y) &&
                      std::isfinite(s.bird.hitBox.position.x) && std::isfinite(s.bird.hitBox.position.y);
        });
        EXPECT_TRUE(finite) << v.x << "," << v.y;
        s.bird.update(0.f);  // a zero step changes nothing
        EXPECT_TRUE(std::isfinite(s.bird.position.x) && std::isfinite(s.bird.position.y));
    }
}

TEST(EnemyBird, WithoutItsPictureItIsInvisibleButStillHittable) {
    // With no pictures the bird falls back to a fixed round box of 128 with its centre at the
    // origin of 64.
    ScopedAssetFolder folder;  // no pictures at all
    EnemyScene s;
    ASSERT_FALSE(s.bird.birdTexture.usable());
    EXPECT_EQ(s.bird.hitBox.size, sf::Vector2f(128, 128));
    EXPECT_EQ(s.bird.hitBox.origin, sf::Vector2f(64, 64));
    EXPECT_TRUE(s.bird.hitBox.round);

    s.hovering();
    HitBox item;
    item.size = {20, 20};
    item.origin = {10, 10};
    item.round = true;
    item.active = true;
    item.position = s.bird.position + sf::Vector2f(60, 0);
    // The radii add up to 64 + 10 = 74. An item 60 away touches and one 80 away does not.
    EXPECT_TRUE(HitBox::touches(s.bird.hitBox, item)) << "a box of 128 reaches 60 + 10 away";
    item.position = s.bird.position + sf::Vector2f(80, 0);
    EXPECT_FALSE(HitBox::touches(s.bird.hitBox, item));

    // Even while carrying an egg, nothing is queued when the pictures are missing.
    s.bird.carryingEgg = true;
    s.bird.draw(s.t.layers);
    EXPECT_EQ(s.t.layers.queued(layers::Enemy).size(), 0u);
    s.t.layers.flush();
    s.bird.carryingEgg = false;

    // Play goes on: knocked, away and back.
    s.bird.hitByItem(-1.f, 100.f, 0.f);
    const float back = s.runUntil([&] { return s.bird.state == EnemyState::Hovering; }, 40.f);
    EXPECT_GT(back, 0.f);
    EXPECT_TRUE(s.bird.hitBox.active);
}

// --- The game's side of a theft --------------------------------------------------

struct TheftScene : EnemyScene {
    Colony& colony;
    TheftScene() : colony(t.game->colony()) {
        // Two whole frames run before the score and mistakes are set, so those frames do not
        // change the values the cases check.
        t.frames(2);
        t.game->yearsPassed = 1;  // points x 1.1
        ui.score = 1000.f;
        ui.mistakes = 0;
    }
    // The swoop just before the grab.
    void aboutToGrab() {
        bird.state = EnemyState::Diving;
        bird.dive = EnemyBird::DiveBottom;
        // Half a step before GrabTime, so the next frame's update crosses it and grabs.
        bird.timer = EnemyBird::GrabTime - kFrameTime / 2;
    }
    void takeAllEggs() {
        // At most 20 removals, and then the count is forced to zero in any case.
        for (int i = 0; i < 20 && colony.eggsRemaining > 0; ++i) colony.removeEgg();
        colony.eggsRemaining = 0;
    }
    // The year ends when the nest is empty; one young bird keeps it going.
    void keepYearOpen() {
        // The game ends the year when the nest is empty; one hatchling keeps it going.
        if (colony.hatchlingsInNest < 1) colony.hatchlingsInNest = 1;
    }
};

TEST(EnemyTheft, AStolenEggCostsTheColonyAnEgg500PointsAndAMistake) {
    TheftScene s;
    const int eggs = s.colony.eggsRemaining;
    ASSERT_GE(eggs, 1);
    s.aboutToGrab();
    s.t.queueFrame();
    EXPECT_EQ(s.colony.eggsRemaining, eggs - 1);
    // A theft costs 500 points; at 1.1 that is 550, and it also counts one mistake.
    EXPECT_FLOAT_EQ(s.ui.score, 1000.f - 550.f);
    EXPECT_EQ(s.ui.mistakes, 1);
    EXPECT_FALSE(s.bird.grabbedEgg) << "the game takes the event";
    EXPECT_TRUE(s.bird.carryingEgg);
    // The play field shows the egg under the bird.
    const auto& queued = s.t.layers.queued(layers::Enemy);
    const auto egg = std::find(queued.begin(), queued.end(), &s.bird.eggSprite.sprite);
    const auto body = std::find(queued.begin(), queued.end(), &s.bird.birdSprite.sprite);
    EXPECT_TRUE(egg != queued.end() && body != queued.end() && egg < body);
    s.t.layers.flush();

    // Half a second more of game updates brings no second theft from the same swoop.
    for (int i = 0; i < 30; ++i) s.t.game->update(kFrameTime);
    EXPECT_EQ(s.colony.eggsRemaining, eggs - 1) << "one egg per swoop";
    EXPECT_EQ(s.ui.mistakes, 1);
}

TEST(EnemyTheft, WithNoEggLeftTheGrabComesUpEmptyAndNoSwoopStarts) {
    TheftScene s;
    s.takeAllEggs();
    s.keepYearOpen();
    s.aboutToGrab();
    s.t.frame();
    // With no eggs the grab clears mayAttack, takes nothing, and costs no points or mistakes.
    EXPECT_FALSE(s.bird.mayAttack);
    EXPECT_FALSE(s.bird.grabbedEgg);
    EXPECT_FALSE(s.bird.carryingEgg) << "it flies off with nothing";
    EXPECT_FLOAT_EQ(s.ui.score, 1000.f);
    EXPECT_EQ(s.ui.mistakes, 0);
}

TEST(EnemyTheft, AtTheBottomItSwoopsOnlyWhileTheColonyHasEggs) {
    for (const bool eggsLeft : {true, false}) {
        TheftScene s;
        if (!eggsLeft) s.takeAllEggs();
        s.bird.state = EnemyState::Hovering;
        s.bird.dive = EnemyBird::DiveBottom;
        s.bird.phase = 0.f;
        bool swooped = false;
        for (int i = 0; i < 600 && !swooped; ++i) {  // 10 s: three windows
            // Refreshed every frame, because the game may empty the nest and end the year
            // mid-loop.
            s.keepYearOpen();
            s.t.game->update(kFrameTime);
            swooped = s.bird.state == EnemyState::Diving;
        }
        EXPECT_EQ(swooped, eggsLeft);
        // The game keeps mayAttack in step with whether eggs remain.
        EXPECT_EQ(s.bird.mayAttack, eggsLeft);
    }
}

}  // namespace
