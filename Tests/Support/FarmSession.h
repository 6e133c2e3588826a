// A game session on the farm: GameSession with the city's configuration plus the farm's rows (seeds 12001 to
// 12003, the money tree, the farm building's locked soils), the farm's assets (FarmMapAssets) and the farm
// screens' box pictures, the news formats ("%s stole%s", "%s watered", "%s took%s", "%s gave %d %s" for the kinds
// 0 to 3), the own player 77 (population 100, 40 at work) and the visited player 90, both cached with city
// level 2 (two locked soils), a VIP level with 10 extra coupons for the own player, and the calendar at
// 2024-01-01 12:00:00 (UTC).
// `enterFarm` asks for the farm through the controller and answers the farm request (4103/1) with the snapshot
// below at once (the scene-data module reads it as the socket manager would hand it) and runs one frame of no
// time, so that the farm scene takes over without a game second passing:
//   soil 1 empty; soil 2 crop 12001 level 1 planted "2024-01-01 11:59:00"; soil 3 crop 12002 level 2 ripe,
//   stolen from by 7 and 8; the money tree collecting waterings, watered by 7; the server time
//   "2024-01-01 12:00:00", activity bonus 10, a gold-mine investment running.
// Rows: {12001, 0, 1} grows in 120 s, {12003, 0, 1} needs 20 of population; the tree needs 3 waterings, counts
// down 3600 s and yields 50.
#pragma once

#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/ConfigTable.h"
#include "Tools/AssetBuilder/PlistValue.h"

class CCFarm;
class CCPlayerSceneData;
class CFarmModule;
class CGamePlayer;
class CommandMessage;
class FarmMapLayer;
class GeneralDataManage;

namespace testing_support {

class FarmSession : public GameSession {
protected:
    static constexpr int kOwn = 77;
    static constexpr int kFriend = 90;
    static constexpr long kGameTime = 1704110400; // 2024-01-01 12:00:00 UTC
    static constexpr int kSeedPopulation = 20;

    void SetUp() override;
    void TearDown() override;
    // Widens the frame to 1136 × 640 pixels: a window of 568 × 320 points, 44 wider than the screens on each
    // side. Called after SetUp, before entering the farm.
    static void useWideWindow();
    virtual std::vector<assetbuilder::ConfigTable> extraTables() const;
    // The city's names, the resources 5001 to 5004 and 5027 ("Grain", "Wood", "Stone", "Iron", "Silver") and
    // the crops' "Other" names 12001 to 12004 ("Rice", "Pine", "Ore", "Rock").
    static assetbuilder::PlistValue farmNames();
    // The snapshot above.
    static void writeSnapshot(CommandMessage& m);
    // The snapshot above with soil 2 planted at `planted` and, when `countdownBegin` is given, the money tree
    // counting down since then instead of collecting waterings.
    static void writeSnapshotWith(CommandMessage& m, const char* planted, const char* countdownBegin);
    // The own farm, or player 90's; the map layer of the new scene. The writer gives the snapshot.
    FarmMapLayer* enterFarm(void (*snapshot)(CommandMessage&) = writeSnapshot);
    FarmMapLayer* enterFriendFarm(void (*snapshot)(CommandMessage&) = writeSnapshot);
    // The farm request's answer (4103/2) with the writer's snapshot, handed to the scene-data module.
    static void answerFarmRequest(void (*snapshot)(CommandMessage&) = writeSnapshot);
    FarmMapLayer* mapLayer() const;
    CCFarm* farmScreen() const;
    CFarmModule* farm() const;
    // A command of the server handed to the farm protocol as the socket manager hands it.
    static void reply(unsigned short action, const BodyWriter& write = {});
    // The GID at a tile of a layer of the farm grid, or of the background map.
    unsigned gridGid(const char* layer, int column, int row) const;
    unsigned backgroundGid(const char* layer, int column, int row) const;
    // The GL point at the middle of a touch-grid cell, and one in the background map's node space.
    engine::Point cellPoint(int column, int row) const;
    engine::Point backgroundPoint(const engine::Point& node) const;
    // A one-finger tap (down and up at the point).
    void tapAt(const engine::Point& glPoint);
    // A tap on the middle of the soil's touch patch.
    void tapSoil(int soilId);
    // The touch that closes a shown plant popup or warning bubble (it reaches nothing else), and the half
    // second in which they shrink away and leave the scene.
    void dismissPopups();
    static bool busy();
    static void pressAlertOK();
    static std::vector<std::string> sounds();
    void set(int id, double value);
    double get(int id) const;

    TempDir scratch;
    GeneralDataManage* hub = nullptr;
    CCPlayerSceneData* city = nullptr;
    CGamePlayer* player = nullptr;

private:
    FarmMapLayer* enter(bool visit, int owner, void (*snapshot)(CommandMessage&));
};

} // namespace testing_support
