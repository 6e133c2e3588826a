// The password dialog: its shape in each mode, the checks and requests of the login password and the security
// lock (with the lock's answer), the protected actions of mode 4, keyboard focus, and that neither password
// reaches the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Engine/ActionManager.h"
#include "Engine/Dictionary.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/IMEDispatcher.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TextFieldTTF.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/RC4Encrypt.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "GameFramework/GameClass/Modules/City/BuildStruct.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackItemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BSKsaleEquipView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/UpdatePasswd.h"
#include "Tests/GameFramework/GameLayer/LoginLayer/LoginScreenFixture.h"
#include "Tests/Support/ShellRecorder.h"

using namespace login_test;
using engine::Point;
using testing_support::bodyOf;
using testing_support::sentCommandNames;
using testing_support::sentCommands;

namespace {

// The session's player, expected as the target of a lock change and as the first number in a
// demolition's body.
constexpr int kPlayer = 501;
// Has to differ from every wrong entry in the tests, and is searched for in the log afterwards.
constexpr const char* kSaved = "secret1";
constexpr const char* kLock = "lock-123";
constexpr const char* kEmpty = "密码不能为空";
constexpr const char* kWrongOld = "原密码输入错误";
constexpr const char* kMismatch = "请检查密码是否一致";
constexpr const char* kLength = "新密码必须是6到20个字符";
// Shown for a wrong security lock and for the server's refusal of a login password. An old login
// password that fails the local comparison gets kWrongOld instead.
constexpr const char* kWrong = "密码输入有误,请检查";

// The cipher text arrives as an array that the caller must free, which the unique_ptr does. A null
// result becomes an empty string.
std::string wireForm(const std::string& text) {
    std::unique_ptr<char[]> cipher(RC4Encrypt::Encrypt(text.c_str()));
    return cipher ? cipher.get() : "";
}

// Every test starts with a chosen server, a known player and a sealed login password remembered
// for that server. Most then go through show(), fill() and a button call, and look at the alert,
// the sent commands and whether the dialog is still up.
class PasswordDialog : public LoginScreenFixture {
protected:
    void SetUp() override {
        LoginScreenFixture::SetUp();
        hub()->SetPlayID(kPlayer);
        engine::Dictionary* server = engine::Dictionary::create();
        server->setObject(engine::String::create("1"), "ID");
        server->setObject(engine::String::create("10.0.0.1"), "Ip");
        server->setObject(engine::String::create("9001"), "Port");
        LoginNetModule::getSharedInstance()->SelectServer(server);
        rememberPassword(ProtectPassword(kSaved));
    }
    static GeneralDataManage* hub() { return GeneralDataManage::GetIntance(); }
    static CStorageDataManage* storage() { return hub()->GetPlayStorageDataPointer(); }
    // The chosen server's entry of the saved logins, with the stored form of a password (none for null).
    static void rememberPassword(const char* stored) {
        engine::Dictionary* settings = GameRecordModule::SharedIntance()->getGameSettings();
        engine::Dictionary* logins = engine::Dictionary::create();
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create("a@b.c"), "UserName");
        // Null leaves the key out altogether, which is a different case from an empty stored text;
        // both are tested.
        if (stored) entry->setObject(engine::String::create(stored), "Passwd");
        logins->setObject(entry, "1--10.0.0.1");
        settings->setObject(logins, "loginInfo");
    }
    static void rememberPassword(const std::string& stored) { rememberPassword(stored.c_str()); }
    // The action is set after initData(), because initData() puts it back to 0. The recorder is
    // cleared last, so that what a test reads from it comes after the dialog was shown.
    UpdatePasswd* show(int mode, int action = 0) {
        dialog = UpdatePasswd::create();
        dialog->initData(mode);
        dialog->setCharIndex(action);
        screens()->AddLayerToCurScene(dialog, 2, kTagUpdatePasswd);
        testing_support::ShellRecorder::clear();
        return dialog;
    }
    // Writes to all three fields whatever the mode, hidden ones included, so a test can prove that
    // a hidden field's text is ignored.
    void fill(const std::string& old, const std::string& fresh, const std::string& confirmation) {
        dialog->getField(UpdatePasswd::kOldField)->setString(old);
        dialog->getField(UpdatePasswd::kNewField)->setString(fresh);
        dialog->getField(UpdatePasswd::kConfirmField)->setString(confirmation);
    }
    // The field, its key icon and its background.
    std::vector<engine::Node*> rowNodes(int row) const {
        return {dialog->getField(row), dialog->getKeyIcon(row), dialog->getFieldBackground(row)};
    }
    // Compares pointers without following them, since the dialog may already have been removed
    // when this is asked.
    bool shown() const { return screens()->GetUILayerByTag(kTagUpdatePasswd) == dialog; }
    void closeAlert() const {
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->closeButtonCallBack(nullptr);
    }
    // A module has to be among the socket's delegates to be handed the server's answer, so a
    // request without this would leave the player waiting.
    static bool registered(CmdHandleDelegate* module) {
        const auto& delegates = SocketManage::Instance()->getDelegates();
        return std::find(delegates.begin(), delegates.end(), module) != delegates.end();
    }
    // No indicator object counts as not busy, the same as one that has stopped.
    static bool busy() {
        CustomIndicator* indicator = CustomIndicator::sharedInstance();
        return indicator->getIndicator() && indicator->getIndicator()->isRunningIndicator();
    }

