// SPDX-License-Identifier: MIT
#pragma once

// Looks into a running Game from outside: the rules that must hold after every
// update, and a hash of everything that decides how play goes on, for replays.
#include "app/Game.h"
#include "audio/SoundBank.h"
#include "colony/Colony.h"
#include "effects/ParticleSystem.h"
#include "enemy/EnemyBird.h"
#include "items/ItemField.h"
#include "kit/DrawLayers.h"
#include "kit/Entity.h"
#include "player/PlayerBird.h"
#include "scenery/Scenery.h"
#include "ui/Button.h"
#include "ui/UserInterface.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace probe {

// Far more than the busiest moment of play leaves alive: splashes and score
// marks last a few seconds, feather bursts a few dozen pieces.
constexpr std::size_t ParticleLimit = 600;

inline bool finite(float v) { return std::isfinite(v); }
inline bool finite(sf::Vector2f v) { return finite(v.x) && finite(v.y); }

// Every sprite and text of the game objects, with a name for the report.
template <class Visit>
void forEachEntity(Game& g, Visit&& visit) {
    PlayerBird& bird = g.player();
    visit("bird body", bird.body);
    visit("bird head", bird.head);
    visit("crosshair", bird.crosshair);
    visit("pull arrow", bird.arrow);
    for (const NeckSegment& s : bird.neckSegments) visit("neck", s.entity);

    EnemyBird& enemy = g.enemy();
    visit("enemy", enemy.birdSprite);
    visit("enemy egg", enemy.eggSprite);

    Colony& colony = g.colony();
    visit("nest back", colony.nestBack);
    visit("nest front", colony.nestFront);
    visit("hatch spot", colony.hatchSpot);
    for (const SpriteEntity& egg : colony.eggRow) visit("egg", egg);
    for (const auto& slot : colony.slots) {
        if (!slot) continue;
        visit("hatchling", slot->body);
        visit("grown bird", slot->grownBird);
    }

    for (const auto& item : g.items().items)
        if (item) visit("item", item->sprite);

    for (const auto& p : g.particles().particles()) {
        visit("particle", p->entity);
        if (const auto* mark = dynamic_cast<const scoreParticle*>(p.get())) visit("score mark", mark->text);
    }

    UserInterface& ui = g.ui();
    for (const Button* b : ui.allButtons())
        if (b) visit("button", b->entity);
    visit("year sign", ui.yearSign);
    visit("game-over board", ui.gameOverBoard);
    visit("tap prompt", ui.tapPrompt);
    for (const SpriteEntity& m : ui.mistakeMarks) visit("mistake mark", m);
    visit("score text", ui.scoreText);
    visit("egg count text", ui.eggCountText);
    visit("adult count text", ui.adultCountText);
    visit("game-over score", ui.gameOverScoreText);
    visit("game-over years", ui.gameOverYearsText);
    visit("music volume", ui.musicVolumeText);
    visit("sound volume", ui.soundVolumeText);

    Scenery& s = g.scenery();
    visit("ground", s.ground);
    visit("sky", s.sky);
    visit("water", s.water);
    for (const SpriteEntity& c : s.clouds.sprites) visit("cloud", c);
    visit("left tree", s.leftTree.sprite);
    visit("right tree", s.rightTree.sprite);
}

// The first broken rule, or "" when all hold.
inline std::string violation(Game& g) {
    std::ostringstream out;
    if (g.state < 0 || g.state >= GameState::Count) out << "state " << g.state << " outside 0..10; ";
    const std::size_t itemCount = g.items().items.size();
    if (itemCount > ItemField::MaxItems) out << itemCount << " items; ";
    const UserInterface& ui = g.ui();
    if (ui.mistakes < 0 || ui.mistakes > UserInterface::MistakeLimit) out << "mistakes " << ui.mistakes << "; ";
    if (!finite(ui.score) || ui.score < 0.f) out << "score " << ui.score << "; ";
    const Colony& colony = g.colony();
    if (colony.hatchlingsInNest < 0 || colony.hatchlingsInNest > Colony::SlotCount)
        out << "hatchlingsInNest " << colony.hatchlingsInNest << "; ";
    if (colony.eggsRemaining < 0) out << "eggsRemaining " << colony.eggsRemaining << "; ";
    if (g.particles().liveCount() > ParticleLimit) out << g.particles().liveCount() << " particles; ";

    const PlayerBird& bird = g.player();
    if (!finite(bird.headPosition) || !finite(bird.targetPosition) || !finite(bird.pull) ||
        !finite(bird.headAngle) || !finite(bird.stateTime))
        out << "bird not finite; ";
    const EnemyBird& enemy = g.enemy();
    if (!finite(enemy.position) || !finite(enemy.velocity) || !finite(enemy.timer)) out << "enemy not finite; ";
    for (const auto& item : g.items().items)
        if (item && (!finite(item->position) || !finite(item->velocity))) out << "item not finite; ";
    for (const auto& slot : colony.slots)
        if (slot && (!finite(slot->position) || !finite(slot->stateTimer))) out << "hatchling not finite; ";
    for (const auto& p : g.particles().particles())
        if (!finite(p->position) || !finite(p->velocity) || !finite(p->scale) || !finite(p->remaining))
            out << "particle not finite; ";

    auto checkTransform = [&out](const char* what, const sf::Transformable& t) {
        if (!finite(t.getPosition()) || !finite(t.getScale()) || !finite(t.getRotation()) ||
            !finite(t.getOrigin()))
            out << what << " transform not finite; ";
    };
    forEachEntity(g, [&](const char* what, const auto& entity) {
        if (entity.layer < 0 || entity.layer >= DrawLayers::LayerCount)
            out << what << " on layer " << entity.layer << "; ";
        if constexpr (std::is_same_v<std::decay_t<decltype(entity)>, SpriteEntity>)
            checkTransform(what, entity.sprite);
        else
            checkTransform(what, entity.text);
    });
    return out.str();
}

