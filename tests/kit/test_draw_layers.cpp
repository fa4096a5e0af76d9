// SPDX-License-Identifier: MIT
// The queue draws layer 0 up to 300, each in push order, whatever the order
// of pushing across layers.
#include "kit/DrawLayers.h"
#include "kit/Entity.h"
#include "loading/TextureHandle.h"
#include "support/ScopedAssetFolder.h"
#include "support/Textures.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

namespace {

// Draws into an offscreen 64x64 target so each test can read a pixel back and see which sprite was
// drawn last.
class DrawLayersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(target.create(64, 64)); }

    sf::Color pixel(unsigned x, unsigned y) {
        // display() must come before the read, so that what has been drawn is in the target's
        // texture when it is copied.
        target.display();
        return target.getTexture().copyToImage().getPixel(x, y);
    }

    sf::RenderTexture target;
    // Both textures are as large as the target, so whichever sprite is drawn last decides every
    // pixel, including (10, 10).
    sf::Texture red = makeTexture(64, 64, sf::Color::Red);
    sf::Texture blue = makeTexture(64, 64, sf::Color::Blue);
};

TEST_F(DrawLayersTest, HigherLayersCoverLowerOnesWhateverThePushOrder) {
    DrawLayers layers(target);
    SpriteEntity top, bottom;
    top.sprite.setTexture(red, true);
    top.layer = 300;
    bottom.sprite.setTexture(blue, true);
    bottom.layer = 0;
    // The top sprite is pushed first; it still shows because layer 300 is drawn after layer 0.
    layers.push(top);
    layers.push(bottom);
    layers.flush();
    EXPECT_EQ(pixel(10, 10), sf::Color::Red);
    EXPECT_EQ(layers.queuedCount(), 0u) << "flush empties the queue";
}

TEST_F(DrawLayersTest, WithinALayerTheLaterPushIsOnTop) {
    DrawLayers layers(target);
    SpriteEntity first, second;
    first.sprite.setTexture(red, true);
    second.sprite.setTexture(blue, true);
    first.layer = second.layer = 120;
    layers.push(first);
    layers.push(second);
    // queued(layer) exposes that layer's list of sprite pointers in push order, so the first entry
    // is the first sprite pushed.
    ASSERT_EQ(layers.queued(120).size(), 2u);
    EXPECT_EQ(layers.queued(120)[0], &first.sprite);
    layers.flush();
    EXPECT_EQ(pixel(10, 10), sf::Color::Blue);
}

TEST_F(DrawLayersTest, SpritesWithoutAPictureDrawNothing) {
    // A failed load leaves a 0x0 texture; with a frame rectangle set, SFML
    // would fill that rectangle with plain white.
    ScopedAssetFolder folder;
    // The fresh asset folder has no such file, so the handle holds a 0x0 texture.
    TextureHandle missing("no such sheet.png");
    SpriteEntity entity(missing);
    entity.sprite.setTextureRect({0, 0, 32, 32});
    // This sprite has a rectangle but no texture at all.
    SpriteEntity noTexture;
    noTexture.sprite.setTextureRect({0, 0, 32, 32});
    target.clear(sf::Color::Black);
    DrawLayers layers(target);
    layers.push(entity);
    layers.push(noTexture);
    // push drops both sprites, so nothing is queued and the black background survives the flush.
    EXPECT_EQ(layers.queuedCount(), 0u);
    layers.flush();
    EXPECT_EQ(pixel(10, 10), sf::Color::Black);
}

}  // namespace
