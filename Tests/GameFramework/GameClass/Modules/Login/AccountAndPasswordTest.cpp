/*
 * Feeds the account module hand-built server answers and checks what follows: the packages sent,
 * the shared binding data, the alert, the popup and the saved settings. Requests and answers pair
 * up by action number on 4097: 5 is answered by 6, 7 by 8, 9 by 10 and 11 by 12. The binding tests
 * compare the shared data through a one-line text form, while the password tests follow a new
 * password from the request into the settings and on to the next login.
 */
#include "Tests/GameFramework/GameClass/Modules/Login/LoginTestSupport.h"

#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "GameFramework/GameClass/Modules/Login/CAccountBindData.h"
#include "GameFramework/GameLayer/LoginLayer/AccountBindLayer.h"

using namespace login_test;

namespace {

class AccountAndPassword : public LoginFixture {
protected:
    static CAccountBindData* bind() { return GeneralDataManage::GetIntance()->GetAccountBindData(); }
    static std::string bindState() {
        return std::to_string(bind()->GetBindType()) + " \"" + bind()->GetBindAccount() + "\"";
    }
    // An answer of result 1 (a number and the account), or of another result with an error code.
    void answerBound(uint16_t action, const std::string& account) {
        receive(4097, action, [&](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(5);
            m.WriteString(account.c_str());
        });
    }
    void answerError(uint16_t action, int code) {
        // The code travels as a single byte after the 0 result, so a case can only use codes that
        // fit one; those here run from 1 to 9.
        receive(4097, action, [&](CommandMessage& m) {
            m.WriteByte(0);
            m.WriteByte(static_cast<char>(code));
        });
    }
    // Does nothing when no alert is open, so it can follow every answer. An alert left open would
    // be read by the next alertText() check.
    static void closeAlert() {
        if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->closeButtonCallBack(nullptr);
    }
};

TEST_F(AccountAndPassword, TheBindingDataStartsUnknownAndKeepsWhatItIsGiven) {
    CAccountBindData data;
    EXPECT_EQ(data.GetBindType(), AccountBindUnknown);
    EXPECT_EQ(data.GetFacebookBindType(), AccountBindUnknown);
    EXPECT_EQ(data.GetBindAccount(), "");
    data.SetFriendFacebook("Ann", "fb-9");
    EXPECT_EQ(data.GetFriendFacebookName(), "Ann");
    EXPECT_EQ(data.GetFriendFacebookID(), "fb-9");
    data.SetBindUserName("ann");
    EXPECT_EQ(data.GetBindUserName(), "ann");
    data.SetFacebookBindType(AccountBindBound);
    EXPECT_EQ(data.GetFacebookBindType(), AccountBindBound);
}

TEST_F(AccountAndPassword, TheBindingRequestsCarryTheirFields) {
    loginThroughGateway();
    answerShell();
    // answerShell() has just started a fresh record, so the login's own packages are not among the
    // three counted below.
    module()->CTS_SendGetAccountBind();
    EXPECT_TRUE(indicatorRunning());
    module()->CTS_SendAccountBind("mail@b.c", "bindpw", "unused");
    module()->CTS_SendDeleteAccountBind("mail@b.c", "as-given");
    const std::vector<Sent> requests = sent();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].package, requestPackage(4097, 5, 77, le16(3) + le32(77)));
    // The password goes out in its wire form and the third argument does not reach the package.
    // The unbind request below sends its second string unchanged.
    EXPECT_EQ(requests[1].package,
              requestPackage(4097, 7, 77, le16(3) + le32(77) + str("mail@b.c") + str(wireForm("bindpw"))));
    EXPECT_EQ(requests[2].package, requestPackage(4097, 9, 77, le16(3) + le32(77) + str("mail@b.c") + str("as-given")));
}

