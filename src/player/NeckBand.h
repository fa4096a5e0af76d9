// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstdint>

namespace sf {
class Image;
class Texture;
}  // namespace sf

// What the player sees of the neck: one outlined band along the neck's curve,
// textured across its width from the middle column of the neck picture. Its
// vertices are laid out once; following the neck rewrites them in place.
//
// At the body the band does not stop in a straight cut: it runs on past the
// neck's root towards a point inside the body and fades out there. Near the
// root, given the body's shape, its outline ends where it enters the body, so
// the neck's outline flows into the body's, and inside the body its feathers
// take the body's plain colour before they fade. At the head it bends over
// its last part to an end point inside the skull, so the neck meets the back
// of the head whichever way the head is turned.
class NeckBand : public sf::Drawable {
public:
    // The body the neck grows out of: its picture and where it is drawn.
    struct Body {
        const sf::Image* picture = nullptr;
        sf::Transform viewToPicture;
        // How far a point of the view lies inside the body: 0 outside, 1 a
        // little way in (the share of its neighbourhood the body covers).
        float coverAt(sf::Vector2f point) const;
    };
    // The length of neck from the root over which the band joins the body.
    static constexpr float JoinLength = 16.f;

    // Points along the curve, body end first; every segment's place is one of them.
    static constexpr int PointCount = 41;
    using Curve = std::array<sf::Vector2f, PointCount>;

    // Full width at the body and at the head, and the outline on each side,
    // in view units (the outline as thick as the head's and the body's).
    static constexpr float RootWidth = 26.f;
    static constexpr float HeadWidth = 20.f;
    static constexpr float OutlineWidth = 4.f;
    // The share of the curve from which the band bends away from it to its
    // head end; before it, the band lies on the curve.
    static constexpr float HeadBendFrom = 0.95f;

    NeckBand();

    // The picture the band takes its look from; without one it draws nothing.
    void setPicture(const sf::Texture* picture);
    bool hasPicture() const;

    // Lays the band along the curve, tucking its root end towards tuckPoint
    // (a point inside the body, near the curve's first point) and ending at
    // headEnd (a point inside the head, near the curve's last point); joins
    // it to the body, if given, near the root.
    void follow(const Curve& curve, sf::Vector2f tuckPoint, sf::Vector2f headEnd, const Body* body = nullptr);

    const sf::VertexArray& vertices() const { return triangles; }
    // The band's middle line: the tuck's points from its end, then the curve's
    // points to the head end.
    static constexpr int TuckPoints = 6;
    static constexpr int MiddleLinePoints = TuckPoints + PointCount;
    const std::array<sf::Vector2f, MiddleLinePoints>& middleLine() const { return middle; }

    // Changes whenever what the band shows changes, and only then (so a
    // renderer may keep a picture of it while it stays the same).
    std::uint64_t look() const { return lookNumber; }
    // Where the band lies, in view units.
    const sf::FloatRect& bounds() const { return area; }

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    sf::VertexArray triangles;
    std::array<sf::Vector2f, MiddleLinePoints> middle{};
    const sf::Texture* texture = nullptr;
    Curve lastCurve{};
    sf::Vector2f lastTuckPoint;
    sf::Vector2f lastHeadEnd;
    std::uint64_t lookNumber = 0;
    sf::FloatRect area;
};
