// The goods detail panel (both layouts, what each kind of content shows, the buttons and what they send, the
// sell-password gate) and the backpack window (tabs, capacity, expansion, the refreshes the storage answers call
// and the goods-obtained popup they open); the questions and the sale popup acting on what they asked about when
// an answer lands under them; a scene request whose answer never comes leaving no panel on the emptied storage; and
// the backpack's popups opening above it wherever the backpack was opened from.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/AudioEngine.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/LabelTTF.h"
#include "Engine/MenuItem.h"
#include "Engine/ScrollView.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/HonorInfo.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/EquipmentDescription.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchUseItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/OpenChestLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKBatchSyntheticCemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/RouletteRewardLayer/RouletteRewardView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintEquipInfoView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/UpdatePasswd.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Platform/Android/MarketAPI.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/QuestionRoad.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::bodyOf;
using testing_support::SentCommand;

// The tests share a fixture that writes small rules for a few goods ids into config, puts goods
// into storage and reads back what the panel or the window shows and sends. Panel tests hand a
// slot to a view that is in no scene; window tests open the backpack in the running scene and tap
// it. Server answers go in through push and change the storage before the window is refreshed.
// Config, storage, the busy indicator and the recorded requests live on through a whole test, so
// loops clean them after a row. The helper here registers a frame with a size but no texture,
// enough for layout.
void addFrame(const std::string& name, float width, float height) {
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
}

// Gives an empty string for a null button or a title that is not a text label, so a comparison
// fails with a readable message instead of crashing.
std::string title(CCMenuItemButton* button) {
    auto* label = button ? dynamic_cast<engine::LabelTTF*>(button->getTitle()) : nullptr;
    return label ? label->getString() : "";
}

// Counts exact matches, so other sounds played in between do not disturb the result.
int count(const std::vector<std::string>& played, const std::string& sound) {
    return static_cast<int>(std::count(played.begin(), played.end(), sound));
}

// City session with the backpack's data. It keeps the slots and panels made by its helpers alive
// for the whole test and offers the server answers that the storage tests need.
class Backpack : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        // Written before InitLocalDictionary so the names come from this file. 20500 has a
        // parenthesis in its name and no description, for the test of the name's colour.
        assets->write("LocalPlist/ProDescribe.plist",
                      assetbuilder::PlistValue::dictionary()
                          .set("20200", assetbuilder::PlistValue::dictionary().set("Name", "Harvest").set("Describe", "Grows"))
                          .set("20500", assetbuilder::PlistValue::dictionary().set("Name", "Tonic(big)")));
        LocalDataManage::GetIntance()->InitLocalDictionary();
        for (const char* name : {"goods_bg.png", "gem_back.png", "shop_inside_1.png", "shop_inside_2.png",
                                 "backbottom.png", "exp_p1.png", "exp_p2.png", "page_up_1.png", "page_up_2.png",
                                 "page_down_1.png", "page_down_2.png", "g_popupv.png", "text_box.png"})
            addFrame(name, 50, 50);
        // Four ids get a picture of their own. 26000, which the icon test shows, is left out on
        // purpose of the list so that the case of goods without a picture can be tried.
        for (int id : {20200, 24101, 21011, 21031})
            addFrame(std::to_string(id) + ".png", 40, 40);
        enter();
        config = LocalDataManage::GetIntance();
        // Taken from the hub after enter() has run; the tests change this same storage directly to
        // play the part of earlier server data.
        storage = hub->GetPlayStorageDataPointer();
        // With 5017 at 1 the use button is shown and enabled. 20400 below gets 0 and is the
        // counterexample.
        for (int id : {20200, 20300, 24101, 24116, 24117, 24118, 24999, 25000, 25999, 26000, 27001, 27002, 27003,
                       27101, 27201})
            config->SetSingleKeyProperty(id, {{5017, 1}});
        config->SetSingleKeyProperty(20400, {{5017, 0}});
        // 5304 to 5307 feed the panel's four value labels in order, so a bare piece shows 10, 20,
        // 30 and 40.
        for (int id : {7101, 7999, 8000})
            config->SetSingleKeyProperty(id, {{5005, 1999}, {5304, 10}, {5305, 20}, {5306, 30}, {5307, 40}});
        // The gems name the property they raise and by how much: 21011 adds 5 to 5304 and 21031
        // adds 7 to 5306.
        config->SetSingleKeyProperty(21011, {{5015, 5304}, {5018, 5}});
        config->SetSingleKeyProperty(21031, {{5015, 5306}, {5018, 7}});
        // This mark is what sends 20300 to the batch popup instead of straight to a request.
        config->setGoodsUse(20300, 1);
        for (int chest = 27001; chest <= 27003; ++chest) {
            auto* key = new BuildKey();
            key->id = chest;
            // Ties each chest to its key: 27001 gives 24115 + 1 = 24116, 27002 gives 24117 and
            // 27003 gives 24118.
            config->AddLimitProperty(key, {{5015, "1," + std::to_string(24115 + chest - 27000)}});
        }
    }
    void TearDown() override {
        // The market singletons outlive a test, so they are destroyed here; a channel set by
        // launchMarket would otherwise carry over into the next test.
        MarketAPI::DestroyInstance();
        MarketConfigData::DestroyInstance();
        CityScreenSession::TearDown();
    }
    // A slot of goods held in the storage, kept by the test.
    BKSingleGoods* goodsSlot(int id) {
        // The goods must already be in the storage under this id, as the count the panel reports
        // is the stored one. held takes a reference, so the slot stays valid while a panel points
        // to it.
        BKSingleGoods* slot = BKSingleGoods::create();
        slot->setGoodID(id, BKSingleGoods::GOOD_ITEM);
        held.emplace_back(slot);
        return slot;
    }
    // The slot passes on this very piece, not a copy: getEquip later compares equal to the
    // pointer. The piece therefore has to live as long as the slot is shown.
    BKSingleGoods* equipSlot(CEquipInfo* piece) {
        BKSingleGoods* slot = BKSingleGoods::create();
        slot->setGoodID(piece, BKSingleGoods::GOOD_EQUIP, 1);
        held.emplace_back(slot);
        return slot;
    }
    // The view is not added to a scene, so tests with it call the button callbacks directly
    // instead of tapping.
    BackPackItemView* panel(int type = BackPackItemView::kFullView) {
        BackPackItemView* view = BackPackItemView::nodeWithItemViewType(type);
        held.emplace_back(view);
        return view;
    }
    BackPackLayer* openBackpack(int z = 2) {
        BackPackLayer* backpack = BackPackLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(backpack, z, kTagBackPackLayer);
        settle();
        // Forgets the requests and sounds of the opening, so a test that opens the backpack starts
        // from empty lists.
        testing_support::ShellRecorder::clear();
        clearSounds();
        return backpack;
    }
    static std::vector<SentCommand> sent() { return testing_support::sentCommands(); }
    // The store channel the shell reports at launch, with market settings of its own.
    void launchMarket(int market) {
        assetbuilder::PlistValue markets = testing_support::GameAssets::marketConfig();
        markets.set("503", testing_support::GameAssets::texts({{"ServerListAddr", "127.0.0.1"}}));
        assets->write("LocalPlist_General/MarketConfig.plist", markets);
        // Both singletons are dropped after the file is written and before the next access, so
        // that they are built again from the new settings.
        MarketAPI::DestroyInstance();
        MarketConfigData::DestroyInstance();
        // The shell's reply has to be in place before initMarket asks for the channel.
        testing_support::ShellRecorder::answer("getMarketType", std::to_string(market));
        MarketAPI::GetSharedInstance()->initMarket();
        testing_support::ShellRecorder::clear();
    }

    // A command of the server through the shell's socket, dispatched.
    void push(unsigned short cmd, unsigned short action, const testing_support::BodyWriter& write) {
        deliver(cmd, action, write);
        tick();
        tick();
    }
    // The answer that stops the shared busy indicator while another request is pending.
    void otherAnswerStopsTheIndicator() {
        push(4116, 2, [](CommandMessage& m) { m.WriteUByte(2); });
        // A failed assertion returns from this helper alone; the calling test goes on.
        ASSERT_FALSE(busy());
    }
    // Result 1, the id and a closing byte. The id travels as a short, which holds the ids used
    // here, such as 20200.
    void useAnswer(int id) {
        push(4112, 10, [id](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteShort(static_cast<short>(id));
            m.WriteUByte(0);
        });
    }
    // Reports a successful sale of level 0 pieces. The fields must be written in the order they
    // are read, and the last one is the number of pieces sold: 2 out of 3 leaves one in the
    // storage.
    void saleAnswer(int equipId, int count) {
        push(4112, 8, [=](CommandMessage& m) {
            m.WriteUByte(1);
            WriteEquipmentDescription(m, CEquipInfo(equipId, 0));
            m.WriteInt(100);
            m.WriteInt(count);
        });
    }
    // The backpack open on a tab, its first slot pressed.
    BackPackLayer* openOnTab(int tab) {
        BackPackLayer* backpack = openBackpack();
        // A real tap, so the tab has to be enabled. Tab 0 is the one chosen at opening and is
        // disabled, which is why callers pass another tab.
        tap(backpack->getTabButton(tab));
        return backpack;
    }
    // Empties the box first, so the typed text replaces a preset number instead of being added to
    // it. Being static, it can also be called from lambdas that capture nothing.
    static void type(engine::EditBox* box, const std::string& text) {
        box->setText("");
        box->openKeyboard();
        engine::FakeKeyboard::shared()->type(text);
        box->closeKeyboard();
    }

    LocalDataManage* config = nullptr;
    CStorageDataManage* storage = nullptr;
    // References that keep the helpers' slots and panels alive until the fixture goes; config and
    // storage above are borrowed pointers.
    std::vector<engine::RefPtr<engine::Node>> held;
};

