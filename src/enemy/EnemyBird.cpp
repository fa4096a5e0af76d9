// Placeholder so the game links while the enemy bird is being written.
#include "enemy/EnemyBird.h"

#include "kit/HitBox.h"

EnemyBird::EnemyBird(HitBoxRegistry& hitBoxes, ParticleSystem& particles, UserInterface& ui)
    : hitBox(hitBoxes.createEnemyBox()), particles(particles), ui(ui) {}
void EnemyBird::update(float) {}
void EnemyBird::draw(DrawLayers&) {}
void EnemyBird::reset() {}
void EnemyBird::hitByItem(float, float, float) {}
