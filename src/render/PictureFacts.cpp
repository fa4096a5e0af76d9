// SPDX-License-Identifier: MIT
#include "render/PictureFacts.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <unordered_map>

namespace {
// Pixels are read as four bytes each with alpha last, which is how sf::Image stores them; kOpaque
// is the alpha every pixel of a solid row must have.
constexpr std::size_t kChannels = 4;
constexpr std::size_t kAlpha = 3;
constexpr sf::Uint8 kOpaque = 255;

// The facts are kept by texture address in one map, built on first use and shared by note, forget
// and find. An entry stays until forget erases it, so a later texture at the same address would
// find the old one's facts.
std::unordered_map<const sf::Texture*, PictureFacts>& noted() {
    static std::unordered_map<const sf::Texture*, PictureFacts> facts;
    return facts;
}
}  // namespace

namespace pictureFacts {

// Returns default facts (empty visible and solid, not opaque) for an image with no pixels or one
// where no pixel shows.
PictureFacts measure(const sf::Image& image) {
    const std::size_t width = image.getSize().x;
    const std::size_t height = image.getSize().y;
    const sf::Uint8* pixels = image.getPixelsPtr();
    PictureFacts facts;
    if (width == 0 || height == 0 || !pixels) return facts;
    auto alpha = [&](std::size_t x, std::size_t y) { return pixels[(y * width + x) * kChannels + kAlpha]; };
    auto rowShows = [&](std::size_t y) {
        for (std::size_t x = 0; x < width; ++x)
            if (alpha(x, y) != 0) return true;
        return false;
    };
    // Scanning inwards from each edge stops at the first row or column that
    // shows, so a picture costs about its transparent margin.
    std::size_t top = 0;
    while (top < height && !rowShows(top)) ++top;
    if (top == height) return facts;  // nothing shows
    // bottom ends one past the last row that shows; the loop stops because row top is known to
    // show.
    std::size_t bottom = height;
    while (!rowShows(bottom - 1)) --bottom;
    // Columns are checked only within the showing rows; the rows outside them show nothing, so the
    // bounds come out the same.
    auto columnShows = [&](std::size_t x) {
        for (std::size_t y = top; y < bottom; ++y)
            if (alpha(x, y) != 0) return true;
        return false;
    };
    std::size_t left = 0;
    while (!columnShows(left)) ++left;
    std::size_t right = width;
    while (!columnShows(right - 1)) --right;
    facts.visible = sf::IntRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                                static_cast<int>(bottom - top));
    auto rowSolid = [&](std::size_t y) {
        for (std::size_t x = 0; x < width; ++x)
            if (alpha(x, y) != kOpaque) return false;
        return true;
    };
    // Finds the longest run of consecutive solid rows, and a later run replaces the best only when
    // it is strictly longer, so a tie keeps the upper run. Example: with rows 2 to 4 and 6 to 9
    // solid, bandTop is 6 and bandRows is 4.
    std::size_t bandTop = 0, bandRows = 0;
    for (std::size_t y = top; y < bottom;) {
        std::size_t end = y;
        while (end < bottom && rowSolid(end)) ++end;
        if (end - y > bandRows) {
            bandTop = y;
            bandRows = end - y;
        }
        // end is either bottom or a row that is not solid, so the scan goes on past it.
        y = end + 1;
    }
    if (bandRows > 0)
        facts.solid = sf::IntRect(0, static_cast<int>(bandTop), static_cast<int>(width), static_cast<int>(bandRows));
    // Opaque only when the band spans every row of the image, which leaves no transparent margin
    // at all.
    facts.opaque = bandRows == height;
    return facts;
}

void note(const sf::Texture& texture, const sf::Image& image) {
    const sf::Vector2u size = image.getSize();
    // A texture whose size differs from the image's, or an image under MinimumArea pixels, is not
    // noted, and any entry the texture already has stays as it is.
    if (texture.getSize() != size || size.x * size.y < MinimumArea) return;
    noted()[&texture] = measure(image);
}

void forget(const sf::Texture* texture) {
    if (texture) noted().erase(texture);
}

// The pointer points into the shared map and stays valid until forget erases that texture.
const PictureFacts* find(const sf::Texture* texture) {
    const auto& facts = noted();
    const auto found = facts.find(texture);
    return found == facts.end() ? nullptr : &found->second;
}

}  // namespace pictureFacts
