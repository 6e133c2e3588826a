// Windows that an answer of the server or a request of the shell opens by themselves open above every window open
// at that moment. Each row delivers what opens its window (an answer through the shell's socket and the dispatch, an
// answer of the web service, a call of the shell's chat window carried out by the controller's schedule, a question's
// OK tapped, the controller's report that the game data is in) while the backpack is open at z 99 from the shop or
// from the smithy's batch synthesis: the window is drawn above the backpack, a tap on a backpack's tab does nothing
// while it is open, it closes by a real tap on its close button (the goods tip at any tap, the banishment notice by
// its OK and the server's answer; the new character's screen only with the scene), and once it has gone the tab
// acts. Each carries the mark of a window that opened by itself (the one the player opened carries none). The
// banishment notice of a city entered while banished opens with the city's scene, above its main screen.
// Every call site of AddLayerOnTop in the game's sources has its row: a new one without a row fails the table's
// check against the sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "BuildSecrets.h"
#include "Engine/Array.h"
#include "Engine/HttpClient.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PropertyTimeStruct.h"
#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKBatchSyntheticCemView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/ChatTipLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainDownView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinBattleView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GamePlatform/MarketConfigData.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/CloseButton.h"
#include "Tests/Support/FakeHttpTransport.h"
#include "Tests/Support/MonsterArmies.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/SourceTexts.h"

