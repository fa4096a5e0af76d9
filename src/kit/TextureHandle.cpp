// SPDX-License-Identifier: MIT
#include "kit/TextureHandle.h"

#include "kit/PictureFacts.h"
#include "loading/AssetPath.h"
#include "loading/AssetPreloader.h"

void TextureHandle::load(const std::string& name) {
    if (texture) return;
    texture = std::make_unique<sf::Texture>();
    const std::string path = assetPath(name);
    AssetLog::record(AssetKind::Picture, path);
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
    if (image && texture->loadFromImage(*image)) pictureFacts::note(*texture, *image);
    texture->setSmooth(true);
}

TextureHandle::~TextureHandle() { pictureFacts::forget(texture.get()); }

bool TextureHandle::usable() const {
    return texture && texture->getSize().x > 0 && texture->getSize().y > 0;
}
