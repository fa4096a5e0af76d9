// SPDX-License-Identifier: MIT
// The neck's band on its own, with a small stand-in for the neck picture:
// it grows out of the body instead of stopping in a straight cut, and it
// tells a renderer exactly when its look changes.
#include "player/NeckBand.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

namespace {

// A neck running straight up from its root at (100, 150) to (100, 50).
NeckBand::Curve straightNeck() {
    NeckBand::Curve curve;
    // Points are spread evenly from y 150 down to y 50 at x 100. Point 0 is the root and the last
    // point is the top, 100 above it.
    for (int i = 0; i < NeckBand::PointCount; ++i)
        curve[static_cast<std::size_t>(i)] = {100.f, 150.f - 100.f * static_cast<float>(i) / (NeckBand::PointCount - 1)};
    return curve;
}

// Lies below and to the right of the straight neck's root at (100, 150), so the band has to run on
// past its root to reach it.
const sf::Vector2f kTuckPoint{110.f, 165.f};

// 36 x 40 like the neck picture: outline rows at the top and bottom.
sf::Image neckLook() {
    sf::Image look;
    // A light fill with two dark bands, rows 0 to 7 and 32 to 39. The dark colour has red 60,
    // under the 120 that darkIn below counts as outline.
    look.create(36, 40, sf::Color(250, 250, 250));
    for (unsigned x = 0; x < 36; ++x)
        for (unsigned y : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 32u, 33u, 34u, 35u, 36u, 37u, 38u, 39u})
            look.setPixel(x, y, sf::Color(60, 50, 45));
    return look;
}

TEST(NeckBand, RunsOnPastItsRootAndFadesOutAtTheTuckPoint) {
    sf::Texture picture;
    ASSERT_TRUE(picture.loadFromImage(neckLook()));
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(200, 200));

    NeckBand band;
    band.setPicture(&picture);
    // The head end is the curve's own last point, so nothing bends towards the head here.
    band.follow(straightNeck(), kTuckPoint, straightNeck().back());
    // Clearing to transparent lets alpha alone show where the band was drawn. display() must come
    // before the texture is copied out.
    target.clear(sf::Color::Transparent);
    target.draw(band);
    target.display();
    const sf::Image shown = target.getTexture().copyToImage();

    // Each case bounds the alpha of one pixel. The band is fully opaque on the neck, at its root
    // and 3 below it. It is nearly clear at the tuck point and fully clear at (114, 172), which
    // lies further out in about the same direction from the root.
    const struct {
        const char* what;
        sf::Vector2u at;
        int leastAlpha, mostAlpha;
    } cases[] = {
        {"along the neck", {100, 100}, 255, 255},
        {"at the root", {100, 150}, 255, 255},
        {"just past the root: no straight cut", {100, 153}, 255, 255},
        {"at the tuck point: faded out", {110, 165}, 0, 8},
        {"beyond the tuck point", {114, 172}, 0, 0},
    };
    for (const auto& c : cases) {
        const int alpha = shown.getPixel(c.at.x, c.at.y).a;
        EXPECT_GE(alpha, c.leastAlpha) << c.what;
        EXPECT_LE(alpha, c.mostAlpha) << c.what;
    }
}

// Near its root the band's outline ends where the band enters the body's top,
// as a neck's outline meets a body's; further along, over the body, it keeps it.
TEST(NeckBand, NearItsRootItsOutlineEndsInsideTheBody) {
    sf::Texture picture;
    ASSERT_TRUE(picture.loadFromImage(neckLook()));
    // A body below y 60 on the right of x 100, drawn 1:1.
    sf::Image shape;
    shape.create(200, 200, sf::Color::Transparent);
    // The body is the opaque region from x 100 and y 60 onward, reaching the image's right and
    // bottom edges.
    for (unsigned y = 60; y < 200; ++y)
        for (unsigned x = 100; x < 200; ++x) shape.setPixel(x, y, sf::Color::White);
    // The identity transform puts the body image's pixels at the same coordinates as the render
    // target's.
    const NeckBand::Body body{&shape, sf::Transform::Identity};
    // A neck leaning over the body: from the root (100, 150) up and to the right.
    NeckBand::Curve curve;
    // From the root (100, 150) to (160, 30). The points up to three quarters of the way still have
    // y of 60 or more and x over 100, so they lie over the body. The last quarter rises above its
    // top.
    for (int i = 0; i < NeckBand::PointCount; ++i) {
        const float t = static_cast<float>(i) / (NeckBand::PointCount - 1);
        curve[static_cast<std::size_t>(i)] = {100.f + 60.f * t, 150.f - 120.f * t};
    }
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(200, 200));
    // Draws one band alone and counts the pixels in box that are mostly opaque (alpha over 128)
    // and dark (red under 120), which are the picture's outline rows rather than its light fill.
    auto darkIn = [&](const NeckBand& band, sf::IntRect box) {
        target.clear(sf::Color::Transparent);
        target.draw(band);
        target.display();
        const sf::Image shown = target.getTexture().copyToImage();
        int dark = 0;
        for (int y = box.top; y < box.top + box.height; ++y)
            for (int x = box.left; x < box.left + box.width; ++x) {
                const sf::Color c = shown.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
                dark += c.a > 128 && c.r < 120;
            }
        return dark;
    };
    // Both bands get the same picture and curve, and only joined is given the body. Any outline
    // that joined lacks is therefore due to the body.
    NeckBand plain, joined;
    plain.setPicture(&picture);
    joined.setPicture(&picture);
    plain.follow(curve, kTuckPoint, curve.back());
    joined.follow(curve, kTuckPoint, curve.back(), &body);
    // The plain band must show outline in every box. The joined band drops it only inside the body
    // just above the root, and keeps it outside the body there and inside the body far from the
    // root.
    const struct {
        const char* what;
        sf::IntRect box;
        bool outlineJoined;
    } places[] = {
        {"inside the body just above the root", {104, 139, 14, 10}, false},
        {"outside the body at the root", {86, 136, 12, 10}, true},
        {"inside the body far from the root", {130, 80, 40, 30}, true},
    };
    for (const auto& place : places) {
        EXPECT_GT(darkIn(plain, place.box), 0) << place.what << ": the band alone has its outline there";
        EXPECT_EQ(darkIn(joined, place.box) > 0, place.outlineJoined) << place.what;
    }
}

