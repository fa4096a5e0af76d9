// SPDX-License-Identifier: MIT
#pragma once

#include "kit/Animation.h"
#include "kit/Entity.h"
#include "loading/TextureHandle.h"

#include <SFML/Graphics/Font.hpp>

#include <memory>
#include <vector>

class DrawLayers;

// A short-lived effect: moves, counts down and expires.
class particle {
public:
    particle(const TextureHandle& picture, float lifetime, sf::Vector2f position,
             sf::Vector2f velocity, sf::Vector2f scale);
    virtual ~particle() = default;
    // Returns true once the particle has expired and must be removed.
    virtual bool update(float dt);
    virtual void draw(DrawLayers& layers);

    sf::Vector2f position;
    sf::Vector2f velocity;
    sf::Vector2f scale;
    SpriteEntity entity;
    float lifetime;
    float remaining;
};

// Water thrown up where something hits the pond: hops up and falls back while
// its seven frames play once, drawn in front of what lies further up the pond.
class splashParticle : public particle {
public:
    static constexpr int FrameWidth = 176;
    static constexpr int FrameHeight = 114;
    static constexpr int FrameCount = 7;

    splashParticle(const TextureHandle& sheet, sf::Vector2f position, sf::Vector2f velocity,
                   sf::Vector2f scale);
    bool update(float dt) override;

    Animation animation;
    float baseY;
};

// One feather of a burst: a fast spin outwards, then a slow swinging fall
// while it fades.
class feather : public particle {
public:
    static constexpr float BurstTime = 0.08f;

    feather(const TextureHandle& picture, bool tinted, sf::Vector2f position,
            sf::Vector2f velocity, sf::Vector2f scale);
    bool update(float dt) override;

    float burst = -BurstTime;  // negative while the burst lasts
    float phase = 0.f;         // radians, for the swing
    float red = 0.f;
    float green = 0.f;
    float blue = 0.f;
    float alpha = 0.f;  // the alpha it started with
};

// A plus or minus mark with the number of points, growing from nothing where
// it was won or lost. It stays opaque, so it reads over whatever lies behind,
// until it fades out over the last part of its life. A mark won or lost near
// the view's edge is drawn far enough inside it to show whole at full size.
class scoreParticle : public particle {
public:
    static constexpr float Lifetime = 3.f;
    static constexpr unsigned TextSize = 60;
    // The number's dark edge, so it reads off its chip too.
    static constexpr float NumberEdge = 3.f;
    // The share of its life at the end over which the mark fades out.
    static constexpr float FadeShare = 0.25f;

    scoreParticle(const TextureHandle& picture, const sf::Font& font, int amount,
                  sf::Vector2f position);
    bool update(float dt) override;
    void draw(DrawLayers& layers) override;

    TextEntity text;
    sf::Vector2f shownAt;  // where it is drawn: `position`, moved inside the view
};

// The only owner of particles: splashes, feather bursts and score marks.
class ParticleSystem {
public:
    explicit ParticleSystem(const sf::Font& font);
    ~ParticleSystem();

    // Updates every particle once, in spawn order, and removes the expired
    // ones; the others keep their order.
    void update(float dt);
    void draw(DrawLayers& layers);

    void spawnSplash(float x, float y, float vx, float vy);
    void spawnFeather(bool tinted, float x, float y);
    // Shows the amount rounded down; nothing for 0.
    void spawnScore(float amount, float x, float y);

    std::size_t liveCount() const { return particleList.size(); }
    const std::vector<std::unique_ptr<particle>>& particles() const { return particleList; }
    const TextureHandle& plusPicture() const { return plusTexture; }
    const TextureHandle& minusPicture() const { return minusTexture; }

private:
    TextureHandle splashTexture;
    TextureHandle featherTexture;
    TextureHandle plusTexture;
    TextureHandle minusTexture;
    const sf::Font& font;
    std::vector<std::unique_ptr<particle>> particleList;
};
