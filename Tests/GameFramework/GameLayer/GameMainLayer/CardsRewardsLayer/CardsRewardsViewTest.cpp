// The card-flip screen as the offer push opens it with the arena open: the cover, the counters and the cost, the
// pool row, the cards fanning out, presses without flips or gold, the flip request, the answer that turns the
// pressed card over and shows its prize and glow, failures, the gold only an accepted flip pays, and the touches
// it swallows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/LayerColor.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"
#include "GameFramework/GameClass/Modules/Quest/CardsRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsBTN.h"
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::BodyWriter;

// Builds the server's message bodies for command 4104 and checks what the card screen and the
// player's data do with them. Offers (action 80) go in through the socket and open the screen;
// flip answers (action 82) are handed straight to PlayerPKNetModule, so their effect can be read
// at once. In between, a press on a card sends action 81, which the recorder captures. Tests let
// the entrance run for 0.8 seconds before they press, and set the balances 5005 (silver) and 5006
// (gold) so that each change can be worked out exactly.
BodyWriter offer(int price, int flips, const std::vector<std::pair<int, int>>& pool) {
    return [=](CommandMessage& m) {
        m.WriteShort(static_cast<short>(price));
        // The offers here carry a zero in this place; leaving it out would make the reader take
        // the flips for this field and shift all that follows.
        m.WriteShort(0);
        m.WriteShort(static_cast<short>(flips));
        // The number of pairs goes ahead of the pairs, so an empty pool is simply a zero with
        // nothing after it.
        m.WriteShort(static_cast<short>(pool.size()));
        for (const auto& entry : pool) {
            m.WriteInt(entry.first);
            m.WriteInt(entry.second);
        }
    };
}

// Body of an accepted flip: the leading 1 is the result, then five ints and the flips left as a
// short. For example flipAnswer(0, 777, 250, 20, 30, 1) grants 250 silver, takes 20 gold, sets the
// next price to 30 and leaves one flip.
BodyWriter flipAnswer(int type, int id, int count, int spent, int nextPrice, int flips) {
    return [=](CommandMessage& m) {
        m.WriteByte(1);
        for (int v : {type, id, count, spent, nextPrice})
            m.WriteInt(v);
        m.WriteShort(static_cast<short>(flips));
    };
}

// Copies the child pointers in their stored order. A node may have no child array at all, so the
// loop tests the pointer before it asks for the count.
std::vector<engine::Node*> children(engine::Node* node) {
    std::vector<engine::Node*> found;
    engine::Array* all = node->getChildren();
    for (unsigned int i = 0; all && i < all->count(); ++i)
        found.push_back(all->at<engine::Node>(i));
    return found;
}

// Registers a frame that has a size but no texture, which is enough for sprites that look their
// picture up by name and lay themselves out by its size.
void addFrame(const std::string& name, float width, float height) {
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
}

class CardFlip : public testing_support::CityScreenSession {
protected:
    // Extends the base names instead of replacing them. The name given to 5005 is what later
    // appears on the turned card as "Silver +250".
    void addNames(assetbuilder::PlistValue& names) const override {
        CityScreenSession::addNames(names);
        names.set("5005", assetbuilder::PlistValue::dictionary().set("Name", "Silver").set("Describe", "").set(
                              "Other", ""));
    }
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        // The frames have to be in the cache before an offer builds the screen that asks for them.
        addFrame("cards.png", 60, 80);
        addFrame("goods_bg.png", 50, 50);
        // The two series count differently: "Cyclecards" runs from 0 to 9, "21601_" from 1 to 10.
        for (int i = 0; i < 10; ++i)
            addFrame("Cyclecards" + std::to_string(i) + ".png", 70, 90);
        for (int i = 1; i <= 10; ++i)
            addFrame("21601_" + std::to_string(i) + ".png", 40, 40);
        cards = hub->GetCardsRewardDateManage();
        arena = PlayerKillLayer::create();
        addScreen(arena, kTagPlayerKillLayer);
        settle();
        // Requests and sounds caused by entering the city and opening the arena are dropped, so
        // the tests can compare exact lists and counts.
        testing_support::ShellRecorder::clear();
        clearSounds();
    }
    // The offer pushed by the server, read on the socket's next tick.
    CardsRewardsView* pushOffer(int price, int flips, const std::vector<std::pair<int, int>>& pool) {
        deliver(4104, 80, offer(price, flips, pool));
        // The 0.6 seconds give the socket time to read the delivered bytes. If no card screen is
        // open afterwards, the cast yields null, so callers test the result.
        driver->runFor(0.6);
        return dynamic_cast<CardsRewardsView*>(screen(kTagCardsRewardsView));
    }
    // Keeps only command 4104 and turns each request into its action number, with "+body" added
    // when it carries data. A plain "81" therefore proves both the action and the empty body.
    std::vector<std::string> cardRequests() const {
        std::vector<std::string> names;
        for (const auto& c : testing_support::sentCommands())
            if (c.cmd == 4104) names.push_back(std::to_string(c.action) + (c.body.empty() ? "" : "+body"));
        return names;
    }
    int played(const char* sound) const {
        const std::vector<std::string> all = sounds();
        return static_cast<int>(std::count(all.begin(), all.end(), sound));
    }

    CardsRewardDataManage* cards = nullptr;
    PlayerKillLayer* arena = nullptr;
};

