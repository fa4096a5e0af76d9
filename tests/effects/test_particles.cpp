// SPDX-License-Identifier: MIT
#include "effects/ParticleSystem.h"

#include "loading/AssetPath.h"
#include "kit/DrawLayers.h"
#include "support/ScopedAssetFolder.h"
#include "support/TestGame.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// A particle system on the real pictures and the bold font, with a draw
// queue of its own. Needs an X display.
struct ParticleFixture : ::testing::Test {
    // Loaded in SetUp from the real asset folder; the particle system is built on this font, so
    // score marks get their numbers in it.
    sf::Font font;
    // A small 64 by 64 target: the tests read the draw queue and particle state, not the pixels
    // drawn into it.
    sf::RenderTexture target;
    // Held by pointer because both must be built in SetUp, after the target exists and the font is
    // loaded.
    std::unique_ptr<DrawLayers> layers;
    std::unique_ptr<ParticleSystem> system;

    void SetUp() override {
        // Seeds std::rand so that anything a spawn draws from it comes out the same on every run.
        std::srand(kSeed);
        font.loadFromFile(assetPath("Arial black.ttf"));
        ASSERT_TRUE(target.create(64, 64));
        layers = std::make_unique<DrawLayers>(target);
        system = std::make_unique<ParticleSystem>(font);
    }
    // Flushes whatever a test left queued, so nothing outlives the fixture's target.
    void TearDown() override { layers->flush(); }

    // The newest particle is at the back of the list, so this returns the one just spawned, as the
    // kind the test expects.
    template <class Kind>
    Kind& last() {
        Kind* p = dynamic_cast<Kind*>(system->particles().back().get());
        EXPECT_NE(p, nullptr);
        return *p;
    }
};

using ParticleSystemTest = ParticleFixture;

// Splashes sit at indices 0, 2 and 4, score marks at 1 and 3; the marks outlive the splashes, so
// they are the survivors watched here.
TEST_F(ParticleSystemTest, ParticlesExpiringTogetherLeaveTheOthersInOrderUpdatedOnce) {
    system->spawnSplash(700, 500, 0, 0);
    system->spawnScore(50, 100, 100);
    system->spawnSplash(800, 500, 0, 0);
    system->spawnScore(-20, 200, 100);
    system->spawnSplash(900, 500, 0, 0);
    const particle* survivors[] = {system->particles()[1].get(), system->particles()[3].get()};

    constexpr float dt = 0.1f;
    // Stops at the first update in which any particle expires, at most 30 updates (3 s); the check
    // below then needs all three splashes gone in that same update.
    for (int update = 0; update < 30 && system->liveCount() == 5; ++update) {
        const float before[] = {survivors[0]->remaining, survivors[1]->remaining};
        system->update(dt);
        // Exact equality: each survivor must lose dt once per update, so one skipped or updated
        // twice while others are removed fails here.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(survivors[i]->remaining, before[i] - dt) << i;
    }
    ASSERT_EQ(system->liveCount(), 2u) << "the three splashes end in the same update";
    EXPECT_EQ(system->particles()[0].get(), survivors[0]);
    EXPECT_EQ(system->particles()[1].get(), survivors[1]);
}

// Layer follows the splash's depth y, clamped to 0..300; a positive horizontal velocity mirrors
// the splash, while zero or negative does not.
TEST_F(ParticleSystemTest, SplashesAreMirroredByDirectionAndLayeredByDepthWithinTheQueue) {
    const struct {
        float y, vx;
        int layer;
        bool mirrored;
    } cases[] = {
        {430, -40, 80, false},  // the pond's far line
        {680, 40, 300, true},   // 355 by depth, clamped to the front
        {200, 0, 0, false},     // -173 by depth, clamped to the back
        {555, 1, 217, true},
    };
    for (const auto& c : cases) {
        system->spawnSplash(600, c.y, c.vx, 0);
        splashParticle& splash = last<splashParticle>();
        // Layer and scale are read after one short update.
        system->update(0.01f);
        EXPECT_EQ(splash.entity.layer, c.layer) << "y " << c.y;
        EXPECT_EQ(splash.entity.getScale().x < 0.f, c.mirrored) << "vx " << c.vx;
        EXPECT_EQ(splash.entity.sprite.getColor(), sf::Color(255, 255, 255, 180));
    }
}

