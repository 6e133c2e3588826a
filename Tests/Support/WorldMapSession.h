// A game session on the world map: CityScreenSession (player 501, texts equal to their keys) with the world's assets
// written at test time (WorldMapAssets.h), the ruin rows of L_RuinInfo (ruin id 1000 + level for the levels 60, 61,
// 100, 105 and 110) and their names "Ruin <id>" in "RuinName.plist". The own profile is cached at (37, 142); the
// alliance cache knows the player is in no alliance. `enterWorldMap` shows the world map as the controller does when
// its scene is ready, with its net modules registered and the commands recorded so far forgotten.
#pragma once

#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/WorldMapAssets.h"

class CWorldMapModule;
class WorldMapLayer;
struct PlayerInfo;
namespace engine {
class TMXTiledMap;
}

namespace testing_support {

constexpr int kOwnCellX = 37;
constexpr int kOwnCellY = 142;

// The ruin id of the fixture's ruin of a level (60, 61, 100, 105 or 110).
inline int ruinOfLevel(int level) {
    return 1000 + level;
}

class WorldMapSession : public CityScreenSession {
protected:
    void SetUp() override;
    std::vector<assetbuilder::ConfigTable> extraTables() const override;
    void addNames(assetbuilder::PlistValue& names) const override;

    // CGamePlayer::GotoWorldMapView, then the scene's net modules registered, the indicator stopped and the
    // recorder, sounds and log cleared. Null when the scene holds no world map layer.
    WorldMapLayer* enterWorldMap();
    WorldMapLayer* worldLayer() const;
    engine::TMXTiledMap* worldMap() const;
    static CWorldMapModule* world();
    // The GID at a cell of a layer of the shown world map (0 without it).
    unsigned worldGid(const char* layer, int x, int y) const;
    // A profile put into the cache (replacing one of that id).
    static PlayerInfo* cacheProfile(int id, int x, int y, int castleLevel = 0, int cityStyle = 0, int flagStyle = 0,
                                    const std::string& name = "");
    static PlayerInfo* profile(int id);
    // A 4113 answer through the shell's socket and one dispatch tick.
    void answer(unsigned short action, const BodyWriter& write = {});
    // The 4113 and 4114 commands sent since the recorder was cleared.
    static std::vector<SentCommand> worldCommands();
    // Where a cell's centre is on the screen (GL points).
    engine::Point cellOnScreen(int x, int y) const;
};

} // namespace testing_support
