// SPDX-License-Identifier: MIT
#include "input/PointerInput.h"

#include <SFML/Window/Window.hpp>

WindowPointerDevice::WindowPointerDevice(sf::Window& window) : window(window) { sample(); }

void WindowPointerDevice::sample() {
    bool tapOver = false;  // a noted press whose button is already up again
    for (int button = 0; button < sf::Mouse::ButtonCount; ++button) {
        const bool live = sf::Mouse::isButtonPressed(static_cast<sf::Mouse::Button>(button));
        tapOver = tapOver || (pressNoted[button] && !live);
        held[button] = live || pressNoted[button];
        pressNoted[button] = false;
    }
    sampledPosition = tapOver ? notedPlace : sf::Mouse::getPosition(window);
}

void WindowPointerDevice::notePress(sf::Mouse::Button button, sf::Vector2i where) {
    // A press the last sample saw held is no news.
    if (button < 0 || button >= sf::Mouse::ButtonCount || held[button]) return;
    pressNoted[button] = true;
    notedPlace = where;
}

sf::Vector2u WindowPointerDevice::windowSize() const { return window.getSize(); }

bool WindowPointerDevice::isButtonHeld(sf::Mouse::Button button) const {
    return button >= 0 && button < sf::Mouse::ButtonCount && held[button];
}

void WindowPointerDevice::parkCursor() {
    // A press may have come since this frame's sample: moving the cursor now
    // would carry it to the corner. It stays; the next sample sees the press.
    if (sf::Mouse::isButtonPressed(sf::Mouse::Left)) return;
    sf::Mouse::setPosition({0, 0}, window);
    sampledPosition = sf::Mouse::getPosition(window);
}

void PointerInput::parkCursor() {
    device->parkCursor();
    if (device->position() == sf::Vector2i(0, 0)) {
        refusedParks = 0;
        parkingRefused = false;
    } else if (++refusedParks >= RefusedParksBeforeFallback) {
        parkingRefused = true;
    }
}

sf::Vector2f PointerInput::position() const {
    if (!focused) return {0.f, 0.f};
    if (parkingRefused && model == PointerModel::Tap && !leftHeld()) return {0.f, 0.f};
    const sf::Vector2i mouse = device->position();
    const sf::Vector2u size = device->windowSize();
    if (size.x == 0 || size.y == 0) return {0.f, 0.f};  // a minimised window has no pointer
    const double scaleX = size.x / static_cast<double>(ViewWidth);
    const double scaleY = size.y / static_cast<double>(ViewHeight);
    return {static_cast<float>(mouse.x / scaleX), static_cast<float>(mouse.y / scaleY)};
}

bool PointerInput::pressHeld() const {
    if (!focused) return false;
    if (leftHeld()) return true;
    return model == PointerModel::Mouse && device->isButtonHeld(sf::Mouse::Right);
}
