// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <array>
#include <cstddef>

// The rectangles of target pixels a frame draws again. Each added rectangle
// joins one it overlaps (or nearly touches) when their union costs little
// more than the two; past the most the region holds, the new one joins the
// rectangle whose union with it adds least. That is the one rule for too
// many rectangles. Nothing is allocated.
class Region {
public:
    static constexpr std::size_t MostRects = 12;
    // Two rectangles join when their union is at most this many pixels
    // larger than both: a pass costs a draw call for every drawable it
    // touches, about what filling this many pixels costs.
    static constexpr long JoiningSlack = 64 * 64;

    void clear() { used = 0; }
    void add(sf::IntRect rect);

    std::size_t size() const { return used; }
    bool empty() const { return used == 0; }
    const sf::IntRect* begin() const { return rects.data(); }
    const sf::IntRect* end() const { return rects.data() + used; }
    // The pixels drawn, counting overlaps once per rectangle.
    long area() const;

private:
    void remove(std::size_t index);

    std::array<sf::IntRect, MostRects> rects{};
    std::size_t used = 0;
};
