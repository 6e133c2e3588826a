// The blacksmith window while an answer that an earlier tap asked for lands under a question, a chooser or a
// popup: the purchase question after the offer was renewed or shortened, the sale and decomposition questions
// after the piece or another one was sold, the gem chooser after its piece was sold, the batch synthesis after a
// synthesis spent gems, and the window whose building was demolished. What acts, acts on what it asked about, or
// on nothing when that is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKBatchSyntheticCemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKDecomposeView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSInsertGem.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSelectGem.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSyntheticGemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BSKsaleEquipView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Engine/EditBox.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabSession.h"
#include "Tests/Support/QuestionRoad.h"

namespace blacksmith_tabs {
namespace {

using testing_support::QuestionRoad;

using Gems = std::initializer_list<std::pair<int, int>>;

class AnswersMeanwhile : public BlacksmithTabSession {
protected:
    void SetUp() override {
        BlacksmithTabSession::SetUp();
        config->SetSingleKeyProperty(7201, {{5005, 500}, {5219, 10}});
        hub->SetRemoteSystemTime("2026-12-28 12:30:00");
        hub->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5005, 100000);
        // The top bar greets the lord's level 30 with its popup, which would take the taps.
        nextGameSecond();
        if (engine::Node* greeting = screen(kTagLevelUpView)) greeting->removeFromParentAndCleanup(true);
    }
    // A fresh start for a road: no window, no popup, an empty backpack with the pieces, the smithy on site 9 and
    // the window opened for it as the city opens it, the offer answered.
    BlacksmithLayer* openWindow(std::initializer_list<int> offer, std::initializer_list<CEquipInfo> pieces = {}) {
        for (int tag : {kTagBlacksmithLayer, kTagBatchSaleView, kTagBKBatchSyntheticCemView})
            if (engine::Node* open = screen(tag)) open->removeFromParentAndCleanup(true);
        storage->ClearData();
        for (const CEquipInfo& piece : pieces)
            storage->AddEquipFromNPC(new CEquipInfo(piece));
        storage->refreshEquipCategory();
        window = open<BlacksmithLayer>(kTagBlacksmithLayer, smithy());
        answerOffer(offer);
        testing_support::ShellRecorder::clear();
        return window;
    }
    static CEquipInfo piece(int id, int level, Gems gems = {}) {
        CEquipInfo made(id, level);
        for (const auto& gem : gems)
            made.AddGem(gem.first, gem.second);
        return made;
    }
    // The city's and the storage's answers, through the socket.
    void answerOffer(std::initializer_list<int> ids) {
        deliver(4104, 69, [&](CommandMessage& m) {
            m.WriteString("2026-12-28 12:00:00");
            m.WriteInt(static_cast<int>(ids.size()));
            for (int id : ids)
                m.WriteInt(id);
        });
        tick();
    }
    void answerPurchase(int id) {
        deliver(4104, 73, [id](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(id);
            m.WriteInt(500);
        });
        tick();
    }
    void answerSale(int id, int level, Gems gems) {
        deliver(4112, 8, [&](CommandMessage& m) {
            m.WriteUByte(1);
            describe(m, id, level, gems);
            m.WriteInt(300);
            m.WriteInt(1);
        });
        tick();
    }
    void answerSynthesis(int gem, int count) {
        deliver(4112, 2, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteShort(static_cast<short>(gem));
            m.WriteShort(static_cast<short>(count));
        });
        tick();
    }
    // Taps as the player makes them.
    void tapSlot(BKScrollLayer* grid, int index) {
        tap(grid->slotsOnPage(grid->getCurrentPage()).at(static_cast<std::size_t>(index))->getButton());
    }
    void tapTab(int tab) { tap(window->getTabButton(tab)); }
    void confirm() {
        settle();
        tap(CustomAlertLayer::sharedInstance()->getConfirmButton());
        settle();
    }
    // The sale of the sale tab's selected piece with gems, through its question and the batch sale popup.
    void sellSelectedWithGems() {
        tap(window->getSaleTab()->getActionButton());
        confirm();
        auto* popup = dynamic_cast<BatchSaleView*>(screen(kTagBatchSaleView));
        ASSERT_NE(popup, nullptr);
        popup->BtnSellPressed();
        ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4112/7"});
        testing_support::ShellRecorder::clear();
        anotherAnswerStopsTheIndicator();
    }
    static std::vector<std::string> sentCommandNames() { return testing_support::sentCommandNames(); }
    static BatchSaleView* salePopup() { return dynamic_cast<BatchSaleView*>(screen(kTagBatchSaleView)); }
    static std::vector<unsigned char> idBody(int id) {
        return bodyOf([id](CommandMessage& m) { m.WriteInt(id); });
    }

    BlacksmithLayer* window = nullptr;
};

