// The goods slot and the paged goods grid: the lists each good type builds, the pages, the slot positions, the
// page label and buttons, the slots drawn by kind, the press with its selection frame, and the rebuilds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/MenuItem.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/HonorInfo.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayer.h"
#include "Tests/Support/EngineDriver.h"

using engine::Point;

namespace {

// Exercises the goods grid and its slots against real data managers and a running scene, with
// sized but textureless picture frames registered in place of artwork. A grid is first configured,
// then addScrollLayer reads its list from the storage, the shop, the honour records, the worn
// equipment or a given list, and fills the page on show. Pressing a slot goes through its grid,
// which moves the selection and calls the delegates. Later tests leave the grid out and check how
// a single slot draws each kind of goods. Picture widths are chosen to differ, so that a wrong
// scaling rule shows in the numbers.
void addFrame(const std::string& name, float width, float height) {
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
}

// Gives the cached frame itself, so a picture is checked by comparing pointers with the sprite's
// current frame.
engine::SpriteFrame* frame(const char* name) {
    return engine::SpriteFrameCache::shared()->spriteFrameByName(name);
}

// Records the order of the grid's and the slot's callbacks.
class PressLog : public engine::Object {
public:
    // A wrong sender is logged as "grid?", so it fails the same comparison that checks the order
    // of the calls. gridSeen has to be set before the first press.
    void grid(engine::Object* sender) { calls.push_back(sender == gridSeen ? "grid" : "grid?"); }
    void slot(engine::Object*) { calls.push_back("slot"); }
    std::vector<std::string> calls;
    engine::Object* gridSeen = nullptr;
};

// Each test gets fresh data managers, since these are singletons that would otherwise carry goods
// and prices from one test to the next.
class GoodsGrid : public ::testing::Test {
protected:
    void SetUp() override {
        // Destroyed before being fetched, in case something that ran earlier in this process left
        // an instance behind.
        LocalDataManage::DestoryIntance();
        GeneralDataManage::DestoryIntance();
        config = LocalDataManage::GetIntance();
        hub = GeneralDataManage::GetIntance();
        // Belongs to the hub, so this pointer is valid until TearDown destroys the hub.
        storage = hub->GetPlayStorageDataPointer();
        // Every frame these widgets name but "20109.png", left out on purpose (a missing picture has no width).
        for (const char* name : {"goods_bg.png", "eq_color_6.png", "eq_color_7.png", "eq_color_8.png",
                                 "eq_color_9.png", "emperorLightFrame.png", "page_up_1.png", "page_up_2.png",
                                 "page_down_1.png", "page_down_2.png", "goldMoney.png", "volumeMoney.png",
                                 "honor.png", "gem_back.png", "text_box.png", "g_popupv.png"})
            addFrame(name, 46, 46);
        // Goods are 40 wide, equipment 50 and the backgrounds 46, so a scale fitted to a width
        // differs between goods and equipment.
        for (int id : {20101, 20102, 20103, 20104, 20105, 20125, 24130, 21011, 21021, 21031, 24131, 28049})
            addFrame(std::to_string(id) + ".png", 40, 40);
        addFrame("eq_101.png", 50, 50);
        addFrame("eq_201.png", 50, 50);
        addFrame("eq_8101.png", 50, 50);
        scene = driver.runScene();
    }
    void TearDown() override {
        GeneralDataManage::DestoryIntance();
        LocalDataManage::DestoryIntance();
    }

    // Configures the grid and puts it in the running scene but does not build its list. Callers
    // first set what the list depends on, such as given ids, a hero tag or the slot spacing, and
    // then call addScrollLayer.
    BKScrollLayer* grid(BKSingleGoods::GoodType type, int perPage, int lines) {
        BKScrollLayer* g = BKScrollLayer::create();
        g->setConentSize(240, 60);
        g->setGoodType(type);
        g->setNumAPageAndLineCount(perPage, lines);
        g->showPage();
        g->showBtnUpDownPage();
        scene->addChild(g);
        return g;
    }
    // Pages are padded with empty slots. A filled slot has a parent layer and an empty one has
    // none, which is how the two are told apart here and in emptySlots.
    static std::vector<int> shownIds(BKScrollLayer* g, int page) {
        std::vector<int> ids;
        for (BKSingleGoods* slot : g->slotsOnPage(page))
            if (slot->getParentLayer()) ids.push_back(slot->getGoodID());
        return ids;
    }
    static int emptySlots(BKScrollLayer* g, int page) {
        int n = 0;
        for (BKSingleGoods* slot : g->slotsOnPage(page))
            if (!slot->getParentLayer()) ++n;
        return n;
    }
    // Consecutive ids with one piece of each, so using one piece removes a whole entry from the
    // list.
    void holdGoods(int first, int count) {
        for (int i = 0; i < count; ++i)
            storage->AddGood(first + i, 1);
    }
    // Property 5023 picks the shop, 1 for the domestic and 0 for the military one, and 5006 is the
    // gold price. The entry in the buy list is set as well, with its first flag on.
    void buyable(int id, int domestic) {
        config->SetSingleKeyProperty(id, {{5023, static_cast<float>(domestic)}, {5006, 100}});
        ProBuyList entry{};
        entry.firstFlag = 1;
        config->AddProBuyList(id, entry);
    }

