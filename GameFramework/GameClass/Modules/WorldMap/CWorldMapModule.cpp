/*
 * Connects the grid, the map layer, the network module and the side panels of the world map. Grid
 * calls are forwarded to the hub's store, and drawing calls look up a profile and pass it, or
 * values from it, to the bound layer. A tapped cell takes one of two paths by its value, each
 * showing one panel and hiding the other. Hub objects are fetched at each use; the module itself
 * keeps only the layer pointer and the last camera target.
 */
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/WorldMap/WorldMapLayer.h"

namespace {

// Ruin markers share the cells with player ids, so this range decides what a value means: 137 is
// the ruin at index 37 of the list.
constexpr int kFirstRuinMarker = 100;
constexpr int kLastRuinMarker = 199;
constexpr int kWorldMapScene = 3;
constexpr int kHudZOrder = 2;

PlayerInfo* cachedProfile(int playerId) {
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

PlayerInfo* ownProfile() {
    return cachedProfile(GeneralDataManage::GetIntance()->GetPlayID());
}

// Null both when no layer carries the tag and when the layer found there is of another type.
WorldMainLayer* openHud() {
    return dynamic_cast<WorldMainLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagWorldMainLayer));
}

} // namespace

// Looked up at each call, so the module never holds a pointer to a grid the hub has since
// replaced.
CWorldMapManage* CWorldMapModule::grid() {
    return GeneralDataManage::GetIntance()->GetWorldMapManage();
}

void CWorldMapModule::SetPlayerPosition(int x, int y, int id) {
    if (CWorldMapManage* cells = grid()) cells->SetPlayerPosition(x, y, id);
}

int CWorldMapModule::GetGridPlayerID(int x, int y) const {
    const CWorldMapManage* cells = grid();
    return cells ? cells->GetGridPlayerID(x, y) : 0;
}

std::vector<int> CWorldMapModule::GetBlockPlayers(int bx, int by) const {
    const CWorldMapManage* cells = grid();
    return cells ? cells->GetBlockPlayers(bx, by) : std::vector<int>();
}

void CWorldMapModule::SetBlockRequested(int bx, int by) {
    if (CWorldMapManage* cells = grid()) cells->SetBlockRequested(bx, by);
}

void CWorldMapModule::ClearBlockRequested(int bx, int by) {
    if (CWorldMapManage* cells = grid()) cells->ClearBlockRequested(bx, by);
}

bool CWorldMapModule::IsBlockRequested(int bx, int by) const {
    const CWorldMapManage* cells = grid();
    return cells && cells->IsBlockRequested(bx, by);
}

void CWorldMapModule::ResetPlayerPosition(int x, int y) {
    if (CWorldMapManage* cells = grid()) cells->ResetPlayerPosition(x, y);
}

engine::Point CWorldMapModule::GridToBlock(int x, int y) {
    return engine::Point(static_cast<float>(x / 10), static_cast<float>(y / 10));
}

void CWorldMapModule::TransCameraToPlayer(int x, int y) {
    // Stored before the layer check, so the target can be read back even when no layer is bound
    // and no camera moves.
    m_cameraX = x;
    m_cameraY = y;
    if (!mMapLayer) return;
    if (x >= 0 && y >= 0) {
        mMapLayer->TransCameraToPlayerArea(engine::Point(static_cast<float>(x), static_cast<float>(y)));
        return;
    }
    // One negative coordinate is enough to get here: (-1, 40) goes to the own city, or nowhere
    // while the own profile isn't cached.
    if (const PlayerInfo* own = ownProfile())
        mMapLayer->TransCameraToPlayerArea(
            engine::Point(static_cast<float>(own->cellX), static_cast<float>(own->cellY)));
}

void CWorldMapModule::ReqBlockPlayersPos(int bx, int by) {
    WorldMapNetModule::GetSharedInstance()->CTS_RequestPlayersPos(bx, by);
}

// Splits on the cell value. The ruin path only hides a player panel that already exists, while the
// player path may create the whole HUD in order to show one.
void CWorldMapModule::ShowGridPlayerInfo(int id, int x, int y) {
    WorldMapRightRuinView* ruins = WorldMapRightRuinView::GetSharedInstance();
    if (id >= kFirstRuinMarker && id <= kLastRuinMarker) {
        ruins->appear();
        ruins->RuinInfoUpdateIndex(id - kFirstRuinMarker);
        if (WorldMainLayer* hud = openHud())
            if (WoldMapRightLayer* panel = hud->getRightLayer()) panel->disappear();
        return;
    }
    ruins->disappear();
    // Stops the HUD from being created over another scene; the ruin panel has already been hidden
    // by then.
    if (ModuleManager::GetInstance()->GetCurSceneModule() != kWorldMapScene) return;
    WorldMainLayer* hud = openHud();
    if (!hud) {
        hud = WorldMainLayer::create();
        if (!hud) return;
        GeneralLayerManager::getInstance()->AddLayerToCurScene(hud, kHudZOrder, kTagWorldMainLayer);
    }
    WoldMapRightLayer* panel = hud->getRightLayer();
    if (!panel) return;
    // A cached player is shown at the profile's cell, which may differ from the tapped one. An
    // empty cell, or a player whose profile hasn't been cached, is shown as id 0 at the tapped
    // cell.
    if (const PlayerInfo* profile = cachedProfile(id))
        panel->PlayerInfoUpdate(id, profile->cellX, profile->cellY);
    else
        panel->PlayerInfoUpdate(0, x, y);
}

void CWorldMapModule::ShowPlayerPicOnMap(int id) {
    if (!mMapLayer) return;
    PlayerInfo* profile = cachedProfile(id);
    // A cellX of -1 marks a profile without a position, which has no place to be drawn.
    if (profile && profile->cellX != -1) mMapLayer->ShowPlayerInfo(profile);
}

// Takes no id because it removes the own city only.
void CWorldMapModule::RemovePlayerPicOnMap() {
    if (!mMapLayer) return;
    if (PlayerInfo* own = ownProfile()) mMapLayer->RemovePlayerInfo(own);
}

void CWorldMapModule::RefreshPlayerInfo(int id) {
    if (!mMapLayer) return;
    if (const PlayerInfo* profile = cachedProfile(id)) mMapLayer->RefreshPlayerInfo(profile->mName.c_str(), id);
}

void CWorldMapModule::RefreshRuinLocation() {
    if (mMapLayer) mMapLayer->loadRuinLayer();
}
