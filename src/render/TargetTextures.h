// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>

// Makes the textures of the target's size the renderer keeps pictures in,
// where they can be trusted. A driver without framebuffer objects gives SFML
// textures drawn in a context of their own that keep no alpha (cleared to
// transparent, they read back opaque black): that is checked once, with a
// tiny texture, before the first is made. A size beyond the driver's largest
// texture is not tried, and after a size fails no size at least as large is
// tried again, so a window being resized does not try every frame.
class TargetTextures {
public:
    // A texture of the size, cleared to transparent, or null where none can
    // be trusted.
    std::unique_ptr<sf::RenderTexture> make(sf::Vector2u size);

    // Whether the textures made here keep alpha and transparent pixels.
    bool keepAlpha();

    // For tests: the largest side a texture may have, as on a driver with
    // less room (0: the driver's own).
    void limitSide(unsigned pixels) { sideLimit = pixels; }

    // How many textures were really tried, to show failures are not retried.
    unsigned attempts() const { return tries; }
    unsigned made() const { return madeCount; }

private:
    enum class Alpha : unsigned char { Unknown, Kept, Lost };

    bool fits(sf::Vector2u size) const;

    Alpha alpha = Alpha::Unknown;
    unsigned sideLimit = 0;
    sf::Vector2u failedAt;  // the last size that failed; none when 0x0
    unsigned tries = 0;
    unsigned madeCount = 0;
};
