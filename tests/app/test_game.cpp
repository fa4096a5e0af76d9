// SPDX-License-Identifier: MIT
#include "app/Game.h"
#include "kit/DrawLayers.h"
#include "support/DrawTargets.h"
#include "support/ScopedAssetFolder.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace {

// The constructor alone queues the loading screen on layer 0, with the title first so the logo
// draws over it. On a 1280x720 picture the title is centred at (640, 360), with its origin at half
// its own size so the centre lands there. The logo sits lower, at y 580.
TEST(Game, TheConstructorQueuesTheLoadingScreenTitleThenLogo) {
    OffscreenPicture picture(1280, 720);
    DrawLayers layers(picture);
    ScriptedPointer pointer;
    Game game(layers, pointer);
    const auto& layer0 = layers.queued(0);
    ASSERT_EQ(layer0.size(), 2u);
    EXPECT_EQ(layer0[0], &game.title.entity.sprite);
    EXPECT_EQ(layer0[1], &game.logo.entity.sprite);
    EXPECT_EQ(game.title.entity.getPosition(), sf::Vector2f(640, 360));
    EXPECT_EQ(game.title.entity.sprite.getOrigin(), game.title.entity.localSize() / 2.f);
    EXPECT_EQ(game.logo.entity.getPosition(), sf::Vector2f(640, 580));
    layers.flush();
}

// TestGame runs the whole load. The load ends on the title, unmuted, on tutorial page 1, with the
// cursor parked exactly once. Parking alone does not arm a click: clickArmed is still false after
// the load and turns true only in the first update, when the pointer reads the parked corner with
// no press held.
TEST(Game, LoadEndsOnTheTitleWithTheCursorParkedSoTheFirstUpdateArms) {
    TestGame t;
    EXPECT_EQ(t.game->state, GameState::Title);
    EXPECT_FALSE(t.game->muted);
    EXPECT_EQ(t.game->tutorialPage, 1);
    EXPECT_EQ(t.pointer.parkCount, 1);
    EXPECT_FALSE(t.game->clickArmed);
    t.game->update(kFrameTime);
    EXPECT_TRUE(t.game->clickArmed);
}

// The egg counter is drawn at a third of its size in the bottom-left area, at (0, 650). The
// game-over screen keeps its origin at its top-left corner. The yes/no dialog starts near the
// centre, at (640, 375). The score board sits near the top-left corner.
TEST(Game, ScreenPicturesAreSetUpAtTheirPlaces) {
    TestGame t;
    Game& g = *t.game;
    EXPECT_EQ(g.eggCounter.entity.getScale(), sf::Vector2f(0.3333f, 0.3333f));
    EXPECT_EQ(g.eggCounter.entity.getPosition(), sf::Vector2f(0, 650));
    EXPECT_EQ(g.gameOverScreen.entity.sprite.getOrigin(), sf::Vector2f(0, 0));
    EXPECT_EQ(g.yesNoDialog.entity.getPosition(), sf::Vector2f(640, 375));
    EXPECT_EQ(g.scoreBoard.entity.getPosition(), sf::Vector2f(130, 70));
    for (const ScreenPicture& page : g.tutorialPages)
        EXPECT_EQ(page.entity.getPosition(), sf::Vector2f(640, 360));
}

// ASSERT_GE rather than ASSERT_EQ, since the title frame may queue more after these two; only
// their order at the front is checked.
TEST(Game, TheTitleShowsTitlePictureWithTheLogoOnTop) {
    TestGame t;
    t.queueFrame();
    const auto& layer0 = t.layers.queued(0);
    ASSERT_GE(layer0.size(), 2u);
    EXPECT_EQ(layer0[0], &t.game->title.entity.sprite);
    EXPECT_EQ(layer0[1], &t.game->logo.entity.sprite);
    t.layers.flush();
}

