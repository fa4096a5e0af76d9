// SPDX-License-Identifier: MIT
#include "loading/TextureHandle.h"

#include "render/PictureFacts.h"
#include "loading/AssetPath.h"
#include "loading/AssetPreloader.h"

#include <fstream>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace {

struct PictureShelf {
    // The kept textures forget their facts as they go at exit, so the facts'
    // table must be made first (it then goes after the shelf).
    PictureShelf() { pictureFacts::find(nullptr); }

    int openScopes = 0;
    // Keyed by a hash of the file's bytes; the bytes are compared in full, so
    // a changed file never passes for the one kept.
    std::unordered_multimap<std::size_t, std::pair<std::string, std::shared_ptr<const TextureHandle::Picture>>> kept;
};

PictureShelf& shelf() {
    static PictureShelf instance;
    return instance;
}

bool readWhole(const std::string& path, std::string& bytes) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return false;
    const std::streamoff size = file.tellg();
    if (size < 0) return false;
    bytes.resize(static_cast<std::size_t>(size));
    file.seekg(0);
    return static_cast<bool>(file.read(bytes.data(), size));
}

std::size_t hashOf(const std::string& bytes) { return std::hash<std::string_view>{}(bytes); }

std::shared_ptr<const TextureHandle::Picture> findKept(std::size_t key, const std::string& bytes) {
    const auto range = shelf().kept.equal_range(key);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.first == bytes) return it->second.second;
    return nullptr;
}

}  // namespace

TextureHandle::Picture::~Picture() { pictureFacts::forget(&texture); }

void TextureHandle::load(const std::string& name) {
    if (picture) return;
    const std::string path = assetPath(name);
    AssetLog::record(AssetKind::Picture, path);

    std::string bytes;
    const bool sharing = shelf().openScopes > 0 && readWhole(path, bytes);
    const std::size_t key = sharing ? hashOf(bytes) : 0;
    if (sharing && (picture = findKept(key, bytes))) {
        AssetPreloader::dropPicture(path);
        return;
    }

    auto loaded = std::make_shared<Picture>();
    // A picture decoded ahead on a worker is only uploaded here; the decoded
    // copy goes as soon as the texture has it.
    std::unique_ptr<sf::Image> image;
    switch (AssetPreloader::takePicture(path, image)) {
        case AssetPreloader::Result::Decoded: break;
        case AssetPreloader::Result::Failed: image.reset(); break;  // already reported; stays 0x0
        case AssetPreloader::Result::NotListed:
            image = std::make_unique<sf::Image>();
            if (!image->loadFromFile(path)) image.reset();
            break;
    }
    const bool decoded = image && loaded->texture.loadFromImage(*image);
    if (decoded) pictureFacts::note(loaded->texture, *image);
    loaded->texture.setSmooth(true);
    if (sharing && decoded) shelf().kept.emplace(key, std::make_pair(std::move(bytes), loaded));
    picture = std::move(loaded);
}

bool TextureHandle::usable() const {
    const sf::Texture* texture = get();
    return texture && texture->getSize().x > 0 && texture->getSize().y > 0;
}

bool SharedPictures::holds(const std::string& path) {
    std::string bytes;
    return shelf().openScopes > 0 && readWhole(path, bytes) && findKept(hashOf(bytes), bytes) != nullptr;
}

SharedPictures::SharedPictures() { ++shelf().openScopes; }
SharedPictures::~SharedPictures() { --shelf().openScopes; }
