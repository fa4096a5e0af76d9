// SPDX-License-Identifier: MIT
#include "kit/Geometry.h"

#include <gtest/gtest.h>

namespace {

struct AngleCase {
    sf::Vector2f v;
    float degrees;
};

// Angles are in degrees from 0 up to 360 with y pointing down, so (0, 1) is 90 and (1, -1) is 315,
// not -45; the zero vector gives 270.
TEST(Geometry, VectorAngleCoversEveryQuadrantAndTheAxes) {
    const AngleCase cases[] = {
        {{1, 0}, 0},     {{0, 1}, 90},  {{-1, 0}, 180}, {{0, -1}, 270},
        {{1, -1}, 315},  {{0, 0}, 270}, {{1, 1}, 45},   {{-1, 1}, 135},
        {{-1, -1}, 225},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(vectorAngle(c.v), c.degrees, 1e-4f) << c.v.x << "," << c.v.y;
}

// Turning (1, 0) by 90 gives (0, 1), clockwise on a y-down screen; 450 lands in the same place as
// 90, and -90 turns the other way to (0, -1).
TEST(Geometry, RotateVectorTurnsClockwiseOnScreenAndWrapsFullTurns) {
    const struct {
        float degrees;
        sf::Vector2f expected;
    } cases[] = {{90, {0, 1}}, {450, {0, 1}}, {-90, {0, -1}}, {180, {-1, 0}}, {0, {1, 0}}};
    for (const auto& c : cases) {
        sf::Vector2f v{1, 0};
        rotateVector(v, c.degrees);
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.degrees;
    }
}

TEST(Geometry, VectorLength) {
    // The Euclidean length, so signs don't matter: both (3, 4) and (-3, -4) give 5.
    EXPECT_FLOAT_EQ(vectorLength({3, 4}), 5.f);
    EXPECT_FLOAT_EQ(vectorLength({-3, -4}), 5.f);
    EXPECT_FLOAT_EQ(vectorLength({0, 0}), 0.f);
}

}  // namespace