TEST_F(Backpack, ThePanelHasTwoLayouts) {
    BackPackItemView* full = panel();
    EXPECT_EQ(full->getContentSize(), engine::Size(150, 197));
    EXPECT_EQ(full->getNameLabel()->getPosition(), engine::Point(43, 167));
    EXPECT_EQ(full->getNameLabel()->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_EQ(full->getDescriptionView()->getPosition(), engine::Point(4, 60));
    EXPECT_EQ(full->getCaption(0)->getPosition(), engine::Point(36, 114));
    EXPECT_EQ(full->getValue(3)->getPosition(), engine::Point(111, 99));
    ASSERT_NE(full->getUseButton(), nullptr);
    EXPECT_EQ(full->getUseButton()->getPosition(), engine::Point(108, 15));
    EXPECT_EQ(full->getDiscardButton()->getPosition(), engine::Point(40, 15));
    EXPECT_EQ(title(full->getDiscardButton()), "丢弃");
    EXPECT_EQ(full->getGemBack(2)->getPosition(), engine::Point(93, 45));
    // Before equipment is shown a gem tip carries item id 0.
    EXPECT_EQ(full->getGemTip(1)->getItemID(), 0);
    EXPECT_EQ(full->getGemTip(2)->getPosition(), engine::Point(77, 28));
    EXPECT_EQ(full->getGemTip(2)->getContentSize(), engine::Size(32, 32));
    EXPECT_EQ(full->getGemTip(2)->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(full->getGemTip(2)->getCGPoint(), engine::Point(0, 63));

    // The compact layout leaves out the buttons, the price and the gem tips, so their getters
    // return null and callers must check before using them.
    BackPackItemView* compact = panel(BackPackItemView::kCompactView);
    EXPECT_EQ(compact->getContentSize(), engine::Size(130, 195));
    EXPECT_EQ(compact->getNameLabel()->getPosition(), engine::Point(65, 170));
    EXPECT_EQ(compact->getDescriptionView()->getPosition(), engine::Point(6, 75));
    EXPECT_EQ(compact->getCaption(1)->getPosition(), engine::Point(101, 79));
    EXPECT_EQ(compact->getValue(0)->getPosition(), engine::Point(34, 79));
    EXPECT_EQ(compact->getUseButton(), nullptr) << "no buttons";
    EXPECT_EQ(compact->getPriceLabel(), nullptr);
    EXPECT_EQ(compact->getGemTip(0), nullptr);
}

TEST_F(Backpack, TheUseButtonOpensOrUsesByTheGoodsKind) {
    // The ids sit on the edges of the ranges: 24999 and 26000 are used, while 25000 and 25999 are
    // opened. One panel serves all rows, so a title left over from the row before would show up as
    // a failure.
    const struct {
        int id;
        const char* title;
    } cases[] = {{27001, "打开"}, {27003, "打开"}, {24999, "使用"}, {25000, "打开"}, {25999, "打开"},
                 {26000, "使用"}, {27101, "打开"}, {27201, "打开"}, {24101, "使用"}};
    BackPackItemView* view = panel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        storage->AddGood(c.id, 2);
        view->showConetent();
        view->setSingleGood(goodsSlot(c.id));
        EXPECT_EQ(view->getGoodsId(), c.id);
        EXPECT_EQ(view->getGoodsCount(), 2);
        EXPECT_EQ(title(view->getUseButton()), c.title);
        EXPECT_TRUE(view->getUseButton()->isVisible());
        EXPECT_TRUE(view->getUseButton()->isEnabled());
        EXPECT_TRUE(view->getDiscardButton()->isVisible());
        EXPECT_FALSE(view->getPriceLabel()->isVisible());
        EXPECT_FALSE(view->getMoneyIcon()->isVisible());
        EXPECT_FALSE(view->getGemCountLabel()->isVisible());
        EXPECT_FALSE(view->getValue(0)->isVisible());
    }
    // 20400 has 5017 at 0, and the panel still has an enabled button from the last row, so both
    // visibility and enabled state must be taken back.
    storage->AddGood(20400, 1);
    view->setSingleGood(goodsSlot(20400));
    EXPECT_FALSE(view->getUseButton()->isVisible()) << "5017 is 0";
    EXPECT_FALSE(view->getUseButton()->isEnabled());
}

TEST_F(Backpack, EquipmentShowsItsPriceGemsAndValuesAndGoodsAfterItLeaveNoPrice) {
    auto* piece = new CEquipInfo(7101, 0);
    // Gems go into positions 0 and 2, leaving 1 and 3 empty, so that filled and empty places are
    // checked side by side. UpdateGemData follows once both are in.
    ASSERT_TRUE(piece->AddGem(0, 21011));
    ASSERT_TRUE(piece->AddGem(2, 21031));
    piece->UpdateGemData();
    storage->AddEquipFromNPC(piece);
    BackPackItemView* view = panel();
    view->showConetent();
    view->setSingleGood(equipSlot(piece));
    EXPECT_EQ(view->getEquip(), piece);
    // Equipment is identified by its piece, so the goods id stays 0.
    EXPECT_EQ(view->getGoodsId(), 0);
    EXPECT_EQ(title(view->getUseButton()), "出售");
    EXPECT_TRUE(view->getUseButton()->isVisible());
    EXPECT_FALSE(view->getDiscardButton()->isVisible());
    EXPECT_EQ(view->getPriceLabel()->getString(), "599");
    EXPECT_TRUE(view->getMoneyIcon()->isVisible());
    EXPECT_EQ(view->getGemCountLabel()->getString(), "已镶嵌宝石: 2/4");
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        // An empty position still shows its background, but its icon is hidden, its tip ignores
        // touches and the tip's item id is 0.
        const bool inlaid = position == 0 || position == 2;
        EXPECT_TRUE(view->getGemBack(position)->isVisible());
        EXPECT_EQ(view->getGemIcon(position)->isVisible(), inlaid);
        EXPECT_EQ(view->getGemTip(position)->isTouchEnabled(), inlaid);
        EXPECT_EQ(view->getGemTip(position)->getItemID(), inlaid ? (position == 0 ? 21011 : 21031) : 0);
    }
    EXPECT_EQ(view->getValue(0)->getString(), std::to_string(piece->GetEquipProperty(5304, true)));
    // The base 10 of 5304 plus 5 from gem 21011.
    EXPECT_EQ(view->getValue(0)->getString(), "15") << "the attack gem adds 5";
    // The base 30 of 5306 plus 7 from gem 21031; the next value stays at its base 40 because no
    // gem raises 5307.
    EXPECT_EQ(view->getValue(2)->getString(), "37");
    EXPECT_EQ(view->getValue(3)->getString(), "40");
    EXPECT_TRUE(view->getValue(1)->isVisible());
    // rfind with start 0 finds the text at the very beginning or not at all, so this checks a
    // prefix without fixing the name behind it.
    EXPECT_EQ(view->getNameLabel()->getString().rfind("Lv0 ", 0), 0u) << view->getNameLabel()->getString();

    // Ordinary goods on the same panel: the price, the gems and the touchable tips of the piece
    // must all be taken away again.
    storage->AddGood(20200, 3);
    view->showConetent();
    view->setSingleGood(goodsSlot(20200));
    EXPECT_EQ(view->getEquip(), nullptr);
    EXPECT_FALSE(view->getPriceLabel()->isVisible());
    EXPECT_FALSE(view->getMoneyIcon()->isVisible());
    EXPECT_FALSE(view->getGemIcon(0)->isVisible());
    EXPECT_FALSE(view->getGemTip(0)->isTouchEnabled());
    EXPECT_TRUE(view->getDiscardButton()->isVisible());
}

