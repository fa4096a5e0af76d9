// SPDX-License-Identifier: MIT
#include "items/ItemField.h"

#include "audio/SoundBank.h"
#include "colony/Colony.h"
#include "effects/ParticleSystem.h"
#include "enemy/EnemyBird.h"
#include "kit/DrawLayers.h"
#include "kit/Geometry.h"
#include "player/PlayerBird.h"
#include "app/Layers.h"
#include "items/Pond.h"
#include "kit/Random.h"
#include "manifest/AssetNames.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// The water: the pond's circle between two walls, above its near edge.
constexpr float kWaterLeft = 400.f;
constexpr float kWaterRight = 1240.f;
constexpr float kWaterBottom = 680.f;

// Where new items appear: x 400..1231.6, y 430..677.5.
constexpr float kSpawnLeft = 400.f;
constexpr float kSpawnWidth = 840.f;
constexpr float kSpawnTop = 430.f;
constexpr float kSpawnHeight = 250.f;
constexpr float kSpawnInterval = 2.f;  // plus up to 1.99 s at random

// Nearer items, on nearer layers, grow.
constexpr float kDepthScaleDivisor = 600.f;
constexpr float kDepthScaleBase = 0.7f;

// From the catch until it is back in the water an item is drawn just over the
// bird's head: at its floating depth the head hid it in the beak, and the
// neck and the water covered it in flight.

constexpr float kCatchableAfter = 0.5f;
constexpr float kFadeInTime = 1.f;
const sf::Color kWaterTint{170, 210, 250};

constexpr float kGravity = 1000.f;
constexpr float kOffScreenY = 1000.f;
// A thrown item lands in the water inside this band (all edges strict).
constexpr float kLandTop = 596.f;
constexpr float kLandBottom = 720.f;
constexpr float kLandLeft = 400.f;
constexpr float kLandRight = 1280.f;
constexpr float kSplashRise = 16.f;

constexpr int kFrightenedByHarmFrame = 6;
constexpr int kDistractedByFoodFrame = 8;
constexpr float kFoodScreechPitch = 1.f;
constexpr float kHarmScreechPitch = 0.8f;
constexpr float kChirpSpread = 0.1f;
constexpr float kSplatSpread = 0.4f;
constexpr float kPopSpread = 0.4f;
constexpr float kSplashSpread = 0.2f;

constexpr int kHarmfulCan = 3;
constexpr int kHarmfulBottle = 4;
constexpr int kMaxCans = 3;
constexpr int kMaxBottles = 2;
constexpr std::size_t kHarmAfterItems = 3;  // this many items and none harmful: the next one is

sf::Uint8 alphaOf(float share) {
    return static_cast<sf::Uint8>(std::clamp(share * 255.f, 0.f, 255.f));
}

// rand() % range as a fraction: (rand() % range) / divisor.
}  // namespace

// --- Item ---------------------------------------------------------------------

void Item::start(const ItemKind& itemKind, const TextureHandle& sheet, float x, float y) {
    position = {x, y};
    kind = &itemKind;
    sprite = SpriteEntity();
    animation = Animation();
    state = ItemState::Appearing;
    timer = 0.f;
    sprite.setPicture(sheet, false);
    sprite.originMode = OriginMode::None;
    sprite.layer = 0;

    // Draw order matters: the velocity's two components, then the frame rate.
    const float vx = randomStep(200, 100.f) - 1.f;
    const float vy = randomStep(200, 100.f) - 1.f;
    velocity = {vx, vy};

    animation.entity = &sprite;
    animation.frameWidth = FrameSize;
    animation.frameHeight = FrameSize;
    animation.loop = true;
    animation.play(3 * itemKind.index, 2,
                   randomStep(100, 100.f) + vectorLength(velocity) * itemKind.driftSpeed / 100.f);

    sprite.setPosition(x, y);
    const float half = FrameSize / 2.f;
    sprite.sprite.setOrigin(half, half);
    sprite.sprite.setScale(itemKind.scale, itemKind.scale);

    const float side = HitBoxShare * FrameSize * itemKind.scale;
    hitBox = HitBox::roundAt(position, side, false);

    sprite.sprite.setColor({kWaterTint.r, kWaterTint.g, kWaterTint.b, 0});
}