namespace {

constexpr int kMonster = 14001;
constexpr int kFoe = 1000123;
constexpr int kItemsTab = 1; // "道具"
constexpr int kLastTab = 3;
constexpr int kTownHall = 1001;
constexpr int kBottomBarBackpack = 4;

class PushedSession;

// How a pushed window goes away again.
enum class Closing {
    ItsCloseButton, // a real tap on its close button
    AnyTap,         // any tap takes it away (the goods tip): the tap aimed at the tab beneath closes it
    ItsOwnWay,      // the row's `close` (a button of its own, then what the server answers to it)
    WithTheScene,   // nothing in the scene closes it: the scene that follows takes it away
};

// A window that opens by itself: where its window is added (the source file and the function that hold the
// AddLayerOnTop call), what its answer or request needs beforehand (the module registered as the screen that asks
// registers it, a window the answer reports to), what delivers it, and the window it opened.
struct Pushed {
    const char* name;
    const char* at;
    std::function<void(PushedSession&)> before;
    std::function<void(PushedSession&)> deliver;
    // The screen tag it opens under (-1: none), and how an untagged one is found.
    int tag;
    std::function<engine::Node*()> untagged = {};
    Closing closing = Closing::ItsCloseButton;
    std::function<void(PushedSession&, engine::Node*)> close = {};
    // The backpack's tab tapped beneath the window: one where no control of the window lies.
    int tab = kItemsTab;
};

// The window that opens the backpack at z 99; it asks for the backpack its own way.
struct Opener {
    const char* name;
    int tag;
    std::function<engine::Node*(PushedSession&)> open;
};

void PrintTo(const Pushed& pushed, std::ostream* out) {
    *out << pushed.name;
}
void PrintTo(const Opener& opener, std::ostream* out) {
    *out << "the backpack from " << opener.name;
}

using Cell = std::tuple<Pushed, Opener>;

class PushedSession : public testing_support::CityScreenSession {
public:
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        return {testing_support::monsterArmies({{kMonster, 1}})};
    }
    void SetUp() override {
        CityScreenSession::SetUp();
        for (const char* name : {"shop_inside_1.png", "shop_inside_2.png", "backbottom.png", "goods_bg.png"}) {
            engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 50, 50));
            engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
        }
        enter();
    }

    using CityScreenSession::addSettled;
    using CityScreenSession::backpackFrom;
    using CityScreenSession::nextGameSecond;
    using CityScreenSession::settle;
    using CityScreenSession::tap;
    using CitySession::player;
    void answer(unsigned short cmd, unsigned short action, const std::string& notation) {
        serverAnswers(cmd, action, notation);
    }
    using CityScreenSession::battleReport;
    // A call of the shell's chat window, carried out by the controller's next schedule.
    static void fromChat(const char* slashClass, const char* method, const char* signature, jvalue argument) {
        callShell(slashClass, method, signature, {argument});
    }
    void runSchedule() { driver->runFor(0.2, 1.0 / 15); }
    static jvalue text(const std::string& value) { return javaText(value); }
    static jvalue number(int value) { return javaInt(value); }

    // The building queue full, with one of its extensions running or none; the town hall on site 1.
    void fillTheBuildingQueue(bool extended) {
        hall = build(1, kTownHall, 4);
        for (int site : {2, 3, 4})
            addBuildingTimer(1003, site, 1, 100);
        if (!extended) return;
        auto* effect = new PropertyTimeStruct();
        effect->effectId = 22101;
        effect->startTime = kGameTimeText;
        effect->remainTime = 3600;
        hub->GetProTimerPointer()->AddTimerList(effect);
    }
    // The town hall's upgrade meets the full queue; its question is answered by a real tap on its OK.
    void upgradeTheHallAndConfirm() {
        net->UpgradeBuilding(hall);
        settle();
        ASSERT_GT(alertType(), -1) << "no question";
        tap(CustomAlertLayer::sharedInstance()->getConfirmButton());
        settle();
    }
    // The web service's server list answers the login module's request of the kind with the text.
    void serverListAnswers(int kind, const std::string& json) {
        if (!http) http = testing_support::FakeHttpTransport::install();
        http->answer("http://" + MarketConfigData::GetSharedInstance()->getServerListAddr() + "/" +
                         GAME_SECRET_WEB_PATH_TOKEN + "/krvphp/serverConfig.php",
                     json);
        LoginNetModule::getSharedInstance()->RequestServerList(kind);
        driver->frames(3);
    }
    // The own profile as the server gives it for a character not yet created: no city on the map, level 1, no
    // ranking number.
    void noCharacterYet() {
        PlayerInfo own;
        own.playerID = hub->GetPlayID();
        own.mName = "Own";
        own.cellX = own.cellY = -1;
        own.level = 1;
        own.rankNum = 0;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
    }
    // The banishment notice's OK ("迁城") tapped once it has slid in, and the server's answer that the city stands
    // again, which takes the notice away.
    void relocateFromTheNotice(engine::Node* notice) {
        passTime(LevelUpView::kAppearTime);
        tap(static_cast<LevelUpView*>(notice)->getOkButton());
        answer(4110, 51, "");
        passTime(LevelUpView::kDisappearTime + 0.2);
        CustomIndicator::sharedInstance()->StopRunning(); // the relocation's request waits for its own answer
    }
    // A level announcement's OK tapped once it has slid in; it slides out and closes.
    void confirmTheAnnouncement(engine::Node* notice) {
        passTime(LevelUpView::kAppearTime);
        tap(static_cast<LevelUpView*>(notice)->getOkButton());
        passTime(LevelUpView::kDisappearTime + 0.2);
    }

    void TearDown() override {
        if (http) engine::HttpClient::getInstance()->setTransport(nullptr);
        CityScreenSession::TearDown();
    }

    BuildStruct* hall = nullptr;
    std::shared_ptr<testing_support::FakeHttpTransport> http;
};

class PushedWindows : public PushedSession, public testing::WithParamInterface<Cell> {};

// The scene's child of the class, the last one drawn; null when there is none.
template <class Window> engine::Node* childOfClass() {
    engine::Node* found = nullptr;
    for (engine::Object* o : *GeneralLayerManager::getInstance()->getCurrScene()->getChildren())
        if (dynamic_cast<Window*>(o)) found = static_cast<engine::Node*>(o);
    return found;
}

engine::Node* screenUnder(int tag) {
    return GeneralLayerManager::getInstance()->GetUILayerByTag(tag);
}

