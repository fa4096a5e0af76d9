// SPDX-License-Identifier: MIT
// The fast renderer must put exactly the pixels on the screen that drawing
// every drawable as it is puts there. Each scene is reached once, on a tiny
// target, then the same moment is drawn both ways at each window size: the
// fast way once straight and once from its kept pictures.
#include "support/RenderScenes.h"

#include "app/GameSession.h"
#include "kit/DrawLayers.h"
#include "kit/Entity.h"
#include "kit/Layers.h"
#include "kit/PictureFacts.h"
#include "support/DrawTargets.h"
#include "support/FixedStep.h"
#include "support/ScriptedPointer.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using scenes::Scene;

constexpr int kLargestDifference = 0;
// Layers drawn once into a texture and composited later with premultiplied
// alpha round once more: where they were composited, one step in a channel.
constexpr int kLargestHeldDifference = 1;
const int kHeldLayers[] = {layers::Ground, layers::WaterVeil};
// Fast flushes at a new size before the frame is kept and steady pictures are held.
constexpr int kFlushesUntilKept = KeptFrame::SettleFrames + HeldPicture::SteadyFrames + 1;
const sf::Vector2u kReachSize{64, 36};
const sf::Vector2u kSizes[] = {{640, 360}, {1280, 720}, {1920, 1080}};

// The largest difference in any channel, apart where a held layer was
// composited, and there.
struct Difference {
    int largest = 0;
    sf::Vector2u at;
    int largestHeld = 0;
};

Difference compare(const sf::Image& a, const sf::Image& b,
                   const std::vector<DrawLayers::Composited>& composited = {}) {
    Difference difference;
    if (a.getSize() != b.getSize()) return {256, {}, 256};
    const sf::Uint8* pa = a.getPixelsPtr();
    const sf::Uint8* pb = b.getPixelsPtr();
    const unsigned width = a.getSize().x;
    const std::size_t bytes = static_cast<std::size_t>(width) * a.getSize().y * 4;
    for (std::size_t i = 0; i < bytes; ++i) {
        const int d = std::abs(static_cast<int>(pa[i]) - static_cast<int>(pb[i]));
        if (d == 0) continue;
        const auto pixel = static_cast<unsigned>(i / 4);
        const sf::Vector2i at(static_cast<int>(pixel % width), static_cast<int>(pixel / width));
        const bool held = std::any_of(composited.begin(), composited.end(),
                                      [&](const DrawLayers::Composited& c) { return c.pixels.contains(at); });
        if (held) {
            difference.largestHeld = std::max(difference.largestHeld, d);
        } else if (d > difference.largest) {
            difference.largest = d;
            difference.at = sf::Vector2u(at);
        }
    }
    return difference;
}

bool listedAsHeld(int layer) {
    return std::find(std::begin(kHeldLayers), std::end(kHeldLayers), layer) != std::end(kHeldLayers);
}

// The real game drawing into an off-screen target, like TestGame.
struct PixelStudio {
    HiddenWindow window{64, 64, "pixels"};
    OffscreenPicture picture{kReachSize.x, kReachSize.y};
    ScriptedPointer pointer;
    GameSession session{window, picture, pointer, PointerModel::Tap, kSeed};
    Game* const game = &session.game();
    DrawLayers& layers = session.layers();

    PixelStudio() { session.load(); }

    // Like a window resized by its user: the same target at a new size.
    void resize(sf::Vector2u size) {
        ASSERT_TRUE(picture.create(size.x, size.y));
        setGameView(picture);
    }

    void frame() { session.frame(kFrameTime); }

    // The moment as it stands, drawn the given number of times.
    sf::Image render(DrawMode mode, int flushes) {
        layers.setMode(mode);
        for (int i = 0; i < flushes; ++i) {
            game->draw();
            session.showFrame();
        }
        picture.display();
        composited = mode == DrawMode::Fast ? layers.composited() : std::vector<DrawLayers::Composited>{};
        return picture.getTexture().copyToImage();
    }
    // The game played on for some frames, drawn the fast way.
    sf::Image play(int count) {
        layers.setMode(DrawMode::Fast);
        for (int i = 0; i < count; ++i) frame();
        picture.display();
        composited = layers.composited();
        return picture.getTexture().copyToImage();
    }
    std::vector<DrawLayers::Composited> composited;  // by the last render
};

