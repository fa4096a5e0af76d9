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
    ~TextureHandle();
    TextureHandle(TextureHandle&&) = default;
    TextureHandle& operator=(TextureHandle&&) = delete;

    // Loads "Assets/" + name the first time; later calls keep the first texture.
    void load(const std::string& name);

    const sf::Texture* get() const { return texture.get(); }
    // True when a picture with a non-zero size is loaded.
    bool usable() const;

private:
    std::unique_ptr<sf::Texture> texture;
};
