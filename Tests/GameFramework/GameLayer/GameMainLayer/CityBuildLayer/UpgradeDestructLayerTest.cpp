// The building header panel in the city: its picture and description per building and level, the running upgrade
// it follows once a second, its buttons' refusals and confirmations and the requests they send.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Layer.h"
#include "Engine/NodeDump.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeConfirmLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"

namespace {

using testing_support::bodyOf;
using testing_support::sentCommands;

// Exercises the header panel of a building: what it draws for a record, how it follows a running
// upgrade, and what its two buttons refuse, ask or send. Tests bind a panel to a building record
// and then change the record, the timers or the resources behind its back. The panel notices such
// changes when Update runs, which the tests call themselves. While an upgrade runs the same two
// buttons change their meaning, from upgrade and demolish to speed up and cancel. Requests are
// read back from the recorded commands, refusals from the alert's text.
constexpr const char* kClick = "Sound_Android/click.ogg";

// A title that is absent or is no text label gives an empty string, so a comparison fails without
// dereferencing null.
std::string title(CCMenuItemButton* button) {
    auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle());
    return label ? label->getString() : "";
}

std::string frameOf(engine::Sprite* sprite) {
    return sprite->getResourceName();
}

// Enters the city before each test, so the records a test builds belong to a city that is already
// open. The subclasses change the configured names and reuse all the rest.
class HeaderPanel : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
    }

    // A panel in an owner screen (a plain layer under the dwellings' tag, which nothing refreshes: tests call
    // Update), bound as the screens bind it: setDataForId, then the record.
    UpgradeDestructLayer* panelFor(BuildStruct* record, bool bound = true) {
        // Each call puts a new owner under the same tag and moves the member on to it, so in a
        // loop owner stands for the latest panel's screen.
        owner = engine::Layer::create();
        addScreen(owner, kTagDwellingsLayer);
        UpgradeDestructLayer* panel = UpgradeDestructLayer::create();
        owner->addChild(panel, 1);
        // Without a record the panel is bound to building 0. With bound set to false this step is
        // left out, which is how a test gets a panel that has a record but no owner.
        if (bound) panel->setDataForId(record ? record->buildId : 0, owner);
        panel->setBuildStruct(record);
        return panel;
    }

    // The one request sent since the last clear, and its body.
    void expectOnlySent(const char* name, const testing_support::BodyWriter& body) {
        const auto sent = sentCommands();
        // The size is asserted because sent[0] is read next. A failed assertion leaves this helper
        // alone; the calling test carries on after it.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), name);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        EXPECT_EQ(sent[0].body, bodyOf(body));
    }

    // The latest owner, kept to be compared with the screen found under the tag. A confirmed
    // demolition closes that screen, so the pointer must not be dereferenced afterwards.
    engine::Layer* owner = nullptr;
};

// The stage is level / 10 + 1 and stops at 3: level 9 gives 1, level 10 gives 2, level 20 gives 3,
// and level 31, which would give 4, still shows the third picture.
TEST_F(HeaderPanel, ThePictureFollowsTheLevelInStagesOfTen) {
    const struct {
        int level;
        const char* frame;
    } cases[] = {{0, "build_1003_1.png"},  {9, "build_1003_1.png"},  {10, "build_1003_2.png"},
                 {19, "build_1003_2.png"}, {20, "build_1003_3.png"}, {31, "build_1003_3.png"}};
    for (const auto& c : cases) {
        UpgradeDestructLayer* panel = panelFor(build(3, 1003, c.level));
        EXPECT_EQ(frameOf(panel->getPicture()), c.frame) << c.level;
        // The frame name alone could match while the picture itself is not there, so its presence
        // is checked as well.
        EXPECT_FALSE(panel->getPicture()->isResourceMissing()) << c.level;
    }
}

