// SPDX-License-Identifier: MIT
#include "player/NeckBand.h"

#include "kit/Geometry.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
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

// Past the neck's root the band runs on into the body over this many
// stretches, widening by this share, and fades out: the feathers after the
// first part of the way, the outline sooner, so its lines end softly inside
// the body.
constexpr int kTuckPoints = NeckBand::TuckPoints;
constexpr float kTuckFlare = -0.5f;
constexpr float kFeathersFadeFrom = 0.5f;
constexpr float kOutlineFadeFrom = 0.4f;
constexpr float kOutlineGoneAt = 0.9f;
// How far the tuck first follows the neck's own direction, as a share of its
// length, before it bends to its end point.
constexpr float kTuckStraightShare = 0.4f;
// The join with the body fades out from JoinLength to this many times it.
constexpr float kJoinFadeShare = 1.6f;
// A neck leaving its root this far downwards (the y of its direction) hangs
// in front of the breast; one leaving level or upwards rises out of the body.
constexpr float kHangsFrom = 0.1f;
constexpr float kHangsFully = 0.5f;

constexpr int kPoints = NeckBand::MiddleLinePoints;
constexpr int kStretches = kPoints - 1;
constexpr int kVerticesPerQuad = 6;
constexpr std::size_t kLaneSize = kStretches * kVerticesPerQuad;

// A line along the band, at a distance from the middle of
//   side * (share of the half width + extra),
// taking a row of the picture, opaque or see-through. Lanes are filled
// between two lines, and drawn in the order they are listed.
struct Line {
    float side;
    float halfShare;
    float extra;
    float row;
    bool opaque;
};
struct Lane {
    Line from, to;
    bool outline;  // fades with the outline in the tuck, else with the feathers
};

constexpr float kFringe = 1.f;  // a thin fade that smooths each edge
constexpr float kO = NeckBand::OutlineWidth;
// The outline is a dark underlay across the whole width (two lanes, so it
// folds like the feathers on a tight bend) with a fringe on each side; the
// feathers lie over it, inset by the outline's width (two lanes meeting in
// the middle), their edges fading into the outline over a fringe too.
constexpr Lane kLanes[] = {
    {{1, 1, kFringe, kOutlineRow, false}, {1, 1, 0, kOutlineRow, true}, true},
    {{-1, 1, 0, kBottomOutlineRow, true}, {-1, 1, kFringe, kBottomOutlineRow, false}, true},
    {{1, 1, 0, kOutlineRow, true}, {1, 0, 0, kOutlineRow, true}, true},
    {{1, 0, 0, kBottomOutlineRow, true}, {-1, 1, 0, kBottomOutlineRow, true}, true},
    {{1, 1, kFringe - kO, kTopFeatherRow, false}, {1, 1, -kO, kTopFeatherRow, true}, false},
    {{-1, 1, -kO, kBottomFeatherRow, true}, {-1, 1, kFringe - kO, kBottomFeatherRow, false}, false},
    {{1, 1, -kO, kTopFeatherRow, true}, {1, 0, 0, kMiddleRow, true}, false},
    {{1, 0, 0, kMiddleRow, true}, {-1, 1, -kO, kBottomFeatherRow, true}, false},
};
constexpr int kLaneCount = static_cast<int>(sizeof(kLanes) / sizeof(kLanes[0]));

// The side of the band that faces the light from the top left.
const sf::Vector2f kTowardsLight{-0.45f, -0.9f};

sf::Vector2f unit(sf::Vector2f v, sf::Vector2f fallback) {
    const float length = vectorLength(v);
    return length > 1e-4f ? v / length : fallback;
}

float smoothFade(float t, float from, float to) {
    const float x = std::clamp((t - from) / (to - from), 0.f, 1.f);
    return 1.f - x * x * (3.f - 2.f * x);
}