TEST_F(CardFlip, TheOfferOpensTheScreenWithItsCountersAndPool) {
    // The indicator is started beforehand so that the busy() check below shows that the offer
    // itself ends the waiting state.
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // Four pairs but three keys: 21601 comes twice, and its first count, 1, wins over the later 9.
    CardsRewardsView* view = pushOffer(20, 3, {{21601, 1}, {0, 500}, {20102, 2}, {21601, 9}});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getZOrder(), 10);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(log->contains("nGoodsId = 21601"));
    EXPECT_EQ(view->getFlipsLabel()->getString(), "次数: 3");
    EXPECT_TRUE(view->getGoldIcon()->isVisible());
    EXPECT_EQ(view->getPriceLabel()->getString(), "20");
    EXPECT_FALSE(view->getFreeLabel()->isVisible());
    const std::string tree = driver->dump();
    EXPECT_NE(tree.find("翻牌奖励"), std::string::npos);

    // The pool row: one frame and one tooltip area per key, ascending, the first count of a key kept.
    std::vector<engine::Node*> frames;
    // The row mixes frame sprites with tooltip areas; the cast picks out the sprites only.
    for (engine::Node* child : children(view->getPoolRow()))
        if (dynamic_cast<engine::Sprite*>(child)) frames.push_back(child);
    ASSERT_EQ(frames.size(), 3u);
    // Three frames stand 50 apart around x = 265, that is at 215, 265 and 315.
    EXPECT_EQ(frames[0]->getPosition(), engine::Point(215, 82));
    EXPECT_EQ(frames[2]->getPosition(), engine::Point(315, 82));
    int animated = 0;
    for (engine::Node* frame : frames)
        for (engine::Node* child : children(frame))
            animated += dynamic_cast<CCSpriteAnimationLayer*>(child) ? 1 : 0;
    EXPECT_EQ(animated, 1) << "only the pet equipment 21601";

    // The entrance: the cards fan out to 80 apart, the sound twice.
    driver->runFor(0.8);
    EXPECT_EQ(played("Sound_Android/SetCards.ogg"), 2);
    // Card 2 is the middle one at x = 240; card 0 ends at 240 - 160 = 80 and card 4 at 240 + 160 =
    // 400.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(view->getCard(i)->getPosition(), engine::Point(240 + 80 * (i - 2), 160)) << i;

    CardsRewardsView* again = pushOffer(0, 1, {{1, 5}});
    EXPECT_EQ(again, view) << "an open screen is kept";
    EXPECT_EQ(view->getFlipsLabel()->getString(), "次数: 3") << "and not redrawn";
    EXPECT_EQ(cards->GetRemainOpenNum(), 1) << "the data are";
}

TEST_F(CardFlip, AFreeOfferShowsFree) {
    // A price of 0 swaps the gold icon for the free label, and an empty pool leaves the row
    // without children.
    CardsRewardsView* view = pushOffer(0, 2, {});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->getFreeLabel()->isVisible());
    EXPECT_FALSE(view->getGoldIcon()->isVisible());
    EXPECT_EQ(view->getPoolRow()->getChildrenCount(), 0u);
}

