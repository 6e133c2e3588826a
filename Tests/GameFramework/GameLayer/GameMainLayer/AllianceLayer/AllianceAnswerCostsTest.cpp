// The alliance screens that pay on the server's answer: creating an alliance pays its silver, a contribution its
// resource and a draw its contribution points. Each row opens its screen, sends the request by taps, and has it
// refused with every error the server gives and with the unnamed results 2 and 255 (nothing paid) and then granted
// (the cost paid once).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/EditBox.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceContributeLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryBTN.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/DiplomacyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreenFixture.h"

using namespace alliance_screen_testing;

namespace {

constexpr int kDrawCost = 60;
constexpr int kSilver = 5005, kMetal = 5003;

class AnswerCosts : public AllianceScreenSession, public ::testing::WithParamInterface<size_t> {
public:
    // A screen whose request costs something when the server grants it.
    struct Row {
        const char* name;
        std::function<void(AnswerCosts&)> open;        // the player's stocks and the screen shown
        std::function<void(AnswerCosts&)> ask;         // the taps that send the request
        const char* request;                           // what they send
        std::function<void(AnswerCosts&, const Refusal*)> answer; // none grants, a refusal refuses
        std::vector<Refusal> refusals;                 // the errors the server refuses with, and the unnamed results
        std::function<int(AnswerCosts&)> amount;       // what the request costs
        int cost;                                      // what a granted request takes from it
    };
    static const std::vector<Row>& rows();

protected:
    std::vector<assetbuilder::ConfigTable> lotteryTables() const override {
        assetbuilder::ConfigTable consume("L_AllianceDrawConsume", "level consume");
        consume.row({3, kDrawCost});
        assetbuilder::ConfigTable prizes("L_AllianceDrawPrize", "id probability:real level prize:text");
        prizes.row({1, 0.5, 3, "5=5003=200"});
        return {consume, prizes};
    }
    void SetUp() override {
        CAllianceDraw::DestoryIntance();
        AllianceScreenSession::SetUp();
        // The draw buttons' face, so that a tap finds it.
        engine::SpriteFrameCache::shared()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 80, 80)), "lettery_bg.png");
    }
    void TearDown() override {
        AllianceScreenSession::TearDown();
        CAllianceDraw::DestoryIntance();
    }
    void confirm() {
        settle();
        tap(CustomAlertLayer::sharedInstance()->getConfirmButton());
    }
    // The alliance window of the own alliance (level 3, the given contribution) on a tab.
    void openTab(int cntr, int tab) {
        Alliance a;
        a.cntr = cntr;
        join(a);
        window = openWindow();
        warRecord(0, 0, 0);
        window->showTab(tab);
    }

    AllianceLayer* window = nullptr;
    DiplomacyLayer* diplomacy = nullptr;
};

const std::vector<AnswerCosts::Row>& AnswerCosts::rows() {
    static const std::vector<Row> table = {
        {"CreatingAnAlliance",
         [](AnswerCosts& t) {
             t.answer(2, withResult(1, u32s({kSelf, 0})));
             t.set(kSilver, 12000);
             t.diplomacy = DiplomacyLayer::create();
             t.addScreen(t.diplomacy, kTagDiplomacyLayer);
             t.settle();
             t.answer(18, withResult(1, u32s({kSelf, 0})));
             t.answer(22, withResult(1, u32s({kSelf, 0})));
         },
         [](AnswerCosts& t) {
             t.diplomacy->getNameBox()->setText("Ironmen");
             t.tap(t.diplomacy->getCreateButton());
             t.confirm();
         },
         "4108/81",
         [](AnswerCosts& t, const Refusal* r) {
             const BodyWriter rest = [](CommandMessage& m) {
                 m.WriteUInt(kSelf);
                 m.WriteString("Ironmen");
                 m.WriteUInt(kAID);
             };
             t.answer(82, r ? refused(r->result, r->error, rest) : withResult(1, rest));
         },
         refusalsOf({3, 5, 15, 9}), [](AnswerCosts& t) { return t.get(kSilver); }, 5000},
        {"ContributingMetal",
         [](AnswerCosts& t) {
             t.set(kMetal, 1000);
             t.openTab(30, AllianceLayer::Tab_Contribute);
         },
         [](AnswerCosts& t) {
             AllianceContributeLayer* tab = t.window->getContributeLayer();
             tab->getSlider(0)->setValue(250);
             tab->sliderTouched(tab->getSlider(0));
             t.tap(tab->getButton(0));
         },
         "4108/107",
         [](AnswerCosts& t, const Refusal* r) {
             const BodyWriter rest = u32s({kSelf, kAID, 200, 2});
             t.answer(108, r ? refused(r->result, r->error, rest) : withResult(1, rest));
         },
         refusalsOf({4}), [](AnswerCosts& t) { return t.get(kMetal); }, 200},
        {"DrawingALot", [](AnswerCosts& t) { t.openTab(100, AllianceLayer::Tab_Lottery); },
         [](AnswerCosts& t) {
             AllianceLotteryBTN* button = t.window->getLotteryLayer()->getButton(4);
             t.driver->tap(button->convertToWorldSpace(engine::Point(30, 30)));
         },
         "4108/149",
         [](AnswerCosts& t, const Refusal* r) {
             t.answer(150, r ? refused(r->result, r->error) : withResult(1, u32s({3, 1, 0})));
         },
         refusalsOf({5}), [](AnswerCosts& t) { return t.cache->mMemberState.mState.mCntr; }, kDrawCost},
    };
    return table;
}

TEST_P(AnswerCosts, ARefusalPaysNothingAndTheGrantPaysTheCostOnce) {
    const Row& row = rows()[GetParam()];
    row.open(*this);
    const int stock = row.amount(*this);
    for (const Refusal& refusal : row.refusals) {
        SCOPED_TRACE(refusal.name());
        clearSent();
        row.ask(*this);
        ASSERT_EQ(sent(), std::vector<std::string>{row.request});
        row.answer(*this, &refusal);
        EXPECT_EQ(row.amount(*this), stock) << "a refused request costs nothing";
        EXPECT_FALSE(busy());
        closeAlert();
        settle();
    }
    clearSent();
    row.ask(*this);
    ASSERT_EQ(sent(), std::vector<std::string>{row.request});
    row.answer(*this, nullptr);
    EXPECT_EQ(row.amount(*this), stock - row.cost);
}

INSTANTIATE_TEST_SUITE_P(Screens, AnswerCosts, ::testing::Range<size_t>(0, AnswerCosts::rows().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(AnswerCosts::rows()[info.param].name);
                         });

} // namespace
