// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/System/Vector2.hpp>

// Angles are in degrees, 0 along +x, positive turning clockwise on screen
// (y points down).

float vectorLength(sf::Vector2f v);

// Direction in [0, 360); the zero vector gives 270.
float vectorAngle(sf::Vector2f v);

// Rotates v in place about (0, 0), the way a sprite rotation turns.
void rotateVector(sf::Vector2f& v, float degrees);
