// SPDX-License-Identifier: MIT
// Where pictures land in whole pixels, and the rectangles a frame draws again:
// plain numbers, no display needed.
#include "render/PictureFacts.h"
#include "render/PixelRects.h"
#include "render/Region.h"
#include "support/ViewMapping.h"

#include <SFML/Graphics/Transformable.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace pixelRects;

// The transform comes from Transformable with its default origin at 0,0, so the rotation turns the
// quad about its top-left corner, which lands at x, y.
sf::Transform placed(float x, float y, float degrees = 0.f) {
    sf::Transformable t;
    t.setPosition(x, y);
    t.setRotation(degrees);
    return t.getTransform();
}

// Opaque defaults to false and solid to empty, as in a picture with no fully opaque rows.
PictureFacts facts(sf::IntRect visible, bool opaque = false, sf::IntRect solid = {}) {
    PictureFacts f;
    f.visible = visible;
    f.opaque = opaque;
    f.solid = solid;
    return f;
}

TEST(PixelRects, WherePicturesLandInWholePixels) {
    const Mapping oneToOne = gameViewOn(1280, 720);
    const Mapping scaled = gameViewOn(1920, 1080);  // 1.5 pixels to a unit
    const sf::IntRect frame{0, 0, 40, 30};
    const PictureFacts inner = facts({10, 5, 20, 10});
    const PictureFacts firstFrameShows = facts({0, 0, 40, 30});  // of a sheet 80 wide
    const PictureFacts leftColumnsShow = facts({0, 0, 10, 30});
    const PictureFacts nothingShows = facts({});
    const PictureFacts opaque = facts({0, 0, 40, 30}, true, {0, 0, 40, 30});
    const PictureFacts opaqueRows = facts({0, 0, 40, 30}, false, {0, 10, 40, 20});
    // At 100.5,50.5 a 40x30 quad spans 100.5..140.5 across, covering pixels 100..140 (41 wide, as
    // without padding). FilterPadding adds a pixel each side, giving {99,49,43,33}. Scaled by 1.5,
    // it spans 150.75..210.75, giving 150..210, then 149 and 63 wide once padded.
    const sf::Transform at = placed(100.5f, 50.5f);
    // A quarter-pixel offset makes spriteSolid keep only pixels wholly inside. For example,
    // 100.25..140.25 gives 101..139, 39 wide. Opaque rows {0,10,40,20} shrunk by a texel span
    // 1..39 by 11..29, giving {102,62,37,17}.
    const sf::Transform nearlyAt = placed(100.25f, 50.25f);
    // The inner picture grown by a texel spans 9..31 by 4..16 in texels, or 109.5..131.5 across,
    // giving pixels 109..131. A pixel of padding each side makes {108,53,25,15}.
    const struct {
        const char* what;
        sf::IntRect got;
        sf::IntRect expected;
    } cases[] = {
        // Places half a pixel off the grid keep the float rounding of the
        // view's transform away from the pixel edges.
        {"a quad, 1:1, padded by a pixel", spriteReach(oneToOne, at, frame, nullptr, FilterPadding),
         {99, 49, 43, 33}},
        {"a quad without padding", spriteReach(oneToOne, at, frame, nullptr, NoPadding), {100, 50, 41, 31}},
        {"a quad, scaled", spriteReach(scaled, at, frame, nullptr, FilterPadding), {149, 74, 63, 48}},
        {"what shows, a texel and a pixel around it", spriteReach(oneToOne, at, frame, &inner, FilterPadding),
         {108, 53, 25, 15}},
        {"what shows, without padding", spriteReach(oneToOne, at, frame, &inner, NoPadding), {110, 55, 21, 11}},
        {"the neighbouring frame's edge smoothed in",
         spriteReach(oneToOne, at, {40, 0, 40, 30}, &firstFrameShows, FilterPadding), {99, 49, 4, 33}},
        {"a mirrored frame shows its left columns on the right",
         spriteReach(oneToOne, at, {40, 0, -40, 30}, &leftColumnsShow, FilterPadding), {128, 49, 14, 33}},
        {"a quarter turn", spriteReach(oneToOne, placed(100.5f, 50.5f, 90), frame, nullptr, FilterPadding),
         {69, 49, 33, 43}},
        {"clipped to the target", spriteReach(oneToOne, placed(1260.5f, 700.5f), frame, nullptr, FilterPadding),
         {1259, 699, 21, 21}},
        {"off the target", spriteReach(oneToOne, placed(-100.5f, -100.5f), frame, nullptr, FilterPadding), {}},
        {"nothing shows", spriteReach(oneToOne, at, frame, &nothingShows, FilterPadding), {}},
        {"an opaque picture covers the whole pixels of its quad",
         spriteSolid(oneToOne, nearlyAt, frame, sf::Color::White, opaque), {101, 51, 39, 29}},
        {"opaque rows cover from a texel inside them",
         spriteSolid(oneToOne, nearlyAt, frame, sf::Color::White, opaqueRows), {102, 62, 37, 17}},
        {"opaque rows, scaled", spriteSolid(scaled, nearlyAt, frame, sf::Color::White, opaqueRows),
         {152, 92, 56, 26}},
        {"a turned picture covers nothing for sure",
         spriteSolid(oneToOne, placed(100.25f, 50.25f, 90), frame, sf::Color::White, opaque), {}},
        {"a translucent tint covers nothing",
         spriteSolid(oneToOne, nearlyAt, frame, sf::Color(255, 255, 255, 254), opaque), {}},
        {"bounds with a margin of their own",
         boundsReach(oneToOne, placed(10.5f, 50.5f), {0, 0, 40, 12}, 1.f, FilterPadding), {7, 47, 47, 19}},
        {"the strip above a hole", around({0, 0, 100, 100}, {20, 30, 40, 50})[0], {0, 0, 100, 30}},
        {"the strip below it", around({0, 0, 100, 100}, {20, 30, 40, 50})[1], {0, 80, 100, 20}},
        {"the strip left of it", around({0, 0, 100, 100}, {20, 30, 40, 50})[2], {0, 30, 20, 50}},
        {"the strip right of it", around({0, 0, 100, 100}, {20, 30, 40, 50})[3], {60, 30, 40, 50}},
        {"a hole beyond leaves it whole", around({0, 0, 100, 100}, {200, 0, 10, 10})[0], {0, 0, 100, 100}},
        {"rows counted from the bottom", fromBottom({10, 20, 30, 40}, 100), {10, 40, 30, 40}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(PixelRects, RegionsJoinWhatCostsLessDrawnAsOne) {
    std::vector<sf::IntRect> farApart;
    // Region::MostRects+1 rectangles, 10 by 10, 100 apart on the diagonal, so none overlaps
    // another.
    for (int i = 0; i < static_cast<int>(Region::MostRects) + 1; ++i) farApart.push_back({i * 100, i * 100, 10, 10});
    const struct {
        const char* what;
        std::vector<sf::IntRect> added;
        std::vector<sf::IntRect> expected;
    } cases[] = {
        {"overlapping ones join", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {{0, 0, 150, 150}}},
        {"far apart ones stay apart", {{0, 0, 100, 100}, {500, 500, 100, 100}},
         {{0, 0, 100, 100}, {500, 500, 100, 100}}},
        {"one inside another goes in it", {{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, 0, 100, 100}}},
        {"a join that makes another worth joining", {{0, 0, 100, 100}, {200, 0, 100, 100}, {100, 0, 100, 100}},
         {{0, 0, 300, 100}}},
        {"empty ones add nothing", {{0, 0, 0, 10}, {5, 5, 10, 0}}, {}},
        {"past the most, the nearest joins", farApart,
         [&] {
             // All but the last two stay as they are, and the last two join into their bounding
             // rectangle. The hard-coded {1100,1100,110,110} spans the rectangles at 1100 and
             // 1200, which are the last two only when MostRects is 12.
             std::vector<sf::IntRect> expected(farApart.begin(), farApart.end() - 2);
             expected.push_back({1100, 1100, 110, 110});
             return expected;
         }()},
    };
    for (const auto& c : cases) {
        Region region;
        // The rectangles at 0 and 200 stay apart until the one at 100 joins the first; the joined
        // 0..200 then meets the one at 200, giving 0..300. Rectangles of zero width or height add
        // nothing.
        for (const sf::IntRect& rect : c.added) region.add(rect);
        std::vector<sf::IntRect> got(region.begin(), region.end());
        // This is the same top-then-left order as the expected list, so only which rectangles
        // result is checked, not the order the Region yields them in.
        auto byPlace = [](const sf::IntRect& a, const sf::IntRect& b) {
            return a.top != b.top ? a.top < b.top : a.left < b.left;
        };
        std::sort(got.begin(), got.end(), byPlace);
        std::vector<sf::IntRect> expected = c.expected;
        std::sort(expected.begin(), expected.end(), byPlace);
        EXPECT_EQ(got, expected) << c.what;
    }
}

}  // namespace