using testing_support::closeButtonOf;

// The node's place in its parent's drawing order.
int drawnAt(const engine::Node* node) {
    engine::Array* children = node->getParent()->getChildren();
    for (unsigned i = 0; i < children->count(); ++i)
        if (children->objectAtIndex(i) == node) return static_cast<int>(i);
    return -1;
}

const char kDialog[] = "com/quenbrok/tarnwickHD/UserDialog";
const char kActivity[] = "com/quenbrok/tarnwickHD/KelmoreActivity";

// The maintenance of every server, running now by the server's own clock.
const char kMaintenanceNow[] =
    R"({"announcement":{"isMaintain":"1","message":"all servers rest","startTime":"2024-05-01 11:59:50",)"
    R"("endTime":"2024-05-01 12:01:40","serverTime":"2024-05-01 12:00:00"},"serverList":{}})";

// Two characters of the account on merged servers, none remembered: the login answer asks which one.
const char kTwoCharacters[] =
    "b=1 i=22 t=gw i=9001 i=42 t=x1 t=x2 i=2 t=Two b=1 i=24 t=gw i=9001 i=44 t=x1 t=x2 i=4 t=Four";

// A beast of the chat link or the chest: id 46101, number 5.
const char kBeastLink[] = "ShowPetInfo/x/46101,5,0,0,0";
const char kBeastChest[] = "b=1 i=27102 i=13 i=0 h=1 h*[i=46101 i=5 h*[h=5501 f=3] b*[h=3001 i=10 i=1 i=2] "
                           "b*[h=101 f=0.1] b*[b=1 h=21601 b=2]]";

