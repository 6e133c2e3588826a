// The secret warehouse in the city: the rows' caps (half the silver capacity, half the warehouse level's storage
// capacity), the owned and amount texts, dragging within stock + protected amount, the save checks, the fee
// confirmation of a withdrawal, the request and the reload by its answer; once the warehouse has gone, the
// withdrawal's OK and the reload close the screen instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/LabelBMFont.h"
#include "Engine/TouchDispatcher.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/ResourceProtectLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/QuestionRoad.h"

namespace {

using testing_support::bodyOf;
using testing_support::sentCommands;

// Row indices of the screen, whose order differs from the property numbers: silver is 5005, food
// 5001, wood 5002, stone 5004 and metal 5003. The protected amount of each sits 30 higher, so
// stone pairs 5004 with 5034.
constexpr int kSilver = 0, kFood = 1, kWood = 2, kStone = 3, kMetal = 4;
// The colour of the owned text while some stock is left; it turns to the red below once the shown
// stock has come down to 0.
const engine::Color3B kText(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);

// Puts a level 5 warehouse on site 5 and gives the tests a drag on a row's thumb, a check of the
// one request sent and the demolition answer.
class ProtectionScreen : public testing_support::CityScreenSession {
protected:
    // Both caps follow from the numbers set here: 20001 / 2 = 10000.5 for the four materials and
    // 30000 / 2 = 15000 for silver. The odd capacity gives a cap with a fraction, which shows
    // where amounts are cut to whole numbers.
    void SetUp() override {
        CityScreenSession::SetUp();
        // Warehouse level 5: an odd storage capacity.
        auto* key = new BuildKey();
        key->id = 1005;
        key->level = 5;
        LocalDataManage::GetIntance()->AddProperty(key, {{5204, 20001.0f}});
        enter();
        record = build(5, 1005, 5);
        set(5205, 30000);
    }
    ResourceProtectLayer* openScreen() { return open<ResourceProtectLayer>(kTagResourceProtectLayer, record); }
    // Drags the row's thumb to the window point's x.
    void drag(ResourceProtectLayer* layer, int row, float x) {
        // The start point is read before the first touch, so a second drag in the same test begins
        // where the first left the thumb. The y stays the same throughout, so only the horizontal
        // way counts.
        const engine::Point from = centreOf(layer->getSlider(row)->getButton());
        driver->touchDown(from);
        driver->touchMove(engine::Point(from.x + 10, from.y));
        driver->touchMove(engine::Point(x, from.y));
        driver->touchUp(engine::Point(x, from.y));
    }
    // Expects exactly one request, holding the property as a short and the amount as an int. The
    // amount is the new protected total, not the difference: taking 100 out of 520 sends 420.
    void expectSent(int property, int amount) {
        const auto sent = sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), "4104/53");
        EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) {
                      m.WriteShort(static_cast<short>(property));
                      m.WriteInt(amount);
                  }));
    }

    // The answer to a demolition of the warehouse.
    void demolitionAnswer() {
        siteAnswerLands(8, 5);
        // Makes sure that the answer really cleared the site, as the tests using this are about a
        // screen whose warehouse no longer exists.
        ASSERT_EQ(city->GetCityBuildInfo(0, 5), nullptr);
    }

    BuildStruct* record = nullptr;
};

