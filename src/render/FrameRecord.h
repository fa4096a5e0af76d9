// SPDX-License-Identifier: MIT
#pragma once

#include "render/LookSignatures.h"
#include "render/PixelRects.h"
#include "render/QueuedDrawable.h"

#include <SFML/Graphics/Rect.hpp>

#include <cstdint>
#include <vector>

namespace sf {
class Sprite;
class Text;
}  // namespace sf
struct HeldPicture;
struct PictureFacts;

// What the renderer knows of one queued drawable in one frame. It is read
// once, when the frame is flushed, and handed to every part that needs it:
// the damage compares looks and places, the held pictures follow large
// steady sprites, the painter draws.
struct FrameRecord {
    QueuedDrawable entry;  // as the queue gave it
    // The drawable as what it is, where it is a sprite or a text.
    const sf::Sprite* sprite = nullptr;
    const sf::Text* text = nullptr;
    const PictureFacts* facts = nullptr;  // a sprite's picture's, where noted
    std::uint64_t look = 0;               // equal looks draw the same pixels
    sf::IntRect reach;                    // the target pixels its drawing may change
    sf::IntRect solid;                    // those it covers opaquely (may be empty)
    HeldPicture* held = nullptr;          // the held picture that stands in for it
};

using FrameRecords = std::vector<FrameRecord>;

// The pixels a recorded drawable's drawing may change with the given margin
// for smoothing; the whole target for a drawable of unknown place.
sf::IntRect reachOf(const FrameRecord& record, const pixelRects::Mapping& mapping, pixelRects::Padding padding);

// Reads each queued drawable's record: what it is, its picture's facts, its
// look, its reach and its solid pixels (the held picture is the held
// pictures' to give). The list keeps its capacity from frame to frame.
class FrameReader {
public:
    void read(const std::vector<QueuedDrawable>& order, const pixelRects::Mapping& mapping, FrameRecords& records);

private:
    LookSignatures looks;
};
