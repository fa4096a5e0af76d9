// SPDX-License-Identifier: MIT
#pragma once

#include "app/BuildSettings.h"
#include "app/GameSession.h"
#include "input/PointerInput.h"
#include "loading/AssetPreloader.h"
#include "loading/LoadingHeap.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <functional>
#include <memory>
#include <optional>

// Top-left corner of a window of this size centred on the desktop.
sf::Vector2i centredOnDesktop(const sf::VideoMode& desktop, sf::Vector2u windowSize);

// The steps of start-up, in the order they end.
enum class StartUpStep {
    WindowOpen,          // the window and its icon
    LoadingScreenShown,  // the Game with its sounds and music, the loading frame shown
    Loaded,              // fonts, pictures and every game object; loading's heap given back
};

// How a program starts. The programs take the defaults; the benchmarks turn
// the preloader and the loading heap off to measure what each saves, time
// the steps, and drive the game with a scripted pointer.
struct StartUpOptions {
    bool preload = true;      // pictures and sounds decoded on workers while the window opens
    bool loadingHeap = true;  // the allocator tuned for loading (LoadingHeap)
    std::optional<unsigned> seed;       // the random numbers' seed: the time when none
    PointerDevice* pointer = nullptr;   // what the game reads: the window's mouse when none
    std::function<void(StartUpStep)> stepDone;
};

// What start-up leaves standing for the frame loop, torn down in the reverse
// order: the game before its window, the preloader last.
struct StartedGame {
    std::optional<AssetPreloader> preloader;
    sf::RenderWindow window;
    std::optional<WindowPointerDevice> mouse;
    std::optional<GameSession> session;
};

// A program's start-up: the asset folder, the audio device, the preloader,
// the window, the loading screen and the game loaded, on its title.
std::unique_ptr<StartedGame> startGame(const BuildSettings& settings, const StartUpOptions& options = {});

// Starts the game, runs the frame loop until the window closes and returns
// the exit code.
int runGame(const BuildSettings& settings);

// One pass of a program's frame loop: the window's events, the Escape key as
// read from the keyboard this frame, the mouse, then the session's frame; the
// window closes once the player has quit. Escape closes only a program made
// to quit on it, and only while its window has focus: a polled key is the
// whole desktop's. A press that falls between two frames reaches it as the
// window's key event.
void runProgramFrame(const BuildSettings& settings, sf::RenderWindow& window, GameSession& session,
                     WindowPointerDevice& device, bool escapeHeld, float dt);

// One of the window's events, as the frame loop takes it: closing, focus,
// an Escape key press, a mouse press.
void handleWindowEvent(const BuildSettings& settings, const sf::Event& event, sf::Window& window,
                       PointerInput& pointer, WindowPointerDevice& device);
