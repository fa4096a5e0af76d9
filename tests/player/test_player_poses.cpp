// SPDX-License-Identifier: MIT
// Renders the play field with the bird at rest, aiming and striking into
// PNGs beside the Assets folder (pose_*.png), for a look at the art in place,
// checks that the catch box sits on the drawn beak and that the neck shows as
// one outlined neck from the body to the head, growing out of the body
// without a seam and never vanishing under a head near its root.
#include "support/Checks.h"
#include "support/FixedStep.h"
#include "support/PlayFieldStudio.h"
#include "player/PlayerBird.h"

#include "app/Game.h"
#include "kit/DrawLayers.h"
#include "kit/Geometry.h"
#include "kit/HitBox.h"
#include "support/ScriptedPointer.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The real game drawing into an off-screen picture of the whole view.
struct PoseStudio : PlayFieldStudio {
    PoseStudio() { frames(2); }
};

int lightness(sf::Color c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

// The neck as the player sees it, alone on a transparent picture.
sf::Image renderNeck(PoseStudio& studio, const PlayerBird& bird) {
    studio.picture().clear(sf::Color::Transparent);
    for (const NeckSegment& segment : bird.neckSegments) studio.picture().draw(segment.entity.sprite);
    studio.picture().draw(bird.neckBand);
    studio.picture().display();
    return studio.picture().getTexture().copyToImage();
}

// The neck the player sees is the band: walks its middle line from the root
// to the head and across it at every point. A broken band shows gaps or dark
// rims on the line; past where it joins the body it keeps its outline and its
// width. What the head covers the player does not see; from its last points
// the band bends into the back of the head, so only gaps count there.
void expectOneOutlinedNeck(const sf::Image& neck, const sf::Image& head, const PlayerBird& bird,
                           const std::string& pose) {
    const auto& middle = bird.neckBand.middleLine();
    const std::size_t first = NeckBand::TuckPoints;
    const sf::Vector2f size(neck.getSize());
    auto inside = [&](sf::Vector2f p) { return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y; };
    auto underHead = [&](sf::Vector2f p) {
        return head.getPixel(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)).a == 255;
    };
    // Right by the head the band turns into the back of the skull: its
    // outline meets the head's there.
    constexpr float kByTheHead = 8.f;
    auto nearHead = [&](sf::Vector2f p) {
        for (float dy = -kByTheHead; dy <= kByTheHead; dy += 2.f)
            for (float dx = -kByTheHead; dx <= kByTheHead; dx += 2.f)
                if (inside(p + sf::Vector2f(dx, dy)) && underHead(p + sf::Vector2f(dx, dy))) return true;
        return false;
    };
    const std::size_t bendFrom =
        first + static_cast<std::size_t>(NeckBand::HeadBendFrom * (NeckBand::PointCount - 1));
    int holes = 0, darkOnLine = 0;
    for (std::size_t i = first; i + 1 < middle.size(); ++i) {
        const sf::Vector2f step = middle[i + 1] - middle[i];
        const int steps = static_cast<int>(vectorLength(step)) + 1;
        for (int k = 0; k < steps; ++k) {
            const sf::Vector2f p = middle[i] + step * (static_cast<float>(k) / steps);
            if (!inside(p) || underHead(p)) continue;
            const sf::Color c = neck.getPixel(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y));
            holes += c.a < 255;
            darkOnLine += i < bendFrom && lightness(c) < 150;
        }
    }
    EXPECT_EQ(holes, 0) << pose << ": the neck has gaps between body and head";
    EXPECT_EQ(darkOnLine, 0) << pose << ": rims show inside the neck";

    float fromRoot = 0.f;
    for (std::size_t i = first + 1; i + 1 < bendFrom; ++i) {
        fromRoot += vectorLength(middle[i] - middle[i - 1]);
        // Where it joins the body the band's outline gives way to the body's.
        if (fromRoot < NeckBand::JoinLength * 2.f) continue;
        const sf::Vector2f along = middle[i + 1] - middle[i - 1];
        const float length = vectorLength(along);
        if (length < 0.5f) continue;
        const sf::Vector2f across{along.y / length, -along.x / length};
        if (!inside(middle[i]) || underHead(middle[i])) continue;
        for (float side : {1.f, -1.f}) {
            float edge = 0.f;
            for (float d = 0.f; d < 40.f && edge == 0.f; d += 0.5f) {
                const sf::Vector2f p = middle[i] + across * (side * d);
                if (!inside(p) || alphaAt(neck, p) < 8) edge = d;
            }
            const sf::Vector2f rim = middle[i] + across * (side * (edge - 2.f));
            // Wider than the band: it runs into another stretch of the folded band.
            const bool overlapped = edge > NeckBand::RootWidth / 2.f + 4.f;
            if (edge == 0.f || overlapped || !inside(rim) || nearHead(rim)) continue;
            EXPECT_LT(lightness(neck.getPixel(static_cast<unsigned>(rim.x), static_cast<unsigned>(rim.y))), 110)
                << pose << ": point " << i << " side " << side << " has no outline";
            EXPECT_GE(edge, 8.f) << pose << ": the neck is thinner than it should be at point " << i;
        }
    }
}

