// SPDX-License-Identifier: MIT
#include "ui/UserInterface.h"

#include "app/Game.h"
#include "app/GameState.h"
#include "audio/SoundBank.h"
#include "effects/ParticleSystem.h"
#include "input/PointerInput.h"
#include "kit/DrawLayers.h"
#include "ui/NumberText.h"
#include "app/Layers.h"
#include "manifest/AssetNames.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// Loaded in this order; each button takes the picture loaded just before it.
const std::array<const char*, UserInterface::PictureCount> UserInterface::buttonPictureNames = {
    assets::MenuButton,
    assets::MuteButton,
    assets::UnmuteButton,
    assets::PauseMenuButton,
    assets::YesButton,
    assets::NoButton,
    assets::DoneButton,
    assets::PlusButton,
    assets::MinusButton,
    assets::PlayButton,
    assets::InstructionsButton,
    assets::CreditsButton,
    assets::QuitButton,
    assets::ExitButton,
    assets::TutorialButton,
};

// One cell size per Picture, in enum order. It is the hit area whenever a button's picture is
// missing. The pause rows sit 30 units apart with cells 28 high, so their hit areas never overlap.
const std::array<sf::Vector2f, UserInterface::PictureCount> UserInterface::buttonCellSizes = {{
    {96.f, 96.f},  {96.f, 96.f},  {96.f, 96.f},  {260.f, 28.f}, {90.f, 46.f},
    {90.f, 46.f},  {140.f, 50.f}, {34.f, 34.f},  {34.f, 34.f},  {260.f, 52.f},
    {260.f, 52.f}, {260.f, 52.f}, {260.f, 52.f}, {160.f, 60.f}, {90.f, 90.f},
}};

namespace {

const sf::Color kTextColour(83, 77, 67, 255);
// White leaves the mark picture as drawn. The dark tint below multiplies it to show a mistake that
// has been used.
const sf::Color kMarkUnused(255, 255, 255, 255);
const sf::Color kMarkUsed(30, 30, 30, 255);
// The marks run left to right from here: x 100, 180 and 260 at y 650.
const sf::Vector2f kMarksBase(100.f, 650.f);
constexpr float kMarkSpacing = 80.f;

const sf::Vector2f kTapPromptPosition(640.f, 690.f);
constexpr float kTapPromptScale = 0.8f;
// The sign waits here, out of view, until moveYearSign first moves its sprite.
const sf::Vector2f kYearSignParked(-200.f, -200.f);
constexpr float kYearSignY = 250.f;
// From YearSignEntryX (-500) to the resting place (650) is 1150 units, about 2.3 s. From rest to
// YearSignGoneX (1600) is 950 units, about 1.9 s.
constexpr float kYearSignSpeed = 500.f;  // view units per second
const sf::Vector2f kBoardPosition(640.f, 360.f);
// Compared with game.gameOverTimer in pushGameOver.
constexpr float kTapPromptDelay = 3.f;  // seconds of game over before the prompt

const sf::Vector2f kAdultCountPosition(500.f, 400.f);
const sf::Vector2f kGameOverScorePosition(500.f, 350.f);
const sf::Vector2f kYearsPosition(500.f, 450.f);
constexpr const char* kAdultCountLabel = "Adult pelikornes:  ";
constexpr const char* kScoreLabel = "Score:  ";
constexpr const char* kYearsLabel = "Years passed:  ";

// 1 + a tenth per completed year.
constexpr float kYearBonus = 10.f;

// Sets everything but the string, which showNumber writes later.
void placeText(TextEntity& entity, const sf::Font& font, unsigned size, sf::Vector2f position,
               int layer) {
    entity.text.setFont(font);
    entity.text.setCharacterSize(size);
    entity.text.setFillColor(kTextColour);
    entity.text.setPosition(position);
    entity.layer = layer;
}
}  // namespace

