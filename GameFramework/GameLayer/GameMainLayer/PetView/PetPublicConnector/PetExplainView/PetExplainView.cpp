#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetExplainView/PetExplainView.h"

#include "Engine/Director.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {
constexpr const char* kFont = "Times New Roman";
const engine::Color3B kTextColour(204, 205, 153);
} // namespace

void PetExplainView::initView(const std::string& title, const std::string& text) {
    m_title = title;
    m_text = text;
    const engine::Size win = engine::Director::shared()->getWinSize();
    CCLabelTTFAutoResize* titleLabel = CCLabelTTFAutoResize::create(title, kFont, 14);
    titleLabel->setColor(kTextColour);
    titleLabel->setPosition(engine::Point(win.width / 2, win.height / 2 + 60));
    addChild(titleLabel, 1);
    CCLabelTTFAutoResize* textLabel =
        CCLabelTTFAutoResize::create(text, engine::Size(300, 0), engine::TextAlignment::Left, kFont, 12);
    textLabel->setColor(kTextColour);
    textLabel->setPosition(engine::Point(win.width / 2, win.height / 2 + 20));
    addChild(textLabel, 1);
    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&PetExplainView::closeButtonPressed));
    m_close->setPosition(engine::Point(win.width / 2 + 160, win.height / 2 + 60));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_close, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 2);
}

void PetExplainView::initData(int first, int second, int third) {
    m_beasts = {first, second, third};
}

void PetExplainView::closeButtonPressed(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
