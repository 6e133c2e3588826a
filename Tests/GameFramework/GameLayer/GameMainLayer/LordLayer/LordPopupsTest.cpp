// The lord's popups and the attribute tab's configured texts: the avatar picker's cells, question and pages, the
// rename popup's cut and checks, the level-up popup's four uses, and the alliance row, castle and record rows and
// the attribute descriptions through the checked formatter.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/EditBox.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Engine/Object.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordAttr.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCScrollAvatar.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/ChangeUseNameLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "Engine/Director.h"
#include "Tests/GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabSession.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/TapEveryButton.h"
#include "Tests/Support/TestWait.h"

namespace blacksmith_tabs {
namespace {

using assetbuilder::PlistValue;

// Takes one double. The width matters as much as the format: it pushes the text out of the normal
// label and into the overflow label.
const char* const kLongDescription =
    "A description long enough to be wider than the line it is given under the bars of the tab %.1f";

// Fixture for the popups and the attribute tab, on top of the blacksmith session. It adds the
// frames, a small list of forbidden words and the attribute names that the tests compare against.
class LordPopups : public BlacksmithTabSession {
protected:
    void SetUp() override {
        BlacksmithTabSession::SetUp();
        for (const char* name : {"EP0.jpg", "EP1.jpg", "EP14002.jpg", "EP14102.jpg", "g_popupv.png", "page_up_1.png",
                                 "page_down_1.png", "al_alert.png", "login_textfield.png"})
            addFrame(name, 20, 20);
        // The list for chat stays empty and the one for player names holds a single word, so a
        // refused name can be traced to that word.
        PlistValue lists = PlistValue::dictionary();
        lists.set("Chat", PlistValue::dictionary());
        lists.set("PlayName", PlistValue::dictionary().set("1", "villain"));
        assets->write(LanguageManage::SharedIntance()->localLanguageChangePlistPath("LeachKeyWord.plist"), lists);
        // Drops the shared instance after the file is written, so that the next use reads this
        // list and not one loaded earlier.
        CLeachKeyWord::DestoryIntance();
    }
    void TearDown() override {
        // Dropped again, so that the test's word list does not live on into the next test.
        CLeachKeyWord::DestoryIntance();
        BlacksmithTabSession::TearDown();
    }
    // The four attribute descriptions; the intelligence one takes a whole number where doubles are given.
    void addNames(PlistValue& names) const override {
        // The session's own names are kept; the four below are added to them. The formats differ
        // in their conversions on purpose, so that matching and non-matching arguments both occur.
        BlacksmithTabSession::addNames(names);
        names.set("5304", PlistValue::dictionary().set("Name", "Attack").set("Describe", "Hit %d, power %d"));
        names.set("5305", PlistValue::dictionary().set("Name", "Defence").set("Describe", "Guard %.2f, power %d"));
        names.set("5306", PlistValue::dictionary().set("Name", "Wit").set("Describe", "Wit %d"));
        names.set("5307", PlistValue::dictionary().set("Name", "Stamina").set("Describe", kLongDescription));
    }
    // Creates a layer and puts it into the current scene. The result is a plain pointer, so a test
    // that closes the layer and then still reads it must hold its own reference.
    template <class T> T* add(int z, int tag) {
        T* made = T::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(made, z, tag);
        return made;
    }
    // Picks out one command number and keeps the sending order, so size() counts the requests and
    // back() is the latest. Tests that count from a certain moment clear the recorder first.
    static std::vector<SentCommand> sentOf(unsigned cmd) {
        std::vector<SentCommand> found;
        for (const SentCommand& c : testing_support::sentCommands())
            if (c.cmd == cmd) found.push_back(c);
        return found;
    }
};

// ---- avatar picker ----

TEST_F(LordPopups, TheCellsShowTheirHeadsAndATouchGoesToTheTab) {
    // The tab stands alone, without a CCLord around it, so a touch can change the tab but has no
    // screen to ask its question.
    CCLordAttr* tab = add<CCLordAttr>(2, engine::Node::kInvalidTag);
    CCScrollAvatar* picker = add<CCScrollAvatar>(10, engine::Node::kInvalidTag);
    picker->setLordAttr(tab);
    engine::TableView* table = picker->getTable();
    EXPECT_EQ(picker->numberOfCellsInTableView(table), 56u);
    EXPECT_EQ(picker->cellSizeForTable(table), engine::Size(60, 60));
    EXPECT_EQ(table->getPosition(), engine::Point(123, 135));
    struct Case {
        unsigned int index;
        const char* frame;
    };
    // The icon number is the index plus one throughout, but the frame name is not always built
    // from it: index 0 gives EP1.jpg, index 19 is icon 20 with EP14002.jpg, and index 40 is icon
    // 41 with EP14102.jpg.
    for (const Case& c : {Case{0, "EP1.jpg"}, Case{19, "EP14002.jpg"}, Case{40, "EP14102.jpg"}}) {
        // The cell comes straight from the data source, so the reference here keeps it alive and
        // its index is set by hand before the touch.
        engine::RefPtr<engine::TableViewCell> cell(picker->tableCellAtIndex(table, c.index));
        auto* avatar = dynamic_cast<ccAvatarCell*>(cell.get());
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->getPicture()->getResourceName(), c.frame);
        EXPECT_EQ(avatar->getContentSize(), engine::Size(50, 50));
        cell->setIdx(c.index);
        picker->tableCellTouched(table, cell.get());
        EXPECT_EQ(tab->getIconTag(), static_cast<int>(c.index) + 1);
        EXPECT_EQ(tab->getImgTmp(), c.frame);
    }
    // An alert type of -1 means that no alert is showing.
    EXPECT_EQ(alertType(), -1) << "no lord screen, no question";
    EXPECT_TRUE(sentOf(4114).empty());
}

TEST_F(LordPopups, WithTheLordScreenOpenATouchAsksAndOkSendsOnce) {
    // With the screen in the scene under its tag, the same touch that was silent in the test above
    // now raises the question.
    CCLord* screen = add<CCLord>(2, kTagCCLord);
    CCScrollAvatar* picker = add<CCScrollAvatar>(10, engine::Node::kInvalidTag);
    picker->setLordAttr(screen->getAttrTab());
    // Building the screen can start the indicator and send requests of its own. Both are reset
    // here, so that the busy state and the single 4114 at the end come from the OK press.
    CustomIndicator::sharedInstance()->StopRunning();
    testing_support::ShellRecorder::clear();
    // Index 4 is icon 5, the one byte expected in the body.
    engine::RefPtr<engine::TableViewCell> cell(picker->tableCellAtIndex(picker->getTable(), 4));
    cell->setIdx(4);
    picker->tableCellTouched(picker->getTable(), cell.get());
    EXPECT_EQ(alertText(), "使用当前选定的头像?");
    pressAlertOK();
    const std::vector<SentCommand> sent = sentOf(4114);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 5u);
    EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{5}));
    EXPECT_TRUE(busy());
}

