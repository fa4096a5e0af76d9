// SPDX-License-Identifier: MIT
// A program's frame loop reads Escape as the key's state in every frame, and
// on X11 that state is the whole desktop's: Escape typed into another program
// reaches this one too. Only the program made to quit on Escape quits, and
// only while its own window has focus. The window also closes once the
// player has answered yes to the exit question.
#include "app/Game.h"
#include "app/GameSession.h"
#include "app/Runner.h"
#include "support/DrawTargets.h"
#include "support/FixedStep.h"
#include "support/Gesture.h"
#include "support/ScriptedPointer.h"
#include "ui/UserInterface.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramFrame, EscapeClosesOnlyTheProgramMadeForItAndOnlyWhileItsWindowHasFocus) {
    HiddenWindow window(160, 90);
    WindowPointerDevice device(window);
    // The mouse model never moves the cursor, which the other tests share.
    GameSession session(window, device, PointerModel::Mouse, kSeed);
    session.load();
    PointerInput& pointer = *session.game().pointer;
    // The window's own start-up events come first.
    for (int i = 0; i < 3; ++i) runProgramFrame(Builds::Main, window, session, device, false, kFrameTime);

    const struct {
        const char* what;
        BuildSettings settings;
        bool focused;
        bool escapeHeld;
    } staysOpen[] = {
        {"pelikorn, Escape held in another program's window", Builds::Main, false, true},
        {"pelikorn with focus, Escape up", Builds::Main, true, false},
        {"pelikorn-640x360 with focus", Builds::Window640x360, true, true},
        {"pelikorn-1280x720 with focus", Builds::Window1280x720, true, true},
        {"pelikorn-1280x720-fullscreen with focus", Builds::Fullscreen1280x720, true, true},
    };
    for (const auto& c : staysOpen) {
        pointer.focused = c.focused;
        runProgramFrame(c.settings, window, session, device, c.escapeHeld, kFrameTime);
        EXPECT_TRUE(window.isOpen()) << c.what;
    }

    pointer.focused = true;
    runProgramFrame(Builds::Main, window, session, device, true, kFrameTime);
    EXPECT_FALSE(window.isOpen()) << "pelikorn with focus, Escape held";
}

// The game only says that the player quit; the frame loop closes the window.
TEST(ProgramFrame, YesToTheExitQuestionClosesTheWindowAfterThatFrame) {
    HiddenWindow window(160, 90);
    WindowPointerDevice mouse(window);  // the window's events
    ScriptedPointer finger;             // what the game reads
    GameSession session(window, finger, PointerModel::Mouse, kSeed);
    session.load();
    Game& game = session.game();
    UserInterface& ui = game.ui();
    auto frame = [&] { runProgramFrame(Builds::Window1280x720, window, session, mouse, false, kFrameTime); };
    // The window's own start-up events first; a hidden window may lose the focus.
    for (int i = 0; i < 3; ++i) frame();
    game.pointer->focused = true;
    perform(finger, Gesture::tap({900.f, 300.f}), frame);
    perform(finger, Gesture::tap(ui.quitButton->position), frame);
    ASSERT_EQ(game.state, GameState::ConfirmExit);
    perform(finger, Gesture::tap(ui.exitNoButton->position), frame);
    EXPECT_TRUE(window.isOpen()) << "no keeps the game";
    perform(finger, Gesture::tap(ui.quitButton->position), frame);
    finger.moveTo(ui.exitYesButton->position.x, ui.exitYesButton->position.y);
    finger.left = true;
    frame();
    EXPECT_TRUE(game.playerQuit());
    EXPECT_FALSE(window.isOpen()) << "yes ends the program";
}

}  // namespace
