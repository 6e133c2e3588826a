/*
 * Turns a tap on a city building into one of its actions. The five buttons are created once in
 * init; setBuildStruct then titles, enables and places them for one record and keeps only the
 * building's key. The handlers that depend on the building fetch its record afresh through
 * record(), then open a screen, ask through the shared alert or hand the work to a net module. The
 * two questions return through alertCancelCommit and alertDestructCommit, which fetch the record
 * once more before sending.
 */
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/ccBuildMenu.h"

#include <vector>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCBuildSceneModule.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeConfirmLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallGarrisonLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"

using main_view::localized;
using main_view::takeOrOpenScreen;

namespace {

using city_build::kClickSound;
using city_build::kMaxLevel;
constexpr int kTownHall = 1001;
constexpr int kWall = 1002;
constexpr int kWarehouse = 1005;
constexpr int kMoveItem = 20124;
// The protected resource amounts, 5031 to 5035.
constexpr int kFirstProtected = 5031;
// The last id is inclusive: pressBtnCancel sums five properties.
constexpr int kLastProtected = 5035;
// The menu sits this far up and right of the building's point; the wall's 120 higher.
const engine::Point kOffset(100, 60);
constexpr float kTopMargin = 10;
constexpr float kTopPlace = 20;
constexpr float kWallLift = 120;
constexpr int kSpeedUpZOrder = 99;
constexpr int kConfirmZOrder = 89;
constexpr int kScreenZOrder = 2;
constexpr int kItemZOrder = 99;
// Lower numbers are asked first, so the item popup at -138 comes ahead of this menu's own handler
// at -128.
constexpr int kItemPriority = -138;

CCPlayerSceneData* city() {
    return GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
}

CCMenuItemButton* menuButton(ccBuildMenu* menu, const char* key, void (ccBuildMenu::*action)(engine::Object*),
                             const engine::Point& at, bool shown) {
    CCMenuItemButton* item = city_build::TitledButton(key, menu, engine::menuSelector(action));
    item->setAnchorPoint(engine::Point(0.5f, 0.5f));
    item->setPosition(at);
    item->setVisible(shown);
    return item;
}

// Only OK has a callback. The null cancel method means that declining runs nothing here, so the
// menu stays as it was and nothing is sent.
void confirm(ccBuildMenu* menu, const char* key, void (ccBuildMenu::*onOK)(engine::Object*)) {
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized(key), AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(menu, engine::callfuncOSelector(onOK), nullptr);
}

// A refusal with one button and no callback; the callers return right after it without closing the
// menu.
void notice(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), AlertTypeConfirm);
}

} // namespace

bool ccBuildMenu::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

// Runs once from init, before any building is known. The window's centre is therefore only a
// starting position, and the titles "升级" and "取消" are replaced as soon as setBuildStruct binds a
// record.
void ccBuildMenu::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(1, 1));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);
    m_upgrade = menuButton(this, "升级", &ccBuildMenu::pressBtnUpgrade, engine::Point(-45, -30), true);
    m_enter = menuButton(this, "进入", &ccBuildMenu::pressBtnEnter, engine::Point(0, 0), true);
    m_cancel = menuButton(this, "取消", &ccBuildMenu::pressBtnCancel, engine::Point(45, -30), true);
    // Garrison and move share the spot (0, -60), so both start hidden until setBuildStruct knows
    // which one suits the building.
    m_garrison = menuButton(this, "驻军", &ccBuildMenu::pressBtnGarrison, engine::Point(0, -60), false);
    m_move = menuButton(this, "移动", &ccBuildMenu::pressBtnMove, engine::Point(0, -60), false);
    // An engine menu: it swallows the touches on its buttons, so only other touches reach the layer and close it.
    engine::Menu* menu = engine::Menu::create(m_upgrade, m_enter, m_cancel, m_garrison, m_move, nullptr);
    // With the menu at the origin, the button offsets are measured from the layer's own point, the
    // one setBuildStruct moves beside the building.
    menu->setPosition(0, 0);
    addChild(menu);
}

void ccBuildMenu::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool ccBuildMenu::ccTouchBegan(engine::Touch*, engine::Event*) {
    closeBuildMenu();
    return true;
}