// However close to its root the head comes, the player sees a stretch of
// neck between them: it never vanishes under the head, which would sit on
// the chest. And where the neck grows out of the body's top, no outline of
// it runs on inside the body: neither a dark tick nor a line across it.
void expectTheNeckShowsAndGrowsOutOfTheBody(const sf::Image& neck, const sf::Image& head, const sf::Image& body,
                                            const PlayerBird& bird, const std::string& pose) {
    // A stretch of band as long as it is wide, about.
    constexpr int kShownNeck = 600;
    int shown = 0;
    for (unsigned y = 0; y < neck.getSize().y; ++y)
        for (unsigned x = 0; x < neck.getSize().x; ++x)
            shown += neck.getPixel(x, y).a >= 128 && head.getPixel(x, y).a < 128;
    EXPECT_GE(shown, kShownNeck) << pose << ": the neck hides under the head";

    // Where a neck rising out of the body's top grows out of it (its tuck and
    // its base), its rims show no outline where they lie inside the body by
    // more than the body's own outline.
    constexpr float kInsideBy = 5.f, kClearOfTheFade = 4.f;
    const sf::Vector2f root = bird.bandCurve.front();
    auto bodyAt = [&](sf::Vector2f p) {
        return p.x >= 0 && p.y >= 0 && p.x < body.getSize().x && p.y < body.getSize().y &&
               body.getPixel(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)).a == 255;
    };
    auto deepInBody = [&](sf::Vector2f p) {
        for (int k = 0; k < 8; ++k) {
            sf::Vector2f d{kInsideBy, 0.f};
            rotateVector(d, 45.f * k);
            if (!bodyAt(p + d)) return false;
        }
        return bodyAt(p);
    };
    const auto& middle = bird.neckBand.middleLine();
    int darkInside = 0;
    float along = 0.f;
    // A neck leaving the root downwards hangs in front of the breast and over
    // its own tuck, outlined.
    const bool rising = bird.bandCurve[1].y <= root.y;
    for (std::size_t i = 1; rising && i + 1 < middle.size(); ++i) {
        const bool tuck = i < NeckBand::TuckPoints;
        if (!tuck) along += vectorLength(middle[i] - middle[i - 1]);
        if (!tuck && along > NeckBand::JoinLength - kClearOfTheFade) break;
        const sf::Vector2f tangent = middle[i + 1] - middle[i - 1];
        const float length = vectorLength(tangent);
        if (length < 0.5f) continue;
        const sf::Vector2f across{tangent.y / length, -tangent.x / length};
        for (float side : {1.f, -1.f})
            for (float d = 0.f; d < 20.f; d += 1.f) {
                const sf::Vector2f p = middle[i] + across * (side * d);
                if (!deepInBody(p) || alphaAt(head, p) > 0) continue;
                // Drawn on a see-through picture, a fading pixel keeps its
                // colour times its cover.
                const sf::Color c = neck.getPixel(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y));
                darkInside += c.a >= 64 && lightness(c) * 255 < 160 * c.a;
            }
    }
    EXPECT_EQ(darkInside, 0) << pose << ": the neck's outline runs on inside the body";
}

// Where the neck meets the head and the body, as the player sees it: the
// neck's middle line goes under the head behind the beak, not into the pouch;
// near the root, the neck does not stand out of the body behind and above the
// root, as a blunt stump did on a tight downward bend.
void expectNeckMeetsHeadAndBodyCleanly(const sf::Image& neck, const sf::Image& head, const sf::Image& body,
                                       const PlayerBird& bird, const std::string& pose) {
    // In the head picture the beak hinges at x 100; a neck meeting the head
    // just behind it plugs into the pouch's root.
    constexpr float kBehindTheBeak = 108.f;
    const auto& middle = bird.neckBand.middleLine();
    const sf::Vector2u size = head.getSize();
    auto underHead = [&](sf::Vector2f p) {
        return p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y &&
               head.getPixel(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)).a == 255;
    };
    // the point where the middle line last goes under the head
    std::optional<sf::Vector2f> entry;
    for (std::size_t i = NeckBand::TuckPoints + 1; i < middle.size(); ++i)
        if (underHead(middle[i]) && !underHead(middle[i - 1])) entry = middle[i];
    if (entry) {
        EXPECT_GE(bird.head.sprite.getInverseTransform().transformPoint(*entry).x, kBehindTheBeak)
            << pose << ": the neck goes under the head at the beak, into the pouch";
    }

    constexpr float kNearRoot = 16.f, kBehindRoot = 5.f;
    // A sliver along the body's outline is no stump; a stump was over 40 pixels.
    constexpr int kStumpPixels = 20;
    const sf::Vector2f root = bird.bandCurve.front();
    const sf::Vector2f first = bird.bandCurve[1] - root;
    const sf::Vector2f forwards = first / vectorLength(first);
    int stump = 0;
    for (unsigned y = 0; y < neck.getSize().y; ++y)
        for (unsigned x = 0; x < neck.getSize().x; ++x) {
            const sf::Vector2f fromRoot = sf::Vector2f(static_cast<float>(x), static_cast<float>(y)) - root;
            // behind the root and above it, where the body's back rises
            if (vectorLength(fromRoot) < kNearRoot && fromRoot.x * forwards.x + fromRoot.y * forwards.y < -kBehindRoot &&
                fromRoot.y < 0.f &&
                neck.getPixel(x, y).a >= 128 && body.getPixel(x, y).a < 128 && head.getPixel(x, y).a < 255)
                ++stump;
        }
    EXPECT_LE(stump, kStumpPixels) << pose << ": the neck's root stands out of the body";
}

