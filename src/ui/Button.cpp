// SPDX-License-Identifier: MIT
#include "ui/Button.h"

#include "input/PointerInput.h"
#include "audio/SoundBank.h"
#include "loading/TextureHandle.h"

namespace {
// Cells are switched by the animation; the rate only needs to be non-zero,
// and with no frames to step through the cell holds.
constexpr float kCellSwitchFps = 100.f;
constexpr int kCellsPerRow = 2;
}  // namespace

Button::Button(const TextureHandle& picture, PointerInput& input, float x, float y,
               SoundBank* clickSounds, sf::Vector2f cellSize)
    : position(x, y), input(&input), clickSounds(clickSounds), cellSize(cellSize) {
    setPicture(picture);
}

void Button::setPicture(const TextureHandle& picture) {
    entity.setPicture(picture, false);
    const sf::Vector2f size = entity.textureSize();
    animation = Animation{};
    animation.entity = &entity;
    // A missing picture is 0x0: the cell is empty, so the button draws
    // nothing and no pointer can lie in it (the animation guards the 0 width).
    animation.frameWidth = static_cast<int>(size.x) / kCellsPerRow;
    animation.frameHeight = static_cast<int>(size.y) / kCellsPerRow;
    animation.loop = true;
    animation.play(0, 1, 0.f);
    entity.setPosition(position.x, position.y);
    entity.sprite.setOrigin(entity.localSize() / 2.f);
    entity.sprite.setScale(1.f, 1.f);
}

bool Button::containsPointer() const {
    sf::Vector2f cell = entity.localSize();
    if (cell.x <= 0.f || cell.y <= 0.f) cell = cellSize;
    const float left = position.x - cell.x / 2.f;
    const float top = position.y - cell.y / 2.f;
    const sf::Vector2f p = input->position();
    return left <= p.x && p.x < left + cell.x && top <= p.y && p.y < top + cell.y;
}

void Button::showCell(int cell) {
    animation.play(cell, 0, kCellSwitchFps);
}

bool Button::isHit() {
    if (input->pointerModel() == PointerModel::Mouse) return isHitWithMouse();
    if (containsPointer()) return true;
    showCell(NormalCell);
    return false;
}

bool Button::isHitWithMouse() {
    if (!containsPointer()) {
        showCell(NormalCell);
        return false;
    }
    if (!input->pressHeld()) {
        showCell(HoverCell);
        return false;
    }
    // Only a press that began while hovering looks pressed and clicks, once.
    if (animation.frame == HoverCell) {
        showCell(PressedCell);
        if (clickSounds) clickSounds->play(Sfx::Button);
    }
    return true;
}