TEST(NeckBand, LiesOnItsCurveAndBendsToItsHeadEndOnlyPastTheBendShare) {
    const NeckBand::Curve curve = straightNeck();
    // The head end sits 12 to the right of and 4 above the curve's top, so only points that bend
    // towards it can differ from the curve.
    const sf::Vector2f headEnd = curve.back() + sf::Vector2f(12.f, -4.f);
    NeckBand band;
    band.follow(curve, kTuckPoint, headEnd);
    // Curve point i appears in the middle line at TuckPoints + i. The TuckPoints entries before it
    // belong to the run towards the tuck point.
    const auto& middle = band.middleLine();
    for (int i = 0; i < NeckBand::PointCount; ++i) {
        const float share = static_cast<float>(i) / (NeckBand::PointCount - 1);
        const sf::Vector2f onBand = middle[static_cast<std::size_t>(NeckBand::TuckPoints + i)];
        const sf::Vector2f onCurve = curve[static_cast<std::size_t>(i)];
        // Up to the HeadBendFrom share the points must equal the curve exactly, not just nearly.
        // Past it every point must have moved.
        if (share <= NeckBand::HeadBendFrom) {
            EXPECT_EQ(onBand, onCurve) << "point " << i << " lies on the curve";
        } else {
            EXPECT_NE(onBand, onCurve) << "point " << i << " bends towards the head end";
        }
    }
    // The band's last middle point is exactly the head end given to follow.
    EXPECT_EQ(middle.back(), headEnd);
}

TEST(NeckBand, ItsLookNumberChangesWithTheCurveItsEndsOrThePictureAndOnlyThen) {
    struct Ends {
        sf::Vector2f tuck, head;
    };
    sf::Texture picture;
    NeckBand band;
    NeckBand::Curve curve = straightNeck();
    Ends ends{kTuckPoint, curve.back()};
    band.follow(curve, ends.tuck, ends.head);
    // The look number must change exactly when what the band draws changes. The steps below change
    // the same curve, ends and band one after another, so each step starts from the state the
    // previous one left.
    std::uint64_t last = band.look();

    const struct {
        const char* what;
        bool changes;
        // The lambdas capture nothing, so each one converts to this plain function pointer.
        void (*change)(NeckBand::Curve&, Ends&, NeckBand&, const sf::Texture&);
    } steps[] = {
        {"the same neck again", false, [](NeckBand::Curve&, Ends&, NeckBand&, const sf::Texture&) {}},
        {"one point moved", true, [](NeckBand::Curve& c, Ends&, NeckBand&, const sf::Texture&) { c[20].x += 0.5f; }},
        {"the tuck point moved", true, [](NeckBand::Curve&, Ends& e, NeckBand&, const sf::Texture&) { e.tuck.y += 1.f; }},
        {"the head end moved", true, [](NeckBand::Curve&, Ends& e, NeckBand&, const sf::Texture&) { e.head.x += 1.f; }},
        {"another picture", true,
         [](NeckBand::Curve&, Ends&, NeckBand& b, const sf::Texture& p) { b.setPicture(&p); }},
        {"the same picture again", false,
         [](NeckBand::Curve&, Ends&, NeckBand& b, const sf::Texture& p) { b.setPicture(&p); }},
    };
    // follow is called again on every step, even when nothing changed. The first and last steps
    // therefore check that an identical follow, or setting the same picture again, leaves the
    // number alone.
    for (const auto& step : steps) {
        step.change(curve, ends, band, picture);
        band.follow(curve, ends.tuck, ends.head);
        EXPECT_EQ(band.look() != last, step.changes) << step.what;
        last = band.look();
    }
}

}  // namespace