TEST_F(AnswersMeanwhile, AQuestionActsOnWhatItAskedAbout) {
    const std::vector<QuestionRoad> roads = {
        {"the purchase, the renewed offer no longer holding the asked piece",
         [this] {
             openWindow({7201, 7401});
             // The renewal is due: the countdown asks for the offer.
             hub->SetRemoteSystemTime("2026-12-28 13:00:00");
             nextGameSecond();
             const std::vector<std::string> asked = sentCommandNames();
             ASSERT_FALSE(asked.empty());
             ASSERT_EQ(asked.back(), "4104/68");
             anotherAnswerStopsTheIndicator();
             tapSlot(window->getSaleTab()->getOfferGrid(), 1);
             tap(window->getSaleTab()->getActionButton());
         },
         "确定购买装备?",
         [this] { answerOffer({7501}); },
         QuestionRoad::Tap::Ok,
         {},
         [this] { EXPECT_TRUE(log->contains("BSKsaleEquipView::BuyEquip: offer 7401 is gone, nothing sent")); }},
        {"the purchase, an earlier purchase's answer moving the asked piece up",
         [this] {
             BSKsaleEquipView* sale = openWindow({7201, 7401, 7501})->getSaleTab();
             tapSlot(sale->getOfferGrid(), 0);
             tap(sale->getActionButton());
             confirm();
             ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4104/72"});
             anotherAnswerStopsTheIndicator();
             tapSlot(sale->getOfferGrid(), 1);
             tap(sale->getActionButton());
         },
         "确定购买装备?",
         [this] { answerPurchase(7201); },
         QuestionRoad::Tap::Ok,
         {"4104/72"},
         [this] { EXPECT_EQ(sent().at(0).body, idBody(7401)); }},
        {"the sale of a piece with gems, an earlier sale's answer taking the piece before it",
         [this] {
             BSKsaleEquipView* sale =
                 openWindow({7201}, {piece(7401, 1), piece(8101, 1, {{0, 21012}}), piece(8201, 1)})->getSaleTab();
             tapSlot(sale->getOwnGrid(), 0);
             tap(sale->getActionButton());
             ASSERT_NE(salePopup(), nullptr) << "no gems: no question";
             salePopup()->BtnSellPressed();
             anotherAnswerStopsTheIndicator();
             tapSlot(sale->getOwnGrid(), 1);
             tap(sale->getActionButton());
         },
         "宝石将丢失,确定出售?",
         [this] { answerSale(7401, 1, {}); },
         QuestionRoad::Tap::Ok,
         {},
         [] {
             ASSERT_NE(salePopup(), nullptr);
             EXPECT_EQ(salePopup()->getGoodsId(), 8101);
             EXPECT_EQ(salePopup()->getHeldCount(), 1);
         }},
        {"the sale of a piece with gems, an earlier sale's answer taking that very piece",
         [this] {
             BSKsaleEquipView* sale =
                 openWindow({7201}, {piece(7401, 1), piece(8101, 1, {{0, 21012}}), piece(8201, 1)})->getSaleTab();
             tapSlot(sale->getOwnGrid(), 1);
             sellSelectedWithGems();
             tapSlot(sale->getOwnGrid(), 1);
             tap(sale->getActionButton());
         },
         "宝石将丢失,确定出售?",
         [this] {
             answerSale(8101, 1, {{0, 21012}});
         },
         QuestionRoad::Tap::Ok,
         {},
         [this] {
             EXPECT_EQ(salePopup(), nullptr);
             EXPECT_TRUE(log->contains("BSKsaleEquipView::commitSellCallBack: piece 8101 Lv1 is gone, nothing sold"));
         }},
        {"the decomposition of a piece with gems, the sale of that piece answered",
         [this] {
             openWindow({7201}, {piece(7401, 1), piece(8101, 1, {{0, 21012}}), piece(8201, 1)});
             tapSlot(window->getSaleTab()->getOwnGrid(), 1);
             sellSelectedWithGems();
             tapTab(BlacksmithLayer::kDecomposeTab);
             tapSlot(window->getDecomposeTab()->getGrid(), 1);
             tap(window->getDecomposeTab()->getDecomposeButton());
         },
         "装备含有宝石,是否分解?",
         [this] {
             answerSale(8101, 1, {{0, 21012}});
         },
         QuestionRoad::Tap::Ok,
         {},
         [this] {
             EXPECT_TRUE(log->contains("BKDecomposeView::DecomposeOK: piece 8101 Lv1 is gone, nothing sent"));
             ASSERT_NE(window->getDecomposeTab()->selectedEquip(), nullptr);
             EXPECT_EQ(window->getDecomposeTab()->selectedEquip()->GetEquipID(), 8201) << "the grid lists what is left";
         }},
    };
    for (const QuestionRoad& road : roads)
        testing_support::runQuestionRoad(road, *driver);
}

