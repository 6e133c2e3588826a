// The item-use popup: its first state and grid, the first list staying, the payment choice following the voucher
// price, the quantity box kept affordable, the checks before a purchase, where each used item goes (with the popup
// closed first, also when the scene held its last reference) and the reload after a purchase.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Scene.h"
#include "Engine/TouchDispatcher.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/LabelTTF.h"
#include "Engine/MenuItem.h"
#include "Engine/Sprite.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/ChangeUseNameLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarPoundView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::bodyOf;
using testing_support::SentCommand;

// Puts the player in the entered city with fixed prices and money, so the numbers in the tests can
// be worked out by hand. Property 5006 holds the gold side and 5027 the voucher side, both for an
// item's price and for what the player owns.
class ItemPopup : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        config = LocalDataManage::GetIntance();
        storage = hub->GetPlayStorageDataPointer();
        // 300 gold buy three 24101, six 24102 or three 24103. 40 vouchers buy two 24102 or one
        // 24103. 24101 has a voucher price of 0, the case in which the popup withdraws the voucher
        // choice.
        config->SetSingleKeyProperty(24101, {{5006, 100}, {5027, 0}});
        config->SetSingleKeyProperty(24102, {{5006, 50}, {5027, 20}});
        config->SetSingleKeyProperty(24103, {{5006, 80}, {5027, 30}});
        set(5006, 300);
        set(5027, 40);
    }
    // Builds the popup step by step: touch priority, scene at z 99, then the items. The scene
    // holds the popup, so the returned pointer must not be used once the popup has closed.
    UseItemLayer* open(const std::vector<int>& ids) {
        UseItemLayer* popup = UseItemLayer::create();
        popup->setMenuTouchPri(-138, true, true);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 99, kTagUseItemLayer);
        popup->setInfoByItem(ids);
        settle();
        // Requests and sounds from the opening are dropped here, so a test counts just what its
        // own presses cause.
        testing_support::ShellRecorder::clear();
        clearSounds();
        return popup;
    }
    // The index is a place in the grid's first page, counted after the ids that are not offered
    // have been left out.
    static void select(UseItemLayer* popup, int index) {
        popup->getGoodsGrid()->slotsOnPage(0).at(static_cast<std::size_t>(index))->pressBTN();
    }
    // Goes through the keyboard, so the box trims the text as it does for a player. Calling
    // setText alone skips that, which the purchase tests use to put in amounts the box would have
    // cut down.
    static void type(UseItemLayer* popup, const std::string& text) {
        popup->getQuantityBox()->setText("");
        popup->getQuantityBox()->openKeyboard();
        engine::FakeKeyboard::shared()->type(text);
        popup->getQuantityBox()->closeKeyboard();
    }
    static std::vector<SentCommand> sent() { return testing_support::sentCommands(); }
    // The player's own profile at (12, 34) and one relocation item 24103 held.
    void relocatable() {
        PlayerInfo own;
        // The profile carries the hub's own play id, which makes it the player's own and not
        // another player's.
        own.playerID = hub->GetPlayID();
        own.cellX = 12;
        own.cellY = 34;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
        storage->AddGood(24103, 1);
    }
    // Command names in the order sent, such as "4112/9". Comparing the whole list also catches a
    // request too many or in the wrong order.
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const SentCommand& c : sent())
            out.push_back(c.name());
        return out;
    }

    // Both pointers are borrowed from the game's own objects and set in SetUp; the fixture deletes
    // neither.
    LocalDataManage* config = nullptr;
    CStorageDataManage* storage = nullptr;
};

