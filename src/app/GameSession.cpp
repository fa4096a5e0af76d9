// SPDX-License-Identifier: MIT
#include "app/GameSession.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>

#include <cstdlib>

void setGameView(sf::RenderTarget& target) {
    constexpr float width = PointerInput::ViewWidth;
    constexpr float height = PointerInput::ViewHeight;
    target.setView(sf::View({width / 2.f, height / 2.f}, {width, height}));
}

GameSession::GameSession(sf::RenderWindow& window, PointerDevice& device, PointerModel model, unsigned seed)
    : GameSession(window, window, device, model, seed) {}

GameSession::GameSession(sf::RenderWindow& window, sf::RenderTarget& target, PointerDevice& device,
                         PointerModel model, unsigned seed)
    : gameWindow(&window), drawTarget(&target), drawsIntoWindow(&target == &window), drawLayers(target) {
    setGameView(target);
    std::srand(seed);
    theGame = std::make_unique<Game>(window, drawLayers, device, model);
    showFrame();
}

GameSession::~GameSession() = default;

void GameSession::load() { theGame->load(); }

void GameSession::frame(float dt) {
    theGame->update(dt);
    theGame->draw();
    showFrame();
}

void GameSession::showFrame() {
    drawTarget->clear(ClearColour);
    drawLayers.flush();
    if (drawsIntoWindow) gameWindow->display();
}