TEST_F(LordPopups, PageButtonsHideAtTheEnds) {
    CCScrollAvatar* picker = add<CCScrollAvatar>(10, engine::Node::kInvalidTag);
    EXPECT_FALSE(picker->getPreviousButton()->isVisible());
    EXPECT_TRUE(picker->getNextButton()->isVisible());
    // The pages are numbered from 0, so thirteen presses lead to page 13, the last. No frames run
    // in between: the page number has to change with the press itself.
    for (int page = 0; page < 13; ++page)
        picker->pageBtnCallback(picker->getNextButton());
    EXPECT_EQ(picker->getTable()->getCurrentPage(), 13u);
    EXPECT_FALSE(picker->getNextButton()->isVisible());
    EXPECT_TRUE(picker->getPreviousButton()->isVisible());
    // The button is hidden by now, so its callback is called directly to show that the page number
    // cannot run past the end.
    picker->pageBtnCallback(picker->getNextButton());
    EXPECT_EQ(picker->getTable()->getCurrentPage(), 13u) << "clamped to the last page";
}

// ---- rename ----

TEST_F(LordPopups, TheNameIsCutTo16BytesAndNeverInsideACharacter) {
    ChangeUseNameLayer* popup = add<ChangeUseNameLayer>(99, engine::Node::kInvalidTag);
    engine::EditBox* box = popup->getNameBox();
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The limit counts bytes, and each of these Chinese characters takes three in UTF-8. Five make
    // 15 and fit; six make 18, and a cut at 16 would split the sixth, so the text falls back to
    // 15. One letter plus five characters is exactly 16 and stays whole.
    const Case cases[] = {{"abcdefghijklmnopq", "abcdefghijklmnop"},
                          {"一二三四五", "一二三四五"},
                          {"一二三四五六", "一二三四五"},
                          {"a一二三四五", "a一二三四五"}};
    for (const Case& c : cases) {
        // Sets the text and then reports the change by hand, in the place of a player typing.
        box->setText(c.typed);
        popup->editBoxTextChanged(box, c.typed);
        EXPECT_EQ(std::string(box->getText()), c.kept) << c.typed;
    }
}

