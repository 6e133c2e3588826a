// The team-fight tests in a city session: the player 501 with his own profile ("Aldric"), lord level 42.7, a
// troop cap (5212) of 1,000, 70 medals (5323) and fight power 1,234; troops at home of classes 5102 to 5106
// (400, 300, 0, 50, 2,000) with 350 of class 5102 on the wall; classes 5102 and 5103 researched to level 1 whose
// power of one troop (attack + defence) is 500 and 499; a war-post soldier bonus (city property 5237) of 25.
// The team-fight modules are made and registered; answers are handed to them as the socket manager hands them
// (read back from their wire bytes), and a recording lobby listens to the team control.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/TeamFight/CCreateTeamControl.h"
#include "GameFramework/GameClass/Modules/TeamFight/CKRVCreateTeamMsg.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamModuleData.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightDataModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamStateLayerDelegate.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

namespace team_fight_testing {

// Every delegate call as a line, in order.
class RecordingLobby : public TeamStateLayerDelegate {
public:
    void ShowTeamListView(const std::list<_TeamData>& teams) override {
        std::string line = "teams:";
        for (const _TeamData& t : teams)
            line += " " + std::to_string(t.teamID.playerID) + "/" + t.name;
        calls.push_back(line);
    }
    void ShowTeamMemberView(const std::vector<_MemberData>& members) override {
        std::string line = "members:";
        for (const _MemberData& m : members)
            line += " " + std::to_string(m.id.playerID) + "/" + std::to_string(m.cate);
        calls.push_back(line);
    }
    void ShowTime(_TeamState state, int wait) override {
        calls.push_back("time: " + std::to_string(state) + " " + std::to_string(wait));
    }
    void SetState(_MemberState state) override { calls.push_back("state: " + std::to_string(state)); }
    void SetFightCount(int fought, int maximum) override {
        calls.push_back("count: " + std::to_string(fought) + " " + std::to_string(maximum));
    }
    void showTeamFightBegin(unsigned long begin) override { calls.push_back("begin: " + std::to_string(begin)); }

    std::vector<std::string> calls;
};

// The profile tail: lord level 42, "Aldric", fight power 1,234.
inline void profile(CommandMessage& m, const char* name = "Aldric") {
    m.WriteInt(42);
    m.WriteString(name);
    m.WriteInt(1234);
}
inline void member(CommandMessage& m, int player, int cate, const char* name, int level, int power) {
    m.WriteInt(player);
    m.WriteInt(cate);
    m.WriteString(name);
    m.WriteInt(level);
    m.WriteInt(power);
}

class TeamFightSession : public city_testing::CityProtocolTest {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = CityProtocolTest::extraTables();
        // With the lord's attributes at 0 the people power is 147 for attack and for defence.
        assetbuilder::ConfigTable army("L_ArmyProperty", "ArmyID ArmyLevel Attack Defense UseGrain UseCoin Arms");
        army.row({5102, 1, 206, 0, 2, 5, 0});
        army.row({5103, 1, 205, 0, 2, 5, 0});
        tables.push_back(army);
        return tables;
    }

    void SetUp() override {
        CityProtocolTest::SetUp();
        research(5102, 11101, 1);
        research(5103, 11101, 1);
        set(5237, 25);
        enter();
        lord = hub->GetLordDataManagePointer();
        troops = hub->GetMilitaryDataPointer();
        lord->SetPlayerProperty(OperateType_Set, 5203, 1000000);
        lord->SetPlayerProperty(OperateType_Set, 5212, 1000);
        lord->SetPlayerProperty(OperateType_Set, 5301, 42.7);
        lord->SetPlayerProperty(OperateType_Set, 5304, 0);
        lord->SetPlayerProperty(OperateType_Set, 5305, 0);
        lord->SetPlayerProperty(OperateType_Set, 5323, 70);
        const int owned[5] = {400, 300, 0, 50, 2000};
        for (int i = 0; i < 5; ++i)
            troops->AddArmsPower(5102 + i, owned[i], ArmsType_Home, OperateType_Set);
        troops->AddArmsPower(5102, 350, ArmsType_Wall, OperateType_Set);
        hub->SetFightPower(1234);
        PlayerInfo own;
        own.playerID = kPlayer;
        own.mName = "Aldric";
        own.level = 42;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);

        module = TeamFightModule::GetsharedInstance();
        control = module->GetCreateTeamControl();
        model = module->GetTeamModuleData();
        net = TeamFightNetModule::GetsharedInstance();
        module->IntoDealNetCommand();
        net->IntoDealNetCommand();
        testing_support::ShellRecorder::clear();
        log->clear();
    }
    void TearDown() override {
        if (control) control->setDelegate(nullptr);
        CityProtocolTest::TearDown();
    }

    // A command of the server, read back from its wire bytes, handed to the module of its group.
    void answer(unsigned short cmd, unsigned short action, const testing_support::BodyWriter& write = {}) {
        CommandMessage built(cmd);
        built.PutAction(action);
        if (write) write(built);
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        if (cmd == CCreateTeamControl::kCommand)
            module->cmdHandle(received.get());
        else
            net->cmdHandle(received.get());
    }
    void team(unsigned short action, const testing_support::BodyWriter& write = {}) {
        answer(CCreateTeamControl::kCommand, action, write);
    }
    void fight(unsigned short action, const testing_support::BodyWriter& write = {}) {
        answer(TeamFightNetModule::kCommand, action, write);
    }

    // The player's team of the three-player fight: 501 captain, 502 vice captain, 503 normal member.
    void joinTeam() {
        model->SetFightCate(TeamFightCate_33);
        model->CreateTeam(TeamFightCate_33, _MemberID(kPlayer, 0), _MemberID(kPlayer, 0));
        for (int player : {502, 503}) {
            _MemberData data;
            data.id = _MemberID(player, 0);
            data.cate = MemberCate_Normal;
            data.name = "m" + std::to_string(player);
            model->SetMemberData(data);
        }
    }

    int home(int armsClass) const { return troops->GetArmsCountByClass(armsClass, ArmsType_Home); }
    int wall(int armsClass) const { return troops->GetArmsCountByClass(armsClass, ArmsType_Wall); }

    CLordDataManage* lord = nullptr;
    CCMilitaryAffairsManager* troops = nullptr;
    TeamFightModule* module = nullptr;
    CCreateTeamControl* control = nullptr;
    CTeamModuleData* model = nullptr;
    TeamFightNetModule* net = nullptr;
};

} // namespace team_fight_testing
