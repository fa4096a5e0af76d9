// SPDX-License-Identifier: MIT
#pragma once

#include "kit/PixelRects.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class TargetTextures;

// The last finished frame, kept in a texture of the target's size, and what
// it showed: each drawable's look and the pixels it reached, in drawing
// order. A frame then draws again only where something changed and copies
// the whole picture to the target.
class KeptFrame {
public:
    struct Shown {
        std::uint64_t look;
        sf::IntRect reach;
    };
    // A new size is given a texture once it has held for this many frames:
    // a window being resized is drawn straight until it stays put.
    static constexpr int SettleFrames = 2;

    explicit KeptFrame(TargetTextures& textures);

    // Readies the picture for a frame on this mapping: false where there is
    // none (a new size waits until it has held, and textures may fail). A
    // new size or view ends what was recorded.
    bool prepare(const pixelRects::Mapping& mapping);

    // Adds to the region what changed since the last frame recorded: the old
    // and the new pixels of every drawable that changed, appeared or went,
    // and the pixels of those that changed places in the drawing order; the
    // whole target when none is recorded.
    void changes(const std::vector<Shown>& now, pixelRects::Region& region);

    // Records this frame, and whether the picture shows it.
    void keep(std::vector<Shown>& now, bool inPicture);
    // Whether the picture shows the last frame recorded.
    bool showsLast() const { return pictureShowsLast; }

    sf::RenderTexture& picture() { return *texture; }
    // Copies the picture 1:1 onto the target, every pixel replaced.
    void copyTo(sf::RenderTarget& target);

    // For the test that proves a forgotten rectangle is seen: the old pixels
    // of changed drawables are then left out.
    void setForgetOldPixels(bool forget) { forgetOld = forget; }

private:
    TargetTextures& textures;
    std::unique_ptr<sf::RenderTexture> texture;
    sf::Sprite copy;
    pixelRects::Mapping mapping{};
    bool recorded = false;
    bool pictureShowsLast = false;
    bool forgetOld = false;
    sf::Vector2u pendingSize;
    int pendingFrames = 0;

    std::vector<Shown> last;
    // The last frame's drawables sorted by look, and which of them this frame matched.
    std::vector<std::uint32_t> byLook;
    std::vector<unsigned char> matched;
};
