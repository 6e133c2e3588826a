// The team-fight popups' tests: a building-screen session (CityScreenSession) with the row and button frames the
// popups name, class 5102 researched to level 1 at a power of 500 a troop (attack + defence), the player's
// own profile and the team-fight modules made.
#pragma once

#include <vector>

#include "Engine/SpriteFrame.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/TeamFight/CCreateTeamControl.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamModuleData.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace team_fight_testing {

// Adds what the team-fight popups need to a city-screen session and hands the tests ready pointers
// to the shared data. The order in SetUp counts: the base session comes up first, the frames and
// the research are in place before enter, the data pointers are fetched after it, and the recorded
// commands and sounds are wiped last, so a test starts with empty records. The tables come from
// the virtual extraTables, which keeps the base session's own.
class TeamFightScreenSession : public testing_support::CityScreenSession {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = CityScreenSession::extraTables();
        // With the lord's attributes at 0 the people power is 147 for attack and for defence.
        assetbuilder::ConfigTable army("L_ArmyProperty", "ArmyID ArmyLevel Attack Defense UseGrain UseCoin Arms");
        // 206 attack and 0 defence, both with 147 of people power on top, give (206 + 147) + (0 +
        // 147) = 500 a troop.
        army.row({5102, 1, 206, 0, 2, 5, 0});
        tables.push_back(army);
        return tables;
    }

    void SetUp() override {
        CityScreenSession::SetUp();
        for (const char* name : {"exp_sword.png", "exp_p1.png", "exp_p2.png", "exp_d1.png", "exp_d2.png",
                                 "headFrameLine.png", "button.png", "button2.png", "button_gray.png", "close.png",
                                 "close2.png"}) {
            // No texture is behind these frames; the 20 by 20 rectangle gives the sprites a size.
            engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 20, 20));
            engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
        }
        research(5102, 11101, 1);
        enter();
        hub = GeneralDataManage::GetIntance();
        lord = hub->GetLordDataManagePointer();
        troops = hub->GetMilitaryDataPointer();
        lord->SetPlayerProperty(OperateType_Set, 5203, 1000000);
        lord->SetPlayerProperty(OperateType_Set, 5301, 71);
        // These two stay at 0 because the 500 a troop holds just with the lord's attributes at 0.
        lord->SetPlayerProperty(OperateType_Set, 5304, 0);
        lord->SetPlayerProperty(OperateType_Set, 5305, 0);
        PlayerInfo own;
        own.playerID = kPlayer;
        own.mName = "Aldric";
        // The same 71 as the lord's own property set above.
        own.level = 71;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
        model = TeamFightModule::GetsharedInstance()->GetTeamModuleData();
        control = TeamFightModule::GetsharedInstance()->GetCreateTeamControl();
        testing_support::ShellRecorder::clear();
        clearSounds();
    }

    // Borrowed from shared objects and null until SetUp has run; the fixture does not delete them.
    GeneralDataManage* hub = nullptr;
    CLordDataManage* lord = nullptr;
    CCMilitaryAffairsManager* troops = nullptr;
    CTeamModuleData* model = nullptr;
    CCreateTeamControl* control = nullptr;
};

} // namespace team_fight_testing
