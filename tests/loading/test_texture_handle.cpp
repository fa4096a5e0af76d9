// SPDX-License-Identifier: MIT
#include "loading/AssetPath.h"
#include "loading/TextureHandle.h"
#include "render/PictureFacts.h"
#include "support/ScopedAssetFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A default-built handle holds no texture until load is called. The path is taken relative to the
// asset folder, so "Sub/first.png" reaches the picture the scoped folder wrote under its Sub
// folder.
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
    // The handle already holds a texture, so this load leaves it alone: the 8 by 8 picture is
    // never read and the size stays 30 by 20.
    handle.load("second.png");
    EXPECT_EQ(handle.get()->getSize(), sf::Vector2u(30, 20)) << "a second load keeps the first";
}

// The corrupt file begins with the PNG signature, so the decoder itself has to reject it. Neither
// the missing nor the corrupt file may give a null texture: each gives an empty 0 by 0 one, and
// only usable() tells it apart from a loaded texture.
TEST(TextureHandle, MissingOrCorruptFilesGiveAnEmptyTexture) {
    ScopedAssetFolder folder;
    folder.writeBytes("corrupt.png", "\x89PNG\r\n\x1a\nnot really");
    for (const char* name : {"missing.png", "corrupt.png"}) {
        TextureHandle handle(name);
        ASSERT_NE(handle.get(), nullptr) << name;
        EXPECT_EQ(handle.get()->getSize(), sf::Vector2u(0, 0)) << name;
        EXPECT_FALSE(handle.usable()) << name;
    }
}

// The unit tests share textures across the games they build; sharing must
// never hand a handle anything but its own file's picture.
TEST(SharedPictures, OnlyTheSameBytesShareATextureAndABrokenFileIsNeverKept) {
    ScopedAssetFolder folder;
    folder.writePicture("a.png", 300, 300, sf::Color::Red);
    folder.writePicture("copy/a.png", 300, 300, sf::Color::Red);
    // Two files with identical pixels under different names. The first handle is held through
    // unique_ptr so it can be destroyed partway through while copy still uses the shared texture.
    auto first = std::make_unique<TextureHandle>("a.png");
    const TextureHandle copy("copy/a.png");
    ASSERT_TRUE(first->usable());
    EXPECT_EQ(copy.get(), first->get()) << "the same bytes under another name share the texture";
    EXPECT_TRUE(SharedPictures::holds(assetPath("a.png")));
    // Destroying the first handle must leave the shared texture's facts in place, because copy
    // still points at that texture.
    first.reset();
    EXPECT_NE(pictureFacts::find(copy.get()), nullptr) << "a shared texture keeps its facts while in use";

    // The same name now holds other bytes. Sharing must not hand back the old 300 by 300 red
    // texture.
    folder.writePicture("a.png", 20, 10, sf::Color::Blue);
    const TextureHandle changed("a.png");
    EXPECT_NE(changed.get(), copy.get());
    EXPECT_EQ(changed.get()->getSize(), sf::Vector2u(20, 10)) << "a changed file loads anew";

    // A broken file must not enter the shared store. Otherwise the mended file written next under
    // the same name would be given the empty texture back.
    folder.writeBytes("b.png", "\x89PNG\r\n\x1a\nnot really");
    const TextureHandle broken("b.png");
    EXPECT_FALSE(broken.usable());
    EXPECT_FALSE(SharedPictures::holds(assetPath("b.png")));
    folder.writePicture("b.png", 12, 12);
    const TextureHandle mended("b.png");
    EXPECT_EQ(mended.get()->getSize(), sf::Vector2u(12, 12)) << "a broken file was kept";
}

}  // namespace
