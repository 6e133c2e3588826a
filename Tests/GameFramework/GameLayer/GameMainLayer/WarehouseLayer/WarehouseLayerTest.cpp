// The warehouse's screen in the city: the capacity of its level, the four stocks as numbers and bars against it
// (red and held at the capacity above it, empty for a capacity of 0), the refresh once a game second and the
// secret warehouse button; the screen closing once the warehouse has gone.
#include <gtest/gtest.h>

#include <string>

#include "Engine/NodeDump.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/ResourceProtectLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/WarehouseLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"

namespace {

// Opens the warehouse's screen on a level 2 building and reads its four columns back as short
// texts, so that one comparison covers bar colour, bar length and number.
class WarehouseScreen : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        record = build(5, 1005, 2); // storage capacity 40000
    }
    // Metal, stone, wood and food: the column order.
    void stocks(double metal, double stone, double wood, double food) {
        set(5003, metal);
        set(5004, stone);
        set(5002, wood);
        set(5001, food);
    }
    WarehouseLayer* openScreen() { return open<WarehouseLayer>(kTagWarehouseLayer, record); }
    // The column's bar as shown: its y-scale, "red" or "green" (the visible one), and its number.
    static std::string column(WarehouseLayer* layer, int i) {
        // Red stands for a stock above the capacity, green for one up to it. The hidden bar's
        // scale is not looked at.
        const bool red = layer->getRedBar(i)->isVisible();
        EXPECT_NE(red, layer->getGreenBar(i)->isVisible()) << "one bar at a time";
        engine::Sprite* bar = red ? layer->getRedBar(i) : layer->getGreenBar(i);
        return std::string(red ? "red " : "green ") + engine::NodeDump::number(bar->getScaleY()) + " " +
               layer->getStockLabel(i)->getString();
    }

    BuildStruct* record = nullptr;
};

TEST_F(WarehouseScreen, ShowsTheCapacityAndEachStockAsANumberAndABar) {
    // A full bar has a y-scale of 6, so the scale is 6 * stock / capacity: 20000 of 40000 gives 3,
    // and 1234 gives 0.185, printed as 0.19. The number drops the fraction of 1234.9.
    stocks(40000, 40001, 20000, 1234.9);
    WarehouseLayer* layer = openScreen();
    EXPECT_EQ(screen(kTagWarehouseLayer), layer);
    EXPECT_EQ(layer->getZOrder(), 2);
    EXPECT_EQ(layer->getCapacityLabel()->getString(), "40000");
    EXPECT_EQ(column(layer, 0), "green 6 40000") << "metal at the capacity: a full bar";
    EXPECT_EQ(column(layer, 1), "red 6 40000") << "stone one above it: held at the capacity";
    EXPECT_EQ(column(layer, 2), "green 3 20000");
    EXPECT_EQ(column(layer, 3), "green 0.19 1234");
    // The held value is what the column keeps as shown, not the real stock of 40001.
    EXPECT_EQ(layer->getShownStock(1), 40000);

    UpgradeDestructLayer* panel = layer->getUpgradeLayer();
    EXPECT_EQ(panel->getPosition(), engine::Point(0, 169));
    EXPECT_EQ(panel->getOwnerId(), 1005);
    EXPECT_EQ(panel->getDescribeLabel()->getString(), "Warehouse 2 keeps 40K of each, at most level 20");
    for (const char* text : {"Warehouse", "容量限制", "金属", "石材", "木材", "食物", "容量限制:当前拥有资源+保护资源"})
        EXPECT_NE(engine::NodeDump::dump(layer).find("text=\"" + std::string(text) + "\""), std::string::npos) << text;
}

TEST_F(WarehouseScreen, ALevelWithoutACapacityDrawsEmptyBars) {
    record->level = 9; // no configuration row
    stocks(0, 5, 0, 0);
    WarehouseLayer* layer = openScreen();
    // A level without a configuration row counts as a capacity of 0, so 0 in stock is still green
    // while 5 is already too much.
    EXPECT_EQ(layer->getCapacity(), 0);
    EXPECT_EQ(column(layer, 0), "green 0 0");
    EXPECT_EQ(column(layer, 1), "red 6 0") << "a stock above 0 is above the capacity";
    // Called directly with a stock of 100, because the green bar is otherwise not drawn for a
    // stock above the capacity. A capacity of 0 has to give a scale of 0 and not a division by it.
    layer->greenGraphLength(layer->getGreenBar(2), 100, 0);
    EXPECT_EQ(layer->getGreenBar(2)->getScaleY(), 0);
}

