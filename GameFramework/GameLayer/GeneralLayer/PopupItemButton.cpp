/*
 * Makes a rectangle that opens the shared item popup when touched. The factory sets the geometry
 * and then calls initView; setItemID supplies the item and the host. ccTouchBegan tests the touch,
 * informs the delegate and then calls popUpItem, which fills, places and shows the popup. From the
 * first pop on, m_popup remembers the shared popup, so that hiding, showing and priority changes
 * reach it too.
 */
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"

#include "Engine/Director.h"
#include "Engine/LayerColor.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"

PopupItemButton* PopupItemButton::buttonWithFrame(const engine::Rect& frame) {
    return buttonWithFrame(frame.origin, frame.size);
}

PopupItemButton* PopupItemButton::buttonWithFrame(const engine::Point& position, const engine::Size& size) {
    PopupItemButton* button = create();
    if (!button) return nullptr;
    button->setPosition(position);
    button->setContentSize(size);
    button->initView();
    return button;
}

void PopupItemButton::initView() {
    // Set before touch is enabled, because registration reads the priority from the layer.
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    ignoreAnchorPointForPosition(false);
    const engine::Size& size = getContentSize();
    m_colorLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
    if (m_colorLayer) addChild(m_colorLayer);
    m_touchSize = engine::Director::shared()->getWinSize();
    m_touchOrigin = engine::Point(0, 0);
}

void PopupItemButton::setItemID(int itemId, engine::Layer* host) {
    m_itemId = itemId;
    m_host = host;
    // Undoes an earlier HideTip; before the first pop there is no popup to show.
    if (m_popup) m_popup->setVisible(true);
}

void PopupItemButton::setDelegate(engine::Object* target, engine::SEL_CallFuncO callback) {
    m_target = target;
    m_callback = callback;
}

void PopupItemButton::HideTip() {
    if (m_popup) m_popup->setVisible(false);
}

void PopupItemButton::ShowTip() {
    if (m_popup) m_popup->setVisible(true);
}

void PopupItemButton::setTouchPriority(int priority) {
    // The base class must be named here: an unqualified call would call this override again
    // without end.
    engine::Layer::setTouchPriority(priority);
    if (m_popup) m_popup->setTouchPriority(priority);
}

void PopupItemButton::setBackGroundColor(const engine::Color4B& colour) {
    PopupActiveAreaView::addInvertedColorLayer(this, colour);
}

void PopupItemButton::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool PopupItemButton::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isTouchEnabled()) return false;
    if (engine::Node* parent = getParent()) {
        // Going through the parent's space and back yields the touch in world coordinates, which
        // the touch window uses. The window starts as the whole screen; a smaller one refuses
        // touches on parts of the button that lie outside it.
        const engine::Point world = parent->convertToWorldSpace(parent->convertTouchToNodeSpace(touch));
        const engine::Rect window(m_touchOrigin.x, m_touchOrigin.y, m_touchSize.width, m_touchSize.height);
        if (!window.containsPoint(world)) return false;
    }
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch))) return false;
    // The delegate runs before the popup, so an item set in the callback is the one shown. It is
    // also called for an item that popUpItem then skips.
    if (m_target && m_callback) engine::invokeSelector(m_target, m_callback, this);
    popUpItem();
    return true;
}

void PopupItemButton::popUpItem() {
    // Items 0 and 1 have no popup here, though the touch is still claimed.
    if (m_itemId == 0 || m_itemId == 1) return;
    // A point of (0, 0) counts as not set. A 40 × 30 button at (100, 80) gets (100 - 20, 80 - 30)
    // = (80, 50). The result is stored, so later pops reuse it instead of following a moved
    // button.
    if (m_popupPoint.x == 0 && m_popupPoint.y == 0) {
        const engine::Size& size = getContentSize();
        m_popupPoint = engine::Point(getPositionX() - size.width / 2, getPositionY() - size.height);
    }
    PopupItemView* popup = PopupItemView::GetsharedInstance();
    if (!popup) return;
    m_popup = popup;
    popup->setVisible(true);
    popup->setItemID(m_itemId);
    popup->setLocation(m_popupPoint);
    // The popup is shared and may carry another button's priority, so it is given this one's at
    // each pop.
    popup->setTouchPriority(getTouchPriority());
    popup->showAlertView();
    PopupActiveAreaView::moveIntoHost(popup, m_host);
}
