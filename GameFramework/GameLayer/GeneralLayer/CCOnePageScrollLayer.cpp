/*
 * Fills a scrolling page with one label and sets the scroll position to its start. The page must
 * be given to initWithLayer before setString has any effect.
 */
#include "GameFramework/GameLayer/GeneralLayer/CCOnePageScrollLayer.h"

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

CCOnePageScrollLayer* CCOnePageScrollLayer::nodeWithLayer(engine::Layer* page, const engine::Size& size) {
    auto* layer = new CCOnePageScrollLayer();
    // Ownership passes to the autorelease pool only after both steps succeed; a failure deletes
    // the layer directly.
    if (layer->init() && layer->initWithLayer(page, size)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CCOnePageScrollLayer::initWithLayer(engine::Layer* page, const engine::Size& size) {
    if (!page) return false;
    setTouchEnabled(true);
    setContentSize(size);
    m_pageLayer = page;
    initWithScrollLayer(page);
    return true;
}

void CCOnePageScrollLayer::setString(const std::string& text, float fontSize, const engine::Color3B& colour) {
    if (!m_pageLayer) return;
    m_pageLayer->removeAllChildrenWithCleanup(true);
    const engine::Size& page = m_pageLayer->getContentSize();
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(text, kFont, fontSize, engine::Size(page.width, 0), engine::TextAlignment::Right,
                                     engine::VerticalTextAlignment::Top);
    if (label) {
        // Anchored by its top left corner at the page's top, the label grows downwards as the text
        // gets longer.
        label->setAnchorPoint(engine::Point(0, 1));
        label->setPosition(engine::Point(0, page.height));
        label->setColor(colour);
        m_pageLayer->addChild(label);
    }
    // Lines up the top edges: content 600 high in a view of 400 gives y = -200, and equal heights
    // give 0.
    m_initialPosition = engine::Point(0, -(m_contentSize.height - m_viewSize.height));
    m_pageLayer->setPosition(m_initialPosition);
}
