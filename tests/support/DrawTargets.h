// SPDX-License-Identifier: MIT
#pragma once

// What tests start a game on. Each needs an X display.
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Context.hpp>

// A window nobody sees: every draw call into it runs for real.
class HiddenWindow : public sf::RenderWindow {
public:
    HiddenWindow(unsigned width, unsigned height, const char* title = "Orvane test")
        : sf::RenderWindow(sf::VideoMode(width, height), title, sf::Style::None) {
        setVisible(false);
    }
};

// A window on the screen without a frame, as the benchmarks time it.
class ShownWindow : public sf::RenderWindow {
public:
    ShownWindow(unsigned width, unsigned height, const char* title = "Orvane bench")
        : sf::RenderWindow(sf::VideoMode(width, height), title, sf::Style::None) {}
};

// The GL context an off-screen picture draws in, made before the picture and
// gone after it.
struct PictureContext {
    sf::Context context;
};

// An off-screen picture, ready to draw into, in a GL context of its own that
// stays while it is made again at another size. (A picture made with no
// context active makes one when first drawn and loses it when made again,
// and the renderer's textures and held context lock go with it.)
class OffscreenPicture : private PictureContext, public sf::RenderTexture {
public:
    OffscreenPicture(unsigned width, unsigned height) {
        context.setActive(true);
        create(width, height);
    }
};
