// The account-binding popup: its layout, what refreshview shows for each Facebook bind type, binding and
// unbinding through the shell and the city module, and closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/LabelTTF.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Login/CAccountBindData.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/AccountBindLayer.h"
#include "Tests/GameFramework/GameLayer/LoginLayer/LoginScreenFixture.h"
#include "Tests/Support/ShellRecorder.h"

using namespace login_test;
using engine::Point;
using testing_support::ShellRecorder;

namespace {

// Opens the popup for player 501 and gives the tests the shared binding data, which they set
// before refreshview reads it.
class AccountBindPopup : public LoginScreenFixture {
protected:
    // The base fixture is set up first. The ID 501 then turns up twice: in the label the popup
    // shows and as the target of the unbind command.
    void SetUp() override {
        LoginScreenFixture::SetUp();
        GeneralDataManage::GetIntance()->SetPlayID(501);
    }
    static CAccountBindData* data() { return GeneralDataManage::GetIntance()->GetAccountBindData(); }
    // Runs 0.35 seconds so that the popup has come to rest before a test measures or presses
    // anything. The shell's record is cleared last, which leaves only the calls a test causes
    // itself.
    AccountBindLayer* open() {
        popup = AccountBindLayer::create();
        screens()->AddLayerToCurScene(popup, 2, kTagAccountBindLayer);
        driver->runFor(0.35);
        ShellRecorder::clear();
        return popup;
    }
    std::string buttonTitle() const {
        auto* title = dynamic_cast<engine::LabelTTF*>(popup->getBindButton()->getTitle());
        return title ? title->getString() : "<none>";
    }

    // Owns nothing. It is null until open() runs and must not be followed once the popup has left
    // the scene.
    AccountBindLayer* popup = nullptr;
};

// The close button is anchored at (0, 1), so its expected position is that of its top left corner,
// while the popup itself is centred on a 480 by 320 area.
TEST_F(AccountBindPopup, ItShowsThePlayerAndSlidesInOverEverything) {
    open();
    EXPECT_EQ(popup->getPosition(), Point(240, 160));
    EXPECT_EQ(popup->getContentSize(), engine::Size(480, 320));
    expectTargeted(popup, -128, true);
    EXPECT_EQ(popup->getPlayerIdLabel()->getString(), "玩家ID:501");
    EXPECT_EQ(popup->getPlayerIdLabel()->getPosition(), Point(240, 200));
    EXPECT_EQ(popup->getStatusLabel()->getPosition(), Point(240, 170));
    EXPECT_EQ(popup->getBindButton()->getPosition(), Point(240, 100));
    EXPECT_EQ(popup->getCloseButton()->getPosition(), Point(380, 264));
    EXPECT_EQ(popup->getCloseButton()->getAnchorPoint(), Point(0, 1));
    const std::string tree = driver->dump();
    EXPECT_NE(tree.find("text=\"账号绑定\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("frame=\"g_popupv.png\""), std::string::npos);
}

// One popup goes through all the rows. Type 2 appears twice to show that it sets the title and
// status but not the visibility: after type 0 the button stays hidden, after type 1 it stays
// shown. Type 9 hides the button, with the same title and status as the row before.
TEST_F(AccountBindPopup, RefreshShowsTheFacebookBinding) {
    data()->SetFriendFacebook("Ann Lee", "fb-77");
    open();
    struct Case {
        int type;
        bool button;
        const char* title;
        const char* status;
    };
    // In order: each row starts from the one before (a bound type leaves the button as it was).
    const Case cases[] = {
        {0, false, "绑定", "已绑Facebook用户:未知"},        {2, false, "解除绑定", "已绑Facebook用户:Ann Lee"},
        {1, true, "绑定", "已绑Facebook用户:未绑定"},       {2, true, "解除绑定", "已绑Facebook用户:Ann Lee"},
        {9, false, "解除绑定", "已绑Facebook用户:Ann Lee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Without this, a line logged by an earlier row could satisfy the check for this one.
        log->clear();
        // The cast lets the table use plain numbers, 9 among them.
        data()->SetFacebookBindType(static_cast<AccountBindType>(c.type));
        popup->refreshview();
        EXPECT_TRUE(log->hasLine("=======AccountBindLayer::refreshview,bindtype=" + std::to_string(c.type)));
        EXPECT_EQ(popup->getBindButton()->isVisible(), c.button);
        EXPECT_EQ(buttonTitle(), c.title);
        EXPECT_EQ(popup->getStatusLabel()->getString(), c.status);
    }
}

// The unbound half calls the handler directly and expects a shell call and no command. The bound
// half goes through a real press and expects both a command to the city module and a logout in the
// shell.
TEST_F(AccountBindPopup, TheButtonUnbindsABoundAccountAndOtherwiseOpensTheShellsBinding) {
    data()->SetFacebookBindType(AccountBindNone);
    open();
    popup->bindbtnclick(popup->getBindButton());
    EXPECT_EQ(ShellRecorder::lines(), std::vector<std::string>{"OpenFbLoginViewToBindAccount(7)"});
    EXPECT_TRUE(testing_support::sentCommandNames().empty());
    EXPECT_EQ(effects(), std::vector<std::string>{"Sound_Android/click.ogg"});

    data()->SetFriendFacebook("Ann Lee", "fb-77");
    data()->SetFacebookBindType(AccountBindBound);
    // Changing the data does not redraw the popup by itself in this test, so it is refreshed
    // before the press, and the shell's record is emptied of the first half's call.
    popup->refreshview();
    ShellRecorder::clear();
    press(popup->getBindButton());
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4104/56");
    EXPECT_EQ(sent[0].target, 501u);
    // The expected body is built with the same message writer, so the comparison covers the
    // number, type and order of the fields: here two strings.
    EXPECT_EQ(sent[0].body, testing_support::bodyOf([](CommandMessage& m) {
                  m.WriteString("");
                  m.WriteString("");
              }));
    const std::vector<std::string> lines = ShellRecorder::lines();
    // Searched for instead of comparing the whole list, so other shell calls made by the same
    // press do not matter.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "beginlogoutfacebook()"), lines.end());
    EXPECT_EQ(popup->getStatusLabel()->getString(), "已绑Facebook用户:Ann Lee") << "until the answer comes";
}

// Closing has two stages. Right after the press the tag still finds the popup, and only when the
// slide has had its 0.35 seconds is it gone from the scene.
TEST_F(AccountBindPopup, CloseSlidesItOutAndRemovesIt) {
    open();
    press(popup->getCloseButton());
    EXPECT_EQ(effects(), std::vector<std::string>{"Sound_Android/click.ogg"});
    EXPECT_EQ(screens()->GetUILayerByTag(kTagAccountBindLayer), popup) << "still sliding";
    driver->runFor(0.35);
    EXPECT_EQ(screens()->GetUILayerByTag(kTagAccountBindLayer), nullptr);
}

} // namespace
