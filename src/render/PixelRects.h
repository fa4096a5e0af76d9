// SPDX-License-Identifier: MIT
#pragma once

// The renderer's rectangle maths, in plain numbers: where something drawn in
// view units lands on the target in whole pixels, how far smoothing reaches
// beyond what a picture shows, and how rectangles are cut and joined.
// Target pixels are counted from the top left.

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>

struct PictureFacts;

namespace pixelRects {

// How view units land on a target.
struct Mapping {
    sf::Transform toClip;  // view units to clip space: the view's transform
    sf::IntRect viewport;  // the target pixels the view fills
    sf::Vector2u size;     // the target's size

    sf::IntRect whole() const;
};
bool operator==(const Mapping& a, const Mapping& b);
inline bool operator!=(const Mapping& a, const Mapping& b) { return !(a == b); }

// A rectangle of target pixels, in fractions.
struct Box {
    float left, top, right, bottom;
};

// Where a rectangle of view units lands: the bounds of its four corners.
Box boxOf(const Mapping& mapping, const sf::FloatRect& area);

// Smoothing mixes one texel around each point into a pixel. That one texel
// sets every margin the renderer keeps: beyond what a picture shows (its
// edge pixels, a neighbouring frame of its sheet), beyond a text's bounds
// (each glyph's quad carries that much padding), and inside the opaque rows
// of a picture before its pixels cover whatever lies below.
constexpr float SmoothingTexels = 1.f;

// How far beyond what a drawable shows its drawing may change pixels:
// smoothing's texel, and a pixel more to keep clear of the rasteriser's
// rounding.
struct Padding {
    float texels;
    float pixels;
};
constexpr Padding FilterPadding{SmoothingTexels, 1.f};
constexpr Padding NoPadding{0.f, 0.f};

// The pixels a sprite may change: those its quad covers, or for a noted
// picture those around the texels that show. Empty when it shows nowhere.
sf::IntRect spriteReach(const Mapping& mapping, const sf::Transform& transform, const sf::IntRect& textureRect,
                        const PictureFacts* facts, Padding padding);

// The pixels a sprite of a noted picture covers opaquely whatever lies
// below: those whose smoothed samples all come from its fully opaque rows.
// Empty when it has none or is turned, tinted translucent or shown in part.
sf::IntRect spriteSolid(const Mapping& mapping, const sf::Transform& transform, const sf::IntRect& textureRect,
                        sf::Color colour, const PictureFacts& facts);

// The pixels a drawable may change, from its local bounds, the margin its
// drawing may spill beyond them (in local units) and its transform.
sf::IntRect boundsReach(const Mapping& mapping, const sf::Transform& transform, const sf::FloatRect& local,
                        float localMargin, Padding padding);

bool isEmpty(const sf::IntRect& rect);
long area(const sf::IntRect& rect);
// The smallest rectangle holding both (an empty one adds nothing).
sf::IntRect unite(const sf::IntRect& a, const sf::IntRect& b);
// What both share; empty when nothing.
sf::IntRect overlap(const sf::IntRect& a, const sf::IntRect& b);

// The parts of `outer` outside `hole`: up to four strips, top, bottom, left
// and right (a strip may be empty).
std::array<sf::IntRect, 4> around(const sf::IntRect& outer, const sf::IntRect& hole);

// The same rectangle with rows counted from the bottom, as GL counts them.
sf::IntRect fromBottom(const sf::IntRect& rect, unsigned height);

}  // namespace pixelRects
