/*
 * Drives the e-mail login form and the registration form inside a running scene and checks what
 * the player sees, what reaches the shell and what is saved. The fixture selects one server, which
 * gives a passed check its connection and a remembered login its key. A test saves the entry
 * first, then opens the form with a helper that also clears the recorded sounds and shell calls,
 * then presses, taps or types and runs the clock past the slides. The alert, the busy indicator
 * and the login module are shared, so the table tests clean up after each row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/String.h"
#include "Engine/TextFieldTTF.h"
#include "Engine/Utf8Text.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/LoginInputView.h"
#include "GameFramework/GameLayer/LoginLayer/RegisterView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Platform/Android/JniMethodLookup.h"
#include "Tests/GameFramework/GameLayer/LoginLayer/LoginScreenFixture.h"
#include "Tests/Support/ShellClassSwap.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/ShellSocketThread.h"

using namespace login_test;
using engine::Point;
using testing_support::ShellClassSwap;
using testing_support::ShellRecorder;
using testing_support::ShellSocketThread;

namespace {

const std::string kMail25 = "abcdefghijklmnopq@mail.cn"; // 25 bytes
// One letter more than the address above: 18 letters and the 8 bytes of "@mail.cn" make 26, the
// first length that both forms refuse.
const std::string kMail26 = "abcdefghijklmnopqr@mail.cn";

class LoginFormsTest : public LoginScreenFixture {
protected:
    void SetUp() override {
        LoginScreenFixture::SetUp();
        // A fatal failure in the base SetUp ends only that function, so without this check the
        // launch below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        launch(kOneMethod);
        // The selected server decides both the target of a connect call and the key under which a
        // remembered login is found, so it must be selected before a form opens.
        LoginNetModule::getSharedInstance()->SelectServer(serverRecord("1", "One", "10.0.0.1", "8000", "0"));
    }
    static LoginNetModule* module() { return LoginNetModule::getSharedInstance(); }
    // The remembered login of server 1 at 10.0.0.1.
    static void remember(const char* save, const char* user, const std::string& storedPassword) {
        // The password is stored as given, so callers pass it through ProtectPassword()
        // themselves; that lets a row store an empty or unreadable text as well.
        engine::Dictionary* entry =
            textDictionary({{"SavePasswd", save}, {"UserName", user}, {"Passwd", storedPassword}});
        engine::Dictionary* logins = engine::Dictionary::create();
        logins->setObject(entry, "1--10.0.0.1");
        // This replaces the whole "loginInfo" dictionary, so an entry left by an earlier row of
        // the same test is gone.
        GameRecordModule::SharedIntance()->getGameSettings()->setObject(logins, "loginInfo");
    }
    // Call remember() before this, because the saved login is read while the form opens. The 0.4 s
    // outlast the 0.3 s slide, so touches find the form at rest, and the clearing afterwards
    // leaves only the sounds and shell calls of the test's own steps.
    LoginInputView* openLoginForm() {
        LoginInputView* form = LoginInputView::create();
        form->setTag(kTagLoginInputView);
        // The -1 leaves the tag set above in place: tests still find the form under
        // kTagLoginInputView.
        screens()->AddLayerToCurScene(form, 5, -1);
        driver->runFor(0.4);
        engine::AudioEngine::shared()->clearCalls();
        ShellRecorder::clear();
        return form;
    }
    // Opens the registration form on its own, with no login form behind it. Tests of the way back
    // to the login form press that form's register button instead.
    RegisterView* openRegisterForm() {
        RegisterView* form = RegisterView::creatRegisterView(nullptr, nullptr);
        screens()->AddLayerToCurScene(form, 3, -1);
        driver->runFor(0.5);
        engine::AudioEngine::shared()->clearCalls();
        ShellRecorder::clear();
        return form;
    }
    // The field's centre in GL points.
    static Point onField(engine::TextFieldTTF* field) {
        const engine::Rect rect = LoginInputView::getRect(field);
        // The rectangle is in the space of the field's parent, so the parent does the conversion;
        // converting through the field itself would add the field's offset a second time.
        return field->getParent()->convertToWorldSpace(Point(rect.getMidX(), rect.getMidY()));
    }
    void closeAlert() {
        // Does nothing when no alert is open, so rows that pass the checks can call it too.
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->closeButtonCallBack(nullptr);
    }
    // Looks at the shell calls recorded since the last clear, so it tells whether a connection was
    // asked for, not whether one was established.
    static bool connected() { return !ShellRecorder::callsOf("connect").empty(); }
    static bool busy() { return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator(); }
};

struct CheckCase {
    const char* what;
    std::string account;
    std::string password;
    // The answer the shell is told to give for the address. It is not worked out from the account,
    // so a row can combine a well-formed text with a refusal, as "long and no address" does.
    bool isMail;
    const char* alert; // null: the login goes out
};

TEST_F(LoginFormsTest, TheLoginFormChecksItsTextsInOrder) {
    // Rows with two faults show which check wins. An empty password beats a refused address
    // ("nobody" with ""), and a refused address beats both the length and the blank (26 bytes with
    // "se cret"). Each fault also has a row of its own. No row sets the length against a forbidden
    // character, so the order of those two is left open here.
    const CheckCase cases[] = {
        {"25 bytes", kMail25, "secret", true, nullptr},
        {"26 bytes", kMail26, "secret", true, "账号必须是0到26位的数字和字符组合"},
        {"a space inside", "a@b.cn", "se cret", true, "密码包含非法字符，请重新输入!"},
        {"a tab at the end", "a@b.cn", "secret\t", true, "密码包含非法字符，请重新输入!"},
        {"other characters", "a@b.cn", "s!#$%^&*()_+é", true, nullptr},
        {"no password", "a@b.cn", "", true, "密码不能为空"},
        {"no address, no password", "nobody", "", false, "密码不能为空"},
        {"no address", "nobody", "secret", false, "邮箱格式有误"},
        {"long and no address", kMail26, "se cret", false, "邮箱格式有误"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        LoginInputView* form = openLoginForm();
        // Must follow openLoginForm(), which clears the recorder.
        ShellRecorder::answer("checkMailRegex", c.isMail ? "true" : "false");
        form->getAccountField()->setString(c.account);
        form->getPasswordField()->setString(c.password);
        press(form->getLoginButton());
        // The address is put to the shell once in every row, even when the alert is about the
        // password. A change that returns early on an empty password would break this count.
        EXPECT_EQ(ShellRecorder::callsOf("checkMailRegex").size(), 1u);
        if (c.alert) {
            EXPECT_EQ(alertText(), c.alert);
            ASSERT_NE(CustomAlertLayer::sharedInstance(), nullptr);
            EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirm);
            EXPECT_FALSE(connected());
        } else {
            EXPECT_EQ(alertText(), "");
            EXPECT_EQ(ShellRecorder::callsOf("connect").size(), 1u);
            // The port was given as the text "8000" in the server record and has to reach the
            // shell as a number.
            EXPECT_EQ(ShellRecorder::callsOf("connect")[0].line, "connect(\"10.0.0.1\", 8000)");
            EXPECT_EQ(module()->GetUserName(), c.account);
            EXPECT_EQ(module()->GetLoginType(), 3);
            EXPECT_EQ(module()->getConnectPurpose(), LoginNetModule::PURPOSE_LOGIN);
            EXPECT_EQ(scene->getChildByTag(kTagLoginInputView), form) << "the form stays open";
        }
        EXPECT_EQ(form->getAccountField()->getString(), c.account) << "the texts stay as typed";
        EXPECT_EQ(form->getPasswordField()->getString(), c.password);
        // Looks at the first sound only, so the click must come before whatever else the press
        // sets off.
        EXPECT_EQ(effects().front(), "Sound_Android/click.ogg");
        // The alert and the indicator outlive the form. Left open, the alert of one row would be
        // read by alertText() in the next.
        closeAlert();
        CustomIndicator::sharedInstance()->StopRunning();
        form->removeFromParent();
    }
}

TEST_F(LoginFormsTest, TheLoginFormIsBuiltAboveTheWindowAndSlidesIn) {
    LoginInputView* form = LoginInputView::create();
    EXPECT_EQ(form->getContentSize(), engine::Size(314, 188));
    // The form starts with its centre at 1.6 window heights, so the slide has 1.1 window heights
    // to cover down to the middle.
    EXPECT_EQ(form->getPosition(), Point(win.width / 2, win.height * 1.6f));
    screens()->AddLayerToCurScene(form, 5, kTagLoginInputView);
    driver->runFor(0.3);
    EXPECT_EQ(form->getPosition(), Point(win.width / 2, win.height / 2));
    EXPECT_EQ(form->getAccountField()->getPlaceHolder(), "输入Email帐号");
    EXPECT_EQ(form->getPasswordField()->getPlaceHolder(), "输入密码");
    EXPECT_TRUE(form->getPasswordField()->isSecureTextEntry());
    EXPECT_FALSE(form->getAccountField()->isSecureTextEntry());
    // With the anchor at (1, 1) a position names the top right corner. The account field therefore
    // hangs down from y 138 and the password field from y 98, and both end at x 240.
    EXPECT_EQ(form->getAccountField()->getAnchorPoint(), Point(1, 1));
    EXPECT_EQ(form->getAccountField()->getPosition(), Point(240, 138));
    EXPECT_EQ(form->getPasswordField()->getPosition(), Point(240, 98));
    EXPECT_EQ(form->getRegisterButton()->getPosition(), Point(253, 47));
    EXPECT_EQ(form->getLoginButton()->getPosition(), Point(159, 47));
    EXPECT_EQ(form->getExitButton()->getPosition(), Point(64, 47));
    EXPECT_FALSE(form->isRemember());
    EXPECT_FALSE(form->getRememberToggle()->isSelected());
    EXPECT_EQ(form->getAccountField()->getString(), "");
    expectTargeted(form, -128, true);
}

TEST_F(LoginFormsTest, ARememberedLoginFillsTheFormAndKeepsItsStoredForm) {
    // The blank in the password is deliberate: the login check refuses it, yet a stored one must
    // still be filled in exactly. It also makes the text distinctive enough to search the log for.
    const std::string stored = ProtectPassword("pass word");
    remember("1", "me@b.cn", stored);
    LoginInputView* form = openLoginForm();
    EXPECT_TRUE(form->isRemember());
    EXPECT_TRUE(form->getRememberToggle()->isSelected());
    EXPECT_EQ(form->getAccountField()->getString(), "me@b.cn");
    EXPECT_EQ(form->getPasswordField()->getString(), "pass word");
    engine::Dictionary* entry = GameRecordModule::SharedIntance()
                                    ->getGameSettings()
                                    ->get<engine::Dictionary>("loginInfo")
                                    ->get<engine::Dictionary>("1--10.0.0.1");
    // Opening the form only reads the entry. Writing the opened text back would put the plain
    // password into the saved settings.
    EXPECT_EQ(entry->valueForKey("Passwd")->str(), stored) << "the saved value stays protected";
    EXPECT_FALSE(log->contains("pass word"));
}

// The development dictionary's text of the form's note that the remembered password cannot be filled in.
const char* const kRememberNote = "The remembered password cannot be read: type it again.";

// A remembered login whose password the form can or cannot fill in; the note says when it cannot, so that the
// ticked box does not promise a password that is not there.
struct FillCase {
    const char* what;
    const char* save;
    // A function and not a text, so the value is made when its row runs, at the moment remember()
    // is called.
    std::string (*stored)(); // the "Passwd" text
    bool keyStore;           // the shell's key store answers
    const char* filled;      // what the password field shows
    bool note;
};

TEST_F(LoginFormsTest, ARememberedPasswordThatCannotBeFilledInLeavesTheFieldEmptyWithANote) {
    const FillCase cases[] = {
        {"a password that opens", "1", [] { return ProtectPassword("pw"); }, true, "pw", false},
        {"a login that could not keep it", "1", [] { return std::string(); }, true, "", true},
        {"a text sealed under another key", "1", [] { return std::string(84, 'a'); }, true, "", true},
        {"the key store gives no key", "1", [] { return ProtectPassword("pw"); }, false, "", true},
        {"not remembered", "0", [] { return ProtectPassword("pw"); }, true, "", false},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The text is sealed here, before the key store is hidden, so in the "gives no key" row it
        // is a good text that merely cannot be opened.
        remember(c.save, "me@b.cn", c.stored());
        LoginInputView* form = nullptr;
        {
            // The inner block limits the swap to the opening of the form, the time when the
            // password is read. The checks below and the next row's ProtectPassword() run with the
            // key store back.
            ShellClassSwap swap;
            if (!c.keyStore) swap.hide(JNI_PASSWORD_KEY_STORE_CLASS);
            form = openLoginForm();
        }
        EXPECT_EQ(form->getPasswordField()->getString(), c.filled);
        // The box follows the saved choice and not the success of the filling: with "1" it stays
        // ticked over an empty password field, which is the state the note explains.
        EXPECT_EQ(form->getRememberToggle()->isSelected(), std::string(c.save) == "1") << "as the player chose";
        // An assertion, because the lines below use the note. It exists only when the login is
        // remembered and the password is missing; "not remembered" also shows an empty field but
        // gets no note.
        ASSERT_EQ(form->getRememberNote() != nullptr, c.note);
        if (c.note) {
            EXPECT_EQ(form->getRememberNote()->getString(), kRememberNote);
            EXPECT_EQ(form->getRememberNote()->getParent(), form);
            EXPECT_TRUE(form->getRememberNote()->isVisible());
            const engine::Rect at = form->getRememberNote()->boundingBox();
            // The account field's top edge is at y 138, so a lower edge of 150 or more leaves at
            // least 12 points between them. The other bounds are those of the 314 by 188 form.
            EXPECT_GE(at.getMinY(), 150) << "above the fields";
            EXPECT_LE(at.getMaxY(), 188) << "inside the form";
            EXPECT_GE(at.getMinX(), 0);
            EXPECT_LE(at.getMaxX(), 314);
        }
        form->removeFromParent();
    }
}

// A remembered password filled in, then the login while the key store gives no key: the record keeps its text
// only when the password sent is the one filled in, unchanged; one typed (even back to the same) saves nothing.
struct GlitchCase {
    const char* what;
    const char* typed; // typed into the password field after a tap on it; null: left alone
    // A row that replaces the whole password has to delete 17 characters, the length of
    // "Clear-Secret-Pa55"; changing that text means changing this number too.
    int takenBack;     // characters deleted before typing
    bool kept;
};

TEST_F(LoginFormsTest, ALoginDuringAKeyStoreGlitchKeepsOnlyThePasswordFilledInUnchanged) {
    const std::string secret = "Clear-Secret-Pa55";
    // The second row deletes the last "5" and types it again, so the field holds the same text as
    // in the first row and still loses the saved one. Whether the field was edited decides, not a
    // comparison of the texts.
    const GlitchCase cases[] = {
        {"the filled-in password, unchanged", nullptr, 0, true},
        {"a character taken back and typed again", "5", 1, false},
        {"a password changed elsewhere typed in its place", "Changed-Elsewhere-77", 17, false},
    };
    for (const GlitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string stored = ProtectPassword(secret);
        remember("1", "me@b.cn", stored);
        // The login screen a passed check leaves chose a server of its own list.
        module()->SelectServer(serverRecord("1", "One", "10.0.0.1", "8000", "0"));
        module()->SetRememberPassword(true);
        // The reference keeps the form alive through the login, which replaces screens; without it
        // the getParent() call at the end of the row could touch a freed form.
        engine::RefPtr<LoginInputView> form = openLoginForm();
        ASSERT_EQ(form->getPasswordField()->getString(), secret);
        if (c.typed) {
            // Typing goes to the field that holds the keyboard, so the tap has to attach it first;
            // the assertion stops the row if the keys would go nowhere.
            driver->tap(onField(form->getPasswordField()));
            ASSERT_TRUE(form->getPasswordField()->isAttachedWithIME());
            engine::FakeKeyboard::shared()->deleteBackward(c.takenBack);
            engine::FakeKeyboard::shared()->type(c.typed);
            engine::FakeKeyboard::shared()->close();
        }
        // Read before the press, while the field still shows what the login is about to send.
        const std::string sent = form->getPasswordField()->getString();
        ShellRecorder::answer("checkMailRegex", "true");
        {
            ShellClassSwap swap;
            // The key store is hidden only after the form has filled in the password, and it stays
            // hidden until the last message is handled, because the saving happens on the way
            // there. It is back when UnprotectPassword() is called below.
            swap.hide(JNI_PASSWORD_KEY_STORE_CLASS);
            press(form->getLoginButton());
            ASSERT_TRUE(connected()) << alertText();
            // Two connections are played in turn: the answer to the first leads to a second, and
            // the answer on that one completes the login. A tick after each event lets the module
            // handle it before the next arrives; leaving one out would deliver a message too
            // early.
            ShellSocketThread::socketConnected();
            tick();
            deliver(4097, 2, [](CommandMessage& m) {
                m.WriteByte(1);
                m.WriteInt(77);
                m.WriteString("gw");
                m.WriteInt(9001);
                m.WriteInt(1234);
                m.WriteString("");
                m.WriteString("");
            });
            tick();
            ShellSocketThread::socketConnected();
            tick();
            deliver(4100, 2, [](CommandMessage& m) { m.WriteUByte(1); });
            tick();
        }
        engine::Dictionary* entry = GameRecordModule::SharedIntance()
                                        ->getGameSettings()
                                        ->get<engine::Dictionary>("loginInfo")
                                        ->get<engine::Dictionary>("1--10.0.0.1");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->valueForKey("UserName")->str(), "me@b.cn");
        // When the password was edited, the entry survives with its user name and an empty
        // password. Keeping the old text instead would later fill in a password that was not the
        // one used.
        EXPECT_EQ(entry->valueForKey("Passwd")->str(), c.kept ? stored : "");
        if (c.kept) {
            EXPECT_EQ(UnprotectPassword(entry->valueForKey("Passwd")->str()), sent);
        }
        EXPECT_TRUE(log->contains(c.kept ? "the one saved before is kept" : "cannot be sealed now and is not saved"))
            << log->dump();
        // Going line by line makes a failure print the line that holds the password.
        for (const engine::LogLine& line : log->lines())
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        // The login screen the passed check left asks for its server list, which fails with an alert.
        driver->frames(3);
        closeAlert();
        CustomIndicator::sharedInstance()->StopRunning();
        if (form->getParent()) form->removeFromParent();
    }
}

// The entry does have the key, with the value "0". The user name and the password beside it are
// both usable, so empty fields here show that the flag alone holds them back.
TEST_F(LoginFormsTest, AnEntryWithoutSavePasswdLeavesTheFormEmpty) {
    remember("0", "me@b.cn", ProtectPassword("pw"));
    LoginInputView* form = openLoginForm();
    EXPECT_FALSE(form->isRemember());
    EXPECT_EQ(form->getAccountField()->getString(), "");
    EXPECT_EQ(form->getPasswordField()->getString(), "");
}

TEST_F(LoginFormsTest, TheRememberTogglePassesTrueThenFalse) {
    LoginInputView* form = openLoginForm();
    // Starts from a known false, so the first press has to turn the flag on and the second to turn
    // it off; the module keeps its flag between forms.
    module()->SetRememberPassword(false);
    press(form->getRememberToggle());
    EXPECT_TRUE(module()->GetRememberPassword());
    EXPECT_TRUE(form->getRememberToggle()->isSelected());
    press(form->getRememberToggle());
    EXPECT_FALSE(module()->GetRememberPassword());
    EXPECT_FALSE(form->getRememberToggle()->isSelected()) << "unticked again";
    EXPECT_EQ(effects(), (std::vector<std::string>{"Sound_Android/click.ogg", "Sound_Android/click.ogg"}));
}

TEST_F(LoginFormsTest, TapsMoveTheKeyboardBetweenTheFieldsAndADragChangesNothing) {
    LoginInputView* form = openLoginForm();
    engine::TextFieldTTF* account = form->getAccountField();
    engine::TextFieldTTF* password = form->getPasswordField();
    // The move is measured on each axis separately: 5 across and 5 down is about 7 points in a
    // straight line and still counts as a tap. The two drags further down move one axis each, by 6
    // down and by 6 left.
    touchAndMove(onField(account), 5, -5);
    EXPECT_TRUE(account->isAttachedWithIME()) << "5 points is a tap";
    EXPECT_EQ(form->getActiveField(), account);
    driver->runFor(0.3);
    EXPECT_EQ(form->getPosition(), Point(win.width / 2, win.height / 2 + 70));
    engine::FakeKeyboard::shared()->type("me@b.cn");
    EXPECT_EQ(account->getString(), "me@b.cn");

    touchAndMove(onField(password), 0, 6);
    EXPECT_TRUE(account->isAttachedWithIME()) << "6 points is a drag";
    touchAndMove(onField(password), -6, 0);
    EXPECT_TRUE(account->isAttachedWithIME());

    driver->tap(onField(password));
    EXPECT_TRUE(password->isAttachedWithIME());
    EXPECT_EQ(form->getActiveField(), password);
    engine::FakeKeyboard::shared()->type("pw");
    EXPECT_EQ(password->getString(), "pw");
    driver->runFor(0.3);
    // Passing the keyboard from one field to the other leaves the lift at 70. A lift added to the
    // current position would give 140.
    EXPECT_EQ(form->getPosition(), Point(win.width / 2, win.height / 2 + 70));

    // The point lies inside the form but right of x 240, where both fields end.
    driver->tap(form->convertToWorldSpace(Point(300, 20)));
    EXPECT_FALSE(password->isAttachedWithIME()) << "a tap elsewhere on the form only detaches";
    EXPECT_FALSE(account->isAttachedWithIME());
    EXPECT_EQ(form->getActiveField(), nullptr);
    driver->runFor(0.3);
    EXPECT_EQ(form->getPosition(), Point(win.width / 2, win.height / 2));
}

TEST_F(LoginFormsTest, TheAccountFieldHoldsTheLongestAddressTheShellTakesAndAPasteKeepsTheFramesComing) {
    std::string paste; // a megabyte of one- and three-byte characters
    // Each round adds 4 bytes and 2 characters, so the text ends at exactly 1048576 bytes and
    // 524288 characters.
    while (paste.size() < (1u << 20))
        paste += "a例";
    // 254 characters are 127 pairs of 4 bytes, 508 bytes in all, so a bound counted in bytes would
    // cut the address at half that length.
    const std::string longest = engine::Utf8Text::firstCodePoints(paste, LoginInputView::kAccountMaxLength);
    ASSERT_EQ(LoginInputView::kAccountMaxLength, 254);
    ASSERT_EQ(longest.size(), 127u + 127u * 3) << "254 characters, not bytes";

    // 1200 bytes hold 600 characters, well over the bound, and the cut falls between two pairs, so
    // no character is split.
    const std::string rememberedName = paste.substr(0, 300 * 4);
    remember("1", rememberedName.c_str(), ProtectPassword("pw"));
    LoginInputView* form = openLoginForm();
    engine::TextFieldTTF* account = form->getAccountField();
    engine::TextFieldTTF* password = form->getPasswordField();
    EXPECT_EQ(account->getString(), longest) << "a remembered name is held to the bound too";

    account->setString("");
    password->setString("");
    driver->tap(onField(account));
    ASSERT_TRUE(account->isAttachedWithIME());
    const unsigned int frames = engine::Director::shared()->getTotalFrames();
    engine::FakeKeyboard::shared()->type(paste);
    EXPECT_EQ(account->getString(), longest);
    // The qualified call skips any override and reads the text held by the label base, so the
    // bound must hold there as well as in the field's own text.
    EXPECT_EQ(account->LabelTTF::getString(), longest);
    engine::FakeKeyboard::shared()->type("b");
    EXPECT_EQ(account->getString(), longest) << "a full field takes no more";

    driver->tap(onField(password));
    ASSERT_TRUE(password->isAttachedWithIME());
    engine::FakeKeyboard::shared()->type(paste);
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing two texts of a megabyte
    // each.
    EXPECT_TRUE(password->getString() == paste) << "the password has no bound of its own";
    EXPECT_EQ(password->getCharCount(), paste.size() / 4 * 2);
    driver->frame();
    // The count was taken before the first paste, so the pastes, the extra key and the second tap
    // together may add nothing; the one frame is the call above. A paste fed in one character per
    // frame would fail here.
    EXPECT_EQ(engine::Director::shared()->getTotalFrames(), frames + 1) << "the pastes took no frames of their own";
}

TEST_F(LoginFormsTest, RegisterHidesTheFormAndTheRegistrationFormBringsItBack) {
    LoginInputView* form = openLoginForm();
    const unsigned int before = scene->getChildrenCount();
    press(form->getRegisterButton());
    driver->runFor(0.3);
    // The hidden form waits at two window heights and stays in the scene, which is why the child
    // count grows by one and does not stay level.
    EXPECT_EQ(form->getPosition(), Point(win.width / 2, win.height * 2));
    ASSERT_EQ(scene->getChildrenCount(), before + 1);
    RegisterView* registration = nullptr;
    // The registration form carries the tag -1, so it is found by its type.
    for (unsigned int i = 0; i < scene->getChildrenCount(); ++i)
        if (auto* r = dynamic_cast<RegisterView*>(scene->getChildren()->at<engine::Node>(i))) registration = r;
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->getZOrder(), 5) << "at the e-mail form's z-order, above its own 3";
    EXPECT_EQ(registration->getTag(), -1);
    driver->runFor(0.2);
    EXPECT_EQ(registration->getPosition(), Point(win.width / 2, win.height / 2));

    press(registration->getCancelButton());
    // The two runs straddle the removal: at 0.4 s the login form is back while the registration
    // form is still a child, and at 0.7 s it is gone.
    driver->runFor(0.4);
    EXPECT_EQ(form->getPosition(), Point(win.width / 2, win.height / 2)) << "back in 0.4 s";
    EXPECT_TRUE(form->isTouchEnabled());
    EXPECT_EQ(registration->getParent(), scene) << "removed only after 0.6 s";
    driver->runFor(0.3);
    EXPECT_EQ(scene->getChildrenCount(), before);
}

TEST_F(LoginFormsTest, ExitSlidesTheFormOutAndRemovesIt) {
    LoginInputView* form = openLoginForm();
    press(form->getExitButton());
    driver->runFor(0.4);
    EXPECT_EQ(form->getPosition(), Point(win.width / 2, win.height * 1.6f));
    // Sliding out and removal are separate steps: after 0.4 s the form is above the window yet
    // still in the scene, and by 0.85 s it has been removed.
    EXPECT_EQ(scene->getChildByTag(kTagLoginInputView), form);
    driver->runFor(0.45);
    EXPECT_EQ(scene->getChildByTag(kTagLoginInputView), nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"Sound_Android/click.ogg"});
}

struct RegisterCase {
    const char* what;
    std::string email;
    std::string password;
    std::string confirmation;
    // As in the login table, this is the shell's prepared answer and not a property of the text.
    bool isMail;
    const char* alert; // null: the registration goes out
};

TEST_F(LoginFormsTest, TheRegistrationFormChecksItsTextsInOrder) {
    // Two rows hold two faults: an empty password beside "pw", and "pw" beside an empty
    // confirmation. Both give the alert for an empty password, so the emptiness checks come before
    // the comparison. The text for forbidden characters has an ASCII comma here and a full-width
    // one in the login form, and the match is exact.
    const RegisterCase cases[] = {
        {"25 bytes", kMail25, "Zq7secret", "Zq7secret", true, nullptr},
        {"26 bytes", kMail26, "pw", "pw", true, "账号必须是0到26位的数字和字符组合"},
        {"no password", "a@b.cn", "", "pw", true, "密码不能为空"},
        {"no address", "nobody", "pw", "pw", false, "邮箱格式有误"},
        {"a blank even when confirmed", "a@b.cn", "p w", "p w", true, "密码包含非法字符,请重新输入!"},
        {"a tab", "a@b.cn", "pw\t", "pw\t", true, "密码包含非法字符,请重新输入!"},
        {"no confirmation", "a@b.cn", "pw", "", true, "密码不能为空"},
        {"two passwords", "a@b.cn", "pw", "pw2", true, "请检查密码是否一致"},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(c.what);
        RegisterView* form = openRegisterForm();
        ShellRecorder::answer("checkMailRegex", c.isMail ? "true" : "false");
        form->getEmailField()->setString(c.email);
        form->getPasswordField()->setString(c.password);
        form->getConfirmField()->setString(c.confirmation);
        press(form->getOKButton());
        if (c.alert) {
            EXPECT_EQ(alertText(), c.alert);
            EXPECT_FALSE(connected());
            EXPECT_FALSE(busy());
        } else {
            EXPECT_EQ(alertText(), "");
            EXPECT_EQ(ShellRecorder::callsOf("connect").size(), 1u);
            EXPECT_EQ(module()->GetUserName(), c.email);
            EXPECT_EQ(module()->GetLoginType(), 3);
            // A login and a registration open the same kind of connection, and the login type is 3
            // for both. The purpose tells the module which request to send once connected.
            EXPECT_EQ(module()->getConnectPurpose(), LoginNetModule::PURPOSE_REGISTER)
                << "the connection sends the registration";
            const std::vector<CmdHandleDelegate*>& modules = SocketManage::Instance()->getDelegates();
            EXPECT_NE(std::find(modules.begin(), modules.end(), module()), modules.end()) << "registered";
            EXPECT_TRUE(busy());
            EXPECT_EQ(form->getParent(), scene) << "the form stays for another try";
        }
        EXPECT_TRUE(log->contains("account=" + c.email));
        // The first row uses a password of its own because a search for "pw" could hit unrelated
        // log text.
        EXPECT_FALSE(log->contains("Zq7secret")) << "no password is logged";
        EXPECT_EQ(form->getEmailField()->getString(), c.email);
        closeAlert();
        CustomIndicator::sharedInstance()->StopRunning();
        form->removeFromParent();
    }
}

TEST_F(LoginFormsTest, FocusingTheConfirmationLiftsTheFormByEightyTheOthersByFifty) {
    RegisterView* form = openRegisterForm();
    EXPECT_TRUE(form->getPasswordField()->isSecureTextEntry());
    EXPECT_TRUE(form->getConfirmField()->isSecureTextEntry());
    struct Case {
        engine::TextFieldTTF* field;
        float lift;
    };
    // The confirmation stands between the two others, so the offset has to go from 50 to 80 and
    // back to 50. Each lift counts from the window's middle; adding them up would give 50, 130 and
    // 180.
    const Case cases[] = {{form->getEmailField(), 50}, {form->getConfirmField(), 80}, {form->getPasswordField(), 50}};
    for (const Case& c : cases) {
        driver->tap(onField(c.field));
        EXPECT_TRUE(c.field->isAttachedWithIME());
        EXPECT_EQ(form->getAttachedField(), c.field);
        driver->runFor(0.3);
        EXPECT_EQ(form->getPosition(), Point(win.width / 2, win.height / 2 + c.lift));
    }
    touchAndMove(onField(form->getEmailField()), 6, 0);
    EXPECT_TRUE(form->getPasswordField()->isAttachedWithIME()) << "a drag changes no focus";
    // Again a point on the form beside the fields: it takes the keyboard away, and the form
    // returns to the middle.
    driver->tap(form->convertToWorldSpace(Point(300, 180)));
    EXPECT_EQ(form->getAttachedField(), nullptr);
    EXPECT_FALSE(form->getPasswordField()->isAttachedWithIME());
    driver->runFor(0.3);
    EXPECT_EQ(form->getPosition(), Point(win.width / 2, win.height / 2));
}

TEST_F(LoginFormsTest, AFocusDuringCancelDoesNotKeepTheRegistrationForm) {
    LoginInputView* login = openLoginForm();
    press(login->getRegisterButton());
    driver->runFor(0.5);
    RegisterView* form = nullptr;
    for (unsigned int i = 0; i < scene->getChildrenCount(); ++i)
        if (auto* r = dynamic_cast<RegisterView*>(scene->getChildren()->at<engine::Node>(i))) form = r;
    ASSERT_NE(form, nullptr);
    // The removal would otherwise drop the last reference, and the getParent() check would read a
    // freed object. The release at the end balances this.
    form->retain();
    press(form->getCancelButton());
    // The tap lands while the cancelled form is on its way out. Taking the focus normally starts a
    // move of the form, and that must not cancel the pending removal.
    driver->tap(onField(form->getEmailField()));
    driver->runFor(0.7);
    EXPECT_EQ(form->getParent(), nullptr) << "removed 0.6 s after cancel";
    form->release();
}

} // namespace
