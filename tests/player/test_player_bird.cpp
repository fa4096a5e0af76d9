// SPDX-License-Identifier: MIT
#include "player/PlayerBird.h"

#include "audio/SoundBank.h"
#include "effects/ParticleSystem.h"
#include "kit/DrawLayers.h"
#include "kit/Geometry.h"
#include "kit/HitBox.h"
#include "support/Checks.h"
#include "support/ScopedAssetFolder.h"
#include "support/SoundStarts.h"
#include "support/TestGame.h"
#include "app/Layers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The head's place at rest. Head and target positions in the drag tests are measured from here.
const sf::Vector2f kRest{961, 350};
// The body's position, the fixed end of the neck in the neck test.
const sf::Vector2f kBody{980, 515};
// Every aim presses here, and each drag is an offset from this point.
const sf::Vector2f kPress{600, 400};

// The real game in play, driven through press, drag and release.
struct BirdScenario {
    TestGame t;
    // bird refers into t's game, so t must be built first. The member order above ensures that.
    PlayerBird& bird;

    explicit BirdScenario(bool carrying = false) : bird(t.game->player()) {
        t.game->state = GameState::Playing;
        restart(carrying);
    }

    // A fresh game, the cursor parked and the tap armed.
    void restart(bool carrying = false) {
        // Lifting any press left from the last case makes the next press a fresh tap.
        t.release();
        t.game->startNewGame();
        // carrying is set after startNewGame, because a new game clears it, as the mid-pull test
        // below shows.
        bird.carrying = carrying;
        t.frames(2);
        // The sounds are hushed after the settling frames, so that started() checks sounds from
        // this case only.
        hush(t.game->sounds());
    }

    // The press gets one frame of its own before the drag, and three more frames let the aim be
    // read before the caller looks.
    void aim(sf::Vector2f drag, sf::Vector2f from = kPress) {
        t.press(from.x, from.y);
        t.frame();
        t.dragTo(from.x + drag.x, from.y + drag.y);
        t.frames(3);
    }

    // The leading :: calls the free function rather than this member of the same name.
    bool started(int sound) { return ::started(t.game->sounds().sound(sound)); }

    // Only particles whose dynamic type is splashParticle are counted; other kinds are ignored.
    int splashes() const {
        int count = 0;
        for (const auto& p : t.game->particles().particles())
            count += dynamic_cast<const splashParticle*>(p.get()) != nullptr;
        return count;
    }
};

// Gives the unit vector along v. v must not be zero, and every caller passes a non-zero drag.
sf::Vector2f direction(sf::Vector2f v) { return v / vectorLength(v); }

TEST(PlayerBird, DragsOf15OrLessCancelWithoutAStrike) {
    BirdScenario s;
    const struct {
        sf::Vector2f drag;
        bool strikes;
    } cases[] = {{{15, 0}, false}, {{-9, 12}, false}, {{0, 0}, false}, {{16, 0}, true}, {{0, -16}, true}};
    for (const auto& c : cases) {
        s.restart();
        s.aim(c.drag);
        EXPECT_EQ(s.bird.state, PlayerState::Aiming);
        EXPECT_TRUE(s.started(Sfx::RubberBandPull)) << "the pull sound plays at the press";
        s.t.release();
        s.t.frame();
        const std::string where = "drag " + std::to_string(c.drag.x) + "," + std::to_string(c.drag.y);
        EXPECT_EQ(s.bird.state, c.strikes ? PlayerState::Striking : PlayerState::Idle) << where;
        EXPECT_EQ(s.started(Sfx::Bojoing), c.strikes) << where;
        // Only cancelled drags go on: the head frame, the pull and, one frame later, the head's
        // place must all be back at rest.
        if (c.strikes) continue;
        EXPECT_EQ(s.bird.headAnimation.frame, PlayerBird::RestFrame) << where;
        EXPECT_EQ(s.bird.pull, sf::Vector2f(0, 0)) << where;
        s.t.frame();
        EXPECT_EQ(s.bird.headPosition, kRest) << where;
    }
}

