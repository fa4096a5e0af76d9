// SPDX-License-Identifier: MIT
#pragma once

// What tests start a game on. Both need an X display.
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

// A window nobody sees: every draw call into it runs for real.
class HiddenWindow : public sf::RenderWindow {
public:
    HiddenWindow(unsigned width, unsigned height, const char* title = "Orvane test")
        : sf::RenderWindow(sf::VideoMode(width, height), title, sf::Style::None) {
        setVisible(false);
    }
};

// An off-screen picture, ready to draw into.
class OffscreenPicture : public sf::RenderTexture {
public:
    OffscreenPicture(unsigned width, unsigned height) { create(width, height); }
};