TEST_F(ItemPopup, ItOpensWithAOneLineGridOfTheFirstListAndGoldChosen) {
    // Four ids go in but three slots come out: the grid drops 24130, while getItemIds still
    // returns all four.
    UseItemLayer* popup = open({24102, 24103, 24101, 24130});
    BKScrollLayer* grid = popup->getGoodsGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getParent(), popup);
    EXPECT_EQ(grid->getZOrder(), UseItemLayer::kGridZ);
    EXPECT_EQ(grid->getGoodType(), BKSingleGoods::GOOD_USE_ITEM);
    EXPECT_EQ(grid->getPosition(), engine::Point(121, 156));
    EXPECT_EQ(grid->getGoodsList(), (std::vector<int>{24102, 24103, 24101})) << "24130 is never offered";
    EXPECT_EQ(grid->getPageCount(), 1);
    EXPECT_EQ(grid->getMenuTouchPriorty(), -138);
    EXPECT_EQ(popup->selectedItemId(), 24102) << "the first slot is pressed";
    EXPECT_STREQ(popup->getQuantityBox()->getText(), "1");
    EXPECT_TRUE(popup->isPayWithGold());
    EXPECT_EQ(popup->getCurrentChoice(), popup->getGoldChoice());
    EXPECT_TRUE(popup->getGoldChoice()->isSelected());
    EXPECT_EQ(popup->getGoldChoice()->getTouchPriporty(), -138);
    EXPECT_TRUE(popup->isUseShown());
    EXPECT_TRUE(popup->isBuyShown());

    // A second list with other items changes neither the ids nor the grid, but its false flag
    // still takes effect and hides the use button.
    popup->setInfoByItem({24126}, false);
    EXPECT_EQ(popup->getItemIds(), (std::vector<int>{24102, 24103, 24101, 24130})) << "the first list stays";
    EXPECT_EQ(grid->getGoodsList().size(), 3u);
    EXPECT_FALSE(popup->isUseShown());
    popup->setIsHiddenBuy(true);
    EXPECT_FALSE(popup->isBuyShown());
}

TEST_F(ItemPopup, AnItemWithoutVoucherPriceForcesGoldUntilOneWithAPriceIsChosen) {
    UseItemLayer* popup = open({24102, 24101, 24103});
    // Vouchers are chosen first, since with gold still chosen the checks below would pass without
    // the popup switching anything.
    popup->getVolumeChoice()->activate();
    EXPECT_FALSE(popup->isPayWithGold());
    EXPECT_FALSE(popup->getGoldChoice()->isSelected());

    // Slot 1 is 24101 with voucher price 0. The voucher choice and its icon disappear, and gold
    // becomes the current choice by itself.
    select(popup, 1);
    EXPECT_FALSE(popup->getVolumeChoice()->isVisible());
    EXPECT_FALSE(popup->getVolumeIcon()->isVisible());
    EXPECT_TRUE(popup->isPayWithGold());
    EXPECT_EQ(popup->getCurrentChoice(), popup->getGoldChoice());
    EXPECT_TRUE(popup->getGoldChoice()->isSelected());
    EXPECT_FALSE(popup->getVolumeChoice()->isSelected());

    // Slot 2 is 24103 at 30 vouchers, so the voucher choice comes back at its place.
    select(popup, 2);
    EXPECT_TRUE(popup->getVolumeChoice()->isVisible());
    EXPECT_TRUE(popup->getVolumeIcon()->isVisible());
    EXPECT_EQ(popup->getVolumeChoice()->getPosition(), engine::Point(155, 85));
    EXPECT_EQ(popup->getVolumeIcon()->getPosition(), engine::Point(165, 83));

    // 24103 does have a voucher price, so the choice is hidden here by the gold-only setting and
    // not by the item.
    popup->onlyUseGoldBuy();
    EXPECT_TRUE(popup->isOnlyGoldBuy());
    EXPECT_FALSE(popup->getVolumeChoice()->isVisible());
    EXPECT_TRUE(popup->isPayWithGold());
}