// The record carries an equipment id but no piece, so the panel's numbers are compared with those
// of a level 0 piece built from that id.
TEST_F(Backpack, AnHonourRecordShowsTheValuesOfALevelZeroPiece) {
    HonorInfo honour;
    honour.honorId = 3;
    honour.honorCost = 500;
    honour.equipId = 8000;
    BKSingleGoods* slot = BKSingleGoods::create();
    held.emplace_back(slot);
    slot->setGoodID(&honour, BKSingleGoods::GOOD_HONOR);
    BackPackItemView* view = panel(BackPackItemView::kCompactView);
    view->showConetent();
    view->setSingleGood(slot);
    const CEquipInfo piece(8000, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(view->getValue(i)->isVisible());
        // Label i shows property 5304 + i, so label 1 shows 5305, which is 20 for equipment 8000.
        EXPECT_EQ(view->getValue(i)->getString(), std::to_string(piece.GetEquipProperty(5304 + i, true)));
    }
    EXPECT_EQ(view->getValue(1)->getString(), "20");
}

TEST_F(Backpack, ANameWithAParenthesisIsShownWholeWithoutTheGreen) {
    BackPackItemView* view = panel();
    // The piece comes first so that the label has the equipment's colour when the goods with the
    // parenthesis arrive. Showing the green name before them would leave green as the colour that
    // stays.
    auto* piece = new CEquipInfo(7101, 3);
    storage->AddEquipFromNPC(piece);
    view->setSingleGood(equipSlot(piece));
    const engine::Color3B equipColour = view->getNameLabel()->getColor();
    EXPECT_EQ(view->getNameLabel()->getString().rfind("Lv3 ", 0), 0u) << view->getNameLabel()->getString();
    // For equipment the description sits at 115, above the place it has for goods, which the end
    // of this test finds at 60.
    EXPECT_EQ(view->getDescriptionView()->getPosition(), engine::Point(10, 115));

    storage->AddGood(20500, 1);
    view->setSingleGood(goodsSlot(20500));
    EXPECT_EQ(view->getNameLabel()->getString(), "Tonic(big)");
    EXPECT_EQ(view->getNameLabel()->getColor(), equipColour) << "the colour stays";

    storage->AddGood(20200, 1);
    view->setSingleGood(goodsSlot(20200));
    EXPECT_EQ(view->getNameLabel()->getString(), "Harvest");
    EXPECT_EQ(view->getNameLabel()->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(view->getDescriptionLabel()->getString(), "Grows");
    EXPECT_EQ(view->getDescriptionView()->getPosition(), engine::Point(10, 60));
}

TEST_F(Backpack, TheIconScaleKeepsOneForAPictureWithoutSize) {
    engine::RefPtr<engine::Sprite> frame(engine::Sprite::createWithSpriteFrameName("goods_bg.png"));
    engine::RefPtr<engine::Sprite> icon(engine::Sprite::createWithSpriteFrameName("20200.png"));
    // A sprite made without a picture has no size to scale by, and the result must still be 1.
    engine::RefPtr<engine::Sprite> none(engine::Sprite::create());
    EXPECT_FLOAT_EQ(BackPackItemView::iconScale(frame.get(), icon.get()), 1.0f);
    EXPECT_FLOAT_EQ(BackPackItemView::iconScale(frame.get(), none.get()), 1.0f);
    BackPackItemView* view = panel();
    storage->AddGood(20200, 1);
    view->setSingleGood(goodsSlot(20200));
    // The panel sets its own scales: 0.9 for the icon and 0.8 for the frame behind it.
    EXPECT_FLOAT_EQ(view->getIconSprite()->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(view->getFrameSprite()->getScale(), 0.8f);
    EXPECT_EQ(view->getIconSprite()->getPosition(), engine::Point(23, 167));
    storage->AddGood(26000, 1);
    view->setSingleGood(goodsSlot(26000)); // no picture of its own
    EXPECT_FLOAT_EQ(view->getIconSprite()->getScale(), 0.9f);
}

TEST_F(Backpack, TheUseButtonSendsWhatTheGoodsAsks) {
    // wide tells how the id is written: 27101 and 27201 go out as an int under commands of their
    // own, the others as a short under 4112/9. The wrong width would shift the body the server
    // reads.
    const struct {
        int id;
        const char* name;
        bool wide;
    } cases[] = {{25000, "4112/9", false}, {25999, "4112/9", false}, {27101, "4112/38", true},
                 {27201, "4112/40", true}, {24101, "4112/9", false}};
    BackPackItemView* view = panel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        storage->AddGood(c.id, 1);
        view->setSingleGood(goodsSlot(c.id));
        testing_support::ShellRecorder::clear();
        clearSounds();
        view->useButtonCallBack();
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].name(), c.name);
        const int id = c.id;
        EXPECT_EQ(sent()[0].body, bodyOf([&](CommandMessage& m) {
                      if (c.wide)
                          m.WriteInt(id);
                      else
                          m.WriteShort(static_cast<short>(id));
                  }));
        EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
        // No answer is delivered in this test, so the indicator started by the request is stopped
        // by hand before the next row presses the button.
        CustomIndicator::sharedInstance()->StopRunning();
    }
}