TEST_F(CardFlip, PressesNeedAFlipAndTheGold) {
    CardsRewardsView* view = pushOffer(20, 0, {{20102, 2}});
    driver->runFor(0.8);
    set(5006, 19);
    // Both conditions fail here, no flips and 19 gold against a price of 20. The popup instead of
    // the recharge question shows that the flips are checked first.
    view->getCard(2)->pressBTN(nullptr);
    EXPECT_TRUE(cardRequests().empty());
    EXPECT_EQ(PopupMessageView::GetsharedInstance()->getParent(), view);
    // The opening sound belongs to the press, not to the request, so a refused press plays it too.
    EXPECT_EQ(played("Sound_Android/openCards.ogg"), 1);

    // Now only the gold is short, which brings up the question whose confirm button leads to the
    // recharge screen.
    cards->SetRemainOpenNum(2);
    view->getCard(2)->pressBTN(nullptr);
    EXPECT_TRUE(cardRequests().empty());
    EXPECT_EQ(alertText(), "金币不足,请充值!");
    EXPECT_EQ(alertType(), 0);
    for (const auto& button : {std::make_pair(CustomAlertLayer::sharedInstance()->getConfirmButton(), "兑换"),
                               std::make_pair(CustomAlertLayer::sharedInstance()->getCancelButton(), "取消")}) {
        engine::LabelTTF* title = dynamic_cast<engine::LabelTTF*>(button.first->getTitle());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), button.second);
    }
    pressAlertOK();
    engine::Node* recharge = screen(kTagRechargeLayer);
    ASSERT_NE(dynamic_cast<RechargeLayer*>(recharge), nullptr);
    EXPECT_EQ(recharge->getZOrder(), 99);
    settle();

    set(5006, 20);
    // Stopped first so that busy() below can only come from the press that follows.
    CustomIndicator::sharedInstance()->StopRunning();
    view->getCard(2)->pressBTN(nullptr);
    EXPECT_EQ(cardRequests(), (std::vector<std::string>{"81"})) << "exactly the price is enough; empty body";
    EXPECT_TRUE(busy());
    EXPECT_EQ(view->getPressed(), 2);
}

TEST_F(CardFlip, TheAnswerTurnsThePressedCard) {
    CardsRewardsView* view = pushOffer(20, 2, {{0, 500}, {20102, 2}});
    driver->runFor(0.8);
    set(5006, 100);
    set(5005, 0);
    CardsRewardsBTN* card = view->getCard(1);
    card->pressBTN(nullptr);
    // Drops the sound of the press, leaving only what the answer plays.
    clearSounds();
    handTo(PlayerPKNetModule::GetsharedInstance(), 4104, 82, flipAnswer(0, 777, 250, 20, 30, 1));
    // Silver goes from 0 to 250 and gold from 100 to 100 - 20 = 80, both at once and without
    // waiting for the card to finish turning.
    EXPECT_DOUBLE_EQ(get(5005), 250);
    EXPECT_DOUBLE_EQ(get(5006), 80);
    EXPECT_EQ(played("Sound_Android/GetRewardWithCards.ogg"), 1);
    EXPECT_EQ(view->getFlipsLabel()->getString(), "次数: 1");
    EXPECT_EQ(view->getPriceLabel()->getString(), "30");
    // The pool had two keys with a frame and a tooltip area each. Taking out the silver leaves the
    // two nodes of 20102.
    EXPECT_EQ(view->getPoolRow()->getChildrenCount(), 2u) << "silver left the pool";
    EXPECT_TRUE(busy());
    // The turn has two halves. After 0.3 seconds the button is off but the face is still hidden;
    // after another 0.3 the face, the name and the glow are there and the indicator stops.
    driver->runFor(0.3);
    EXPECT_FALSE(card->getCardButton()->isEnabled()) << "half-way it shows its back no more";
    EXPECT_FALSE(card->getFace()->isVisible());
    driver->runFor(0.3);
    EXPECT_TRUE(card->getFace()->isVisible());
    EXPECT_EQ(card->getNameLabel()->getString(), "Silver +250");
    EXPECT_TRUE(view->getGlow(1)->isVisible());
    EXPECT_FALSE(busy());

    testing_support::ShellRecorder::clear();
    // This goes through the button, which the turn has disabled, and not through pressBTN(), which
    // would call the card's handler directly.
    card->getCardButton()->activate();
    EXPECT_TRUE(cardRequests().empty()) << "a turned card takes no press";
    view->getCard(3)->pressBTN(nullptr);
    EXPECT_EQ(cardRequests(), (std::vector<std::string>{"81"}));
    EXPECT_FALSE(view->getGlow(1)->isVisible()) << "the next press hides the glow";
}

