// SPDX-License-Identifier: MIT
#include "player/PlayerBird.h"

#include "input/PointerInput.h"
#include "audio/SoundBank.h"
#include "effects/ParticleSystem.h"
#include "kit/DrawLayers.h"
#include "kit/Geometry.h"
#include "kit/HitBox.h"
#include "app/Layers.h"
#include "items/Pond.h"
#include "manifest/AssetNames.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.141592654f;
constexpr float kSoundSpread = 0.2f;
constexpr float kAimFramesPerSecond = 15.f;
constexpr float kRestFramesPerSecond = 20.f;

const sf::Vector2f kBodyOrigin{10.f, 100.f};  // where the neck leaves the body
const sf::Vector2f kHeadPivot{120.f, 70.f};
const sf::Vector2f kNeckOrigin{18.f, 20.f};
// A point inside the body's breast, from the neck's root, that the neck's
// band runs on to and fades out at, so the neck grows out of the body.
const sf::Vector2f kNeckTuck{14.f, 14.f};
// Where the band's head end goes, from the head's pivot in the head picture's
// pixels: into the skull, away from the beak and its pouch, so that the neck
// meets the back of the head also when the beak points at the body.
const sf::Vector2f kNeckHeadEnd{26.f, -17.f};
// The band covers every segment: it bends to its head end only past the last.
static_assert(NeckBand::HeadBendFrom >= (PlayerBird::NeckSegmentCount - 0.5f) / PlayerBird::NeckSegmentCount);
const sf::Vector2f kCrosshairOrigin{25.f, 25.f};
constexpr float kPartScale = 0.5f;
// The beak's catching point relative to the head pivot, in picture pixels.
const sf::Vector2f kBeakOffset{-70.f, 40.f};
// The catch box is this share of the head's on-screen width.
constexpr float kCatchBoxShare = 0.8f;

constexpr float kCarryPullShare = 0.9f;  // while carrying, the pull stops at 0.9 x maxPull
constexpr float kLevelPull = 5.f;        // pulls this short keep the head level
constexpr float kArrowLength = 2.f;      // arrow length and thickness, per unit of pull
constexpr float kArrowThickness = 0.25f;
constexpr sf::Uint8 kArrowAlpha = 204;
const sf::Color kHidden{0, 0, 0, 0};

// The pond the head can dip into.
constexpr float kSplashAboveY = 650.f;
constexpr float kSplashLateShare = 0.3f;  // splash only in the last 30 % of the flight

constexpr float kReturnRate = 10.f;      // per second, exponential approach
constexpr float kRestSnapDistance = 3.f;  // strictly within this on both axes

// The S wave's and the arch's heights, in units of the neck's length.
constexpr float kSWaveHeight = 0.125f;
constexpr float kArchHeight = 1.f / 3.f;
constexpr float kLevelHeadBlend = 90.f;  // degrees of head tilt at which the arch is gone

// The band folds out beside a head whose skull comes closer to the root than
// kFoldFrom, fully from kFoldFull; its fold then reaches this far from the
// head's pivot, clear of the head picture.
constexpr float kFoldFrom = 130.f;
constexpr float kFoldFull = 80.f;
constexpr float kFoldClearsHead = 62.f;

bool isZero(sf::Vector2f v) { return v.x == 0.f && v.y == 0.f; }

// The neck's two shapes at the share f of its length (0 at the body, 1 at
// the head), in units of its length.
sf::Vector2f sShapeAt(float f) { return {f, std::sin(-2.f * kPi * f) * kSWaveHeight}; }
sf::Vector2f archShapeAt(float f) { return {f, std::sin(-kPi * f) * kArchHeight}; }
}  // namespace