    UpdatePasswd* dialog = nullptr;
};

// What one mode must look like. The flags tell whether the old field, the confirmation field and
// the close button are visible; the new field has no flag because it is visible in all four modes.
struct Shape {
    int mode;
    const char* title; // null: hidden
    const char* hint;  // null: hidden
    bool old, confirmation, close;
    const char* newPlaceholder;
    const char* background;
    float buttonsY;
    Point hintAt;
};

// Checks the fixed geometry once in mode 1, then walks the modes twice on the same dialog, so that
// each mode is also entered from another one, including 1 after 4.
TEST_F(PasswordDialog, EachModeShapesTheDialog) {
    const Shape shapes[] = {
        {1, "修改登陆密码", nullptr, true, true, true, "输入新密码", "g_popupv.png", 105, {240, 192}},
        {2, "修改安全锁", nullptr, true, true, true, "输入新密码", "g_popupv.png", 105, {240, 192}},
        {3,
         "设置安全锁",
         "设置安全锁后,您在游戏中的财产将得到全面的保护",
         false,
         true,
         true,
         "输入新密码",
         "g_popupv.png",
         105,
         {240, 192}},
        {4, nullptr, "请输入2级安全锁密码", false, false, false, "输入密码", "al_alert.png", 130, {240, 185}},
    };
    show(1);
    EXPECT_EQ(dialog->getPosition(), Point(240, 160));
    EXPECT_EQ(dialog->getContentSize(), engine::Size(480, 320));
    expectTargeted(dialog, -128, true);
    EXPECT_EQ(dialog->getCloseButton()->getPosition(), Point(350, 240));
    EXPECT_EQ(dialog->getTitle()->getPosition(), Point(237, 230));
    // Rows lie 30 points apart, so the fields sit at y 183, 153 and so on downwards, with icon and
    // background keeping their offsets to the field.
    for (int row = 0; row < UpdatePasswd::kFieldCount; ++row) {
        SCOPED_TRACE(row);
        engine::TextFieldTTF* field = dialog->getField(row);
        EXPECT_EQ(field->getPosition(), Point(220, 183 - 30.0f * row));
        EXPECT_EQ(field->getContentSize(), engine::Size(150, 16));
        EXPECT_TRUE(field->isSecureTextEntry());
        EXPECT_EQ(field->getZOrder(), 2);
        EXPECT_EQ(dialog->getKeyIcon(row)->getPosition(), Point(340, 202 - 30.0f * row));
        EXPECT_EQ(dialog->getFieldBackground(row)->getPosition(), Point(220, 180 - 30.0f * row));
    }
    auto* menu = dynamic_cast<engine::Menu*>(dialog->getOkButton()->getParent());
    ASSERT_NE(menu, nullptr);
    // One below the dialog's own -128. The dialog swallows touches, so its buttons must be asked
    // before it or no press would reach them.
    EXPECT_EQ(menu->getHandlerPriority(), -129);
    EXPECT_EQ(menu->getZOrder(), 4);

    // Re-shaping a shown dialog for each mode in turn, then back: nothing of a former mode stays.
    for (int round = 0; round < 2; ++round)
        for (const Shape& s : shapes) {
            SCOPED_TRACE(s.mode);
            // Sets an action other than 0 on purpose; otherwise the check that initData() resets
            // it would prove nothing.
            dialog->setCharIndex(5);
            dialog->initData(s.mode);
            EXPECT_EQ(dialog->getMode(), s.mode);
            EXPECT_EQ(dialog->getCharIndex(), 0);
            EXPECT_EQ(dialog->getTitle()->isVisible(), s.title != nullptr);
            // A hidden label may keep any text, so the wording is compared only where it is shown.
            if (s.title) {
                EXPECT_EQ(dialog->getTitle()->getString(), s.title);
            }
            EXPECT_EQ(dialog->getHint()->isVisible(), s.hint != nullptr);
            if (s.hint) {
                EXPECT_EQ(dialog->getHint()->getString(), s.hint);
            }
            EXPECT_EQ(dialog->getHint()->getPosition(), s.hintAt);
            EXPECT_EQ(dialog->getCloseButton()->isVisible(), s.close);
            for (engine::Node* n : rowNodes(UpdatePasswd::kOldField))
                EXPECT_EQ(n->isVisible(), s.old);
            for (engine::Node* n : rowNodes(UpdatePasswd::kConfirmField))
                EXPECT_EQ(n->isVisible(), s.confirmation);
            EXPECT_TRUE(dialog->getField(1)->isVisible());
            EXPECT_EQ(dialog->getField(1)->getPlaceHolder(), s.newPlaceholder);
            if (s.confirmation) {
                EXPECT_EQ(dialog->getField(2)->getPlaceHolder(), "输入新密码");
            }
            EXPECT_EQ(dialog->getBackground()->getResourceName(), s.background);
            EXPECT_EQ(dialog->getBackground()->getPosition(), Point(240, 160));
            EXPECT_EQ(dialog->getOkButton()->getPosition(), Point(300, s.buttonsY));
            EXPECT_EQ(dialog->getCancelButton()->getPosition(), Point(180, s.buttonsY));
        }
    // Re-shaping works on the one dialog shown at the start and adds no further layer to the
    // scene.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// One filled-in form and its outcome, shared by the login password and the lock tests.
struct Check {
    const char* old;
    const char* fresh;
    const char* confirmation;
    const char* alert; // null: sent
};

// Covers each refusal with the other conditions met, and both edges of the length rule: 5 and 21
// characters are refused, 6 and 20 are sent.
TEST_F(PasswordDialog, TheLoginPasswordIsCheckedAgainstTheRememberedOneBeforeItIsSent) {
    // The table below keeps bare pointers into these strings, so they must live as long as it
    // does.
    const std::string six = "abcdef", twenty(20, 'x'), five = "abcde", long21(21, 'y');
    const Check checks[] = {
        {"", "abcdef", "abcdef", kEmpty},
        {"wrong", "abcdef", "abcdef", kWrongOld},
        {kSaved, "", "abcdef", kEmpty},
        {kSaved, "abcdef", "", kEmpty},
        {kSaved, "abcdef", "abcdeg", kMismatch},
        {kSaved, five.c_str(), five.c_str(), kLength},
        {kSaved, long21.c_str(), long21.c_str(), kLength},
        {kSaved, six.c_str(), six.c_str(), nullptr},
        {kSaved, twenty.c_str(), twenty.c_str(), nullptr},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(std::string(c.old) + " / " + c.fresh + " / " + c.confirmation);
        show(UpdatePasswd::kLoginPassword);
        fill(c.old, c.fresh, c.confirmation);
        dialog->OKBtnClick();
        if (c.alert) {
            EXPECT_EQ(alertText(), c.alert);
            EXPECT_TRUE(sentCommandNames().empty());
            EXPECT_TRUE(shown());
            EXPECT_EQ(dialog->getField(1)->getString(), c.fresh) << "the typed text stays";
            closeAlert();
            // Takes the refused dialog away, so the next round's show() does not add a second one
            // under the same tag.
            dialog->CancelBtnClick();
            continue;
        }
        EXPECT_EQ(alertText(), "");
        EXPECT_FALSE(shown());
        EXPECT_TRUE(registered(LoginNetModule::getSharedInstance()));
        const auto sent = sentCommands();
        // Exactly one command per accepted form; a double send would fail here.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), "4097/11");
        // The expected id comes from the login module and not from kPlayer, because this request
        // carries the login module's own player id.
        const int id = LoginNetModule::getSharedInstance()->getPlayerId();
        // Old and new password both travel in their enciphered form, in that order; the
        // confirmation is checked locally and not sent.
        EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) {
                      m.WriteInt(id);
                      m.WriteString(wireForm(c.old).c_str());
                      m.WriteString(wireForm(c.fresh).c_str());
                  }));
        EXPECT_TRUE(busy());
        // Stopped by hand since no answer comes in this test; left running, it would make the next
        // round's busy() true before anything was sent.
        CustomIndicator::sharedInstance()->StopRunning();
    }
    // Looks over the log of all rounds at once, refused and sent ones alike.
    EXPECT_FALSE(log->contains(kSaved));
    EXPECT_FALSE(log->contains("abcdef"));
}