const Pushed kPushed[] = {
    {"RuinBattleReport", "RuinNetModule.cpp STC_PlayBattleResultBack",
     [](PushedSession&) { RuinNetModule::GetSharedInstance()->IntoDealNetCommand(); },
     [](PushedSession& s) { s.answer(4126, 6, "h=0 b=0 t='2,1001,0,0' i=2 i=60 b=0"); }, engine::Node::kInvalidTag,
     [] { return childOfClass<RuinBattleView>(); }},
    {"ArenaDuel", "PlayerPKNetModule.cpp STC_GET_PKBattle_Begin_Back",
     [](PushedSession&) { PlayerPKNetModule::GetsharedInstance()->IntoDealNetCommand(); },
     [](PushedSession& s) { s.answer(4110, 65, "b=1 b=0 i=601 h=5 h=10 h=0 h=0 i=600"); }, kTagPlayerKillLayer},
    {"CardsOffer", "PlayerPKNetModule.cpp STC_BeginRewardsBack",
     [](PushedSession&) { PlayerPKNetModule::GetsharedInstance()->IntoDealNetCommand(); },
     [](PushedSession& s) { s.answer(4104, 80, "h=10 h=0 h=3 h*[i=20102 i=1]"); }, kTagCardsRewardsView},
    {"LivenessChest", "LivenessNetModule.cpp STC_GetLivenessGiftBack",
     [](PushedSession& s) { s.addSettled(ActivityView::create(), kTagActivityView); },
     [](PushedSession& s) { s.answer(4129, 4, "b=1 i=30001"); }, kTagOpenChestLayer},
    {"AccountBinding",
     "CityBuildingNetModule.cpp STC_FriendFaceBookID_Back",
     {},
     [](PushedSession& s) { s.answer(4104, 65, "i=1"); },
     kTagAccountBindLayer},
    {"ShopList",
     "StorageNetModule.cpp STC_RequestCanBuyListBack",
     {},
     [](PushedSession& s) { s.answer(4112, 37, "b=1 i*[i=20102 b=1 b=0]"); },
     kTagShopLayer},
    {"TowerEntry", "ChallengeNetModule.cpp showOnce",
     [](PushedSession&) { ChallengeNetModule::GetsharedInstance()->IntoDealNetCommand(); },
     [](PushedSession& s) { s.answer(4122, 2, "b=0 b=3 b=0 b=2 h=4 b=0 h=50 h=5 b=0 b=0 h=0"); },
     kTagChallengeActionLayer},
    {"WonBattleReport",
     "GeneralNetModule.cpp STC_ReportBattleResultBack",
     {},
     [](PushedSession& s) { s.answer(4110, 20, s.battleReport(kMonster, true)); },
     kTagMonsterBattleView},
    {"LostBattleReport",
     "GeneralNetModule.cpp openBattleReport",
     {},
     [](PushedSession& s) { s.answer(4110, 20, s.battleReport(kFoe, false)); },
     kTagBattleStatisticsLayer},
    {"ChatProfile",
     "CGamePlayer.cpp runShellRequests",
     {},
     [](PushedSession& s) {
         PushedSession::fromChat(kDialog, "openUserInfoView", "(I)V", PushedSession::number(kFoe));
         s.runSchedule();
     },
     kTagFriendInfoLayer},
    {"ChatGoodsTip",
     "CGamePlayer.cpp showChatTip",
     {},
     [](PushedSession& s) {
         PushedSession::fromChat(kActivity, "ChatTip", "(Ljava/lang/String;)V",
                                 PushedSession::text("ShowInfo/20200/x"));
         s.runSchedule();
     },
     engine::Node::kInvalidTag,
     [] { return childOfClass<ChatTipLayer>(); },
     Closing::AnyTap},
    {"ChatBeastShow",
     "CGamePlayer.cpp ChatTipOutPrivate",
     {},
     [](PushedSession& s) {
         PushedSession::fromChat(kActivity, "ChatTip", "(Ljava/lang/String;)V", PushedSession::text(kBeastLink));
         s.runSchedule();
     },
     kTagPetSummonSingleShow},
    {"BeastChest",
     "StorageNetModule.cpp STC_OpenPetCheckBack",
     {},
     [](PushedSession& s) { s.answer(4112, 41, kBeastChest); },
     kTagPetSummonSingleShow},
    {"FullQueueSpeedUp", "CityBuildingNetModule.cpp openCityHallOKPressed",
     [](PushedSession& s) { s.fillTheBuildingQueue(true); }, [](PushedSession& s) { s.upgradeTheHallAndConfirm(); },
     kTagMilitaryCenterLayer},
    {"FullQueueItems", "CityBuildingNetModule.cpp openUseItemOKPressed",
     [](PushedSession& s) { s.fillTheBuildingQueue(false); }, [](PushedSession& s) { s.upgradeTheHallAndConfirm(); },
     kTagUseItemLayer},
    {"Banishment",
     "GeneralNetModule.cpp STC_PlayerIntoRoveStatus",
     {},
     [](PushedSession& s) { s.answer(4110, 49, ""); },
     kTagLevelUpView,
     {},
     Closing::ItsOwnWay,
     [](PushedSession& s, engine::Node* notice) { s.relocateFromTheNotice(notice); }},
    {"DailyLoginReward",
     "GeneralNetModule.cpp STC_SendDayLogin_Back",
     {},
     [](PushedSession& s) { s.answer(4117, 2, "b=1 b*[i=20102 hn=1]"); },
     kTagEverydayReward},
    {"NewCharacter",
     "CGamePlayer.cpp GotoCreateCharacterView",
     [](PushedSession& s) { s.noCharacterYet(); },
     [](PushedSession& s) { s.player->GameDataInitComplete(); },
     kTagCreateCharactros,
     {},
     Closing::WithTheScene},
    {"Maintenance",
     "LoginNetModule.cpp showMaintainView",
     {},
     [](PushedSession& s) { s.serverListAnswers(1, kMaintenanceNow); },
     LoginNetModule::kMaintainTag},
    {"CharacterChoice",
     "LoginNetModule.cpp ProcessCmbSvrLgbkCmd",
     [](PushedSession&) { LoginNetModule::getSharedInstance()->IntoDealNetCommand(); },
     [](PushedSession& s) { s.answer(4097, 2, kTwoCharacters); },
     LoginNetModule::kRoleChoiceTag,
     {},
     Closing::ItsCloseButton,
     {},
     kLastTab}, // the first character's button lies over the items tab
    {"BoundAccount", "LoginNetModule.cpp STC_GetBindAccount",
     [](PushedSession&) { LoginNetModule::getSharedInstance()->IntoDealNetCommand(); },
     [](PushedSession& s) { s.answer(4097, 6, "b=1 i=0 t=account"); }, LoginNetModule::kAccountBindTag},
    {"CastleLevelAnnouncement",
     "LevelUpView.cpp announcement",
     {},
     [](PushedSession& s) {
         s.answer(4104, 29, "b=1"); // the castle's upgrade granted
         s.nextGameSecond();        // the bottom bar sees the new level
     },
     kTagLevelUpView,
     {},
     Closing::ItsOwnWay,
     [](PushedSession& s, engine::Node* notice) { s.confirmTheAnnouncement(notice); }},
    {"RefusalAlert",
     "CustomAlertLayer.cpp MessageTitleType",
     {},
     [](PushedSession& s) { s.answer(4104, 29, "b=0"); }, // the castle's upgrade refused
     kTagCustomAlertLayer,
     {},
     Closing::ItsOwnWay,
     [](PushedSession& s, engine::Node* alert) {
         s.tap(static_cast<CustomAlertLayer*>(alert)->getConfirmButton());
         s.settle(); // it shrinks, then closes
     }},
};

