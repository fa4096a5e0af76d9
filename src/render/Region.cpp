// SPDX-License-Identifier: MIT
#include "render/Region.h"

#include "render/PixelRects.h"

#include <limits>

namespace {
// Overlapping rectangles count their shared pixels twice in the sum, so they join readily.
// Example: 10x10 rectangles at (0,0) and (20,0) unite to 300 pixels, under 200 plus 4096.
bool worthJoining(const sf::IntRect& a, const sf::IntRect& b) {
    return pixelRects::area(pixelRects::unite(a, b)) <=
           pixelRects::area(a) + pixelRects::area(b) + Region::JoiningSlack;
}
}  // namespace

void Region::add(sf::IntRect rect) {
    if (pixelRects::isEmpty(rect)) return;
    // A union may now be worth joining with another: look again until none is.
    for (bool joined = true; joined;) {
        joined = false;
        // Each join removes a rectangle and reorders the array, so the scan starts again from the
        // first.
        for (std::size_t i = 0; i < used; ++i)
            if (worthJoining(rects[i], rect)) {
                rect = pixelRects::unite(rects[i], rect);
                remove(i);
                joined = true;
                break;
            }
    }
    if (used == MostRects) {
        // Full: the new rectangle joins the one whose union adds least.
        std::size_t best = 0;
        long leastGrowth = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < used; ++i) {
            const long growth = pixelRects::area(pixelRects::unite(rects[i], rect)) - pixelRects::area(rects[i]);
            if (growth < leastGrowth) {
                leastGrowth = growth;
                best = i;
            }
        }
        rect = pixelRects::unite(rects[best], rect);
        remove(best);
        // With one slot now free, the recursive call cannot reach this branch again; it may still
        // join the union with other rectangles.
        add(rect);
        return;
    }
    rects[used++] = rect;
}

void Region::remove(std::size_t index) {
    // The last rectangle moves into the gap, so the order is not kept.
    rects[index] = rects[used - 1];
    --used;
}

long Region::area() const {
    long sum = 0;
    // Rectangles that stayed apart may still overlap, so this can exceed the number of distinct
    // pixels.
    for (const sf::IntRect& rect : *this) sum += pixelRects::area(rect);
    return sum;
}
