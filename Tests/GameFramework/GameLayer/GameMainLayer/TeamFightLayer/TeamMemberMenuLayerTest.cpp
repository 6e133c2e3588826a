// The member menu: its frame and four buttons, which of them the player's rights, the member's rank and
// friendship leave usable, the request each button sends, and the touches that keep or close it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/LabelTTF.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamMemberMenuLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightScreenSession.h"

namespace {

using testing_support::bodyOf;

// Opens the member menu on member 503 under different teams and checks which buttons can be used,
// what a press sends and what closes it. teamOf writes the team straight into the shared team
// model, and openMenu builds the menu from a member record made by hand, so the rank the menu is
// shown and the team in the model are set apart from each other. A test calls teamOf before
// openMenu, and a loop opens a new menu for each round, because a press closes the menu. The
// recorded commands, sounds and log tell what came of a press or touch.
enum class Player { Captain, NotCaptain, NoTeam };

class TeamMemberMenu : public team_fight_testing::TeamFightScreenSession {
protected:
    // The player's team of the three-player fight: led by him (501, 502 vice, 503 normal), or by 600 (501 vice,
    // 503 normal), or none.
    void teamOf(Player player) {
        // The model is shared and outlives a round, so the team of the round before has to go
        // first.
        model->DelTeam();
        model->SetFightCate(TeamFightCate_33);
        if (player == Player::NoTeam) return;
        const int captain = player == Player::Captain ? kPlayer : 600;
        model->CreateTeam(TeamFightCate_33, _MemberID(captain, 0), _MemberID(captain, 0));
        // Gives 502 and 503 under the player and 501 and 503 under 600, so 503, on whom the menus
        // open, is in either team.
        for (int id : {player == Player::Captain ? 502 : kPlayer, 503}) {
            _MemberData data;
            data.id = _MemberID(id, 0);
            model->SetMemberData(data);
        }
    }
    TeamMemberMenuLayer* openMenu(int member, _MemberCate cate) {
        // Rounds of a loop may leave a menu open; taking it away lets the tag find the new one.
        if (engine::Node* old = screen(kTagTeamMemberMenuLayer)) old->removeFromParentAndCleanup(true);
        _MemberData data;
        data.id = _MemberID(member, 0);
        data.cate = cate;
        data.name = "Cora";
        TeamMemberMenuLayer* menu = TeamMemberMenuLayer::create();
        menu->initView(data);
        addScreen(menu, kTagTeamMemberMenuLayer);
        settle();
        return menu;
    }
    static std::vector<bool> usable(TeamMemberMenuLayer* menu) {
        std::vector<bool> states;
        // Tags 0 to 3 are befriend, make captain, make vice captain and expel, so the result reads
        // in that order.
        for (int tag = 0; tag < 4; ++tag) states.push_back(menu->getButton(tag)->isEnabled());
        return states;
    }
    // A GL point whose view coordinates (origin at the top left) are (x, y).
    static engine::Point fromView(float x, float y) {
        return engine::Director::shared()->convertToGL(engine::Point(x, y));
    }
};

TEST_F(TeamMemberMenu, TheFrameHoldsFourTitledButtonsInTwoRowsAndColumns) {
    teamOf(Player::Captain);
    TeamMemberMenuLayer* menu = openMenu(503, MemberCate_Normal);
    EXPECT_EQ(menu->getZOrder(), 2);
    EXPECT_EQ(swallowingPriority(menu), "-128");
    DecoratedBox* frame = nullptr;
    for (engine::Object* child : *menu->getChildren())
        if (auto* box = dynamic_cast<DecoratedBox*>(child)) frame = box;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getContentSize().width, 220);
    EXPECT_EQ(frame->getContentSize().height, 70);
    EXPECT_EQ(frame->getPosition().x, 240);
    EXPECT_EQ(frame->getPosition().y, 160);
    const char* titles[] = {"加为好友", "提拔为队长", "提拔为副队长", "请出队伍"};
    for (int tag = 0; tag < 4; ++tag) {
        CCMenuItemButton* button = menu->getButton(tag);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), tag);
        auto* title = dynamic_cast<engine::LabelTTF*>(button->getTitle());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), titles[tag]);
    }
    // Places are compared with each other: 100 between the columns and 30 between the rows. In GL
    // coordinates y grows upwards, so a.y - c.y = 30 puts tags 2 and 3 below 0 and 1.
    const engine::Point a = menu->getButton(0)->getPosition(), b = menu->getButton(1)->getPosition();
    const engine::Point c = menu->getButton(2)->getPosition(), d = menu->getButton(3)->getPosition();
    EXPECT_EQ(b.x - a.x, 100);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.y - c.y, 30);
    EXPECT_EQ(c.x, a.x);
    EXPECT_EQ(d.x, b.x);
    EXPECT_EQ(d.y, c.y);
}