    testing_support::EngineDriver driver;
    engine::Scene* scene = nullptr;
    LocalDataManage* config = nullptr;
    GeneralDataManage* hub = nullptr;
    CStorageDataManage* storage = nullptr;
};

TEST_F(GoodsGrid, EachGoodTypeBuildsItsListAndLeavesOutTheHiddenGoods) {
    hub->GetPlayerSceneDataPointer()->InsertSimthEquip(8101);
    hub->GetPlayerSceneDataPointer()->InsertSimthEquip(6101);
    // Added out of order on purpose: the storage lists come back sorted by id. The smith list, by
    // contrast, keeps the order of insertion, 8101 before 6101.
    for (int id : {20105, 20101, 24130, 21021, 21011})
        storage->AddGood(id, 2);
    buyable(20101, 1);
    buyable(20102, 0);
    // 24130 is held and also buyable, yet it must be absent from the item list and the domestic
    // shop. The list of all contents still shows it.
    buyable(24130, 1);
    config->InitHonorList(new HonorInfo{3, 50, 8101});
    config->InitHonorList(new HonorInfo{4, 60, 6101});

    struct Case {
        BKSingleGoods::GoodType type;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {BKSingleGoods::GOOD_SMITH_EQUIP, {8101, 6101}},
        {BKSingleGoods::GOOD_GEM, {21011, 21021}},
        {BKSingleGoods::GOOD_ITEM, {20101, 20105}},
        {BKSingleGoods::GOOD_SHOP_DOMESTIC, {20101}},
        {BKSingleGoods::GOOD_SHOP_MILITARY, {20102}},
        {BKSingleGoods::GOOD_HONOR, {8101, 6101}},
        {BKSingleGoods::GOOD_ALL, {20101, 20105, 21011, 21021, 24130}},
    };
    for (const Case& c : cases) {
        BKScrollLayer* g = grid(c.type, 6, 1);
        // The list is read at this call, so everything the case depends on has to be in the
        // managers by now.
        g->addScrollLayer();
        EXPECT_EQ(g->getGoodsList(), c.ids) << "type " << c.type;
        g->removeFromParentAndCleanup(true);
    }

    BKScrollLayer* given = grid(BKSingleGoods::GOOD_USE_ITEM, 3, 1);
    // A given list keeps its own order, so 20125 stays ahead of 20101.
    given->setInfoByItem({20125, 24130, 20101});
    given->addScrollLayer();
    EXPECT_EQ(given->getGoodsList(), (std::vector<int>{20125, 20101})) << "the given list, without 24130";
}

TEST_F(GoodsGrid, EquipmentListsFollowTheHeroTagAndTheQuality) {
    // Six pieces make four entries, because the three equal 6101 share one.
    storage->AddEquipFromID(6101);
    storage->AddEquipFromID(6101);
    storage->AddEquipFromID(6101);
    storage->AddEquipFromID(7201);
    storage->AddEquipFromID(8101);
    storage->AddEquipFromID(9101);
    CLordDataManage* lord = hub->GetLordDataManagePointer();
    // Put on in reverse, place 1 before place 0, so that listing them as 6201, 8201 proves the
    // order comes from the place and not from the time of adding.
    lord->AddEquipInfo(1, new CEquipInfo(8201, 0));
    lord->AddEquipInfo(0, new CEquipInfo(6201, 0));

    BKScrollLayer* bag = grid(BKSingleGoods::GOOD_EQUIP, 8, 2);
    bag->addScrollLayer();
    ASSERT_EQ(bag->getEquipEntries().size(), 4u);
    std::vector<BKSingleGoods*> slots = bag->slotsOnPage(0);
    ASSERT_GE(slots.size(), 1u);
    EXPECT_EQ(slots[0]->getGoodID(), 6101);
    EXPECT_EQ(slots[0]->getCount(), 3) << "a stack of three equal pieces";
    EXPECT_EQ(slots[0]->getCountLabel()->getString(), "3");

    BKScrollLayer* worn = grid(BKSingleGoods::GOOD_EQUIP, 8, 2);
    // A hero tag switches the source from the bag to the worn equipment. Tag 1 finds the two
    // pieces above, and tag 5 finds nothing and leaves the grid with no entries.
    worn->setherotag(1);
    worn->addScrollLayer();
    EXPECT_EQ(shownIds(worn, 0), (std::vector<int>{6201, 8201})) << "slot order";
    for (BKSingleGoods* slot : worn->slotsOnPage(0))
        if (slot->getParentLayer()) {
            EXPECT_EQ(slot->getCount(), 1);
        }

    BKScrollLayer* other = grid(BKSingleGoods::GOOD_EQUIP, 8, 2);
    other->setherotag(5);
    other->addScrollLayer();
    EXPECT_EQ(other->getEntryCount(), 0);

    // Of the four kinds in the bag, intensifying takes 8101 and 9101, while decomposing takes 7201
    // and 8101. The worn 8201 appears in neither list.
    BKScrollLayer* intensify = grid(BKSingleGoods::GOOD_INTENSIFY_EQUIP, 6, 2);
    intensify->addScrollLayer();
    EXPECT_EQ(shownIds(intensify, 0), (std::vector<int>{8101, 9101}));
    BKScrollLayer* decompose = grid(BKSingleGoods::GOOD_DECOMPOSE_EQUIP, 8, 2);
    decompose->addScrollLayer();
    EXPECT_EQ(shownIds(decompose, 0), (std::vector<int>{7201, 8101}));

    BKScrollLayer* all = grid(BKSingleGoods::GOOD_ALL, 12, 3);
    // Added after the grid was configured but before its list is built, so it still counts. It
    // follows the four equipment entries at index 4, and its slot takes the item type instead of
    // keeping the grid's own.
    storage->AddGood(20101, 4);
    all->addScrollLayer();
    EXPECT_EQ(shownIds(all, 0), (std::vector<int>{6101, 7201, 8101, 9101, 20101})) << "equipment first";
    EXPECT_EQ(all->slotsOnPage(0)[0]->getCount(), 3);
    EXPECT_EQ(all->slotsOnPage(0)[4]->getGoodType(), BKSingleGoods::GOOD_ITEM);
}

TEST_F(GoodsGrid, TheGridOfAllContentsStopsAtTheCapacity) {
    // One piece of equipment and 600 goods make 601 candidates. The list stops at 502, so the
    // equipment, which comes first, stays and the last 99 goods fall off.
    storage->setExStorageCount(2);
    storage->AddEquipFromID(6101);
    for (int i = 0; i < 600; ++i)
        storage->AddGood(30001 + i, 1);
    BKScrollLayer* all = grid(BKSingleGoods::GOOD_ALL, 12, 3);
    all->addScrollLayer();
    EXPECT_EQ(all->getEntryCount(), 502);
    EXPECT_EQ(all->getGoodsList().front(), 6101);
}

TEST_F(GoodsGrid, PagesCountTheirSlotsAndShowTheirLabelAndButtons) {
    // Thirteen entries on pages of 12 need a second page with 1 filled and 11 empty slots. Twelve
    // fit exactly and must not open another page. No entries still give one page, made up of 12
    // empty slots.
    struct Case {
        int entries, perPage, pages, emptyOnLast;
        const char* label;
        bool nextShown;
    };
    const Case cases[] = {{13, 12, 2, 11, "1/2", true}, {12, 12, 1, 0, "1/1", false}, {0, 12, 1, 12, "1/1", false}};
    for (const Case& c : cases) {
        std::vector<int> ids;
        for (int i = 0; i < c.entries; ++i)
            ids.push_back(30001 + i);
        BKScrollLayer* g = grid(BKSingleGoods::GOOD_USE_ITEM, c.perPage, 3);
        g->setInfoByItem(ids);
        g->addScrollLayer();
        EXPECT_EQ(g->getPageCount(), c.pages) << c.entries;
        EXPECT_EQ(g->getPageLabel()->getString(), c.label) << c.entries;
        EXPECT_FALSE(g->getPreviousButton()->isVisible());
        EXPECT_EQ(g->getNextButton()->isVisible(), c.nextShown) << c.entries;
        EXPECT_EQ(g->getNextButton()->isEnabled(), c.nextShown) << c.entries;
        // Turning the page also matters for the count below: a page has no slots until it is
        // shown, so the last page would otherwise report no empty ones.
        if (c.pages > 1) {
            g->pressBTNUpDownPage(g->getNextButton());
            EXPECT_EQ(g->getCurrentPage(), 1);
            EXPECT_EQ(g->getPageLabel()->getString(), "2/2");
            EXPECT_TRUE(g->getPreviousButton()->isVisible());
            EXPECT_FALSE(g->getNextButton()->isVisible());
        }
        EXPECT_EQ(emptySlots(g, c.pages - 1), c.emptyOnLast) << c.entries;
        EXPECT_EQ(shownIds(g, c.pages - 1).size(), static_cast<std::size_t>(c.entries == 13 ? 1 : c.entries));
        // With nothing listed there is no current slot, so callers of getCurrentGoods must expect
        // null.
        if (c.entries == 0) {
            EXPECT_EQ(g->getCurrentGoods(), nullptr);
        }
        g->removeFromParentAndCleanup(true);
    }
}

TEST_F(GoodsGrid, SlotsSitByColumnAndLineWithTheTopLineFilledFirst) {
    BKScrollLayer* row = grid(BKSingleGoods::GOOD_USE_ITEM, 3, 1);
    // The values are the first column's x, the column step, the lowest line's y and the line step.
    // Index 4 on pages of three is page 1, column 1, so its x is 8 + 82 = 90.
    row->setSizeOriginWH(8, 82, 0, 78);
    row->setInfoByItem({30001, 30002, 30003, 30004, 30005});
    row->addScrollLayer();
    // Page 1 has no slots before it is shown. Once built it has three, although only two entries
    // are left for it.
    row->pressBTNUpDownPage(row->getNextButton());
    std::vector<BKSingleGoods*> second = row->slotsOnPage(1);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1]->getIndex(), 4);
    EXPECT_EQ(second[1]->getPosition(), Point(90, 0)) << "column 1";

    BKScrollLayer* twoLines = grid(BKSingleGoods::GOOD_USE_ITEM, 6, 2);
    twoLines->setSizeOriginWH(1, 55, 3, 50);
    twoLines->setInfoByItem({30001, 30002, 30003, 30004, 30005, 30006});
    twoLines->addScrollLayer();
    std::vector<BKSingleGoods*> slots = twoLines->slotsOnPage(0);
    ASSERT_EQ(slots.size(), 6u);
    // Lines fill from the top, and y grows upwards, so the first three slots get the higher y.
    // Slot 0 sits at 1, 53 and slot 5 at 111, 3.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(slots[static_cast<std::size_t>(i)]->getPosition(),
                  Point(static_cast<float>(1 + 55 * (i % 3)), static_cast<float>(3 + 50 * (i < 3 ? 1 : 0))))
            << i;
}

