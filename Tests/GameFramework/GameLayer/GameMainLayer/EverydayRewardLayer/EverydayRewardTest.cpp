// The daily login popup: the login answer grants today's reward and opens the popup at z 99 under tag 36 with
// today's panel and the strip of day cells (labels, colours, stamps, amounts, icons by reward type, tooltips);
// an open popup is left as it is; the strip holds seven days; opened empty it shows only its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/EverydayCell.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/EverydayReward.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/SixDayView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"

namespace {

using testing_support::BodyWriter;

// Builds the body of the login answer in the order it is written: the day, the record count, then
// for each record a four-byte type and a two-byte amount. The lambda copies its captures, so the
// record list a test passes as a temporary is still there when the body is written later.
BodyWriter days(int day, const std::vector<std::pair<int, int>>& records) {
    return [=](CommandMessage& m) {
        m.WriteUByte(static_cast<unsigned char>(day));
        // The count is one byte, so 255 records is the most a body can state; 256 would be written
        // as 0.
        m.WriteUByte(static_cast<unsigned char>(records.size()));
        for (auto [type, amount] : records) {
            m.WriteInt(type);
            m.WriteShort(static_cast<short>(amount));
        }
    };
}

// Looks at direct children only and keeps their order, which lets callers use back() for the last
// one. Subclasses of T match too, since the test is a dynamic_cast. A null node or one without a
// child array gives an empty vector.
template <class T> std::vector<T*> childrenOf(engine::Node* node) {
    std::vector<T*> found;
    if (!node || !node->getChildren()) return found;
    for (unsigned i = 0; i < node->getChildren()->count(); ++i)
        if (auto* child = dynamic_cast<T*>(node->getChildren()->objectAtIndex(i))) found.push_back(child);
    return found;
}

// Resource names of the plain sprites directly under a node. Labels that are also sprites are
// dropped, so tests can compare the exact picture list without text in it.
std::vector<std::string> framesOf(engine::Node* node) {
    std::vector<std::string> frames;
    for (engine::Sprite* s : childrenOf<engine::Sprite>(node))
        if (!dynamic_cast<engine::LabelTTF*>(s)) frames.push_back(s->getResourceName());
    return frames;
}

// Collects label strings in child order; where a cell shows an amount, the tests expect it last.
std::vector<std::string> textsOf(engine::Node* node) {
    std::vector<std::string> texts;
    for (CCLabelTTFAutoResize* label : childrenOf<CCLabelTTFAutoResize>(node)) texts.push_back(label->getString());
    return texts;
}

class DailyLogin : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        // The frames go into the shared cache before enter(), under names that the expectations
        // read back through getResourceName(). They have no texture, only a 72 x 72 rectangle, so
        // no image file is loaded here.
        for (const char* name : {"5005.png", "5027.png", "5006.png", "goods_bg.png", "exp_img.png", "lettery_bg.png",
                                 "action1.png", "alreadyBuild.png", "DB_Lable.png", "shop_inside.png", "26001.png"}) {
            engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 72, 72));
            engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
        }
        enter();
    }
    void push(const BodyWriter& write) { handTo(GeneralNetModule::GetsharedInstance(), 4117, 2, write); }
    // Null when no layer has the tag or the layer is of another type. Tests that call through the
    // result directly therefore rely on an earlier push having opened the popup.
    static EverydayReward* popup() {
        return dynamic_cast<EverydayReward*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagEverydayReward));
    }
    // The icon of a strip cell: the sprite at (12, 34).
    static engine::Sprite* stripIcon(engine::Node* cell) {
        // Position tells the icon apart from the cell's other sprites, such as the stamp; the
        // first match in child order wins, and null means that the cell has none there.
        for (engine::Sprite* s : childrenOf<engine::Sprite>(cell))
            if (s->getPosition() == engine::Point(12, 34)) return s;
        return nullptr;
    }
};

