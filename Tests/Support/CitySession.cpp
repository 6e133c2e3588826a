/*
 * Puts a game session into a known city and lets a test change it, enter it and read its tile map.
 * SetUp fills `hub`, `city` and `player`, which the other methods use, so they work only after it.
 * `build`, `addTimer` and `research` put records straight into `city`, whereas `siteAnswerLands`
 * sends a message through `deliver` and `tick`. Reading the map goes from the current scene to its
 * map layer, the tile map and a GID, and ends in null or 0 where a link is missing.
 */
#include "Tests/Support/CitySession.h"

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Engine/Dictionary.h"
#include "Engine/Scene.h"
#include "Engine/String.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXTiledMap.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/WizardSaveFile.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameMapLayer/CityMap/CityMapLayer.h"
#include "Tests/Support/CityConfiguration.h"
#include "Tests/Support/CityRecords.h"

using assetbuilder::PlistValue;

namespace testing_support {

const char* const CitySession::kGameTimeText = "2014-03-05 10:00:00";

namespace {

PlistValue named(const char* name) {
    return PlistValue::dictionary().set("Name", name).set("Describe", name);
}

// The city's own names come first and the extra ones are set over them, so a key in both lists
// takes the text given here.
PlistValue sessionNames() {
    PlistValue names = cityNames();
    const std::pair<const char*, const char*> extra[] = {
        {"1001", "Town hall"}, {"1002", "Wall"},  {"1004", "Barracks"}, {"1005", "Warehouse"},
        {"1007", "Institute"}, {"1013", "Tower"}, {"1014", "Arena"},    {"1015", "Battlefield"},
        {"1019", "Pound"},     {"1020", "Altar"}, {"1021", "Souls"},    {"1022", "Sky city"}};
    for (const auto& entry : extra)
        names.set(entry.first, named(entry.second));
    return names;
}

} // namespace

void CitySession::SetUp() {
    GameSession::SetUp();
    // Drops what an earlier test may have loaded, before this session loads its own tables.
    forgetCityConfiguration();
    engine::Clock::shared().setCalendarSeconds(kGameTime);
    PlistValue names = sessionNames();
    // Runs after the session's names are complete and before they are loaded, so a test's entry
    // wins over one with the same key.
    addNames(names);
    // A failed load returns from SetUp here, leaving `hub`, `city` and `player` null; the test
    // body then does not run, but TearDown does.
    ASSERT_TRUE(loadCityConfiguration(*assets, scratch.path(), extraTables(), names));
    writeCityMapAssets(*assets, mapSpec());
    hub = GeneralDataManage::GetIntance();
    hub->SetPlayID(kPlayer);
    // The server time as well, as the data init answer gives both.
    hub->SetCurGameTime(kGameTimeText);
    hub->SetRemoteSystemTime(kGameTimeText);
    city = hub->GetPlayerSceneDataPointer();
    engine::Dictionary* position = engine::Dictionary::create();
    position->setObject(engine::String::create("0.000000"), "tmpX");
    position->setObject(engine::String::create("0.000000"), "tmpY");
    position->setObject(engine::String::create("0.440000"), "scale");
    GameRecordModule::SharedIntance()->getGameSettings()->setObject(position, "mainCityPosition");
    player = CGamePlayer::GetInstance();
    // Last step, so that a test finds in the log only what happens after set-up.
    log->clear();
}

// The base session ends first and the configuration is forgotten after it, so the tables are still
// there while the session is taken down.
void CitySession::TearDown() {
    GameSession::TearDown();
    forgetCityConfiguration();
}

BuildStruct* CitySession::build(int site, int buildId, int level, int state) {
    return putBuilding(city, site, buildId, level, state, 0);
}

void CitySession::siteAnswerLands(unsigned short action, int site) {
    deliver(4104, action, [site](CommandMessage& m) {
        // The order and width of these writes are the answer's layout: success, city 0, then the
        // site in one byte.
        m.WriteByte(1);
        m.WriteByte(0);
        m.WriteByte(static_cast<char>(site));
    });
    // The handlers run in this tick, so the answer has been handled when the method returns.
    tick();
}

// The start is always `kGameTimeText`, the time SetUp gave the game; a test that moves the clock
// on still gets timers that start at that moment.
void CitySession::addTimer(int kind, int first, int second, int third, int level, int count, int remaining) {
    putTimer(city, kind, first, second, third, level, count, kGameTimeText, remaining);
}

void CitySession::research(int group, int technic, int level) {
    putTechnic(city, group, technic, level);
}

void CitySession::letTheGuideCoverTheCity() const {
    assets->writeWritable(WizardSaveFile::fileName(), GameAssets::texts({{"0", "1"}, {"14", "0"}}));
}

CityMapLayer* CitySession::enterCity() {
    player->GotoCityView(hub);
    return mapLayer();
}

CityMapLayer* CitySession::mapLayer() const {
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    // The map layer is looked up under tag 0 on each call, as entering the city makes a new scene;
    // a child of another type gives null.
    return scene ? dynamic_cast<CityMapLayer*>(scene->getChildByTag(0)) : nullptr;
}

engine::TMXTiledMap* CitySession::tileMap() const {
    CityMapLayer* layer = mapLayer();
    return layer ? layer->GetCitySceneMap() : nullptr;
}

// A result of 0 can mean no map, no such layer or an empty tile, so check `tileMap()` first where
// the difference matters.
unsigned CitySession::gidAt(const char* layer, int column, int row) const {
    engine::TMXTiledMap* map = tileMap();
    engine::TMXLayer* tiles = map ? map->layerNamed(layer) : nullptr;
    return tiles ? tiles->tileGIDAt(engine::Point(static_cast<float>(column), static_cast<float>(row))) : 0;
}

} // namespace testing_support