// The texts take the level, a value that depends on the building, and the level limit. The town
// hall's value comes from the city's own property, the other two from configuration rows: 25999 /
// 1000 is shown as 25.
TEST_F(HeaderPanel, TheDescriptionTakesEachBuildingsArgumentsAndShowsItsFirstLine) {
    set(5205, 25999);
    const struct {
        int buildId, level;
        const char* text;
    } cases[] = {
        {1003, 2, "Dwellings 2 house 2000 people, at most level 20"}, // row (1003, 0, 2) 5201
        {1005, 3, "Warehouse 3 keeps 50K of each, at most level 20"}, // row (1005, 0, 3) 5204 / 1000
        {1001, 4, "Hall 4: silver to 25K, at most level 20"},         // city 5205 / 1000, truncated
    };
    for (const auto& c : cases) {
        UpgradeDestructLayer* panel = panelFor(build(3, c.buildId, c.level));
        EXPECT_EQ(panel->getDescribeLabel()->getString(), c.text) << c.buildId;
        const float height = panel->getDescribeLabel()->getContentSize().height;
        EXPECT_EQ(panel->getDescribeView()->getContentSize().height, height);
        // Offset plus content height must be 50, so the top of the text meets the upper edge of
        // the view. A text 80 high, for example, needs an offset of -30; with an offset of 0 its
        // first lines would be out of sight.
        EXPECT_EQ(panel->getDescribeView()->getContentOffset().y, 50 - height) << "the first line at the top";
        EXPECT_EQ(panel->getDescribeLabel()->getPosition().y, height);
    }
}

class HeaderPanelOfAnUpdatedText : public HeaderPanel {
protected:
    // The base names go in first, so the entry for 1003 set here is the one that counts.
    void addNames(assetbuilder::PlistValue& names) const override {
        HeaderPanel::addNames(names);
        names.set("1003",
                  assetbuilder::PlistValue::dictionary().set("Name", "Dwellings").set("Describe", "Level %s of %n"));
    }
};

// The arguments are three numbers. In printf terms %s would read a number as a pointer and %n
// would write through one, so the text is matched against the argument kinds before it is
// formatted, and on a mismatch it is shown raw and logged.
TEST_F(HeaderPanelOfAnUpdatedText, ADescriptionWhoseConversionsDoNotTakeTheArgumentsIsShownAsItStands) {
    UpgradeDestructLayer* panel = panelFor(build(3, 1003, 2));
    EXPECT_EQ(panel->getDescribeLabel()->getString(), "Level %s of %n");
    EXPECT_TRUE(log->contains("CheckedFormat: the text \"Level %s of %n\" does not take its 3 argument(s)"));
}

// Descriptions of the other buildings, each taking its own arguments in their kinds.
class HeaderPanelOfEveryBuilding : public HeaderPanel {
protected:
    void addNames(assetbuilder::PlistValue& names) const override {
        HeaderPanel::addNames(names);
        // The conversions have to fit each building's arguments in number and kind: whole numbers
        // take %d, the wall's defence and the institute's speed take %.2f. A wrong one would make
        // the panel show the raw text.
        const std::pair<const char*, const char*> formats[] = {
            {"1002", "Wall %d: %d durability, defence %.2f, %d towers, up to %d"},
            {"1004", "Barracks %d: %d recruits, up to %d"},
            {"1006", "Market %d: %d caravans, up to %d"},
            {"1007", "Institute %d: speed %.2f, up to %d"},
            {"1009", "Smithy %d, up to %d"},
            {"1010", "Embassy %d: %d, up to %d"},
        };
        for (const auto& f : formats)
            names.set(f.first, assetbuilder::PlistValue::dictionary().set("Name", f.first).set("Describe", f.second));
    }
    // Adds a single property for exactly one building and level; a panel at another level does not
    // find it.
    static void row(int buildId, int level, int property, float value) {
        auto* key = new BuildKey();
        key->id = buildId;
        key->level = level;
        LocalDataManage::GetIntance()->AddProperty(key, {{property, value}});
    }
};

TEST_F(HeaderPanelOfEveryBuilding, EachBuildingFillsItsOwnArguments) {
    row(1006, 2, 5209, 4);
    row(1007, 3, 5262, 15);
    row(1010, 1, 5260, 7);
    // The wall's defence comes from the lord and not from the building's row: 250 × 0.03 = 7.50.
    hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, 5305, 250);
    set(5206, 12.9);
    // The wall's towers come from property 5206, where 12.9 is cut to 12. The institute's 15 is a
    // percentage on top of one: 1 + 15 / 100 = 1.15.
    const struct {
        int buildId, level;
        const char* text;
    } cases[] = {
        {1002, 2, "Wall 2: 20 durability, defence 7.50, 12 towers, up to 20"}, // row 5207 × 10, lord 5305 × 0.03
        {1004, 2, "Barracks 2: 900 recruits, up to 20"},
        {1006, 2, "Market 2: 4 caravans, up to 0"}, // no level limit configured
        {1007, 3, "Institute 3: speed 1.15, up to 20"},
        {1009, 5, "Smithy 5, up to 0"},
        {1010, 1, "Embassy 1: 7, up to 0"},
    };
    for (const auto& c : cases) {
        UpgradeDestructLayer* panel = panelFor(build(7, c.buildId, c.level));
        EXPECT_EQ(panel->getDescribeLabel()->getString(), c.text) << c.buildId;
    }
    // The log is searched after all the panels were built, so one mismatched format among the six
    // would show up here.
    EXPECT_FALSE(log->contains("CheckedFormat"));
}

