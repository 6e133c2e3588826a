// The city's bridge between the map and the screens.
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"

#include <algorithm>
#include <string>

#include "Engine/Geometry.h"
#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/ConstructionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/ccBuildMenu.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/DwellingsLayer/DwellingsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/InstitueLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/MilitaryCenterLayer/MilitaryCenterLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetExplainView/PetExplainView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarAltarView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarPoundView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleView.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/WarehouseLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using main_view::localized;
using main_view::takeOrOpenScreen;

namespace {

constexpr int kScreenZOrder = 2;
constexpr const char* kClickSound = "Sound_Android/click.ogg";
constexpr int kLordLevel = 5301;
// The building menu's point is held within these across.
constexpr float kMenuMinX = -20;
constexpr float kMenuMaxX = 300;
constexpr int kMenuGuideSteps[] = {14, 24, 34};
constexpr int kConstructionGuideSteps[] = {2, 21, 31};
constexpr int kChallengeLevel = 30;
constexpr int kBattleFieldLevel = 70;
constexpr int kPetBuildingLevel = 34;
constexpr int kTower = 0;
constexpr int kSkyCity = 1;

// Without lord data the level counts as 0, so each level gate in this class stays shut.
int lordLevel() {
    CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    return lord ? IntegerPart(lord->GetPlayerProperty(kLordLevel)) : 0;
}

void refuse(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key), AlertTypeConfirm);
}

// The open building's record; null, logged, when none is open or it has gone from its site.
BuildStruct* openRecord(const char* opener) {
    BuildStruct* record = CityBuildViewConnect::GetsharedInstance()->GetOpenBuildStruct();
    if (!record) engine::log("CityBuildViewConnect::%s: no open building stands, no screen opens", opener);
    return record;
}

// A building screen taken or opened under its tag, handed the open record; the screen, or null (also when the
// open building has gone).
template <class Screen> Screen* openBuilding(int tag, const char* opener) {
    // The record is looked up before a screen is taken, so a building that has gone does not leave
    // a screen opened without a record.
    BuildStruct* record = openRecord(opener);
    if (!record) return nullptr;
    Screen* screen = takeOrOpenScreen<Screen>(nullptr, tag, kScreenZOrder);
    // This runs for a screen that was already open too, so it is bound again to the building whose
    // menu was opened last.
    if (screen) screen->setBuildStruct(record);
    return screen;
}

// The popup of a pet building below its level, shown only when none is open.
void explainLockedBuilding(int buildId, const char* text, int first, int second, int third) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (screens->GetUILayerByTag(kTagPetExplainView)) return;
    PetExplainView* popup = PetExplainView::create();
    // When the popup cannot be made, nothing is added under the tag, and a later tap tries again.
    if (!popup) return;
    popup->initView(LocalDataManage::GetIntance()->GetPropertyName(buildId), localized(text));
    popup->initData(first, second, third);
    screens->AddLayerToCurScene(popup, kScreenZOrder, kTagPetExplainView);
}

void enterChallenge(int which) {
    ChallengeNetModule* challenge = ChallengeNetModule::GetsharedInstance();
    // The module is registered before the request goes out, so that it is in place when the answer
    // arrives.
    challenge->IntoDealNetCommand();
    challenge->CTS_EnterChallenge(which);
}

// These texts are handed to localized() as keys when the popup opens, so rewording one here also
// changes what is looked up.
const char* const kPoundText = "34级开启战兽栏建筑,可通过战兽栏武装你的战兽,任命它为你而战!";
const char* const kAltarText =
    "34级开启战兽祭坛建筑,包括战兽召唤、战兽献祭、战兽进阶、战兽合成等功能.更多战兽等你来召唤!"
    "谁又将主宰一切,成就王者霸业!";
const char* const kSkyCityText =
    "34级开启天空城建筑,这里是通往天空的荣耀之地,在这里到处充满着危险,但也能获得稀有的战魂与战兽碎片!";
const char* const kSoulText = "34级开启战魂殿建筑,包括战魂分解、战魂强化等功能.战魂是战兽必不可少的装备.";

} // namespace