// At half its life x is 600 - 20 * 0.5 = 590, so the splash drifts at a fifth of vx (-100 / 5);
// its depth rises at a fifth of vy, 10 units a second.
TEST_F(ParticleSystemTest, ASplashHopsUpFromItsLineAndEndsAfterItsSeventhFrame) {
    system->spawnSplash(600, 500, -100, 50);  // drifts left and up by a fifth
    splashParticle& splash = last<splashParticle>();
    EXPECT_EQ(splash.entity.sprite.getOrigin(), sf::Vector2f(88, 57));
    constexpr float dt = 0.125f;
    for (int i = 0; i < 4; ++i) system->update(dt);  // half its life
    EXPECT_FLOAT_EQ(splash.entity.getPosition().x, 600 - 20 * 0.5f);
    EXPECT_NEAR(splash.entity.getPosition().y, 500 - 50, 1e-3f) << "top of the hop, on the line it was thrown from";
    EXPECT_FLOAT_EQ(splash.position.y, 500 - 10 * 0.5f) << "the depth moves with the velocity";
    int updates = 4;
    // Bounded at 40 updates (5 s) so a splash that never ends fails instead of hanging; while
    // alive its frame stays at 5 or below.
    while (system->liveCount() > 0 && updates < 40) {
        EXPECT_LE(splash.animation.frame, 5);
        system->update(dt);
        ++updates;
    }
    // The seventh frame shows once a whole second has passed (to within a frame).
    EXPECT_GE(updates * dt, 1.f);
    EXPECT_LE(updates * dt, 1.f + dt);
}

// Amounts are floored first: 0.5 becomes 0 and shows no mark, -0.5 becomes -1; large amounts print
// in the stream's default six significant digits.
TEST_F(ParticleSystemTest, ScoreMarksShowTheFlooredAmountOnThePlusOrMinusPicture) {
    const struct {
        float amount;
        const char* shown;  // nullptr: no mark
        bool plus;
    } cases[] = {{0.5f, nullptr, false}, {0.f, nullptr, false},  {-0.5f, "-1", false},
                 {120.9f, "120", true},  {-100.f, "-100", false}, {1234567.f, "1.23457e+06", true}};
    for (const auto& c : cases) {
        // The live count before and after tells whether the spawn made a mark at all.
        const std::size_t before = system->liveCount();
        system->spawnScore(c.amount, 300, 200);
        if (!c.shown) {
            EXPECT_EQ(system->liveCount(), before) << c.amount;
            continue;
        }
        ASSERT_EQ(system->liveCount(), before + 1) << c.amount;
        scoreParticle& mark = last<scoreParticle>();
        EXPECT_EQ(mark.text.text.getString().toAnsiString(), c.shown);
        EXPECT_EQ(mark.entity.sprite.getTexture(),
                  (c.plus ? system->plusPicture() : system->minusPicture()).get());
    }
}

// Two updates of 0.75 s are half the mark's 3 s life; at that point it is at half its full scale
// and still at the spot where it was won.
TEST_F(ParticleSystemTest, AScoreMarkGrowsInPlaceOpaqueThenFadesAtTheEndAndQueuesPictureThenNumber) {
    system->spawnScore(75, 300, 200);
    scoreParticle& mark = last<scoreParticle>();
    auto expectOpacity = [&mark](sf::Uint8 alpha, const char* when) {
        EXPECT_EQ(mark.entity.sprite.getColor(), sf::Color(255, 255, 255, alpha)) << when;
        EXPECT_EQ(mark.text.text.getFillColor(), sf::Color(255, 255, 255, alpha)) << when;
        EXPECT_EQ(mark.text.text.getOutlineColor().a, alpha) << when;
    };
    system->update(0.75f);
    system->update(0.75f);  // half its life
    for (const sf::Transformable* part : {static_cast<const sf::Transformable*>(&mark.entity.sprite),
                                          static_cast<const sf::Transformable*>(&mark.text.text)}) {
        EXPECT_EQ(part->getScale(), sf::Vector2f(0.5f, 0.5f));
        EXPECT_EQ(part->getPosition(), sf::Vector2f(300, 200));
    }
    expectOpacity(255, "half its life: opaque, so it reads over anything");
    EXPECT_GT(mark.text.text.getOutlineThickness(), 0.f) << "the number has an edge";

    system->draw(*layers);
    // Score marks queue on layer 300, picture first, then number, so the number is drawn over its
    // picture.
    const auto& top = layers->queued(300);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0], &mark.entity.sprite);
    EXPECT_EQ(top[1], &mark.text.text);
    layers->flush();

    // Total 2.625 s leaves 0.375 s, an eighth of 3 s; being halfway through the fade means it
    // spans the last 0.75 s, and 255 * 0.5 truncates to 127.
    system->update(1.125f);  // halfway through the fade at the end
    expectOpacity(127, "an eighth of its life left");
    system->update(0.375f);
    EXPECT_EQ(system->liveCount(), 1u) << "exactly 0 left is not yet expired";
    system->update(0.001f);
    EXPECT_EQ(system->liveCount(), 0u);
}

