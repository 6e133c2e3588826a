// The lord screen: its frame and tabs, the attribute tab's rows, attribute block, bars, point assignment and the
// point-reset items; requests read back by their bytes.
#include <gtest/gtest.h>

#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordAttr.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordEqui.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabSession.h"

namespace blacksmith_tabs {
namespace {

// Drives a real CCLord through its public callbacks and reads the outcome from its labels, node
// positions and the recorded commands. The session base supplies hub and lord, the data the screen
// shows. What a test stores before open() is there while the screen is built; what it changes
// later is followed by a tab switch, ReloadProperty() or AssignPropertySuc() before the label is
// read.
class LordScreen : public BlacksmithTabSession {
protected:
    void SetUp() override {
        BlacksmithTabSession::SetUp();
        // EP0.jpg, EP5.jpg and the two tanlent pictures are compared by name in the row tests, so
        // a renamed picture must change both here and there.
        for (const char* name :
             {"EP0.jpg", "EP5.jpg", "tanlent_attack.png", "tanlent_defend.png", "dwe_idle.png", "exp_slider_cont.png",
              "main_head_new.png", "shop_inside_1.png", "shop_inside_2.png", "close.png", "close2.png"})
            addFrame(name, 20, 20);
    }
    CCLord* open() {
        CCLord* screen = CCLord::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, kTagCCLord);
        // Drops whatever was recorded while the screen was built, so that a test counts only the
        // commands its own presses cause.
        testing_support::ShellRecorder::clear();
        return screen;
    }
    // Files the profile under the hub's own player id, which is what makes the attribute tab take
    // it for the lord's. Call it before open(), because the test that uses it does not reload the
    // tab afterwards.
    void ownProfile(int icon, int camp) {
        PlayerInfo profile;
        profile.playerID = hub->GetPlayID();
        profile.headIcon = icon;
        profile.camp = camp;
        profile.cellX = 12;
        profile.cellY = 34;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&profile);
    }
    // Keeps the 4115 commands in the order they were sent, so other traffic cannot upset a count.
    // The action is not filtered; the caller has to check it.
    std::vector<SentCommand> lordRequests() {
        std::vector<SentCommand> found;
        for (const SentCommand& c : testing_support::sentCommands())
            if (c.cmd == 4115) found.push_back(c);
        return found;
    }
};

TEST_F(LordScreen, TheFrameShowsTitleTabsAndHiddenShare) {
    CCLord* screen = open();
    EXPECT_EQ(screen->getTitleLabel()->getString(), "君主");
    EXPECT_EQ(screen->getCloseButton()->getPosition(), engine::Point(466, 264));
    CCMenuItemButton* attributes = screen->getTabButton(CCLord::kAttributesTab);
    CCMenuItemButton* equipment = screen->getTabButton(CCLord::kEquipmentTab);
    EXPECT_EQ(attributes->getPosition(), engine::Point(71, 230));
    EXPECT_EQ(equipment->getPosition(), engine::Point(151, 230));
    EXPECT_TRUE(attributes->isSelected());
    EXPECT_FALSE(attributes->isEnabled()) << "a selected tab cannot be pressed again";
    EXPECT_TRUE(equipment->isEnabled());
    // Sharing goes with the equipment tab, so its button stays hidden while the attributes are
    // shown.
    EXPECT_FALSE(screen->getShareButton()->isVisible());
    EXPECT_EQ(screen->getShownTab(), screen->getAttrTab());
    EXPECT_EQ(screen->getEquiTab(), nullptr) << "built when first chosen";
}

TEST_F(LordScreen, SwitchingBuildsTheEquipmentTabOnceAndReloadsAttributes) {
    CCLord* screen = open();
    screen->tabCallBack(screen->getTabButton(CCLord::kEquipmentTab));
    CCLordEqui* equipment = screen->getEquiTab();
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(equipment->getPosition(), engine::Point(240, 160));
    EXPECT_TRUE(screen->getShareButton()->isVisible());
    EXPECT_FALSE(screen->getAttrTab()->isVisible());

    // The value changes while the attribute tab is hidden, so the 77 read below can only come from
    // a reload on the way back.
    lord->SetPlayerProperty(OperateType_Set, 5304, 77);
    screen->tabCallBack(screen->getTabButton(CCLord::kAttributesTab));
    // The two tabs are put away differently: the attributes turn invisible, the equipment moves up
    // by 1000, from y 160 to 1160. Its position therefore tells whether it is shown.
    EXPECT_EQ(equipment->getPosition(), engine::Point(240, 1160)) << "moved out of sight";
    EXPECT_FALSE(screen->getShareButton()->isVisible());
    EXPECT_EQ(screen->getAttrTab()->getValueLabel(0)->getString(), "77") << "reloaded on the switch";

    screen->tabCallBack(screen->getTabButton(CCLord::kEquipmentTab));
    EXPECT_EQ(screen->getEquiTab(), equipment) << "the same tab again";
    // No piece of equipment has been picked in this test, so sharing answers with a prompt.
    screen->pressBTNShareEquip();
    ASSERT_NE(CustomAlertLayer::sharedInstance(), nullptr);
    EXPECT_EQ(CustomAlertLayer::sharedInstance()->getMessageLabel()->getString(), "请选择一件装备与大家分享");
    // The screen hands the result on to the equipment tab. Comparing the whole list also catches
    // an answer that is passed on twice.
    screen->DealEquipSuc(true);
    EXPECT_EQ(equipment->getAnswers(), (std::vector<bool>{true}));
}

