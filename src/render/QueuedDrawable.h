// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <cstdint>

namespace sf {
class Drawable;
}

// What a queued drawable is, which says how the renderer can read its look.
enum class DrawableKind : std::uint8_t {
    Sprite,    // an sf::Sprite
    Text,      // an sf::Text
    Numbered,  // its owner numbers its look and gives its bounds
    Other,     // anything else: its look and place are unknown
};

// One drawable of the frame's queue, as the queue hands it to the renderer.
struct QueuedDrawable {
    const sf::Drawable* drawable = nullptr;
    DrawableKind kind = DrawableKind::Other;
    int layer = 0;
    std::uint64_t look = 0;  // a numbered drawable's look number
    sf::FloatRect bounds;    // a numbered drawable's bounds, in view units
};