// Everything queued for the coming flush draws a real picture at a finite place.
inline std::string queueViolation(const DrawLayers& layers) {
    std::ostringstream out;
    for (int layer = 0; layer < DrawLayers::LayerCount; ++layer) {
        for (const sf::Drawable* d : layers.queued(layer)) {
            if (const auto* sprite = dynamic_cast<const sf::Sprite*>(d)) {
                const sf::Texture* texture = sprite->getTexture();
                if (!texture || texture->getSize().x == 0 || texture->getSize().y == 0)
                    out << "a sprite without a picture queued on layer " << layer << "; ";
            }
            if (const auto* t = dynamic_cast<const sf::Transformable*>(d)) {
                if (!finite(t->getPosition()) || !finite(t->getScale()) || !finite(t->getRotation()))
                    out << "a queued drawable with a non-finite transform on layer " << layer << "; ";
            }
        }
    }
    return out.str();
}

// FNV-1a over values rounded to a thousandth, so builds whose floating point
// differs in the last bits still agree.
class StateHash {
public:
    void add(std::int64_t v) {
        if (record) record->push_back(v);
        for (int i = 0; i < 8; ++i) {
            value ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xFF;
            value *= 1099511628211ull;
        }
    }
    void add(int v) { add(static_cast<std::int64_t>(v)); }
    void add(bool v) { add(static_cast<std::int64_t>(v)); }
    void add(std::size_t v) { add(static_cast<std::int64_t>(v)); }
    void add(float v) {
        if (!std::isfinite(v)) return add(std::int64_t{0x7FF0DEAD});
        const double clamped = std::fmax(-1e12, std::fmin(1e12, static_cast<double>(v)));
        add(static_cast<std::int64_t>(std::llround(clamped * 1000.0)));
    }
    void add(sf::Vector2f v) { add(v.x, v.y); }
    // Several values in order, each as if added on its own.
    template <class First, class Second, class... Rest>
    void add(const First& first, const Second& second, const Rest&... rest) {
        add(first);
        add(second);
        (add(rest), ...);
    }
    std::uint64_t value = 14695981039346656037ull;
    std::vector<std::int64_t>* record = nullptr;  // every value added, to find where two runs part
};

// The state that decides how play goes on: positions, timers, counters and
// states of every object. Sprite origins and texture rectangles are left out:
// they follow the loaded pictures, and play must not.
inline std::uint64_t stateHash(Game& g, std::vector<std::int64_t>* record = nullptr) {
    StateHash h;
    h.record = record;
    h.add(g.state, g.clickArmed, g.muted, g.tutorialPage, g.gameOverTimer, g.yearsPassed, g.difficultyYears());

    const PlayerBird& bird = g.player();
    h.add(static_cast<int>(bird.state), bird.stateTime, bird.headAngle, bird.pullLength, bird.carrying,
          bird.pressPoint, bird.headPosition, bird.targetPosition, bird.pull, bird.headAnimation.frame);
    for (const NeckSegment& s : bird.neckSegments) h.add(s.entity.getPosition());

    const EnemyBird& enemy = g.enemy();
    h.add(static_cast<int>(enemy.state), enemy.position, enemy.velocity, enemy.eggPoint, enemy.timer, enemy.phase,
          enemy.dive, enemy.carryingEgg, enemy.mayAttack, enemy.difficulty());

    const Colony& colony = g.colony();
    h.add(colony.targetSlot, colony.eggsRemaining, colony.adults, colony.hatchlingsInNest, colony.moveTimer,
          colony.hatching, colony.moving, colony.eggRow.size());
    for (const auto& slot : colony.slots) {
        if (!slot) continue;
        h.add(static_cast<int>(slot->state), slot->position, slot->stateTimer, slot->food, slot->present,
              slot->busy);
    }

    const ItemField& field = g.items();
    h.add(field.spawnTimer, field.pendingCatch, field.items.size());
    for (const auto& item : field.items) {
        if (!item) continue;
        h.add(static_cast<int>(item->state), item->kind ? item->kind->index : -1, item->position, item->velocity,
              item->timer);
    }

    h.add(g.particles().liveCount());
    for (const auto& p : g.particles().particles()) {
        h.add(p->position, p->velocity, p->scale, p->remaining);
    }

    const UserInterface& ui = g.ui();
    h.add(ui.score, ui.mistakes, ui.eggCount, ui.adultCount, ui.yearSignX, ui.yearSignIn);
    for (bool flag : {ui.hudActive, ui.mainMenuActive, ui.tutorialActive, ui.creditsActive, ui.optionsActive,
                      ui.pauseMenuActive, ui.confirmQuitToMenuActive, ui.confirmExitActive})
        h.add(flag);

    Scenery& s = g.scenery();
    for (const SpriteEntity& c : s.clouds.sprites) h.add(c.getPosition());
    h.add(s.leftTree.swayAngle, s.rightTree.swayAngle, g.sounds().musicVolume(), g.sounds().soundVolume());
    // The voices' pitches are left out: whether an effect restarts can hang on
    // how far the sound card has played it, which no replay reproduces.
    return h.value;
}

}  // namespace probe
