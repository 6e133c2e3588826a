/*
 * Builds one login-method button per row and passes the chosen method to the login screen. The
 * constructor creates the menu and button once; setLoginTypeInfo then changes only the stored
 * method and the title, which is what lets the table reuse the row. btnSelectPressed closes the
 * list before it calls LoginLayer.
 */
#include "GameFramework/GameLayer/LoginLayer/SingleTypeCell.h"

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/LoginLayer.h"

SingleTypeCell::SingleTypeCell(const char* /*text*/) {
    CCMenuManage* menu = CCMenuManage::create();
    menu->setMenuTouchPri(-128, false);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu);

    m_button = CCMenuItemButton::itemFromFrameAndTitle("login_button.png", "login_button2.png", nullptr, "", 14, this,
                                                       engine::menuSelector(&SingleTypeCell::btnSelectPressed),
                                                       engine::Color3B(204, 205, 153), "Times New Roman");
    // Without a button the row stays empty; setLoginTypeInfo allows for that and still stores the
    // method.
    if (!m_button) return;
    m_button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_button->setPosition(engine::Point(150, 10));
    m_button->setScale(0.8f);
    menu->addChild(m_button);

    engine::Sprite* mark = engine::Sprite::create();
    mark->setAnchorPoint(engine::Point(0.5f, 0.5f));
    mark->setPosition(engine::Point(60, 25));
    mark->setScale(1);
    m_button->addChild(mark);
}

SingleTypeCell* SingleTypeCell::create(const char* text) {
    auto* cell = new SingleTypeCell(text);
    cell->autorelease();
    return cell;
}

void SingleTypeCell::setLoginTypeInfo(int method, const std::string& name) {
    m_loginType = method;
    if (m_button) m_button->setTitleString(name.c_str());
}

// Does nothing more than play the click when the list is not open. The method is copied to a local
// because m_loginType must not be read after closeLayer, and a missing login screen simply drops
// the choice.
void SingleTypeCell::btnSelectPressed(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    engine::Node* list = screens->GetUILayerByTag(kTagSelectLoginTypeLayer);
    if (!list) return;
    // Closing the list frees this row: keep what is needed first.
    const int method = m_loginType;
    screens->closeLayer(list, true);
    if (auto* login = dynamic_cast<LoginLayer*>(screens->GetUILayerByTag(kTagLoginLayer))) login->setLoginType(method);
}
