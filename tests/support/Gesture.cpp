// SPDX-License-Identifier: MIT
#include "support/Gesture.h"

void GestureInProgress::start(const Gesture& gesture) {
    plan = gesture;
    remaining = gesture.heldUpdates;
    pointer.moveTo(plan.from.x, plan.from.y);
    pointer.left = true;
}

void GestureInProgress::release() {
    pointer.left = false;
    remaining = 0;
}

void perform(ScriptedPointer& pointer, const Gesture& gesture, const std::function<void()>& update) {
    GestureInProgress held(pointer);
    held.start(gesture);
    update();
    // Example: with heldUpdates 3 there is one update at `from`, then two at `to`. With
    // heldUpdates 1, countDown is true at once and the pointer never moves.
    while (!held.countDown()) {
        pointer.moveTo(gesture.to.x, gesture.to.y);
        update();
    }
    held.release();
    for (int i = 0; i < gesture.settleUpdates; ++i) update();
}
