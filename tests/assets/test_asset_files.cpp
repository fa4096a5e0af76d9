// SPDX-License-Identifier: MIT
// Checks the generated Assets folder against what the game really loads (the
// list of files comes from the loaders themselves, AssetLog) and against the
// sizes and frame layouts the asset manifest promises.
#include "app/BuildSettings.h"
#include "manifest/AssetNames.h"
#include "audio/SoundBank.h"
#include "loading/AssetPath.h"
#include "effects/ParticleSystem.h"
#include "player/PlayerBird.h"
#include "support/TestGame.h"
#include "ui/UserInterface.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr unsigned kSampleRate = 44100;
// -1 dBFS.
const int kPeakLimit = static_cast<int>(32767 * std::pow(10.0, -1.0 / 20.0));
// -40 dBFS must be reached within 5 ms: effects start at once.
constexpr int kAudibleLevel = 328;
constexpr std::size_t kStartWindow = kSampleRate * 5 / 1000;

// What the programs load: the touch-screen one and the mouse ones.
std::vector<AssetRequest> requestsOfTheGame() {
    AssetLog::clear();
    { TestGame game(PointerModel::Tap); }
    { TestGame game(PointerModel::Mouse); }
    std::vector<AssetRequest> requests = AssetLog::requests();
    requests.push_back({AssetKind::Picture, assetPath(WindowIconName)});
    return requests;
}

// Bits per sample from a WAV header's fmt chunk, 0 if there is none.
int wavBitsPerSample(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, &bytes[at + 4], 4);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 8 + 16 <= bytes.size()) {
            std::uint16_t bits = 0;
            std::memcpy(&bits, &bytes[at + 8 + 14], 2);
            return bits;
        }
        at += 8 + size + (size & 1);
    }
    return 0;
}

bool decodes(const AssetRequest& request) {
    switch (request.kind) {
        case AssetKind::Picture: {
            sf::Image image;
            return image.loadFromFile(request.path) && image.getSize().x > 0;
        }
        case AssetKind::Font: {
            sf::Font font;
            return font.loadFromFile(request.path) && font.getInfo().family.size() > 0;
        }
        case AssetKind::Sound: {
            sf::SoundBuffer buffer;
            return buffer.loadFromFile(request.path) && buffer.getSampleCount() > 0;
        }
        case AssetKind::Music: {
            sf::InputSoundFile file;
            return file.openFromFile(request.path) && file.getSampleCount() > 0;
        }
    }
    return false;
}

TEST(AssetFiles, EveryFileTheGameLoadsExistsAndDecodes) {
    const auto requests = requestsOfTheGame();
    ASSERT_GE(requests.size(), 50u) << "the game loads its pictures, fonts and sounds";
    for (const AssetRequest& request : requests) {
        EXPECT_TRUE(fs::is_regular_file(request.path)) << request.path;
        EXPECT_TRUE(decodes(request)) << request.path;
    }
}

// The manifest names exactly the files the game loads: none missing, none
// built for nothing.
TEST(AssetFiles, TheManifestListsExactlyTheFilesTheGameLoads) {
    std::set<std::string> loaded, listed;
    for (const AssetRequest& request : requestsOfTheGame()) loaded.insert(request.path);
    for (const char* file : assets::AllFiles) listed.insert(assetPath(file));
    EXPECT_EQ(loaded, listed);
}