TEST_F(PasswordDialog, WithoutARememberedPasswordTheServerDecides) {
    // No entry, an empty one, and a text that was never sealed. None of them gives a password to
    // compare with, so "whatever1" passes the local check and goes to the server.
    const char* const stored[] = {nullptr, "", "clear-text-not-sealed"};
    for (const char* form : stored) {
        SCOPED_TRACE(form ? form : "<no Passwd>");
        rememberPassword(form);
        show(UpdatePasswd::kLoginPassword);
        fill("whatever1", "abcdef", "abcdef");
        dialog->OKBtnClick();
        EXPECT_EQ(sentCommandNames(), std::vector<std::string>{"4097/11"});
        EXPECT_FALSE(shown());
    }
    // The server refuses the old password: its answer tells the player.
    deliver(4097, 12, [](CommandMessage& m) { m.WriteByte(0); });
    // The answer takes effect while the game ticks, so the alert and the stopped indicator can be
    // checked only afterwards.
    tick();
    EXPECT_EQ(alertText(), kWrong);
    EXPECT_FALSE(busy());
}

// The rows also pin down the order of the checks. An empty new lock with a filled confirmation is
// a mismatch, so equality comes before emptiness; a wrong old lock with five characters reports
// the length, so the old lock is compared after that. The login password differs: there the same
// half-empty form is reported as empty.
TEST_F(PasswordDialog, TheLockIsCheckedAgainstTheStoredOneAndSent) {
    storage()->setSellPassword(kLock);
    const std::string five = "abcde", six = "abcdef", twenty(20, 'z'), long21(21, 'z');
    // Mode 2 changes a lock and mode 3 sets one. In mode 3 the old field is hidden, and "ignored"
    // in it is accepted although a different lock is stored.
    struct LockCheck {
        int mode;
        Check check;
    };
    const LockCheck checks[] = {
        {2, {"wrong", "abcdef", "abcdef", kWrong}},
        {2, {kLock, "", "abcdef", kMismatch}},
        {2, {kLock, "", "", kEmpty}},
        {2, {kLock, "abcdef", "abcdeg", kMismatch}},
        {2, {kLock, five.c_str(), five.c_str(), kLength}},
        {2, {kLock, long21.c_str(), long21.c_str(), kLength}},
        {2, {"wrong", five.c_str(), five.c_str(), kLength}},
        {2, {kLock, six.c_str(), six.c_str(), nullptr}},
        {2, {kLock, twenty.c_str(), twenty.c_str(), nullptr}},
        {3, {"", "", "abcdef", kMismatch}},
        {3, {"", "", "", kEmpty}},
        {3, {"", five.c_str(), five.c_str(), kLength}},
        {3, {"ignored", six.c_str(), six.c_str(), nullptr}},
        {3, {"", twenty.c_str(), twenty.c_str(), nullptr}},
    };
    for (const LockCheck& lc : checks) {
        const Check& c = lc.check;
        SCOPED_TRACE(std::to_string(lc.mode) + ": " + c.old + " / " + c.fresh + " / " + c.confirmation);
        show(lc.mode);
        fill(c.old, c.fresh, c.confirmation);
        dialog->OKBtnClick();
        if (c.alert) {
            EXPECT_EQ(alertText(), c.alert);
            EXPECT_TRUE(sentCommandNames().empty());
            EXPECT_TRUE(shown());
            closeAlert();
            dialog->CancelBtnClick();
            continue;
        }
        EXPECT_FALSE(shown());
        // The storage module must be listening by the time the command is out, as it is the one
        // that handles the lock's answer.
        EXPECT_TRUE(registered(StorageNetModule::GetsharedInstance()));
        const auto sent = sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), "4112/24");
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        // The body holds just the new lock; neither the old one nor the confirmation goes along.
        EXPECT_EQ(sent[0].body, bodyOf([&](CommandMessage& m) { m.WriteString(c.fresh); }));
        EXPECT_TRUE(busy());
        CustomIndicator::sharedInstance()->StopRunning();
    }
    EXPECT_FALSE(log->contains(kLock));
}

