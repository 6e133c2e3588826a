#include "Tests/Support/WorldMapSession.h"

#include <gtest/gtest.h>

#include <cstring>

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
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/ShellRecorder.h"

using assetbuilder::ConfigTable;
using assetbuilder::PlistValue;

namespace testing_support {

namespace {

const char kFolder[] = "Image_General/MapLayerRes/WorldMapBlock/";
const int kRuinLevels[] = {60, 61, 100, 105, 110};

std::string csv(const std::vector<unsigned>& tiles) {
    std::string out;
    out.reserve(tiles.size() * 2);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i) out += i % kWorldCells == 0 ? ",\n" : ",";
        out += std::to_string(tiles[i]);
    }
    return out;
}

std::string layerXml(const char* name, int columns, int rows, const std::vector<unsigned>& tiles) {
    return " <layer name=\"" + std::string(name) + "\" width=\"" + std::to_string(columns) + "\" height=\"" +
           std::to_string(rows) + "\">\n  <data encoding=\"csv\">" + csv(tiles) + "</data>\n </layer>\n";
}

std::string mapXml(int columns, int rows, const std::string& layers) {
    const std::string t = std::to_string(kWorldTileSize);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"orthogonal\" width=\"" +
           std::to_string(columns) + "\" height=\"" + std::to_string(rows) + "\" tilewidth=\"" + t +
           "\" tileheight=\"" + t + "\">\n <tileset firstgid=\"1\" name=\"world\" tilewidth=\"" + t +
           "\" tileheight=\"" + t + "\">\n  <image source=\"world.png\" width=\"320\" height=\"320\"/>\n </tileset>\n" +
           layers + "</map>\n";
}

std::vector<unsigned> emptyGrid() {
    return std::vector<unsigned>(static_cast<std::size_t>(kWorldCells) * kWorldCells, 0u);
}

void put(std::vector<unsigned>& grid, int x, int y, unsigned gid) {
    grid[static_cast<std::size_t>(y) * kWorldCells + static_cast<std::size_t>(x)] = gid;
}

} // namespace

unsigned templateGid(const char* layer, int column, int row) {
    if (std::strcmp(layer, "CityFlagLayer") == 0) return row == 0 ? 51u + static_cast<unsigned>(column) : 0u;
    switch (row) {
    case 1:
        return 11u + static_cast<unsigned>(column);
    case 3:
        return 31u + static_cast<unsigned>(column);
    case 4:
        return 41u + static_cast<unsigned>(column);
    default:
        return 0;
    }
}

void writeWorldMapAssets(const GameAssets& assets) {
    std::vector<unsigned> cities = emptyGrid(), flags = emptyGrid(), shownCities = emptyGrid(),
                          shownSelect = emptyGrid(), shownFlags = emptyGrid();
    for (int column = 0; column < 3; ++column) {
        put(cities, column, 1, templateGid("CityBuildLayer", column, 1));
        put(cities, column, 3, templateGid("CityBuildLayer", column, 3));
    }
    for (int column = 0; column < 5; ++column) {
        put(cities, column, 4, templateGid("CityBuildLayer", column, 4));
        put(flags, column, 0, templateGid("CityFlagLayer", column, 0));
    }
    put(shownCities, 0, 1, kCityLoadTile);
    put(shownSelect, 0, 1, kSelectLoadTile);
    put(shownFlags, 0, 0, kFlagLoadTile);
    const std::string layers = layerXml("CityBuildLayer", kWorldCells, kWorldCells, cities) +
                               layerXml("CityFlagLayer", kWorldCells, kWorldCells, flags) +
                               layerXml("ShowCityBuildLayer", kWorldCells, kWorldCells, shownCities) +
                               layerXml("ShowSelectLayer", kWorldCells, kWorldCells, shownSelect) +
                               layerXml("ShowCityFlagLayer", kWorldCells, kWorldCells, shownFlags);
    const std::string folder = kFolder;
    assets.writeFile(folder + "WorldMap.tmx", mapXml(kWorldCells, kWorldCells, layers));
    for (int i = 0; i < 4; ++i) {
        std::string piece;
        for (int row = 0; row < 50; ++row) {
            if (row) piece += ",\n";
            for (int column = 0; column < 50; ++column)
                piece += column ? ",1" : "1";
        }
        assets.writeFile(folder + "WorldMap" + std::to_string(i) + ".tmx",
                         mapXml(50, 50, " <layer name=\"Ground\" width=\"50\" height=\"50\">\n  <data encoding=\"csv\">" +
                                             piece + "</data>\n </layer>\n"));
    }
    assets.writeFile(folder + "world.png", pngHeader(320, 320));
    assets.writeFile(folder + "WapSelect.png", pngHeader(64, 64));
}

void WorldMapSession::SetUp() {
    CityScreenSession::SetUp();
    writeWorldMapAssets(*assets);
    cacheProfile(kPlayer, kOwnCellX, kOwnCellY, 3);
    // The player is in no alliance, as the alliance cache knows already.
    CAllianceInfoDataManage::GetIntance()->SetAInfo(AllianceInfo());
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
    PlistValue ruinNames = PlistValue::dictionary();
    for (int level : kRuinLevels)
        ruinNames.set(std::to_string(ruinOfLevel(level)), ("Ruin " + std::to_string(ruinOfLevel(level))).c_str());
    assets->write("LocalPlist/RuinName.plist", ruinNames);
}

WorldMapLayer* WorldMapSession::enterWorldMap() {
    player->GotoWorldMapView(hub);
    ModuleManager::GetInstance()->AddNetModule();
    CustomIndicator::sharedInstance()->StopRunning();
    ShellRecorder::clear();
    clearSounds();
    log->clear();
    return worldLayer();
}

WorldMapLayer* WorldMapSession::worldLayer() const {
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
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
    for (const SentCommand& command : sentCommands())
        if (command.cmd == 4113 || command.cmd == 4114) world.push_back(command);
    return world;
}

engine::Point WorldMapSession::cellOnScreen(int x, int y) const {
    engine::TMXTiledMap* map = worldMap();
    const float cell = kWorldTileSize / 2.0f;
    const engine::Point inMap((x + 0.5f) * cell, (kWorldCells - y - 0.5f) * cell);
    return map ? map->convertToWorldSpace(inMap) : inMap;
}

} // namespace testing_support