struct RendererPixels : ::testing::TestWithParam<Scene> {};

TEST_P(RendererPixels, FastDrawingMatchesPlainDrawingAtEveryWindowSize) {
    PixelStudio studio;
    scenes::reach(studio, GetParam());
    for (const sf::Vector2u size : kSizes) {
        studio.resize(size);
        const sf::Image plain = studio.render(DrawMode::Plain, 1);
        const std::string where = std::to_string(size.x) + "x" + std::to_string(size.y);
        auto check = [&](const sf::Image& expected, const sf::Image& fast, const char* path) {
            const Difference d = compare(expected, fast, studio.composited);
            EXPECT_LE(d.largest, kLargestDifference)
                << where << ", " << path << ": pixel " << d.at.x << "," << d.at.y;
            EXPECT_LE(d.largestHeld, kLargestHeldDifference) << where << ", " << path << ", held layers";
            for (const DrawLayers::Composited& c : studio.composited)
                EXPECT_TRUE(listedAsHeld(c.layer)) << where << ", " << path << ": layer " << c.layer << " held";
        };
        check(plain, studio.render(DrawMode::Fast, 1), "straight");
        check(plain, studio.render(DrawMode::Fast, kFlushesUntilKept), "kept");
        // While things move, the front stays kept only up to them and the
        // pictures that stay put further up come from held ones.
        const sf::Image moving = studio.play(kFlushesUntilKept);
        const std::vector<DrawLayers::Composited> held = studio.composited;
        const sf::Image still = studio.render(DrawMode::Plain, 1);
        studio.composited = held;
        check(still, moving, "moving");
    }
}

std::vector<Scene> everyScene() {
    std::vector<Scene> all;
    for (int scene = 0; scene < static_cast<int>(Scene::Count); ++scene) all.push_back(static_cast<Scene>(scene));
    return all;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RendererPixels, ::testing::ValuesIn(everyScene()),
                         [](const auto& info) { return std::string(scenes::name(info.param)); });

TEST(RendererPixels, TheComparisonCatchesOneChangedPixel) {
    PixelStudio studio;
    scenes::reach(studio, Scene::Paused);
    studio.resize({1280, 720});
    const sf::Image plain = studio.render(DrawMode::Plain, 1);
    studio.layers.injectFault(DrawLayers::Fault::PerturbOnePixel);
    for (const int flushes : {1, kFlushesUntilKept}) {
        const Difference d = compare(plain, studio.render(DrawMode::Fast, flushes));
        EXPECT_GT(d.largest, kLargestDifference) << flushes << " flushes";
        EXPECT_EQ(d.at, sf::Vector2u(0, 0));
    }
}

TEST(RendererPixels, AFrozenScreenIsOneCopyOfTheKeptFrame) {
    PixelStudio studio;
    scenes::reach(studio, Scene::Paused);
    studio.resize({1280, 720});
    studio.render(DrawMode::Fast, kFlushesUntilKept);
    studio.game->draw();
    studio.layers.flush();
    EXPECT_TRUE(studio.layers.keptFrame());
    EXPECT_TRUE(studio.layers.redrawn().empty()) << "nothing changed, nothing is drawn again";
}

// In play the ground and the water's veil stay put over and under moving
// things: both come from pictures held at the window's size.
TEST(RendererPixels, HoldsTheGroundAndTheVeilInPlay) {
    PixelStudio studio;
    scenes::reach(studio, Scene::Play);
    studio.resize({1920, 1080});
    studio.play(kFlushesUntilKept);
    std::vector<int> held;
    for (const DrawLayers::Composited& c : studio.composited) held.push_back(c.layer);
    EXPECT_EQ(held, std::vector<int>(std::begin(kHeldLayers), std::end(kHeldLayers)));
}