TEST(AssetFiles, EveryGeneratedPictureAndSoundDecodes) {
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssetFolder)) {
        if (!entry.is_regular_file()) continue;
        const std::string extension = entry.path().extension().string();
        const std::string path = entry.path().string();
        if (extension == ".png") {
            EXPECT_TRUE(decodes({AssetKind::Picture, path})) << path;
        } else if (extension == ".wav") {
            EXPECT_TRUE(decodes({AssetKind::Sound, path})) << path;
        } else if (extension == ".ttf") {
            EXPECT_TRUE(decodes({AssetKind::Font, path})) << path;
        } else {
            continue;
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(AssetFiles, BothSpellingsOfTheButtonsFolderReachTheSameFiles) {
    for (const char* name : {"menubutton.png", "muteButton1.png", "exitButton.png"}) {
        const fs::path lower = assetPath(std::string("buttons/") + name);
        const fs::path upper = assetPath(std::string("Buttons/") + name);
        ASSERT_TRUE(fs::exists(lower)) << lower;
        EXPECT_TRUE(fs::equivalent(lower, upper)) << name;
    }
}

// Every size and frame layout the manifest states, on the generated picture.
TEST(AssetFiles, PicturesHaveTheSizesAndFrameLayoutsOfTheManifest) {
    for (const assets::PictureLayout& layout : assets::PictureLayouts) {
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile(assetPath(layout.name))) << layout.name;
        const sf::Vector2u size = image.getSize();
        if (layout.width && layout.atMost) {
            EXPECT_LE(size.x, layout.width) << layout.name;
            EXPECT_LE(size.y, layout.height) << layout.name;
        } else if (layout.width) {
            EXPECT_EQ(size, sf::Vector2u(layout.width, layout.height)) << layout.name;
        }
        if (!layout.frameWidth) continue;
        const unsigned frameHeight = layout.frameHeight ? layout.frameHeight : size.y;
        ASSERT_GT(frameHeight, 0u) << layout.name;
        EXPECT_EQ(size.x % layout.frameWidth, 0u) << layout.name;
        EXPECT_EQ(size.y % frameHeight, 0u) << layout.name;
        const unsigned columns = size.x / layout.frameWidth;
        EXPECT_GE(columns * (size.y / frameHeight), layout.minimumFrames) << layout.name;
        if (layout.columns) {
            EXPECT_EQ(columns, layout.columns) << layout.name;
        }
    }
}

const assets::PictureLayout& layoutOf(const char* name) {
    for (const assets::PictureLayout& layout : assets::PictureLayouts)
        if (std::strcmp(layout.name, name) == 0) return layout;
    ADD_FAILURE() << name << " has no layout in the manifest";
    static const assets::PictureLayout none{name, 0, 0, false, 0, 0, 0, 0};
    return none;
}

// Where the code cuts a sheet by constants of its own, they agree with the
// manifest, which the check above holds the pictures to.
TEST(AssetFiles, TheCodesFrameSizesAreTheManifests) {
    const struct {
        const char* name;
        unsigned frameWidth, frameHeight, frames;
    } sheets[] = {
        {assets::PlayerHeadSheet, PlayerBird::HeadFrameWidth, PlayerBird::HeadFrameHeight,
         PlayerBird::HeadFrameCount},
        {assets::SplashSheet, splashParticle::FrameWidth, splashParticle::FrameHeight, splashParticle::FrameCount},
    };
    for (const auto& sheet : sheets) {
        const assets::PictureLayout& layout = layoutOf(sheet.name);
        EXPECT_EQ(layout.frameWidth, sheet.frameWidth) << sheet.name;
        EXPECT_EQ(layout.frameHeight, sheet.frameHeight) << sheet.name;
        EXPECT_EQ(layout.minimumFrames, sheet.frames) << sheet.name;
    }
}

// The game multiplies the feather by white for a hatchling's burst: its light
// parts must be white or a cool grey, with no pink, lilac or warm cast (red
// over green or blue).
TEST(AssetFiles, TheFeathersLightPartsAreWhiteOrCoolGrey) {
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(assetPath("featherEffect.png")));
    double r = 0, g = 0, b = 0;
    int light = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y)
        for (unsigned x = 0; x < image.getSize().x; ++x) {
            const sf::Color c = image.getPixel(x, y);
            if (c.a < 250 || c.r + c.g + c.b < 3 * 190) continue;
            r += c.r, g += c.g, b += c.b;
            ++light;
        }
    ASSERT_GT(light, 1000) << "most of the vane is light";
    r /= light, g /= light, b /= light;
    EXPECT_GE(g, r - 1.0) << r << " " << g << " " << b;
    EXPECT_GE(b, r - 1.0) << r << " " << g << " " << b;
    EXPECT_LE(b - r, 24.0) << "grey, not blue: " << r << " " << g << " " << b;
}