// The loop index follows the enum order, so each picture is loaded before the buttons that use it
// are made. pointer, sounds and particles are bound to the game's objects once, here.
UserInterface::UserInterface(Game& game)
    : game(game), pointer(*game.pointer), sounds(game.sounds()), particles(game.particles()) {
    // The sign, board and prompt sprites exist from here on (yearSign,
    // gameOverBoard, tapPrompt are members); their pictures come after the
    // buttons.
    for (int index = 0; index < PictureCount; ++index) {
        const Picture which = static_cast<Picture>(index);
        buttonPictures[index].load(buttonPictureNames[index]);
        switch (which) {
            case MenuPicture: menuButton = makeButton(which, 1200.f, 75.f, layers::HudButton); break;
            case MuteOnPicture: muteButton = makeButton(which, 1070.f, 75.f, layers::HudButton); break;
            case MutedPicture: break;  // only loaded: the mute button switches to it
            // One picture serves four pause-menu rows, spaced 30 units apart.
            case PauseRowPicture:
                resumeButton = makeButton(which, 628.f, 331.f, layers::PauseRow);
                restartButton = makeButton(which, 628.f, 361.f, layers::PauseRow);
                optionsButton = makeButton(which, 628.f, 391.f, layers::PauseRow);
                quitToMenuButton = makeButton(which, 628.f, 421.f, layers::PauseRow);
                break;
            case YesPicture:
                menuYesButton = makeButton(which, 580.f, 375.f, layers::Top);
                exitYesButton = makeButton(which, 580.f, 620.f, layers::Top);
                break;
            case NoPicture:
                menuNoButton = makeButton(which, 687.f, 375.f, layers::Top);
                exitNoButton = makeButton(which, 687.f, 620.f, layers::Top);
                break;
            case DonePicture: doneButton = makeButton(which, 620.f, 440.f, layers::Top); break;
            case PlusPicture:
                musicUpButton = makeButton(which, 748.f, 323.f, layers::Top);
                soundUpButton = makeButton(which, 748.f, 378.f, layers::Top);
                break;
            case MinusPicture:
                musicDownButton = makeButton(which, 667.f, 323.f, layers::Top);
                soundDownButton = makeButton(which, 667.f, 378.f, layers::Top);
                break;
            case PlayPicture: playButton = makeButton(which, 628.f, 490.f, layers::MainMenu); break;
            case InstructionsPicture:
                instructionsButton = makeButton(which, 650.f, 550.f, layers::MainMenu);
                break;
            case CreditsPicture:
                creditsButton = makeButton(which, 625.f, 605.f, layers::MainMenu);
                break;
            case QuitPicture: quitButton = makeButton(which, 626.f, 670.f, layers::MainMenu); break;
            case BackPicture: backButton = makeButton(which, 100.f, 600.f, layers::Top); break;
            case PagePicture:
                nextPageButton = makeButton(which, 1225.f, 665.f, layers::Top);
                previousPageButton = makeButton(which, 50.f, 665.f, layers::Top);
                // The arrow points right; mirrored it points back.
                previousPageButton->entity.sprite.setScale(-1.f, 1.f);
                break;
            // Never reached, because the loop stops before PictureCount. The case keeps the switch
            // covering every enumerator.
            case PictureCount: break;
        }
    }
    // The order matters: the marks must be built before reset tints them through
    // refreshMistakeMarks.
    buildTexts();
    buildPictures();
    buildMistakeMarks();
    reset();
    // reset turns the HUD on for a new game, so it is switched off again until the game flow turns
    // it on.
    hudActive = false;
}

// Every button gets the shared sound bank and the cell size of its picture.
std::unique_ptr<Button> UserInterface::makeButton(Picture picture, float x, float y, int layer) {
    // The click sound only plays in the mouse model (Button::isHit).
    auto button =
        std::make_unique<Button>(buttonPictures[picture], pointer, x, y, &sounds, buttonCellSizes[picture]);
    button->entity.layer = layer;
    return button;
}

