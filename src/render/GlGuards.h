// SPDX-License-Identifier: MIT
#pragma once

// The GL state the renderer changes behind SFML's back, each held by one
// guard for as long as it lives.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/View.hpp>

#include <memory>

// Drawing on a target limited to a rectangle of its pixels (a GL scissor
// box). SFML leaves the scissor test alone, so draws and clears made while
// the guard lives change nothing outside the rectangle.
class PixelClip {
public:
    // Whether the driver offers the calls (the renderer draws plainly without).
    static bool available();

    PixelClip(sf::RenderTarget& target, const sf::IntRect& pixels);
    ~PixelClip();
    PixelClip(const PixelClip&) = delete;
    PixelClip& operator=(const PixelClip&) = delete;

    // Moves the box; draws after this are limited to the new rectangle.
    void moveTo(const sf::IntRect& pixels);

private:
    sf::RenderTarget& target;
};

// The target's view set to its own pixels, 1:1 from the top left; the
// game's view comes back when the guard goes.
class PixelView {
public:
    explicit PixelView(sf::RenderTarget& target);
    ~PixelView();
    PixelView(const PixelView&) = delete;
    PixelView& operator=(const PixelView&) = delete;

private:
    sf::RenderTarget& target;
    sf::View kept;
};

// SFML binds every texture under a short-lived context lock, and the first
// lock taken while none is held allocates its bookkeeping. Holding one lock
// for the renderer's life makes the later ones free, so drawing a frame does
// not allocate. Made while the target's own context is active, it borrows it.
class ContextHold {
public:
    explicit ContextHold(sf::RenderTarget& target);
    ~ContextHold();
    ContextHold(const ContextHold&) = delete;
    ContextHold& operator=(const ContextHold&) = delete;

private:
    struct Lock;
    std::unique_ptr<Lock> lock;
};
