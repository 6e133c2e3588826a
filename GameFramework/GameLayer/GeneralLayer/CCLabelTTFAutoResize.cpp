/*
 * Draws a text label that can shrink its font to fit its box and can carry an outline drawn from
 * the label itself. The create forms lead to initWithText, and setString is the centre of the
 * work: it stores the text, fits it if it changed, then rebuilds an outline that is showing.
 * Fitting relies on a base font size and position kept apart from the ones in use, so shrinking
 * for one text does not carry over to the next. The outline is a picture of the text, so it has to
 * be redrawn when the text changes.
 */
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

#include <cmath>

#include "Engine/CreateWith.h"
#include "Engine/Director.h"
#include "Engine/LayerColor.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/RenderTexture.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"

namespace {

constexpr float kPi = 3.14159265358979f;
// The outline is 12 copies of the text, 30 degrees apart.
constexpr int kOutlinePasses = 12;
constexpr engine::BlendFunc kOutlineBlend{770, 1};
constexpr engine::BlendFunc kBackgroundBlend{775, 0};
constexpr unsigned char kBackgroundAlpha = 100;

} // namespace

CCLabelTTFAutoResize::CCLabelTTFAutoResize() {
    // The destructor has to undo this, or a later notification would be sent to a label that no
    // longer exists.
    engine::NotificationCenter::shared()->addObserver(
        this, engine::callfuncOSelector(&CCLabelTTFAutoResize::listenToForeground), kForegroundNotification, nullptr);
}

CCLabelTTFAutoResize::~CCLabelTTFAutoResize() {
    engine::NotificationCenter::shared()->removeObserver(this, kForegroundNotification);
    // The outline is held once more than as a child (EnableInvertedShadow); the child's hold goes with the node.
    if (m_outline) m_outline->release();
}

CCLabelTTFAutoResize* CCLabelTTFAutoResize::create(const std::string& text, const std::string& fontName, float fontSize,
                                                   const engine::Size& box, engine::TextAlignment hAlign,
                                                   engine::VerticalTextAlignment vAlign) {
    return engine::createWith<CCLabelTTFAutoResize>(
        [&](CCLabelTTFAutoResize* l) { return l->initWithText(text, fontName, fontSize, box, hAlign, vAlign, false); });
}

CCLabelTTFAutoResize* CCLabelTTFAutoResize::create(const std::string& text, const engine::Size& box,
                                                   engine::TextAlignment hAlign, const std::string& fontName,
                                                   float fontSize, bool autoFontSize) {
    return engine::createWith<CCLabelTTFAutoResize>([&](CCLabelTTFAutoResize* l) {
        return l->initWithText(text, fontName, fontSize, box, hAlign, engine::VerticalTextAlignment::Center,
                               autoFontSize);
    });
}

CCLabelTTFAutoResize* CCLabelTTFAutoResize::create(const std::string& text, const engine::Size& box,
                                                   engine::TextAlignment hAlign, const std::string& fontName,
                                                   float fontSize) {
    return create(text, box, hAlign, fontName, fontSize, false);
}

CCLabelTTFAutoResize* CCLabelTTFAutoResize::create(const std::string& text, const std::string& fontName, float fontSize,
                                                   engine::TextAlignment hAlign) {
    return create(text, fontName, fontSize, engine::Size(), hAlign, engine::VerticalTextAlignment::Center);
}

CCLabelTTFAutoResize* CCLabelTTFAutoResize::create(const std::string& text, const std::string& fontName,
                                                   float fontSize) {
    return create(text, fontName, fontSize, engine::Size(), engine::TextAlignment::Center,
                  engine::VerticalTextAlignment::Center);
}

bool CCLabelTTFAutoResize::initWithText(const std::string& text, const std::string& fontName, float fontSize,
                                        const engine::Size& box, engine::TextAlignment hAlign,
                                        engine::VerticalTextAlignment vAlign, bool autoFontSize) {
    // Starting with an empty text lets the fitting flag be set before setString measures the real
    // one.
    if (!initWithString("", fontName, fontSize, box, hAlign, vAlign)) return false;
    m_autoFontSize = autoFontSize;
    setString(text);
    return true;
}

void CCLabelTTFAutoResize::setString(const std::string& text) {
    // The text is stored first because updateFontSize measures what getString returns.
    LabelTTF::setString(text);
    if (text != m_lastText) {
        updateFontSize();
        m_lastText = text;
    }
    if (m_outline) {
        DisableInvertedShadow();
        EnableInvertedShadow(m_outlineOffset, m_outlineColor);
    }
}

void CCLabelTTFAutoResize::setFontSize(float size, bool temporary) {
    if (size <= 0) {
        engine::logWrite(engine::LogError, "engine",
                         "Assert failed: 字号不能为0 (GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize, "
                         "setFontSize)");
        return;
    }
    LabelTTF::setFontSize(size);
    // The base is kept in whole points: a size of 12.5 is drawn as 12.5 but recorded as 12.
    if (!temporary) m_baseFontSize = static_cast<int>(size);
}

void CCLabelTTFAutoResize::setPosition(const engine::Point& point, bool temporary) {
    LabelTTF::setPosition(point);
    if (temporary) return;
    m_basePosition = point;
    m_hasBasePosition = true;
}

