#pragma once

#include "kit/Animation.h"
#include "kit/Entity.h"
#include "kit/TextureHandle.h"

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
    float difficulty = 0.f;  // completed years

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
    ParticleSystem& particles;
    UserInterface& ui;
};