TEST(PlayerBird, TheHeadFollowsTheDragUpToTheLimitAndTheTargetLiesOppositeFartherOut) {
    const struct {
        sf::Vector2f drag;
        bool carrying;
        float pull, reach;
    } cases[] = {
        {{500, 0}, false, 200, 600},   {{300, 400}, false, 200, 600}, {{120, -50}, false, 130, 390},
        {{-500, 0}, true, 180, 216},   {{0, -300}, true, 180, 216},   {{-60, 80}, true, 100, 120},
    };
    BirdScenario s;
    for (const auto& c : cases) {
        s.restart(c.carrying);
        s.aim(c.drag);
        const std::string what = "drag " + std::to_string(c.drag.x) + "," + std::to_string(c.drag.y);
        EXPECT_NEAR(s.bird.pullLength, c.pull, 1e-3f) << what;
        expectNear(s.bird.headPosition, kRest + direction(c.drag) * c.pull, what + " head");
        // The head moves with the drag, and the target lies on the opposite side of rest.
        expectNear(s.bird.targetPosition, kRest - direction(c.drag) * c.reach, what + " target");
        expectNear(s.bird.crosshair.getPosition(), s.bird.targetPosition, what + " crosshair");
    }
}

TEST(PlayerBird, TheHeadFacesTheStrikeMirroredUnlessDraggedRightAndTheBeakCarriesTheCatchBox) {
    const struct {
        sf::Vector2f drag;
        bool mirrored;
        float angle;
        sf::Vector2f beak;  // catch box centre relative to the head
    } cases[] = {
        {{100, 0}, false, 0, {-35, 20}},          // strike left: the picture as drawn
        {{100, 100}, false, 45, {-38.891f, -10.607f}},
        {{-100, 0}, true, 0, {35, 20}},           // strike right: mirrored
        {{0, -100}, true, 90, {-20, 35}},         // straight down: mirrored
        {{-60, 80}, true, 306.8699f, {37, -16}},
        {{3, 4}, false, 0, {-35, 20}},            // 5 or less: level
    };
    BirdScenario s;
    for (const auto& c : cases) {
        s.restart();
        s.aim(c.drag);
        const std::string what = "drag " + std::to_string(c.drag.x) + "," + std::to_string(c.drag.y);
        EXPECT_EQ(s.bird.head.getScale(), sf::Vector2f(c.mirrored ? -0.5f : 0.5f, 0.5f)) << what;
        EXPECT_NEAR(s.bird.head.sprite.getRotation(), c.angle, 1e-3f) << what;
        expectNear(s.bird.catchBox.position - s.bird.headPosition, c.beak, what + " beak");
        // Aiming alone never turns the catch box on.
        EXPECT_FALSE(s.bird.catchBox.active) << what;
    }
}

TEST(PlayerBird, TheArrowGrowsFromGreenToRedTwiceThePullLongAndHidesAtTheStrike) {
    const struct {
        sf::Vector2f drag;
        bool carrying;
        sf::Color colour;
        sf::Vector2f extent;  // on screen, after the rotation
    } cases[] = {
        {{100, 0}, false, {127, 127, 0, 204}, {200, 25}},
        {{0, 300}, false, {255, 0, 0, 204}, {50, 400}},
        {{-300, 0}, true, {229, 25, 0, 204}, {360, 45}},
    };
    BirdScenario s;
    for (const auto& c : cases) {
        s.restart(c.carrying);
        s.aim(c.drag);
        EXPECT_EQ(s.bird.arrow.sprite.getColor(), c.colour);
        expectNear(s.bird.arrow.globalSize(), c.extent, "arrow", 1e-2f);
        expectNear(s.bird.arrow.getPosition(), kRest, "arrow centre");
        s.t.release();
        s.t.frame();
        // The arrow is hidden through alpha 0 from the release frame on.
        EXPECT_EQ(s.bird.arrow.sprite.getColor().a, 0);
    }
}

TEST(PlayerBird, AStrikeStoppedAtTheRightOrBottomEdgeShowsFrame4AndCatchesNothing) {
    const struct {
        sf::Vector2f drag;
        sf::Vector2f stop;  // where the head ends
        bool edge;
    } cases[] = {
        {{-150, 0}, {1240, 350}, true},
        {{0, -150}, {961, 680}, true},
        {{-150, -150}, {1240, 680}, true},
        {{100, 0}, {661, 350}, false},
    };
    BirdScenario s;
    for (const auto& c : cases) {
        s.restart();
        s.aim(c.drag);
        s.t.release();
        int catching = 0;
        // Runs frames until the head returns, at most 30 of them, counting the updates in which
        // the catch box was on.
        for (int i = 0; i < 30 && s.bird.state != PlayerState::Returning; ++i) {
            s.t.frame();
            catching += s.bird.catchBox.active;
        }
        const std::string what = "drag " + std::to_string(c.drag.x) + "," + std::to_string(c.drag.y);
        ASSERT_EQ(s.bird.state, PlayerState::Returning) << what;
        expectNear(s.bird.headPosition, c.stop, what);
        EXPECT_EQ(s.bird.headAnimation.frame, c.edge ? PlayerBird::EdgeFrame : PlayerBird::StrikeFrame) << what;
        // A strike stopped at an edge never catches. One that reaches its target catches in
        // exactly one update.
        EXPECT_EQ(catching, c.edge ? 0 : 1) << what;
    }
}

