// The shared message bubble moves between screens with whatever anchor the last one gave it: the quest screen's
// rows leave it anchored at its top left. Each screen that shows it centred sets the centre anchor before placing
// it, so the bubble is drawn centred where that screen puts it. The bubble is no window: shown inside a popup or
// straight on the scene, it leaves the window under it its taps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/EditBox.h"
#include "Engine/Layer.h"
#include "Engine/Menu.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKBatchSyntheticCemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKDecomposeView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SingleBattleDataView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/StandardTouchCount.h"
#include "Tools/AssetBuilder/PlistValue.h"

namespace {

using engine::Point;

// Ten lines of the bubble's wrapped text (three 10-letter words fill one 200-point line at size 12).
std::string tenLines() {
    std::string text;
    for (int word = 0; word < 30; ++word)
        text += (word ? " " : "") + std::string("abcdefghij");
    return text;
}

class SharedBubble : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
    }
    void TearDown() override {
        SingleBattleDataView::DestroyInstance();
        CityScreenSession::TearDown();
    }
    // The stone's hint and a reward's long description, written before the configuration loads.
    void addNames(assetbuilder::PlistValue& names) const override {
        CityScreenSession::addNames(names);
        using assetbuilder::PlistValue;
        assets->write("LocalPlist/ProDescribe.plist",
                      PlistValue::dictionary()
                          .set("26010", PlistValue::dictionary().set("Describe", "Breaks pieces"))
                          .set("26014", PlistValue::dictionary().set("Describe", tenLines().c_str())));
    }
    static engine::Node* scene() { return GeneralLayerManager::getInstance()->getCurrScene(); }
    // What the quest screen's row selection leaves: the bubble shown on a screen of its own, anchored top left.
    void leaveAnchoredTopLeft() {
        rememberScene();
        PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
        if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
        engine::Layer* quests = engine::Layer::create();
        scene()->addChild(quests, 2);
        bubble->setMessage("Quest");
        bubble->setAnchorPoint(Point(0, 1));
        bubble->setLocation(Point(160, 200));
        bubble->showAlertView();
        quests->addChild(bubble, 1);
    }
    // The scene's children as they are, which closeAll keeps.
    void rememberScene() {
        m_before.clear();
        if (engine::Array* children = scene()->getChildren())
            for (unsigned int i = 0; i < children->count(); ++i)
                m_before.emplace_back(children->at<engine::Node>(i));
    }
    // The bubble hidden and taken off, and the screens the row added gone again.
    void closeAll() {
        PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
        bubble->dismissAlertView();
        if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
        std::vector<engine::RefPtr<engine::Node>> added;
        if (engine::Array* children = scene()->getChildren())
            for (unsigned int i = 0; i < children->count(); ++i) {
                engine::Node* child = children->at<engine::Node>(i);
                bool old = false;
                for (const auto& kept : m_before)
                    old = old || kept.get() == child;
                if (!old) added.emplace_back(child);
            }
        for (const auto& node : added)
            node->removeFromParentAndCleanup(true);
    }

    // The scene's children before a row, held so that none of them can go and leave its address to a newcomer.
    std::vector<engine::RefPtr<engine::Node>> m_before;
    // The presses of a row's own button.
    class Presses : public engine::Object {
    public:
        void pressed(engine::Object*) { ++count; }
        int count = 0;
    } m_presses;
};

