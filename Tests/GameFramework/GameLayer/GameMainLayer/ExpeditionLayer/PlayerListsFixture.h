// The player lists of the expedition screens: the window open in the fixture city, the own profile at (0, 0)
// with no march bonus, alliance levels whose support limit is 3, foes and wars seeded in the relations, and
// the profile answer as the queue receives it.
#pragma once

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/TableView.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/PlayerTargetCell.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionFixture.h"

namespace expedition_testing {

// The text of a button's title. A null button, or a title that is no LabelTTF, gives the empty
// string, so a wrong button shows up as a failed comparison and not as a crash.
inline std::string titleOf(CCMenuItemButton* button) {
    auto* label = button ? dynamic_cast<engine::LabelTTF*>(button->getTitle()) : nullptr;
    return label ? label->getString() : "";
}

// Adds to the expedition session what the player lists need: an alliance level table, button and
// line pictures, empty relations and a plain own profile. Tests seed relations, profiles and the
// alliance through its helpers, then reload a list so that the rows are built from them.
class PlayerListSession : public ExpeditionSession {
protected:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = ExpeditionSession::extraTables();
        // The column names form one string across the three literals, so the space at the end of a
        // literal keeps two names apart. A row gives its values in that order: Dispatch is the
        // tenth, 3 for level 1 and 5 for level 2, and MMax the seventh, 10 for both.
        assetbuilder::ConfigTable levels("L_AllianceLevelData", "AllianceLevel Construction WelfareCC WelfareGE "
                                                                "WFProperty RAddRate MMax CntrCost TradeCityNum "
                                                                "Dispatch LordRank");
        levels.row({1, 0, 0, 0, 0, 0, 10, 0, 0, 3, 0}).row({2, 0, 0, 0, 0, 0, 10, 0, 0, 5, 0});
        tables.push_back(levels);
        return tables;
    }
    void SetUp() override {
        // The base comes first: it sets up the hub and the lord data that the lines below use.
        ExpeditionSession::SetUp();
        addFrame("exp_sbutton.png", 40, 20);
        addFrame("exp_sbutton2.png", 40, 20);
        addFrame("exp_sbutton_gray.png", 40, 20);
        addFrame("exp_line.png", 20, 2);
        relations = hub->GetPlayMilitaryRelationPointer();
        // Needs the pointer fetched just above.
        clearRelations();
        profile(kPlayer, "Me", 0, 0);
        lord->SetPlayerProperty(OperateType_Set, 5260, 0);
        ownState(0);
    }
    void TearDown() override {
        // A row may still be registered as delegate when a test ends. It is withdrawn before the
        // base takes the screens down, so that the queue keeps no pointer to a row about to go.
        // Without a queue there is nothing to withdraw.
        if (PlayerInfoQueueDataManage* queue = queue1()) queue->setDelegate(nullptr);
        ExpeditionSession::TearDown();
    }

    // Three calls, since battles, foes and wars declared on the player are cleared separately.
    // Tests that loop over relations call it per case, or a war of the case before would still
    // count.
    void clearRelations() {
        relations->ClearAllData();
        relations->ClearEnemyList();
        relations->ClearAllPassivityBattle();
    }
    void ownState(int state) { hub->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5020, state); }
    void foe(int id, const char* name, int x, int y, int level, int protection = 0) {
        profile(id, name, x, y, protection);
        // The level is written into the stored profile, so profile() has to have stored it first;
        // the pointer is used unchecked.
        hub->GetPlayerInfoDataPointer()->GetPlayInfo(id)->level = level;
    }
    // The player in the own alliance of the given level (0: no alliance).
    void ownAlliance(int level, const std::vector<unsigned int>& members = {}) {
        AllianceInfo info;
        // Level 0 leaves the alliance id and the head at 0; with another level the own player is
        // the head.
        info.mAID = level ? 4321 : 0;
        info.mLevel = level;
        info.mHeadPID = level ? kPlayer : 0;
        info.mMemberIDs = members;
        CAllianceInfoDataManage::GetIntance()->SetAInfo(info);
    }
    static PlayerInfoQueueDataManage* queue1() {
        return PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate);
    }
    // The profile answer stored: the queue tells its delegate.
    static void profilesArrive() {
        // Stands for the end of the network answer: no message is parsed, the queue is only told
        // that its data is complete, and it then calls the delegate registered at that moment, if
        // there is one.
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)
            ->PlayerInfoDataInitComplete();
    }
    // The body of a profile request: the count, then the ids. For {700} that is the ints 1 and
    // 700.
    static std::vector<unsigned char> idsBody(const std::vector<int>& ids) {
        return bodyOf([&](CommandMessage& m) {
            m.WriteInt(static_cast<int>(ids.size()));
            for (int id : ids)
                m.WriteInt(id);
        });
    }
    // Null for a missing table, and also for a cell of another type, so callers test the result
    // before they use it.
    template <class Row> static Row* row(engine::TableView* table, unsigned int index) {
        return table ? dynamic_cast<Row*>(table->cellAtIndex(index)) : nullptr;
    }
    static UseItemLayer* spyPopup() { return dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer)); }
    // Presses scout and checks the popup it opens or reuses.
    void checkScout(PlayerTargetCell* cell, int playerId) {
        // The callback is called directly with the row's own button, without a touch.
        cell->scoutButtonCallBack(cell->getScoutButton());
        UseItemLayer* popup = spyPopup();
        // A fatal check in a helper leaves only the helper; the calling test goes on after it.
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getZOrder(), 99);
        EXPECT_EQ(popup->getMenuTouchPriorty(), -138);
        EXPECT_TRUE(popup->isMenuTouchSwallow());
        EXPECT_EQ(popup->getSpyID(), playerId);
        EXPECT_EQ(popup->getItemIds(), (std::vector<int>{24105, 24106, 24107, 24108}));
        EXPECT_TRUE(popup->isUseShown());
    }
    // Counts the scene's direct children with the popup's tag. A lookup by tag yields a single
    // layer and could not show that a second one was opened.
    int popupCount() const {
        int count = 0;
        for (engine::Object* child : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
            count += static_cast<engine::Node*>(child)->getTag() == kTagUseItemLayer;
        return count;
    }

    CPlayMilitaryRelation* relations = nullptr;
};

} // namespace expedition_testing
