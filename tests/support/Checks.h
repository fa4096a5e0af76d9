// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>
#include <gtest/gtest.h>

#include <string>

// Checks that two points agree to within `tolerance` on both axes.
inline void expectNear(sf::Vector2f actual, sf::Vector2f expected, const std::string& what,
                       float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// The alpha of a picture's pixel; a point outside the picture is a failure.
inline sf::Uint8 alphaAt(const sf::Image& image, sf::Vector2f p) {
    if (p.x < 0 || p.y < 0 || p.x >= image.getSize().x || p.y >= image.getSize().y) {
        ADD_FAILURE() << "outside the picture: " << p.x << ", " << p.y;
        return 0;
    }
    return image.getPixel(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)).a;
}
