// SPDX-License-Identifier: MIT
#include "colony/Colony.h"

#include "effects/ParticleSystem.h"
#include "kit/DrawLayers.h"
#include "kit/HitBox.h"
#include "ui/UserInterface.h"
#include "app/Layers.h"
#include "manifest/AssetNames.h"

#include <cmath>

namespace {
// Hatchlings.
constexpr float kWobbleSpeed = 0.5f;     // phase per second
constexpr float kWobbleFrequency = 10.f;  // radians of sine per unit of phase
constexpr float kWobbleDegrees = 15.f;
constexpr float kStartPhase = 10.f;
constexpr float kIdleFramesPerSecond = 5.f;
constexpr float kGrowFramesPerSecond = 5.f;
constexpr int kGrowFrameCount = 5;
constexpr float kGrownOriginY = 430.f;  // near the grown bird's feet
const sf::Vector2f kFlightTarget{140.f, 100.f};
constexpr float kFlightPause = 1.f;     // on the nest before it takes off
constexpr float kDepartedCoolDown = 2.f;
constexpr float kDeadCoolDown = 5.f;
constexpr float kFoodToGrowUp = 3.f;
constexpr float kFeedPoints = 100.f;
constexpr float kHarmPoints = -50.f;
constexpr float kGrownPoints = 500.f;

// Eggs and the hatch spot.
constexpr float kSpotFramesPerSecond = 5.f;
constexpr int kCrackingFrameCount = 6;  // 0..5: a whole egg cracking open
constexpr int kCrackFrameCount = 10;    // the whole hatching sequence, 0..9
constexpr float kGrowthPerSecond = 1.f / 6.f;  // the sliding egg grows by a third in 2 s
constexpr float kHatchSoundSpread = 0.2f;
const sf::Vector2f kMoveTargetOffset{5.f, 10.f};
const std::array<sf::Vector2f, Colony::SlotCount> kSlotOffsets = {
    {{-60.f, -40.f}, {10.f, 0.f}, {80.f, 40.f}}};
// The nest box: a strip a quarter of the nest high whose top lies this far
// below the top of the picture.
constexpr float kNestBoxDrop = 170.f;
constexpr float kNestBoxHeightShare = 0.25f;
constexpr std::size_t kRowCapacity = 32;

int roundHalfUp(float v) { return static_cast<int>(v + 0.5f); }
}  // namespace

// --- Hatchling -----------------------------------------------------------------

Hatchling::Hatchling(Colony& colony, HitBoxRegistry& hitBoxes, const TextureHandle& bodyPicture,
                     const TextureHandle& grownPicture, ParticleSystem& particles, UserInterface& ui,
                     SoundBank& sounds)
    : hitBox(hitBoxes.addTarget()), colony(colony), particles(particles), ui(ui), sounds(sounds) {
    body.setPicture(bodyPicture, true);
    bodyAnimation.entity = &body;
    bodyAnimation.frameWidth = BodyFrameSize;
    bodyAnimation.frameHeight = BodyFrameSize;
    bodyAnimation.loop = true;
    bodyAnimation.play(RestFrame, 2, 0.f);
    // From the frame size: a missing sheet leaves an empty rectangle.
    body.sprite.setOrigin(BodyFrameSize / 2.f, BodyFrameSize / 2.f);
    body.sprite.setScale(BodyScale, BodyScale);

    const float side = BodyFrameSize * BodyScale;
    hitBox = HitBox::roundAt(position, side, true);

    grownBird.setPicture(grownPicture, true);
    growAnimation.entity = &grownBird;
    growAnimation.frameWidth = GrownFrameWidth;
    growAnimation.frameHeight = GrownFrameHeight;
    growAnimation.loop = true;
    growAnimation.play(0, 1, 7.f);
    grownBird.sprite.setScale(growScale, growScale);
    grownBird.sprite.setOrigin(GrownFrameWidth / 2.f, kGrownOriginY);
    grownBird.layer = layers::GrownBird;

    hatch();
}

void Hatchling::placeAt(sf::Vector2f slotPosition) {
    position = slotPosition;
    body.sprite.setPosition(position);
    hitBox.position = position;
}

void Hatchling::showBodyFrame(int first, int count) { bodyAnimation.play(first, count); }

void Hatchling::hatch() {
    present = true;
    hitBox.active = true;
    stateTimer = 0.f;
    busy = false;
    wobblePhase = kStartPhase;
    state = HatchlingState::InNest;
    food = 0.f;
    // The frame rate stays: 0 until the first idle reset.
    showBodyFrame(RestFrame, 1);
    body.sprite.setRotation(std::sin(kWobbleFrequency * wobblePhase) * kWobbleDegrees);
}

