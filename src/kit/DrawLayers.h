#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include <array>
#include <memory>
#include <vector>

struct SpriteEntity;
struct TextEntity;

// The frame's draw queue: objects push their entities, the frame loop draws
// layer 0 up to 300, each in push order, and empties the layers. The lists
// keep their capacity, so pushing stops allocating after the first frames.
class DrawLayers {
public:
    static constexpr int LayerCount = 301;

    explicit DrawLayers(sf::RenderTarget& target);
    ~DrawLayers();
    DrawLayers(const DrawLayers&) = delete;
    DrawLayers& operator=(const DrawLayers&) = delete;

    // Queues the entity on its layer until the next flush; the entity must
    // live until then. A sprite without a usable picture is not queued, so a
    // missing picture draws nothing.
    void push(const SpriteEntity& entity);
    void push(const TextEntity& entity);
    // Any other drawable, on the given layer; it must live until the flush.
    void push(const sf::Drawable& drawable, int layer);

    void flush();

    // The queue as it stands (for inspection).
    const std::vector<const sf::Drawable*>& queued(int layer) const;
    std::size_t queuedCount() const;

    sf::RenderTarget& target() { return *renderTarget; }

private:
    void append(int layer, const sf::Drawable* drawable);

    struct ContextHold;

    sf::RenderTarget* renderTarget;
    std::array<std::vector<const sf::Drawable*>, LayerCount> layers;
    std::unique_ptr<ContextHold> contextHold;
};
