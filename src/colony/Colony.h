// SPDX-License-Identifier: MIT
#pragma once

#include "audio/SoundBank.h"
#include "kit/Animation.h"
#include "kit/Entity.h"
#include "loading/TextureHandle.h"

#include <SFML/System/Vector2.hpp>

#include <array>
#include <memory>
#include <vector>

class Colony;
class DrawLayers;
class HitBoxRegistry;
class ParticleSystem;
class UserInterface;
struct HitBox;

enum class HatchlingState { InNest = 0, GrowingUp = 1, FlyingAway = 2, Departed = 3, Dead = 4 };

// One nest slot, reused by every young bird that hatches into it: it wobbles,
// eats, grows up and flies off, or dies; then the slot cools down and is free.
class Hatchling {
public:
    // Frame sizes of the two sheets, so boxes and origins do not depend on
    // the pictures having loaded.
    static constexpr int BodyFrameSize = 254;
    static constexpr int GrownFrameWidth = 256;
    static constexpr int GrownFrameHeight = 472;
    static constexpr float BodyScale = 0.5f;
    // Body frames.
    static constexpr int RestFrame = 0;
    static constexpr int AlarmFrame = 4;
    static constexpr int EatingFrame = 6;  // and 7: a two-frame loop
    static constexpr int GrownFlightFrame = 4;
    static constexpr float IdleResetTime = 1.5f;
    static constexpr int FeathersOnDeath = 100;

    Hatchling(Colony& colony, HitBoxRegistry& hitBoxes, const TextureHandle& bodyPicture,
              const TextureHandle& grownPicture, ParticleSystem& particles, UserInterface& ui,
              SoundBank& sounds);
    Hatchling(const Hatchling&) = delete;
    Hatchling& operator=(const Hatchling&) = delete;

    void update(float dt);
    // A new young bird in the slot.
    void hatch();
    // valueSign > 0: food; otherwise the item is harmful. Only in the nest.
    void feed(float valueSign);
    void growUp();
    // Body, grown bird or nothing, by state.
    void draw(DrawLayers& layers);

    bool isFree() const { return !present && !busy; }
    // The slot's place in the nest; the body and the box follow it.
    void placeAt(sf::Vector2f slotPosition);

    sf::Vector2f position;
    SpriteEntity body;
    SpriteEntity grownBird;
    Animation bodyAnimation;
    Animation growAnimation;
    HitBox& hitBox;
    float stateTimer = 0.f;
    float food = 0.f;
    float wobblePhase = 10.f;
    float growScale = 2.f / 3.f;
    float flyDuration = 2.f;
    bool present = false;
    bool busy = false;
    HatchlingState state = HatchlingState::InNest;

    // Starts the body sheet's sequence first..first+count-1 from its start;
    // the frame rate stays.
    void showBodyFrame(int first, int count);

private:
    void updateFlight();

    Colony& colony;
    ParticleSystem& particles;
    UserInterface& ui;
    SoundBank& sounds;
};

// The nest at the left of the pond: two nest halves around three slots, the
// row of waiting eggs and the hatch spot whose egg slides into a free slot
// and cracks open there.
class Colony {
public:
    static constexpr int SlotCount = 3;
    static constexpr int EmptySpotFrame = 7;
    static constexpr int HatchedFrame = 6;  // the hatchling is out
    static constexpr int EggFrameSize = 256;
    // The generated nest picture: back half on the left, front on the right.
    static constexpr int NestPictureWidth = 832;
    static constexpr int NestPictureHeight = 320;
    static constexpr int NestFrontWidth = 416;

    // sharedSounds: the game's bank, whose decoded effects the colony's own
    // bank shares (voices and volumes stay the colony's own).
    Colony(HitBoxRegistry& hitBoxes, UserInterface& ui, ParticleSystem& particles,
           const SoundBank& sharedSounds);
    Colony(const Colony&) = delete;
    Colony& operator=(const Colony&) = delete;

    void update(float dt);
    void draw(DrawLayers& layers);
    void reset();
    void addEgg();
    void removeEgg();

    // A thrown item touches colony target t (0 the nest, 1..3 the slots).
    // True when the item was eaten and is gone.
    bool offerItem(int target, float valueSign);
    // Every slot in the nest shows frame f for 1.5 s.
    void setIdleFrame(int frame);

    int targetSlot = 0;
    int eggsRemaining = 0;
    int adults = 0;
    int hatchlingsInNest = 0;
    const sf::Vector2f nestPosition{95.f, 535.f};
    const sf::Vector2f eggStart{95.f, 595.f};
    const sf::Vector2f eggSpan{-80.f, -30.f};
    sf::Vector2f moveTarget;
    float moveTimer = 0.f;
    float moveDuration = 2.f;
    float hatchSpotScale = 0.2f;
    float eggScale = 0.2f;
    bool hatching = false;
    bool moving = false;

    TextureHandle bubbleTexture;
    TextureHandle eggTexture;
    TextureHandle nestTexture;
    TextureHandle hatchlingTexture;
    TextureHandle growUpTexture;
    SpriteEntity nestBack;
    SpriteEntity nestFront;
    SpriteEntity hatchSpot;
    Animation hatchAnimation;
    std::vector<SpriteEntity> eggRow;
    HitBox& nestBox;
    SoundBank colonySounds;
    std::array<std::unique_ptr<Hatchling>, SlotCount> slots;

private:
    // Puts the hatch spot's animation on a single frame (0 an egg, 7 empty).
    void showSpotFrame(int frame);
    void arrangeRow();
    int countEggs() const;
    void startMove(int slot);
    void stepEgg(float dt);
    void finishHatch();

    UserInterface& ui;
    ParticleSystem& particles;
};
