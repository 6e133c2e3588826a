// The wall's screens in the city: the building screens' session (CityScreenSession) with the five wall-defence rows
// of L_CityDefenceProperty, their names and descriptions (a "%d" for the effect of one unit), the sprite frames of
// the wall screen, the garrison screen and the allied-army rows and popup (sizes in points) and the slider track
// pictures under the names the screens use, three alliance levels (Dispatch 2, 5 and 8), and answers of group 4110
// handed to the military module as the socket manager hands them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"

#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/ImageFixtures.h"

namespace wall_testing {

// The defence rows: kind, effect, time of one unit, stone, wood, metal.
struct DefenceRow {
    int kind, attack, seconds, stone, wood, metal;
};
// Trap: wood and stone; log: metal only; barrier: wood and metal; stone: stone only; bolt: all three.
const DefenceRow kDefences[] = {
    {5108, 10, 60, 20, 30, 0}, {5109, 15, 90, 0, 0, 40}, {5110, 20, 120, 0, 10, 5},
    {5111, 25, 30, 50, 0, 0},  {5112, 40, 600, 7, 8, 9},
};

class WallScreenSession : public testing_support::CityScreenSession {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        assetbuilder::ConfigTable defences("L_CityDefenceProperty",
                                           "SortId Attack LimitID UseUpTime UseStone UseWood UseIron UseGrain");
        for (const DefenceRow& d : kDefences)
            defences.row({d.kind, d.attack, 0, d.seconds, d.stone, d.wood, d.metal, 0});
        assetbuilder::ConfigTable alliance("L_AllianceLevelData", "AllianceLevel Construction WelfareCC WelfareGE "
                                                                  "WFProperty RAddRate MMax CntrCost TradeCityNum "
                                                                  "Dispatch LordRank");
        for (int level = 1; level <= 3; ++level)
            alliance.row({level, 0, 0, 0, 0, 0, 10, 0, 0, 3 * level - 1, 0});
        return {defences, alliance};
    }
    void addNames(assetbuilder::PlistValue& names) const override {
        CityScreenSession::addNames(names);
        const char* const kinds[] = {"Trap", "Log", "Barrier", "Stone", "Bolt"};
        for (int i = 0; i < 5; ++i)
            names.set(std::to_string(5108 + i), assetbuilder::PlistValue::dictionary()
                                                    .set("Name", kinds[i])
                                                    .set("Describe", (std::string(kinds[i]) + " strikes %d").c_str())
                                                    .set("Other", ""));
        names.set("1002", assetbuilder::PlistValue::dictionary()
                              .set("Name", "City wall")
                              .set("Describe", "Wall %d guards %d, at most level %d")
                              .set("Other", ""));
    }
    void SetUp() override {
        CityScreenSession::SetUp();
        struct Frame {
            const char* name;
            float width, height;
        };
        const Frame frames[] = {
            {"cw_trap1.png", 50, 50},      {"cw_trap2.png", 50, 50},      {"cw_bow1.png", 50, 50},
            {"cw_bow2.png", 50, 50},       {"cw_barr1.png", 50, 50},      {"cw_barr2.png", 50, 50},
            {"cw_stone1.png", 50, 50},     {"cw_stone2.png", 50, 50},     {"cw_cross1.png", 50, 50},
            {"cw_cross2.png", 50, 50},     {"exp_d1.png", 24, 24},        {"exp_d2.png", 24, 24},
            {"exp_p1.png", 24, 24},        {"exp_p2.png", 24, 24},        {"g_time_icon.png", 14, 14},
            {"exp_sword.png", 16, 16},     {"backbottom.png", 460, 150},  {"shop_inside_1.png", 70, 24},
            {"shop_inside_2.png", 70, 24}, {"g_popupv.png", 250, 180},    {"Battle_army_0.png", 40, 40},
            {"Battle_army_1.png", 40, 40}, {"Battle_army_2.png", 40, 40}, {"Battle_army_3.png", 40, 40},
            {"Battle_army_4.png", 40, 40},
        };
        for (const Frame& f : frames) {
            engine::SpriteFrame* frame =
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, f.width, f.height));
            engine::SpriteFrameCache::shared()->addSpriteFrame(frame, f.name);
        }
        assets->writeFile("exp_slider_cont.png", testing_support::pngHeader(12, 12));
        assets->writeFile("Image_General/stretchImage/exp_slider_back.png", testing_support::pngHeader(12, 12));
    }
    void military(unsigned short action, const testing_support::BodyWriter& write = {}) {
        CommandMessage built(BarbackNetModule::kCommand);
        built.PutAction(action);
        if (write) write(built);
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        BarbackNetModule::GetsharedInstance()->cmdHandle(received.get());
    }
};

} // namespace wall_testing
