// SPDX-License-Identifier: MIT
#include "input/PointerInput.h"
#include "audio/SoundBank.h"
#include "loading/TextureHandle.h"
#include "support/ScopedAssetFolder.h"
#include "support/ScriptedPointer.h"
#include "ui/Button.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A 40x20 picture: 2x2 cells of 20x10. The button sits at (100, 50), so its
// cell spans x 90..110 and y 45..55 (half-open).
class ButtonTest : public ::testing::Test {
protected:
    // Members start in this order: the folder exists before the pictures are written into it and
    // the handles load from it in SetUp.
    ScopedAssetFolder folder;
    ScriptedPointer device;
    TextureHandle picture;
    TextureHandle widePicture;

    void SetUp() override {
        // The 40x20 picture gives 20x10 cells; the 60x40 one gives 30x20 cells.
        folder.writePicture("button.png", 40, 20);
        folder.writePicture("wide.png", 60, 40);
        picture.load("button.png");
        widePicture.load("wide.png");
    }
};

// A 40x20 picture cut 2x2 gives a 20x10 cell at (0, 0). The origin at half the cell (10, 5)
// centres it on (100, 50), so the bounds run from 90 to 110 and from 45 to 55.
TEST_F(ButtonTest, ShowsTheTopLeftCellCentredOnItsPosition) {
    PointerInput input(device, PointerModel::Tap);
    Button button(picture, input, 100.f, 50.f);
    EXPECT_EQ(button.entity.sprite.getTextureRect(), sf::IntRect(0, 0, 20, 10));
    EXPECT_EQ(button.entity.sprite.getOrigin(), sf::Vector2f(10, 5));
    EXPECT_EQ(button.entity.getPosition(), sf::Vector2f(100, 50));
    EXPECT_EQ(button.entity.getScale(), sf::Vector2f(1, 1));
    EXPECT_EQ(button.entity.sprite.getGlobalBounds(), sf::FloatRect(90, 45, 20, 10));
}

// In the tap model no button needs to be held: isHit follows the rectangle alone. The edges are
// 90+20 = 110 and 45+10 = 55, both outside.
TEST_F(ButtonTest, TheHitRectangleIsHalfOpen) {
    PointerInput input(device, PointerModel::Tap);
    Button button(picture, input, 100.f, 50.f);
    const struct {
        float x, y;
        bool hit;
    } cases[] = {
        {90, 45, true},    // top-left corner
        {109, 54, true},   // last pixel inside
        {100, 50, true},   // centre
        {110, 50, false},  // right edge
        {100, 55, false},  // bottom edge
        {89, 50, false},   // left of the cell
        {100, 44, false},  // above the cell
    };
    for (const auto& c : cases) {
        device.moveTo(c.x, c.y);
        EXPECT_EQ(button.containsPointer(), c.hit) << c.x << ", " << c.y;
        EXPECT_EQ(button.isHit(), c.hit) << c.x << ", " << c.y;
    }
}

// Cell 3 sits at (20, 10). A hit leaves it shown. With the pointer off, the button returns to cell
// 0 with fps 100 and frameCount 0.
TEST_F(ButtonTest, IsHitResetsTheAnimationOnlyWhileThePointerIsOff) {
    PointerInput input(device, PointerModel::Tap);
    Button button(picture, input, 100.f, 50.f);
    button.animation.play(3, 1, 0.f);  // some other cell shown
    device.moveTo(100, 50);
    EXPECT_TRUE(button.isHit());
    EXPECT_EQ(button.entity.sprite.getTextureRect(), sf::IntRect(20, 10, 20, 10));

    device.moveTo(300, 300);
    EXPECT_FALSE(button.isHit());
    EXPECT_EQ(button.entity.sprite.getTextureRect(), sf::IntRect(0, 0, 20, 10));
    EXPECT_EQ(button.animation.fps, 100.f);
    EXPECT_EQ(button.animation.frameCount, 0);
    // Advancing the reset animation keeps the normal cell.
    button.animation.update(0.5f);
    EXPECT_EQ(button.shownCell(), Button::NormalCell);
}

// The new cell is 30x20 with origin (15, 10), so the hit area runs from 85 to 115 and from 40 to
// 60. The earlier mirror scale of -1 is undone.
TEST_F(ButtonTest, SetPictureMovesTheCellAndHitAreaToTheNewPicture) {
    PointerInput input(device, PointerModel::Tap);
    Button button(picture, input, 100.f, 50.f);
    button.entity.sprite.setScale(-1.f, 1.f);
    button.setPicture(widePicture);
    EXPECT_EQ(button.entity.sprite.getTexture(), widePicture.get());
    EXPECT_EQ(button.entity.sprite.getTextureRect(), sf::IntRect(0, 0, 30, 20));
    EXPECT_EQ(button.entity.sprite.getOrigin(), sf::Vector2f(15, 10));
    EXPECT_EQ(button.entity.getScale(), sf::Vector2f(1, 1));
    device.moveTo(86, 41);  // inside the new 30x20 cell, outside the old one
    EXPECT_TRUE(button.isHit());
    device.moveTo(115, 50);
    EXPECT_FALSE(button.isHit());
}

