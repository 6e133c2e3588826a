// The sky city floor popup: the floor wrap through 1 to the unlocked floor, the enemy mix, the record (won,
// lost, none) and the reward strip with its pictures and tips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SingleBattleDataView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "Tests/Support/CityScreenSession.h"

namespace {

using assetbuilder::PlistValue;

// Copies the child pointers into a vector so that tests can loop over them. A node without a child
// array gives an empty vector.
std::vector<engine::Node*> childrenOf(engine::Node* node) {
    std::vector<engine::Node*> out;
    if (engine::Array* children = node->getChildren())
        for (unsigned i = 0; i < children->count(); ++i) out.push_back(children->at<engine::Node>(i));
    return out;
}

// Builds one floor's battle record. Troop type i was sent 10 * (i + 1) strong and lost i + 1, so
// type 4 reads 50 sent and type 2 reads 3 lost. Each reward id comes with a count of 3. Without
// troops both army lists stay empty, while the result and the rewards are still set.
CChallengeResultData record(short level, bool won, const std::vector<int>& rewards, bool withTroops = true) {
    CChallengeResultData r;
    r.SetLevel(level);
    r.SetResult(won);
    for (int i = 0; withTroops && i < 5; ++i) {
        r.AddFightArmy(Single(i, 10 * (i + 1)));
        r.AddLoseArmy(Single(i, i + 1));
    }
    for (int id : rewards) r.AddRewardObj(Single(id, 3));
    return r;
}

// The popup is a shared instance, not a screen opened for each test. Tests fill the sky city
// records first and then call initData(floor), which rebuilds the popup from them; a record added
// later shows only after another initData.
class SkyCityFloorPopup : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        std::vector<std::string> frames = {"Battle_Win.png", "Battle_Lose.png", "46001.jpg", "56001.jpg",
                                           "goods_bg.png",   "eq_color_6.png",  "petEquipSingleBG.png",
                                           "exp_trans.png",  "page_up_1.png",   "page_down_1.png"};
        for (int k = 1; k <= 10; ++k) frames.push_back("21601_" + std::to_string(k) + ".png");
        for (const std::string& name : frames)
            engine::SpriteFrameCache::shared()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 50, 50)), name);
        PlistValue floors = PlistValue::array();
        // Entry f describes floor f. Floor 2 has only two numbers where the others have five, to
        // show what happens to the labels without a number.
        for (int f = 1; f <= 50; ++f) floors.append(f == 2 ? "10,20" : "30,20,20,15,15");
        assets->write("LocalPlist/ChallengePetMonDes.plist", floors);
        PlistValue pets = PlistValue::dictionary();
        pets.set("46001", PlistValue::dictionary().set("Name", "Green Wolf"));
        assets->write("LocalPlist/PetDes.plist", pets);
        PlistValue describes = PlistValue::dictionary();
        describes.set("26014", PlistValue::dictionary().set("Describe", "The sky city key"));
        assets->write("LocalPlist/ProDescribe.plist", describes);
        LocalDataManage::GetIntance()->InitLocalDictionary();
        enter();
        sky = ChallengeDataModule::GetPetsharedInstance();
        sky->SetCurMaxFloor(7); // unlocked 8
        sky->SetCurChallFloor(8);
        popup = SingleBattleDataView::GetsharedInstance();
    }
    void TearDown() override {
        // The shared popup is destroyed before the base class ends the session, so the next test
        // gets a new one with no labels or strip left from this test.
        SingleBattleDataView::DestroyInstance();
        CityScreenSession::TearDown();
    }
    static std::string text(CCLabelTTFAutoResize* label) { return label->getString(); }

    ChallengeDataModule* sky = nullptr;
    SingleBattleDataView* popup = nullptr;
};

// With 8 unlocked, 9 goes to 1 and 0 goes to 8. The wrap is not modular: -3 also goes to 8, where
// counting back around would give 5. The buttons follow the same rule from either end.
TEST_F(SkyCityFloorPopup, FloorsWrapWithinOneToTheUnlockedFloor) {
    const struct {
        int asked, shown;
    } cases[] = {{9, 1}, {0, 8}, {5, 5}, {-3, 8}};
    for (const auto& c : cases) {
        popup->initData(c.asked);
        EXPECT_EQ(popup->getShownFloor(), c.shown) << c.asked;
        EXPECT_EQ(text(popup->getFloorLabel()), "第" + std::to_string(c.shown) + "关");
    }
    popup->initData(8);
    popup->battleReportButtonCallBack(popup->getNextButton());
    EXPECT_EQ(popup->getShownFloor(), 1);
    popup->battleReportButtonCallBack(popup->getPreviousButton());
    EXPECT_EQ(popup->getShownFloor(), 8);
}

