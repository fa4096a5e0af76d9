// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <memory>

class TargetTextures;

// The last finished frame, kept in a texture of the target's size: a frame
// draws again into it only where something changed, and the whole picture
// is then copied onto the target. What changed is the damage's to say; this
// part owns the texture and knows whether it shows the last frame.
class KeptFrame {
public:
    // A new size is given a texture once it has held for this many frames:
    // a window being resized is drawn straight until it stays put.
    static constexpr int SettleFrames = 2;

    explicit KeptFrame(TargetTextures& textures);

    // Readies the picture for a target of this size: false where there is
    // none (a new size waits until it has held, and textures may fail).
    bool prepare(sf::Vector2u size);

    sf::RenderTexture& picture() { return *texture; }
    // Whether the picture shows the last frame drawn.
    bool showsLast() const { return pictureShowsLast; }
    // The frame just drawn went into the picture, or straight past it.
    void drawn(bool inPicture) { pictureShowsLast = inPicture; }

    // Copies the picture 1:1 onto the target, every pixel replaced.
    void copyTo(sf::RenderTarget& target);

private:
    TargetTextures& textures;
    std::unique_ptr<sf::RenderTexture> texture;
    sf::Sprite copy;
    bool pictureShowsLast = false;
    sf::Vector2u pendingSize;
    int pendingFrames = 0;
};
