// SPDX-License-Identifier: MIT
#include "kit/Animation.h"
#include "kit/Entity.h"
#include "support/Textures.h"

#include <gtest/gtest.h>

namespace {

// Sheet ties a texture of the given size, a sprite entity showing it and an animation that drives
// that entity, so each test can set frame fields and read the sprite's rectangle back; texture is
// declared first so it is built before the body binds the sprite to it and destroyed after the
// entity.
struct Sheet {
    sf::Texture texture;
    SpriteEntity entity;
    Animation animation;

    Sheet(unsigned width, unsigned height, int frameW, int frameH)
        : texture(makeTexture(width, height)) {
        // Passing true resets the sprite's rectangle to the whole texture, so any frame rectangle
        // seen later comes from the animation.
        entity.sprite.setTexture(texture, true);
        // The animation reaches the sprite only through this pointer to the member entity, so a
        // Sheet is used where it was built and never copied.
        animation.entity = &entity;
        animation.frameWidth = frameW;
        animation.frameHeight = frameH;
    }
};

// At 4 fps the frame period is 0.25 s, so the first update only stores 0.25; the second makes
// 0.375, which exceeds the period, steps once and keeps 0.125.
TEST(Animation, StepsOnlyWhenElapsedStrictlyExceedsTheFramePeriod) {
    Sheet s(1024, 256, 256, 256);
    s.animation.fps = 4;
    s.animation.frameCount = 4;
    s.animation.loop = true;
    s.animation.update(0.25f);
    EXPECT_EQ(s.animation.frame, 0) << "0.25 is not greater than 0.25";
    s.animation.update(0.125f);
    EXPECT_EQ(s.animation.frame, 1);
    EXPECT_FLOAT_EQ(s.animation.elapsed, 0.125f);
}

TEST(Animation, LongFrameTimeStepsSeveralFramesAndKeepsTheRest) {
    Sheet s(1024, 256, 256, 256);
    s.animation.fps = 4;
    s.animation.frameCount = 4;
    s.animation.loop = true;
    // 0.875 exceeds 0.25 three times in turn (0.625, 0.375, 0.125), giving frame 3 with 0.125
    // left; EXPECT_NEAR allows for rounding in the repeated subtraction.
    s.animation.update(0.875f);
    EXPECT_EQ(s.animation.frame, 3);
    EXPECT_NEAR(s.animation.elapsed, 0.125f, 1e-6f);
    // 1024 / 256 gives 4 columns, so frame 3 sits in column 3, row 0, at x = 3 * 256 = 768.
    EXPECT_EQ(s.entity.sprite.getTextureRect(), sf::IntRect(768, 0, 256, 256))
        << "the rectangle follows each step";
}

// Frames 2 to 4 form the sequence and it starts on frame 4, its last; at 10 fps, 0.11 s passes one
// 0.1 s period, so a looping sequence wraps to firstFrame while a held one stays put.
TEST(Animation, LoopsBackOrHoldsTheLastFrame) {
    for (bool loop : {true, false}) {
        Sheet s(1024, 512, 256, 256);
        s.animation.fps = 10;
        s.animation.firstFrame = 2;
        s.animation.frameCount = 3;
        s.animation.frame = 4;
        s.animation.loop = loop;
        s.animation.update(0.11f);
        EXPECT_EQ(s.animation.frame, loop ? 2 : 4);
        s.animation.update(0.5f);
        if (!loop) {
            EXPECT_EQ(s.animation.frame, 4) << "a held sequence stays on its last frame";
        }
    }
}

// fps keeps its default here, and the test expects even 1000 s of elapsed time to leave the frame
// unchanged.
TEST(Animation, ZeroFpsHoldsAndZeroFrameCountReturnsToFirstFrame) {
    Sheet held(1024, 256, 256, 256);
    held.animation.frame = 2;
    held.animation.frameCount = 4;
    held.animation.update(1000.f);
    EXPECT_EQ(held.animation.frame, 2);

    Sheet empty(1024, 256, 256, 256);
    empty.animation.fps = 100;
    empty.animation.firstFrame = 1;
    empty.animation.frame = 3;
    empty.animation.frameCount = 0;
    empty.animation.loop = true;
    // At 100 fps the period is 0.01 s, so 0.015 s steps once; with frameCount 0 the step sends the
    // frame back to firstFrame.
    empty.animation.update(0.015f);
    EXPECT_EQ(empty.animation.frame, 1);
}

// Frame n lies at column n % (sheetW / frameW) and row n / (sheetW / frameW); for example 642 /
// 214 gives 3 columns, so frame 4 is column 1, row 1, at (214, 143), and 768 / 256 gives 3
// columns, so frame 14 is column 2, row 4, at (512, 1024).
TEST(Animation, ApplyFrameCutsRowMajorRectangles) {
    const struct {
        unsigned sheetW, sheetH;
        int frameW, frameH, frame;
        sf::IntRect rect;
    } cases[] = {
        {1024, 512, 256, 256, 5, {256, 256, 256, 256}},
        {1024, 512, 256, 256, 3, {768, 0, 256, 256}},
        {642, 286, 214, 143, 4, {214, 143, 214, 143}},
        {1232, 114, 176, 114, 6, {1056, 0, 176, 114}},
        {768, 1280, 256, 256, 14, {512, 1024, 256, 256}},
    };
    for (const auto& c : cases) {
        Sheet s(c.sheetW, c.sheetH, c.frameW, c.frameH);
        s.animation.frame = c.frame;
        s.animation.applyFrame();
        EXPECT_EQ(s.entity.sprite.getTextureRect(), c.rect) << c.sheetW << " frame " << c.frame;
    }
}

// With no texture the sheet is 0x0, so it has zero columns; both applyFrame and a stepping update
// must leave an empty rectangle rather than divide by zero.
TEST(Animation, MissingPictureOrBadFrameSizeShowsAnEmptyRectangle) {
    SpriteEntity noPicture;
    Animation a;
    a.entity = &noPicture;
    a.frameWidth = 256;
    a.frameHeight = 256;
    a.frame = 5;
    a.fps = 10;
    a.frameCount = 6;
    a.loop = true;
    a.applyFrame();  // a 0x0 sheet: no division by zero columns
    a.update(1.f);
    EXPECT_EQ(noPicture.sprite.getTextureRect(), sf::IntRect(0, 0, 0, 0));

    // A zero frame width would also give a zero column count, so the expected result is again an
    // empty rectangle.
    Sheet zeroWidth(512, 256, 0, 256);
    zeroWidth.animation.frame = 1;
    zeroWidth.animation.applyFrame();
    EXPECT_EQ(zeroWidth.entity.sprite.getTextureRect(), sf::IntRect(0, 0, 0, 0));
}

}  // namespace
