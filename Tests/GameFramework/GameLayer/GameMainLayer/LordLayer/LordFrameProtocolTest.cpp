// The lord screen against the scripted server behind the socket manager: group 4115 answers count from the
// screen's building to its destruction, and the head icon's question, request and answer.
#include <gtest/gtest.h>

#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordAttr.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace {

using storage_testing::BodyWriter;

class LordFrame : public storage_testing::LordTablesProtocolTest {
protected:
    void SetUp() override {
        LordTablesProtocolTest::SetUp();
        enter();
        lord = hub->GetLordDataManagePointer();
        lord->SetPlayerProperty(OperateType_Set, 5301, 10);
        for (const char* frame : {"EP0.jpg", "EP3.jpg", "EP14002.jpg"}) {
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
    push(4115, 2, removed(1));
    EXPECT_EQ(lord->GetEquipInfo(1), first) << "no lord screen, no lord answers";

    CCLord* screen = open();
    push(4115, 2, removed(1));
    EXPECT_EQ(lord->GetEquipInfo(1), nullptr);
    EXPECT_EQ(screen->getEquipAnswers(), (std::vector<bool>{true}));

    screen->removeFromParentAndCleanup(true);
    tick();
    push(4115, 2, removed(2));
    EXPECT_EQ(lord->GetEquipInfo(2), second) << "one after closing is ignored";
}

TEST_F(LordFrame, TheChosenHeadIsAskedSentOnceAndStoredOnTheAnswer) {
    PlayerInfo own;
    own.playerID = hub->GetPlayID();
    own.headIcon = 3;
    hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
    CCLord* screen = open();
    CCLordAttr* tab = screen->getAttrTab();
    EXPECT_EQ(tab->getAvatar()->getResourceName(), "EP3.jpg");

    screen->initHeadViewAlertView(20);
    EXPECT_EQ(alertText(), "使用当前选定的头像?");
    CustomAlertLayer::sharedInstance()->BtnCancelAction(nullptr);
    EXPECT_TRUE(sentOf(4114).empty()) << "Cancel sends nothing";

    tab->receive_m_imgTmp_Tag("EP14002.jpg", 20);
    screen->initHeadViewAlertView(20);
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    const std::vector<testing_support::SentCommand> sent = sentOf(4114);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 5u);
    EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{20}));
    EXPECT_TRUE(busy());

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

TEST_F(LordFrame, WithoutAnOwnProfileTheIconAnswerStoresNothing) {
    CCLord* screen = open();
    screen->setChosenIcon(7);
    screen->STC_SetPlayerIconSuc();
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(hub->GetPlayID()), nullptr);
    EXPECT_EQ(screen->getAttrTab()->getIconTag(), 7);
}

} // namespace