TEST_F(Backpack, AKeyChestOpensWithItsKeyOrOffersTheKeys) {
    // The chest is there but its key, 24117 by the fixture's rule, is not. The press then sends
    // nothing and lists all three keys.
    storage->AddGood(27002, 1);
    BackPackItemView* view = panel();
    view->setSingleGood(goodsSlot(27002));
    view->useButtonCallBack();
    EXPECT_TRUE(sent().empty());
    auto* keys = dynamic_cast<UseItemLayer*>(screen(kTagUseItemLayer));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->getZOrder(), 99);
    EXPECT_EQ(keys->getMenuTouchPriorty(), -138);
    EXPECT_EQ(keys->getItemIds(), (std::vector<int>{24116, 24117, 24118}));
    EXPECT_FALSE(keys->isUseShown());
    // Closed before the second press, so that finding no such layer at the end proves that it was
    // not opened again.
    GeneralLayerManager::getInstance()->closeLayer(keys, true);

    // With the key in the storage the same button sends the request at once. The body names the
    // chest, not the key.
    storage->AddGood(24117, 1);
    view->useButtonCallBack();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4112/12");
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) { m.WriteShort(27002); }));
    EXPECT_EQ(screen(kTagUseItemLayer), nullptr);
}

// Pressing the button opens a popup in place of a request, and the popup takes over the id and the
// stored count of 7 as its starting values.
TEST_F(Backpack, BatchUsableGoodsOpenTheBatchPopupWithTheSlotsCount) {
    storage->AddGood(20300, 7);
    BackPackItemView* view = panel();
    view->setSingleGood(goodsSlot(20300));
    view->useButtonCallBack();
    EXPECT_TRUE(sent().empty());
    auto* popup = dynamic_cast<BatchUseItemView*>(screen(kTagBatchUseItemView));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 2);
    EXPECT_EQ(popup->getGoodsId(), 20300);
    EXPECT_EQ(popup->getGoodsCount(), 7);
}

TEST_F(Backpack, DiscardAsksThenThrowsTheWholeCount) {
    storage->AddGood(20200, 5);
    BackPackItemView* view = panel();
    view->setSingleGood(goodsSlot(20200));
    view->discardButtonCallBack();
    EXPECT_EQ(alertText(), "确定丢弃该物品?");
    EXPECT_EQ(alertType(), 0);
    // The question alone sends nothing; the request follows the OK and carries the id as a short
    // and the full count, here 5, as an int.
    EXPECT_TRUE(sent().empty());
    pressAlertOK();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4112/16");
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteShort(20200);
                  m.WriteInt(5);
              }));
}

TEST_F(Backpack, TheSaleGoesBehindTheSellPasswordOnlyWhereItApplies) {
    BackPackLayer* backpack = openBackpack();
    BackPackItemView* view = backpack->getBPIV();
    // Adds a fresh piece on each call and removes none, so pieces of one id pile up over the rows.
    // The category list is refreshed after the addition and before the sale popup counts the
    // pieces.
    auto sellOnce = [&](int equipId) {
        auto* piece = new CEquipInfo(equipId, 0);
        storage->AddEquipFromNPC(piece);
        storage->refreshEquipCategory();
        view->setSingleGood(equipSlot(piece));
        view->useButtonCallBack();
    };
    // Closes whichever of the two windows the row opened, since a leftover one would be found by
    // its tag in the next row.
    auto closeBoth = [&] {
        for (int tag : {kTagUpdatePasswd, kTagBatchSaleView})
            if (engine::Node* shown = screen(tag)) GeneralLayerManager::getInstance()->closeLayer(shown, true);
    };
    // The first row meets all the conditions for the password: channel 509, equipment 8000, a
    // password set and not yet entered. The other rows change one condition apiece and lead
    // straight to the sale. 7999 and 8000 mark the edge of the protected ids.
    const struct {
        const char* what;
        int market;
        int equipId;
        const char* password;
        bool entered;
        bool asks;
    } cases[] = {{"locked", 509, 8000, "secret1", false, true},
                 {"7999 is free", 509, 7999, "secret1", false, false},
                 {"another channel", 503, 8000, "secret1", false, false},
                 {"no password", 509, 8000, "", false, false},
                 {"entered before", 509, 8000, "secret1", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        launchMarket(c.market);
        storage->setSellPassword(c.password);
        storage->setIsInsertPasw(c.entered);
        sellOnce(c.equipId);
        auto* dialog = dynamic_cast<UpdatePasswd*>(screen(kTagUpdatePasswd));
        auto* sale = dynamic_cast<BatchSaleView*>(screen(kTagBatchSaleView));
        EXPECT_EQ(dialog != nullptr, c.asks);
        EXPECT_EQ(sale != nullptr, !c.asks);
        if (dialog) {
            EXPECT_EQ(dialog->getMode(), UpdatePasswd::kEnterLock);
            EXPECT_EQ(dialog->getZOrder(), 2);
        }
        if (sale) {
            EXPECT_EQ(sale->getZOrder(), 2);
            EXPECT_EQ(sale->getGoodsId(), c.equipId);
        }
        EXPECT_TRUE(sent().empty());
        closeBoth();
    }

    // The right password sells from the open backpack's panel.
    launchMarket(509);
    storage->setSellPassword("secret1");
    // The last row left the password marked as entered, so the mark is taken back; otherwise the
    // dialog would not appear.
    storage->setIsInsertPasw(false);
    sellOnce(8000);
    auto* dialog = dynamic_cast<UpdatePasswd*>(screen(kTagUpdatePasswd));
    ASSERT_NE(dialog, nullptr);
    dialog->getField(UpdatePasswd::kNewField)->setString("secret1");
    dialog->OKBtnClick();
    // A correct entry is remembered in the storage, and the sale that was waiting opens without
    // another press of the button.
    EXPECT_TRUE(storage->getIsInsertPasw());
    auto* sale = dynamic_cast<BatchSaleView*>(screen(kTagBatchSaleView));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getGoodsId(), 8000);
    // Four of the rows add an 8000 piece and the sale just above adds the fifth. The 7999 piece is
    // a different id and is not counted.
    EXPECT_EQ(sale->getHeldCount(), 5) << "the five equal 8000 pieces the cases added";
}