void Hatchling::update(float dt) {
    wobblePhase += dt * kWobbleSpeed;
    stateTimer += dt;
    switch (state) {
        case HatchlingState::InNest:
            // Runs for an empty slot too, with nothing drawn.
            bodyAnimation.update(dt);
            body.sprite.setRotation(std::sin(kWobbleFrequency * wobblePhase) * kWobbleDegrees);
            if (stateTimer > IdleResetTime) {
                // Eating and every reaction last 1.5 s from when they were set.
                bodyAnimation.fps = kIdleFramesPerSecond;
                showBodyFrame(RestFrame, 1);
                stateTimer = 0.f;
            }
            body.sprite.setPosition(position);
            hitBox.position = position;
            break;
        case HatchlingState::GrowingUp:
            growAnimation.update(dt);
            if (growAnimation.frame == GrownFlightFrame) {
                stateTimer = -kFlightPause;
                state = HatchlingState::FlyingAway;
                grownBird.layer = layers::FlyingBird;
            }
            break;
        case HatchlingState::FlyingAway: updateFlight(); break;
        case HatchlingState::Departed:
            if (stateTimer > 0.f) {
                growAnimation.play(0, 1);
                grownBird.sprite.setScale(growScale, growScale);
                state = HatchlingState::InNest;
                food = 0.f;
                busy = false;
                colony.hatchlingsInNest -= 1;
                stateTimer = 0.f;
            }
            break;
        case HatchlingState::Dead:
            if (stateTimer > 0.f) {
                stateTimer = 0.f;
                state = HatchlingState::InNest;
                busy = false;
                colony.hatchlingsInNest -= 1;
            }
            break;
    }
}

void Hatchling::updateFlight() {
    flyDuration = 2.f;
    if (stateTimer > 0.f) {
        // A straight line to the corner, shrinking from full size to nothing.
        grownBird.sprite.setPosition(position + (kFlightTarget - position) * stateTimer / flyDuration);
        const float scale = (flyDuration - stateTimer) / flyDuration * growScale;
        grownBird.sprite.setScale(scale, scale);
    }
    if (stateTimer > flyDuration) {
        grownBird.sprite.setPosition(kFlightTarget);
        stateTimer = -kDepartedCoolDown;
        state = HatchlingState::Departed;
        sounds.play(Sfx::Point);
        ui.addPoints(kGrownPoints, false, kFlightTarget.x, kFlightTarget.y);
        colony.adults += 1;
    }
}

void Hatchling::growUp() {
    if (state != HatchlingState::InNest) return;
    grownBird.sprite.setPosition(position);
    // A new game may have cut the last flight short.
    grownBird.sprite.setScale(growScale, growScale);
    grownBird.layer = layers::GrownBird;
    present = false;
    busy = true;
    hitBox.active = false;
    growAnimation.play(0, kGrowFrameCount, kGrowFramesPerSecond);
    state = HatchlingState::GrowingUp;
    showBodyFrame(RestFrame, 1);
}

void Hatchling::feed(float valueSign) {
    if (state != HatchlingState::InNest) return;
    if (valueSign > 0.f) {
        showBodyFrame(EatingFrame, 2);
        stateTimer = 0.f;
        food += valueSign;
        return;
    }
    present = false;
    busy = true;
    hitBox.active = false;
    stateTimer = -kDeadCoolDown;
    state = HatchlingState::Dead;
    colony.setIdleFrame(AlarmFrame);
    for (int i = 0; i < FeathersOnDeath; ++i) particles.spawnFeather(false, position.x, position.y);
}

void Hatchling::draw(DrawLayers& layers) {
    switch (state) {
        case HatchlingState::InNest:
            if (present) layers.push(body);
            break;
        case HatchlingState::GrowingUp:
            if (present) layers.push(body);
            layers.push(grownBird);
            break;
        case HatchlingState::FlyingAway:
        case HatchlingState::Departed: layers.push(grownBird); break;
        case HatchlingState::Dead: break;
    }
}

// --- Colony --------------------------------------------------------------------

