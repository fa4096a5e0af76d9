// SPDX-License-Identifier: MIT
#include "render/PixelRects.h"

#include "render/PictureFacts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pixelRects {

namespace {

// The inputs are already whole numbers, so the casts only convert them. The result is clipped to
// the target, and it is empty when nothing is left.
sf::IntRect clippedPixels(float left, float top, float right, float bottom, sf::Vector2u size) {
    const int l = std::max(0, static_cast<int>(left));
    const int t = std::max(0, static_cast<int>(top));
    const int r = std::min(static_cast<int>(size.x), static_cast<int>(right));
    const int b = std::min(static_cast<int>(size.y), static_cast<int>(bottom));
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

// The whole pixels touching the box grown by the margin, within the target.
sf::IntRect pixelsTouched(const Box& box, float margin, sf::Vector2u size) {
    // Rounds outwards, so a partly touched pixel counts: left 3.2 and right 10.7 with margin 1
    // give pixels 2 to 12, width 10.
    return clippedPixels(std::floor(box.left - margin), std::floor(box.top - margin), std::ceil(box.right + margin),
                         std::ceil(box.bottom + margin), size);
}

// The whole pixels lying inside the box, within the target.
sf::IntRect pixelsInside(const Box& box, sf::Vector2u size) {
    // Rounds inwards, so only fully covered pixels count: left 3.2 and right 10.7 give pixels 4 to
    // 10, width 6.
    return clippedPixels(std::ceil(box.left), std::ceil(box.top), std::floor(box.right), std::floor(box.bottom), size);
}

// A texture rectangle read one way or the other along an axis: the texels
// it spans from `low` (counted up) and whether the quad meets them mirrored.
struct Span {
    int low;
    int length;
    bool mirrored;
};

// A negative width or height reads the texels backwards: start 32 and length -16 give low 16,
// length 16, mirrored.
Span spanOf(int start, int length) {
    if (length < 0) return {start + length, -length, true};
    return {start, length, false};
}

// The quad's local coordinates, along one axis, of texels [from, to).
void localSpan(const Span& span, float from, float to, float& localFrom, float& localTo) {
    // A mirrored axis maps texel low plus length to local 0, so texels 20 to 24 of a span with low
    // 16 and length 16 land at local 8 to 12.
    if (span.mirrored) {
        localFrom = static_cast<float>(span.low + span.length) - to;
        localTo = static_cast<float>(span.low + span.length) - from;
    } else {
        localFrom = from - static_cast<float>(span.low);
        localTo = to - static_cast<float>(span.low);
    }
}

// The quad's local rectangle showing the texels of `texels` grown by `grow`
// texels on every side (negative: shrunk), within the quad.
sf::FloatRect localRect(const Span& x, const Span& y, const sf::IntRect& texels, float grow) {
    float left, right, top, bottom;
    localSpan(x, static_cast<float>(texels.left) - grow, static_cast<float>(texels.left + texels.width) + grow, left,
              right);
    localSpan(y, static_cast<float>(texels.top) - grow, static_cast<float>(texels.top + texels.height) + grow, top,
              bottom);
    // Clamped to the quad, because a grown rectangle may reach texels the quad does not show; a
    // width or height of zero or less then means nothing is left.
    left = std::max(left, 0.f);
    top = std::max(top, 0.f);
    right = std::min(right, static_cast<float>(x.length));
    bottom = std::min(bottom, static_cast<float>(y.length));
    return {left, top, right - left, bottom - top};
}

}  // namespace

sf::IntRect Mapping::whole() const { return {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}; }

bool operator==(const Mapping& a, const Mapping& b) {
    // Equal only when all sixteen matrix entries match exactly, compared as floats.
    return a.size == b.size && a.viewport == b.viewport &&
           std::equal(a.toClip.getMatrix(), a.toClip.getMatrix() + 16, b.toClip.getMatrix());
}

Box boxOf(const Mapping& mapping, const sf::FloatRect& area) {
    const sf::IntRect& viewport = mapping.viewport;
    // The box starts inverted at infinity, so the first corner sets every side.
    Box box{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
            -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // All four corners are mapped, because a rotating transform can put any of them at an edge.
    const sf::Vector2f corners[] = {{area.left, area.top},
                                    {area.left + area.width, area.top},
                                    {area.left, area.top + area.height},
                                    {area.left + area.width, area.top + area.height}};
    for (const sf::Vector2f& corner : corners) {
        const sf::Vector2f clip = mapping.toClip.transformPoint(corner);
        // Clip space runs from -1 to 1 with y upward; this maps it onto the viewport with y
        // flipped, so clip (-1, 1) lands at viewport.left, viewport.top.
        const float x = (clip.x + 1.f) * 0.5f * static_cast<float>(viewport.width) + static_cast<float>(viewport.left);
        const float y = (1.f - clip.y) * 0.5f * static_cast<float>(viewport.height) + static_cast<float>(viewport.top);
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
    }
    return box;
}

sf::IntRect spriteReach(const Mapping& mapping, const sf::Transform& transform, const sf::IntRect& textureRect,
                        const PictureFacts* facts, Padding padding) {
    // The spans list the texels in rising order; localRect turns them back for a flipped quad.
    const Span x = spanOf(textureRect.left, textureRect.width);
    const Span y = spanOf(textureRect.top, textureRect.height);
    // A texture rectangle of zero width or height draws nothing.
    if (x.length == 0 || y.length == 0) return {};
    // Without facts the whole quad is taken.
    sf::FloatRect local(0.f, 0.f, static_cast<float>(x.length), static_cast<float>(y.length));
    if (facts) {
        // Smoothing reads beyond the rectangle too: a neighbour on the sheet
        // may show in the edge pixels.
        constexpr int beyond = static_cast<int>(SmoothingTexels);
        // The texels smoothing samples: the texture rectangle grown by the smoothing texel on
        // every side.
        const sf::IntRect read(x.low - beyond, y.low - beyond, x.length + 2 * beyond, y.length + 2 * beyond);
        const sf::IntRect shown = overlap(facts->visible, read);
        if (isEmpty(shown)) return {};
        // The showing texels are mapped back onto the quad, grown by padding.texels and clamped to
        // it.
        local = localRect(x, y, shown, padding.texels);
        if (local.width <= 0.f || local.height <= 0.f) return {};
    }
    // padding.pixels then grows the box on the target before it is rounded outwards.
    return pixelsTouched(boxOf(mapping, transform.transformRect(local)), padding.pixels, mapping.size);
}

sf::IntRect spriteSolid(const Mapping& mapping, const sf::Transform& transform, const sf::IntRect& textureRect,
                        sf::Color colour, const PictureFacts& facts) {
    const sf::Transform onTarget = mapping.toClip * transform;
    const float* m = onTarget.getMatrix();
    // m[1] and m[4] are the matrix's cross terms: a nonzero one means rotation or shear on the
    // target, and then the solid texels no longer form a target-aligned rectangle. A tint with
    // alpha below 255 lets what is below show through.
    if (m[1] != 0.f || m[4] != 0.f || colour.a != 255) return {};
    const Span x = spanOf(textureRect.left, textureRect.width);
    const Span y = spanOf(textureRect.top, textureRect.height);
    // Only the solid rows within the texture rectangle count.
    const sf::IntRect solid = overlap(facts.solid, {x.low, y.low, x.length, y.length});
    if (isEmpty(solid)) return {};
    // Every sample of an opaque picture is opaque, up to the quad's edge;
    // elsewhere a pixel is covered only where smoothing reads nothing but
    // the opaque rows.
    const float inset = facts.opaque ? 0.f : SmoothingTexels;
    // A negative grow shrinks the rectangle: with an inset of 1, solid rows 10 to 30 keep rows 11
    // to 29.
    const sf::FloatRect local = localRect(x, y, solid, -inset);
    if (local.width <= 0.f || local.height <= 0.f) return {};
    // Only pixels wholly inside count, so a partly covered edge pixel is still drawn from what
    // lies below.
    return pixelsInside(boxOf(mapping, transform.transformRect(local)), mapping.size);
}

sf::IntRect boundsReach(const Mapping& mapping, const sf::Transform& transform, const sf::FloatRect& local,
                        float localMargin, Padding padding) {
    // Empty or inverted bounds reach nothing.
    if (local.width <= 0.f || local.height <= 0.f) return {};
    // The local margin and smoothing's texel both grow the bounds in local units before the
    // transform; padding.pixels is added later, on the target.
    const float grow = localMargin + padding.texels;
    const sf::FloatRect grown(local.left - grow, local.top - grow, local.width + 2.f * grow,
                              local.height + 2.f * grow);
    return pixelsTouched(boxOf(mapping, transform.transformRect(grown)), padding.pixels, mapping.size);
}

// A rectangle with zero or negative width or height counts as empty wherever it sits.
bool isEmpty(const sf::IntRect& rect) { return rect.width <= 0 || rect.height <= 0; }

long area(const sf::IntRect& rect) {
    // Zero for an empty rectangle, so the result is never negative; the product is taken in long.
    return isEmpty(rect) ? 0 : static_cast<long>(rect.width) * static_cast<long>(rect.height);
}

sf::IntRect unite(const sf::IntRect& a, const sf::IntRect& b) {
    // An empty rectangle is ignored whatever its position, so it cannot stretch the union towards
    // its own corner.
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

sf::IntRect overlap(const sf::IntRect& a, const sf::IntRect& b) {
    if (isEmpty(a) || isEmpty(b)) return {};
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    // Rectangles that only share an edge have no overlap.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

std::array<sf::IntRect, 4> around(const sf::IntRect& outer, const sf::IntRect& hole) {
    const sf::IntRect h = overlap(outer, hole);
    // A hole wholly outside leaves outer whole in the first slot.
    if (isEmpty(h)) return {outer, {}, {}, {}};
    const int outerRight = outer.left + outer.width;
    const int outerBottom = outer.top + outer.height;
    const int holeRight = h.left + h.width;
    const int holeBottom = h.top + h.height;
    // The top and bottom strips take outer's full width and the left and right strips only the
    // hole's rows, so no two strips overlap; any strip may have zero width or height.
    return {sf::IntRect(outer.left, outer.top, outer.width, h.top - outer.top),
            sf::IntRect(outer.left, holeBottom, outer.width, outerBottom - holeBottom),
            sf::IntRect(outer.left, h.top, h.left - outer.left, h.height),
            sf::IntRect(holeRight, h.top, outerRight - holeRight, h.height)};
}

sf::IntRect fromBottom(const sf::IntRect& rect, unsigned height) {
    // Example: with a target height of 600, a rectangle with top 100 and height 50 starts at row
    // 450 counted from the bottom.
    return {rect.left, static_cast<int>(height) - (rect.top + rect.height), rect.width, rect.height};
}

}  // namespace pixelRects
