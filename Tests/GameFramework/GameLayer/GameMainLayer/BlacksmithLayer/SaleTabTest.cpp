// The smithy sale tab inside the blacksmith window: the panel of an offer and of an own piece, the action button's
// title, the renewal countdown and its repeated list request, the purchase checks, the sale behind the gem
// question and the sell-password gate, the refresh with and without the refresh item, and the panel after the
// last offer was bought.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BSKsaleEquipView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/UpdatePasswd.h"
#include "Engine/LabelTTF.h"
#include "Engine/TextFieldTTF.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabSession.h"

namespace blacksmith_tabs {
namespace {

// The need label takes this colour when the lord's level is high enough, and kRed when it is not.
// The gem line of an own piece is expected in kRed too.
const engine::Color3B kDetail(197, 197, 146);
const engine::Color3B kRed(255, 0, 0);

// Each test fills the bag first and then calls openTab, which opens the window and feeds it an
// offer. Server answers are played in through reply, and what the tab sends is read back through
// sent().
class SaleTab : public BlacksmithTabSession {
protected:
    // The base set-up comes first. The rest works on the inherited hub and config and on the
    // smithy record.
    void SetUp() override {
        BlacksmithTabSession::SetUp();
        record = smithy();
        city = hub->GetPlayerSceneDataPointer();
        // Offers of their own: a silver price with a level the lord (30) lacks; gold only; nothing; silver.
        config->SetSingleKeyProperty(
            9201, {{5005, 1234567}, {5006, 0}, {5219, 45}, {5304, 11}, {5305, 12}, {5306, 13}, {5307, 14}});
        config->SetSingleKeyProperty(9401, {{5005, 0}, {5006, 50}, {5219, 30}});
        config->SetSingleKeyProperty(9501, {{5005, 0}, {5006, 0}});
        config->SetSingleKeyProperty(7201, {{5005, 500}, {5219, 10}});
        config->SetSingleKeyProperty(8601, {{5005, 1001}, {5219, 10}, {5304, 7}});
        // The clock stands half an hour before the renewal that the countdown tests expect at
        // 13:00.
        hub->SetRemoteSystemTime("2026-12-28 12:30:00");
        money(100000, 1000);
    }
    // Sets both balances outright, so a test case does not depend on what an earlier one left.
    void money(double silver, double gold) {
        city->SetPlayerProperty(OperateType_Set, 5005, silver);
        city->SetPlayerProperty(OperateType_Set, 5006, gold);
    }
    // The window as the city opens it, with the offer answered.
    BSKsaleEquipView* openTab(std::initializer_list<int> offer, const char* renewed = "2026-12-28 10:00:00") {
        // The order matters. The window must exist before the answer can fill its grids, and the
        // recorders are cleared last, so that sent() and the sounds hold only what the test itself
        // causes.
        window = open<BlacksmithLayer>(kTagBlacksmithLayer, record);
        answerOffer(offer, renewed);
        testing_support::ShellRecorder::clear();
        clearSounds();
        return window->getSaleTab();
    }
    // Message 69 carries the renewal time, the number of offers and then their ids. The count is
    // taken from the list itself, so the two cannot disagree.
    void answerOffer(std::initializer_list<int> ids, const char* renewed) {
        reply(69, [&](CommandMessage& m) {
            m.WriteString(renewed);
            m.WriteInt(static_cast<int>(ids.size()));
            for (int id : ids)
                m.WriteInt(id);
        });
    }
    // The index counts within the page now shown, not within the whole list. An index beyond the
    // page throws from at() instead of reading past the end.
    static void pressSlot(BKScrollLayer* grid, int index) {
        grid->slotsOnPage(grid->getCurrentPage()).at(static_cast<std::size_t>(index))->pressBTN();
    }
    // A title that is no LabelTTF gives an empty string, so the comparison fails without
    // dereferencing null.
    static std::string title(CCMenuItemButton* button) {
        auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitle());
        return label ? label->getString() : std::string();
    }
    static std::vector<unsigned char> idBody(int id) {
        return bodyOf([id](CommandMessage& m) { m.WriteInt(id); });
    }

