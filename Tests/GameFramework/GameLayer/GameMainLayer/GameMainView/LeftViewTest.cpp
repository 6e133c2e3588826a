// The left panel: its buttons and badges, the announcement list fetched from the selected server's web host
// (read defensively), the stored read flags, the automatic events board and the novice guide at city entry.
#include <gtest/gtest.h>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/PropertyList.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include <memory>

#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameLayer/GameMainLayer/CampaignLayer/CampaignLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuideCheck.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewFixture.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/NoviceGuide/GuideFixture.h"
#include "Tests/Support/ShortTransferLimits.h"

using namespace main_view_test;
using engine::Dictionary;
using engine::Point;

namespace {

// Checks the left panel against a local web host that serves the announcement answers. An answer's
// entries go into the panel's list beside those handed in by setCampainData, and matching read
// flags are kept in the game settings and saved to disk. Most tests put the panel alone into a
// plain scene, serve a body, request it and wait for the report before looking at the list, the
// flags and the log. The events board tests enter the whole city instead, since the automatic
// board is timed from that entry.
std::string entryJson(const char* title) {
    return std::string("{\"t\":\"") + title + "\",\"c\":\"content\",\"s\":\"2023-11-01\",\"e\":\"2023-11-30\"}";
}

// Holds a panel in a plain scene with helpers to answer its request and read what it stored. The
// panel pointer is good only while the scene keeps the panel.
class LeftPanel : public MainViewTest {
protected:
    ccGameMainLeftView* addPanel() {
        scene = plainScene();
        scene->addChild(panel = ccGameMainLeftView::create());
        return panel;
    }
    // Answers the request with the body and waits for the report.
    void answer(const std::string& body) {
        // The body must be in place before the request goes out. The assertion below leaves only
        // this helper when it fails; the calling test goes on.
        web.setFile(announcementFile(), body);
        panel->requestCamList();
        ASSERT_TRUE(settleRequests());
    }
    static Dictionary* settings() { return GameRecordModule::SharedIntance()->getGameSettings(); }
    // Null when there are no settings or no flags were ever stored, which lets tests tell "nothing
    // stored" from an empty dictionary.
    static Dictionary* storedFlags() { return settings() ? settings()->get<Dictionary>("newsDataTyp") : nullptr; }
    // Gives a marker instead of a null pointer when the dictionary or the text is missing, so a
    // failed lookup shows up as a readable mismatch.
    static std::string text(Dictionary* d, const std::string& key) {
        auto* value = d ? d->get<engine::String>(key) : nullptr;
        return value ? value->getCString() : "<none>";
    }
    // Builds an entry with all four texts an announcement needs. Only the title varies; the keys
    // are single letters, so the first character is enough to pick it out.
    static Dictionary* entryWith(const char* title) {
        Dictionary* entry = Dictionary::create();
        for (const char* key : {"t", "c", "s", "e"})
            entry->setObject(engine::String::create(key[0] == 't' ? title : "x"), key);
        return entry;
    }
    // Counts by type in the current scene, so a second board would be noticed even though a lookup
    // by tag returns one node.
    int boardsShown() const {
        int boards = 0;
        engine::Scene* shown = GeneralLayerManager::getInstance()->getCurrScene();
        for (engine::Object* child : *shown->getChildren())
            boards += dynamic_cast<CampaignLayer*>(child) != nullptr;
        return boards;
    }

