// The tower entry screen: today's attempts and the record as the tower instance holds them, the rules with their
// line breaks, the entry decided by the free and item attempts and the entry items held, the start floor held
// to the record with its refusal bubble, and the plus button offering the entry item for sale.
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
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeBeginLayer.h"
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

// Each test starts from the state set here: no attempts used, one free and two item attempts
// allowed, a record of 15 and start floor 7. The tests change tower and storage directly and read
// the result back from the screen's labels, from these two objects and from the recorded commands.
class ChallengeEntry : public testing_support::CityScreenSession {
protected:
    // The base names go in first and 1013 is added to them, so the rest of the session keeps its
    // own names. The screen's title is expected to be this Name, "Dungeon".
    void addNames(PlistValue& names) const override {
        CityScreenSession::addNames(names);
        names.set("1013", PlistValue::dictionary().set("Name", "Dungeon").set("Describe", "Deep below").set("Other", ""));
    }
    void SetUp() override {
        CityScreenSession::SetUp();
        // The frames have no texture, only a 20 by 20 rectangle, which is enough for a lookup by
        // name and for layout without loading image files.
        for (const char* name : {"login_rmp.png", "login_rmp2.png", "exp_p1.png", "exp_p2.png"})
            engine::SpriteFrameCache::shared()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 20, 20)), name);
        PlistValue rules = PlistValue::array();
        // The doubled backslash puts a backslash and the letter n into the plist, not a line
        // break. The rules label is expected to show a real break, so the test covers the
        // conversion as well as the loading.
        rules.append("Climb\\nfloor by floor");
        assets->write("LocalPlist/ChallengeDescribe.plist", rules);
        LocalDataManage::GetIntance()->InitLocalDictionary();
        enter();
        tower = ChallengeDataModule::GetsharedInstance();
        storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
        counts(0, 1, 0, 2);
        tower->SetCurMaxFloor(15);
        // The start floor is deliberately not 1. Opening the screen must put it back to 1, and a
        // fixture that began at 1 could not show that.
        tower->SetCurChallFloor(7);
    }
    // The order is free used, free allowed, items used, items allowed, so counts(1, 1, 0, 2) means
    // the free attempt is spent and both item attempts remain. The setters take short, hence the
    // casts.
    void counts(int f, int F, int p, int P) {
        tower->SetFreeChallCount(static_cast<short>(f));
        tower->SetMaxFreeChallCount(static_cast<short>(F));
        tower->SetPropChallCount(static_cast<short>(p));
        tower->SetMaxPropChallCount(static_cast<short>(P));
    }
    // Adds the screen under its tag, so that screen(kTagChallengeBeginLayer) can find it, and lets
    // it settle before a test presses anything.
    ChallengeBeginLayer* openEntry() {
        ChallengeBeginLayer* entry = ChallengeBeginLayer::create();
        addScreen(entry, kTagChallengeBeginLayer);
        settle();
        return entry;
    }
    ChallengeDataModule* tower = nullptr;
    CStorageDataManage* storage = nullptr;
};

TEST_F(ChallengeEntry, TheScreenShowsTheAttemptsRecordRulesAndFloorsAndResetsTheStartFloor) {
    ChallengeBeginLayer* entry = openEntry();
    EXPECT_EQ(entry->getTitleLabel()->getString(), "Dungeon");
    EXPECT_EQ(entry->getFreeLabel()->getString(), "今日免费闯楼次数:0/1");
    EXPECT_EQ(entry->getItemLabel()->getString(), "今日使用道具闯楼次数:0/2");
    EXPECT_EQ(entry->getRecordLabel()->getString(), "最高记录:15");
    EXPECT_EQ(entry->getRulesLabel()->getString(), "Climb\nfloor by floor");
    // Scale marks the choice: the chosen button is drawn at 1.45 and the other four at 1.05.
    // Button 0 stands for floor 1, matching the reset start floor.
    EXPECT_FLOAT_EQ(entry->getFloorButton(0)->getScale(), 1.45f);
    for (int r = 1; r < 5; ++r) EXPECT_FLOAT_EQ(entry->getFloorButton(r)->getScale(), 1.05f);
    EXPECT_EQ(tower->GetCurChallFloor(), 1);
    EXPECT_TRUE(testing_support::sentCommands().empty());
}

