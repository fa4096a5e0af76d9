// SPDX-License-Identifier: MIT
#include "app/Game.h"

#include "audio/SoundBank.h"
#include "colony/Colony.h"
#include "effects/ParticleSystem.h"
#include "enemy/EnemyBird.h"
#include "items/ItemField.h"
#include "loading/AssetPath.h"
#include "manifest/AssetNames.h"
#include "kit/DrawLayers.h"
#include "kit/HitBox.h"
#include "player/PlayerBird.h"
#include "scenery/Scenery.h"
#include "ui/UserInterface.h"
#include "app/Layers.h"

#include <SFML/Audio/Listener.hpp>

namespace {
const sf::Vector2f kViewCentre{640.f, 360.f};
const sf::Vector2f kLogoPosition{640.f, 580.f};
// Written as single-precision floats on purpose: a third, not exactly 1/3.
constexpr float kEggCounterScale = 0.3333f;
const sf::Vector2f kExitDialogPosition{640.f, 620.f};
const sf::Vector2f kQuitToMenuDialogPosition{640.f, 375.f};
constexpr float kGameOverTapDelay = 3.f;  // seconds before the board takes a tap
constexpr int kEggsPerYear = 6;
constexpr int kStolenEggPoints = -500;
constexpr int kFrightenedFrame = 4;  // the hatchlings' reaction to a theft
constexpr float kVolumeStep = 10.f;
constexpr float kFullListenerVolume = 100.f;

void loadFont(sf::Font& font, const std::string& name) {
    const std::string path = assetPath(name);
    AssetLog::record(AssetKind::Font, path);
    font.loadFromFile(path);
}
}  // namespace

