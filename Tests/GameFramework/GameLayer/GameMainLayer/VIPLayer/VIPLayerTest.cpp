// The VIP screen: the remaining-time text, the status line, growth and bar of each VIP state, the level icons, the
// activate and claim buttons, the refresh a VIP state answer brings, a claim's outcome, the once-a-second count
// down in the last day, the privilege table from the VIP level list (a short list leaving its cells empty), and its
// gifts, which explain themselves only where the table shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/VIPLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/VIPTableCell.h"
#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/String.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"
#include "Tests/GameFramework/GameClass/Modules/VIP/VIPFixture.h"
#include "Tests/Support/CutOffPoints.h"

namespace vip_testing {
namespace {

using assetbuilder::PlistValue;
using testing_support::bodyOf;
using testing_support::sentCommands;

// Exactly 86400 s still shows as a clock, 24:00:00; one second more switches to days and hours and
// drops the minutes. 18429 s is 5 * 3600 + 7 * 60 + 9. A negative rest, an end already passed,
// shows as zero.
TEST(VIPTime, TheRemainingTimeTakesTheDayFormAboveOneDay) {
    const std::pair<long, const char*> cases[] = {{-5, "00:00:00"},     {0, "00:00:00"},
                                                  {18429, "05:07:09"},  {59, "00:00:59"},
                                                  {86400, "24:00:00"},  {86401, "1天 0小时"},
                                                  {90000, "1天 1小时"}, {172800, "2天 0小时"}};
    for (const auto& c : cases)
        EXPECT_EQ(VIPLayer::ConvertSecondToTime(c.first), c.second) << c.first;
}

// Fixture for the VIP screen and its table cells. Its helpers turn the labels into texts by
// looking at which of two labels is visible, so a test checks both the wording and the choice of
// label in one comparison.
class VIPScreen : public VIPTest {
protected:
    VIPLayer* screen = nullptr;