TEST(PlayerBirdPoses, RestPullsAndStrikesShowOneOutlinedNeckWithTheCatchBoxOnTheBeak) {
    PoseStudio studio;
    PlayerBird& bird = studio.game->player();
    if (!bird.headTexture.usable() || !bird.neckTexture.usable()) GTEST_SKIP() << "needs the bird's pictures";

    const struct {
        const char* name;
        sf::Vector2f drag;  // from the press at (600, 400); none for the rest pose
        int strikeFrames;   // frames after the release; -1 keeps aiming
        bool carrying;
    } poses[] = {
        {"rest", {0, 0}, -1, false},
        {"pull_left", {-300, 0}, -1, false},       {"pull_right", {300, 0}, -1, false},
        {"pull_up", {0, -300}, -1, false},         {"pull_down", {0, 300}, -1, false},
        {"aim_left", {120, 60}, -1, false},        {"aim_right", {-150, 0}, -1, false},
        {"strike_mid", {300, 0}, 9, false},        {"strike_end", {300, 0}, 18, false},
        {"strike_high_mid", {150, 80}, 9, false},  {"strike_high_end", {150, 80}, 18, false},
        {"strike_left", {120, 60}, 12, false},     {"strike_down", {40, -120}, 14, false},
        {"carry_strike_mid", {250, 100}, 9, true}, {"carry_strike_end", {250, 100}, 18, true},
        // the beak pointing down at the body: the neck meets the back of the skull
        {"aim_beak_down", {-40, -300}, -1, false},
        // a tight downward bend at the root, striking and coming back
        {"return_low", {40, -120}, 22, false},
        // short strikes down, ending by the root: the neck folds out beside the head
        {"strike_short_down", {0, -50}, 18, false},   {"strike_short_down_left", {30, -60}, 18, false},
        {"strike_short_down_right", {-30, -70}, 18, false},
        // the head pulled down onto the chest, looking up
        {"pull_down_left", {-60, 300}, -1, false},     {"pull_down_right", {60, 300}, -1, false},
    };
    for (const auto& pose : poses) {
        studio.release();
        studio.game->startNewGame();
        bird.carrying = pose.carrying;
        studio.frames(2);
        if (pose.drag != sf::Vector2f(0, 0)) {
            studio.press(600, 400);
            studio.frames(1);
            studio.dragTo(600 + pose.drag.x, 400 + pose.drag.y);
            studio.frames(3);
            if (pose.strikeFrames >= 0) {
                studio.release();
                studio.frames(pose.strikeFrames);
            }
        }
        studio.render().saveToFile(std::string("pose_") + pose.name + ".png");

        const sf::Image head = studio.renderParts({&bird.head});
        EXPECT_GT(alphaAt(head, bird.catchBox.position), 0) << pose.name << ": the catch point is on the beak";
        EXPECT_GT(alphaAt(head, bird.headPosition), 0) << pose.name << ": the pivot is inside the head";
        const sf::Image neck = studio.renderParts({&bird.neckSegments.front().entity, &bird.body});
        EXPECT_GT(alphaAt(neck, bird.bodyPosition), 0) << pose.name << ": the neck leaves the body";
        const sf::Image band = renderNeck(studio, bird);
        const sf::Image body = studio.renderParts({&bird.body});
        expectOneOutlinedNeck(band, head, bird, pose.name);
        expectNeckMeetsHeadAndBodyCleanly(band, head, body, bird, pose.name);
        expectTheNeckShowsAndGrowsOutOfTheBody(band, head, body, bird, pose.name);
    }
}

// A new game shows the neck at rest from its first frame on, before the
// bird's first update has laid it again: not where the last game left it.
TEST(PlayerBirdPoses, ANewGameShowsTheNeckAtRestAtOnce) {
    PoseStudio studio;
    PlayerBird& bird = studio.game->player();
    studio.press(600, 400);
    studio.frames(1);
    studio.dragTo(900, 420);
    studio.frames(3);
    ASSERT_EQ(bird.state, PlayerState::Aiming);
    ASSERT_GT(vectorLength(bird.neckBand.middleLine().back() - bird.restPosition), 100.f) << "pulled far";

    studio.game->startNewGame();
    EXPECT_LT(vectorLength(bird.neckBand.middleLine().back() - bird.restPosition), 30.f)
        << "the neck's head end is back in the resting head";
    EXPECT_TRUE(bird.neckBand.bounds().contains(bird.bodyPosition)) << "the neck leaves the body";
}

}  // namespace
