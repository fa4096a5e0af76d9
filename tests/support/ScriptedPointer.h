// SPDX-License-Identifier: MIT
#pragma once

#include "input/PointerInput.h"

// A pointer that tests move and press by hand. Parking moves it to the
// corner, like the real cursor.
class ScriptedPointer : public PointerDevice {
public:
    sf::Vector2i pixel{0, 0};
    sf::Vector2u size{1280, 720};
    bool left = false;
    bool right = false;
    int parkCount = 0;
    bool parkingWorks = true;  // false: the system refuses to move the cursor

    sf::Vector2i position() const override { return pixel; }
    sf::Vector2u windowSize() const override { return size; }
    bool isButtonHeld(sf::Mouse::Button button) const override {
        return button == sf::Mouse::Left ? left : button == sf::Mouse::Right ? right : false;
    }
    void parkCursor() override {
        if (parkingWorks) pixel = {0, 0};
        ++parkCount;
    }

    // Moves to a place of the 1280x720 view (scaled to the window).
    void moveTo(float x, float y) {
        pixel = {static_cast<int>(x * size.x / 1280.f), static_cast<int>(y * size.y / 720.f)};
    }
};
