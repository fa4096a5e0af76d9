// SPDX-License-Identifier: MIT
#include "loading/AssetPreloader.h"

#include <SFML/System/Err.hpp>

#include <algorithm>
#include <cstring>
#include <exception>
#include <streambuf>

namespace {

// The library reports failed loads on one shared stream, which is not safe to
// write from several threads. This buffer gathers each thread's line and
// writes whole lines under a lock.
class LockedLineBuffer : public std::streambuf {
public:
    explicit LockedLineBuffer(std::streambuf* target) : target(target) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        pending().push_back(traits_type::to_char_type(c));
        if (c == '\n') writeLine();
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pending().append(s, static_cast<std::size_t>(n));
        if (std::memchr(s, '\n', static_cast<std::size_t>(n))) writeLine();
        return n;
    }
    int sync() override {
        writeLine();
        return 0;
    }

private:
    static std::string& pending() {
        thread_local std::string line;
        return line;
    }
    void writeLine() {
        std::string& line = pending();
        if (line.empty()) return;
        std::lock_guard<std::mutex> lock(mutex);
        target->sputn(line.data(), static_cast<std::streamsize>(line.size()));
        target->pubsync();
        line.clear();
    }

    std::streambuf* target;
    std::mutex mutex;
};

// Installed once, on the main thread before any worker starts, and kept for
// the whole run (the music's streaming thread reports there too).
void makeLibraryErrorsThreadSafe() {
    static LockedLineBuffer buffer(sf::err().rdbuf());
    static const bool installed = (sf::err().rdbuf(&buffer), true);
    (void)installed;
}

}  // namespace

AssetPreloader*& AssetPreloader::activeInstance() {
    static AssetPreloader* instance = nullptr;
    return instance;
}

AssetPreloader::AssetPreloader(const std::vector<AssetRequest>& files, unsigned workerCount,
                               std::size_t aheadBytes)
    : aheadLimit(aheadBytes), previous(activeInstance()) {
    makeLibraryErrorsThreadSafe();
    entries.reserve(files.size());
    for (const AssetRequest& file : files) {
        if (file.kind != AssetKind::Picture && file.kind != AssetKind::Sound) continue;
        if (!indexByPath.emplace(file.path, entries.size()).second) continue;
        Entry entry;
        entry.kind = file.kind;
        entry.path = file.path;
        entries.push_back(std::move(entry));
    }
    activeInstance() = this;
    if (workerCount == 0) workerCount = std::max(2u, std::thread::hardware_concurrency()) - 1;
    for (unsigned i = 0; i < workerCount; ++i) {
        try {
            workers.emplace_back(&AssetPreloader::work, this);
        } catch (const std::exception&) {
            break;  // fewer workers; the main thread decodes what is left
        }
    }
}

AssetPreloader::~AssetPreloader() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& worker : workers) worker.join();
    if (activeInstance() == this) activeInstance() = previous;
}

namespace {
// SFML registers its sound file readers on first use without a lock: two
// workers opening their first sounds at once corrupt its list of readers.
std::mutex& soundFileMutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

void AssetPreloader::decode(Entry& entry) {
    try {
        if (entry.kind == AssetKind::Picture) {
            entry.image = std::make_unique<sf::Image>();
            entry.decoded = entry.image->loadFromFile(entry.path);
            const sf::Vector2u size = entry.image->getSize();
            entry.bytes = static_cast<std::size_t>(size.x) * size.y * 4;
        } else {
            auto buffer = std::make_shared<sf::SoundBuffer>();
            {
                const std::lock_guard<std::mutex> lock(soundFileMutex());
                entry.decoded = buffer->loadFromFile(entry.path);
            }
            entry.bytes = static_cast<std::size_t>(buffer->getSampleCount()) * sizeof(sf::Int16);
            entry.sound = std::move(buffer);
        }
    } catch (const std::exception&) {
        // Out of memory on a huge file: it stays blank or silent, like a failed load.
        entry.decoded = false;
        entry.image.reset();
        if (entry.kind == AssetKind::Sound) entry.sound = std::make_shared<sf::SoundBuffer>();
        entry.bytes = 0;
    }
}

bool AssetPreloader::decodeNext(std::unique_lock<std::mutex>& lock) {
    while (nextEntry < entries.size() && readyBytes < aheadLimit) {
        Entry& entry = entries[nextEntry++];
        if (entry.state != State::Waiting) continue;  // the main thread took it on
        entry.state = State::Decoding;
        lock.unlock();
        decode(entry);
        lock.lock();
        entry.state = State::Ready;
        readyBytes += entry.bytes;
        changed.notify_all();
        return true;
    }
    return false;
}

void AssetPreloader::work() {
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        changed.wait(lock, [this] {
            return stopping || nextEntry >= entries.size() || readyBytes < aheadLimit;
        });
        if (stopping || nextEntry >= entries.size()) return;
        decodeNext(lock);
    }
}

