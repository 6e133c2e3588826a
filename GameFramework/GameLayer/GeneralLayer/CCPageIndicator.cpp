/*
 * Lays out the bar in its constructor and turns taps into keyboard focus for the number field. A
 * touch is claimed and its start stored in ccTouchBegan, then ccTouchEnded compares the end with
 * that start before it attaches or detaches the field. Field positions are treated as centres
 * throughout, which is what getRect relies on.
 */
#include "GameFramework/GameLayer/GeneralLayer/CCPageIndicator.h"

#include <cmath>
#include <string>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemLabel.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

namespace {

constexpr float kRightAngle = 90;

engine::MenuItemLabel* arrow(const char* text, CCPageIndicator* target,
                             void (CCPageIndicator::*handler)(engine::Object*)) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(text, CCPageIndicator::kFont, CCPageIndicator::kFontSize);
    engine::MenuItemLabel* item = engine::MenuItemLabel::create(label, target, engine::menuSelector(handler));
    item->setScale(CCPageIndicator::kArrowScale);
    item->setRotation(kRightAngle);
    return item;
}

} // namespace

// Page numbers are shown as given, without checking curPage against maxPage, and the flag is only
// stored for getFlag.
CCPageIndicator::CCPageIndicator(const engine::Rect& rect, bool flag, unsigned int maxPage, unsigned int curPage) {
    setTouchEnabled(true);
    const float w = rect.size.width, h = rect.size.height;
    setContentSize(rect.size);
    setPosition(rect.origin);
    m_flag = flag;
    m_curPage = curPage;

    m_textfieldTTF = engine::TextFieldTTF::create("input a number", engine::Size(w / 2, h),
                                                  engine::TextAlignment::Right, kFont, kFontSize);
    // The field takes the left half and the page count the right, each placed by its centre: in a
    // bar 200 wide they sit at x = 50 and x = 150.
    m_textfieldTTF->setPosition(engine::Point(w / 4, h / 2));
    m_textfieldTTF->setDelegate(this);
    m_textfieldTTF->setString(std::to_string(curPage));
    addChild(m_textfieldTTF);

    m_maxPageLabel = CCLabelTTFAutoResize::create("/" + std::to_string(maxPage), engine::Size(w / 2, h),
                                                  engine::TextAlignment::Right, kFont, kFontSize);
    m_maxPageLabel->setPosition(engine::Point(w * 3 / 4, h / 2));
    addChild(m_maxPageLabel);

    m_backwardItem = arrow("▼", this, &CCPageIndicator::backward);
    m_backwardItem->setPosition(engine::Point(m_backwardItem->getContentSize().width / 2, h / 2));
    m_forwardItem = arrow("▲", this, &CCPageIndicator::forward);
    m_forwardItem->setPosition(engine::Point(w - m_forwardItem->getContentSize().height / 2, h / 2));

    // The null ends the variable argument list and must stay last.
    m_menuCmd = engine::Menu::menuWithItems(m_backwardItem, m_forwardItem, nullptr);
    m_menuCmd->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_menuCmd->setContentSize(rect.size);
    m_menuCmd->setPosition(engine::Point(0, 0));
    addChild(m_menuCmd);
}

CCPageIndicator* CCPageIndicator::create(const engine::Rect& rect, bool flag, unsigned int maxPage,
                                         unsigned int curPage) {
    auto* indicator = new CCPageIndicator(rect, flag, maxPage, curPage);
    indicator->autorelease();
    return indicator;
}

// Assumes a centred anchor and ignores scale: a node at (50, 10) sized 100 by 20 gives a rectangle
// from (0, 0). A null node gives a default rectangle.
engine::Rect CCPageIndicator::getRect(engine::Node* node) {
    if (!node) return engine::Rect();
    const engine::Size& size = node->getContentSize();
    const engine::Point& at = node->getPosition();
    return engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
}

void CCPageIndicator::keyboardWillShow(engine::KeyboardNotificationInfo& info) {
    if (!m_textfieldTTF) return;
    const engine::Rect rect = getRect(m_textfieldTTF);
    engine::log("TextInputTest:trackingNodeAt(origin:%f,%f, size:%f,%f)", rect.origin.x, rect.origin.y, rect.size.width,
                rect.size.height);
    if (!rect.intersectsRect(info.end)) return;
    // The distance from the field's bottom edge to the keyboard's top: a bottom at 10 and a top at
    // 216 move the children up by 206. All of them shift by the same amount, so the layout keeps
    // its shape while the layer itself stays put.
    const float adjust = info.end.getMaxY() - rect.getMinY();
    engine::log("TextInputTest:needAdjustVerticalPosition(%f)", adjust);
    for (engine::Object* child : *getChildren()) {
        auto* node = static_cast<engine::Node*>(child);
        node->setPositionY(node->getPositionY() + adjust);
    }
}

void CCPageIndicator::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool CCPageIndicator::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    m_touchBegan = touch->getLocation();
    // Answering true claims the touch; otherwise ccTouchEnded would not be called for it.
    return true;
}

void CCPageIndicator::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!m_textfieldTTF) return;
    const engine::Point end = touch->getLocation();
    // The cast drops the fraction, so a move of 5.9 counts as 5 and is still a tap, while 6 on
    // either axis is not.
    const int dx = static_cast<int>(std::fabs(m_touchBegan.x - end.x));
    const int dy = static_cast<int>(std::fabs(m_touchBegan.y - end.y));
    if (dx > kTapSlack || dy > kTapSlack) {
        m_touchBegan = engine::Point(-1, -1);
        return;
    }
    // The touch is converted to this layer's coordinates because the field's rectangle is built
    // from its position within the layer.
    if (getRect(m_textfieldTTF).containsPoint(convertTouchToNodeSpace(touch)))
        m_textfieldTTF->attachWithIME();
    else
        m_textfieldTTF->detachWithIME();
}
