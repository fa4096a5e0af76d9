// SPDX-License-Identifier: MIT
#pragma once

#include "kit/Animation.h"
#include "kit/Entity.h"

#include <SFML/System/Vector2.hpp>

class PointerInput;
class SoundBank;
class TextureHandle;

// A tappable picture. The picture holds 2x2 cells: 0 the normal look, 1 lit
// while the mouse hovers, 2 pressed; the button shows one cell centred on its
// position, and that cell is also its hit area.
class Button {
public:
    // Cells of the picture, numbered like animation frames.
    static constexpr int NormalCell = 0;
    static constexpr int HoverCell = 1;
    static constexpr int PressedCell = 2;

    // clickSounds: the bank whose "button" effect clicks in the mouse model.
    // cellSize: the cell as the picture is drawn, which stays the hit area
    // when the picture is missing, so every button can still be pressed.
    Button(const TextureHandle& picture, PointerInput& input, float x, float y,
           SoundBank* clickSounds = nullptr, sf::Vector2f cellSize = {0.f, 0.f});
    // The animation points at the entity: a button stays where it was built.
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    // Shows the picture's top-left cell at the button's place; a texture
    // rectangle set before is not reset to the whole picture first.
    void setPicture(const TextureHandle& picture);

    // The pointer lies in the cell: left and top edges in, right and bottom out.
    bool containsPointer() const;
    // True while the pointer is on the button. In the mouse model it also
    // shows the hover and pressed cells and clicks.
    bool isHit();

    int shownCell() const { return animation.frame; }

    sf::Vector2f position;
    Animation animation;
    SpriteEntity entity;

private:
    void showCell(int cell);
    bool isHitWithMouse();

    PointerInput* input;
    SoundBank* clickSounds;
    sf::Vector2f cellSize;
};
