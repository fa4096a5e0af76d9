// SPDX-License-Identifier: MIT
// The screens and transitions of the game, driven through the scripted
// pointer like a player would: press on a button, release, next screen.
#include "app/Game.h"
#include "audio/SoundBank.h"
#include "colony/Colony.h"
#include "effects/ParticleSystem.h"
#include "enemy/EnemyBird.h"
#include "items/ItemField.h"
#include "player/PlayerBird.h"
#include "scenery/Scenery.h"
#include "support/Gesture.h"
#include "support/TestGame.h"
#include "ui/UserInterface.h"

#include <SFML/Audio/Listener.hpp>

#include <gtest/gtest.h>

namespace {

// A tap: press for one frame, let go, and the frames that arm the next press.
void tapAt(TestGame& t, float x, float y) { perform(t.pointer, Gesture::tap({x, y}), [&t] { t.frame(); }); }

// Taps the button's stored position; every caller relies on that point being inside the button.
void tap(TestGame& t, const Button& button) { tapAt(t, button.position.x, button.position.y); }

// (900, 300) hits no menu button, so this tap only leaves screens that take a tap anywhere, such
// as the title, the game-over board and the year sign.
void tapAnywhere(TestGame& t) { tapAt(t, 900.f, 300.f); }

// Each test starts from a freshly loaded game on the title. The helpers step forward by real taps
// and assert each state they reach, so a failing test stops at the step that broke.
struct Flow : ::testing::Test {
    TestGame t;
    // g and ui are initialised from t. This only works because t is declared first; moving it
    // below them would bind them to a game that does not exist yet.
    Game& g = *t.game;
    UserInterface& ui = g.ui();

