// SPDX-License-Identifier: MIT
#pragma once

#include "input/PointerInput.h"
#include "manifest/AssetNames.h"

#include <SFML/Window/WindowStyle.hpp>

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