const Opener kOpeners[] = {
    {"Shop", kTagShopLayer, [](PushedSession& s) { return s.backpackFrom<ShopLayer>(kTagShopLayer); }},
    {"SmithyBatchSynthesis", kTagBKBatchSyntheticCemView,
     [](PushedSession& s) { return s.backpackFrom<BKBatchSyntheticCemView>(kTagBKBatchSyntheticCemView); }},
};

TEST_P(PushedWindows, IsDrawnAboveTheBackpackAndTakesItsTapsUntilItCloses) {
    const Pushed& pushed = std::get<0>(GetParam());
    const Opener& opener = std::get<1>(GetParam());
    if (pushed.before) pushed.before(*this);
    engine::RefPtr<engine::Node> from(opener.open(*this));
    settle();
    engine::RefPtr<BackPackLayer> backpack(dynamic_cast<BackPackLayer*>(screen(kTagBackPackLayer)));
    ASSERT_TRUE(backpack);
    ASSERT_EQ(backpack->getZOrder(), 99);
    ASSERT_EQ(backpack->getCurrentGrid(), backpack->getGrid(0));

    pushed.deliver(*this);
    settle();
    CustomIndicator::sharedInstance()->StopRunning(); // the indicator of a request the window made on entering
    engine::RefPtr<engine::Node> window(pushed.untagged ? pushed.untagged() : screenUnder(pushed.tag));
    ASSERT_TRUE(window) << "nothing opened";
    EXPECT_FALSE(GeneralLayerManager::openedByItself(backpack.get())) << "the player opened the backpack";
    if (pushed.tag == opener.tag) {
        // The shop's list answered while the shop that opened the backpack is open: nothing opens, the shop keeps
        // its place under the backpack.
        EXPECT_EQ(window->getZOrder(), 2);
        EXPECT_LT(drawnAt(window.get()), drawnAt(backpack.get()));
        EXPECT_FALSE(GeneralLayerManager::openedByItself(window.get())) << "the player opened the shop";
    } else {
        EXPECT_TRUE(GeneralLayerManager::openedByItself(window.get())) << "it opened by itself";
        EXPECT_GT(drawnAt(window.get()), drawnAt(backpack.get())) << "drawn above the backpack";
        EXPECT_GE(window->getZOrder(), backpack->getZOrder());
        tap(backpack->getTabButton(pushed.tab));
        EXPECT_EQ(backpack->getCurrentGrid(), backpack->getGrid(0)) << "the tab under the window is dead";
        switch (pushed.closing) {
        case Closing::AnyTap:
            EXPECT_EQ(window->getParent(), nullptr) << "the tap took the window away";
            break;
        case Closing::ItsCloseButton: {
            engine::Node* close = closeButtonOf(window.get());
            ASSERT_NE(close, nullptr);
            tap(close);
            settle();
            EXPECT_EQ(window->getParent(), nullptr) << "its close button closed it";
            break;
        }
        case Closing::ItsOwnWay:
            pushed.close(*this, window.get());
            EXPECT_EQ(window->getParent(), nullptr) << "it closed its own way";
            break;
        case Closing::WithTheScene:
            // It stays, and keeps the tab dead, until the scene that follows replaces this one.
            passTime(1);
            tap(backpack->getTabButton(pushed.tab));
            EXPECT_EQ(backpack->getCurrentGrid(), backpack->getGrid(0)) << "the tab stays dead while it is open";
            EXPECT_EQ(window->getParent(), GeneralLayerManager::getInstance()->getCurrScene());
            return;
        }
        CustomIndicator::sharedInstance()->StopRunning();
        closeAlert();
    }
    tap(backpack->getTabButton(pushed.tab));
    EXPECT_EQ(backpack->getCurrentGrid(), backpack->getGrid(pushed.tab)) << "the tab acts once the window has gone";
}