    // The VIP level list of the language: `rows` rows named "row k" with the values "k.0" … "k.5".
    void levelList(int rows, int values = 6) {
        PlistValue list = PlistValue::array();
        for (int k = 0; k < rows; ++k) {
            PlistValue row = PlistValue::dictionary();
            row.set("Name", PlistValue::string("row " + std::to_string(k)));
            PlistValue texts = PlistValue::array();
            for (int v = 0; v < values; ++v)
                texts.append(PlistValue::string(std::to_string(k) + "." + std::to_string(v)));
            row.set("Values", texts);
            list.append(row);
        }
        // Writing the file is not enough: the local data is loaded again here, and a screen opened
        // before this call would have the old rows.
        assets->write("LocalPlist/vipLevels.plist", list);
        LocalDataManage::GetIntance()->InitLocalDictionary();
    }
    VIPLayer* open() {
        screen = VIPLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, kTagVIPLayer);
        driver->runFor(0.35);
        return screen;
    }
    void close() {
        screen->closeButtonCallBack();
        screen = nullptr;
        driver->frame();
    }
    // A null node counts as not shown, so a button or label the current state does not build needs
    // no separate check.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    // The membership end that many seconds after the server time, as a text of the zone the program runs in.
    std::string endIn(long seconds) const {
        char text[32];
        // Counts from the server time held by the hub and not from the machine's clock, so the
        // rest on the screen comes out the same on any day the test runs.
        CCDate(hub->GetRemoteSystemTime()->time() + seconds).to_str(text, sizeof text);
        return text;
    }
    // The remaining-time text shown, with which label: "day: …" or "last: …".
    std::string rest() const {
        if (shown(screen->getRestLabel())) return "day: " + screen->getRestLabel()->getString();
        if (shown(screen->getLastDayLabel())) return "last: " + screen->getLastDayLabel()->getString();
        return "none";
    }
    std::string stateText() const {
        if (shown(screen->getNeverLabel())) return screen->getNeverLabel()->getString();
        if (shown(screen->getExpiredLabel())) return screen->getExpiredLabel()->getString();
        return "";
    }
};

using VIPRowCell = VIPScreen;

// VIPRowCell is another name for the VIPScreen fixture, which gives the cell its own suite in the
// test report.
TEST_F(VIPRowCell, ACellShowsARowsNameAndValuesKeyedOrListed) {
    engine::RefPtr<VIPTableCell> cell(VIPTableCell::create());
    engine::Dictionary* keyed = engine::Dictionary::create();
    keyed->setObject(engine::String::create("Extra marches"), "Name");
    engine::Dictionary* values = engine::Dictionary::create();
    // Keys 3 and 4 are left out, so the cell has to place values by key: v5 belongs in the sixth
    // column and the gap stays empty.
    for (const char* key : {"0", "1", "2", "5"})
        values->setObject(engine::String::create(std::string("v") + key), key);
    keyed->setObject(values, "Values");
    cell->setContentByStruct(keyed);
    EXPECT_EQ(cell->getNameLabel()->getString(), "Extra marches");
    const char* expected[] = {"v0", "v1", "v2", "", "", "v5"};
    for (int column = 0; column < VIPTableCell::kColumns; ++column)
        EXPECT_EQ(cell->getValueLabel(column)->getString(), expected[column]) << column;

    engine::Dictionary* listed = engine::Dictionary::create();
    engine::Array* texts = engine::Array::create();
    texts->addObject(engine::String::create("a"));
    listed->setObject(texts, "Values");
    // The same cell is filled again, as a table does when it reuses cells: texts of the row before
    // must not remain where the new row has no name or fewer values, nor when there is no row at
    // all.
    cell->setContentByStruct(listed);
    EXPECT_EQ(cell->getNameLabel()->getString(), "");
    EXPECT_EQ(cell->getValueLabel(0)->getString(), "a");
    EXPECT_EQ(cell->getValueLabel(1)->getString(), "");
    cell->setContentByStruct(nullptr);
    EXPECT_EQ(cell->getValueLabel(0)->getString(), "");
}

// The bar is 364 pixels for 1640 points and stops there: 450 points give about 99.9, and 2000
// still give 364. Growth reads 10 a day for a member, -8 for points without a membership and 0
// before any state has arrived.
TEST_F(VIPScreen, EachVIPStateHasItsStatusGrowthBarAndButton) {
    struct Case {
        const char* what;
        bool answered;
        VIPState state;
        const char* badge;
        const char* stateText;
        const char* rest;
        int growth;
        const char* bar;
        float barPixels;
        bool activate, claim, claimEnabled;
    } const cases[] = {
        {"no state yet", false, {}, "", "未开通", "last: 会员剩余时间:00:00:00", 0, "vip_decr.png", 0, true, false,
         false},
        {"points, no membership", true, {0, 450, "", "", 0, 0}, "vip_v3.png", "已到期",
         "last: 会员剩余时间:00:00:00", -8, "vip_decr.png", 450.0f / 1640 * 364, true, false, false},
        {"VIP of level 0", true, {1, 50, "", "+90000", 0, 0}, "vip_v1.png", "",
         "day: 会员剩余时间:1天 1小时", 10, "dwe_idle.png", 50.0f / 1640 * 364, false, true, false},
        {"VIP with a pack to claim", true, {1, 2000, "", "+86400", 0, 0}, "vip_v6.png", "",
         "last: 会员剩余时间:24:00:00", 10, "dwe_idle.png", 364, false, true, true},
        {"VIP whose pack was claimed", true, {1, 2000, "", "+259200", 3, 1}, "vip_v6.png", "",
         "day: 会员剩余时间:3天 0小时", 10, "dwe_idle.png", 364, false, true, false},
    };
    for (const Case& c : cases) {
        // The module outlives the screen and keeps its state; without this a case would start from
        // what the one before left.
        vip->ClearData();
        VIPState answered = c.state;
        // An end such as "+90000" is an offset in seconds, turned into a date only now because it
        // hangs on the server time: 90000 is one day and one hour.
        if (!answered.end.empty() && answered.end[0] == '+') answered.end = endIn(std::stol(answered.end.substr(1)));
        if (c.answered) state(answered);
        open();
        EXPECT_EQ(screen->getBadge() ? screen->getBadge()->getResourceName() : "", c.badge) << c.what;
        EXPECT_EQ(screen->getLevelCaption()->getString(), "当前等级:");
        EXPECT_EQ(stateText(), c.stateText) << c.what;
        EXPECT_EQ(rest(), c.rest) << c.what;
        EXPECT_EQ(screen->getPointsLabel()->getString(), "当前成长积分:" + std::to_string(c.state.points)) << c.what;
        EXPECT_EQ(screen->getSpeedLabel()->getString(), "当前成长速度:" + std::to_string(c.growth) + "/天") << c.what;
        EXPECT_EQ(screen->getBar()->getResourceName(), c.bar) << c.what;
        // Scale times a picture width of 30 gives pixels, so a full bar has a scale of about
        // 12.13.
        EXPECT_NEAR(screen->getBar()->getScaleX() * 30, c.barPixels, 0.01) << c.what;
        EXPECT_EQ(shown(screen->getActivateButton()), c.activate) << c.what;
        EXPECT_EQ(shown(screen->getClaimButton()), c.claim) << c.what;
        if (c.claim) {
            EXPECT_EQ(screen->getClaimButton()->isEnabled(), c.claimEnabled) << c.what;
        }
        close();
    }
}

TEST_F(VIPScreen, TheLevelIconsStandAlongTheBar) {
    open();
    const float x[] = {35, 61, 105, 170, 265, 391};
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(screen->getLevelIcon(level)->getResourceName(), "vip_v" + std::to_string(level) + ".png");
        EXPECT_FLOAT_EQ(screen->getLevelIcon(level)->getPosition().x, x[level - 1]);
        // Odd levels stand above the bar and even ones below, so close neighbours such as those at
        // 35 and 61 do not share a line.
        EXPECT_EQ(screen->getLevelIcon(level)->getPosition().y > screen->getBar()->getPosition().y, level % 2 == 1);
    }
    EXPECT_FLOAT_EQ(screen->getBar()->getPosition().x, 58);
    close();
}