// A missing record is a valid state. The presses give no sound and no alert, and the dump taken
// before them must equal the one after them, which also covers parts of the panel that no getter
// reaches.
TEST_F(HeaderPanel, WithoutARecordNothingChangesAndTheButtonsAreMute) {
    UpgradeDestructLayer* panel = panelFor(nullptr);
    const std::string before = engine::NodeDump::dump(panel);
    EXPECT_EQ(frameOf(panel->getPicture()), "build_1003_1.png");
    panel->upgradeButton(nullptr);
    panel->destructButton(nullptr);
    panel->Update();
    panel->setView();
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(engine::NodeDump::dump(panel), before);
}

TEST_F(HeaderPanel, TheUpgradeButtonIsGreyAtTheLevelLimitUntilTheNextRecord) {
    BuildStruct* dwellings = build(3, 1003, 19);
    UpgradeDestructLayer* panel = panelFor(dwellings);
    EXPECT_TRUE(panel->getUpgradeButton()->isEnabled());
    // The record is changed in place and the panel holds the same one, so Update sees the new
    // level without being bound again.
    dwellings->level = 20;
    panel->Update();
    EXPECT_TRUE(panel->getUpgradeButton()->isEnabled()) << "only setBuildStruct decides";
    EXPECT_EQ(frameOf(panel->getPicture()), "build_1003_3.png") << "the level change redraws";
    // Binding the record again compares level 20 with the limit of 20 and turns the button off; at
    // 19 it was still on.
    panel->setBuildStruct(dwellings);
    EXPECT_FALSE(panel->getUpgradeButton()->isEnabled());
    EXPECT_NE(engine::NodeDump::line(panel->getUpgradeButton()).find("disabled"), std::string::npos);
    // A kind the configuration has no limit for cannot be upgraded.
    EXPECT_FALSE(panelFor(build(4, 1006, 1))->getUpgradeButton()->isEnabled());
}

TEST_F(HeaderPanel, ARunningUpgradeShowsItsTimeAndSwapsTheTitlesUntilItEnds) {
    BuildStruct* dwellings = build(3, 1003, 9);
    UpgradeDestructLayer* panel = panelFor(dwellings);
    EXPECT_FALSE(panel->getTimeLabel()->isVisible());
    EXPECT_EQ(title(panel->getUpgradeButton()), "升级");
    EXPECT_EQ(title(panel->getDestructButton()), "拆除");

    // The timer is for kind 1003 on site 3 at level 9 and lasts 3 seconds. One second passes
    // before the refresh, so the panel must show 2 left.
    addBuildingTimer(1003, 3, 9, 3);
    nextGameSecond();
    panel->Update();
    EXPECT_TRUE(panel->isUpgrading());
    EXPECT_TRUE(panel->getTimeLabel()->isVisible());
    EXPECT_EQ(panel->getTimeLabel()->getString(), "剩余时间: 00:00:02");
    EXPECT_EQ(title(panel->getUpgradeButton()), "加速");
    EXPECT_EQ(title(panel->getDestructButton()), "取消");
    // The picture keeps the stage of the present level, 9, while the upgrade to 10 is still
    // running.
    EXPECT_EQ(frameOf(panel->getPicture()), "build_1003_1.png");

    // The timer module ends the upgrade (level 10); the next second shows the idle panel at the new stage.
    nextGameSecond();
    nextGameSecond();
    // The new level is written by the timer's end and not by the panel. It is asserted before
    // Update, so that the redraw below has a real change to pick up.
    ASSERT_EQ(dwellings->level, 10);
    panel->Update();
    EXPECT_FALSE(panel->isUpgrading());
    EXPECT_FALSE(panel->getTimeLabel()->isVisible());
    EXPECT_EQ(title(panel->getUpgradeButton()), "升级");
    EXPECT_EQ(title(panel->getDestructButton()), "拆除");
    EXPECT_EQ(frameOf(panel->getPicture()), "build_1003_2.png");
    EXPECT_EQ(panel->getDescribeLabel()->getString(), "Dwellings 10 house 0 people, at most level 20")
        << "no configuration row for level 10";
}

