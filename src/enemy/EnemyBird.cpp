// SPDX-License-Identifier: MIT
#include "enemy/EnemyBird.h"

#include "effects/ParticleSystem.h"
#include "kit/DrawLayers.h"
#include "kit/HitBox.h"
#include "ui/UserInterface.h"
#include "app/Layers.h"
#include "manifest/AssetNames.h"

#include <cmath>
#include <cstdlib>

namespace {
// Frames of the bird's sheet, each a looping pair.
constexpr int kFlyingFrame = 0;
constexpr int kKnockedFrame = 2;
constexpr int kEatingFrame = 4;
constexpr int kFramesPerPose = 2;
constexpr float kFlyingFramesPerSecond = 5.f;
constexpr float kFastFramesPerSecond = 10.f;

constexpr float kSpeedUpPerYear = 0.1f;  // each completed year: 10 % faster

// The figure of eight around home.
constexpr float kSwingX = 60.f;
constexpr float kSwingY = 100.f;
constexpr float kSwayDegrees = 5.f;
constexpr float kSwayRate = 10.f;
constexpr float kPhaseRate = 2.f;  // radians per scaled second
constexpr float kSinkRate = 5.f;   // dive units per scaled second, before the year factor
// The swoop begins low on the figure's right-hand loop, on its way down.
constexpr float kSwoopWindowSine = 0.5f;

// The swoop sweeps left and down over the nests.
constexpr float kSwoopSpeed = 200.f;
constexpr float kSwoopDepth = 200.f;

constexpr float kEntryPhase = -10.f;  // starts the approach at x = -350

// Knocked out of the sky.
constexpr float kKnockedSpeedShare = 0.4f;
constexpr float kFallAcceleration = 500.f;
constexpr float kTumbleRate = -75.f;  // degrees per radian of phase
constexpr int kFeatherCount = 100;
constexpr int kShortestKnockedWait = 7;
constexpr int kKnockedWaitSpread = 15;  // 7 to 21 scaled seconds
constexpr int kResetWaitSpread = 15;    // 0 to 14 scaled seconds

constexpr float kKnockPoints = 50.f;
constexpr float kFoodPoints = -100.f;

const sf::Vector2f kNowhere{0.f, 0.f};
}  // namespace

EnemyBird::EnemyBird(HitBoxRegistry& hitBoxes, ParticleSystem& particles, UserInterface& ui)
    : hitBox(hitBoxes.createEnemyBox()), particles(particles), ui(ui) {
    birdTexture.load(assets::EnemySheet);
    eggTexture.load(assets::HatchingSheet);

    constexpr float centre = FrameSize / 2.f;
    birdSprite.setPicture(birdTexture, true);
    birdSprite.sprite.setOrigin(centre, centre);
    birdSprite.sprite.setScale(SpriteScale, SpriteScale);
    birdSprite.layer = layers::Enemy;
    animation.entity = &birdSprite;
    animation.frameWidth = FrameSize;
    animation.frameHeight = FrameSize;
    animation.loop = true;
    showFlying();

    hitBox = HitBox::roundAt(position, BoxSide, true);

    // The carried egg is the first picture of the hatching sheet. Without the
    // sheet the sprite keeps no texture and is never queued.
    eggSprite.setPicture(eggTexture, false);
    eggSprite.sprite.setTextureRect({0, 0, FrameSize, FrameSize});
    eggSprite.sprite.setOrigin(centre, centre);
    eggSprite.sprite.setPosition(eggPoint);
    eggSprite.layer = layers::Enemy;

    reset();
}

void EnemyBird::update(float dt) {
    const float step = dt * yearFactor();
    animation.update(step);
    phase += kPhaseRate * step;
    switch (state) {
        case EnemyState::Hovering: updateHovering(step); break;
        case EnemyState::Knocked: updateKnocked(step); break;
        case EnemyState::Away: updateAway(step); break;
        case EnemyState::Eating: updateEating(step); break;
        case EnemyState::Entering: updateEntering(); break;
        case EnemyState::Diving: updateDiving(step); break;
    }
    birdSprite.sprite.setPosition(position);
    hitBox.position = position;
}

sf::Vector2f EnemyBird::figureOfEight() const {
    return {home.x + kSwingX * std::sin(phase), home.y + kSwingY * std::sin(2.f * phase) + dive};
}

void EnemyBird::sway() { birdSprite.sprite.setRotation(kSwayDegrees * std::sin(kSwayRate * phase)); }