TEST_F(DailyLogin, TheAnswerGrantsTodayThenOpensThePanelAndTheStrip) {
    set(5006, 0);
    // Days count from 1, so day 3 picks the third record, {6, 50}, and 5006 goes from 0 to 50. The
    // seventh record has the same type but must not be added, or the total would be 120.
    push(days(3, {{0, 10}, {1, 20}, {6, 50}, {2, 30}, {26001, 2}, {99, 1}, {6, 70}}));
    EXPECT_EQ(get(5006), 50);
    EverydayReward* view = popup();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getZOrder(), 99);
    EXPECT_EQ(textsOf(view), std::vector<std::string>{"每日奖励"});

    EverydayCell* cell = view->getCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getPosition(), engine::Point(20, 250));
    EXPECT_EQ(cell->getContentSize(), engine::Size(440, 138));
    EXPECT_EQ(cell->getDayLabel()->getString(), "嗨!你已经连续登录 3 天了.");
    EXPECT_EQ(cell->getTitleLabel()->getString(), "每日登录奖励:");
    EXPECT_FALSE(cell->getShareLabel()->isVisible());
    EXPECT_EQ(textsOf(cell).back(), "+50");
    EXPECT_EQ(framesOf(cell), (std::vector<std::string>{"shop_inside.png", "5006.png"}));

    SixDayView* strip = view->getStrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getPosition(), engine::Point(25, 110));
    struct Day {
        std::string label;
        engine::Color3B colour;
        bool stamped;
        std::string amount;
        std::string icon;
    };
    const engine::Color3B green(162, 227, 98), red(177, 46, 0), white(255, 255, 255);
    // With day 3, indexes 0 and 1 are past (green, stamped), 2 and 3 are today and tomorrow (red),
    // and 4 to 6 are later (white). The empty amounts of the stamped days are never compared;
    // those cells are checked for having a single label instead.
    const Day expected[] = {{"1天", green, true, "", "5005.png"},       {"2天", green, true, "", "5027.png"},
                            {"今天", red, false, "50", "5006.png"},     {"明天", red, false, "30", "goods_bg.png"},
                            {"5天", white, false, "2", "goods_bg.png"}, {"6天", white, false, "1", "goods_bg.png"},
                            {"7天", white, false, "70", "5006.png"}};
    for (int d = 0; d < 7; ++d) {
        const Day& e = expected[d];
        engine::Layer* day = strip->getDayCell(d);
        ASSERT_NE(day, nullptr) << d;
        // Cells stand 64 points apart starting at -6, so index 3 is at x = 3 * 64 - 6 = 186.
        EXPECT_EQ(day->getPosition(), engine::Point(d * 64.0f - 6, 72)) << d;
        EXPECT_EQ(strip->getDayLabel(d)->getString(), e.label);
        EXPECT_EQ(strip->getDayLabel(d)->getColor(), e.colour) << d;
        const auto frames = framesOf(day);
        EXPECT_EQ(std::count(frames.begin(), frames.end(), "alreadyBuild.png"), e.stamped ? 1 : 0) << d;
        const auto texts = textsOf(day);
        EXPECT_EQ(texts.size(), e.stamped ? 1u : 2u) << d;
        if (!e.stamped) {
            EXPECT_EQ(texts.back(), e.amount) << d;
            EXPECT_EQ(childrenOf<CCLabelTTFAutoResize>(day).back()->getColor(), engine::Color3B(80, 80, 80));
        }
        engine::Sprite* icon = stripIcon(day);
        ASSERT_NE(icon, nullptr) << d;
        EXPECT_EQ(icon->getResourceName(), e.icon) << d;
    }
    // Experience fills the frame with its picture; goods carry a hidden tooltip of their id, 99 that of 27006.
    EXPECT_EQ(framesOf(stripIcon(strip->getDayCell(3))), std::vector<std::string>{"exp_img.png"});
    EXPECT_TRUE(childrenOf<PopupItemButton>(stripIcon(strip->getDayCell(3))).empty());
    EXPECT_EQ(framesOf(stripIcon(strip->getDayCell(4))), std::vector<std::string>{"26001.png"});
    EXPECT_EQ(framesOf(stripIcon(strip->getDayCell(5))), std::vector<std::string>{"lettery_bg.png"});
    // The type of record 4 is itself the item id, while record 5, type 99, must show 27006
    // instead.
    for (auto [d, item] : {std::pair{4, 26001}, std::pair{5, 27006}}) {
        auto tips = childrenOf<PopupItemButton>(stripIcon(strip->getDayCell(d)));
        ASSERT_EQ(tips.size(), 1u) << d;
        EXPECT_EQ(tips[0]->getItemID(), item);
        EXPECT_FALSE(tips[0]->isVisible());
    }
    // These are the cells of types 0, 1 and 6, which get a picture but no tooltip.
    for (int d : {0, 1, 2, 6}) EXPECT_TRUE(childrenOf<PopupItemButton>(stripIcon(strip->getDayCell(d))).empty()) << d;
}

