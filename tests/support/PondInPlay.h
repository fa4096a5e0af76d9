// SPDX-License-Identifier: MIT
#pragma once

#include "app/Game.h"
#include "audio/SoundBank.h"
#include "colony/Colony.h"
#include "effects/ParticleSystem.h"
#include "enemy/EnemyBird.h"
#include "items/ItemField.h"
#include "kit/Geometry.h"
#include "kit/HitBox.h"
#include "player/PlayerBird.h"
#include "support/SoundStarts.h"
#include "support/TestGame.h"

#include <cstdlib>
#include <memory>

// The real game in play with the pond's items at hand: tests place items
// directly into the field and step it, or play whole frames.
struct PondInPlay {
    TestGame t;
    Game& g;
    ItemField& items;
    PlayerBird& bird;
    HitBoxRegistry& boxes;

    PondInPlay() : g(*t.game), items(g.items()), bird(g.player()), boxes(g.hitBoxes()) {
        g.state = GameState::Playing;
        t.release();
        g.startNewGame();
        std::srand(kSeed);
        silence();
    }

    // A new item of the kind at the place, in the given state; unless it is
    // appearing it is catchable and lies still.
    Item& add(int kind, sf::Vector2f at, ItemState state = ItemState::Floating) {
        Item& item = items.addItem(kind, at.x, at.y);
        item.state = state;
        if (state != ItemState::Appearing) {
            item.velocity = {0.f, 0.f};
            item.timer = 1.f;
            item.hitBox.active = true;
        }
        return item;
    }

    // The beak's catch box switched on at a place, as in the update in which a
    // strike ends; the head centre is where the nearest item is measured from.
    void catchAt(sf::Vector2f beak, sf::Vector2f head) {
        HitBox& box = *boxes.headBox();
        box.position = beak;
        box.active = true;
        bird.headPosition = head;
    }

    // One update of the game without drawing (drawing a frame costs far more
    // than updating it), the cursor parked between presses as drawing would.
    void step(float dt = kFrameTime) {
        g.update(dt);
        if (!t.pointer.left) t.pointer.parkCursor();
    }
    void steps(int count, float dt = kFrameTime) {
        for (int i = 0; i < count; ++i) step(dt);
    }

    // The next case of a table: no items, an empty beak, silence.
    void clear() {
        items.reset();
        bird.carrying = false;
        silence();
    }

    // Keeps new items out of a test that tells items apart by address.
    void noSpawns() { items.spawnTimer = -1000.f; }

    void silence() { hush(g.sounds()); }
    bool started(int sound) { return ::started(g.sounds().sound(sound)); }

    int splashes() const {
        int count = 0;
        for (const auto& p : t.game->particles().particles())
            count += dynamic_cast<const splashParticle*>(p.get()) != nullptr;
        return count;
    }

    int indexOf(const Item& item) const {
        for (std::size_t i = 0; i < items.items.size(); ++i)
            if (items.items[i].get() == &item) return static_cast<int>(i);
        return -1;
    }
};