TEST(PlayerBird, AStrikeIntoThePondSplashesOnceLateInItsFlightAndNeverWhileCarrying) {
    const struct {
        sf::Vector2f drag;
        bool carrying;
        int splashes;
    } cases[] = {
        {{60, -80}, false, 1},   // ends at (781, 590), well inside the pond
        {{30, -40}, false, 1},   // enters the pond near its end
        {{0, -180}, true, 0},    // inside the pond, but carrying
        {{100, 0}, false, 0},    // ends above the pond
    };
    BirdScenario s;
    for (const auto& c : cases) {
        s.restart(c.carrying);
        // Splashes from the previous case must die out before counting starts; the wait is at most
        // 120 frames.
        for (int i = 0; i < 120 && s.splashes() > 0; ++i) s.t.frame();  // earlier splashes run out
        ASSERT_EQ(s.splashes(), 0);
        s.aim(c.drag);
        s.t.release();
        int frames = 0;
        // The splash count is compared before and after every frame, so the checks run in the very
        // frame a splash appears.
        while (s.bird.state != PlayerState::Idle && frames < 120) {
            const int seen = s.splashes();
            s.t.frame();
            ++frames;
            if (s.splashes() > seen) {
                EXPECT_GT(s.bird.stateTime, 0.7f * s.bird.strikeDuration) << "late in the flight";
                EXPECT_TRUE(s.started(Sfx::Splash));
                const particle& splash = *s.t.game->particles().particles().back();
                EXPECT_LT(vectorLength(splash.position - sf::Vector2f(900, 1350)), 900.f);
            }
        }
        EXPECT_EQ(s.splashes(), c.splashes)
            << "drag " << c.drag.x << "," << c.drag.y << (c.carrying ? " carrying" : "");
        // The splashed flag is false again once the bird is idle.
        EXPECT_FALSE(s.bird.splashed);
    }
}

TEST(PlayerBird, TheCatchBoxIsOnForExactlyTheUpdateInWhichTheStrikeEndsWhateverTheFrameTime) {
    // The long frames reach 0.5 s, and a frame longer than 0.1 s moves the strike by only 0.1 s,
    // as the long-frame test shows. Even so, the strike must end in one update with the box on for
    // that update alone.
    const float frameTimes[] = {1.f / 60, 1.f / 30, 0.05f, 0.07f, 0.1f, 0.5f};
    BirdScenario s;
    for (bool carrying : {false, true}) {
        for (float dt : frameTimes) {
            s.restart(carrying);
            s.aim({100, 0});
            s.t.release();
            int catching = 0;
            int updates = 0;
            while (s.bird.state != PlayerState::Idle && updates < 200) {
                const PlayerState before = s.bird.state;
                s.t.frame(dt);
                ++updates;
                // The strike ends in the update that takes the state from Striking to Returning.
                // The box must be on in that update and in no other, and never while carrying.
                const bool strikeEnded = before == PlayerState::Striking && s.bird.state == PlayerState::Returning;
                EXPECT_EQ(s.bird.catchBox.active, strikeEnded && !carrying) << "dt " << dt << " update " << updates;
                catching += s.bird.catchBox.active;
                if (strikeEnded) {
                    expectNear(s.bird.headPosition, s.bird.targetPosition, "the strike ends on its target");
                    expectNear(s.bird.catchBox.position - s.bird.headPosition, {-35, 20}, "beak");
                }
            }
            EXPECT_EQ(catching, carrying ? 0 : 1) << "dt " << dt;
            s.t.frame(dt);
            // The update after the bird turns idle puts the head exactly on rest.
            EXPECT_EQ(s.bird.headPosition, kRest) << "back at rest from the next update on, dt " << dt;
            EXPECT_EQ(s.bird.headAnimation.frame, PlayerBird::RestFrame);
        }
    }
}

TEST(PlayerBird, TheReturningHeadSnapsToRestOnlyStrictlyWithin3OnBothAxes) {
    BirdScenario s;
    s.bird.state = PlayerState::Returning;
    const struct {
        sf::Vector2f offset;
        bool snaps;
    } cases[] = {{{2.9f, -2.9f}, true}, {{3.f, 0.f}, false}, {{0.f, -3.2f}, false}, {{-2.f, 1.f}, true}};
    for (const auto& c : cases) {
        // The state is set again for each case, because a snap leaves it Idle.
        s.bird.state = PlayerState::Returning;
        // With dt 0 the head does not move, so only the snap test acts.
        s.bird.headPosition = kRest + c.offset;
        s.bird.update(0.f, false);
        EXPECT_EQ(s.bird.state, c.snaps ? PlayerState::Idle : PlayerState::Returning)
            << c.offset.x << "," << c.offset.y;
    }
}

