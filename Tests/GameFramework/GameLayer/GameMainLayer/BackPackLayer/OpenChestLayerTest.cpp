// The goods-obtained popup: the row built from a chest record, a goods map or a liveness gift (order, pictures,
// counts, tips), the pet notice by the lord's level, the title by type, the row wider than its view, and the
// swallowed touches and the close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/OpenChestLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"

namespace {

// Reads the goods-obtained popup back from the nodes it drew and compares them with the data it
// was given. The fixture registers frames without a texture under the expected names, so a picture
// is recognised by its frame alone. A test opens the popup, feeds it a chest record, a goods map
// or a liveness gift id, and entries turns the children of the scrolling row into one record per
// slot. The frames are registered before the session is entered, well ahead of any row being
// drawn.
void addFrame(const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 46, 46));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
}

// A null node, or one that is not a sprite, gives false instead of crashing, so a picture that was
// not drawn fails the expectation cleanly.
bool shows(engine::Node* node, const std::string& frame) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::shared()->spriteFrameByName(frame));
}

// One drawn entry of the row: its background, picture, count and tip.
struct Entry {
    engine::Sprite* background = nullptr;
    engine::Sprite* picture = nullptr;
    std::string count;
    PopupItemButton* tip = nullptr;
    // Stays null unless the entry plays frames, as a war soul does; the other fields likewise keep
    // their empty defaults when the row has no such node.
    CCSpriteAnimationLayer* animation = nullptr;
};

class GoodsObtained : public testing_support::CityScreenSession {
protected:
    // Registers the frames, enters the city and sets the lord's level to 40, above the 34 named in
    // the pet notice, so tests that do not care about the notice start with it out of the way.
    void SetUp() override {
        CityScreenSession::SetUp();
        for (const char* name : {"goods_bg.png", "g_popupv.png", "5005.png", "5006.png", "5027.png", "exp_img.png",
                                 "petEquipSingleBG.png", "24101.png"})
            addFrame(name);
        addFrame(GetPetIcon(46005));
        for (int i = 1; i <= 10; ++i)
            addFrame("21650_" + std::to_string(i) + ".png");
        enter();
        lord = hub->GetLordDataManagePointer();
        lord->SetPlayerProperty(OperateType_Set, 5301, 40);
    }
    // Returns the popup before it has been given any goods; the caller fills it through one of the
    // set calls.
    OpenChestLayer* open() {
        OpenChestLayer* popup = OpenChestLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 57, kTagOpenChestLayer);
        return popup;
    }
    // The entries of the popup's row, left to right.
    static std::vector<Entry> entries(OpenChestLayer* popup) {
        // The entries point at nodes that belong to the popup, so they are good only while it is
        // open and its row has not been filled again.
        std::vector<Entry> out;
        engine::Node* container = popup->getGoodsRow()->getContainer();
        for (engine::Object* child : *container->getChildren()) {
            auto* node = static_cast<engine::Node*>(child);
            // Slots start at x 30 and lie 55 apart; adding 0.5 before the cast picks the nearest
            // one. A node at 85 gives 1.5 and so slot 1, and one at 90 gives about 1.59, still
            // slot 1.
            const auto i = static_cast<std::size_t>((node->getPosition().x - 30) / 55 + 0.5f);
            // Children may come in any order, so the list grows to whatever slot turns up, and a
            // skipped slot stays as an empty entry.
            if (out.size() <= i) out.resize(i + 1);
            // The order of these casts matters: the animation layer is itself a sprite, so it has
            // to be tried before the plain sprite or it would be taken for a background.
            if (auto* tip = dynamic_cast<PopupItemButton*>(node))
                out[i].tip = tip;
            else if (auto* label = dynamic_cast<CCLabelTTFAutoResize*>(node))
                out[i].count = label->getString();
            else if (auto* animation = dynamic_cast<CCSpriteAnimationLayer*>(node))
                out[i].animation = animation;
            else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
                // A sprite directly in the container is the background, and the goods' picture is
                // its first child.
                out[i].background = sprite;
                if (sprite->getChildrenCount() > 0)
                    out[i].picture = static_cast<engine::Sprite*>(sprite->getChildren()->objectAtIndex(0));
            }
        }
        return out;
    }

    CLordDataManage* lord = nullptr;
};