    engine::Scene* scene = nullptr;
    ccGameMainLeftView* panel = nullptr;
};

TEST_F(LeftPanel, ButtonsAndBadges) {
    addPanel();
    EXPECT_EQ(panel->getPosition(), Point(10, 160));
    EXPECT_EQ(panel->getAnchorPoint(), Point(0, 0.5f));
    EXPECT_EQ(panel->getButton(0)->getPosition(), Point(5, 180));
    EXPECT_EQ(panel->getButton(1)->getPosition(), Point(10, 125));
    EXPECT_EQ(panel->getButton(2)->getPosition(), Point(10, 70));
    EXPECT_FALSE(panel->getButton(2)->isVisible()) << "the free-gold button stays hidden";
    EXPECT_EQ(panel->getButton(1)->getTitleLabel()->getString(), "邮件");
    // The badge is a child of the mail button, so its position is relative to the button and not
    // to the panel.
    EXPECT_EQ(panel->getMailBadge()->getParent(), panel->getButton(1));
    EXPECT_EQ(panel->getMailBadge()->getPosition(), Point(-10, 20));
    EXPECT_EQ(panel->getNewsBadge()->getPosition(), Point(-10, 30));
    EXPECT_FALSE(panel->getMailBadge()->isVisible());
    EXPECT_FALSE(panel->getNewsBadge()->isVisible());
    panel->showFreeGoldBtn();
    EXPECT_TRUE(panel->getButton(2)->isVisible());
}

TEST_F(LeftPanel, TheMailBadgeShowsPositiveCountsOnly) {
    addPanel();
    // Positive and non-positive counts alternate, so every call has to change the visibility left
    // by the one before: shown, hidden, shown, hidden.
    const std::pair<int, bool> cases[] = {{12, true}, {0, false}, {1, true}, {-3, false}};
    for (const auto& c : cases) {
        panel->setEmailNum(c.first);
        EXPECT_EQ(panel->getMailBadge()->isVisible(), c.second) << c.first;
    }
    panel->STC_NewMail(12);
    EXPECT_EQ(panel->getMailCountLabel()->getString(), "12");
}

TEST_F(LeftPanel, TheButtonsOpenTheBoardAndTheMailboxOnce) {
    addPanel();
    tapNode(*driver, panel->getButton(1));
    auto* mail = dynamic_cast<EmailLayer*>(screen(kTagEmailLayer));
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getZOrder(), 2);
    // The open mailbox claims every touch: a tap on the panel reaches no button, and a press that does reach
    // the mail button opens no second mailbox.
    tapNode(*driver, panel->getButton(1));
    tapNode(*driver, panel->getButton(0));
    EXPECT_EQ(screen(kTagCampaignLayer), nullptr);
    panel->buttonCallBack(panel->getButton(1));
    EXPECT_EQ(screen(kTagEmailLayer), mail);
    EXPECT_EQ(scene->getChildrenCount(), 3u) << "the panel, the mailbox and the busy indicator";
    EXPECT_EQ(effectCount(kClickSound), 2);

    mail->removeView(nullptr);
    // The mailbox needs some frames to go away. The next tap must wait for that, because an open
    // mailbox would claim it.
    driver->runFor(0.4);
    ASSERT_EQ(screen(kTagEmailLayer), nullptr);
    tapNode(*driver, panel->getButton(0));
    ASSERT_NE(dynamic_cast<CampaignLayer*>(screen(kTagCampaignLayer)), nullptr);
    EXPECT_EQ(boardsShown(), 1);
    EXPECT_EQ(effectCount(kClickSound), 4);
}

TEST_F(LeftPanel, TheAnswerEntriesAreStoredUnderTheirKeysBesideTheShellsOnes) {
    addPanel();
    // This entry is added before the answer arrives, to show that the answer adds to the list and
    // does not replace it.
    panel->setCampainData(entryWith("from the shell"), "k9");
    answer("{\"a0\":" + entryJson("First") + ",\"a1\":" + entryJson("Second") + "}");
    const std::vector<HttpTestServer::Request> requests = web.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, announcementTarget());

    Dictionary* list = panel->ReturnCampaignList();
    EXPECT_EQ(list->keys(), (std::vector<std::string>{"k9", "a0", "a1"}));
    EXPECT_EQ(text(list->get<Dictionary>("a0"), "t"), "First");
    EXPECT_EQ(text(list->get<Dictionary>("a1"), "t"), "Second");
    EXPECT_EQ(text(list->get<Dictionary>("a1"), "e"), "2023-11-30");
    EXPECT_EQ(text(list->get<Dictionary>("k9"), "t"), "from the shell");
    EXPECT_EQ(text(storedFlags(), "a0"), "0");
    // The entry from outside the answer gets a read flag of "0" as well, so flags follow the whole
    // list.
    EXPECT_EQ(text(panel->getNewsReadFlags(), "k9"), "0");
}

