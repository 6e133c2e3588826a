// The blacksmith window while an answer that an earlier tap asked for lands under a question, a chooser or a
// popup: the purchase question after the offer was renewed or shortened, the sale and decomposition questions
// after the piece or another one was sold, the gem chooser after its piece was sold, the batch synthesis after a
// synthesis spent gems, and the window whose building was demolished; and the grids and panels that show a piece
// (the smithy's tabs, the backpack's panel, the lord's tab) after an answer put it on, took it off, sold,
// decomposed, strengthened or inlaid it, and after an answer that changed it in place (then found as it is now,
// also the second of two categories of equal pieces). What acts, acts on what it asked about as it is held now, or
// on nothing when that is gone.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Storage/EquipmentDescription.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKBatchSyntheticCemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKDecomposeView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKIntensifyObjLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSInsertGem.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSelectGem.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSyntheticGemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BSKsaleEquipView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordEqui.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Engine/EditBox.h"
#include "Engine/FakeKeyboard.h"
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
    // The smithy window, its offer answered, on the tab; the strengthening and inlay tabs list the lord's pieces
    // when `worn`, else the backpack's.
    void openSmithyOn(BlacksmithLayer::Tab tab, bool worn) {
        window = open<BlacksmithLayer>(kTagBlacksmithLayer, smithy());
        answerOffer({7201});
        testing_support::ShellRecorder::clear();
        tapTab(tab);
        engine::RefPtr<engine::Node> choice(engine::Node::create());
        choice->setTag(worn ? 1 : 0);
        if (tab == BlacksmithLayer::kInlayTab) window->getInlayTab()->selectInsertGemTypeback(choice.get());
        if (tab == BlacksmithLayer::kIntensifyTab) window->getIntensifyTab()->selectInsertGemTypeback(choice.get());
    }
    static BKScrollLayer* saleGrid(BlacksmithLayer* w) { return w->getSaleTab()->getOwnGrid(); }
    static BKScrollLayer* intensifyGrid(BlacksmithLayer* w) { return w->getIntensifyTab()->getGrid(); }
    static BKScrollLayer* inlayGrid(BlacksmithLayer* w) { return w->getInlayTab()->getGrid(); }
    static BKScrollLayer* decomposeGrid(BlacksmithLayer* w) { return w->getDecomposeTab()->getGrid(); }
    // An answer (none for group 0) through the socket, dispatched; its alert closed and the busy indicator off.
    void answerMeanwhile(unsigned short cmd, unsigned short action, const std::function<void(CommandMessage&)>& body) {
        if (cmd != 0) {
            deliver(cmd, action, body);
            tick();
        }
        closeAlert();
        CustomIndicator::sharedInstance()->StopRunning();
    }
    static std::vector<std::string> sentCommandNames() { return testing_support::sentCommandNames(); }
    static BatchSaleView* salePopup() { return dynamic_cast<BatchSaleView*>(screen(kTagBatchSaleView)); }
    // The requests that name a piece: put on (4115/3), take off (4115/1), sale (4112/7), inlay (4112/18),
    // strengthening (4112/20) and decomposition (4112/22).
    static std::vector<SentCommand> piecesNamed() {
        std::vector<SentCommand> found;
        for (const SentCommand& c : testing_support::sentCommands()) {
            const std::string name = c.name();
            if (name == "4115/1" || name == "4115/3" || name == "4112/7" || name == "4112/18" || name == "4112/20" ||
                name == "4112/22")
                found.push_back(c);
        }
        return found;
    }
    // The lord or the backpack holds a piece of the id and level now.
    bool heldNow(int id, int level, bool worn) const {
        std::vector<const CEquipInfo*> pieces;
        if (worn) {
            std::map<int, CEquipInfo*> slots;
            lord->getEquipInfoList(slots);
            for (const auto& entry : slots)
                pieces.push_back(entry.second);
        } else {
            for (const CEquipInfo* held : storage->GetEquipList())
                pieces.push_back(held);
        }
        for (const CEquipInfo* held : pieces)
            if (held && held->GetEquipID() == id && held->GetLv() == level) return true;
        return false;
    }
    // The request names a piece held now where it says: the lord for a take-off, and for an inlay or a
    // strengthening that says so, else the backpack.
    void expectHeldWhereNamed(const SentCommand& request) const {
        const std::vector<unsigned char>& body = request.body;
        const std::string name = request.name();
        if (name == "4115/1") {
            ASSERT_EQ(body.size(), 1u);
            const CEquipInfo* worn = lord->GetEquipInfo(body[0]);
            EXPECT_TRUE(worn && worn->GetEquipID() != 0) << name << ": slot " << int(body[0]) << " is empty";
            return;
        }
        const std::size_t at = name == "4115/3" ? 1 : 0;
        ASSERT_GE(body.size(), at + 6) << name;
        const int id = body[at] | body[at + 1] << 8 | body[at + 2] << 16 | body[at + 3] << 24;
        const int level = body[at + 4];
        bool worn = false;
        if (name == "4112/18") worn = body.back() == 1;
        if (name == "4112/20") worn = body.size() == at + 6 + 3u * body[at + 5] + 3;
        EXPECT_TRUE(heldNow(id, level, worn)) << name << " names " << id << " Lv" << level
                                              << (worn ? " worn by the lord" : " in the backpack")
                                              << ", which is not held there";
    }
    // The piece the in-place table starts with: 8102 Lv1 with 21011 in hole 1 and 21031 in hole 3.
    static CEquipInfo* made() {
        auto* piece = new CEquipInfo(8102, 1);
        piece->AddGem(1, 21011);
        piece->AddGem(3, 21031);
        return piece;
    }
    static void describeGems(CommandMessage& m) {
        m.WriteUByte(2);
        m.WriteUByte(1);
        m.WriteShort(21011);
        m.WriteUByte(3);
        m.WriteShort(21031);
    }
    // The piece the in-place table keeps as it is held now: the lord's in slot 1, or the backpack's last one.
    const CEquipInfo* keptNow(bool worn) const {
        if (worn) return lord->GetEquipInfo(1);
        return storage->GetEquipList().empty() ? nullptr : storage->GetEquipList().back();
    }
    // The piece a request names, read back from its body (a sale's count too); null for one that names none.
    static CEquipInfo* namedPiece(const SentCommand& request, int* count) {
        CommandMessage body(static_cast<unsigned short>(request.cmd));
        for (unsigned char byte : request.body)
            body.WriteUByte(byte);
        const std::string name = request.name();
        if (name == "4115/3") body.ReadByte();
        if (name == "4112/18") {
            const int id = body.ReadInt();
            const int level = body.ReadByte();
            for (int skipped = 0; skipped < 4; ++skipped)
                body.ReadByte();
            auto* piece = new CEquipInfo(id, level);
            ReadGemList(&body, *piece);
            return piece;
        }
        CEquipInfo* piece = ReadEquipmentDescription(&body);
        if (name == "4112/7" && count) *count = body.ReadShort();
        return piece;
    }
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

