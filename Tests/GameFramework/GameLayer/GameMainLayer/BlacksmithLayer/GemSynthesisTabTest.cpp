// The gem synthesis tab and its batch popup: the places, name, result text and buttons by the gem and the number
// held, the single and the batch request, the success animation and the reload after it; the popup's counts, the
// box's typing rules, the too-large bubble, the full backpack and the sent request that closes it.
#include <gtest/gtest.h>

#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/Scene.h"
#include "Engine/LabelTTF.h"
#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKBatchSyntheticCemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSyntheticGemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabSession.h"

namespace blacksmith_tabs {
namespace {

// Drives the gem tab and its batch popup with goods seeded straight into the storage, calling the
// press handlers directly instead of simulating touches. Outgoing requests are read back from the
// session's record, and server answers are fed to the storage module through handTo, so a test
// plays both ends of the exchange. The tests rest on one rule: four equal gems make one gem of the
// next level, whose id is one higher. Goods are added before the tab opens, and the records of
// requests and sounds are cleared after it opens, so later checks count the test's own presses.
class GemSynthesisTab : public BlacksmithTabSession {
protected:
    BKSyntheticGemLayer* openTab() {
        BKSyntheticGemLayer* tab = addTab<BKSyntheticGemLayer>();
        // Cleared after the tab is built, so that whatever building it recorded cannot be taken
        // for the result of a later press.
        testing_support::ShellRecorder::clear();
        clearSounds();
        return tab;
    }
    // The gem each place shows, 0 for an empty place (top, bottom, left, right).
    static std::vector<int> places(BKSyntheticGemLayer* tab) {
        std::vector<int> ids;
        for (int place = 0; place < BKSyntheticGemLayer::kPlaceCount; ++place)
            ids.push_back(tab->getPlace(place)->getGoodID());
        return ids;
    }
    // The two buttons must agree, so the state of one stands for both. A mismatch is reported here
    // without stopping the test.
    static bool buttonsEnabled(BKSyntheticGemLayer* tab) {
        EXPECT_EQ(tab->getSynthesisButton()->isEnabled(), tab->getBatchButton()->isEnabled());
        return tab->getSynthesisButton()->isEnabled();
    }
    // The expected request body: the gem id, then the number of syntheses, both as shorts. The
    // number counts results, not gems used, so two syntheses of 21011 are written as 21011, 2
    // although they take eight gems.
    static std::vector<unsigned char> gemBody(int id, int count) {
        return bodyOf([&](CommandMessage& m) {
            m.WriteShort(static_cast<short>(id));
            m.WriteShort(static_cast<short>(count));
        });
    }
    // Counts the scene's direct children with the tag. A lookup by tag gives back one node and so
    // could not reveal a second popup; the child array may be null, which counts as zero.
    static int countUnderTag(int tag) {
        int found = 0;
        engine::Array* children = engine::Director::shared()->getRunningScene()->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (children->at<engine::Node>(i)->getTag() == tag) ++found;
        return found;
    }
};

TEST_F(GemSynthesisTab, PlacesNameResultAndButtonsFollowTheGemAndItsCount) {
    // Three gems fill top, left and right and leave the bottom place 0, so nothing can be made.
    // Nine fill all four and announce 21013 as the result. Twelve of 21147 also fill the places,
    // but at the highest level the buttons stay off and the result slot stays 0.
    struct Case {
        int id, held;
        std::vector<int> shown;
        const char* name;
        const char* result;
        bool enabled;
        int resultSlot;
    } cases[] = {
        {21011, 3, {21011, 0, 21011, 21011}, "1级 攻击 宝石", "合成后:\n等级:1→2\n攻击:10→20", false, 0},
        {21012, 9, {21012, 21012, 21012, 21012}, "2级 攻击 宝石", "合成后:\n等级:2→3\n攻击:20→30", true, 21013},
        {21147, 12, {21147, 21147, 21147, 21147}, "7级 统兵 符文", "已达最高等级", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        storage->AddGood(c.id, c.held);
        BKSyntheticGemLayer* tab = openTab();
        EXPECT_EQ(tab->getGrid()->getGoodType(), BKSingleGoods::GOOD_GEM);
        EXPECT_EQ(tab->getGrid()->getCurrentGoods()->getGoodID(), c.id);
        EXPECT_EQ(places(tab), c.shown);
        EXPECT_EQ(tab->getNameLabel()->getString(), c.name);
        EXPECT_EQ(tab->getResultLabel()->getString(), c.result);
        EXPECT_EQ(buttonsEnabled(tab), c.enabled);
        EXPECT_EQ(tab->getResult()->getGoodID(), c.resultSlot);
        // The result slot already knows its gem here but stays hidden; it appears at the end of
        // the success animation.
        EXPECT_FALSE(tab->getResult()->isVisible());
        for (int place = 0; place < BKSyntheticGemLayer::kPlaceCount; ++place)
            EXPECT_EQ(tab->getPlace(place)->getPosition(), BKSyntheticGemLayer::placePoint(place));
        tab->removeFromParentAndCleanup(true);
        // Uses up the whole stack, so the next case's grid opens on its own gem and not on one
        // left from this case.
        storage->UseGood(c.id, c.held);
    }
}

TEST_F(GemSynthesisTab, TheButtonsSendOneSynthesisOrOpenOneBatchPopup) {
    // Eleven gems allow 11 / 4 = 2 syntheses, with three left over. The single button must still
    // ask for 1, while the popup offers 2.
    storage->AddGood(21012, 11);
    BKSyntheticGemLayer* tab = openTab();
    tab->pressSynthetic();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4112/1");
    EXPECT_EQ(sent()[0].body, gemBody(21012, 1));
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});

