/*
 * Draws one cell and reports a tap on it to its delegate. One of the three initView variants is
 * called after creation; each makes the button first, because the icon, name, level, stars and
 * highlight are all placed from the button's scaled size. The strip remembers which cell is
 * current, and pressBtn uses that to move the highlight from the former cell to this one before
 * the delegate is called. The cell's tag must be set before a press, since the tag is the number
 * reported.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleSingleView.h"

#include <algorithm>
#include <string>

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/Touch.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleScrollView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

namespace {
// The middle of the button's top edge, given the button's anchor of (0.5, 1): the button hangs
// down from y = 13, and the rest of the cell is measured from here.
const engine::Point kButtonAt(26, 13);
const engine::Color3B kWhite(255, 255, 255);
constexpr int kPostWar = 5551;
constexpr int kPostGuard = 5552;
} // namespace

bool WarSouleSingleView::init() {
    if (!CCPRTLayer::init()) return false;
    m_target = nullptr;
    m_selector = nullptr;
    return true;
}

void WarSouleSingleView::setDelegate(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_target = target;
    m_selector = selector;
}

void WarSouleSingleView::addButton(bool active) {
    // An inactive button gets neither target nor selector and is disabled as well, so an empty
    // cell shows the frame but reports nothing.
    m_button = CCMenuItemButton::itemFromFrame("bk.png", "bk.png", nullptr, active ? this : nullptr,
                                               active ? engine::menuSelector(&WarSouleSingleView::pressBtn) : nullptr);
    m_button->setScale(0.98f);
    m_button->setAnchorPoint(engine::Point(0.5f, 1));
    m_button->setPosition(kButtonAt);
    m_button->setEnabled(active);
    m_menu = CCMenuManage::menuWithItems(m_button, nullptr);
    m_menu->setPosition(engine::Point(0, 0));
    addChild(m_menu, 1);
}

CCLabelTTFAutoResize* WarSouleSingleView::addName(const std::string& text) {
    // The label's top edge touches the button's lower edge. A button image 50 high, scaled by
    // 0.98, covers 49 points, so the name starts at 13 - 49 = -36.
    const float bottom = kButtonAt.y - m_button->getContentSize().height * m_button->getScaleY();
    return AddPetLabel(this, text, engine::Size(46, 12), engine::TextAlignment::Center, 10,
                          engine::Point(0.5f, 1), engine::Point(kButtonAt.x, bottom), warsoul::kTextColour, 3);
}

void WarSouleSingleView::initViewWithBK() {
    addButton(true);
    // The anchor is at the top edge, so half the scaled height is taken off to reach the middle:
    // with a 50-high image, 13 - 24.5 = -11.5.
    const engine::Point centre = m_button->getPosition() -
                                 engine::Point(0, m_button->getContentSize().height * m_button->getScaleY() / 2);
    m_icon = engine::Sprite::createWithSpriteFrameName("main_alliance_new.png");
    m_icon->setScale(0.88f);
    m_icon->setPosition(centre);
    addChild(m_icon, 2);
    m_name = addName(warsoul::localized("背包"));
}

void WarSouleSingleView::initView(CPetData* pet) {
    // LoadBlock passes null for a beast that is no longer in the list, and the cell then becomes
    // an empty frame.
    if (!pet) {
        initViewWithNull();
        return;
    }
    addButton(true);
    const int oid = pet->getPetID().GetOid();
    const engine::Size button(m_button->getContentSize().width * m_button->getScaleX(),
                              m_button->getContentSize().height * m_button->getScaleY());
    const engine::Point centre = kButtonAt - engine::Point(0, button.height / 2);
    m_icon = engine::Sprite::createWithSpriteFrameName(GetPetIcon(oid));
    m_icon->setScale(0.78f);
    m_icon->setPosition(centre);
    addChild(m_icon, 2);
    m_name = addName(warsoul::petName(oid));
    m_name->setColor(GetPetNameColor(oid));
    // Anchored at its lower right corner and placed on the button's lower right corner, so a
    // longer level grows to the left and stays inside the edge.
    m_level = AddPetLabel(this, CheckedFormat("Lv.%d", {pet->propertyOf(5501)}), engine::Size(50, 12),
                             engine::TextAlignment::Right, 10, engine::Point(1, 0),
                             engine::Point(kButtonAt.x + button.width / 2, kButtonAt.y - button.height), kWhite, 4);
    // The star property is held to 0 to 10, so 13 draws ten stars and -2 draws none; getStarCount
    // returns the limited number.
    m_stars = std::max(0, std::min(pet->propertyOf(5503), 10));
    for (int k = 0; k < m_stars; ++k) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("full_star25.png");
        star->setScale(0.8f);
        star->setAnchorPoint(engine::Point(0, 0.5f));
        // Stars run from the button's left edge in steps of 5 points, a quarter of the button's
        // height above its middle: the third one starts 10 points in.
        star->setPosition(engine::Point(kButtonAt.x - button.width / 2 + 5.0f * static_cast<float>(k),
                                        centre.y + button.height / 4));
        addChild(star, 4);
    }
    const int post = pet->propertyOf(5511);
    // The marker is made for each beast. A post other than these two also takes the war image
    // here, but setVisible below keeps it hidden.
    m_marker = engine::Sprite::createWithSpriteFrameName(post == kPostGuard ? "petGuard-small.png"
                                                                            : "petWar-small.png");
    m_marker->setScale(0.5f);
    m_marker->setAnchorPoint(engine::Point(1, 1));
    m_marker->setPosition(engine::Point(kButtonAt.x + button.width / 2, kButtonAt.y));
    m_marker->setVisible(post == kPostWar || post == kPostGuard);
    addChild(m_marker, 4);
}

void WarSouleSingleView::initViewWithNull() {
    // Icon, name, level and marker stay null in an empty cell, so callers should test isEmptyCell
    // or the pointers before using them.
    m_empty = true;
    addButton(false);
}

void WarSouleSingleView::pressBtn(engine::Object*) {
    if (m_strip) {
        // The former cell is switched off before this one is switched on. When the same cell is
        // tapped again it is its own former cell, and this order leaves it highlighted.
        if (WarSouleSingleView* former = m_strip->getCurrentGoods()) former->selectHidden(false);
        m_strip->setCurrentGoods(this);
    }
    selectHidden(true);
    // The highlight and the strip's current cell are already updated when the delegate runs, so it
    // sees the new state.
    if (m_target && m_selector)
        engine::invokeSelector(m_target, m_selector,
                               static_cast<engine::Object*>(engine::String::createWithFormat("%d", getTag())));
}

void WarSouleSingleView::selectHidden(bool shown) {
    // Despite the name, true shows the frame and false hides it. The sprite is made on the first
    // call and reused afterwards, so repeated taps do not add more sprites.
    if (m_highlight) {
        m_highlight->setVisible(shown);
        return;
    }
    // Before one of the initView variants has run there is no button to measure, so nothing is
    // drawn.
    if (!m_button) return;
    m_highlight = engine::Sprite::createWithSpriteFrameName("emperorLightFrame.png");
    m_highlight->setScale(1.22f);
    m_highlight->setPosition(kButtonAt - engine::Point(0, m_button->getContentSize().height *
                                                              m_button->getScaleY() / 2));
    m_highlight->setVisible(shown);
    addChild(m_highlight, 5);
}

void WarSouleSingleView::registerWithTouchDispatcher() {
    CCPRTLayer::registerWithTouchDispatcher();
    // The menu takes over the cell's own priority and swallow setting, which place in the strip
    // sets through followMenuTouchPri.
    if (m_menu) m_menu->setMenuTouchPri(getMenuTouchPriorty(), isMenuTouchSwallow());
}

bool WarSouleSingleView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    m_touchAt = touch ? touch->getLocation() : engine::Point();
    return true;
}