TEST_F(ProtectionScreen, TheCapsAreHalfTheSilverCapacityAndHalfTheStorageCapacity) {
    set(5005, 999);
    set(5035, 4000);
    set(5001, 1999);
    set(5002, 15000);
    set(5032, 12000); // above the cap
    // The stocks are set before the screen opens because loading reads them; a later change needs
    // initData() or an answer to show up.
    ResourceProtectLayer* layer = openScreen();
    EXPECT_EQ(layer->getSlider(kSilver)->getMaximum(), 15000);
    EXPECT_EQ(layer->getSlider(kSilver)->getValue(), 4000);
    EXPECT_EQ(layer->getSlider(kFood)->getMaximum(), 10000.5);
    EXPECT_EQ(layer->getSlider(kWood)->getValue(), 10000.5) << "held at the cap";
    // Amounts in K drop the remainder: 999 reads 0K and 1999 reads 1K, and further down the cap of
    // 10000.5 reads 10K.
    EXPECT_EQ(layer->getOwnedLabel(kSilver)->getString(), "拥有:0K");
    EXPECT_EQ(layer->getOwnedLabel(kFood)->getString(), "拥有:1K");
    EXPECT_EQ(layer->getOwnedLabel(kWood)->getString(), "拥有:15K");
    EXPECT_EQ(layer->getAmountLabel(kSilver)->getString(), "4K/15K");
    EXPECT_EQ(layer->getAmountLabel(kFood)->getString(), "0K/10K");
    EXPECT_EQ(layer->getAmountLabel(kWood)->getString(), "10K/10K");
    EXPECT_EQ(layer->getZOrder(), 2);
}

TEST_F(ProtectionScreen, ADragKeepsWholeNumbersAndSnapsBackToStockPlusProtected) {
    set(5004, 3000);
    set(5034, 1000);
    ResourceProtectLayer* layer = openScreen();
    CCSlider* slider = layer->getSlider(kStone);
    // The slider's left edge in window coordinates; a thumb at left + width * part stands for that
    // part of the maximum.
    const float left = slider->convertToWorldSpace(engine::Point(0, 0)).x;
    const float width = slider->getContentSize().width;

    drag(layer, kStone, left + width / 10); // a tenth of 10000.5
    // 10000.5 / 10 is 1000.05, kept as 1000. That equals the protected amount, so the owned text
    // still shows the whole stock of 3000.
    EXPECT_EQ(slider->getValue(), 1000);
    EXPECT_EQ(layer->getOwnedLabel(kStone)->getString(), "拥有:3K");
    EXPECT_EQ(layer->getOwnedLabel(kStone)->getColor(), kText);

    drag(layer, kStone, left + width); // past 3000 + 1000
    // The slider itself would reach 10000.5, but only 3000 in stock and 1000 protected exist, so
    // the thumb goes back to 4000 and nothing is left outside.
    EXPECT_EQ(slider->getValue(), 4000);
    EXPECT_EQ(layer->getAmountLabel(kStone)->getString(), "4K/10K");
    EXPECT_EQ(layer->getOwnedLabel(kStone)->getString(), "拥有:0K");
    EXPECT_EQ(layer->getOwnedLabel(kStone)->getColor(), kRed);
}

