// SPDX-License-Identifier: MIT
#include "kit/Animation.h"

#include "kit/Entity.h"

#include <cmath>

// Time accrues even while fps is 0 or less, but frames only step when it is above 0; at 10 fps
// (step 0.1) an elapsed of 0.25 steps two frames and keeps 0.05.
void Animation::update(float dt) {
    elapsed += dt;
    if (fps <= 0.f) return;
    const float step = 1.f / fps;
    while (elapsed > step) {
        frame += 1;
        // Past the last frame a loop wraps to firstFrame; otherwise it stays on the last one,
        // still consuming time each step.
        if (frame >= firstFrame + frameCount) {
            if (loop)
                frame = firstFrame;
            else
                frame -= 1;
        }
        elapsed -= step;
        applyFrame();
    }
}

void Animation::applyFrame() {
    if (!entity) return;
    const float sheetWidth = entity->textureSize().x;
    // Columns are the sheet width over the frame width, rounded: 512 over 128 gives 4, so frame 5
    // sits at left 128 on the second row.
    const int columns = frameWidth > 0 ? static_cast<int>(sheetWidth / frameWidth + 0.5f) : 0;
    if (columns < 1 || frame < 0) {
        entity->sprite.setTextureRect({0, 0, 0, 0});
        return;
    }
    const float left = static_cast<float>(frameWidth * (frame % columns));
    const float top = frameHeight * std::floor(frame / (sheetWidth / frameWidth));
    auto round = [](float v) { return static_cast<int>(v + 0.5f); };
    entity->sprite.setTextureRect({round(left), round(top), round(static_cast<float>(frameWidth)),
                                   round(static_cast<float>(frameHeight))});
}

void Animation::play(int first, int count, float framesPerSecond) {
    fps = framesPerSecond;
    firstFrame = first;
    frameCount = count;
    frame = first;
    elapsed = 0.f;
    applyFrame();
}
