// SPDX-License-Identifier: MIT
#pragma once

#include "input/PointerInput.h"
#include "manifest/AssetNames.h"

#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/WindowStyle.hpp>

class GameSession;

namespace sf {
class Event;
class Window;
}  // namespace sf

// What sets the four programs apart; everything else is the same game.
struct BuildSettings {
    unsigned width;   // 0: the desktop size
    unsigned height;
    sf::Uint32 style;
    bool escapeCloses;
    PointerModel pointerModel;
};

namespace Builds {
constexpr BuildSettings Main{0, 0, sf::Style::Fullscreen, true, PointerModel::Tap};
constexpr BuildSettings Window640x360{640, 360, sf::Style::Default, false, PointerModel::Mouse};
constexpr BuildSettings Window1280x720{1280, 720, sf::Style::Default, false, PointerModel::Mouse};
constexpr BuildSettings Fullscreen1280x720{1280, 720, sf::Style::Fullscreen, false,
                                           PointerModel::Mouse};
}  // namespace Builds

// The window's icon, a square picture of this size.
constexpr const char* WindowIconName = assets::WindowIcon;
constexpr unsigned WindowIconSize = 64;

// Top-left corner of a window of this size centred on the desktop.
sf::Vector2i centredOnDesktop(const sf::VideoMode& desktop, sf::Vector2u windowSize);

// Opens the window, runs the frame loop until it closes, returns the exit code.
int runGame(const BuildSettings& settings);

// One pass of a program's frame loop: the window's events, the Escape key as
// read from the keyboard this frame, the mouse, then the session's frame.
// Escape closes only a program made to quit on it, and only while its window
// has focus: a polled key is the whole desktop's. A press that falls between
// two frames reaches it as the window's key event.
void runProgramFrame(const BuildSettings& settings, GameSession& session, WindowPointerDevice& device,
                     bool escapeHeld, float dt);

// One of the window's events, as the frame loop takes it: closing, focus,
// an Escape key press, a mouse press.
void handleWindowEvent(const BuildSettings& settings, const sf::Event& event, sf::Window& window,
                       PointerInput& pointer, WindowPointerDevice& device);