    tab->pressBatchSynthetic();
    auto* popup = dynamic_cast<BKBatchSyntheticCemView*>(screen(kTagBKBatchSyntheticCemView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 2);
    EXPECT_EQ(popup->getGemId(), 21012);
    EXPECT_EQ(popup->getMostCount(), 2);
    tab->pressBatchSynthetic();
    EXPECT_EQ(countUnderTag(kTagBKBatchSyntheticCemView), 1) << "an open popup is not opened again";
}

// Through the window: the answer applies the synthesis, animates, and the reloaded grid lists the next level.
TEST_F(GemSynthesisTab, TheSuccessAnimatesAndTheReloadPressesTheClampedSlot) {
    BuildStruct* record = smithy();
    // The lone 21011 takes slot 0 and cannot be combined; the four 21021 in slot 1 can. The test
    // therefore has to press slot 1 before the buttons come on.
    storage->AddGood(21011, 1);
    storage->AddGood(21021, 4);
    BlacksmithLayer* window = open<BlacksmithLayer>(kTagBlacksmithLayer, record);
    window->btnTabCallBack(window->getTabButton(2));
    BKSyntheticGemLayer* tab = window->getSynthesisTab();
    tab->getGrid()->slotsOnPage(0).at(1)->pressBTN();
    ASSERT_TRUE(buttonsEnabled(tab));

    // The answer carries a success flag, the gem used and the number of syntheses. One synthesis
    // takes four 21021 and adds one 21022.
    handTo(StorageNetModule::GetsharedInstance(), 4112, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(21021);
        m.WriteShort(1);
    });
    EXPECT_EQ(storage->GetGoodCount(21021), 0);
    EXPECT_EQ(storage->GetGoodCount(21022), 1);
    // The used-up 21021 leaves the list and 21022 moves into index 1, so pressing the same index
    // again selects the new gem.
    EXPECT_EQ(tab->getGrid()->getGoodsList(), (std::vector<int>{21011, 21022}));
    EXPECT_EQ(tab->getGrid()->getCurrentGoods()->getGoodID(), 21022) << "the slot kept its place";
    EXPECT_FALSE(buttonsEnabled(tab)) << "one gem of the next level cannot be combined";
    EXPECT_FALSE(tab->getResult()->isVisible());
    // After 1.1 s the four gems have met in the middle while the result is still hidden. The next
    // wait brings the total to 2.1 s, just past the moment it appears.
    passTime(1.1);
    for (int place = 0; place < BKSyntheticGemLayer::kPlaceCount; ++place)
        EXPECT_EQ(tab->getPlace(place)->getPosition(), BKSyntheticGemLayer::middlePoint()) << place;
    EXPECT_FALSE(tab->getResult()->isVisible());
    passTime(1.0);
    EXPECT_TRUE(tab->getResult()->isVisible()) << "the result shows 2 s after the answer";
}

// A refused synthesis shows its alert and touches neither storage nor tab; an answer with the window closed
// changes only the storage.
TEST_F(GemSynthesisTab, ARefusalChangesNothingAndAClosedWindowOnlyTheModel) {
    storage->AddGood(21021, 8);
    BKSyntheticGemLayer* tab = openTab();
    StorageNetModule* net = StorageNetModule::GetsharedInstance();
    // A refusal is the flag alone, with no gem or number behind it.
    handTo(net, 4112, 2, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_EQ(alertText(), "合成宝石失败");
    closeAlert();
    EXPECT_EQ(storage->GetGoodCount(21021), 8);
    EXPECT_TRUE(buttonsEnabled(tab));
    EXPECT_FALSE(tab->getResult()->isVisible());
    tab->removeFromParentAndCleanup(true);

    // With no tab open the module must still book the answer: two syntheses take all eight 21021
    // and add two 21022.
    handTo(net, 4112, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(21021);
        m.WriteShort(2);
    });
    EXPECT_EQ(storage->GetGoodCount(21021), 0);
    EXPECT_EQ(storage->GetGoodCount(21022), 2);
    EXPECT_EQ(screen(kTagBlacksmithLayer), nullptr);
}

TEST_F(GemSynthesisTab, ThePopupOffersAQuarterOfTheGemsHeld) {
    // The popup is in no scene here, so this reference is what keeps it alive through the test.
    engine::RefPtr<BKBatchSyntheticCemView> popup(BKBatchSyntheticCemView::create());
    popup->initData(21011, 11);
    EXPECT_EQ(popup->getCountLabel()->getString(), "11");
    EXPECT_EQ(popup->getMostLabel()->getString(), "2");
    EXPECT_STREQ(popup->getCountBox()->getText(), "2");
    EXPECT_EQ(popup->getNameLabel()->getString(), "1级 攻击 宝石");
    popup->initData(21147, 40);
    EXPECT_EQ(popup->getNameLabel()->getString(), "7级 统兵 符文");
    popup->initData(21053, 4);
    EXPECT_EQ(popup->getNameLabel()->getString(), "3级 统兵 宝石") << "any other kind is command";
    EXPECT_EQ(popup->getMostCount(), 1);
}

TEST_F(GemSynthesisTab, TheBoxKeepsFourDigitsWithinTheLargestNumber) {
    // The largest number is a quarter of the gems held. With 600 it is 150, so 125 stays; with 11
    // it is 2, so 125 drops to 2. With 40000 it is 10000, and the cut to four digits decides,
    // giving 1234. An empty text and 0 are left alone while typing.
    struct Case {
        int held;
        const char* typed;
        const char* kept;
    } cases[] = {
        {600, "12a5", "125"}, {11, "12a5", "2"}, {40000, "123456", "1234"}, {40000, "x", ""}, {11, "0", "0"},
    };
    engine::RefPtr<BKBatchSyntheticCemView> popup(BKBatchSyntheticCemView::create());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        popup->initData(21011, c.held);
        popup->editBoxTextChanged(popup->getCountBox(), c.typed);
        EXPECT_STREQ(popup->getCountBox()->getText(), c.kept);
    }
    // Relies on the last case having left 0 in the box. Ending the input is what raises 0, or an
    // empty box, to 1.
    popup->editBoxReturn(popup->getCountBox());
    EXPECT_STREQ(popup->getCountBox()->getText(), "1") << "0 ends as 1";
    popup->getCountBox()->setText("");
    popup->editBoxReturn(popup->getCountBox());
    EXPECT_STREQ(popup->getCountBox()->getText(), "1");
}