TEST(PlayerBird, LosingFocusDuringAPullStrikesAtOnceAndANoReadingKeepsThePull) {
    BirdScenario s;
    s.aim({100, 0});
    const sf::Vector2f target = s.bird.targetPosition;

    // On the tap model a reading of (0, 0) with the button held counts as no reading, so the aim
    // and its target are kept.
    s.t.dragTo(0, 0);  // the pointer reads (0, 0) with the button still down
    s.t.frame();
    EXPECT_EQ(s.bird.state, PlayerState::Aiming);
    EXPECT_EQ(s.bird.targetPosition, target);

    s.t.dragTo(kPress.x + 100, kPress.y);
    s.t.frame();
    // Losing focus acts as a release even with the button held, and the strike uses the target
    // kept from before.
    s.t.game->pointer->focused = false;  // button still held
    s.t.frame();
    EXPECT_EQ(s.bird.state, PlayerState::Striking);
    EXPECT_EQ(s.bird.targetPosition, target) << "an unfocused window reads (0, 0): the pull stays";
}

TEST(PlayerBird, WithAMouseTheCornerIsARealReadingAndLosingFocusStrikesTowardsThePressPoint) {
    TestGame t(PointerModel::Mouse);
    PlayerBird& bird = t.game->player();
    t.game->state = GameState::Playing;
    t.game->startNewGame();
    t.frames(2);
    t.press(kPress.x, kPress.y);
    t.frame();
    t.dragTo(kPress.x + 100, kPress.y);
    t.frame();
    t.dragTo(0, 0);  // the mouse really is in the corner, button held
    t.frame();
    ASSERT_EQ(bird.state, PlayerState::Aiming);
    // The drag from the press point to the corner is -kPress, about 721 long. The pull is capped
    // at maxPull and points the opposite way, along kPress.
    expectNear(bird.pull, direction(kPress) * bird.maxPull, "the pull points at the press point, limited");

    t.dragTo(kPress.x + 100, kPress.y);
    t.frame();
    // Before this frame the pull was 100 to the left. The unfocused frame reads the corner again,
    // so the strike takes the capped pull along kPress instead.
    t.game->pointer->focused = false;  // reads (0, 0): the pull becomes the press point
    t.frame();
    EXPECT_EQ(bird.state, PlayerState::Striking) << "no press is held without focus";
    expectNear(bird.targetPosition, bird.restPosition + direction(kPress) * bird.maxPull * bird.strikeFactor,
               "the strike goes the press point's way");
}

TEST(PlayerBird, ALongFrameMovesTheStrikeBy0Point1Seconds) {
    BirdScenario s;
    s.aim({100, 0});
    s.t.release();
    // The release frame only starts the strike.
    s.t.frame(0.5f);  // the release: the strike starts
    const sf::Vector2f from = s.bird.headPosition;
    // This 0.5 s frame is cut to 0.1 s of flight, which must carry the head a third of the way
    // from where it started.
    s.t.frame(0.5f);
    EXPECT_FLOAT_EQ(s.bird.stateTime, 0.1f);
    expectNear(s.bird.headPosition, from + (s.bird.targetPosition - from) / 3.f, "a third of the flight");
}

TEST(PlayerBird, TheNeckSpansBodyToHeadAsAnSOrAnArch) {
    const struct {
        sf::Vector2f drag;
        bool arch;
    } cases[] = {{{0, 0}, false}, {{100, 0}, false}, {{-100, 0}, true}, {{-100, 20}, true}, {{100, 100}, false}};
    BirdScenario s;
    for (const auto& c : cases) {
        s.restart();
        if (c.drag != sf::Vector2f(0, 0)) s.aim(c.drag);
        const sf::Vector2f neck = s.bird.headPosition - kBody;
        const float length = vectorLength(neck);
        const sf::Vector2f along = neck / length;
        int side[PlayerBird::NeckSegmentCount];
        for (int i = 0; i < PlayerBird::NeckSegmentCount; ++i) {
            const NeckSegment& segment = s.bird.neckSegments[static_cast<std::size_t>(i)];
            const sf::Vector2f offset = segment.entity.getPosition() - kBody;
            // The projection onto the unit body-to-head direction puts segment i (i + 0.5) tenths
            // of the way along, so segment 0 sits at a twentieth.
            EXPECT_NEAR(offset.x * along.x + offset.y * along.y, (i + 0.5f) / 10.f * length, 1e-2f)
                << "segment " << i << " lies its share along the neck";
            // This 2D cross product's sign tells which side of the body-to-head line the segment
            // lies on.
            const float across = along.x * offset.y - along.y * offset.x;
            side[i] = across > 0.f ? 1 : -1;
        }
        const std::string what = "drag " + std::to_string(c.drag.x) + "," + std::to_string(c.drag.y);
        for (int i = 1; i < PlayerBird::NeckSegmentCount; ++i) {
            const bool sameSideAsFirst = side[i] == side[0];
            EXPECT_EQ(sameSideAsFirst, c.arch || i < 5) << what << " segment " << i;
        }
    }
}