// A translucent band over a backdrop, drawn the plain way on one target and
// the fast way on another, frame after frame.
struct BandOverBackdrop {
    static constexpr unsigned Size = 256;
    sf::RenderTexture plainTarget, fastTarget;
    sf::Texture texture;
    SpriteEntity sky;
    sf::RectangleShape band{{40.f, 12.f}};
    std::unique_ptr<DrawLayers> plain, fast;
    bool ready = false;

    BandOverBackdrop() {
        sf::Image backdrop;
        backdrop.create(Size, Size, sf::Color(30, 90, 160));
        for (unsigned x = 0; x < Size; ++x) backdrop.setPixel(x, x, sf::Color(200, 40, 20));
        ready = plainTarget.create(Size, Size) && fastTarget.create(Size, Size) && texture.loadFromImage(backdrop);
        texture.setSmooth(true);
        pictureFacts::note(texture, backdrop);
        sky.sprite.setTexture(texture, true);
        band.setFillColor(sf::Color(250, 250, 250, 128));
        plain = std::make_unique<DrawLayers>(plainTarget);
        plain->setMode(DrawMode::Plain);
        fast = std::make_unique<DrawLayers>(fastTarget);
    }
    ~BandOverBackdrop() { pictureFacts::forget(&texture); }

    // One frame both ways; the band goes in as a plain drawable, or
    // numbered with its look. The largest difference.
    int frame(const std::uint64_t* look = nullptr) {
        sf::Image images[2];
        int i = 0;
        for (DrawLayers* layers : {plain.get(), fast.get()}) {
            sf::RenderTexture& target = layers == plain.get() ? plainTarget : fastTarget;
            target.clear(sf::Color::Transparent);
            if (look)
                layers->push(band, 10, *look, band.getGlobalBounds());
            else
                layers->push(band, 10);
            layers->push(sky);
            layers->flush();
            target.display();
            images[i++] = target.getTexture().copyToImage();
        }
        return compare(images[0], images[1]).largest;
    }
};

// Any drawable may be queued (a shape, a vertex array): the fast mode
// cannot tell where it draws, so a frame with one is drawn whole.
TEST(RendererPixels, OtherDrawablesAreDrawnWithTheWholeFrame) {
    BandOverBackdrop s;
    ASSERT_TRUE(s.ready);
    for (int frame = 0; frame < 5; ++frame) {
        s.band.setPosition(10.f + 20.f * static_cast<float>(frame), 50.f);
        EXPECT_EQ(s.frame(), 0) << "frame " << frame;
    }
    EXPECT_FALSE(s.fast->keptFrame());
}

// A drawable whose owner numbers its look is kept while the number stays,
// and drawn again where it was and where it is once it changes.
TEST(RendererPixels, NumberedDrawablesAreKeptUntilTheirLookChanges) {
    BandOverBackdrop s;
    ASSERT_TRUE(s.ready);
    std::uint64_t look = 1;
    // Each place padded by a pixel and a unit each way, and a pixel for rounding.
    const long bandPlace = (40 + 6) * (12 + 6);
    const struct {
        const char* what;
        bool moves;  // the band moves, and its number changes, every frame
        long mostRedrawn;
    } cases[] = {{"still", false, 0}, {"moving", true, 2 * bandPlace}};
    for (const auto& c : cases) {
        for (int frame = 0; frame < 5; ++frame) {
            if (c.moves) {
                s.band.setPosition(10.f + 15.f * static_cast<float>(frame), 50.f);
                ++look;
            }
            EXPECT_EQ(s.frame(&look), 0) << c.what << ", frame " << frame;
        }
        EXPECT_TRUE(s.fast->keptFrame());
        EXPECT_GT(s.fast->redrawn().area(), c.moves ? bandPlace / 2 : -1) << c.what;
        EXPECT_LE(s.fast->redrawn().area(), c.mostRedrawn) << c.what;
    }
}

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
