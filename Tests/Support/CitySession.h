// A game session in the city: GameSession with the city's configuration (CityConfiguration, with the names of the
// city's buildings and special sites and the tables a test adds), the authored city map (CityMapAssets), the
// player 501, the calendar and the game time at 2014-03-05 10:00:00 (UTC), "mainCityPosition" in the game
// settings and the controller made (and with it the scene modules).
// `enterCity` enters the city as the controller does after the city snapshot.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "Tests/Support/CityMapAssets.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/ConfigTable.h"
#include "Tools/AssetBuilder/PlistValue.h"

class CGamePlayer;
class CityMapLayer;
class GeneralDataManage;
namespace engine {
class Scene;
class TMXTiledMap;
} // namespace engine

namespace testing_support {

class CitySession : public GameSession {
protected:
    static constexpr long kGameTime = 1394013600; // 2014-03-05 10:00:00 UTC
    static const char* const kGameTimeText;
    static constexpr int kPlayer = 501;

    void SetUp() override;
    void TearDown() override;
    // Tables a test adds to the city's configuration; the map variation it wants.
    virtual std::vector<assetbuilder::ConfigTable> extraTables() const { return {}; }
    virtual CityMapSpec mapSpec() const { return {}; }
    // Entries a test sets in "GameName.plist" over the session's names (a key set again takes the new value).
    virtual void addNames(assetbuilder::PlistValue& /*names*/) const {}

    // A building on a site of city 0, keeping the others there.
    BuildStruct* build(int site, int buildId, int level, int state = 0);
    // A timer as the server sends it, starting at the game time.
    void addTimer(int kind, int first, int second, int third, int level, int count, int remaining);
    void addBuildingTimer(int buildId, int site, int level, int remaining) {
        addTimer(TimeType_Build, buildId, 0, site, level, 0, remaining);
    }
    // The server's answer to a request on a site of city 0 (4104/8 demolished, 4104/10 cancelled): success, the
    // city, the site; delivered through the shell's socket and read at the next dispatch tick.
    void siteAnswerLands(unsigned short action, int site);
    // A technic with one level record.
    void research(int group, int technic, int level);
    void set(int id, double value) { city->SetPlayerProperty(OperateType_Set, id, value); }
    double get(int id) const { return city->GetPlayerProperty(id); }
    // Makes the novice guide cover the city at the next entry (its progress stops before step 0 and 14 are done).
    void letTheGuideCoverTheCity() const;
    // CGamePlayer::GotoCityView; the map layer of the new scene.
    CityMapLayer* enterCity();
    CityMapLayer* mapLayer() const;
    engine::TMXTiledMap* tileMap() const;
    // The GID at a tile place of a layer of the shown map (0 without the layer).
    unsigned gidAt(const char* layer, int column, int row) const;

    TempDir scratch;
    GeneralDataManage* hub = nullptr;
    CCPlayerSceneData* city = nullptr;
    CGamePlayer* player = nullptr;
};

} // namespace testing_support