// The adult, game-over score and years texts belong to the game-over board, and pushGameOver sets
// their positions again each time it draws.
void UserInterface::buildTexts() {
    const sf::Font& font = game.boldFont;
    placeText(scoreText, font, 50, {60.f, 60.f}, layers::ScoreText);
    placeText(eggCountText, font, 40, {60.f, 655.f}, layers::HudText);
    placeText(adultCountText, font, 23, kAdultCountPosition, layers::HudText);
    placeText(gameOverScoreText, font, 25, kGameOverScorePosition, layers::HudText);
    placeText(gameOverYearsText, font, 25, kYearsPosition, layers::HudText);
    placeText(musicVolumeText, font, 20, {686.f, 310.f}, layers::HudText);
    placeText(soundVolumeText, font, 20, {686.f, 365.f}, layers::HudText);
}

namespace {
// The centre origin makes position the middle of the picture.
void placeCentred(TextureHandle& texture, SpriteEntity& entity, const char* name,
                  sf::Vector2f position, int layer) {
    texture.load(name);
    entity.setPicture(texture, true);
    entity.originMode = OriginMode::Centre;
    entity.applyOrigin();
    entity.setPosition(position.x, position.y);
    entity.layer = layer;
}
}  // namespace

void UserInterface::buildPictures() {
    placeCentred(yearSignTexture, yearSign, assets::YearCompletedSign, kYearSignParked,
                 layers::YearSign);
    placeCentred(gameOverBoardTexture, gameOverBoard, assets::GameOverScoreBoard, kBoardPosition,
                 layers::GameOverBoard);
    // The prompt is chosen once, from the pointer model at construction time.
    placeCentred(tapPromptTexture, tapPrompt, promptPicture(pointer.pointerModel()), kTapPromptPosition,
                 layers::Top);
    // Scaled about its centred origin, so the prompt shrinks in place.
    tapPrompt.sprite.setScale(kTapPromptScale, kTapPromptScale);
}

const char* UserInterface::promptPicture(PointerModel model) {
    // A touch screen is tapped; a mouse is clicked.
    return model == PointerModel::Tap ? assets::TapToProceed : assets::ClickToProceed;
}

// 22 entries, one per button. MutedPicture has no button of its own.
std::array<const Button*, UserInterface::ButtonCount> UserInterface::allButtons() const {
    return {menuButton.get(),       muteButton.get(),       playButton.get(),
            instructionsButton.get(), creditsButton.get(),  quitButton.get(),
            resumeButton.get(),     restartButton.get(),    optionsButton.get(),
            quitToMenuButton.get(), menuYesButton.get(),    menuNoButton.get(),
            exitYesButton.get(),    exitNoButton.get(),     doneButton.get(),
            musicUpButton.get(),    musicDownButton.get(),  soundUpButton.get(),
            soundDownButton.get(),  backButton.get(),       nextPageButton.get(),
            previousPageButton.get()};
}

void UserInterface::buildMistakeMarks() {
    mistakeMarkTexture.load(assets::MistakeMark);
    for (std::size_t i = 0; i < mistakeMarks.size(); ++i) {
        SpriteEntity& mark = mistakeMarks[i];
        mark.setPicture(mistakeMarkTexture, true);
        mark.setPosition(kMarksBase.x + kMarkSpacing * static_cast<float>(i), kMarksBase.y);
        mark.layer = layers::HudButton;
    }
}

void UserInterface::reset() {
    mainMenuActive = false;
    tutorialActive = false;
    creditsActive = false;
    optionsActive = false;
    pauseMenuActive = false;
    confirmQuitToMenuActive = false;
    confirmExitActive = false;
    yearSignIn = false;
    hudActive = true;
    mistakes = 0;
    refreshMistakeMarks();
    // The year sign's travel is restarted below the score.
    score = 0.f;
    // The sign's sprite stays where it is; only its travel restarts.
    yearSignX = YearSignGoneX;
    yearSignY = kYearSignY;
}