bool Item::update(float dt) {
    switch (state) {
        case ItemState::Appearing:
            timer += dt;
            sprite.sprite.setColor({kWaterTint.r, kWaterTint.g, kWaterTint.b, alphaOf(timer * kind->opacity)});
            if (timer > kCatchableAfter) hitBox.active = true;
            if (timer > kFadeInTime) {
                sprite.sprite.setColor({kWaterTint.r, kWaterTint.g, kWaterTint.b, alphaOf(kind->opacity)});
                state = ItemState::Floating;
            }
            [[fallthrough]];
        case ItemState::Floating: {
            position += velocity * dt * kind->driftSpeed;
            keepInWater();
            const int depth = pond::layerAtDepth(position.y, layers::ItemFarthest, layers::ItemDepthSpan);
            sprite.layer = depth;
            const float scale = (static_cast<float>(depth) / kDepthScaleDivisor + kDepthScaleBase) * kind->scale;
            sprite.sprite.setScale(scale, scale);
            sprite.setPosition(position.x, position.y);
            break;
        }
        case ItemState::Caught:
            sprite.sprite.setScale(kind->scale, kind->scale);
            velocity = {0.f, 0.f};
            sprite.setPosition(position.x, position.y);
            sprite.sprite.setColor(sf::Color::White);
            break;
        case ItemState::Held:
        case ItemState::Swung:
            break;  // the field keeps them on the beak
        case ItemState::Thrown:
        case ItemState::Bounced:
            velocity.y += kGravity * dt;
            position += velocity * dt;
            sprite.setPosition(position.x, position.y);
            if (position.y > kOffScreenY) return false;
            if (state == ItemState::Thrown && position.y > kLandTop && position.y < kLandBottom &&
                position.x > kLandLeft && position.x < kLandRight) {
                field->particles.spawnSplash(position.x, position.y - kSplashRise, velocity.x, velocity.y);
                field->sounds.playVaried(Sfx::Splash, kSplashSpread);
                // It floats on along its flight direction at a random fraction of
                // a unit; a flight that somehow stopped dead stays still.
                const float length = vectorLength(velocity);
                const float fraction = randomStep(100, 1.f) + 1.f;
                velocity = length > 0.f ? velocity / length * fraction / 100.f : sf::Vector2f{0.f, 0.f};
                state = ItemState::Floating;
                animation.play(3 * kind->index, 2);
                sprite.sprite.setColor({kWaterTint.r, kWaterTint.g, kWaterTint.b, alphaOf(kind->opacity)});
            }
            break;
    }
    animation.update(dt);
    sprite.setPosition(position.x, position.y);
    hitBox.position = position;
    return true;
}

void Item::keepInWater() {
    // Off the circle: reflect the velocity off the edge and pull the item back.
    const sf::Vector2f fromCentre = position - pond::Centre;
    const float distance = vectorLength(fromCentre);
    if (distance > pond::Radius) {
        const float heading = vectorAngle(velocity);
        const float normal = vectorAngle(fromCentre);
        rotateVector(velocity, 180.f - 2.f * (heading - normal));
        position += fromCentre * (1.f - distance / pond::Radius);
    }
    if (position.x < kWaterLeft) {
        velocity.x = -velocity.x;
        position.x = kWaterLeft;
    } else if (position.x > kWaterRight) {
        velocity.x = -velocity.x;
        position.x = kWaterRight;
    }
    if (position.y > kWaterBottom) {
        velocity.y = -velocity.y;
        position.y = kWaterBottom;
    }
}

// --- ItemField ----------------------------------------------------------------