TEST_F(LordPopups, RefusedNamesShowTheirAlertAndEmptyTheBox) {
    ChangeUseNameLayer* popup = add<ChangeUseNameLayer>(99, engine::Node::kInvalidTag);
    // Keeps the popup alive after Cancel takes it off the scene, so that its parent can still be
    // read.
    engine::RefPtr<ChangeUseNameLayer> hold(popup);
    struct Case {
        const char* typed;
        const char* alert;
    };
    // One row for each refusal: an empty name, a leading space, and a listed word inside a longer
    // name. A space within the name is accepted, as "Old King" shows in the next test.
    const Case cases[] = {
        {"", "输入名称不能为空"}, {" Aldric", "输入名字包含非法字符"}, {"myvillain", "输入名字包含非法字符"}};
    for (const Case& c : cases) {
        popup->getNameBox()->setText(c.typed);
        popup->surebtnclick();
        EXPECT_EQ(alertText(), c.alert) << c.typed;
        EXPECT_EQ(std::string(popup->getNameBox()->getText()), "") << c.typed;
        // A refusal leaves the popup open with an empty box, ready for another name.
        EXPECT_NE(popup->getParent(), nullptr) << c.typed;
        closeAlert();
    }
    EXPECT_TRUE(sentOf(4114).empty());
    popup->cancelbtnclick();
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(sentOf(4114).empty()) << "Cancel sends nothing";
}

TEST_F(LordPopups, OkSendsTheNameAsTypedAndCloses) {
    ChangeUseNameLayer* popup = add<ChangeUseNameLayer>(99, engine::Node::kInvalidTag);
    engine::RefPtr<ChangeUseNameLayer> hold(popup);
    popup->getNameBox()->setText("Old King");
    popup->surebtnclick();
    const std::vector<SentCommand> sent = sentOf(4114);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 7u);
    // The expected body is written with the same string writer as the message, so the bytes are
    // compared whole, without spelling out the string's encoding here.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteString("Old King"); }));
    // The rename starts no indicator, and the popup closes at once without waiting for an answer.
    EXPECT_FALSE(busy());
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(LordPopups, TheRenameCardsPopupLiesOnTheScreenAndATapOnOkSendsTheNameOrOnCancelCloses) {
    const struct {
        bool ok; // else Cancel
        bool sends;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ok ? "OK" : "Cancel");
        // Cleared for each row, so that the Cancel row does not count the name sent by the OK row.
        testing_support::ShellRecorder::clear();
        StorageNetModule::GetsharedInstance()->CTS_UseProperty(24125);
        ChangeUseNameLayer* popup = nullptr;
        // Using the card returns no popup, so it is looked up by type among the direct children of
        // the scene.
        for (engine::Object* child : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
            if (auto* found = dynamic_cast<ChangeUseNameLayer*>(child)) popup = found;
        ASSERT_NE(popup, nullptr) << "the rename card opens the popup";
        engine::RefPtr<ChangeUseNameLayer> hold(popup);
        // The popup has to come to rest before its parts are measured and tapped at their places
        // on the screen.
        settle();
        for (engine::Node* part : std::initializer_list<engine::Node*>{popup->getNameBox(), popup->getOkButton(),
                                                                       popup->getCancelButton()})
            EXPECT_TRUE(testing_support::liesWhollyOnTheScreen(part)) << testing_support::describeNode(part);

        // The tap is what connects the keyboard to the box; the typed text reaches the box only if
        // the popup really took the tap.
        tap(popup->getNameBox());
        engine::FakeKeyboard::shared()->type("Old King");
        EXPECT_EQ(std::string(popup->getNameBox()->getText()), "Old King") << "a tap on the box opens the keyboard";
        tap(c.ok ? popup->getOkButton() : popup->getCancelButton());
        const std::vector<SentCommand> sent = sentOf(4114);
        if (c.sends) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].action, 7u);
            EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) { m.WriteString("Old King"); }));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_EQ(popup->getParent(), nullptr) << "the popup closes";
        // The keyboard is shared between rows, so it is closed before the next popup opens.
        engine::FakeKeyboard::shared()->close();
    }
}

