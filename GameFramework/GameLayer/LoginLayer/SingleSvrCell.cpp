/*
 * Shows up to three roles of a merged-server account and continues the login with the one pressed.
 * setServerInfo rebuilds the menu and attaches the role record to its button, so btnServerPressed
 * needs no index or list to find it. The record's errorCode decides both the colour shown and the
 * path taken on a press: 0 logs in, other values report the error.
 */
#include "GameFramework/GameLayer/LoginLayer/SingleSvrCell.h"

#include "Engine/Array.h"
#include "Engine/Menu.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Login/CombSvrLoginAccount.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/CmbSvrBtn.h"

namespace {

const engine::Color3B kUsable(0, 255, 0);
const engine::Color3B kRefused(255, 0, 0);

} // namespace

// Removes the former menu with its buttons first, so a reused row cannot offer a role of its
// earlier content. A null or empty array leaves an empty menu.
void SingleSvrCell::setServerInfo(engine::Array* roles) {
    if (m_menu) {
        removeChild(m_menu, true);
        m_menu = nullptr;
    }
    m_menu = engine::Menu::create();
    m_menu->setPosition(engine::Point(0, 0));
    addChild(m_menu);
    const unsigned int count = roles ? roles->count() : 0;
    for (unsigned int k = 0; k < count && k < 3; ++k) {
        auto* role = roles->at<CombSvrLoginAccount>(k);
        if (!role) continue;
        CmbSvrBtn* button = CmbSvrBtn::itemFromFrameAndTitle(
            "button.png", "button2.png", nullptr, role->serverName.c_str(), 9, this,
            engine::menuSelector(&SingleSvrCell::btnServerPressed), kUsable, "Times New Roman");
        if (!button) continue;
        // The x positions are 52, 152 and 252. They depend on k, so a skipped record leaves its
        // place empty.
        button->setPosition(engine::Point(52 + 100.0f * k, 20.5f));
        // Each button is created in kUsable and recoloured here, for its label colours as well as
        // for the title it already has.
        const engine::Color3B& colour = role->errorCode == 0 ? kUsable : kRefused;
        button->setLabelColor(colour, colour);
        if (button->getTitle()) button->getTitle()->setColor(colour);
        button->setCmbSvrAccount(role);
        m_menu->addChild(button);
    }
}

void SingleSvrCell::btnServerPressed(engine::Object* button) {
    auto* roleButton = dynamic_cast<CmbSvrBtn*>(button);
    // The login goes on after the choice is gone: hold the record for the call.
    engine::RefPtr<CombSvrLoginAccount> role(roleButton ? roleButton->getCmbSvrAccount() : nullptr);
    // A sender that is no CmbSvrBtn, or a button without a record, ends here before the click
    // sound.
    if (!role) return;
    playWAV("Sound_Android/click.ogg");
    LoginNetModule* module = LoginNetModule::getSharedInstance();
    if (role->errorCode != 0) {
        module->CmbSvrLoginFailedPostProcess(role->errorCode);
        return;
    }
    CustomIndicator::sharedInstance()->StartRunningWithTextAndBackGround(
        CCLocalizedString::SharedIntance()->GetCCLocalizedString("正在登录...", ""));
    module->CmbSvrLoginSuccessPostProcess(role->playerId, role->gatewayHost, role->gatewayPort, role->checkCode,
                                          role->extraText2);
    // The login goes on whether or not the choice is still open. If it is, it leaves the scene
    // when its exit animation ends, not at once.
    if (engine::Node* choice = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCmbSvrSltView))
        LayerExitAnimation(choice, engine::callfuncSelector(&engine::Node::removeFromParent));
}
