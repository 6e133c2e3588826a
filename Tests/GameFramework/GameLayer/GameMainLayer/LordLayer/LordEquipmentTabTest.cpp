// The lord screen's equipment tab: the slots and the grid, the worn icons' size, the differences and the button for
// a slot and for a grid piece, the equip requests and the return to the slot after each answer, the slot each
// answer names redrawn, a slot tapped after an answer or an untold change that changed or removed the lord's
// piece, the attributes after a smithy answer for a worn piece, the share, and taps at the lord screen's controls
// and at the city main screen's under a screen above them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "Engine/Scene.h"

#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/LordDataNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainRightView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordAttr.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordEqui.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabSession.h"

namespace blacksmith_tabs {
namespace {

const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 255, 0);

class LordEquipmentTab : public BlacksmithTabSession {
protected:
    void SetUp() override {
        BlacksmithTabSession::SetUp();
        for (const char* name : {"emperorEquipBG.png", "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png",
                                 "shop_inside_1.png", "shop_inside_2.png"})
            addFrame(name, 20, 20);
        addFrame("eq_301.png", 50, 50);
        config->SetSingleKeyProperty(7301, {{5304, 30}, {5305, 20}, {5306, 10}, {5307, 5}, {5219, 10}});
        // A purple piece of the same slot whose picture is narrower.
        addFrame("eq_8301.png", 40, 40);
        config->SetSingleKeyProperty(8301, {{5304, 40}, {5305, 30}, {5306, 20}, {5307, 10}, {5219, 10}});
        // The top bar greets the lord's level 30 with its popup, which covers the screens under it.
        nextGameSecond();
        if (engine::Node* greeting = GeneralLayerManager::getInstance()->GetUILayerByTag(kTagLevelUpView))
            greeting->removeFromParentAndCleanup(true);
    }
    // The worn 7301 strengthened from level 0 (4112/21, where 1) and a gem set into it (4112/19, where 1; the
    // worn piece must be marked by its request first).
    static void strengthenWorn7301(CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(1);
        describe(m, 7301, 0, {});
        m.WriteShort(0);
        m.WriteUByte(1);
    }
    static void setGemIntoWorn7301(CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(7301);
        m.WriteUByte(0);
        m.WriteUByte(2);
        m.WriteUByte(0);
        m.WriteShort(21011);
        m.WriteUByte(0);
        m.WriteShort(0);
        m.WriteUByte(1);
    }
    void markWornForGem() {
        StorageNetModule::GetsharedInstance()->CTS_EquipWithGemNew(lord->GetEquipInfo(3), 2, 21011, 0, 0, 1);
    }
    // A put-on answer (4115/4) for the slot and a take-off answer (4115/2), handed to the lord's module.
    static void putOn(int slot, int id, int level) {
        handTo(LordDataNetModule::GetsharedInstance(), 4115, 4, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUByte(static_cast<unsigned char>(slot));
            describe(m, id, level, {});
        });
    }
    static void takeOff(int slot) {
        handTo(LordDataNetModule::GetsharedInstance(), 4115, 2, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUByte(static_cast<unsigned char>(slot));
        });
    }
    // Takes a piece off the lord without any answer, freeing it.
    void strip(int slot) {
        if (CEquipInfo* worn = lord->GetEquipInfo(slot); worn && lord->RemoveEquipInfo(slot)) delete worn;
    }
    static std::vector<std::string> values(CCLordEqui* tab) {
        std::vector<std::string> shown;
        for (int i = 0; i < 4; ++i)
            shown.push_back(tab->getValueLabel(i)->getString());
        return shown;
    }
    // The lord's attack, defence, intelligence and stamina now, as the tab writes them.
    std::vector<std::string> lordValues() const {
        std::vector<std::string> now;
        for (int i = 0; i < 4; ++i)
            now.push_back(std::to_string(IntegerPart(lord->GetPlayerProperty(5304 + i))));
        return now;
    }
    CCLordEqui* openTab() {
        screen = CCLord::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, kTagCCLord);
        screen->tabCallBack(screen->getTabButton(CCLord::kEquipmentTab));
        testing_support::ShellRecorder::clear();
        return screen->getEquiTab();
    }
    static void pressGrid(CCLordEqui* tab, int index) {
        tab->getGrid()->slotsOnPage(0).at(static_cast<std::size_t>(index))->pressBTN();
    }
    static std::vector<std::string> differences(CCLordEqui* tab) {
        std::vector<std::string> shown;
        for (int i = 0; i < 4; ++i)
            shown.push_back(tab->getDifferenceLabel(i)->getString());
        return shown;
    }
    static void expectColour(CCLordEqui* tab, const engine::Color3B& colour) {
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(tab->getDifferenceLabel(i)->getColor(), colour) << i;
    }
    static std::vector<SentCommand> sentOf(unsigned cmd) {
        std::vector<SentCommand> found;
        for (const SentCommand& c : testing_support::sentCommands())
            if (c.cmd == cmd) found.push_back(c);
        return found;
    }
    // The scene's windows and whatever else lies on it, tagged or not.
    static std::vector<engine::Node*> topScreens() {
        std::vector<engine::Node*> found;
        engine::Node* scene = GeneralLayerManager::getInstance()->getCurrScene();
        for (engine::Object* o : *scene->getChildren())
            found.push_back(static_cast<engine::Node*>(o));
        return found;
    }
    CCLord* screen = nullptr;
};