TEST_F(GoodsObtained, AChestRecordListsItsAmountsAndGoodsInIdOrder) {
    OpenChestLayer* popup = open();
    EXPECT_EQ(popup->getTitleLabel()->getString(), "宝箱");
    // Four numbers give three entries because the zero amount is left out. 100 becomes 5005, 20
    // becomes 5303, and 24101 is an item id that counts as one piece.
    popup->setInfoByItems({100, 0, 20, 24101});
    const std::vector<Entry> row = entries(popup);
    ASSERT_EQ(row.size(), 3u);
    const struct {
        int tip;
        const char* picture;
        const char* count;
    } expected[] = {{5005, "5005.png", "+100"}, {5303, "exp_img.png", "+20"}, {24101, "24101.png", "+1"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(row[i].tip, nullptr);
        EXPECT_EQ(row[i].tip->getItemID(), expected[i].tip);
        EXPECT_TRUE(shows(row[i].picture, expected[i].picture));
        EXPECT_FLOAT_EQ(row[i].picture->getScale(), 0.85f);
        EXPECT_EQ(row[i].count, expected[i].count);
        EXPECT_TRUE(shows(row[i].background, "goods_bg.png"));
        EXPECT_EQ(row[i].tip->getTouchPriority(), -130);
    }
    EXPECT_EQ(popup->getObtainedLabel()->getPosition(), engine::Point(120, 200));
    // The row is 55 per entry plus 20 wide: 3 entries give 185, and the six in a later test give
    // 350.
    EXPECT_EQ(popup->getGoodsRow()->getContainer()->getContentSize(), engine::Size(185, 75));
    EXPECT_FALSE(popup->getNoticeLabel()->isVisible());
}

TEST_F(GoodsObtained, MoneyTypesStandForTheirMoneyIds) {
    OpenChestLayer* popup = open();
    // The keys 6 and 0 are money types, not item ids. They turn into 5006 and 5005 for both the
    // picture and the tip, and 5005 comes first although it is written second.
    popup->SetInfoByGift({{6, 3}, {0, 50}});
    const std::vector<Entry> row = entries(popup);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_TRUE(shows(row[0].picture, "5005.png"));
    EXPECT_EQ(row[0].count, "+50");
    EXPECT_EQ(row[0].tip->getItemID(), 5005);
    EXPECT_TRUE(shows(row[1].picture, "5006.png"));
    EXPECT_EQ(row[1].count, "+3");
    EXPECT_EQ(row[1].tip->getItemID(), 5006);
}

TEST_F(GoodsObtained, APetRemindsALowLordOfTheBeastLevel) {
    // One level below the limit and one exactly on it: at 34 the notice is already hidden. Its
    // text is filled in both times and only its visibility changes.
    for (int level : {20, 34}) {
        SCOPED_TRACE(level);
        lord->SetPlayerProperty(OperateType_Set, 5301, level);
        OpenChestLayer* popup = open();
        popup->SetInfoByGift({{46005, 1}});
        const std::vector<Entry> row = entries(popup);
        ASSERT_EQ(row.size(), 1u);
        EXPECT_TRUE(shows(row[0].picture, GetPetIcon(46005)));
        EXPECT_EQ(popup->getNoticeLabel()->getString(), "(34级开启战兽相关功能)");
        EXPECT_EQ(popup->getNoticeLabel()->isVisible(), level < 34);
        GeneralLayerManager::getInstance()->closeLayer(popup, true);
    }
}

TEST_F(GoodsObtained, AWarSoulPlaysItsFrames) {
    OpenChestLayer* popup = open();
    popup->SetInfoByGift({{21650, 1}});
    const std::vector<Entry> row = entries(popup);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_TRUE(shows(row[0].background, "goods_bg.png"));
    // The still picture is just the war soul's backing; the moving frames are a separate node in
    // the same slot.
    EXPECT_TRUE(shows(row[0].picture, "petEquipSingleBG.png"));
    ASSERT_NE(row[0].animation, nullptr);
    EXPECT_FLOAT_EQ(row[0].animation->getScale(), 0.85f);
    // The animation may be at any of its ten frames when it is looked at, so one match is enough;
    // the running action checked below shows that it is playing.
    bool oneOfTen = false;
    for (int i = 1; i <= 10; ++i)
        oneOfTen = oneOfTen || shows(row[0].animation, "21650_" + std::to_string(i) + ".png");
    EXPECT_TRUE(oneOfTen);
    EXPECT_GT(row[0].animation->numberOfRunningActions(), 0u);
}

TEST_F(GoodsObtained, SixEntriesScrollAndOnlyVisibleTipsOpen) {
    OpenChestLayer* popup = open();
    popup->SetInfoByGift({{24101, 1}, {24102, 2}, {24103, 3}, {24104, 4}, {24105, 5}, {24106, 6}});
    engine::ScrollView* view = popup->getGoodsRow();
    EXPECT_EQ(view->getContainer()->getContentSize(), engine::Size(350, 75));
    EXPECT_EQ(view->getViewSize(), engine::Size(240, 75));
    EXPECT_EQ(view->getPosition(), engine::Point(120, 100));
    EXPECT_EQ(view->getTouchPriority(), -131);
    const std::vector<Entry> row = entries(popup);
    ASSERT_EQ(row.size(), 6u);
    // The sixth entry sits at 30 + 5 * 55 = 305, beyond the 240 wide view, so a tap on it must not
    // open its tip, while the first one at 30 does open.
    tap(row[5].tip);
    EXPECT_EQ(row[5].tip->getPopup(), nullptr) << "outside the visible part";
    tap(row[0].tip);
    EXPECT_NE(row[0].tip->getPopup(), nullptr);
}

TEST_F(GoodsObtained, TheTitleFollowsTheType) {
    const struct {
        int type;
        const char* title;
    } cases[] = {{0, "恭喜"}, {1, "奖励"}, {7, "宝箱"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        OpenChestLayer* popup = open();
        popup->setOpenType(static_cast<OC_Type>(c.type));
        EXPECT_EQ(popup->getTitleLabel()->getString(), c.title);
        GeneralLayerManager::getInstance()->closeLayer(popup, true);
    }
}

TEST_F(GoodsObtained, ALivenessGiftKeepsTheLaterCountOfARepeatedId) {
    OneLivenessGiftData gift;
    // The second 24101 replaces the first, so the row shows 5 and not the sum of 7, and 5005 moves
    // to the front by its id.
    gift.Awards = {{24101, 2}, {5005, 300}, {24101, 5}};
    hub->GetLivenessDataPointer()->AddLivenessGiftData(8, gift);
    OpenChestLayer* popup = open();
    popup->setLivenessGiftID(8);
    const std::vector<Entry> row = entries(popup);
    ASSERT_EQ(row.size(), 2u);
    EXPECT_EQ(row[0].tip->getItemID(), 5005);
    EXPECT_EQ(row[0].count, "+300");
    EXPECT_EQ(row[1].tip->getItemID(), 24101);
    EXPECT_EQ(row[1].count, "+5");

    // An unknown id empties the row instead of leaving the two entries of the gift before it: the
    // width falls from 130 to the bare 20.
    popup->setLivenessGiftID(99);
    EXPECT_EQ(popup->getGoodsRow()->getContainer()->getContentSize(), engine::Size(20, 75)) << "an unknown gift";
}

TEST_F(GoodsObtained, TouchesAreSwallowedAndCloseRemovesIt) {
    OpenChestLayer* popup = open();
    EXPECT_EQ(swallowingPriority(popup), "-130");
    EXPECT_TRUE(popup->ccTouchBegan(nullptr, nullptr));
    clearSounds();
    // There is no settling between the press and the check, so the popup has to be gone as soon as
    // the button handler returns.
    popup->pressBTNClose();
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_EQ(screen(kTagOpenChestLayer), nullptr);
}

} // namespace