    BuildStruct* record = nullptr;
    CCPlayerSceneData* city = nullptr;
    // Null until openTab runs. The test that calls askBeforeSale directly does without it.
    BlacksmithLayer* window = nullptr;
};

TEST_F(SaleTab, TheGridsAndThePanelOfAnOfferAndOfAnOwnPiece) {
    // Two equal pieces with one gem each. The price expected further down, 300, is that of a
    // single piece, not of both.
    CEquipInfo* own = bagPiece(8601, 3, {{0, 21012}});
    bagPiece(8601, 3, {{0, 21012}});
    storage->refreshEquipCategory();
    BSKsaleEquipView* tab = openTab({9201, 7201});

    BKScrollLayer* offer = tab->getOfferGrid();
    EXPECT_EQ(offer->getGoodType(), BKSingleGoods::GOOD_SMITH_EQUIP);
    EXPECT_EQ(offer->getEntryCount(), 2);
    // A page has three slots even though only two offers came, so the slot count says nothing
    // about the number of entries.
    EXPECT_EQ(offer->slotsOnPage(0).size(), 3u);
    EXPECT_EQ(tab->getOwnGrid()->getGoodType(), BKSingleGoods::GOOD_EQUIP);
    EXPECT_EQ(tab->getOwnGrid()->getPageLabel()->getPosition(), engine::Point(-20, 12));

    // The answer reloads the offer (its slot pressed: buy mode), then the own grid, whose press shows the piece.
    EXPECT_EQ(tab->getMode(), BSKsaleEquipView::kSellMode);
    pressSlot(offer, 0);
    EXPECT_EQ(tab->getMode(), BSKsaleEquipView::kBuyMode);
    EXPECT_FALSE(tab->getOwnGrid()->getCurrentGoods()->getLightFrame()->isVisible()) << "the own frame is hidden";
    EXPECT_EQ(title(tab->getActionButton()), "购买");
    EXPECT_EQ(tab->getPriceLabel()->getString(), "1,234,567");
    EXPECT_EQ(tab->getNeedLabel()->getString(), "最低使用等级:45");
    EXPECT_EQ(tab->getNeedLabel()->getColor(), kRed) << "the lord is level 30";
    // The rows follow the properties 5304 to 5307 that SetUp gave the offer 9201, in that order.
    const char* values[] = {"攻击: +11", "防御: +12", "智力: +13", "体力: +14"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(tab->getValueLabel(row)->getString(), values[row]);
    EXPECT_FALSE(tab->getGemLabel()->isVisible());
    // Offer 7201 asks for level 10, which a lord of level 30 meets, so the red of the previous
    // offer has to be taken back.
    pressSlot(offer, 1);
    EXPECT_EQ(tab->getNeedLabel()->getColor(), kDetail);
    EXPECT_EQ(tab->getPriceLabel()->getString(), "500");

    pressSlot(tab->getOwnGrid(), 0);
    EXPECT_EQ(tab->getMode(), BSKsaleEquipView::kSellMode);
    EXPECT_EQ(title(tab->getActionButton()), "出售");
    EXPECT_FALSE(offer->getCurrentGoods()->getLightFrame()->isVisible()) << "the offer's frame is hidden";
    EXPECT_EQ(tab->getNameLabel()->getString(), config->GetGoodsName(8601) + " Lv3");
    EXPECT_EQ(tab->getPriceLabel()->getString(), "300") << "1001 × 0.3, truncated";
    EXPECT_EQ(tab->getValueLabel(0)->getString(), "攻击: +" + std::to_string(own->GetEquipProperty(5304, true)));
    EXPECT_TRUE(tab->getGemLabel()->isVisible());
    // The piece was made with one gem, hence 1 of 4.
    EXPECT_EQ(tab->getGemLabel()->getString(), "已镶嵌宝石: 1/4");
    EXPECT_EQ(tab->getGemLabel()->getColor(), kRed);
}

TEST_F(SaleTab, TheCountdownRunsWhileShownAndAsksEachSecondOnceDue) {
    BSKsaleEquipView* tab = openTab({9201});
    window->Update();
    EXPECT_EQ(tab->getCountdownLabel()->getString(), "00:30:00后刷新");
    EXPECT_TRUE(sent().empty());

    // At 13:00 the renewal is due. The tab is hidden before the next update, so that update must
    // send nothing although the time has come.
    hub->SetRemoteSystemTime("2026-12-28 13:00:00");
    window->btnTabCallBack(window->getTabButton(2));
    window->Update();
    EXPECT_TRUE(sent().empty()) << "a hidden sale tab keeps no countdown";
    window->btnTabCallBack(window->getTabButton(1));
    window->Update();
    // The second update without an answer in between must ask again, which gives two requests with
    // the same body.
    window->Update();
    ASSERT_EQ(sent().size(), 2u) << "the list is asked for each second until the answer";
    for (const SentCommand& command : sent()) {
        EXPECT_EQ(command.name(), "4104/68");
        EXPECT_EQ(command.body, idBody(0));
    }
    // The new renewal time stops the asking. The first renewal time, 10:00, led to 13:00 and this
    // one leads to 14:00, so one fixed period added to the renewal time would not satisfy both
    // expectations.
    answerOffer({9201}, "2026-12-28 13:00:00");
    testing_support::ShellRecorder::clear();
    window->Update();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(tab->getCountdownLabel()->getString(), "01:00:00后刷新");
}

// Selecting the tab again rereads the own grid without pressing anything; the panel keeps the offer.
TEST_F(SaleTab, SelectingTheTabAgainRereadsOnlyTheOwnGrid) {
    BSKsaleEquipView* tab = openTab({7201});
    // With an empty bag there is no own piece to press after the offer, so the tab stays in buy
    // mode once opened.
    ASSERT_EQ(tab->getMode(), BSKsaleEquipView::kBuyMode);
    // The piece goes into the bag while the tab is open. The own grid learns of it only when the
    // tab is selected again.
    bagPiece(8601, 1);
    window->btnTabCallBack(window->getTabButton(3));
    window->btnTabCallBack(window->getTabButton(1));
    EXPECT_EQ(tab->getOwnGrid()->getEntryCount(), 1);
    EXPECT_EQ(tab->getMode(), BSKsaleEquipView::kBuyMode) << "nothing was pressed";
    EXPECT_EQ(tab->getPriceLabel()->getString(), "500");
    EXPECT_TRUE(sent().empty());
}

// The controller's game second reaches the countdown through the layer manager's update of tag 6.
TEST_F(SaleTab, TheGameSecondRunsTheCountdown) {
    BSKsaleEquipView* tab = openTab({9201});
    EXPECT_EQ(tab->getCountdownLabel()->getString(), "");
    nextGameSecond();
    const std::string shown = tab->getCountdownLabel()->getString();
    // One second after 12:30:00 leaves about 00:29:59. Comparing only the start accepts anything
    // from 00:20:00 to 00:29:59, so a slow run does not fail.
    EXPECT_EQ(shown.rfind("00:2", 0), 0u) << shown;
    EXPECT_NE(shown.find("后刷新"), std::string::npos) << shown;
}

// An exact balance is enough: 499 silver is refused for a price of 500 and 500 is accepted, and
// likewise 49 and 50 gold. Offer 9501 has neither price, and pressing the button for it raises no
// alert at all.
TEST_F(SaleTab, BuyingChecksSpaceAndMoneyBeforeAsking) {
    struct Case {
        int offer;
        double silver, gold;
        bool full;
        const char* alert;
    } cases[] = {
        {7201, 100000, 1000, true, "背包已满."},  {7201, 499, 1000, false, "银币不足."},
        {9401, 0, 49, false, "金额不足,请充值."}, {9401, 0, 50, false, "确定购买装备?"},
        {9501, 100000, 1000, false, ""},          {7201, 500, 0, false, "确定购买装备?"},
    };
    BSKsaleEquipView* tab = openTab({7201, 9401, 9501});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        money(c.silver, c.gold);
        // Reset for each row, so that the bag filled for the first row is not still full in the
        // second, which expects the silver alert.
        storage->setExStorageCount(0);
        if (c.full) fillStorage();
        const auto& offers = tab->getOfferGrid()->getGoodsList();
        // The slot is looked up by id, so the rows do not rely on the order of the grid. A list
        // position serves as a slot index here because all three offers fit on the first page.
        pressSlot(tab->getOfferGrid(),
                  static_cast<int>(std::find(offers.begin(), offers.end(), c.offer) - offers.begin()));
        tab->pressBTN();
        EXPECT_EQ(alertText(), c.alert);
        closeAlert();
    }
    // Closing a question without confirming it sends nothing.
    EXPECT_TRUE(sent().empty());
    // The last row left 500 silver and room in the bag, just enough for 7201, so the confirmed
    // purchase goes through.
    pressSlot(tab->getOfferGrid(), 0);
    tab->pressBTN();
    pressAlertOK();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4104/72");
    EXPECT_EQ(sent()[0].body, idBody(7201));
}

TEST_F(SaleTab, AfterBuyingTheLastOfferThePanelShowsTheOwnPiece) {
    bagPiece(8601, 2);
    storage->refreshEquipCategory();
    BSKsaleEquipView* tab = openTab({7201});
    // The own piece was pressed last when the offer arrived, so the offer has to be pressed to get
    // into buy mode.
    pressSlot(tab->getOfferGrid(), 0);
    ASSERT_EQ(tab->getMode(), BSKsaleEquipView::kBuyMode);
    // The answer is played in without a request before it. It has to take the offer out of the
    // grid, add the piece to the bag and move the selection off the slot that is gone.
    reply(73, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(7201);
        m.WriteInt(500);
    });
    EXPECT_EQ(tab->getOfferGrid()->getEntryCount(), 0);
    EXPECT_EQ(tab->getOwnGrid()->getEntryCount(), 2) << "the bought piece joins the own grid";
    EXPECT_EQ(tab->getMode(), BSKsaleEquipView::kSellMode);
    EXPECT_NE(tab->getOwnGrid()->getCurrentGoods(), nullptr);
}