TEST_F(SkyCityFloorPopup, TheEnemyMixFillsOnlyThePiecesPresent) {
    popup->initData(1);
    const char* const first[] = {"30%", "20%", "20%", "15%", "15%"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(text(popup->getRatioLabel(i)), first[i]);
    // Floor 1 is shown first on purpose. Floor 2 rewrites only labels 0 and 1, so label 4 still
    // reads the 15% of floor 1. The order of the two calls is what makes this visible.
    popup->initData(2);
    EXPECT_EQ(text(popup->getRatioLabel(0)), "10%");
    EXPECT_EQ(text(popup->getRatioLabel(1)), "20%");
    EXPECT_EQ(text(popup->getRatioLabel(4)), "15%");
}

TEST_F(SkyCityFloorPopup, TheRecordShowsWinLossOrNothing) {
    sky->AddChallResultData(record(3, true, {26014}));
    sky->AddChallResultData(record(4, false, {}));
    // This record has a result and a reward but no troops, the case between a full record and
    // none.
    sky->AddChallResultData(record(5, true, {26014}, false));
    popup->initData(3);
    EXPECT_TRUE(popup->getResultIcon()->isVisible());
    EXPECT_FALSE(popup->getNoRecordLabel()->isVisible());
    EXPECT_EQ(popup->getResultIcon()->getResourceName(), "Battle_Win.png");
    EXPECT_EQ(text(popup->getSentLabel(4)), "50");
    EXPECT_EQ(text(popup->getLostLabel(2)), "3");
    ASSERT_NE(popup->getRewardStrip(), nullptr);
    popup->initData(4);
    EXPECT_EQ(popup->getResultIcon()->getResourceName(), "Battle_Lose.png");

    // Floor 6 has no record. Coming from a floor with one, the popup must write zeros over the old
    // troop numbers and hide the result icon.
    popup->initData(6);
    EXPECT_TRUE(popup->getNoRecordLabel()->isVisible());
    EXPECT_EQ(text(popup->getNoRecordLabel()), "您当前尚无战斗记录");
    EXPECT_FALSE(popup->getResultIcon()->isVisible());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text(popup->getSentLabel(i)), "0");
        EXPECT_EQ(text(popup->getLostLabel(i)), "0");
    }
    EXPECT_EQ(popup->getRewardStrip(), nullptr);
    unsigned strips = 0;
    // A null getter alone would not show that the earlier strip left the popup, so its children
    // are searched for any scroll view that stayed behind.
    for (engine::Node* child : childrenOf(popup))
        if (dynamic_cast<engine::ScrollView*>(child)) ++strips;
    EXPECT_EQ(strips, 0u);

    popup->initData(5);
    // A record without troops is shown as no record, with the notice in place of the icon, but its
    // reward strip is still built.
    EXPECT_TRUE(popup->getNoRecordLabel()->isVisible());
    EXPECT_FALSE(popup->getResultIcon()->isVisible());
    EXPECT_NE(popup->getRewardStrip(), nullptr);
}

TEST_F(SkyCityFloorPopup, TheRewardStripPlacesEachRewardWithItsPictures) {
    sky->AddChallResultData(record(3, true, {21601, 46001, 56001}));
    popup->initData(3);
    engine::ScrollView* strip = popup->getRewardStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getContentSize(), engine::Size(165, 50));
    EXPECT_EQ(strip->getPosition(), engine::Point(145, 70));
    std::vector<std::string> backs, counts;
    std::vector<float> countXs;
    // Sorts the strip's children by kind: labels give the x of the counts, and sprites at z order
    // 0 are the backgrounds. Sprites at other z orders are passed over.
    for (engine::Node* child : childrenOf(strip->getContainer())) {
        if (auto* label = dynamic_cast<CCLabelTTFAutoResize*>(child)) countXs.push_back(label->getPosition().x);
        else if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && child->getZOrder() == 0) {
            backs.push_back(sprite->getResourceName());
            // The sprite was just added, so size() - 1 is its index, and the three backgrounds
            // must stand at 0, 60 and 120.
            EXPECT_FLOAT_EQ(sprite->getPosition().x, 60 * static_cast<float>(backs.size() - 1));
        }
    }
    EXPECT_EQ(backs, (std::vector<std::string>{"goods_bg.png", "eq_color_6.png", "eq_color_6.png"}));
    // Each count stands 28 to the right of its background: 28, 60 + 28 and 120 + 28.
    EXPECT_EQ(countXs, (std::vector<float>{28, 88, 148}));

    // An eighth reward lies inside the content, never beyond it.
    sky->AddChallResultData(record(4, true, {26014, 26014, 26014, 26014, 26014, 26014, 26014, 26014}));
    popup->initData(4);
    // Three rewards gave a width of 165, or 55 each, but the pictures stand 60 apart. Eight at 55
    // would end at 440; the expected 7 * 60 + 25 = 445 reaches 25 past the start of the last
    // picture at 420.
    EXPECT_FLOAT_EQ(popup->getRewardStrip()->getContentSize().width, 7 * 60 + 25);
}

TEST_F(SkyCityFloorPopup, TipsNameBeastsAndDescribeGoodsInTheSharedBubble) {
    sky->AddChallResultData(record(3, true, {46001, 26014}));
    popup->initData(3);
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    engine::Node* beastTip = engine::Node::create();
    // The tag carries the reward id and is what tells the tip apart: 46001 shows the Name from the
    // pet list, 26014 the Describe text from the goods list.
    beastTip->setTag(46001);
    popup->ShowTipsAction(beastTip);
    EXPECT_EQ(bubble->getParent(), popup);
    EXPECT_EQ(bubble->getZOrder(), 5);
    EXPECT_EQ(bubble->getWrappedLabel()->getString(), "Green Wolf");
    engine::Node* goodsTip = engine::Node::create();
    goodsTip->setTag(26014);
    popup->ShowTipsAction(goodsTip);
    // The same bubble object is read again, so the second tip must replace the first text while
    // the bubble stays on the popup.
    EXPECT_EQ(bubble->getWrappedLabel()->getString(), "The sky city key");
    EXPECT_EQ(bubble->getParent(), popup);
    // The bubble is shared and was attached to this popup. It is taken off, without cleanup,
    // before TearDown destroys its parent.
    bubble->removeFromParentAndCleanup(false);
}

} // namespace
