// The mailbox tests: the city protocol's session with the mail module registered, the mail templates of
// "MailMessage.plist" (every formatted type with a known number of "%s"), goods, monster, lord-quest, ruin and
// relic names, profile builders, a recording mail window under tag 21 and the main screen's badge under tag 100.
#pragma once

#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"
#include "GameFramework/GameClass/Modules/Friend/MailNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainLeftView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace mail_testing {

using assetbuilder::PlistValue;
using testing_support::BodyWriter;
using testing_support::SentCommand;

// The mail window's callbacks, in order ("loadMesSuc", "sendEmailSuc 1", "STC_DeleteAll 1", …).
class RecordingEmailLayer : public EmailLayer {
public:
    ENGINE_CREATE_FUNC(RecordingEmailLayer)
    void loadMesSuc() override { calls.push_back("loadMesSuc"); }
    void loadEmailSuc() override { calls.push_back("loadEmailSuc"); }
    void MesLoadNumber() override { calls.push_back("MesLoadNumber"); }
    void EmailLoadNumber() override { calls.push_back("EmailLoadNumber"); }
    void sendEmailSuc(bool sent) override { calls.push_back(std::string("sendEmailSuc ") + (sent ? "1" : "0")); }
    void STC_DeleteAll(int result) override { calls.push_back("STC_DeleteAll " + std::to_string(result)); }
    // Kept in the window itself, unlike a shared static list, so a newly opened window starts with
    // no entries.
    std::vector<std::string> calls;
};

// The templates: type, title, content.
struct MailTemplate {
    // A string because it is used directly as the key in the plist dictionary.
    const char* type;
    const char* title;
    const char* content;
};
// The function is inline, so its static table is one and the same in all sources that include this
// header. The formatting tests spell out the filled texts, so changing a template or its number of
// "%s" changes their expected results too.
inline const std::vector<MailTemplate>& mailTemplates() {
    static const std::vector<MailTemplate> all = {
        {"100", "Got %s", "Prize %s"},         {"101", "Friend %s", "%s asks"},
        {"102", "Hi %s", "Dear %s %s %s"},     {"130", "Buy %s %s", "%s|%s|%s"},
        {"200", "Warn %s", "%s(%s) in %s"},    {"201", "March %s", "%s(%s) in %s min"},
        {"202", "Attack %s %s", "%s:%s"},      {"203", "Defend %s %s", "%s:%s"},
        {"204", "Help %s %s", "%s|%s|%s"},     {"205", "Exile %s", "%s|%s|%s"},
        {"206", "Spy %s %s", "%s|%s|%s"},      {"207", "Seen %s", "%s used %s"},
        {"208", "Arena %s %s", "%s %s%s[%s]"}, {"209", "Guard %s %s", "%s %s|%s|%s"},
        {"210", "Team %s %s", "%s %s %s"},     {"400", "Quest %s", "Done %s"},
        {"500", "Ruin %s", "%s at %s: %s"},    {"501", "Ruin %s", "%s at %s: %s"},
        {"502", "Held", "%s gave %s"},         {"999", "T %s", "C %s %s"},
    };
    return all;
}

