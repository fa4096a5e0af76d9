#include "player/NeckBand.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cmath>

namespace {
// Rows of the neck picture's middle column (the picture is 36 x 40): the
// outline fills rows 0..7 and 32..39, the feathers lie between. Samples sit
// on row centres so smoothing does not blend the outline into the feathers.
constexpr float kPictureMiddleColumn = 18.f;
constexpr float kOutlineRow = 4.f;
constexpr float kTopFeatherRow = 8.5f;
constexpr float kMiddleRow = 20.f;
constexpr float kBottomFeatherRow = 31.5f;
constexpr float kBottomOutlineRow = 36.f;

constexpr int kStretches = NeckBand::PointCount - 1;
constexpr int kVerticesPerQuad = 6;
// The outline is a dark underlay across the whole width (two lanes, so it
// folds like the feathers on a tight bend); the feathers lie over it, inset by
// the outline's width (two lanes meeting in the middle). A thin fringe on
// each side fades the outline out, so the edges are as smooth as a sprite's.
constexpr int kLanes = 6;
constexpr float kFringe = 1.f;
const sf::Color kOpaque = sf::Color::White;
const sf::Color kClear{255, 255, 255, 0};

// The side of the band that faces the light from the top left.
const sf::Vector2f kTowardsLight{-0.45f, -0.9f};

sf::Vector2f unit(sf::Vector2f v, sf::Vector2f fallback) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 1e-4f ? v / length : fallback;
}

// A quad from the line a0-a1 to the line b0-b1, taking the picture's rows
// rowA and rowB (and fading from colourA to colourB).
void quad(sf::Vertex* out, sf::Vector2f a0, sf::Vector2f a1, sf::Vector2f b0, sf::Vector2f b1, float rowA,
          float rowB, sf::Color colourA = kOpaque, sf::Color colourB = kOpaque) {
    const sf::Vector2f ta{kPictureMiddleColumn, rowA};
    const sf::Vector2f tb{kPictureMiddleColumn, rowB};
    out[0] = sf::Vertex(a0, colourA, ta);
    out[1] = sf::Vertex(b0, colourB, tb);
    out[2] = sf::Vertex(a1, colourA, ta);
    out[3] = sf::Vertex(a1, colourA, ta);
    out[4] = sf::Vertex(b0, colourB, tb);
    out[5] = sf::Vertex(b1, colourB, tb);
}
}  // namespace

NeckBand::NeckBand() : triangles(sf::Triangles, kLanes * kStretches * kVerticesPerQuad) {}

void NeckBand::setPicture(const sf::Texture* picture) { texture = picture; }

bool NeckBand::hasPicture() const {
    return texture && texture->getSize().x > 0 && texture->getSize().y > 0;
}

void NeckBand::follow(const Curve& curve) {
    // Which side is lit is chosen once for the whole neck, so the shading
    // never flips along an S bend.
    const sf::Vector2f along = unit(curve.back() - curve.front(), {0.f, -1.f});
    const sf::Vector2f across{along.y, -along.x};
    const float litSide = across.x * kTowardsLight.x + across.y * kTowardsLight.y >= 0.f ? 1.f : -1.f;

    std::array<sf::Vector2f, PointCount> normals;
    for (int i = 0; i < PointCount; ++i) {
        const sf::Vector2f before = curve[static_cast<std::size_t>(i > 0 ? i - 1 : i)];
        const sf::Vector2f after = curve[static_cast<std::size_t>(i < PointCount - 1 ? i + 1 : i)];
        const sf::Vector2f tangent = unit(after - before, along);
        normals[static_cast<std::size_t>(i)] = sf::Vector2f{tangent.y, -tangent.x} * litSide;
    }

    const std::size_t laneSize = kStretches * kVerticesPerQuad;
    for (int i = 0; i < kStretches; ++i) {
        const std::size_t a = static_cast<std::size_t>(i);
        const std::size_t b = a + 1;
        const float halfA = (RootWidth + (HeadWidth - RootWidth) * a / kStretches) / 2.f;
        const float halfB = (RootWidth + (HeadWidth - RootWidth) * b / kStretches) / 2.f;
        const sf::Vector2f ca = curve[a], cb = curve[b], na = normals[a], nb = normals[b];
        const float innerA = halfA - OutlineWidth, innerB = halfB - OutlineWidth;
        sf::Vertex* out = &triangles[a * kVerticesPerQuad];
        const float outerA = halfA + kFringe, outerB = halfB + kFringe;
        // the fringes, then the outline underlay: lit edge to middle, middle to shaded edge
        quad(out, ca + na * outerA, cb + nb * outerB, ca + na * halfA, cb + nb * halfB, kOutlineRow, kOutlineRow,
             kClear, kOpaque);
        quad(out + laneSize, ca - na * halfA, cb - nb * halfB, ca - na * outerA, cb - nb * outerB,
             kBottomOutlineRow, kBottomOutlineRow, kOpaque, kClear);
        quad(out + 2 * laneSize, ca + na * halfA, cb + nb * halfB, ca, cb, kOutlineRow, kOutlineRow);
        quad(out + 3 * laneSize, ca, cb, ca - na * halfA, cb - nb * halfB, kBottomOutlineRow, kBottomOutlineRow);
        // feathers over it
        quad(out + 4 * laneSize, ca + na * innerA, cb + nb * innerB, ca, cb, kTopFeatherRow, kMiddleRow);
        quad(out + 5 * laneSize, ca, cb, ca - na * innerA, cb - nb * innerB, kMiddleRow, kBottomFeatherRow);
    }
}

void NeckBand::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    if (!hasPicture()) return;
    states.texture = texture;
    target.draw(triangles, states);
}
