// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

// Runs a test in a fresh working directory with an Assets folder of its own,
// so loaders can be tried on small fixtures, missing files and corrupt ones.
class ScopedAssetFolder {
public:
    ScopedAssetFolder() : previous(std::filesystem::current_path()) {
        // The name joins the process id with this object's address, so folders alive at the same
        // time get distinct paths.
        root = std::filesystem::temp_directory_path() /
               ("orvane-test-" + std::to_string(::getpid()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // Clears any leftover at that path before the Assets folder is made.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Assets");
        // Relative paths now resolve under root, so a relative "Assets/name" reaches the files
        // written here.
        std::filesystem::current_path(root);
    }
    ~ScopedAssetFolder() {
        // The old directory comes back before the removal, so the process is not left standing in
        // a deleted folder.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(root);
    }
    // Copies are refused because each copy would restore the directory and delete the same folder
    // again.
    ScopedAssetFolder(const ScopedAssetFolder&) = delete;
    ScopedAssetFolder& operator=(const ScopedAssetFolder&) = delete;

    std::filesystem::path path(const std::string& name) const { return root / "Assets" / name; }

    void writeBytes(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(path(name).parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    void writePicture(const std::string& name, unsigned width, unsigned height,
                      sf::Color colour = sf::Color::White) const {
        std::filesystem::create_directories(path(name).parent_path());
        sf::Image image;
        image.create(width, height, colour);
        image.saveToFile(path(name).string());
    }

    // A mono 16-bit 44.1 kHz WAV with the given samples.
    void writeWav(const std::string& name, const std::vector<std::int16_t>& samples) const {
        const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
        std::string out = "RIFF";
        auto u32 = [&out](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        auto u16 = [&out](std::uint16_t v) {
            out.push_back(static_cast<char>(v & 0xFF));
            out.push_back(static_cast<char>(v >> 8));
        };
        // RIFF size: the 36 header bytes after this field plus the data. For example, 10 samples
        // give 20 data bytes and 56.
        u32(36 + dataBytes);
        out += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(44100);
        // Byte rate is 44100 mono samples of 2 bytes each. After it come a block align of 2 and 16
        // bits per sample.
        u32(44100 * 2);
        u16(2);
        u16(16);
        out += "data";
        u32(dataBytes);
        // Each sample goes out little-endian, and the cast keeps the two's-complement bits of
        // negative values.
        for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
        writeBytes(name, out);
    }

private:
    std::filesystem::path previous;
    std::filesystem::path root;
};