void UserInterface::addPoints(float amount, bool countsAsMistake, float x, float y) {
    // Example: with 5 completed years, an amount of 10 gives (5 / 10 + 1) x 10 = 15 points, and
    // -10 gives -15.
    const float points = (completedYears() / kYearBonus + 1.f) * amount;
    score += points;
    // The score mark shows the scaled award, including any part the clamp below takes back.
    particles.spawnScore(points, x, y);
    // The score never goes below 0. A large penalty on a small score just empties it.
    if (score < 0.f) score = 0.f;
    // Only a negative award that asks for it counts as a mistake. The clamp holds the count at
    // MistakeLimit (3), however many more follow.
    if (points < 0.f && countsAsMistake) {
        mistakes = std::clamp(mistakes + 1, 0, MistakeLimit);
        refreshMistakeMarks();
    }
}

float UserInterface::completedYears() const { return game.difficultyYears(); }

void UserInterface::refreshMistakeMarks() {
    // Example: with 2 mistakes, marks 0 and 1 are dark and mark 2 stays white.
    for (std::size_t i = 0; i < mistakeMarks.size(); ++i)
        mistakeMarks[i].sprite.setColor(static_cast<int>(i) < mistakes ? kMarkUsed : kMarkUnused);
}

void UserInterface::showNumber(TextEntity& text, NumberShown& shown, const char* label,
                               long double value) {
    // The first call always writes, because valid starts false. After that the string is rebuilt
    // only when the value changes exactly.
    if (shown.valid && shown.value == value) return;
    shown.value = value;
    shown.valid = true;
    text.setString(label + formatNumber(value));
}

void UserInterface::update(float dt) {
    if (hudActive) {
        // Rounds the non-negative score to the nearest whole number, halves up: 12.5 shows 13 and
        // 12.4 shows 12.
        showNumber(scoreText, scoreShown, "", std::floor(score + 0.5f));
        showNumber(eggCountText, eggCountShown, "", eggCount);
        // Shown only on the game-over board, so it carries the board's label.
        showNumber(adultCountText, adultCountShown, kAdultCountLabel, adultCount);
    }
    // The volume texts are refreshed only while the options screen is open.
    if (optionsActive) {
        showNumber(musicVolumeText, musicVolumeShown, "", sounds.musicVolume());
        showNumber(soundVolumeText, soundVolumeShown, "", sounds.soundVolume());
    }
    advanceButtons(dt);
    moveYearSign(dt);
}

void UserInterface::advanceButtons(float dt) {
    // Steps the animation of each listed button by dt.
    auto advance = [dt](std::initializer_list<Button*> buttons) {
        for (Button* button : buttons) button->animation.update(dt);
    };
    if (hudActive) {
        // Both in-play buttons step twice a frame; the cell they show holds.
        advance({menuButton.get(), muteButton.get(), menuButton.get(), muteButton.get()});
    }
    // Each flag steps only its own buttons. If several flags are set, each group is stepped once
    // (the HUD pair twice).
    if (mainMenuActive)
        advance({playButton.get(), instructionsButton.get(), creditsButton.get(),
                 quitButton.get()});
    if (tutorialActive) advance({nextPageButton.get(), previousPageButton.get()});
    if (creditsActive) advance({backButton.get()});
    if (optionsActive)
        advance({doneButton.get(), musicUpButton.get(), musicDownButton.get(),
                 soundUpButton.get(), soundDownButton.get()});
    if (pauseMenuActive)
        advance({resumeButton.get(), restartButton.get(), optionsButton.get(),
                 quitToMenuButton.get()});
    if (confirmQuitToMenuActive) advance({menuYesButton.get(), menuNoButton.get()});
    if (confirmExitActive) advance({exitYesButton.get(), exitNoButton.get()});
}