// --- the window ---

TEST_F(Backpack, AnEmptyStorageShowsTheCaptionAndNothingPressed) {
    BackPackLayer* backpack = openBackpack();
    EXPECT_EQ(backpack->getTag(), kTagBackPackLayer);
    EXPECT_EQ(backpack->getCapacityLabel()->getString(), "背包容量:0/500");
    // The grid exists even with no goods, so it may be used without a null check; its current slot
    // and the panel's slot are what is null.
    ASSERT_NE(backpack->getCurrentGrid(), nullptr);
    EXPECT_EQ(backpack->getCurrentGrid()->getEntryCount(), 0);
    EXPECT_EQ(backpack->getCurrentGrid()->getCurrentGoods(), nullptr);
    EXPECT_FALSE(backpack->getBPIV()->getNameLabel()->isVisible());
    EXPECT_FALSE(backpack->getBPIV()->getUseButton()->isVisible());
    EXPECT_EQ(backpack->getBPIV()->getSingleGood(), nullptr);
    EXPECT_EQ(backpack->getBPIV()->getPosition(), engine::Point(308, 19));
}

TEST_F(Backpack, TabsShowTheirGridsAndTheChosenTabIsDisabled) {
    storage->AddGood(20200, 40);
    storage->AddGood(24101, 1);
    BackPackLayer* backpack = openBackpack();
    EXPECT_EQ(backpack->getCapacityLabel()->getString(), "背包容量:2/500") << "40 of one id are one slot";
    const struct {
        int tab;
        const char* title;
        BKSingleGoods::GoodType type;
    } tabs[] = {{0, "全部", BKSingleGoods::GOOD_ALL},
                {1, "道具", BKSingleGoods::GOOD_ITEM},
                {2, "装备", BKSingleGoods::GOOD_EQUIP},
                {3, "宝石", BKSingleGoods::GOOD_GEM}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        CCMenuItemButton* button = backpack->getTabButton(t.tab);
        EXPECT_EQ(title(button), t.title);
        // Tab 0 is open from the start and is checked without a press, so three presses remain,
        // matching the three clicks counted below.
        if (t.tab != 0) backpack->tabButtonCallBack(button);
        BKScrollLayer* grid = backpack->getCurrentGrid();
        ASSERT_EQ(grid, backpack->getGrid(t.tab));
        EXPECT_EQ(grid->getGoodType(), t.type);
        EXPECT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->getPosition(), engine::Point(48, 37));
        EXPECT_FALSE(button->isEnabled());
        // Just the shown tab is disabled; the tab left behind must become pressable again.
        for (int other = 0; other < 4; ++other)
            if (other != t.tab) {
                EXPECT_TRUE(backpack->getTabButton(other)->isEnabled());
            }
        EXPECT_FLOAT_EQ(grid->getNextButton()->getScale(), 0.9f);
    }
    EXPECT_FALSE(backpack->getGrid(0)->isVisible()) << "kept, hidden";
    EXPECT_EQ(count(sounds(), "Sound_Android/click.ogg"), 3);

    // Going back to a tab whose grid was built earlier selects its current slot and fills the
    // panel from it.
    backpack->tabButtonCallBack(backpack->getTabButton(1));
    ASSERT_NE(backpack->getCurrentGrid()->getCurrentGoods(), nullptr);
    EXPECT_EQ(backpack->getBPIV()->getGoodsId(), backpack->getCurrentGrid()->getCurrentGoods()->getGoodID())
        << "the grid's current slot is pressed and shown";
    EXPECT_TRUE(backpack->getBPIV()->getNameLabel()->isVisible());
}

TEST_F(Backpack, TheExpansionPriceFollowsTheBoughtSlots) {
    // The rows stand around the price steps: 100 with nothing bought, 250 for 6 and still for 11,
    // 350 from 12 on. With 144 extra slots the button is still offered.
    const struct {
        int extra;
        int price;
    } cases[] = {{0, 100}, {6, 250}, {11, 250}, {12, 350}, {144, 350}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        storage->setExStorageCount(c.extra);
        BackPackLayer* backpack = openBackpack();
        EXPECT_TRUE(backpack->getExpandButton()->isVisible());
        EXPECT_EQ(backpack->getCapacityLabel()->getString(), "背包容量:0/" + std::to_string(500 + c.extra));
        backpack->BuyButtonPressed();
        EXPECT_EQ(alertText(), "你确定要支付" + std::to_string(c.price) + "金币来扩充6格背包吗?");
        EXPECT_EQ(alertType(), 0);
        closeAlert();
        GeneralLayerManager::getInstance()->closeLayer(backpack, true);
    }
    // Still at 144 extra slots from the last row. The price is not part of the request: the body
    // is the number of slots, 6.
    BackPackLayer* backpack = openBackpack();
    backpack->BuyButtonPressed();
    pressAlertOK();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4112/34");
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(6); }));
    CustomIndicator::sharedInstance()->StopRunning();
    // Ends with 0 because the backpack opens on it; this way the button is seen to disappear on
    // the other tabs and then to return.
    for (int tab : {1, 2, 3, 0}) {
        backpack->tabButtonCallBack(backpack->getTabButton(tab));
        EXPECT_EQ(backpack->getExpandButton()->isVisible(), tab == 0) << tab;
    }
    GeneralLayerManager::getInstance()->closeLayer(backpack, true);

    // Six more than the 144 that still showed the button: at 150 it is hidden on all four tabs,
    // including the first.
    storage->setExStorageCount(150);
    backpack = openBackpack();
    for (int tab : {1, 2, 3, 0}) {
        backpack->tabButtonCallBack(backpack->getTabButton(tab));
        EXPECT_FALSE(backpack->getExpandButton()->isVisible()) << tab;
    }
}

