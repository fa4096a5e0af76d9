// Placeholder so the game links while the items are being written.
#include "items/ItemField.h"

ItemField::ItemField(HitBoxRegistry& hitBoxes, Colony& colony, SoundBank& sounds, ParticleSystem& particles,
                     EnemyBird& enemy, PlayerBird& bird)
    : sounds(sounds), particles(particles), registry(hitBoxes), colony(colony), enemy(enemy), bird(bird) {}
void ItemField::update(float) {}
void ItemField::draw(DrawLayers&) {}
void ItemField::reset() {}
void ItemField::spawnItem() {}
void ItemField::removeItem(int) {}
int ItemField::countOfKind(int) const { return 0; }
