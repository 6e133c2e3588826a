/*
 * Makes a parent node that holds one reference to a texture from creation to destruction; the file
 * route loads the image through the texture cache and then joins the texture route.
 */
#include "Engine/SpriteBatchNode.h"

#include "Engine/NodeDump.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"

namespace engine {

SpriteBatchNode::~SpriteBatchNode() {
    if (m_texture) m_texture->release();
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned int capacity) {
    auto* node = new SpriteBatchNode();
    if (node->initWithFile(file, capacity)) {
        node->autorelease();
        return node;
    }
    // A failed init has not been autoreleased, so the node is deleted directly; the destructor
    // copes with the texture still being null.
    delete node;
    return nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned int capacity) {
    auto* node = new SpriteBatchNode();
    if (node->initWithTexture(texture, capacity)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool SpriteBatchNode::initWithFile(const std::string& file, unsigned int capacity) {
    return initWithTexture(TextureCache::shared()->addImage(file), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned int capacity) {
    // Expects a node without a texture, as no earlier one is released. A null texture, which is
    // how a failed load arrives from initWithFile, ends here.
    if (!texture || !init()) return false;
    texture->retain();
    m_texture = texture;
    m_capacity = capacity;
    return true;
}

void SpriteBatchNode::dumpDetails(std::string& out) const {
    if (m_texture) out += " file=" + NodeDump::quote(m_texture->getName());
}

} // namespace engine