TEST_F(VIPScreen, AStateAnswerRefreshesTheOpenScreen) {
    open();
    EXPECT_EQ(screen->getBadge(), nullptr);
    // The screen was opened before any state, so this answer has to change it in place: badge,
    // label, bar picture and buttons. The server clock stands at 10:00, hence two hours to 12:00.
    state({1, 450, "", "2014-03-05 12:00:00", 0, 0});
    ASSERT_NE(screen->getBadge(), nullptr);
    EXPECT_EQ(screen->getBadge()->getResourceName(), "vip_v3.png");
    EXPECT_EQ(stateText(), "");
    EXPECT_EQ(rest(), "last: 会员剩余时间:02:00:00");
    EXPECT_EQ(screen->getSpeedLabel()->getString(), "当前成长速度:10/天");
    EXPECT_EQ(screen->getBar()->getResourceName(), "dwe_idle.png");
    EXPECT_FALSE(shown(screen->getActivateButton()));
    EXPECT_TRUE(shown(screen->getClaimButton()));
    EXPECT_TRUE(screen->getClaimButton()->isEnabled());

    state({1, 450, "", "2014-03-07 12:00:00", 0, 0});
    EXPECT_EQ(rest(), "day: 会员剩余时间:2天 2小时");
    vip->RefreshVIP();
    // The points are unchanged at 450; the lost membership alone switches the growth to -8 and
    // brings up the expired label.
    state({0, 450, "", "", 0, 0});
    EXPECT_EQ(stateText(), "已到期");
    EXPECT_EQ(screen->getSpeedLabel()->getString(), "当前成长速度:-8/天");
    close();
}

TEST_F(VIPScreen, AClaimReportsItsOutcomeAndDisablesTheButtonOnSuccess) {
    state({1, 150, "", "2014-04-01 00:00:00", 0, 0});
    open();
    testing_support::ShellRecorder::clear();
    screen->vipButtonPressed(screen->getClaimButton());
    const auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4121/3");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& b) { b.WriteInt(1); }));

    // A refusal leaves the button enabled, so the player can try again; it is the granted answer
    // below that disables it.
    answer(4, [](CommandMessage& b) {
        b.WriteUByte(2);
        b.WriteUByte(9);
    });
    EXPECT_EQ(alertText(), "领取失败");
    EXPECT_TRUE(screen->getClaimButton()->isEnabled());
    closeAlert();
    granted(1);
    EXPECT_EQ(alertText(), "VIP礼包领取成功");
    EXPECT_FALSE(screen->getClaimButton()->isEnabled());
    EXPECT_FALSE(busy());
    closeAlert();
    close();
}

TEST_F(VIPScreen, ActivatingOpensTheVIPCardsForGoldOnly) {
    open();
    screen->vipButtonPressed(screen->getActivateButton());
    auto* items = dynamic_cast<UseItemLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagUseItemLayer));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getZOrder(), 99);
    EXPECT_EQ(items->getMenuTouchPriorty(), -138);
    EXPECT_EQ(items->getItemIds(), (std::vector<int>{22107, 22108}));
    EXPECT_TRUE(items->isUseShown());
    EXPECT_TRUE(items->isOnlyGoldBuy());
    // The second press must not open another item layer on top; the pointer comparison shows it is
    // the same object.
    screen->vipButtonPressed(screen->getActivateButton());
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagUseItemLayer), items) << "the open one is used";
    close();
}

TEST_F(VIPScreen, TheLastDayCountsDownEachSecond) {
    state({1, 450, "", "2014-03-05 10:01:40", 0, 0});
    open();
    EXPECT_EQ(rest(), "last: 会员剩余时间:00:01:40");
    driver->runFor(1.0);
    // Called by hand so the result does not hang on whether the scheduled tick fell just inside
    // the second that was run.
    screen->Update();
    EXPECT_EQ(rest(), "last: 会员剩余时间:00:01:39");
    close();
}

