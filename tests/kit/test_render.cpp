// SPDX-License-Identifier: MIT
#include "loading/AssetPath.h"
#include "kit/DrawLayers.h"
#include "kit/Entity.h"
#include "kit/PictureFacts.h"
#include "kit/TextureHandle.h"
#include "support/ScopedAssetFolder.h"
#include "support/Textures.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <memory>

namespace {

// With a 200x100 texture the keypad modes map each corner, edge midpoint and centre, e.g. mode 1
// is bottom-left (0, 100); out-of-range modes fall back to (0, 0).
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

// The centre comes from the 256x128 frame rectangle, not the 1024x512 sheet, and before scaling;
// only globalSize multiplies by (0.5, 2).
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

// For mode 7 the y offset is the character size divided by 3.8 for any string, while x is a fixed
// 2 at size 24.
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
    EXPECT_FLOAT_EQ(centred.text.getOrigin().x, bounds.width / 2 + 5.f);
    EXPECT_FLOAT_EQ(centred.text.getOrigin().y, bounds.height / 2 + 60.f / 3.8f);
}

// A default handle holds no texture until load; names resolve inside the asset folder, subfolders
// included, and the texture comes back smoothed.
TEST(TextureHandle, LoadsOnceFromTheAssetFolderWithSmoothing) {
    ScopedAssetFolder folder;
    folder.writePicture("Sub/first.png", 30, 20);
    folder.writePicture("second.png", 8, 8);
    TextureHandle handle;
    EXPECT_EQ(handle.get(), nullptr);
    handle.load("Sub/first.png");
    ASSERT_NE(handle.get(), nullptr);
    EXPECT_EQ(handle.get()->getSize(), sf::Vector2u(30, 20));
    EXPECT_TRUE(handle.get()->isSmooth());
    // Loading again on a handle that already holds a texture leaves the first one in place, so the
    // size stays 30x20.
    handle.load("second.png");
    EXPECT_EQ(handle.get()->getSize(), sf::Vector2u(30, 20)) << "a second load keeps the first";
}

TEST(TextureHandle, MissingOrCorruptFilesGiveAnEmptyTexture) {
    ScopedAssetFolder folder;
    // The file's content isn't a valid picture, so loading it fails just as a missing file does.
    folder.writeBytes("corrupt.png", "\x89PNG\r\n\x1a\nnot really");
    for (const char* name : {"missing.png", "corrupt.png"}) {
        // Either failure still yields a texture, 0x0 in size, and usable() reports it as not
        // usable.
        TextureHandle handle(name);
        ASSERT_NE(handle.get(), nullptr) << name;
        EXPECT_EQ(handle.get()->getSize(), sf::Vector2u(0, 0)) << name;
        EXPECT_FALSE(handle.usable()) << name;
    }
}

// The unit tests share textures across the games they build; sharing must
// never hand a handle anything but its own file's picture.
TEST(SharedPictures, OnlyTheSameBytesShareATextureAndABrokenFileIsNeverKept) {
    // Both files are written with the same size and colour, so the store can match them by content
    // even though the names differ.
    ScopedAssetFolder folder;
    folder.writePicture("a.png", 300, 300, sf::Color::Red);
    folder.writePicture("copy/a.png", 300, 300, sf::Color::Red);
    auto first = std::make_unique<TextureHandle>("a.png");
    const TextureHandle copy("copy/a.png");
    ASSERT_TRUE(first->usable());
    EXPECT_EQ(copy.get(), first->get()) << "the same bytes under another name share the texture";
    // The store is keyed by the full asset path of the file that was loaded.
    EXPECT_TRUE(SharedPictures::holds(assetPath("a.png")));
    // Dropping the first handle must not drop the texture's facts while the copy still uses it.
    first.reset();
    EXPECT_NE(pictureFacts::find(copy.get()), nullptr) << "a shared texture keeps its facts while in use";

    // Rewriting a.png changes its content, so a new handle gets its own 20x10 texture rather than
    // the one already shared.
    folder.writePicture("a.png", 20, 10, sf::Color::Blue);
    const TextureHandle changed("a.png");
    EXPECT_NE(changed.get(), copy.get());
    EXPECT_EQ(changed.get()->getSize(), sf::Vector2u(20, 10)) << "a changed file loads anew";

    // A picture that fails to load is not kept in the store, so once b.png holds a valid 12x12
    // picture the next handle loads it afresh.
    folder.writeBytes("b.png", "\x89PNG\r\n\x1a\nnot really");
    const TextureHandle broken("b.png");
    EXPECT_FALSE(broken.usable());
    EXPECT_FALSE(SharedPictures::holds(assetPath("b.png")));
    folder.writePicture("b.png", 12, 12);
    const TextureHandle mended("b.png");
    EXPECT_EQ(mended.get()->getSize(), sf::Vector2u(12, 12)) << "a broken file was kept";
}