// While another request's busy indicator runs, the rename popup takes no tap, whatever window the card was used over
// (a screen, a popup over it, a window an answer opened): its box, OK and Cancel do nothing. Once the indicator stops
// they act. The alert stays usable while the indicator runs (the control row).
TEST_F(LordPopups, WhileTheBusyIndicatorRunsTheRenamePopupTakesNoTapAndActsOnceItStops) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // Each row changes what lies under the rename popup. The closing button differs as well, so
    // both OK and Cancel are seen to work after the indicator stops.
    const struct {
        const char* over;
        // Opens the windows the card is used over; the rename popup opens above them.
        std::function<void()> open;
        bool ok; // the button that closes the popup once the indicator has stopped, else Cancel
    } rows[] = {
        {"a screen", [&] { add<engine::Layer>(2, 20); }, true},
        {"a popup over a screen",
         [&] {
             add<engine::Layer>(2, 20);
             add<engine::Layer>(99, 50);
         },
         false},
        {"a window an answer opened",
         [&] {
             add<engine::Layer>(2, 20);
             screens->AddLayerOnTop(engine::Layer::create(), 8, 19);
         },
         true},
    };
    CustomIndicator* indicator = CustomIndicator::sharedInstance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.over);
        testing_support::ShellRecorder::clear();
        row.open();
        StorageNetModule::GetsharedInstance()->CTS_UseProperty(24125);
        ChangeUseNameLayer* popup = nullptr;
        for (engine::Object* child : *screens->getCurrScene()->getChildren())
            if (auto* found = dynamic_cast<ChangeUseNameLayer*>(child)) popup = found;
        ASSERT_NE(popup, nullptr);
        engine::RefPtr<ChangeUseNameLayer> hold(popup);
        settle();
        popup->getNameBox()->setText("Old King");

        indicator->StartRunningWithoutText(); // as another request starts it
        ASSERT_TRUE(busy());
        tap(popup->getNameBox());
        // If the tap had opened the keyboard, this letter would show up in the text. The name set
        // beforehand therefore has to stay as it was.
        engine::FakeKeyboard::shared()->type("x");
        EXPECT_EQ(std::string(popup->getNameBox()->getText()), "Old King") << "the box opened no keyboard";
        engine::FakeKeyboard::shared()->close();
        // Both buttons are tapped while the indicator runs. A command sent or a missing parent
        // afterwards would show that one of them got through.
        for (CCMenuItemButton* button : {popup->getOkButton(), popup->getCancelButton()})
            tap(button);
        EXPECT_TRUE(sentOf(4114).empty()) << "OK sent the name";
        EXPECT_NE(popup->getParent(), nullptr) << "OK or Cancel closed the popup";

        indicator->StopRunning();
        ASSERT_FALSE(busy());
        // Emptied first, so that the text compared below is just what the keyboard typed and not
        // added to the old name.
        popup->getNameBox()->setText("");
        tap(popup->getNameBox());
        engine::FakeKeyboard::shared()->type("Young King");
        EXPECT_EQ(std::string(popup->getNameBox()->getText()), "Young King") << "a tap on the box opens the keyboard";
        engine::FakeKeyboard::shared()->close();
        tap(row.ok ? popup->getOkButton() : popup->getCancelButton());
        // OK sends the one name, Cancel sends none. The taps made while the indicator ran must not
        // turn up here late.
        EXPECT_EQ(sentOf(4114).size(), row.ok ? 1u : 0u);
        EXPECT_EQ(popup->getParent(), nullptr) << "the popup closes";

        // Removes the windows this row opened, so that the next row starts without them. The list
        // covers all rows; a tag that this row did not use finds no window and is skipped.
        for (int tag : {20, 50, 19})
            if (engine::Node* window = screens->GetUILayerByTag(tag)) window->removeFromParentAndCleanup(true);
    }

    // The control row: the alert's OK acts while the indicator runs.
    indicator->StartRunningWithoutText(); // as another request starts it
    // The alert is raised after the indicator has started, so its OK button has to take the tap in
    // spite of it.
    CustomAlertLayer::GetsharedInstance()->MessageTitleType("Alert over the indicator", 1);
    settle();
    ASSERT_NE(alertType(), -1);
    tap(CustomAlertLayer::sharedInstance()->getConfirmButton());
    settle();
    EXPECT_EQ(alertType(), -1) << "the alert's OK closed it";
    // Closing the alert must not stop the indicator, which belongs to the other request.
    EXPECT_TRUE(busy());
    indicator->StopRunning();
}

