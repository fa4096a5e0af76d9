// SPDX-License-Identifier: MIT
#include "render/Renderer.h"

#include "render/GlGuards.h"

#include <SFML/Graphics/RenderTexture.hpp>

namespace {
// Enough for the busiest frame, so the records never grow in play.
constexpr std::size_t kInitialRecordCapacity = 4096;

pixelRects::Mapping mappingOf(const sf::RenderTarget& target) {
    const sf::View& view = target.getView();
    return {view.getTransform(), target.getViewport(view), target.getSize()};
}
}  // namespace

Renderer::Renderer(sf::RenderTarget& target) : target(target), kept(textures), held(textures), painter(held) {
    records.reserve(kInitialRecordCapacity);
}

Renderer::~Renderer() = default;

void Renderer::draw(const std::vector<QueuedDrawable>& order) {
    if (!contextHold) contextHold = std::make_unique<ContextHold>(target);
    if (drawMode == DrawMode::Fast)
        drawFast(order);
    else
        drawPlain(order);
}

void Renderer::drawPlain(const std::vector<QueuedDrawable>& order) {
    for (const QueuedDrawable& entry : order) target.draw(*entry.drawable);
}

void Renderer::drawFast(const std::vector<QueuedDrawable>& order) {
    redrawnLast.clear();
    usedKeptFrame = false;
    // A target that cannot draw now (hidden, or gated) shows nothing of this
    // frame; the kept picture and the damage's record stay as they are.
    if (!target.setActive(true)) return;
    if (!PixelClip::available()) {
        drawPlain(order);
        return;
    }
    const pixelRects::Mapping mapping = mappingOf(target);
    held.startFrame(mapping, target.getView());
    reader.read(order, mapping, records);
    faults.afterReading(records, mapping);
    held.follow(records);
    damage.compare(records, mapping);
    const bool picture = kept.prepare(mapping.size);
    // Where most of the frame changes, drawing it straight onto the target
    // costs less than drawing it into the picture and copying that.
    usedKeptFrame = picture && !damage.mostChanged();
    if (usedKeptFrame) {
        redrawnLast = damage.toDraw(kept.showsLast());
        held.hold(records, &redrawnLast);
        faults.beforeDrawing(records, damage.everything(redrawnLast));
        sf::RenderTexture& frame = kept.picture();
        if (!redrawnLast.empty()) {
            frame.setView(target.getView());
            for (const sf::IntRect& rect : redrawnLast) painter.paint(frame, records, rect, true);
            frame.display();
        }
    } else {
        held.hold(records, nullptr);
        faults.beforeDrawing(records, true);
        painter.paint(target, records, mapping.whole(), false);
    }
    held.endFrame();
    faults.beforeRecording(records);
    damage.record(records);
    kept.drawn(usedKeptFrame);
    if (usedKeptFrame) kept.copyTo(target);
}
