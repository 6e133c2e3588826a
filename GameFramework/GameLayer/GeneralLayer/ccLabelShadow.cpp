/*
 * Pairs two labels with the same text and keeps them in step. Both factories lead to
 * initLabelShadow, which creates and places the pair; later text changes have to go through
 * setString so that the shadow follows.
 */
#include "GameFramework/GameLayer/GeneralLayer/ccLabelShadow.h"

#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

ccLabelShadow* ccLabelShadow::labelWithString(const std::string& text, const std::string& fontName) {
    return labelWithString(text, fontName, kDefaultFontSize);
}

ccLabelShadow* ccLabelShadow::labelWithString(const std::string& text, const std::string& fontName, float fontSize) {
    ccLabelShadow* label = create();
    if (label && !label->initLabelShadow(text, fontName, fontSize)) return nullptr;
    return label;
}

bool ccLabelShadow::initLabelShadow(const std::string& text, const std::string& fontName, float fontSize) {
    // Cuts off the fraction, so 12.7 becomes 12 for both labels.
    const float size = static_cast<float>(static_cast<int>(fontSize));
    setContentSize(engine::Size(1, 1));
    m_shadow = CCLabelTTFAutoResize::create(text, fontName, size);
    m_label = CCLabelTTFAutoResize::create(text, fontName, size);
    // Tested before either label is added, so a failed layer has no children and labelWithString
    // returns null.
    if (!m_shadow || !m_label) return false;
    m_shadow->setColor(engine::colors::black());
    m_shadow->setAnchorPoint(engine::Point(0, 0));
    m_shadow->setPosition(engine::Point(1, -1));
    // Added before the front label at the same z order, so it is drawn underneath.
    addChild(m_shadow);
    m_label->setAnchorPoint(engine::Point(0, 0));
    m_label->setPosition(engine::Point(0, 0));
    addChild(m_label);
    return true;
}

void ccLabelShadow::setString(const std::string& text) {
    if (m_shadow) m_shadow->setString(text);
    if (m_label) m_label->setString(text);
}

void ccLabelShadow::setColor(const engine::Color3B& colour) {
    if (m_label) m_label->setColor(colour);
}