// ---- level-up popup ----

TEST_F(LordPopups, AtRestTheLevelUpAndTheBanishmentShowTheirTextsAndOkOnTheScreen) {
    // The top bar shows the fixture's lord level first, with its own popup.
    nextGameSecond();
    if (engine::Node* first = screen(kTagLevelUpView)) GeneralLayerManager::getInstance()->closeLayer(first, true);
    // The two uses differ in what OK does: the level-up sends nothing and closes, the banishment
    // sends two commands in this order and stays open.
    const struct {
        const char* road;
        std::function<void()> open;
        const char* title;
        std::vector<std::string> okSends;
        bool okCloses;
    } cases[] = {
        {"level-up",
         [this] {
             // Raising property 5301 is not enough by itself; the popup is expected once the next
             // game second has passed.
             lord->SetPlayerProperty(OperateType_Set, 5301, 31);
             nextGameSecond();
         },
         "恭喜你升级了!", {}, true},
        {"banishment", [this] {
             testing_support::deliverFromServer(4110, 49);
             driver->frame(0.5); // the socket's dispatch
         },
         "流放", {"4113/11", "4110/50"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        c.open();
        auto* popup = dynamic_cast<LevelUpView*>(screen(kTagLevelUpView));
        ASSERT_NE(popup, nullptr);
        engine::RefPtr<LevelUpView> hold(popup);
        // While an action runs the popup is still moving, and its parts would be measured at a
        // passing position.
        ASSERT_TRUE(waitUntil([popup] { return popup->numberOfRunningActions() == 0; }, [this] { driver->frame(); }))
            << "the popup comes to rest";
        EXPECT_EQ(popup->getTitleLabel()->getString(), c.title);
        EXPECT_FALSE(popup->getMessageLabel()->getString().empty());
        // Climbs from the label to the scroll view around it. The view is what has to fit on the
        // screen, since a scrolled text may be longer than its window.
        engine::Node* messageView = popup->getMessageLabel();
        while (messageView && !dynamic_cast<engine::ScrollView*>(messageView)) messageView = messageView->getParent();
        ASSERT_NE(messageView, nullptr);
        for (engine::Node* part :
             std::initializer_list<engine::Node*>{popup->getTitleLabel(), messageView, popup->getOkButton()})
            EXPECT_TRUE(testing_support::liesWhollyOnTheScreen(part)) << testing_support::describeNode(part);

        // Cleared just before the tap, so that the list holds only what OK sends and nothing from
        // opening the popup.
        testing_support::ShellRecorder::clear();
        tap(popup->getOkButton());
        EXPECT_EQ(testing_support::sentCommandNames(), c.okSends);
        // Long enough for the slide out to finish, so a popup that still has a parent afterwards
        // is one that OK does not close.
        driver->runFor(0.5);
        EXPECT_EQ(popup->getParent() == nullptr, c.okCloses);
        // The banishment popup is still open at this point and is taken down by hand.
        if (popup->getParent()) GeneralLayerManager::getInstance()->closeLayer(popup, true);
        CustomIndicator::sharedInstance()->StopRunning();
    }
}

TEST_F(LordPopups, AnAnnouncementSlidesInAndOkSlidesItOutAndCloses) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    LevelUpView* popup = add<LevelUpView>(99, kTagLevelUpView);
    engine::RefPtr<LevelUpView> hold(popup);
    // The popup starts off the left edge at half the window's height and slides to the centre from
    // there.
    EXPECT_EQ(popup->getPosition(), engine::Point(-480, win.height / 2));
    // Two texts are set in a row without waiting: the later one replaces the first and does not
    // queue behind it.
    popup->SetLvUpText("first", "恭喜你升级了!", 1);
    popup->SetLvUpText("later", "恭喜你升级了!", 1);
    EXPECT_EQ(popup->getMessageLabel()->getString(), "later");
    EXPECT_EQ(popup->GetViewType(), 1);
    EXPECT_FALSE(popup->getShareButton()->isVisible());
    EXPECT_FALSE(popup->getTipLabel()->isVisible());
    driver->runFor(0.7);
    EXPECT_EQ(popup->getPosition(), engine::Point(win.width / 2, win.height / 2));
    popup->SurePressed();
    // Looks twice during the slide out: after 0.2 seconds the popup is still in the scene, after
    // 0.5 in all it is gone. Closing it straight away would fail the first look.
    driver->runFor(0.2);
    EXPECT_NE(popup->getParent(), nullptr) << "still sliding";
    driver->runFor(0.3);
    EXPECT_EQ(popup->getParent(), nullptr);
    // Read through the held reference, since the popup has already left the scene. Closing also
    // sets the view type back from 1 to 0.
    EXPECT_EQ(popup->GetViewType(), 0);
}

TEST_F(LordPopups, TheBanishedPopupRelocatesOnEveryOk) {
    LevelUpView* popup = add<LevelUpView>(100, kTagLevelUpView);
    // Puts the popup into its banishment form directly, without the server's notice.
    popup->STC_BeBanished();
    EXPECT_EQ(popup->getTitle(), "流放");
    EXPECT_EQ(popup->getOkButton()->getPosition(), engine::Point(230, 100));
    EXPECT_FALSE(popup->getShareButton()->isVisible());
    EXPECT_FALSE(popup->getTipLabel()->isVisible());
    testing_support::ShellRecorder::clear();
    // Each press adds one 4113/11 and one 4110/50, so both counts equal the number of the press: 1
    // after the first, 2 after the second.
    for (int press = 1; press <= 2; ++press) {
        popup->SurePressed();
        const std::vector<SentCommand> relocation = sentOf(4113);
        ASSERT_EQ(relocation.size(), static_cast<std::size_t>(press));
        EXPECT_EQ(relocation.back().action, 11u);
        EXPECT_TRUE(relocation.back().body.empty());
        const std::vector<SentCommand> reset = sentOf(4110);
        ASSERT_EQ(reset.size(), static_cast<std::size_t>(press));
        EXPECT_EQ(reset.back().action, 50u);
        // Stopped after each press, so that the next one does not begin under the indicator of the
        // last request.
        CustomIndicator::sharedInstance()->StopRunning();
    }
    // An announcement is gone within half a second of OK, so after a full second a closing popup
    // would have left the scene.
    driver->runFor(1);
    EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagLevelUpView), popup) << "OK does not close it";
}