TEST_F(LeftPanel, AnswersThatHoldNoEntriesChangeNothing) {
    // Covers an empty body, arrays, a web page, a bare text, an object without entries and one cut
    // off in the middle. Only "{}" is a valid JSON object, and it too must leave the flags null
    // and not create an empty set.
    const char* bodies[] = {
        "", "[]", "<html><body>404 Not Found</body></html>", "[{\"a0\":1}]", "\"a text\"", "{}", "{\"a0\":",
    };
    addPanel();
    for (const char* body : bodies) {
        answer(body);
        EXPECT_EQ(panel->ReturnCampaignList()->count(), 0u) << body;
        EXPECT_EQ(storedFlags(), nullptr) << body;
        EXPECT_EQ(panel->getNewsReadFlags(), nullptr) << body;
    }
    EXPECT_TRUE(log->hasLine("ccGameMainLeftView: the announcement answer is not a JSON object; ignored"));
}

TEST_F(LeftPanel, AnErrorStatusOrAStalledAnswerIsLoggedAsAFailedRequestAndStoresNothing) {
    // The shortened limits must outlive the loop so that the stalled answer fails quickly; they
    // are released before the final request, which runs under the normal ones.
    auto limits = std::make_unique<testing_support::ShortTransferLimits>();
    addPanel();
    const std::string entries = "{\"a0\":" + entryJson("First") + "}";
    for (const char* host : {"/statusfile/500", "/statusfile/404", "/stall/100"}) {
        SCOPED_TRACE(host);
        // Without clearing, the failure line logged for the previous host would satisfy the check
        // for this one.
        log->clear();
        // The host setting takes a path as well, which sends the same request to a part of the
        // test server that answers with the given status or stalls.
        LOGIN_WEBNAME = "127.0.0.1:" + std::to_string(web.port()) + host;
        answer(entries);
        EXPECT_TRUE(log->hasLine("请求公告失败"));
        EXPECT_EQ(panel->ReturnCampaignList()->count(), 0u);
        EXPECT_EQ(storedFlags(), nullptr);
    }
    limits.reset();
    LOGIN_WEBNAME = "127.0.0.1:" + std::to_string(web.port()) + "/statusfile/200";
    answer(entries);
    EXPECT_EQ(panel->ReturnCampaignList()->count(), 1u) << "the same answer with a 200 is taken";
}

TEST_F(LeftPanel, EntriesMissingOrIncompleteAreSkipped) {
    addPanel();
    // The object has five members, so a0 to a4 are tried. a0 is not an object and counts as
    // absent, a1 has no "e", a3 has an object where its title text belongs, and a4 does not exist.
    // "x" adds to the count but its key is not one of those looked up, which leaves a2.
    answer("{\"a0\":\"not an object\",\"a1\":{\"t\":\"No end\",\"c\":\"c\",\"s\":\"s\"},\"x\":" + entryJson("Odd") +
           ",\"a2\":" + entryJson("Third") + ",\"a3\":{\"t\":{\"nested\":\"x\"},\"c\":\"c\",\"s\":\"s\",\"e\":\"e\"}}");
    Dictionary* list = panel->ReturnCampaignList();
    EXPECT_EQ(list->keys(), std::vector<std::string>{"a2"}) << "five entries: a0 to a4 are looked up";
    EXPECT_TRUE(log->hasLine("ccGameMainLeftView: announcement a1 lacks a text; skipped"));
    EXPECT_TRUE(log->hasLine("ccGameMainLeftView: no announcement a0 in the answer; skipped"));
    EXPECT_TRUE(log->hasLine("ccGameMainLeftView: no announcement a4 in the answer; skipped"));
}