TEST_F(ItemPopup, TheQuantityKeepsFourDigitsAndWhatTheMoneyBuys) {
    // The fixture sets no price for 24110, so the four-digit limit can be seen without the money
    // limit.
    UseItemLayer* popup = open({24110, 24101, 24102});
    type(popup, "12345");
    EXPECT_STREQ(popup->getQuantityBox()->getText(), "1234") << "price 0 leaves the digits";

    select(popup, 1);
    // 300 / 100 = 3, so a typed 5 becomes 3. The 3 typed next lies exactly on the limit and stays.
    type(popup, "5");
    EXPECT_STREQ(popup->getQuantityBox()->getText(), "3") << "300 gold buy three at 100";
    type(popup, "3");
    EXPECT_STREQ(popup->getQuantityBox()->getText(), "3");

    select(popup, 2);
    // 24102 costs 50 gold or 20 vouchers. Gold would allow 300 / 50 = 6, so the 2 shows that the
    // limit follows the chosen currency: 40 / 20 = 2.
    popup->getVolumeChoice()->activate();
    type(popup, "9");
    EXPECT_STREQ(popup->getQuantityBox()->getText(), "2") << "40 vouchers buy two at 20";
}

TEST_F(ItemPopup, APurchaseIsCheckedBeforeItIsSent) {
    struct Case {
        const char* what;
        const char* quantity;
        bool vouchers;
        // Null marks a row whose purchase is sent; payType is read for those rows alone.
        const char* refusal;
        int payType;
    } cases[] = {
        {"nothing typed", "0", false, "请输入购买数量", 0},
        {"no number", "", false, "请输入购买数量", 0},
        {"too many", "100001", false, "购买数量过大", 0},
        {"gold short", "4", false, "金额不足,请充值.", 0},
        {"vouchers short", "2", true, "点券不足", 0},
        {"gold", "3", false, nullptr, 6},
        {"vouchers", "1", true, nullptr, 1},
    };
    // 24103 costs 80 gold or 30 vouchers. Four cost 320 of the 300 gold and are refused, three
    // cost 240 and pass. Two cost 60 of the 40 vouchers and are refused, one passes. 100001 is
    // also far beyond the gold, yet the answer is the one about size, so that check comes before
    // the money check.
    UseItemLayer* popup = open({24103});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ShellRecorder::clear();
        // The popup is shared by all rows and keeps its last choice, so each row first sets the
        // currency it needs.
        if (c.vouchers)
            popup->getVolumeChoice()->activate();
        else if (!popup->isPayWithGold())
            popup->getGoldChoice()->activate();
        // Set directly, because a typed 4 would be cut to 3 and the money check at purchase would
        // not be reached.
        popup->getQuantityBox()->setText(c.quantity);
        popup->buyBtnCallBack(nullptr);
        if (c.refusal) {
            EXPECT_EQ(alertText(), c.refusal);
            EXPECT_TRUE(sent().empty());
            // A leftover alert would be read as the next row's answer.
            closeAlert();
            continue;
        }
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].name(), "4112/5");
        // Takes the first digit only, '3' - '0' = 3, so a row that is sent must have a one-digit
        // quantity.
        const int count = c.quantity[0] - '0';
        // The body is compared as a whole, so order and width of the fields count: item id and
        // count as ints, then two bytes, the last being 6 for gold or 1 for vouchers.
        EXPECT_EQ(sent()[0].body, bodyOf([&](CommandMessage& m) {
                      m.WriteInt(24103);
                      m.WriteInt(count);
                      m.WriteUByte(5);
                      m.WriteUByte(static_cast<unsigned char>(c.payType));
                  }));
        // The indicator is shared, so it is stopped before the next row uses the popup.
        CustomIndicator::sharedInstance()->StopRunning();
    }
    EXPECT_EQ(screen(kTagUseItemLayer), popup) << "buying leaves the popup open";
}