CityBuildViewConnect* CityBuildViewConnect::m_Intance = nullptr;

CityBuildViewConnect* CityBuildViewConnect::GetsharedInstance() {
    if (!m_Intance) m_Intance = new CityBuildViewConnect();
    return m_Intance;
}

// Clearing the pointer lets a later GetsharedInstance make a fresh object. That one starts with
// city index 0, no parent layer and no open building, so the scene has to set them again.
void CityBuildViewConnect::DestroyInstance() {
    delete m_Intance;
    m_Intance = nullptr;
}

void CityBuildViewConnect::Update() {
    if (PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Background)) {
        // The queue advances before the screens refresh, so they see the state it leaves in this
        // same tick. Without a queue the screens are still refreshed.
        queue->Update();
    }
    GeneralLayerManager::getInstance()->Update();
}

void CityBuildViewConnect::OpenBuildView(BuildStruct* record, const engine::Point& point, int site, float scale) {
    engine::log("CityBuildViewConnect::OpenBuildView site=%d x=%.1f y=%.1f scale=%.2f", site, point.x, point.y, scale);
    // The index is stored before the site is sorted by kind, so it names the last tap even when
    // that tap is refused by a level gate or opens nothing.
    m_curBuildIndex = site;
    // Each case returns, the default included, so a site above 22 does not reach the building code
    // below, whatever record came with it.
    if (site > kLastBuildingSite) {
        switch (site) {
        case 23:
            return openArena();
        case 24:
            return openChallenge();
        case 25:
            return openBattleField();
        case 26:
            return OpenWarPoundView();
        case 27:
            return OpenWarAltarView();
        case 28:
            return OpenSkyCityView();
        case 29:
            return OpenWarSoulView();
        default:
            return;
        }
    }
    if (record) {
        // The key is set before the menu is taken, because the menu's enter button leads to the
        // openers below, which find their record through it.
        m_openBuilding = BuildSiteKey::ofShownCity(record);
        if (ccBuildMenu* menu = takeOrOpenScreen<ccBuildMenu>(nullptr, kTagccBuildMenu, kScreenZOrder)) {
            // A tap at x = 350 puts the menu at 300 and one at -50 puts it at -20; the height is
            // passed on unchanged. A menu that is already open is moved and bound to the new
            // building in the same way.
            const engine::Point place(std::max(kMenuMinX, std::min(point.x, kMenuMaxX)), point.y);
            menu->setBuildStruct(record, place, m_parentLayer, scale);
        }
        for (int step : kMenuGuideSteps)
            NoviceGuide::canStartStep(step);
        return;
    }
    // An empty key makes openRecord return null, so the building screens stay closed until a site
    // with a record is tapped.
    m_openBuilding = BuildSiteKey();
    takeOrOpenScreen<ConstructionLayer>(nullptr, kTagConstructionLayer, kScreenZOrder);
    for (int step : kConstructionGuideSteps)
        NoviceGuide::canStartStep(step);
}

// ---- building screens ----

void CityBuildViewConnect::OpenMilitaryCenter() {
    openBuilding<MilitaryCenterLayer>(kTagMilitaryCenterLayer, "OpenMilitaryCenter");
}

void CityBuildViewConnect::OpenCity_Wall() {
    openBuilding<CityWallLayer>(kTagCityWallLayer, "OpenCity_Wall");
}

void CityBuildViewConnect::OpenResident() {
    openBuilding<DwellingsLayer>(kTagDwellingsLayer, "OpenResident");
}

void CityBuildViewConnect::OpenBarback() {
    openBuilding<BarracksLayer>(kTagBarracksLayer, "OpenBarback");
}

void CityBuildViewConnect::OpenWarehouse() {
    openBuilding<WarehouseLayer>(kTagWarehouseLayer, "OpenWarehouse");
}

void CityBuildViewConnect::OpenMarket() {
    openBuilding<MarketLayer>(kTagMarketLayer, "OpenMarket");
}