PlayerBird::PlayerBird(SoundBank& sounds, HitBoxRegistry& hitBoxes, PointerInput& input,
                       ParticleSystem& particles)
    : catchBox(hitBoxes.createHeadBox()), sounds(sounds), input(input), particles(particles) {
    bodyTexture.load(assets::PlayerBody);
    headTexture.load(assets::PlayerHeadSheet);
    crosshairTexture.load(assets::Crosshair);
    arrowTexture.load(assets::AimArrow);
    neckTexture.load(assets::PlayerNeck);

    body.setPicture(bodyTexture, true);
    body.sprite.setPosition(bodyPosition);
    body.sprite.setOrigin(kBodyOrigin);
    body.sprite.setScale(kPartScale, kPartScale);
    body.layer = layers::BirdBody;

    head.setPicture(headTexture, true);
    head.sprite.setPosition(restPosition);
    head.sprite.setOrigin(kHeadPivot);
    head.sprite.setScale(HeadScale, HeadScale);
    head.layer = layers::BirdHead;
    headAnimation.entity = &head;
    headAnimation.frameWidth = HeadFrameWidth;
    headAnimation.frameHeight = HeadFrameHeight;
    headAnimation.firstFrame = RestFrame;
    headAnimation.frameCount = HeadFrameCount;
    headAnimation.loop = true;
    headAnimation.fps = 0.f;
    headAnimation.applyFrame();

    crosshair.setPicture(crosshairTexture, true);
    crosshair.sprite.setPosition(restPosition);
    crosshair.sprite.setOrigin(kCrosshairOrigin);
    crosshair.sprite.setColor(kHidden);
    crosshair.layer = layers::Crosshair;

    arrow.setPicture(arrowTexture, true);
    arrow.sprite.setOrigin(arrow.textureSize() / 2.f);
    arrow.sprite.setPosition(restPosition);
    arrow.sprite.setColor(kHidden);
    arrow.layer = layers::AimArrow;

    for (int i = 0; i < NeckSegmentCount; ++i) {
        NeckSegment& segment = neckSegments[static_cast<std::size_t>(i)];
        segment.entity.setPicture(neckTexture, true);
        segment.entity.sprite.setPosition(bodyPosition);
        segment.entity.sprite.setOrigin(kNeckOrigin);
        segment.entity.sprite.setScale(kPartScale, kPartScale);
        segment.entity.layer = layers::BirdBody;
        const float f = (static_cast<float>(i) + 0.5f) / NeckSegmentCount;
        segment.sShape = sShapeAt(f);
        segment.archShape = archShapeAt(f);
    }
    neckBand.setPicture(neckTexture.get());
    // The player sees the neck as the band alone: the segments keep their
    // places along the neck's curve, drawn see-through, as the crosshair is,
    // so the band may fold the neck out beside a head near its root.
    for (NeckSegment& segment : neckSegments) segment.entity.sprite.setColor(kHidden);
    if (bodyTexture.usable()) {
        bodyShape = bodyTexture.get()->copyToImage();
        bodyJoin.picture = &bodyShape;
        bodyJoin.viewToPicture = body.sprite.getInverseTransform();
    }

    // Sized from the frame, not the loaded picture, so the beak still catches
    // when the head picture is missing.
    const float side = kCatchBoxShare * HeadFrameWidth * HeadScale;
    catchBox = HitBox::roundAt(headPosition, side, true);

    reset();
}

void PlayerBird::update(float dt, bool tapped) {
    stateTime += dt;
    switch (state) {
        case PlayerState::Idle: updateIdle(tapped); break;
        case PlayerState::Aiming: updateAiming(); break;
        case PlayerState::Striking: updateStriking(); break;
        case PlayerState::Returning: updateReturning(dt); break;
    }
    updatePose(dt);
}

void PlayerBird::updateIdle(bool tapped) {
    headPosition = restPosition;
    if (!tapped) return;
    pressPoint = input.position();
    state = PlayerState::Aiming;
    showHeadFrame(AimFrame, kAimFramesPerSecond);
    sounds.playVaried(Sfx::RubberBandPull, kSoundSpread);
}

float PlayerBird::pullLimit() const { return carrying ? kCarryPullShare * maxPull : maxPull; }