TEST_F(ItemPopup, APurchaseWithoutRoomOrSelectionIsRefused) {
    // An empty list leaves nothing selected, and that is reported before anything is sent.
    UseItemLayer* empty = open({});
    empty->buyBtnCallBack(nullptr);
    EXPECT_EQ(alertText(), "未选中物品");
    closeAlert();
    GeneralLayerManager::getInstance()->closeLayer(empty, true);

    // 500 different ids, 30000 to 30499, fill the storage. One 24101 costs 100 of the 300 gold, so
    // the money suffices and the refusal can come from the missing room alone.
    for (int i = 0; i < 500; ++i)
        storage->AddGood(30000 + i, 1);
    UseItemLayer* popup = open({24101});
    popup->buyBtnCallBack(nullptr);
    EXPECT_EQ(alertText(), "背包空间不足");
    EXPECT_TRUE(sent().empty());
}

TEST_F(ItemPopup, EachUsedItemGoesItsWayAfterThePopupHasClosed) {
    // These four screens stand in the scene under their tags, where the used items have to find
    // them. Each records what it is given, and that is compared after the loop.
    BlacksmithLayer* smith = BlacksmithLayer::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(smith, 2, kTagBlacksmithLayer);
    WarSouleView* souls = WarSouleView::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(souls, 2, kTagWarSouleView);
    WarPoundView* pound = WarPoundView::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(pound, 2, kTagWarPoundView);
    PetDetailsView* pet = PetDetailsView::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(pet, 2, kTagPetDetailsView);
    // This entry separates 20200 from 20201: the marked item goes out as 4112/32, the unmarked one
    // as 4112/9.
    config->setGoodsUse(20200, 1);
    // Nine of each cover the quantity of 2 used below, so no row ends in the alert about too few
    // items.
    for (int id : {20114, 20121, 20123, 20125, 24126, 24102, 24106, 20200, 20201})
        storage->AddGood(id, 9);

    struct Case {
        int id;
        // With 0, item 24106 sends nothing; with an id such as 777 the same item sends two
        // requests.
        int spy;
        // An empty list means the use sends no command, as for the items handed to one of the open
        // screens.
        std::vector<std::string> requests;
    } cases[] = {
        {20114, 0, {}},
        {20121, 0, {}},
        {20123, 0, {}},
        {20125, 0, {}},
        {24126, 0, {"4126/15"}},
        {24102, 0, {"4113/11"}},
        {24106, 0, {}},
        {24106, 777, {"4112/9", "4112/11"}},
        {20200, 0, {"4112/32"}},
        {20201, 0, {"4112/9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Every row needs a new popup, because using an item closes it. open also clears the
        // recorder, so names() holds this row's requests alone.
        UseItemLayer* popup = open({c.id});
        popup->setSpyID(c.spy);
        popup->getQuantityBox()->setText("2");
        popup->useBtnCallBack(nullptr);
        EXPECT_EQ(screen(kTagUseItemLayer), nullptr) << "closed first";
        EXPECT_EQ(names(), c.requests);
        EXPECT_EQ(alertText(), "");
        CustomIndicator::sharedInstance()->StopRunning();
        settle();
    }
    // The smith and the soul view get just the item id, the pound and the pet view the id with the
    // quantity. 20123 and 20125 reach both of the latter.
    EXPECT_EQ(smith->getObjectsBought(), std::vector<int>{20114});
    EXPECT_EQ(souls->getItemsUsed(), std::vector<int>{20121});
    const std::vector<std::pair<int, int>> fed = {{20123, 2}, {20125, 2}};
    EXPECT_EQ(pound->getGoodsUsed(), fed);
    EXPECT_EQ(pet->getGoodsUsed(), fed);

    testing_support::ShellRecorder::clear();
    // The loop compared names only; this looks into the 4112/32 body, which carries the item id
    // and then the quantity.
    UseItemLayer* batch = open({20200});
    batch->getQuantityBox()->setText("2");
    batch->useBtnCallBack(nullptr);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(20200);
                  m.WriteInt(2);
              }));
}

