// SPDX-License-Identifier: MIT
#pragma once

#include "support/ScriptedPointer.h"

#include <SFML/System/Vector2.hpp>

#include <functional>

// A press, a drag and a release of the scripted pointer, the way every test
// and tool plays them. The press is held for heldUpdates updates, the first
// at `from` and the rest at `to`; after the release settleUpdates more run.
struct Gesture {
    // After a release one update parks the cursor and the next reads the
    // parked corner, which arms the next press.
    static constexpr int SettleUpdates = 2;

    sf::Vector2f from;
    sf::Vector2f to;
    int heldUpdates = 1;
    int settleUpdates = SettleUpdates;

    // Press for one update and let go.
    static Gesture tap(sf::Vector2f at) { return {at, at, 1, SettleUpdates}; }
    // Press, drag to `to` and let go; the updates after the release are the caller's.
    static Gesture pull(sf::Vector2f from, sf::Vector2f to, int heldUpdates) { return {from, to, heldUpdates, 0}; }
};

// A gesture played one update at a time, for drivers that decide between
// updates (early releases, a wobbling finger).
class GestureInProgress {
public:
    explicit GestureInProgress(ScriptedPointer& pointer) : pointer(pointer) {}

    // Moves to the start and presses.
    void start(const Gesture& gesture);
    bool active() const { return remaining > 0; }
    // Counts one held update; true when it was the last one.
    bool countDown() { return --remaining <= 0; }
    void release();
    sf::Vector2f dragEnd() const { return plan.to; }

private:
    ScriptedPointer& pointer;
    Gesture plan;
    int remaining = 0;
};

// Plays the whole gesture, calling `update` once per update of the game.
void perform(ScriptedPointer& pointer, const Gesture& gesture, const std::function<void()>& update);