ItemField::ItemField(HitBoxRegistry& hitBoxes, Colony& colony, SoundBank& sounds, ParticleSystem& particles,
                     EnemyBird& enemy, PlayerBird& bird)
    : sounds(sounds), particles(particles), registry(hitBoxes), colony(colony), enemy(enemy), bird(bird) {
    sheet.load(assets::ItemSheet);
    // index, value sign, drift speed, scale, opacity
    kinds = {{{0, 1.f, 5.f, 0.35f, 0.85f},
              {1, 1.f, 40.f, 0.35f, 0.75f},
              {2, 1.f, 60.f, 0.35f, 0.85f},
              {3, -1.f, 5.f, 0.35f, 0.9f},
              {4, -1.f, 0.f, 0.35f, 0.9f}}};
    items.reserve(MaxItems);
    spareItems.reserve(MaxItems);
    for (std::size_t i = 0; i < MaxItems; ++i) spareItems.push_back(std::make_unique<Item>(*this));
}

void ItemField::update(float dt) {
    spawnTimer += dt;
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
        if (!stepItem(i, dt)) break;

    if (pendingCatch >= 0) {
        Item& caught = *items[static_cast<std::size_t>(pendingCatch)];
        caught.state = ItemState::Caught;
        caught.sprite.layer = layers::CarriedItem;
        bird.carrying = true;
        pendingCatch = -1;
    }

    if (spawnTimer > kSpawnInterval) {
        // Lowered even when the field is full.
        spawnTimer -= kSpawnInterval + randomStep(200, 100.f);
        spawnItem();
    }
}

bool ItemField::stepItem(int index, float dt) {
    Item& item = *items[static_cast<std::size_t>(index)];
    if (!item.update(dt)) {
        // Fallen off the screen: the items below wait for the next update.
        removeItem(index);
        return false;
    }

    const HitBox* beak = registry.headBox();
    const sf::Vector2f beakPoint = beak ? beak->position : bird.headPosition;
    const ItemKind& kind = *item.kind;
    switch (item.state) {
        case ItemState::Appearing:
        case ItemState::Floating: {
            if (!beak || !beak->active || !item.hitBox.active || bird.carrying) break;
            if (!HitBox::touches(*beak, item.hitBox)) break;
            // The nearest to the head wins; on a tie the one looked at first stays.
            if (pendingCatch < 0 ||
                vectorLength(item.position - bird.headPosition) <
                    vectorLength(items[static_cast<std::size_t>(pendingCatch)]->position - bird.headPosition))
                pendingCatch = index;
            break;
        }
        case ItemState::Caught:
            item.position = beakPoint;
            item.animation.play(3 * kind.index + 2, 1);
            item.sprite.setPosition(item.position.x, item.position.y);
            if (bird.state == PlayerState::Idle) item.state = ItemState::Held;
            break;
        case ItemState::Held:
            item.position = beakPoint;
            item.sprite.setPosition(item.position.x, item.position.y);
            if (bird.state == PlayerState::Striking) {
                // Flung at 2.2 times the strike vector.
                item.velocity = bird.pull * (bird.carryStrikeFactor + 1.f);
                item.state = ItemState::Swung;
            }
            break;
        case ItemState::Swung:
            if (bird.state == PlayerState::Returning) {
                item.state = ItemState::Thrown;
                bird.carrying = false;
            } else {
                item.position = beakPoint;
                item.sprite.setPosition(item.position.x, item.position.y);
                playPop();
            }
            break;
        case ItemState::Thrown: {
            const int target = registry.firstTargetHit(item.hitBox);
            if (target >= 0) {
                if (colony.offerItem(target, kind.valueSign)) {
                    removeItem(index);
                    sounds.playVaried(Sfx::ChirpChirp, kChirpSpread);
                } else {
                    // Harm offered to a young bird: its siblings cheer the refusal.
                    if (kind.valueSign <= 0.f && target != 0) sounds.playVaried(Sfx::HappyChirps, kChirpSpread);
                    sounds.playVaried(Sfx::Splat, kSplatSpread);
                    item.state = ItemState::Bounced;
                    item.velocity = item.position - colony.nestPosition;
                }
                break;
            }
            const HitBox* enemyBox = registry.enemyBox();
            if (!enemyBox || !item.hitBox.active || !HitBox::touches(*enemyBox, item.hitBox)) break;
            enemy.hitByItem(kind.valueSign, item.velocity.x, item.velocity.y);
            if (kind.valueSign > 0.f) {
                colony.setIdleFrame(kDistractedByFoodFrame);
                sounds.playAtPitch(Sfx::EnemyScreech, kFoodScreechPitch);
                removeItem(index);
            } else {
                colony.setIdleFrame(kFrightenedByHarmFrame);
                sounds.playVaried(Sfx::Splat, kSplatSpread);
                sounds.playAtPitch(Sfx::EnemyScreech, kHarmScreechPitch);
                item.state = ItemState::Bounced;
                item.velocity = item.position - enemy.position;
            }
            break;
        }
        case ItemState::Bounced: break;
    }
    return true;
}

