// The blacksmith window: the tab it opens on, the tab switching, the once-a-second refresh and the answers that
// reach its tabs.
#include <gtest/gtest.h>

#include <functional>

#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKDecomposeView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKIntensifyObjLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSSelectLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSInsertGem.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSyntheticGemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BSKsaleEquipView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/LoginLayer/UpdatePasswd.h"
#include "Engine/TextFieldTTF.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabSession.h"

namespace blacksmith_tabs {
namespace {

// Opens a real blacksmith window for each test and drives it through its tab buttons, its tab
// callback and its answer hooks, then checks which tab objects exist, which one is shown and what
// was sent. The window builds the sale tab on opening and each other tab at its first selection,
// so a getter for a tab not yet selected returns null. Tests that tap must first feed in the
// offer's answer, while tests that call the window's methods directly can skip it. Sent messages
// gather in one log, which a test clears before it counts the effect of a later step.
class BlacksmithWindow : public BlacksmithTabSession {
protected:
    void SetUp() override {
        BlacksmithTabSession::SetUp();
        // The base SetUp has to come first, so that the record is taken from a session that is
        // ready. The header panel is later compared with this same pointer.
        record = smithy();
    }
    BlacksmithLayer* openWindow() {
        // The closing test looks the window up on the screen by this same tag.
        BlacksmithLayer* window = open<BlacksmithLayer>(kTagBlacksmithLayer, record);
        return window;
    }
    // A tab counts as current only if its button is both selected and disabled. The disabled half
    // is what makes a second tap on it do nothing.
    static bool selectedAndDisabled(BlacksmithLayer* window, int tab) {
        CCMenuItemButton* button = window->getTabButton(tab);
        return button->isSelected() && !button->isEnabled();
    }
    // The smithy's answer 4104/69: the last renewal and the offered ids.
    void answerOffer(std::initializer_list<int> ids, const char* renewed = "2026-12-28 10:00:00") {
        // The count goes before the ids, so answerOffer({}) writes the renewal time and a 0. That
        // alone is enough to take the busy indicator down.
        reply(69, [&](CommandMessage& m) {
            m.WriteString(renewed);
            m.WriteInt(static_cast<int>(ids.size()));
            for (int id : ids)
                m.WriteInt(id);
        });
    }
    // Null until SetUp has run. gtest builds a new fixture for each test, so no record carries
    // over from one test to the next.
    BuildStruct* record = nullptr;
};

TEST_F(BlacksmithWindow, OpensOnTheSaleTabAndAsksForTheOfferOnce) {
    BlacksmithLayer* window = openWindow();
    EXPECT_EQ(window->getZOrder(), 2);
    EXPECT_EQ(window->getSelectedTab(), 1);
    EXPECT_TRUE(selectedAndDisabled(window, 1));
    for (int tab = 2; tab <= 5; ++tab)
        EXPECT_TRUE(window->getTabButton(tab)->isEnabled()) << tab;
    ASSERT_NE(window->getSaleTab(), nullptr);
    EXPECT_EQ(window->getShownBody(), window->getSaleTab());
    // Still null although its button is already there: a tab's body waits for the first selection.
    EXPECT_EQ(window->getSynthesisTab(), nullptr);
    EXPECT_EQ(window->getHeaderPanel()->getOwnerId(), 1009);
    EXPECT_EQ(window->getHeaderPanel()->getOwner(), window);
    EXPECT_EQ(window->getHeaderPanel()->getBuildStruct(), record);
    // The priority comes back as text. The busy indicator at -256 is asked before the window at
    // -128, which is why it can hold back taps meant for the tab buttons.
    EXPECT_EQ(swallowingPriority(window), "-128");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4104/68");
    // The body is a single int, 0. bodyOf() makes the expected bytes with the message's own write
    // calls, so no byte layout is spelled out here.
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) { m.WriteInt(0); }));
}