TEST_F(ItemPopup, RelocatingOpensTheRelocationScreenAtTheOwnCell) {
    relocatable();
    UseItemLayer* popup = open({24103});
    popup->useBtnCallBack(nullptr);
    auto* relocation = dynamic_cast<WorldRemoveLayer*>(screen(kTagWorldRemoveLayer));
    ASSERT_NE(relocation, nullptr);
    EXPECT_EQ(relocation->getZOrder(), 99) << "at the closed popup's z-order, above what the popup was opened over";
    // Opening the relocation sends nothing yet; its request follows from a button on that screen.
    EXPECT_TRUE(sent().empty());
}

// The popup offered from a window at z 99 or 100 opens at its z-order or above; the window its use opens (the
// relocation, the rename card's popup) goes above that window too: drawn above it, its button acts on a tap, and the
// window beneath takes none.
TEST_F(ItemPopup, TheWindowItsUseOpensGoesAboveTheWindowThePopupWasOfferedFrom) {
    // A window that swallows every touch it is asked about, counting them.
    struct Window : engine::Layer {
        int touches = 0;
        void registerWithTouchDispatcher() override {
            // Registered as swallowing, so a tap that the window on top does not take ends here
            // and is counted.
            engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, true);
        }
        bool ccTouchBegan(engine::Touch*, engine::Event*) override {
            ++touches;
            return true;
        }
    };
    // The rename popup in the scene, or null.
    auto renamePopup = []() -> engine::Node* {
        // Searches the scene's direct children by type, not by tag.
        for (engine::Object* o : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
            if (dynamic_cast<ChangeUseNameLayer*>(o)) return static_cast<engine::Node*>(o);
        return nullptr;
    };
    // The menu item of the window with the title.
    auto titled = [](engine::Node* window, const std::string& text) -> engine::Node* {
        // Walks the tree with its own stack, starting at the window itself. A button whose title
        // is not a text label is passed over, and null comes back when no title matches.
        std::vector<engine::Node*> pending{window};
        while (!pending.empty()) {
            engine::Node* node = pending.back();
            pending.pop_back();
            auto* button = dynamic_cast<CCMenuItemButton*>(node);
            auto* label = button ? dynamic_cast<engine::LabelTTF*>(button->getTitle()) : nullptr;
            if (label && label->getString() == text) return button;
            for (engine::Object* child : *node->getChildren())
                pending.push_back(static_cast<engine::Node*>(child));
        }
        return nullptr;
    };
    const struct {
        const char* name;
        int item;
        int windowZOrder;
        // The finders are functions because the window and its button do not exist until the row
        // has used its item.
        std::function<engine::Node*()> opened;
        std::function<engine::Node*(engine::Node*)> button;
        std::vector<std::string> sends;
    } cases[] = {
        {"the relocation", 24103, 99, [this] { return screen(kTagWorldRemoveLayer); },
         [](engine::Node* opened) -> engine::Node* {
             return dynamic_cast<WorldRemoveLayer*>(opened)->getRandomButton();
         },
         {"4113/1"}},
        {"the rename card's popup", 24125, 100, renamePopup,
         [&titled](engine::Node* opened) { return titled(opened, "取消"); }, {}},
    };
    relocatable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storage->AddGood(c.item, 1);
        // The RefPtr keeps its own reference, while autorelease gives back the one from new. The
        // window can therefore still be read after it has left the scene.
        engine::RefPtr<Window> window(new Window());
        window->init();
        window->autorelease();
        // Without this the window would take no touches, and a count of 0 would prove nothing.
        window->setTouchEnabled(true);
        GeneralLayerManager::getInstance()->AddLayerToCurScene(window.get(), c.windowZOrder, 70);
        UseItemLayer* popup = UseItemLayer::offerItems(window.get(), {c.item}, true);
        ASSERT_NE(popup, nullptr);
        settle();
        tap(popup->getUseButton());
        settle();
        // Held because the tapped button may close this window, and the clean-up below still asks
        // it for its parent.
        engine::RefPtr<engine::Node> opened(c.opened());
        ASSERT_TRUE(opened);
        EXPECT_EQ(screen(kTagUseItemLayer), nullptr);
        // Children are drawn in list order. Comparing places and not z-orders also settles the
        // case of two equal z-orders.
        engine::Array* drawn = opened->getParent()->getChildren();
        EXPECT_GT(drawn->indexOfObject(opened.get()), drawn->indexOfObject(window.get())) << "drawn above the window";
        testing_support::ShellRecorder::clear();
        // The tap on the use button is over; from here the count concerns the tap on the opened
        // window's button.
        window->touches = 0;
        engine::Node* button = c.button(opened.get());
        ASSERT_NE(button, nullptr);
        tap(button);
        settle();
        EXPECT_EQ(names(), c.sends);
        EXPECT_EQ(window->touches, 0);
        CustomIndicator::sharedInstance()->StopRunning();
        // Either window may already be gone, so only those still in a parent are closed. The next
        // row then starts without them.
        for (engine::Node* shown : {opened.get(), static_cast<engine::Node*>(window.get())})
            if (shown->getParent()) GeneralLayerManager::getInstance()->closeLayer(shown, true);
    }
}

