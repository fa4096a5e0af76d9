// SPDX-License-Identifier: MIT
// A new game must start like the very first one, whatever the last game was
// doing when the player left it. The sweep plays into every phase of the
// thief, the eggs, the hatchlings and the items, leaves the game there at
// many updates of the phase (by Restart in the pause menu, or by quitting to
// the main menu and playing again) and compares the new game with a fresh one.
#include "colony/Colony.h"
#include "enemy/EnemyBird.h"
#include "items/ItemField.h"
#include "player/PlayerBird.h"
#include "support/Gesture.h"
#include "support/TestGame.h"
#include "ui/UserInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Facts = std::vector<std::pair<std::string, double>>;

// What a player can tell about a game that has just begun.
Facts newGameFacts(Game& g) {
    const Colony& colony = g.colony();
    const EnemyBird& thief = g.enemy();
    const UserInterface& ui = g.ui();
    Facts facts = {
        {"state", g.state},
        {"eggs", colony.eggsRemaining},
        {"eggs shown", ui.eggCount},
        {"eggs in the row", static_cast<double>(colony.eggRow.size())},
        {"hatch spot frame", colony.hatchAnimation.frame},
        {"egg moving", colony.moving},
        {"egg hatching", colony.hatching},
        {"hatchlings", colony.hatchlingsInNest},
        {"adults", colony.adults},
        {"score", ui.score},
        {"mistakes", ui.mistakes},
        // A new thief waits out of sight for a random while, which may be none.
        {"thief out of sight",
         (thief.state == EnemyState::Away || thief.state == EnemyState::Entering) && thief.position.x < 0.f},
        {"thief grabbed an egg", thief.grabbedEgg},
        {"thief carries an egg", thief.carryingEgg},
        {"thief may attack", thief.mayAttack},
        {"thief can be hit", thief.hitBox.active},
        {"thief dive", thief.dive},
        {"thief difficulty", thief.difficulty()},
        {"years passed", g.yearsPassed},
        {"difficulty years", g.difficultyYears()},
        {"items", static_cast<double>(g.items().items.size())},
        {"beak full", g.player().carrying},
        {"bird state", static_cast<int>(g.player().state)},
    };
    for (int i = 0; i < Colony::SlotCount; ++i) {
        const Hatchling& slot = *colony.slots[static_cast<std::size_t>(i)];
        const std::string name = "slot " + std::to_string(i);
        facts.emplace_back(name + " state", static_cast<int>(slot.state));
        facts.emplace_back(name + " present", slot.present);
        facts.emplace_back(name + " food", slot.food);
    }
    return facts;
}

std::string differences(const Facts& fresh, const Facts& now) {
    std::string out;
    for (std::size_t i = 0; i < fresh.size() && i < now.size(); ++i)
        if (fresh[i].second != now[i].second)
            out += fresh[i].first + " " + std::to_string(now[i].second) + " (fresh " +
                   std::to_string(fresh[i].second) + "); ";
    return out;
}

enum class Leave { Restart, QuitAndPlay };

struct Sweep {
    TestGame t;
    Game& g = *t.game;
    UserInterface& ui = g.ui();
    Colony& colony = g.colony();
    EnemyBird& thief = g.enemy();
    Facts fresh;
    bool thiefHit = false;
    // A harmful item makes the thief fall; it is the phase a test puts it in.
    static constexpr float Harmful = -1.f;
    static constexpr float Food = 1.f;

    Sweep() {
        update();
        tap({900.f, 300.f});  // the title
        EXPECT_EQ(g.state, GameState::MainMenu);
        tap(ui.playButton->position);
        EXPECT_EQ(g.state, GameState::Playing);
        fresh = newGameFacts(g);
    }

    // One update; the cursor parks between presses as the frame's drawing would park it.
    void update() {
        g.update(kFrameTime);
        if (!t.pointer.left) t.pointer.parkCursor();
    }
    void updates(int count) {
        for (int i = 0; i < count; ++i) update();
    }
    void tap(sf::Vector2f at) { perform(t.pointer, Gesture::tap(at), [this] { update(); }); }

