// SPDX-License-Identifier: MIT
#include "kit/HitBox.h"

#include <gtest/gtest.h>

namespace {

// Builds a square of the given side centred on centre, since the origin is half the side; bounds
// then start at centre minus side / 2.
HitBox box(sf::Vector2f centre, float side, bool round, bool active = true) {
    HitBox b;
    b.position = centre;
    b.size = {side, side};
    b.origin = {side / 2, side / 2};
    b.round = round;
    b.active = active;
    return b;
}

TEST(HitBox, BoundsStartAtPositionMinusOrigin) {
    HitBox b;
    b.position = {100, 50};
    b.size = {40, 20};
    b.origin = {10, -5};
    // Left is 100 - 10 = 90 and top is 50 - (-5) = 55; the size is carried over unchanged.
    EXPECT_EQ(b.bounds(), sf::FloatRect(90, 55, 40, 20));
}

// Two round boxes touch only when their centres are closer than the side (80 here): 63.64 on each
// axis is about 90 apart and misses, 56.57 and 56.56 is about 79.99 and touches; a mixed pair is
// judged by rectangles; rectangles that only share an edge don't touch; and only the first box's
// active flag is checked.
TEST(HitBox, TouchesByRectangleAndByCircle) {
    const struct {
        const char* what;
        HitBox a, b;
        bool touches;
    } cases[] = {
        // Corners of the rectangles overlap, but the centres are 90 apart.
        {"round pair too far", box({0, 0}, 80, true), box({63.64f, 63.64f}, 80, true), false},
        {"round pair at 80", box({0, 0}, 80, true), box({56.57f, 56.56f}, 80, true), true},
        {"round and square overlap", box({0, 0}, 80, true), box({63.64f, 63.64f}, 80, false), true},
        {"edge to edge", box({0, 0}, 80, false), box({80, 0}, 80, false), false},
        {"inactive first box", box({0, 0}, 80, false, false), box({10, 0}, 80, false), false},
        {"inactive second box is not checked", box({0, 0}, 80, false), box({10, 0}, 80, false, false),
         true},
    };
    for (const auto& c : cases) EXPECT_EQ(HitBox::touches(c.a, c.b), c.touches) << c.what;
}

// firstTargetHit returns the lowest index of an active target touching the probe, or -1 when there
// is none or the probe itself is inactive.
TEST(HitBoxRegistry, FirstTargetHitTakesTheLowestActiveIndex) {
    HitBoxRegistry registry;
    HitBox probe = box({100, 100}, 40, true);
    EXPECT_EQ(registry.firstTargetHit(probe), -1) << "no targets";

    // The 200-wide nest covers the probe, slot 1 is far off and slot 2 overlaps it, so with the
    // nest active, index 0 wins over 2.
    HitBox& nest = registry.addTarget();
    nest = box({100, 100}, 200, false);
    HitBox& slot1 = registry.addTarget();
    slot1 = box({300, 300}, 50, true);
    HitBox& slot2 = registry.addTarget();
    slot2 = box({100, 100}, 50, true);

    EXPECT_EQ(registry.firstTargetHit(probe), 0) << "the nest comes before slot 2";
    nest.active = false;
    EXPECT_EQ(registry.firstTargetHit(probe), 2) << "inactive targets are skipped";
    probe.active = false;
    EXPECT_EQ(registry.firstTargetHit(probe), -1) << "an inactive probe hits nothing";
}

// References returned by addTarget must stay valid after 50 more targets are added, so existing
// targets are never moved; createHeadBox's reference is the box headBox() points to.
TEST(HitBoxRegistry, CreatorsKeepValidReferencesWhileTargetsGrow) {
    HitBoxRegistry registry;
    HitBox& first = registry.addTarget();
    first.position = {1, 2};
    for (int i = 0; i < 50; ++i) registry.addTarget();
    EXPECT_EQ(&registry.target(0), &first);
    EXPECT_EQ(first.position, sf::Vector2f(1, 2));
    HitBox& head = registry.createHeadBox();
    EXPECT_EQ(registry.headBox(), &head);
}

}  // namespace