void CCLabelTTFAutoResize::updateFontSize() {
    if (!m_autoFontSize) return;
    if (m_baseFontSize != 0) {
        // Undoes the shrinking done for the previous text. If base 12 had been shrunk to 10, the
        // new text is measured from 12 again and can grow back.
        setFontSize(static_cast<float>(m_baseFontSize), false);
        // A label never placed has no base to go back to.
        if (m_hasBasePosition) setPosition(m_basePosition, false);
    }
    m_baseFontSize = static_cast<int>(getFontSize());
    // A base of 0 means that none is recorded yet, so a size such as 0.5, cut to 0, is raised to
    // 1.
    if (m_baseFontSize < 1) m_baseFontSize = 1;
    m_basePosition = getPosition();
    m_hasBasePosition = true;
    int size = m_baseFontSize;
    const std::string& text = getString();
    // With a box 90 wide and widths of 100, 92 and 84 at sizes 12, 11 and 10, the loop stops at
    // 10. The sizes are set as temporary, so the base stays 12. At size 1 it stops even if the
    // text is still too wide.
    while (size > 1 && GetStringWidth(text, getContentSize().height, size) > getContentSize().width) {
        --size;
        setFontSize(static_cast<float>(size), true);
    }
}

void CCLabelTTFAutoResize::setShadowColor(const engine::Color3B& colour) {
    LabelTTF::setColor(colour);
}

void CCLabelTTFAutoResize::EnableInvertedShadow(float offset, const engine::Color3B& colour) {
    m_outlineOffset = offset;
    const float r = offset * engine::Director::shared()->getContentScaleFactor();
    const engine::Point anchor = getAnchorPoint();
    // With the anchor in the middle, each position set during the passes is the middle of a copy.
    // The old outline goes before drawing because it is a child, and visit() would draw it into
    // the new one.
    LabelTTF::setAnchorPoint(engine::Point(0.5f, 0.5f));
    DisableInvertedShadow();

    const engine::Size text = getContentSize();
    // The texture has room for the offset on each side: offset 0.5 at content scale 2 gives r = 1,
    // so a text of 80 × 20 needs 82 × 22.
    m_outline =
        engine::RenderTexture::create(static_cast<int>(text.width + 2 * r), static_cast<int>(text.height + 2 * r));
    if (!m_outline) {
        // An empty text has nothing to outline; the settings stay for the next text.
        m_outlineColor = colour;
        LabelTTF::setAnchorPoint(anchor);
        return;
    }
    m_outline->retain();

    const engine::Point position = getPosition();
    const engine::Color3B ownColour = getColor();
    const float scaleX = getScaleX();
    const float scaleY = getScaleY();
    const engine::BlendFunc blend = getBlendFunc();
    const unsigned int arrival = getOrderOfArrival();
    // The copies are drawn unscaled, since the outline becomes a child and takes on the label's
    // scale later.
    setScale(1);
    m_outlineColor = colour;
    LabelTTF::setColor(colour);
    setBlendFunc(kOutlineBlend);

    const engine::Point centre(text.width / 2 + r, text.height / 2 + r);
    m_outline->begin();
    for (int i = 0; i < kOutlinePasses; ++i) {
        const float angle = i * 30 * kPi / 180;
        // For the 82 × 22 texture the centre is (41, 11): pass 0 draws at (41, 12) and pass 3, at
        // 90 degrees, at (42, 11). The base class's setPosition is called so that the recorded
        // base position is left alone.
        LabelTTF::setPosition(engine::Point(centre.x + std::sin(angle) * r, centre.y + std::cos(angle) * r));
        visit();
    }
    m_outline->end();

    // Arrival order decides which of several siblings with equal z is drawn first, so the label
    // gets its old place back after the visits.
    setOrderOfArrival(arrival);
    LabelTTF::setPosition(position);
    setBlendFunc(blend);
    m_outline->setPosition(text.width / 2, text.height / 2);
    m_outline->ignoreAnchorPointForPosition(false);
    LabelTTF::setColor(ownColour);
    setScaleX(scaleX);
    setScaleY(scaleY);
    addChild(m_outline, -1);
    LabelTTF::setAnchorPoint(anchor);
}

// Offset and colour are kept, which lets setString drop the outline and build it again with the
// same settings.
void CCLabelTTFAutoResize::DisableInvertedShadow() {
    if (!m_outline) return;
    m_outline->clear(1, 1, 1, 0);
    removeChild(m_outline, true);
    m_outline->release();
    m_outline = nullptr;
}

void CCLabelTTFAutoResize::EnableShadow(float) {
    // Checked when the timer fires, so an outline removed during the delay does not come back.
    if (m_outline) EnableInvertedShadow(m_outlineOffset, m_outlineColor);
}

void CCLabelTTFAutoResize::listenToForeground(engine::Object*) {
    scheduleOnce(engine::scheduleSelector(&CCLabelTTFAutoResize::EnableShadow), kForegroundDelay);
}

void CCLabelTTFAutoResize::setBackgroundColor(const engine::Color3B& colour) {
    // The size is taken at the time of the call; a block already added does not follow later
    // changes of the text.
    setBackgroundColor(colour, getContentSize().width, getContentSize().height);
}

void CCLabelTTFAutoResize::setBackgroundColor(const engine::Color3B& colour, float width, float height) {
    engine::LayerColor* block =
        engine::LayerColor::create(engine::Color4B(colour.r, colour.g, colour.b, kBackgroundAlpha), width, height);
    if (!block) return;
    block->setBlendFunc(kBackgroundBlend);
    block->setPosition(0, 0);
    addChild(block, 0);
}
