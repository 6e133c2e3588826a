#include "Engine/RenderTexture.h"

#include "Engine/CreateWith.h"
#include "Engine/Director.h"
#include "Engine/NodeDump.h"
#include "Engine/Sprite.h"
#include "Engine/Texture2D.h"

namespace engine {

RenderTexture::RenderTexture() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

RenderTexture::~RenderTexture() {
    if (m_sprite) m_sprite->release();
}

RenderTexture* RenderTexture::create(int width, int height) {
    return createWith<RenderTexture>([&](RenderTexture* t) { return t->initWithWidthAndHeight(width, height); });
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (width <= 0 || height <= 0 || !init()) return false;
    const float scale = Director::shared()->getContentScaleFactor();
    Texture2D* texture = Texture2D::create("RenderTexture", Size(width * scale, height * scale));
    m_sprite = Sprite::createWithTexture(texture, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    if (!m_sprite) return false;
    m_sprite->retain();
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    m_sprite->setPosition(width / 2.0f, height / 2.0f);
    addChild(m_sprite);
    return true;
}

void RenderTexture::begin() {
    m_drawing = true;
}

void RenderTexture::end() {
    if (!m_drawing) return;
    m_drawing = false;
    ++m_passes;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    m_clearColor = Color4F{r, g, b, a};
    m_passes = 0;
}

void RenderTexture::dumpDetails(std::string& out) const {
    out += " passes=" + std::to_string(m_passes);
}

} // namespace engine