TEST_F(Backpack, UsingGoodsKeepsOrDropsTheSelection) {
    storage->AddGood(20200, 3);
    storage->AddGood(24101, 1);
    BackPackLayer* backpack = openBackpack();
    backpack->tabButtonCallBack(backpack->getTabButton(1));
    BKScrollLayer* grid = backpack->getCurrentGrid();
    BKSingleGoods* first = grid->getCurrentGoods();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getGoodID(), 20200);

    // The storage changes first and the window is told afterwards, the order a server answer has
    // too. Three less one leaves 2, so the slot stays selected.
    storage->UseGood(20200, 1);
    backpack->UseGoodsSuc();
    // The slot is fetched from the grid again, not taken from first, because a refresh rebuilds
    // the grid's slots and the old pointer may be gone.
    ASSERT_NE(grid->getCurrentGoods(), nullptr);
    EXPECT_EQ(grid->getCurrentGoods()->getGoodID(), 20200);
    EXPECT_EQ(grid->getCurrentGoods()->getCount(), 2);
    EXPECT_EQ(backpack->getBPIV()->getGoodsId(), 20200);
    EXPECT_EQ(backpack->getBPIV()->getGoodsCount(), 2);
    EXPECT_TRUE(backpack->getBPIV()->getNameLabel()->isVisible());

    // Using the remaining two removes the goods. Just 24101 is left on the tab, and the panel is
    // cleared rather than moved on to it.
    storage->UseGood(20200, 2);
    backpack->UseGoodsSuc();
    EXPECT_EQ(grid->getEntryCount(), 1);
    EXPECT_FALSE(backpack->getBPIV()->getNameLabel()->isVisible()) << "the panel is cleared";
    EXPECT_FALSE(backpack->getBPIV()->getUseButton()->isVisible());
    EXPECT_EQ(backpack->getCapacityLabel()->getString(), "背包容量:1/500");

    // Pressing the tab selects the remaining slot, so the panel has something for the sale to
    // clear.
    backpack->tabButtonCallBack(backpack->getTabButton(1));
    ASSERT_NE(grid->getCurrentGoods(), nullptr);
    backpack->SaleEquipSuc();
    EXPECT_FALSE(backpack->getBPIV()->getNameLabel()->isVisible()) << "a sale clears the panel";
    EXPECT_EQ(backpack->getBPIV()->getSingleGood(), nullptr) << "the rebuilt grid freed the slot";
    testing_support::ShellRecorder::clear();
    // Both callbacks are called with no slot behind them, as if a late press arrived; they must
    // return without a request.
    backpack->getBPIV()->useButtonCallBack();
    backpack->getBPIV()->commitDiscardCallBack();
    EXPECT_TRUE(sent().empty()) << "nothing is shown, nothing is sent";
}

TEST_F(Backpack, TheItemQuestionsActOnTheGoodsTheyAskedAbout) {
    // 20201 is of the kind of the running 20200 ("Harvest").
    config->SetSingleKeyProperty(20201, {{5017, 1}});
    auto* kind = new BuildKey();
    kind->id = 20201;
    // Property 5030 is what links 20201 to the running effect, which lists the same property; that
    // match brings up the question about replacing.
    config->AddLimitProperty(kind, {{5015, "1,5030"}});
    BackPackLayer* backpack = nullptr;
    // Using the last 20200 (4112/9 sent), another answer stopped the indicator, then discarding it.
    const auto discardWhileUsed = [&] {
        // Exactly one piece, so the answer to the first use leaves nothing for the discard that is
        // being asked about.
        storage->AddGood(20200, 1);
        backpack = openOnTab(1);
        tap(backpack->getBPIV()->getUseButton());
        ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4112/9"});
        otherAnswerStopsTheIndicator();
        tap(backpack->getBPIV()->getDiscardButton());
    };
    const auto harvestRuns = [&] {
        auto* effect = new PropertyTimeStruct();
        effect->effectId = 20200;
        effect->store = 1;
        effect->propertyIds = {5030};
        effect->startTime = "2099-01-01 00:00:00";
        // Time left on the effect, so that it counts as running when the use button is pressed.
        effect->remainTime = 1000;
        hub->GetProTimerPointer()->AddTimerList(effect);
    };
    // Asking to replace the running effect with 20201.
    const auto askToReplace = [&] {
        harvestRuns();
        storage->AddGood(20201, 1);
        backpack = openOnTab(1);
        tap(backpack->getBPIV()->getUseButton());
    };
    // Replacing the running effect with the last 20201 (OK, 4112/9 sent), then asking to replace it again.
    const auto replaceAgain = [&] {
        // Asks once and confirms, which sends the first use. The indicator is stopped by another
        // answer so that the button can be pressed again while this use is still unanswered.
        askToReplace();
        ASSERT_EQ(alertText(), "同种效果的Harvest正在使用中,确定替换吗?");
        settle();
        tap(CustomAlertLayer::sharedInstance()->getConfirmButton());
        settle();
        ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4112/9"});
        otherAnswerStopsTheIndicator();
        tap(backpack->getBPIV()->getUseButton());
    };
    // A road asks a question, lets an answer change the storage under it and then presses OK. The
    // first two take away the goods asked about, so nothing may be sent. In the third they are
    // still there, and the use of 20300 in between must not change what the OK sends.
    const std::vector<testing_support::QuestionRoad> roads = {
        {"discarding goods the use answer took",
         discardWhileUsed,
         "确定丢弃该物品?",
         [&] { useAnswer(20200); },
         testing_support::QuestionRoad::Tap::Ok,
         {},
         [&] {
             EXPECT_TRUE(log->contains("BackPackItemView::commitDiscardCallBack: goods 20200 is gone, nothing sent"));
         }},
        {"replacing with goods the first use took",
         replaceAgain,
         "同种效果的Harvest正在使用中,确定替换吗?",
         [&] { useAnswer(20201); },
         testing_support::QuestionRoad::Tap::Ok,
         {},
         [&] {
             EXPECT_TRUE(log->contains("StorageNetModule::onReplaceConfirmed: goods 20201 is gone, nothing sent"));
         }},
        {"replacing after other goods were used meanwhile",
         askToReplace,
         "同种效果的Harvest正在使用中,确定替换吗?",
         [&] {
             // 20300 is of no running kind: its use goes out at once, and its answer stops the indicator.
             storage->AddGood(20300, 1);
             StorageNetModule::GetsharedInstance()->CTS_UseProperty(20300);
             // Shows that the use in between really left as 20300, so that the check for 20201
             // afterwards cannot be met by the wrong request.
             ASSERT_EQ(sent().size(), 1u);
             EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) { m.WriteShort(20300); }));
             useAnswer(20300);
         },
         testing_support::QuestionRoad::Tap::Ok,
         {"4112/9"},
         [&] {
             ASSERT_EQ(sent().size(), 1u);
             EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) { m.WriteShort(20201); }))
                 << "the use asked about goes out";
         }},
    };
    for (const testing_support::QuestionRoad& road : roads) {
        testing_support::runQuestionRoad(road, *driver);
        // backpack is captured by reference and set by the road's own opening step, so here it is
        // the window of the road just run.
        GeneralLayerManager::getInstance()->closeLayer(backpack, true);
        CustomIndicator::sharedInstance()->StopRunning();
        // Emptying the goods lets the next road begin with the single piece it adds; a leftover
        // would survive the use answer and hide the case.
        storage->GetAllStorageGoods().clear();
    }
}

