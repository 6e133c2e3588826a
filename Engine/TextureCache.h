// Images by path. `addImage` resolves the name through FileUtils, reads the size from the file's header and
// keeps the texture under the name given; a file that is missing or not a readable PNG or JPEG gives null
// and one log line per name. The cache holds one reference per texture; `removeAllTextures` drops only
// those (sprites keep theirs).
#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

class Texture2D;

class TextureCache {
public:
    static TextureCache* shared();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    Texture2D* addImage(const std::string& path);
    Texture2D* textureForKey(const std::string& path) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    // Drops the textures nobody else holds.
    void removeUnusedTextures();
    unsigned int count() const { return static_cast<unsigned int>(m_textures.size()); }

private:
    TextureCache() = default;
    std::map<std::string, Texture2D*> m_textures;
    std::set<std::string> m_reported;
};

} // namespace engine
