// The team-fight window: its frame and tabs, the modules it registers and the requests of opening, the lobby and
// the medal shop behind the tabs, closing, and the slots the lobby and the shop leave when they go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/LabelTTF.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/MemberDataBlockLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightPointRewardShopLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightWindowSession.h"

namespace {

using testing_support::bodyOf;

// Drives the real team-fight window from the battlefield site's opening to its closing and judges
// it by what leaves it: the commands the shell recorded, the modules in the socket manager's
// delegate list and the delegate slots of shared objects. A test calls openWindow first, which
// throws away what opening sent and played unless asked to keep it, so later checks count just the
// presses made since. The modules, the team control and the profile queue are shared objects that
// outlive a window; a slot still set after closing would point at a layer that is gone.
class TeamFightWindow : public team_fight_testing::TeamFightWindowSession {
protected:
    // Counts rather than searches, so a module that joined twice gives 2 and fails the checks for
    // 1, and one that left gives 0.
    static int registered(CmdHandleDelegate* module) {
        const std::vector<CmdHandleDelegate*>& all = SocketManage::Instance()->getDelegates();
        return static_cast<int>(std::count(all.begin(), all.end(), module));
    }
    static CmdHandleDelegate* teamModule() { return TeamFightModule::GetsharedInstance(); }
    static CmdHandleDelegate* fightModule() { return TeamFightNetModule::GetsharedInstance(); }
    static std::string title(CCMenuItemButton* button) {
        // A title that is no LabelTTF gives an empty string, so a comparison fails with a readable
        // message instead of going through a null pointer.
        auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle());
        return label ? label->getString() : "";
    }
    // Every label text under the node.
    static std::vector<std::string> texts(engine::Node* node) {
        std::vector<std::string> out;
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) out.push_back(label->getString());
        // A node without children may have a null array, so it is tested before the loop. The walk
        // is depth first: a node's own text comes before those of its children.
        if (node->getChildren())
            for (engine::Object* child : *node->getChildren()) {
                const std::vector<std::string> more = texts(static_cast<engine::Node*>(child));
                out.insert(out.end(), more.begin(), more.end());
            }
        return out;
    }
    void close(TeamFightLayer* window) {
        window->removeView();
        settle();
        tick();
    }
};

TEST_F(TeamFightWindow, OpeningRegistersBothModulesAndAsksForTheTeamState) {
    // Keeps what opening sent, since that request is what this test is about.
    TeamFightLayer* window = openWindow(true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getZOrder(), 2);
    EXPECT_EQ(swallowingPriority(window), "-128");
    const std::vector<std::string> shown = texts(window);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "团战"), shown.end());
    EXPECT_EQ(title(window->getReadyButton()), "准备");
    EXPECT_EQ(title(window->getShopButton()), "勋章商场");
    EXPECT_TRUE(window->getReadyButton()->isSelected());
    EXPECT_TRUE(window->getReadyButton()->isEnabled()) << "selected but still enabled until pressed";

    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    // One request in all: the shop's offer is not asked for until its tab is pressed.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "20481/26");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(50001); }));
    EXPECT_TRUE(busy());
    EXPECT_EQ(registered(teamModule()), 1);
    EXPECT_EQ(registered(fightModule()), 1);
    const std::vector<CmdHandleDelegate*>& all = SocketManage::Instance()->getDelegates();
    // Both iterators come from the same list, so comparing them compares places in it. With the
    // counts of 1 above, neither is the end iterator.
    EXPECT_LT(std::find(all.begin(), all.end(), fightModule()), std::find(all.begin(), all.end(), teamModule()))
        << "the team-fight module joins first";

    TeamStateLayer* l = window->getLobby();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getParent(), window);
    EXPECT_EQ(l->getPosition().x, 240);
    EXPECT_EQ(l->getPosition().y, 160);
    // The lobby is cast to the interface the control stores, as it has several bases and their
    // addresses can differ.
    EXPECT_EQ(control->getDelegate(), static_cast<TeamStateLayerDelegate*>(l));
    EXPECT_EQ(window->getShop(), nullptr);

    // The ready tab pressed at once only shows the lobby again.
    testing_support::ShellRecorder::clear();
    window->readyButtonCallBack(window->getReadyButton());
    EXPECT_TRUE(l->isVisible());
    EXPECT_FALSE(window->getReadyButton()->isEnabled());
    EXPECT_TRUE(testing_support::sentCommands().empty());

    // The opening state's answer reaches the lobby and stops the indicator.
    initialData({}, 2, 10);
    EXPECT_FALSE(busy());
    EXPECT_EQ(l->getCountLabel()->getString(), "次数:2/10");
}

TEST_F(TeamFightWindow, TheShopTabMakesTheShopOnceAndAsksForTheOfferOnce) {
    TeamFightLayer* window = openWindow();
    window->shopButtonCallBack(window->getShopButton());
    TeamFightPointRewardShopLayer* shop = window->getShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getPosition().x, 285);
    EXPECT_EQ(shop->getPosition().y, 160);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_FALSE(window->getLobby()->isVisible());
    EXPECT_FALSE(window->getShopButton()->isEnabled());
    EXPECT_TRUE(window->getReadyButton()->isEnabled());
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});

    window->readyButtonCallBack(window->getReadyButton());
    EXPECT_FALSE(shop->isVisible());
    EXPECT_TRUE(window->getLobby()->isVisible());
    EXPECT_FALSE(window->getReadyButton()->isEnabled());
    window->shopButtonCallBack(window->getShopButton());
    EXPECT_EQ(window->getShop(), shop);
    EXPECT_TRUE(shop->isVisible());
    // Two presses of the shop tab, one request: the second press finds the shop already made and
    // just shows it.
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"20483/9"});
    EXPECT_EQ(testing_support::sentCommands()[0].body.size(), 0u);
    EXPECT_EQ(control->getDelegate(), static_cast<TeamStateLayerDelegate*>(window->getLobby()))
        << "the lobby listens while hidden";
}