// A burst's feathers hang nearly still for seconds, rocking only a little
// about the way the picture draws them (or its mirror image). Drawn upright,
// a hundred of them hang as a willow's leaves; the feather lies on its side,
// as a falling feather floats: its body is much wider than it is tall.
TEST(AssetFiles, TheFeatherLiesOnItsSide) {
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(assetPath("featherEffect.png")));
    unsigned left = image.getSize().x, right = 0, top = image.getSize().y, bottom = 0;
    for (unsigned y = 0; y < image.getSize().y; ++y)
        for (unsigned x = 0; x < image.getSize().x; ++x) {
            if (image.getPixel(x, y).a < 128) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_LT(left, right) << "the feather is drawn";
    const double width = right - left + 1.0, height = bottom - top + 1.0;
    EXPECT_GT(width, 1.4 * height) << width << " x " << height;
}

// The score number is drawn white over the middle of its badge; a gain's badge
// shows a white plus in its left end so the mark reads "+100", as a loss's
// number carries its own minus.
TEST(AssetFiles, TheGainBadgeCarriesAPlusAndTheLossBadgeNone) {
    const auto whiteInLeftEnd = [](const char* name) {
        sf::Image image;
        EXPECT_TRUE(image.loadFromFile(assetPath(name))) << name;
        int white = 0;
        for (unsigned y = 0; y < image.getSize().y; ++y)
            for (unsigned x = 0; x < image.getSize().x / 5; ++x) {
                const sf::Color c = image.getPixel(x, y);
                white += c.a == 255 && c.r >= 245 && c.g >= 245 && c.b >= 245;
            }
        return white;
    };
    EXPECT_GT(whiteInLeftEnd(assets::PlusPoint), 150) << "the gain badge shows a plus";
    EXPECT_LT(whiteInLeftEnd(assets::MinusPoint), 20) << "the loss badge shows no sign of its own";
}

int lightnessOf(sf::Color c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

// The share of a picture's rim (its opaque pixels next to see-through ones)
// that is dark: an outlined picture reads over any background.
double darkRimShare(const sf::Image& image) {
    const sf::Vector2u size = image.getSize();
    int rim = 0, dark = 0;
    for (unsigned y = 1; y + 1 < size.y; ++y)
        for (unsigned x = 1; x + 1 < size.x; ++x) {
            const sf::Color c = image.getPixel(x, y);
            if (c.a < 200) continue;
            const bool edge = image.getPixel(x - 1, y).a < 64 || image.getPixel(x + 1, y).a < 64 ||
                              image.getPixel(x, y - 1).a < 64 || image.getPixel(x, y + 1).a < 64;
            if (!edge) continue;
            ++rim;
            dark += lightnessOf(c) < 90;
        }
    return rim ? static_cast<double>(dark) / rim : 0.0;
}

// A burst of the thief's feathers hangs over the sky, the trees and the pond,
// tinted sage green like the thief or white: each feather carries a dark
// edge and a dark quill, which no leaf of a tree's crown has.
TEST(AssetFiles, TheFeatherHasADarkEdgeAndQuill) {
    sf::Image image;
    ASSERT_TRUE(image.loadFromFile(assetPath("featherEffect.png")));
    EXPECT_GT(darkRimShare(image), 0.6);
    // The quill runs through the middle of the vane: a dark line between
    // light pixels above and below it somewhere in most columns of the vane.
    const sf::Vector2u size = image.getSize();
    int columns = 0, quilled = 0;
    for (unsigned x = size.x / 3; x < size.x * 3 / 4; ++x) {
        bool light = false, darkAfterLight = false, lightAfterDark = false;
        for (unsigned y = 0; y < size.y; ++y) {
            const sf::Color c = image.getPixel(x, y);
            if (c.a < 250) continue;
            const bool isLight = lightnessOf(c) > 130;
            if (isLight && darkAfterLight) lightAfterDark = true;
            if (!isLight && light) darkAfterLight = true;
            light = light || isLight;
        }
        ++columns;
        quilled += lightAfterDark;
    }
    EXPECT_GT(quilled, columns / 2) << quilled << " of " << columns << " columns";
}

// A score mark's chip is opaque all through, so nothing behind it shows
// through the number, and edged dark all round.
TEST(AssetFiles, TheScoreChipsAreOpaqueWithADarkEdge) {
    for (const char* name : {assets::PlusPoint, assets::MinusPoint}) {
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile(assetPath(name))) << name;
        const sf::Vector2u size = image.getSize();
        int seeThrough = 0;
        for (unsigned y = size.y / 4; y < size.y * 3 / 4; ++y)
            for (unsigned x = size.x / 8; x < size.x * 7 / 8; ++x) seeThrough += image.getPixel(x, y).a < 255;
        EXPECT_EQ(seeThrough, 0) << name << ": the middle of the chip is opaque";
        EXPECT_GT(darkRimShare(image), 0.9) << name;
    }
}