// A missing handle and a 1x1 picture both leave a local size of 0x0. Neither is hit, pressed or
// not, in the mouse model.
TEST_F(ButtonTest, AMissingOrTooSmallPictureDrawsNothingAndIsNeverHit) {
    folder.writePicture("tiny.png", 1, 1);
    TextureHandle missing("no such button.png");
    TextureHandle tiny("tiny.png");
    PointerInput input(device, PointerModel::Mouse);
    for (const TextureHandle* handle : {&missing, &tiny}) {
        Button button(*handle, input, 100.f, 50.f);
        EXPECT_EQ(button.entity.localSize(), sf::Vector2f(0, 0));
        device.moveTo(100, 50);
        device.left = true;
        EXPECT_FALSE(button.isHit());
        device.left = false;
        EXPECT_FALSE(button.isHit());
    }
}

// The game's sounds, loaded from the real Assets before the test's own
// asset folder takes over the working directory.
struct RealSounds {
    // The base classes start in declaration order, so this bank loads before ButtonTest's folder
    // exists.
    SoundBank sounds;
};

// The mouse model: cell 1 on hover, cell 2 and one click for a press that
// began while hovering.
class MouseButtonTest : public RealSounds, public ButtonTest {
protected:
    // Declared after both bases, so the device it reads already exists.
    PointerInput input{device, PointerModel::Mouse};

    // Counts the starts of the button sound, not whether it is still playing.
    unsigned clicks() { return sounds.sound(Sfx::Button).starts; }
};

// Hover alone shows cell (20, 0) and is no hit. A press begun while hovering shows cell (0, 10)
// and clicks once, however long it is held. Release goes back to hover, and moving away goes to
// normal.
TEST_F(MouseButtonTest, HoverLightsThePressShowsPressedAndClicksOnce) {
    Button button(picture, input, 100.f, 50.f, &sounds);
    device.moveTo(100, 50);
    EXPECT_FALSE(button.isHit());
    EXPECT_EQ(button.shownCell(), Button::HoverCell);
    EXPECT_EQ(button.entity.sprite.getTextureRect(), sf::IntRect(20, 0, 20, 10));
    EXPECT_EQ(clicks(), 0u);

    device.left = true;
    EXPECT_TRUE(button.isHit());
    EXPECT_EQ(button.shownCell(), Button::PressedCell);
    EXPECT_EQ(button.entity.sprite.getTextureRect(), sf::IntRect(0, 10, 20, 10));
    EXPECT_EQ(clicks(), 1u);

    button.animation.update(0.5f);
    EXPECT_TRUE(button.isHit()) << "still held";
    EXPECT_EQ(button.shownCell(), Button::PressedCell);
    EXPECT_EQ(clicks(), 1u) << "one click per press";

    device.left = false;
    EXPECT_FALSE(button.isHit());
    EXPECT_EQ(button.shownCell(), Button::HoverCell);
    device.moveTo(300, 300);
    EXPECT_FALSE(button.isHit());
    EXPECT_EQ(button.shownCell(), Button::NormalCell);
}

// The press began off the button, so sliding onto it reports a hit but shows the normal cell and
// does not click.
TEST_F(MouseButtonTest, APressThatSlidesOnNeitherLightsNorClicks) {
    Button button(picture, input, 100.f, 50.f, &sounds);
    device.moveTo(300, 300);
    device.right = true;  // either button is a press in the mouse model
    EXPECT_FALSE(button.isHit());
    device.moveTo(100, 50);
    EXPECT_TRUE(button.isHit()) << "the caller's armed flag decides whether it fires";
    EXPECT_EQ(button.shownCell(), Button::NormalCell);
    EXPECT_EQ(clicks(), 0u);
}

// The first isHit lights the hover cell. Once focus is lost, a press gives no hit, the normal cell
// and no click.
TEST_F(MouseButtonTest, AnUnfocusedWindowShowsTheNormalCell) {
    Button button(picture, input, 100.f, 50.f, &sounds);
    device.moveTo(100, 50);
    button.isHit();
    input.focused = false;
    device.left = true;
    EXPECT_FALSE(button.isHit());
    EXPECT_EQ(button.shownCell(), Button::NormalCell);
    EXPECT_EQ(clicks(), 0u);
}

}  // namespace
