/*
 * Maps each path to one texture on which the cache holds its own reference; addImage fills the
 * map, and the remove methods give those references back.
 */
#include "Engine/TextureCache.h"

#include "Engine/FileUtils.h"
#include "Engine/ImageInfo.h"
#include "Engine/Log.h"
#include "Engine/Texture2D.h"

namespace engine {

TextureCache* TextureCache::shared() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    if (Texture2D* cached = textureForKey(path)) return cached;
    const std::string full = FileUtils::shared()->fullPathForFilename(path);
    Size pixels;
    if (!readImageSize(full, pixels)) {
        // insert reports true only for a new name, so repeated failures stay quiet, though the
        // file is tried again each time.
        if (m_reported.insert(path).second) log("TextureCache: cannot load the image \"%s\"", path.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::create(path, pixels);
    // create returns an autoreleased texture; this reference is the cache's own and keeps it past
    // the pool.
    texture->retain();
    m_textures[path] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& path) const {
    auto it = m_textures.find(path);
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it)
        if (it->second == texture) {
            m_textures.erase(it);
            texture->release();
            return;
        }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    if (Texture2D* t = textureForKey(path)) removeTexture(t);
}

void TextureCache::removeAllTextures() {
    for (auto& kv : m_textures)
        kv.second->release();
    m_textures.clear();
    // Forgetting the reported names lets a file that still fails be logged once more.
    m_reported.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference. A texture still waiting in the autorelease
        // pool counts higher and stays.
        if (it->second->retainCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