void PlayerBird::updateAiming() {
    // In the tap model (0, 0) is no reading and the pull stays as it was; the
    // mouse model has a real pointer everywhere, the corner included (an
    // unfocused window reads (0, 0) there too, and the strike follows at once).
    const sf::Vector2f pointer = input.position();
    if (!isZero(pointer) || input.pointerModel() == PointerModel::Mouse) pull = pressPoint - pointer;

    const float length = vectorLength(pull);
    pullLength = length;
    const float limit = pullLimit();
    if (length > limit) {
        pull /= length / limit;
        pullLength = limit;
    }

    headPosition = restPosition - pull;
    targetPosition = restPosition + pull * (carrying ? carryStrikeFactor : strikeFactor);
    crosshair.sprite.setPosition(targetPosition);

    // The head faces where it will strike; the picture faces left.
    if (pullLength > kLevelPull) {
        if (pull.x < 0.f) {
            headAngle = vectorAngle(-pull);
            head.sprite.setScale(HeadScale, HeadScale);
        } else {
            headAngle = vectorAngle(pull);
            head.sprite.setScale(-HeadScale, HeadScale);
        }
    } else {
        head.sprite.setScale(HeadScale, HeadScale);
        headAngle = 0.f;
    }

    // Green at no pull, red at the full pull.
    const float strength = pullLength / maxPull;
    arrow.sprite.setColor({static_cast<sf::Uint8>(255.f * strength),
                           static_cast<sf::Uint8>(255.f * (1.f - strength)), 0, kArrowAlpha});
    const sf::Vector2f arrowSize = arrow.textureSize();
    if (arrowSize.x > 0.f && arrowSize.y > 0.f)
        arrow.sprite.setScale(kArrowLength * pullLength / arrowSize.x,
                              kArrowThickness * pullLength / arrowSize.y);
    arrow.sprite.setRotation(vectorAngle(-pull));

    if (input.pressHeld()) return;
    if (vectorLength(pull) > CancelPull) {
        stateTime = 0.f;
        state = PlayerState::Striking;
        sounds.playVaried(Sfx::Bojoing, kSoundSpread);
        showHeadFrame(StrikeFrame, kAimFramesPerSecond);
        pull = targetPosition - headPosition;
        arrow.sprite.setColor(kHidden);
    } else {
        // Too short to be meant: back to rest; the arrow keeps its last look.
        targetPosition = restPosition;
        pull = {0.f, 0.f};
        backToRest();
    }
}

void PlayerBird::updateStriking() {
    // The flight ends on the target even when the last frame runs past 0.3 s.
    const float left = std::max(0.f, 1.f - stateTime / strikeDuration);
    headPosition = targetPosition - pull * left;

    const bool inPond = vectorLength(headPosition - pond::Centre) < pond::Radius;
    if (!splashed && !carrying && inPond && headPosition.y < kSplashAboveY && left < kSplashLateShare) {
        particles.spawnSplash(headPosition.x, headPosition.y, pull.x, pull.y);
        sounds.playVaried(Sfx::Splash, kSoundSpread);
        splashed = true;
    }

    if (headPosition.x > RightEdge) {
        headPosition.x = RightEdge;
        showHeadFrame(EdgeFrame, headAnimation.fps);
    }
    if (headPosition.y > BottomEdge) {
        headPosition.y = BottomEdge;
        showHeadFrame(EdgeFrame, headAnimation.fps);
    }

    if (stateTime > strikeDuration) {
        splashed = false;
        state = PlayerState::Returning;
        // A beak stopped by the edge catches nothing.
        const bool stopped = headPosition.x == RightEdge || headPosition.y == BottomEdge;
        if (!carrying && !stopped) catchBox.active = true;
    }
}

void PlayerBird::updateReturning(float dt) {
    catchBox.active = false;
    pull = restPosition - headPosition;
    headPosition += pull * kReturnRate * dt;
    if (std::abs(headPosition.x - restPosition.x) < kRestSnapDistance &&
        std::abs(headPosition.y - restPosition.y) < kRestSnapDistance) {
        targetPosition = restPosition;
        pull = {0.f, 0.f};
        backToRest();
    }
}

void PlayerBird::backToRest() {
    state = PlayerState::Idle;
    showHeadFrame(RestFrame, kRestFramesPerSecond);
    headAngle = 0.f;
    head.sprite.setScale(HeadScale, HeadScale);
}

float PlayerBird::neckArchWeight() const {
    // A level head pulled away from the body arches the neck; otherwise it
    // bends as an S.
    const bool outward = (pull.x > 0.f && (state == PlayerState::Aiming || state == PlayerState::Striking)) ||
                         (pull.x < 0.f && state == PlayerState::Returning);
    if (!outward) return 0.f;
    const float tilt = headAngle > 180.f ? 360.f - headAngle : headAngle;
    return 1.f - tilt / kLevelHeadBlend;
}

void PlayerBird::updatePose(float dt) {
    const sf::Vector2f neck = headPosition - bodyPosition;
    const float neckLength = vectorLength(neck);
    const float neckAngle = std::fmod(vectorAngle(neck), 360.f);
    const float archWeight = neckArchWeight();
    for (NeckSegment& segment : neckSegments) {
        segment.offset = (segment.archShape * archWeight + segment.sShape * (1.f - archWeight)) * neckLength;
        rotateVector(segment.offset, neckAngle);
        segment.entity.sprite.setPosition(bodyPosition + segment.offset);
    }
    head.sprite.setRotation(headAngle);
    layNeckBand();

    head.sprite.setPosition(headPosition);
    crosshair.sprite.setPosition(targetPosition);

    const sf::Vector2f headScale = head.getScale();
    sf::Vector2f beak{kBeakOffset.x * headScale.x, kBeakOffset.y * headScale.y};
    rotateVector(beak, std::fmod(headAngle, 360.f));
    catchBox.position = headPosition + beak;

    headAnimation.update(dt);
}