void CityBuildViewConnect::OpenResearch() {
    // This does not go through openBuilding because a new institute needs initSkill first and the
    // tab press must come last.
    BuildStruct* record = openRecord("OpenResearch");
    if (!record) return;
    InstitueLayer* institute = takeOrOpenScreen<InstitueLayer>(nullptr, kTagInstitueLayer, kScreenZOrder,
                                                               [](InstitueLayer* made) { made->initSkill(); });
    if (!institute) return;
    // The record is set before the first tab is pressed, so that the press works on the building
    // just handed over and not on an earlier one.
    institute->setBuildStruct(record);
    institute->pressFristBTN();
}

void CityBuildViewConnect::OpenBlacksmith() {
    openBuilding<BlacksmithLayer>(kTagBlacksmithLayer, "OpenBlacksmith");
}

// ---- special sites ----

void CityBuildViewConnect::openArena() {
    playWAV(kClickSound);
    takeOrOpenScreen<PlayerKillLayer>(nullptr, kTagPlayerKillLayer, kScreenZOrder);
}

void CityBuildViewConnect::openChallenge() {
    playWAV(kClickSound);
    // The gate includes its own level: a lord of level 30 gets in, one of 29 sees the alert.
    // Entering opens no screen here; the request is left to the challenge module.
    if (lordLevel() >= kChallengeLevel)
        enterChallenge(kTower);
    else
        refuse("地下城危机四伏,请30级以后再来挑战!");
}

void CityBuildViewConnect::openBattleField() {
    playWAV(kClickSound);
    if (lordLevel() >= kBattleFieldLevel)
        takeOrOpenScreen<TeamFightLayer>(nullptr, kTagTeamFightLayer, kScreenZOrder);
    else
        refuse("军团要塞危机四伏,请70级以后再来挑战!");
}

void CityBuildViewConnect::OpenWarPoundView() {
    playWAV(kClickSound);
    // Below level 34 the method ends with the popup: no pet screen is opened and nothing is asked
    // of the server.
    if (lordLevel() < kPetBuildingLevel) return explainLockedBuilding(1019, kPoundText, 49006, 49004, 49002);
    // A new pound's list tab asks for the beast list itself; the request goes once.
    const bool shown = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagWarPoundView) != nullptr;
    // The flag has to be read before this call, because afterwards a screen can stand under the
    // tag whether it was there before or not.
    takeOrOpenScreen<WarPoundView>(nullptr, kTagWarPoundView, kScreenZOrder);
    // A pound that was already open does not ask again by itself, so its list is requested here.
    if (shown) PetNetModule::GetsharedInstance()->CTS_RequestPetData();
}

void CityBuildViewConnect::OpenWarAltarView() {
    playWAV(kClickSound);
    if (lordLevel() < kPetBuildingLevel) return explainLockedBuilding(1020, kAltarText, 49006, 49004, 49002);
    // A new altar's summon tab asks for the beast list itself; the request goes once.
    const bool shown = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagWarAltarView) != nullptr;
    takeOrOpenScreen<WarAltarView>(nullptr, kTagWarAltarView, kScreenZOrder);
    if (shown) PetNetModule::GetsharedInstance()->CTS_RequestPetData();
    // The equipment and element data is asked for on both paths, since only the beast list request
    // is made by a new altar's tab.
    PetNetModule::GetsharedInstance()->CTS_RequestPetEquipAndElementData();
}

void CityBuildViewConnect::OpenSkyCityView() {
    playWAV(kClickSound);
    if (lordLevel() < kPetBuildingLevel) return explainLockedBuilding(1022, kSkyCityText, 49001, 48002, 47001);
    enterChallenge(kSkyCity);
}

void CityBuildViewConnect::OpenWarSoulView() {
    if (lordLevel() < kPetBuildingLevel) return explainLockedBuilding(1021, kSoulText, 49006, 49004, 49002);
    takeOrOpenScreen<WarSouleView>(nullptr, kTagWarSouleView, kScreenZOrder);
    // Unlike the pound and the altar, this asks for the beast list whether the screen is new or
    // was already open.
    PetNetModule::GetsharedInstance()->CTS_RequestPetData();
    PetNetModule::GetsharedInstance()->CTS_RequestPetEquipAndElementData();
}
