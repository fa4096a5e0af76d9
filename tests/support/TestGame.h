// SPDX-License-Identifier: MIT
#pragma once

// The one rig that tests, studios, benchmarks and the soak start the real
// game with: a draw target, a scripted pointer and a session with a fixed
// seed, loaded and on its title, driven like the frame loop drives it.
// Needs an X display.
#include "app/Game.h"
#include "app/GameSession.h"
#include "kit/DrawLayers.h"
#include "loading/AssetPreloader.h"
#include "render/Renderer.h"
#include "support/FixedStep.h"
#include "support/ScriptedPointer.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <memory>
#include <optional>

struct TestGame {
    // Where the game draws.
    enum class Target {
        HiddenWindow,  // a window nobody sees: every draw call still runs for real
        ShownWindow,   // a window on the screen, as a player sees it
        Picture,       // an off-screen picture, to read back
    };
    struct Setup {
        Target target = Target::HiddenWindow;
        // Small by default: every frame goes through the real renderer with a
        // sixteenth of a 1280x720 window's pixels to fill. The pixel tests
        // draw into pictures of the real window sizes.
        sf::Vector2u size{320, 180};
        PointerModel model = PointerModel::Tap;
        unsigned seed = kSeed;
        // Pictures and sounds decoded ahead on worker threads, as the
        // programs do it (but for the pictures the tests share, which need no
        // decode).
        bool preload = false;
    };

    explicit TestGame(PointerModel model = PointerModel::Tap);
    explicit TestGame(const Setup& setup);
    // On a target the caller owns and keeps alive (the soak's gate).
    TestGame(sf::RenderTarget& target, const Setup& setup);
    ~TestGame();

private:
    std::unique_ptr<sf::RenderTarget> ownedTarget;
    sf::RenderTarget* drawTarget;
    sf::RenderTexture* offscreen;  // the target, where it is a picture

public:
    ScriptedPointer pointer;
    std::optional<AssetPreloader> preloader;
    GameSession session;
    Game* const game;  // the session's
    DrawLayers& layers;
    Renderer& renderer;

    sf::RenderTarget& target() { return *drawTarget; }
    // The off-screen picture of a Picture rig.
    sf::RenderTexture& picture() { return *offscreen; }

    // One iteration of the frame loop.
    void frame(float dt = kFrameTime) { session.frame(dt); }
    void frames(int count, float dt = kFrameTime) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    // Update and queue without showing, to inspect what a frame queues.
    void queueFrame(float dt = kFrameTime) {
        game->update(dt);
        game->draw();
    }
    // Draws and shows what is queued, as the end of a frame does.
    void show() { session.showFrame(); }

    // What a Picture rig shows.
    sf::Image image() { return offscreen->getTexture().copyToImage(); }
    // A Picture rig goes on at another size, like a window resized by its user.
    bool resize(sf::Vector2u size);

    void press(float x, float y) {
        pointer.moveTo(x, y);
        pointer.left = true;
    }
    void dragTo(float x, float y) { pointer.moveTo(x, y); }
    void release() { pointer.left = false; }

private:
    TestGame(std::unique_ptr<sf::RenderTarget> target, const Setup& setup);
};