// Both buildings are refused with a text of their own, and pressing OK on that alert must not send
// a demolition.
TEST_F(HeaderPanel, TheTownHallAndTheWallAreNeverDemolished) {
    for (int buildId : {1001, 1002}) {
        UpgradeDestructLayer* panel = panelFor(build(buildId == 1001 ? 1 : 22, buildId, 3));
        // Sounds add up over the rounds; without clearing them the wall's round would count two
        // clicks.
        clearSounds();
        panel->destructButton(nullptr);
        EXPECT_EQ(alertText(), buildId == 1001 ? "市政厅不可拆除" : "城墙不可拆除");
        EXPECT_EQ(alertType(), AlertTypeConfirm);
        EXPECT_EQ(sounds(), std::vector<std::string>{kClick});
        pressAlertOK();
        EXPECT_TRUE(sentCommands().empty());
        // The alert is closed so that the next round reads its own text and not one left from this
        // round.
        closeAlert();
    }
}

TEST_F(HeaderPanel, AWarehouseHoldingProtectedResourcesIsNotDemolished) {
    BuildStruct* warehouse = build(5, 1005, 2);
    UpgradeDestructLayer* panel = panelFor(warehouse);
    // Each term is added and the sum truncated: 0.5 and 0.6 leave 0, which allows the demolition.
    set(5031, 0.5);
    set(5035, 0.6);
    // The truncation happens at each addition: 0 + 0.5 becomes 0, then 0 + 0.6 becomes 0 again.
    // Adding first and cutting once would make 1.1 into 1 and refuse the demolition.
    panel->destructButton(nullptr);
    EXPECT_EQ(alertText(), "拆除不返回任何资源,确定拆除?");
    EXPECT_TRUE(log->hasLine("upgradeDestructLayer mProtectResource = 0"));
    closeAlert();

    set(5034, 1);
    // A whole unit in 5034 brings the total to 1, and from there on the warehouse counts as
    // holding resources.
    panel->destructButton(nullptr);
    EXPECT_EQ(alertText(), "秘密仓库有资源,不可拆除");
    EXPECT_EQ(alertType(), AlertTypeConfirm);
    EXPECT_TRUE(log->hasLine("upgradeDestructLayer mProtectResource = 1"));
    EXPECT_TRUE(sentCommands().empty());
}

// Cancel comes first, to show that the question alone has no effect: nothing is sent and the owner
// stays open. The second press then asks again and is confirmed.
TEST_F(HeaderPanel, AConfirmedDemolitionSendsItAndClosesTheOwnerAtOnce) {
    UpgradeDestructLayer* panel = panelFor(build(6, 1003, 2));
    panel->destructButton(nullptr);
    EXPECT_EQ(alertText(), "拆除不返回任何资源,确定拆除?");
    EXPECT_EQ(alertType(), AlertTypeConfirmCancel);
    pressAlertCancel();
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(screen(kTagDwellingsLayer), owner);

    panel->destructButton(nullptr);
    pressAlertOK();
    // The last byte is the site, 6, and not the building's kind; the server is told which place to
    // clear.
    expectOnlySent("4104/7", [](CommandMessage& m) {
        m.WriteInt(kPlayer);
        m.WriteByte(0);
        m.WriteByte(6);
    });
    EXPECT_EQ(screen(kTagDwellingsLayer), nullptr) << "closed without its slide";
}

// The town hall is chosen on purpose: idle it may not be demolished, so the running upgrade has to
// be looked at before that refusal.
TEST_F(HeaderPanel, DuringAnUpgradeDemolishAsksToCancelItAndOKSendsTheCancellation) {
    BuildStruct* hall = build(1, 1001, 4);
    addBuildingTimer(1001, 1, 4, 600);
    UpgradeDestructLayer* panel = panelFor(hall);
    // Lets the panel pick up the timer, which is what changes the meaning of its buttons.
    panel->Update();
    ASSERT_TRUE(panel->isUpgrading());
    panel->destructButton(nullptr);
    EXPECT_EQ(alertText(), "取消升级不会返回任何资源") << "a town hall under upgrade can be cancelled";
    EXPECT_EQ(alertType(), AlertTypeConfirmCancel);
    pressAlertOK();
    expectOnlySent("4104/9", [](CommandMessage& m) {
        m.WriteInt(kPlayer);
        m.WriteByte(0);
        m.WriteByte(1);
    });
    // The panel goes back to its idle look right after OK, with no Update and no reply in between.
    EXPECT_FALSE(panel->isUpgrading());
    EXPECT_FALSE(panel->getTimeLabel()->isVisible());
    EXPECT_EQ(title(panel->getUpgradeButton()), "升级");
    EXPECT_EQ(title(panel->getDestructButton()), "拆除");
    // Unlike a demolition, a cancelled upgrade leaves the building standing, so its screen stays
    // open.
    EXPECT_EQ(screen(kTagDwellingsLayer), owner);
}