TEST_F(LeftPanel, StoredReadFlagsFollowTheListAndAreSaved) {
    Dictionary* old = Dictionary::create();
    old->setObject(engine::String::create("2"), "a0");
    old->setObject(engine::String::create("0"), "a7");
    // The old flags must be in the settings before the answer arrives, since they are merged with
    // the new list at that point.
    settings()->setObject(old, "newsDataTyp");
    addPanel();
    answer("{\"a0\":" + entryJson("First") + ",\"a1\":" + entryJson("Second") + "}");
    Dictionary* stored = storedFlags();
    ASSERT_NE(stored, nullptr);
    // a0 is still announced and keeps its "2", a1 is new and starts at "0", and a7 is dropped
    // because the list no longer has it.
    EXPECT_EQ(stored->keys(), (std::vector<std::string>{"a0", "a1"}));
    EXPECT_EQ(text(stored, "a0"), "2");
    EXPECT_EQ(text(stored, "a1"), "0");
    // Reads the file back from disk, which proves that the merged flags were saved and not merely
    // changed in memory.
    Dictionary* onDisk = engine::dictionaryWithContentsOfFile(assets->writable() + "GameSetting.plist");
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(text(onDisk->get<Dictionary>("newsDataTyp"), "a0"), "2");
    EXPECT_EQ(onDisk->get<Dictionary>("newsDataTyp")->objectForKey("a7"), nullptr);
    // The count covers entries whose flag is still "0": here a1, but not a0 with "2". Setting a1
    // to 1 brings it to 0.
    EXPECT_EQ(panel->getNewsReadCount(), 1);

    EXPECT_TRUE(panel->setNewsReadType("a1", 1));
    EXPECT_EQ(text(storedFlags(), "a1"), "1");
    EXPECT_EQ(panel->getNewsReadCount(), 0);
    // The return value tells whether the flag changed, so setting the same type again gives false.
    EXPECT_FALSE(panel->setNewsReadType("a1", 1)) << "already of that type";
}

TEST_F(LeftPanel, WithoutAWebHostNothingIsAskedFor) {
    addPanel();
    LOGIN_WEBNAME.clear();
    NetworkOperationQueue* queue = CCURLRequestManager::SharedInstance()->getQueue();
    // The queue is compared as well as the server's list, because a request sent to some wrong
    // host would not appear on the test server.
    const int before = queue->runningCount() + queue->waitingCount();
    panel->requestCamList();
    EXPECT_EQ(queue->runningCount() + queue->waitingCount(), before) << "the token never stands for a host";
    EXPECT_TRUE(log->hasLine("ccGameMainLeftView: no web host; the announcement is not asked for"));
    EXPECT_TRUE(web.requests().empty());
}

TEST_F(LeftPanel, APanelGoneBeforeItsAnswerIsNotTold) {
    addPanel();
    // The answer is held by the web host until the panel has gone.
    LOGIN_WEBNAME = "127.0.0.1:" + std::to_string(web.port()) + "/hold?";
    panel->requestCamList();
    // The panel may go only once the server really holds the request; removed earlier, it might be
    // gone before anything was sent.
    ASSERT_TRUE(waitUntil([this] { return web.heldCount() == 1; }, [this] { driver->frame(0.1); }));
    panel->removeFromParentAndCleanup(true);
    panel = nullptr;
    driver->frame(0.1); // the pool lets the panel go
    web.release();
    ASSERT_TRUE(settleRequests());
    EXPECT_FALSE(log->hasLine("ccGameMainLeftView: the announcement answer is not a JSON object; ignored"));
}

TEST_F(LeftPanel, ShowNoveceGuidePutsTheGuideIntoTheSceneWhenItIsDue) {
    addPanel();
    wizardStep = -1;
    ccGameMainLeftView::ShowNoveceGuide();
    EXPECT_EQ(NoviceGuide::instance, nullptr) << "a finished guide";
    EXPECT_FALSE(CGamePlayer::GetInstance()->isHideChatWindow);

    // The check made above has already taken the guide as finished. A new instance is needed for
    // the progress written next to be read.
    NoviceGuideCheck::destroyInstance();
    assets->writeWritable(WizardSaveFile::fileName(), guideProgress("0"));
    PlistValue script = PlistValue::array();
    for (int i = 0; i < guide_test::kSteps; ++i)
        script.append(guide_test::entryValue(guide_test::defaultEntry(i)));
    assets->write("LocalPlist/Wizard_new.plist", script);
    // Called without a panel: the guide and its side figure go into the current scene, not under
    // the left panel.
    ccGameMainLeftView::ShowNoveceGuide();
    EXPECT_TRUE(CGamePlayer::GetInstance()->isHideChatWindow);
    NoviceSide* side = nullptr;
    NoviceGuide* guide = nullptr;
    for (engine::Object* child : *scene->getChildren()) {
        if (auto* s = dynamic_cast<NoviceSide*>(child)) side = s;
        if (auto* g = dynamic_cast<NoviceGuide*>(child)) guide = g;
    }
    ASSERT_NE(side, nullptr);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(side->getZOrder(), 99);
    EXPECT_EQ(side->getTag(), -1);
    EXPECT_EQ(guide->getZOrder(), 106);
    EXPECT_EQ(guide->getTag(), kTagNoviceGuide);
    EXPECT_EQ(wizardStep, 0) << "step 0 offered and started; step 13 is not the next one";
}

