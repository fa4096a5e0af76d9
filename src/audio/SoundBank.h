// SPDX-License-Identifier: MIT
#pragma once

#include "manifest/AssetNames.h"

#include <SFML/Audio/AlResource.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

struct SoundEntry {
    float baseVolume = 60.f;  // library volume at 100 percent
    float volume = 50.f;      // the bank's percent last applied
    std::shared_ptr<const sf::SoundBuffer> buffer;
    sf::Sound sound;  // one voice per entry: playing again restarts it
    // How often the bank has started the voice. The device plays it on its
    // own clock, so a short effect may be over before anyone looks; this says
    // that it was started, whatever the clock.
    unsigned starts = 0;
};

struct MusicEntry {
    float baseVolume = 40.f;
    float volume = 50.f;
    sf::Music music;
};

// Keeps SFML's audio device open for as long as it lives, without any OpenAL
// call of its own.
class AudioDeviceHold : private sf::AlResource {};

// The game's effects and music by index, with the two volume settings.
// A missing file leaves its entry silent. Without an audio device the bank says
// so once and stays silent: it neither loads nor plays anything, because every
// OpenAL call would fail and SFML would report each failure.
class SoundBank {
public:
    // File names of the effects by index (Sfx), UTF-8 on disk, and of the music.
    static constexpr const auto& effectNames = assets::EffectNames;
    static constexpr const auto& musicNames = assets::MusicNames;
    static std::string effectPath(int index);
    static std::string musicPath(int index);

    // Loads every effect and opens the music. A bank built from another shares
    // its decoded effects (they are read-only) but has voices and volumes of
    // its own.
    explicit SoundBank(const SoundBank* shareBuffersWith = nullptr);
    ~SoundBank();

    // False when OpenAL could not open any device.
    bool hasDevice() const { return deviceOpen; }
    // Opens SFML's audio device for the whole run on the first call, on the
    // calling thread, and says once when there is none. Call it before other
    // threads load sounds.
    static bool openDevice();

    void setMusicVolume(float percent);
    void setSoundVolume(float percent);
    float musicVolume() const { return musicPercent; }
    float soundVolume() const { return soundPercent; }

    // Plays an effect at pitch 1 + spread * (1 - (rand() % 200) / 100).
    void playVaried(int index, float spread);
    // Plays an effect at its current pitch.
    void play(int index);
    // Sets the effect's pitch, which stays until set again, and plays it.
    void playAtPitch(int index, float pitch);
    // Starts a music loop.
    void playMusic(int index);

    SoundEntry& sound(int index) { return *sounds.at(static_cast<std::size_t>(index)); }
    sf::Music& music(int index) { return musics.at(static_cast<std::size_t>(index))->music; }
    const SoundEntry& sound(int index) const { return *sounds.at(static_cast<std::size_t>(index)); }
    float musicLibraryVolume(int index) const;

private:
    void openMusic();
    void addEffect(std::shared_ptr<const sf::SoundBuffer> buffer);
    static void start(SoundEntry& entry);

    bool deviceOpen;
    std::vector<std::unique_ptr<SoundEntry>> sounds;
    std::vector<std::unique_ptr<MusicEntry>> musics;
    float musicPercent = 50.f;
    float soundPercent = 50.f;
};