// In channel 509 (the default) with a sell password: a piece above 7999 asks for it until it was entered.
TEST_F(SaleTab, SellingAsksAboutGemsThenPassesThePasswordGate) {
    CEquipInfo* gemmed = bagPiece(8601, 1, {{1, 21012}});
    storage->setSellPassword("lock-123");
    BSKsaleEquipView* tab = openTab({7201});
    pressSlot(tab->getOwnGrid(), 0);
    ASSERT_EQ(blacksmith_tab::selectedPiece(tab->getOwnGrid()), gemmed);

    // The steps come in a fixed order: the gem question, then the password dialog, then the sale
    // popup. The null checks in between prove that no later step opens early.
    tab->pressBTN();
    EXPECT_EQ(alertText(), "宝石将丢失,确定出售?");
    EXPECT_EQ(screen(kTagUpdatePasswd), nullptr);
    pressAlertOK();
    auto* dialog = dynamic_cast<UpdatePasswd*>(screen(kTagUpdatePasswd));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getZOrder(), 2);
    EXPECT_EQ(dialog->getMode(), UpdatePasswd::kEnterLock);
    EXPECT_EQ(dialog->getCharIndex(), UpdatePasswd::kSmithySale);
    EXPECT_EQ(screen(kTagBatchSaleView), nullptr);
    dialog->getField(UpdatePasswd::kNewField)->setString("lock-123");
    dialog->OKBtnClick();
    auto* popup = dynamic_cast<BatchSaleView*>(screen(kTagBatchSaleView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 2);
    EXPECT_EQ(popup->getHeldCount(), 1);
    // The popup is taken away and the removal settled, so that the last check can only find a
    // newly opened one.
    popup->removeFromParentAndCleanup(true);
    settle();

    // Entered once: the next sale goes straight to the popup.
    tab->pressBTN();
    // The gem question comes back for the second sale. Only the password is remembered.
    pressAlertOK();
    EXPECT_EQ(screen(kTagUpdatePasswd), nullptr);
    EXPECT_NE(screen(kTagBatchSaleView), nullptr);
}