// One point of the band's middle line and how it is drawn there.
struct Point {
    sf::Vector2f centre;
    sf::Vector2f normal;  // towards the lit side
    float half;           // half the width, outline included
    float feathers;       // opacity of the feathers and of the outline
    float outline;
    float join;           // 1 where the band joins the body, 0 away from the root
    bool tuck;            // past the root, inside the body
};

// Near the root, what lies inside the body (the tuck, and the base of a neck
// rising out of the body's top) loses its outline and takes the plain middle
// of the feathers, the body's own colour. A neck hanging from the root hangs
// in front of the breast and keeps its outline; `sunk` says how far the neck
// rises rather than hangs.
sf::Vertex vertexAt(const Point& p, const Line& line, bool outline, const NeckBand::Body* body, float sunk) {
    const float distance = line.side * (line.halfShare * p.half + line.extra);
    const sf::Vector2f where = p.centre + p.normal * distance;
    const float inside = body && p.join > 0.f ? p.join * (p.tuck ? 1.f : sunk) * body->coverAt(where) : 0.f;
    float opacity = line.opaque ? (outline ? p.outline : p.feathers) : 0.f;
    float row = line.row;
    if (outline) {
        opacity *= 1.f - inside;
    } else {
        row += (kMiddleRow - row) * inside;
    }
    return sf::Vertex(where, sf::Color(255, 255, 255, static_cast<sf::Uint8>(std::lround(255.f * opacity))),
                      {kPictureMiddleColumn, row});
}

// The neighbourhood a body's cover is taken over, in view units.
constexpr float kCoverRadius = 1.5f;
constexpr int kCoverSamples = 8;
}  // namespace

float NeckBand::Body::coverAt(sf::Vector2f point) const {
    if (!picture) return 0.f;
    const sf::Vector2u size = picture->getSize();
    auto alphaAt = [&](sf::Vector2f p) {
        const sf::Vector2f pixel = viewToPicture.transformPoint(p);
        // Written so that a point that is not a number lies outside too.
        const bool inPicture = pixel.x >= 0.f && pixel.y >= 0.f && pixel.x < static_cast<float>(size.x) &&
                               pixel.y < static_cast<float>(size.y);
        if (!inPicture) return 0.f;
        return picture->getPixel(static_cast<unsigned>(pixel.x), static_cast<unsigned>(pixel.y)).a / 255.f;
    };
    float sum = alphaAt(point);
    for (int k = 0; k < kCoverSamples; ++k) {
        sf::Vector2f offset{kCoverRadius, 0.f};
        rotateVector(offset, 360.f * static_cast<float>(k) / kCoverSamples);
        sum += alphaAt(point + offset);
    }
    return sum / (kCoverSamples + 1);
}

NeckBand::NeckBand() : triangles(sf::Triangles, kLaneCount * kLaneSize) {}

void NeckBand::setPicture(const sf::Texture* picture) {
    if (picture != texture) ++lookNumber;
    texture = picture;
}

bool NeckBand::hasPicture() const {
    return texture && texture->getSize().x > 0 && texture->getSize().y > 0;
}

