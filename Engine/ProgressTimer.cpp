/*
 * Keeps a retained sprite and works out which part of it a bar shows. The setters clamp their
 * input, so getBarRect can rely on fractions within 0 … 1 and needs no checks of its own. Colour,
 * opacity and dump calls go straight to the sprite, so initWithSprite must have succeeded before
 * they are used.
 */
#include "Engine/ProgressTimer.h"

#include <algorithm>

#include "Engine/CreateWith.h"
#include "Engine/NodeDump.h"
#include "Engine/Sprite.h"

namespace engine {
namespace {

float unit(float v) {
    return std::max(0.0f, std::min(1.0f, v));
}

// The span of `length` (a fraction) centred on `middle`, slid inside [0, 1].
void span(float middle, float length, float& lo, float& hi) {
    lo = middle - length / 2;
    hi = middle + length / 2;
    // Sliding keeps the length: middle 0 with length 0.5 gives -0.25 … 0.25, which becomes 0 …
    // 0.5.
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > 1) {
        lo -= hi - 1;
        hi = 1;
    }
    // For a length near 1, rounding in the two shifts can leave lo a hair below 0.
    lo = unit(lo);
}

} // namespace

ProgressTimer::ProgressTimer() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

ProgressTimer::~ProgressTimer() {
    // The sprite is still null when initialisation failed before setSprite.
    if (m_sprite) m_sprite->release();
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createWith<ProgressTimer>([&](ProgressTimer* t) { return t->initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite || !init()) return false;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // Null is ignored, so a sprite once set can be replaced but not taken away.
    if (!sprite || sprite == m_sprite) return;
    sprite->retain();
    if (m_sprite) m_sprite->release();
    m_sprite = sprite;
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::max(0.0f, std::min(100.0f, percentage));
}

void ProgressTimer::setMidpoint(const Point& midpoint) {
    m_midpoint = Point(unit(midpoint.x), unit(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Point& rate) {
    m_barChangeRate = Point(unit(rate.x), unit(rate.y));
}

Rect ProgressTimer::getBarRect() const {
    const Size& size = getContentSize();
    if (m_type != ProgressTimerType::Bar) return Rect(0, 0, size.width, size.height);
    const float alpha = m_percentage / 100;
    float x0, x1, y0, y1;
    // A rate of 0 gives length 1 at any percentage, so that axis always shows in full; a rate of
    // 0.5 at 50 % gives 0.5 + 0.25 = 0.75.
    span(m_midpoint.x, (1 - m_barChangeRate.x) + alpha * m_barChangeRate.x, x0, x1);
    span(m_midpoint.y, (1 - m_barChangeRate.y) + alpha * m_barChangeRate.y, y0, y1);
    return Rect(x0 * size.width, y0 * size.height, (x1 - x0) * size.width, (y1 - y0) * size.height);
}

void ProgressTimer::setColor(const Color3B& color) {
    m_sprite->setColor(color);
}

const Color3B& ProgressTimer::getColor() const {
    return m_sprite->getColor();
}

void ProgressTimer::setOpacity(unsigned char opacity) {
    m_sprite->setOpacity(opacity);
}

unsigned char ProgressTimer::getOpacity() const {
    return m_sprite->getOpacity();
}

void ProgressTimer::dumpDetails(std::string& out) const {
    m_sprite->dumpDetails(out);
    out += " percent=" + NodeDump::number(m_percentage);
}

} // namespace engine
