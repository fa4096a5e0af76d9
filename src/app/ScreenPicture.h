// SPDX-License-Identifier: MIT
#pragma once

#include "kit/Entity.h"
#include "loading/TextureHandle.h"

// A fixed picture of a screen: its texture and the sprite that shows it.
struct ScreenPicture {
    TextureHandle texture;
    SpriteEntity entity;

    // Loads the picture and places it; centred pictures have their origin at
    // half their size, the others at their top-left corner.
    void setup(const std::string& name, sf::Vector2f position, bool centred, int layer,
               sf::Vector2f scale = {1.f, 1.f}) {
        texture.load(name);
        entity.setPicture(texture, true);
        entity.setPosition(position.x, position.y);
        if (centred) entity.sprite.setOrigin(entity.localSize() / 2.f);
        entity.sprite.setScale(scale);
        entity.layer = layer;
    }
};