TEST_F(LordScreen, TheRowsShowTheLordWithoutAProfile) {
    CCLordAttr* tab = open()->getAttrTab();
    EXPECT_EQ(tab->getRowValue(0)->getString(), std::to_string(hub->GetPlayID()));
    EXPECT_EQ(tab->getRowValue(1)->getString(), "Aldric");
    EXPECT_EQ(tab->getRowValue(3)->getString(), "30");
    EXPECT_EQ(tab->getRowValue(5)->getString(), "") << "no coordinates without a profile";
    // With no profile there is no head icon or camp to go by, and the tab falls back to these two
    // pictures.
    EXPECT_EQ(tab->getAvatar()->getResourceName(), "EP0.jpg");
    EXPECT_EQ(tab->getCampIcon()->getResourceName(), "tanlent_attack.png");
}

TEST_F(LordScreen, TheRowsShowTheOwnProfile) {
    // Head icon 5 gives EP5.jpg and camp 2 the defend picture, both different from the fallbacks,
    // so the test fails if the profile is ignored. Cells 12 and 34 join to "12,34".
    ownProfile(5, 2);
    CCLordAttr* tab = open()->getAttrTab();
    EXPECT_EQ(tab->getRowValue(5)->getString(), "12,34");
    EXPECT_EQ(tab->getAvatar()->getResourceName(), "EP5.jpg");
    EXPECT_EQ(tab->getCampIcon()->getResourceName(), "tanlent_defend.png");
}

TEST_F(LordScreen, AddButtonsFollowTheFreePointsAndAPressSendsOnePoint) {
    CCLordAttr* tab = open()->getAttrTab();
    EXPECT_EQ(tab->getLeftPointLabel()->getString(), "剩余点数:0");
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(tab->getAddButton(k)->isVisible()) << k;
    // Calling the callback directly gets past the hidden button and tests the handler's own check
    // of the free points.
    tab->addPointBtnCallBack(tab->getAddButton(2));
    EXPECT_TRUE(lordRequests().empty()) << "no points, nothing sent";

    // Property 5308 holds the free points. The label and the buttons are brought up to date by
    // ReloadProperty().
    lord->SetPlayerProperty(OperateType_Set, 5308, 3);
    tab->ReloadProperty();
    EXPECT_EQ(tab->getLeftPointLabel()->getString(), "剩余点数:3");
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(tab->getAddButton(k)->isVisible()) << k;
    tab->addPointBtnCallBack(tab->getAddButton(2));
    const std::vector<SentCommand> sent = lordRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 5u);
    // The pressed button decides the attribute: index 2 sends 5318. The second short is the
    // amount, 1 even though 3 points are free.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteShort(5318);
                  m.WriteShort(1);
              }));
}

TEST_F(LordScreen, TheBarMaximumGrowsOnceAndNeverShrinks) {
    CCLordAttr* tab = open()->getAttrTab();
    EXPECT_EQ(tab->getBarMaximum(), 1000);
    // 1500 is above the starting maximum of 1000, so the maximum rises to 1800 and the bars are
    // redrawn once. The bar then scales to 3.85 * 1500 / 1800, about 3.21.
    lord->SetPlayerProperty(OperateType_Set, 5305, 1500);
    tab->AssignPropertySuc(5305);
    EXPECT_EQ(tab->getBarMaximum(), 1800);
    EXPECT_EQ(tab->getMaximumRedraws(), 1);
    EXPECT_FLOAT_EQ(tab->getTotalBar(1)->getScaleX(), 3.85f * 1500.0f / 1800.0f);
    // 1700 still fits under 1800, so the maximum and the redraw count must stay as they are.
    lord->SetPlayerProperty(OperateType_Set, 5305, 1700);
    tab->AssignPropertySuc(5305);
    EXPECT_EQ(tab->getBarMaximum(), 1800);
    EXPECT_EQ(tab->getMaximumRedraws(), 1);
    // An answer for a property other than 5305 must leave the second row's 1700 alone.
    tab->AssignPropertySuc(5400);
    EXPECT_EQ(tab->getValueLabel(1)->getString(), "1700");
}

TEST_F(LordScreen, ResetOffersThePointResetItemsAtTheLordPriority) {
    CCLordAttr* tab = open()->getAttrTab();
    tab->changePointBtnCallBack(nullptr);
    auto* popup = dynamic_cast<UseItemLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagUseItemLayer));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItemIds(), (std::vector<int>{23101, 23102, 23103, 23104, 23105}));
    // The second press must find the popup still open under its tag; comparing pointers shows that
    // it was not replaced.
    tab->changePointBtnCallBack(nullptr);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagUseItemLayer), popup) << "reused";
}

} // namespace
} // namespace blacksmith_tabs