// The ids sit on both sides of the limit: 8000 is the first that asks, 7999 the last that does
// not. An empty password switches the question off even for 8000.
TEST_F(SaleTab, OnlyLockedPiecesWithAPasswordSetAsk) {
    struct Case {
        int id;
        const char* password;
        bool asks;
    } cases[] = {{8000, "lock-123", true}, {7999, "lock-123", false}, {8000, "", false}};
    config->SetSingleKeyProperty(8000, {{5005, 10}});
    config->SetSingleKeyProperty(7999, {{5005, 10}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        storage->setSellPassword(c.password);
        CEquipInfo* piece = bagPiece(c.id, 1);
        EXPECT_EQ(UpdatePasswd::askBeforeSale(nullptr, piece, UpdatePasswd::kSmithySale), c.asks);
        EXPECT_EQ(screen(kTagUpdatePasswd) != nullptr, c.asks);
        // A dialog left open would make the next row, which expects none, fail.
        if (engine::Node* dialog = screen(kTagUpdatePasswd)) dialog->removeFromParentAndCleanup(true);
    }
}

TEST_F(SaleTab, RefreshSpendsTheItemOrOffersIt) {
    BSKsaleEquipView* tab = openTab({7201});
    tab->pressBTNRefresh();
    EXPECT_TRUE(sent().empty());
    auto* offer = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getItemIds(), std::vector<int>{24109});
    EXPECT_EQ(offer->getMenuTouchPriorty(), -138);
    // The popup must be gone before the second half, which checks that owning the item opens none.
    offer->removeFromParentAndCleanup(true);

    // With one 24109 in the bag the same button sends the request at once.
    storage->AddGood(24109, 1);
    tab->pressBTNRefresh();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4104/70");
    EXPECT_EQ(sent()[0].body, idBody(0));
    EXPECT_EQ(screen(kTagUseItemLayer), nullptr);
}

} // namespace
} // namespace blacksmith_tabs