// The timer is found by site index within the city on show, not by building id. A null record
// gives null, so callers may pass on a failed lookup.
TimeStruct* ccBuildMenu::buildingTimer(const BuildStruct* record) {
    if (!record) return nullptr;
    return city()->GetBuildTimeByTag(TimeType_Build, CityBuildViewConnect::GetsharedInstance()->GetCurSceneCityIndex(),
                                     record->buildIndex);
}

// Requiring the timer as well as the state means that when this is true, pressBtnUpgrade has a
// timer to hand to the speed-up popup.
bool ccBuildMenu::working(const BuildStruct* record) {
    return record && record->state != 0 && buildingTimer(record);
}

BuildStruct* ccBuildMenu::record(const char* where, const char* outcome) const {
    return city_build::FindOrLog(m_building, where, outcome);
}

// The key and the parent are replaced even for a null record; the buttons and the position then
// stay as they were.
void ccBuildMenu::setBuildStruct(BuildStruct* record, const engine::Point& point, engine::Node* parentLayer,
                                 float /*scale*/) {
    m_building = BuildSiteKey::ofShownCity(record);
    m_parentLayer = parentLayer;
    if (!record) return;
    const int maxLevel = LocalDataManage::GetIntance()->GetBuildLimitProperty(record->buildId, kMaxLevel);
    // The comparison is strict: with a limit of 20, level 19 can still be upgraded and level 20
    // cannot. Level 0 means there is no finished building to enter yet.
    m_upgrade->setIsEnabled(record->level < maxLevel);
    m_enter->setIsEnabled(record->level != 0);
    const bool busy = working(record);
    m_upgrade->setTitleString(localized(busy ? "加速" : "升级"));
    m_cancel->setTitleString(localized(busy ? "取消" : "拆除"));
    if (record->buildId == kWall) {
        m_garrison->setVisible(true);
        m_move->setVisible(false);
    } else {
        m_move->setVisible(record->buildId != kTownHall);
    }
    const float height = engine::Director::shared()->getWinSize().height;
    engine::Point place = point + kOffset;
    // Keeps the menu below the window's top edge. In a window 320 high, a building at y 255 gives
    // 255 + 60 = 315, and 315 + 10 reaches 320, so the menu goes to 300. The wall's lift is added
    // afterwards, on top of the limited height.
    if (place.y + kTopMargin >= height) place.y = height - kTopPlace;
    if (record->buildId == kWall) place.y += kWallLift;
    setPosition(place);
}

// Callers do this as their last step, so no handler relies on the menu's members after the layer
// manager has closed it.
void ccBuildMenu::closeBuildMenu() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void ccBuildMenu::pressBtnUpgrade(engine::Object*) {
    playWAV(kClickSound);
    BuildStruct* building = record("ccBuildMenu::pressBtnUpgrade", "nothing opens");
    if (!building) return closeBuildMenu();
    // The choice is made from the state at the press, not from the title on the button. If the
    // work ended while the menu was open, "加速" leads to the upgrade confirmation instead.
    if (working(building)) {
        // The popup may come back null; nothing is bound then, and the menu still closes below.
        if (AccelerayedView* popup = takeOrOpenScreen<AccelerayedView>(this, kTagAccelerayedView, kSpeedUpZOrder))
            popup->setDataForTimeStruct(buildingTimer(building));
    } else if (UpgradeConfirmLayer* popup =
                   takeOrOpenScreen<UpgradeConfirmLayer>(this, kTagUpgradeConfirmLayer, kConfirmZOrder)) {
        popup->setBuildStruct(building, m_parentLayer);
    }
    closeBuildMenu();
}

void ccBuildMenu::pressBtnEnter(engine::Object*) {
    playWAV(kClickSound);
    CityBuildViewConnect* bridge = CityBuildViewConnect::GetsharedInstance();
    const BuildStruct* building = record("ccBuildMenu::pressBtnEnter", "nothing opens");
    // A missing record is read as id 0, which matches no case, so the single closing call at the
    // end serves every outcome.
    switch (building ? building->buildId : 0) {
    case 1001:
        bridge->OpenMilitaryCenter();
        NoviceGuide::canStartStep(15);
        break;
    case 1002:
        bridge->OpenCity_Wall();
        break;
    case 1003:
        bridge->OpenResident();
        break;
    case 1004:
        bridge->OpenBarback();
        NoviceGuide::canStartStep(35);
        break;
    case 1005:
        bridge->OpenWarehouse();
        break;
    case 1006:
        bridge->OpenMarket();
        break;
    case 1007:
        bridge->OpenResearch();
        NoviceGuide::canStartStep(25);
        break;
    case 1008:
        bridge->OpenChurch();
        break;
    case 1009:
        bridge->OpenBlacksmith();
        break;
    case 1010:
        bridge->OpenForeign_Policy();
        break;
    case 1011:
        bridge->OpenAlliance();
        break;
    default:
        break;
    }
    closeBuildMenu();
}

