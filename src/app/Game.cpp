#include "app/Game.h"

#include "audio/SoundBank.h"
#include "effects/ParticleSystem.h"
#include "kit/AssetPath.h"
#include "kit/DrawLayers.h"
#include "kit/HitBox.h"
#include "player/PlayerBird.h"
#include "scenery/Scenery.h"
#include "ui/UserInterface.h"

#include <SFML/Graphics/RenderWindow.hpp>

namespace {
const sf::Vector2f kViewCentre{640.f, 360.f};
const sf::Vector2f kLogoPosition{640.f, 580.f};
// Written as single-precision floats on purpose: a third, not exactly 1/3.
constexpr float kEggCounterScale = 0.3333f;

void loadFont(sf::Font& font, const std::string& name) {
    const std::string path = assetPath(name);
    AssetLog::record(AssetKind::Font, path);
    font.loadFromFile(path);
}
}  // namespace

const std::array<Game::UpdateStep, GameState::Count> Game::updateSteps = {
    &Game::updateTitle,  // Title
    &Game::updatePlaying,  // Playing
    nullptr,  // YearCompleted
    nullptr,  // GameOver
    nullptr,  // MainMenu
    nullptr,  // Tutorial
    nullptr,  // Credits
    nullptr,  // Options
    nullptr,  // Paused
    nullptr,  // ConfirmQuitToMenu
    nullptr,  // ConfirmExit
};

const std::array<Game::DrawStep, GameState::Count> Game::drawSteps = {
    &Game::drawTitle,  // Title
    &Game::drawPlayField,  // Playing
    &Game::drawPlayField,  // YearCompleted
    &Game::drawGameOver,  // GameOver
    &Game::drawMainMenu,  // MainMenu
    &Game::drawTutorial,  // Tutorial
    &Game::drawCredits,  // Credits
    &Game::drawOptions,  // Options
    &Game::drawPaused,  // Paused
    &Game::drawConfirmQuitToMenu,  // ConfirmQuitToMenu
    &Game::drawConfirmExit,  // ConfirmExit
};

Game::Game(sf::RenderWindow& window, DrawLayers& layers, PointerDevice& device, PointerModel model)
    : renderWindow(&window), layers(&layers), device(&device), model(model) {
    soundBank = std::make_unique<SoundBank>();
    // Music from the loading screen on.
    soundBank->music(0).play();

    title.setup("titlescreen.png", kViewCentre, true, 0);
    layers.push(title.entity);
    logo.setup("nameLogo.png", kLogoPosition, true, 0);
    layers.push(logo.entity);
}

Game::~Game() = default;

void Game::load() {
    muted = false;
    pointer = std::make_unique<PointerInput>(*device, model);
    loadFont(regularFont, "arial.ttf");
    loadFont(boldFont, "Arial black.ttf");
    particleSystem = std::make_unique<ParticleSystem>(boldFont);
    state = GameState::Title;
    userInterface = std::make_unique<UserInterface>(*this);
    hitBoxRegistry = std::make_unique<HitBoxRegistry>();
    playerBird = std::make_unique<PlayerBird>(*soundBank, *hitBoxRegistry, *pointer, *particleSystem);
    backdrop = std::make_unique<Scenery>();

    gameOverScreen.setup("gameoverScreen.png", {0.f, 0.f}, false, 297);
    eggCounter.setup("eggCounter.png", {0.f, 650.f}, false, 296,
                     {kEggCounterScale, kEggCounterScale});
    yesNoDialog.setup("GameMenu/yesnoMenu.png", {640.f, 375.f}, true, 299);
    pauseMenu.setup("GameMenu/pausemenu.png", kViewCentre, true, 298);
    credits.setup("creditsPlaceholder.png", kViewCentre, true, 0);
    options.setup("OptionsMenu/options menu.png", kViewCentre, true, 299);
    scoreBoard.setup("scoreBoard.png", {130.f, 70.f}, true, 295);
    for (int page = 0; page < TutorialPageCount; ++page)
        tutorialPages[static_cast<std::size_t>(page)].setup(
            "Tutorials/tuto" + std::to_string(page + 1) + ".png", kViewCentre, true, 295);
    veil.setup("GameMenu/pauseScreenOpacity.png", {0.f, 0.f}, false, 297);

    tutorialPage = 1;
    // The pointer reads (0, 0) from the start, which arms the first tap.
    if (model == PointerModel::Tap) pointer->parkCursor();
}

