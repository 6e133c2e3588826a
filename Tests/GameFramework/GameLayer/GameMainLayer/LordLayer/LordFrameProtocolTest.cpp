// The lord screen against the scripted server behind the socket manager: group 4115 answers count from the
// screen's building to its destruction, and the head icon's question, request and answer (an answer landing under
// a later question stores the icon its request carried).
#include <gtest/gtest.h>

#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordAttr.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCScrollAvatar.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"
#include "Tests/Support/QuestionRoad.h"

namespace {

using storage_testing::BodyWriter;

// Fixture for the protocol tests of the lord screen. A test drives the screen by pushing scripted
// answers and reads the result from three places: the hub's data, the screen's attribute tab and
// the list of sent commands.
class LordFrame : public storage_testing::LordTablesProtocolTest {
protected:
    void SetUp() override {
        // The base set-up and enter() come first, because the lord data is then taken from the hub
        // and every test works on that pointer.
        LordTablesProtocolTest::SetUp();
        enter();
        lord = hub->GetLordDataManagePointer();
        lord->SetPlayerProperty(OperateType_Set, 5301, 10);
        // The frames have no texture, just a name and a 20 by 20 rectangle, since the tests
        // compare icons by resource name alone.
        for (const char* frame : {"EP0.jpg", "EP3.jpg", "EP5.jpg", "EP14002.jpg"}) {
            engine::SpriteFrame* made = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 20, 20));
            engine::SpriteFrameCache::shared()->addSpriteFrame(made, frame);
        }
    }
    CCLord* open() {
        CCLord* screen = CCLord::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, kTagCCLord);
        tick();
        return screen;
    }
    // The own profile in the cache, with that head icon.
    void ownProfileWithIcon(int icon) {
        // The record goes in under the hub's own player ID, the key the tests look up afterwards.
        // Call this before open() when the tab should show the icon as soon as it is built.
        PlayerInfo own;
        own.playerID = hub->GetPlayID();
        own.headIcon = icon;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
    }
    // Builds the body of a 4115/2 answer: a result byte of 1, then the slot. The slot is written
    // as one byte, so it has to stay within 0 to 255.
    static BodyWriter removed(int slot) {
        return [slot](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUByte(static_cast<unsigned char>(slot));
        };
    }
    CLordDataManage* lord = nullptr;
};

TEST_F(LordFrame, LordAnswersCountFromTheBuildingToTheDestructor) {
    auto* first = new CEquipInfo(6101, 0);
    auto* second = new CEquipInfo(6202, 0);
    ASSERT_EQ(lord->AddEquipInfo(1, first), 1);
    ASSERT_EQ(lord->AddEquipInfo(2, second), 1);
    // The same bytes are pushed again once the screen is open, so the presence of the screen is
    // the one difference between the two results.
    push(4115, 2, removed(1));
    EXPECT_EQ(lord->GetEquipInfo(1), first) << "no lord screen, no lord answers";

    CCLord* screen = open();
    push(4115, 2, removed(1));
    EXPECT_EQ(lord->GetEquipInfo(1), nullptr);
    // One entry and not two: the answer pushed before the screen existed was never counted.
    EXPECT_EQ(screen->getEquipAnswers(), (std::vector<bool>{true}));

    // The removal and the tick finish the screen before the next push. Slot 2 is used from here on
    // because slot 1 is already empty and could not show that an answer was ignored.
    screen->removeFromParentAndCleanup(true);
    tick();
    push(4115, 2, removed(2));
    EXPECT_EQ(lord->GetEquipInfo(2), second) << "one after closing is ignored";
}

TEST_F(LordFrame, TheChosenHeadIsAskedSentOnceAndStoredOnTheAnswer) {
    ownProfileWithIcon(3);
    CCLord* screen = open();
    CCLordAttr* tab = screen->getAttrTab();
    EXPECT_EQ(tab->getAvatar()->getResourceName(), "EP3.jpg");

    // The question is raised on the screen directly, without the picker.
    screen->initHeadViewAlertView(20);
    EXPECT_EQ(alertText(), "使用当前选定的头像?");
    CustomAlertLayer::sharedInstance()->BtnCancelAction(nullptr);
    EXPECT_TRUE(sentOf(4114).empty()) << "Cancel sends nothing";

    // Gives the tab the frame name and icon number that a touch in the picker would leave there.
    tab->receive_m_imgTmp_Tag("EP14002.jpg", 20);
    screen->initHeadViewAlertView(20);
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    // Exactly one command also proves that the cancelled question left nothing behind to be sent
    // later.
    const std::vector<testing_support::SentCommand> sent = sentOf(4114);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 5u);
    EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{20}));
    EXPECT_TRUE(busy());

    // The request is action 5 and its answer action 6: a result byte, the icon and a string. Until
    // it arrives the indicator keeps running.
    push(4114, 6, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(20);
        m.WriteString("stamp");
    });
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(hub->GetPlayID())->headIcon, 20);
    EXPECT_EQ(tab->getAvatar()->getResourceName(), "EP14002.jpg");
    EXPECT_EQ(tab->getIconTag(), 20);
    EXPECT_FALSE(busy());
}

