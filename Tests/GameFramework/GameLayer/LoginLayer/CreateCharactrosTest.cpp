/*
 * Drives the character creation screen with arrow presses, taps and typed names, and checks what
 * it shows, plays, logs and sends. The fixture stores four talent rows and a player ID before a
 * screen is created; open() then adds the screen and clears the recorded calls, and typeAndSend()
 * carries a name from the field to the done button. A name ends either as a single 4114/3 command
 * or as an alert with nothing sent. A parameterised fixture built on the first one launches again
 * under other market numbers to check the pictures and the Facebook prompt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/IMEDispatcher.h"
#include "Engine/LabelTTF.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TextFieldTTF.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/CreateCharactros.h"
#include "Tests/GameFramework/GameLayer/LoginLayer/LoginScreenFixture.h"
#include "Tests/Support/ShellRecorder.h"

using namespace login_test;
using engine::Point;
using testing_support::ShellRecorder;

namespace {

// Seen again in the default name, "m4321", and as the target of the command that carries the name.
constexpr int kPlayerId = 4321;

// The launch, the talent rows and the player ID all have to be in place before open(), since the
// screen shows values taken from them as soon as it is added.
class CreateCharactrosTest : public LoginScreenFixture {
protected:
    void SetUp() override {
        LoginScreenFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this return the
        // rest would run on a fixture that is half built.
        if (HasFatalFailure()) return;
        launch(kThreeMethods);
        LocalDataManage* store = LocalDataManage::GetIntance();
        store->InitLocalDictionary();
        // Each value tells its talent and its column: talent 2 gets 21.9, 22, 23 and 24. The .9 in
        // the first column separates cutting from rounding, as 21.9 must show as 21 and not 22.
        for (int talent = 1; talent <= 4; ++talent) {
            auto* key = new BuildKey();
            key->id = talent;
            store->AddProperty(key, {{5304, talent * 10 + 1.9f},
                                     {5305, talent * 10 + 2.0f},
                                     {5306, talent * 10 + 3.0f},
                                     {5307, talent * 10 + 4.0f}});
        }
        GeneralDataManage::GetIntance()->SetPlayID(kPlayerId);
    }

    // The screen as the controller shows it.
    CreateCharactros* open() {
        // A test that needs another market launches it before this call. The records are cleared
        // after the screen is added, so shell calls and sounds made while opening are not counted.
        CreateCharactros* screen = CreateCharactros::create();
        screens()->AddLayerToCurScene(screen, 99, kTagCreateCharactros);
        ShellRecorder::clear();
        engine::AudioEngine::shared()->clearCalls();
        return screen;
    }
    // The labels 0 to 3 follow the properties 5304 to 5307 in that order.
    std::vector<std::string> attributes(CreateCharactros* screen) const {
        std::vector<std::string> texts;
        for (int i = 0; i < 4; ++i)
            texts.push_back(screen->getAttributeLabel(i)->getString());
        return texts;
    }
    // Returns every shown icon instead of the first, so that an old icon left visible beside the
    // new one fails the comparison.
    std::vector<int> visibleIcons(CreateCharactros* screen) const {
        std::vector<int> shown;
        for (int talent = 1; talent <= 4; ++talent)
            if (screen->getTalentIcon(talent)->isVisible()) shown.push_back(talent);
        return shown;
    }
    // Taps the name field (attaching it), types the name and presses done.
    void typeAndSend(CreateCharactros* screen, const std::string& name) {
        // Emptied first so that the typed text is not joined to the default name.
        screen->getNameField()->setString("");
        // The field's position is in the panel's space while a tap takes a world point, hence the
        // conversion.
        driver->tap(screen->getPanel()->convertToWorldSpace(screen->getNameField()->getPosition()));
        // A failure here leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(screen->getNameField()->isAttachedWithIME());
        engine::FakeKeyboard::shared()->type(name);
        // Gives the panel time to finish moving up for the keyboard before the done button is
        // pressed.
        driver->runFor(0.3);
        press(screen->getDoneButton());
    }
    static bool busy() { return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator(); }
};

TEST_F(CreateCharactrosTest, OpensWithHeadFiveTalentTwoAndTheDefaultName) {
    CreateCharactros* screen = open();
    EXPECT_EQ(scene->getChildByTag(kTagCreateCharactros), screen);
    EXPECT_EQ(screen->getHeadIndex(), 5);
    EXPECT_EQ(screen->getTalentIndex(), 2);
    EXPECT_EQ(screen->getHeadPicture()->getResourceName(), "EP5.jpg");
    EXPECT_EQ(visibleIcons(screen), std::vector<int>{2});
    EXPECT_EQ(screen->getTalentIcon(2)->getResourceName(), "tanlent_defend.png");
    EXPECT_EQ(screen->getTalentNameLabel()->getString(), "Stonewall");
    EXPECT_EQ(screen->getDescriptionLabel()->getString(), "Stonewall");
    EXPECT_EQ(attributes(screen), (std::vector<std::string>{"21", "22", "23", "24"})) << "values cut toward zero";
    EXPECT_EQ(screen->getNameField()->getString(), "m4321");
    // Head 5 and talent 2 both lie inside their ranges, 1 to 18 and 1 to 4, so no arrow is hidden
    // at the start.
    for (bool next : {false, true}) {
        EXPECT_TRUE(screen->getHeadArrow(next)->isVisible());
        EXPECT_TRUE(screen->getTalentArrow(next)->isVisible());
    }
    EXPECT_EQ(screen->getHeadArrow(false)->getTag(), 0);
    EXPECT_EQ(screen->getHeadArrow(false)->getPosition(), Point(105, 180));
    EXPECT_EQ(screen->getHeadArrow(true)->getPosition(), Point(197, 180));
    EXPECT_EQ(screen->getTalentArrow(false)->getPosition(), Point(105, 105));
    EXPECT_EQ(screen->getTalentArrow(true)->getPosition(), Point(197, 105));
    EXPECT_EQ(screen->getDoneButton()->getPosition(), Point(310, 85));
    EXPECT_EQ(screen->getPanel()->getContentSize(), engine::Size(480, 320));
    EXPECT_EQ(screen->getPanel()->getPosition(), Point(win.width / 2, win.height / 2));

    engine::LabelTTF* description = screen->getDescriptionLabel();
    engine::ScrollView* view = screen->getDescriptionView();
    const float height = description->getContentSize().height;
    EXPECT_EQ(description->getPosition(), Point(0, height));
    EXPECT_EQ(view->getViewSize(), engine::Size(140, 45));
    EXPECT_EQ(view->getPosition(), Point(235, 168));
    // The offset depends on the text's height. A text 100 high in the view of 45 gets the offset
    // -55, so it reaches from -55 to 45 and its top edge meets the top of the view.
    EXPECT_EQ(view->getContentOffset(), Point(0, 45 - height)) << "the top of the text shows";
    expectTargeted(screen, -128, true);
    EXPECT_EQ(alertText(), "") << "no Facebook prompt in this channel";
}

// Walks both selectors to their two ends. The counts come from the starting values: 13 steps take
// head 5 to 18, then 1 and 16 steps back reach 1; 2 steps take talent 2 to 4, and 3 steps back
// reach 1.
TEST_F(CreateCharactrosTest, ArrowsStopAtTheEndsAndHideTheArrowThere) {
    CreateCharactros* screen = open();
    CCMenuItemButton* nextHead = screen->getHeadArrow(true);
    CCMenuItemButton* previousHead = screen->getHeadArrow(false);
    for (int i = 0; i < 13; ++i)
        press(nextHead);
    EXPECT_EQ(screen->getHeadIndex(), 18);
    EXPECT_EQ(screen->getHeadPicture()->getResourceName(), "EP18.jpg");
    EXPECT_FALSE(nextHead->isVisible());
    press(nextHead);
    EXPECT_EQ(screen->getHeadIndex(), 18) << "a hidden arrow takes no press";
    // Calls the handler directly, past the hidden button, to show that the handler keeps the limit
    // itself and does not rely on the arrow being hidden.
    screen->headArrowPressed(nextHead);
    EXPECT_EQ(screen->getHeadIndex(), 18) << "nothing past 18";
    EXPECT_FALSE(nextHead->isVisible());
    press(previousHead);
    EXPECT_EQ(screen->getHeadIndex(), 17);
    EXPECT_TRUE(nextHead->isVisible()) << "shown again after a step back";
    for (int i = 0; i < 16; ++i)
        press(previousHead);
    EXPECT_EQ(screen->getHeadIndex(), 1);
    EXPECT_EQ(screen->getHeadPicture()->getResourceName(), "EP1.jpg");
    EXPECT_FALSE(previousHead->isVisible());
    EXPECT_TRUE(nextHead->isVisible());

    CCMenuItemButton* nextTalent = screen->getTalentArrow(true);
    CCMenuItemButton* previousTalent = screen->getTalentArrow(false);
    press(nextTalent);
    press(nextTalent);
    EXPECT_EQ(screen->getTalentIndex(), 4);
    EXPECT_FALSE(nextTalent->isVisible());
    EXPECT_EQ(visibleIcons(screen), std::vector<int>{4});
    EXPECT_EQ(screen->getTalentNameLabel()->getString(), "Evenfield");
    EXPECT_EQ(attributes(screen), (std::vector<std::string>{"41", "42", "43", "44"}));
    for (int i = 0; i < 3; ++i)
        press(previousTalent);
    EXPECT_EQ(screen->getTalentIndex(), 1);
    EXPECT_FALSE(previousTalent->isVisible());
    EXPECT_TRUE(nextTalent->isVisible());
    EXPECT_EQ(visibleIcons(screen), std::vector<int>{1});
    EXPECT_EQ(screen->getDescriptionLabel()->getString(), "Ironhold");

    const std::vector<std::string> played = effects();
    // The sum is 36: thirteen presses forward, the direct call of the handler, one step back,
    // sixteen more, and five on the talent arrows. The press on the hidden arrow adds nothing,
    // while the direct call clicks although the index stays at 18.
    EXPECT_EQ(played.size(), 13u + 1u + 1u + 16u + 5u) << "every press of a shown arrow clicks";
    for (const std::string& effect : played)
        EXPECT_EQ(effect, "Sound_Android/click.ogg");
}

// The store is destroyed and set up again without rows, which drops those from SetUp. This has to
// happen before open(), because the attributes are looked up while the screen is being opened.
TEST_F(CreateCharactrosTest, AMissingConfigurationRowShowsZero) {
    LocalDataManage::DestoryIntance();
    LocalDataManage::GetIntance()->InitLocalDictionary();
    CreateCharactros* screen = open();
    EXPECT_EQ(attributes(screen), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_TRUE(log->contains("LocalDataManage Can't get this property_id= 5304"));
}

// Twenty letters are typed and the first sixteen are sent. One step each way makes the talent 3
// and the head 4, so the two bytes differ from the defaults and from each other, and a swapped
// order would show.
TEST_F(CreateCharactrosTest, TheNameGoesOutCutToSixteenBytesWithTalentAndHead) {
    CreateCharactros* screen = open();
    press(screen->getTalentArrow(true));
    press(screen->getHeadArrow(false));
    ShellRecorder::clear();
    typeAndSend(screen, "abcdefghijklmnopqrst");
    EXPECT_FALSE(screen->getNameField()->isAttachedWithIME()) << "done detaches the keyboard";
    EXPECT_TRUE(busy());
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4114/3");
    EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayerId));
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteString("abcdefghijklmnop");
                  m.WriteByte(3);
                  m.WriteByte(4);
              }));
    EXPECT_TRUE(log->contains("abcdefghijklmnop"));
    EXPECT_EQ(alertText(), "");
}

// Each character takes three bytes in UTF-8, so sixteen bytes would hold five of them and one
// stray byte of the sixth. The name goes out as 15 bytes instead, followed by the untouched talent
// 2 and head 5.
TEST_F(CreateCharactrosTest, ACutInsideACharacterMovesBackToItsStart) {
    CreateCharactros* screen = open();
    typeAndSend(screen, "一二三四五六"); // 18 bytes; the 16th falls inside the sixth character
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteString("一二三四五");
                  m.WriteByte(2);
                  m.WriteByte(5);
              }));
}

TEST_F(CreateCharactrosTest, RefusedNamesGiveTheirAlertAndEmptyTheField) {
    struct Case {
        const char* name;
        const char* alert;
    };
    // The empty name has an alert of its own; the other rows share one. A blank inside a name is
    // no reason for refusal by itself, as "good name" passes, so "bad word" covers a different
    // check from the rows that begin with a blank.
    const Case cases[] = {
        {"", "输入名称不能为空"},
        {" lead", "输入名字包含非法字符"},
        {"   ", "输入名字包含非法字符"},
        {"bad word", "输入名字包含非法字符"},
        {"xBADWORDx", "输入名字包含非法字符"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new screen, so the field and the selection start from their defaults.
        CreateCharactros* screen = open();
        typeAndSend(screen, c.name);
        EXPECT_EQ(alertText(), c.alert);
        ASSERT_NE(CustomAlertLayer::sharedInstance(), nullptr);
        EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirm);
        EXPECT_EQ(screen->getNameField()->getString(), "");
        // The record of commands is not cleared between rows, so this also holds for the rows
        // before.
        EXPECT_TRUE(testing_support::sentCommands().empty());
        EXPECT_FALSE(busy());
        // The alert and the screen are both closed before the next row; otherwise that row could
        // read this row's alert text or find two screens under one tag.
        CustomAlertLayer::sharedInstance()->closeButtonCallBack(nullptr);
        screens()->closeLayer(screen, true);
    }
}

// The counterpart of the refused names: a blank that does not lead is sent with the name.
TEST_F(CreateCharactrosTest, ABlankInsideANameIsAllowed) {
    CreateCharactros* screen = open();
    typeAndSend(screen, "good name");
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(testing_support::sentCommandNames(), std::vector<std::string>{"4114/3"});
}

// The limit lies between 5.9 and 6 points and holds in both directions: a move of 5.9 still
// focuses the field, a move of 6 does not.
TEST_F(CreateCharactrosTest, ATapMovingFivePointsFocusesTheFieldAndSixIsADrag) {
    CreateCharactros* screen = open();
    engine::TextFieldTTF* field = screen->getNameField();
    // Worked out once, with the panel at rest, and used for every row.
    const Point onField = screen->getPanel()->convertToWorldSpace(field->getPosition());
    struct Case {
        float dx, dy;
        bool tap;
    };
    const Case cases[] = {{5, 0, true}, {0, -5, true}, {6, 0, false}, {0, 6, false}, {-6, 2, false}, {5.9f, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // Each row has to start without focus, and the wait lets a lifted panel return to the
        // place for which onField was worked out.
        field->detachWithIME();
        driver->runFor(0.4);
        touchAndMove(onField, c.dx, c.dy);
        EXPECT_EQ(field->isAttachedWithIME(), c.tap);
    }
    // This relies on the last row of the table being a tap, which leaves the keyboard attached and
    // the panel on its way up. A drag added at the end would break the check below.
    driver->runFor(0.3);
    EXPECT_EQ(screen->getPanel()->getPosition(), Point(win.width / 2, win.height - 50)) << "lifted over the keyboard";
    driver->tap(Point(20, 20));
    EXPECT_FALSE(field->isAttachedWithIME()) << "a tap elsewhere detaches";
    driver->runFor(0.3);
    EXPECT_EQ(screen->getPanel()->getPosition(), Point(win.width / 2, win.height / 2));
}

// Launches 503, a market that shows the prompt, in place of the one from SetUp. Cancelling must
// close the alert without the shell call that OK makes.
TEST_F(CreateCharactrosTest, CancellingTheFacebookPromptOpensNothing) {
    launch(503);
    open();
    CustomAlertLayer::sharedInstance()->BtnCancelAction(nullptr);
    EXPECT_EQ(alertText(), "");
    EXPECT_TRUE(ShellRecorder::callsOf("OpenFbLoginViewToBindAccount").empty());
}

// The screen is gone straight after the call, with no time run in between, unlike a popup that
// slides out.
TEST_F(CreateCharactrosTest, RemoveLayerClicksAndCloses) {
    CreateCharactros* screen = open();
    screen->removeLayer();
    EXPECT_EQ(scene->getChildByTag(kTagCreateCharactros), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"Sound_Android/click.ogg"});
}

// One market number for launch(), with whether the two background pictures and the Facebook prompt
// are expected there.
struct ChannelCase {
    int market;
    bool pictures;
    bool prompt;
};

// Takes over the whole setup and the helpers; the interface only adds GetParam(). SetUp has
// therefore already launched once when the test launches its own market.
class CreateCharactrosChannel : public CreateCharactrosTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(CreateCharactrosChannel, PicturesAndTheFacebookPrompt) {
    launch(GetParam().market);
    CreateCharactros* screen = open();
    // The background is expected as the screen's first child, and its children are read as sprites
    // in their order in the list.
    engine::Node* background = screen->getChildren()->at<engine::Node>(0);
    std::vector<std::string> pictures;
    for (unsigned int i = 0; i < background->getChildrenCount(); ++i)
        pictures.push_back(background->getChildren()->at<engine::Sprite>(i)->getResourceName());
    if (GetParam().pictures) {
        // Fatal on purpose, since the lines below take children 0 and 1, which must exist.
        ASSERT_EQ(pictures, (std::vector<std::string>{"knight1.png", "dragon1.png"}));
        const engine::Size size = background->getContentSize();
        EXPECT_EQ(background->getChildren()->at<engine::Node>(0)->getPosition(),
                  Point(size.width / 2 - 25, size.height / 2 + 20));
        EXPECT_EQ(background->getChildren()->at<engine::Node>(1)->getPosition(), Point(0, size.height / 2 - 39));
    } else {
        EXPECT_TRUE(pictures.empty());
    }
    // Markets without a prompt end here, because the rest works on an alert that has to be open.
    if (!GetParam().prompt) {
        EXPECT_EQ(alertText(), "");
        return;
    }
    EXPECT_EQ(alertText(), "Would you like to connect with your Facebook to receive these rewards?");
    ASSERT_NE(CustomAlertLayer::sharedInstance(), nullptr);
    EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirmCancel);
    CustomAlertLayer::sharedInstance()->BtnOKAction(nullptr);
    // The whole record is compared. It was cleared in open(), so the single line can only come
    // from pressing OK.
    EXPECT_EQ(ShellRecorder::lines(), std::vector<std::string>{"OpenFbLoginViewToBindAccount(7)"});
}

// Market 522 has the pictures but no prompt, which shows that the two do not depend on one switch.
// Market 0 has neither.
INSTANTIATE_TEST_SUITE_P(Channels, CreateCharactrosChannel,
                         ::testing::Values(ChannelCase{503, true, true}, ChannelCase{524, true, true},
                                           ChannelCase{522, true, false}, ChannelCase{0, false, false}));

} // namespace