// A table of the answers that free, move or change a piece (put on, taken off, sold, decomposed, strengthened,
// inlaid) by the screens that show it (the smithy's strengthening, inlay and decomposition grids and the backpack's
// panel, each above the lord screen, and the lord's equipment tab): the piece is pressed, the answer lands through
// the socket, then the piece is pressed again with its action. No freed piece is read, and every request names a piece held now where the
// request says it is; with no answer meanwhile, each screen sends its request.
TEST_F(AnswersMeanwhile, APieceShownWhileAnAnswerChangesItIsActedOnAsItIsHeldNow) {
    // A purple helmet the lord of level 30 may wear.
    config->SetSingleKeyProperty(8102, {{5304, 100}, {5305, 50}, {5306, 20}, {5307, 10}, {5005, 1000},
                                        {5225, 24131}, {5219, 20}});
    addFrame("eq_8102.png", 50, 50);
    strengtheningRow(8, 2, 100, 0, 100, "");
    using Body = std::function<void(CommandMessage&)>;
    // The piece, with a gem in hole 1.
    const auto described = [](CommandMessage& m) { describe(m, 8102, 1, {{1, 21011}}); };
    struct Answer {
        const char* what;
        bool worn; // where the piece starts
        unsigned short cmd, action;
        Body body;
    };
    const Answer answers[] = {
        {"no answer", false, 0, 0, {}},
        {"put on", false, 4115, 4, [&](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteUByte(1);
             described(m);
         }},
        {"taken off", true, 4115, 2, [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteUByte(1);
         }},
        {"sold", false, 4112, 8, [&](CommandMessage& m) {
             m.WriteUByte(1);
             described(m);
             m.WriteInt(300);
             m.WriteInt(1);
         }},
        {"decomposed", false, 4112, 23, [&](CommandMessage& m) {
             m.WriteUByte(1);
             described(m);
             m.WriteShort(3);
         }},
        {"strengthened", false, 4112, 21, [&](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteUByte(1);
             described(m);
             m.WriteShort(0);
             m.WriteUByte(0);
         }},
        {"inlaid", false, 4112, 19, [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteInt(8102);
             m.WriteUByte(1);
             m.WriteUByte(2);
             m.WriteUByte(0);
             m.WriteShort(21011);
             m.WriteUByte(1);
             m.WriteUByte(1);
             m.WriteShort(21011);
             m.WriteShort(0);
             m.WriteUByte(0);
         }},
    };
    // The slot of the grid's current page showing 8102, pressed; false without one.
    const auto pressShown = [](BKScrollLayer* grid) {
        if (!grid) return false;
        for (BKSingleGoods* slot : grid->slotsOnPage(grid->getCurrentPage()))
            if (slot->getGoodID() == 8102) {
                slot->pressBTN();
                return true;
            }
        return false;
    };
    CCLord* lordScreen = nullptr;
    // The smithy window above the lord screen, its offer answered, on the tab with the grid of the holder, the
    // piece pressed.
    const auto openSmithyTab = [&](BlacksmithLayer::Tab tab, BKScrollLayer* (*grid)(BlacksmithLayer*), bool worn) {
        openSmithyOn(tab, worn);
        pressShown(grid(window));
    };
    struct Screen {
        const char* what;
        bool showsWorn, showsBackpack;
        std::function<void(bool worn)> open;
        std::function<void()> pressPieceAndAct;
    };
    const Screen screens[] = {
        {"the smithy's strengthening grid", true, true,
         [&](bool worn) { openSmithyTab(BlacksmithLayer::kIntensifyTab, intensifyGrid, worn); },
         [&] {
             if (pressShown(intensifyGrid(window))) window->getIntensifyTab()->pressBTNIntensify();
         }},
        {"the smithy's inlay grid", true, true,
         [&](bool worn) { openSmithyTab(BlacksmithLayer::kInlayTab, inlayGrid, worn); },
         [&] {
             BKSInsertGem* inlay = window->getInlayTab();
             // Hole 1 holds a gem: its button takes it out with the pliers held.
             if (pressShown(inlay->getGrid())) inlay->pressBTN(inlay->getHoleButton(1));
         }},
        {"the smithy's decomposition grid", false, true,
         [&](bool) { openSmithyTab(BlacksmithLayer::kDecomposeTab, decomposeGrid, false); },
         [&] {
             if (!pressShown(decomposeGrid(window))) return;
             window->getDecomposeTab()->pressDecompose();
             // The piece holds a gem: the question comes first.
             if (alertType() != -1) confirm();
         }},
        {"the backpack's panel", false, true,
         [&](bool) {
             auto* backpack = BackPackLayer::create();
             GeneralLayerManager::getInstance()->AddLayerToCurScene(backpack, 2, kTagBackPackLayer);
             settle();
             pressShown(backpack->getCurrentGrid());
         },
         [&] {
             auto* backpack = dynamic_cast<BackPackLayer*>(screen(kTagBackPackLayer));
             ASSERT_NE(backpack, nullptr);
             pressShown(backpack->getCurrentGrid());
             backpack->getBPIV()->useButtonCallBack();
             if (BatchSaleView* popup = salePopup()) popup->BtnSellPressed();
         }},
        {"the lord's equipment tab", true, true,
         [&](bool worn) {
             CCLordEqui* tab = lordScreen->getEquiTab();
             if (worn)
                 tab->pressBTNEquip(tab->getSlot(1));
             else
                 pressShown(tab->getGrid());
         },
         [&] {
             CCLordEqui* tab = lordScreen->getEquiTab();
             if (const CEquipInfo* worn = lord->GetEquipInfo(1); worn && worn->GetEquipID() != 0)
                 tab->pressBTNEquip(tab->getSlot(1));
             else if (!pressShown(tab->getGrid()))
                 return;
             tab->equiBtnCallBack(nullptr);
         }},
    };
    for (const Answer& answer : answers)
        for (const Screen& shown : screens) {
            if (answer.worn ? !shown.showsWorn : !shown.showsBackpack) continue;
            SCOPED_TRACE(std::string(answer.what) + ", " + shown.what);
            for (int tag : {kTagCCLord, kTagBlacksmithLayer, kTagBackPackLayer, kTagBatchSaleView})
                if (engine::Node* open = screen(tag)) open->removeFromParentAndCleanup(true);
            window = nullptr;
            if (CEquipInfo* worn = lord->GetEquipInfo(1); worn && lord->RemoveEquipInfo(1)) delete worn;
            storage->ClearData();
            auto* made = new CEquipInfo(8102, 1);
            made->AddGem(1, 21011);
            if (answer.worn)
                ASSERT_EQ(lord->AddEquipInfo(1, made), 1);
            else
                storage->AddEquipFromNPC(made);
            storage->refreshEquipCategory();
            storage->AddGood(24104, 1);
            // The lord screen is open under every other screen: its net module takes the lord's answers.
            lordScreen = CCLord::create();
            GeneralLayerManager::getInstance()->AddLayerToCurScene(lordScreen, 2, kTagCCLord);
            lordScreen->tabCallBack(lordScreen->getTabButton(CCLord::kEquipmentTab));
            settle();
            shown.open(answer.worn);
            if (answer.cmd == 4112 && answer.action == 19) {
                // The inlay answer applies to the piece its request marked.
                StorageNetModule::GetsharedInstance()->CTS_EquipWithGemNew(storage->GetEquipList().at(0), 2, 21011, 0,
                                                                           0, 0);
                CustomIndicator::sharedInstance()->StopRunning();
            }
            answerMeanwhile(answer.cmd, answer.action, answer.body);
            testing_support::ShellRecorder::clear();

            shown.pressPieceAndAct();
            const std::vector<SentCommand> requests = piecesNamed();
            if (answer.cmd == 0) {
                EXPECT_FALSE(requests.empty()) << "the screen acts on its piece";
            }
            for (const SentCommand& request : requests)
                expectHeldWhereNamed(request);
            closeAlert();
            CustomIndicator::sharedInstance()->StopRunning();
        }
}

