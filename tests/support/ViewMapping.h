// SPDX-License-Identifier: MIT
#pragma once

#include "input/PointerInput.h"
#include "render/PixelRects.h"

#include <SFML/Graphics/View.hpp>

// How the game's 1280x720 view lands on a target of the given size, as the
// renderer reads it, without a display.
inline pixelRects::Mapping gameViewOn(unsigned width, unsigned height) {
    constexpr float viewWidth = PointerInput::ViewWidth;
    constexpr float viewHeight = PointerInput::ViewHeight;
    const sf::View view({viewWidth / 2.f, viewHeight / 2.f}, {viewWidth, viewHeight});
    return {view.getTransform(), {0, 0, static_cast<int>(width), static_cast<int>(height)}, {width, height}};
}