Colony::Colony(HitBoxRegistry& hitBoxes, UserInterface& ui, ParticleSystem& particles,
               const SoundBank& sharedSounds)
    : nestBox(hitBoxes.addTarget()), colonySounds(&sharedSounds), ui(ui), particles(particles) {
    bubbleTexture.load(assets::ThoughtBubble);
    nestTexture.load(assets::NestPieces);

    // The nest's size from the picture when it loaded, else from the art, so
    // the halves' origin and the nest box stay right without it.
    sf::Vector2f nestSize{static_cast<float>(NestPictureWidth), static_cast<float>(NestPictureHeight)};
    if (nestTexture.usable())
        nestSize = {static_cast<float>(nestTexture.get()->getSize().x),
                    static_cast<float>(nestTexture.get()->getSize().y)};
    const int halfWidth = roundHalfUp(nestSize.x / 2.f);
    const int height = roundHalfUp(nestSize.y);

    nestBack.setPicture(nestTexture, false);
    nestBack.sprite.setTextureRect({0, 0, halfWidth, height});
    nestBack.sprite.setPosition(nestPosition);
    nestBack.sprite.setOrigin(nestBack.localSize() / 2.f);
    nestBack.layer = layers::NestBack;

    nestFront.setPicture(nestTexture, false);
    nestFront.sprite.setTextureRect({halfWidth, 0, NestFrontWidth, height});
    nestFront.sprite.setPosition(nestPosition);
    nestFront.sprite.setOrigin(nestBack.sprite.getOrigin());
    nestFront.layer = layers::NestFront;

    const sf::Vector2f nestOnScreen = nestBack.globalSize();
    nestBox.position = nestPosition;
    nestBox.size = {nestOnScreen.x, nestOnScreen.y * kNestBoxHeightShare};
    nestBox.origin = {nestOnScreen.x / 2.f, nestOnScreen.y / 2.f - kNestBoxDrop};
    nestBox.round = false;
    nestBox.active = true;

    eggTexture.load(assets::HatchingSheet);
    hatchSpot.setPicture(eggTexture, true);
    hatchAnimation.entity = &hatchSpot;
    hatchAnimation.frameWidth = EggFrameSize;
    hatchAnimation.frameHeight = EggFrameSize;
    hatchAnimation.loop = true;
    hatchAnimation.play(0, kCrackingFrameCount, kSpotFramesPerSecond);
    hatchSpot.layer = layers::HatchSpotBase;
    hatchSpot.sprite.setPosition(eggStart);
    hatchSpot.sprite.setOrigin(EggFrameSize / 2.f, EggFrameSize / 2.f);
    hatchSpot.sprite.setScale(eggScale, eggScale);

    hatchlingTexture.load(assets::HatchlingSheet);
    growUpTexture.load(assets::GrowUpSheet);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = std::make_unique<Hatchling>(*this, hitBoxes, hatchlingTexture, growUpTexture, particles,
                                               ui, colonySounds);
        slots[i]->placeAt(nestPosition + kSlotOffsets[i]);
        slots[i]->body.layer = layers::HatchlingBase + static_cast<int>(i);
    }

    eggRow.reserve(kRowCapacity);
    reset();
}

void Colony::reset() {
    hatchlingsInNest = 0;
    // The spot first: addEgg puts an egg on an empty spot instead of in the
    // row, so a spot left empty by the last game would cost the new one an egg.
    moving = false;
    hatching = false;
    showSpotFrame(0);
    eggRow.clear();
    addEgg();
    addEgg();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Hatchling& slot = *slots[i];
        slot.hatch();
        // Every game starts alike: the eating loop holds its first frame
        // until the first idle reset.
        slot.bodyAnimation.fps = 0.f;
        slot.body.layer = layers::HatchlingBase + static_cast<int>(i);
        hatchlingsInNest += 1;
    }
    hatchSpot.sprite.setPosition(eggStart);
    hatchSpotScale = eggScale;
    hatchSpot.sprite.setScale(hatchSpotScale, hatchSpotScale);
    hatchSpot.layer = layers::Egg;
    moveTimer = 0.f;
    adults = 0;
    // The Game reads the count before the first update of the new game.
    eggsRemaining = countEggs();
}

void Colony::showSpotFrame(int frame) { hatchAnimation.play(frame, 1); }

void Colony::addEgg() {
    if (hatchAnimation.frame == EmptySpotFrame) {
        showSpotFrame(0);
    } else {
        SpriteEntity egg;
        egg.setPicture(eggTexture, false);
        egg.sprite.setTextureRect({0, 0, EggFrameSize, EggFrameSize});
        egg.sprite.setOrigin(EggFrameSize / 2.f, EggFrameSize / 2.f);
        egg.sprite.setScale(eggScale, eggScale);
        egg.layer = layers::Egg;
        eggRow.push_back(egg);
    }
    arrangeRow();
}

