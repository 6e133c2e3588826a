// Windows that an answer of the server or a request of the shell opens by themselves open above every window open
// at that moment. Each row delivers what opens its window (an answer through the shell's socket and the dispatch, or
// a call of the shell's chat window carried out by the controller's schedule) while the backpack is open at z 99
// from the shop or from the smithy's batch synthesis: the window is drawn above the backpack, a tap on the
// backpack's "道具" tab does nothing while it is open, its close button takes a real tap and closes it (the goods tip
// goes at any tap), and once it has gone the tab acts.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Array.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/ActivityView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKBatchSyntheticCemView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/ChatTipLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinBattleView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/AnswerShape.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/CloseButton.h"
#include "Tests/Support/MonsterArmies.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

constexpr int kMonster = 14001;
constexpr int kFoe = 1000123;
constexpr int kItemsTab = 1; // "道具"

class PushedWindows;

// A window that opens by itself: what its answer or request needs beforehand (the module registered as the screen
// that asks registers it, a window the answer reports to), what delivers it, and the window it opened.
struct Pushed {
    const char* name;
    std::function<void(PushedWindows&)> before;
    std::function<void(PushedWindows&)> deliver;
    // The screen tag it opens under (-1: none), and how an untagged one is found.
    int tag;
    std::function<engine::Node*()> untagged = {};
    // Any tap takes it away (the goods tip): the tap aimed at the tab beneath closes it.
    bool anyTapCloses = false;
};

// The window that opens the backpack at z 99; it asks for the backpack its own way.
struct Opener {
    const char* name;
    int tag;
    std::function<engine::Node*(PushedWindows&)> open;
};

void PrintTo(const Pushed& pushed, std::ostream* out) {
    *out << pushed.name;
}
void PrintTo(const Opener& opener, std::ostream* out) {
    *out << "the backpack from " << opener.name;
}

using Cell = std::tuple<Pushed, Opener>;

class PushedWindows : public testing_support::CityScreenSession, public testing::WithParamInterface<Cell> {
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
    // An answer of the server, written in the notation of the answer seeds, through the shell's socket; dispatched.
    void answer(unsigned short cmd, unsigned short action, const std::string& notation) {
        const testing_support::AnswerShape shape(notation);
        ASSERT_TRUE(shape.ok()) << shape.error();
        const std::vector<uint8_t> body = shape.body();
        deliver(cmd, action, [&body](CommandMessage& m) {
            for (uint8_t byte : body)
                m.WriteUByte(byte);
        });
        driver->runFor(0.6); // the dispatch runs every 0.5 s
    }
    // The battle report pushed after the player's march on the target: the player attacked, won or lost.
    std::string report(int target, bool won) const {
        std::string army;
        for (int i = 0; i < 5; ++i)
            army += " b=1 i=100 i=10";
        return "i=" + std::to_string(target) + " t='2014-03-05 09:50:00' i=" + std::to_string(hub->GetPlayID()) +
               (won ? " b=0" : " b=1") + army + " i=" + std::to_string(target) + (won ? " b=1" : " b=0") +
               " b=0 b=0 i=0 i=0 i=0 i=0 i=0 i=0 i=0 i=0 i=0 i=0 b=0 h=0 i=0";
    }
    // A call of the shell's chat window, carried out by the controller's next schedule.
    static void fromChat(const char* slashClass, const char* method, const char* signature, jvalue argument) {
        callShell(slashClass, method, signature, {argument});
    }
    void runSchedule() { driver->runFor(0.2, 1.0 / 15); }
    static jvalue text(const std::string& value) { return javaText(value); }
    static jvalue number(int value) { return javaInt(value); }
};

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

