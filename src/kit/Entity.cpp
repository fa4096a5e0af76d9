// SPDX-License-Identifier: MIT
#include "kit/Entity.h"

#include "loading/TextureHandle.h"

#include <SFML/Graphics/Texture.hpp>

namespace OriginMode {
// Maps the keypad rule to anchor fractions; BottomCentre (2) gives (0.5, 1), so a 64x32 sprite
// gets origin (32, 32). None and unknown values give (0, 0).
sf::Vector2f factors(int mode) {
    switch (mode) {
        case BottomLeft: return {0.f, 1.f};
        case BottomCentre: return {0.5f, 1.f};
        case BottomRight: return {1.f, 1.f};
        case MiddleLeft: return {0.f, 0.5f};
        case Centre: return {0.5f, 0.5f};
        case MiddleRight: return {1.f, 0.5f};
        case TopLeft: return {0.f, 0.f};
        case TopCentre: return {0.5f, 0.f};
        case TopRight: return {1.f, 0.f};
        default: return {0.f, 0.f};
    }
}
}  // namespace OriginMode

SpriteEntity::SpriteEntity(const TextureHandle& picture) { setPicture(picture, true); }

// An empty handle leaves the sprite as it was, including any texture it had.
void SpriteEntity::setPicture(const TextureHandle& picture, bool resetRect) {
    if (picture.get()) sprite.setTexture(*picture.get(), resetRect);
}

// Local bounds ignore scale and rotation, so the origin is in texture pixels; call again after the
// texture rectangle or originMode changes.
void SpriteEntity::applyOrigin() {
    const sf::Vector2f f = OriginMode::factors(originMode);
    const sf::FloatRect bounds = sprite.getLocalBounds();
    sprite.setOrigin(f.x * bounds.width, f.y * bounds.height);
}

// Reports the whole texture, not the current frame rectangle.
sf::Vector2f SpriteEntity::textureSize() const {
    const sf::Texture* texture = sprite.getTexture();
    if (!texture) return {0.f, 0.f};
    return {static_cast<float>(texture->getSize().x), static_cast<float>(texture->getSize().y)};
}

sf::Vector2f SpriteEntity::localSize() const {
    const sf::FloatRect bounds = sprite.getLocalBounds();
    return {bounds.width, bounds.height};
}

sf::Vector2f SpriteEntity::globalSize() const {
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    return {bounds.width, bounds.height};
}

TextEntity::TextEntity(const std::string& string, const sf::Font& font, unsigned characterSize)
    : text(string, font, characterSize) {}

void TextEntity::applyOrigin() {
    // The leading offsets keep a text's visible glyphs where a designer would
    // expect them for the same anchor.
    const float size = static_cast<float>(text.getCharacterSize());
    // Global bounds include the text's scale, unlike the sprite's local bounds.
    const sf::FloatRect bounds = text.getGlobalBounds();
    const sf::Vector2f f = OriginMode::factors(originMode);
    // At character size 38 the offsets are about 3.17 and 10, so TopLeft gives origin (3.17, 10).
    text.setOrigin(f.x * bounds.width + size / 12.f, f.y * bounds.height + size / 3.8f);
}
