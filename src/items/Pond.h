// SPDX-License-Identifier: MIT
#pragma once

#include "app/Layers.h"

#include <SFML/System/Vector2.hpp>

#include <algorithm>

// The pond on the right of the play field: a circle of water whose top arc is
// the far shore, cut by two walls and its near edge.
namespace pond {
inline const sf::Vector2f Centre{900.f, 1350.f};
constexpr float Radius = 900.f;

// What lies on the water draws further to the front the lower it lies: from
// the depth line down over the depth span, its layer grows by the span of
// layers its kind is given.
constexpr double DepthLineY = 430.0;
constexpr double DepthSpan = 250.0;

// The layer at height y for a kind of thing whose far edge lies on
// `farthestLayer`, its near edge `layerSpan` layers nearer; never past the
// layers there are.
inline int layerAtDepth(float y, int farthestLayer, int layerSpan) {
    const double layer = (y - DepthLineY) / DepthSpan * layerSpan + farthestLayer;
    return static_cast<int>(std::clamp(layer, 0.0, static_cast<double>(layers::Top)));
}
}  // namespace pond