TEST_F(GoodsGrid, PagesAreBuiltOnlyWhenShownAndBadPageNumbersAreIgnored) {
    std::vector<int> ids;
    // 300 entries on pages of 12 make 25 pages, numbered 0 to 24. Building them all at once would
    // create 300 slots; 12 are expected.
    for (int i = 0; i < 300; ++i)
        ids.push_back(30001 + i);
    BKScrollLayer* g = grid(BKSingleGoods::GOOD_USE_ITEM, 12, 3);
    g->setInfoByItem(ids);
    g->addScrollLayer();
    ASSERT_EQ(g->getPageCount(), 25);
    int built = 0;
    for (int p = 0; p < 25; ++p)
        built += static_cast<int>(g->slotsOnPage(p).size());
    EXPECT_EQ(built, 12) << "one page of slots";
    // 25 is the first number past the end, and 4000000000 does not fit a signed 32-bit int, so a
    // check made after converting it could take it for a negative page. Both must leave page 0 on
    // show.
    g->scrollLayerScrolledToPageNumber(g->getScrollLayer(), 25);
    g->scrollLayerScrolledToPageNumber(g->getScrollLayer(), 4000000000u);
    EXPECT_EQ(g->getCurrentPage(), 0);
    // A jump straight to the last page must build it without having passed through the pages
    // between.
    g->scrollLayerScrolledToPageNumber(g->getScrollLayer(), 24);
    EXPECT_EQ(g->getCurrentPage(), 24);
    EXPECT_EQ(g->getPageLabel()->getString(), "25/25");
    EXPECT_EQ(g->slotsOnPage(24).size(), 12u);
}