TEST(PlayerBird, BodyThenNeckThenHeadAreQueuedWithTheArrowUnderTheHead) {
    BirdScenario s;
    s.aim({100, 0});
    s.t.queueFrame();
    const auto& bodyLayer = s.t.layers.queued(layers::BirdBody);
    // 12 entries: the body sprite first, then one per neck segment in order, and the neck band
    // last.
    ASSERT_EQ(bodyLayer.size(), 12u);
    EXPECT_EQ(bodyLayer[0], &s.bird.body.sprite);
    for (int i = 0; i < PlayerBird::NeckSegmentCount; ++i)
        EXPECT_EQ(bodyLayer[static_cast<std::size_t>(i + 1)], &s.bird.neckSegments[static_cast<std::size_t>(i)].entity.sprite);
    EXPECT_EQ(bodyLayer.back(), &s.bird.neckBand) << "the smooth neck over its segments";
    EXPECT_EQ(s.t.layers.queued(layers::BirdHead).back(), &s.bird.head.sprite);
    EXPECT_EQ(s.t.layers.queued(layers::AimArrow).back(), &s.bird.arrow.sprite);
    // The crosshair is queued on layer 0, but with alpha 0.
    EXPECT_EQ(s.t.layers.queued(0).back(), &s.bird.crosshair.sprite);
    EXPECT_EQ(s.bird.crosshair.sprite.getColor().a, 0) << "the target is never shown";
    s.t.layers.flush();
}

TEST(PlayerBird, ANewGamePutsTheBirdBackAtRestEvenMidPull) {
    BirdScenario s(true);
    s.aim({150, 0});
    // Called while the press is still held, with no frame in between. Everything must be back at
    // rest at once.
    s.t.game->startNewGame();
    EXPECT_EQ(s.bird.state, PlayerState::Idle);
    EXPECT_FALSE(s.bird.carrying);
    EXPECT_FALSE(s.bird.catchBox.active);
    EXPECT_EQ(s.bird.arrow.getScale(), sf::Vector2f(0, 0));
    EXPECT_EQ(s.bird.head.getPosition(), kRest);
    EXPECT_EQ(s.bird.headAnimation.frame, PlayerBird::RestFrame);
    s.t.frame();
    EXPECT_EQ(s.bird.state, PlayerState::Idle) << "the held press is not a new tap";
}

TEST(PlayerBird, WithoutPicturesOrSoundsTheBirdStillCatchesAndSplashesSilently) {
    // The empty folder is made before the scenario, so the game starts with no pictures and no
    // sounds.
    ScopedAssetFolder empty;
    BirdScenario s;
    // The catch box keeps its 85.6 width even without a head picture.
    EXPECT_FLOAT_EQ(s.bird.catchBox.size.x, 85.6f);
    // (60, -80) ends well inside the pond, as in the splash test, so exactly one catch and one
    // splash are expected.
    s.aim({60, -80});
    s.t.release();
    int catching = 0;
    for (int i = 0; i < 60; ++i) {
        s.t.queueFrame();
        // With no textures the bird queues nothing on either of its layers.
        EXPECT_EQ(s.t.layers.queued(layers::BirdBody).size(), 0u);
        EXPECT_EQ(s.t.layers.queued(layers::BirdHead).size(), 0u);
        s.t.layers.flush();
        catching += s.bird.catchBox.active;
    }
    EXPECT_EQ(catching, 1);
    EXPECT_EQ(s.splashes(), 1);
    EXPECT_EQ(s.bird.state, PlayerState::Idle);
    // The strike sound is not reported as started when its file is missing.
    EXPECT_FALSE(s.started(Sfx::Bojoing));
}

}  // namespace
