// SPDX-License-Identifier: MIT
#include "scenery/Scenery.h"

#include "items/ItemField.h"

#include "kit/DrawLayers.h"
#include "support/ScopedAssetFolder.h"
#include "support/TestGame.h"
#include "app/Layers.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// Where a sprite's local point lands on screen.
sf::Vector2f onScreen(const SpriteEntity& e, sf::Vector2f local) {
    return e.sprite.getTransform().transformPoint(local);
}

// Each layer keeps its entries in the order they were queued, so this test pins the back-to-front
// order of the scenery within a frame, not just which layer each picture goes to.
TEST(Scenery, PlayFieldQueuesSkyCloudsTreesBehindTheGroundAndWaterOverThePlayField) {
    TestGame t;
    t.game->state = GameState::Playing;
    t.queueFrame();
    const Scenery& s = t.game->scenery();
    const auto& back = t.layers.queued(layers::Sky);
    const std::vector<const sf::Drawable*> expectedBack = {
        &s.sky.sprite,           &s.clouds.sprites[0].sprite, &s.clouds.sprites[1].sprite,
        &s.clouds.sprites[2].sprite, &s.leftTree.sprite.sprite,   &s.rightTree.sprite.sprite};
    // The bird's hidden crosshair shares layer 0, after the scenery.
    ASSERT_GE(back.size(), expectedBack.size());
    // Only the first six Sky entries are compared: sky, the three clouds, then the left and right
    // trees. Anything queued after them may follow.
    EXPECT_EQ(std::vector<const sf::Drawable*>(back.begin(), back.begin() + 6), expectedBack);
    EXPECT_EQ(t.layers.queued(layers::Ground).front(), &s.ground.sprite);
    EXPECT_EQ(t.layers.queued(layers::WaterVeil).front(), &s.water.sprite);
    // The queues are emptied before the TestGame is torn down.
    t.layers.flush();
}

TEST(Scenery, PicturesSitOnTheViewCornersAndTheTreesOnTheirFeet) {
    TestGame t;
    const Scenery& s = t.game->scenery();
    ASSERT_GT(s.water.localSize().x, 0.f) << "needs the real pictures";
    // The water's far local corner is its bottom-right, so it lands on the 1280x720 view corner.
    EXPECT_EQ(onScreen(s.water, s.water.localSize()), sf::Vector2f(1280, 720));
    // Alpha 153 is 60% of 255, which lets the items under the veil show through.
    EXPECT_EQ(s.water.sprite.getColor(), sf::Color(255, 255, 255, 153));
    // The ground's local point (1280, 462) maps onto the view's bottom-right corner.
    EXPECT_EQ(onScreen(s.ground, {1280, 462}), sf::Vector2f(1280, 720));
    EXPECT_EQ(onScreen(s.sky, {0, 0}), sf::Vector2f(0, 0));
    for (const SpriteEntity& cloud : s.clouds.sprites) {
        EXPECT_EQ(cloud.sprite.getColor().a, 100);
        // A cloud's origin is its centre, so mapping half its local size gives back its position.
        EXPECT_EQ(onScreen(cloud, cloud.localSize() / 2.f), cloud.getPosition());
    }
    const struct {
        const BackgroundTree& tree;
        sf::Vector2f foot;
        float scale;
    } trees[] = {{s.leftTree, {315, 420}, 0.4f}, {s.rightTree, {1015, 400}, 0.6f}};
    for (const auto& c : trees) {
        const sf::Vector2f size = c.tree.sprite.localSize();
        // A tree's origin is at the middle of its bottom edge, so that point sits on the given
        // foot. The width check then confirms the tree's scale.
        EXPECT_EQ(onScreen(c.tree.sprite, {size.x / 2, size.y}), c.foot);
        EXPECT_FLOAT_EQ(c.tree.sprite.globalSize().x, size.x * c.scale);
    }
}

