// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Rect.hpp>

namespace sf {
class Image;
class Texture;
}  // namespace sf

// What the renderer knows about a picture, found once when it loads: the
// rectangle holding every pixel whose alpha is not zero, whether every pixel
// is fully opaque, and the tallest band of whole rows that are (the water and
// bank under a sky, say). Tiny pictures are not noted; they cost little to
// draw whole.
struct PictureFacts {
    sf::IntRect visible;  // in texture pixels; empty when nothing shows
    bool opaque = false;
    sf::IntRect solid;    // full width, fully opaque rows; empty when none
};

namespace pictureFacts {

// Pictures with fewer pixels than this are not worth noting.
constexpr unsigned MinimumArea = 64 * 64;

// Reads the facts of a decoded picture.
PictureFacts measure(const sf::Image& image);

// Notes the facts of the texture made from the image (a no-op for small
// pictures); forget() drops them before the texture goes.
void note(const sf::Texture& texture, const sf::Image& image);
void forget(const sf::Texture* texture);

// The facts of a noted texture, nullptr for any other.
const PictureFacts* find(const sf::Texture* texture);

}  // namespace pictureFacts
