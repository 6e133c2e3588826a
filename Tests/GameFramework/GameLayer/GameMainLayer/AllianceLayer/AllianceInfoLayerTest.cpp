// Another alliance's popup opened from a row of the alliance list: its labels from the row's copy, its touch
// priorities, the application only from the diplomacy screen without a pending one, the answers' alerts, and a
// close while the answer is out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceListTableCell.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;
using Value = AllianceInfoLayer::Value;

namespace {

// Opens another alliance's popup by pressing a row of the alliance list and follows an application
// from the join button to the alert for its answer. SetUp leaves the player without an alliance,
// and open() builds the diplomacy screen when asked, fills a list cell from the shared row and
// finds the popup in the running scene. The popup, the diplomacy screen and the alliance cache
// work on one pending application, and the cache's delegate shows which of them waits for the next
// answer. Taps reach the popup only while the busy indicator is off, so outstanding readings are
// answered first.
class OtherAlliancePopup : public AllianceScreenSession {
protected:
    void SetUp() override {
        AllianceScreenSession::SetUp();
        answer(2, withResult(1, u32s({kSelf, 0}))); // no alliance of his own
        // The figures differ from one another, so a label filled from the wrong field shows up as
        // a mismatch.
        row.mAID = 44;
        row.mHeadPID = 812;
        row.mName = "Oakshield";
        row.mMemberNum = 17;
        row.mIntroduction = "We hold the ford.";
        row.mLevel = 2;
        row.mConstruction = 350;
        row.mRank = 0;
        // Forgets the traffic of the setup; the tests expect an empty recorder until the join
        // button is pressed.
        clearSent();
    }
    // The diplomacy screen under tag 12, then the popup from a list row.
    AllianceInfoLayer* open(bool withDiplomacy = true) {
        // Without the screen the member stays null, so only tests that open with it may use it.
        if (withDiplomacy) {
            diplomacy = DiplomacyLayer::create();
            addScreen(diplomacy, kTagDiplomacyLayer);
        }
        // The local pointer keeps the cell alive through the press and the settling. The tests
        // read the popup after it has let go, so the popup cannot lean on the cell's data.
        engine::RefPtr<AllianceListTableCell> cell(AllianceListTableCell::create());
        cell->setAllianceInfo(row);
        cell->alliInfoPressed(nullptr);
        settle();
        AllianceInfoLayer* found = nullptr;
        // Looks through the scene's direct children and keeps the last match; null means the press
        // opened no popup.
        for (engine::Object* child : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
            if (auto* popup = dynamic_cast<AllianceInfoLayer*>(child)) found = popup;
        return found;
    }
    std::string value(AllianceInfoLayer* popup, Value v) const { return popup->getValueLabel(v)->getString(); }

    AllianceBasicInfo row;
    DiplomacyLayer* diplomacy = nullptr;
};

TEST_F(OtherAlliancePopup, TheLabelsComeFromTheRowsCopyAndNothingIsAsked) {
    AllianceInfoLayer* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 4);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_EQ(value(popup, Value::Value_Name), "Oakshield");
    // No profile of the host is cached yet, so his id stands in for his name.
    EXPECT_EQ(value(popup, Value::Value_Host), "812");
    EXPECT_EQ(value(popup, Value::Value_Construction), "350");
    EXPECT_EQ(value(popup, Value::Value_Members), "17");
    EXPECT_EQ(value(popup, Value::Value_Level), "2");
    EXPECT_EQ(value(popup, Value::Value_Rank), "0");
    EXPECT_EQ(popup->getIntroduction()->getString(), "We hold the ford.");
    // Not even the unknown host's profile is requested.
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(log->contains("AllianceInfoLayer::setContent end"));

