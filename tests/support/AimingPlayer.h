// SPDX-License-Identifier: MIT
#pragma once

// A scripted player that aims: it plays the real game with nothing but the
// pointer, reads where the bird, the items, the nest and the thief are, as a
// player sees them, and works out the pulls that catch and throw.
#include "support/PondInPlay.h"
#include "support/FixedStep.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace aiming {

constexpr int kFrameBudget = 60 * 180;  // three minutes of play at most
// Updates from the release to the item leaving the beak (a 0.3 s strike).
constexpr int kStrikeUpdates = 19;

enum Outcome { OffScreen = -4, InWater = -3, OnThief = -2 };

struct AimingPlayer {
    PondInPlay p;
    int frames = 0;
    int budget = kFrameBudget;
    const sf::Vector2f pressPoint{640, 300};  // clear of the HUD buttons

    void step(int count = 1) {
        p.steps(count);
        frames += count;
    }
    bool inBudget() const { return frames < budget; }

    // Waits (bounded) until the condition holds.
    bool waitFor(const std::function<bool()>& condition) {
        while (!condition()) {
            if (!inBudget()) return false;
            step();
        }
        return true;
    }

    // A new press: the game takes a press as the bird's tap only once it has
    // seen the pointer parked since the last one.
    void startPull() {
        p.t.release();
        step(2);
        p.t.press(pressPoint.x, pressPoint.y);
        step();
    }

    // Drags to the given pull and reads the beak's offset from the head, as
    // the bird now shows it.
    sf::Vector2f hold(sf::Vector2i pull) {
        p.t.dragTo(pressPoint.x - static_cast<float>(pull.x), pressPoint.y - static_cast<float>(pull.y));
        step();
        return p.bird.catchBox.position - p.bird.headPosition;
    }

    // --- Catching -------------------------------------------------------------

    static bool landedOrBounced(const Item& item) {
        return item.state == ItemState::Floating || item.state == ItemState::Bounced;
    }

    static bool loose(const Item& item) {
        return item.state == ItemState::Floating || item.state == ItemState::Appearing;
    }

    // Where the item will be after `seconds` of drifting.
    static sf::Vector2f drifted(const Item& item, float seconds) {
        return item.position + item.velocity * item.kind->driftSpeed * seconds;
    }

    // The pull that ends a strike with the beak at `spot`, given the beak's
    // offset from the head; nothing when the bird cannot reach it.
    std::optional<sf::Vector2i> pullToReach(sf::Vector2f spot, sf::Vector2f beakOffset, float margin = 0.f) const {
        const sf::Vector2f want = (spot - beakOffset - p.bird.restPosition) / p.bird.strikeFactor;
        const sf::Vector2i pull{static_cast<int>(std::lround(want.x)), static_cast<int>(std::lround(want.y))};
        const sf::Vector2f head = p.bird.restPosition + sf::Vector2f(pull) * p.bird.strikeFactor;
        if (vectorLength(sf::Vector2f(pull)) > p.bird.maxPull - 1.f - margin / p.bird.strikeFactor)
            return std::nullopt;
        if (head.x >= PlayerBird::RightEdge - 5.f - margin || head.y >= PlayerBird::BottomEdge - 5.f - margin)
            return std::nullopt;
        return pull;
    }

    // A loose item of the wanted sort that the beak can reach, alone enough
    // that nothing else is caught instead.
    Item* pickItem(bool food) {
        const sf::Vector2f restOffset = p.bird.catchBox.position - p.bird.headPosition;
        for (auto& candidate : p.items.items) {
            Item& item = *candidate;
            if (!loose(item) || (item.kind->valueSign > 0.f) != food || item.timer < 0.3f) continue;
            const sf::Vector2f spot = drifted(item, 0.4f);
            if (!pullToReach(spot, restOffset, 40.f)) continue;  // wherever the head will face
            bool alone = true;
            for (auto& other : p.items.items)
                if (other.get() != &item && loose(*other) && vectorLength(drifted(*other, 0.4f) - spot) < 110.f)
                    alone = false;
            if (alone) return &item;
        }
        return nullptr;
    }

    // Strikes at a food or a harmful item until one rides the beak.
    Item* catchOne(bool food) {
        for (int attempt = 0; attempt < 12 && inBudget(); ++attempt) {
            Item* target = nullptr;
            if (!waitFor([&] { return p.bird.state == PlayerState::Idle && (target = pickItem(food)); }))
                return nullptr;
            startPull();
            sf::Vector2f offset = p.bird.catchBox.position - p.bird.headPosition;
            std::optional<sf::Vector2i> pull;
            for (int look = 0; look < 3; ++look) {
                pull = pullToReach(drifted(*target, (kStrikeUpdates + 3 - look) * kFrameTime), offset);
                if (!pull) break;
                offset = hold(*pull);
            }
            if (!pull) {  // it drifted out of reach: let go without striking
                p.t.dragTo(pressPoint.x, pressPoint.y);
                step();
            }
            p.t.release();
            waitFor([&] { return p.bird.state == PlayerState::Idle; });
            if (!p.bird.carrying) continue;
            for (auto& item : p.items.items)
                if (item->state == ItemState::Held)
                    return (item->kind->valueSign > 0.f) == food ? item.get() : throwAway(*item);
        }
        return nullptr;
    }