TEST_F(AccountAndPassword, TheGetBindingAnswerFillsTheDataAndOpensThePopupOnce) {
    module()->IntoDealNetCommand();
    answerBound(6, "bound@b.c");
    EXPECT_EQ(bindState(), "2 \"bound@b.c\"");
    engine::Node* popup = screen(LoginNetModule::kAccountBindTag);
    ASSERT_NE(dynamic_cast<AccountBindLayer*>(popup), nullptr);
    EXPECT_EQ(popup->getZOrder(), LoginNetModule::kAccountBindZ);

    // Code 4 sets type 1 and clears the account. The popup must be the same object as before,
    // which shows that a second answer opens no new one.
    answerError(6, 4);
    EXPECT_EQ(bindState(), "1 \"\"");
    EXPECT_EQ(screen(LoginNetModule::kAccountBindTag), popup);

    // Sets the type to 2 first, so the checks can show that codes 2 and 9 leave it alone. The
    // account is already empty from the step before.
    bind()->SetBindType(AccountBindBound);
    answerError(6, 2);
    EXPECT_EQ(alertText(), "当前登陆方式不能绑定账号");
    EXPECT_EQ(bindState(), "2 \"\"");
    closeAlert();
    answerError(6, 9);
    EXPECT_EQ(alertText(), "<no alert>");
    EXPECT_EQ(bindState(), "2 \"\"");
}

// One answer and its outcome. The code counts only when result is 0, a null alert means that none
// may appear, and state is written as bindState() prints it.
struct BindAnswerCase {
    const char* what;
    uint16_t action;
    int result;
    int code;
    const char* alert;
    const char* state;
};

TEST_F(AccountAndPassword, TheBindAndUnbindAnswersSetTheDataAndRefreshTheOpenPopup) {
    const BindAnswerCase cases[] = {
        {"bound", 8, 1, 0, nullptr, "2 \"new@b.c\""},
        {"bind: not with this login", 8, 0, 2, "当前登陆方式不能绑定账号", "0 \"\""},
        {"bind: name taken", 8, 0, 1, "用户名重复,请更换\n", "0 \"\""},
        {"bind: bound to another", 8, 0, 3, "当前用户已经绑定其他账号,不可继续绑定\n", "0 \"\""},
        {"bind: other code", 8, 0, 7, nullptr, "0 \"\""},
        {"unbound", 10, 1, 0, nullptr, "1 \"\""},
        {"unbind: not with this login", 10, 0, 2, "当前登陆方式不能绑定账号", "0 \"\""},
        {"unbind: wrong password", 10, 0, 6, "密码错误,请重新输入", "0 \"\""},
        {"unbind: not bound", 10, 0, 4, "当前账号还未绑定", "0 \"\""},
    };
    module()->IntoDealNetCommand();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(AccountBindLayer::create(), LoginNetModule::kAccountBindZ,
                                                           LoginNetModule::kAccountBindTag);
    for (const BindAnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from 0 "" and an empty log, so neither the state nor the refresh count
        // can come from the row before.
        bind()->SetBindType(AccountBindUnknown);
        bind()->SetBindAccount("");
        log.clear();
        // Only the bind success carries a number and an account; the unbind success is the result
        // byte alone.
        if (c.result == 1 && c.action == 8)
            answerBound(c.action, "new@b.c");
        else if (c.result == 1)
            receive(4097, c.action, [](CommandMessage& m) { m.WriteByte(1); });
        else
            answerError(c.action, c.code);
        EXPECT_EQ(alertText(), c.alert ? c.alert : "<no alert>");
        EXPECT_EQ(bindState(), c.state);
        // The logged type is 0 in every row, even where the state ends at 1 or 2, so this line
        // shows that a refresh ran and not the final state.
        EXPECT_EQ(log.count("=======AccountBindLayer::refreshview,bindtype=0"), 1);
        closeAlert();
    }
    // Without an open popup nothing is refreshed and none is opened.
    screen(LoginNetModule::kAccountBindTag)->removeFromParent();
    // The last row's refresh line is still in the log and would fail the check below.
    log.clear();
    answerBound(8, "new@b.c");
    EXPECT_EQ(screen(LoginNetModule::kAccountBindTag), nullptr);
    EXPECT_FALSE(log.contains("AccountBindLayer::refreshview"));
}