// Enters the real city so that the entry itself starts the board's timer; panel stays null if no
// main view came up.
class EventsBoard : public LeftPanel {
protected:
    ccGameMainLeftView* enter() {
        ccGameMainView* view = enterCity();
        return panel = view ? view->getLeftView() : nullptr;
    }
};

TEST_F(EventsBoard, PopsUpOnceHalfASecondAfterEnteringWhenEntriesArePresent) {
    ASSERT_NE(enter(), nullptr);
    // The entry is added after entry and still counts, because the list is looked at when the half
    // second is over.
    panel->setCampainData(entryWith("Festival"), "k1");
    driver->runFor(0.4, 0.1);
    EXPECT_EQ(screen(kTagCampaignLayer), nullptr);
    // 0.4 s and 0.2 s make 0.6 s, just past the half second; the check between them shows that the
    // board does not come early.
    driver->runFor(0.2, 0.1);
    ASSERT_NE(dynamic_cast<CampaignLayer*>(screen(kTagCampaignLayer)), nullptr);
    EXPECT_EQ(screen(kTagCampaignLayer)->getZOrder(), 2);
    EXPECT_TRUE(ccGameMainLeftView::hasTriedCampaignPopup());

    GeneralLayerManager::getInstance()->closeLayer(screen(kTagCampaignLayer), true);
    // Asking again after the board was closed does nothing, as the try is already marked as used.
    panel->ShowCampaingnWhenLogin();
    driver->runFor(1, 0.1);
    EXPECT_EQ(screen(kTagCampaignLayer), nullptr) << "once per process";
}

TEST_F(EventsBoard, AnEmptyListAtThatMomentEndsTheAutomaticBoard) {
    ASSERT_NE(enter(), nullptr);
    driver->runFor(0.6, 0.1);
    EXPECT_EQ(screen(kTagCampaignLayer), nullptr);
    // Finding the list empty uses up the single try, so the entry added afterwards brings no board
    // even when asked for.
    EXPECT_TRUE(ccGameMainLeftView::hasTriedCampaignPopup());
    panel->setCampainData(entryWith("Late"), "k1");
    panel->ShowCampaingnWhenLogin();
    driver->runFor(1, 0.1);
    EXPECT_EQ(screen(kTagCampaignLayer), nullptr);
}

TEST_F(EventsBoard, AnOpenBoardLeavesTheTryForLater) {
    ASSERT_NE(enter(), nullptr);
    panel->setCampainData(entryWith("Festival"), "k1");
    tapNode(*driver, panel->getButton(0));
    driver->runFor(0.6, 0.1);
    // A board opened by hand is neither doubled nor counted as the automatic try. That is why the
    // call after closing it still brings one up.
    EXPECT_FALSE(ccGameMainLeftView::hasTriedCampaignPopup());
    EXPECT_EQ(boardsShown(), 1);

    GeneralLayerManager::getInstance()->closeLayer(screen(kTagCampaignLayer), true);
    panel->ShowCampaingnWhenLogin();
    driver->runFor(0.6, 0.1);
    EXPECT_NE(screen(kTagCampaignLayer), nullptr);
    EXPECT_TRUE(ccGameMainLeftView::hasTriedCampaignPopup());
}

TEST_F(EventsBoard, NeverWhileTheGuideRuns) {
    assets->writeWritable(WizardSaveFile::fileName(), guideProgress("0"));
    ASSERT_NE(enter(), nullptr);
    panel->setCampainData(entryWith("Festival"), "k1");
    panel->ShowCampaingnWhenLogin();
    driver->runFor(1, 0.1);
    EXPECT_EQ(screen(kTagCampaignLayer), nullptr);
    // The guide holds the board back without using up the try, unlike an empty list, which ends
    // it.
    EXPECT_FALSE(ccGameMainLeftView::hasTriedCampaignPopup());
    tapNode(*driver, panel->getButton(0));
    EXPECT_NE(screen(kTagCampaignLayer), nullptr) << "the activities button still opens it";
}

} // namespace
