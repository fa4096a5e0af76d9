// SPDX-License-Identifier: MIT
#pragma once

#include "render/FrameRecord.h"
#include "render/PixelRects.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class PixelClip;
class Region;
class TargetTextures;

// One large picture followed from frame to frame, and whether it is held.
struct HeldPicture {
    enum class Stage : std::uint8_t {
        Watching,  // not yet steady, or just changed
        Steady,    // to be held the next time a frame draws it
        Held,      // drawn into a texture, composited from it
        Refused,   // too small on the target, or no texture: drawn as it is
    };
    // Frames a picture must stay the same before it is held.
    static constexpr int SteadyFrames = 2;

    const sf::Drawable* drawable = nullptr;
    std::uint64_t look = 0;
    int layer = 0;
    int steadyFrames = 0;
    Stage stage = Stage::Watching;
    bool seen = false;       // queued in this frame
    sf::IntRect shown;       // target pixels it may change
    sf::IntRect solid;       // target pixels it covers opaquely
    int texture = -1;        // which of the textures holds it

    // Notes this frame's look.
    void observe(std::uint64_t frameLook);
};

// Large pictures that stay put further up the queue while things move
// around them (the ground, the water's veil), each drawn once into a texture
// of the target's size with premultiplied alpha and composited 1:1 from it,
// its fully opaque rows copied without blending. That rounds each colour
// once more, so its pixels may differ from plain drawing by one step in a
// channel. A steady picture is held the first time a frame draws it, so a
// frozen screen holds nothing; the textures are made then.
class HeldPictures {
public:
    // Pictures followed, and at most how many are held at once (each costs
    // a texture of the target's size).
    static constexpr std::size_t Followed = 6;
    static constexpr std::size_t MostTextures = 2;
    // Only pictures showing on at least this share of the target are held.
    static constexpr int ShareOfTarget = 4;

    struct Area {
        int layer;
        sf::IntRect pixels;  // on the target, top-down
    };

    explicit HeldPictures(TargetTextures& textures);

    // A new mapping lets every picture go; their textures stay if the size does.
    void startFrame(const pixelRects::Mapping& mapping, const sf::View& view);
    // Follows the frame's large sprites: each record of one that is steady
    // is given its held picture (the rest keep none).
    void follow(FrameRecords& records);
    // Holds the steady pictures the frame draws in the region (all of them
    // where it is drawn whole, region null), the first time a frame draws
    // each; a record whose picture is not held then gives it up, and is
    // drawn as it is.
    void hold(FrameRecords& records, const Region* region);
    // Pictures not queued in this frame give their places up.
    void endFrame();
    // Drops everything held (the textures stay).
    void letGo();

    // Composites the picture onto the target inside `within` (target
    // pixels), moving the target's clip as it goes.
    void composite(const HeldPicture& held, sf::RenderTarget& target, PixelClip& clip, const sf::IntRect& within);

    // Where the pictures held now may show, and their layers.
    const std::vector<Area>& areas() const { return heldAreas; }

private:
    HeldPicture* slotFor(const sf::Drawable* drawable);
    HeldPicture* pictureFor(const FrameRecord& record);
    bool drawHeld(HeldPicture& picture, const FrameRecord& record);
    int freeTexture();

    TargetTextures& textures;
    pixelRects::Mapping mapping{};
    sf::View view;
    std::array<HeldPicture, Followed> pictures;
    std::array<std::unique_ptr<sf::RenderTexture>, MostTextures> pool;
    sf::Sprite copy;
    std::vector<Area> heldAreas;
};