TEST_F(SharedBubble, EachScreenDrawsTheBubbleCentredWhereItPutsItWhateverAnchorItCameWith) {
    const struct {
        const char* screen;
        // Shows the bubble; gives the node it is drawn in.
        std::function<engine::Node*()> show;
        Point centre;
    } rows[] = {
        {"a message area at (145, 7)",
         [] {
             engine::Layer* host = engine::Layer::create();
             scene()->addChild(host, 2);
             PopupActiveAreaView* area = PopupActiveAreaView::areaWithFrame(Point(145, 7), engine::Size(55, 25));
             area->setMessage("Gold", host);
             host->addChild(area, 1);
             area->popUpMessage();
             return static_cast<engine::Node*>(host);
         },
         Point(140, 22)},
        {"the decomposition tab's stone hint",
         [] {
             BKDecomposeView* tab = BKDecomposeView::create();
             GeneralLayerManager::getInstance()->AddLayerToCurScene(tab, 2, 6);
             tab->pressHint();
             return tab->getParent();
         },
         Point(130, 110)},
        {"the batch synthesis past its largest number",
         [] {
             BKBatchSyntheticCemView* popup = BKBatchSyntheticCemView::create();
             GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 2, kTagBKBatchSyntheticCemView);
             popup->initData(21011, 11);
             popup->getCountBox()->setText("3");
             popup->BtnUsePressed();
             return static_cast<engine::Node*>(popup);
         },
         Point(210, 160)},
        {"the sky city floor's reward tip, ten lines high",
         [] {
             SingleBattleDataView* popup = SingleBattleDataView::GetsharedInstance();
             engine::Node* reward = engine::Node::create();
             reward->setTag(26014);
             popup->ShowTipsAction(reward);
             return static_cast<engine::Node*>(popup);
         },
         Point(240, 160)},
    };
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        leaveAnchoredTopLeft();
        engine::Node* shownIn = row.show();
        EXPECT_TRUE(bubble->isShowing());
        EXPECT_EQ(bubble->getParent(), shownIn);
        EXPECT_EQ(bubble->getAnchorPoint(), Point(0.5f, 0.5f));
        EXPECT_EQ(bubble->getPosition(), row.centre);
        const engine::Rect drawn = bubble->boundingBox();
        EXPECT_FLOAT_EQ(drawn.getMidX(), row.centre.x);
        EXPECT_FLOAT_EQ(drawn.getMidY(), row.centre.y);
        closeAll();
    }
}

// While the bubble shows, the window that showed it (or the window under it on the scene) keeps its taps: the batch
// synthesis popup refusing too many closes at a tap on its Cancel, and a screen's button under a bubble shown
// straight on the scene acts; neither tap goes on to the maps.
TEST_F(SharedBubble, WhileTheBubbleShowsTheWindowUnderItKeepsItsTaps) {
    const struct {
        const char* what;
        // Shows the bubble over a window; gives the button of that window to tap and tells whether it acted.
        std::function<engine::Node*()> show;
        std::function<bool()> acted;
    } rows[] = {
        {"the batch synthesis popup past its largest number",
         [this] {
             BKBatchSyntheticCemView* popup = BKBatchSyntheticCemView::create();
             GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 2, kTagBKBatchSyntheticCemView);
             popup->initData(21011, 11);
             popup->getCountBox()->setText("3");
             settle();
             tap(popup->getSynthesisButton());
             return static_cast<engine::Node*>(popup->getCancelButton());
         },
         [this] {
             settle();
             return screen(kTagBKBatchSyntheticCemView) == nullptr;
         }},
        {"a screen under a bubble shown on the scene",
         [this] {
             engine::Layer* window = engine::Layer::create();
             GeneralLayerManager::getInstance()->AddLayerToCurScene(window, 2, 20);
             CCMenuItemButton* button = CCMenuItemButton::itemFromFrame(
                 "button.png", nullptr, nullptr, &m_presses, engine::menuSelector(&Presses::pressed));
             button->setPosition(Point(100, 100));
             window->addChild(engine::Menu::create(button, nullptr));
             PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
             bubble->setMessage("Shown on the scene");
             bubble->setAnchorPoint(Point(0.5f, 0.5f));
             bubble->setLocation(Point(240, 250));
             bubble->showAlertView();
             scene()->addChild(bubble, 4);
             return static_cast<engine::Node*>(button);
         },
         [this] { return m_presses.count == 1; }},
    };
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        rememberScene();
        m_presses.count = 0;
        testing_support::StandardTouchCount under;
        engine::Node* button = row.show();
        ASSERT_TRUE(bubble->isShowing());
        tap(button);
        EXPECT_TRUE(bubble->isShowing()) << "a tap off the bubble leaves it";
        EXPECT_TRUE(row.acted());
        EXPECT_EQ(under.began, 0) << "the tap went on to the maps";
        closeAll();
    }
}

} // namespace