// ---- attribute tab texts ----

TEST_F(LordPopups, DescriptionsGoThroughTheCheckedFormatter) {
    // The values are set before the tab is created, because its labels are read right after
    // creation. Attack 100 shows as "Hit 500", defence 50 as "Guard 1.50" and stamina 10 as "2.0".
    lord->SetPlayerProperty(OperateType_Set, 5304, 100);
    lord->SetPlayerProperty(OperateType_Set, 5305, 50);
    lord->SetPlayerProperty(OperateType_Set, 5306, 20);
    lord->SetPlayerProperty(OperateType_Set, 5307, 10);
    CCLordAttr* tab = add<CCLordAttr>(2, engine::Node::kInvalidTag);
    // The power depends on the session's data, so it is asked for here and not written as a fixed
    // number.
    const int power = hub->GetMilitaryDataPointer()->GetPeoplePower(PowerType_Attack);
    EXPECT_EQ(tab->getDescribeLabel(0)->getString(), "Hit 500, power " + std::to_string(power));
    EXPECT_EQ(tab->getDescribeLabel(1)->getString(),
              "Guard 1.50, power " + std::to_string(hub->GetMilitaryDataPointer()->GetPeoplePower(PowerType_Defence)));
    // "%d" wants a whole number but the value given is a double. The formatter leaves the text as
    // it stands, with "%d" still visible, and does not print a wrong number.
    EXPECT_EQ(tab->getDescribeLabel(2)->getString(), "Wit %d") << "a format that does not match stays plain";
    // The text is too wide for its line, so this label keeps a single space and the whole text
    // moves to the overflow label.
    EXPECT_EQ(tab->getDescribeLabel(3)->getString(), " ");
    // The expected text is made from the same constant by replacing the four characters of "%.1f"
    // with the formatted value.
    EXPECT_EQ(tab->getOverflowLabel(3)->getString(),
              std::string(kLongDescription).replace(std::string(kLongDescription).find("%.1f"), 4, "2.0"));
    // The tip splits the value of 100 into a base and the rest, which is shown as the equipment's
    // share: a base of 30 would leave 70.
    const int base = IntegerPart(lord->GetPlayerProperty(5316) + lord->GetBaseValue(5304));
    EXPECT_EQ(tab->getTipArea(0)->getMessage(),
              "攻击:基础 " + std::to_string(base) + " + 装备加成" + std::to_string(100 - base));
}

