/*
 * Chat links are comma-separated lists behind two slash-separated pieces, and the tests here feed
 * them to the controller and look at what appears on an otherwise empty scene. A well-formed link
 * must open one pet screen filled from the list, and a later link must reuse that screen. A
 * malformed one must leave the scene without children.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetSummonSingleShow.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/GamePlayer/GamePlayerTestSupport.h"

namespace {

class ChatLinkTest : public ControllerTest {
protected:
    engine::Scene* scene = nullptr;
    void SetUp() override {
        ControllerTest::SetUp();
        scene = runCurrentScene();
    }
    PetSummonSingleShow* petShow() const {
        return dynamic_cast<PetSummonSingleShow*>(scene->getChildByTag(kTagPetSummonSingleShow));
    }
};

TEST_F(ChatLinkTest, APetLinkShowsTheBeastItDescribes) {
    // The list holds the pet's two-part id, then three groups that each start with their count: 1
    // property (5501 = 10), 1 layer entry (40101 = 7) and 1 talent. The talent's 150 is in
    // hundredths and reads as 1.5.
    player->ChatTipOut("ShowPetInfo/x/47001,3,1,5501,10,1,40101,7,1,3001,150");
    player->schudleUpdates(kTick);
    EXPECT_TRUE(log->hasLine("=========ChatTipOut,info=ShowPetInfo/x/47001,3,1,5501,10,1,40101,7,1,3001,150"));
    PetSummonSingleShow* show = petShow();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->getZOrder(), 99);
    EXPECT_TRUE(show->AreButtonsHidden());
    EXPECT_EQ(show->GetShowStyle(), 1);
    const CPetData* pet = show->GetPetData();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getPetID(), ObjectID(47001, 3));
    EXPECT_DOUBLE_EQ(pet->GetPlayerProperty(5501), 10);
    EXPECT_EQ(pet->GetLayerPropertyList(1), (std::map<int, int>{{40101, 7}}));
    EXPECT_FLOAT_EQ(pet->GetTalnetPropertyValue(3001), 1.5f);
    // A second link goes to the open screen.
    player->ChatTipOutPrivate("ShowPetInfo/x/47002,4,0,0,0");
    EXPECT_EQ(petShow(), show);
    EXPECT_EQ(show->GetPetData()->getPetID(), ObjectID(47002, 4));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(ChatLinkTest, LinksThatSayTooLittleOrAnnounceMoreThanTheyHoldShowNothing) {
    const char* links[] = {
        "ShowPetInfo/x",                                // two pieces
        "ShowPetInfo/x/",                               // an empty list
        "Unknown/x/47001,3,0,0,0",                      // an unknown first piece
        "ShowPetInfo/x/30001,1",                        // a kind that has no tip
        "ShowPetInfo/x/47001,3,2,5501,10",              // two properties announced, one given
        "ShowPetInfo/x/47001,3,2147483647,5501,10,0,0", // a hostile count
        "ShowPetInfo/x/47001,3,-1,0,0",                 // a negative count
        "ShowPetInfo/x/47001,3,0,0,1,3001",             // a talent without its value
    };
    for (const char* link : links) {
        // The links share one scene, so a screen opened by any of them would stay and fail the
        // count.
        player->ChatTipOutPrivate(link);
        EXPECT_EQ(scene->getChildrenCount(), 0u) << link;
    }
}

} // namespace