    // Caught the wrong sort after all: back into the water it goes.
    Item* throwAway(Item& item) {
        startPull();
        hold({-60, 0});
        p.t.release();
        waitFor([&] { return item.state != ItemState::Swung && item.state != ItemState::Held; });
        waitFor([&] { return p.bird.state == PlayerState::Idle; });
        return nullptr;
    }

    // --- Throwing -------------------------------------------------------------

    // Where the thief hovers `updates` from now, if it keeps hovering.
    std::function<sf::Vector2f(int)> thiefPath() const {
        const EnemyBird& thief = p.g.enemy();
        const float phase = thief.phase;
        const float dive = thief.dive;
        const sf::Vector2f home = thief.home;
        return [=](int updates) {
            const float ph = phase + 2.f * kFrameTime * static_cast<float>(updates);
            const float sink = std::min(100.f, dive + 5.f * kFrameTime * static_cast<float>(updates));
            return sf::Vector2f(home.x + 60.f * std::sin(ph), home.y + 100.f * std::sin(2.f * ph) + sink);
        };
    }

    // Follows the flight a held item would take with this pull (2.2 times the
    // strike vector, from the beak at the strike's end, under gravity 1000)
    // and tells what it meets first: a colony target, the thief, the water or
    // nothing.
    int flight(sf::Vector2i pull, sf::Vector2f beakOffset, const Item& item,
               const std::function<sf::Vector2f(int)>* thief) const {
        const sf::Vector2f p2(pull);
        const float reach = p.bird.carryStrikeFactor;
        sf::Vector2f at = p.bird.restPosition + p2 * reach + beakOffset;
        sf::Vector2f velocity = p2 * (reach + 1.f) * (reach + 1.f);
        HitBox box = item.hitBox;
        box.active = true;
        const HitBox* thiefBox = p.boxes.enemyBox();
        for (int n = 1; n < 400; ++n) {
            velocity.y += 1000.f * kFrameTime;
            at += velocity * kFrameTime;
            if (at.y > 1000.f) return OffScreen;
            if (at.y > 596.f && at.y < 720.f && at.x > 400.f && at.x < 1280.f) return InWater;
            box.position = at;
            const int target = p.boxes.firstTargetHit(box);
            if (target >= 0) return target;
            if (thief && vectorLength(at - (*thief)(kStrikeUpdates + n)) <= (thiefBox->size.x + box.size.x) / 2.f)
                return OnThief;
        }
        return OffScreen;
    }

    // The pull whose flight meets `wanted`, chosen where its neighbours do
    // too, so that small errors still hit.
    std::optional<sf::Vector2i> planThrow(int wanted, sf::Vector2f beakOffset, const Item& item,
                                          const std::function<sf::Vector2f(int)>* thief) const {
        constexpr int kStep = 3;
        std::optional<sf::Vector2i> best;
        int bestScore = 0;
        const float limit = 0.9f * p.bird.maxPull - 1.f;
        for (int x = -180; x <= -15; x += kStep)
            for (int y = -180; y <= 90; y += kStep) {
                const sf::Vector2i pull{x, y};
                if (vectorLength(sf::Vector2f(pull)) > limit) continue;
                if (flight(pull, beakOffset, item, thief) != wanted) continue;
                int score = 1;
                for (int dx = -kStep; dx <= kStep; dx += kStep)
                    for (int dy = -kStep; dy <= kStep; dy += kStep)
                        score += (dx || dy) && flight({x + dx, y + dy}, beakOffset, item, thief) == wanted;
                if (score > bestScore) {
                    bestScore = score;
                    best = pull;
                }
            }
        return best;
    }

    // Aims the held item at a colony target or the thief and lets go; false
    // when no pull would reach it now.
    bool throwAt(Item& item, int wanted) {
        startPull();
        sf::Vector2f offset = p.bird.catchBox.position - p.bird.headPosition;
        std::optional<sf::Vector2i> pull;
        for (int look = 0; look < 3; ++look) {
            std::function<sf::Vector2f(int)> thief = thiefPath();
            pull = planThrow(wanted, offset, item, thiefOrNone(thief));
            if (!pull) break;
            offset = hold(*pull);
        }
        if (pull) {
            // The plan with the beak as it finally shows.
            std::function<sf::Vector2f(int)> thief = thiefPath();
            if (flight(*pull, offset, item, thiefOrNone(thief)) != wanted) pull.reset();
        }
        if (!pull) {  // cancel: a drag of nothing does not strike
            p.t.dragTo(pressPoint.x, pressPoint.y);
            step();
        }
        p.t.release();
        step();
        return pull.has_value();
    }

    // The thief's path when it hovers where a flight could meet it.
    const std::function<sf::Vector2f(int)>* thiefOrNone(const std::function<sf::Vector2f(int)>& path) const {
        const EnemyBird& thief = p.g.enemy();
        return thief.hitBox.active && thief.state == EnemyState::Hovering ? &path : nullptr;
    }

    int liveSlot() const {
        for (int slot = 0; slot < Colony::SlotCount; ++slot) {
            const Hatchling& h = *p.g.colony().slots[static_cast<std::size_t>(slot)];
            if (h.present && h.state == HatchlingState::InNest && h.hitBox.active) return slot;
        }
        return -1;
    }
};

}  // namespace aiming