TEST_F(PasswordDialog, TheLockAnswerStoresTheNewLockOrReportsTheFailure) {
    storage()->setSellPassword(kLock);
    // No dialog is used in this test, so the module is put in charge of the answers directly.
    StorageNetModule::GetsharedInstance()->IntoDealNetCommand();
    struct Answer {
        const char* what;
        testing_support::BodyWriter body;
        const char* alert;
        // The lock expected in storage after the answer. The rows build on each other: the first
        // stores "new-lock-9", and the three failures must leave exactly that in place, so the
        // successful row has to stay first.
        const char* lock;
    };
    // The third body claims success but ends before the lock's text, and the fourth has no bytes
    // at all. Both must end like a refusal and not store an empty lock.
    const Answer answers[] = {
        {"set",
         [](CommandMessage& m) {
             m.WriteByte(1);
             m.WriteString("new-lock-9");
         },
         "安全锁设置成功!", "new-lock-9"},
        {"refused", [](CommandMessage& m) { m.WriteByte(0); }, "修改密码失败", "new-lock-9"},
        {"cut short", [](CommandMessage& m) { m.WriteByte(1); }, "修改密码失败", "new-lock-9"},
        {"empty", {}, "修改密码失败", "new-lock-9"},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.what);
        // Each round needs a request of its own to start the indicator. Its text differs from the
        // answered one, which shows that the lock stored is the one the server sends back.
        StorageNetModule::GetsharedInstance()->CTS_SetSellPassw("anything");
        EXPECT_TRUE(busy());
        deliver(4112, 25, a.body);
        tick();
        EXPECT_FALSE(busy());
        EXPECT_EQ(alertText(), a.alert);
        EXPECT_EQ(storage()->getSellPassword(), a.lock);
        closeAlert();
    }
    EXPECT_TRUE(log->hasLine("StorageNetModule: the sell lock answer is cut short; nothing is stored"));
    EXPECT_FALSE(log->contains("new-lock-9"));
}

