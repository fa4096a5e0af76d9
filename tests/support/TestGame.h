// SPDX-License-Identifier: MIT
#pragma once

#include "app/Game.h"
#include "app/GameSession.h"
#include "kit/DrawLayers.h"
#include "support/FixedStep.h"
#include "support/DrawTargets.h"
#include "support/ScriptedPointer.h"

// The real Game, driven like the frame loop drives it, with a scripted
// pointer, a fixed frame time and a fixed random seed. Needs an X display.
struct TestGame {
    // A small window: every frame still goes through the real renderer, with
    // a sixteenth of the pixels to fill. The pixel tests draw into targets of
    // the real window sizes.
    HiddenWindow window{320, 180};
    ScriptedPointer pointer;
    GameSession session;
    Game* const game;  // the session's
    DrawLayers& layers;

    explicit TestGame(PointerModel model = PointerModel::Tap)
        : session(window, pointer, model, kSeed), game(&session.game()), layers(session.layers()) {
        session.load();
    }

    // One iteration of the frame loop.
    void frame(float dt = kFrameTime) { session.frame(dt); }
    void frames(int count, float dt = kFrameTime) {
        for (int i = 0; i < count; ++i) frame(dt);
    }
    // Update and queue without showing, to inspect what a frame queues.
    void queueFrame(float dt = kFrameTime) {
        game->update(dt);
        game->draw();
    }

    void press(float x, float y) {
        pointer.moveTo(x, y);
        pointer.left = true;
    }
    void dragTo(float x, float y) { pointer.moveTo(x, y); }
    void release() { pointer.left = false; }
};
