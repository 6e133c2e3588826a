// The desktop shell's key store (com.quenbrok.tarnwickHD.PasswordKeyStore of the shell's jar) under a remembered
// e-mail login: the form that fills the password in asks it once, and so does each login, whose two records take
// one seal; while another process holds the store's lock, each of those asks waits the store's bound once, the
// form says when it has no password to fill in, and a login keeps the remembered password only when it sent the
// one filled in, unchanged.
#include "Tests/GameFramework/GameClass/Modules/Login/LoginTestSupport.h"

#include <string>

#include "Engine/FakeKeyboard.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/TextFieldTTF.h"
#include "GameFramework/GameClass/GeneralClass/ProtectPassword.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/LoginLayer/LoginInputView.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/DesktopKeyStore.h"
#include "Tests/Support/StoreBlockers.h"

using namespace login_test;
using testing_support::DesktopKeyStore;
using testing_support::StoreLockHolder;

namespace {

// Far beyond the store's bound of a lock wait (0.2 s here): a wait that is not bounded ends then, and fails.
constexpr unsigned kBlockBoundSeconds = 30;
const char* const kHeld = "is held by another user of it for longer than 0.2 s; no key for now";

class ShellRememberedLogin : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        DesktopKeyStore::setLockWait(0.2);
        for (const char* frame : {"lg_button.png", "lg_buttonS.png"})
            screen_test::addFrame(frame, 90, 24);
        screen_test::addFrame("login_rmp.png", 20, 20);
    }
    void TearDown() override {
        if (m_form) m_form->removeFromParent();
        m_form = nullptr;
        LoginFixture::TearDown();
    }
    // The e-mail form over the scene, slid in.
    LoginInputView* openForm() {
        if (m_form) m_form->removeFromParent();
        m_form = LoginInputView::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(m_form.get(), 5, -1);
        driver.runFor(0.4);
        return m_form.get();
    }
    // The remembered password of the server entry, opened with the store free.
    std::string rememberedPassword() {
        engine::Dictionary* entry = loginInfo()->get<engine::Dictionary>("1--10.0.0.1");
        return entry ? UnprotectPassword(entry->valueForKey("Passwd")->str()) : "<none>";
    }
    // What a passed check leaves on the login scene settled: the login screen's first answer, its alert, and the
    // busy indicator of the login (the screen, made before, asks nothing again).
    void settle() {
        settleNewLoginScreen();
        CustomIndicator::sharedInstance()->StopRunning();
    }
    int heldLines() const {
        int count = 0;
        for (const auto& line : log.lines())
            if (line.text.find(kHeld) != std::string::npos) ++count;
        return count;
    }
    // A press of the form's login button, and the road to the passed check.
    void logInThroughTheForm() {
        ShellRecorder::answer("checkMailRegex", "true");
        driver.tap(screen_test::centreOf(m_form->getLoginButton()));
        connected();
        answerLogin();
        connected();
        passCheck();
    }

    DesktopKeyStore store;
    engine::RefPtr<LoginInputView> m_form;
};

// Where the other process holds the store's lock, after a login that remembered the password.
struct HeldCase {
    const char* what;
    bool atTheForm;
    bool overTheLogin;
    const char* typed; // typed into the empty field when the form could not fill it in
    bool remembered;   // the next form fills the password in
};

TEST_F(ShellRememberedLogin, TheFormAndALoginEachWaitForAHeldLockOnceAndKeepOnlyWhatWasFilledIn) {
    const std::string secret = "Clear-Secret-Pa55";
    const HeldCase cases[] = {
        {"held over the login of the password filled in", false, true, nullptr, true},
        {"held at the form, the password typed", true, false, "Clear-Secret-Pa55", true},
        {"held at the form and over the login of the password typed", true, true, "Clear-Secret-Pa55", false},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.what);
        module()->SetRememberPassword(true);
        loginThroughGateway("a@b.c", secret, 3);
        ASSERT_EQ(rememberedPassword(), secret);
        settle();

        std::unique_ptr<StoreLockHolder> holder;
        auto hold = [&] {
            holder = std::make_unique<StoreLockHolder>(store.file() + ".lock", kBlockBoundSeconds);
            ASSERT_TRUE(holder->held());
        };
        auto letGo = [&] {
            ASSERT_FALSE(holder->outlivedItsBound())
                << "an ask waited for the lock until its holder ended after the test's " << kBlockBoundSeconds
                << " s bound: the store's wait for its lock is not bounded";
            holder.reset();
        };

        log.clear();
        if (c.atTheForm) hold();
        LoginInputView* form = openForm();
        EXPECT_EQ(heldLines(), c.atTheForm ? 1 : 0) << "the form asks the store once";
        EXPECT_EQ(form->getPasswordField()->getString(), c.atTheForm ? "" : secret);
        EXPECT_EQ(form->getRememberNote() != nullptr, c.atTheForm) << "the ticked box alone promises nothing";
        EXPECT_TRUE(form->getRememberToggle()->isSelected());
        if (c.atTheForm && !c.overTheLogin) letGo();
        if (c.overTheLogin && !holder) hold();
        if (c.typed) {
            driver.tap(form->getPasswordField()->getParent()->convertToWorldSpace(
                LoginInputView::getRect(form->getPasswordField()).origin + engine::Point(5, 5)));
            ASSERT_TRUE(form->getPasswordField()->isAttachedWithIME());
            engine::FakeKeyboard::shared()->type(c.typed);
            engine::FakeKeyboard::shared()->close();
        }

        log.clear();
        logInThroughTheForm();
        EXPECT_EQ(heldLines(), c.overTheLogin ? 1 : 0) << "one login asks the store once, for both records";
        if (holder) letGo();

        EXPECT_EQ(rememberedPassword(), c.remembered ? secret : "");
        settle();
        log.clear();
        form = openForm();
        EXPECT_EQ(form->getPasswordField()->getString(), c.remembered ? secret : "");
        EXPECT_EQ(form->getRememberNote() != nullptr, !c.remembered);
        m_form->removeFromParent();
        m_form = nullptr;
        for (const auto& line : log.lines())
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

} // namespace