// In this mode the lock is typed into the new-password field, the only one visible, so fill()
// leaves the other two empty. The parts run in order on one storage object, and the mark set by
// the first right entry stays until it is cleared near the end.
TEST_F(PasswordDialog, EnteringTheLockMarksItAndRunsTheProtectedAction) {
    storage()->setSellPassword(kLock);
    // A wrong entry: an alert, nothing marked, the dialog stays.
    show(UpdatePasswd::kEnterLock, 4);
    fill("", "nope", "");
    dialog->OKBtnClick();
    EXPECT_EQ(alertText(), kWrong);
    // The wrong entry comes first, while the mark is still unset; after a right one this check
    // could not hold.
    EXPECT_FALSE(storage()->getIsInsertPasw());
    EXPECT_TRUE(shown());
    closeAlert();
    dialog->CancelBtnClick();

    // Action 0 marks the lock and leaves the dialog open.
    show(UpdatePasswd::kEnterLock);
    fill("", kLock, "");
    dialog->OKBtnClick();
    EXPECT_TRUE(storage()->getIsInsertPasw());
    EXPECT_TRUE(shown());
    EXPECT_EQ(alertText(), "");
    dialog->CancelBtnClick();

    // Action 4: the blacksmith's sale of the chosen equipment (two equal pieces on the tab's own grid).
    storage()->AddEquipFromNPC(new CEquipInfo(8101, 1));
    storage()->AddEquipFromNPC(new CEquipInfo(8101, 1));
    // Sorts the new pieces into their categories before the view is created, so that its grid has
    // them to offer.
    storage()->refreshEquipCategory();
    BSKsaleEquipView* sale = BSKsaleEquipView::create();
    scene->addChild(sale);
    show(UpdatePasswd::kEnterLock, 4);
    fill("", kLock, "");
    dialog->OKBtnClick();
    EXPECT_FALSE(shown());
    auto* salePopup = dynamic_cast<BatchSaleView*>(screens()->GetUILayerByTag(kTagBatchSaleView));
    ASSERT_NE(salePopup, nullptr);
    // Both equal pieces are held for sale, not just one.
    EXPECT_EQ(salePopup->getHeldCount(), 2);
    salePopup->removeFromParent();
    sale->removeFromParent();
    // The view gives up its shared pointer when it leaves the scene, so a later action cannot
    // reach a removed view.
    EXPECT_EQ(BSKsaleEquipView::getSharedInstance(), nullptr);

    // Action 5: the open backpack discards its chosen goods.
    BackPackLayer* backpack = BackPackLayer::create();
    // Goods 20101, three of them; the same pair must come back in the body, first as a short and
    // then as an int.
    backpack->getBPIV()->setChosenGoods(20101, 3);
    screens()->AddLayerToCurScene(backpack, 2, kTagBackPackLayer);
    show(UpdatePasswd::kEnterLock, 5);
    fill("", kLock, "");
    dialog->OKBtnClick();
    EXPECT_FALSE(shown());
    EXPECT_TRUE(registered(StorageNetModule::GetsharedInstance()));
    auto sent = sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4112/16");
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteShort(20101);
                  m.WriteInt(3);
              }));

    // Actions 2 and 3 demolish the set building, one of the city's; 2 first hands the dialog to the close callback.
    auto* building = new BuildStruct();
    // The index matches the key under which the building enters the city. It has to be one of the
    // city's buildings, because a demolition of one that is no longer there sends nothing.
    building->buildIndex = 9;
    hub()->GetPlayerSceneDataPointer()->InitPlayerCityInfo(0, {{9, building}});
    for (int action : {2, 3}) {
        SCOPED_TRACE(action);
        // A new counter for each action, so the expected 1 for action 2 and 0 for action 3 do not
        // add up.
        screen_test::TapCounter callback;
        show(UpdatePasswd::kEnterLock, action);
        dialog->setBuildStruct(building);
        dialog->setCloseDelegate(&callback, engine::callfuncOSelector(&screen_test::TapCounter::tapped));
        fill("", kLock, "");
        dialog->OKBtnClick();
        EXPECT_FALSE(shown());
        EXPECT_EQ(callback.taps, action == 2 ? 1 : 0);
        if (action == 2) {
            EXPECT_EQ(callback.last, dialog);
        }
        EXPECT_TRUE(registered(CityBuildingNetModule::GetsharedInstance()));
        sent = sentCommands();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name(), "4104/7");
        // Player id first, then two single bytes, the second being the building's index 9. Nothing
        // in the body depends on which of the two actions sent it.
        EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                      m.WriteInt(kPlayer);
                      m.WriteByte(0);
                      m.WriteByte(9);
                  }));
        CustomIndicator::sharedInstance()->StopRunning();
    }
    // Without a building nothing is demolished.
    show(UpdatePasswd::kEnterLock, 3);
    fill("", kLock, "");
    dialog->OKBtnClick();
    EXPECT_TRUE(sentCommandNames().empty());
    EXPECT_TRUE(log->hasLine("UpdatePasswd: no building is set for the demolition; nothing is sent"));

    // An empty lock accepts an empty entry.
    storage()->setSellPassword("");
    // The mark is still set from the entries above; without clearing it, the check below would
    // pass even if the empty entry were refused.
    storage()->setIsInsertPasw(false);
    show(UpdatePasswd::kEnterLock);
    dialog->OKBtnClick();
    EXPECT_TRUE(storage()->getIsInsertPasw());
    EXPECT_FALSE(log->contains(kLock));
}