    // Leaves the game the way the player chose and starts the next; the new
    // game has then run as many updates as the first one had when it was taken.
    void leave(Leave how) {
        tap(ui.menuButton->position);
        ASSERT_EQ(g.state, GameState::Paused);
        if (how == Leave::Restart) {
            tap(ui.restartButton->position);
        } else {
            tap(ui.quitToMenuButton->position);
            tap(ui.menuYesButton->position);
            ASSERT_EQ(g.state, GameState::MainMenu);
            tap(ui.playButton->position);
        }
        ASSERT_EQ(g.state, GameState::Playing);
    }

    // The thief's wait out of sight cut short: it sets off at the next update.
    void thiefSetsOff() { thief.timer = 0.f; }
    // Once it hovers, it has sunk nearly to the bottom of its figure.
    void thiefSunk() {
        if (thief.state == EnemyState::Hovering && thief.dive < EnemyBird::DiveBottom - 1.f)
            thief.dive = EnemyBird::DiveBottom - 1.f;
    }
    // The eggs the thief would take, without waiting for its dives.
    void takeEggs(int count) {
        for (int i = 0; i < count; ++i) colony.removeEgg();
    }
    void hatchlingHit(int slot, float valueSign) { colony.offerItem(slot + 1, valueSign); }
    Item& throwItem(int kind, sf::Vector2f from, sf::Vector2f velocity) {
        Item& item = g.items().addItem(kind, from.x, from.y);
        item.state = ItemState::Thrown;
        item.velocity = velocity;
        item.hitBox.active = true;
        return item;
    }
    bool itemThrown() const {
        for (const auto& item : g.items().items)
            if (item->state == ItemState::Thrown) return true;
        return false;
    }
    const Hatchling& slot(int index) const { return *colony.slots[static_cast<std::size_t>(index)]; }
};

// One phase of play: how to get there from a new game, how to tell it has
// begun, and for how many updates of it the game is left and compared.
struct Phase {
    const char* name;
    std::function<void(Sweep&)> prepare;  // once, in the new game
    std::function<void(Sweep&)> nudge;    // before every update until the phase begins
    std::function<bool(Sweep&)> begun;
    int span;    // updates into the phase at which the game is left, 0..span
    int stride;  // every stride-th update of the span, after the first four
};

const auto nothing = [](Sweep&) {};
constexpr int kLongestWait = 60 * 40;

std::vector<int> offsets(const Phase& phase) {
    std::vector<int> at;
    for (int o = 0; o <= phase.span; ++o)
        if (o < 4 || o % phase.stride == 0) at.push_back(o);
    return at;
}