TEST_F(GoodsGrid, ThePageMenuSitsJustAboveTheGridAndDoesNotSwallow) {
    // The grid helper is not used here, because it creates the page menu before a test could set
    // the touch priority.
    BKScrollLayer* g = BKScrollLayer::create();
    g->setMenuTouchPri(-140, true, false);
    g->setConentSize(240, 60);
    g->setGoodType(BKSingleGoods::GOOD_USE_ITEM);
    g->showBtnUpDownPage();
    g->addScrollLayer();
    scene->addChild(g);
    auto* menu = dynamic_cast<CCMenuManage*>(g->getChildByTag(BKScrollLayer::kPageMenuTag));
    ASSERT_NE(menu, nullptr);
    // One below the grid's -140. The dispatcher serves lower numbers first, so the page buttons
    // see a touch before the scrolling does, and by not swallowing it they let it travel on.
    EXPECT_EQ(menu->getMenuTouchPriority(), -141);
    EXPECT_FALSE(menu->isMenuTouchSwallow());
    EXPECT_EQ(g->getPreviousButton()->getTag(), 1);
    EXPECT_EQ(g->getNextButton()->getTag(), 2);
    EXPECT_EQ(g->getScrollLayer()->getMenuTouchPriorty(), -140);
}

// A slot's button takes its grid's priority, not swallowing, whether the slots were filled before the grid entered
// the scene or on its running pages (and again by a reload).
TEST_F(GoodsGrid, ASlotsButtonTakesTheGridsPriorityHoweverItWasBuilt) {
    holdGoods(20101, 3);
    // The two passes swap the order of entering the scene and filling the slots. The second also
    // reloads, so the slots checked there come from a rebuild on a running grid.
    for (const bool entered : {false, true}) {
        SCOPED_TRACE(entered ? "filled on the running grid" : "filled before the grid entered");
        BKScrollLayer* g = BKScrollLayer::create();
        g->setMenuTouchPri(-140, true, false);
        g->setConentSize(240, 60);
        g->setGoodType(BKSingleGoods::GOOD_ITEM);
        g->setNumAPageAndLineCount(3, 1);
        if (entered) scene->addChild(g);
        g->addScrollLayer();
        if (entered)
            g->reloadScrollLayer();
        else
            scene->addChild(g);
        const std::vector<BKSingleGoods*> slots = g->slotsOnPage(0);
        ASSERT_EQ(slots.size(), 3u);
        for (BKSingleGoods* slot : slots) {
            auto* menu = dynamic_cast<CCMenuManage*>(slot->getChildByTag(BKSingleGoods::kMenuTag));
            ASSERT_NE(menu, nullptr);
            // Both start with values opposite to the expected ones, so a lookup that wrote nothing
            // would fail the checks.
            int priority = 0;
            bool swallows = true;
            // Asks the dispatcher itself, since the priority that counts is the one the menu was
            // registered with, not one merely stored in it.
            ASSERT_TRUE(engine::Director::shared()->getTouchDispatcher()->findTargeted(menu, &priority, &swallows));
            EXPECT_EQ(priority, -140);
            EXPECT_FALSE(swallows);
        }
        g->removeFromParentAndCleanup(true);
    }
}