TEST_F(PasswordDialog, ADemolitionConfirmedAfterItsBuildingHasGoneSendsNothing) {
    // The dialog waits for the lock while the answer to an earlier demolition of the same building deletes it from
    // the city (as the city's demolition answer does); each demolishing action then sends nothing, and says so.
    storage()->setSellPassword(kLock);
    CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer();
    for (int action : {2, 3}) {
        SCOPED_TRACE(action);
        // Each round needs a building of its own, since the former one is deleted along with its
        // place in the city.
        auto* building = new BuildStruct();
        building->buildIndex = 9;
        building->buildId = 1004;
        city->InitPlayerCityInfo(0, {{9, building}});
        show(UpdatePasswd::kEnterLock, action);
        dialog->setBuildStruct(building);
        fill("", kLock, "");
        // From here on the pointer held by the test and given to the dialog leads to a deleted
        // object. The log line must still name building 1004 on site 9, so the dialog has to know
        // both without reading the building again.
        city->RemoveCityBuildInfo(0, 9);
        // Removes the first round's lines; otherwise the second round would find the same message
        // already there.
        log->clear();
        dialog->OKBtnClick();
        // The dialog closes even though nothing is sent, unlike after a wrong lock.
        EXPECT_FALSE(shown());
        EXPECT_TRUE(sentCommandNames().empty());
        EXPECT_TRUE(log->hasLine("UpdatePasswd::demolish: building 1004 on site 9 is gone, nothing sent"));
    }
}