TEST_F(TeamMemberMenu, ButtonsFollowTheRightsTheRankAndFriendship) {
    // Promoting and expelling need the player to be captain and the member to hold a lower rank: a
    // normal member allows all three, a vice captain cannot be made vice again, and a captain or a
    // member without rank allows none.
    const struct {
        Player player;
        _MemberCate member;
        bool toCaptain, toVice, expel;
    } cases[] = {
        {Player::Captain, MemberCate_Normal, true, true, true},
        {Player::Captain, MemberCate_ViceCaptain, true, false, true},
        {Player::Captain, MemberCate_Captain, false, false, false},
        {Player::Captain, MemberCate_None, false, false, false},
        {Player::NotCaptain, MemberCate_Normal, false, false, false},
        {Player::NotCaptain, MemberCate_ViceCaptain, false, false, false},
        {Player::NotCaptain, MemberCate_Captain, false, false, false},
        {Player::NoTeam, MemberCate_Normal, false, false, false},
        {Player::NoTeam, MemberCate_ViceCaptain, false, false, false},
        {Player::NoTeam, MemberCate_None, false, false, false},
    };
    CFriendInfoDataManage* friends = hub->GetPlayFriendDataPointer();
    // A friendship once added stays for the rest of the test, so the round without it has to come
    // first.
    for (bool isFriend : {false, true}) {
        if (isFriend) friends->AddFriend(503, 10, 0);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.player)) + " / " + std::to_string(c.member) +
                         (isFriend ? " / friend" : ""));
            teamOf(c.player);
            TeamMemberMenuLayer* menu = openMenu(503, c.member);
            // Befriending depends on friendship alone, whatever the team. The vector stands in
            // brackets because the macro would take the commas inside the braces for its own.
            EXPECT_EQ(usable(menu), (std::vector<bool>{!isFriend, c.toCaptain, c.toVice, c.expel}));
        }
    }
}

TEST_F(TeamMemberMenu, EachButtonSendsItsRequestAndClosesTheMenuSilently) {
    // Befriending sends the two players, 501 and 503. Both promotions use 20481/16 and differ in
    // the last number, 55501 for captain and 55502 for vice captain; the expulsion has its own
    // action and no such number.
    const struct {
        int tag;
        std::string sent;
        testing_support::BodyWriter body;
    } cases[] = {
        {0, "4102/3", [](CommandMessage& m) { m.WriteInt(501); m.WriteInt(503); }},
        {1, "20481/16", [](CommandMessage& m) { for (int v : {50001, 501, 501, 503, 55501}) m.WriteInt(v); }},
        {2, "20481/16", [](CommandMessage& m) { for (int v : {50001, 501, 501, 503, 55502}) m.WriteInt(v); }},
        {3, "20481/13", [](CommandMessage& m) { for (int v : {50001, 501, 501, 503}) m.WriteInt(v); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        teamOf(Player::Captain);
        TeamMemberMenuLayer* menu = openMenu(503, MemberCate_Normal);
        testing_support::ShellRecorder::clear();
        clearSounds();
        tap(menu->getButton(c.tag));
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), c.sent);
        EXPECT_EQ(sent[0].body, bodyOf(c.body));
        EXPECT_EQ(screen(kTagTeamMemberMenuLayer), nullptr);
        EXPECT_TRUE(sounds().empty());
    }
}