TEST_F(BlacksmithWindow, AFirstSelectionBuildsItsTabAndALaterOneOnlyRefreshes) {
    BlacksmithLayer* window = openWindow();
    // Drops the request sent on opening, so that the empty log further down shows that going back
    // to the sale tab sends nothing.
    testing_support::ShellRecorder::clear();
    const char* titles[] = {"装备购买", "宝石合成", "宝石镶嵌", "装备强化", "装备分解"};
    for (int tab = 1; tab <= 5; ++tab)
        EXPECT_EQ(window->getTabButton(tab)->getTag(), tab);
    // Tab numbers start at 1 and kTabTitles at 0, so tab 3, the gem inlay, has its title in
    // kTabTitles[2].
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(BlacksmithLayer::kTabTitles[i], titles[i]);

    // The callback is called directly because no offer has been answered in this test, so a tap
    // would still be held by the busy indicator.
    window->btnTabCallBack(window->getTabButton(2));
    ASSERT_NE(window->getSynthesisTab(), nullptr);
    EXPECT_EQ(window->getShownBody(), window->getSynthesisTab());
    // The tab left behind is hidden, not removed; the getter goes on returning it, and a later
    // selection only has to make it visible again.
    EXPECT_FALSE(window->getSaleTab()->isVisible());
    EXPECT_TRUE(selectedAndDisabled(window, 2));
    EXPECT_FALSE(window->getTabButton(1)->isSelected());
    EXPECT_TRUE(window->getTabButton(1)->isEnabled());

    window->btnTabCallBack(window->getTabButton(1));
    EXPECT_EQ(window->getShownBody(), window->getSaleTab());
    EXPECT_TRUE(window->getSaleTab()->isVisible());
    EXPECT_FALSE(window->getSynthesisTab()->isVisible());
    EXPECT_TRUE(sent().empty()) << "a later selection asks for no new offer";

    // Each of the three is selected here for the first time, so the getters checked after the loop
    // prove that every one of these selections built its tab.
    for (int tab : {3, 4, 5}) {
        window->btnTabCallBack(window->getTabButton(tab));
        EXPECT_EQ(window->getSelectedTab(), tab);
    }
    EXPECT_NE(window->getInlayTab(), nullptr);
    EXPECT_NE(window->getIntensifyTab(), nullptr);
    EXPECT_NE(window->getDecomposeTab(), nullptr);
}

// The offer request keeps the busy indicator (-256, swallowing) up until its answer, so the first taps reach no
// tab; once the offer arrived a tap on a tab button selects that tab through the touch dispatcher.
TEST_F(BlacksmithWindow, ATapOnATabButtonSelectsItsTabOnceTheOfferArrived) {
    BlacksmithLayer* window = openWindow();
    ASSERT_TRUE(busy());
    tap(window->getTabButton(2));
    EXPECT_EQ(window->getSelectedTab(), 1) << "the busy indicator holds the touch";

    answerOffer({});
    ASSERT_FALSE(busy());
    // Covers two first selections, 2 and 5, and a return to the tab that already exists. Tab 1
    // comes last because the tap after the loop needs it selected.
    for (int tab : {2, 5, 1}) {
        tap(window->getTabButton(tab));
        EXPECT_EQ(window->getSelectedTab(), tab);
        EXPECT_TRUE(selectedAndDisabled(window, tab)) << tab;
    }
    EXPECT_NE(window->getSynthesisTab(), nullptr);
    EXPECT_NE(window->getDecomposeTab(), nullptr);
    tap(window->getTabButton(1));
    EXPECT_EQ(window->getSelectedTab(), 1) << "the selected tab's button is disabled";
}

