// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/System/Vector2.hpp>

// The pond on the right of the play field: a circle of water whose top arc is
// the far shore, cut by two walls and its near edge.
namespace pond {
inline const sf::Vector2f Centre{900.f, 1350.f};
constexpr float Radius = 900.f;
}  // namespace pond
