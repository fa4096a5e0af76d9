// SPDX-License-Identifier: MIT
// The fast renderer must put exactly the pixels on the screen that drawing
// every drawable as it is puts there. Each scene is reached once, on a tiny
// target, then the same moment is drawn both ways at each window size: the
// fast way once straight and once through its kept frame. Sequences of play
// are then compared after every frame, the faults the comparison must catch
// are planted and caught, and the renderer's fallbacks (no framebuffer
// objects, windows beyond the largest texture) are drawn right.
#include "support/RenderScenes.h"

#include "app/Layers.h"
#include "enemy/EnemyBird.h"
#include "items/ItemField.h"
#include "kit/DrawLayers.h"
#include "kit/Entity.h"
#include "render/PictureFacts.h"
#include "render/Renderer.h"
#include "support/DrawTargets.h"
#include "support/TestGame.h"
#include "ui/UserInterface.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/View.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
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
                   const std::vector<Renderer::Composited>& composited = {}) {
    Difference difference;
    if (a.getSize() != b.getSize()) return {256, {}, 256};
    const sf::Uint8* pa = a.getPixelsPtr();
    const sf::Uint8* pb = b.getPixelsPtr();
    const unsigned width = a.getSize().x;
    const std::size_t bytes = static_cast<std::size_t>(width) * a.getSize().y * 4;
    if (std::memcmp(pa, pb, bytes) == 0) return difference;
    for (std::size_t i = 0; i < bytes; ++i) {
        const int d = std::abs(static_cast<int>(pa[i]) - static_cast<int>(pb[i]));
        if (d == 0) continue;
        const auto pixel = static_cast<unsigned>(i / 4);
        const sf::Vector2i at(static_cast<int>(pixel % width), static_cast<int>(pixel / width));
        const bool held = std::any_of(composited.begin(), composited.end(),
                                      [&](const Renderer::Composited& c) { return c.pixels.contains(at); });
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

// The real game drawing into an off-screen picture, reached on a tiny one.
struct PixelStudio : TestGame {
    PixelStudio() : TestGame(Setup{Target::Picture, kReachSize}) {}

    // Like a window resized by its user: the same target at a new size.
    void resize(sf::Vector2u size) { ASSERT_TRUE(TestGame::resize(size)); }

    // The moment as it stands, drawn the given number of times.
    sf::Image render(DrawMode mode, int flushes) {
        renderer.setMode(mode);
        for (int i = 0; i < flushes; ++i) {
            game->draw();
            show();
        }
        composited = mode == DrawMode::Fast ? renderer.composited() : std::vector<Renderer::Composited>{};
        return image();
    }
    // The game played on for some frames, drawn the fast way.
    sf::Image play(int count) {
        renderer.setMode(DrawMode::Fast);
        frames(count);
        composited = renderer.composited();
        return image();
    }
    std::vector<Renderer::Composited> composited;  // by the last render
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
            for (const Renderer::Composited& c : studio.composited)
                EXPECT_TRUE(listedAsHeld(c.layer)) << where << ", " << path << ": layer " << c.layer << " held";
        };
        check(plain, studio.render(DrawMode::Fast, 1), "straight");
        check(plain, studio.render(DrawMode::Fast, kFlushesUntilKept), "kept");
        // While things move, the front stays kept only up to them and the
        // pictures that stay put further up come from held ones.
        const sf::Image moving = studio.play(kFlushesUntilKept);
        const std::vector<Renderer::Composited> held = studio.composited;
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

// The comparison itself: one pixel of a fast picture one step off in one
// channel, at a corner or inside, is caught where it is.
TEST(RendererPixels, TheComparisonCatchesOneChangedPixel) {
    PixelStudio studio;
    scenes::reach(studio, Scene::Paused);
    studio.resize({1280, 720});
    const sf::Image plain = studio.render(DrawMode::Plain, 1);
    const sf::Image fast = studio.render(DrawMode::Fast, kFlushesUntilKept);
    ASSERT_EQ(compare(plain, fast).largest, 0);
    for (const sf::Vector2u at : {sf::Vector2u(0, 0), sf::Vector2u(640, 361), sf::Vector2u(1279, 719)}) {
        sf::Image changed = fast;
        sf::Color pixel = changed.getPixel(at.x, at.y);
        pixel.g = pixel.g == 255 ? 254 : pixel.g + 1;
        changed.setPixel(at.x, at.y, pixel);
        const Difference d = compare(plain, changed);
        EXPECT_EQ(d.largest, 1) << at.x << "," << at.y;
        EXPECT_EQ(d.at, at);
    }
}

TEST(RendererPixels, AFrozenScreenIsOneCopyOfTheKeptFrame) {
    PixelStudio studio;
    scenes::reach(studio, Scene::Paused);
    studio.resize({1280, 720});
    studio.render(DrawMode::Fast, kFlushesUntilKept);
    studio.game->draw();
    studio.layers.flush();
    EXPECT_TRUE(studio.renderer.keptFrame());
    EXPECT_TRUE(studio.renderer.redrawn().empty()) << "nothing changed, nothing is drawn again";
}

// In play the ground and the water's veil stay put over and under moving
// things: both come from pictures held at the window's size.
TEST(RendererPixels, HoldsTheGroundAndTheVeilInPlay) {
    PixelStudio studio;
    scenes::reach(studio, Scene::Play);
    studio.resize({1920, 1080});
    studio.play(kFlushesUntilKept);
    std::vector<int> held;
    for (const Renderer::Composited& c : studio.composited) held.push_back(c.layer);
    EXPECT_EQ(held, std::vector<int>(std::begin(kHeldLayers), std::end(kHeldLayers)));
}

// --- Frame after frame ---------------------------------------------------------

bool withinTolerance(const Difference& d) {
    return d.largest <= kLargestDifference && d.largestHeld <= kLargestHeldDifference;
}


// The game played on from a moment reached on a tiny target, at a window
// size: after every frame it is drawn the fast way, through the kept frame,
// and the plain way, and the two pictures are compared.
class FrameAfterFrame {
    std::unique_ptr<PixelStudio> studio = std::make_unique<PixelStudio>();

public:
    // The studio interface the scene helpers drive.
    Game* game = studio->game;
    ScriptedPointer& pointer = studio->pointer;

    FrameAfterFrame(Scene start, sf::Vector2u size, int watchShare) : watchShare(watchShare) {
        scenes::reach(*studio, start);
        resize(size);
    }

    // Goes on at another size, with fresh figures.
    void playOnAt(sf::Vector2u size, int share) {
        resize(size);
        watchShare = share;
        worst = {};
        worstAt.clear();
        keptFrames = 0;
        unlistedHeld = -1;
    }

    void resize(sf::Vector2u size) {
        studio->resize(size);
        where = std::to_string(size.x) + "x" + std::to_string(size.y);
    }

    void frame() {
        ++frameCount;
        game->update(kFrameTime);
        if (untilFirstDifference && !withinTolerance(worst)) return;
        const sf::Image fast = drawn(DrawMode::Fast);
        const std::vector<Renderer::Composited> held = studio->renderer.composited();
        keptFrames += studio->renderer.keptFrame();
        const Difference d = compare(drawn(DrawMode::Plain), fast, held);
        if (d.largest > worst.largest) {
            worst.largest = d.largest;
            worst.at = d.at;
            worstAt = where + ", frame " + std::to_string(frameCount);
        }
        worst.largestHeld = std::max(worst.largestHeld, d.largestHeld);
        for (const Renderer::Composited& c : held)
            if (!listedAsHeld(c.layer)) unlistedHeld = c.layer;
    }
    void frames(int count) { scenes::frames(*this, count); }
    // Frames that only watch things move: fewer at the largest size.
    void watch(int count) { frames(std::max(1, count / watchShare)); }

    Renderer& renderer() { return studio->renderer; }

    Difference worst;
    std::string worstAt;
    // Set to stop drawing once a difference is found.
    bool untilFirstDifference = false;
    int frameCount = 0;
    int keptFrames = 0;
    int unlistedHeld = -1;

private:
    sf::Image drawn(DrawMode mode) {
        studio->renderer.setMode(mode);
        game->draw();
        studio->show();
        return studio->image();
    }

    int watchShare;
    std::string where;
};

// Sequences of play, each chosen to draw a kind of change the kept frame must
// follow: things that move, appear, go, cover the screen or leave it.
struct Sequence {
    const char* name;
    Scene start;
    void (*play)(FrameAfterFrame& f);
};

constexpr int kPullFrames = 4;
constexpr int kStrikeWatch = 24;
constexpr int kFlightWatch = 18;
constexpr int kBurstWatch = 18;
constexpr int kGrabLead = 9;          // frames before the thief grabs an egg
constexpr float kSwoopPhase = 3.1416f;  // on the figure's right loop
constexpr int kDiveWatch = 24;
constexpr int kLeavingWatch = 16;
constexpr int kPausedWatch = 6;
constexpr int kSignWatch = 24;
constexpr int kResizedWatch = 8;

const Sequence kSequences[] = {
    {"a pull, a strike, a catch and a throw", Scene::Play,
     [](FrameAfterFrame& f) {
         for (int i = 1; i <= kPullFrames; ++i) {
             f.pointer.moveTo(scenes::kAimDrag.x + 15.f * static_cast<float>(i), scenes::kAimDrag.y + 6.f * i);
             f.frames(1);
         }
         f.pointer.left = false;
         f.watch(kStrikeWatch);
         scenes::catchItem(f);
         f.pointer.left = false;
         f.watch(kFlightWatch);
     }},
    {"feather bursts and score marks", Scene::Play,
     [](FrameAfterFrame& f) {
         f.game->particles().spawnFeather(false, scenes::kBurstAt.x, scenes::kBurstAt.y);
         f.game->particles().spawnFeather(true, scenes::kBurstAt.x + 150.f, scenes::kBurstAt.y + 40.f);
         f.game->ui().addPoints(100.f, false, scenes::kBurstAt.x, scenes::kBurstAt.y);
         f.game->ui().addPoints(-500.f, false, scenes::kBurstAt.x + 200.f, scenes::kBurstAt.y);
         f.watch(kBurstWatch);
     }},
    {"the thief's dive", Scene::Play,
     [](FrameAfterFrame& f) {
         EnemyBird& thief = f.game->enemy();
         thief.state = EnemyState::Diving;
         thief.dive = EnemyBird::DiveBottom;
         thief.phase = kSwoopPhase;
         thief.timer = EnemyBird::GrabTime - kGrabLead * kFrameTime;  // well into the swoop
         thief.hitBox.active = true;
         thief.birdSprite.sprite.setScale(-EnemyBird::SpriteScale, EnemyBird::SpriteScale);
         f.watch(kDiveWatch);
     }},
    {"an item leaving the screen", Scene::Play,
     [](FrameAfterFrame& f) {
         // Flung over the pond towards the right edge, as from the beak.
         Item& item = f.game->items().addItem(0, 1150.f, 300.f);
         item.state = ItemState::Thrown;
         item.velocity = {900.f, -200.f};
         item.sprite.sprite.setColor(sf::Color::White);
         f.watch(kLeavingWatch);
     }},
    {"a pause and a resume", Scene::Play,
     [](FrameAfterFrame& f) {
         f.pointer.left = false;
         f.frames(2);
         scenes::tap(f, *f.game->ui().menuButton);
         f.watch(kPausedWatch);
         scenes::tap(f, *f.game->ui().resumeButton);
         f.watch(kPausedWatch);
     }},
    {"the year sign", Scene::Play,
     [](FrameAfterFrame& f) {
         f.game->state = GameState::YearCompleted;
         f.game->ui().yearSignX = UserInterface::YearSignEntryX;
         f.watch(kSignWatch);
     }},
    {"a window resize in the middle of play", Scene::Play,
     [](FrameAfterFrame& f) {
         f.watch(kResizedWatch);
         f.resize({960, 540});
         f.watch(kResizedWatch);
         f.resize({1280, 720});
         f.watch(kResizedWatch);
     }},
};

struct SizeRun {
    sf::Vector2u size;
    int watchShare;  // the larger sizes watch for fewer frames
};
const SizeRun kFrameSizes[] = {{{640, 360}, 1}, {{1280, 720}, 2}, {{1920, 1080}, 3}};

struct FramesOfPlay : ::testing::TestWithParam<Sequence> {};

// The sequence is played at each size in turn, the game going on from where
// the last size left it (reaching the moment costs more than the sequence).
TEST_P(FramesOfPlay, FastDrawingMatchesPlainDrawingAfterEveryFrame) {
    FrameAfterFrame f(GetParam().start, kFrameSizes[0].size, kFrameSizes[0].watchShare);
    for (const SizeRun& run : kFrameSizes) {
        f.playOnAt(run.size, run.watchShare);
        GetParam().play(f);
        EXPECT_LE(f.worst.largest, kLargestDifference)
            << f.worstAt << ": pixel " << f.worst.at.x << "," << f.worst.at.y;
        EXPECT_LE(f.worst.largestHeld, kLargestHeldDifference) << run.size.x << " wide, held layers";
        EXPECT_EQ(f.unlistedHeld, -1) << run.size.x << " wide: a layer not listed as held was held";
        EXPECT_GT(f.keptFrames, 0) << run.size.x << " wide: the kept frame was never used";
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, FramesOfPlay, ::testing::ValuesIn(kSequences), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

// Each fault planted in the fast renderer must make the comparison fail: the
// kept frame's old places, the smoothing margin, the layers of a redrawn
// part. An item thrown off the screen moves far in a frame, over things that
// move by fractions of a pixel.
TEST(FramesOfPlay, TheComparisonCatchesEachFaultOfTheKeptFrame) {
    const Sequence& leaving = kSequences[3];
    ASSERT_EQ(std::string(leaving.name), "an item leaving the screen");
    const struct {
        Fault fault;
        const char* what;
    } faults[] = {{Fault::ForgetOldPixels, "a moved sprite's old place forgotten"},
                  {Fault::NoFilterPadding, "no margin for smoothing"},
                  {Fault::SkipLayer, "the ground left out where a part is drawn again"}};
    for (const auto& c : faults) {
        FrameAfterFrame f(leaving.start, {1920, 1080}, 1);
        f.renderer().plant(c.fault, layers::Ground);
        f.untilFirstDifference = true;
        leaving.play(f);
        EXPECT_FALSE(withinTolerance(f.worst))
            << c.what << ": largest difference " << f.worst.largest << ", where held " << f.worst.largestHeld;
    }
}

// --- Where textures cannot keep the frame ---------------------------------------

// A window wider than the driver's largest texture: no kept frame and no held
// picture, every frame drawn straight and right; while the window is resized
// no texture is tried, and once it stays put at a size that fits, one is.
TEST(RendererFallbacks, AWindowLargerThanTheLargestTextureIsDrawnStraight) {
    constexpr unsigned kLargestSide = 1024;
    FrameAfterFrame f(Scene::Play, {1280, 720}, 1);
    f.renderer().targetTextures().limitSide(kLargestSide);
    const TargetTextures& textures = f.renderer().targetTextures();
    const unsigned before = textures.attempts();  // at the size the game was started at
    f.frames(KeptFrame::SettleFrames + HeldPicture::SteadyFrames + 2);
    for (unsigned width = 1100; width <= 1300; width += 50) {  // being resized, every size too large
        f.resize({width, width * 9 / 16});
        f.frames(1);
    }
    EXPECT_EQ(f.keptFrames, 0);
    EXPECT_EQ(textures.attempts(), before) << "no size beyond the largest is tried";
    for (unsigned width = 900; width <= 1000; width += 20) {  // resized on, every size fitting
        f.resize({width, width * 9 / 16});
        f.frames(1);
    }
    EXPECT_EQ(textures.attempts(), before) << "no texture is tried while the size changes";
    f.frames(KeptFrame::SettleFrames);
    EXPECT_TRUE(f.renderer().keptFrame()) << "the size stayed put: the frame is kept";
    EXPECT_GT(textures.attempts(), before);
    EXPECT_LE(f.worst.largest, kLargestDifference) << f.worstAt << ": pixel " << f.worst.at.x << "," << f.worst.at.y;
    EXPECT_LE(f.worst.largestHeld, kLargestHeldDifference);
}

// Textures are made when first needed: none before a frame is drawn, only
// the kept frame for a screen that stands still, held pictures once play
// draws steady ones again.
TEST(RendererFallbacks, TexturesAreMadeWhenFirstNeeded) {
    FrameAfterFrame f(Scene::Title, {1280, 720}, 1);
    const TargetTextures& textures = f.renderer().targetTextures();
    const unsigned before = textures.made();
    f.frames(KeptFrame::SettleFrames + HeldPicture::SteadyFrames + 2);
    EXPECT_EQ(textures.made(), before + 1) << "the title stands still: only the kept frame";
    FrameAfterFrame play(Scene::Play, {1280, 720}, 1);
    const unsigned playBefore = play.renderer().targetTextures().made();
    play.frames(KeptFrame::SettleFrames + HeldPicture::SteadyFrames + 2);
    const unsigned made = play.renderer().targetTextures().made() - playBefore;
    EXPECT_GT(made, 1u) << "play holds steady pictures";
    EXPECT_LE(made, 1u + HeldPictures::MostTextures);
}

// Run in a fresh process whose GL driver offers no framebuffer objects: SFML
// then gives textures drawn in a context of their own, which keep no alpha.
int playWithoutFramebufferObjects() {
    OffscreenPicture probe(2, 2);
    probe.clear(sf::Color::Transparent);
    probe.display();
    if (probe.getTexture().copyToImage().getPixel(0, 0).a != 255)
        return std::fprintf(stderr, "textures still keep alpha: the driver was not changed\n"), 1;
    FrameAfterFrame f(Scene::Play, {640, 360}, 1);
    const Sequence& pull = kSequences[0];
    pull.play(f);
    if (f.renderer().targetTextures().attempts() != 0)
        return std::fprintf(stderr, "%u textures tried\n", f.renderer().targetTextures().attempts()), 2;
    if (f.keptFrames != 0) return std::fprintf(stderr, "%d frames kept\n", f.keptFrames), 3;
    if (!withinTolerance(f.worst))
        return std::fprintf(stderr, "%s: largest difference %d\n", f.worstAt.c_str(), f.worst.largest), 4;
    return 0;
}

TEST(RendererFallbacksDeathTest, WithoutFramebufferObjectsPlayIsDrawnStraightAndRight) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process starts with it: the driver reads it once, at its first context.
    setenv("MESA_EXTENSION_OVERRIDE", "-GL_EXT_framebuffer_object -GL_ARB_framebuffer_object", 1);
    EXPECT_EXIT(std::exit(playWithoutFramebufferObjects()), ::testing::ExitedWithCode(0), "");
    unsetenv("MESA_EXTENSION_OVERRIDE");
    GTEST_FLAG_SET(death_test_style, style);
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
        plain->renderer().setMode(DrawMode::Plain);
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
    EXPECT_FALSE(s.fast->renderer().keptFrame());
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
        EXPECT_TRUE(s.fast->renderer().keptFrame());
        EXPECT_GT(s.fast->renderer().redrawn().area(), c.moves ? bandPlace / 2 : -1) << c.what;
        EXPECT_LE(s.fast->renderer().redrawn().area(), c.mostRedrawn) << c.what;
    }
}

}  // namespace
