// SPDX-License-Identifier: MIT
#pragma once

#include "app/GameState.h"
#include "input/PointerInput.h"
#include "app/ScreenPicture.h"

#include <SFML/Graphics/Font.hpp>

#include <array>
#include <memory>

class Colony;
class DrawLayers;
class EnemyBird;
class HitBoxRegistry;
class ItemField;
class SoundBank;
class ParticleSystem;
class PlayerBird;
class Scenery;
class UserInterface;
class Button;

// Owns the whole game: fonts, sounds, pointer, every game object and the
// fixed screen pictures. Built in two stages so that the loading screen shows
// while load() runs.
class Game {
public:
    static constexpr float MaxFrameTime = 0.1f;
    static constexpr int TutorialPageCount = 5;

    // Starts the music and queues the loading screen (title picture and logo).
    Game(DrawLayers& layers, PointerDevice& device, PointerModel model = PointerModel::Tap);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loads fonts and pictures and builds every game object; leaves the game
    // on the title screen.
    void load();
    void update(float dt);
    void draw();
    // Resets everything that belongs to one game; the state, the mute flag,
    // the volumes and the tutorial page stay.
    void startNewGame();

    // Read by the game objects.
    int state = GameState::Title;
    bool clickArmed = false;
    bool tapped = false;
    bool muted = false;
    int tutorialPage = 1;
    float gameOverTimer = 0.f;
    // The one count of completed years; the points and the enemy's speed
    // read it through difficultyYears().
    int yearsPassed = 0;
    float difficultyYears() const { return static_cast<float>(yearsPassed); }
    sf::Font regularFont;
    sf::Font boldFont;
    std::unique_ptr<PointerInput> pointer;

    // The player answered yes to the exit question: the program closes its
    // window after this frame.
    bool playerQuit() const { return quitChosen; }

    SoundBank& sounds() { return *soundBank; }
    DrawLayers& drawLayers() { return *layers; }
    HitBoxRegistry& hitBoxes() { return *hitBoxRegistry; }
    ParticleSystem& particles() { return *particleSystem; }
    PlayerBird& player() { return *playerBird; }
    Colony& colony() { return *nestColony; }
    EnemyBird& enemy() { return *enemyBird; }
    ItemField& items() { return *itemField; }
    Scenery& scenery() { return *backdrop; }
    UserInterface& ui() { return *userInterface; }

    // Screen pictures.
    ScreenPicture title;
    ScreenPicture logo;
    ScreenPicture gameOverScreen;
    ScreenPicture eggCounter;
    ScreenPicture yesNoDialog;
    ScreenPicture pauseMenu;
    ScreenPicture credits;
    ScreenPicture options;
    ScreenPicture scoreBoard;
    std::array<ScreenPicture, TutorialPageCount> tutorialPages;
    ScreenPicture veil;

private:
    using UpdateStep = void (Game::*)(float dt);
    using DrawStep = void (Game::*)();

    void updateTitle(float dt);
    void updatePlaying(float dt);
    void updateYearCompleted(float dt);
    void updateGameOver(float dt);
    void updateMainMenu(float dt);
    void updateTutorial(float dt);
    void updateCredits(float dt);
    void updateOptions(float dt);
    void updatePaused(float dt);
    void updateConfirmQuitToMenu(float dt);
    void updateConfirmExit(float dt);

    // The parts of a play update.
    void endYear();
    void takeStolenEgg();
    void updateWorld(float dt);
    void toggleMute();
    // The sound setting of the options, for every bank of effects.
    void setSoundVolume(float percent);

    // Pointer rules shared by the states.
    bool anyTap() const;
    bool pressed(Button& button);
    void disarmStrayPress();

    void drawTitle();
    void drawPlayField();
    void drawGameOver();
    void drawMainMenu();
    void drawTutorial();
    void drawCredits();
    void drawOptions();
    void drawPaused();
    void drawConfirmQuitToMenu();
    void drawConfirmExit();

    static const std::array<UpdateStep, GameState::Count> updateSteps;
    static const std::array<DrawStep, GameState::Count> drawSteps;

    DrawLayers* layers;
    PointerDevice* device;
    PointerModel model;
    bool quitChosen = false;
    std::unique_ptr<SoundBank> soundBank;
    std::unique_ptr<HitBoxRegistry> hitBoxRegistry;
    // The registry owns the catch box, so the bird is declared after it and
    // destroyed before it.
    std::unique_ptr<ParticleSystem> particleSystem;
    std::unique_ptr<PlayerBird> playerBird;
    std::unique_ptr<Colony> nestColony;
    std::unique_ptr<EnemyBird> enemyBird;
    // Borrows the bird, the colony and the enemy, so it goes first.
    std::unique_ptr<ItemField> itemField;
    std::unique_ptr<Scenery> backdrop;
    // Holds a reference to the particles, so it is destroyed before them.
    std::unique_ptr<UserInterface> userInterface;
};