    void toMainMenu() {
        // One frame on the title first: the load leaves the click unarmed, and only an update arms
        // it, so a tap made before that frame would be ignored.
        t.frame();
        tapAnywhere(t);
        ASSERT_EQ(g.state, GameState::MainMenu);
    }
    void toPlay() {
        toMainMenu();
        tap(t, *ui.playButton);
        ASSERT_EQ(g.state, GameState::Playing);
    }
    void toPause() {
        toPlay();
        tap(t, *ui.menuButton);
        ASSERT_EQ(g.state, GameState::Paused);
    }
    // The mute test changes SFML's process-wide listener volume. Putting it back to 100 keeps
    // later tests from starting silent.
    void TearDown() override { sf::Listener::setGlobalVolume(100.f); }
};

TEST_F(Flow, TitleMenusTutorialAndCreditsFollowTheirButtons) {
    t.frame();
    EXPECT_EQ(g.state, GameState::Title);
    tapAnywhere(t);
    EXPECT_EQ(g.state, GameState::MainMenu);
    EXPECT_TRUE(ui.mainMenuActive);

    tap(t, *ui.instructionsButton);
    EXPECT_EQ(g.state, GameState::Tutorial);
    EXPECT_FALSE(ui.mainMenuActive);
    // From page 1, each tap on next advances one page, up to TutorialPageCount.
    for (int page = 2; page <= Game::TutorialPageCount; ++page) {
        tap(t, *ui.nextPageButton);
        EXPECT_EQ(g.tutorialPage, page);
    }
    // Next on the last page leaves the tutorial and resets the page to 1, so the tutorial opens on
    // its first page next time.
    tap(t, *ui.nextPageButton);  // past the last page
    EXPECT_EQ(g.state, GameState::MainMenu);
    EXPECT_FALSE(ui.tutorialActive);
    EXPECT_EQ(g.tutorialPage, 1) << "the tutorial starts on page 1 again";

    tap(t, *ui.instructionsButton);
    // Previous on page 1 leaves for the main menu instead of going below page 1.
    tap(t, *ui.previousPageButton);  // before the first page
    EXPECT_EQ(g.state, GameState::MainMenu);

    tap(t, *ui.creditsButton);
    EXPECT_EQ(g.state, GameState::Credits);
    tap(t, *ui.backButton);
    EXPECT_EQ(g.state, GameState::MainMenu);
    EXPECT_FALSE(ui.creditsActive);
}

// Quit opens the yes/no dialog at (640, 620), lower than the (640, 375) used for quitting to the
// menu. "No" goes back to the menu. "Yes" leaves the state on ConfirmExit, so the quit is reported
// only through playerQuit().
TEST_F(Flow, QuitAsksFirstAndYesQuits) {
    toMainMenu();
    tap(t, *ui.quitButton);
    EXPECT_EQ(g.state, GameState::ConfirmExit);
    EXPECT_EQ(g.yesNoDialog.entity.getPosition(), sf::Vector2f(640, 620));
    EXPECT_TRUE(ui.mainMenuActive) << "the menu stays under the dialog";
    tap(t, *ui.exitNoButton);
    EXPECT_EQ(g.state, GameState::MainMenu);
    EXPECT_FALSE(ui.confirmExitActive);

    EXPECT_FALSE(g.playerQuit());
    tap(t, *ui.quitButton);
    tap(t, *ui.exitYesButton);
    EXPECT_TRUE(g.playerQuit());
    EXPECT_EQ(g.state, GameState::ConfirmExit);
}

// A press counts only where it begins. Starting off the buttons and sliding onto play does
// nothing. A press on play starts the game within its own frame, yet that same press held on into
// play is no tap for the bird; only a fresh press after a release makes it aim.
TEST_F(Flow, OnePressFiresOneActionAndAHeldPressFiresNothingInTheNextScreen) {
    toMainMenu();
    // A press that starts off the buttons and slides onto play does nothing.
    t.press(100.f, 100.f);
    t.frame();
    t.dragTo(ui.playButton->position.x, ui.playButton->position.y);
    t.frames(5);
    EXPECT_EQ(g.state, GameState::MainMenu);
    t.release();
    t.frames(2);

    // A press on play starts the game; held on into play it is no tap for the bird.
    t.press(ui.playButton->position.x, ui.playButton->position.y);
    t.frame();
    ASSERT_EQ(g.state, GameState::Playing);
    t.frames(10);
    EXPECT_EQ(g.player().state, PlayerState::Idle);
    t.release();
    t.frames(2);
    t.press(700.f, 450.f);
    t.frame();
    EXPECT_EQ(g.player().state, PlayerState::Aiming) << "a new press is the bird's tap";
}

// The menu button pauses on the frame of the press. Holding and releasing that press does not undo
// the pause. A fresh tap on the menu button's spot resumes the game, and so does the resume
// button.
TEST_F(Flow, TheMenuButtonPausesAndOnlyANewPressResumes) {
    toPlay();
    const sf::Vector2f menu = ui.menuButton->position;
    t.press(menu.x, menu.y);
    t.frame();
    EXPECT_EQ(g.state, GameState::Paused);
    t.frames(5);  // held
    t.release();
    t.frames(2);
    EXPECT_EQ(g.state, GameState::Paused) << "releasing does not resume";
    EXPECT_TRUE(ui.pauseMenuActive);
    tap(t, *ui.menuButton);
    EXPECT_EQ(g.state, GameState::Playing) << "a new press on the menu button's place resumes";
    EXPECT_FALSE(ui.pauseMenuActive);

    tap(t, *ui.menuButton);
    tap(t, *ui.resumeButton);
    EXPECT_EQ(g.state, GameState::Playing);
}

// The frame whose press pauses still runs the play update once, so the clouds move in it. Every
// later paused frame leaves them exactly where they were.
TEST_F(Flow, TheMenuPressStillRunsThePlayUpdateOnce) {
    toPlay();
    const float cloudX = g.scenery().clouds.sprites[0].getPosition().x;
    t.press(ui.menuButton->position.x, ui.menuButton->position.y);
    t.frame();
    ASSERT_EQ(g.state, GameState::Paused);
    const float afterPress = g.scenery().clouds.sprites[0].getPosition().x;
    EXPECT_LT(afterPress, cloudX) << "the clouds moved in the update that paused";
    t.frames(10);
    EXPECT_EQ(g.scenery().clouds.sprites[0].getPosition().x, afterPress) << "then everything stands";
}

// Seven taps on music up must end clamped at 100. Options is reached from the pause menu, and done
// returns there rather than to play.
TEST_F(Flow, OptionsStepTheVolumesAndDoneGoesBackToThePause) {
    toPause();
    tap(t, *ui.optionsButton);
    ASSERT_EQ(g.state, GameState::Options);
    EXPECT_TRUE(ui.optionsActive);
    EXPECT_FALSE(ui.pauseMenuActive);
    for (int i = 0; i < 7; ++i) tap(t, *ui.musicUpButton);
    EXPECT_EQ(g.sounds().musicVolume(), 100.f) << "clamped at 100";
    tap(t, *ui.soundDownButton);
    tap(t, *ui.soundDownButton);
    // The sound step is 10: five ups take 0 to 50 in the next test. So 30 after two downs means
    // the setting starts at 50.
    EXPECT_EQ(g.sounds().soundVolume(), 30.f);
    EXPECT_EQ(g.colony().colonySounds.soundVolume(), 30.f) << "the colony's sounds follow the setting";
    tap(t, *ui.doneButton);
    EXPECT_EQ(g.state, GameState::Paused) << "done leads back to the pause menu, not to play";
    EXPECT_FALSE(ui.optionsActive);
}

// Each case runs after the one before it: five downs clamp at 0, five ups give 50, five more give
// 100. The volume set on each effect is 0.6 times the setting (0 to 0, 50 to 30, 100 to 60). It
// must match in the game's bank and in the colony's own bank.
TEST_F(Flow, TheSoundSettingReachesTheColonysHatchingSoundsToo) {
    toPause();
    tap(t, *ui.optionsButton);
    ASSERT_EQ(g.state, GameState::Options);
    struct Case {
        Button* button;
        int presses;
        float setting;
        float libraryVolume;  // of every effect of both banks
    };
    const Case cases[] = {
        {ui.soundDownButton.get(), 5, 0.f, 0.f},
        {ui.soundUpButton.get(), 5, 50.f, 30.f},
        {ui.soundUpButton.get(), 5, 100.f, 60.f},
    };
    SoundBank& colony = g.colony().colonySounds;
    for (const Case& c : cases) {
        for (int i = 0; i < c.presses; ++i) tap(t, *c.button);
        ASSERT_EQ(g.sounds().soundVolume(), c.setting);
        EXPECT_EQ(colony.soundVolume(), c.setting);
        for (int sfx : {Sfx::EggCracks, Sfx::ShellBreaks, Sfx::Point}) {
            EXPECT_FLOAT_EQ(colony.sound(sfx).sound.getVolume(), c.libraryVolume)
                << "colony sound " << sfx << " at setting " << c.setting;
            EXPECT_FLOAT_EQ(g.sounds().sound(sfx).sound.getVolume(), c.libraryVolume)
                << "game sound " << sfx << " at setting " << c.setting;
        }
    }
}

TEST_F(Flow, QuitToMenuAsksAndYesStartsANewGameOnTheMenu) {
    toPause();
    // A score is set first so that the new game's reset to 0 can be seen.
    ui.score = 700.f;
    tap(t, *ui.quitToMenuButton);
    ASSERT_EQ(g.state, GameState::ConfirmQuitToMenu);
    // This dialog sits at the centre, unlike the exit dialog. "No" returns to the pause menu.
    // "Yes" starts a new game on the main menu with the HUD hidden.
    EXPECT_EQ(g.yesNoDialog.entity.getPosition(), sf::Vector2f(640, 375));
    tap(t, *ui.menuNoButton);
    EXPECT_EQ(g.state, GameState::Paused);
    tap(t, *ui.quitToMenuButton);
    tap(t, *ui.menuYesButton);
    EXPECT_EQ(g.state, GameState::MainMenu);
    EXPECT_EQ(ui.score, 0.f);
    EXPECT_FALSE(ui.hudActive);
    EXPECT_FALSE(ui.confirmQuitToMenuActive);
}

// Muting sets the listener's global volume to 0 and puts the muted picture on the button. Both
// survive quitting to the menu and starting a new game. Unmuting restores 100 and the
// MuteOnPicture texture.
TEST_F(Flow, MuteIsKeptAcrossQuittingAndANewGame) {
    toPlay();
    tap(t, *ui.muteButton);
    EXPECT_TRUE(g.muted);
    EXPECT_EQ(sf::Listener::getGlobalVolume(), 0.f);
    const sf::Texture* mutedPicture = ui.picture(UserInterface::MutedPicture).get();
    EXPECT_EQ(ui.muteButton->entity.sprite.getTexture(), mutedPicture);

    tap(t, *ui.menuButton);
    tap(t, *ui.quitToMenuButton);
    tap(t, *ui.menuYesButton);
    tap(t, *ui.playButton);
    ASSERT_EQ(g.state, GameState::Playing);
    EXPECT_TRUE(g.muted);
    EXPECT_EQ(sf::Listener::getGlobalVolume(), 0.f);
    EXPECT_EQ(ui.muteButton->entity.sprite.getTexture(), mutedPicture);

    tap(t, *ui.muteButton);
    EXPECT_FALSE(g.muted);
    EXPECT_EQ(sf::Listener::getGlobalVolume(), 100.f);
    EXPECT_EQ(ui.muteButton->entity.sprite.getTexture(),
              ui.picture(UserInterface::MuteOnPicture).get());
}

// Reaching MistakeLimit turns the next frame into GameOver, but that same frame still runs play,
// so the clouds move once.
TEST_F(Flow, TheThirdMistakeStillMovesEverythingOnceThenTheBoardWaitsThreeSeconds) {
    toPlay();
    ui.mistakes = UserInterface::MistakeLimit;
    const float cloudX = g.scenery().clouds.sprites[0].getPosition().x;
    t.frame();
    EXPECT_EQ(g.state, GameState::GameOver);
    EXPECT_LT(g.scenery().clouds.sprites[0].getPosition().x, cloudX);

    // Sixty frames are one second of the board; a tap then is too early.
    t.frames(60);  // a second of the board
    tapAnywhere(t);
    EXPECT_EQ(g.state, GameState::GameOver) << "too early";
    // The taps' own frames come on top of these 130, so the wait passes 3 s. The ASSERT_GT checks
    // that rather than trusting the count.
    t.frames(130);
    ASSERT_GT(g.gameOverTimer, 3.f);
    // A score is set just before the leaving tap so that its reset to 0 shows the new game.
    ui.score = 1234.f;
    tapAnywhere(t);
    EXPECT_EQ(g.state, GameState::MainMenu);
    EXPECT_EQ(g.gameOverTimer, 0.f);
    EXPECT_EQ(ui.mistakes, 0) << "a new game";
    EXPECT_EQ(ui.score, 0.f);
    EXPECT_FALSE(ui.hudActive);
}

// The board's wait, pinned from both sides in both pointer models: a tap at
// 2.5 s leaves the board up, a fresh tap just after 3 s goes on.
TEST(GameOverBoard, TakesATapOnlyAfterThreeSecondsInBothPointerModels) {
    const struct {
        const char* model;
        PointerModel pointerModel;
    } cases[] = {{"tap model", PointerModel::Tap}, {"mouse model", PointerModel::Mouse}};
    for (const auto& c : cases) {
        TestGame t(c.pointerModel);
        Game& g = *t.game;
        // The fixture's menu taps are skipped: the state is set to Playing directly and the
        // counters reset, for each pointer model.
        g.state = GameState::Playing;
        g.startNewGame();
        g.ui().mistakes = UserInterface::MistakeLimit;
        t.frame();
        ASSERT_EQ(g.state, GameState::GameOver) << c.model;
        // A tap whose press lands in the update that takes the board's timer
        // to `seconds` (or at most one frame past it).
        auto tapAtSecond = [&](float seconds) {
            while (g.state == GameState::GameOver && g.gameOverTimer + kFrameTime < seconds) t.frame();
            tapAnywhere(t);
        };
        // The wait loop stops once one more frame would reach the target, so the press lands in
        // the update that brings the timer to 2.5 s or at most one frame past it.
        tapAtSecond(2.5f);
        EXPECT_EQ(g.state, GameState::GameOver) << c.model << ": a tap at 2.5 s";
        // Aiming at 3 s plus half a frame puts the press strictly after 3 s, whatever rounding the
        // summed frame times carry, without crossing into a later frame.
        tapAtSecond(3.f + kFrameTime / 2.f);
        EXPECT_EQ(g.state, GameState::MainMenu) << c.model << ": a tap just after 3 s";
    }
}

// With no eggs, no hatchlings, an empty row, an empty spot and all slots free, the next frame ends
// the year. It counts one year, and the thief's difficulty follows the game's difficulty years.
TEST_F(Flow, AnEmptyNestEndsTheYearAndATapBringsSixEggs) {
    toPlay();
    Colony& colony = g.colony();
    EnemyBird& enemy = g.enemy();
    colony.eggsRemaining = 0;
    colony.hatchlingsInNest = 0;
    colony.eggRow.clear();
    // The spot is empty too, so the counts stay at zero after the colony's update.
    colony.hatchAnimation.frame = Colony::EmptySpotFrame;
    // A one-frame animation starting on the empty frame keeps the spot empty through the colony's
    // update.
    colony.hatchAnimation.frameCount = 1;
    colony.hatchAnimation.firstFrame = Colony::EmptySpotFrame;
    for (auto& slot : colony.slots) {
        slot->present = false;
        slot->busy = false;
    }
    t.frame();
    ASSERT_EQ(g.state, GameState::YearCompleted);
    EXPECT_EQ(g.yearsPassed, 1);
    EXPECT_EQ(g.difficultyYears(), 1.f);
    EXPECT_EQ(enemy.difficulty(), 1.f);
    EXPECT_EQ(enemy.state, EnemyState::Away);

    // Everything but the colony stands still on the year-completed screen.
    const float cloudX = g.scenery().clouds.sprites[0].getPosition().x;
    const float treeAngle = g.scenery().leftTree.swayAngle;
    const float enemyTimer = enemy.timer;
    const float spawnTimer = g.items().spawnTimer;
    t.frames(60);
    EXPECT_EQ(g.scenery().clouds.sprites[0].getPosition().x, cloudX);
    EXPECT_EQ(g.scenery().leftTree.swayAngle, treeAngle);
    EXPECT_EQ(enemy.timer, enemyTimer);
    EXPECT_EQ(g.items().spawnTimer, spawnTimer);
    EXPECT_TRUE(ui.yearSignIn);
    EXPECT_GT(ui.yearSignX, UserInterface::YearSignEntryX) << "the sign slides in";

    // The tap brings six eggs in all. An egg already moving or hatching is counted apart from
    // eggsRemaining, which is why the sum adds one for it.
    tapAnywhere(t);
    EXPECT_EQ(g.state, GameState::Playing);
    EXPECT_FALSE(ui.yearSignIn);
    EXPECT_EQ(colony.eggsRemaining + (colony.moving || colony.hatching ? 1 : 0), 6);
}

// A colony whose three slots are free and whose only egg rests on the spot.
void leaveOneEggAndNoHatchling(Colony& colony) {
    // Two removals empty the row, leaving only the egg on the spot, which eggsRemaining counts as
    // the one left.
    colony.removeEgg();
    colony.removeEgg();
    ASSERT_TRUE(colony.eggRow.empty());
    for (auto& slot : colony.slots) {
        slot->present = false;
        slot->busy = false;
    }
    colony.hatchlingsInNest = 0;
    colony.eggsRemaining = 1;
}

// The grab costs one mistake and empties the spot within that frame, but the year ends only on the
// following update, with the game still Playing in between.
TEST_F(Flow, AStolenLastEggEndsTheYearAtTheNextUpdate) {
    toPlay();
    leaveOneEggAndNoHatchling(g.colony());
    g.enemy().grabbedEgg = true;
    g.enemy().carryingEgg = true;
    t.frame();
    EXPECT_EQ(g.state, GameState::Playing);
    EXPECT_EQ(ui.mistakes, 1);
    EXPECT_EQ(g.colony().hatchAnimation.frame, Colony::EmptySpotFrame);
    EXPECT_FALSE(g.enemy().grabbedEgg);
    t.frame();
    EXPECT_EQ(g.state, GameState::YearCompleted);
}

TEST_F(Flow, AThiefGrabbingJustAsTheLastEggSetsOffTakesNothingAndCostsNothing) {
    toPlay();
    Colony& colony = g.colony();
    leaveOneEggAndNoHatchling(colony);
    // One colony update sends the spot's egg toward slot 0 while it stays counted in
    // eggsRemaining.
    colony.update(kFrameTime);  // the egg sets off for slot 0
    ASSERT_TRUE(colony.moving);
    ASSERT_EQ(colony.eggsRemaining, 1) << "counted before it left";
    // A score of 1000 makes any penalty for the grab visible.
    ui.score = 1000.f;
    g.enemy().grabbedEgg = true;
    g.enemy().carryingEgg = true;
    t.frame();
    EXPECT_EQ(ui.mistakes, 0);
    EXPECT_EQ(ui.score, 1000.f);
    EXPECT_FALSE(g.enemy().carryingEgg) << "the thief flies off empty";
    EXPECT_TRUE(colony.moving) << "the egg goes on to its slot";
}

// Where the system refuses to move the cursor, "left button up" reads as the
// parked corner, so taps and buttons behave the same.
TEST(FlowWithoutCursorParking, TapsAndButtonsStillWork) {
    // The cursor here cannot be parked. After enough refused parks the pointer gives up on parking
    // and reads (0, 0) whenever no button is held, so clicks still arm.
    TestGame t;
    t.pointer.parkingWorks = false;
    Game& g = *t.game;
    g.state = GameState::MainMenu;
    t.pointer.moveTo(900.f, 300.f);  // the mouse rests off the buttons, no button held
    // This runs one frame past RefusedParksBeforeFallback refused parks, which the following
    // assert requires to be enough for the fallback.
    t.frames(PointerInput::RefusedParksBeforeFallback + 1);
    ASSERT_TRUE(g.pointer->cursorParkingRefused());
    EXPECT_EQ(g.pointer->position(), sf::Vector2f(0, 0));
    EXPECT_TRUE(g.clickArmed) << "no button held reads as the parked corner";
    // Resting on play without a press must not fire it. A real tap must, and a press, drag and
    // release still give aiming and then striking.
    t.pointer.moveTo(g.ui().playButton->position.x, g.ui().playButton->position.y);
    t.frames(3);
    EXPECT_EQ(g.state, GameState::MainMenu) << "moving onto a button is no press";
    tap(t, *g.ui().playButton);
    EXPECT_EQ(g.state, GameState::Playing);
    t.press(700.f, 450.f);
    t.frame();
    t.dragTo(800.f, 500.f);
    t.frames(3);
    EXPECT_EQ(g.player().state, PlayerState::Aiming);
    t.release();
    t.frame();
    EXPECT_EQ(g.player().state, PlayerState::Striking);
}

TEST(FlowWithoutCursorParking, ParkingThatWorksKeepsTheRealReading) {
    // Five frames of working parks must not trip the fallback.
    TestGame t;
    t.frames(5);
    EXPECT_FALSE(t.game->pointer->cursorParkingRefused());
}

// --- The mouse model of the windowed programs ---------------------------------

struct MouseFlow : ::testing::Test {
    TestGame t{PointerModel::Mouse};
    Game& g = *t.game;
    UserInterface& ui = g.ui();
    // Counts the starts of the button sound, one per fired button.
    unsigned clicks() { return g.sounds().sound(Sfx::Button).starts; }

