/*
 * Puts a player on the world map with nine ruins, their names and event texts, and troop counts
 * that start from zero. The tables and plists come in through the overrides, and SetUp then
 * registers the pictures, enters the map and takes the troop and lord managers from the hub. Tests
 * send answers with ruinAnswer or playerRuinAnswer and read the requests back with ruinCommands.
 */
#include "Tests/Support/RuinSession.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "Tests/Support/GameAssets.h"

using assetbuilder::ConfigTable;
using assetbuilder::PlistValue;

namespace testing_support {

// Both arrays are read by the same index, added to kFirstRuinId: index 2 is the ruin two ids after
// the first, with level 105 and 500 guardians. A new ruin needs an entry in both.
const int kRuinLevels[kRuinCount] = {55, 100, 105, 125, 60, 110, 20, 40, 80};
const int kGuardians[kRuinCount] = {300, 400, 500, 600, 700, 800, 900, 1000, 1100};
// The separators and the order of the arguments differ between the kinds, so a text built from the
// wrong template or with swapped names can be told apart. Kind 2 puts the owner first, kind 3 puts
// it last.
const char* const kRuinEventTemplates[4] = {
    "L%d %s",       // level, name
    "%s|L%d|%s|%s", // owner, level, name, other
    "%s/L%d/%s/%s", // other, level, name, owner
    "%s-L%d-%s",    // other, level, name
};

void RuinSession::SetUp() {
    WorldMapSession::SetUp();
    std::vector<std::string> frames = {"WorldMap_ViewBg.png", "EP0.jpg",      "main_head_new.png", "exp_sword.png",
                                       "exp_d1.png",          "exp_d2.png",   "exp_p1.png",        "exp_p2.png",
                                       "headFrameLine.png",   "goods_bg.png", "rel_1.png",         "Battle_Win.png",
                                       "Battle_Lose.png"};
    for (int i = 0; i < 5; ++i)
        frames.push_back("Battle_army_" + std::to_string(i) + ".png");
    for (int i = 0; i < kRuinCount; ++i)
        frames.push_back(GetRuinImvByTag(i));
    for (int head = 1; head <= 5; ++head)
        frames.push_back(GetIconImvByTag(head));
    for (const std::string& name : frames) {
        // The panel background gets its own tall size of 120 by 320; the other pictures are 40 by
        // 40.
        const bool panel = name == "WorldMap_ViewBg.png";
        engine::SpriteFrame* frame =
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, panel ? 120 : 40, panel ? 320 : 40));
        engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
    }
    // A failure here leaves troops and lord unset, so derived fixtures must check for it before
    // they go on.
    ASSERT_NE(enterWorldMap(), nullptr);
    troops = hub->GetMilitaryDataPointer();
    lord = hub->GetLordDataManagePointer();
    lord->SetPlayerProperty(OperateType_Set, 5203, 100000);
    // Sets the five classes 5102 to 5106 to zero, so a test counts only the troops it seeds
    // itself.
    for (int c = 5102; c <= 5106; ++c)
        seedTroops(c, 0, 0);
}

std::vector<ConfigTable> RuinSession::extraTables() const {
    ConfigTable ruins("L_RuinInfo", "RuinID Level ArmyCount:text", "RuinID");
    for (int i = 0; i < kRuinCount; ++i)
        ruins.row({kFirstRuinId + i, kRuinLevels[i], std::to_string(kGuardians[i]).c_str()});
    return {ruins};
}

void RuinSession::addNames(PlistValue& names) const {
    WorldMapSession::addNames(names);
    PlistValue ruinNames = PlistValue::dictionary();
    for (int i = 0; i < kRuinCount; ++i)
        ruinNames.set(std::to_string(kFirstRuinId + i), ("Ruin " + std::to_string(kFirstRuinId + i)).c_str());
    assets->write("LocalPlist/RuinName.plist", ruinNames);
    PlistValue events = PlistValue::dictionary();
    // Kinds are numbered from 1 in the plist but from 0 in the array, hence the minus one.
    for (int kind = 1; kind <= 4; ++kind)
        events.set(std::to_string(kind), kRuinEventTemplates[kind - 1]);
    assets->write("LocalPlist/RuinEvent.plist", events);
}

void RuinSession::ruinAnswer(unsigned short action, const BodyWriter& write) {
    deliver(4125, action, write);
    tick();
}

void RuinSession::playerRuinAnswer(unsigned short action, const BodyWriter& write) {
    deliver(4126, action, write);
    tick();
}

// Keeps the order of sending and takes in group 4114 as well as the two ruin groups.
std::vector<SentCommand> RuinSession::ruinCommands() {
    std::vector<SentCommand> ruins;
    for (const SentCommand& command : sentCommands())
        if (command.cmd == 4125 || command.cmd == 4126 || command.cmd == 4114) ruins.push_back(command);
    return ruins;
}

// Both counts are set, not added, so seeding a class again replaces its earlier numbers.
void RuinSession::seedTroops(int armsClass, int home, int wall) {
    troops->AddArmsPower(armsClass, home, ArmsType_Home, OperateType_Set);
    troops->AddArmsPower(armsClass, wall, ArmsType_Wall, OperateType_Set);
}

} // namespace testing_support