TEST_F(GoodsGrid, ReloadsKeepTheCurrentEntryWithinTheShrunkenList) {
    // Five entries on pages of three: slot 1 of page 1 is index 4, holding 20105. Losing it leaves
    // four entries and moves the selection to index 3, still on page 1. Losing 20104 too leaves
    // three, so page 1 disappears and the selection falls back to 20103 on page 0.
    holdGoods(20101, 5);
    BKScrollLayer* g = grid(BKSingleGoods::GOOD_ITEM, 3, 1);
    g->addScrollLayer();
    g->pressBTNUpDownPage(g->getNextButton());
    g->slotsOnPage(1)[1]->pressBTN();
    ASSERT_EQ(g->getCurrentIndex(), 4);
    storage->UseGood(20105, 1);
    g->reloadScrollLayer();
    EXPECT_EQ(g->getCurrentIndex(), 3) << "the new last entry";
    ASSERT_NE(g->getCurrentGoods(), nullptr);
    EXPECT_EQ(g->getCurrentGoods()->getGoodID(), 20104);
    storage->UseGood(20104, 1);
    g->reloadScrollLayer();
    EXPECT_EQ(g->getPageCount(), 1);
    EXPECT_EQ(g->getCurrentPage(), 0) << "the page was lost";
    EXPECT_EQ(g->getCurrentGoods()->getGoodID(), 20103);
}