const Pushed kPushed[] = {
    {"RuinBattleReport", [](PushedWindows&) { RuinNetModule::GetSharedInstance()->IntoDealNetCommand(); },
     [](PushedWindows& s) { s.answer(4126, 6, "h=0 b=0 t='2,1001,0,0' i=2 i=60 b=0"); }, engine::Node::kInvalidTag,
     [] { return childOfClass<RuinBattleView>(); }},
    {"ArenaDuel", [](PushedWindows&) { PlayerPKNetModule::GetsharedInstance()->IntoDealNetCommand(); },
     [](PushedWindows& s) { s.answer(4110, 65, "b=1 b=0 i=601 h=5 h=10 h=0 h=0 i=600"); }, kTagPlayerKillLayer},
    {"CardsOffer", [](PushedWindows&) { PlayerPKNetModule::GetsharedInstance()->IntoDealNetCommand(); },
     [](PushedWindows& s) { s.answer(4104, 80, "h=10 h=0 h=3 h*[i=20102 i=1]"); }, kTagCardsRewardsView},
    {"LivenessChest", [](PushedWindows& s) { s.addSettled(ActivityView::create(), kTagActivityView); },
     [](PushedWindows& s) { s.answer(4129, 4, "b=1 i=30001"); }, kTagOpenChestLayer},
    {"AccountBinding", {}, [](PushedWindows& s) { s.answer(4104, 65, "i=1"); }, kTagAccountBindLayer},
    {"ShopList", {}, [](PushedWindows& s) { s.answer(4112, 37, "b=1 i*[i=20102 b=1 b=0]"); }, kTagShopLayer},
    {"TowerEntry", [](PushedWindows&) { ChallengeNetModule::GetsharedInstance()->IntoDealNetCommand(); },
     [](PushedWindows& s) { s.answer(4122, 2, "b=0 b=3 b=0 b=2 h=4 b=0 h=50 h=5 b=0 b=0 h=0"); },
     kTagChallengeActionLayer},
    {"WonBattleReport",
     {},
     [](PushedWindows& s) { s.answer(4110, 20, s.report(kMonster, true)); },
     kTagMonsterBattleView},
    {"LostBattleReport",
     {},
     [](PushedWindows& s) { s.answer(4110, 20, s.report(kFoe, false)); },
     kTagBattleStatisticsLayer},
    {"ChatProfile",
     {},
     [](PushedWindows& s) {
         PushedWindows::fromChat(kDialog, "openUserInfoView", "(I)V", PushedWindows::number(kFoe));
         s.runSchedule();
     },
     kTagFriendInfoLayer},
    {"ChatGoodsTip",
     {},
     [](PushedWindows& s) {
         PushedWindows::fromChat(kActivity, "ChatTip", "(Ljava/lang/String;)V",
                                 PushedWindows::text("ShowInfo/20200/x"));
         s.runSchedule();
     },
     engine::Node::kInvalidTag,
     [] { return childOfClass<ChatTipLayer>(); },
     true},
};

const Opener kOpeners[] = {
    {"Shop", kTagShopLayer, [](PushedWindows& s) { return s.backpackFrom<ShopLayer>(kTagShopLayer); }},
    {"SmithyBatchSynthesis", kTagBKBatchSyntheticCemView,
     [](PushedWindows& s) { return s.backpackFrom<BKBatchSyntheticCemView>(kTagBKBatchSyntheticCemView); }},
};

TEST_P(PushedWindows, IsDrawnAboveTheBackpackAndTakesItsTapsUntilItCloses) {
    const Pushed& pushed = std::get<0>(GetParam());
    const Opener& opener = std::get<1>(GetParam());
    if (pushed.before) pushed.before(*this);
    engine::RefPtr<engine::Node> from(opener.open(*this));
    settle();
    auto* backpack = dynamic_cast<BackPackLayer*>(screen(kTagBackPackLayer));
    ASSERT_NE(backpack, nullptr);
    ASSERT_EQ(backpack->getZOrder(), 99);
    ASSERT_EQ(backpack->getCurrentGrid(), backpack->getGrid(0));

    pushed.deliver(*this);
    settle();
    CustomIndicator::sharedInstance()->StopRunning(); // the indicator of a request the window made on entering
    engine::RefPtr<engine::Node> window(pushed.untagged ? pushed.untagged() : screenUnder(pushed.tag));
    ASSERT_TRUE(window) << "nothing opened";
    if (pushed.tag == opener.tag) {
        // The shop's list answered while the shop that opened the backpack is open: nothing opens, the shop keeps
        // its place under the backpack.
        EXPECT_EQ(window->getZOrder(), 2);
        EXPECT_LT(drawnAt(window.get()), drawnAt(backpack));
    } else {
        EXPECT_GT(drawnAt(window.get()), drawnAt(backpack)) << "drawn above the backpack";
        EXPECT_GE(window->getZOrder(), backpack->getZOrder());
        tap(backpack->getTabButton(kItemsTab));
        EXPECT_EQ(backpack->getCurrentGrid(), backpack->getGrid(0)) << "the tab under the window is dead";
        if (pushed.anyTapCloses) {
            EXPECT_EQ(window->getParent(), nullptr) << "the tap took the window away";
        } else {
            engine::Node* close = closeButtonOf(window.get());
            ASSERT_NE(close, nullptr);
            tap(close);
            settle();
            EXPECT_EQ(window->getParent(), nullptr) << "its close button closed it";
        }
        CustomIndicator::sharedInstance()->StopRunning();
        closeAlert();
    }
    tap(backpack->getTabButton(kItemsTab));
    EXPECT_EQ(backpack->getCurrentGrid(), backpack->getGrid(kItemsTab)) << "the tab acts once the window has gone";
}

std::string cellName(const testing::TestParamInfo<Cell>& info) {
    return std::string(std::get<0>(info.param).name) + "_Over_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(AnswersAndShellRequests, PushedWindows,
                         testing::Combine(testing::ValuesIn(kPushed), testing::ValuesIn(kOpeners)), cellName);

} // namespace