TEST_F(HeaderPanel, UpgradeOpensTheConfirmationAndDuringAnUpgradeTheSpeedUp) {
    BuildStruct* dwellings = build(3, 1003, 2);
    UpgradeDestructLayer* panel = panelFor(dwellings);
    tap(panel->getUpgradeButton());
    auto* confirm = dynamic_cast<UpgradeConfirmLayer*>(screen(kTagUpgradeConfirmLayer));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getZOrder(), 89);
    EXPECT_EQ(confirm->getBuildIndex(), 3);
    EXPECT_EQ(sounds(), std::vector<std::string>{kClick});
    // The confirmation is taken away by hand, so the later lookup under its tag shows whether the
    // second press opened one again.
    confirm->removeFromParentAndCleanup(true);

    addBuildingTimer(1003, 3, 2, 600);
    panel->Update();
    panel->upgradeButton(nullptr);
    EXPECT_EQ(screen(kTagUpgradeConfirmLayer), nullptr);
    auto* speedUp = dynamic_cast<AccelerayedView*>(screen(kTagAccelerayedView));
    ASSERT_NE(speedUp, nullptr);
    EXPECT_EQ(speedUp->getZOrder(), 99);
    EXPECT_EQ(speedUp->getTimerKind(), TimeType_Build);
    // No game second has passed since the timer was added, so all 600 seconds are left.
    EXPECT_EQ(speedUp->getRemainingSeconds(), 600);

    // The timer ends before the next refresh: the press finds none and opens nothing more.
    speedUp->removeFromParentAndCleanup(true);
    // The timer goes away without an Update, so the panel still takes the upgrade for running when
    // it is asked for the speed-up view. The press has to look the timer up again and not rely on
    // what the panel last saw.
    city->RemoveBuildTime(city->GetBuildTimeByTag(TimeType_Build, 0, 3));
    panel->popupAcceView();
    EXPECT_EQ(screen(kTagAccelerayedView), nullptr);
    EXPECT_TRUE(sentCommands().empty());
}

// The record is set but the panel was not bound to an owner. The press is heard and answered with
// an alert, whereas a panel without a record stays silent.
TEST_F(HeaderPanel, AnUpgradePressOnAPanelNeverBoundShowsTheErrorAlert) {
    UpgradeDestructLayer* panel = panelFor(build(3, 1003, 2), false);
    panel->upgradeButton(nullptr);
    EXPECT_EQ(alertText(), "出错啦");
    EXPECT_EQ(screen(kTagUpgradeConfirmLayer), nullptr);
    EXPECT_EQ(alertType(), AlertTypeConfirm);
    EXPECT_EQ(sounds(), std::vector<std::string>{kClick});
}

// Goes through a tap at the button's place on the screen, where most tests call the handler
// directly. It would fail if the button were covered or its touch area lay elsewhere.
TEST_F(HeaderPanel, TheButtonsAnswerTapsWhereTheyAreDrawn) {
    UpgradeDestructLayer* panel = panelFor(build(1, 1001, 3));
    tap(panel->getDestructButton());
    EXPECT_EQ(alertText(), "市政厅不可拆除");
}

// 200 letters do not fit into a width of 100 and have to wrap, so the measured height must exceed
// that of a single letter on one line. The exact heights depend on the font and are left open.
TEST_F(HeaderPanel, TheMeasureIsTheHeightOfTheTextInTheWidth) {
    const int one = UpgradeDestructLayer::StringTextByLabWidth("a", 200, 12);
    EXPECT_GT(one, 0);
    EXPECT_GT(UpgradeDestructLayer::StringTextByLabWidth(std::string(200, 'a'), 100, 12), one);
}

} // namespace
