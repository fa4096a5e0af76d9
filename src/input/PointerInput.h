// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Mouse.hpp>

namespace sf {
class Window;
}

// Where the game reads the pointer from. The programs use the real mouse of
// their window; tests put a scripted pointer behind the same seam.
class PointerDevice {
public:
    virtual ~PointerDevice() = default;
    virtual sf::Vector2i position() const = 0;  // pixels, relative to the window
    virtual sf::Vector2u windowSize() const = 0;
    virtual bool isButtonHeld(sf::Mouse::Button button) const = 0;
    virtual void parkCursor() = 0;  // moves the cursor to the window's top-left corner
};

// The real mouse, read once a frame by sample(): every part of an update
// then sees one pointer. Read live, a move-and-press arriving between two
// reads could be seen as a press at the place the cursor left.
class WindowPointerDevice : public PointerDevice {
public:
    explicit WindowPointerDevice(sf::Window& window);
    // The buttons first, then the cursor: a press that arrives in between is
    // seen at its new place in the next frame, never at the old place.
    void sample();
    // A press from the window's events. A tap shorter than a frame is up
    // again before the next sample; the sample still reports it, held at the
    // place it was made, for one frame.
    void notePress(sf::Mouse::Button button, sf::Vector2i where);
    sf::Vector2i position() const override { return sampledPosition; }
    sf::Vector2u windowSize() const override;
    bool isButtonHeld(sf::Mouse::Button button) const override;
    // Moves the cursor and reads where it went (it may not move), unless the
    // left button has gone down since the sample.
    void parkCursor() override;

private:
    sf::Window& window;
    sf::Vector2i sampledPosition;
    bool held[sf::Mouse::ButtonCount] = {};
    bool pressNoted[sf::Mouse::ButtonCount] = {};
    sf::Vector2i notedPlace;
};

// Tap: made for touch screens; the cursor is parked in the corner between
// presses and a press is the left button. Mouse: the cursor is left alone and
// either button is a press.
enum class PointerModel { Tap, Mouse };

// The pointer as every part of the game sees it, in view units.
class PointerInput {
public:
    static constexpr float ViewWidth = 1280.f;
    static constexpr float ViewHeight = 720.f;

    PointerInput(PointerDevice& device, PointerModel model) : device(&device), model(model) {}

    bool focused = true;

    // The pointer in view units; (0, 0) when the window has no focus (and, in
    // the tap model, whenever the cursor is parked).
    sf::Vector2f position() const;

    // The left button is down (the tap model's press).
    bool leftHeld() const { return device->isButtonHeld(sf::Mouse::Left); }
    // A press is held: focused, and the left button down (or, in the mouse
    // model, the left or the right button).
    bool pressHeld() const;

    // Moves the cursor to the window's corner. Where the system refuses to
    // move it, the tap model reads "left button up" as the parked corner.
    void parkCursor();
    bool cursorParkingRefused() const { return parkingRefused; }
    PointerModel pointerModel() const { return model; }

    // Parks in a row that did not take before the fallback starts; one
    // stray mouse motion right after a park must not switch it on.
    static constexpr int RefusedParksBeforeFallback = 3;

private:
    PointerDevice* device;
    PointerModel model;
    int refusedParks = 0;
    bool parkingRefused = false;
};