TEST_F(WarehouseScreen, ChangedStocksAndAFinishedUpgradeRedrawWithinAGameSecond) {
    stocks(10000, 10000, 10000, 10000);
    WarehouseLayer* layer = openScreen();
    // The dump covers the whole tree, so a refresh that moved or added anything without a changed
    // stock would show here.
    const std::string before = engine::NodeDump::dump(layer);
    nextGameSecond();
    EXPECT_EQ(engine::NodeDump::dump(layer), before) << "nothing changed";

    set(5001, 30000);
    nextGameSecond();
    // 6 * 30000 / 40000 = 4.5.
    EXPECT_EQ(column(layer, 3), "green 4.5 30000");

    // Only the record changes, and no call tells the screen. The refresh has to read the level
    // again and rescale all columns: 6 * 10000 / 50000 = 1.2 and 6 * 30000 / 50000 = 3.6.
    record->level = 3; // capacity 50000
    nextGameSecond();
    EXPECT_EQ(layer->getCapacityLabel()->getString(), "50000");
    EXPECT_EQ(column(layer, 0), "green 1.2 10000");
    EXPECT_EQ(column(layer, 3), "green 3.6 30000");
}

TEST_F(WarehouseScreen, TheSecretWarehouseButtonOpensTheProtectionScreenOnce) {
    WarehouseLayer* layer = openScreen();
    // Stays null and is passed as the sender further down, so the handler has to work without one.
    engine::Node* secret = nullptr;
    // The button sits top left at (366, 170).
    driver->tap(engine::Point(366 + 30, 170 - 12));
    auto* protect = dynamic_cast<ResourceProtectLayer*>(screen(kTagResourceProtectLayer));
    ASSERT_NE(protect, nullptr);
    EXPECT_EQ(protect->getZOrder(), 2);
    EXPECT_EQ(protect->getStorageCapacity(), 40000) << "bound to the warehouse's record";
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});

    // A second press while the protection screen is open must neither replace it nor load it
    // again, hence the same pointer and a load count of 1.
    layer->pressBtnSaveResource(secret);
    EXPECT_EQ(screen(kTagResourceProtectLayer), protect);
    EXPECT_EQ(protect->getLoadCount(), 1);

    layer->removeView();
    settle();
    EXPECT_EQ(screen(kTagWarehouseLayer), nullptr);
    EXPECT_EQ(screen(kTagResourceProtectLayer), protect) << "the protection screen stays open on its own";
}

TEST_F(WarehouseScreen, BindingAgainRedrawsWithoutBuildingTheScreenTwice) {
    stocks(1000, 1000, 1000, 1000);
    WarehouseLayer* layer = openScreen();
    const unsigned int children = layer->getChildrenCount();
    record->level = 1;
    // The screen is already built, so binding again may only refresh it: the same number of
    // children, the capacity of level 1 and a bar of 6 * 1000 / 30000 = 0.2.
    layer->setBuildStruct(record);
    EXPECT_EQ(layer->getChildrenCount(), children);
    EXPECT_EQ(layer->getCapacityLabel()->getString(), "30000");
    EXPECT_EQ(column(layer, 0), "green 0.2 1000");
}

TEST_F(WarehouseScreen, TheScreenClosesOnceTheWarehouseHasGone) {
    WarehouseLayer* layer = openScreen();
    // A refresh with the warehouse still standing comes first, so that the closing below is down
    // to the demolition and not to the refresh itself.
    nextGameSecond();
    ASSERT_EQ(screen(kTagWarehouseLayer), layer) << "the warehouse stands: the screen stays";
    siteAnswerLands(8, 5); // the answer to a demolition of the warehouse
    ASSERT_EQ(city->GetCityBuildInfo(0, 5), nullptr);
    // The screen notices the loss at its next refresh and not when the answer lands, so a game
    // second has to pass.
    nextGameSecond();
    EXPECT_EQ(screen(kTagWarehouseLayer), nullptr);
    EXPECT_TRUE(log->hasLine("WarehouseLayer: building 1005 on site 5 is gone, the screen closes"));
}

} // namespace