const std::vector<Phase>& phases() {
    using S = Sweep;
    static const std::vector<Phase> all = {
        // The thief.
        {"thief out of sight", nothing, nothing, [](S& s) { return s.thief.position.x < 0.f; }, 30, 10},
        {"thief entering", [](S& s) { s.thiefSetsOff(); }, nothing,
         [](S& s) { return s.thief.state == EnemyState::Entering; }, 60, 4},
        {"thief hovering", [](S& s) { s.thiefSetsOff(); }, nothing,
         [](S& s) { return s.thief.state == EnemyState::Hovering; }, 40, 4},
        {"thief sunk to the bottom", [](S& s) { s.thiefSetsOff(); }, [](S& s) { s.thiefSunk(); },
         [](S& s) { return s.thief.state == EnemyState::Hovering && s.thief.dive >= EnemyBird::DiveBottom; }, 40,
         4},
        {"thief swooping", [](S& s) { s.thiefSetsOff(); }, [](S& s) { s.thiefSunk(); },
         [](S& s) { return s.thief.state == EnemyState::Diving; }, 120, 4},
        {"thief carrying an egg", [](S& s) { s.thiefSetsOff(); }, [](S& s) { s.thiefSunk(); },
         [](S& s) { return s.thief.carryingEgg; }, 480, 40},
        {"thief knocked down",
         [](S& s) {
             s.thiefSetsOff();
             s.thiefHit = false;
         },
         [](S& s) {
             if (s.thief.state != EnemyState::Hovering) return;
             s.thief.hitByItem(S::Harmful, 300.f, -200.f);
             s.thiefHit = true;
         },
         [](S& s) { return s.thiefHit; }, 60, 4},
        {"thief eating",
         [](S& s) { s.thiefSetsOff(); },
         [](S& s) {
             if (s.thief.state == EnemyState::Hovering) s.thief.hitByItem(S::Food, 0.f, 0.f);
         },
         [](S& s) { return s.thief.state == EnemyState::Eating; }, 60, 4},
        // The eggs.
        {"eggs resting", nothing, nothing, [](S&) { return true; }, 12, 4},
        {"egg moving", [](S& s) { s.hatchlingHit(0, S::Harmful); }, nothing, [](S& s) { return s.colony.moving; },
         120, 3},
        {"egg hatching", [](S& s) { s.hatchlingHit(0, S::Harmful); }, nothing,
         [](S& s) { return s.colony.hatching; }, 72, 3},
        {"last egg moving",
         [](S& s) {
             s.takeEggs(2);
             s.hatchlingHit(1, S::Harmful);
         },
         nothing, [](S& s) { return s.colony.moving; }, 120, 12},
        {"last egg hatched",
         [](S& s) {
             s.takeEggs(2);
             s.hatchlingHit(1, S::Harmful);
         },
         nothing, [](S& s) { return s.colony.hatchAnimation.frame == Colony::EmptySpotFrame; }, 8, 4},
        {"every egg taken", [](S& s) { s.takeEggs(3); }, nothing, [](S&) { return true; }, 8, 4},
        // The hatchlings.
        {"hatchling growing up",
         [](S& s) {
             for (int i = 0; i < 3; ++i) s.hatchlingHit(2, S::Food);
         },
         nothing, [](S& s) { return s.slot(2).state == HatchlingState::GrowingUp; }, 40, 4},
        {"grown bird flying away",
         [](S& s) {
             for (int i = 0; i < 3; ++i) s.hatchlingHit(2, S::Food);
         },
         nothing, [](S& s) { return s.slot(2).state == HatchlingState::FlyingAway; }, 180, 12},
        {"grown bird gone",
         [](S& s) {
             for (int i = 0; i < 3; ++i) s.hatchlingHit(2, S::Food);
         },
         nothing, [](S& s) { return s.slot(2).state == HatchlingState::Departed; }, 120, 20},
        {"hatchling dead", [](S& s) { s.hatchlingHit(0, S::Harmful); }, nothing,
         [](S& s) { return s.slot(0).state == HatchlingState::Dead; }, 60, 20},
        // A new year.
        {"second year",
         [](S& s) {
             // Two die and one grows up: a third death would end the game.
             s.takeEggs(3);
             s.hatchlingHit(0, S::Harmful);
             s.hatchlingHit(1, S::Harmful);
             for (int i = 0; i < 3; ++i) s.hatchlingHit(2, S::Food);
             for (int i = 0; i < kLongestWait && s.g.state == GameState::Playing; ++i) s.update();
             s.updates(30);
             s.tap({900.f, 300.f});  // the year sign
         },
         nothing, [](S& s) { return s.g.state == GameState::Playing && s.g.yearsPassed == 1; }, 24, 8},
        // Items in flight.
        {"food flying at the nest",
         [](S& s) { s.throwItem(0, {600.f, 300.f}, {-500.f, -300.f}); }, nothing,
         [](S& s) { return s.itemThrown(); }, 90, 3},
        {"junk flying at the thief",
         [](S& s) { s.thiefSetsOff(); },
         [](S& s) {
             if (s.thief.state == EnemyState::Hovering && !s.itemThrown())
                 s.throwItem(3, s.thief.position + sf::Vector2f(200.f, 0.f), {-600.f, 0.f});
         },
         [](S& s) { return s.itemThrown(); }, 30, 2},
    };
    return all;
}

TEST(NewGameSweep, EveryNewGameStartsLikeTheFirstWhereverTheLastWasLeft) {
    Sweep s;
    int left = 0;
    for (const Phase& phase : phases()) {
        for (int offset : offsets(phase)) {
            const std::string when = std::string(phase.name) + ", update " + std::to_string(offset);
            phase.prepare(s);
            int waited = 0;
            while (!phase.begun(s) && waited++ < kLongestWait) {
                phase.nudge(s);
                s.update();
            }
            ASSERT_TRUE(phase.begun(s)) << when << ": the phase never began";
            s.updates(offset);
            ASSERT_EQ(s.g.state, GameState::Playing) << when;
            const Leave how = left++ % 2 == 0 ? Leave::Restart : Leave::QuitAndPlay;
            s.leave(how);
            EXPECT_EQ(differences(s.fresh, newGameFacts(s.g)), "")
                << when << (how == Leave::Restart ? ", restarted" : ", quit and played again");
        }
    }
}

}  // namespace
