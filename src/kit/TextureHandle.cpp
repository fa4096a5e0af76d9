#include "kit/TextureHandle.h"

#include "kit/AssetPath.h"

void TextureHandle::load(const std::string& name) {
    if (texture) return;
    texture = std::make_unique<sf::Texture>();
    const std::string path = assetPath(name);
    AssetLog::record(AssetKind::Picture, path);
    texture->loadFromFile(path);
    texture->setSmooth(true);
}

bool TextureHandle::usable() const {
    return texture && texture->getSize().x > 0 && texture->getSize().y > 0;
}
