/*
 * Drives the ruin features of the world map from both ends: requests are called and the recorded
 * commands compared byte for byte, then server answers are built by hand and fed in to see which
 * stores, troop counts, alerts and views they change. Groups 4125 and 4126 are answered through
 * ruinAnswer and playerRuinAnswer, whose first argument is the action number. The writer helpers
 * spell out the wire layout, so the order of their writes is part of what is tested. Data
 * managers, modules and views are shared instances, so loops seed troops, alerts, log and
 * indicator again before an answer. Answers whose counts exceed their bytes recur throughout, and
 * they must leave the earlier data as it was.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Scene.h"
#include "Engine/Object.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinEventDataMoudle.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinBattleView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/RuinSession.h"
#include "Tests/Support/ShellRecorder.h"

using namespace testing_support;

namespace {

// Counts the notifications of one name.
class NotificationCounter : public engine::Object {
public:
    // Counting starts here, so posts made before construction are not seen. Create the counter
    // before the answer it is meant to observe.
    explicit NotificationCounter(const char* name) {
        engine::NotificationCenter::shared()->addObserver(this, engine::callfuncOSelector(&NotificationCounter::seen),
                                                          name, nullptr);
    }
    // Counters are locals of a test or of one loop pass. Without this removal the center would
    // keep a pointer to a dead object and call it on the next post.
    ~NotificationCounter() override { engine::NotificationCenter::shared()->removeAllObservers(this); }
    void seen(engine::Object*) { ++count; }
    int count = 0;
};

// The members stand in the order in which ruinList writes them.
struct Ruin {
    int key, id, x, y;
};

// Layout: a short for the number of groups, then for each group a short for its size and four ints
// per ruin, and the refresh countdown last. Groups of 3 and 2 ruins give 2, 3, twelve ints, 2,
// eight ints, refresh. The writer captures by copy because the groups are usually temporaries that
// are gone when it runs.
BodyWriter ruinList(const std::vector<std::vector<Ruin>>& groups, int refresh) {
    return [=](CommandMessage& m) {
        m.WriteShort(static_cast<short>(groups.size()));
        for (const auto& group : groups) {
            m.WriteShort(static_cast<short>(group.size()));
            for (const Ruin& r : group) {
                m.WriteInt(r.key);
                m.WriteInt(r.id);
                m.WriteInt(r.x);
                m.WriteInt(r.y);
            }
        }
        m.WriteInt(refresh);
    };
}

// The count written here matches the pairs that follow. Answers with a false count therefore write
// their header by hand instead of calling this.
void writePairs(CommandMessage& m, const std::vector<Single>& pairs) {
    m.WriteShort(static_cast<short>(pairs.size()));
    for (const Single& p : pairs) {
        m.WriteInt(p.id);
        m.WriteInt(p.count);
    }
}

// The player-ruin status block; with a ruin when `held`.
void writeStatus(CommandMessage& m, int attacks, int coolDown, bool held, const RuinPos& pos = {},
                 const std::vector<Single>& army = {}) {
    m.WriteInt(attacks);
    m.WriteInt(coolDown);
    m.WriteByte(held ? 1 : 0);
    // Without a ruin the block ends at the flag byte: pos and army are ignored, and not even an
    // army count of 0 is written.
    if (!held) return;
    m.WriteInt(pos.ruinKey);
    m.WriteInt(pos.ruinID);
    m.WriteInt(pos.x);
    m.WriteInt(pos.y);
    writePairs(m, army);
}

// 50 table values 1 … 50, side by side, class by class, five values each.
std::string tableValues() {
    // A comma precedes each value, the first included, so the result can be set between
    // "2,1001,0,5" and ",1,29001,-1" without further separators.
    std::string text;
    for (int v = 1; v <= 50; ++v)
        text += "," + std::to_string(v);
    return text;
}

// The accessors fetch the shared instance on each call and keep no pointer. log_() is the ruin
// event log, while the inherited log holds the logged text lines.
class RuinProtocolTest : public RuinSession {
protected:
    RuinMapDataManage* map() const { return RuinMapDataManage::GetSharedInstance(); }
    RuinDataManage* own() const { return RuinDataManage::GetSharedInstatnce(); }
    RuinEventDataMoudle* log_() const { return RuinEventDataMoudle::GetSharedInstance(); }
    WorldMapRightRuinView* panel() const { return WorldMapRightRuinView::GetSharedInstance(); }

    // The recorder must have been cleared since any earlier command, or the size check fails. That
    // ASSERT protects sent[0], but it leaves only this helper; the calling test goes on.
    static void expectOnlySent(const std::string& name, const std::vector<unsigned char>& body) {
        const std::vector<SentCommand> sent = ruinCommands();
        ASSERT_EQ(sent.size(), 1u) << name;
        EXPECT_EQ(sent[0].name(), name);
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        EXPECT_EQ(sent[0].body, body) << name;
    }

    void storeEvents(const std::vector<RuinEvent>& events) { log_()->SetRuinEventVec(events); }
    // Takes the kind as a plain int so that tests can store kinds outside the known range, such as
    // 0 and 5. Fields not set here keep the defaults of RuinEvent.
    static RuinEvent event(int type, int ruinID, int owner, int other) {
        RuinEvent e;
        e.type = static_cast<RuinEventType>(type);
        e.posInfo.ruinID = ruinID;
        e.posInfo.ownerID = owner;
        e.otherID = other;
        return e;
    }
};

// ---- stores and texts ----

TEST_F(RuinProtocolTest, EventTextsFormatEachKindWithItsPartiesAndUnknownKindsShowNothing) {
    // 7001 now resolves to "Alda", while 8002 has no profile and falls back to its digits. The
    // table below needs both situations.
    cacheProfile(7001, 1, 1, 0, 0, 0, "Alda");
    EXPECT_EQ(map()->getRuinName(0), "");
    EXPECT_EQ(map()->getRuinName(1002), "Ruin 1002");
    // Kind 2 puts the owner first and the other party last; kind 3 turns them round, so owner 0
    // and other 7001 read "Alda/…/遗迹守卫者". Kind 4 names only the other party. The number after L
    // follows the ruin id: 1001 gives 55, 1002 gives 100, and 0 gives 0 with an empty name.
    const struct {
        int type, ruin, owner, other;
        const char* text;
    } cases[] = {
        {1, 1002, 0, 0, "L100 【Ruin 1002】"},
        {2, 1001, 7001, 8002, "Alda|L55|【Ruin 1001】|8002"},
        {3, 1003, 0, 7001, "Alda/L105/【Ruin 1003】/遗迹守卫者"},
        {4, 1004, 7001, 0, "遗迹守卫者-L125-【Ruin 1004】"},
        {1, 0, 0, 0, "L0 【】"},
        {0, 1001, 7001, 8002, ""},
        {5, 1001, 7001, 8002, ""},
    };
    // Events are stored in table order, because the loop further down compares the text at index i
    // with cases[i].
    std::vector<RuinEvent> events;
    for (const auto& c : cases)
        events.push_back(event(c.type, c.ruin, c.owner, c.other));
    storeEvents(events);
    ASSERT_EQ(log_()->GetRuinEventListSize(), static_cast<int>(events.size()));
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(log_()->GetRuincEventContent(static_cast<int>(i)), cases[i].text) << cases[i].type;

    // Id 0 stands for the ruin's guardians, which is why a party of 0 in an event still gets a
    // name.
    EXPECT_EQ(log_()->GetNameById(0), "遗迹守卫者");
    EXPECT_EQ(log_()->GetNameById(8002), "8002");
    EXPECT_EQ(log_()->GetNameById(7001), "Alda");
}

TEST_F(RuinProtocolTest, ALongTimeTextKeeps31BytesAndLookupsFollowANewLoginsDictionary) {
    RuinEvent e;
    // 40 characters go in and the first 31 come back, so longer texts are shortened rather than
    // refused.
    e.setTime(std::string(40, '7'));
    storeEvents({e});
    EXPECT_EQ(log_()->GetRuinEventTime(0), std::string(31, '7'));

    assetbuilder::PlistValue names = assetbuilder::PlistValue::dictionary();
    names.set("1001", "Old Keep");
    assets->writeWritable("RuinName.plist", names);
    // The file has to be in place before LocalDataManage is destroyed and created again. The map
    // data manager is not rebuilt, so the new name shows that it asks the current dictionary and
    // holds on to nothing from the old one.
    LocalDataManage::DestoryIntance();
    LocalDataManage::GetIntance();
    EXPECT_EQ(map()->getRuinName(1001), "Old Keep");
}

// ---- group 4125 ----

TEST_F(RuinProtocolTest, RuinMapRequestsCarryTheirBodiesAndStartTheIndicator) {
    // Clearing the recorder and stopping the indicator first means that the single command and the
    // busy state checked afterwards can come only from this request.
    const auto send = [](const std::function<void()>& request) {
        ShellRecorder::clear();
        CustomIndicator::sharedInstance()->StopRunning();
        request();
    };
    send([] { RuinMapNetModule::GetSharedInstance()->CTS_RequestRuinList(); });
    expectOnlySent("4125/1", {});
    EXPECT_TRUE(busy());
    send([] { RuinMapNetModule::GetSharedInstance()->CTS_RequestRuinEventList(); });
    expectOnlySent("4125/7", {});
    EXPECT_TRUE(busy());
    RuinPos pos{11, 1002, 40, 50};
    send([&] { RuinMapNetModule::GetSharedInstance()->CTS_RequestRuinStatus(pos); });
    // The position travels as key, id, x, y, the same order that writeStatus uses for a held ruin.
    expectOnlySent("4125/5", bodyOf([](CommandMessage& m) {
                       for (int v : {11, 1002, 40, 50})
                           m.WriteInt(v);
                   }));
    EXPECT_TRUE(busy());
}

TEST_F(RuinProtocolTest, AnAttackBooksTheTroopsAsGoneAndTheAnswerBringsItsPairsHome) {
    // 150 at home and 120 on the wall. Sending 100 leaves 50 at home, and the wall drops to 50
    // too, not to 20: it is lowered just far enough not to exceed the troops at home.
    seedTroops(5102, 150, 120);
    RuinPosInfo ruin;
    ruin.ruinKey = 3;
    ruin.ruinID = 1001;
    ruin.x = 8;
    ruin.y = 9;
    ruin.ownerID = 777;
    std::vector<Single> army = {{5102, 100}, {5103, 0}};
    RuinMapNetModule::GetSharedInstance()->CTS_AttackRuin(ruin, army);
    // The owner follows the position as a fifth int. The pair with count 0 is sent as well; empty
    // entries are not filtered out of the army.
    expectOnlySent("4125/9", bodyOf([](CommandMessage& m) {
                       for (int v : {3, 1001, 8, 9, 777})
                           m.WriteInt(v);
                       writePairs(m, {{5102, 100}, {5103, 0}});
                   }));
    EXPECT_TRUE(busy());
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Home), 50);
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Wall), 50);
    EXPECT_TRUE(log->hasLine("====cate=5102,count=100\n"));

    // Codes 0, 9 and 11 show no alert, and 7 and 8 share one text. Whatever the code, the pairs
    // that follow it are credited, so refusals return troops just as a success does.
    const struct {
        int result;
        const char* alert;
    } cases[] = {
        {0, ""},
        {1, "出征失败:达到进攻次数上限"},
        {2, "出征失败:进攻时间冷却中,您无法攻打遗迹"},
        {3, "出征失败:您当前选择的兵力超过所拥有的"},
        {4, "您已经升级了,请先返回到城市页面."},
        {5, "出征失败:只能占领一个遗迹"},
        {6, "出征失败:遗迹休整中,暂时无法攻打"},
        {7, "出征失败:遗迹已经消失"},
        {8, "出征失败:遗迹已经消失"},
        {9, ""},
        {10, "该遗迹已经更换了主人,您可以选择继续攻打"},
        {11, ""},
    };
    for (const auto& c : cases) {
        // The previous pass leaves its alert and its credited troops behind. Resetting both keeps
        // the sums fixed: 10 + 5 = 15 for 5104 and 0 + 7 = 7 for 5105.
        closeAlert();
        seedTroops(5104, 10);
        seedTroops(5105, 0);
        // Started by hand because no request ran in this pass; otherwise the later check that it
        // stopped would prove nothing.
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        ruinAnswer(10, [&](CommandMessage& m) {
            m.WriteByte(static_cast<char>(c.result));
            writePairs(m, {{5104, 5}, {5105, 7}});
        });
        EXPECT_EQ(alertText(), c.alert) << c.result;
        EXPECT_FALSE(busy()) << c.result;
        EXPECT_EQ(troops->GetArmsCountByClass(5104, ArmsType_Home), 15) << c.result;
        EXPECT_EQ(troops->GetArmsCountByClass(5105, ArmsType_Home), 7) << c.result;
    }
}

TEST_F(RuinProtocolTest, TheListFlattensItsGroupsAndItsCountdownDecidesWhatIsKept) {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    ruinAnswer(
        2, ruinList({{{1, 1001, 10, 10}, {2, 1002, 12, 13}, {3, 1003, 14, 15}}, {{4, 1004, 20, 21}, {5, 1005, 22, 23}}},
                    30));
    EXPECT_FALSE(busy());
    ASSERT_EQ(map()->GetRuinPosInfoListSize(), 5);
    // The first group fills indexes 0 to 2, so index 3 is the first ruin of the second group, key
    // 4 at (20, 21).
    EXPECT_EQ(map()->GetRuinPosInfo(3).ruinKey, 4);
    EXPECT_EQ(map()->GetRuinPosInfo(3).x, 20);
    EXPECT_EQ(map()->GetRefreshTime(), 30);
    EXPECT_EQ(panel()->getfadetime(), 30);
    EXPECT_EQ(world()->GetGridPlayerID(20, 21), 103) << "the map draws the ruins again";
    EXPECT_TRUE(log->hasLine("==RuinMapNetModule==x=22,y=23\n"));

    // With a countdown of 0 the list is dropped: the single ruin 9 is not stored and the five
    // earlier ones remain. The panel receives -100 instead of the raw value. The negative
    // countdown below is treated the same way.
    ruinAnswer(2, ruinList({{{9, 1009, 1, 1}}}, 0));
    EXPECT_EQ(map()->GetRuinPosInfoListSize(), 5);
    EXPECT_EQ(panel()->getfadetime(), -100);

    ruinAnswer(2, ruinList({{{9, 1009, 1, 1}}}, -5));
    EXPECT_EQ(map()->GetRuinPosInfoListSize(), 5);
    EXPECT_EQ(panel()->getfadetime(), -100);

    // A group that claims more ruins than the bytes hold ends the answer: no ruin at (-1, -1) is added.
    ruinAnswer(2, [](CommandMessage& m) {
        m.WriteShort(1);
        m.WriteShort(3);
        for (int v : {7, 1001, 5, 5})
            m.WriteInt(v);
    });
    EXPECT_EQ(map()->GetRuinPosInfoListSize(), 5);
    // Key 1 is still in front, so even ruin 7, which arrived complete, is not stored. The list is
    // replaced as a whole or left alone.
    EXPECT_EQ(map()->GetRuinPosInfo(0).ruinKey, 1);
    EXPECT_FALSE(busy());
}

TEST_F(RuinProtocolTest, AStatusFillsTheCurrentRuinAndAFailureShowsThePreviousOneAgain) {
    // Layout: result byte, then key, id, x, y and owner, then the status byte and the two times.
    // Owner 0 means the guardians hold the ruin, and then no army count follows; the 400 checked
    // below comes from configuration.
    ruinAnswer(6, [](CommandMessage& m) {
        m.WriteByte(0);
        for (int v : {4, 1002, 30, 31, 0})
            m.WriteInt(v);
        m.WriteByte(1);
        m.WriteInt(500); // fade
        m.WriteInt(20);  // rest
    });
    RuinPosInfo shown = map()->GetCurRuinPosInfo();
    EXPECT_EQ(shown.ruinKey, 4);
    EXPECT_EQ(shown.ruinID, 1002);
    EXPECT_EQ(shown.status, 1);
    EXPECT_EQ(shown.fadeTime, 500);
    EXPECT_EQ(shown.protectTime, 20);
    EXPECT_EQ(shown.armyCount, 400) << "the guardians' configured count";
    EXPECT_EQ(panel()->getShownRuin().ruinID, 1002);

    ruinAnswer(6, [](CommandMessage& m) {
        m.WriteByte(0);
        for (int v : {5, 1003, 1, 2, 9000})
            m.WriteInt(v);
        m.WriteByte(2);
        m.WriteInt(60);
        m.WriteInt(0);
        // Sent because the owner is not 0: for a player's ruin the army count comes from the
        // answer, here 77.
        m.WriteInt(77);
    });
    EXPECT_EQ(map()->GetCurRuinPosInfo().ownerID, 9000);
    EXPECT_EQ(map()->GetCurRuinPosInfo().armyCount, 77);

    // A result other than 0 ends the answer after one byte. The ruin from the second answer, 1003,
    // stays current and is shown again.
    ruinAnswer(6, [](CommandMessage& m) { m.WriteByte(1); });
    EXPECT_EQ(map()->GetCurRuinPosInfo().ruinID, 1003);
    EXPECT_EQ(panel()->getShownRuin().ruinID, 1003);
    // A status cut short keeps the previous ruin as well.
    ruinAnswer(6, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteInt(6);
    });
    EXPECT_EQ(map()->GetCurRuinPosInfo().ruinID, 1003);
}

TEST_F(RuinProtocolTest, TheEventLogSkipsAbsentEntriesAndAsksOnceForUncachedParties) {
    // With 7001 cached, 8002 is the one party in the list below that still needs a profile.
    cacheProfile(7001, 1, 1, 0, 0, 0, "Alda");
    NotificationCounter posted("REQURST_RUIN_EVENT_LIST_BACK");
    // Layout of a present entry: the byte 1, the kind, then key, id, x, y, owner, fade time and
    // other party, and the time text last. Hence 99 is read back as the fade time and (3, 4) as
    // the position.
    const auto entry = [](CommandMessage& m, int type, int owner, int other, const char* time) {
        m.WriteByte(1);
        m.WriteByte(static_cast<char>(type));
        for (int v : {1, 1001, 3, 4, owner, 99, other})
            m.WriteInt(v);
        m.WriteString(time);
    };
    ruinAnswer(8, [&](CommandMessage& m) {
        m.WriteShort(3);
        entry(m, 2, 8002, 0, "2026-12-28 06:00:00");
        // An absent entry is just this 0 byte. It counts towards the 3 announced but takes no
        // place in the log, so the third entry ends up at index 1.
        m.WriteByte(0);
        entry(m, 3, 7001, 8002, "2026-12-28 07:00:00");
    });
    ASSERT_EQ(log_()->GetRuinEventListSize(), 2);
    EXPECT_EQ(log_()->GetRuinEventTime(1), "2026-12-28 07:00:00");
    EXPECT_EQ(log_()->GetRuinOwner(0), 8002);
    EXPECT_EQ(log_()->GetRuinFadeTime(0), 99);
    EXPECT_EQ(log_()->GetRuinPosition(0), engine::Point(3, 4));
    EXPECT_EQ(posted.count, 1);
    const std::vector<SentCommand> sent = ruinCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4114/20");
    // 8002 occurs as an owner and again as the other party, yet it is asked for once: a count of 1
    // and one id. The other party 0 is left out of the request.
    EXPECT_EQ(sent[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(1);
                  m.WriteInt(8002);
              }));

    // The log is replaced only by a list read whole: a count past the bytes left, or an entry cut short, leaves it
    // as it was and asks for no profile; the notification still goes out.
    const std::vector<BodyWriter> cut = {
        [&](CommandMessage& m) {
            m.WriteShort(200);
            entry(m, 1, 9001, 0, "2026-12-28 08:00:00");
        },
        [](CommandMessage& m) { m.WriteShort(2); },
        [&](CommandMessage& m) {
            // The first entry is whole and the second stops after its key. The whole one must not
            // be stored either, so entries have to be collected apart from the log until the last
            // is read.
            m.WriteShort(2);
            entry(m, 1, 9001, 0, "2026-12-28 08:00:00");
            m.WriteByte(1);
            m.WriteByte(2);
            m.WriteInt(1);
        },
    };
    for (std::size_t i = 0; i < cut.size(); ++i) {
        SCOPED_TRACE(i);
        ShellRecorder::clear();
        // Clearing here ties the log line checked below to this pass, and the notification count
        // taken next serves as the base for the expected single increase.
        log->clear();
        const int notices = posted.count;
        ruinAnswer(8, cut[i]);
        EXPECT_TRUE(log->contains("RuinMapNetModule: 4125/8 cut short; the events stay")) << log->dump();
        ASSERT_EQ(log_()->GetRuinEventListSize(), 2);
        EXPECT_EQ(log_()->GetRuinOwner(0), 8002);
        EXPECT_TRUE(ruinCommands().empty());
        EXPECT_EQ(posted.count, notices + 1);
    }
}

// An attack answer is read whole before its troops come home: one whose pairs end before its count says brings no
// troops home and shows no alert, whatever its result; the cut is logged and the busy indicator stops.
TEST_F(RuinProtocolTest, AnAttackAnswerCutShortBringsNoTroopsHomeAndShowsNoAlert) {
    // Codes 3, 10, 1 and 2 show an alert when their answer is whole, so the empty alert text
    // expected below is evidence that the code was not acted on before the pairs were checked.
    const struct {
        const char* what;
        BodyWriter body;
    } cases[] = {
        {"a refusal with a count past the bytes",
         [](CommandMessage& m) {
             m.WriteByte(3);
             m.WriteShort(SHRT_MAX);
             m.WriteInt(5104);
             m.WriteInt(5);
         }},
        {"a change of owner with the second pair cut",
         [](CommandMessage& m) {
             // The first pair is complete and the second has only its id. Applying pairs while
             // reading would already have raised 5104 from 10 to 15.
             m.WriteByte(10);
             m.WriteShort(2);
             m.WriteInt(5104);
             m.WriteInt(5);
             m.WriteInt(5105);
         }},
        {"a negative count",
         [](CommandMessage& m) {
             m.WriteByte(1);
             // A negative count is handled like one that is too large, not like an empty list.
             m.WriteShort(-1);
         }},
        {"no count", [](CommandMessage& m) { m.WriteByte(2); }},
        {"success without its count", [](CommandMessage& m) { m.WriteByte(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        closeAlert();
        seedTroops(5104, 10);
        seedTroops(5105, 0);
        log->clear();
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        ruinAnswer(10, c.body);
        EXPECT_FALSE(busy());
        EXPECT_TRUE(log->contains("RuinMapNetModule: 4125/10 cut short; nothing is applied")) << log->dump();
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(troops->GetArmsCountByClass(5104, ArmsType_Home), 10);
        EXPECT_EQ(troops->GetArmsCountByClass(5105, ArmsType_Home), 0);
    }
}

// ---- group 4126 ----

TEST_F(RuinProtocolTest, PlayerRuinRequestsHaveEmptyBodies) {
    // The requests are held as member function pointers, so one loop can check them under
    // identical starting conditions.
    const struct {
        void (RuinNetModule::*request)();
        const char* name;
    } cases[] = {{&RuinNetModule::CTS_RequestPlayerStatus, "4126/1"},
                 {&RuinNetModule::CTS_PlayerRetreat, "4126/12"},
                 {&RuinNetModule::CTS_AddAttackTimes, "4126/15"}};
    for (const auto& c : cases) {
        ShellRecorder::clear();
        CustomIndicator::sharedInstance()->StopRunning();
        (RuinNetModule::GetSharedInstance()->*c.request)();
        expectOnlySent(c.name, {});
        EXPECT_TRUE(busy()) << c.name;
    }
}

TEST_F(RuinProtocolTest, AStatusWithoutARuinKeepsTheStoredRuinAndArmy) {
    NotificationCounter posted("REQURST_PLAYER_RUIN_STATUS_BACK");
    // Fills the store with a held ruin and an army, so that the second status has something it
    // could wrongly erase.
    playerRuinAnswer(2, [](CommandMessage& m) { writeStatus(m, 3, 40, true, {8, 1004, 60, 61}, {{5102, 12}}); });
    EXPECT_EQ(own()->GetAttackCount(), 3);
    EXPECT_EQ(own()->GetRuinPos().ruinID, 1004);
    ASSERT_EQ(own()->GetSingleArmy().size(), 1u);

    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    // The attack count and cool-down are taken over, but the absent ruin is not read as "cleared":
    // code that reads the stored ruin can see one from an earlier status.
    playerRuinAnswer(2, [](CommandMessage& m) { writeStatus(m, 1, 25, false); });
    EXPECT_FALSE(busy());
    EXPECT_EQ(own()->GetAttackCount(), 1);
    EXPECT_EQ(own()->GetCoolDown(), 25);
    EXPECT_EQ(panel()->getCoolDown(), 25);
    EXPECT_EQ(own()->GetRuinPos().ruinID, 1004);
    ASSERT_EQ(own()->GetSingleArmy().size(), 1u);
    EXPECT_EQ(own()->GetSingleArmy()[0].count, 12);
    EXPECT_EQ(posted.count, 2);
}

TEST_F(RuinProtocolTest, ABattlePushGrantsItsPrizesOpensTheReportAndAppliesTheStatus) {
    NotificationCounter posted("REQURST_PLAYER_RUIN_STATUS_BACK");
    set(5005, 100);
    seedTroops(5102, 10);
    const std::string text = "2,1001,0,5" + tableValues() + ",1,29001,-1";
    playerRuinAnswer(6, [&](CommandMessage& m) {
        // The same id twice is added up, not overwritten: 100 + 300 + 20 = 420.
        writePairs(m, {{5005, 300}, {5005, 20}});
        // This flag says whether returning troops follow. With 0 the battle text comes directly
        // after it; with 1 a block of pairs stands in between, as in the battle writer of the
        // cut-short test.
        m.WriteByte(0);
        m.WriteString(text.c_str());
        writeStatus(m, 4, 0, false);
    });
    EXPECT_EQ(get(5005), 420);
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Home), 10);
    EXPECT_EQ(own()->GetRuinBattleResult().relicID[0], 29001);
    RuinBattleView* report = nullptr;
    // The report is not handed back by the module, so it is looked for by type among the children
    // of the current scene.
    engine::Node* scene = GeneralLayerManager::getInstance()->getCurrScene();
    engine::Array* children = scene->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (auto* found = dynamic_cast<RuinBattleView*>(children->objectAtIndex(i))) report = found;
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getZOrder(), 10);
    EXPECT_EQ(report->getTag(), -1);
    EXPECT_EQ(own()->GetAttackCount(), 4);
    EXPECT_EQ(posted.count, 1);
}

TEST_F(RuinProtocolTest, BattleTextsAreReadInOrderAndMalformedOnesStayInsideTheRecord) {
    RuinNetModule* module = RuinNetModule::GetSharedInstance();
    std::string text = "2,1001,1,5" + tableValues() + ",1,29001,-1";
    module->SetBattleReuslt(text);
    RuinBattleResult r = own()->GetRuinBattleResult();
    EXPECT_EQ(r.enemyType, 2);
    EXPECT_EQ(r.enemyID, 1001);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.armsShown, 5);
    // The table runs by side, then class, then field, with five classes per side and five fields
    // per class. The recover value is the fifth field, so [1][4] is 25 + 20 + 5 = 50; the level is
    // the second, so [0][1] is 5 + 2 = 7.
    EXPECT_EQ(r.reserved[0][0], 1);
    EXPECT_EQ(r.armsLevel[0][0], 2);
    EXPECT_EQ(r.armsRecover[0][0], 5);
    EXPECT_EQ(r.armsLevel[0][1], 7);
    EXPECT_EQ(r.armsRecover[1][4], 50);
    EXPECT_EQ(r.relicNum, 1);
    EXPECT_EQ(r.relicID[0], 29001);
    // A relic count of -1 is kept as sent and not raised to 0.
    EXPECT_EQ(r.relicCount[0], -1);

    text = "1,42,0,3" + tableValues() + ",0";
    module->SetBattleReuslt(text);
    r = own()->GetRuinBattleResult();
    // The relic slots are cleared along with the count; otherwise 29001 from the previous text
    // would still stand in slot 0.
    EXPECT_EQ(r.relicNum, 0);
    EXPECT_EQ(r.relicID[0], 0);
    EXPECT_EQ(r.relicCount[0], 0);

    std::string empty;
    module->SetBattleReuslt(empty);
    // 42 comes from the text before: an empty text leaves the record untouched, unlike a short
    // one, which replaces it.
    EXPECT_EQ(own()->GetRuinBattleResult().enemyID, 42);

    // Counts above 5 are held to 5; a text that ends early leaves the rest at 0.
    text = "1,42,0,9" + tableValues() + ",6,29001,1,29002,2";
    module->SetBattleReuslt(text);
    r = own()->GetRuinBattleResult();
    // 9 and 6 are both lowered to 5, the size of the record's arrays. The text supplies two relic
    // pairs for those five slots, so slots 2 to 4 read 0.
    EXPECT_EQ(r.armsShown, 5);
    EXPECT_EQ(r.relicNum, 5);
    EXPECT_EQ(r.relicID[1], 29002);
    EXPECT_EQ(r.relicID[2], 0);
    EXPECT_EQ(r.relicCount[4], 0);
    text = "1,42";
    module->SetBattleReuslt(text);
    EXPECT_EQ(own()->GetRuinBattleResult().armsShown, 0);
    // The previous text had put 50 here. Reading 0 shows that a short text starts from a blank
    // record and does not merge with the old one.
    EXPECT_EQ(own()->GetRuinBattleResult().armsRecover[1][4], 0);
}

TEST_F(RuinProtocolTest, PrizesGoWhereTheirIdSends) {
    RuinNetModule* module = RuinNetModule::GetSharedInstance();
    set(5005, 0);
    // Starting from 0 lets the checks below compare with the granted amount itself.
    lord->SetPlayerProperty(OperateType_Set, 5303, 0);
    lord->SetPlayerProperty(OperateType_Set, 5323, 0);
    module->AddGoods(5005, 300);
    EXPECT_EQ(get(5005), 300);
    module->AddGoods(5303, 40);
    EXPECT_EQ(lord->GetPlayerProperty(5303), 40);
    module->AddGoods(5323, 2);
    EXPECT_EQ(lord->GetPlayerProperty(5323), 2);
    lord->SetPlayerProperty(OperateType_Set, 5322, 0);
    module->AddGoods(5322, 3);
    EXPECT_EQ(lord->GetPlayerProperty(5322), 3);
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // Equipment and goods are compared with the amount held before the grant, so the test does not
    // depend on the storage being empty.
    const int equipment = storage->GetEquipCount();
    module->AddGoods(9001, 3);
    EXPECT_EQ(storage->GetEquipCount(), equipment + 3);
    const int goods = storage->GetGoodCount(24126);
    module->AddGoods(24126, 2);
    EXPECT_EQ(storage->GetGoodCount(24126), goods + 2);
    EXPECT_TRUE(log->hasLine("to package : obj.id = 24126  ----  obj.count:2\n"));
}

TEST_F(RuinProtocolTest, AnAnswerWithACountPastItsBytesChangesNothingAndStopsTheIndicator) {
    const std::string text = "2,1001,0,5" + tableValues() + ",0";
    // A pair count of `count` followed by one pair: 7 troops of 5102, or as a prize 300 money.
    const auto onePairUnder = [](short count, int first = 5102, int second = 7) {
        return [=](CommandMessage& m) {
            m.WriteShort(count);
            m.WriteInt(first);
            m.WriteInt(second);
        };
    };
    const auto onePrizeUnder = [&](short count) { return onePairUnder(count, 5005, 300); };
    // Assembles a battle push from interchangeable parts, so a false count can be put into the
    // prizes, the returning troops or the closing status. The inner lambda copies its parts
    // because they are temporaries of the case table.
    const auto battle = [&](const BodyWriter& prizes, const BodyWriter& returning, const BodyWriter& status) {
        return [=](CommandMessage& m) {
            prizes(m);
            m.WriteByte(1);
            returning(m);
            m.WriteString(text.c_str());
            status(m);
        };
    };
    const BodyWriter fine = onePairUnder(1);
    // 9, 99 and 1005 differ from the 3, 40 and 1004 seeded in the loop, so any value that slips
    // through is visible.
    const BodyWriter heldRuinStatus = [](CommandMessage& m) { writeStatus(m, 9, 99, true, {5, 1005, 1, 2}); };
    // Writes the held-ruin block by hand, since writeStatus would put a correct army count in
    // front of the pairs.
    const auto statusWithArmy = [](const BodyWriter& army) {
        return [army](CommandMessage& m) {
            m.WriteInt(9);
            m.WriteInt(99);
            m.WriteByte(1);
            for (int v : {5, 1005, 1, 2})
                m.WriteInt(v);
            army(m);
        };
    };
    // In the last battle case the prizes and returning troops are well formed and the fault sits
    // in the final block. It still expects money at 100 and troops at 10, so the push must be read
    // to its end before any part is applied.
    const struct {
        const char* name;
        unsigned short action;
        BodyWriter body;
    } cases[] = {
        {"status army", 2, statusWithArmy(onePairUnder(SHRT_MAX))},
        {"status army below zero", 2, statusWithArmy(onePairUnder(-1))},
        {"battle prizes", 6, battle(onePrizeUnder(SHRT_MAX), fine, heldRuinStatus)},
        {"battle returning troops", 6, battle(onePrizeUnder(1), onePairUnder(SHRT_MAX), heldRuinStatus)},
        {"battle status army", 6, battle(onePrizeUnder(1), fine, statusWithArmy(onePairUnder(SHRT_MAX)))},
        {"deployment", 11,
         [](CommandMessage& m) {
             m.WriteByte(0);
             // A deployment entry takes four ints, and one entry follows the announced 32767.
             m.WriteShort(SHRT_MAX);
             for (int v : {5102, 3, 5102, 3})
                 m.WriteInt(v);
         }},
        {"withdrawal", 13,
         [&](CommandMessage& m) {
             m.WriteByte(0);
             onePairUnder(SHRT_MAX)(m);
         }},
        {"withdrawal below zero", 13,
         [&](CommandMessage& m) {
             m.WriteByte(0);
             onePairUnder(-1)(m);
         }},
    };
    // Looks at the whole scene, so it proves the absence of a new report only while no earlier
    // report is left there.
    const auto reportShown = [] {
        engine::Array* children = GeneralLayerManager::getInstance()->getCurrScene()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (dynamic_cast<RuinBattleView*>(children->objectAtIndex(i))) return true;
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeds the full state before each case, so an answer that changes something is reported
        // under its own name and does not spoil the cases after it.
        own()->SetAttackCount(3);
        own()->SetCoolDown(40);
        own()->SetRuinPos(RuinPos{8, 1004, 60, 61});
        own()->SetSingleArmy({{5102, 12}});
        seedTroops(5102, 10);
        set(5005, 100);
        closeAlert();
        log->clear();
        // Created inside the loop, the counter starts at 0 for each case and unregisters when the
        // pass ends.
        NotificationCounter posted("REQURST_PLAYER_RUIN_STATUS_BACK");
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        playerRuinAnswer(c.action, c.body);
        EXPECT_FALSE(busy());
        EXPECT_TRUE(log->contains("entries announced")) << log->dump();
        EXPECT_EQ(own()->GetAttackCount(), 3);
        EXPECT_EQ(own()->GetCoolDown(), 40);
        EXPECT_EQ(own()->GetRuinPos().ruinID, 1004);
        // Joined into one string, the army's size, ids and counts are checked by a single
        // comparison, and a failure prints the whole army. The trailing space belongs to the
        // expected text.
        std::string army;
        for (const Single& pair : own()->GetSingleArmy())
            army += std::to_string(pair.id) + ":" + std::to_string(pair.count) + " ";
        EXPECT_EQ(army, "5102:12 ");
        EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Home), 10);
        EXPECT_EQ(get(5005), 100) << "no prize";
        EXPECT_FALSE(reportShown());
        EXPECT_EQ(alertText(), "");
        EXPECT_EQ(posted.count, 0);
    }
}

TEST_F(RuinProtocolTest, DeploymentWithdrawalAndExtraAttackAnswers) {
    seedTroops(5102, 100, 90);
    playerRuinAnswer(11, [](CommandMessage& m) {
        m.WriteByte(0);
        m.WriteShort(1);
        // The entry holds two pairs. The first is what leaves the castle, 100 - 30 = 70, and pulls
        // the wall down from 90 to 70; the second is the army now standing in the ruin, stored as
        // 130.
        for (int v : {5102, 30, 5102, 130})
            m.WriteInt(v);
    });
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Home), 70);
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Wall), 70);
    ASSERT_EQ(own()->GetSingleArmy().size(), 1u);
    EXPECT_EQ(own()->GetSingleArmy()[0].count, 130);
    EXPECT_EQ(alertText(), "遗迹兵力部署完成");

    // Deployment and withdrawal share the meaning of result 2, and the answer ends after that
    // byte.
    for (unsigned short action : {11, 13}) {
        closeAlert();
        playerRuinAnswer(action, [](CommandMessage& m) { m.WriteByte(2); });
        EXPECT_EQ(alertText(), "该遗迹已经被他人攻陷") << action;
    }
    closeAlert();
    playerRuinAnswer(13, [](CommandMessage& m) {
        m.WriteByte(0);
        // Builds on the deployment above: 70 + 5 = 75 at home. 5103 goes from none to 6, so a
        // troop kind not seeded in this test is credited too.
        writePairs(m, {{5102, 5}, {5103, 6}});
    });
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Home), 75);
    EXPECT_EQ(troops->GetArmsCountByClass(5103, ArmsType_Home), 6);
    EXPECT_EQ(alertText(), "军队已经返回了城堡");

    closeAlert();
    // An extra-attack answer is read here from its result byte alone; 9 gives the alert for too
    // few items.
    playerRuinAnswer(16, [](CommandMessage& m) { m.WriteByte(9); });
    EXPECT_EQ(alertText(), "道具不足");
}

} // namespace
