#include "kit/TextureHandle.h"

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
        case AssetPreloader::Result::Decoded: texture->loadFromImage(*image); break;
        case AssetPreloader::Result::Failed: break;  // already reported; stays 0x0
        case AssetPreloader::Result::NotListed: texture->loadFromFile(path); break;
    }
    texture->setSmooth(true);
}

bool TextureHandle::usable() const {
    return texture && texture->getSize().x > 0 && texture->getSize().y > 0;
}