TEST_F(TeamFightWindow, ClosingClearsTheDelegateAndUnregistersOnlyTheFightModule) {
    // The shop is made by its tab, so closing from either tab covers a window with a shop and one
    // without. The second round also opens a window after an earlier one was closed.
    for (bool onShop : {false, true}) {
        SCOPED_TRACE(onShop ? "closed on the shop tab" : "closed on the ready tab");
        TeamFightLayer* window = openWindow();
        if (onShop) window->shopButtonCallBack(window->getShopButton());
        // Without this the click of the shop tab would stand first and pass for the closing click.
        clearSounds();
        close(window);
        EXPECT_EQ(screen(kTagTeamFightLayer), nullptr);
        ASSERT_FALSE(sounds().empty());
        EXPECT_EQ(sounds().front(), "Sound_Android/click.ogg");
        EXPECT_EQ(control->getDelegate(), nullptr);
        EXPECT_EQ(registered(fightModule()), 0);
        // The team module stays registered after closing, so the next opening must not add it a
        // second time; the counts after the loop check that.
        EXPECT_EQ(registered(teamModule()), 1);
        EXPECT_EQ(TeamFightNetModule::GetsharedInstance()->getDelegate(), nullptr) << "the shop left its slot";
    }
    // Opened again: each module once.
    openWindow();
    EXPECT_EQ(registered(teamModule()), 1);
    EXPECT_EQ(registered(fightModule()), 1);
}

TEST_F(TeamFightWindow, TheGoneLobbyLeavesTheProfileQueue) {
    TeamFightLayer* window = openWindow();
    std::vector<team_fight_testing::Member> crew = {{kPlayer, MemberCate_Captain, "Aldric", 71, 900},
                                                    {502, MemberCate_Normal, "Bea", 60, 700}};
    initialData(crew);
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // Makes sure the lobby held the slot before closing; otherwise the null afterwards would prove
    // nothing.
    ASSERT_EQ(queue->getDelegate(), static_cast<PlayerInfoQueueInitDelegate*>(window->getLobby()));
    close(window);
    EXPECT_EQ(queue->getDelegate(), nullptr);
    profiles({{502, 4}}); // the late answer calls no one
    // The late answer is still stored, which shows it was handled with the slot empty and not
    // simply dropped.
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(502)->headIcon, 4);
}

TEST_F(TeamFightWindow, TapsReachTheWindowsButtonsOverTheCityScreen) {
    TeamFightLayer* window = openWindow();
    ASSERT_NE(screen(kTagccGameMainView), nullptr) << "the city main screen is up";
    initialData({}); // the answer ends the busy indicator, which holds every touch till then
    testing_support::ShellRecorder::clear();
    tap(window->getLobby()->getRefreshButton());
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"20481/22"});
    tap(window->getShopButton());
    EXPECT_NE(window->getShop(), nullptr);
    // The shop tab has just sent a request of its own, so that is answered too before the next
    // tap.
    handTo(TeamFightNetModule::GetsharedInstance(), 20483, 10, [](CommandMessage& m) { m.WriteShort(0); });
    tap(window->getReadyButton());
    EXPECT_TRUE(window->getLobby()->isVisible());
}

TEST_F(TeamFightWindow, TapsStillReachTheWindowAfterItsPopupsClose) {
    TeamFightLayer* window = openWindow();
    // Bea is there to have someone else's head in block 1; the player's own head opens no menu.
    initialData({{kPlayer, MemberCate_Captain, "Aldric", 71, 900}, {502, MemberCate_Normal, "Bea", 60, 700}});
    profiles({{502, 4}});
    // The member menu over the window, closed by a touch outside its frame; then an alert, closed by its button.
    window->getLobby()->getMemberBlocks()[1]->btnAction_Avatar(nullptr);
    settle();
    ASSERT_NE(screen(kTagTeamMemberMenuLayer), nullptr);
    driver->tap(engine::Point(20, 20));
    settle();
    EXPECT_EQ(screen(kTagTeamMemberMenuLayer), nullptr);
    CCreateTeamControl::ShowAlert(88006);
    settle();
    pressAlertOK();
    settle();
    // The level-up popup takes touches at -129, before the window at -128, and would swallow the
    // tap below.
    dismissLevelUp();
    testing_support::ShellRecorder::clear();
    tap(window->getLobby()->getLeaveButton());
    // The leave request going out shows that the closed menu and alert no longer take touches.
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"20481/11"});
}

TEST_F(TeamFightWindow, PushesAfterClosingMoveNoTroopsOfTheClosedFightModule) {
    // The first push of 5 turns these 10 into 15. A module still registered after closing would
    // make the second push 20.
    troops->AddArmsPower(5102, 10, ArmsType_Home, OperateType_Set);
    // Troops coming home (20483/6), dispatched to the registered modules.
    auto comeHome = [this] {
        deliver(20483, 6, [](CommandMessage& m) {
            m.WriteShort(1);
            m.WriteInt(0);
            m.WriteInt(5);
        });
        tick();
        tick();
    };
    TeamFightLayer* window = openWindow();
    comeHome();
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Home), 15) << "applied while the window is open";
    close(window);
    comeHome();
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Home), 15) << "not applied once it closed";
}

} // namespace
