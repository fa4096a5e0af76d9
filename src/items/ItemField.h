// SPDX-License-Identifier: MIT
#pragma once

#include "kit/Animation.h"
#include "kit/Entity.h"
#include "kit/HitBox.h"
#include "loading/TextureHandle.h"

#include <SFML/System/Vector2.hpp>

#include <array>
#include <memory>
#include <vector>

class Colony;
class DrawLayers;
class EnemyBird;
class ParticleSystem;
class PlayerBird;
class SoundBank;

enum class ItemState { Appearing = -1, Floating = 0, Caught = 1, Held = 2, Swung = 3, Thrown = 4, Bounced = 5 };

// One of the five kinds: 0 to 2 are food (value sign +1), 3 and 4 harmful.
struct ItemKind {
    int index = 0;
    float valueSign = 1.f;
    float driftSpeed = 0.f;
    float scale = 0.35f;
    float opacity = 1.f;
};

class ItemField;

// Something drifting in the pond, riding the beak or flying through the air.
class Item {
public:
    // The sheet is cut into square frames; sizes come from these constants, not
    // from the loaded picture, so a missing sheet leaves the boxes working.
    static constexpr int FrameSize = 256;
    static constexpr float HitBoxShare = 0.9f;  // of the frame's on-screen size

    // An item kept aside for later spawns; start() puts it in the water.
    explicit Item(ItemField& field) : field(&field) {}
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Enters the water at (x, y) as a new item of this kind, drawing its
    // velocity and frame rate.
    void start(const ItemKind& itemKind, const TextureHandle& sheet, float x, float y);
    // One step; false once the item has fallen off the bottom of the screen.
    bool update(float dt);
    void keepInWater();

    sf::Vector2f position;
    sf::Vector2f velocity;
    const ItemKind* kind = nullptr;
    SpriteEntity sprite;
    Animation animation;
    HitBox hitBox;
    ItemState state = ItemState::Appearing;
    float timer = 0.f;

private:
    ItemField* field;
};

// Owns every item: spawns them, lets them drift and runs the catch-and-throw
// cycle with the player's bird and every collision test of the game.
class ItemField {
public:
    static constexpr std::size_t MaxItems = 12;
    static constexpr int KindCount = 5;

    ItemField(HitBoxRegistry& hitBoxes, Colony& colony, SoundBank& sounds, ParticleSystem& particles,
              EnemyBird& enemy, PlayerBird& bird);
    ItemField(const ItemField&) = delete;
    ItemField& operator=(const ItemField&) = delete;

    void update(float dt);
    void draw(DrawLayers& layers);
    void reset();

    void spawnItem();
    // Puts an item of the kind in the water at (x, y), taken from the spare
    // items; spawns and tests both come in this way.
    Item& addItem(int kind, float x, float y);
    void removeItem(int index);
    int countOfKind(int kind) const;

    float spawnTimer = 0.f;
    int pendingCatch = -1;
    std::array<ItemKind, KindCount> kinds;
    std::vector<std::unique_ptr<Item>> items;
    // Items removed from play, reused by the next spawns, so that play
    // allocates no items once the field exists.
    std::vector<std::unique_ptr<Item>> spareItems;
    TextureHandle sheet;

    SoundBank& sounds;
    ParticleSystem& particles;

    // How many times "pop" was started; a swing starts it only when it is not
    // already sounding.
    int popStarts = 0;

private:
    // One item's step and its part of the catch and throw; false ends the pass.
    bool stepItem(int index, float dt);
    void playPop();

    HitBoxRegistry& registry;
    Colony& colony;
    EnemyBird& enemy;
    PlayerBird& bird;
};