// A soft highlight counts: a quarter opaque is plainly visible.
constexpr sf::Uint8 kVisibleAlpha = 64;

bool cellHasInk(const sf::Image& image, unsigned column, unsigned row) {
    const unsigned w = image.getSize().x / 2, h = image.getSize().y / 2;
    for (unsigned y = row * h; y < (row + 1) * h; ++y)
        for (unsigned x = column * w; x < (column + 1) * w; ++x)
            if (image.getPixel(x, y).a > kVisibleAlpha) return true;
    return false;
}

TEST(AssetFiles, ButtonPicturesHoldNormalLitAndPressedCells) {
    for (std::size_t i = 0; i < UserInterface::buttonPictureNames.size(); ++i) {
        const char* name = UserInterface::buttonPictureNames[i];
        sf::Image image;
        ASSERT_TRUE(image.loadFromFile(assetPath(name))) << name;
        // The buttons keep these hit areas when their picture is missing.
        EXPECT_EQ(sf::Vector2f(image.getSize()) / 2.f, UserInterface::buttonCellSizes[i]) << name;
        // The pause menu's rows carry their labels; its bar shows only when lit.
        if (std::strcmp(name, "GameMenu/MenuButton.png") != 0) {
            EXPECT_TRUE(cellHasInk(image, 0, 0)) << name << ": normal cell";
        }
        EXPECT_TRUE(cellHasInk(image, 1, 0)) << name << ": lit cell";
        EXPECT_TRUE(cellHasInk(image, 0, 1)) << name << ": pressed cell";
    }
}

std::vector<std::int16_t> samplesOf(const std::string& path, unsigned& channels, unsigned& rate) {
    sf::SoundBuffer buffer;
    if (!buffer.loadFromFile(path)) return {};
    channels = buffer.getChannelCount();
    rate = buffer.getSampleRate();
    return {buffer.getSamples(), buffer.getSamples() + buffer.getSampleCount()};
}

TEST(AssetFiles, EffectsAre44kHz16BitStartAtOnceAndDoNotClip) {
    for (int i = 0; i < Sfx::Count; ++i) {
        const std::string path = SoundBank::effectPath(i);
        unsigned channels = 0, rate = 0;
        const auto samples = samplesOf(path, channels, rate);
        ASSERT_FALSE(samples.empty()) << path;
        EXPECT_EQ(rate, kSampleRate) << path;
        EXPECT_EQ(wavBitsPerSample(path), 16) << path;
        int peak = 0;
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LE(peak, kPeakLimit) << path;
        const std::size_t window = std::min(samples.size(), kStartWindow * channels);
        const bool startsAtOnce = std::any_of(samples.begin(), samples.begin() + static_cast<long>(window),
                                              [](std::int16_t s) { return std::abs(s) > kAudibleLevel; });
        EXPECT_TRUE(startsAtOnce) << path << ": silence at the start";
    }
}

TEST(AssetFiles, MusicLoopsWithoutAClickAndLastsOneToTwoMinutes) {
    const std::string path = SoundBank::musicPath(0);
    unsigned channels = 0, rate = 0;
    const auto samples = samplesOf(path, channels, rate);
    ASSERT_GT(channels, 0u) << path;
    EXPECT_EQ(rate, kSampleRate);
    EXPECT_EQ(wavBitsPerSample(path), 16);
    const double seconds = static_cast<double>(samples.size()) / channels / rate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
    for (unsigned c = 0; c < channels; ++c) {
        std::vector<int> steps;
        for (std::size_t i = c + channels; i < samples.size(); i += channels)
            steps.push_back(std::abs(samples[i] - samples[i - channels]));
        ASSERT_FALSE(steps.empty());
        const int join = std::abs(samples[c] - samples[samples.size() - channels + c]);
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
        const int usualLargeStep = steps[steps.size() * 999 / 1000];
        EXPECT_LE(join, usualLargeStep) << "channel " << c << ": the step across the loop point";
    }
}

}  // namespace