TEST_F(GoodsGrid, ARebuildAroundAnIdPressesItsSlotOrShowsTheLastPage) {
    BKScrollLayer* g = grid(BKSingleGoods::GOOD_USE_ITEM, 3, 1);
    PressLog log;
    log.gridSeen = g;
    // Set before the rebuild, because the rebuild itself presses the slot and the delegate has to
    // hear it.
    g->setDelegate(&log, engine::menuSelector(&PressLog::grid));
    g->setInfoByItem({20101, 20102, 20103, 20104, 20105});
    // The id is looked up in the new list: 20105 is at index 4, so page 4 / 3 = 1 is shown and its
    // slot pressed, which calls the delegate once.
    g->reloadScrollLayerWithLastCur(20105);
    EXPECT_EQ(g->getCurrentPage(), 1);
    ASSERT_NE(g->getCurrentGoods(), nullptr);
    EXPECT_EQ(g->getCurrentGoods()->getGoodID(), 20105);
    EXPECT_EQ(g->getCurrentIndex(), 4);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"grid"}));

    log.calls.clear();
    // The id is gone from this list. The grid then shows the last page but presses nothing, so
    // there is no current slot and the delegate stays silent. This differs from a plain reload,
    // which clamps the selection to the last entry.
    g->setInfoByItem({20101, 20102, 20103, 20104});
    g->reloadScrollLayerWithLastCur(20105);
    EXPECT_EQ(g->getCurrentPage(), 1) << "the last page";
    EXPECT_EQ(g->getCurrentGoods(), nullptr);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(GoodsGrid, APressMovesTheFrameAndTellsTheGridBeforeTheSlot) {
    holdGoods(20101, 5);
    BKScrollLayer* g = grid(BKSingleGoods::GOOD_ITEM, 3, 1);
    PressLog log;
    log.gridSeen = g;
    g->setDelegate(&log, engine::menuSelector(&PressLog::grid));
    g->addScrollLayer();
    std::vector<BKSingleGoods*> slots = g->slotsOnPage(0);
    ASSERT_EQ(slots.size(), 3u);
    slots[2]->setDelegate(&log, engine::menuSelector(&PressLog::slot));
    // This first press gives slot 0 a visible frame, so the next one can show that the old frame
    // is hidden as well as the new one shown.
    slots[0]->pressBTN();
    ASSERT_NE(slots[0]->getLightFrame(), nullptr);
    EXPECT_EQ(slots[0]->getLightFrame()->displayFrame(), frame("emperorLightFrame.png"));
    EXPECT_FLOAT_EQ(slots[0]->getLightFrame()->getScale(), 1.4f);
    EXPECT_EQ(slots[0]->getLightFrame()->getZOrder(), 3);
    // Drops the calls made so far, leaving the log to the press of slot 2 alone.
    log.calls.clear();
    slots[2]->pressBTN();
    // The grid hears first, so by the time a slot's own delegate runs the selection has already
    // moved.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"grid", "slot"}));
    EXPECT_FALSE(slots[0]->getLightFrame()->isVisible());
    EXPECT_TRUE(slots[2]->getLightFrame()->isVisible());
    EXPECT_EQ(g->getCurrentGoods(), slots[2]);
    EXPECT_EQ(g->getCurrentIndex(), 2);

    g->pressBTNUpDownPage(g->getNextButton());
    log.calls.clear();
    // Slot 1 belongs to page 0, which is no longer on show. Its press must reach neither the
    // delegate nor the selection, which stays on slot 2 across the page turn.
    slots[1]->pressBTN();
    EXPECT_TRUE(log.calls.empty()) << "a slot off the current page";
    EXPECT_EQ(g->getCurrentGoods(), slots[2]);
    for (BKSingleGoods* slot : g->slotsOnPage(1))
        if (!slot->getParentLayer()) {
            EXPECT_EQ(slot->getButton(), nullptr) << "empty slots have no button";
        }
}

// Draws single slots directly in the scene, with no grid around them, while reusing the data and
// pictures of the grid fixture.
class GoodsSlot : public GoodsGrid {
protected:
    // The goods are set before the slot enters the scene, so it is already drawn when it becomes
    // part of the running tree.
    BKSingleGoods* slot(int id, BKSingleGoods::GoodType type) {
        BKSingleGoods* s = BKSingleGoods::create();
        s->setGoodID(id, type);
        scene->addChild(s);
        return s;
    }
};

TEST_F(GoodsSlot, ShopAndUsePriceRowsFollowTheVoucherPrice) {
    // 5006 is the gold price and 5027 the voucher price. A voucher price of 0 means there is no
    // voucher row at all, so its label is null and not just hidden.
    config->SetSingleKeyProperty(20101, {{5006, 100}, {5027, 0}});
    config->SetSingleKeyProperty(20102, {{5006, 100}, {5027, 5}});
    config->SetSingleKeyProperty(20125, {{5006, 30}, {5027, 5}});
    storage->AddGood(20125, 7);
    BKSingleGoods* goldOnly = slot(20101, BKSingleGoods::GOOD_SHOP_DOMESTIC);
    ASSERT_NE(goldOnly->getGoldLabel(), nullptr);
    EXPECT_EQ(goldOnly->getGoldLabel()->getString(), "100");
    EXPECT_EQ(goldOnly->getGoldIcon()->getPosition(), Point(15, 22));
    EXPECT_EQ(goldOnly->getVoucherLabel(), nullptr);
    EXPECT_EQ(goldOnly->getButton()->getPosition(), Point(30, 55));
    EXPECT_EQ(goldOnly->getCountLabel(), nullptr);

    BKSingleGoods* both = slot(20102, BKSingleGoods::GOOD_SHOP_MILITARY);
    ASSERT_NE(both->getVoucherLabel(), nullptr);
    EXPECT_EQ(both->getVoucherLabel()->getString(), "5");
    // The voucher row lies at y 8, under the gold row at y 22.
    EXPECT_EQ(both->getVoucherIcon()->getPosition(), Point(15, 8));

    // A goods slot for use builds both price rows but hides them and shows the number held
    // instead. Code touching these labels has to tell hidden from null.
    BKSingleGoods* use = slot(20125, BKSingleGoods::GOOD_USE_ITEM);
    EXPECT_TRUE(use->getIcon()->isVisible());
    EXPECT_EQ(use->getCountLabel()->getString(), "7");
    // The x follows the picture's width: 40 - 6 = 34.
    EXPECT_EQ(use->getCountLabel()->getPosition(), Point(40 - 6, 38));
    EXPECT_FALSE(use->getGoldLabel()->isVisible());
    EXPECT_FALSE(use->getVoucherLabel()->isVisible());
    EXPECT_FALSE(use->getGoldIcon()->isVisible());
}