TEST_F(LordEquipmentTab, EightSlotsOnTheFigureAndTheStoredEquipmentGrid) {
    CCLordEqui* tab = openTab();
    // The tab's 480 × 320 space is the window's: its corners lie on the window's.
    for (const engine::Point corner : {engine::Point(0, 0), engine::Point(480, 320)}) {
        const engine::Point inWindow = screen->convertToNodeSpace(tab->convertToWorldSpace(corner));
        EXPECT_NEAR(inWindow.x, corner.x, 0.01f);
        EXPECT_NEAR(inWindow.y, corner.y, 0.01f);
    }
    struct Place {
        float x, y, scale;
    };
    const Place places[8] = {{77, 175, 0.55f}, {77, 139, 0.55f}, {122, 135, 0.55f}, {55.5f, 34, 0.55f},
                             {31, 82, 0.57f},  {122, 97, 0.55f}, {76, 105, 0.55f},  {87, 66, 0.55f}};
    for (int slot = 0; slot < 8; ++slot) {
        BKSingleGoods* widget = tab->getSlot(slot);
        EXPECT_EQ(widget->getGoodType(), BKSingleGoods::GOOD_EQUIP_BUTTON) << slot;
        EXPECT_EQ(widget->getPosition(), engine::Point(places[slot].x, places[slot].y)) << slot;
        EXPECT_FLOAT_EQ(widget->getScale(), places[slot].scale) << slot;
        EXPECT_EQ(widget->getTag(), slot);
    }
    EXPECT_EQ(tab->getGrid()->getGoodType(), BKSingleGoods::GOOD_EQUIP);
    EXPECT_EQ(tab->getGrid()->getPosition(), engine::Point(198, 106));
    EXPECT_EQ(tab->getSelectedSlot(), tab->getSlot(0)) << "slot 0 starts selected";
    EXPECT_TRUE(tab->getMode());
}