// A flip the server refuses, with any of its results, pays no gold, grants nothing and turns no card; the
// accepted one pays what its answer names and grants the prize.
TEST_F(CardFlip, OnlyAnAcceptedFlipPaysItsGold) {
    CardsRewardsView* view = pushOffer(20, 5, {{0, 500}, {20102, 2}});
    ASSERT_NE(view, nullptr);
    driver->runFor(0.8);
    set(5006, 100);
    set(5005, 0);
    CardsRewardsBTN* card = view->getCard(1);
    // The accepted result comes last because it turns the card. The three refusals before it must
    // leave the same card ready for another tap, with 100 gold and 0 silver untouched.
    for (const int result : {2, 3, 0, 1}) {
        SCOPED_TRACE(result);
        testing_support::ShellRecorder::clear();
        tap(card->getCardButton());
        ASSERT_EQ(cardRequests(), (std::vector<std::string>{"81"}));
        // A refusal is the result byte alone; the prize, price and flips follow only in an
        // accepted answer.
        handTo(PlayerPKNetModule::GetsharedInstance(), 4104, 82,
               result == 1 ? flipAnswer(0, 777, 250, 20, 30, 4)
                           : BodyWriter([result](CommandMessage& m) { m.WriteByte(static_cast<char>(result)); }));
        EXPECT_DOUBLE_EQ(get(5006), result == 1 ? 80 : 100);
        EXPECT_DOUBLE_EQ(get(5005), result == 1 ? 250 : 0);
        if (result == 1) break;
        EXPECT_FALSE(busy());
        EXPECT_FALSE(view->getGlow(1)->isVisible()) << "no card turned";
        // The message of the refusal is closed and settled before the next round, whose tap has to
        // reach the same card.
        closeAlert();
        settle();
    }
}

TEST_F(CardFlip, TheScreenSwallowsTouchesButItsButtonsWork) {
    CardsRewardsView* view = pushOffer(0, 2, {{20102, 2}});
    ASSERT_NE(view, nullptr);
    driver->runFor(0.8);
    int priority = 0;
    bool swallows = false;
    ASSERT_TRUE(engine::Director::shared()->getTouchDispatcher()->findTargeted(view, &priority, &swallows));
    EXPECT_EQ(priority, -128);
    EXPECT_TRUE(swallows);
    // Null arguments are fine here: the screen claims the touch without looking at where it fell.
    EXPECT_TRUE(view->ccTouchBegan(nullptr, nullptr));
    tap(view->getCard(0)->getCardButton());
    EXPECT_EQ(cardRequests(), (std::vector<std::string>{"81"})) << "a card's menu still takes its tap";
    CustomIndicator::sharedInstance()->StopRunning(); // it covers the screen while the flip is asked
    tap(view->getCloseButton());
    // Closing takes a moment; the screen is gone from the scene only after this time.
    driver->runFor(0.5);
    EXPECT_EQ(screen(kTagCardsRewardsView), nullptr) << "and so does the close button";
}

TEST_F(CardFlip, AFlipAnsweredAfterTheScreenClosedStillGrants) {
    CardsRewardsView* view = pushOffer(0, 2, {{20102, 2}});
    ASSERT_NE(view, nullptr);
    // The screen is closed before the answer arrives, so the prize has to be stored by the module
    // and not by the view.
    view->pressBTNClose(view->getCloseButton());
    driver->runFor(0.5);
    EXPECT_EQ(screen(kTagCardsRewardsView), nullptr);
    handTo(PlayerPKNetModule::GetsharedInstance(), 4104, 82, flipAnswer(5, 20102, 4, 0, 0, 1));
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetGoodCount(20102), 1);
}

} // namespace