TEST_F(DailyLogin, TheFirstDayStampsNothingAndTheLastHasNoTomorrow) {
    // On day 1 no cell lies in the past, so each of the three must keep both its day label and its
    // amount.
    push(days(1, {{6, 5}, {6, 5}, {6, 5}}));
    SixDayView* strip = popup()->getStrip();
    EXPECT_EQ(strip->getDayLabel(0)->getString(), "今天");
    EXPECT_EQ(strip->getDayLabel(1)->getString(), "明天");
    EXPECT_EQ(strip->getDayLabel(2)->getString(), "3天");
    for (int d = 0; d < 3; ++d) EXPECT_EQ(textsOf(strip->getDayCell(d)).size(), 2u) << "no stamp on day " << d + 1;
    // The first popup has to go before the next push: an open one is not rebuilt, and the strip
    // would still show the labels of day 1.
    popup()->removeFromParentAndCleanup(true);

    // Today is now the last record, so the labels end at "今天" and no cell is left to carry "明天".
    push(days(3, {{6, 5}, {6, 5}, {6, 5}}));
    strip = popup()->getStrip();
    EXPECT_EQ(strip->getDayLabel(0)->getString(), "1天");
    EXPECT_EQ(strip->getDayLabel(1)->getString(), "2天");
    EXPECT_EQ(strip->getDayLabel(2)->getString(), "今天");
}

TEST_F(DailyLogin, AnOpenPopupIsLeftAsItIsAndTheRewardIsStillGranted) {
    set(5005, 0);
    push(days(1, {{0, 10}}));
    EverydayReward* view = popup();
    // The second answer adds 15 to the 10 already granted, giving 25, while the same popup object
    // goes on showing "+10". Granting therefore must not depend on whether the popup opens.
    push(days(1, {{0, 15}}));
    EXPECT_EQ(get(5005), 25);
    EXPECT_EQ(popup(), view);
    EXPECT_EQ(textsOf(view->getCell()).back(), "+10");
}

TEST_F(DailyLogin, TheStripShowsAtMostSevenDays) {
    std::vector<std::pair<int, int>> records(12, {6, 1});
    push(days(2, records));
    SixDayView* strip = popup()->getStrip();
    // Counts the strip's direct children that are layers, one for each day cell: 12 records still
    // give 7 cells.
    EXPECT_EQ(childrenOf<engine::Layer>(strip).size(), 7u);
    EXPECT_EQ(popup()->getDays()->count(), 12u) << "the records are all kept";
}

TEST_F(DailyLogin, OpenedEmptyThePopupShowsOnlyItsFrame) {
    // Created and added without an answer, so there is no day data; both the cell and the strip
    // must stay null, and code using these getters has to allow for that. The title label is there
    // all the same.
    EverydayReward* view = EverydayReward::create();
    addScreen(view, kTagEverydayReward);
    EXPECT_EQ(view->getCell(), nullptr);
    EXPECT_EQ(view->getStrip(), nullptr);
    EXPECT_EQ(textsOf(view), std::vector<std::string>{"每日奖励"});
}

} // namespace
