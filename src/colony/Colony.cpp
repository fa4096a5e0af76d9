// Placeholder so the game links while the colony is being written.
#include "colony/Colony.h"

#include "kit/HitBox.h"

Hatchling::Hatchling(Colony& colony, HitBoxRegistry& hitBoxes, const TextureHandle&, const TextureHandle&,
                     ParticleSystem& particles, UserInterface& ui, SoundBank& sounds)
    : hitBox(hitBoxes.addTarget()), colony(colony), particles(particles), ui(ui), sounds(sounds) {}
void Hatchling::update(float) {}
void Hatchling::hatch() {}
void Hatchling::feed(float) {}
void Hatchling::growUp() {}
void Hatchling::draw(DrawLayers&) {}

Colony::Colony(HitBoxRegistry& hitBoxes, UserInterface& ui, ParticleSystem& particles,
               const SoundBank& sharedSounds)
    : nestBox(hitBoxes.addTarget()), colonySounds(&sharedSounds), ui(ui), particles(particles) {
    for (auto& slot : slots)
        slot = std::make_unique<Hatchling>(*this, hitBoxes, hatchlingTexture, growUpTexture, particles, ui,
                                           colonySounds);
    reset();
}
void Colony::update(float) {}
void Colony::draw(DrawLayers&) {}
void Colony::reset() { eggsRemaining = 3; hatchlingsInNest = 3; }
void Colony::addEgg() {}
void Colony::removeEgg() {}
bool Colony::offerItem(int, float) { return false; }
void Colony::setIdleFrame(int) {}