TEST_F(GemSynthesisTab, ThePopupChecksTheNumberAndTheRoomBeforeSending) {
    auto* popup = BKBatchSyntheticCemView::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 2, kTagBKBatchSyntheticCemView);
    settle();
    EXPECT_EQ(swallowingPriority(popup), "-128");
    storage->AddGood(21011, 11);
    popup->initData(21011, 11);
    testing_support::ShellRecorder::clear();

    // Set directly, the text skips the typing rules, which would have cut 3 down to 2. The press
    // must therefore check the number itself.
    popup->getCountBox()->setText("3");
    popup->BtnUsePressed();
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    EXPECT_TRUE(bubble->isShowing());
    EXPECT_EQ(bubble->getParent(), popup) << "inside the popup";
    EXPECT_EQ(bubble->getZOrder(), BKBatchSyntheticCemView::kBubbleZ);
    EXPECT_EQ(bubble->getPosition(), engine::Point(210, 160));
    EXPECT_EQ(bubble->getLineLabel(0)->getString(), "超过最大可合成数量,请重新输入.");
    bubble->dismissAlertView();
    EXPECT_TRUE(sent().empty());

    // 2 passes the number check, so the full storage is now what holds the request back.
    popup->getCountBox()->setText("2");
    fillStorage();
    popup->BtnUsePressed();
    EXPECT_EQ(alertText(), "背包容量不足,请及时清理或扩充背包容量.");
    EXPECT_TRUE(sent().empty());
    pressAlertOK();
    engine::Node* backpack = screen(kTagBackPackLayer);
    ASSERT_NE(dynamic_cast<BackPackLayer*>(backpack), nullptr);
    EXPECT_EQ(backpack->getZOrder(), 99);
    EXPECT_EQ(screen(kTagBKBatchSyntheticCemView), popup) << "the popup stays open";
    backpack->removeFromParentAndCleanup(true);

    // With one 21012 held, the gem that 21011 turns into, the same press goes through although no
    // room was freed: the result joins an existing stack.
    storage->AddGood(21012, 1);
    popup->BtnUsePressed();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4112/1");
    EXPECT_EQ(sent()[0].body, gemBody(21011, 2));
    // The scene is what holds the popup, so after this the pointer must not be used again.
    settle();
    EXPECT_EQ(screen(kTagBKBatchSyntheticCemView), nullptr) << "a sent request closes the popup";
}

} // namespace
} // namespace blacksmith_tabs
