// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <string>

class TextureHandle;

// Anchor rules, laid out like a numeric keypad: 7 8 9 / 4 5 6 / 1 2 3.
// 0 (and any other value) means no anchor: origin (0, 0).
namespace OriginMode {
constexpr int None = 0;
constexpr int BottomLeft = 1;
constexpr int BottomCentre = 2;
constexpr int BottomRight = 3;
constexpr int MiddleLeft = 4;
constexpr int Centre = 5;
constexpr int MiddleRight = 6;
constexpr int TopLeft = 7;
constexpr int TopCentre = 8;
constexpr int TopRight = 9;

// Fractions of the width and height at which the anchor lies.
sf::Vector2f factors(int mode);
}  // namespace OriginMode

// A sprite with an anchor rule and a draw layer (0..300).
struct SpriteEntity {
    sf::Sprite sprite;
    int originMode = OriginMode::None;
    int layer = 0;

    SpriteEntity() = default;
    // The sprite shows the whole picture (nothing, if the handle is empty).
    explicit SpriteEntity(const TextureHandle& picture);

    // Gives the sprite the picture; the texture rectangle becomes the whole
    // picture only when resetRect is set or no rectangle was set before.
    void setPicture(const TextureHandle& picture, bool resetRect);

    // Origin from originMode and the current local bounds.
    void applyOrigin();

    void setPosition(float x, float y) { sprite.setPosition(x, y); }
    sf::Vector2f getPosition() const { return sprite.getPosition(); }
    sf::Vector2f getScale() const { return sprite.getScale(); }

    sf::Vector2f textureSize() const;  // pixels of the texture, (0, 0) without one
    sf::Vector2f localSize() const;    // the texture rectangle, unscaled
    sf::Vector2f globalSize() const;   // after scale and rotation
};

// A text with an anchor rule and a draw layer. The font belongs to the Game.
struct TextEntity {
    sf::Text text;
    int originMode = OriginMode::None;
    int layer = 0;

    TextEntity() = default;
    TextEntity(const std::string& string, const sf::Font& font, unsigned characterSize);

    void setString(const std::string& string) { text.setString(string); }

    // Like SpriteEntity::applyOrigin on the global bounds, plus a fixed
    // offset for the font's internal leading.
    void applyOrigin();
};
