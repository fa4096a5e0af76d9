// SPDX-License-Identifier: MIT
#include "kit/Entity.h"
#include "loading/AssetPath.h"
#include "support/Textures.h"

#include <gtest/gtest.h>

namespace {

// Modes 1 to 9 place the origin like a numeric keypad on the sprite's rectangle: 7 is top-left, 5
// the centre, 3 bottom-right, so on 200x100 mode 6 gives (200, 50); any other mode, here 0, 12 and
// -1, gives (0, 0).
TEST(SpriteEntity, OriginModesFollowTheKeypadLayout) {
    sf::Texture texture = makeTexture(200, 100);
    const struct {
        int mode;
        sf::Vector2f origin;
    } cases[] = {{1, {0, 100}},  {2, {100, 100}}, {3, {200, 100}}, {4, {0, 50}},
                 {5, {100, 50}}, {6, {200, 50}},  {7, {0, 0}},     {8, {100, 0}},
                 {9, {200, 0}},  {0, {0, 0}},     {12, {0, 0}},    {-1, {0, 0}}};
    for (const auto& c : cases) {
        SpriteEntity e;
        e.sprite.setTexture(texture, true);
        e.originMode = c.mode;
        e.applyOrigin();
        EXPECT_EQ(e.sprite.getOrigin(), c.origin) << "mode " << c.mode;
    }
}

// Mode 5 centres on the 256x128 rectangle, giving (128, 64), and ignores the scale; globalSize
// applies the scale, 256 * 0.5 = 128 and 128 * 2 = 256, while textureSize reports the whole sheet.
TEST(SpriteEntity, OriginUsesTheTextureRectangleNotTheWholeSheet) {
    sf::Texture texture = makeTexture(1024, 512);
    SpriteEntity e;
    e.sprite.setTexture(texture, true);
    e.sprite.setTextureRect({256, 0, 256, 128});
    e.sprite.setScale(0.5f, 2.f);
    e.originMode = 5;
    e.applyOrigin();
    EXPECT_EQ(e.sprite.getOrigin(), sf::Vector2f(128, 64));
    EXPECT_EQ(e.textureSize(), sf::Vector2f(1024, 512));
    EXPECT_EQ(e.localSize(), sf::Vector2f(256, 128));
    EXPECT_EQ(e.globalSize(), sf::Vector2f(128, 256));
}

// Mode 7 puts the origin 2 right and 24 / 3.8 (about 6.32) down from the corner for each string,
// empty included, so the offset doesn't come from the string's bounds.
TEST(TextEntity, OriginAddsTheLeadingOffsetsWhateverTheString) {
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(assetPath("arial.ttf")));
    for (const char* string : {"", "Score:  120", "Wg"}) {
        TextEntity top(string, font, 24);
        top.originMode = 7;
        top.applyOrigin();
        EXPECT_FLOAT_EQ(top.text.getOrigin().x, 2.f) << string;
        EXPECT_FLOAT_EQ(top.text.getOrigin().y, 24.f / 3.8f) << string;
    }
    TextEntity centred("120", font, 60);
    centred.originMode = 5;
    centred.applyOrigin();
    const sf::FloatRect bounds = centred.text.getGlobalBounds();
    // Mode 5 uses half the text's bounds plus a leading offset; at character size 60 that offset
    // is 5 across and 60 / 3.8 (about 15.79) down.
    EXPECT_FLOAT_EQ(centred.text.getOrigin().x, bounds.width / 2 + 5.f);
    EXPECT_FLOAT_EQ(centred.text.getOrigin().y, bounds.height / 2 + 60.f / 3.8f);
}

}  // namespace
