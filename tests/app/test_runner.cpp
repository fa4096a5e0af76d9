// SPDX-License-Identifier: MIT
// A program's frame loop reads Escape as the key's state in every frame, and
// on X11 that state is the whole desktop's: Escape typed into another program
// reaches this one too. A press shorter than a frame is up again before the
// frame reads the state; it reaches the window as a key event instead. Only
// the program made to quit on Escape quits, and only while its own window has
// focus.
#include "app/Game.h"
#include "app/GameSession.h"
#include "app/Runner.h"
#include "support/DrawTargets.h"
#include "support/FixedStep.h"
#include "support/Gesture.h"
#include "support/ScriptedPointer.h"
#include "ui/UserInterface.h"

#include <SFML/Window/Event.hpp>
#include <gtest/gtest.h>

namespace {

sf::Event keyPressed(sf::Keyboard::Key key) {
    sf::Event event;
    event.type = sf::Event::KeyPressed;
    // Every other field zero: SFML 2.6 adds the scancode that 2.5 lacks.
    event.key = sf::Event::KeyEvent{};
    event.key.code = key;
    return event;
}

TEST(ProgramFrame, EscapeClosesOnlyTheProgramMadeForItAndOnlyWhileItsWindowHasFocus) {
    // How the press reaches the frame: still held when the frame reads the
    // key, or only as the window's event of a press that fell between frames.
    enum class Press { None, Held, BetweenFrames, OtherKeyBetweenFrames };
    const struct {
        const char* what;
        BuildSettings settings;
        bool focused;
        Press press;
        bool closes;
    } cases[] = {
        {"pelikorn with focus, Escape held", Builds::Main, true, Press::Held, true},
        {"pelikorn with focus, Escape pressed and let go between two frames", Builds::Main, true,
         Press::BetweenFrames, true},
        {"pelikorn with focus, another key between two frames", Builds::Main, true, Press::OtherKeyBetweenFrames,
         false},
        {"pelikorn with focus, Escape up", Builds::Main, true, Press::None, false},
        {"pelikorn, Escape held in another program's window", Builds::Main, false, Press::Held, false},
        {"pelikorn-640x360 with focus, Escape held", Builds::Window640x360, true, Press::Held, false},
        {"pelikorn-640x360 with focus, Escape between two frames", Builds::Window640x360, true,
         Press::BetweenFrames, false},
        {"pelikorn-1280x720 with focus, Escape held", Builds::Window1280x720, true, Press::Held, false},
        {"pelikorn-1280x720 with focus, Escape between two frames", Builds::Window1280x720, true,
         Press::BetweenFrames, false},
        {"pelikorn-1280x720-fullscreen with focus, Escape held", Builds::Fullscreen1280x720, true, Press::Held,
         false},
        {"pelikorn-1280x720-fullscreen with focus, Escape between two frames", Builds::Fullscreen1280x720, true,
         Press::BetweenFrames, false},
    };
    for (const auto& c : cases) {
        HiddenWindow window(160, 90);
        WindowPointerDevice device(window);
        // The mouse model never moves the cursor, which the other tests share.
        GameSession session(window, device, PointerModel::Mouse, kSeed);
        session.load();
        PointerInput& pointer = *session.game().pointer;
        // The window's own start-up events come first.
        for (int i = 0; i < 3; ++i) runProgramFrame(c.settings, window, session, device, false, kFrameTime);
        pointer.focused = c.focused;

        if (c.press == Press::BetweenFrames || c.press == Press::OtherKeyBetweenFrames)
            handleWindowEvent(c.settings,
                              keyPressed(c.press == Press::BetweenFrames ? sf::Keyboard::Escape : sf::Keyboard::Space),
                              window, pointer, device);
        runProgramFrame(c.settings, window, session, device, c.press == Press::Held, kFrameTime);
        EXPECT_EQ(!window.isOpen(), c.closes) << c.what;
    }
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