TEST_F(Backpack, TheSalePopupSellsOnlyPiecesTheStorageStillHolds) {
    // A sale of some of the pieces was sent, another answer stopped the indicator, the sale popup opened again.
    const struct {
        const char* what;
        int pieces;
        int firstSale;
        const char* typed;
        const char* alert;
        const char* logged;
    } roads[] = {
        {"the first sale took every piece", 2, 2, "1", "",
         "BatchSaleView::BtnSellPressed: equipment 7101 is gone, nothing sent"},
        {"the first sale took two of three", 3, 2, "2", "装备不足", ""},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        for (int i = 0; i < road.pieces; ++i)
            storage->AddEquipFromID(7101);
        storage->refreshEquipCategory();
        BackPackLayer* backpack = openOnTab(2);
        tap(backpack->getBPIV()->getUseButton());
        auto* sale = dynamic_cast<BatchSaleView*>(screen(kTagBatchSaleView));
        ASSERT_NE(sale, nullptr);
        type(sale->getCountBox(), std::to_string(road.firstSale));
        tap(sale->getActionButton());
        ASSERT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4112/7"});
        // The sale is still unanswered, so the storage and the panel keep the pieces and the use
        // button can open the popup a second time.
        otherAnswerStopsTheIndicator();
        tap(backpack->getBPIV()->getUseButton());
        sale = dynamic_cast<BatchSaleView*>(screen(kTagBatchSaleView));
        ASSERT_NE(sale, nullptr);
        type(sale->getCountBox(), road.typed);

        // The answer lands after the count was typed, so the number in the box no longer agrees
        // with the storage when the button is tapped.
        saleAnswer(7101, road.firstSale);
        // Requests and log lines from the answer are dropped, leaving those of the tap that
        // follows.
        testing_support::ShellRecorder::clear();
        log->clear();
        tap(sale->getActionButton());
        EXPECT_TRUE(testing_support::sentCommandNames().empty());
        EXPECT_EQ(alertText(), road.alert);
        if (*road.logged) {
            EXPECT_TRUE(log->contains(road.logged));
            EXPECT_EQ(screen(kTagBatchSaleView), nullptr) << "the popup goes";
        }
        closeAlert();
        // The row with the alert leaves the sale popup open, so it is closed here if it is still
        // there, together with the backpack.
        for (int tag : {kTagBatchSaleView, kTagBackPackLayer})
            if (engine::Node* shown = screen(tag)) GeneralLayerManager::getInstance()->closeLayer(shown, true);
        CustomIndicator::sharedInstance()->StopRunning();
        storage->ClearData();
    }
}

TEST_F(Backpack, AChestAnswerShowsOrRefillsTheGoodsObtainedPopup) {
    BackPackLayer* backpack = openBackpack();
    // Called directly, without a server answer, because the test is about how the window presents
    // the result.
    backpack->openChestSuccess({100, 0, 20, 24101, 0});
    auto* popup = dynamic_cast<OpenChestLayer*>(screen(kTagOpenChestLayer));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), 57);
    engine::RefPtr<engine::ScrollView> first(popup->getGoodsRow()); // kept alive so its address cannot come back
    ASSERT_TRUE(first);
    backpack->OpenGiftSuccess({{0, 50}});
    EXPECT_EQ(screen(kTagOpenChestLayer), popup) << "the open popup is refilled";
    EXPECT_NE(popup->getGoodsRow(), first.get());
    // Chest and gift results are kept in separate lists, even though one popup shows both.
    EXPECT_EQ(backpack->getOpenedChests().size(), 1u);
    EXPECT_EQ(backpack->getOpenedGifts().size(), 1u);
}

TEST_F(Backpack, TheWindowSwallowsTouchesAndItsCloseButtonSlidesItOut) {
    BackPackLayer* backpack = openBackpack();
    EXPECT_EQ(swallowingPriority(backpack), "-128");
    EXPECT_TRUE(backpack->ccTouchBegan(nullptr, nullptr));
    backpack->removeView();
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    // The slide takes some frames, so the window is still in the scene right after removeView and
    // is looked for once it has settled.
    settle();
    EXPECT_EQ(screen(kTagBackPackLayer), nullptr);
}

// The world map's saint view opens the backpack over the world map, whose go-to-city button asks for the city: the
// request empties the storage the panel shows. When the answer never comes the busy indicator times out (it alerts
// and closes the connection) with the old scene still shown; the backpack goes with the request, so a press where
// its panel's buttons were drawn acts on no freed piece.
TEST_F(Backpack, ACityRequestWhoseAnswerNeverComesLeavesNoPanelOnTheEmptiedStorage) {
    // of is a pointer to the getter of the button to be tried, so both buttons run through the
    // same steps.
    const struct {
        const char* button;
        CCMenuItemButton* (BackPackItemView::*of)() const;
    } buttons[] = {
        {"the sale", &BackPackItemView::getUseButton},
        {"the discard", &BackPackItemView::getDiscardButton},
    };
    for (const auto& row : buttons) {
        SCOPED_TRACE(row.button);
        // Added again in each round, as the request in the round before emptied the storage.
        storage->AddEquipFromID(7101);
        storage->refreshEquipCategory();
        BackPackLayer* backpack = openOnTab(2);
        // The position is noted while the button still exists; after the request there is no panel
        // left to ask.
        const engine::Point drawn = centreOf((backpack->getBPIV()->*row.of)());
        CGamePlayer::GetInstance()->RequestGameInfoStatu(2, false, 0);
        // Runs on long enough for the waiting indicator to give up, as no answer is delivered.
        driver->runFor(121, 1);
        EXPECT_FALSE(busy());
        EXPECT_FALSE(alertText().empty()) << "the time-out's alert";
        closeAlert();
        // The city request is cleared from the record, so the check that nothing was sent covers
        // the tap alone.
        testing_support::ShellRecorder::clear();
        driver->tap(drawn);
        settle();
        EXPECT_TRUE(testing_support::sentCommandNames().empty());
        EXPECT_EQ(screen(kTagBackPackLayer), nullptr);
        EXPECT_EQ(screen(kTagBatchSaleView), nullptr);
        EXPECT_EQ(alertText(), "") << "no question about a piece";
    }
}

// --- windows over the backpack ---