void Colony::removeEgg() {
    // Only an egg resting on the spot may change its picture: one that is
    // moving or hatching must play on, or it would never hatch.
    const bool spotAtRest = !moving && !hatching;
    if (!eggRow.empty()) {
        if (spotAtRest) showSpotFrame(0);
        eggRow.pop_back();
    } else if (spotAtRest) {
        showSpotFrame(EmptySpotFrame);
    }
    arrangeRow();
}

void Colony::arrangeRow() {
    const float n = static_cast<float>(eggRow.size());
    for (std::size_t i = 0; i < eggRow.size(); ++i)
        eggRow[i].sprite.setPosition(eggStart + eggSpan * (static_cast<float>(i + 1) / n));
}

int Colony::countEggs() const {
    const bool spotEgg = !moving && !hatching && hatchAnimation.frame != EmptySpotFrame;
    return static_cast<int>(eggRow.size()) + (spotEgg ? 1 : 0);
}

void Colony::update(float dt) {
    eggsRemaining = countEggs();
    ui.eggCount = eggsRemaining;
    ui.adultCount = adults;
    hatchAnimation.update(dt);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Hatchling& slot = *slots[i];
        slot.update(dt);
        // One egg at a time; the first free slot wins.
        if (slot.isFree() && !moving && !hatching && eggsRemaining > 0) startMove(static_cast<int>(i));
    }
    if (moving || hatching) stepEgg(dt);
}

void Colony::startMove(int slot) {
    targetSlot = slot;
    hatchSpot.layer = layers::HatchSpotBase + slot;
    moving = true;
    moveTarget = slots[static_cast<std::size_t>(slot)]->position + kMoveTargetOffset;
}

void Colony::stepEgg(float dt) {
    moveTimer += dt;
    if (moveTimer < moveDuration) {
        hatchSpot.sprite.setPosition(eggStart + (moveTarget - eggStart) * moveTimer / moveDuration);
        hatchSpotScale += dt * kGrowthPerSecond;
        hatchSpot.sprite.setScale(hatchSpotScale, hatchSpotScale);
        return;
    }
    if (moving) {
        hatchSpot.sprite.setPosition(moveTarget);
        hatchAnimation.elapsed = 0.f;
        hatchAnimation.firstFrame = 0;
        hatchAnimation.frame = 0;
        hatchAnimation.frameCount = kCrackFrameCount;
        hatching = true;
        moving = false;
        colonySounds.playVaried(Sfx::EggCracks, kHatchSoundSpread);
    }
    if (hatchAnimation.frame >= HatchedFrame) finishHatch();
}

void Colony::finishHatch() {
    hatchSpot.sprite.setPosition(eggStart);
    hatchSpot.layer = layers::Egg;
    hatchSpotScale = eggScale;
    hatchSpot.sprite.setScale(hatchSpotScale, hatchSpotScale);
    hatchlingsInNest += 1;
    colonySounds.playVaried(Sfx::ShellBreaks, kHatchSoundSpread);
    hatching = false;
    Hatchling& slot = *slots[static_cast<std::size_t>(targetSlot)];
    slot.hatch();
    slot.body.layer = layers::HatchlingBase + targetSlot;
    moveTimer = 0.f;
    // The next egg of the row onto the spot, or the empty spot.
    removeEgg();
}

bool Colony::offerItem(int target, float valueSign) {
    // The nest itself takes nothing; the item bounces off.
    if (target <= 0 || target > SlotCount) return false;
    Hatchling& slot = *slots[static_cast<std::size_t>(target - 1)];
    if (!slot.present || slot.state != HatchlingState::InNest) return false;
    if (valueSign > 0.f) {
        slot.feed(valueSign);
        if (slot.food >= kFoodToGrowUp) {
            // The points come when the grown bird has flown away.
            slot.growUp();
            return true;
        }
        ui.addPoints(kFeedPoints, false, slot.position.x, slot.position.y);
        return true;
    }
    ui.addPoints(kHarmPoints, true, slot.position.x, slot.position.y);
    slot.feed(valueSign);
    return false;
}

void Colony::setIdleFrame(int frame) {
    for (auto& slot : slots) {
        if (slot->state != HatchlingState::InNest) continue;
        slot->showBodyFrame(frame, 1);
        slot->stateTimer = 0.f;
    }
}

void Colony::draw(DrawLayers& layers) {
    layers.push(nestBack);
    for (auto& slot : slots) slot->draw(layers);
    for (auto egg = eggRow.rbegin(); egg != eggRow.rend(); ++egg) layers.push(*egg);
    layers.push(hatchSpot);
    layers.push(nestFront);
}