// The gem chooser keeps the piece it was opened for: sold meanwhile, its inlay sends nothing and the chooser
// closes; the tab then shows what is left, and the chooser opened for the piece now selected inlays into it.
TEST_F(AnswersMeanwhile, TheGemChooserInlaysIntoItsPieceOrNothing) {
    openWindow({7201}, {piece(7401, 1), piece(8101, 1, {{0, 21012}}), piece(8201, 1)});
    storage->AddGood(21031, 2);
    tapSlot(window->getSaleTab()->getOwnGrid(), 1);
    sellSelectedWithGems();
    tapTab(BlacksmithLayer::kInlayTab);
    BKSInsertGem* inlay = window->getInlayTab();
    tapSlot(inlay->getGrid(), 1);
    tap(inlay->getHoleButton(1));
    engine::RefPtr<BKSelectGem> chooser(childOf<BKSelectGem>(inlay));
    ASSERT_NE(chooser.get(), nullptr);
    settle();
    answerSale(8101, 1, {{0, 21012}});
    testing_support::ShellRecorder::clear();
    tap(chooser->getInlayButton());
    EXPECT_EQ(chooser->getParent(), nullptr) << "closed";
    EXPECT_TRUE(sentCommandNames().empty());
    EXPECT_TRUE(log->contains("BKSInsertGem::AddGemByPos: piece 8101 Lv1 is gone, nothing sent"));

    ASSERT_NE(inlay->selectedEquip(), nullptr);
    EXPECT_EQ(inlay->selectedEquip()->GetEquipID(), 8201) << "the grid lists what is left";
    tap(inlay->getHoleButton(1));
    chooser.reset(childOf<BKSelectGem>(inlay));
    ASSERT_NE(chooser.get(), nullptr);
    settle();
    tap(chooser->getInlayButton());
    ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4112/18"});
    EXPECT_EQ(sent().at(0).body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(8201);
                  m.WriteUByte(1);
                  m.WriteUByte(2);
                  m.WriteUByte(1);
                  m.WriteShort(21031);
                  m.WriteUByte(0);
                  m.WriteShort(0);
                  m.WriteUByte(0);
              }));
}

// The batch synthesis counts the gems again when it is pressed: a synthesis answered meanwhile lowers the largest
// number, and a count above it is refused with the bubble and nothing sent; one within it is sent.
TEST_F(AnswersMeanwhile, TheBatchSynthesisCountsTheGemsHeldWhenPressed) {
    openWindow({7201});
    storage->AddGood(21011, 8);
    tapTab(BlacksmithLayer::kSynthesisTab);
    BKSyntheticGemLayer* synthesis = window->getSynthesisTab();
    tapSlot(synthesis->getGrid(), 0);
    tap(synthesis->getSynthesisButton());
    ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4112/1"});
    anotherAnswerStopsTheIndicator();
    tap(synthesis->getBatchButton());
    auto* popup = dynamic_cast<BKBatchSyntheticCemView*>(screen(kTagBKBatchSyntheticCemView));
    ASSERT_NE(popup, nullptr);
    settle();
    ASSERT_EQ(popup->getMostCount(), 2);
    answerSynthesis(21011, 1);
    ASSERT_EQ(storage->GetGoodCount(21011), 4);
    testing_support::ShellRecorder::clear();

    tap(popup->getSynthesisButton());
    EXPECT_TRUE(sentCommandNames().empty());
    EXPECT_TRUE(PopupMessageView::GetsharedInstance()->isShowing());
    EXPECT_EQ(popup->getMostCount(), 1);
    EXPECT_EQ(popup->getMostLabel()->getString(), "1");
    EXPECT_EQ(popup->getCountLabel()->getString(), "4");
    PopupMessageView::GetsharedInstance()->dismissAlertView();

    popup->getCountBox()->setText("1");
    tap(popup->getSynthesisButton());
    ASSERT_EQ(sentCommandNames(), std::vector<std::string>{"4112/1"});
    EXPECT_EQ(sent().at(0).body, bodyOf([](CommandMessage& m) {
                  m.WriteShort(21011);
                  m.WriteShort(1);
              }));
}

// A demolition asked for before the window opened lands while it is open: the window, counting the renewal down
// each second while the smithy stands, closes at the next game second, before its header panel reads the deleted
// record.
TEST_F(AnswersMeanwhile, TheWindowClosesOnceItsBuildingIsDemolished) {
    demolitionLandsUnder(9, [this] {
        openWindow({7201});
        nextGameSecond();
        const std::string shown = window->getSaleTab()->getCountdownLabel()->getString();
        EXPECT_NE(shown.find("后刷新"), std::string::npos) << "refreshed while the smithy stands: " << shown;
        EXPECT_EQ(window->getBuildStruct(), city->GetCityBuildInfo(0, 9));
    });
    EXPECT_EQ(screen(kTagBlacksmithLayer), nullptr);
    EXPECT_TRUE(log->contains("BlacksmithLayer::Update: building 1009 on site 9 is gone, the screen closes"));
}

} // namespace
} // namespace blacksmith_tabs
