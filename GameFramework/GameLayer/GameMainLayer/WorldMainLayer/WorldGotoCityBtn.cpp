/*
 * Builds the world map's row of four captioned buttons and turns each press into a status request,
 * a dialog or a camera move. The find and own-city handlers work with the HUD's player panel,
 * which they look up by tag at each press instead of keeping a pointer. Data runs both ways: the
 * find dialog takes its cell from the panel, while the own-city button gives the panel the cell
 * from the player's cached profile and then sends the camera there. Without that profile the
 * own-city button does nothing beyond its click.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldGotoCityBtn.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintreliceView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMoveLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Engine/Menu.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using namespace alliance_screens;

namespace {

constexpr int kLordLevel = 5301;
constexpr int kFinderZ = 89;
constexpr int kRelicWindowZ = 10;

// Null when no WorldMainLayer is registered under its tag, so callers have to test the result.
WoldMapRightLayer* hudPanel() {
    auto* hud = dynamic_cast<WorldMainLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagWorldMainLayer));
    return hud ? hud->getRightLayer() : nullptr;
}

} // namespace

bool WorldGotoCityBtn::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setContentSize(engine::Size(200, 80));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0, 0));
    setPosition(engine::Point(0, 0));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    addChild(menu);
    struct Row {
        // Points at the member that is to hold the button, which lets the loop below both create
        // the button and store it.
        CCMenuItemButton** button;
        const char* frame;
        engine::Point at;
        const char* caption;
        engine::Point captionAt;
        engine::SEL_Menu handler;
    };
    // One row describes a complete button with its caption; another button needs only a row here,
    // a member to hold it and a handler.
    const Row rows[] = {
        {&mBtnBackTown,
         "WM_backTown.png",
         {30, 45},
         "回城",
         {29, 19},
         engine::menuSelector(&WorldGotoCityBtn::BtnGotoCityPressed)},
        {&mBtnLookfor,
         "WM_lookfor.png",
         {90, 45},
         "查找",
         {89, 19},
         engine::menuSelector(&WorldGotoCityBtn::BtnlookforPressed)},
        {&mBtnOwnerCity,
         "OwnerCity.png",
         {150, 50},
         "主城",
         {149, 17},
         engine::menuSelector(&WorldGotoCityBtn::BtnSelfPressed)},
        {&mBtnRuin,
         "ruinIconInterface.png",
         {210, 50},
         "遗迹信息",
         {212, 19},
         engine::menuSelector(&WorldGotoCityBtn::BtnRuinPressed)},
    };
    for (const Row& row : rows) {
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrame(row.frame, nullptr, nullptr, this, row.handler);
        button->setPosition(row.at);
        menu->addChild(button);
        *row.button = button;
        // The caption is a child of the layer and not of the button, so moving or hiding a button
        // leaves its caption where it is. The menu stands at (0, 0), which lets both positions of
        // a row use the same coordinates.
        CCLabelTTFAutoResize* caption = CCLabelTTFAutoResize::create(localized(row.caption), engine::Size(50, 15),
                                                                     engine::TextAlignment::Center, kFont, 12, true);
        caption->setColor(engine::Color3B(255, 255, 255));
        caption->setPosition(row.captionAt);
        addChild(caption, 2);
    }
    return true;
}

void WorldGotoCityBtn::BtnGotoCityPressed(engine::Object* /*sender*/) {
    playClick();
    CGamePlayer::GetInstance()->RequestGameInfoStatu(2, false, 0);
}

// Reuses a find dialog that is already open and creates one only when the tag finds none, so
// repeated presses do not stack dialogs.
void WorldGotoCityBtn::BtnlookforPressed(engine::Object* /*sender*/) {
    playClick();
    WoldMapRightLayer* panel = hudPanel();
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    auto* finder = dynamic_cast<WorldMoveLayer*>(screens->GetUILayerByTag(kTagWorldMoveLayer));
    if (!finder) {
        finder = WorldMoveLayer::create();
        screens->AddLayerAbove(this, finder, kFinderZ, kTagWorldMoveLayer);
    }
    // Also runs for a dialog that was open before, which puts it back on the panel's cell. Without
    // a HUD panel the dialog keeps the cell it has.
    if (finder && panel) finder->setCurrentCell(panel->GetCellx(), panel->GetCelly());
}

void WorldGotoCityBtn::BtnSelfPressed(engine::Object* /*sender*/) {
    playClick();
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    const PlayerInfo* own = profiles ? profiles->GetPlayInfo(hub->GetPlayID()) : nullptr;
    if (!own) return;
    // Panel and camera get the same copy of the cell. The two steps are independent: a missing
    // panel does not stop the camera, and a missing world module does not stop the panel.
    const int x = own->cellX, y = own->cellY;
    if (WoldMapRightLayer* panel = hudPanel()) panel->PlayerInfoUpdate(hub->GetPlayID(), x, y);
    if (CWorldMapModule* world = ModuleManager::GetInstance()->GetWorldModule()) world->TransCameraToPlayer(x, y);
}

void WorldGotoCityBtn::BtnRuinPressed(engine::Object* /*sender*/) {
    const CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    // Missing lord data is treated like too low a level, so the window opens only once the level
    // is known and has reached kRuinLevel.
    if (!lord || IntegerPart(lord->GetPlayerProperty(kLordLevel)) < kRuinLevel) {
        alert(localized("遗迹危机四伏,请50级以后再来挑战!"));
        return;
    }
    if (SaintreliceView* window = SaintreliceView::create())
        GeneralLayerManager::getInstance()->AddLayerAbove(this, window, kRelicWindowZ, window->getTag());
}
