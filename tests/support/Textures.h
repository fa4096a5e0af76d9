// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

// A plain texture of the given size for tests (needs an X display).
inline sf::Texture makeTexture(unsigned width, unsigned height,
                               sf::Color colour = sf::Color::White) {
    sf::Image image;
    image.create(width, height, colour);
    sf::Texture texture;
    texture.loadFromImage(image);
    return texture;
}