// Slot 3 wears 7301 (a 50-unit picture) and slot 5 a piece of its own: each step leaves slot 3's icon 52.9 units
// wide over its picture, whatever the steps before it did, and its quality frame at 1.15.
TEST_F(LordEquipmentTab, AWornIconKeepsItsSizeAcrossTapsAndAnswers) {
    ASSERT_EQ(lord->AddEquipInfo(3, new CEquipInfo(7301, 0)), 1);
    ASSERT_EQ(lord->AddEquipInfo(5, new CEquipInfo(7501, 0)), 1);
    CCLordEqui* tab = openTab();
    BKSingleGoods* slot3 = tab->getSlot(3);
    const struct {
        const char* what;
        std::function<void()> step;
        int width; // of the picture slot 3 shows; 0: it shows nothing
    } steps[] = {
        {"drawn", [] {}, 50},
        {"slot 3 tapped", [&] { tap(slot3->getButton()); }, 50},
        {"slot 3 tapped again", [&] { tap(slot3->getButton()); }, 50},
        {"slot 3 tapped a third time", [&] { tap(slot3->getButton()); }, 50},
        {"another slot tapped", [&] { tap(tab->getSlot(5)->getButton()); }, 50},
        {"an answer for another slot", [] { takeOff(5); }, 50},
        {"an answer for another slot, again", [] { putOn(5, 7501, 0); }, 50},
        {"a narrower piece put on slot 3", [] { putOn(3, 8301, 0); }, 40},
        {"slot 3 tapped on the narrower piece", [&] { tap(slot3->getButton()); }, 40},
        {"slot 3 taken off", [] { takeOff(3); }, 0},
        {"the wider piece put on again", [] { putOn(3, 7301, 1); }, 50},
        {"slot 3 tapped on it", [&] { tap(slot3->getButton()); }, 50},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.step();
        closeAlert();
        CustomIndicator::sharedInstance()->StopRunning();
        ASSERT_EQ(slot3->getIcon()->isVisible(), step.width != 0);
        if (step.width == 0) continue;
        EXPECT_EQ(slot3->getIcon()->getContentSize().width, static_cast<float>(step.width));
        EXPECT_FLOAT_EQ(slot3->getIcon()->getScale(), 52.9f / static_cast<float>(step.width));
        EXPECT_FLOAT_EQ(slot3->getQualityFrame()->getScale(), 1.15f);
    }
}

// Slot 2 shows nothing, either never worn or holding the record of piece 0 that a put-on answer described: a tap
// on it leaves the button disabled, and the button sends nothing.
TEST_F(LordEquipmentTab, AnEmptySlotDisablesUnequipAndAHeldPieceShowsWhatWouldGo) {
    ASSERT_EQ(lord->AddEquipInfo(3, new CEquipInfo(7301, 0)), 1);
    CCLordEqui* tab = openTab();
    const struct {
        const char* what;
        std::function<void()> empty;
    } emptied[] = {
        {"never worn", [] {}},
        {"a put-on answer describing piece 0", [] { putOn(2, 0, 0); }},
    };
    for (const auto& row : emptied) {
        SCOPED_TRACE(row.what);
        row.empty();
        CustomIndicator::sharedInstance()->StopRunning();
        testing_support::ShellRecorder::clear();
        tap(tab->getSlot(2)->getButton());
        EXPECT_EQ(tab->getSlotIndex(), 2);
        EXPECT_FALSE(tab->getSlot(2)->getIcon()->isVisible());
        EXPECT_FALSE(tab->getActionButton()->isEnabled());
        EXPECT_EQ(differences(tab), (std::vector<std::string>{"0", "0", "0", "0"}));
        expectColour(tab, kRed);
        tab->equiBtnCallBack(nullptr);
        EXPECT_TRUE(sentOf(4115).empty()) << "nothing to take off";
    }

    tab->pressBTNEquip(tab->getSlot(3));
    EXPECT_TRUE(tab->getActionButton()->isEnabled());
    EXPECT_EQ(differences(tab), (std::vector<std::string>{"-30", "-20", "-10", "-5"}));
    expectColour(tab, kRed);
    EXPECT_EQ(tab->getNameLabel()->getString(), config->GetGoodsName(7301) + " Lv0");
    tab->equiBtnCallBack(nullptr);
    const std::vector<SentCommand> sent = sentOf(4115);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 1u);
    EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{3}));
}

TEST_F(LordEquipmentTab, AGridPieceLightsItsSlotAndShowsItsGains) {
    bagPiece(7301, 2);
    CCLordEqui* tab = openTab();
    pressGrid(tab, 0);
    EXPECT_FALSE(tab->getMode());
    EXPECT_EQ(tab->getSlotIndex(), 3);
    EXPECT_EQ(tab->getSelectedSlot(), tab->getSlot(3));
    EXPECT_EQ(differences(tab), (std::vector<std::string>{"+30", "+20", "+10", "+5"}));
    expectColour(tab, kGreen);
    EXPECT_TRUE(tab->getActionButton()->isEnabled()) << "level 10 is within the lord's 30";

    tab->equiBtnCallBack(nullptr);
    const std::vector<SentCommand> sent = sentOf(4115);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 3u);
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteUByte(3);
                  m.WriteInt(7301);
                  m.WriteUByte(2);
                  m.WriteUByte(0);
              }));
}