TEST_F(VIPScreen, ThePrivilegeTableShowsElevenRowsAndTheGiftPacks) {
    struct Case {
        // A full list, one with two rows and one with three values a row; the last two leave cells
        // the table has to show empty.
        int rows, values;
    } const cases[] = {{11, 6}, {2, 6}, {11, 3}};
    for (const Case& c : cases) {
        levelList(c.rows, c.values);
        open();
        EXPECT_EQ(screen->getTable()->getViewSize().width, 430) << c.rows;
        for (int k = 0; k < VIPLayer::kRows; ++k) {
            std::string expected;
            if (k < c.rows) expected = "row " + std::to_string(k);
            for (int v = 0; v < 6; ++v) {
                // The gift row ignores the list's values and shows goods ids 25110 to 25115. With
                // three values, an ordinary row for k = 1 would read "row 1|1.0|1.1|1.2|||": the
                // separators stay, so an empty cell can be told from an absent column.
                if (k == VIPLayer::kGiftRow)
                    expected += "|" + std::to_string(25110 + v);
                else
                    expected += "|" + (k < c.rows && v < c.values ? std::to_string(k) + "." + std::to_string(v) : "");
            }
            EXPECT_EQ(screen->getRowText(k), expected) << c.rows << " rows, " << c.values << " values, row " << k;
        }
        for (int level = 1; level <= 6; ++level)
            EXPECT_EQ(screen->getGiftTip(level)->getItemID(), 25109 + level);
        close();
    }
}

TEST_F(VIPScreen, EachLevelsColumnStandsUnderItsHeadInsideTheTable) {
    levelList(11, 6);
    open();
    const engine::Rect view = screen->getTable()->getViewRect();
    for (int level = 1; level <= 6; ++level) {
        engine::Node* head = screen->getColumnHead(level);
        // Head and gift may hang under different parents, so both are turned into world
        // coordinates before their x is compared with each other and with the table's rectangle.
        const engine::Point headAt = head->getParent()->convertToWorldSpace(head->getPosition());
        PopupItemButton* gift = screen->getGiftTip(level);
        const engine::Point giftAt = gift->getParent()->convertToWorldSpace(gift->getPosition());
        EXPECT_FLOAT_EQ(giftAt.x, headAt.x) << "level " << level << ": the column's gift stands under its head";
        EXPECT_GE(giftAt.x, view.getMinX()) << "level " << level;
        EXPECT_LE(giftAt.x, view.getMaxX()) << "level " << level << ": the table does not cut the column off";
    }
    close();
}

// The privilege table is taller than its view. At each place of it (as it opens, in the middle, at the end, at the
// top again), a tap on a gift where the table cuts it off explains nothing (as the screen opens the gift row lies
// across the table's lower edge, over the window's bottom margin), and a tap on a shown part explains that gift.
TEST_F(VIPScreen, AGiftExplainsItselfOnlyWhereTheTableShowsIt) {
    levelList(11, 6);
    open();
    engine::ScrollView* table = screen->getTable();
    std::vector<engine::Node*> gifts;
    // Kept in level order, because the check below finds the expected goods id from the index:
    // gift 0 is level 1.
    for (int level = 1; level <= 6; ++level)
        gifts.push_back(screen->getGiftTip(level));
    PopupItemView* popup = PopupItemView::GetsharedInstance();
    // The gifts cut off and shown on the screen at each place.
    const int cutOffs[] = {6, 6, 6, 6}, shownOnes[] = {6, 0, 0, 6};
    int k = 0;
    for (const testing_support::ListPlace& place : testing_support::listPlaces(table)) {
        table->setContentOffset(place.offset);
        // Three steps are handed over: dismissing the popup, tapping a point, and telling whether
        // that gift answered. The dismissal matters because the popup is one shared object and
        // would otherwise still count as showing from an earlier tap.
        const std::vector<testing_support::PartTouch> touches = testing_support::touchEachPart(
            gifts, [popup] { popup->dismissAlertView(); }, [this](const engine::Point& at) { driver->tap(at); },
            [popup](std::size_t gift) {
                // Explaining the gift of its own column.
                return popup->isShowing() && popup->getItemID() == VIPLayer::kFirstGiftGoods + static_cast<int>(gift);
            });
        testing_support::expectOnlyShownPartsAct(touches, place.name);
        // Counting the parts guards against an empty pass: with no touches at all, the check above
        // would have nothing to fail on.
        int cutOff = 0, shown = 0;
        for (const testing_support::PartTouch& t : touches)
            (t.cutOff ? cutOff : shown) += 1;
        EXPECT_EQ(cutOff, cutOffs[k]) << place.name;
        EXPECT_EQ(shown, shownOnes[k]) << place.name;
        ++k;
    }
}

} // namespace
} // namespace vip_testing