// Stock and protected amounts from the server anywhere in the int range: their sum and difference never overflow.
TEST_F(ProtectionScreen, AmountsAtTheIntLimitsNeitherWrapTheDragNorTheSave) {
    set(5003, 2147483647.0);
    set(5033, 2147483647.0);
    ResourceProtectLayer* layer = openScreen();
    CCSlider* slider = layer->getSlider(kMetal);
    drag(layer, kMetal, slider->convertToWorldSpace(engine::Point(0, 0)).x + slider->getContentSize().width);
    EXPECT_EQ(slider->getValue(), 10000) << "within stock + protected";
    // The owned figure is held at the int limit: 2147483647 + 2147483647 - 10000 is 4294957294,
    // which would read 4294957K.
    EXPECT_EQ(layer->getOwnedLabel(kMetal)->getString(), "拥有:2147483K");
    EXPECT_EQ(layer->getOwnedLabel(kMetal)->getColor(), kText);

    set(5003, 500);
    set(5033, -2147483648.0);
    layer->initData();
    // Going from -2147483648 to 0 is a deposit of 2147483648, one more than an int holds. Wrapped
    // round it would be negative and pass for a withdrawal.
    slider->setValue(0);
    layer->pressBtnSaveResource(layer->getSaveButton(kMetal));
    EXPECT_EQ(alertText(), "选择的资源不足!") << "2^31 more than protected";
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(ProtectionScreen, SavingRefusesNoChangeAndADepositAboveTheStockOrTheCap) {
    set(5003, 500);
    set(5033, 100);
    ResourceProtectLayer* layer = openScreen();
    CCSlider* slider = layer->getSlider(kMetal);

    // The slider opens at the protected 100, so saving untouched is a change of 0 and is refused.
    layer->pressBtnSaveResource(layer->getSaveButton(kMetal));
    EXPECT_EQ(alertText(), "资源数量没有变化!");
    EXPECT_EQ(alertType(), AlertTypeConfirm);
    closeAlert();

    slider->setValue(601.7); // 501 more than protected, with 500 in stock
    layer->pressBtnSaveResource(layer->getSaveButton(kMetal));
    EXPECT_EQ(alertText(), "选择的资源不足!");
    closeAlert();

    set(5003, 50000);
    // With 50000 in stock the stock check passes, which leaves the cap as the only reason to
    // refuse.
    layer->initData();
    slider->setMaximum(20000); // a value the slider's own maximum would not allow
    slider->setValue(10001);
    // Saving compares with the cap itself, 10000.5, and not with the slider's maximum, which was
    // raised to 20000 above.
    layer->pressBtnSaveResource(layer->getSaveButton(kMetal));
    EXPECT_EQ(alertText(), "想保护的资源超过上限!");
    EXPECT_TRUE(sentCommands().empty());
    // One click for each of the three presses of the save button, refused or not.
    EXPECT_EQ(sounds(), (std::vector<std::string>(3, "Sound_Android/click.ogg")));
}

TEST_F(ProtectionScreen, ADepositUpToTheCapIsSentAtOnce) {
    set(5002, 50000);
    ResourceProtectLayer* layer = openScreen();
    // The cap itself is accepted, and the amount sent loses its fraction: 10000.5 goes out as
    // 10000.
    layer->getSlider(kWood)->setValue(10000.5);
    layer->pressBtnSaveResource(layer->getSaveButton(kWood));
    EXPECT_EQ(alertText(), "");
    expectSent(5032, 10000);
    EXPECT_TRUE(busy());
}

TEST_F(ProtectionScreen, AWithdrawalNamesItsFeeAndIsSentOnlyAfterOK) {
    set(5001, 100);
    set(5031, 520);
    ResourceProtectLayer* layer = openScreen();
    // The fee is a twentieth of the amount taken, rounded down: 19 / 20 gives 0, 20 / 20 gives 1
    // and 100 / 20 gives 5.
    const struct { int taken, fee; } cases[] = {{19, 0}, {20, 1}, {100, 5}};
    for (const auto& c : cases) {
        layer->getSlider(kFood)->setValue(520 - c.taken);
        layer->pressBtnSaveResource(layer->getSaveButton(kFood));
        EXPECT_EQ(alertText(), "您确定取出" + std::to_string(c.taken) + "资源吗?为此您将支付" + std::to_string(c.fee) +
                                   "资源的保管费.");
        EXPECT_EQ(alertType(), AlertTypeConfirmCancel);
        pressAlertCancel();
        EXPECT_TRUE(sentCommands().empty()) << c.taken;
    }
    // Cancelling left the slider at the last case, 520 - 100 = 420, so this press asks the same
    // question again and OK sends 420.
    layer->pressBtnSaveResource(layer->getSaveButton(kFood));
    pressAlertOK();
    expectSent(5031, 420);
}

TEST_F(ProtectionScreen, TheAnswerReloadsTheScreen) {
    set(5001, 3000);
    set(5031, 500);
    ResourceProtectLayer* layer = openScreen();
    layer->getSlider(kFood)->setValue(2000);
    layer->pressBtnSaveResource(layer->getSaveButton(kFood));
    // The answer carries the property, its new amount of 2000 and the change to the stock, -1500.
    // The stock becomes 3000 - 1500 = 1500, shown as 1K.
    reply(54, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(5031);
        m.WriteInt(2000);
        m.WriteInt(-1500);
    });
    EXPECT_FALSE(busy());
    // One load from opening the screen and one from the answer.
    EXPECT_EQ(layer->getLoadCount(), 2);
    EXPECT_EQ(layer->getSlider(kFood)->getValue(), 2000);
    EXPECT_EQ(layer->getOwnedLabel(kFood)->getString(), "拥有:1K");
    EXPECT_EQ(layer->getAmountLabel(kFood)->getString(), "2K/10K");
}

