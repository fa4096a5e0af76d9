// SPDX-License-Identifier: MIT
#pragma once

#include "app/Game.h"
#include "kit/DrawLayers.h"
#include "support/FixedStep.h"
#include "support/ScriptedPointer.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <cstdlib>
#include <memory>

// The real Game, driven like the frame loop drives it, with a scripted
// pointer, a fixed frame time and a fixed random seed. Needs an X display.
struct TestGame {
    sf::RenderWindow window;
    DrawLayers layers;
    ScriptedPointer pointer;
    std::unique_ptr<Game> game;

    // A small window: every frame still goes through the real renderer, with
    // a sixteenth of the pixels to fill. The pixel tests draw into targets of
    // the real window sizes.
    explicit TestGame(PointerModel model = PointerModel::Tap)
        : window(sf::VideoMode(320, 180), "Orvane test", sf::Style::None), layers(window) {
        window.setVisible(false);
        std::srand(kSeed);
        game = std::make_unique<Game>(window, layers, pointer, model);
        layers.flush();
        game->load();
    }

    // One iteration of the frame loop: update, draw into the layers, flush.
    void frame(float dt = kFrameTime) {
        game->update(dt);
        game->draw();
        layers.flush();
    }
    void frames(int count, float dt = kFrameTime) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    // Update and queue without flushing, to inspect what a frame queues.
    void queueFrame(float dt = kFrameTime) {
        game->update(dt);
        game->draw();
    }

    void press(float x, float y) {
        pointer.moveTo(x, y);
        pointer.left = true;
    }
    void dragTo(float x, float y) { pointer.moveTo(x, y); }
    void release() { pointer.left = false; }
};