TEST_F(ItemPopup, UsingWhatIsNotHeldOrNothingShowsWhyAfterClosing) {
    // 24101 is not in the storage, so the alert names the item that is lacking.
    UseItemLayer* popup = open({24101});
    popup->useBtnCallBack(nullptr);
    EXPECT_EQ(alertText(), "背包里<" + config->GetGoodsName(24101) + ">数量不足,请购买!");
    EXPECT_EQ(screen(kTagUseItemLayer), nullptr);
    closeAlert();

    // With one held, the use gets past that check and reaches the one on the quantity.
    storage->AddGood(24101, 1);
    popup = open({24101});
    popup->getQuantityBox()->setText("0");
    popup->useBtnCallBack(nullptr);
    EXPECT_EQ(alertText(), "请输入购买数量");
    closeAlert();

    popup = open({});
    popup->useBtnCallBack(nullptr);
    EXPECT_EQ(alertText(), "未选中物品");
    EXPECT_TRUE(sent().empty());
}

TEST_F(ItemPopup, AUseWhenTheSceneHeldTheLastReferenceTouchesNothingFreed) {
    storage->AddGood(20201, 3);
    UseItemLayer* popup = open({20201});
    // Only the scene and the touch handler hold it; both let go when it closes.
    ASSERT_LE(popup->retainCount(), 2u);
    popup->getQuantityBox()->setText("1");
    popup->useBtnCallBack(nullptr);
    // From the use on, the popup pointer may be dangling, so the results are read from the scene
    // and the recorder.
    EXPECT_EQ(screen(kTagUseItemLayer), nullptr);
    EXPECT_EQ(names(), std::vector<std::string>{"4112/9"});
}

TEST_F(ItemPopup, APurchaseAnswerReloadsTheGridAndTheShownItem) {
    UseItemLayer* popup = open({24101, 24102});
    // The second slot is chosen so that a reload falling back to the first one would show up as
    // 24101.
    select(popup, 1);
    EXPECT_EQ(popup->getCountLabel()->getString(), "0");
    // The goods are put into the storage by hand and ItemInfoUpdates is called in place of a
    // server answer. One call makes one reload, and the label goes from 0 to 4.
    storage->AddGood(24102, 4);
    popup->ItemInfoUpdates();
    EXPECT_EQ(popup->getReloadCount(), 1);
    EXPECT_EQ(popup->selectedItemId(), 24102) << "the selection stays";
    EXPECT_EQ(popup->getCountLabel()->getString(), "4");

    popup->closeCallBack(nullptr);
    settle();
    EXPECT_EQ(screen(kTagUseItemLayer), nullptr) << "the close button slides it out";
}

} // namespace
