// SPDX-License-Identifier: MIT
#pragma once

#include "kit/Entity.h"
#include "support/TestGame.h"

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
struct PlayFieldStudio : TestGame {
    PlayFieldStudio() : TestGame(Setup{Target::Picture, {1280, 720}}) {
        game->state = GameState::Playing;
        game->startNewGame();
    }

    // The whole play field as the frame loop would show it now.
    sf::Image render() {
        game->draw();
        show();
        return image();
    }

    // Only the given sprites, on a transparent background.
    sf::Image renderParts(std::initializer_list<const SpriteEntity*> parts) {
        picture().clear(sf::Color::Transparent);
        for (const SpriteEntity* part : parts) picture().draw(part->sprite);
        picture().display();
        return image();
    }
};