// A mark won or lost at the view's edge (the leftmost nest slot, the thief
// coming in, the grown bird leaving at the top left) shows whole at its full
// size; one well inside stays where it was won.
TEST_F(ParticleSystemTest, AScoreMarkNearTheViewsEdgeIsDrawnWholeInsideTheView) {
    // The edge cases include a spot outside the view (-40, 800); the mark must still end up drawn
    // wholly inside these bounds.
    const sf::FloatRect view{0.f, 0.f, 1280.f, 720.f};
    const struct {
        float amount;
        sf::Vector2f at;
    } cases[] = {{-50.f, {35.f, 495.f}},  {55.f, {2.f, 260.f}},    {500.f, {140.f, 100.f}},
                 {-1000.f, {1279.f, 0.f}}, {-100.f, {640.f, 719.f}}, {100.f, {-40.f, 800.f}}};
    for (const auto& c : cases) {
        system->spawnScore(c.amount, c.at.x, c.at.y);
        scoreParticle& mark = last<scoreParticle>();
        EXPECT_EQ(mark.position, c.at) << "it was won there";
        // Just short of Lifetime the mark is nearly full size and still alive, its largest drawn
        // bounds.
        system->update(scoreParticle::Lifetime - 0.001f);  // all but full size
        for (const sf::FloatRect& drawn : {mark.entity.sprite.getGlobalBounds(), mark.text.text.getGlobalBounds()}) {
            SCOPED_TRACE(testing::Message() << c.amount << " at " << c.at.x << ", " << c.at.y);
            EXPECT_GT(drawn.width, 40.f) << "the mark is drawn";
            EXPECT_GE(drawn.left, view.left);
            EXPECT_GE(drawn.top, view.top);
            EXPECT_LE(drawn.left + drawn.width, view.width);
            EXPECT_LE(drawn.top + drawn.height, view.height);
        }
        // Ends this mark before the next case spawns its own.
        system->update(0.01f);
    }
    system->spawnScore(100.f, 640.f, 360.f);
    // A mark well inside the view is shown exactly where it was won.
    EXPECT_EQ(last<scoreParticle>().shownAt, sf::Vector2f(640.f, 360.f));
}