AssetPreloader::Entry* AssetPreloader::claimReady(const std::string& path, AssetKind kind,
                                                  std::unique_lock<std::mutex>& lock, bool decodeIfWaiting) {
    const auto found = indexByPath.find(path);
    if (found == indexByPath.end()) return nullptr;
    Entry& entry = entries[found->second];
    if (entry.kind != kind) return nullptr;
    // Sounds are shared read-only, so a second request gets the same buffer;
    // a picture goes to one texture, and a second one loads from disk.
    if (entry.state == State::Taken) return kind == AssetKind::Sound ? &entry : nullptr;
    if (entry.state == State::Waiting) {
        if (!decodeIfWaiting) {
            entry.state = State::Taken;
            return &entry;
        }
        // No worker has reached it yet: decoding it here beats waiting.
        entry.state = State::Decoding;
        lock.unlock();
        decode(entry);
        lock.lock();
        entry.state = State::Taken;
        return &entry;
    }
    // A worker has it: decode what comes next meanwhile rather than idle.
    while (entry.state != State::Ready) {
        if (decodeNext(lock)) continue;
        changed.wait(lock, [this, &entry] {
            return entry.state == State::Ready || (nextEntry < entries.size() && readyBytes < aheadLimit);
        });
    }
    entry.state = State::Taken;
    readyBytes -= entry.bytes;
    changed.notify_all();
    return &entry;
}

AssetPreloader::Result AssetPreloader::takePicture(const std::string& path, std::unique_ptr<sf::Image>& out) {
    AssetPreloader* self = activeInstance();
    if (!self) return Result::NotListed;
    std::unique_lock<std::mutex> lock(self->mutex);
    Entry* entry = self->claimReady(path, AssetKind::Picture, lock);
    if (!entry) return Result::NotListed;
    std::unique_ptr<sf::Image> image = std::move(entry->image);
    if (!entry->decoded || !image) return Result::Failed;
    out = std::move(image);  // the caller's is the only copy
    return Result::Decoded;
}

void AssetPreloader::dropPicture(const std::string& path) {
    AssetPreloader* self = activeInstance();
    if (!self) return;
    std::unique_lock<std::mutex> lock(self->mutex);
    if (Entry* entry = self->claimReady(path, AssetKind::Picture, lock, false)) entry->image.reset();
}

std::shared_ptr<sf::SoundBuffer> AssetPreloader::takeSound(const std::string& path) {
    AssetPreloader* self = activeInstance();
    if (!self) return nullptr;
    std::unique_lock<std::mutex> lock(self->mutex);
    Entry* entry = self->claimReady(path, AssetKind::Sound, lock);
    if (!entry) return nullptr;
    return entry->sound;
}

std::size_t AssetPreloader::waitingBytes() const {
    std::lock_guard<std::mutex> lock(mutex);
    return readyBytes;
}

std::size_t AssetPreloader::untakenCount() const {
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(),
                                                  [](const Entry& e) { return e.state != State::Taken; }));
}
