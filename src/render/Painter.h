// SPDX-License-Identifier: MIT
#pragma once

#include "render/FrameRecord.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <cstddef>

namespace sf {
class RenderTarget;
}
class HeldPictures;
class PixelClip;

// Draws a frame's records inside one rectangle of a target, in drawing order
// and clipped to it. Where a drawable covers a part of the rectangle
// opaquely, that part is drawn from it on and nothing below it is drawn
// there; opaque pictures are drawn without blending (the result is the
// same); held pictures are composited from their textures.
class Painter {
public:
    // What every frame starts from: the frame loop clears the target with it
    // before the flush.
    static const sf::Color ClearColour;

    explicit Painter(HeldPictures& held);

    // `clearing` starts every part nothing covers from the clear colour, as
    // the frame loop clears the window; without it they are drawn over what
    // the target holds.
    void paint(sf::RenderTarget& target, const FrameRecords& records, const sf::IntRect& rect, bool clearing);

private:
    // Draws the records from the given one on, where they reach into the rectangle.
    void paintFrom(sf::RenderTarget& target, const FrameRecords& records, PixelClip& clip, const sf::IntRect& rect,
                   std::size_t from);
    void paintRecord(sf::RenderTarget& target, const FrameRecord& record, PixelClip& clip, const sf::IntRect& part);

    HeldPictures& held;
};