void PlayerBird::layNeckBand() {
    const sf::Vector2f neck = headPosition - bodyPosition;
    const float neckLength = vectorLength(neck);
    const float neckAngle = std::fmod(vectorAngle(neck), 360.f);
    const float archWeight = neckArchWeight();
    // The segments' curve, finer.
    for (int k = 0; k < NeckBand::PointCount; ++k) {
        const float f = static_cast<float>(k) / (NeckBand::PointCount - 1);
        sf::Vector2f offset = (archShapeAt(f) * archWeight + sShapeAt(f) * (1.f - archWeight)) * neckLength;
        rotateVector(offset, neckAngle);
        neckCurve[static_cast<std::size_t>(k)] = bodyPosition + offset;
    }
    sf::Vector2f headEnd{kNeckHeadEnd.x * head.getScale().x, kNeckHeadEnd.y * head.getScale().y};
    rotateVector(headEnd, std::fmod(headAngle, 360.f));
    foldBandBesideTheHead(headPosition + headEnd);
    neckBand.follow(bandCurve, bodyPosition + kNeckTuck, headPosition + headEnd, bodyJoin.picture ? &bodyJoin : nullptr);
}

void PlayerBird::foldBandBesideTheHead(sf::Vector2f headEnd) {
    bandCurve = neckCurve;
    // A head near the root hides a short neck under it: the band then folds
    // out beside the head, on the side away from the beak, far enough to show
    // past the head, as a long neck folds when the head comes close.
    const sf::Vector2f root = neckCurve.front();
    const sf::Vector2f chord = headEnd - root;
    const float chordLength = vectorLength(chord);
    const float shortness = std::clamp((kFoldFrom - chordLength) / (kFoldFrom - kFoldFull), 0.f, 1.f);
    if (shortness <= 0.f) return;
    sf::Vector2f side = chordLength > 1e-3f ? sf::Vector2f{-chord.y, chord.x} / chordLength : sf::Vector2f{1.f, 0.f};
    sf::Vector2f beak{-head.getScale().x, 0.f};  // the head picture's beak points left
    rotateVector(beak, std::fmod(headAngle, 360.f));
    if (side.x * beak.x + side.y * beak.y > 0.f) side = -side;
    // How far out the middle of the fold must go to clear the head.
    const sf::Vector2f fromHead = root + chord / 2.f - headPosition;
    const float along = fromHead.x * side.x + fromHead.y * side.y;
    const float reach = kFoldClearsHead * kFoldClearsHead - (fromHead.x * fromHead.x + fromHead.y * fromHead.y);
    const float out = std::max(0.f, -along + std::sqrt(std::max(0.f, along * along + reach)));
    const float depth = out * shortness * shortness * (3.f - 2.f * shortness);
    for (int k = 0; k < NeckBand::PointCount; ++k) {
        const float f = static_cast<float>(k) / (NeckBand::PointCount - 1);
        bandCurve[static_cast<std::size_t>(k)] += side * (depth * std::sin(kPi * f));
    }
}

void PlayerBird::showHeadFrame(int frame, float framesPerSecond) {
    headAnimation.play(frame, 1, framesPerSecond);
}

void PlayerBird::draw(DrawLayers& layers) {
    layers.push(body);
    for (const NeckSegment& segment : neckSegments) layers.push(segment.entity);
    // Over the segments: the player sees one smooth neck, not beads.
    if (neckBand.hasPicture()) layers.push(neckBand, layers::BirdBody, neckBand.look(), neckBand.bounds());
    layers.push(head);
    layers.push(crosshair);
    layers.push(arrow);
}

void PlayerBird::reset() {
    arrow.sprite.setScale(0.f, 0.f);
    pullLength = 0.f;
    headPosition = restPosition;
    head.sprite.setPosition(restPosition);
    carrying = false;
    head.sprite.setScale(HeadScale, HeadScale);
    headAngle = 0.f;
    head.sprite.setRotation(0.f);
    state = PlayerState::Idle;
    splashed = false;
    showHeadFrame(RestFrame, kRestFramesPerSecond);
    catchBox.active = false;
    // Shown at once, before the first update lays it again.
    layNeckBand();
}