TEST_F(LordFrame, AnIconAnswerUnderALaterQuestionStoresTheIconItsRequestCarried) {
    ownProfileWithIcon(3);
    CCLord* screen = nullptr;
    CCScrollAvatar* picker = nullptr;
    // Touches a picker cell without the screen's input. The cell is made here and not by the
    // table, so its index has to be set by hand. The icon number is the index plus one: index 19
    // is avatar 20.
    const auto touchAvatar = [&](unsigned int index) {
        engine::RefPtr<engine::TableViewCell> cell(picker->tableCellAtIndex(picker->getTable(), index));
        cell->setIdx(index);
        picker->tableCellTouched(picker->getTable(), cell.get());
    };
    // Avatar 20 chosen and confirmed (4114/5 sent), another answer stopped the indicator, then avatar 5 chosen.
    const auto askSecond = [&] {
        screen = open();
        picker = CCScrollAvatar::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(picker, 10, engine::Node::kInvalidTag);
        picker->setLordAttr(screen->getAttrTab());
        touchAvatar(19);
        // Gives the alert some frames to appear, since the confirmation below is a real tap at the
        // centre of its button.
        driver->runFor(0.2, 0.1);
        CCMenuItemButton* ok = CustomAlertLayer::sharedInstance()->getConfirmButton();
        const engine::Size size = ok->getContentSize();
        driver->tap(ok->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
        driver->runFor(0.4, 0.1);
        ASSERT_EQ(sentOf(4114).size(), 1u);
        push(4116, 2, [](CommandMessage& m) { m.WriteUByte(2); });
        // From here the tab's current choice is 5 while the request for 20 is still unanswered. An
        // answer that took its icon from the current choice would store 5.
        touchAvatar(4);
    };
    const auto firstAnswer = [&] {
        push(4114, 6, [](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUByte(20);
            m.WriteString("stamp");
        });
    };
    const auto storedTwenty = [&] {
        EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(hub->GetPlayID())->headIcon, 20);
        EXPECT_EQ(screen->getAttrTab()->getAvatar()->getResourceName(), "EP14002.jpg");
    };
    // In both rows the answer for 20 belongs to the first request, whatever is then tapped in the
    // second question. Cancel sends nothing more, OK sends a second 4114/5.
    const std::vector<testing_support::QuestionRoad> roads = {
        {"the second question cancelled",
         askSecond,
         "使用当前选定的头像?",
         firstAnswer,
         testing_support::QuestionRoad::Tap::Cancel,
         {},
         storedTwenty},
        {"the second question confirmed",
         askSecond,
         "使用当前选定的头像?",
         firstAnswer,
         testing_support::QuestionRoad::Tap::Ok,
         {"4114/5"},
         [&] {
             // The stored icon is still 20 after OK, because the request for 5 has been sent but
             // not answered.
             storedTwenty();
             EXPECT_EQ(sentOf(4114).at(0).body, (std::vector<unsigned char>{5}));
         }},
    };
    for (const testing_support::QuestionRoad& road : roads) {
        testing_support::runQuestionRoad(road, *driver);
        // Puts the state back for the next row. The picker was given the screen's tab, so it goes
        // before the screen; the icon returns to 3, and the indicator is stopped because the
        // confirmed row leaves its request unanswered.
        picker->removeFromParentAndCleanup(true);
        screen->removeFromParentAndCleanup(true);
        hub->GetPlayerInfoDataPointer()->GetPlayInfo(hub->GetPlayID())->headIcon = 3;
        CustomIndicator::sharedInstance()->StopRunning();
        tick();
    }
}

TEST_F(LordFrame, ARefusedIconChangeNoLongerWaitsForItsAnswer) {
    ownProfileWithIcon(3);
    CCLord* screen = open();
    screen->initHeadViewAlertView(20);
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    // A refusal is the single byte 0, with no icon or string behind it. It has to end the wait for
    // icon 20, or the next answer would be matched to the refused request instead of the one for
    // 5.
    push(4114, 6, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_EQ(alertText(), "修改用户头像失败");
    closeAlert();
    screen->initHeadViewAlertView(5);
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    push(4114, 6, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(5);
        m.WriteString("stamp");
    });
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(hub->GetPlayID())->headIcon, 5);
}

// No profile is added here, so the lookup of the own ID gives null. The success handler is called
// directly: it must not create a record, yet the tab still takes icon 7.
TEST_F(LordFrame, WithoutAnOwnProfileTheIconAnswerStoresNothing) {
    CCLord* screen = open();
    screen->setChosenIcon(7);
    screen->STC_SetPlayerIconSuc();
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(hub->GetPlayID()), nullptr);
    EXPECT_EQ(screen->getAttrTab()->getIconTag(), 7);
}

} // namespace