// Renders to a 64x64 texture; pixel() calls display() before copying it so reads see the latest
// draws.
class DrawLayersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(target.create(64, 64)); }

    sf::Color pixel(unsigned x, unsigned y) {
        target.display();
        return target.getTexture().copyToImage().getPixel(x, y);
    }

    sf::RenderTexture target;
    sf::Texture red = makeTexture(64, 64, sf::Color::Red);
    sf::Texture blue = makeTexture(64, 64, sf::Color::Blue);
};

// Layer order, not push order, decides what shows: layer 300 goes over layer 0, and flush leaves
// nothing queued.
TEST_F(DrawLayersTest, HigherLayersCoverLowerOnesWhateverThePushOrder) {
    DrawLayers layers(target);
    SpriteEntity top, bottom;
    top.sprite.setTexture(red, true);
    top.layer = 300;
    bottom.sprite.setTexture(blue, true);
    bottom.layer = 0;
    layers.push(top);
    layers.push(bottom);
    layers.flush();
    EXPECT_EQ(pixel(10, 10), sf::Color::Red);
    EXPECT_EQ(layers.queuedCount(), 0u) << "flush empties the queue";
}

// Within layer 120 the list keeps push order, so the later blue sprite is drawn over the red one.
TEST_F(DrawLayersTest, WithinALayerTheLaterPushIsOnTop) {
    DrawLayers layers(target);
    SpriteEntity first, second;
    first.sprite.setTexture(red, true);
    second.sprite.setTexture(blue, true);
    first.layer = second.layer = 120;
    layers.push(first);
    layers.push(second);
    ASSERT_EQ(layers.queued(120).size(), 2u);
    EXPECT_EQ(layers.queued(120)[0], &first.sprite);
    layers.flush();
    EXPECT_EQ(pixel(10, 10), sf::Color::Blue);
}

TEST_F(DrawLayersTest, SpritesWithoutAPictureDrawNothing) {
    // A failed load leaves a 0x0 texture; with a frame rectangle set, SFML
    // would fill that rectangle with plain white.
    ScopedAssetFolder folder;
    // With no such file the handle's texture is 0x0, which push treats like having no texture.
    TextureHandle missing("no such sheet.png");
    SpriteEntity entity(missing);
    entity.sprite.setTextureRect({0, 0, 32, 32});
    SpriteEntity noTexture;
    noTexture.sprite.setTextureRect({0, 0, 32, 32});
    target.clear(sf::Color::Black);
    DrawLayers layers(target);
    layers.push(entity);
    layers.push(noTexture);
    // Neither sprite was queued, so flushing draws nothing over the black clear.
    EXPECT_EQ(layers.queuedCount(), 0u);
    layers.flush();
    EXPECT_EQ(pixel(10, 10), sf::Color::Black);
}

// flush empties a layer's list but keeps its storage, so 100 pushes in the next frame write into
// the same buffer, as the unchanged data() pointer shows.
TEST_F(DrawLayersTest, PushingKeepsCapacityAcrossFrames) {
    DrawLayers layers(target);
    SpriteEntity e;
    e.sprite.setTexture(red, true);
    e.layer = 7;
    for (int i = 0; i < 100; ++i) layers.push(e);
    const auto* storage = layers.queued(7).data();
    layers.flush();
    for (int i = 0; i < 100; ++i) layers.push(e);
    EXPECT_EQ(layers.queued(7).data(), storage) << "the second frame reuses the first's storage";
    layers.flush();
}

}  // namespace
