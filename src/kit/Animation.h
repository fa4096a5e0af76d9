// SPDX-License-Identifier: MIT
#pragma once

struct SpriteEntity;

// Steps a sprite sheet through a range of frames. Frames are laid out left to
// right, then top to bottom, index 0 at the top left of the entity's texture.
// Owners set the fields directly and call applyFrame when they switch.
struct Animation {
    SpriteEntity* entity = nullptr;
    float elapsed = 0.f;
    int frame = 0;
    float fps = 0.f;  // 0 holds the current frame
    int firstFrame = 0;
    int frameCount = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    bool loop = false;

    // Advances by dt seconds, possibly several frames at once; leftover time
    // stays in elapsed.
    void update(float dt);

    // Points the sprite's texture rectangle at `frame`. With a missing picture
    // (or a frame wider than the sheet) the rectangle becomes empty, so the
    // sprite draws nothing.
    void applyFrame();

    // Switches to another sequence and shows its first frame.
    void play(int first, int count, float framesPerSecond);
    // The same, at the current rate.
    void play(int first, int count) { play(first, count, fps); }
};