void UserInterface::moveYearSign(float dt) {
    // In: slides right until it reaches its resting place. Out: slides on to
    // the right, wherever it was, until it is out of view.
    const float stopX = yearSignIn ? YearSignRestX : YearSignGoneX;
    // yearSignX snaps to the stop, but the sprite is moved only on steps that advance. A step that
    // overshoots therefore leaves the sprite drawn up to one step past stopX.
    if (yearSignX >= stopX) {
        yearSignX = stopX;
        return;
    }
    yearSignX += kYearSignSpeed * dt;
    yearSign.setPosition(yearSignX, yearSignY);
}

// Draws the score, the egg count and the three mistake marks.
void UserInterface::pushHud(DrawLayers& layers) const {
    layers.push(scoreText);
    layers.push(eggCountText);
    for (const SpriteEntity& mark : mistakeMarks) layers.push(mark);
}

void UserInterface::pushGameOver(DrawLayers& layers) {
    // The prompt appears only after 3 s of game over. The board and its texts show at once.
    if (game.gameOverTimer > kTapPromptDelay) layers.push(tapPrompt);
    layers.push(gameOverBoard);
    adultCountText.text.setPosition(kAdultCountPosition);
    showNumber(adultCountText, adultCountShown, kAdultCountLabel, adultCount);
    layers.push(adultCountText);
    gameOverScoreText.text.setPosition(kGameOverScorePosition);
    // Shown unrounded here, unlike the HUD, with formatNumber's six significant digits.
    showNumber(gameOverScoreText, gameOverScoreShown, kScoreLabel, score);
    layers.push(gameOverScoreText);
    gameOverYearsText.text.setPosition(kYearsPosition);
    showNumber(gameOverYearsText, yearsShown, kYearsLabel, game.yearsPassed);
    layers.push(gameOverYearsText);
}

void UserInterface::draw(DrawLayers& layers) {
    // Each state pushes only what its screen shows. Any state not listed draws nothing from here.
    switch (game.state) {
        case GameState::Title: layers.push(tapPrompt); break;
        case GameState::Playing:
        // A completed year draws the same as play, so the sliding sign shows over the running
        // game.
        case GameState::YearCompleted:
            layers.push(menuButton->entity);
            layers.push(muteButton->entity);
            pushHud(layers);
            layers.push(yearSign);
            break;
        case GameState::GameOver: pushGameOver(layers); break;
        case GameState::MainMenu:
            layers.push(playButton->entity);
            layers.push(instructionsButton->entity);
            layers.push(creditsButton->entity);
            layers.push(quitButton->entity);
            break;
        case GameState::Tutorial:
            layers.push(nextPageButton->entity);
            layers.push(previousPageButton->entity);
            break;
        case GameState::Credits: layers.push(backButton->entity); break;
        // The HUD and the year sign are drawn behind the options screen too.
        case GameState::Options:
            layers.push(doneButton->entity);
            layers.push(musicUpButton->entity);
            layers.push(soundUpButton->entity);
            layers.push(musicDownButton->entity);
            layers.push(soundDownButton->entity);
            layers.push(musicVolumeText);
            layers.push(soundVolumeText);
            pushHud(layers);
            layers.push(yearSign);
            break;
        case GameState::Paused:
            layers.push(resumeButton->entity);
            layers.push(restartButton->entity);
            layers.push(optionsButton->entity);
            layers.push(quitToMenuButton->entity);
            pushHud(layers);
            break;
        case GameState::ConfirmQuitToMenu:
            layers.push(menuYesButton->entity);
            layers.push(menuNoButton->entity);
            pushHud(layers);
            break;
        // The exit confirmation draws only its two buttons, with no HUD.
        case GameState::ConfirmExit:
            layers.push(exitYesButton->entity);
            layers.push(exitNoButton->entity);
            break;
        default: break;
    }
}