// Even indices spawn tinted feathers (base 140, 182, 123), odd ones white; each channel must land
// up to 15 below its base, alpha in 155..204.
TEST_F(ParticleSystemTest, FeathersBurstSpinningThenFallSwingingAndFadingInTheirColours) {
    constexpr int count = 200;
    for (int i = 0; i < count; ++i) system->spawnFeather(i % 2 == 0, 640, 360);
    int flipped = 0;
    for (std::size_t i = 0; i < system->liveCount(); ++i) {
        const auto& f = dynamic_cast<const feather&>(*system->particles()[i]);
        const sf::Color base = i % 2 == 0 ? sf::Color(140, 182, 123) : sf::Color(255, 255, 255);
        const sf::Color c = f.entity.sprite.getColor();
        EXPECT_TRUE(c.r >= base.r - 15 && c.r < base.r && c.g >= base.g - 15 && c.g < base.g &&
                    c.b >= base.b - 15 && c.b < base.b)
            << "feather " << i;
        EXPECT_TRUE(c.a >= 155 && c.a < 205) << "feather " << i;
        EXPECT_TRUE(f.lifetime > 2.f && f.lifetime <= 5.f) << f.lifetime;
        EXPECT_LE(std::hypot(f.velocity.x, f.velocity.y), 1000.f + 1e-2f);
        EXPECT_TRUE(std::abs(f.scale.x) >= 0.6f * 0.8f && std::abs(f.scale.x) <= 0.6f * 1.2f);
        flipped += f.scale.y < 0.f;
    }
    EXPECT_TRUE(flipped > 0 && flipped < count) << "the coin flips some feathers";

    // The burst: 0.08 s of fast spin.
    const auto& first = dynamic_cast<const feather&>(*system->particles()[0]);
    // 180 degrees in 0.05 s is a spin of 3600 degrees a second during the burst.
    const float phase = first.phase;
    system->update(0.05f);
    EXPECT_FLOAT_EQ(first.phase, phase + 180.f);
    EXPECT_NEAR(first.entity.sprite.getRotation(), std::fmod(phase + 180.f, 360.f), 1e-3f);

    // The second 0.05 s takes the feathers past the 0.08 s burst, into the slow fall.
    system->update(0.05f);  // burst over
    for (int step = 0; step < 10; ++step) {
        std::vector<float> heights;
        for (const auto& p : system->particles()) heights.push_back(p->position.y);
        system->update(0.1f);
        ASSERT_EQ(system->liveCount(), heights.size()) << "nobody expires in the first second";
        for (std::size_t i = 0; i < heights.size(); ++i) {
            const auto& f = dynamic_cast<const feather&>(*system->particles()[i]);
            EXPECT_FLOAT_EQ(f.position.y, heights[i] + 0.5f) << "drifts down 5 units a second";
            // Alpha fades linearly with the remaining life, truncated to a byte: half the life
            // left gives half the feather's own alpha.
            EXPECT_EQ(f.entity.sprite.getColor().a, static_cast<sf::Uint8>(f.remaining / f.lifetime * f.alpha));
            // Upright feathers swing within 20 degrees of 0, flipped ones of 180.
            const float hang = f.scale.y <= 0.f ? 180.f : 0.f;
            const float rotation = f.entity.sprite.getRotation();
            // std::remainder gives the signed difference in -180..180, so a rotation of 359
            // against a hang of 0 counts as 1 degree off.
            const float off = std::abs(std::remainder(rotation - hang, 360.f));
            EXPECT_LE(off, 20.001f) << "feather " << i << " at " << rotation;
        }
    }
    // After 1.1 s, 41 more steps bring the total to 5.2 s, past the longest lifetime a feather can
    // draw.
    for (int step = 0; step < 41; ++step) system->update(0.1f);
    EXPECT_EQ(system->liveCount(), 0u) << "no feather outlives 5 s";
}

// 42 is no named state; particles must still update and draw in it like in the real ones.
TEST(ParticlesInTheGame, ParticlesRunAndDrawInEveryStateAfterTheStateStep) {
    TestGame t;
    const int states[] = {GameState::Title, GameState::Playing, GameState::YearCompleted,
                          GameState::Paused, GameState::MainMenu, 42};
    for (int state : states) {
        t.game->state = state;
        t.game->particles().spawnScore(10, 300, 300);
        const particle& mark = *t.game->particles().particles().back();
        t.queueFrame(0.5f);  // counts as 0.1 s
        // 3 s of life less the 0.1 s the frame counts as leaves 2.9 s.
        EXPECT_FLOAT_EQ(mark.remaining, 2.9f) << "state " << state;
        const auto& top = t.layers.queued(300);
        ASSERT_GE(top.size(), 2u) << "state " << state;
        // The score's number must be the last thing on layer 300, drawn after everything else
        // queued there that frame.
        EXPECT_EQ(top[top.size() - 1], &static_cast<const scoreParticle&>(mark).text.text) << "state " << state;
        t.layers.flush();
    }
}

TEST(ParticlesWithoutAssets, MissingPicturesAndFontDrawNoSpriteButParticlesExpireOnTime) {
    // An empty asset folder and an unloaded font: no picture loads, and no sprite is queued.
    ScopedAssetFolder empty;
    sf::Font missing;
    ParticleSystem system(missing);
    system.spawnSplash(600, 500, 10, 10);
    system.spawnScore(100, 300, 300);
    system.spawnFeather(true, 300, 300);
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(16, 16));
    DrawLayers layers(target);
    system.draw(layers);
    EXPECT_EQ(layers.queuedCount(), 1u) << "only the (empty) number of the score mark";
    layers.flush();

    // 9 updates of 0.125 s make 1.125 s: only the splash has ended; 40 more reach 6.125 s, past
    // both the mark's 3 s and a feather's 5 s.
    for (int i = 0; i < 9; ++i) system.update(0.125f);
    EXPECT_EQ(system.liveCount(), 2u) << "the splash still ends after a second";
    for (int i = 0; i < 40; ++i) system.update(0.125f);
    EXPECT_EQ(system.liveCount(), 0u);
}

}  // namespace