const std::array<Game::UpdateStep, GameState::Count> Game::updateSteps = {
    &Game::updateTitle,  // Title
    &Game::updatePlaying,  // Playing
    &Game::updateYearCompleted,  // YearCompleted
    &Game::updateGameOver,  // GameOver
    &Game::updateMainMenu,  // MainMenu
    &Game::updateTutorial,  // Tutorial
    &Game::updateCredits,  // Credits
    &Game::updateOptions,  // Options
    &Game::updatePaused,  // Paused
    &Game::updateConfirmQuitToMenu,  // ConfirmQuitToMenu
    &Game::updateConfirmExit,  // ConfirmExit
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

Game::Game(DrawLayers& layers, PointerDevice& device, PointerModel model)
    : layers(&layers), device(&device), model(model) {
    soundBank = std::make_unique<SoundBank>();
    // Music from the loading screen on.
    soundBank->playMusic(0);

    title.setup(assets::TitleScreen, kViewCentre, true, layers::TitlePicture);
    layers.push(title.entity);
    logo.setup(assets::NameLogo, kLogoPosition, true, layers::TitlePicture);
    layers.push(logo.entity);
}

Game::~Game() = default;

void Game::load() {
    muted = false;
    pointer = std::make_unique<PointerInput>(*device, model);
    loadFont(regularFont, assets::RegularFont);
    loadFont(boldFont, assets::BoldFont);
    particleSystem = std::make_unique<ParticleSystem>(boldFont);
    state = GameState::Title;
    userInterface = std::make_unique<UserInterface>(*this);
    hitBoxRegistry = std::make_unique<HitBoxRegistry>();
    playerBird = std::make_unique<PlayerBird>(*soundBank, *hitBoxRegistry, *pointer, *particleSystem);
    nestColony = std::make_unique<Colony>(*hitBoxRegistry, *userInterface, *particleSystem, *soundBank);
    enemyBird = std::make_unique<EnemyBird>(*hitBoxRegistry, *particleSystem, *userInterface);
    itemField = std::make_unique<ItemField>(*hitBoxRegistry, *nestColony, *soundBank, *particleSystem,
                                            *enemyBird, *playerBird);
    backdrop = std::make_unique<Scenery>();

    gameOverScreen.setup(assets::GameOverScreen, {0.f, 0.f}, false, layers::GameOverScreen);
    eggCounter.setup(assets::EggCounter, {0.f, 650.f}, false, layers::EggCounter,
                     {kEggCounterScale, kEggCounterScale});
    yesNoDialog.setup(assets::YesNoDialog, {640.f, 375.f}, true, layers::Dialog);
    pauseMenu.setup(assets::PauseMenu, kViewCentre, true, layers::PauseMenu);
    credits.setup(assets::Credits, kViewCentre, true, layers::TitlePicture);
    options.setup(assets::OptionsScreen, kViewCentre, true, layers::Options);
    scoreBoard.setup(assets::ScoreBoard, {130.f, 70.f}, true, layers::ScoreBoard);
    for (int page = 0; page < TutorialPageCount; ++page)
        tutorialPages[static_cast<std::size_t>(page)].setup(
            assets::TutorialPages[static_cast<std::size_t>(page)], kViewCentre, true, layers::TutorialPage);
    veil.setup(assets::PauseVeil, {0.f, 0.f}, false, layers::PauseVeil);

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
    nestColony->reset();
    enemyBird->reset();
    itemField->reset();
    userInterface->reset();
    playerBird->reset();
    gameOverTimer = 0.f;
    yearsPassed = 0;
}

// --- Pointer rules -----------------------------------------------------------

bool Game::anyTap() const {
    // The mouse model asks for a held press; the tap model for any reading
    // away from the parked corner.
    if (model == PointerModel::Mouse) return pointer->pressHeld();
    const sf::Vector2f p = pointer->position();
    return p.x != 0.f || p.y != 0.f;
}

bool Game::pressed(Button& button) {
    // isHit runs for every button tested, so the mouse model's hover and
    // pressed looks follow the pointer even while a press is disarmed.
    if (!button.isHit() || !clickArmed) return false;
    clickArmed = false;
    return true;
}

void Game::disarmStrayPress() {
    // A press that starts off the buttons cannot fire one by sliding onto it.
    if (pointer->pressHeld()) clickArmed = false;
}

// --- Update steps, one per state ----------------------------------------------

void Game::updateTitle(float dt) {
    userInterface->update(dt);
    if (anyTap()) {
        state = GameState::MainMenu;
        clickArmed = false;
    }
}

void Game::updatePlaying(float dt) {
    UserInterface& ui = *userInterface;
    if (ui.mistakes >= UserInterface::MistakeLimit) {
        // The rest of this update still runs; the board shows from the next draw.
        state = GameState::GameOver;
        gameOverTimer = 0.f;
    }
    if (nestColony->eggsRemaining == 0) enemyBird->mayAttack = false;
    if (nestColony->hatchlingsInNest + nestColony->eggsRemaining == 0) {
        endYear();
        return;
    }
    ui.hudActive = true;
    if (pressed(*ui.menuButton)) {
        state = GameState::Paused;
    } else if (pressed(*ui.muteButton)) {
        toggleMute();
    } else if (pointer->pressHeld() && clickArmed) {
        // A press that no button took is the bird's tap, once per press.
        clickArmed = false;
        tapped = true;
    }
    updateWorld(dt);
}

void Game::endYear() {
    yearsPassed += 1;
    userInterface->yearSignX = UserInterface::YearSignEntryX;
    state = GameState::YearCompleted;
    enemyBird->reset();
}

void Game::takeStolenEgg() {
    if (!enemyBird->grabbedEgg) return;
    // The count is taken at the start of the colony's update, so in the frame
    // in which the last egg sets off for a slot it still says 1; that egg is
    // out of reach, and a theft then must cost nothing.
    const Colony& colony = *nestColony;
    const bool eggInReach =
        colony.eggsRemaining >= 1 && (!colony.eggRow.empty() || (!colony.moving && !colony.hatching));
    if (eggInReach) {
        nestColony->removeEgg();
        nestColony->setIdleFrame(kFrightenedFrame);
        userInterface->addPoints(kStolenEggPoints, true, nestColony->eggStart.x, nestColony->eggStart.y);
    } else {
        enemyBird->carryingEgg = false;  // it flies off with nothing
    }
    enemyBird->grabbedEgg = false;
}

void Game::updateWorld(float dt) {
    // The items rely on this order: the catch box is on only in the update in
    // which a strike ends, and the items look for a catch in that same update.
    playerBird->update(dt, tapped);
    enemyBird->update(dt);
    takeStolenEgg();
    nestColony->update(dt);
    itemField->update(dt);
    backdrop->clouds.update(dt);
    backdrop->leftTree.update(dt);
    backdrop->rightTree.update(dt);
    userInterface->update(dt);
}

void Game::setSoundVolume(float percent) {
    soundBank->setSoundVolume(percent);
    // The colony's hatching sounds follow the setting too; its bank's levels
    // match the game's, so the same percent keeps them as loud as the rest.
    nestColony->colonySounds.setSoundVolume(soundBank->soundVolume());
}

void Game::toggleMute() {
    muted = !muted;
    sf::Listener::setGlobalVolume(muted ? 0.f : kFullListenerVolume);
    userInterface->muteButton->setPicture(
        userInterface->picture(muted ? UserInterface::MutedPicture : UserInterface::MuteOnPicture));
}

void Game::updateYearCompleted(float dt) {
    userInterface->update(dt);
    nestColony->update(dt);
    userInterface->yearSignIn = true;
    if (!anyTap()) return;
    // With a mouse the same press goes on into the bird's first pull.
    if (model == PointerModel::Tap) clickArmed = false;
    for (int egg = 0; egg < kEggsPerYear; ++egg) nestColony->addEgg();
    state = GameState::Playing;
    userInterface->yearSignIn = false;
    nestColony->update(dt);
}

void Game::updateGameOver(float dt) {
    userInterface->update(dt);
    gameOverTimer += dt;
    if (gameOverTimer <= kGameOverTapDelay || !anyTap()) return;
    // With a mouse a press held since before the delay must be let go first.
    if (model == PointerModel::Mouse && !clickArmed) return;
    clickArmed = false;
    state = GameState::MainMenu;
    gameOverTimer = 0.f;
    startNewGame();
    userInterface->confirmQuitToMenuActive = false;
    userInterface->hudActive = false;
}

void Game::updateMainMenu(float dt) {
    UserInterface& ui = *userInterface;
    tutorialPage = 1;
    ui.update(dt);
    ui.mainMenuActive = true;
    if (pressed(*ui.playButton)) {
        state = GameState::Playing;
        ui.mainMenuActive = false;
        startNewGame();
    } else if (pressed(*ui.instructionsButton)) {
        state = GameState::Tutorial;
        ui.mainMenuActive = false;
    } else if (pressed(*ui.creditsButton)) {
        state = GameState::Credits;
        ui.mainMenuActive = false;
    } else if (pressed(*ui.quitButton)) {
        yesNoDialog.entity.setPosition(kExitDialogPosition.x, kExitDialogPosition.y);
        state = GameState::ConfirmExit;
    } else {
        disarmStrayPress();
    }
}

void Game::updateTutorial(float dt) {
    UserInterface& ui = *userInterface;
    ui.update(dt);
    ui.tutorialActive = true;
    if (pressed(*ui.nextPageButton))
        tutorialPage += 1;
    else if (pressed(*ui.previousPageButton))
        tutorialPage -= 1;
    else
        disarmStrayPress();
    if (tutorialPage < 1 || tutorialPage > TutorialPageCount) {
        state = GameState::MainMenu;
        ui.tutorialActive = false;
    }
}

void Game::updateCredits(float dt) {
    UserInterface& ui = *userInterface;
    ui.creditsActive = true;
    ui.update(dt);
    if (pressed(*ui.backButton)) {
        state = GameState::MainMenu;
        ui.creditsActive = false;
    } else {
        disarmStrayPress();
    }
}

void Game::updateOptions(float dt) {
    UserInterface& ui = *userInterface;
    SoundBank& bank = *soundBank;
    ui.optionsActive = true;
    ui.update(dt);
    if (pressed(*ui.doneButton)) {
        state = GameState::Paused;
        ui.optionsActive = false;
    } else if (pressed(*ui.musicUpButton)) {
        bank.setMusicVolume(bank.musicVolume() + kVolumeStep);
    } else if (pressed(*ui.musicDownButton)) {
        bank.setMusicVolume(bank.musicVolume() - kVolumeStep);
    } else if (pressed(*ui.soundUpButton)) {
        setSoundVolume(bank.soundVolume() + kVolumeStep);
    } else if (pressed(*ui.soundDownButton)) {
        setSoundVolume(bank.soundVolume() - kVolumeStep);
    } else {
        disarmStrayPress();
    }
}

void Game::updatePaused(float dt) {
    UserInterface& ui = *userInterface;
    ui.pauseMenuActive = true;
    ui.update(dt);
    // The in-play menu button is not drawn here but still answers at its place.
    if (pressed(*ui.menuButton) || pressed(*ui.resumeButton)) {
        state = GameState::Playing;
    } else if (pressed(*ui.restartButton)) {
        state = GameState::Playing;
        startNewGame();
    } else if (pressed(*ui.optionsButton)) {
        state = GameState::Options;
    } else if (pressed(*ui.quitToMenuButton)) {
        yesNoDialog.entity.setPosition(kQuitToMenuDialogPosition.x, kQuitToMenuDialogPosition.y);
        state = GameState::ConfirmQuitToMenu;
    } else {
        disarmStrayPress();
        return;
    }
    ui.pauseMenuActive = false;
}

void Game::updateConfirmQuitToMenu(float dt) {
    UserInterface& ui = *userInterface;
    ui.update(dt);
    ui.confirmQuitToMenuActive = true;
    if (pressed(*ui.menuYesButton)) {
        state = GameState::MainMenu;
        startNewGame();
        ui.confirmQuitToMenuActive = false;
        ui.hudActive = false;
    } else if (pressed(*ui.menuNoButton)) {
        state = GameState::Paused;
        ui.confirmQuitToMenuActive = false;
    } else {
        disarmStrayPress();
    }
}

void Game::updateConfirmExit(float dt) {
    UserInterface& ui = *userInterface;
    ui.update(dt);
    ui.confirmExitActive = true;
    if (pressed(*ui.exitYesButton)) {
        ui.confirmExitActive = false;
        quitChosen = true;  // the frame loop ends after this iteration
    } else if (pressed(*ui.exitNoButton)) {
        state = GameState::MainMenu;
        ui.confirmExitActive = false;
    } else {
        disarmStrayPress();
    }
}

// --- Draw steps, one per state --------------------------------------------------

void Game::drawTitle() {
    layers->push(title.entity);
    layers->push(logo.entity);
    userInterface->draw(*layers);
}

void Game::drawPlayField() {
    backdrop->draw(*layers);
    layers->push(scoreBoard.entity);
    nestColony->draw(*layers);
    enemyBird->draw(*layers);
    itemField->draw(*layers);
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
