// SPDX-License-Identifier: MIT
#pragma once

#include "app/Game.h"
#include "kit/DrawLayers.h"
#include "kit/Entity.h"
#include "support/ScriptedPointer.h"
#include "support/TestGame.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>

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
    sf::RenderWindow window;
    sf::RenderTexture picture;
    std::unique_ptr<DrawLayers> layers;
    ScriptedPointer pointer;
    std::unique_ptr<Game> game;

    explicit PlayFieldStudio(const char* name) : window(sf::VideoMode(64, 64), name, sf::Style::None) {
        window.setVisible(false);
        picture.create(1280, 720);
        layers = std::make_unique<DrawLayers>(picture);
        std::srand(kSeed);
        game = std::make_unique<Game>(window, *layers, pointer);
        layers->flush();
        game->load();
        game->state = GameState::Playing;
        game->startNewGame();
    }

    // The whole play field as the frame loop would show it now.
    sf::Image render() {
        picture.clear(sf::Color::Black);
        game->draw();
        layers->flush();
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