void ItemField::playPop() {
    // Restarting it every update would cut it to its first millisecond at a
    // high frame rate; let each pop finish, then start the next.
    // Whether the last pop still sounds depends on the sound card's clock, so
    // the skipped pop still takes its pitch's draw: the game's random numbers
    // (and so a replay) must not depend on how fast the machine runs.
    if (sounds.sound(Sfx::Pop).sound.getStatus() == sf::Sound::Playing) {
        static_cast<void>(std::rand());
        return;
    }
    sounds.playVaried(Sfx::Pop, kPopSpread);
    ++popStarts;
}

void ItemField::draw(DrawLayers& layers) {
    for (const auto& item : items) layers.push(item->sprite);
}

void ItemField::reset() {
    for (std::unique_ptr<Item>& item : items) spareItems.push_back(std::move(item));
    items.clear();  // keeps the capacity
    spawnTimer = 0.f;
    pendingCatch = -1;
}

void ItemField::spawnItem() {
    if (items.size() >= MaxItems) return;
    const float px = randomStep(100, 1.f);
    const float py = randomStep(100, 1.f);
    const int roll = std::rand() % 100;
    const float x = kSpawnLeft + px * kSpawnWidth / 100.f;
    const float y = kSpawnTop + py * kSpawnHeight / 100.f;

    const int cans = countOfKind(kHarmfulCan);
    const int bottles = countOfKind(kHarmfulBottle);
    int kind = 0;
    if (items.size() >= kHarmAfterItems && cans + bottles == 0)
        kind = roll < 60 ? kHarmfulCan : kHarmfulBottle;
    else if (roll < 15)
        kind = cans < kMaxCans ? kHarmfulCan : (bottles >= kMaxBottles ? 1 : kHarmfulBottle);
    else if (roll < 25)
        kind = bottles < kMaxBottles ? kHarmfulBottle : (cans < kMaxCans ? kHarmfulCan : 1);
    else if (roll < 50)
        kind = 2;
    else if (roll < 75)
        kind = 1;
    else
        kind = 0;
    addItem(kind, x, y);
}

Item& ItemField::addItem(int kind, float x, float y) {
    if (spareItems.empty()) spareItems.push_back(std::make_unique<Item>(*this));
    items.push_back(std::move(spareItems.back()));
    spareItems.pop_back();
    Item& item = *items.back();
    item.start(kinds[static_cast<std::size_t>(kind)], sheet, x, y);
    return item;
}

void ItemField::removeItem(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    // The beak cannot go on holding what is gone.
    const ItemState state = items[static_cast<std::size_t>(index)]->state;
    if (state == ItemState::Caught || state == ItemState::Held || state == ItemState::Swung) bird.carrying = false;
    spareItems.push_back(std::move(items[static_cast<std::size_t>(index)]));
    items.erase(items.begin() + index);  // keeps the order
    // The pending catch keeps naming the same item.
    if (pendingCatch > index)
        --pendingCatch;
    else if (pendingCatch == index)
        pendingCatch = -1;
}

int ItemField::countOfKind(int kind) const {
    return static_cast<int>(std::count_if(items.begin(), items.end(),
                                          [kind](const auto& item) { return item->kind->index == kind; }));
}
