// SPDX-License-Identifier: MIT
// Nothing of the interface is cut at the screen's edges: on every screen and
// at every window size, each picture drawn over the play field or a screen
// picture (boards, buttons, counters, marks, prompts) is rendered alone into a
// window-sized picture through the game's 1280 x 720 view, and the outermost
// rows and columns of its drawn rectangle, clipped to the window, must be
// clear. A picture whose art runs into its own rectangle's edge, or past the
// window's edge, shows there at full strength; art that merely comes near
// the edge only tints a border pixel of a small window (one pixel is two
// view units at 640 x 360), which is not a cut.
#include "app/Game.h"
#include "app/Layers.h"
#include "kit/DrawLayers.h"
#include "support/TestGame.h"
#include "ui/UserInterface.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr sf::Uint8 kCutAlpha = 128;

struct EdgeLook : TestGame {
    EdgeLook() : TestGame(Setup{Target::Picture, {64, 64}}) {}

    // The sprites the current screen queues, but the full-screen pictures
    // (which fill the view on purpose) and, in play, the play field itself.
    std::vector<const sf::Sprite*> interfacePictures(bool inPlay) {
        game->ui().update(kFrameTime);
        game->draw();
        std::vector<const sf::Sprite*> found;
        for (int layer = inPlay ? layers::ScoreBoard : 0; layer < DrawLayers::LayerCount; ++layer) {
            for (const sf::Drawable* drawable : layers.queued(layer)) {
                auto sprite = dynamic_cast<const sf::Sprite*>(drawable);
                if (!sprite) continue;
                const sf::FloatRect r = sprite->getGlobalBounds();
                const bool fillsView = r.left <= 0 && r.top <= 0 && r.left + r.width >= PointerInput::ViewWidth &&
                                       r.top + r.height >= PointerInput::ViewHeight;
                if (!fillsView) found.push_back(sprite);
            }
        }
        layers.flush();
        return found;
    }
};

// Strongly covered pixels on the border of the sprite's drawn rectangle, clipped to a
// window of the given size, when it is drawn alone.
int bordersShown(sf::RenderTexture& window, const sf::Sprite& sprite, std::string& where) {
    window.clear(sf::Color::Transparent);
    window.draw(sprite);
    window.display();
    const sf::Image image = window.getTexture().copyToImage();
    const sf::Vector2u size = image.getSize();
    const float sx = size.x / PointerInput::ViewWidth, sy = size.y / PointerInput::ViewHeight;
    const sf::FloatRect r = sprite.getGlobalBounds();
    const int left = std::max(0, static_cast<int>(std::floor(r.left * sx)));
    const int top = std::max(0, static_cast<int>(std::floor(r.top * sy)));
    const int right = std::min(static_cast<int>(size.x) - 1, static_cast<int>(std::ceil((r.left + r.width) * sx)) - 1);
    const int bottom = std::min(static_cast<int>(size.y) - 1, static_cast<int>(std::ceil((r.top + r.height) * sy)) - 1);
    if (left > right || top > bottom) return 0;  // parked out of view
    int shown = 0;
    auto look = [&](int x, int y) {
        if (image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a < kCutAlpha) return;
        if (shown++ == 0) where = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    };
    for (int x = left; x <= right; ++x) {
        look(x, top);
        look(x, bottom);
    }
    for (int y = top; y <= bottom; ++y) {
        look(left, y);
        look(right, y);
    }
    return shown;
}

TEST(ScreenEdges, EveryInterfacePictureIsWholeOnScreenAtEverySize) {
    EdgeLook look;
    Game& g = *look.game;
    UserInterface& ui = g.ui();
    auto off = [&] {
        ui.mainMenuActive = ui.confirmExitActive = ui.tutorialActive = ui.creditsActive = false;
        ui.pauseMenuActive = ui.optionsActive = ui.confirmQuitToMenuActive = false;
    };
    const struct {
        const char* name;
        bool inPlay;
        std::function<void()> show;
    } screens[] = {
        {"title", false, [&] { g.state = GameState::Title; }},
        {"main menu", false, [&] { g.state = GameState::MainMenu; ui.mainMenuActive = true; }},
        {"leave the game?", false,
         [&] {
             g.state = GameState::ConfirmExit;
             ui.mainMenuActive = ui.confirmExitActive = true;
             g.yesNoDialog.entity.setPosition(640.f, 620.f);
         }},
        {"how to play", false, [&] { g.state = GameState::Tutorial; ui.tutorialActive = true; g.tutorialPage = 2; }},
        {"credits", false, [&] { g.state = GameState::Credits; ui.creditsActive = true; }},
        {"play with three mistakes", true,
         [&] {
             g.startNewGame();
             g.state = GameState::Playing;
             ui.score = 123456.f;
             ui.eggCount = 6;
             ui.mistakes = 3;
             ui.refreshMistakeMarks();
         }},
        {"year completed", true,
         [&] {
             g.state = GameState::YearCompleted;
             ui.yearSignX = UserInterface::YearSignEntryX;
             ui.yearSignIn = true;
             for (int i = 0; i < 200; ++i) ui.update(kFrameTime);
         }},
        {"paused", true, [&] { g.state = GameState::Paused; ui.pauseMenuActive = true; }},
        {"options", true, [&] { g.state = GameState::Options; ui.optionsActive = true; }},
        {"back to the menu?", true,
         [&] {
             g.state = GameState::ConfirmQuitToMenu;
             ui.confirmQuitToMenuActive = true;
             g.yesNoDialog.entity.setPosition(640.f, 375.f);
         }},
        {"game over", true, [&] { g.state = GameState::GameOver; g.gameOverTimer = 5.f; }},
    };
    const sf::Vector2u sizes[] = {{640, 360}, {1280, 720}, {1920, 1080}};
    for (const sf::Vector2u size : sizes) {
        sf::RenderTexture window;
        ASSERT_TRUE(window.create(size.x, size.y));
        window.setView(sf::View(sf::FloatRect(0.f, 0.f, PointerInput::ViewWidth, PointerInput::ViewHeight)));
        for (const auto& screen : screens) {
            off();
            screen.show();
            const auto pictures = look.interfacePictures(screen.inPlay);
            EXPECT_FALSE(pictures.empty()) << screen.name;
            for (const sf::Sprite* picture : pictures) {
                std::string where;
                const sf::FloatRect r = picture->getGlobalBounds();
                EXPECT_EQ(bordersShown(window, *picture, where), 0)
                    << screen.name << " at " << size.x << "x" << size.y << ": the picture drawn at (" << r.left
                    << ", " << r.top << ") size " << r.width << "x" << r.height << " is cut, first at " << where;
            }
        }
    }
}

}  // namespace
