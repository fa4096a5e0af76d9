// SPDX-License-Identifier: MIT
// Renders every screen's user interface over its screen picture with the
// real assets, writes the frames to ui-renders/ in the working directory for
// review, and checks that every piece of the interface pushed on a screen
// really shows there: somewhere in its rectangle the frame differs from the
// same frame drawn without the interface (a piece hidden under its screen
// picture, or blank, would not).
#include "app/Game.h"
#include "app/GameSession.h"
#include "kit/DrawLayers.h"
#include "support/DrawTargets.h"
#include "support/TestGame.h"
#include "ui/UserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace {

// Drawn at one pixel per view unit.
constexpr unsigned kRenderWidth = static_cast<unsigned>(PointerInput::ViewWidth);
constexpr unsigned kRenderHeight = static_cast<unsigned>(PointerInput::ViewHeight);

struct ScreenRenderer : TestGame {
    OffscreenPicture bare{kRenderWidth, kRenderHeight};  // the same frame without the interface

    ScreenRenderer() : TestGame(Setup{Target::Picture, {kRenderWidth, kRenderHeight}}) {
        std::filesystem::create_directories("ui-renders");
    }

    std::set<const sf::Drawable*> interfaceDrawables() {
        UserInterface& ui = game->ui();
        std::set<const sf::Drawable*> all = {
            &ui.yearSign.sprite,       &ui.gameOverBoard.sprite,    &ui.tapPrompt.sprite,
            &ui.scoreText.text,        &ui.eggCountText.text,       &ui.adultCountText.text,
            &ui.gameOverScoreText.text, &ui.gameOverYearsText.text, &ui.musicVolumeText.text,
            &ui.soundVolumeText.text};
        for (const SpriteEntity& mark : ui.mistakeMarks) all.insert(&mark.sprite);
        for (const Button* b : ui.allButtons())
            all.insert(&b->entity.sprite);
        return all;
    }

    // The pause rows' normal cell is see-through by design (the pause menu
    // carries their labels): such a piece has nothing to show.
    static bool hasVisiblePixels(const sf::Drawable* drawable) {
        auto sprite = dynamic_cast<const sf::Sprite*>(drawable);
        if (!sprite) return true;
        const sf::Image sheet = sprite->getTexture()->copyToImage();
        const sf::IntRect cell = sprite->getTextureRect();
        for (int y = cell.top; y < cell.top + cell.height; ++y)
            for (int x = cell.left; x < cell.left + cell.width; ++x)
                if (sheet.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a > 0)
                    return true;
        return false;
    }

    static sf::FloatRect boundsOf(const sf::Drawable* drawable) {
        if (auto sprite = dynamic_cast<const sf::Sprite*>(drawable)) return sprite->getGlobalBounds();
        if (auto text = dynamic_cast<const sf::Text*>(drawable)) return text->getGlobalBounds();
        return {};
    }

    // Draws the queued frame twice (with and without the interface), writes
    // the full one and checks every interface piece that lies in view.
    void render(const std::string& name) {
        game->ui().update(kFrameTime);  // refreshes the texts shown
        game->draw();
        const std::set<const sf::Drawable*> ui = interfaceDrawables();
        std::vector<const sf::Drawable*> shown;
        bare.clear(GameSession::ClearColour);
        for (int layer = 0; layer < DrawLayers::LayerCount; ++layer) {
            for (const sf::Drawable* drawable : layers.queued(layer)) {
                if (ui.count(drawable))
                    shown.push_back(drawable);
                else
                    bare.draw(*drawable);
            }
        }
        bare.display();
        show();

        const sf::Image withUi = image();
        const sf::Image withoutUi = bare.getTexture().copyToImage();
        ASSERT_TRUE(withUi.saveToFile("ui-renders/" + name + ".png"));
        ASSERT_FALSE(shown.empty()) << name;
        for (const sf::Drawable* drawable : shown) {
            const sf::FloatRect r = boundsOf(drawable);
            const int left = std::max(0, static_cast<int>(r.left));
            const int top = std::max(0, static_cast<int>(r.top));
            const int right = std::min<int>(kRenderWidth, static_cast<int>(r.left + r.width));
            const int bottom = std::min<int>(kRenderHeight, static_cast<int>(r.top + r.height));
            if (right <= 0 || bottom <= 0 || left >= static_cast<int>(kRenderWidth) ||
                top >= static_cast<int>(kRenderHeight))
                continue;  // parked out of view, like the year sign between years
            ASSERT_GT(r.width * r.height, 0.f) << name << ": an empty interface piece";
            if (!hasVisiblePixels(drawable)) continue;
            bool differs = false;
            for (int y = top; y < bottom && !differs; ++y)
                for (int x = left; x < right && !differs; ++x)
                    differs = withUi.getPixel(x, y) != withoutUi.getPixel(x, y);
            EXPECT_TRUE(differs) << name << ": a piece at (" << r.left << ", " << r.top
                                 << ") does not show";
        }
    }
};

TEST(ScreenRenders, EveryScreenShowsItsInterfaceOverItsPicture) {
    ScreenRenderer r;
    Game& g = *r.game;
    UserInterface& ui = g.ui();

    g.state = GameState::Title;
    r.render("title");

    g.state = GameState::MainMenu;
    ui.mainMenuActive = true;
    r.render("main-menu");

    g.state = GameState::ConfirmExit;
    ui.confirmExitActive = true;
    g.yesNoDialog.entity.setPosition(640.f, 620.f);
    r.render("confirm-exit");
    ui.confirmExitActive = false;
    ui.mainMenuActive = false;

    g.state = GameState::Tutorial;
    ui.tutorialActive = true;
    for (int page = 1; page <= Game::TutorialPageCount; ++page) {
        g.tutorialPage = page;
        r.render("tutorial-" + std::to_string(page));
    }
    ui.tutorialActive = false;

    g.state = GameState::Credits;
    ui.creditsActive = true;
    r.render("credits");
    ui.creditsActive = false;

    // A game under way: some score, eggs and one mistake.
    g.startNewGame();
    g.state = GameState::Playing;
    r.pointer.moveTo(0.f, 0.f);
    g.update(kFrameTime);
    ui.score = 1250.f;
    ui.eggCount = 5;
    ui.mistakes = 1;
    ui.refreshMistakeMarks();
    r.render("playing-hud");

    ui.yearSignX = UserInterface::YearSignEntryX;
    ui.yearSignIn = true;
    for (int i = 0; i < 200; ++i) ui.update(kFrameTime);
    g.state = GameState::YearCompleted;
    r.render("year-completed");
    ui.yearSignIn = false;
    for (int i = 0; i < 200; ++i) ui.update(kFrameTime);

    g.state = GameState::Paused;
    ui.pauseMenuActive = true;
    r.render("paused");

    g.state = GameState::Options;
    ui.pauseMenuActive = false;
    ui.optionsActive = true;
    r.render("options");
    ui.optionsActive = false;

    g.state = GameState::ConfirmQuitToMenu;
    ui.confirmQuitToMenuActive = true;
    g.yesNoDialog.entity.setPosition(640.f, 375.f);
    r.render("confirm-quit-to-menu");
    ui.confirmQuitToMenuActive = false;

    g.state = GameState::GameOver;
    g.gameOverTimer = 3.5f;
    g.yearsPassed = 3;
    ui.adultCount = 7;
    ui.score = 12345.5f;
    r.render("game-over");
}

}  // namespace