TEST_F(PasswordDialog, ATapInAShownFieldTakesTheKeyboardAndSlidesTheDialogUp) {
    show(UpdatePasswd::kChangeLock);
    engine::IMEDispatcher* ime = engine::IMEDispatcher::shared();
    // Worked out anew at each call, because the dialog slides and its fields move with it.
    const auto fieldCentre = [this](int field) { return centreOf(dialog->getField(field)); };

    press(dialog->getField(UpdatePasswd::kOldField));
    EXPECT_EQ(ime->getAttachedDelegate(), dialog->getField(UpdatePasswd::kOldField));
    // Long enough for the slide to end: the dialog goes from y 160 to 210, that is 50 points up.
    driver->runFor(0.35);
    EXPECT_EQ(dialog->getPosition(), Point(240, 210));
    engine::FakeKeyboard::shared()->type("abc");
    EXPECT_EQ(dialog->getField(UpdatePasswd::kOldField)->getString(), "abc");

    // A drag changes nothing; a tap elsewhere slides back while the field keeps the keyboard.
    touchAndMove(fieldCentre(UpdatePasswd::kNewField), 6, 0);
    EXPECT_EQ(ime->getAttachedDelegate(), dialog->getField(UpdatePasswd::kOldField));
    driver->tap(Point(60, 300));
    driver->runFor(0.35);
    EXPECT_EQ(dialog->getPosition(), Point(240, 160));
    EXPECT_EQ(ime->getAttachedDelegate(), dialog->getField(UpdatePasswd::kOldField));

    press(dialog->getField(UpdatePasswd::kConfirmField));
    EXPECT_EQ(ime->getAttachedDelegate(), dialog->getField(UpdatePasswd::kConfirmField));
    // Leaves no field attached, so the null checks below show that a tap on a hidden field took
    // nothing.
    engine::FakeKeyboard::shared()->close();
    driver->runFor(0.35);

    // Hidden fields take no keyboard: the old one in mode 3, the confirmation in mode 4.
    const struct {
        int mode, field;
    } hidden[] = {{3, UpdatePasswd::kOldField}, {4, UpdatePasswd::kOldField}, {4, UpdatePasswd::kConfirmField}};
    // Uses the same dialog and changes only its mode. A hidden field still has a position, so the
    // tap lands where it would be.
    for (const auto& h : hidden) {
        SCOPED_TRACE(h.mode);
        dialog->initData(h.mode);
        const Point at = fieldCentre(h.field);
        driver->tap(at);
        EXPECT_EQ(ime->getAttachedDelegate(), nullptr);
    }
    // The visible field still answers in mode 4, which shows that the taps before it failed
    // because their fields were hidden and not because the dialog had stopped taking touches.
    press(dialog->getField(UpdatePasswd::kNewField));
    EXPECT_EQ(ime->getAttachedDelegate(), dialog->getField(UpdatePasswd::kNewField));
}

TEST_F(PasswordDialog, CloseAndCancelSendNothing) {
    for (bool viaClose : {true, false}) {
        show(UpdatePasswd::kChangeLock);
        // The form is one that OK would send, so an empty command list is due to the button and
        // not to a failed check.
        fill(kLock, "abcdef", "abcdef");
        if (viaClose)
            press(dialog->getCloseButton());
        else
            press(dialog->getCancelButton());
        EXPECT_FALSE(shown());
        EXPECT_TRUE(sentCommandNames().empty());
        int priority = 0;
        bool swallows = false;
        // A closed dialog must also leave the touch dispatcher; as it swallows touches, one left
        // behind would block the screen below. The two variables only receive the results of the
        // lookup and are not read.
        EXPECT_FALSE(dispatcher()->findTargeted(dialog, &priority, &swallows));
        driver->frame();
    }
}

} // namespace
