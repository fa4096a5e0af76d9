// SPDX-License-Identifier: MIT
#include "app/GameSession.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>

#include <cstdlib>

void setGameView(sf::RenderTarget& target) {
    constexpr float width = PointerInput::ViewWidth;
    constexpr float height = PointerInput::ViewHeight;
    // Centring the view at half its own size puts world (0,0) at the target's top-left corner and
    // (width, height) at its bottom-right, stretched over the whole target.
    target.setView(sf::View({width / 2.f, height / 2.f}, {width, height}));
}

GameSession::GameSession(sf::RenderTarget& target, PointerDevice& device, PointerModel model, unsigned seed)
    : drawTarget(&target),
      window(dynamic_cast<sf::RenderWindow*>(&target)),
      picture(dynamic_cast<sf::RenderTexture*>(&target)),
      drawLayers(target) {
    setGameView(target);
    // Seeded before the Game is built, so random draws made while building it follow the seed too.
    std::srand(seed);
    theGame = std::make_unique<Game>(drawLayers, device, model);
    // The Game has queued its loading screen by now; this draws and shows it before load() starts
    // its long work.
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
    // Cleared first, so the flushed layers are drawn over the clear colour rather than over the
    // last frame.
    drawTarget->clear(ClearColour);
    drawLayers.flush();
    if (window) window->display();
    if (picture) picture->display();
}
