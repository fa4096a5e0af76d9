// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// What a queued drawable is, which says how its look can be read.
enum class DrawableKind : std::uint8_t {
    Sprite,    // an sf::Sprite
    Text,      // an sf::Text
    Numbered,  // its owner numbers its look and gives its bounds
    Other,     // anything else: its look and place are unknown
};

struct QueuedDrawable {
    const sf::Drawable* drawable = nullptr;
    DrawableKind kind = DrawableKind::Other;
    int layer = 0;
    std::uint64_t look = 0;  // a numbered drawable's look number
    sf::FloatRect bounds;    // a numbered drawable's bounds, in view units
};

// One frame's drawables, by layer, each layer in push order. The lists keep
// their capacity, so pushing stops allocating after the first frames.
class DrawQueue {
public:
    static constexpr int LayerCount = 301;

    DrawQueue();

    // On the given layer; a layer outside 0..300 is clamped to it.
    void push(const QueuedDrawable& entry);

    // Appends the queue in drawing order (layer 0 up, push order within a
    // layer) and empties it.
    void takeInOrder(std::vector<QueuedDrawable>& order);

    const std::vector<const sf::Drawable*>& drawables(int layer) const;
    std::size_t size() const;

private:
    static std::size_t index(int layer);

    std::array<std::vector<const sf::Drawable*>, LayerCount> pointers;
    std::array<std::vector<QueuedDrawable>, LayerCount> entries;
};