// The cases follow the order of the decision. A free attempt wins even with 3 items held, so
// byItem stays false. With the free one spent, one item is enough. With none held the alert is
// about items, and at 2/2 the daily limit is reported although 5 items are held.
TEST_F(ChallengeEntry, EntryIsFreeByItemOrRefused) {
    const struct {
        int f, F, p, P, items;
        const char* alert;
        bool byItem;
    } cases[] = {
        {0, 1, 0, 2, 3, "", false},
        {1, 1, 0, 2, 1, "", true},
        {1, 1, 0, 2, 0, "您没有足够的道具!", false},
        {1, 1, 2, 2, 5, "您今天闯楼的次数已经达到上限!", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.f) + "/" + std::to_string(c.F) + " " + std::to_string(c.p) + "/" +
                     std::to_string(c.P) + " items " + std::to_string(c.items));
        counts(c.f, c.F, c.p, c.P);
        // Storage keeps its count from one case to the next, so only the difference is added or
        // used. Going from 3 held to 1 wanted uses 2, and going from 0 to 5 adds 5.
        const int held = storage->GetGoodCount(26012);
        if (c.items > held) storage->AddGood(26012, c.items - held);
        if (c.items < held) storage->UseGood(26012, held - c.items);
        ChallengeActionLayer* old = ChallengeActionLayer::GetsharedInstance();
        // The flag is cleared on the shared climb screen before each press, so a true value left
        // by the item case cannot pass for a result of the next one.
        old->SetEnterProp(false);
        // One old result is put in the list so that both outcomes can be seen: a successful entry
        // must empty the list and a refusal must leave it alone.
        tower->AddChallResultData(CChallengeResultData());
        ChallengeBeginLayer* entry = openEntry();
        entry->enterChallengeButtonCallBack(entry->getEnterButton());
        EXPECT_EQ(alertText(), c.alert);
        if (*c.alert) {
            // A refusal leaves the entry screen open and opens no climb screen. The test therefore
            // closes the alert and the entry screen itself, or they would still be there in the
            // next case.
            EXPECT_EQ(screen(kTagChallengeBeginLayer), entry);
            EXPECT_EQ(screen(kTagChallengeActionLayer), nullptr);
            EXPECT_FALSE(tower->GetChallResultDataList().empty());
            closeAlert();
            GeneralLayerManager::getInstance()->closeLayer(entry, true);
            continue;
        }
        // There is no settle() between the press and this check, so a close that waited for an
        // animation would fail here.
        EXPECT_EQ(screen(kTagChallengeBeginLayer), nullptr) << "closed at once";
        ChallengeActionLayer* climb = ChallengeActionLayer::GetInstance();
        ASSERT_NE(climb, nullptr);
        EXPECT_EQ(screen(kTagChallengeActionLayer), climb);
        EXPECT_EQ(climb->getZOrder(), 2);
        EXPECT_EQ(climb->GetEnterProp(), c.byItem);
        EXPECT_TRUE(tower->GetChallResultDataList().empty());
        EXPECT_TRUE(testing_support::sentCommands().empty());
        GeneralLayerManager::getInstance()->closeLayer(climb, true);
    }
}

TEST_F(ChallengeEntry, AFloorAboveTheRecordFallsBackWithABubble) {
    const struct {
        // Button n starts at floor 10n + 1. With a record of 15, button 2 means floor 21, which is
        // too high, so the choice falls to 11, the highest start within the record. A record of 0
        // counts as 1, so button 3 falls back to floor 1.
        int record, button, chosen;
        bool bubble;
    } cases[] = {{15, 2, 11, true}, {15, 4, 11, true}, {15, 1, 11, false}, {0, 0, 1, false}, {0, 3, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.record) + " button " + std::to_string(c.button));
        tower->SetCurMaxFloor(static_cast<short>(c.record));
        ChallengeBeginLayer* entry = openEntry();
        if (c.record == 0) {
            EXPECT_EQ(entry->getRecordLabel()->getString(), "最高记录:1");
        }
        // Cleared after opening, so the single command counted below can only come from the press.
        testing_support::ShellRecorder::clear();
        entry->chooseChallengeFloor(entry->getFloorButton(c.button));
        EXPECT_EQ(tower->GetCurChallFloor(), c.chosen);
        // Turns the floor back into its button: (11 - 1) / 10 is 1 and (1 - 1) / 10 is 0. After a
        // fallback this is not the pressed button, which must then keep the small scale.
        const int r = (c.chosen - 1) / 10;
        EXPECT_FLOAT_EQ(entry->getFloorButton(r)->getScale(), 1.45f);
        if (r != c.button) {
            EXPECT_FLOAT_EQ(entry->getFloorButton(c.button)->getScale(), 1.05f);
        }
        PopupMessageView* bubble = entry->getRefusalBubble();
        // The bubble may be null when nothing was refused, so the pointer is tested before
        // isShowing() is called.
        EXPECT_EQ(bubble != nullptr && bubble->isShowing(), c.bubble);
        if (c.bubble) {
            EXPECT_EQ(bubble->getParent(), entry);
            EXPECT_EQ(bubble->getLineLabel(0)->getString(), "不能选择高于玩家闯楼最高层数的楼层!");
        }
        const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), "4122/11");
        // The floor travels as four bytes with the lowest first, so 11 is 11, 0, 0, 0. The command
        // goes out after a fallback too, and carries the corrected floor instead of the pressed
        // one.
        EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{static_cast<unsigned char>(c.chosen), 0, 0, 0}));
        GeneralLayerManager::getInstance()->closeLayer(entry, true);
    }
}

TEST_F(ChallengeEntry, PlusOffersTheEntryItemForSaleOnly) {
    ChallengeBeginLayer* entry = openEntry();
    entry->useToolsButtonCallBack(entry->getPlusButton());
    auto* popup = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 99);
    EXPECT_EQ(popup->getMenuTouchPriorty(), -138);
    // The popup opened from here must not show its use choice; the button only leads to buying.
    EXPECT_FALSE(popup->isUseShown());
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
}

} // namespace