// In the tap model, every frame with no press held parks the cursor at (0, 0). From the load's one
// park: a stray move and one frame make two parks and the pointer reads (0, 0). Three frames with
// a held press add no park and leave the click unarmed.
TEST(Game, TapModelParksTheCursorWheneverNoPressIsHeld) {
    TestGame t;
    const int parkedAtLoad = t.pointer.parkCount;
    t.pointer.moveTo(300, 300);  // the mouse strays without a press
    t.frame();
    EXPECT_EQ(t.pointer.parkCount, parkedAtLoad + 1);
    EXPECT_EQ(t.pointer.pixel, sf::Vector2i(0, 0));

    t.press(300, 300);
    t.frames(3);
    EXPECT_EQ(t.pointer.parkCount, parkedAtLoad + 1) << "a held press is not parked";
    EXPECT_FALSE(t.game->clickArmed) << "the pointer no longer reads (0, 0)";

    // Losing focus counts as no press held even with the button down. Each of the next two frames
    // parks (load + 1 + 2 = load + 3), and the (0, 0) reading arms the click.
    t.game->pointer->focused = false;  // focus lost with the button still down
    t.frames(2);
    EXPECT_EQ(t.pointer.parkCount, parkedAtLoad + 3);
    EXPECT_TRUE(t.game->clickArmed) << "an unfocused window reads (0, 0)";
}

// The mouse model never parks, not even during the load, so the pointer keeps (500, 500). A click
// is armed whenever no button is held, whatever the position.
TEST(Game, MouseModelNeverMovesTheCursorAndArmsWhenNothingIsHeld) {
    TestGame t(PointerModel::Mouse);
    EXPECT_EQ(t.pointer.parkCount, 0);
    t.pointer.moveTo(500, 500);
    t.frame();
    EXPECT_EQ(t.pointer.parkCount, 0);
    EXPECT_EQ(t.pointer.pixel, sf::Vector2i(500, 500));
    EXPECT_TRUE(t.game->clickArmed);
    // clickArmed is cleared by hand so the next frame shows whether a held right button arms it
    // again; it must not.
    t.game->clickArmed = false;
    t.pointer.right = true;
    t.frame();
    EXPECT_FALSE(t.game->clickArmed) << "a held press does not arm";
}

// -1, 11 and 99 lie outside the game's states. Drawing any of them must queue nothing on any
// layer, so a bad state value blanks the screen rather than crashing.
TEST(Game, AnUnknownStateDrawsNothingAndDoesNotCrash) {
    TestGame t;
    for (int state : {-1, 11, 99}) {
        t.game->state = state;
        t.queueFrame(0.5f);
        EXPECT_EQ(t.layers.queuedCount(), 0u) << state;
        t.layers.flush();
    }
}

// startNewGame only resets the counters: the game-over timer, the years and the difficulty years.
// The state, the mute flag and the tutorial page survive it, so a caller has to set the state
// itself.
TEST(Game, StartNewGameResetsTheCountersButNotStateMuteOrPage) {
    TestGame t;
    Game& g = *t.game;
    g.state = GameState::Paused;
    g.muted = true;
    g.tutorialPage = 4;
    g.gameOverTimer = 2.f;
    g.yearsPassed = 3;
    g.startNewGame();
    EXPECT_EQ(g.state, GameState::Paused);
    EXPECT_TRUE(g.muted);
    EXPECT_EQ(g.tutorialPage, 4);
    EXPECT_EQ(g.gameOverTimer, 0.f);
    EXPECT_EQ(g.yearsPassed, 0);
    EXPECT_EQ(g.difficultyYears(), 0.f);
}

// With no assets, no texture is usable and the title's size is (0, 0). Presses and releases over
// 10 frames each, on the title and in play, must still run without failing.
TEST(Game, AnEmptyAssetFolderStillLoadsAndRuns) {
    ScopedAssetFolder empty;
    TestGame t;
    EXPECT_FALSE(t.game->title.texture.usable());
    for (int state : {GameState::Title, GameState::Playing}) {
        t.game->state = state;
        t.press(600, 400);
        t.frames(10, 0.05f);
        t.release();
        t.frames(10, 0.05f);
    }
    EXPECT_EQ(t.game->title.entity.localSize(), sf::Vector2f(0, 0));
}

}  // namespace