TEST_F(LordEquipmentTab, APieceAboveTheLordsLevelCannotBeWorn) {
    bagPiece(7401, 0);
    CCLordEqui* tab = openTab();
    pressGrid(tab, 0);
    EXPECT_FALSE(tab->getActionButton()->isEnabled());
    EXPECT_EQ(tab->getNeedLabel()->getColor(), kRed);
    tab->equiBtnCallBack(nullptr);
    EXPECT_TRUE(sentOf(4115).empty()) << "nothing is sent for a piece the lord may not wear";
}

TEST_F(LordEquipmentTab, EachAnswerReturnsToTheSlotWithTheGridReloaded) {
    bagPiece(7301, 0);
    CCLordEqui* tab = openTab();
    pressGrid(tab, 0);
    tab->equiBtnCallBack(nullptr);
    handTo(LordDataNetModule::GetsharedInstance(), 4115, 4, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(3);
        m.WriteInt(7301);
        m.WriteUByte(0);
        m.WriteUByte(0);
    });
    EXPECT_TRUE(tab->getMode());
    EXPECT_EQ(tab->getSelectedSlot(), tab->getSlot(3));
    EXPECT_EQ(tab->getSelectedGridSlot(), nullptr);
    EXPECT_EQ(tab->getSlot(3)->getGoodID(), 7301);
    EXPECT_TRUE(tab->getActionButton()->isEnabled()) << "the slot now holds the piece";
    EXPECT_EQ(tab->getGrid()->getEntryCount(), 0);

    tab->equiBtnCallBack(nullptr);
    handTo(LordDataNetModule::GetsharedInstance(), 4115, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(3);
    });
    EXPECT_EQ(tab->getAnswers(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(tab->getMode());
    EXPECT_EQ(tab->getSlotIndex(), 3);
    EXPECT_EQ(tab->getSlot(3)->getGoodID(), 0);
    EXPECT_FALSE(tab->getActionButton()->isEnabled());
    EXPECT_EQ(tab->getGrid()->getEntryCount(), 1);
}

// With the tab on slot 0, a put-on answer and then a take-off answer for each slot in turn: without a tap, the
// slot the answer names shows its piece, then nothing, and every other slot stays empty.
TEST_F(LordEquipmentTab, EachAnswerRedrawsTheSlotItNamesWithoutATap) {
    for (int slot = 0; slot < CCLordEqui::kSlots; ++slot) {
        addFrame(GetGoodsImgBySuffix(7002 + 100 * slot, ".png"), 50, 50);
        config->SetSingleKeyProperty(7002 + 100 * slot, {{5304, 10}, {5219, 10}});
    }
    CCLordEqui* tab = openTab();
    const auto shown = [tab] {
        std::vector<int> ids;
        for (int slot = 0; slot < CCLordEqui::kSlots; ++slot) {
            BKSingleGoods* widget = tab->getSlot(slot);
            ids.push_back(widget->getIcon()->isVisible() ? widget->getGoodID() : 0);
        }
        return ids;
    };
    for (int slot = 0; slot < CCLordEqui::kSlots; ++slot) {
        SCOPED_TRACE(slot);
        const int id = 7002 + 100 * slot;
        putOn(slot, id, 0);
        std::vector<int> expected(CCLordEqui::kSlots, 0);
        expected[static_cast<std::size_t>(slot)] = id;
        EXPECT_EQ(shown(), expected) << "after the put-on";
        EXPECT_EQ(frameOf(tab->getSlot(slot)->getIcon()), GetGoodsImg(id));
        EXPECT_TRUE(tab->getSlot(slot)->getQualityFrame()->isVisible());
        takeOff(slot);
        EXPECT_EQ(shown(), std::vector<int>(CCLordEqui::kSlots, 0)) << "after the take-off";
        EXPECT_FALSE(tab->getSlot(slot)->getQualityFrame()->isVisible());
        EXPECT_EQ(tab->getSlotIndex(), 0) << "the answers do not move the selection";
    }
}

// Slot 3 wears 7301 Lv0 and the backpack holds a 7301 Lv2 while the tab is on slot 0; an answer that changes,
// replaces or removes a piece lands through the socket (or the lord's piece changes without the tab being told),
// the tab shows the lord's attributes at once after an answer, slot 3 is tapped, then each piece of the grid is
// pressed: the slot, the differences, the name and the tip show the piece the lord wears now (nothing for a
// take-off), and the grid what the backpack holds now, also where the old piece was freed.
TEST_F(LordEquipmentTab, ASlotTappedAfterAnAnswerShowsThePieceTheLordWearsNow) {
    strengtheningRow(7, 1, 50, 0, 100, "");
    strengtheningRow(7, 2, 100, 0, 100, "");
    using Body = std::function<void(CommandMessage&)>;
    const auto describe7301 = [](int level) { return [level](CommandMessage& m) { describe(m, 7301, level, {}); }; };
    struct Row {
        const char* what;
        bool gemAsked; // the gem answer applies to the worn piece its request marked
        unsigned short cmd, action;
        Body body;
        int wornLevel; // -1: the slot is empty
        std::vector<std::string> differences;
        std::vector<int> storedLevels;     // of the 7301 pieces the grid shows
        std::function<void()> untold = {}; // set: the change made in place of the answer, the tab not told
        int wornId = 7301;
    };
    const Row rows[] = {
        {"strengthening the worn piece", false, 4112, 21, strengthenWorn7301, 1, {"-45", "-30", "-15", "-7"}, {2}},
        {"a gem set into the worn piece", true, 4112, 19, setGemIntoWorn7301, 0, {"-40", "-20", "-10", "-5"}, {2}},
        {"the backpack's piece put on",
         false,
         4115,
         4,
         [&](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteUByte(3);
             describe7301(2)(m);
         },
         2,
         {"-60", "-40", "-20", "-10"},
         {0}},
        {"the worn piece taken off",
         false,
         4115,
         2,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteUByte(3);
         },
         -1,
         {"0", "0", "0", "0"},
         {2, 0}},
        {"the backpack's piece sold",
         false,
         4112,
         8,
         [&](CommandMessage& m) {
             m.WriteUByte(1);
             describe7301(2)(m);
             m.WriteInt(100);
             m.WriteInt(1);
         },
         0,
         {"-30", "-20", "-10", "-5"},
         {}},
        {"the backpack's piece decomposed",
         false,
         4112,
         23,
         [&](CommandMessage& m) {
             m.WriteUByte(1);
             describe7301(2)(m);
             m.WriteShort(3);
         },
         0,
         {"-30", "-20", "-10", "-5"},
         {}},
        {"another piece worn, the tab not told",
         false,
         0,
         0,
         {},
         0,
         {"-40", "-30", "-20", "-10"},
         {2},
         [this] {
             strip(3);
             lord->AddEquipInfo(3, new CEquipInfo(8301, 0));
         },
         8301},
        {"the worn piece gone, the tab not told", false, 0, 0, {}, -1, {"0", "0", "0", "0"}, {2}, [this] { strip(3); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (screen) screen->removeFromParentAndCleanup(true);
        for (int slot = 0; slot < CCLordEqui::kSlots; ++slot)
            strip(slot);
        storage->ClearData();
        ASSERT_EQ(lord->AddEquipInfo(3, new CEquipInfo(7301, 0)), 1);
        bagPiece(7301, 2);
        storage->AddGood(21011, 1);
        CCLordEqui* tab = openTab();
        if (row.gemAsked) markWornForGem();
        ASSERT_EQ(tab->getSlotIndex(), 0);

        if (row.untold) {
            row.untold();
        } else {
            deliver(row.cmd, row.action, row.body);
            tick();
        }
        closeAlert();
        CustomIndicator::sharedInstance()->StopRunning();
        const CEquipInfo* now = lord->GetEquipInfo(3);
        ASSERT_EQ(now ? now->GetLv() : -1, row.wornLevel) << "what the lord wears after the answer";
        if (!row.untold) {
            EXPECT_EQ(values(tab), lordValues()) << "the attributes, before any tap";
        }

        tap(tab->getSlot(3)->getButton());
        EXPECT_EQ(tab->getSlotIndex(), 3);
        EXPECT_TRUE(tab->getMode());
        EXPECT_EQ(tab->getSlot(3)->getGoodID(), now ? row.wornId : 0);
        EXPECT_EQ(tab->getSlot(3)->getIcon()->isVisible(), now != nullptr);
        EXPECT_EQ(differences(tab), row.differences);
        EXPECT_EQ(values(tab), lordValues());
        EXPECT_EQ(tab->getActionButton()->isEnabled(), now != nullptr);
        if (now) {
            EXPECT_EQ(frameOf(tab->getSlot(3)->getIcon()), GetGoodsImg(row.wornId));
            const std::string level = "Lv" + std::to_string(row.wornLevel);
            EXPECT_EQ(tab->getNameLabel()->getString(), config->GetGoodsName(row.wornId) + " " + level);
            PopupItemView* tip = childOf<PopupItemView>(tab);
            ASSERT_NE(tip, nullptr);
            EXPECT_TRUE(tip->isShowing());
            EXPECT_EQ(tip->getNameLabel()->getString(), config->GetGoodsName(row.wornId) + level);
        }
        std::vector<std::string> stored;
        for (int i = 0; i < tab->getGrid()->getEntryCount(); ++i) {
            pressGrid(tab, i);
            stored.push_back(tab->getNameLabel()->getString());
        }
        std::vector<std::string> expected;
        for (int level : row.storedLevels)
            expected.push_back(config->GetGoodsName(7301) + " Lv" + std::to_string(level));
        EXPECT_EQ(stored, expected) << "the grid shows what the backpack holds now";
    }
}

// The tab on slot 3, or on the backpack's 7301 Lv2 for slot 3, when a smithy answer changes the worn 7301: without a
// tap, both tabs show the lord's new attributes and the differences are those of the same choice against the
// changed piece.
TEST_F(LordEquipmentTab, ASmithyAnswerForAWornPieceShowsAtOnce) {
    strengtheningRow(7, 1, 50, 0, 100, "");
    strengtheningRow(7, 2, 100, 0, 100, "");
    const struct {
        const char* what;
        unsigned short action;
        void (*body)(CommandMessage&);
        bool onGridPiece;
        std::vector<std::string> differences;
    } rows[] = {
        {"strengthening, on the slot", 21, strengthenWorn7301, false, {"-45", "-30", "-15", "-7"}},
        {"strengthening, on the grid's piece", 21, strengthenWorn7301, true, {"+15", "+10", "+5", "+3"}},
        {"a gem set, on the slot", 19, setGemIntoWorn7301, false, {"-40", "-20", "-10", "-5"}},
        {"a gem set, on the grid's piece", 19, setGemIntoWorn7301, true, {"+20", "+20", "+10", "+5"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        if (screen) screen->removeFromParentAndCleanup(true);
        strip(3);
        storage->ClearData();
        ASSERT_EQ(lord->AddEquipInfo(3, new CEquipInfo(7301, 0)), 1);
        bagPiece(7301, 2);
        storage->AddGood(21011, 1);
        CCLordEqui* tab = openTab();
        CustomIndicator::sharedInstance()->StopRunning();
        if (row.onGridPiece)
            pressGrid(tab, 0);
        else
            tap(tab->getSlot(3)->getButton());
        const std::vector<std::string> before = lordValues();
        if (row.action == 19) markWornForGem();

        deliver(4112, row.action, row.body);
        tick();
        closeAlert();
        CustomIndicator::sharedInstance()->StopRunning();
        ASSERT_NE(lordValues(), before) << "the answer changed the lord";
        EXPECT_EQ(values(tab), lordValues());
        EXPECT_EQ(differences(tab), row.differences);
        EXPECT_EQ(tab->getMode(), !row.onGridPiece) << "the choice stays";
        EXPECT_EQ(tab->getSelectedSlot(), tab->getSlot(3));
        EXPECT_TRUE(tab->getActionButton()->isEnabled());
        EXPECT_EQ(screen->getAttrTab()->getValueLabel(0)->getString(), lordValues()[0]);
        if (!row.onGridPiece) {
            const CEquipInfo* worn = lord->GetEquipInfo(3);
            ASSERT_NE(worn, nullptr);
            EXPECT_EQ(tab->getNameLabel()->getString(),
                      config->GetGoodsName(7301) + " Lv" + std::to_string(worn->GetLv()));
        }
    }
}

// Real taps, through the touch dispatcher, at the controls of a lower screen while another window lies above it:
// the lord screen's action button and a slot under the smithy window, the backpack or the untagged avatar picker
// the lord screen opens, an entry of the city main screen's right panel under the lord screen, and the action
// button pressed before the server's banishment notice opens above and released after. Nothing below acts; with
// the upper window closed, the same tap acts.
TEST_F(LordEquipmentTab, ATapActsOnlyOnTheScreenOnTop) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    auto* mainView = dynamic_cast<ccGameMainView*>(screens->GetUILayerByTag(kTagccGameMainView));
    ASSERT_NE(mainView, nullptr);
    ccGameMainRightView* panel = mainView->getRightView();
    ASSERT_NE(panel, nullptr);
    const auto smithyAbove = [this] { open<BlacksmithLayer>(kTagBlacksmithLayer, smithy()); };
    const auto backpackAbove = [this, screens] {
        screens->AddLayerToCurScene(BackPackLayer::create(), 99, kTagBackPackLayer);
        settle();
    };
    const auto lordAbove = [this] {
        openTab();
        settle();
    };
    struct Row {
        const char* what;
        std::function<void()> lower; // opens the lower screen
        std::function<void()> upper; // opens the screen above it
        std::function<engine::Node*()> control;
        std::function<bool()> acted;
        bool held = false; // the finger goes down on the control before the upper window opens
    };
    const auto pickerAbove = [this] {
        screen->getAttrTab()->avatarBtnCallBack(nullptr);
        settle();
    };
    const auto banishmentAbove = [this] {
        deliver(4110, 49);
        tick();
    };
    const Row rows[] = {
        {"the lord's equip button under the smithy", [this] { pressGrid(openTab(), 0); }, smithyAbove,
         [this] { return screen->getEquiTab()->getActionButton(); }, [] { return !sentOf(4115).empty(); }},
        {"the lord's unequip button under the smithy",
         [this] { openTab()->pressBTNEquip(screen->getEquiTab()->getSlot(3)); }, smithyAbove,
         [this] { return screen->getEquiTab()->getActionButton(); }, [] { return !sentOf(4115).empty(); }},
        {"a lord slot under the smithy", [this] { openTab(); }, smithyAbove,
         [this] { return screen->getEquiTab()->getSlot(3)->getButton(); },
         [this] { return screen->getEquiTab()->getSlotIndex() == 3; }},
        {"the lord's equip button under the backpack", [this] { pressGrid(openTab(), 0); }, backpackAbove,
         [this] { return screen->getEquiTab()->getActionButton(); }, [] { return !sentOf(4115).empty(); }},
        {"a right panel entry under the lord screen",
         [this, panel] {
             panel->openView(nullptr);
             passTime(ccGameMainRightView::kMoveDuration + 0.1);
         },
         lordAbove, [panel] { return panel->getEntryButton(ccGameMainRightView::kRoulette); },
         [screens] { return screens->GetUILayerByTag(kTagRouletteRewardView) != nullptr; }},
        {"the lord's equip button under the avatar picker", [this] { pressGrid(openTab(), 0); }, pickerAbove,
         [this] { return screen->getEquiTab()->getActionButton(); }, [] { return !sentOf(4115).empty(); }},
        {"the lord's equip button held while the banishment notice opens", [this] { pressGrid(openTab(), 0); },
         banishmentAbove, [this] { return screen->getEquiTab()->getActionButton(); },
         [] { return !sentOf(4115).empty(); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (int tag : {kTagCCLord, kTagBlacksmithLayer, kTagBackPackLayer, kTagRouletteRewardView})
            if (engine::Node* open = screens->GetUILayerByTag(tag)) open->removeFromParentAndCleanup(true);
        screen = nullptr;
        panel->closeView(nullptr);
        passTime(ccGameMainRightView::kMoveDuration + 0.1);
        for (int slot = 0; slot < CCLordEqui::kSlots; ++slot)
            if (CEquipInfo* worn = lord->GetEquipInfo(slot); worn && lord->RemoveEquipInfo(slot)) delete worn;
        storage->ClearData();
        ASSERT_EQ(lord->AddEquipInfo(3, new CEquipInfo(7301, 0)), 1);
        bagPiece(7301, 2);
        row.lower();
        settle();
        const std::vector<engine::Node*> before = topScreens();
        if (row.held) {
            CustomIndicator::sharedInstance()->StopRunning();
            driver->touchDown(centreOf(row.control()));
        }
        row.upper();
        // The smithy asks for its offer on opening: the busy indicator would take every tap.
        CustomIndicator::sharedInstance()->StopRunning();
        testing_support::ShellRecorder::clear();
        if (row.held)
            driver->touchUp(centreOf(row.control()));
        else
            tap(row.control());
        EXPECT_FALSE(row.acted()) << "a control under the upper window acted";

        // The upper screen and whatever its own controls opened go; the same tap then reaches the control.
        for (engine::Node* opened : topScreens())
            if (std::find(before.begin(), before.end(), opened) == before.end())
                opened->removeFromParentAndCleanup(true);
        closeAlert();
        CustomIndicator::sharedInstance()->StopRunning();
        settle();
        testing_support::ShellRecorder::clear();
        tap(row.control());
        EXPECT_TRUE(row.acted()) << "the control, on top again, acts";
        CustomIndicator::sharedInstance()->StopRunning();
    }
}

TEST_F(LordEquipmentTab, SharingNeedsAFineOrEpicPieceAndTheShareItem) {
    bagPiece(6601, 0);
    bagPiece(8101, 3, {{0, 21012}, {2, 21147}});
    CCLordEqui* tab = openTab();
    pressGrid(tab, 0);
    tab->shareEquip();
    EXPECT_EQ(alertText(), "只能分享精良装备及史诗装备");
    closeAlert();

    pressGrid(tab, 1);
    tab->shareEquip();
    auto* popup = dynamic_cast<UseItemLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagUseItemLayer));
    ASSERT_NE(popup, nullptr) << "without the item it is offered";
    EXPECT_EQ(popup->getItemIds(), (std::vector<int>{24101}));
    EXPECT_TRUE(sentOf(4112).empty());
    popup->removeFromParentAndCleanup(true);

    storage->AddGood(24101, 1);
    testing_support::ShellRecorder::clear();
    tab->shareEquip();
    const std::vector<SentCommand> use = sentOf(4112);
    ASSERT_EQ(use.size(), 1u);
    EXPECT_EQ(use[0].action, 9u);
    EXPECT_EQ(use[0].body, bodyOf([](CommandMessage& m) { m.WriteShort(24101); }));
    const std::vector<SentCommand> chat = sentOf(4107);
    ASSERT_EQ(chat.size(), 1u);
    const std::string text = std::to_string(hub->GetPlayID()) + "|Aldric|8101,3,4,21012,0,21147,0";
    EXPECT_EQ(chat[0].body, bodyOf([&](CommandMessage& m) {
                  m.WriteUByte(4);
                  m.WriteUInt(0);
                  m.WriteString("");
                  m.WriteString(text.c_str());
                  m.WriteUInt(111);
              }));
    EXPECT_EQ(alertText(), "分享成功");
}

} // namespace
} // namespace blacksmith_tabs
