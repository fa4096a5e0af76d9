// SPDX-License-Identifier: MIT
// What the renderer reads of a picture once, when it loads: plain numbers
// from a decoded image, no display needed.
#include "render/PictureFacts.h"

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

namespace {

// Visible is the bounding rectangle of pixels with any alpha. Opaque requires every pixel at 255,
// so 254 fails. Solid is the band of rows opaque across the full width: an opaque block inside, or
// a single column, gives no solid band.
TEST(PictureFacts, FindTheVisibleRectangleTheOpaqueRowsAndOpaquePictures) {
    const struct {
        const char* what;
        sf::IntRect shown;  // painted with this alpha, the rest transparent
        sf::Uint8 alpha;
        sf::IntRect visible;
        bool opaque;
        sf::IntRect solid;
    } cases[] = {
        {"nothing shows", {0, 0, 0, 0}, 255, {0, 0, 0, 0}, false, {}},
        {"all opaque", {0, 0, 40, 30}, 255, {0, 0, 40, 30}, true, {0, 0, 40, 30}},
        {"all faint", {0, 0, 40, 30}, 1, {0, 0, 40, 30}, false, {}},
        {"almost opaque", {0, 0, 40, 30}, 254, {0, 0, 40, 30}, false, {}},
        {"a block inside", {5, 7, 10, 3}, 200, {5, 7, 10, 3}, false, {}},
        {"an opaque block inside", {5, 7, 10, 3}, 255, {5, 7, 10, 3}, false, {}},
        {"opaque rows under clear ones", {0, 12, 40, 18}, 255, {0, 12, 40, 18}, false, {0, 12, 40, 18}},
        {"one opaque row", {0, 20, 40, 1}, 255, {0, 20, 40, 1}, false, {0, 20, 40, 1}},
        {"the last pixel", {39, 29, 1, 1}, 1, {39, 29, 1, 1}, false, {}},
        {"the first column", {0, 0, 1, 30}, 255, {0, 0, 1, 30}, false, {}},
    };
    for (const auto& c : cases) {
        sf::Image image;
        // Every pixel starts with the same colour and alpha 0, so only alpha tells painted pixels
        // from the rest. An empty shown rectangle paints nothing.
        image.create(40, 30, sf::Color(10, 20, 30, 0));
        for (int y = c.shown.top; y < c.shown.top + c.shown.height; ++y)
            for (int x = c.shown.left; x < c.shown.left + c.shown.width; ++x)
                image.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y), sf::Color(10, 20, 30, c.alpha));
        const PictureFacts facts = pictureFacts::measure(image);
        EXPECT_EQ(facts.visible, c.visible) << c.what;
        EXPECT_EQ(facts.opaque, c.opaque) << c.what;
        EXPECT_EQ(facts.solid, c.solid) << c.what;
    }
}

}  // namespace
