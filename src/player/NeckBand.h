// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstdint>

namespace sf {
class Texture;
}

// What the player sees of the neck: one outlined band along the neck's curve,
// textured across its width from the middle column of the neck picture. Its
// vertices are laid out once; following the neck rewrites them in place.
//
// At the body the band does not stop in a straight cut: it runs on past the
// neck's root towards a point inside the body, widening a little and fading
// out there, so the neck's outline flows into the body's.
class NeckBand : public sf::Drawable {
public:
    // Points along the curve, body end first; every segment's place is one of them.
    static constexpr int PointCount = 41;
    using Curve = std::array<sf::Vector2f, PointCount>;

    // Full width at the body and at the head, and the outline on each side,
    // in view units (the outline as thick as the head's and the body's).
    static constexpr float RootWidth = 26.f;
    static constexpr float HeadWidth = 20.f;
    static constexpr float OutlineWidth = 4.f;

    NeckBand();

    // The picture the band takes its look from; without one it draws nothing.
    void setPicture(const sf::Texture* picture);
    bool hasPicture() const;

    // Lays the band along the curve, tucking its root end towards tuckPoint
    // (a point inside the body, near the curve's first point).
    void follow(const Curve& curve, sf::Vector2f tuckPoint);

    const sf::VertexArray& vertices() const { return triangles; }

    // Changes whenever what the band shows changes, and only then (so a
    // renderer may keep a picture of it while it stays the same).
    std::uint64_t look() const { return lookNumber; }

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    sf::VertexArray triangles;
    const sf::Texture* texture = nullptr;
    Curve lastCurve{};
    sf::Vector2f lastTuckPoint;
    std::uint64_t lookNumber = 0;
};
