// SPDX-License-Identifier: MIT
#pragma once

#include "kit/Animation.h"
#include "kit/Entity.h"
#include "loading/TextureHandle.h"

#include <SFML/System/Vector2.hpp>

class DrawLayers;
class HitBoxRegistry;
class ParticleSystem;
class UserInterface;
struct HitBox;

enum class EnemyState { Hovering = 0, Knocked = 1, Away = 2, Eating = 3, Entering = 4, Diving = 5 };

// The egg thief: flies in from the left, hovers over the nest in a sinking
// figure of eight and swoops to carry off an egg. A harmful item knocks it
// out of the sky; food makes it stop to eat. Each completed year makes it
// 10 % faster.
class EnemyBird {
public:
    static constexpr int FrameSize = 256;  // square frames of the bird's sheet
    static constexpr float SpriteScale = 0.5f;
    // The box is sized from the frame, not the loaded picture, so the bird
    // can be hit even when its picture is missing.
    static constexpr float BoxSide = FrameSize * SpriteScale;
    static constexpr float CarriedEggScale = 0.2f;
    static constexpr float CarriedEggDrop = 45.f;  // the egg hangs this far below the bird
    static constexpr float GrabTime = 0.9f;        // scaled seconds into a swoop
    static constexpr float SwoopTime = 10.f;
    static constexpr float EatingTime = 2.f;
    static constexpr float DiveBottom = 100.f;

    EnemyBird(HitBoxRegistry& hitBoxes, ParticleSystem& particles, UserInterface& ui);
    EnemyBird(const EnemyBird&) = delete;
    EnemyBird& operator=(const EnemyBird&) = delete;

    void update(float dt);
    // The carried egg (when carryingEgg), then the bird.
    void draw(DrawLayers& layers);
    void reset();
    // A thrown item struck the bird: valueSign > 0 food, otherwise harmful.
    void hitByItem(float valueSign, float vx, float vy);

    bool grabbedEgg = false;  // set in the update that grabs; the game clears it
    bool carryingEgg = false;
    bool mayAttack = true;
    // Completed years, read from the game's own count.
    float difficulty() const;

    const sf::Vector2f home{250.f, 250.f};
    sf::Vector2f position;
    sf::Vector2f velocity;
    sf::Vector2f eggPoint;
    EnemyState state = EnemyState::Away;
    float timer = 0.f;
    float phase = 5.f;
    float dive = 0.f;

    TextureHandle birdTexture;
    TextureHandle eggTexture;
    SpriteEntity birdSprite;
    SpriteEntity eggSprite;
    Animation animation;
    HitBox& hitBox;

private:
    void updateHovering(float step);
    void updateKnocked(float step);
    void updateAway(float step);
    void updateEating(float step);
    void updateEntering();
    void updateDiving(float step);
    // The hovering figure of eight around home, sunk by dive.
    sf::Vector2f figureOfEight() const;
    void sway();
    // Back to the left edge for a new approach.
    void enter();
    void showFlying();
    void changeScore(float amount);
    // 10 % faster for every completed year.
    float yearFactor() const;

    ParticleSystem& particles;
    UserInterface& ui;
};