TEST_F(GoodsSlot, KindsDrawTheirButtonIconAndCount) {
    storage->AddGood(21011, 4);
    storage->AddGood(24131, 2);
    BKSingleGoods* smith = BKSingleGoods::create();
    CEquipInfo piece(8101, 0);
    smith->setGoodID(8101, BKSingleGoods::GOOD_SMITH_EQUIP);
    scene->addChild(smith);
    EXPECT_EQ(smith->getCountLabel(), nullptr);
    EXPECT_FLOAT_EQ(smith->getIcon()->getScale(), 1.15f);
    EXPECT_FLOAT_EQ(smith->getButton()->getScale(), 1.17f);

    BKSingleGoods* gem = slot(21011, BKSingleGoods::GOOD_GEM);
    // A gem is fitted to the width 46, so its 40 wide picture is enlarged to 1.15.
    EXPECT_FLOAT_EQ(gem->getIcon()->getScale(), 46.f / 40);
    EXPECT_EQ(gem->getCount(), 4);
    EXPECT_EQ(gem->getCountLabel()->getPosition(), Point(25, 20));

    // No frame is registered for 20109, so there is no width to divide by. The slot must skip the
    // fitting and keep the scale at 1.
    BKSingleGoods* missing = slot(20109, BKSingleGoods::GOOD_GEM);
    EXPECT_FLOAT_EQ(missing->getIcon()->getScale(), 1.f) << "no width: the scale stays";

    // 24131 is drawn by its button alone: no icon and no count, although two are held.
    BKSingleGoods* button = slot(24131, BKSingleGoods::GOOD_ITEM);
    EXPECT_NE(button->getButton(), nullptr);
    EXPECT_EQ(button->getIcon(), nullptr);
    EXPECT_EQ(button->getCountLabel(), nullptr);

    BKSingleGoods* bare = BKSingleGoods::create();
    // Id 0 means no equipment yet. Icon and quality frame are created all the same but hidden, so
    // that setEquipInfo can fill them in later.
    bare->setGoodID(0, BKSingleGoods::GOOD_EQUIP_BUTTON);
    scene->addChild(bare);
    EXPECT_FALSE(bare->getIcon()->isVisible());
    EXPECT_FALSE(bare->getQualityFrame()->isVisible());
    bare->setEquipInfo(&piece);
    EXPECT_TRUE(bare->getIcon()->isVisible());
    EXPECT_EQ(bare->getIcon()->displayFrame(), frame("eq_8101.png"));
    EXPECT_TRUE(bare->getQualityFrame()->isVisible());
    // The quality is the thousands digit of the id: 8101 / 1000 = 8 picks eq_color_8.png.
    EXPECT_EQ(bare->getQualityFrame()->displayFrame(), frame("eq_color_8.png"));
    bare->setEquipInfo(nullptr);
    EXPECT_FALSE(bare->getIcon()->isVisible()) << "no piece hides the picture";

    HonorInfo record{3, 50, 8101};
    BKSingleGoods* honour = BKSingleGoods::create();
    // Honour goods are set from their record, which supplies both the equipment id 8101 and the
    // price 50. The 50 wide picture is fitted to 41.4, a scale of 0.828.
    honour->setGoodID(&record, BKSingleGoods::GOOD_HONOR);
    scene->addChild(honour);
    EXPECT_EQ(honour->getGoodID(), 8101);
    EXPECT_EQ(honour->getHonorLabel()->getString(), "50");
    EXPECT_EQ(honour->getHonorIcon()->getPosition(), Point(10, 20));
    EXPECT_FLOAT_EQ(honour->getIcon()->getScale(), 41.4f / 50);
}