    profile(812, "Maren");
    // The name appears once the profile is cached and the content is set again.
    popup->setContent(row);
    EXPECT_EQ(value(popup, Value::Value_Host), "Maren");
}

TEST_F(OtherAlliancePopup, ItSwallowsAtMinus200WithItsMenuAndIntroductionAtMinus201) {
    AllianceInfoLayer* popup = open();
    engine::TouchDispatcher* touches = engine::Director::shared()->getTouchDispatcher();
    int priority = 0;
    bool swallows = false;
    ASSERT_TRUE(touches->findTargeted(popup, &priority, &swallows));
    // The lower number is served first: the menu and the introduction's scroll at -201 get a touch
    // before the popup swallows it at -200.
    EXPECT_EQ(priority, -200);
    EXPECT_TRUE(swallows);
    auto* menu = dynamic_cast<CCMenuManage*>(popup->getChildByTag(AllianceInfoLayer::kMenuTag));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(touches->findTargeted(menu, &priority, &swallows));
    EXPECT_EQ(priority, -201);
    EXPECT_FALSE(swallows);
    ASSERT_TRUE(touches->findTargeted(popup->getIntroductionScroll(), &priority, &swallows));
    EXPECT_EQ(priority, -201);
    driver->tap(engine::Point(20, 20));
    // The one sound is the click that opened the popup; the tap adds none.
    EXPECT_TRUE(sounds().size() == 1u) << "a touch outside the buttons reaches nothing";
}

TEST_F(OtherAlliancePopup, TheApplicationGoesOutOnlyFromTheDiplomacyScreenWithoutAPendingOne) {
    AllianceInfoLayer* popup = open(false);
    popup->joinButtonCallBack(nullptr);
    EXPECT_TRUE(sent().empty()) << "no diplomacy screen";
    // The first popup goes before the second opens, since open() searches the whole scene and
    // could find the old one.
    popup->removeFromParentAndCleanup(true);

    popup = open();
    cache->mAppliedReqState = 2;
    // A pending application takes both the state and an alliance id. With the same state 2 and an
    // id of 0, as set further down, the application goes out.
    cache->mAppliedAID = 31;
    popup->joinButtonCallBack(nullptr);
    EXPECT_EQ(alertText(), "已经有联盟申请!");
    EXPECT_TRUE(sent().empty());
    closeAlert();

    cache->mAppliedAID = 0;
    popup->joinButtonCallBack(nullptr);
    const SentCommand apply = only(testing_support::sentCommands());
    EXPECT_EQ(apply.name(), "4108/111");
    // The player first, then the alliance of the row.
    EXPECT_EQ(apply.body, testing_support::bodyOf(u32s({kSelf, 44})));
    EXPECT_TRUE(busy());
    EXPECT_EQ(cache->mDelegate, popup);
}

// The error counts only when the result is not 1; it then picks the alert.
struct ApplyAnswer {
    int result, error; // result 1: success
    const char* alert;
};

// Every result but 1 refuses the application, its error choosing the text: the application held stays and
// nothing is asked again; only the success makes the diplomacy screen ask for its application.
TEST_F(OtherAlliancePopup, EachAnswerHasItsAlertAndASuccessReloadsThePendingApplication) {
    AllianceInfoLayer* popup = open();
    // Error 2 gives the same text under results 0 and 2, and {2, 0} shows that an error of 0 does
    // not turn a refusal into a success. The success comes last because it changes the application
    // held, which the check after the loop reads.
    const ApplyAnswer cases[] = {{0, 2, "该联盟已经解散."}, {0, 15, "您退出联盟未满一天,现在不能加入联盟!"},
                                 {0, 7, "申请失败."},       {0, 3, "申请失败."},
                                 {2, 2, "该联盟已经解散."}, {2, 0, "申请失败."},
                                 {255, 255, "申请失败."},   {1, 0, "成功发送申请."}};
    for (const ApplyAnswer& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + "/" + std::to_string(c.error));
        // The diplomacy screen's own reading answered (no application, no invitation): the indicator, which
        // takes every touch, stops.
        answer(18, withResult(1, u32s({kSelf, 0})));
        // The second reading is answered only if it is out; a pass that follows a refusal has
        // nothing left to wait for.
        if (busy()) answer(22, withResult(1, u32s({kSelf, 0})));
        ASSERT_FALSE(busy());
        // Read anew on each pass, so the check below measures this answer alone.
        const int reloads = diplomacy->getAppealReloads();
        // State 2 with no alliance id is held but does not block the button, so a refusal has
        // something it could wrongly clear.
        cache->mAppliedReqState = 2;
        cache->mAppliedAID = 0;
        clearSent();
        // A real touch, which is why the indicator has to be off by now.
        tap(popup->getJoinButton());
        ASSERT_EQ(sent(), std::vector<std::string>{"4108/111"});
        ASSERT_TRUE(busy());
        clearSent();
        if (c.result == 1)
            answer(112, withResult(1, u32s({kSelf, 44})));
        else
            answer(112, refused(static_cast<unsigned char>(c.result), static_cast<unsigned char>(c.error),
                                u32s({kSelf, 44})));
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_EQ(diplomacy->getAppealReloads(), reloads + (c.result == 1 ? 1 : 0));
        if (c.result == 1) {
            // The diplomacy screen asks the cache for its application again and waits for it.
            EXPECT_TRUE(busy());
            // The cache has one delegate, and it passes from the popup to the diplomacy screen for
            // the new reading.
            EXPECT_EQ(cache->mDelegate, diplomacy);
            EXPECT_EQ(sent(), std::vector<std::string>{"4108/17"});
        } else {
            EXPECT_FALSE(busy());
            expectApplicationKept();
        }
        closeAlert();
        settle();
    }
    EXPECT_NE(cache->mAppliedReqState, 2) << "the cache forgot its application";
    EXPECT_EQ(popup->getParent(), static_cast<engine::Node*>(GeneralLayerManager::getInstance()->getCurrScene()))
        << "the popup stays open";
}

TEST_F(OtherAlliancePopup, ClosingWhileTheAnswerIsOutLeavesItWithoutAReceiver) {
    AllianceInfoLayer* popup = open();
    popup->joinButtonCallBack(nullptr);
    ASSERT_EQ(cache->mDelegate, popup);
    popup->closeButtonCallBack(nullptr);
    // The cache must not keep pointing at a closed popup, for the answer below still arrives.
    EXPECT_EQ(cache->mDelegate, nullptr);
    answer(112, withResult(1, u32s({kSelf, 44})));
    EXPECT_EQ(alertText(), "");
}

} // namespace
