/*
 * Builds a button above a title and passes the button's presses on to the screen that holds the
 * cell. init creates both parts with default pictures and text; the owner then fills them through
 * the setters, which use the button and title unchecked and so must come after a successful init.
 */
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SingleItemCell.h"

#include "Engine/Menu.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SystemSetLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

bool SingleItemCell::init() {
    if (!Layer::init()) return false;
    initView();
    return true;
}

void SingleItemCell::initView() {
    m_button = CCMenuItemButton::itemFromFrame("googleachievementn.png", "googleachievements.png", nullptr, this,
                                               engine::menuSelector(&SingleItemCell::pressBtn));
    m_button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_button->setPosition(30, 45);
    // The null ends the item list. At (0, 0) the menu adds no offset, so the button's position
    // counts in the cell's own coordinates.
    engine::Menu* menu = engine::Menu::create(m_button, nullptr);
    menu->setPosition(0, 0);
    addChild(menu);

    m_title =
        CCLabelTTFAutoResize::create(CCLocalizedString::SharedIntance()->GetCCLocalizedString("成就", ""),
                                     engine::Size(60, 20), engine::TextAlignment::Center, "Times New Roman", 12, true);
    m_title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_title->setPosition(engine::Point(30, 20));
    m_title->setColor(engine::Color3B(0, 0, 0));
    addChild(m_title);
}

void SingleItemCell::setBtnTag(int tag) {
    m_button->setTag(tag);
}

void SingleItemCell::setBtnImg(const char* normal, const char* selected, const char* gray) {
    if (normal) m_button->setNormalSpriteImage(normal);
    if (selected) m_button->setSelectedSpriteImage(selected);
    if (gray) m_button->setGraySpriteImage(gray);
}

void SingleItemCell::setLabTitle(const std::string& text, const engine::Color3B& colour) {
    m_title->setString(text);
    m_title->setColor(colour);
}

void SingleItemCell::setBtnScale(float scale) {
    m_button->setScale(scale);
}

void SingleItemCell::pressBtn(engine::Object* sender) {
    // The sender goes on unchanged, because the screen reads the entry's tag from it and climbs
    // from it to the strip.
    if (m_parent) m_parent->pressBtnCallBack(sender);
}
