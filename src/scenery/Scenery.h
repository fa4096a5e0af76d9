// SPDX-License-Identifier: MIT
#pragma once

#include "kit/Entity.h"
#include "loading/TextureHandle.h"

#include <array>

class DrawLayers;

// Three translucent clouds drifting left at different speeds; each comes back
// at the right edge once it has left the view on the left.
class CloudLayer {
public:
    static constexpr int CloudCount = 3;
    static constexpr float WrapX = 1400.f;     // where a cloud comes back
    static constexpr float LeaveX = -150.f;    // at or beyond this it has left the view
    static constexpr float SpeedStep = 8.f;    // cloud i drifts at (i + 0.5) x this

    CloudLayer();
    void update(float dt);
    void draw(DrawLayers& layers);
    void reset();

    std::array<TextureHandle, CloudCount> textures;
    // The sprites' positions are the clouds' positions.
    std::array<SpriteEntity, CloudCount> sprites;
    std::array<sf::Vector2f, CloudCount> startPositions;
};

// A tree that leans slowly about its foot and back, then snaps upright.
class BackgroundTree {
public:
    static constexpr float LeanRate = 2.f;      // degrees per second, whatever the speed
    static constexpr float TurnClock = 4.f;     // the lean turns back here
    static constexpr float CycleClock = 8.f;    // and the cycle starts over here

    BackgroundTree(sf::Vector2f position, float scale, float swaySpeed);
    void update(float dt);
    void draw(DrawLayers& layers);
    void reset();

    TextureHandle texture;
    SpriteEntity sprite;
    sf::Vector2f position;
    sf::Vector2f scale;
    float swayAngle = 0.f;
    float swayClock = 0.f;
    float swaySpeed;
};

// The backdrop of the play field: sky, ground, clouds, trees and the
// translucent water laid over everything that stands in the pond.
class Scenery {
public:

    Scenery();
    // Clouds, then the left tree, then the right tree.
    void update(float dt);
    void draw(DrawLayers& layers);
    // Clouds and trees back to where they started (a new game keeps them).
    void reset();

    TextureHandle groundTexture;
    SpriteEntity ground;
    TextureHandle skyTexture;
    SpriteEntity sky;
    TextureHandle waterTexture;
    SpriteEntity water;
    CloudLayer clouds;
    BackgroundTree leftTree;
    BackgroundTree rightTree;
};