std::string cellName(const testing::TestParamInfo<Cell>& info) {
    return std::string(std::get<0>(info.param).name) + "_Over_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(AnswersAndShellRequests, PushedWindows,
                         testing::Combine(testing::ValuesIn(kPushed), testing::ValuesIn(kOpeners)), cellName);

// The banishment notice of a city entered while banished opens with the new scene: above the city main screen,
// whose bottom bar it keeps dead until the server's answer to its relocation takes it away.
const char kBanishedOnEntering[] = "CGamePlayer.cpp showBanishmentIfDue";

class OpensWithTheCity : public PushedSession {
protected:
    void SetUp() override {
        PushedSession::SetUp();
        // The bottom bar's backpack button drawn at a size that puts it on the screen.
        for (const char* name : {"main_bag_new.png", "main_bag_new2.png"}) {
            engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 50, 50));
            engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
        }
    }
};

TEST_F(OpensWithTheCity, TheBanishmentNoticeStandsAboveTheMainScreenUntilTheRelocationIsAnswered) {
    set(5020, 3);
    enterCity();
    settle();
    engine::RefPtr<engine::Node> notice(screen(kTagLevelUpView));
    ASSERT_TRUE(notice) << "no notice";
    auto* main = dynamic_cast<ccGameMainView*>(screen(kTagccGameMainView));
    ASSERT_NE(main, nullptr);
    EXPECT_GT(drawnAt(notice.get()), drawnAt(main)) << "drawn above the main screen";
    EXPECT_TRUE(GeneralLayerManager::openedByItself(notice.get()));
    EXPECT_FALSE(GeneralLayerManager::openedByItself(main));
    engine::Node* backpackButton = main->getDownView()->getButton(kBottomBarBackpack);
    tap(backpackButton);
    EXPECT_EQ(screen(kTagBackPackLayer), nullptr) << "the bar under the notice is dead";
    relocateFromTheNotice(notice.get());
    EXPECT_EQ(notice->getParent(), nullptr) << "the answer took it away";
    tap(backpackButton);
    EXPECT_NE(screen(kTagBackPackLayer), nullptr) << "the bar acts once the notice has gone";
}

// ---- the table against the code ----

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The name that ends where the line's text before `end` ends, spaces left out.
std::string nameBefore(const std::string& line, std::size_t end) {
    while (end > 0 && line[end - 1] == ' ')
        --end;
    std::size_t begin = end;
    while (begin > 0 && isNameChar(line[begin - 1]))
        --begin;
    return line.substr(begin, end - begin);
}

