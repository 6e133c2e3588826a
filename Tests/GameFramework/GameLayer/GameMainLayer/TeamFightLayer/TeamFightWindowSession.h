// The team-fight window's tests: the team-fight popups' session (TeamFightScreenSession) with the window's frames,
// the window opened as the battlefield site opens it, and the server's team answers (20481) and profile answers
// (4114/21) handed to their modules.
#pragma once

#include <string>
#include <vector>

#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/City/CityBuildViewConnect.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamStateLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightScreenSession.h"

namespace team_fight_testing {

struct Member {
    int id;
    _MemberCate cate;
    std::string name;
    int level, power;
};

struct Team {
    int id;
    int members, maximum;
    std::string name;
    int power;
};

class TeamFightWindowSession : public TeamFightScreenSession {
protected:
    void SetUp() override {
        TeamFightScreenSession::SetUp();
        for (const char* name :
             {"shop_inside_1.png", "shop_inside_2.png", "backbottom.png", "main_head_new.png", "stateCaptain.png",
              "stateViceCaptain.png", "EP0.jpg", "EP3.jpg", "EP4.jpg", "EP5.jpg", "page_up_1.png", "page_up_2.png",
              "page_down_1.png", "page_down_2.png", "fightPoint.png", "goods_bg.png", "emperorLightFrame.png"}) {
            engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 40, 40));
            engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
        }
    }

    // The window as the battlefield site opens it, slid in, with what the opening sent, played and logged forgotten
    // unless `keepSent`.
    TeamFightLayer* openWindow(bool keepSent = false) {
        CityBuildViewConnect::GetsharedInstance()->openBattleField();
        settle();
        if (!keepSent) {
            testing_support::ShellRecorder::clear();
            clearSounds();
            log->clear();
        }
        return dynamic_cast<TeamFightLayer*>(screen(kTagTeamFightLayer));
    }
    // The lord's level set by the fixture brings up the level-up popup (-129, swallowing) at a game second; a test
    // that taps through the window takes it away first.
    void dismissLevelUp() {
        if (engine::Node* popup = screen(kTagLevelUpView)) popup->removeFromParentAndCleanup(true);
    }
    TeamStateLayer* lobby() {
        auto* window = dynamic_cast<TeamFightLayer*>(screen(kTagTeamFightLayer));
        return window ? window->getLobby() : nullptr;
    }

    static void team(unsigned short action, const testing_support::BodyWriter& write) {
        handTo(TeamFightModule::GetsharedInstance(), 20481, action, write);
    }
    static void writeMember(CommandMessage& m, const Member& member) {
        m.WriteInt(member.id);
        m.WriteInt(member.cate);
        m.WriteString(member.name.c_str());
        m.WriteInt(member.level);
        m.WriteInt(member.power);
    }
    // The opening state (27): the begin time, the team (when `members` is not empty, under `teamId`), the count.
    static void initialData(const std::vector<Member>& members, int fought = 0, int maximum = 10,
                            unsigned int begin = 0, int teamId = kPlayer) {
        team(27, [&](CommandMessage& m) {
            m.WriteInt(50001);
            m.WriteInt(static_cast<int>(begin));
            m.WriteUByte(members.empty() ? 0 : 1);
            if (!members.empty()) {
                m.WriteInt(teamId);
                m.WriteUByte(static_cast<unsigned char>(members.size()));
                for (const Member& member : members)
                    writeMember(m, member);
            }
            m.WriteInt(fought);
            m.WriteInt(maximum);
        });
    }
    // The team list (23).
    static void teamList(const std::vector<Team>& teams) {
        team(23, [&](CommandMessage& m) {
            m.WriteInt(50001);
            m.WriteUByte(1);
            m.WriteUByte(static_cast<unsigned char>(teams.size()));
            for (const Team& t : teams) {
                m.WriteInt(t.id);
                m.WriteUByte(static_cast<unsigned char>(t.members));
                m.WriteUByte(static_cast<unsigned char>(t.maximum));
                m.WriteInt(0);
                m.WriteInt(1);
                m.WriteString(t.name.c_str());
                m.WriteInt(t.power);
            }
        });
    }
    // The team-state push (29), with its seconds for 33303.
    static void teamState(int state, int seconds = 0) {
        team(29, [&](CommandMessage& m) {
            m.WriteInt(state);
            if (state == TeamState_Countdown) m.WriteInt(seconds);
        });
    }
    // The players-info answer (4114/21) with one profile each: id, name and head.
    static void profiles(const std::vector<std::pair<int, int>>& heads) {
        handTo(PlayerInfoModule::GetsharedInstance(), 4114, 21, [&](CommandMessage& m) {
            m.WriteInt(static_cast<int>(heads.size()));
            for (const auto& entry : heads) {
                m.WriteInt(entry.first);
                m.WriteString("P");
                m.WriteUByte(static_cast<unsigned char>(entry.second));
                m.WriteString("");
                m.WriteUByte(0);
                m.WriteShort(10);
                m.WriteInt(0);
                m.WriteUByte(0);
                m.WriteInt(0);
                m.WriteShort(0);
                m.WriteShort(0);
                m.WriteUByte(0);
                m.WriteShort(0);
                m.WriteShort(0);
                m.WriteInt(0);
                m.WriteUByte(0);
                m.WriteString("");
            }
        });
    }
};

} // namespace team_fight_testing
