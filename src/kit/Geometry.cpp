// SPDX-License-Identifier: MIT
#include "kit/Geometry.h"

#include <cmath>

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr float kPi = 3.141592654f;
}  // namespace

float vectorLength(sf::Vector2f v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float vectorAngle(sf::Vector2f v) {
    // Vertical vectors return here, avoiding a division by zero before atan.
    if (v.x == 0.f) return v.y > 0.f ? 90.f : 270.f;
    const float a = static_cast<float>(std::atan(v.y / v.x) * kDegreesPerRadian);
    // atan covers -90..90; the left half is turned by 180, so (-1, -1) gives 45 + 180 = 225.
    if (v.x < 0.f) return a + 180.f;
    return a < 0.f ? a + 360.f : a;
}

void rotateVector(sf::Vector2f& v, float degrees) {
    // fmod keeps the sign, so -30 turns counterclockwise on screen.
    const float r = std::fmod(degrees, 360.f) * kPi / 180.f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    v = {v.x * c - v.y * s, v.x * s + v.y * c};
}