void Game::update(float dt) {
    if (dt > MaxFrameTime) dt = MaxFrameTime;
    tapped = false;
    if (model == PointerModel::Tap) {
        const sf::Vector2f p = pointer->position();
        if (p.x == 0.f && p.y == 0.f) clickArmed = true;
    } else if (!pointer->pressHeld()) {
        clickArmed = true;
    }
    if (state >= 0 && state < GameState::Count) {
        if (const UpdateStep step = updateSteps[static_cast<std::size_t>(state)]) (this->*step)(dt);
    }
    // Particles run out in every state, after everything that spawns them.
    particleSystem->update(dt);
}

void Game::draw() {
    if (state >= 0 && state < GameState::Count) {
        if (const DrawStep step = drawSteps[static_cast<std::size_t>(state)]) (this->*step)();
    }
    particleSystem->draw(*layers);
    // Between presses the cursor waits in the corner, so the pointer reads
    // (0, 0) unless a finger or the button is down.
    if (model == PointerModel::Tap && (!pointer->focused || !pointer->leftHeld()))
        pointer->parkCursor();
}

void Game::startNewGame() {
    userInterface->reset();
    playerBird->reset();
    gameOverTimer = 0.f;
    difficultyYears = 0.f;
    yearsPassed = 0;
}

void Game::updateTitle(float dt) { userInterface->update(dt); }

void Game::updatePlaying(float dt) {
    userInterface->hudActive = true;
    // A press that no button took is the bird's tap, once per press.
    if (pointer->pressHeld() && clickArmed) {
        clickArmed = false;
        tapped = true;
    }
    playerBird->update(dt, tapped);
    backdrop->clouds.update(dt);
    backdrop->leftTree.update(dt);
    backdrop->rightTree.update(dt);
    userInterface->update(dt);
}

void Game::drawTitle() {
    layers->push(title.entity);
    layers->push(logo.entity);
    userInterface->draw(*layers);
}

void Game::drawPlayField() {
    backdrop->draw(*layers);
    layers->push(scoreBoard.entity);
    playerBird->draw(*layers);
    const UserInterface& ui = *userInterface;
    // Play lies dimmed under a tutorial, the pause menu, its dialog and options.
    if (ui.tutorialActive || ui.pauseMenuActive || ui.confirmQuitToMenuActive || ui.optionsActive)
        layers->push(veil.entity);
    userInterface->draw(*layers);
    layers->push(eggCounter.entity);
}

void Game::drawGameOver() {
    layers->push(gameOverScreen.entity);
    userInterface->draw(*layers);
}

void Game::drawMainMenu() {
    layers->push(title.entity);
    userInterface->draw(*layers);
}

void Game::drawTutorial() {
    userInterface->draw(*layers);
    if (tutorialPage >= 1 && tutorialPage <= TutorialPageCount)
        layers->push(tutorialPages[static_cast<std::size_t>(tutorialPage - 1)].entity);
}

void Game::drawCredits() {
    layers->push(credits.entity);
    userInterface->draw(*layers);
}

void Game::drawOptions() {
    if (userInterface->optionsActive) layers->push(options.entity);
    drawPlayField();
}

void Game::drawPaused() {
    layers->push(pauseMenu.entity);
    drawOptions();
}

void Game::drawConfirmQuitToMenu() {
    layers->push(yesNoDialog.entity);
    drawPaused();
}

void Game::drawConfirmExit() {
    layers->push(yesNoDialog.entity);
    userInterface->draw(*layers);
    layers->push(title.entity);
}