// An answer that lands while the menu is open may take the member out of the team or move him to another post:
// a promotion or an expulsion then sends nothing and the menu closes.
TEST_F(TeamMemberMenu, APromotionOrExpulsionAfterTheMemberLeftOrMovedSendsNothing) {
    // The leave answer ends with the id of the one who left, 503, and goes straight to the team
    // module as if the server had sent it.
    const auto left = [this] {
        handTo(TeamFightModule::GetsharedInstance(), 20481, 12, [](CommandMessage& m) {
            for (int v : {50001, 80000, 503}) m.WriteInt(v);
        });
    };
    const auto madeVice = [this] {
        handTo(TeamFightModule::GetsharedInstance(), 20481, 17, [](CommandMessage& m) {
            m.WriteInt(80000);
            m.WriteUByte(1);
            m.WriteInt(503);
            m.WriteInt(MemberCate_ViceCaptain);
        });
    };
    const struct {
        const char* name;
        int tag;
        // Runs between opening and press. The buttons were set for a normal member at opening and
        // can still be pressed, so the check at the press itself is what stops the request.
        std::function<void()> meanwhile;
    } cases[] = {
        {"expelled after leaving", TeamMemberMenuLayer::Expel, left},
        {"made captain after leaving", TeamMemberMenuLayer::ToCaptain, left},
        {"made vice captain after becoming one", TeamMemberMenuLayer::ToViceCaptain, madeVice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        teamOf(Player::Captain);
        TeamMemberMenuLayer* menu = openMenu(503, MemberCate_Normal);
        c.meanwhile();
        testing_support::ShellRecorder::clear();
        log->clear();
        tap(menu->getButton(c.tag));
        EXPECT_TRUE(testing_support::sentCommands().empty());
        EXPECT_EQ(screen(kTagTeamMemberMenuLayer), nullptr);
        // The log line shows that the press reached the button and was refused; a tap that missed
        // would also have sent nothing.
        EXPECT_TRUE(log->contains("TeamMemberMenuLayer::btnPressed: member 503 has left the team or changed post"));
    }
}

TEST_F(TeamMemberMenu, ATouchOnTheFrameKeepsTheMenuAndOneElsewhereClosesIt) {
    teamOf(Player::Captain);
    // Only the menu takes touches: the city's screens go.
    engine::Director::shared()->getRunningScene()->removeAllChildrenWithCleanup(true);
    const struct {
        float x, y;
        bool keeps;
    } cases[] = {
        {160, 140, true},  // inside the frame's rectangle, away from the buttons
        {330, 190, true},
        {150, 160, false}, // left of it
        {240, 200, false}, // below it
        {20, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // Opened afresh for each point, as the touch before may have closed the menu.
        openMenu(503, MemberCate_Normal);
        testing_support::ShellRecorder::clear();
        log->clear();
        driver->touchDown(fromView(c.x, c.y));
        driver->touchUp(fromView(c.x, c.y));
        settle();
        char line[64];
        // The menu logs the touch in view coordinates with six decimals, so 160 and 140 become
        // touch point---160.000000-----140.000000, at 39 characters well within the buffer.
        std::snprintf(line, sizeof line, "touch point---%f-----%f", c.x, c.y);
        EXPECT_EQ(log->count(line), 1);
        EXPECT_EQ(screen(kTagTeamMemberMenuLayer) != nullptr, c.keeps);
        EXPECT_TRUE(testing_support::sentCommands().empty());
    }
}

} // namespace