// The rectangle a node covers on the screen.
engine::Rect screenRect(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    // Both corners go through the node's transform, so the position and scale of its parents
    // count: a 30 by 20 node drawn at scale 2 covers 60 by 40. Two opposite corners describe the
    // area only while the node is not rotated.
    const engine::Point low = node->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point high = node->convertToWorldSpace(engine::Point(size.width, size.height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// The gem inlay and strengthening tabs have a holder filter button beside the tab row, which the window draws over
// the tab bodies. It shares no point with a tab button: a tap on it opens the filter's list and leaves the tab, and
// a tap on the sale tab's button switches tabs and opens no list.
TEST_F(BlacksmithWindow, TheHolderFilterAndTheTabButtonsTakeTheirOwnTaps) {
    BlacksmithLayer* window = openWindow();
    answerOffer({});
    // The body and the filter are kept as functions because tabs 3 and 4 do not exist when the
    // table is built. Asking for the filter button at that point would go through a null tab; each
    // function is called only after its tab has been selected.
    struct Row {
        int tab;
        std::function<engine::Layer*()> body;
        std::function<CCMenuItemButton*()> filter;
    };
    const Row rows[] = {
        {3, [&] { return static_cast<engine::Layer*>(window->getInlayTab()); },
         [&] { return window->getInlayTab()->getFilterButton(); }},
        {4, [&] { return static_cast<engine::Layer*>(window->getIntensifyTab()); },
         [&] { return window->getIntensifyTab()->getFilterButton(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tab);
        tap(window->getTabButton(row.tab));
        ASSERT_EQ(window->getSelectedTab(), row.tab);
        CCMenuItemButton* filter = row.filter();
        // If the rectangles overlapped, the result of a tap would depend on which node is asked
        // first. Being apart is what gives the taps below one possible receiver.
        for (int tab = 1; tab <= 5; ++tab)
            EXPECT_FALSE(screenRect(filter).intersectsRect(screenRect(window->getTabButton(tab)))) << "tab " << tab;

        tap(filter);
        BKSSelectLayer* list = childOf<BKSSelectLayer>(row.body());
        EXPECT_NE(list, nullptr) << "the filter's list";
        EXPECT_EQ(window->getSelectedTab(), row.tab);
        // An open list takes the next touch for itself, so it has to go before the sale tab's
        // button is tapped. The check above does not stop the test, hence the test for null.
        if (list) list->removeFromParentAndCleanup(true);

        tap(window->getTabButton(1));
        EXPECT_EQ(window->getSelectedTab(), 1);
        EXPECT_EQ(childOf<BKSSelectLayer>(row.body()), nullptr) << "no list";
    }
}

TEST_F(BlacksmithWindow, TheEnhanceJumpSelectsStrengtheningOnlyOnANewWindow) {
    BlacksmithLayer* window = openWindow();
    // Called right after opening, when the strengthening tab does not exist yet, so this one call
    // has to build the tab as well as select it.
    window->showIntensifyTab();
    EXPECT_TRUE(window->isIntensifyTabShown());
    EXPECT_TRUE(selectedAndDisabled(window, 4));
    EXPECT_EQ(window->getShownBody(), window->getIntensifyTab());
}

TEST_F(BlacksmithWindow, AnswersReachOnlyTabsThatWereBuilt) {
    BlacksmithLayer* window = openWindow();
    // None of these tabs exists yet: the hooks do nothing but note the answer.
    window->SyntheticGemSuc();
    window->AddGemSuc();
    window->RemoveGemSuc(2);
    window->IntensifySuc();
    window->DecomposeSuc();
    window->BuyIntensifyObjSuc(20113);
    // An answer must not build a tab as a side effect. Each hook has to cope with a null tab,
    // since an answer can arrive while the sale tab is the only one built.
    EXPECT_EQ(window->getInlayTab(), nullptr);
    EXPECT_EQ(window->getIntensifyTab(), nullptr);
    EXPECT_EQ(window->getDecomposeTab(), nullptr);

    // Bagged before tab 5 is selected for the first time, so the new grid starts with one entry.
    bagPiece(8101, 2);
    window->btnTabCallBack(window->getTabButton(5));
    BKDecomposeView* decompose = window->getDecomposeTab();
    ASSERT_NE(decompose, nullptr);
    EXPECT_EQ(decompose->getGrid()->getEntryCount(), 1);
    bagPiece(7401, 1);
    // The second piece is in the storage, and its categories are refreshed, before the hook runs;
    // the reload then has two entries to find instead of one.
    storage->refreshEquipCategory();
    window->DecomposeSuc();
    EXPECT_EQ(decompose->getGrid()->getEntryCount(), 2) << "the decomposition answer reloads its grid";
}

TEST_F(BlacksmithWindow, ClosingSlidesOutAndTakesEveryTabAlong) {
    BlacksmithLayer* window = openWindow();
    // With a second tab built, the window closes with one hidden tab and one shown.
    window->btnTabCallBack(window->getTabButton(3));
    window->removeView();
    // removeView() only starts the slide; the window is gone from the screen once settle() has let
    // it finish.
    settle();
    EXPECT_EQ(screen(kTagBlacksmithLayer), nullptr);
    // The shared pointer has to be cleared along with the view, or later callers would be handed a
    // view that no longer exists.
    EXPECT_EQ(BSKsaleEquipView::getSharedInstance(), nullptr);
}

TEST_F(BlacksmithWindow, APasswordConfirmedAfterTheWindowClosedSellsNothing) {
    BlacksmithLayer* window = openWindow();
    EXPECT_EQ(BSKsaleEquipView::getSharedInstance(), window->getSaleTab());
    storage->setSellPassword("lock-123");
    // The reference keeps the dialog valid to the end of the test, even if confirming takes it off
    // the screen.
    engine::RefPtr<UpdatePasswd> dialog(UpdatePasswd::create());
    dialog->initData(4);
    dialog->setCharIndex(4);
    GeneralLayerManager::getInstance()->AddLayerToCurScene(dialog.get(), 2, 92);
    // The window closes while the password dialog is still open, so the confirmation finds no sale
    // tab to act on. The shared pointer is checked without settle() in between: it must be null as
    // soon as the close call returns.
    window->closeButtonCallBack();
    EXPECT_EQ(BSKsaleEquipView::getSharedInstance(), nullptr);
    dialog->getField(UpdatePasswd::kNewField)->setString("lock-123");
    dialog->OKBtnClick();
    // The matching password is still accepted and noted in the storage; only the batch sale view
    // stays away.
    EXPECT_TRUE(storage->getIsInsertPasw());
    EXPECT_EQ(screen(kTagBatchSaleView), nullptr);
}

} // namespace
} // namespace blacksmith_tabs