void NeckBand::follow(const Curve& curve, sf::Vector2f tuckPoint, sf::Vector2f headEnd, const Body* body) {
    if (lookNumber > 0 && curve == lastCurve && tuckPoint == lastTuckPoint && headEnd == lastHeadEnd) return;
    lastCurve = curve;
    lastTuckPoint = tuckPoint;
    lastHeadEnd = headEnd;
    ++lookNumber;

    // The middle line: the tuck's end first, back to the root, then the neck.
    std::array<Point, kPoints> points;
    const sf::Vector2f root = curve.front();
    const sf::Vector2f rootDirection = unit(curve[1] - curve[0], {0.f, -1.f});
    const sf::Vector2f toTuck = tuckPoint - root;
    const float tuckLength = vectorLength(toTuck);
    // The tuck first runs on the way the neck leaves the root; a neck leaving
    // downwards, over the breast, runs straight in instead, so its root end
    // does not stand up out of the body.
    const sf::Vector2f bend = rootDirection.y < 0.f ? root - rootDirection * (tuckLength * kTuckStraightShare)
                                                    : root + toTuck / 2.f;
    for (int k = 0; k < kTuckPoints; ++k) {
        // t runs from the tuck's end (1) to just short of the root
        const float t = static_cast<float>(kTuckPoints - k) / kTuckPoints;
        Point& p = points[static_cast<std::size_t>(k)];
        p.centre = root * ((1.f - t) * (1.f - t)) + bend * (2.f * t * (1.f - t)) + tuckPoint * (t * t);
        p.half = RootWidth * (1.f + kTuckFlare * t) / 2.f;
        p.feathers = smoothFade(t, kFeathersFadeFrom, 1.f);
        p.outline = smoothFade(t, kOutlineFadeFrom, kOutlineGoneAt);
        p.join = 1.f;
        p.tuck = true;
    }
    const sf::Vector2f headShift = headEnd - curve.back();
    float fromRoot = 0.f;  // along the curve
    for (int i = 0; i < PointCount; ++i) {
        if (i > 0) fromRoot += vectorLength(curve[static_cast<std::size_t>(i)] - curve[static_cast<std::size_t>(i - 1)]);
        Point& p = points[static_cast<std::size_t>(kTuckPoints + i)];
        const float towardsHead = std::clamp(
            (static_cast<float>(i) / (PointCount - 1) - HeadBendFrom) / (1.f - HeadBendFrom), 0.f, 1.f);
        p.centre = curve[static_cast<std::size_t>(i)] +
                   headShift * (towardsHead * towardsHead * (3.f - 2.f * towardsHead));
        p.half = (RootWidth + (HeadWidth - RootWidth) * static_cast<float>(i) / (PointCount - 1)) / 2.f;
        p.feathers = p.outline = 1.f;
        p.join = smoothFade(fromRoot, JoinLength, JoinLength * kJoinFadeShare);
        p.tuck = false;
    }

    // Which side is lit is chosen once for the whole neck, so the shading
    // never flips along an S bend.
    const sf::Vector2f along = unit(curve.back() - curve.front(), {0.f, -1.f});
    const sf::Vector2f across{along.y, -along.x};
    const float litSide = across.x * kTowardsLight.x + across.y * kTowardsLight.y >= 0.f ? 1.f : -1.f;
    for (int i = 0; i < kPoints; ++i) {
        const sf::Vector2f before = points[static_cast<std::size_t>(i > 0 ? i - 1 : i)].centre;
        const sf::Vector2f after = points[static_cast<std::size_t>(i < kPoints - 1 ? i + 1 : i)].centre;
        const sf::Vector2f tangent = unit(after - before, along);
        points[static_cast<std::size_t>(i)].normal = sf::Vector2f{tangent.y, -tangent.x} * litSide;
        middle[static_cast<std::size_t>(i)] = points[static_cast<std::size_t>(i)].centre;
    }

    const float sunk = smoothFade(rootDirection.y, kHangsFrom, kHangsFully);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const Lane& l = kLanes[lane];
        for (std::size_t i = 0; i < static_cast<std::size_t>(kStretches); ++i) {
            const Point& a = points[i];
            const Point& b = points[i + 1];
            sf::Vertex* out = &triangles[static_cast<std::size_t>(lane) * kLaneSize + i * kVerticesPerQuad];
            out[0] = vertexAt(a, l.from, l.outline, body, sunk);
            out[1] = vertexAt(a, l.to, l.outline, body, sunk);
            out[2] = vertexAt(b, l.from, l.outline, body, sunk);
            out[3] = out[2];
            out[4] = out[1];
            out[5] = vertexAt(b, l.to, l.outline, body, sunk);
        }
    }
    area = triangles.getBounds();
}

void NeckBand::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    if (!hasPicture()) return;
    states.texture = texture;
    target.draw(triangles, states);
}
