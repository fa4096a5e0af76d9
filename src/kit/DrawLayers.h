// SPDX-License-Identifier: MIT
#pragma once

#include "render/QueuedDrawable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace sf {
class Drawable;
class RenderTarget;
}  // namespace sf
struct SpriteEntity;
struct TextEntity;
class Renderer;

// The frame's draw queue, which every game object pushes its entities to.
// flush() hands the queue, layer 0 up to 300 and each layer in push order,
// to the renderer that draws it onto the target, and empties the layers. The
// lists keep their capacity, so pushing stops allocating after the first
// frames.
class DrawLayers {
public:
    static constexpr int LayerCount = 301;

    explicit DrawLayers(sf::RenderTarget& target);
    ~DrawLayers();
    DrawLayers(const DrawLayers&) = delete;
    DrawLayers& operator=(const DrawLayers&) = delete;

    // Queues the entity on its layer until the next flush; the entity must
    // live until then. A sprite without a usable picture is not queued, so a
    // missing picture draws nothing.
    void push(const SpriteEntity& entity);
    void push(const TextEntity& entity);
    // Any other drawable, on the given layer; it must live until the flush.
    // The renderer cannot tell where it draws: a frame with one is drawn whole.
    void push(const sf::Drawable& drawable, int layer);
    // The same, for a drawable whose owner numbers its look and knows its
    // bounds (view units): the number changes whenever what it shows
    // changes, so the renderer may keep it.
    void push(const sf::Drawable& drawable, int layer, std::uint64_t look, const sf::FloatRect& bounds);

    void flush();

    // The drawables queued on a layer as it stands, in push order (a copy,
    // for inspection).
    std::vector<const sf::Drawable*> queued(int layer) const;
    std::size_t queuedCount() const;

    // What draws the queue onto the target.
    Renderer& renderer() { return *drawer; }

private:
    // On the entry's layer; a layer outside 0..300 is clamped to it.
    void enqueue(const QueuedDrawable& entry);

    std::array<std::vector<QueuedDrawable>, LayerCount> layers;
    std::vector<QueuedDrawable> order;  // the flushed queue, in drawing order
    std::unique_ptr<Renderer> drawer;
};
