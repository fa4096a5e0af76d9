#include "kit/DrawLayers.h"

#include "kit/Entity.h"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/GlResource.hpp>

#include <algorithm>

namespace {
constexpr std::size_t kInitialLayerCapacity = 16;

bool hasPicture(const sf::Sprite& sprite) {
    const sf::Texture* texture = sprite.getTexture();
    return texture && texture->getSize().x > 0 && texture->getSize().y > 0;
}
}  // namespace

// SFML binds every texture under a short-lived context lock, and the first
// lock taken while none is held allocates its bookkeeping. Holding one lock
// from the first flush on makes the later ones free, so drawing a frame does
// not allocate.
struct DrawLayers::ContextHold : private sf::GlResource {
    TransientContextLock lock;
};

DrawLayers::DrawLayers(sf::RenderTarget& target) : renderTarget(&target) {
    for (auto& layer : layers) layer.reserve(kInitialLayerCapacity);
}

DrawLayers::~DrawLayers() = default;

void DrawLayers::append(int layer, const sf::Drawable* drawable) {
    // No caller uses a layer outside 0..300; clamping keeps a stray one visible.
    layers[static_cast<std::size_t>(std::clamp(layer, 0, LayerCount - 1))].push_back(drawable);
}

void DrawLayers::push(const SpriteEntity& entity) {
    // An sf::Sprite without a texture would draw a white rectangle.
    if (hasPicture(entity.sprite)) append(entity.layer, &entity.sprite);
}

void DrawLayers::push(const TextEntity& entity) { append(entity.layer, &entity.text); }

void DrawLayers::push(const sf::Drawable& drawable, int layer) { append(layer, &drawable); }

void DrawLayers::flush() {
    if (!contextHold) {
        // Taken while the target's own context is active, the lock borrows it.
        renderTarget->setActive(true);
        contextHold = std::make_unique<ContextHold>();
    }
    for (auto& layer : layers) {
        for (const sf::Drawable* drawable : layer) renderTarget->draw(*drawable);
        layer.clear();
    }
}

const std::vector<const sf::Drawable*>& DrawLayers::queued(int layer) const {
    return layers[static_cast<std::size_t>(std::clamp(layer, 0, LayerCount - 1))];
}

std::size_t DrawLayers::queuedCount() const {
    std::size_t count = 0;
    for (const auto& layer : layers) count += layer.size();
    return count;
}
