/*
 * Small helpers with which the building screens look up a building, word and price a construction,
 * and set up their window, popup frame and buttons. They keep no state of their own: city values
 * are read through the data managers at the moment of the call, so the same question can get
 * another answer later. The popup frame is placed by fixed points that suit the 480 × 320 area
 * CentreInWindow gives a screen.
 */
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

namespace city_build {

BuildStruct* FindOrLog(const BuildSiteKey& key, const char* where, const char* outcome) {
    if (key.empty()) return nullptr;
    BuildStruct* record = key.find();
    if (!record)
        engine::log("%s: building %d on site %d is gone, %s", where, key.buildId, key.buildIndex, outcome);
    return record;
}

// Even positions hold ids and odd ones levels. With {"1003", "2", "1004", "3"}, position 1 adds ",
// " because 2 < 4, and position 3 adds none because 4 < 4 fails. No space is put between a name
// and its level, so levelFormat has to begin with one.
std::string RequirementText(const std::vector<std::string>& items, const char* levelFormat) {
    const char* level = CCLocalizedString::SharedIntance()->GetCCLocalizedString("等级", "");
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int number = StringToInteger(items[i]);
        if (i % 2 == 0) {
            text += LocalDataManage::GetIntance()->GetPropertyName(number);
            continue;
        }
        text += CheckedFormat(levelFormat, {level, number});
        if (i + 1 < items.size()) text += ", ";
    }
    return text;
}

// 3600 s with a bonus of 20 gives 360000 / 120 = 3000 s; a bonus of 0 leaves the base as it is.
// The product is formed in double, so a long base time cannot overflow int. The bonus has to stay
// above -100, where the divisor reaches zero.
int RealBuildTime(int baseSeconds, double bonusPercent) {
    return IntegerPart(static_cast<double>(baseSeconds) * 100.0 / (100.0 + bonusPercent));
}

// The stock loses its fraction before the comparison: 99.9 counts as 99 and cannot pay 100, while
// a stock equal to the cost can.
bool CannotPay(int resourceId, int cost) {
    const CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    return IntegerPart(city->GetPlayerProperty(resourceId)) < cost;
}

void CentreInWindow(engine::Node* screen) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    screen->setContentSize(engine::Size(480, 320));
    screen->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Without this, a node that ignores its anchor would put its lower left corner, not its
    // middle, at the window's centre.
    screen->ignoreAnchorPointForPosition(false);
    screen->setPosition(win.width / 2, win.height / 2);
}

void AddPopupFrame(engine::Node* popup, const char* titleKey, const engine::Point& titleAt) {
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    frame->setScaleX(1.2f);
    frame->setScaleY(1.3f);
    // The middle of a 480 × 320 popup, in the popup's own coordinates.
    frame->setPosition(240, 160);
    popup->addChild(frame);
    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(CCLocalizedString::SharedIntance()->GetCCLocalizedString(titleKey, ""),
                                     engine::Size(100, 20), engine::TextAlignment::Center, kFont, 14);
    title->setColor(engine::Color3B(204, 205, 153));
    title->setAnchorPoint(engine::Point(0, 1));
    title->setPosition(titleAt);
    popup->addChild(title, 1);
}

CCMenuItemButton* TitledButton(const char* titleKey, engine::Object* target, engine::SEL_Menu action) {
    return CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png",
        CCLocalizedString::SharedIntance()->GetCCLocalizedString(titleKey, ""), 12, target, action,
        engine::Color3B(204, 205, 153), kFont);
}

} // namespace city_build
