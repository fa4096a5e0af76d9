// SPDX-License-Identifier: MIT
#include "scenery/Scenery.h"

#include "kit/DrawLayers.h"
#include "app/Layers.h"
#include "manifest/AssetNames.h"

#include <string>

namespace {
// The view's bottom-right corner, the anchor for the ground and water pictures.
const sf::Vector2f kViewBottomRight{1280.f, 720.f};
// The ground picture's far bank lines up with the trees' feet from here.
const sf::Vector2f kGroundOrigin{1280.f, 462.f};
// Alpha 153 of 255, so the water veil is about 60% opaque.
const sf::Color kWaterColour{255, 255, 255, 153};
const sf::Color kCloudColour{255, 255, 255, 100};
// The same x as CloudLayer::WrapX. With the spacing below, the clouds start at (1400, 100), (800,
// 150) and (0, 200).
const sf::Vector2f kFirstCloud{1400.f, 100.f};
// Each later cloud starts this far left of and below the one before.
const sf::Vector2f kCloudSpacing[CloudLayer::CloudCount] = {{0.f, 0.f}, {-600.f, 50.f}, {-1400.f, 100.f}};

const sf::Vector2f kLeftTreeFoot{315.f, 420.f};
constexpr float kLeftTreeScale = 0.4f;
constexpr float kLeftTreeSpeed = 1.f;
const sf::Vector2f kRightTreeFoot{1015.f, 400.f};
constexpr float kRightTreeScale = 0.6f;
constexpr float kRightTreeSpeed = 3.f;
}  // namespace

CloudLayer::CloudLayer() {
    for (int i = 0; i < CloudCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        textures[index].load(assets::Clouds[index]);
        SpriteEntity& cloud = sprites[index];
        cloud.setPicture(textures[index], true);
        cloud.sprite.setColor(kCloudColour);
        // The origin is the cloud's centre, so LeaveX and WrapX are tested against its middle.
        cloud.sprite.setOrigin(cloud.localSize() / 2.f);
        startPositions[index] = kFirstCloud + kCloudSpacing[index];
    }
    reset();
}

void CloudLayer::update(float dt) {
    for (int i = 0; i < CloudCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        SpriteEntity& cloud = sprites[index];
        // Cloud i moves at (i + 0.5) x 8 units per second: 4, 12 and 20. At dt 0.016 the fastest
        // moves 0.32 units.
        const sf::Vector2f drift{(static_cast<float>(i) + 0.5f) * SpeedStep * dt, 0.f};
        cloud.sprite.setPosition(cloud.getPosition() - drift);
        // x jumps back to WrapX, dropping any overshoot past LeaveX, and y returns to the cloud's
        // own starting height.
        if (cloud.getPosition().x <= LeaveX) cloud.setPosition(WrapX, startPositions[index].y);
    }
}

void CloudLayer::draw(DrawLayers& layers) {
    for (const SpriteEntity& cloud : sprites) layers.push(cloud);
}

void CloudLayer::reset() {
    // sprites and startPositions have the same length, so each sprite returns to its own start.
    for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i].sprite.setPosition(startPositions[i]);
}

// sprite is built from texture, which works because texture is declared before it in the class.
BackgroundTree::BackgroundTree(sf::Vector2f position, float scale, float swaySpeed)
    : texture(assets::Tree), sprite(texture), position(position), scale(scale, scale),
      swaySpeed(swaySpeed) {
    sprite.sprite.setPosition(position);
    // Sway about the foot: the middle of the bottom edge.
    sprite.sprite.setOrigin(sprite.localSize().x * 0.5f, sprite.localSize().y);
    sprite.sprite.setScale(this->scale);
    reset();
}

void BackgroundTree::update(float dt) {
    // The clock runs at swaySpeed times real time, but the lean does not. At speed 1 the tree
    // leans 8 degrees over 4 s and comes back over 4 s. At speed 3 each half lasts about 1.33 s
    // and the lean reaches about 2.67 degrees.
    swayClock += swaySpeed * dt;
    // At exactly TurnClock both steps apply and cancel.
    if (swayClock >= 0.f && swayClock <= TurnClock) swayAngle += LeanRate * dt;
    if (swayClock >= TurnClock) swayAngle -= LeanRate * dt;
    // The angle is forced to 0 at the cycle's end, so any leftover lean from uneven dt steps is
    // dropped.
    if (swayClock >= CycleClock) {
        swayClock = 0.f;
        swayAngle = 0.f;
    }
    sprite.sprite.setRotation(swayAngle);
}

void BackgroundTree::draw(DrawLayers& layers) { layers.push(sprite); }

void BackgroundTree::reset() {
    swayAngle = 0.f;
    swayClock = 0.f;
    sprite.sprite.setRotation(0.f);
}

// Each sprite is built from the texture initialised just before it, in declaration order.
Scenery::Scenery()
    : groundTexture(assets::GroundAndWater), ground(groundTexture),
      skyTexture(assets::Sky), sky(skyTexture),
      waterTexture(assets::WaterVeil), water(waterTexture),
      leftTree(kLeftTreeFoot, kLeftTreeScale, kLeftTreeSpeed),
      rightTree(kRightTreeFoot, kRightTreeScale, kRightTreeSpeed) {
    ground.sprite.setPosition(kViewBottomRight);
    // That point of the ground picture lands on the view's bottom-right corner.
    ground.sprite.setOrigin(kGroundOrigin);
    ground.layer = layers::Ground;

    sky.sprite.setPosition(0.f, 0.f);
    sky.layer = layers::Sky;

    // Bottom-right corner on the view's bottom-right corner, whatever its size.
    water.sprite.setPosition(kViewBottomRight);
    // Using the full texture size as the origin puts the picture's bottom-right pixel on the
    // anchor.
    water.sprite.setOrigin(water.textureSize());
    water.sprite.setColor(kWaterColour);
    water.layer = layers::WaterVeil;
}

void Scenery::update(float dt) {
    clouds.update(dt);
    leftTree.update(dt);
    rightTree.update(dt);
}

void Scenery::draw(DrawLayers& layers) {
    // Each sprite carries the layer set in the constructor. Clouds and trees push their own
    // sprites after these.
    layers.push(sky);
    layers.push(ground);
    layers.push(water);
    clouds.draw(layers);
    leftTree.draw(layers);
    rightTree.draw(layers);
}

// Ground, sky and water never move, so only the clouds and trees are reset.
void Scenery::reset() {
    clouds.reset();
    leftTree.reset();
    rightTree.reset();
}
