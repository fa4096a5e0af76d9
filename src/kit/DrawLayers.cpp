// SPDX-License-Identifier: MIT
#include "kit/DrawLayers.h"

#include "kit/Entity.h"
#include "render/Renderer.h"

#include <algorithm>

namespace {
constexpr std::size_t kInitialLayerCapacity = 16;
// Enough for the busiest frame, so the drawing order never grows in play.
constexpr std::size_t kInitialQueueCapacity = 4096;

// Clamps into 0..300, so layer -5 draws on 0 and layer 400 on 300.
std::size_t layerIndex(int layer) {
    // No caller uses a layer outside 0..300; clamping keeps a stray one visible.
    return static_cast<std::size_t>(std::clamp(layer, 0, DrawLayers::LayerCount - 1));
}

// A 0x0 texture, which a failed load leaves, counts as no picture, as does a missing texture.
bool hasPicture(const sf::Sprite& sprite) {
    const sf::Texture* texture = sprite.getTexture();
    return texture && texture->getSize().x > 0 && texture->getSize().y > 0;
}
}  // namespace

// Reserving up front for all 301 layers and the flushed order keeps early frames from allocating.
DrawLayers::DrawLayers(sf::RenderTarget& target) : drawer(std::make_unique<Renderer>(target)) {
    for (auto& layer : layers) layer.reserve(kInitialLayerCapacity);
    order.reserve(kInitialQueueCapacity);
}

DrawLayers::~DrawLayers() = default;

void DrawLayers::push(const SpriteEntity& entity) {
    // An sf::Sprite without a texture would draw a white rectangle.
    if (hasPicture(entity.sprite)) enqueue({&entity.sprite, DrawableKind::Sprite, entity.layer, 0, {}});
}

// Texts are queued even when they show nothing; look and bounds stay zero, since only Numbered
// entries carry them.
void DrawLayers::push(const TextEntity& entity) { enqueue({&entity.text, DrawableKind::Text, entity.layer, 0, {}}); }

void DrawLayers::push(const sf::Drawable& drawable, int layer) {
    enqueue({&drawable, DrawableKind::Other, layer, 0, {}});
}

void DrawLayers::push(const sf::Drawable& drawable, int layer, std::uint64_t look, const sf::FloatRect& bounds) {
    enqueue({&drawable, DrawableKind::Numbered, layer, look, bounds});
}

// The stored layer is the clamped one, so the renderer sees the layer actually drawn on.
void DrawLayers::enqueue(const QueuedDrawable& entry) {
    const std::size_t at = layerIndex(entry.layer);
    layers[at].push_back(entry);
    layers[at].back().layer = static_cast<int>(at);
}

// The layers are joined from 0 up into order, then cleared with their capacity kept; order keeps
// its pointers until the next flush, so the pushed objects must outlive the draw.
void DrawLayers::flush() {
    order.clear();
    for (auto& layer : layers) {
        order.insert(order.end(), layer.begin(), layer.end());
        layer.clear();
    }
    drawer->draw(order);
}

// Reads the layer as pushed so far; after a flush every layer is empty.
std::vector<const sf::Drawable*> DrawLayers::queued(int layer) const {
    std::vector<const sf::Drawable*> drawables;
    for (const QueuedDrawable& entry : layers[layerIndex(layer)]) drawables.push_back(entry.drawable);
    return drawables;
}

std::size_t DrawLayers::queuedCount() const {
    std::size_t count = 0;
    for (const auto& layer : layers) count += layer.size();
    return count;
}
