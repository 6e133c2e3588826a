// A node whose children are sprites cut from one texture (headless, a plain parent that keeps the texture
// and a capacity hint). Made from an image file; a file that cannot be loaded fails the creation (null).
#pragma once

#include <string>

#include "Engine/Node.h"

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
public:
    ~SpriteBatchNode() override;
    static SpriteBatchNode* create(const std::string& file, unsigned int capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned int capacity = 29);
    virtual bool initWithFile(const std::string& file, unsigned int capacity);
    virtual bool initWithTexture(Texture2D* texture, unsigned int capacity);

    Texture2D* getTexture() const { return m_texture; }
    unsigned int getCapacity() const { return m_capacity; }
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void dumpDetails(std::string& out) const override;

private:
    Texture2D* m_texture = nullptr;
    unsigned int m_capacity = 0;
    BlendFunc m_blend;
};

} // namespace engine
