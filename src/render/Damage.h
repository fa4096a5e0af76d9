// SPDX-License-Identifier: MIT
#pragma once

#include "render/FrameRecord.h"
#include "render/PixelRects.h"
#include "render/Region.h"

#include <SFML/Graphics/Rect.hpp>

#include <cstdint>
#include <vector>

// What changed on the target from one frame to the next, and the region a
// picture must draw again to show the newer frame. It knows nothing of
// textures: it takes each frame's records and gives rectangles. "Everything"
// is decided here alone: with nothing recorded to compare with (the first
// frame, a new size or view), and for a picture that does not show the last
// frame recorded, the region is the whole target.
class Damage {
public:
    // A frame whose change covers at least this share of the target has
    // changed almost everywhere.
    static constexpr struct {
        long numerator, denominator;
    } MostShare{3, 4};

    Damage();

    // What changed since the last frame recorded: the old and the new pixels
    // of every drawable that changed, appeared or went, and the pixels of
    // those that changed places in the drawing order. A new mapping ends the
    // record, and then everything changed.
    void compare(const FrameRecords& now, const pixelRects::Mapping& mapping);
    const Region& changed() const { return change; }
    // Whether the change covers most of the target.
    bool mostChanged() const;

    // The region a picture must draw again to show the frame compared: what
    // changed, where the picture shows the last frame recorded; otherwise,
    // and with nothing recorded, everything.
    const Region& toDraw(bool pictureShowsLast) const;
    // Whether a region is the whole target.
    bool everything(const Region& region) const;

    // Records the frame compared, for the next comparison.
    void record(const FrameRecords& now);

private:
    // What a recorded drawable showed: all the next comparison needs.
    struct Shown {
        std::uint64_t look;
        sf::IntRect reach;
    };

    pixelRects::Mapping mapping{};
    bool recorded = false;
    std::vector<Shown> last;
    // The last frame's drawables sorted by look, and which of them this frame matched.
    std::vector<std::uint32_t> byLook;
    std::vector<unsigned char> matched;
    Region change;
    Region whole;
};
