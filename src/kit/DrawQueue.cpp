// SPDX-License-Identifier: MIT
#include "kit/DrawQueue.h"

#include <algorithm>

namespace {
constexpr std::size_t kInitialLayerCapacity = 16;
}  // namespace

// Both parallel arrays get the same reserve, so neither grows in early frames.
DrawQueue::DrawQueue() {
    for (auto& layer : pointers) layer.reserve(kInitialLayerCapacity);
    for (auto& layer : entries) layer.reserve(kInitialLayerCapacity);
}

std::size_t DrawQueue::index(int layer) {
    // No caller uses a layer outside 0..300; clamping keeps a stray one visible.
    return static_cast<std::size_t>(std::clamp(layer, 0, LayerCount - 1));
}

// The pointer and the entry go in side by side, keeping both lists of a layer the same length; the
// entry keeps the clamped layer.
void DrawQueue::push(const QueuedDrawable& entry) {
    const std::size_t at = index(entry.layer);
    pointers[at].push_back(entry.drawable);
    entries[at].push_back(entry);
    entries[at].back().layer = static_cast<int>(at);
}

// order is appended to, not cleared; both lists of each layer are emptied together.
void DrawQueue::takeInOrder(std::vector<QueuedDrawable>& order) {
    for (std::size_t layer = 0; layer < entries.size(); ++layer) {
        order.insert(order.end(), entries[layer].begin(), entries[layer].end());
        entries[layer].clear();
        pointers[layer].clear();
    }
}

const std::vector<const sf::Drawable*>& DrawQueue::drawables(int layer) const { return pointers[index(layer)]; }

// Counting pointers equals counting entries, since push and takeInOrder keep the lists in step.
std::size_t DrawQueue::size() const {
    std::size_t count = 0;
    for (const auto& layer : pointers) count += layer.size();
    return count;
}
