// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Texture.hpp>

#include <memory>
#include <string>

// A texture loaded once from the asset folder, with smoothing on.
// A file that is missing or unreadable leaves an empty 0x0 texture, which
// draws nothing; the game carries on.
class TextureHandle {
public:
    TextureHandle() = default;
    explicit TextureHandle(const std::string& name) { load(name); }
    TextureHandle(TextureHandle&&) = default;
    TextureHandle& operator=(TextureHandle&&) = delete;

    // Loads "Assets/" + name the first time; later calls keep the first texture.
    void load(const std::string& name);

    const sf::Texture* get() const { return picture ? &picture->texture : nullptr; }
    // True when a picture with a non-zero size is loaded.
    bool usable() const;

    // A texture and what the renderer noted about it, dropped together.
    struct Picture {
        sf::Texture texture;
        Picture() = default;
        Picture(const Picture&) = delete;
        Picture& operator=(const Picture&) = delete;
        ~Picture();
    };

private:
    std::shared_ptr<const Picture> picture;
};

// The tests build the whole game again and again in one process, and loading
// its pictures is most of what that costs. While a SharedPictures lives, a
// picture file whose bytes are those of a file loaded before (under any path)
// gets that file's texture instead of a new decode and upload; the textures
// are kept for the next one. A file that does not decode is never kept, so a
// missing or broken file loads exactly as it does alone. The programs never
// share.
class SharedPictures {
public:
    SharedPictures();
    ~SharedPictures();
    SharedPictures(const SharedPictures&) = delete;
    SharedPictures& operator=(const SharedPictures&) = delete;

    // True when a SharedPictures lives and the file at path would be shared.
    static bool holds(const std::string& path);
};