// Each kind draws its icon by one rule, on the first draw and on a redraw in place (`setGoodID` with an id): at a
// fixed scale whatever the picture's width, or fitted to a width. Pictures here are 40, 50 and 60 wide, none 46.
TEST_F(GoodsSlot, EachKindScalesItsIconByOneRuleOnTheFirstDrawAndOnARedraw) {
    // The third width is what separates the rules. At 40 wide, fitting to 46 gives 1.15, the same
    // as the fixed scale for equipment; at 60 wide, fitting gives about 0.767 while a fixed scale
    // stays put.
    addFrame("20106.png", 60, 60);
    HonorInfo record{3, 50, 8101};
    const struct {
        BKSingleGoods::GoodType type;
        int id;      // drawn first (8101: 50 wide, the others 40)
        float value; // the fixed scale, or the width fitted
        bool fitsWidth;
    } kinds[] = {
        {BKSingleGoods::GOOD_SMITH_EQUIP, 8101, 1.15f, false},
        {BKSingleGoods::GOOD_EQUIP, 8101, 1.15f, false},
        {BKSingleGoods::GOOD_GEM, 21011, 46, true},
        {BKSingleGoods::GOOD_SMALL_GEM, 21011, 0.44444f, false},
        {BKSingleGoods::GOOD_MID_GEM, 21011, 22.5814f, true},
        {BKSingleGoods::GOOD_EMBED_GEM, 21011, 46, true},
        {BKSingleGoods::GOOD_ITEM, 20101, 0.9f, false},
        {BKSingleGoods::GOOD_SHOP_DOMESTIC, 20101, 0.9f, false},
        {BKSingleGoods::GOOD_HONOR, 8101, 41.4f, true},
        {BKSingleGoods::GOOD_USE_ITEM, 20101, 0.9f, false},
        {BKSingleGoods::GOOD_EQUIP_BUTTON, 8101, 52.9f, true},
        {BKSingleGoods::GOOD_SHOP_MILITARY, 20101, 0.9f, false},
        {BKSingleGoods::GOOD_INTENSIFY_EQUIP, 8101, 1.15f, false},
        {BKSingleGoods::GOOD_DECOMPOSE_EQUIP, 8101, 1.15f, false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.type);
        // A fitted kind divides its target width by the picture's width, while a fixed kind
        // ignores the width.
        const auto expected = [&](float width) { return kind.fitsWidth ? kind.value / width : kind.value; };
        const float firstWidth = kind.id == 8101 ? 50.f : 40.f;
        BKSingleGoods* s = BKSingleGoods::create();
        // The first draw of honour goods needs the record, since the price comes from it. The
        // redraws below use the plain id, as for the other kinds.
        if (kind.type == BKSingleGoods::GOOD_HONOR)
            s->setGoodID(&record, kind.type);
        else
            s->setGoodID(kind.id, kind.type);
        scene->addChild(s);
        ASSERT_NE(s->getIcon(), nullptr);
        EXPECT_FLOAT_EQ(s->getIcon()->getScale(), expected(firstWidth)) << "first draw";
        // Without a type the slot keeps its kind and redraws in place, so the kind's scaling rule
        // must apply again.
        s->setGoodID(kind.id);
        EXPECT_FLOAT_EQ(s->getIcon()->getScale(), expected(firstWidth)) << "redrawn with the same picture";
        s->setGoodID(20106);
        EXPECT_EQ(s->getIcon()->displayFrame(), frame("20106.png"));
        EXPECT_FLOAT_EQ(s->getIcon()->getScale(), expected(60)) << "redrawn with a picture 60 wide";
        // Returning to the first picture must give the first scale again. This fails if a redraw
        // scales on top of the current scale instead of starting from the picture's width.
        s->setGoodID(kind.id);
        EXPECT_FLOAT_EQ(s->getIcon()->getScale(), expected(firstWidth)) << "and back";
    }
}

TEST_F(GoodsSlot, EmptySlotsShowTheBackgroundWhereTheirKindPutsTheIcon) {
    const std::pair<BKSingleGoods::GoodType, Point> cases[] = {
        {BKSingleGoods::GOOD_USE_ITEM, Point(30, 45)},
        {BKSingleGoods::GOOD_HONOR, Point(30, 55)},
        {BKSingleGoods::GOOD_ITEM, Point(28, 28)},
    };
    for (const auto& c : cases) {
        BKSingleGoods* s = BKSingleGoods::create();
        // The type comes before initNull, because the kind decides where the background is placed.
        s->setGoodType(c.first);
        s->initNull();
        EXPECT_EQ(s->getIcon()->getPosition(), c.second);
        EXPECT_EQ(s->getIcon()->displayFrame(), frame("goods_bg.png"));
        EXPECT_FLOAT_EQ(s->getIcon()->getScale(), 1.17f);
        EXPECT_EQ(s->getButton(), nullptr);
        // An empty slot has no button, and this one has no grid either. Pressing it must simply do
        // nothing.
        s->pressBTN();
    }
}

} // namespace
