/*
 * Turns the progress of an interval action into frame changes on a sprite. create() converts the
 * animation's delay units into start moments, startWithTarget() rewinds the cursor m_nextFrame,
 * and update() moves it past each moment reached. The action holds a reference to the animation,
 * and one to the sprite's earlier frame if stop() has to put it back.
 */
#include "Engine/Animate.h"

#include <cmath>

#include "Engine/Animation.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"

namespace engine {

Animate::~Animate() {
    if (m_animation) m_animation->release();
    if (m_original) m_original->release();
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate();
    animation->retain();
    a->m_animation = animation;
    // A loop count of 0 is taken as 1 here and in update(), so duration and progress agree.
    const unsigned int loops = animation->getLoops() > 0 ? animation->getLoops() : 1;
    a->initWithDuration(animation->getDuration() * loops);
    const float units = animation->getTotalDelayUnits();
    float at = 0;
    for (unsigned int i = 0; i < animation->frameCount(); ++i) {
        // Units 1, 2, 1 give the moments 0, 0.25 and 0.75. When the units add up to 0, all moments
        // are 0 and the first update runs through to the last frame.
        a->m_splits.push_back(units > 0 ? at / units : 0);
        at += animation->delayUnitsAt(i);
    }
    a->autorelease();
    return a;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_nextFrame = 0;
    m_loopsDone = 0;
    if (m_original) m_original->release();
    m_original = nullptr;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && m_animation->getRestoreOriginalFrame() && sprite->displayFrame()) {
        m_original = sprite->displayFrame();
        m_original->retain();
    }
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (sprite && m_original) sprite->setDisplayFrame(m_original);
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (!sprite || m_splits.empty()) return;
    const unsigned int loops = m_animation->getLoops() > 0 ? m_animation->getLoops() : 1;
    float within = t;
    // With 2 loops, t = 0.75 gives progress 1.5: loop 1, halfway through. At t = 1 this step would
    // wrap to the start of a further loop, so it is skipped and the last frame stays.
    if (t < 1) {
        const float progress = t * loops;
        const auto loop = static_cast<unsigned int>(progress);
        if (loop > m_loopsDone) {
            m_loopsDone = loop;
            m_nextFrame = 0;
        }
        within = progress - loop;
    }
    // A long step can pass several moments, so this catches up in order. The small margin absorbs
    // float rounding.
    while (m_nextFrame < m_splits.size() && m_splits[m_nextFrame] <= within + 1e-6f) {
        sprite->setDisplayFrame(m_animation->frameAt(m_nextFrame));
        ++m_nextFrame;
    }
}

} // namespace engine
