// SPDX-License-Identifier: MIT
#include "render/TargetTextures.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <algorithm>

namespace {

// Neither 0 nor 255, so a texture that reads back fully opaque or fully transparent fails the
// check.
constexpr sf::Uint8 kProbeAlpha = 128;

// Draws a half-transparent column over a transparent texture of 2x2 pixels
// and reads both back.
bool texturesKeepAlpha() {
    sf::RenderTexture probe;
    if (!probe.create(2, 2)) return false;
    // One view unit per pixel, so the quad from x 0 to 1 covers exactly the left column of pixels.
    probe.setView(sf::View(sf::FloatRect(0.f, 0.f, 2.f, 2.f)));
    probe.clear(sf::Color::Transparent);
    const sf::Color half(255, 255, 255, kProbeAlpha);
    const sf::Vertex column[] = {{{0.f, 0.f}, half}, {{1.f, 0.f}, half}, {{1.f, 2.f}, half}, {{0.f, 2.f}, half}};
    // BlendNone writes the vertex colour as it is, so the left pixels should read back alpha 128
    // rather than a blend with the transparent clear.
    probe.draw(column, 4, sf::Quads, sf::RenderStates(sf::BlendNone));
    probe.display();
    const sf::Image image = probe.getTexture().copyToImage();
    for (unsigned y = 0; y < 2; ++y)
        if (image.getPixel(0, y).a != kProbeAlpha || image.getPixel(1, y).a != 0) return false;
    return true;
}

}  // namespace

bool TargetTextures::keepAlpha() {
    // The probe runs at most once per object, and its answer stays in alpha for later calls.
    if (alpha == Alpha::Unknown) alpha = texturesKeepAlpha() ? Alpha::Kept : Alpha::Lost;
    return alpha == Alpha::Kept;
}

bool TargetTextures::fits(sf::Vector2u size) const {
    if (size.x == 0 || size.y == 0) return false;
    unsigned largest = sf::Texture::getMaximumSize();
    if (sideLimit > 0) largest = std::min(largest, sideLimit);
    if (size.x > largest || size.y > largest) return false;
    // Example: after 4000x3000 failed, 4000x3200 is refused, but 3900x5000 is still tried because
    // one side is smaller.
    const bool failedBefore = failedAt.x > 0 && size.x >= failedAt.x && size.y >= failedAt.y;
    return !failedBefore;
}

std::unique_ptr<sf::RenderTexture> TargetTextures::make(sf::Vector2u size) {
    if (!fits(size) || !keepAlpha()) return nullptr;
    // Counts only real create calls, made after the size and alpha checks pass.
    ++tries;
    auto texture = std::make_unique<sf::RenderTexture>();
    if (!texture->create(size.x, size.y)) {
        // Only the latest failure is kept, and a later success does not clear it.
        failedAt = size;
        return nullptr;
    }
    // A new texture starts fully transparent before anything is drawn into it.
    texture->clear(sf::Color::Transparent);
    texture->display();
    ++madeCount;
    return texture;
}