// A table of the answers that change a piece in place (strengthened, a gem set or taken out, in the backpack or on
// the lord, and the first form of the gem answer) by the screens that keep it meanwhile (the lord's equipment tab
// by its grid and by its slot, the backpack's panel and its batch sale popup, the smithy's sale, strengthening,
// inlay and decomposition grids and its gem chooser), each above the lord screen: the piece is pressed (the popup
// or the chooser opened for it), the answer lands through the socket, then the piece is pressed again with its
// action. The screen finds the piece: one request names it as it is held now (a sale counting the pieces of its
// category now), a gem request marks that very record, and its name shows its level now. A last row keeps the
// second of two categories of equal pieces (101 make a full one and one of 1): the request names the piece chosen,
// and its sale counts 1. The rows of a stack of four whose first piece is strengthened while its sale popup is open
// sell, by the count typed, the pieces still as kept (1 to 3), and refuse a fourth.
TEST_F(AnswersMeanwhile, APieceChangedInPlaceMeanwhileIsFoundAsItIsNow) {
    // A purple helmet the lord of level 30 may wear, with gems in holes 1 and 3.
    config->SetSingleKeyProperty(
        8102, {{5304, 100}, {5305, 50}, {5306, 20}, {5307, 10}, {5005, 1000}, {5225, 24131}, {5219, 20}});
    addFrame("eq_8102.png", 50, 50);
    strengtheningRow(8, 2, 100, 0, 100, "");
    strengtheningRow(8, 3, 100, 0, 100, "");
    using Body = std::function<void(CommandMessage&)>;
    const auto gemAnswer = [](unsigned char operation, int position, int gem, bool worn) -> Body {
        return [=](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteInt(8102);
            m.WriteUByte(1);
            m.WriteUByte(operation);
            m.WriteUByte(static_cast<unsigned char>(position));
            m.WriteShort(static_cast<short>(gem));
            describeGems(m);
            m.WriteShort(operation == 2 ? 0 : 24104);
            m.WriteUByte(worn ? 1 : 0);
        };
    };
    const auto strengthening = [](bool worn) -> Body {
        return [=](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUByte(1);
            m.WriteInt(8102);
            m.WriteUByte(1);
            describeGems(m);
            m.WriteShort(0);
            m.WriteUByte(worn ? 1 : 0);
        };
    };
    struct Answer {
        const char* what;
        bool worn;  // where the piece lies
        int pieces; // equal pieces in the backpack (the last one kept); an answer changes the first
        unsigned short cmd, action;
        Body body;
        int gemRequest; // the gem request whose mark the answer looks for (18 or 3), 0 for none
        // The count typed in the sale popup kept open across the answer (only that screen), 0 for as many as it
        // lets; and the count the sale then names, 0 for a sale refused with "装备不足".
        int typed = 0;
        int sold = 1;
    };
    const Answer answers[] = {
        {"strengthened in the backpack", false, 1, 4112, 21, strengthening(false), 0},
        {"a gem set in the backpack", false, 1, 4112, 19, gemAnswer(2, 0, 21021, false), 18},
        {"a gem taken out in the backpack", false, 1, 4112, 19, gemAnswer(3, 1, 21011, false), 18},
        {"a gem set in the backpack, the first form", false, 1, 4112, 4,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteInt(8102);
             m.WriteUByte(1);
             m.WriteUByte(2);
             m.WriteUByte(2);
             m.WriteShort(21041);
             describeGems(m);
         },
         3},
        {"strengthened on the lord", true, 0, 4112, 21, strengthening(true), 0},
        {"a gem set on the lord", true, 0, 4112, 19, gemAnswer(2, 0, 21021, true), 18},
        {"a gem taken out on the lord", true, 0, 4112, 19, gemAnswer(3, 1, 21011, true), 18},
        {"no answer, the second of two categories of equal pieces", false, 101, 0, 0, {}, 0},
        // Four equal pieces in one stack, its sale popup open: the first piece is strengthened and leaves the
        // stack, the sale names the three left as kept.
        {"the first of a stack of four strengthened, 1 typed", false, 4, 4112, 21, strengthening(false), 0, 1, 1},
        {"the first of a stack of four strengthened, 2 typed", false, 4, 4112, 21, strengthening(false), 0, 2, 2},
        {"the first of a stack of four strengthened, 3 typed", false, 4, 4112, 21, strengthening(false), 0, 3, 3},
        {"the first of a stack of four strengthened, 4 typed", false, 4, 4112, 21, strengthening(false), 0, 4, 0},
    };
    // The last slot of the grid's current page showing 8102, pressed by a tap; false without one.
    const auto pressShown = [this](BKScrollLayer* grid) {
        if (!grid) return false;
        BKSingleGoods* shown = nullptr;
        for (BKSingleGoods* slot : grid->slotsOnPage(grid->getCurrentPage()))
            if (slot->getGoodID() == 8102) shown = slot;
        if (!shown) return false;
        tap(shown->getButton());
        return true;
    };
    CCLord* lordScreen = nullptr;
    engine::RefPtr<BKSelectGem> chooser;
    // The smithy window above the lord screen, its offer answered, on the tab with the grid of the holder, the
    // piece pressed.
    const auto openSmithyTab = [&](BlacksmithLayer::Tab tab, BKScrollLayer* (*grid)(BlacksmithLayer*), bool worn) {
        openSmithyOn(tab, worn);
        pressShown(grid(window));
    };
    const auto backpack = [] { return dynamic_cast<BackPackLayer*>(screen(kTagBackPackLayer)); };
    const auto openBackpack = [&] {
        auto* opened = BackPackLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(opened, 2, kTagBackPackLayer);
        settle();
        pressShown(opened->getCurrentGrid());
        settle();
    };
    // The open sale popup sells what is typed: as many as it lets the player type (its count is kept to the
    // pieces held), unless a row types its own count.
    std::string typed;
    const auto sellAll = [&] {
        BatchSaleView* popup = salePopup();
        if (!popup) return;
        popup->getCountBox()->setText("");
        popup->getCountBox()->openKeyboard();
        engine::FakeKeyboard::shared()->type(typed.empty() ? "100" : typed);
        popup->getCountBox()->closeKeyboard();
        tap(popup->getActionButton());
    };
    // The piece pressed in the grid, then the action's button; a question it asks (the piece holds gems) is
    // answered OK. False without the piece.
    const auto pressAndAct = [&](BKScrollLayer* grid, engine::Node* button) {
        if (!pressShown(grid)) return false;
        tap(button);
        if (alertType() != -1) confirm();
        return true;
    };
    const auto labelText = [](CCLabelTTFAutoResize* label) { return label ? label->getString() : std::string(); };
    struct Screen {
        const char* what;
        bool showsWorn, showsBackpack;
        std::function<void(bool worn)> open;
        std::function<void()> pressPieceAndAct;
        std::function<std::string()> name; // the text that shows the piece's level; null: none
        bool keepsThePopup = false;        // the sale popup stays open across the answer
    };
    const Screen screens[] = {
        {"the lord's equipment tab, its grid", false, true,
         [&](bool) { pressShown(lordScreen->getEquiTab()->getGrid()); },
         [&] {
             if (pressShown(lordScreen->getEquiTab()->getGrid())) tap(lordScreen->getEquiTab()->getActionButton());
         },
         [&] { return labelText(lordScreen->getEquiTab()->getNameLabel()); }},
        {"the lord's equipment tab, its slot", true, false,
         [&](bool) { tap(lordScreen->getEquiTab()->getSlot(1)->getButton()); },
         [&] {
             tap(lordScreen->getEquiTab()->getSlot(1)->getButton());
             tap(lordScreen->getEquiTab()->getActionButton());
         },
         [&] { return labelText(lordScreen->getEquiTab()->getNameLabel()); }},
        {"the backpack's panel", false, true, [&](bool) { openBackpack(); },
         [&] {
             pressShown(backpack()->getCurrentGrid());
             tap(backpack()->getBPIV()->getUseButton());
             sellAll();
         },
         [&] { return labelText(backpack()->getBPIV()->getNameLabel()); }},
        {"the backpack's batch sale popup",
         false,
         true,
         [&](bool) {
             openBackpack();
             tap(backpack()->getBPIV()->getUseButton());
         },
         [&] { sellAll(); },
         {},
         true},
        {"the smithy's sale grid", false, true,
         [&](bool) { openSmithyTab(BlacksmithLayer::kSaleTab, saleGrid, false); },
         [&] {
             if (pressAndAct(saleGrid(window), window->getSaleTab()->getActionButton())) sellAll();
         },
         [&] { return labelText(window->getSaleTab()->getNameLabel()); }},
        {"the smithy's strengthening grid", true, true,
         [&](bool worn) { openSmithyTab(BlacksmithLayer::kIntensifyTab, intensifyGrid, worn); },
         [&] { pressAndAct(intensifyGrid(window), window->getIntensifyTab()->getIntensifyButton()); },
         [&] { return labelText(window->getIntensifyTab()->getLevelTitle()); }},
        {"the smithy's inlay grid", true, true,
         [&](bool worn) { openSmithyTab(BlacksmithLayer::kInlayTab, inlayGrid, worn); },
         // Hole 3 holds a gem: its button takes it out with the pliers held.
         [&] { pressAndAct(inlayGrid(window), window->getInlayTab()->getHoleButton(3)); },
         [&] { return labelText(window->getInlayTab()->getNameLabel()); }},
        {"the smithy's gem chooser",
         true,
         true,
         [&](bool worn) {
             openSmithyTab(BlacksmithLayer::kInlayTab, inlayGrid, worn);
             // Hole 2 is empty: its button opens the chooser for the piece.
             tap(window->getInlayTab()->getHoleButton(2));
             chooser.reset(childOf<BKSelectGem>(window->getInlayTab()));
             settle();
         },
         [&] {
             if (chooser && chooser->getParent()) tap(chooser->getInlayButton());
         },
         {}},
        {"the smithy's decomposition grid", false, true,
         [&](bool) { openSmithyTab(BlacksmithLayer::kDecomposeTab, decomposeGrid, false); },
         [&] { pressAndAct(decomposeGrid(window), window->getDecomposeTab()->getDecomposeButton()); },
         [&] { return labelText(window->getDecomposeTab()->getNameLabel()); }},
    };
    // One cell of the table (an assertion ends the cell, not the table).
    const auto cell = [&](const Answer& answer, const Screen& shown) {
        chooser.reset();
        for (int tag : {kTagCCLord, kTagBlacksmithLayer, kTagBackPackLayer, kTagBatchSaleView})
            if (engine::Node* open = screen(tag)) open->removeFromParentAndCleanup(true);
        window = nullptr;
        if (CEquipInfo* worn = lord->GetEquipInfo(1); worn && lord->RemoveEquipInfo(1)) delete worn;
        storage->ClearData();
        if (answer.worn) {
            ASSERT_EQ(lord->AddEquipInfo(1, made()), 1);
        } else {
            for (int i = 0; i < answer.pieces; ++i)
                storage->AddEquipFromNPC(made());
        }
        storage->refreshEquipCategory();
        // Pliers for two removals, the gems to set.
        storage->AddGood(24104, 2);
        for (int gem : {21021, 21041})
            storage->AddGood(gem, 1);
        // The lord screen is open under every other screen: its net module takes the lord's answers.
        lordScreen = CCLord::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(lordScreen, 2, kTagCCLord);
        lordScreen->tabCallBack(lordScreen->getTabButton(CCLord::kEquipmentTab));
        settle();
        // What the lord screen asked for at its opening leaves no busy indicator over the taps.
        CustomIndicator::sharedInstance()->StopRunning();
        // The piece the screen keeps: the worn one, or the last of the backpack's equal pieces.
        CEquipInfo* kept = const_cast<CEquipInfo*>(keptNow(answer.worn));
        ASSERT_NE(kept, nullptr);
        shown.open(answer.worn);
        closeAlert();
        CustomIndicator::sharedInstance()->StopRunning();
        if (answer.gemRequest == 18)
            StorageNetModule::GetsharedInstance()->CTS_EquipWithGemNew(kept, 2, 21021, 0, 0, answer.worn ? 1 : 0);
        if (answer.gemRequest == 3) StorageNetModule::GetsharedInstance()->CTS_EquipWithGem(kept, 2, 21041, 2);
        CustomIndicator::sharedInstance()->StopRunning();
        answerMeanwhile(answer.cmd, answer.action, answer.body);
        const CEquipInfo* now = keptNow(answer.worn);
        ASSERT_NE(now, nullptr);
        if (answer.cmd != 0) {
            const std::unique_ptr<CEquipInfo> before(made());
            const CEquipInfo* changed = answer.worn ? now : storage->GetEquipList().front();
            ASSERT_FALSE(*changed == *before) << "the answer changed the piece";
        }
        const CEquipInfo expected(*now);
        for (CEquipInfo* held : storage->GetEquipList())
            held->SetEquipGem(false);
        if (CEquipInfo* worn = lord->GetEquipInfo(1)) worn->SetEquipGem(false);
        testing_support::ShellRecorder::clear();

        typed = answer.typed ? std::to_string(answer.typed) : std::string();
        shown.pressPieceAndAct();
        const std::vector<SentCommand> requests = piecesNamed();
        if (answer.sold == 0) {
            EXPECT_TRUE(requests.empty()) << "more typed than the stack holds now";
            EXPECT_EQ(alertText(), "装备不足");
            closeAlert();
            return;
        }
        ASSERT_EQ(requests.size(), 1u) << "the screen finds its piece and acts on it";
        const SentCommand& request = requests.front();
        if (request.name() == "4115/1") {
            EXPECT_EQ(request.body, std::vector<unsigned char>{1}) << "the slot of the worn piece";
        } else {
            int count = 0;
            std::unique_ptr<CEquipInfo> named(namedPiece(request, &count));
            ASSERT_NE(named, nullptr) << request.name();
            EXPECT_TRUE(*named == expected)
                << request.name() << " names " << named->GetEquipID() << " Lv" << named->GetLv() << " with "
                << named->GetGemSize() << " gems; held now: Lv" << expected.GetLv() << " with "
                << expected.GetGemSize();
            if (request.name() == "4112/7") {
                EXPECT_EQ(count, answer.sold) << "the pieces of the kept category";
            }
        }
        if (request.name() == "4112/18") {
            EXPECT_TRUE(keptNow(answer.worn)->GetEquipGem()) << "the gem request marks the kept piece";
        }
        if (shown.name) {
            const std::string level = "Lv" + std::to_string(expected.GetLv());
            EXPECT_NE(shown.name().find(level), std::string::npos) << shown.name() << ", held now: " << level;
        }
        closeAlert();
        CustomIndicator::sharedInstance()->StopRunning();
    };
    for (const Answer& answer : answers)
        for (const Screen& shown : screens) {
            if (answer.worn ? !shown.showsWorn : !shown.showsBackpack) continue;
            if (answer.typed != 0 && !shown.keepsThePopup) continue;
            SCOPED_TRACE(std::string(answer.what) + ", " + shown.what);
            cell(answer, shown);
        }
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