    // Hovers for one frame, holds the button for one frame (buttons fire on the press), then
    // releases so the next press is new.
    void click(const Button& button, bool right = false) {
        t.pointer.moveTo(button.position.x, button.position.y);
        t.frame();  // hover first
        (right ? t.pointer.right : t.pointer.left) = true;
        t.frame();
        t.pointer.left = t.pointer.right = false;
        t.frame();
    }

    // A left press and release anywhere leave the title.
    void leaveTitle() {
        // The mouse stays where it is; a press and release anywhere leave the title.
        t.pointer.left = true;
        t.frame();
        t.pointer.left = false;
        t.frame();
    }
};

// Five frames of movement alone keep the title; the right button leaves it on the frame of its
// press. It is released before the click so that the click's right press is a new one.
TEST_F(MouseFlow, MovingTheMouseIsNoTapButEitherButtonIs) {
    t.pointer.moveTo(900.f, 300.f);
    t.frames(5);
    EXPECT_EQ(g.state, GameState::Title);
    t.pointer.right = true;
    t.frame();
    EXPECT_EQ(g.state, GameState::MainMenu);
    t.pointer.right = false;
    t.frame();
    click(*ui.playButton, true);
    EXPECT_EQ(g.state, GameState::Playing);
}

// Only the hovered button shows its hover cell. The press fires credits in that same frame with
// one click sound, and the release fires nothing more.
TEST_F(MouseFlow, AButtonLightsUnderTheMouseAndAPressShowsPressedAndClicksOnce) {
    leaveTitle();
    ASSERT_EQ(g.state, GameState::MainMenu);
    t.pointer.moveTo(ui.creditsButton->position.x, ui.creditsButton->position.y);
    t.frame();
    EXPECT_EQ(ui.creditsButton->shownCell(), Button::HoverCell);
    EXPECT_EQ(ui.playButton->shownCell(), Button::NormalCell);
    const unsigned clicksBefore = clicks();
    t.pointer.left = true;
    t.frame();
    EXPECT_EQ(g.state, GameState::Credits);
    EXPECT_EQ(clicks(), clicksBefore + 1);
    t.pointer.left = false;
    t.frame();
    EXPECT_EQ(g.state, GameState::Credits);
    EXPECT_EQ(clicks(), clicksBefore + 1) << "one click per press";
}

// The state is set by hand to the year-end screen. In the mouse model the press that leaves it
// goes straight on into a pull on the next frame, unlike the tap model, where a held press is not
// the bird's.
TEST_F(MouseFlow, APressHeldThroughTheYearEndStartsAPullAtOnce) {
    leaveTitle();
    click(*ui.playButton);
    ASSERT_EQ(g.state, GameState::Playing);
    g.state = GameState::YearCompleted;
    t.frames(3);
    t.pointer.moveTo(700.f, 450.f);
    t.pointer.left = true;
    t.frame();
    ASSERT_EQ(g.state, GameState::Playing);
    t.frame();
    EXPECT_EQ(g.player().state, PlayerState::Aiming) << "the same press goes on into a pull";
}

TEST_F(MouseFlow, TheGameOverBoardWantsAFreshPressAfterThreeSeconds) {
    // A press held from the start through 200 frames, past the 3 s mark, does not leave the board.
    // Only a release followed by a new press does.
    g.state = GameState::GameOver;
    t.pointer.moveTo(640.f, 360.f);
    t.pointer.left = true;
    t.frames(200);  // held since before the 3 s mark
    EXPECT_EQ(g.state, GameState::GameOver);
    t.pointer.left = false;
    t.frame();
    t.pointer.left = true;
    t.frame();
    EXPECT_EQ(g.state, GameState::MainMenu);
}

// Moves, a click and idle frames in the mouse model must leave the park count at zero.
TEST_F(MouseFlow, TheCursorIsNeverMoved) {
    t.pointer.moveTo(300.f, 200.f);
    t.frames(10);
    click(*ui.playButton);
    t.frames(10);
    EXPECT_EQ(t.pointer.parkCount, 0);
}

}  // namespace