TEST_F(AccountAndPassword, APasswordChangeSendsBothWireFormsAndTheNewPasswordServesFromThenOn) {
    module()->SetRememberPassword(true);
    loginThroughGateway();
    settleNewLoginScreen();
    answerShell();
    module()->IntoDealNetCommand();
    module()->ChangePassWord("pw", "pw-new");
    EXPECT_TRUE(indicatorRunning());
    ASSERT_EQ(sentNames(), std::vector<std::string>{"4097/11"});
    // Unlike the binding requests, this body has no 16-bit field: the 77 comes first, then the old
    // and the new password, both in wire form.
    EXPECT_EQ(sent()[0].package,
              requestPackage(4097, 11, 77, le32(77) + str(wireForm("pw")) + str(wireForm("pw-new"))));

    receive(4097, 12, [](CommandMessage& m) { m.WriteByte(1); });
    EXPECT_FALSE(indicatorRunning());
    EXPECT_TRUE(log.hasLine("修改登录密码返回actionType=1"));
    EXPECT_EQ(alertText(), "密码修改成功");
    EXPECT_EQ(settings()->valueForKey("ID")->str(), "1");
    EXPECT_EQ(settings()->valueForKey("Ip")->str(), "10.0.0.1");
    EXPECT_EQ(settings()->valueForKey("UserName")->str(), "a@b.c");
    // The stored text is the protected form, so it is compared only after unprotecting it.
    EXPECT_EQ(UnprotectPassword(settings()->valueForKey("Passwd")->str()), "pw-new");
    // The entry's key joins the ID and Ip checked above with two dashes.
    engine::Dictionary* entry = loginInfo()->get<engine::Dictionary>("1--10.0.0.1");
    EXPECT_EQ(UnprotectPassword(entry->valueForKey("Passwd")->str()), "pw-new");
    // The settings were written.
    GameRecordModule::DestoryIntance();
    // A new record module has to load the settings again, so the next check cannot pass on values
    // held in memory.
    GameRecordModule::SharedIntance()->InitModule();
    EXPECT_EQ(UnprotectPassword(settings()->valueForKey("Passwd")->str()), "pw-new");

    // The reconnect logs in with the new password.
    answerShell();
    CAutoLoginModule::GetInstance()->StartAutoLogin();
    connected();
    ASSERT_EQ(sentNames(), std::vector<std::string>{"4097/1"});
    EXPECT_EQ(sent()[0].package,
              requestPackage(4097, 1, 0, le16(3) + le32(0) + str("a@b.c") + str(wireForm("pw-new"))));
}

TEST_F(AccountAndPassword, ARefusedChangeKeepsThePasswordAndAnUnrememberedEntryStaysEmpty) {
    module()->SetRememberPassword(false);
    loginThroughGateway();
    settleNewLoginScreen();
    module()->IntoDealNetCommand();
    module()->ChangePassWord("wrong", "pw-new");
    receive(4097, 12, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(alertText(), "密码输入有误,请检查");
    // Asks for the object itself, since null tells a missing key from an empty password.
    EXPECT_EQ(settings()->objectForKey("Passwd"), nullptr);
    closeAlert();

    module()->IntoDealNetCommand();

    module()->ChangePassWord("pw", "pw-new");
    receive(4097, 12, [](CommandMessage& m) { m.WriteByte(1); });
    // The settings take the new password even with remembering off; only the login list's entry
    // stays empty, with SavePasswd at 0.
    EXPECT_EQ(UnprotectPassword(settings()->valueForKey("Passwd")->str()), "pw-new");
    engine::Dictionary* entry = loginInfo()->get<engine::Dictionary>("1--10.0.0.1");
    EXPECT_EQ(entry->valueForKey("Passwd")->str(), "");
    EXPECT_EQ(entry->valueForKey("SavePasswd")->str(), "0");
}

} // namespace