// The call sites of AddLayerOnTop in a source text, each named by the file and the function around it (the last
// definition that starts a line before it); the manager's own declaration and definition and comments are none.
std::vector<std::string> callSitesIn(const std::string& file, const std::string& text) {
    static const std::string kCall = "AddLayerOnTop(";
    std::vector<std::string> sites;
    std::string function;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t open = line.find('(');
        if (!line.empty() && (std::isalpha(static_cast<unsigned char>(line[0])) || line[0] == '_') &&
            open != std::string::npos)
            function = nameBefore(line, open);
        const std::size_t comment = line.find("//");
        for (std::size_t at = line.find(kCall); at < comment; at = line.find(kCall, at + kCall.size())) {
            std::size_t before = at;
            while (before > 0 && line[before - 1] == ' ')
                --before;
            // A call goes through an object (-> or .), is returned or stands as a statement of its own; a type or
            // "::" before the name makes a declaration or a definition.
            const bool declared = before > 0 && (isNameChar(line[before - 1]) || line[before - 1] == ':');
            if (declared && nameBefore(line, before) != "return") continue;
            sites.push_back(file + " " + function);
        }
    }
    return sites;
}

TEST(CallSitesOfAddLayerOnTop, AreNamedByTheirFileAndTheFunctionAroundThem) {
    const struct {
        const char* name;
        const char* text;
        std::vector<std::string> sites;
    } cases[] = {
        {"a member function", "void A::open(int x) {\n    screens->AddLayerOnTop(v, 2, 3);\n}\n", {"A.cpp open"}},
        {"a free function and a lambda inside one",
         "namespace {\nvoid show(int id) {\n    GeneralLayerManager::getInstance()->AddLayerOnTop(t, 10, -1);\n}\n}\n"
         "void B::run() {\n    post([] {\n        m.AddLayerOnTop(v, 2, 3);\n    });\n}\n",
         {"A.cpp show", "A.cpp run"}},
        {"two calls in one function, one a line of its own",
         "void C::twice(int a,\n              int b) {\n    x->AddLayerOnTop(v, 2, 3);\n    if (a)\n        "
         "AddLayerOnTop(w, 2,\n                      4);\n}\n",
         {"A.cpp twice", "A.cpp twice"}},
        {"a call returned", "void D::give() {\n    return AddLayerOnTop(v, 2, 3);\n}\n", {"A.cpp give"}},
        {"comments, the declaration and the definition",
         "// AddLayerOnTop(v, 2, 3) adds it\nclass M {\n    void AddLayerOnTop(engine::Node* layer, int z, int "
         "tag);\n};\n"
         "void M::AddLayerOnTop(engine::Node* layer, int z, int tag) {\n    add(layer); // not AddLayerOnTop(x)\n}\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(callSitesIn("A.cpp", c.text), c.sites);
    }
}

// Every call site in the game's sources has its row, and every row names a call site that is there.
TEST(CallSitesOfAddLayerOnTop, EachHasItsRowInThePushedWindowsTable) {
    std::vector<std::string> found;
    testing_support::forEachSource("GameFramework", [&found](const std::string& file, const std::string& text) {
        for (const std::string& site : callSitesIn(file, text))
            found.push_back(site);
    });
    std::vector<std::string> rows{kBanishedOnEntering};
    for (const Pushed& pushed : kPushed)
        rows.push_back(pushed.at);
    std::sort(found.begin(), found.end());
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> withoutRow, withoutSite;
    std::set_difference(found.begin(), found.end(), rows.begin(), rows.end(), std::back_inserter(withoutRow));
    std::set_difference(rows.begin(), rows.end(), found.begin(), found.end(), std::back_inserter(withoutSite));
    EXPECT_EQ(withoutRow, std::vector<std::string>{}) << "call sites without a row";
    EXPECT_EQ(withoutSite, std::vector<std::string>{}) << "rows without a call site";
}

} // namespace
