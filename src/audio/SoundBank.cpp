#include "audio/SoundBank.h"

#include "kit/AssetPath.h"
#include "kit/AssetPreloader.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr float kEffectBaseVolume = 60.f;
constexpr float kMusicBaseVolume = 40.f;
constexpr float kStartPercent = 50.f;
}  // namespace

const std::array<const char*, Sfx::Count> SoundBank::effectNames = {
    "bojoing", "sound1", "kuminauha", "kuminauha2_1", "button", "piip piip", "piip piip 2",
    "failure", "fail2", "m\xC3\xA4isk", "m\xC3\xA4isk2", "Energy", "iloinen piip piip",
    "kuoriutuminen", "kuoriutuminen kaksi", "vihainen piipiip", "yksi piip", "vihollislintu",
    "pop", "pop2", "pop3", "piipyksi2", "pelikorn1", "pelikorn2", "pelikorn3", "pelikorn4",
    "pelikorn5", "kuminauha2_1", "boing", "point", "loiskis", "loiskis2", "loiskis3", "splash"};

const std::array<const char*, 1> SoundBank::musicNames = {"versio3_3"};

std::string SoundBank::effectPath(int index) {
    return assetPath(std::string("Sound effects/") + effectNames.at(static_cast<std::size_t>(index)) +
                     ".wav");
}

std::string SoundBank::musicPath(int index) {
    return assetPath(std::string("Music/") + musicNames.at(static_cast<std::size_t>(index)) + ".wav");
}

SoundBank::SoundBank(const SoundBank* shareBuffersWith) {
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
            buffer->loadFromFile(path);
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
        entry->music.openFromFile(path);
        entry->baseVolume = kMusicBaseVolume;
        entry->volume = musicPercent;
        entry->music.setVolume(kMusicBaseVolume * musicPercent / 100.f);
        musics.push_back(std::move(entry));
    }
}

void SoundBank::addEffect(std::shared_ptr<const sf::SoundBuffer> buffer) {
    auto entry = std::make_unique<SoundEntry>();
    entry->buffer = std::move(buffer);
    entry->sound.setBuffer(*entry->buffer);
    entry->baseVolume = kEffectBaseVolume;
    entry->volume = soundPercent;
    entry->sound.setVolume(kEffectBaseVolume * soundPercent / 100.f);
    sounds.push_back(std::move(entry));
}

void SoundBank::setMusicVolume(float percent) {
    musicPercent = std::clamp(percent, 0.f, 100.f);
    for (auto& entry : musics) {
        entry->volume = musicPercent;
        entry->music.setVolume(entry->baseVolume * musicPercent / 100.f);
    }
}

void SoundBank::setSoundVolume(float percent) {
    soundPercent = std::clamp(percent, 0.f, 100.f);
    for (auto& entry : sounds) {
        entry->volume = soundPercent;
        entry->sound.setVolume(entry->baseVolume * soundPercent / 100.f);
    }
}

void SoundBank::playVaried(int index, float spread) {
    SoundEntry& entry = sound(index);
    const float r = static_cast<float>(std::rand() % 200);
    entry.sound.setPitch(1.f + spread * (1.f - r / 100.f));
    entry.sound.play();
}

float SoundBank::musicLibraryVolume(int index) const {
    return musics.at(static_cast<std::size_t>(index))->music.getVolume();
}
