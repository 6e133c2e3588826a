/*
 * Sets up a sprite from a file, a texture or a sprite frame and keeps its content size in step
 * with what it shows. The factories run one of the init overloads through createWith; those for
 * images meet in setTexture and setTextureRect, those for frames in setDisplayFrame. When a file
 * or frame name yields nothing, showMissing records the name and creation still goes on. The
 * sprite holds one reference each to its texture and frame, swapped in the setters and given back
 * in the destructor.
 */
#include "Engine/Sprite.h"

#include <set>

#include "Engine/CreateWith.h"
#include "Engine/Log.h"
#include "Engine/NodeDump.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"

namespace engine {
Sprite::Sprite() {
    setAnchorPoint(Point(0.5f, 0.5f));
    setOpacityModifyRGB(true);
}

Sprite::~Sprite() {
    if (m_frame) m_frame->release();
    if (m_texture) m_texture->release();
}

Sprite* Sprite::create(const std::string& file) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

bool Sprite::init() {
    return Node::init();
}

void Sprite::showMissing(const std::string& name, bool frame) {
    // The texture cache has logged a missing file already.
    static std::set<std::string> reported;
    // The set is shared by all sprites, so a frame name is logged once per run. The flag is tested
    // first, so file names never enter the set.
    if (frame && reported.insert(name).second) log("Sprite: no sprite frame named \"%s\"", name.c_str());
    m_resourceName = name;
    m_missing = true;
    m_fromFrame = frame;
    setContentSize(Size());
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::shared()->addImage(file);
    if (!texture) {
        showMissing(file, false);
        return init();
    }
    initWithTexture(texture);
    // Must follow initWithTexture, which stores the texture's own name here; the sprite reports
    // the name it was asked for.
    m_resourceName = file;
    return true;
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::shared()->addImage(file);
    if (!texture) {
        showMissing(file, false);
        return init();
    }
    initWithTexture(texture, rect);
    m_resourceName = file;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    const Size size = texture ? texture->getContentSize() : Size();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!init()) return false;
    setTexture(texture);
    setTextureRect(rect);
    if (texture) m_resourceName = texture->getName();
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!init()) return false;
    // A null frame still succeeds and leaves an empty sprite, not marked missing as an unknown
    // frame name would be.
    if (frame) setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::shared()->spriteFrameByName(frameName);
    if (!frame) {
        showMissing(frameName, true);
        return init();
    }
    return initWithSpriteFrame(frame);
}

void Sprite::setFrameObject(SpriteFrame* frame) {
    if (frame) frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Holds the frame until the last line, whatever the virtual setters called below do with
    // references to it.
    RefPtr<SpriteFrame> keep(frame);
    setFrameObject(frame);
    setTexture(frame->getTexture());
    m_textureRect = frame->getRect();
    m_resourceName = frame->getName();
    m_fromFrame = true;
    m_missing = false;
    // Not setTextureRect, which would take the trimmed size: a 40 × 30 cut of a 64 × 64 image must
    // give a 64 × 64 sprite.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setTexture(Texture2D* texture) {
    // Retained before the old one is released, so setting the texture already held cannot destroy
    // it.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void Sprite::setTextureRect(const Rect& rect) {
    m_textureRect = rect;
    setContentSize(rect.size);
}

void Sprite::dumpDetails(std::string& out) const {
    if (m_resourceName.empty()) return;
    out += m_fromFrame ? " frame=" : " file=";
    out += NodeDump::quote(m_resourceName);
    if (m_missing) out += " missing";
}

} // namespace engine
