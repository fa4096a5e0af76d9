// SPDX-License-Identifier: MIT
#include "render/KeptFrame.h"

#include "render/GlGuards.h"
#include "render/TargetTextures.h"

KeptFrame::KeptFrame(TargetTextures& textures) : textures(textures) {}

// Returns true at once when the texture already fits. With SettleFrames 2, a new size gives false
// on its first frame and makes the texture on its second.
bool KeptFrame::prepare(sf::Vector2u size) {
    if (texture && texture->getSize() == size) return true;
    texture.reset();  // the wrong size: its memory goes at once
    // A frame without the texture is drawn straight, so the picture no longer shows the last
    // frame.
    pictureShowsLast = false;
    if (size != pendingSize) {
        pendingSize = size;
        pendingFrames = 0;
    }
    if (++pendingFrames < SettleFrames) return false;
    texture = textures.make(size);
    if (!texture) return false;
    // Passing true resets the copy sprite's rectangle to the whole new texture.
    copy.setTexture(texture->getTexture(), true);
    return true;
}

void KeptFrame::copyTo(sf::RenderTarget& target) {
    PixelView pixels(target);
    target.draw(copy, sf::RenderStates(sf::BlendNone));
}
