// A world-map session for the ruins: WorldMapSession (player 501, entered into the world map) whose L_RuinInfo
// holds the ruins 1001 to 1009 (kRuinLevels and kGuardians by position), "RuinName.plist" naming ruin id n "Ruin n",
// and "RuinEvent.plist" whose keys "1" to "4" take the conversions of their kinds. The troops at home and on the
// wall start at 0 under a troop cap (5203) of 100000; the lord's dispatch cap 5212 is 0 until a test sets it.
// `ruinAnswer` and `playerRuinAnswer` hand a 4125 or 4126 command to the game through the shell's socket and run
// one dispatch tick; `ruinCommands` reads back the 4125, 4126 and 4114 requests.
#pragma once

#include <vector>

#include "Tests/Support/WorldMapSession.h"

class CCMilitaryAffairsManager;
class CLordDataManage;

namespace testing_support {

constexpr int kFirstRuinId = 1001;
constexpr int kRuinCount = 9;
extern const int kRuinLevels[kRuinCount];
extern const int kGuardians[kRuinCount];
// The event templates of "RuinEvent.plist" by kind 1 to 4.
extern const char* const kRuinEventTemplates[4];

class RuinSession : public WorldMapSession {
protected:
    void SetUp() override;
    std::vector<assetbuilder::ConfigTable> extraTables() const override;
    void addNames(assetbuilder::PlistValue& names) const override;

    void ruinAnswer(unsigned short action, const BodyWriter& write = {});
    void playerRuinAnswer(unsigned short action, const BodyWriter& write = {});
    static std::vector<SentCommand> ruinCommands();
    // Troops of an arms class at home and assigned to the wall.
    void seedTroops(int armsClass, int home, int wall = 0);

    CCMilitaryAffairsManager* troops = nullptr;
    CLordDataManage* lord = nullptr;
};

} // namespace testing_support
