/*
 * Builds the frame list that a frame animation plays from. The factories fill a new autoreleased
 * object through addSpriteFrame(), which takes one reference for each entry, and the destructor
 * gives those references back.
 */
#include "Engine/Animation.h"

#include "Engine/Array.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrame.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCache.h"

namespace engine {

Animation::~Animation() {
    for (Entry& e : m_frames)
        e.frame->release();
}

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(Array* frames, float delayPerUnit) {
    // A null array gives an animation without frames, and elements that are not sprite frames are
    // passed over.
    Animation* a = create();
    if (frames)
        for (Object* o : *frames)
            if (auto* f = dynamic_cast<SpriteFrame*>(o)) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    return a;
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames)
        a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

// A null frame is ignored and a negative delay becomes 0. The same frame may be added repeatedly;
// each entry has its own reference and delay.
void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) return;
    frame->retain();
    m_frames.push_back(Entry{frame, delayUnits < 0 ? 0 : delayUnits});
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    Texture2D* texture = TextureCache::shared()->addImage(file);
    if (!texture) return;
    const Size size = texture->getContentSize();
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, size.width, size.height));
    frame->setName(file);
    addSpriteFrame(frame);
}

// The sum is in units, not seconds: delays of 1, 2 and 1 give 4, which at 0.1 seconds per unit
// makes a 0.4 second loop.
float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (const Entry& e : m_frames)
        units += e.units;
    return units;
}

} // namespace engine