TEST_F(LordPopups, TheAllianceRowWaitsForTheAllianceRecord) {
    CCLordAttr* tab = add<CCLordAttr>(2, engine::Node::kInvalidTag);
    // Creating the tab is enough to start the request and to register the tab as the receiver of
    // the answer.
    EXPECT_TRUE(busy()) << "the alliance is being asked for";
    EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), tab);
    AllianceInfo info;
    info.mAID = 9;
    info.mName = "North";
    // The record is stored before the tab is told of it, because the notice carries a type and no
    // name.
    CAllianceInfoDataManage::GetIntance()->SetAInfo(info);
    // The tab may be told of other alliance data while it waits. Type 2 must leave the indicator
    // running; type 1 is the record it asked for.
    std::map<std::string, int> other{{AllianceDataTypeKey, 2}};
    tab->aDataRetrieved(other);
    EXPECT_TRUE(busy()) << "other types are ignored";
    std::map<std::string, int> record{{AllianceDataTypeKey, 1}};
    tab->aDataRetrieved(record);
    EXPECT_FALSE(busy());
    EXPECT_EQ(tab->getRowValue(2)->getString(), "North");
    // The tab signs off once it has its record, so the alliance data does not go on pointing at
    // it.
    EXPECT_EQ(CAllianceInfoDataManage::GetIntance()->getDelegate(), nullptr);
}

TEST_F(LordPopups, WithoutAllianceTheRowShowsNone) {
    // An empty record means no alliance, so the tab has nothing to ask for and no indicator
    // starts.
    CAllianceInfoDataManage::GetIntance()->SetAInfo(AllianceInfo());
    // These values fill the two rows checked below: 5010 and 5011 give "4(7)", 5352 and 5353 give
    // 12 wins and 3 losses. They have to be set before the tab is built.
    hub->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5010, 4);
    hub->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5011, 7);
    hub->GetMilitaryDataPointer()->SetPlayerProperty(OperateType_Set, 5352, 12);
    hub->GetMilitaryDataPointer()->SetPlayerProperty(OperateType_Set, 5353, 3);
    CCLordAttr* tab = add<CCLordAttr>(2, engine::Node::kInvalidTag);
    EXPECT_FALSE(busy());
    EXPECT_EQ(tab->getRowValue(2)->getString(), "无");
    EXPECT_EQ(tab->getRowValue(7)->getString(), "4(7)");
    EXPECT_EQ(tab->getRowValue(9)->getString(), "12胜 3负");
}

TEST_F(LordPopups, OnlyTheListedPeeragesUnlockAnAchievement) {
    struct Case {
        int peerage;
        std::size_t unlocks;
    };
    // Peerage 0 unlocks an achievement just as 13 does, so zero is not treated as having no
    // peerage; 5 stands for a value that is not listed.
    for (const Case& c : {Case{5, 0}, Case{13, 1}, Case{0, 1}}) {
        lord->SetPlayerProperty(OperateType_Set, 5321, c.peerage);
        // Cleared after the peerage is set, so that the count covers the creation of the tab
        // alone.
        testing_support::ShellRecorder::clear();
        // The tab is not put into a scene: creating it is enough to report the achievement. The
        // reference releases it at the end of each round.
        engine::RefPtr<CCLordAttr> tab(CCLordAttr::create());
        EXPECT_EQ(testing_support::ShellRecorder::callsOf("UnlockAchievements").size(), c.unlocks) << c.peerage;
    }
}

} // namespace
} // namespace blacksmith_tabs