TEST_F(ProtectionScreen, ClosingLeavesTheTouchDispatcher) {
    ResourceProtectLayer* layer = openScreen();
    // Keeps the layer alive after the screen has closed, so that the dispatcher can still be asked
    // about it; the release at the end gives this reference back.
    layer->retain();
    engine::TouchDispatcher* touches = engine::Director::shared()->getTouchDispatcher();
    int priority = 0;
    bool swallows = false;
    ASSERT_TRUE(touches->findTargeted(layer, &priority, &swallows));
    EXPECT_EQ(priority, -128);
    EXPECT_TRUE(swallows);
    driver->tap(engine::Point(466, 264));
    settle();
    EXPECT_EQ(screen(kTagResourceProtectLayer), nullptr);
    EXPECT_FALSE(touches->findTargeted(layer, &priority, &swallows));
    layer->release();
}

TEST_F(ProtectionScreen, AWithdrawalConfirmedAfterTheWarehouseHasGoneSendsNothingAndCloses) {
    set(5001, 100);
    set(5031, 520);
    // Declared ahead of the road because its steps capture it by reference, and the first step
    // fills it in when it runs.
    ResourceProtectLayer* layer = nullptr;
    const std::vector<testing_support::QuestionRoad> roads = {
        {"secret warehouse, a withdrawal asked while the warehouse's demolition answer lands",
         [&] {
             layer = openScreen();
             layer->getSlider(kFood)->setValue(420);
             tap(layer->getSaveButton(kFood));
         },
         "您确定取出100资源吗?为此您将支付5资源的保管费.", [&] { demolitionAnswer(); },
         testing_support::QuestionRoad::Tap::Ok, {},
         [&] {
             EXPECT_TRUE(log->hasLine(
                 "ResourceProtectLayer::SureSave: building 1005 on site 5 is gone, nothing sent, the screen closes"));
             EXPECT_EQ(screen(kTagResourceProtectLayer), nullptr);
         }},
    };
    for (const auto& road : roads)
        testing_support::runQuestionRoad(road, *driver);
}

TEST_F(ProtectionScreen, TheReloadOfAnAnswerAfterTheWarehouseHasGoneClosesTheScreen) {
    set(5001, 3000);
    set(5031, 500);
    ResourceProtectLayer* layer = openScreen();
    layer->getSlider(kFood)->setValue(2000);
    tap(layer->getSaveButton(kFood));
    expectSent(5031, 2000);
    // The demolition lands between the request and its answer, so the answer meets a screen whose
    // warehouse has gone.
    demolitionAnswer();
    EXPECT_EQ(screen(kTagResourceProtectLayer), layer) << "the screen has no refresh of its own";
    deliver(4104, 54, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(5031);
        m.WriteInt(2000);
        m.WriteInt(-1500);
    });
    tick();
    // Closing the screen must not cost the player the answer: the protected amount is stored
    // although there is nothing left to redraw.
    EXPECT_EQ(get(5031), 2000) << "the answer is applied";
    EXPECT_EQ(screen(kTagResourceProtectLayer), nullptr);
    EXPECT_TRUE(log->hasLine("ResourceProtectLayer::initData: building 1005 on site 5 is gone, the screen closes"));
}

} // namespace
