// SPDX-License-Identifier: MIT
#include "audio/SoundBank.h"

#include "loading/AssetPath.h"
#include "loading/AssetPreloader.h"

#include <AL/alc.h>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>

namespace {
constexpr float kEffectBaseVolume = 60.f;
constexpr float kMusicBaseVolume = 40.f;
constexpr float kStartPercent = 50.f;

// Silences SFML's error stream while it lives. Without a device, every OpenAL
// call that building or dropping a sound object makes fails, and SFML would
// report each one in several lines.
class QuietAudioErrors {
public:
    QuietAudioErrors() : saved(sf::err().rdbuf(nullptr)) {}
    ~QuietAudioErrors() { sf::err().rdbuf(saved); }
    QuietAudioErrors(const QuietAudioErrors&) = delete;
    QuietAudioErrors& operator=(const QuietAudioErrors&) = delete;

private:
    std::streambuf* saved;
};
}  // namespace

std::string SoundBank::effectPath(int index) {
    return assetPath(std::string("Sound effects/") + effectNames.at(static_cast<std::size_t>(index)) +
                     ".wav");
}

std::string SoundBank::musicPath(int index) {
    return assetPath(std::string("Music/") + musicNames.at(static_cast<std::size_t>(index)) + ".wav");
}

bool SoundBank::openDevice() {
    static const bool open = [] {
        {
            // SFML opens its device with its first audio object and reports a
            // failure itself; the one line below says what it means for the game.
            QuietAudioErrors quiet;
            static AudioDeviceHold hold;
        }
        const bool opened = alcGetCurrentContext() != nullptr;
        if (!opened) std::cerr << "No audio device could be opened: the game runs without sound." << std::endl;
        return opened;
    }();
    return open;
}

SoundBank::SoundBank(const SoundBank* shareBuffersWith) : deviceOpen(openDevice()) {
    // Without a device every OpenAL call of the sound objects fails and SFML
    // would report each one; they are built quietly, and never played.
    std::optional<QuietAudioErrors> quiet;
    if (!deviceOpen) quiet.emplace();

    openMusic();
    if (shareBuffersWith) {
        for (const auto& entry : shareBuffersWith->sounds) addEffect(entry->buffer);
        return;
    }
    for (int i = 0; i < Sfx::Count; ++i) {
        const std::string path = effectPath(i);
        AssetLog::record(AssetKind::Sound, path);
        std::shared_ptr<sf::SoundBuffer> buffer = AssetPreloader::takeSound(path);
        if (!buffer) {
            buffer = std::make_shared<sf::SoundBuffer>();
            if (deviceOpen) buffer->loadFromFile(path);
        }
        addEffect(std::move(buffer));
    }
}

void SoundBank::openMusic() {
    for (std::size_t i = 0; i < musicNames.size(); ++i) {
        auto entry = std::make_unique<MusicEntry>();
        entry->music.setLoop(true);
        const std::string path = musicPath(static_cast<int>(i));
        AssetLog::record(AssetKind::Music, path);
        entry->baseVolume = kMusicBaseVolume;
        entry->volume = musicPercent;
        if (deviceOpen) {
            entry->music.openFromFile(path);
            entry->music.setVolume(kMusicBaseVolume * musicPercent / 100.f);
        }
        musics.push_back(std::move(entry));
    }
}

void SoundBank::addEffect(std::shared_ptr<const sf::SoundBuffer> buffer) {
    auto entry = std::make_unique<SoundEntry>();
    entry->buffer = std::move(buffer);
    entry->baseVolume = kEffectBaseVolume;
    entry->volume = soundPercent;
    if (deviceOpen) {
        entry->sound.setBuffer(*entry->buffer);
        entry->sound.setVolume(kEffectBaseVolume * soundPercent / 100.f);
    }
    sounds.push_back(std::move(entry));
}

void SoundBank::setMusicVolume(float percent) {
    musicPercent = std::clamp(percent, 0.f, 100.f);
    for (auto& entry : musics) {
        entry->volume = musicPercent;
        if (deviceOpen) entry->music.setVolume(entry->baseVolume * musicPercent / 100.f);
    }
}

void SoundBank::setSoundVolume(float percent) {
    soundPercent = std::clamp(percent, 0.f, 100.f);
    for (auto& entry : sounds) {
        entry->volume = soundPercent;
        if (deviceOpen) entry->sound.setVolume(entry->baseVolume * soundPercent / 100.f);
    }
}

void SoundBank::playVaried(int index, float spread) {
    SoundEntry& entry = sound(index);
    // Drawn with or without sound, so that play goes the same either way.
    const float r = static_cast<float>(std::rand() % 200);
    if (!deviceOpen) return;
    entry.sound.setPitch(1.f + spread * (1.f - r / 100.f));
    start(entry);
}

void SoundBank::play(int index) {
    SoundEntry& entry = sound(index);
    if (deviceOpen) start(entry);
}

void SoundBank::playAtPitch(int index, float pitch) {
    SoundEntry& entry = sound(index);
    if (!deviceOpen) return;
    entry.sound.setPitch(pitch);
    start(entry);
}

void SoundBank::start(SoundEntry& entry) {
    if (!entry.buffer || entry.buffer->getSampleCount() == 0) return;  // its file was missing or broken
    entry.sound.play();
    ++entry.starts;
}

void SoundBank::playMusic(int index) {
    sf::Music& loop = music(index);
    // Without a device the music's stream thread would fail on every pass.
    if (deviceOpen) loop.play();
}

float SoundBank::musicLibraryVolume(int index) const {
    const MusicEntry& entry = *musics.at(static_cast<std::size_t>(index));
    return deviceOpen ? entry.music.getVolume() : 0.f;
}

SoundBank::~SoundBank() {
    if (deviceOpen) return;
    // Dropping the sound objects fails in OpenAL just as building them did.
    QuietAudioErrors quiet;
    sounds.clear();
    musics.clear();
}
