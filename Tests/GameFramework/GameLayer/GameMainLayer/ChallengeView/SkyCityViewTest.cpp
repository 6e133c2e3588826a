// The sky city entrance: texts of property 1022 and today's counts, entry free, by item or refused, the stage
// buttons against the record, and the plus button's item popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using assetbuilder::PlistValue;

// Fixture for the entrance screen, which decides between a free entry, one paid by item and a
// refusal. The decision rests on the day's counts in sky and on the items in storage, so the tests
// set both through counts and hold before opening the screen.
class SkyCityEntrance : public testing_support::CityScreenSession {
protected:
    // Keeps the base names and adds property 1022, whose three texts appear as the entrance's
    // title, description and rules.
    void addNames(PlistValue& names) const override {
        CityScreenSession::addNames(names);
        names.set("1022", PlistValue::dictionary().set("Name", "Sky City").set("Describe", "Above the clouds").set(
                              "Other", "Climb stage by stage"));
    }
    // Starts each test with one free entry unused, two item entries unused and record 30; tests
    // that need other numbers overwrite them.
    void SetUp() override {
        CityScreenSession::SetUp();
        for (const char* name : {"login_rmp.png", "login_rmp2.png", "exp_p1.png", "exp_p2.png", "SkyDoor1.png",
                                 "SkyDoor2.png", "Sky_button.png", "page_up_1.png", "page_down_1.png"})
            engine::SpriteFrameCache::shared()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 20, 20)), name);
        enter();
        sky = ChallengeDataModule::GetPetsharedInstance();
        storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
        counts(0, 1, 0, 2);
        sky->SetCurMaxFloor(30);
    }
    // Used and allowed entries in pairs: f of F free ones, p of P by item. counts(1, 3, 0, 2)
    // shows as 1/3 and 0/2.
    void counts(int f, int F, int p, int P) {
        sky->SetFreeChallCount(static_cast<short>(f));
        sky->SetMaxFreeChallCount(static_cast<short>(F));
        sky->SetPropChallCount(static_cast<short>(p));
        sky->SetMaxPropChallCount(static_cast<short>(P));
    }
    // Brings the stock of an item to exactly count, whatever the case before left: with 3 held and
    // 1 wanted it uses 2, with 0 held and 4 wanted it adds 4, and an equal count changes nothing.
    void hold(int item, int count) {
        const int held = storage->GetGoodCount(item);
        if (count > held) storage->AddGood(item, count - held);
        if (count < held) storage->UseGood(item, held - count);
    }
    SkyCityView* openEntrance() {
        SkyCityView* entrance = SkyCityView::create();
        addScreen(entrance, kTagSkyCityView);
        settle();
        return entrance;
    }

    ChallengeDataModule* sky = nullptr;
    CStorageDataManage* storage = nullptr;
};

TEST_F(SkyCityEntrance, TheScreenShowsTheSkyCityAndTodaysCounts) {
    // Differs from SetUp's counts, so the labels must come from the data set just before opening.
    counts(1, 3, 0, 2);
    SkyCityView* entrance = openEntrance();
    EXPECT_EQ(entrance->getTitleLabel()->getString(), "Sky City");
    EXPECT_EQ(entrance->getDescribeLabel()->getString(), "Above the clouds");
    EXPECT_EQ(entrance->getRulesLabel()->getString(), "Climb stage by stage");
    EXPECT_EQ(entrance->getFreeLabel()->getString(), "今日免费闯关次数:1/3");
    EXPECT_EQ(entrance->getItemLabel()->getString(), "今日使用道具闯关次数:0/2");
    EXPECT_EQ(entrance->getRecordLabel()->getString(), "最高记录:30");
    // The chosen stage is drawn at 1.25 and the others at 0.85; stage 0 is the choice on opening.
    EXPECT_FLOAT_EQ(entrance->getStageButton(0)->getScale(), 1.25f);
    EXPECT_FLOAT_EQ(entrance->getStageButton(1)->getScale(), 0.85f);
    EXPECT_FLOAT_EQ(entrance->getStageButton(2)->getScale(), 0.85f);
}

