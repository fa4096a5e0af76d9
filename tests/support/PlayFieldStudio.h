// SPDX-License-Identifier: MIT
#pragma once

#include "app/Game.h"
#include "app/GameSession.h"
#include "kit/DrawLayers.h"
#include "kit/Entity.h"
#include "support/DrawTargets.h"
#include "support/FixedStep.h"
#include "support/ScriptedPointer.h"

#include <SFML/Graphics/Image.hpp>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>

// Where a render test keeps its pictures for a look: the folder named by the
// environment variable, else the fallback; made if missing.
inline std::filesystem::path renderFolder(const char* variable, const char* fallback) {
    const char* folder = std::getenv(variable);
    std::filesystem::path path = folder && *folder ? folder : fallback;
    std::filesystem::create_directories(path);
    return path;
}

// The real game in play, drawing into an off-screen picture of the whole
// view, for renders that tests look at and keep.
struct PlayFieldStudio {
    HiddenWindow window;
    OffscreenPicture picture{1280, 720};
    ScriptedPointer pointer;
    GameSession session;
    Game* const game;  // the session's
    DrawLayers& layers;

    explicit PlayFieldStudio(const char* name)
        : window(64, 64, name),
          session(window, picture, pointer, PointerModel::Tap, kSeed),
          game(&session.game()),
          layers(session.layers()) {
        session.load();
        game->state = GameState::Playing;
        game->startNewGame();
    }

    // Iterations of the frame loop.
    void frames(int count) {
        for (int i = 0; i < count; ++i) session.frame(kFrameTime);
    }

    // The whole play field as the frame loop would show it now.
    sf::Image render() {
        game->draw();
        session.showFrame();
        picture.display();
        return picture.getTexture().copyToImage();
    }

    // Only the given sprites, on a transparent background.
    sf::Image renderParts(std::initializer_list<const SpriteEntity*> parts) {
        picture.clear(sf::Color::Transparent);
        for (const SpriteEntity* part : parts) picture.draw(part->sprite);
        picture.display();
        return picture.getTexture().copyToImage();
    }
};