// Items float anywhere in the pond circle (x 400..1240, above y 680). Wherever
// one lies, at its depth scale, its whole frame must cover painted water and
// not the sand or the grass of the shore.
TEST(Scenery, EveryFloatingItemLiesOverWaterWithItsWholeFrame) {
    TestGame t;
    ItemField& items = t.game->items();
    const Scenery& scenery = t.game->scenery();
    sf::Image ground;
    ASSERT_TRUE(ground.loadFromFile("Assets/ground_water_Background.png")) << "needs the real pictures";
    ASSERT_TRUE(items.sheet.usable()) << "needs the real pictures";
    // Water, its waterline and the shore mirrored in it are bluer than red;
    // sand, grass, reeds, lily pads and outlines are not.
    const auto isWater = [](sf::Color c) { return c.b > c.r + 8; };
    // The inverse transform takes a screen point back to a pixel of the ground picture, whatever
    // scale the ground is drawn at.
    const sf::Transform viewToGround = scenery.ground.sprite.getInverseTransform();

    // The first point of the frame that is not over water, if any.
    const auto dryPoint = [&](const sf::FloatRect& frame, sf::Vector2f& at) {
        // The frame is sampled on a 3-unit grid, edges included. Reporting one dry point is enough
        // to fail the test.
        for (float fy = frame.top; fy <= frame.top + frame.height; fy += 3.f)
            for (float fx = frame.left; fx <= frame.left + frame.width; fx += 3.f) {
                // Points beyond the view's left, right or bottom edges are not shown, so they are
                // skipped. Points above the view are not skipped.
                if (fy >= 720.f || fx < 0.f || fx >= 1280.f) continue;  // off screen
                const sf::Vector2f p = viewToGround.transformPoint(fx, fy);
                // A screen point that falls outside the ground picture counts as dry.
                const bool inside = p.x >= 0 && p.y >= 0 && p.x < ground.getSize().x && p.y < ground.getSize().y;
                if (!inside || !isWater(ground.getPixel(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)))) {
                    at = {fx, fy};
                    return true;
                }
            }
        return false;
    };

    std::ostringstream dry;
    for (float y = 430.f; y <= 680.f; y += 10.f)
        for (float x = 400.f; x <= 1240.f; x += 20.f) {
            // Only spots inside the circle of radius 900 around (900, 1350) are tried. For
            // example, (400, 680) lies hypot(500, 670) ≈ 836 away and is kept, while (400, 430)
            // lies ≈ 1043 away and is skipped.
            if (std::hypot(x - 900.f, y - 1350.f) > 900.f) continue;
            // Each spot starts from an empty field, so each item's frame is judged alone.
            items.reset();
            Item& item = items.addItem(0, x, y);
            item.state = ItemState::Floating;
            item.velocity = {0.f, 0.f};
            // A zero-length update leaves the item where it was placed but sets its depth scale,
            // and so the size of its bounds.
            item.update(0.f);  // depth layer and scale for where it lies
            sf::Vector2f at;
            if (dryPoint(item.sprite.sprite.getGlobalBounds(), at))
                dry << " item at (" << x << "," << y << ") over (" << at.x << "," << at.y << ")";
        }
    EXPECT_EQ(dry.str(), "") << "items shown over dry ground:";
}

TEST(CloudLayer, CloudsDriftLeftAtTheirSpeedsAndWrapFromMinus150InTheSameUpdate) {
    TestGame t;
    CloudLayer& clouds = t.game->scenery().clouds;
    const sf::Vector2f starts[] = {{1400, 100}, {800, 150}, {0, 200}};
    for (int i = 0; i < CloudLayer::CloudCount; ++i)
        EXPECT_EQ(clouds.sprites[static_cast<std::size_t>(i)].getPosition(), starts[i]);

    // dt 0.125 moves the clouds by 0.5, 1.5 and 2.5: exact in floats.
    constexpr float dt = 0.125f;
    // With dt 0.125 these steps mean the three clouds drift at 4, 12 and 20 units per second.
    const float step[] = {0.5f, 1.5f, 2.5f};
    const struct {
        float aboveLine;  // how far right of -150 the cloud lands
        bool wraps;
    } cases[] = {{0.f, true}, {0.5f, false}, {-1.f, true}};
    for (const auto& c : cases) {
        for (int i = 0; i < CloudLayer::CloudCount; ++i)
            clouds.sprites[static_cast<std::size_t>(i)].setPosition(-150.f + c.aboveLine + step[i], 42.f);
        clouds.update(dt);
        for (int i = 0; i < CloudLayer::CloudCount; ++i) {
            const sf::Vector2f expected =
                c.wraps ? sf::Vector2f(1400, starts[i].y) : sf::Vector2f(-150.f + c.aboveLine, 42.f);
            EXPECT_EQ(clouds.sprites[static_cast<std::size_t>(i)].getPosition(), expected)
                << "cloud " << i << " landing " << c.aboveLine << " right of -150";
        }
    }
}