// The free entry goes first even with three keys held. Once it is used, one key gives entry by
// item; four of the other item do not replace a missing key; and with 2 of 2 item entries used,
// five keys do not help.
TEST_F(SkyCityEntrance, EntryIsFreeByItemOrRefused) {
    const struct {
        int f, F, p, P, key, towerItem;
        const char* alert;
        bool byItem;
    } cases[] = {
        {0, 1, 0, 2, 3, 0, "", false},
        {1, 1, 0, 2, 1, 0, "", true},
        {1, 1, 0, 2, 0, 4, "您没有足够的道具!", false},
        {1, 1, 2, 2, 5, 0, "您今天闯关的次数已经达到上限!", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.f) + "/" + std::to_string(c.F) + " " + std::to_string(c.p) + "/" +
                     std::to_string(c.P) + " keys " + std::to_string(c.key));
        counts(c.f, c.F, c.p, c.P);
        // Item 26014 is the one that opens the sky city; 26012 is stocked only to show that it
        // does not count here.
        hold(26014, c.key);
        hold(26012, c.towerItem);
        // The other challenge layer has an item mark of its own. It is cleared here and must stay
        // false, since an entry by item is to be marked on the climb screen alone.
        ChallengeActionLayer::GetsharedInstance()->SetEnterProp(false);
        // Puts one old result in the list, so that the empty list after entering proves it was
        // cleared.
        sky->AddChallResultData(CChallengeResultData());
        SkyCityView* entrance = openEntrance();
        clearSounds();
        entrance->enterChallengeButtonCallBack(entrance->getDoorButton());
        EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_FALSE(ChallengeActionLayer::GetsharedInstance()->GetEnterProp());
        // A refused entry leaves the entrance up and opens no climb. Alert and entrance are closed
        // before the next case opens its own.
        if (*c.alert) {
            EXPECT_EQ(screen(kTagSkyCityView), entrance);
            EXPECT_EQ(screen(kTagSkyCityActionView), nullptr);
            closeAlert();
            GeneralLayerManager::getInstance()->closeLayer(entrance, true);
            continue;
        }
        EXPECT_EQ(screen(kTagSkyCityView), nullptr);
        SkyCityActionView* climb = SkyCityActionView::GetInstance();
        ASSERT_NE(climb, nullptr);
        EXPECT_EQ(screen(kTagSkyCityActionView), climb);
        EXPECT_EQ(climb->GetEnterProp(), c.byItem);
        EXPECT_TRUE(sky->GetChallResultDataList().empty());
        // Entering sends nothing, not even by item; the climb screen only carries the mark on.
        EXPECT_TRUE(testing_support::sentCommands().empty());
        // Closes the climb so that the next case's check for a missing climb screen does not find
        // this one.
        GeneralLayerManager::getInstance()->closeLayer(climb, true);
    }
}

// With record 30 stage 1 can be chosen, and stage 2 falls back to 1 with a bubble. With record 0
// both 1 and 2 fall back to 0, so the fall goes to the highest stage allowed and not just one step
// down.
TEST_F(SkyCityEntrance, AStageAboveTheRecordFallsBackWithABubbleAndNothingIsSent) {
    const struct {
        int record, button, chosen;
        bool bubble;
    } cases[] = {{30, 2, 1, true}, {30, 1, 1, false}, {0, 1, 0, true}, {0, 2, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.record) + " button " + std::to_string(c.button));
        sky->SetCurMaxFloor(static_cast<short>(c.record));
        sky->SetCurChallFloor(4);
        SkyCityView* entrance = openEntrance();
        // Drops whatever opening the screen may have recorded, so the check below is about the
        // choice alone.
        testing_support::ShellRecorder::clear();
        entrance->chooseChallengeFloor(entrance->getStageButton(c.button));
        EXPECT_EQ(entrance->getChosenStage(), c.chosen);
        EXPECT_FLOAT_EQ(entrance->getStageButton(c.chosen)->getScale(), 1.25f);
        PopupMessageView* bubble = entrance->getRefusalBubble();
        // No bubble object and a bubble that is not showing both count as no refusal.
        EXPECT_EQ(bubble != nullptr && bubble->isShowing(), c.bubble);
        if (c.bubble) {
            EXPECT_EQ(bubble->getLineLabel(0)->getString(), "不能选择高于玩家闯关最高记录!");
        }
        EXPECT_TRUE(testing_support::sentCommands().empty());
        // The choice lives in the entrance only; the current floor in the data module keeps its 4.
        EXPECT_EQ(sky->GetCurChallFloor(), 4);
        GeneralLayerManager::getInstance()->closeLayer(entrance, true);
    }
}

// The plus button's popup leaves out the use button, as the key is spent by entering and not from
// this popup.
TEST_F(SkyCityEntrance, PlusOffersTheSkyCityKeyForSaleOnly) {
    SkyCityView* entrance = openEntrance();
    entrance->useToolsButtonCallBack(entrance->getPlusButton());
    auto* popup = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_EQ(popup->getMenuTouchPriorty(), -138);
    EXPECT_FALSE(popup->isUseShown());
}

} // namespace