// The backpack's popups open above the backpack, at their own z-order or at the backpack's when it lies higher (the
// shop, the smithy, the wheel and the relic view open it at z 99; the main screen's bottom bar at z 2): each is drawn
// above it, its button acts on a tap, the backpack's tab beneath does nothing while it is open and acts again once
// it has gone.
TEST_F(Backpack, ItsPopupsOpenAboveItWhereverItWasOpenedFrom) {
    const struct {
        const char* name;
        // The window the backpack is opened from, already asked for the backpack; null when the bottom bar opened
        // it (at z 2).
        std::function<engine::Node*()> open;
    } openers[] = {
        {"the bottom bar",
         []() -> engine::Node* {
             GeneralLayerManager::getInstance()->AddLayerToCurScene(BackPackLayer::create(), 2, kTagBackPackLayer);
             // Null tells the loop below that no window lies under the backpack, and from this it
             // expects z-order 2 instead of 99.
             return nullptr;
         }},
        {"the shop", [this] { return backpackFrom<ShopLayer>(kTagShopLayer); }},
        {"the smithy's batch synthesis",
         [this] { return backpackFrom<BKBatchSyntheticCemView>(kTagBKBatchSyntheticCemView); }},
        {"the wheel", [this] { return backpackFrom<RouletteRewardView>(kTagRouletteRewardView); }},
        {"the relic view", [this] { return backpackFrom<SaintEquipInfoView>(engine::Node::kInvalidTag); }},
    };
    // Searches the popup's tree with a stack, so the child added last is looked at first, together
    // with all below it. Returns null when there is no such button.
    auto firstButton = [](engine::Node* popup) -> engine::Node* {
        std::vector<engine::Node*> pending{popup};
        while (!pending.empty()) {
            engine::Node* node = pending.back();
            pending.pop_back();
            if (auto* button = dynamic_cast<CCMenuItemButton*>(node)) return button;
            if (engine::Array* children = node->getChildren())
                for (engine::Object* child : *children)
                    pending.push_back(static_cast<engine::Node*>(child));
        }
        return nullptr;
    };
    const struct {
        const char* name;
        int tab;
        // Prepares the storage and settings for the popup. It runs before the backpack is opened,
        // so that the grid and its first slot already contain the goods.
        std::function<void()> hold;
        // Opens the popup as the player does, from the backpack on its tab; the popup.
        std::function<engine::Node*(BackPackLayer*)> open;
        std::function<engine::Node*(engine::Node*)> button;
        // The request its button sends; none when the button closes it.
        const char* sends;
    } popups[] = {
        {"the sale popup", 2,
         [this] {
             storage->AddEquipFromID(7101);
             storage->refreshEquipCategory();
         },
         [this](BackPackLayer* backpack) {
             tap(backpack->getBPIV()->getUseButton());
             return screen(kTagBatchSaleView);
         },
         [](engine::Node* popup) -> engine::Node* {
             auto* sale = dynamic_cast<BatchSaleView*>(popup);
             // A sale needs a count, so 1 is typed before the button is handed back to be tapped.
             type(sale->getCountBox(), "1");
             return sale->getActionButton();
         },
         "4112/7"},
        {"the batch use popup", 1, [this] { storage->AddGood(20300, 7); },
         [this](BackPackLayer* backpack) {
             tap(backpack->getBPIV()->getUseButton());
             return screen(kTagBatchUseItemView);
         },
         [](engine::Node* popup) -> engine::Node* { return dynamic_cast<BatchUseItemView*>(popup)->getActionButton(); },
         "4112/32"},
        {"the sell-password dialog", 2,
         [this] {
             // The dialog appears only if all its conditions hold: channel 509, a password set and
             // not yet entered, and equipment from 8000 up.
             launchMarket(509);
             storage->setSellPassword("secret1");
             storage->setIsInsertPasw(false);
             storage->AddEquipFromID(8000);
             storage->refreshEquipCategory();
         },
         [this](BackPackLayer* backpack) {
             tap(backpack->getBPIV()->getUseButton());
             return screen(kTagUpdatePasswd);
         },
         [](engine::Node* popup) -> engine::Node* { return dynamic_cast<UpdatePasswd*>(popup)->getCancelButton(); },
         ""},
        {"the goods-obtained popup", 0, [] {},
         [this](BackPackLayer* backpack) {
             backpack->openChestSuccess({100, 0, 20, 24101, 0});
             return screen(kTagOpenChestLayer);
         },
         firstButton, ""},
        {"the relocation after 24103", 1,
         [this] {
             // The fixture gives 24103 no 5017 value, so it is set here to make the use button
             // available.
             config->SetSingleKeyProperty(24103, {{5017, 1}});
             storage->AddGood(24103, 1);
             PlayerInfo own;
             own.playerID = kPlayer;
             // The player's own place on the map is filled in before the relocation window is
             // opened.
             own.cellX = 12;
             own.cellY = 34;
             hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
         },
         [this](BackPackLayer* backpack) {
             tap(backpack->getBPIV()->getUseButton());
             return screen(kTagWorldRemoveLayer);
         },
         [](engine::Node* popup) -> engine::Node* { return dynamic_cast<WorldRemoveLayer*>(popup)->getRandomButton(); },
         "4113/1"},
    };
    // The node's index among its parent's children, which is the drawing order; two results can be
    // compared just when both nodes have the same parent. The node must have a parent when this is
    // called.
    auto drawnAt = [](engine::Node* node) {
        engine::Array* children = node->getParent()->getChildren();
        for (unsigned i = 0; i < children->count(); ++i)
            if (children->objectAtIndex(i) == node) return static_cast<int>(i);
        return -1;
    };
    for (const auto& opener : openers) {
        for (const auto& popup : popups) {
            SCOPED_TRACE(std::string(popup.name) + " over the backpack opened from " + opener.name);
            popup.hold();
            engine::RefPtr<engine::Node> from(opener.open());
            settle();
            auto* backpack = dynamic_cast<BackPackLayer*>(screen(kTagBackPackLayer));
            ASSERT_NE(backpack, nullptr);
            EXPECT_EQ(backpack->getZOrder(), from ? 99 : 2);
            // The tab after the popup's own: 1, 2 and 3 for the popups on tabs 0, 1 and 2.
            const int other = (popup.tab + 1) % BackPackLayer::kTabs;
            // The backpack opens on tab 0, whose button is disabled, so a popup on that tab needs
            // no tap.
            if (popup.tab != 0) tap(backpack->getTabButton(popup.tab));
            ASSERT_EQ(backpack->getCurrentGrid(), backpack->getGrid(popup.tab));
            testing_support::ShellRecorder::clear();

            // The reference keeps the popup alive after it closes, so its parent can still be read
            // below.
            engine::RefPtr<engine::Node> shown(popup.open(backpack));
            ASSERT_TRUE(shown);
            settle();
            // Equal z-orders are allowed, so the z-order alone does not tell which window is on
            // top; the position in the drawing order does.
            EXPECT_GT(drawnAt(shown.get()), drawnAt(backpack)) << "drawn above the backpack";
            EXPECT_GE(shown->getZOrder(), backpack->getZOrder());
            // The tap falls on another tab while the popup is open, and the grid must not change.
            // The same tap is repeated once the popup has gone, to prove that the popup was what
            // stopped it.
            tap(backpack->getTabButton(other));
            EXPECT_EQ(backpack->getCurrentGrid(), backpack->getGrid(popup.tab)) << "the tab under the popup is dead";

            tap(popup.button(shown.get()));
            settle();
            if (*popup.sends) {
                EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{popup.sends});
            } else {
                EXPECT_EQ(shown->getParent(), nullptr) << "the popup's close button closed it";
            }
            // A popup that sent a request may still be open, as no answer comes; one that closed
            // itself has no parent and is skipped.
            if (shown->getParent()) GeneralLayerManager::getInstance()->closeLayer(shown.get(), true);
            // The unanswered request left the shared indicator running, and it has to stop before
            // the tab beneath is tried again.
            CustomIndicator::sharedInstance()->StopRunning();
            closeAlert();
            tap(backpack->getTabButton(other));
            EXPECT_EQ(backpack->getCurrentGrid(), backpack->getGrid(other)) << "the tab acts once the popup has gone";

            // Closes the backpack and then the window it was opened from; that one is null for the
            // bottom bar and is passed over.
            for (engine::Node* window : {static_cast<engine::Node*>(backpack), from.get()})
                if (window && window->getParent()) GeneralLayerManager::getInstance()->closeLayer(window, true);
            // Five openers times five popups make 25 rounds in one session, so goods, password and
            // recorded requests are reset for the next round.
            storage->ClearData();
            storage->setSellPassword("");
            testing_support::ShellRecorder::clear();
        }
    }
}

} // namespace
