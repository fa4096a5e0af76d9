// SPDX-License-Identifier: MIT
#include "loading/AssetPath.h"
#include "loading/TextureHandle.h"
#include "support/ScopedAssetFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace {

// Puts the asset folder back for the tests that follow, whatever a test chose.
struct AssetFolderChoiceTest : ::testing::Test {
    ScopedAssetFolder assets;
    ~AssetFolderChoiceTest() override { resetAssetFolder(); }

    // A folder below the test's root holding the marker, like a built Assets.
    fs::path gameFolder(const std::string& relative) const {
        const fs::path folder = assets.path("..") / relative;
        fs::create_directories(folder);
        std::ofstream(folder / kAssetMarker, std::ios::binary) << "png";
        return folder.lexically_normal();
    }
};

TEST(AssetPath, AFirstFolderSpeltInAnotherCaseReachesTheOneThatExists) {
    ScopedAssetFolder assets;
    assets.writePicture("Buttons/x.png", 4, 2);
    assets.writePicture("Sound effects/y.png", 2, 2);
    const struct {
        const char* asked;
        const char* reached;  // empty: nothing on disk
    } cases[] = {
        {"buttons/x.png", "Buttons/x.png"},
        {"BUTTONS/x.png", "Buttons/x.png"},
        {"Buttons/x.png", "Buttons/x.png"},
        {"sound effects/y.png", "Sound effects/y.png"},
        {"buttonz/x.png", ""},
        {"x.png", ""},
    };
    for (const auto& c : cases) {
        const std::string path = assetPath(c.asked);
        if (*c.reached) {
            ASSERT_TRUE(fs::exists(path)) << c.asked << " -> " << path;
            EXPECT_TRUE(fs::equivalent(path, assets.path(c.reached))) << c.asked;
        } else {
            EXPECT_EQ(path, kAssetFolder + c.asked) << "unmatched names are left as asked";
            EXPECT_FALSE(fs::exists(path)) << path;
        }
    }
    ASSERT_FALSE(fs::exists(assets.path("buttons"))) << "no link does the work";

    // The game's own loader finds the picture through the other spelling.
    TextureHandle texture;
    texture.load("buttons/x.png");
    ASSERT_TRUE(texture.usable());
    EXPECT_EQ(texture.get()->getSize(), sf::Vector2u(4, 2));
}

TEST_F(AssetFolderChoiceTest, TheFirstFolderHoldingTheGameFilesWinsAndEmptyOnesAreSkipped) {
    // The working directory's Assets exists but is empty; another has files
    // but not the game's; the install under a prefix with a space and a
    // non-ASCII letter has them.
    const fs::path root = assets.path("..").lexically_normal();
    fs::create_directories(root / "other" / "Assets");
    std::ofstream(root / "other" / "Assets" / "readme.txt") << "not the game";
    const fs::path installed = gameFolder("pre fix \xC3\xA4/share/orvane/Assets");
    gameFolder("later/Assets");

    const std::vector<fs::path> candidates{"Assets", root / "other" / "Assets", installed,
                                           root / "later" / "Assets"};
    std::ostringstream messages;
    ASSERT_TRUE(chooseAssetFolder(candidates, messages));
    EXPECT_EQ(messages.str(), "");
    EXPECT_EQ(assetFolder(), installed.string() + "/");
    EXPECT_TRUE(fs::equivalent(assetPath(kAssetMarker), installed / kAssetMarker));

    // With the game's files in the working directory, those win, read relatively.
    std::ofstream(assets.path(kAssetMarker), std::ios::binary) << "png";
    ASSERT_TRUE(chooseAssetFolder(candidates, messages));
    EXPECT_EQ(assetFolder(), kAssetFolder);
}

TEST_F(AssetFolderChoiceTest, WithNoFolderTheDefaultStaysAndOneLineNamesEveryFolderTried) {
    const fs::path root = assets.path("..").lexically_normal();
    fs::create_directories(root / "empty dir" / "Assets");
    const std::vector<fs::path> candidates{"Assets", root / "empty dir" / "Assets", root / "missing"};
    std::ostringstream messages;
    EXPECT_FALSE(chooseAssetFolder(candidates, messages));
    EXPECT_EQ(assetFolder(), kAssetFolder);

    const std::string line = messages.str();
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line: " << line;
    for (const fs::path& tried : {root / "Assets", root / "empty dir" / "Assets", root / "missing"})
        EXPECT_NE(line.find(tried.string()), std::string::npos) << tried << " in: " << line;
}

TEST_F(AssetFolderChoiceTest, AnInstallFoundFromTheProgramsFolderWorksWhereverItWasMoved) {
    // bin/pelikorn and share/orvane/Assets under a prefix the build never saw.
    const fs::path prefix = assets.path("..").lexically_normal() / "moved install \xC3\xA4";
    const fs::path installed = gameFolder("moved install \xC3\xA4/share/orvane/Assets");
    const auto candidates = assetFolderCandidates(prefix / "bin" / "pelikorn");
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[1], prefix / "bin" / "Assets");

    std::ostringstream messages;
    ASSERT_TRUE(chooseAssetFolder(candidates, messages)) << messages.str();
    EXPECT_TRUE(fs::equivalent(assetPath(kAssetMarker), installed / kAssetMarker));
}

}  // namespace
