// SPDX-License-Identifier: MIT
#include "loading/AssetPath.h"
#include "loading/AssetPreloader.h"
#include "app/GameAssetList.h"
#include "support/ScopedAssetFolder.h"
#include "support/TestGame.h"

#include "app/ScreenPicture.h"
#include "audio/SoundBank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<AssetRequest> preloadable(const std::vector<AssetRequest>& requests) {
    std::vector<AssetRequest> out;
    for (const AssetRequest& r : requests)
        if (r.kind == AssetKind::Picture || r.kind == AssetKind::Sound) out.push_back(r);
    return out;
}

std::string describe(const std::vector<AssetRequest>& requests) {
    std::string out;
    for (const AssetRequest& r : requests)
        out += (r.kind == AssetKind::Picture ? "picture " : "sound ") + r.path + "\n";
    return out;
}

}  // namespace

// The list the preloader works from is the game's real start-up, in order:
// a picture loaded in code but missing here would be read from disk on the
// main thread, one listed but never loaded would be decoded for nothing.
TEST(Preloader, GameAssetListIsWhatAStartUpLoadsInOrder) {
    for (PointerModel model : {PointerModel::Tap, PointerModel::Mouse}) {
        AssetLog::clear();
        { TestGame game(model); }
        const std::vector<AssetRequest> loaded = preloadable(AssetLog::requests());
        EXPECT_EQ(describe(gameAssetList(model)), describe(loaded))
            << (model == PointerModel::Tap ? "the touch-screen program" : "the mouse programs");
    }
}

// With the preloader the game ends up with the same pictures and sounds, and
// every listed file was taken from it (nothing decoded twice, nothing left).
TEST(Preloader, GameLoadTakesEverythingFromThePreloader) {
    AssetPreloader preloader(gameAssetList());
    TestGame t;
    EXPECT_EQ(preloader.untakenCount(), 0u);
    EXPECT_EQ(preloader.waitingBytes(), 0u);

    sf::Image title;
    ASSERT_TRUE(title.loadFromFile(assetPath("titlescreen.png")));
    const sf::Texture* texture = t.game->title.texture.get();
    ASSERT_NE(texture, nullptr);
    const sf::Image uploaded = texture->copyToImage();
    ASSERT_EQ(uploaded.getSize(), title.getSize());
    const sf::Vector2u size = title.getSize();
    for (unsigned y = 0; y < size.y; y += 37)
        for (unsigned x = 0; x < size.x; x += 41)
            ASSERT_EQ(uploaded.getPixel(x, y).toInteger(), title.getPixel(x, y).toInteger()) << x << "," << y;

    sf::SoundBuffer splash;
    ASSERT_TRUE(splash.loadFromFile(SoundBank::effectPath(Sfx::Splash)));
    EXPECT_EQ(t.game->sounds().sound(Sfx::Splash).buffer->getSampleCount(), splash.getSampleCount());
}

TEST(Preloader, PicturesGoOnceAndSoundsAreSharedAndUnlistedPathsFallBack) {
    ScopedAssetFolder folder;
    folder.writePicture("a.png", 8, 4);
    folder.writeWav("s.wav", {0, 1000, -1000, 0});
    AssetPreloader preloader({{AssetKind::Picture, assetPath("a.png")}, {AssetKind::Sound, assetPath("s.wav")}});

    std::unique_ptr<sf::Image> image;
    ASSERT_EQ(AssetPreloader::takePicture(assetPath("a.png"), image), AssetPreloader::Result::Decoded);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getSize(), sf::Vector2u(8, 4));
    std::unique_ptr<sf::Image> again;
    EXPECT_EQ(AssetPreloader::takePicture(assetPath("a.png"), again), AssetPreloader::Result::NotListed);
    EXPECT_EQ(AssetPreloader::takePicture(assetPath("other.png"), again), AssetPreloader::Result::NotListed);

    const auto first = AssetPreloader::takeSound(assetPath("s.wav"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getSampleCount(), 4u);
    EXPECT_EQ(AssetPreloader::takeSound(assetPath("s.wav")), first);
    EXPECT_EQ(AssetPreloader::takeSound(assetPath("other.wav")), nullptr);

    // A handle loading an unlisted picture reads it from disk as before.
    folder.writePicture("late.png", 3, 5);
    TextureHandle late("late.png");
    EXPECT_EQ(late.get()->getSize(), sf::Vector2u(3, 5));
}

// Workers held back by the ahead limit, with nothing ever taken: the
// preloader still stops at once.
TEST(Preloader, StopsWhileWorkersWaitForTheMainThread) {
    ScopedAssetFolder folder;
    std::vector<AssetRequest> files;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "p" + std::to_string(i) + ".png";
        folder.writePicture(name, 64, 64);
        files.push_back({AssetKind::Picture, assetPath(name)});
    }
    AssetPreloader preloader(files, 2, 1);
    EXPECT_EQ(preloader.workerCount(), 2u);
}

// A missing, a corrupt and a huge picture and a corrupt sound, with one and
// with several workers and ahead limits small and large: the game loads, the
// bad files stay blank or silent, and the library reports the corrupt one.
TEST(Preloader, GameLoadsFromAFolderWithMissingCorruptAndHugeFiles) {
    struct Case {
        unsigned workers;
        std::size_t aheadBytes;
    };
    const Case cases[] = {{1, 1}, {2, AssetPreloader::DefaultAheadBytes}, {4, 1u << 30}};
    constexpr unsigned kHugeSide = 3000;
    ScopedAssetFolder folder;
    // titlescreen.png is missing.
    folder.writeBytes("nameLogo.png", "\x89PNG\r\n\x1a\n not a picture");
    folder.writePicture("scoreBoard.png", kHugeSide, kHugeSide, sf::Color(10, 20, 30));
    folder.writeBytes(SoundBank::effectPath(Sfx::Splash).substr(kAssetFolder.size()), "RIFF junk");
    folder.writeWav(SoundBank::effectPath(Sfx::Pop).substr(kAssetFolder.size()), {0, 500, 0});

    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.workers) + " workers, ahead " + std::to_string(c.aheadBytes));
        testing::internal::CaptureStderr();
        {
            AssetPreloader preloader(gameAssetList(), c.workers, c.aheadBytes);
            TestGame t;
            t.frames(3);
            EXPECT_EQ(preloader.untakenCount(), 0u);
            EXPECT_EQ(t.game->title.texture.get()->getSize(), sf::Vector2u(0, 0));
            EXPECT_EQ(t.game->logo.texture.get()->getSize(), sf::Vector2u(0, 0));
            EXPECT_EQ(t.game->scoreBoard.texture.get()->getSize(), sf::Vector2u(kHugeSide, kHugeSide));
            EXPECT_EQ(t.game->sounds().sound(Sfx::Splash).buffer->getSampleCount(), 0u);
            EXPECT_EQ(t.game->sounds().sound(Sfx::Pop).buffer->getSampleCount(), 3u);
        }
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("nameLogo.png"), std::string::npos) << errors.substr(0, 2000);
    }
}
