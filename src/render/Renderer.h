// SPDX-License-Identifier: MIT
#pragma once

#include "render/Damage.h"
#include "render/FrameRecord.h"
#include "render/HeldPictures.h"
#include "render/KeptFrame.h"
#include "render/Painter.h"
#include "render/PlantedFault.h"
#include "render/QueuedDrawable.h"
#include "render/TargetTextures.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <memory>
#include <vector>

class ContextHold;

// How the renderer puts a frame on the target. Both give the same pixels.
enum class DrawMode {
    Plain,  // every drawable drawn as it is, one after the other
    Fast,   // only what changed since the last frame drawn again
};

// Draws each frame's queue onto the target.
//
// The fast mode is built for a software renderer, whose cost is the pixels
// it fills. Each frame it reads one record of every queued drawable (its
// look, the target pixels it may change and those it covers opaquely); the
// damage compares them with the last frame's and gives the region that
// changed; the painter draws only that region again into the kept frame,
// each rectangle with every drawable that touches it, in layer order and
// clipped to it; and the kept frame is copied onto the target once. Large
// steady pictures come from held textures. A frame that changed almost
// everywhere, and every frame where textures cannot keep the frame (no
// alpha, too large, a size that has not settled), is drawn whole straight
// onto the target.
class Renderer {
public:
    static constexpr const sf::Color& ClearColour = Painter::ClearColour;

    explicit Renderer(sf::RenderTarget& target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the queue, in drawing order, onto the target cleared with
    // ClearColour.
    void draw(const std::vector<QueuedDrawable>& order);

    // The kept picture and its record stay: plain frames leave both as they are.
    void setMode(DrawMode mode) { drawMode = mode; }
    DrawMode mode() const { return drawMode; }

    // What the last fast frame drew again in the kept frame (target pixels);
    // empty when it drew nothing again or drew straight onto the target.
    const Region& redrawn() const { return redrawnLast; }
    // Whether the last fast frame went through the kept frame.
    bool keptFrame() const { return usedKeptFrame; }
    // Where pictures held at the last fast frame may show, and their layers.
    using Composited = HeldPictures::Area;
    const std::vector<Composited>& composited() const { return held.areas(); }
    TargetTextures& targetTextures() { return textures; }

    // For the tests that prove the pixel comparison catches each fault.
    void plant(Fault fault, int layer = 0) { faults.plant(fault, layer); }

private:
    void drawPlain(const std::vector<QueuedDrawable>& order);
    void drawFast(const std::vector<QueuedDrawable>& order);

    sf::RenderTarget& target;
    std::unique_ptr<ContextHold> contextHold;
    DrawMode drawMode = DrawMode::Fast;

    FrameReader reader;
    FrameRecords records;
    TargetTextures textures;
    Damage damage;
    KeptFrame kept;
    HeldPictures held;
    Painter painter;
    PlantedFault faults;

    Region redrawnLast;
    bool usedKeptFrame = false;
};