TEST(BackgroundTree, LeansOverFourClockSecondsBackOverFourAndSnapsUprightAt8) {
    TestGame t;
    BackgroundTree& tree = t.game->scenery().rightTree;  // sway speed 3
    const struct {
        float clock, angle, dt;
        float clockAfter, angleAfter;
    } cases[] = {
        {1.f, 1.f, 0.125f, 1.375f, 1.25f},     // leaning: 2 degrees per second
        {3.625f, 2.f, 0.125f, 4.f, 2.f},       // reaching exactly 4: both steps cancel
        {5.f, 1.f, 0.125f, 5.375f, 0.75f},     // coming back
        {7.5f, 0.1f, 0.125f, 7.875f, -0.15f},  // slightly past upright, still swaying
        {7.75f, 0.5f, 0.125f, 0.f, 0.f},       // clock passes 8: snap
        {7.625f, 0.5f, 0.125f, 0.f, 0.f},      // clock reaches exactly 8: snap
    };
    for (const auto& c : cases) {
        tree.swayClock = c.clock;
        tree.swayAngle = c.angle;
        tree.update(c.dt);
        EXPECT_FLOAT_EQ(tree.swayClock, c.clockAfter) << "from clock " << c.clock;
        EXPECT_FLOAT_EQ(tree.swayAngle, c.angleAfter) << "from clock " << c.clock;
        // The sprite turns the small negative angle the other way round.
        const float rotation = c.angleAfter < 0.f ? c.angleAfter + 360.f : c.angleAfter;
        // getRotation reports angles in 0..360, so -0.15 reads back as 359.85.
        EXPECT_NEAR(tree.sprite.sprite.getRotation(), rotation, 1e-4f) << "from clock " << c.clock;
    }
}

TEST(BackgroundTree, TheLeftTreeLeansToAbout8DegreesAndIsUprightAfterACycle) {
    TestGame t;
    BackgroundTree& tree = t.game->scenery().leftTree;  // sway speed 1
    float largest = 0.f;
    // Sixty-three updates of 0.125 bring the clock to 7.875. The angle peaks at 7.75 at clock
    // 3.875, holds there through clock 4, then loses 2 per second for 3.875 s, back to 0.
    for (int i = 0; i < 63; ++i) {
        tree.update(0.125f);
        largest = std::max(largest, tree.swayAngle);
    }
    EXPECT_FLOAT_EQ(largest, 7.75f);
    EXPECT_NEAR(tree.swayAngle, 0.f, 1e-5f);
    // The 64th update brings the clock to 8, which snaps it back to 0.
    tree.update(0.125f);
    EXPECT_EQ(tree.swayClock, 0.f);
}

TEST(Scenery, CloudsAndTreesMoveOnlyWhileAYearIsPlayed) {
    TestGame t;
    Scenery& s = t.game->scenery();
    const int frozenStates[] = {GameState::Title, GameState::YearCompleted, GameState::Paused,
                                GameState::Options, GameState::ConfirmQuitToMenu};
    // Every state in the list must leave cloud 2 and the right tree's clock untouched across five
    // frames.
    for (int state : frozenStates) {
        t.game->state = state;
        const sf::Vector2f cloud = s.clouds.sprites[2].getPosition();
        const float clock = s.rightTree.swayClock;
        t.frames(5);
        EXPECT_EQ(s.clouds.sprites[2].getPosition(), cloud) << "state " << state;
        EXPECT_EQ(s.rightTree.swayClock, clock) << "state " << state;
    }
    t.game->state = GameState::Playing;
    const sf::Vector2f cloud = s.clouds.sprites[2].getPosition();
    // A long frame counts as 0.1 s: cloud 2 drifts 2 units, the right tree's
    // clock runs 0.3.
    t.frame(0.5f);
    EXPECT_FLOAT_EQ(s.clouds.sprites[2].getPosition().x, cloud.x - 2.f);
    // The right tree's clock gains 3 × 0.1. Cloud 2 moved 20 × 0.1 = 2 units, and the left tree,
    // at speed 1, gained 2 × 0.1 = 0.2 degrees.
    EXPECT_FLOAT_EQ(s.rightTree.swayClock, 0.3f);
    EXPECT_FLOAT_EQ(s.leftTree.swayAngle, 0.2f);
}

TEST(Scenery, MissingPicturesDrawNothingAndTheCloudsStillDrift) {
    // With no pictures to load, the scenery is built with nothing to show.
    ScopedAssetFolder empty;
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(16, 16));
    DrawLayers layers(target);
    Scenery s;
    s.draw(layers);
    // Not one picture is queued when its texture did not load.
    EXPECT_EQ(layers.queuedCount(), 0u);
    s.update(0.125f);
    // Cloud 0 still drifts at 4 per second: 1400 − 4 × 0.125 = 1399.5.
    EXPECT_EQ(s.clouds.sprites[0].getPosition(), sf::Vector2f(1399.5f, 100));
    // Without a picture there is no size to centre on, so the water's origin stays at the
    // top-left.
    EXPECT_EQ(s.water.sprite.getOrigin(), sf::Vector2f(0, 0));
}

}  // namespace
