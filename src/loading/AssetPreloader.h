// SPDX-License-Identifier: MIT
#pragma once

#include "loading/AssetPath.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// Decodes the game's pictures and sounds on worker threads while the main
// thread opens the window and builds the game. The loaders take from it
// (TextureHandle, SoundBank); uploading textures stays on the main thread.
// A path it was not given, or one already taken, is loaded from disk as
// before, so nothing depends on a preloader being there.
//
// Workers decode in list order but stay at most `aheadBytes` of decoded data
// ahead of the main thread. The default is more than the game's pictures in
// all, so the workers never stall while the main thread opens the window
// (the longest step of a cold start); it only bounds a folder of oversized
// pictures. Peak memory hardly depends on it: each picture is freed as soon
// as its texture exists, and the freed memory holds the next texture.
//
// A file that is missing, corrupt or huge fails or succeeds on its
// worker exactly as it would on the main thread (the library reports it);
// nothing waits on anything but a decode under way, so loading cannot hang.
class AssetPreloader {
public:
    static constexpr std::size_t DefaultAheadBytes = 64u << 20;

    enum class Result { NotListed, Failed, Decoded };

    // Starts decoding at once. workers 0: one fewer than the machine has
    // cores (at least one), since the main thread opens the window and
    // uploads at the same time, and decodes whatever no worker has reached.
    explicit AssetPreloader(const std::vector<AssetRequest>& files, unsigned workers = 0,
                            std::size_t aheadBytes = DefaultAheadBytes);
    // Stops the workers and drops whatever was never taken.
    ~AssetPreloader();
    AssetPreloader(const AssetPreloader&) = delete;
    AssetPreloader& operator=(const AssetPreloader&) = delete;

    // Hands over the decoded picture of path: while a worker decodes it,
    // decodes the files next in line meanwhile; decodes it here when no
    // worker has started on it. Keeps no copy.
    // Without an active preloader, or for a path not listed: NotListed.
    static Result takePicture(const std::string& path, std::unique_ptr<sf::Image>& out);
    // For a loader that has the picture already: marks path taken, decoding
    // nothing that no worker has started on, and drops the decode if any.
    static void dropPicture(const std::string& path);
    // The decoded sound of path (possibly empty when its file failed), the
    // same buffer for every request, or null when nothing is preloaded for it.
    static std::shared_ptr<sf::SoundBuffer> takeSound(const std::string& path);

    // Decoded bytes waiting to be taken (what the ahead limit bounds).
    std::size_t waitingBytes() const;
    // Listed files no loader has asked for yet.
    std::size_t untakenCount() const;
    unsigned workerCount() const { return static_cast<unsigned>(workers.size()); }

private:
    enum class State { Waiting, Decoding, Ready, Taken };
    struct Entry {
        AssetKind kind;
        std::string path;
        State state = State::Waiting;
        bool decoded = false;
        std::size_t bytes = 0;
        std::unique_ptr<sf::Image> image;  // sf::Image copies where it could move
        std::shared_ptr<sf::SoundBuffer> sound;
    };

    static AssetPreloader*& activeInstance();
    static void decode(Entry& entry);
    // Decodes the next file no one has started on, if the ahead limit
    // allows; false when there is none. Called with the lock held.
    bool decodeNext(std::unique_lock<std::mutex>& lock);
    void work();
    // Claims and returns the entry of path once it is ready; null when unknown or taken.
    Entry* claimReady(const std::string& path, AssetKind kind, std::unique_lock<std::mutex>& lock,
                      bool decodeIfWaiting = true);

    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> indexByPath;
    std::size_t nextEntry = 0;
    std::size_t readyBytes = 0;
    std::size_t aheadLimit;
    bool stopping = false;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::thread> workers;
    AssetPreloader* previous;
};