// After SetUp the player is logged in as kPlayer, has the profile "Me" at cell (10, 10), and store
// and mailNet are ready. Tests that need other players add them with profile(), and leave one out
// to get the missing-profile behaviour.
class MailTest : public storage_testing::StorageProtocolTest {
protected:
    // Written before the login loads the per-language dictionaries, so the store made with the hub copies them.
    void addNames(PlistValue& names) const override {
        // Each type becomes a dictionary with a "Title" and a "Content" entry.
        PlistValue templates = PlistValue::dictionary();
        for (const MailTemplate& t : mailTemplates())
            templates.set(t.type, testing_support::GameAssets::texts({{"Title", t.title}, {"Content", t.content}}));
        assets->write("LocalPlist/MailMessage.plist", templates);
        // Name and Describe get the same word, so a test can expect that word whichever of the two
        // is shown.
        PlistValue goods = PlistValue::dictionary();
        for (const auto& g : std::vector<std::pair<const char*, const char*>>{
                 {"20001", "Scroll"}, {"24105", "Eye"}, {"24106", "Glass"}, {"24107", "Owl"}, {"24108", "Hawk"}})
            goods.set(g.first, PlistValue::dictionary().set("Name", g.second).set("Describe", g.second));
        assets->write("LocalPlist/ProDescribe.plist", goods);
        assets->write("LocalPlist/Monster.plist",
                      PlistValue::dictionary().set("14001", PlistValue::dictionary().set("Name", "Wolf")));
        // Lord quests lie one level deeper than the other names, under "Monarch": quest 7 there is
        // "Conquer".
        PlistValue lords = PlistValue::dictionary().set("7", PlistValue::dictionary().set("Name", "Conquer"));
        assets->write("LocalPlist/Quest.plist", PlistValue::dictionary().set("Monarch", lords));
        // Ruin names are plain strings under their id, without the inner dictionary with "Name"
        // that goods, monsters and relics have.
        assets->write("LocalPlist/RuinName.plist", PlistValue::dictionary().set("3", "Old fort"));
        assets->write("LocalPlist/RelicDescribe.plist",
                      PlistValue::dictionary().set("9", PlistValue::dictionary().set("Name", "Crown")));
        (void)names;
    }
    void SetUp() override {
        StorageProtocolTest::SetUp();
        enter();
        store = hub->GetPlayerMailManagerPointer();
        mailNet = MailNetModule::GetsharedInstance();
        mailNet->IntoDealNetCommand();
        // The tests rely on this profile: the name fills the first "%s" of a type 102 content, and
        // the cell is where march distances are measured to.
        profile(kPlayer, "Me", 10, 10);
        // Comes last, so that a test's log checks do not see lines written during login.
        log->clear();
    }

    // The cell matters only to tests that work with distances; the others leave it at (0, 0).
    void profile(int id, const std::string& name, int x = 0, int y = 0) {
        PlayerInfo info;
        info.playerID = id;
        info.mName = name;
        info.cellX = x;
        info.cellY = y;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }
    RecordingEmailLayer* openMailWindow() { return openOn<RecordingEmailLayer>(21); }
    // The main screen's badge: "" when hidden, else its count.
    static std::string badge() {
        // The cast gives null both for an absent layer and for one of another type. That case has
        // its own text, so a missing screen cannot pass for a hidden badge, which gives "".
        auto* main = dynamic_cast<ccGameMainView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(100));
        if (!main || !main->getLeftView()) return "no main screen";
        if (!main->getLeftView()->getMailBadge()->isVisible()) return "";
        return main->getLeftView()->getMailCountLabel()->getString();
    }
    // Sets only the fields a list test tells mails apart by; the rest stay as CMail's constructor
    // leaves them. The pointer is raw and nothing here keeps or frees it.
    static CMail* record(int id, MailType kind, int type = 0, int read = 0) {
        auto* mail = new CMail();
        mail->m_mailId = id;
        mail->m_mailType = kind;
        mail->m_messageType = type;
        mail->m_readFlag = read;
        return mail;
    }
    void holdMails(const std::vector<CMail*>& mails) {
        // FeedMail is handed a local list that is not const, while the parameter is const so that
        // tests can pass a braced list directly. holdMessages does the same.
        std::vector<CMail*> list = mails;
        store->FeedMail(list);
    }
    void holdMessages(const std::vector<CMail*>& messages) {
        std::vector<CMail*> list = messages;
        store->FeedMessage(list);
    }
    // The 4106 requests sent since the last clear, each as its action and body after the own id.
    static std::vector<SentCommand> sentMail() { return sentOf(4106); }
    // Mail requests carry the player's own id at the front of the body, so it is written here and
    // a test gives only what follows. An empty writer is allowed and leaves just the id.
    static std::vector<unsigned char> body(const BodyWriter& rest) {
        return testing_support::bodyOf([&](CommandMessage& m) {
            m.WriteInt(kPlayer);
            if (rest) rest(m);
        });
    }

    // Both pointers are borrowed, from the hub and from the module's shared instance. They are
    // null until SetUp has run and are not deleted here.
    CCPlayerMailManager* store = nullptr;
    MailNetModule* mailNet = nullptr;
};

} // namespace mail_testing
