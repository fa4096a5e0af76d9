// SPDX-License-Identifier: MIT
#pragma once

#include "kit/Entity.h"
#include "loading/TextureHandle.h"
#include "ui/Button.h"

#include <array>
#include <memory>

class DrawLayers;
class Game;
class ParticleSystem;
class PointerInput;
enum class PointerModel;
class SoundBank;

// Buttons, screen flags, the year sign, the tap prompt and the HUD: score,
// mistakes, the texts and the game-over board. The Game decides what a press
// does; this only shows, animates and answers whether a button was hit.
class UserInterface {
public:
    // The button pictures, in load order.
    enum Picture {
        MenuPicture,
        MuteOnPicture,
        MutedPicture,
        PauseRowPicture,
        YesPicture,
        NoPicture,
        DonePicture,
        PlusPicture,
        MinusPicture,
        PlayPicture,
        InstructionsPicture,
        CreditsPicture,
        QuitPicture,
        BackPicture,
        PagePicture,
        PictureCount
    };
    static const std::array<const char*, PictureCount> buttonPictureNames;
    // One cell of each picture (a quarter of it), the buttons' hit areas.
    static const std::array<sf::Vector2f, PictureCount> buttonCellSizes;
    static constexpr int MistakeLimit = 3;
    static constexpr float YearSignRestX = 650.f;
    static constexpr float YearSignGoneX = 1600.f;
    static constexpr float YearSignEntryX = -500.f;  // where the Game starts the sign

    // Takes the pointer, the sound bank, the particles and the bold font from
    // the game.
    explicit UserInterface(Game& game);
    UserInterface(const UserInterface&) = delete;
    UserInterface& operator=(const UserInterface&) = delete;

    void update(float dt);
    void draw(DrawLayers& layers);
    // A new game: screens closed, HUD on, no score, no mistakes, sign parked.
    void reset();

    // Scales the amount by the completed years, shows it as a score mark and
    // counts a mistake for a negative award that asks for it.
    void addPoints(float amount, bool countsAsMistake, float x, float y);
    void refreshMistakeMarks();
    // Years completed in this game, as the points and the enemy's speed scale with them.
    float completedYears() const;

    const TextureHandle& picture(Picture which) const { return buttonPictures[which]; }

    // The prompt of the title and game-over screens, as the pointer is used:
    // "Tap to continue" on a touch screen, "Click to continue" with a mouse.
    static const char* promptPicture(PointerModel model);

    static constexpr std::size_t ButtonCount = 22;
    // Every button, in the order they are built.
    std::array<const Button*, ButtonCount> allButtons() const;

    // Screen flags, set and cleared by the game flow.
    bool hudActive = false;
    bool mainMenuActive = false;
    bool tutorialActive = false;
    bool creditsActive = false;
    bool optionsActive = false;
    bool pauseMenuActive = false;
    bool confirmQuitToMenuActive = false;
    bool confirmExitActive = false;
    bool yearSignIn = false;

    float score = 0.f;
    int mistakes = 0;
    int eggCount = 0;    // written by the colony
    int adultCount = 0;  // written by the colony

    // The year sign travels along x; its sprite follows while it moves.
    float yearSignX = YearSignGoneX;
    float yearSignY = 0.f;

    std::array<TextureHandle, PictureCount> buttonPictures;
    std::unique_ptr<Button> menuButton;
    std::unique_ptr<Button> muteButton;
    std::unique_ptr<Button> playButton;
    std::unique_ptr<Button> instructionsButton;
    std::unique_ptr<Button> creditsButton;
    std::unique_ptr<Button> quitButton;
    std::unique_ptr<Button> resumeButton;
    std::unique_ptr<Button> restartButton;
    std::unique_ptr<Button> optionsButton;
    std::unique_ptr<Button> quitToMenuButton;
    std::unique_ptr<Button> menuYesButton;
    std::unique_ptr<Button> menuNoButton;
    std::unique_ptr<Button> exitYesButton;
    std::unique_ptr<Button> exitNoButton;
    std::unique_ptr<Button> doneButton;
    std::unique_ptr<Button> musicUpButton;
    std::unique_ptr<Button> musicDownButton;
    std::unique_ptr<Button> soundUpButton;
    std::unique_ptr<Button> soundDownButton;
    std::unique_ptr<Button> backButton;
    std::unique_ptr<Button> nextPageButton;
    std::unique_ptr<Button> previousPageButton;

    TextureHandle yearSignTexture;
    SpriteEntity yearSign;
    TextureHandle gameOverBoardTexture;
    SpriteEntity gameOverBoard;
    TextureHandle tapPromptTexture;
    SpriteEntity tapPrompt;

    TextEntity scoreText;
    TextEntity eggCountText;
    TextEntity adultCountText;
    TextEntity gameOverScoreText;
    TextEntity gameOverYearsText;
    TextEntity musicVolumeText;
    TextEntity soundVolumeText;

    TextureHandle mistakeMarkTexture;
    std::array<SpriteEntity, MistakeLimit> mistakeMarks;

private:
    // A text that shows one number, perhaps after a label. The string is
    // rebuilt only when the number changes, not every frame.
    struct NumberShown {
        long double value = 0;
        bool valid = false;
    };
    static void showNumber(TextEntity& text, NumberShown& shown, const char* label,
                           long double value);

    std::unique_ptr<Button> makeButton(Picture picture, float x, float y, int layer);
    void buildTexts();
    void buildPictures();
    void buildMistakeMarks();
    void advanceButtons(float dt);
    void moveYearSign(float dt);
    void pushHud(DrawLayers& layers) const;
    void pushGameOver(DrawLayers& layers);

    Game& game;
    PointerInput& pointer;
    SoundBank& sounds;
    ParticleSystem& particles;

    NumberShown scoreShown;
    NumberShown eggCountShown;
    NumberShown adultCountShown;
    NumberShown gameOverScoreShown;
    NumberShown yearsShown;
    NumberShown musicVolumeShown;
    NumberShown soundVolumeShown;
};
