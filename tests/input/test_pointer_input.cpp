// SPDX-License-Identifier: MIT
#include "input/PointerInput.h"
#include "support/ScriptedPointer.h"

#include <SFML/Window/Window.hpp>

#include <gtest/gtest.h>

namespace {

TEST(PointerInput, ScalesWindowPixelsToTheView) {
    const struct {
        sf::Vector2u window;
        sf::Vector2i pixel;
        sf::Vector2f view;
    } cases[] = {
        {{1920, 1080}, {960, 540}, {640, 360}}, {{1366, 768}, {683, 384}, {640, 360}},
        {{640, 360}, {320, 180}, {640, 360}},   {{1280, 720}, {1279, 0}, {1279, 0}},
        {{1024, 768}, {512, 0}, {640, 0}},      {{1280, 720}, {-20, 800}, {-20, 800}},
    };
    for (const auto& c : cases) {
        ScriptedPointer device;
        device.size = c.window;
        device.pixel = c.pixel;
        PointerInput input(device, PointerModel::Tap);
        EXPECT_FLOAT_EQ(input.position().x, c.view.x) << c.window.x << "x" << c.window.y;
        EXPECT_FLOAT_EQ(input.position().y, c.view.y) << c.window.x << "x" << c.window.y;
    }
}

TEST(PointerInput, AnUnfocusedOrEmptyWindowReadsNoPointer) {
    ScriptedPointer device;
    device.pixel = {640, 360};
    device.left = true;
    PointerInput input(device, PointerModel::Mouse);
    input.focused = false;
    EXPECT_EQ(input.position(), sf::Vector2f(0, 0));
    EXPECT_FALSE(input.pressHeld());
    input.focused = true;
    device.size = {0, 0};
    EXPECT_EQ(input.position(), sf::Vector2f(0, 0)) << "no division by a zero window size";
}

TEST(PointerInput, APressIsTheLeftButtonOrInTheMouseModelEitherButton) {
    const struct {
        PointerModel model;
        bool left, right, held;
    } cases[] = {
        {PointerModel::Tap, true, false, true},    {PointerModel::Tap, false, true, false},
        {PointerModel::Mouse, true, false, true},  {PointerModel::Mouse, false, true, true},
        {PointerModel::Mouse, false, false, false},
    };
    for (const auto& c : cases) {
        ScriptedPointer device;
        device.left = c.left;
        device.right = c.right;
        PointerInput input(device, c.model);
        EXPECT_EQ(input.pressHeld(), c.held);
    }
}

}  // namespace

// The real mouse on the test's X display, in a small window at the corner.
class WindowPointerDeviceTest : public ::testing::Test {
protected:
    sf::Window window{sf::VideoMode(320, 200), "pointer", sf::Style::None};

    // A device made with the cursor at `start`.
    WindowPointerDevice deviceWithCursorAt(sf::Vector2i start) {
        window.setPosition({0, 0});
        sf::Mouse::setPosition(start, window);
        return WindowPointerDevice(window);
    }
};

// What one frame's sample read holds until the next sample, however the
// cursor moves in between; parking reads the cursor again at once.
TEST_F(WindowPointerDeviceTest, OneSampleServesTheWholeFrameAndParkingRereads) {
    WindowPointerDevice device = deviceWithCursorAt({100, 50});
    ASSERT_EQ(device.position(), sf::Vector2i(100, 50)) << "the display moves the cursor";

    sf::Mouse::setPosition({200, 150}, window);
    EXPECT_EQ(device.position(), sf::Vector2i(100, 50)) << "still the frame's sample";
    device.sample();
    EXPECT_EQ(device.position(), sf::Vector2i(200, 150));
    EXPECT_FALSE(device.isButtonHeld(sf::Mouse::Left));

    device.parkCursor();
    EXPECT_EQ(device.position(), sf::Vector2i(0, 0));
}

// A tap from the window's events, already let go by the next sample: that
// sample holds it at its own place for one frame, then the live mouse rules.
TEST_F(WindowPointerDeviceTest, ATapShorterThanAFrameIsHeldForOneSample) {
    WindowPointerDevice device = deviceWithCursorAt({10, 20});
    ASSERT_EQ(device.position(), sf::Vector2i(10, 20)) << "the display moves the cursor";

    device.notePress(sf::Mouse::Right, {250, 120});
    sf::Mouse::setPosition({40, 60}, window);
    device.sample();
    EXPECT_TRUE(device.isButtonHeld(sf::Mouse::Right));
    EXPECT_FALSE(device.isButtonHeld(sf::Mouse::Left));
    EXPECT_EQ(device.position(), sf::Vector2i(250, 120)) << "the tap is where it was made";

    device.sample();
    EXPECT_FALSE(device.isButtonHeld(sf::Mouse::Right)) << "released in the frame after";
    EXPECT_EQ(device.position(), sf::Vector2i(40, 60));

    // A press the last sample already saw held is not news: the live button
    // decides when it ends.
    device.notePress(sf::Mouse::Left, {5, 5});
    device.sample();
    device.notePress(sf::Mouse::Left, {7, 7});
    device.notePress(sf::Mouse::ButtonCount, {9, 9});  // out of range: ignored
    device.sample();
    EXPECT_FALSE(device.isButtonHeld(sf::Mouse::Left));
    EXPECT_EQ(device.position(), sf::Vector2i(40, 60));
}