void EnemyBird::updateHovering(float step) {
    // The year factor applies twice: to the step and to the rate.
    dive += yearFactor() * kSinkRate * step;
    if (dive >= DiveBottom) {
        dive = DiveBottom;
        if (std::sin(phase) > kSwoopWindowSine && std::sin(2.f * phase) < 0.f && mayAttack) {
            birdSprite.sprite.setScale(-SpriteScale, SpriteScale);  // face the nest
            state = EnemyState::Diving;
        }
    }
    position = figureOfEight();
    sway();
}

void EnemyBird::updateKnocked(float step) {
    velocity *= kKnockedSpeedShare;
    timer += step;
    if (timer > 0.f) {
        state = EnemyState::Away;
        timer = -static_cast<float>(kShortestKnockedWait + std::rand() % kKnockedWaitSpread);
        for (int i = 0; i < kFeatherCount; ++i) particles.spawnFeather(true, position.x, position.y);
    }
}

void EnemyBird::updateAway(float step) {
    timer += step;
    position += velocity * step;
    velocity.y += kFallAcceleration * step;
    birdSprite.sprite.setRotation(kTumbleRate * phase);
    if (timer > 0.f) {
        enter();
        timer = 0.f;
    }
}

void EnemyBird::updateEating(float step) {
    timer += step;
    position = figureOfEight();
    sway();
    if (timer > EatingTime) {
        timer = 0.f;
        state = EnemyState::Hovering;
        showFlying();
    }
}

void EnemyBird::updateEntering() {
    position = {home.x + kSwingX * phase, home.y + kSwingY * std::sin(2.f * phase)};
    if (position.x > 0.f) hitBox.active = true;
    if (position.x > home.x) {
        state = EnemyState::Hovering;
        showFlying();
    }
}

void EnemyBird::updateDiving(float step) {
    // Waits on the figure until it swings upwards, then sweeps down.
    if (std::sin(2.f * phase) < 0.f && timer == 0.f) {
        position = figureOfEight();
        return;
    }
    timer += step;
    const float t = timer;
    position = {home.x - kSwoopSpeed * t, home.y + kSwoopDepth * std::sin(-phase) + dive};
    eggPoint = position;
    if (t > GrabTime) {
        if (!carryingEgg) {
            grabbedEgg = true;
            carryingEgg = true;
            hitBox.active = false;
        }
        eggSprite.sprite.setPosition(eggPoint.x, eggPoint.y + CarriedEggDrop);
        eggSprite.sprite.setScale(CarriedEggScale, CarriedEggScale);
    }
    if (t > SwoopTime) {
        timer = 0.f;
        enter();
    }
}

void EnemyBird::enter() {
    state = EnemyState::Entering;
    phase = kEntryPhase;
    showFlying();
    birdSprite.sprite.setRotation(0.f);
    birdSprite.sprite.setScale(SpriteScale, SpriteScale);
    dive = 0.f;
    eggPoint = kNowhere;
    eggSprite.sprite.setScale(0.f, 0.f);
    grabbedEgg = false;
    carryingEgg = false;
}

void EnemyBird::showFlying() { animation.play(kFlyingFrame, kFramesPerPose, kFlyingFramesPerSecond); }

void EnemyBird::draw(DrawLayers& layers) {
    if (carryingEgg) layers.push(eggSprite);
    layers.push(birdSprite);
}

void EnemyBird::reset() {
    position = -home;
    birdSprite.sprite.setPosition(position);
    hitBox.position = position;
    dive = 0.f;
    eggPoint = kNowhere;
    eggSprite.sprite.setScale(0.f, 0.f);
    hitBox.active = false;
    state = EnemyState::Away;
    grabbedEgg = false;
    carryingEgg = false;
    mayAttack = true;
    timer = -static_cast<float>(std::rand() % kResetWaitSpread);
}

float EnemyBird::difficulty() const { return ui.completedYears(); }

float EnemyBird::yearFactor() const { return 1.f + difficulty() * kSpeedUpPerYear; }

void EnemyBird::hitByItem(float valueSign, float vx, float vy) {
    if (valueSign <= 0.f) {
        // A broken velocity would carry NaN into the fall.
        velocity = {std::isfinite(vx) ? vx : 0.f, std::isfinite(vy) ? vy : 0.f};
        state = EnemyState::Knocked;
        animation.play(kKnockedFrame, kFramesPerPose, kFastFramesPerSecond);
        hitBox.active = false;
        changeScore(kKnockPoints * yearFactor());
    } else {
        animation.play(kEatingFrame, kFramesPerPose, kFastFramesPerSecond);
        // The entering bird only changes its frames and flies on.
        if (state != EnemyState::Entering) state = EnemyState::Eating;
        changeScore(kFoodPoints * yearFactor());
    }
}

void EnemyBird::changeScore(float amount) {
    ui.score += amount;
    particles.spawnScore(amount, position.x, position.y);
    if (ui.score < 0.f) ui.score = 0.f;
}
