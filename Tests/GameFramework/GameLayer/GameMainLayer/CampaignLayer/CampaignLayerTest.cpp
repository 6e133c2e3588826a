// The events board: it pages through the main screen's campaign list without wrapping, shows each event's title,
// content (scrolled to its top) and period, "无活动" for an empty list, the server's clock every second while open,
// and answers whether the list holds anything.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Dictionary.h"
#include "Engine/ScrollView.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameLayer/GameMainLayer/CampaignLayer/CampaignLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/LogCapture.h"

namespace {

// The fixture enters the city screen, takes the campaign dictionary the main screen's left view
// already holds, and empties it, so a test starts with no events. Tests fill that shared
// dictionary through addEvent(), put a CampaignLayer over it with openBoard(), and call the
// board's own callbacks before reading its labels. The board and the test look at the same list,
// so entries added while the board is open count from the next press on. The clock test leaves the
// list alone and moves game time instead.
class Board : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        auto* main = dynamic_cast<ccGameMainView*>(screen(kTagccGameMainView));
        ASSERT_NE(main, nullptr);
        list = main->getLeftView()->ReturnCampaignList();
        ASSERT_NE(list, nullptr);
        list->removeAllObjects();
    }
    // An entry is found by its key, "a" plus the index, so addEvent(1, ...) lands under "a1". The
    // tests number their events from 0 without gaps, and the page order follows those numbers.
    void addEvent(int i, const std::string& title, const std::string& content, const char* start, const char* end) {
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create(title), "t");
        entry->setObject(engine::String::create(content), "c");
        entry->setObject(engine::String::create(start), "s");
        entry->setObject(engine::String::create(end), "e");
        list->setObject(entry, "a" + std::to_string(i));
    }
    CampaignLayer* openBoard() {
        CampaignLayer* board = CampaignLayer::create();
        addScreen(board, kTagCampaignLayer);
        // The board is returned only after settling, so callers can read its labels straight away.
        settle();
        return board;
    }

    // Borrowed from the left view in SetUp(); the fixture neither retains nor releases it.
    engine::Dictionary* list = nullptr;
};

TEST_F(Board, ThreeEventsPageWithoutWrapping) {
    // A start of "0" marks an event without a fixed period. The end is then not shown, which is
    // why any text will do here.
    addEvent(0, "Spring", "short", "0", "whatever");
    // 400 characters make the content taller than the 100 high view, which the scrolling check at
    // the end of the test relies on.
    addEvent(1, "Summer", std::string(400, 'x'), "2014-03-01", "2014-03-31");
    addEvent(2, "Autumn", "text", "a", "b");
    CampaignLayer* board = openBoard();
    EXPECT_EQ(board->getPageLabel()->getString(), "1/3");
    EXPECT_EQ(board->getTitleLabel()->getString(), "Spring");
    EXPECT_EQ(board->getPeriodLabel()->getString(), "长期有效");
    board->btnPagesPressed(board->getPageUp());
    EXPECT_EQ(board->getPageLabel()->getString(), "1/3");
    struct Page {
        const char* page;
        const char* title;
        const char* period;
    } pages[] = {{"2/3", "Summer", "2014-03-01 ~ 2014-03-31"}, {"3/3", "Autumn", "a ~ b"}, {"3/3", "Autumn", "a ~ b"}};
    // Three presses for two remaining pages: the last row repeats "3/3" because a press on the
    // last page must change nothing.
    for (const Page& p : pages) {
        board->btnPagesPressed(board->getPageDown());
        EXPECT_EQ(board->getPageLabel()->getString(), p.page);
        EXPECT_EQ(board->getTitleLabel()->getString(), p.title);
        EXPECT_EQ(board->getPeriodLabel()->getString(), p.period);
        CCLabelTTFAutoResize* content = board->getContentLabel();
        // The height is cut to a whole number before it is used, so a label 123.6 high counts as
        // 123 in the position, the container size and the offset alike.
        const float h = static_cast<float>(static_cast<long>(content->getContentSize().height));
        EXPECT_EQ(content->getPosition(), engine::Point(26, h));
        EXPECT_EQ(board->getContentView()->getContainer()->getContentSize(), engine::Size(310, h));
        // With a view 100 high, content of 250 needs the offset -150 to show its top, and content
        // of 20 needs +80.
        EXPECT_EQ(board->getContentView()->getContentOffset(), engine::Point(0, 100 - h)) << "the top shown";
    }
    board->btnPagesPressed(board->getPageUp());
    EXPECT_EQ(board->getTitleLabel()->getString(), "Summer");
    EXPECT_GT(board->getContentLabel()->getContentSize().height, 100) << "a long text scrolls";
    EXPECT_EQ(sounds().back(), "Sound_Android/click.ogg");
}

TEST_F(Board, AnEmptyListShowsNoEventOnOnePage) {
    CampaignLayer* board = openBoard();
    EXPECT_EQ(board->getPageLabel()->getString(), "1/1");
    for (CCLabelTTFAutoResize* label : {board->getTitleLabel(), board->getContentLabel(), board->getPeriodLabel()})
        EXPECT_EQ(label->getString(), "无活动");
    // With no entries the single page is also the last, so paging down stays on "1/1".
    board->btnPagesPressed(board->getPageDown());
    EXPECT_EQ(board->getPageLabel()->getString(), "1/1");
    // The list arriving meanwhile shows at the next press.
    addEvent(0, "Late", "c", "0", "0");
    addEvent(1, "Later", "c", "0", "0");
    // One press both picks up the two new entries and moves on from page 1, so the result is "2/2"
    // with "Later", not "1/2" with "Late".
    board->btnPagesPressed(board->getPageDown());
    EXPECT_EQ(board->getPageLabel()->getString(), "2/2");
    EXPECT_EQ(board->getTitleLabel()->getString(), "Later");
}

// Read the result as "has entries": an empty list gives false and a single entry gives true,
// whatever the method's name suggests.
TEST_F(Board, IfNodataIsTrueOnlyWithEntriesAndLogs) {
    CampaignLayer* board = CampaignLayer::create();
    testing_support::LogCapture log;
    EXPECT_FALSE(board->IfNodata());
    addEvent(0, "One", "c", "0", "0");
    EXPECT_TRUE(board->IfNodata());
    // Two calls, two log lines: the line is written for either result.
    EXPECT_EQ(log.count("***CampaignLayer::IfNodata()***"), 2);
}

TEST_F(Board, TheClockFollowsTheServerTimeEverySecondWhileOpen) {
    CampaignLayer* board = openBoard();
    char expected[26] = {};
    hub->GetRemoteSystemTime()->to_str(expected, sizeof expected);
    EXPECT_EQ(board->getTimeLabel()->getString(), expected);
    const std::string first = board->getTimeLabel()->getString();
    nextGameSecond();
    nextGameSecond();
    EXPECT_NE(board->getTimeLabel()->getString(), first);
    // The expected text is built again from the server clock after time has moved; the earlier
    // buffer content still holds the opening time.
    hub->GetRemoteSystemTime()->to_str(expected, sizeof expected);
    EXPECT_EQ(board->getTimeLabel()->getString(), expected);
}

} // namespace
