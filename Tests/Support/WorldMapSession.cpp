/*
 * Extends the city screen session with a world map: assets, ruin tables and ruin names go in
 * during set-up, and enterWorldMap then shows the map. The map accessors start from the current
 * scene, so worldGid and cellOnScreen depend on worldMap, which depends on worldLayer. Profiles go
 * through the shared player cache, and server answers are delivered as messages followed by a
 * tick.
 */
#include "Tests/Support/WorldMapSession.h"

#include <gtest/gtest.h>

#include "Engine/Scene.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXTiledMap.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameMapLayer/WorldMap/WorldMapLayer.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/ShellRecorder.h"

using assetbuilder::ConfigTable;
using assetbuilder::PlistValue;

namespace testing_support {

namespace {

// The table rows and the names in RuinName.plist are both made from this list, so a level added
// here gets both.
const int kRuinLevels[] = {60, 61, 100, 105, 110};

} // namespace

void WorldMapSession::SetUp() {
    CityScreenSession::SetUp();
    writeWorldMapAssets(*assets);
    cacheProfile(kPlayer, kOwnCellX, kOwnCellY, 3);
    // The player is in no alliance, as the alliance cache knows already.
    CAllianceInfoDataManage::GetIntance()->SetAInfo(AllianceInfo());
    // Cleared last, so a test doesn't find entries left in the log by the set-up.
    log->clear();
}

std::vector<ConfigTable> WorldMapSession::extraTables() const {
    ConfigTable ruins("L_RuinInfo", "RuinID Level ArmyCount:text", "RuinID");
    for (int level : kRuinLevels)
        ruins.row({ruinOfLevel(level), level, "100"});
    return {ruins};
}

void WorldMapSession::addNames(PlistValue& names) const {
    CityScreenSession::addNames(names);
    // The names are a separate file keyed by ruin id as text: level 60 gives the key "1060" and
    // the name "Ruin 1060".
    PlistValue ruinNames = PlistValue::dictionary();
    for (int level : kRuinLevels)
        ruinNames.set(std::to_string(ruinOfLevel(level)), ("Ruin " + std::to_string(ruinOfLevel(level))).c_str());
    assets->write("LocalPlist/RuinName.plist", ruinNames);
}

WorldMapLayer* WorldMapSession::enterWorldMap() {
    player->GotoWorldMapView(hub);
    ModuleManager::GetInstance()->AddNetModule();
    CustomIndicator::sharedInstance()->StopRunning();
    // Clearing comes after the view change and the module registration, so whatever those steps
    // recorded is not counted as the test's own.
    ShellRecorder::clear();
    clearSounds();
    log->clear();
    return worldLayer();
}

WorldMapLayer* WorldMapSession::worldLayer() const {
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    // The cast gives null when the child with tag 0 is some other layer, so a test can also use
    // this to see that the world map is not showing.
    return scene ? dynamic_cast<WorldMapLayer*>(scene->getChildByTag(0)) : nullptr;
}

engine::TMXTiledMap* WorldMapSession::worldMap() const {
    WorldMapLayer* layer = worldLayer();
    return layer ? layer->GetTileMap() : nullptr;
}

CWorldMapModule* WorldMapSession::world() {
    return ModuleManager::GetInstance()->GetWorldModule();
}

unsigned WorldMapSession::worldGid(const char* layer, int x, int y) const {
    engine::TMXTiledMap* map = worldMap();
    engine::TMXLayer* tiles = map ? map->layerNamed(layer) : nullptr;
    return tiles ? tiles->tileGIDAt(engine::Point(static_cast<float>(x), static_cast<float>(y))) : 0;
}

PlayerInfo* WorldMapSession::cacheProfile(int id, int x, int y, int castleLevel, int cityStyle, int flagStyle,
                                          const std::string& name) {
    PlayerInfo record;
    record.playerID = id;
    record.cellX = x;
    record.cellY = y;
    record.castleLevel = castleLevel;
    record.cityStyle = cityStyle;
    record.flagStyle = flagStyle;
    record.mName = name;
    // Level 10 and rank 1 are the same for each profile made here; a test that needs other values
    // sets them on the returned record.
    record.level = 10;
    record.rankNum = 1;
    CGamePlayerInfoManage* cache = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    cache->AddPlayInfo(&record);
    return cache->GetPlayInfo(id);
}

PlayerInfo* WorldMapSession::profile(int id) {
    return GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->GetPlayInfo(id);
}

void WorldMapSession::answer(unsigned short action, const BodyWriter& write) {
    deliver(4113, action, write);
    tick();
}

std::vector<SentCommand> WorldMapSession::worldCommands() {
    std::vector<SentCommand> world;
    // The order of sending is kept, so tests can compare the result by position.
    for (const SentCommand& command : sentCommands())
        if (command.cmd == 4113 || command.cmd == 4114) world.push_back(command);
    return world;
}

engine::Point WorldMapSession::cellOnScreen(int x, int y) const {
    engine::TMXTiledMap* map = worldMap();
    const float cell = kWorldTileSize / 2.0f;
    // Map cells count down from the top while GL points count up from the bottom, hence the flip
    // of y; the halves move to the cell's centre. Cell (37, 142) gives (37.5 * 16, 157.5 * 16) =
    // (600, 2520). With no map shown, this map position is returned unconverted.
    const engine::Point inMap((x + 0.5f) * cell, (kWorldCells - y - 0.5f) * cell);
    return map ? map->convertToWorldSpace(inMap) : inMap;
}

} // namespace testing_support
