/*
 * Fills one row of the bookmark table from the cached player profile and carries out its two
 * buttons. setContent stores the player's id and cell, and the button handlers later work from
 * those stored values, not from a new lookup. Removal takes two steps: btnDeletePressed notes the
 * player and asks, and playerDelete, run on confirmation, checks the bookmark again and sends the
 * request. The row does not remove itself; it changes when the table is reloaded.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/CollectionListTableCell.h"

#include "Engine/Log.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldPopupParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Engine/Menu.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using namespace alliance_screens;

namespace {

constexpr int kBookmarkList = 1;

} // namespace

bool CollectionListTableCell::init() {
    if (!TableViewCell::init()) return false;
    mIdLabel = world_popup::addBlackLabel(this, "", {50, 20}, engine::TextAlignment::Center, {2, 22}, true);
    mNameLabel = world_popup::addBlackLabel(this, "", {50, 20}, engine::TextAlignment::Center, {65, 22}, true);
    mCellLabel = world_popup::addBlackLabel(this, "", {50, 20}, engine::TextAlignment::Center, {130, 22}, true);
    mLine = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    mLine->setAnchorPoint(engine::Point(0, 1));
    mLine->setPosition(engine::Point(-15, -2));
    mLine->setScaleX(12);
    addChild(mLine, 1);
    mMenu = engine::Menu::create();
    mMenu->setPosition(engine::Point(0, 0));
    addChild(mMenu, 2);
    struct Row {
        CCMenuItemButton** button;
        const char* title;
        float x;
        engine::SEL_Menu handler;
    };
    // Each entry holds the address of a button member, so the loop can build both buttons alike
    // and still store them where the press handlers look for them.
    const Row rows[] = {
        {&mBtnSure, "确定", 210, engine::menuSelector(&CollectionListTableCell::btnSurePressed)},
        {&mBtnDelete, "删除", 260, engine::menuSelector(&CollectionListTableCell::btnDeletePressed)},
    };
    for (const Row& row : rows) {
        CCMenuItemButton* button =
            CCMenuItemButton::itemFromFrameAndTitle("exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png",
                                                    localized(row.title), 14, this, row.handler, kTextColour, kFont);
        button->setPosition(engine::Point(row.x, 15));
        button->setScale(0.8f);
        mMenu->addChild(button);
        *row.button = button;
    }
    return true;
}

// Both early returns come before the first assignment, so the stored id, the stored cell and the
// three labels change together and belong to one player. Were the id set before the profile check,
// a row could show one player and delete another.
void CollectionListTableCell::setContent(int playerId) {
    if (playerId == 0) return;
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    const PlayerInfo* profile = profiles ? profiles->GetPlayInfo(playerId) : nullptr;
    if (!profile) return;
    mPlayerID = playerId;
    mMapX = profile->cellX;
    mMapY = profile->cellY;
    mIdLabel->setString(CheckedFormat("%d", {playerId}));
    mNameLabel->setString(profile->mName);
    mCellLabel->setString(CheckedFormat("%d,%d", {mMapX, mMapY}));
}

// Climbs from the row to the nearest enclosing scroll view and asks whether the button lies in its
// visible rectangle. A row outside any scroll view counts as visible. The check is needed because
// clipping hides a button that has been scrolled out but does not by itself stop it from being
// pressed.
bool CollectionListTableCell::pressIsVisible(engine::Node* button) const {
    for (engine::Node* up = getParent(); up; up = up->getParent())
        if (auto* list = dynamic_cast<engine::ScrollView*>(up)) return IsNodeInScrollViewVisibleRect(list, button);
    return true;
}

void CollectionListTableCell::btnSurePressed(engine::Object* /*sender*/) {
    if (!pressIsVisible(mBtnSure)) return;
    playClick();
    // A -1 in either coordinate marks a player without a place on the map, so neither the panel
    // nor the camera is given it.
    if (mMapX == -1 || mMapY == -1) {
        alert(localized("该玩家已被流放."));
        return;
    }
    // The panel and the camera are handled independently: if the main layer is not on screen or
    // has no right panel, the cast or the test gives null and only the camera moves.
    auto* hud = dynamic_cast<WorldMainLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagWorldMainLayer));
    if (WoldMapRightLayer* panel = hud ? hud->getRightLayer() : nullptr)
        panel->PlayerInfoUpdate(mPlayerID, mMapX, mMapY);
    if (CWorldMapModule* world = ModuleManager::GetInstance()->GetWorldModule())
        world->TransCameraToPlayer(mMapX, mMapY);
}

void CollectionListTableCell::btnDeletePressed(engine::Object* /*sender*/) {
    if (!pressIsVisible(mBtnDelete)) return;
    playClick();
    // The list may be redrawn while the question is shown, and this row refilled with another player.
    mAskedPlayer = mPlayerID;
    confirm(localized("确定删除该玩家?"), this, engine::callfuncOSelector(&CollectionListTableCell::playerDelete),
            nullptr);
}

// Works on mAskedPlayer, not mPlayerID: if the row showed player 7 when the question was asked and
// was refilled with player 9 before the answer, 7 is the one removed. The store is asked again
// because the bookmark may have gone in the meantime, and then the request is only logged as
// dropped.
void CollectionListTableCell::playerDelete(engine::Object* /*sender*/) {
    const CPlayMilitaryRelation* bookmarks = GeneralDataManage::GetIntance()->GetPlayMilitaryRelationPointer();
    if (!bookmarks || !bookmarks->checkPlayInCollection(mAskedPlayer)) {
        engine::log("CollectionListTableCell::playerDelete: player %d is no longer bookmarked, nothing sent",
                    mAskedPlayer);
        return;
    }
    BarbackNetModule::GetsharedInstance()->CTS_DelPlayerFromListPlayerID(kBookmarkList, mAskedPlayer);
}