// Nothing is sent from here. The menu stays open behind a question because the alert calls back
// into it, and behind a refusal too; only a missing record closes it at once.
void ccBuildMenu::pressBtnCancel(engine::Object*) {
    playWAV(kClickSound);
    const BuildStruct* building = record("ccBuildMenu::pressBtnCancel", "nothing is asked");
    if (!building) return closeBuildMenu();
    if (building->state != 0) return confirm(this, "取消升级不会返回任何资源", &ccBuildMenu::alertCancelCommit);
    switch (building->buildId) {
    case kWall:
        return notice("城墙不可拆除");
    case kTownHall:
        return notice("市政厅不可拆除");
    case kWarehouse: {
        int stored = 0;
        // The total is cut to a whole number after each addition. One resource with 300 units and
        // four with none give 300 and a refusal; only a total of 0 or less goes on to the
        // confirmation.
        for (int id = kFirstProtected; id <= kLastProtected; ++id)
            stored = IntegerPart(stored + city()->GetPlayerProperty(id));
        if (stored > 0) return notice("秘密仓库有资源,不可拆除");
        break;
    }
    default:
        break;
    }
    confirm(this, "拆除不返回任何资源,确定拆除?", &ccBuildMenu::alertDestructCommit);
}

void ccBuildMenu::alertCancelCommit(engine::Object*) {
    const BuildStruct* building = record("ccBuildMenu::alertCancelCommit", "nothing sent");
    if (building && building->state != 0) {
        CityBuildingNetModule::GetsharedInstance()->CancelUpgrade(building);
    } else if (building) {
        // record() logs only a building that has gone, so a building that is still there but no
        // longer being worked on needs its own log line.
        engine::log("ccBuildMenu::alertCancelCommit: building %d on site %d is no longer built or upgraded, nothing "
                    "sent",
                    building->buildId, building->buildIndex);
    }
    closeBuildMenu();
}

void ccBuildMenu::alertDestructCommit(engine::Object*) {
    if (const BuildStruct* building = record("ccBuildMenu::alertDestructCommit", "nothing sent"))
        CityBuildingNetModule::GetsharedInstance()->BackoutBuilding(building);
    closeBuildMenu();
}

void ccBuildMenu::pressBtnGarrison(engine::Object*) {
    playWAV(kClickSound);
    // No record is looked up, because the garrison screen reads the wall's troops itself. A newly
    // created one has no content until openCityWallGarrison builds and fills it.
    if (CityWallGarrisonLayer* garrison =
            takeOrOpenScreen<CityWallGarrisonLayer>(this, kTagCityWallGarrisonLayer, kScreenZOrder))
        garrison->openCityWallGarrison();
    closeBuildMenu();
}

void ccBuildMenu::pressBtnMove(engine::Object*) {
    playWAV(kClickSound);
    const BuildStruct* building = record("ccBuildMenu::pressBtnMove", "nothing moves");
    // A building that was bound and has since gone ends the press here. A menu that was never
    // bound has an empty key and goes on to the item popup.
    if (!building && !m_building.empty()) return closeBuildMenu();
    CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    // One move item in storage is enough. The map only receives the site to move from; no item is
    // taken from storage here. Without the item, or without a building, the popup for item 20124
    // opens instead.
    if (building && storage && storage->GetGoodCount(kMoveItem) >= 1) {
        CCBuildSceneModule* module = ModuleManager::GetInstance()->GetBuildSceneModule();
        if (CityMapLayer* map = module ? module->GetMapLayer() : nullptr) map->setMoveBuildFrom(building->buildIndex);
    } else if (UseItemLayer* items =
                   takeOrOpenScreen<UseItemLayer>(this, kTagUseItemLayer, kItemZOrder, [](UseItemLayer* p) {
                       p->setMenuTouchPri(kItemPriority, true, true);
                   })) {
        items->setInfoByItem({kMoveItem});
        items->setIsHiddenUse(true);
    }
    closeBuildMenu();
}
