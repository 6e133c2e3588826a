/*
 * Turns a touch on a rectangle into a message bubble followed by a callback. The factory sets
 * position and size before initView, which derives the colour layer and the bubble point from
 * them. The setters store the text, host and callback, and nothing is shown until ccTouchBegan
 * hits the rectangle and calls popUpMessage. The bubble is one shared object, so each pop sets it
 * up again from this area's fields.
 */
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"

#include "Engine/Director.h"
#include "Engine/LayerColor.h"
#include "Engine/Log.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"

namespace {

// The bubble stands this far from the bubble point.
const engine::Point kBubbleShift(-5, 15);
constexpr engine::BlendFunc kInvertedBlend{775, 0};

} // namespace

PopupActiveAreaView* PopupActiveAreaView::areaWithFrame(const engine::Rect& frame) {
    return areaWithFrame(frame.origin, frame.size);
}

PopupActiveAreaView* PopupActiveAreaView::areaWithFrame(const engine::Point& position, const engine::Size& size) {
    PopupActiveAreaView* area = create();
    if (!area) return nullptr;
    area->setPosition(position);
    area->setContentSize(size);
    // Must follow the position and size: initView reads both once, and a later setPosition does
    // not move the bubble point.
    area->initView();
    return area;
}

void PopupActiveAreaView::initView() {
    m_fromIndex = 0;
    setTouchEnabled(true);
    const engine::Size& size = getContentSize();
    m_colorLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
    if (m_colorLayer) addChild(m_colorLayer);
    m_location = getPosition();
}

void PopupActiveAreaView::setMessage(const std::string& text, engine::Layer* host) {
    m_kind = kShortMessage;
    m_message = text;
    m_host = host;
}

void PopupActiveAreaView::setLongMessage(const std::string& text, engine::Layer* host) {
    m_kind = kLongMessage;
    m_message = text;
    m_host = host;
}

void PopupActiveAreaView::setItemID(int itemId, engine::Layer* host) {
    m_itemId = itemId;
    m_host = host;
}

void PopupActiveAreaView::setDelegate(engine::Object* target, engine::SEL_CallFuncO callback) {
    m_target = target;
    m_callback = callback;
}

void PopupActiveAreaView::setBackgroundColor(const engine::Color4B& colour) {
    if (!m_colorLayer) return;
    const engine::Size& size = getContentSize();
    // The layer was sized in initView; this picks up a content size that has changed since then.
    m_colorLayer->changeWidthAndHeight(size.width, size.height);
    m_colorLayer->setColor(engine::Color3B(colour.r, colour.g, colour.b));
    m_colorLayer->setOpacity(colour.a);
}

void PopupActiveAreaView::setBackGroundColor(const engine::Color3B& colour) {
    // Alpha runs from 0 to 255, so 1 is about 0.4 percent: the tint is practically invisible.
    setBackgroundColor(engine::Color4B(colour.r, colour.g, colour.b, 1));
}

void PopupActiveAreaView::setBackGroundColor(const engine::Color4B& colour) {
    // Unlike the tinting of the existing layer, each call adds another child, so repeated calls
    // stack their layers.
    addInvertedColorLayer(this, colour);
}

void PopupActiveAreaView::addInvertedColorLayer(engine::Node* node, const engine::Color4B& colour) {
    const engine::Size& size = node->getContentSize();
    engine::LayerColor* layer = engine::LayerColor::create(colour, size.width, size.height);
    if (!layer) return;
    // The result is colour × (1 - what lies beneath). White over a grey of 0.3 gives 0.7, an
    // inversion, while black gives black.
    layer->setBlendFunc(kInvertedBlend);
    node->addChild(layer);
}

void PopupActiveAreaView::moveIntoHost(engine::Node* popup, engine::Node* host) {
    if (!host) return;
    // Leaving without cleanup keeps the popup's running actions and schedules alive through the
    // move. The old parent's reference goes here, so the popup needs another owner until the host
    // adds it.
    if (popup->getParent() && popup->getParent() != host) popup->removeFromParentAndCleanup(false);
    if (popup->getParent() != host) host->addChild(popup, kHostZOrder);
}

void PopupActiveAreaView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool PopupActiveAreaView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Size& size = getContentSize();
    // The touch is converted into the area's own space, so the rectangle starts at 0, 0 wherever
    // the area stands.
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch))) return false;
    popUpMessage();
    if (m_target && m_callback) engine::invokeSelector(m_target, m_callback, this);
    return true;
}

void PopupActiveAreaView::popUpMessage() {
    engine::log("---> begin PopupActiveAreaView::popUpMessage()");
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    if (m_kind == kShortMessage) {
        engine::log("popUpMessage = %s", m_message.c_str());
        bubble->setMessage(m_message);
    } else if (m_kind == kLongMessage) {
        bubble->setLongMessage(m_message);
    }
    if (m_host) bubble->setTrueParent(m_host, engine::Point(0, 0));
    engine::log("pLocation_.y = %f", m_location.y);
    // The bubble is shared: another screen may have left it with an anchor of its own.
    bubble->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // For a bubble point of (100, 60) the bubble is placed at (95, 75).
    bubble->setLocation(engine::Point(m_location.x + kBubbleShift.x, m_location.y + kBubbleShift.y));
    bubble->setDelayTime(m_delay);
    bubble->showAlertView();
    // Done after showing, so that the bubble ends up under the host whatever parent it had until
    // then. Without a host it stays where it is.
    moveIntoHost(bubble, m_host);
    engine::log("---> end PopupActiveAreaView::popUpMessage()");
}
