/*
 * Drives the bootstrap's answer handler with hand-built messages and checks what reaches the data
 * stores, the delegate, the log and the screen. Body functions write the fields of an answer; the
 * fixture wraps them in a message, whole or cut to a length, and hands it over directly, so a test
 * can assert as soon as the call returns. City requests use the player's own hub, while farm
 * requests point the bootstrap at a separate hub for the visited player. The order of fields in
 * the writers is the wire format the tests rely on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/GameDataInitDelegate.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CPropertyTimerModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "Tests/Support/GameSession.h"

using namespace testing_support;

namespace {

// The snapshot's clock, against which the elapsed times in these tests work out: a timer begun at
// 09:59:00 has run 60 seconds.
const char kNow[] = "2026-12-26 10:00:00";

// What the bootstrap told its delegate.
struct Outcome : GameDataInitDelegate {
    // Kept in order and compared as a whole list, so a report made twice fails a test just as a
    // missing one does.
    std::vector<std::string> told;
    void GameDataInitComplete() override { told.push_back("complete"); }
    void GameDataInitError() override { told.push_back("error"); }
    void GameCreatePlayerComplete() override { told.push_back("created"); }
};

using Body = std::function<void(CommandMessage&)>;

// The sections of a city snapshot, each replaceable; the defaults are empty but for two times.
struct Snapshot {
    // Each section is a replaceable function, so a test overrides the one it is about and the
    // others still supply a body that can be read to its end.
    Body times = [](CommandMessage& m) {
        m.WriteUByte(0);
        m.WriteString(kNow);
        m.WriteString(kNow);
    };
    Body city = [](CommandMessage& m) {
        m.WriteShort(0); // cities
        m.WriteShort(0); // researches
        m.WriteShort(0); // timers
        m.WriteShort(0); // properties
    };
    Body lord = [](CommandMessage& m) {
        m.WriteInt(0);
        m.WriteString("Lord");
        m.WriteUByte(0);
    };
    Body storage = [](CommandMessage& m) {
        m.WriteInt(0);
        m.WriteInt(0);
    };
    Body effects = [](CommandMessage& m) { m.WriteUByte(0); };
    // The ten values differ so that a test can tell which position feeds which troop class: the
    // first is read back as 1 for class 5102 at home, the last as 10 for class 5106 on the wall.
    Body troops = [](CommandMessage& m) {
        for (int i = 0; i < 10; ++i)
            m.WriteInt(i + 1);
        m.WriteUByte(0);
    };
    Body trade = [](CommandMessage& m) { m.WriteShort(0); };
    Body smithy = [](CommandMessage& m) { m.WriteString("2026-12-27 00:00:00"); };
    Body tail = [](CommandMessage&) {};

    void write(CommandMessage& m) const {
        // Nothing in the body marks where a section begins, so this order is part of the format;
        // moving one part would make the fields after it read as something else. Taking the
        // members' addresses picks up whatever a test has assigned to them.
        for (const Body* part : {&times, &city, &lord, &storage, &effects, &troops, &trade, &smithy, &tail})
            (*part)(m);
    }
};

// One profile record of the profile answer.
void writeProfile(CommandMessage& m, int id, const char* name, int level, int rank, int x, int y) {
    m.WriteInt(id);
    m.WriteString(name);
    m.WriteUByte(3);    // icon
    m.WriteString("t"); // text
    m.WriteUByte(2);    // camp
    m.WriteShort(static_cast<short>(level));
    m.WriteInt(rank);
    m.WriteUByte(4); // city level
    m.WriteInt(900); // score
    // Coordinates travel as signed shorts, which lets a test send -1 and expect -1 back.
    m.WriteShort(static_cast<short>(x));
    m.WriteShort(static_cast<short>(y));
    m.WriteUByte(1); // city state
    // Another player's profile keeps this 11 as its city style. For the player's own profile the
    // tests expect the values already held by the city data instead.
    m.WriteShort(11);
    m.WriteShort(12);
    m.WriteInt(300); // VIP points
    m.WriteUByte(1); // VIP state
    // The last field of a record, so dropping three bytes from the end of an answer damages the
    // final record and leaves those before it whole.
    m.WriteString("fb-9");
}

// A creation answer of result 1: "Nova", camp 3, icon 7, at (120, 130).
void createdNova(CommandMessage& m) {
    // The result comes first, so an answer cut after one byte still claims success while lacking
    // the fields that success needs.
    m.WriteUByte(1);
    m.WriteString("Nova");
    m.WriteUByte(3);
    m.WriteUByte(7);
    m.WriteShort(120);
    m.WriteShort(130);
}

// A snapshot whose every section carries entries, and the optional sell lock and extra places.
Snapshot fullSnapshot() {
    Snapshot parts;
    parts.city = [](CommandMessage& m) {
        m.WriteShort(1); // one city
        m.WriteShort(2); // two buildings
        // Both buildings share the key 1001 and the value 5 and differ in site and final byte, so
        // a count for that pair must give 2.
        for (int site : {3, 4}) {
            m.WriteUByte(static_cast<unsigned char>(site));
            m.WriteShort(1001);
            m.WriteUByte(5);
            m.WriteUByte(site == 4);
        }
        m.WriteShort(1); // one research
        m.WriteShort(2);
        m.WriteShort(11001);
        m.WriteShort(3);
        m.WriteShort(2); // two timers
        m.WriteUByte(1); // research
        m.WriteShort(2);
        m.WriteShort(11001);
        m.WriteUByte(4);
        // Begun 60 seconds before the snapshot's time with 600 to run, so 540 should remain.
        m.WriteString("2026-12-26 09:59:00");
        m.WriteInt(600);
        m.WriteUByte(3);                      // another kind: time only
        m.WriteString("2026-12-26 10:05:00"); // in the future
        m.WriteInt(100);
        m.WriteShort(4); // properties
        m.WriteShort(5001);
        m.WriteFloat(1500);
        // These three properties also reach other stores: 5230 at 1 raises the count of type
        // 10002, 5233 at 7.9 becomes a pet limit of 7 because the fraction is dropped, and 5235 is
        // the recruiting discount.
        m.WriteShort(5230);
        m.WriteFloat(1);
        m.WriteShort(5233);
        m.WriteFloat(7.9f);
        m.WriteShort(5235);
        m.WriteFloat(0.8f);
    };
    parts.lord = [](CommandMessage& m) {
        m.WriteInt(1);
        m.WriteShort(5301);
        m.WriteFloat(12);
        m.WriteString("Aldo");
        m.WriteUByte(2);
        // The byte after the equipment number is the key the tests look up: GetEquipInfo(1) finds
        // this piece with level 6 and its two gems. The gem count comes before the gems, so a
        // piece without any ends at a zero.
        m.WriteInt(40001); // with two gems
        m.WriteUByte(1);
        m.WriteUByte(6);
        m.WriteUByte(2);
        m.WriteShort(21111);
        m.WriteShort(21121);
        m.WriteInt(40002); // without gems
        m.WriteUByte(2);
        m.WriteUByte(1);
        m.WriteUByte(0);
    };
    parts.storage = [](CommandMessage& m) {
        // A count of goods with their amounts, then a count of stored equipment. Unlike the lord's
        // pieces, a stored one has no position byte between its number and its level.
        m.WriteInt(1);
        m.WriteShort(20001);
        m.WriteInt(3);
        m.WriteInt(1);
        m.WriteInt(40003);
        m.WriteUByte(2);
        m.WriteUByte(0);
    };
    parts.effects = [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(22001);
        m.WriteUByte(1);
        m.WriteUByte(1);
        m.WriteShort(5250);
        m.WriteInt(1);
        m.WriteInt(0);
        // Started an hour before the snapshot's time with 7200 seconds to run, so the timer should
        // show 3600 left.
        m.WriteString("2026-12-26 09:00:00");
        m.WriteInt(7200);
    };
    parts.trade = [](CommandMessage& m) {
        // The stop count leads the section. With two stops the start time and duration follow: 600
        // of the 1200 seconds have passed by 10:00:00, and the remaining 600 is what the test
        // reads. With a count of zero none of these fields is sent.
        m.WriteShort(2);
        m.WriteInt(77);
        m.WriteInt(78);
        m.WriteString("2026-12-26 09:50:00");
        m.WriteInt(1200);
    };
    parts.tail = [](CommandMessage& m) {
        m.WriteString("secret");
        m.WriteInt(40);
    };
    return parts;
}

// Holds the bootstrap under test, the player's own hub and a recording delegate. Its helpers call
// the handler on the test's own thread, without a socket.
class CDataInitNetModuleTest : public GameSession {
protected:
    GeneralDataManage* hub = nullptr;
    CDataInitNetModule* bootstrap = nullptr;
    Outcome outcome;

    void SetUp() override {
        GameSession::SetUp();
        // Alerts go to the layer manager's scene, the running one.
        GeneralLayerManager::getInstance()->SetCurScene(driver->runScene());
        hub = GeneralDataManage::GetIntance();
        // The number 501 is what makes a profile the player's own in these tests; records sent
        // with another number, such as 77, belong to someone else.
        hub->SetPlayID(501);
        bootstrap = CDataInitNetModule::GetSharedInstance();
        bootstrap->SetGameDataInitDelegate(&outcome);
        bootstrap->SetGeneralDataManage(hub);
    }

    void answer(unsigned short cmd, unsigned short action, const Body& body) {
        CommandMessage message(cmd);
        message.PutAction(action);
        body(message);
        bootstrap->cmdHandle(&message);
    }
    void snapshot(const Snapshot& parts) {
        answer(4104, 2, [&](CommandMessage& m) { parts.write(m); });
    }
    // Hands the bootstrap the answer with only the first `length` bytes of its body, as received.
    void cutAnswer(unsigned short cmd, unsigned short action, const Body& body, size_t length) {
        // The whole answer is built first and only the length handed on is shortened, so the bytes
        // that do arrive are exactly those of a valid answer. A length equal to bodySize(body)
        // delivers it uncut.
        CommandMessage built(cmd);
        built.PutAction(action);
        body(built);
        const size_t header = CommandMessage::kBodyIndex - CommandMessage::kHeaderIndex;
        std::unique_ptr<CommandMessage> cut(CommandMessage::FromWire(built.GetCmd(), header + length));
        bootstrap->cmdHandle(cut.get());
    }
    static size_t bodySize(const Body& body) {
        // Measured by writing the body rather than adding up field sizes, so the cut positions
        // follow along when a writer gains a field or a string changes length.
        CommandMessage built(0);
        body(built);
        return built.CmdSize() - (CommandMessage::kBodyIndex - CommandMessage::kHeaderIndex);
    }
    // What a snapshot writes, as text.
    std::string snapshotState() const {
        // Samples values fed by the different sections, so that comparing two of these texts
        // reveals a partly applied snapshot. A store that a snapshot newly fills has to be added
        // here, or the cut tests won't notice it changing.
        std::ostringstream out;
        CLordDataManage* lord = hub->GetLordDataManagePointer();
        CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
        out << hub->GetCurGameTime()->time() << " " << hub->GetRemoteSystemTime()->time() << " "
            << city()->GetPlayerProperty(5001) << " " << city()->GetAppointBCount(1001, 5) << " "
            << city()->GetCurTimeCount() << " " << smithy() << " "
            << hub->GetRightNewTypeData()->getClientTypeCount(10002) << " " << hub->GetPetManage()->GetCurPetMaxSize()
            << " " << lord->GetPlayerProperty(5301) << " " << lord->GetPlayerStringProperty(5314) << " "
            << (lord->GetEquipInfo(1) != nullptr) << " " << storage->GetGoodCount(20001) << " "
            << storage->GetEquipList().size() << " " << storage->getSellPassword() << " "
            << storage->getExStorageCount() << " " << hub->GetProTimerPointer()->GetTimeCount() << " "
            << hub->GetMilitaryDataPointer()->GetArmsCountByClass(5102, ArmsType_Home) << " "
            << (hub->GetPlayBusinessDataPointer()->GetBusinessInfo() != nullptr);
        return out.str();
    }
    void startCity() {
        // Type 2 asks for a city and leaves two answers outstanding, the snapshot and the profile.
        // Calling this again starts a new request with the count back at two.
        bootstrap->SetRequestType(2);
        bootstrap->BeginRequestInfo();
    }
    CCPlayerSceneData* city() const { return hub->GetPlayerSceneDataPointer(); }

    std::string smithy() const {
        char text[32] = {};
        const CCDate* date = city()->GetSmithTime();
        // A missing date becomes an empty text, which lets the state text be taken before any
        // snapshot has set one.
        return date ? date->to_str(text, sizeof text) : "";
    }
};

TEST_F(CDataInitNetModuleTest, TheCitySnapshotFillsEveryStoreOfTheOwnHub) {
    const Snapshot parts = fullSnapshot();
    startCity();
    snapshot(parts);

    EXPECT_DOUBLE_EQ(city()->GetPlayerProperty(5001), 1500);
    EXPECT_EQ(city()->GetAppointBCount(1001, 5), 2);
    // The probe carries the position and key written in the research entry; the level, 3, is what
    // the lookup has to supply.
    TechnicClass research(2, 11001);
    EXPECT_EQ(city()->GetTechnicInfoLevel(&research), 3);
    ASSERT_EQ(city()->GetCurTimeCount(), 2);
    EXPECT_EQ(city()->GetBuildTime(0)->remaining, 540); // one minute had passed
    EXPECT_EQ(city()->GetBuildTime(1)->remaining, 100); // a start in the future keeps the full duration
    EXPECT_EQ(city()->GetBuildTime(1)->kind, 3);
    EXPECT_TRUE(city()->CheckBuildTime(TimeType_Research, 2, 11001));
    EXPECT_EQ(hub->GetRightNewTypeData()->getClientTypeCount(10002), 1);
    EXPECT_EQ(hub->GetPetManage()->GetCurPetMaxSize(), 7);
    EXPECT_FLOAT_EQ(hub->GetPetManage()->GetRecruitDisCount(), 0.8f);
    CLordDataManage* lord = hub->GetLordDataManagePointer();
    EXPECT_DOUBLE_EQ(lord->GetPlayerProperty(5301), 12);
    EXPECT_EQ(lord->GetPlayerStringProperty(5314), "Aldo");
    ASSERT_NE(lord->GetEquipInfo(1), nullptr);
    EXPECT_EQ(lord->GetEquipInfo(1)->GetLv(), 6);
    EXPECT_EQ(lord->GetEquipInfo(1)->GetGemID(0), 21111);
    EXPECT_EQ(lord->GetEquipInfo(1)->GetGemID(1), 21121);
    EXPECT_EQ(lord->GetEquipInfo(2)->GetGemSize(), 0);
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    EXPECT_EQ(storage->GetGoodCount(20001), 3);
    ASSERT_EQ(storage->GetEquipList().size(), 1u);
    EXPECT_EQ(storage->GetEquipList()[0]->GetEquipID(), 40003);
    EXPECT_EQ(storage->getSellPassword(), "secret");
    EXPECT_EQ(storage->getExStorageCount(), 40);
    ASSERT_EQ(hub->GetProTimerPointer()->GetTimeCount(), 1);
    EXPECT_EQ(hub->GetProTimerPointer()->GetTimerStructBy(0)->remainTime, 3600);
    EXPECT_DOUBLE_EQ(city()->GetPlayerProperty(5250), 1);
    CCMilitaryAffairsManager* troops = hub->GetMilitaryDataPointer();
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Home), 1);
    EXPECT_EQ(troops->GetArmsCountByClass(5106, ArmsType_Wall), 10);
    const BusinessInfo* run = hub->GetPlayBusinessDataPointer()->GetBusinessInfo();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->stops, (std::vector<int>{77, 78}));
    EXPECT_EQ(run->duration, 600);
    EXPECT_EQ(smithy(), "2026-12-27 00:00:00");
    // The sell password is stored but must not show up in the log.
    EXPECT_FALSE(log->contains("secret"));
    EXPECT_EQ(bootstrap->GetOutstandingCount(), 1); // the profile is still awaited
}

TEST_F(CDataInitNetModuleTest, BadgesNeedTheValueOneAndATradeCountOfZeroIsFollowedByTheSmithy) {
    // Property 5230 at 0.5 is stored like any other yet adds nothing to type 10002, while 5232 at
    // exactly 1 adds one to type 10009. The trade section keeps its default count of zero, so the
    // smithy time is only read correctly if the parser expects no trade times after it.
    Snapshot parts;
    parts.city = [](CommandMessage& m) {
        m.WriteShort(0);
        m.WriteShort(0);
        m.WriteShort(0);
        m.WriteShort(2);
        m.WriteShort(5230);
        m.WriteFloat(0.5f);
        m.WriteShort(5232);
        m.WriteFloat(1);
    };
    startCity();
    snapshot(parts);
    EXPECT_DOUBLE_EQ(city()->GetPlayerProperty(5230), 0.5);
    EXPECT_EQ(hub->GetRightNewTypeData()->getClientTypeCount(10002), 0);
    EXPECT_EQ(hub->GetRightNewTypeData()->getClientTypeCount(10009), 1);
    EXPECT_EQ(hub->GetPlayBusinessDataPointer()->GetBusinessInfo(), nullptr);
    EXPECT_EQ(smithy(), "2026-12-27 00:00:00");
    // Without the optional tail the sell lock and the extra places stay as they were.
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->getSellPassword(), "");
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->getExStorageCount(), 0);
}

TEST_F(CDataInitNetModuleTest, HostileCountsGiveNoEntriesAndCannotHoldUpTheThread) {
    // The largest value an int field can claim. A reader that looped on it, or reserved memory for
    // it, would stall or fail the test, so the count has to be compared with the bytes left before
    // any entry is read.
    const int hostile = INT_MAX;
    // A city snapshot whose every count claims far more than the body holds.
    Snapshot parts;
    parts.city = [](CommandMessage& m) {
        // The largest count a short can carry, 32767, with only one more short behind it in this
        // section.
        m.WriteShort(SHRT_MAX);
        m.WriteShort(SHRT_MAX);
    };
    parts.lord = [&](CommandMessage& m) { m.WriteInt(hostile); };
    startCity();
    snapshot(parts);
    EXPECT_TRUE(log->contains("city count 32767 does not fit"));
    EXPECT_TRUE(hub->GetPlayStorageDataPointer()->GetEquipList().empty());
    EXPECT_EQ(hub->GetProTimerPointer()->GetTimeCount(), 0);

    // Profiles, world positions and soils.
    answer(4114, 21, [&](CommandMessage& m) {
        m.WriteInt(hostile);
        writeProfile(m, 9, "n", 1, 0, 1, 1);
    });
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(9), nullptr);
    EXPECT_TRUE(log->contains("profile count 2147483647 does not fit"));
    answer(4113, 6, [&](CommandMessage& m) {
        // One complete position follows the impossible count. It must not be stored either: the
        // count condemns the whole list, not just the entries that are missing.
        m.WriteInt(hostile);
        m.WriteInt(9);
        m.WriteShort(1);
        m.WriteShort(2);
    });
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(9), nullptr);
    answer(4103, 2, [&](CommandMessage& m) {
        m.WriteInt(0);
        m.WriteInt(hostile);
        m.WriteInt(1);
        m.WriteUByte(0);
    });
    EXPECT_TRUE(hub->GetFarmDataPointer()->GetPointer_FarmData().empty());
    EXPECT_TRUE(log->contains("soil count 2147483647 does not fit"));
}

TEST_F(CDataInitNetModuleTest, ABodyEndingInsideAnEntryStoresNothingOfThatEntry) {
    // The count of 2 covers players 9 and 10, and both are kept. The number 11 lies beyond the
    // count and has no coordinates.
    answer(4113, 6, [](CommandMessage& m) {
        m.WriteInt(2);
        m.WriteInt(9);
        m.WriteShort(1);
        m.WriteShort(2);
        m.WriteInt(10);
        m.WriteShort(3);
        m.WriteShort(4);
        m.WriteInt(11); // a third entry cut short
    });
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(9)->cellX, 1);
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(10)->cellY, 4);
    // Here the count does cover the incomplete entry: player 12 has an x but no y, and must not
    // appear with half a position.
    answer(4113, 6, [](CommandMessage& m) {
        m.WriteInt(1);
        m.WriteInt(12);
        m.WriteShort(1); // y missing
    });
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(12), nullptr);
}

TEST_F(CDataInitNetModuleTest, ASnapshotCutAnywhereStoresNothingAndFailsTheRequest) {
    Snapshot parts = fullSnapshot();
    const Body tail = parts.tail;
    // The tail is emptied just to measure the part that must be present, then put back. The body
    // function below refers to the snapshot rather than copying it, so the tail has to be restored
    // before the full size is taken.
    parts.tail = [](CommandMessage&) {};
    const size_t required = bodySize([&](CommandMessage& m) { parts.write(m); });
    parts.tail = tail;
    const Body whole = [&](CommandMessage& m) { parts.write(m); };
    const size_t full = bodySize(whole);
    // Every cut before the optional sell lock, and one inside it and one inside the extra places.
    std::vector<size_t> cuts;
    // Starts at zero, so an answer with no body at all is among the cuts.
    for (size_t at = 0; at < required; ++at)
        cuts.push_back(at);
    cuts.push_back(required + 3);
    cuts.push_back(full - 2);
    // Taken once, before the first cut, so anything that leaks into a store also fails the
    // comparison for the cuts after it.
    const std::string before = snapshotState();
    for (size_t at : cuts) {
        SCOPED_TRACE(at);
        // Each pass needs a fresh request, an empty record and an empty log; otherwise the error
        // or the log line of the previous cut could satisfy the checks for this one.
        startCity();
        outcome.told.clear();
        log->clear();
        cutAnswer(4104, 2, whole, at);
        EXPECT_EQ(snapshotState(), before);
        EXPECT_EQ(outcome.told, (std::vector<std::string>{"error"}));
        EXPECT_EQ(bootstrap->GetOutstandingCount(), 2) << "a cut snapshot is not counted as the answer";
        EXPECT_TRUE(CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator())
            << "the busy indicator is left to its time-out";
        EXPECT_TRUE(
            log->contains("CDataInitNetModule: the city snapshot answer 4104/2 is cut short; nothing is applied"));
    }

    // The profile answer that follows does not end the failed request.
    startCity();
    outcome.told.clear();
    cutAnswer(4104, 2, whole, required / 2);
    // This answer would complete a healthy request. After the failure the delegate must still have
    // heard the one error and no "complete".
    answer(4114, 21, [](CommandMessage& m) {
        m.WriteInt(1);
        writeProfile(m, 501, "Me", 5, 3, 10, 11);
    });
    EXPECT_EQ(outcome.told, (std::vector<std::string>{"error"}));

    // The whole snapshot still counts as its answer.
    startCity();
    outcome.told.clear();
    // The same helper at full length, which shows that the cuts caused the failures above and not
    // the way the message is rebuilt. The count drops from two to one and nothing is reported,
    // since the profile is still to come.
    cutAnswer(4104, 2, whole, full);
    EXPECT_NE(snapshotState(), before);
    EXPECT_EQ(bootstrap->GetOutstandingCount(), 1);
    EXPECT_TRUE(outcome.told.empty());
}

TEST_F(CDataInitNetModuleTest, TheControllerLeavesTheCityUnenteredAfterACutSnapshot) {
    // The game controller takes the failure road: it destroys the bootstrap in the middle of its answer.
    bootstrap->SetGameDataInitDelegate(CGamePlayer::GetInstance());
    bootstrap->IntoDealNetCommand();
    startCity();
    const Body whole = [](CommandMessage& m) { fullSnapshot().write(m); };
    // Read after the request has begun, so the comparison covers only what the cut answer does.
    const std::string before = snapshotState();
    cutAnswer(4104, 2, whole, bodySize(whole) / 2);
    // The bootstrap has been destroyed during the call, so the fixture's pointer is dropped before
    // anything can use it.
    bootstrap = nullptr;
    EXPECT_FALSE(CDataInitNetModule::HasSharedInstance());
    EXPECT_EQ(snapshotState(), before);
    // Lets a few frames run, so that a change the controller had put off to a later frame would
    // show before the indicator is checked.
    driver->frames(3);
    EXPECT_TRUE(CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator());
}

TEST_F(CDataInitNetModuleTest, ACutFarmOrProfileAnswerStoresNothingAndTheRequestStillEnds) {
    // A second hub stands for the visited player. Soils and money tree are expected here, while
    // profiles go to the player's own hub.
    GeneralDataManage visited;
    visited.SetPlayID(77);
    bootstrap->SetGeneralDataManage(&visited);
    bootstrap->SetRequestType(1);
    bootstrap->BeginRequestInfo();
    ASSERT_EQ(bootstrap->GetOutstandingCount(), 2);
    const Body farm = [](CommandMessage& m) {
        m.WriteInt(0);
        m.WriteInt(2);
        m.WriteInt(1);
        m.WriteUByte(1);
        m.WriteShort(12003);
        m.WriteShort(4);
        m.WriteString("2026-12-26 08:00:00");
        m.WriteInt(2);
        m.WriteUByte(2);
        m.WriteShort(12005);
        m.WriteShort(2);
        // The body is sent at its full length, so this count alone makes it short: it promises
        // three visitors and the data ends after two. The first soil is complete but must be
        // dropped along with the second.
        m.WriteInt(3); // three visitors announced, two sent
        m.WriteInt(31);
        m.WriteInt(32);
    };
    const int tree = visited.GetFarmDataPointer()->GetMoneyTreeStatus();
    cutAnswer(4103, 2, farm, bodySize(farm));
    EXPECT_TRUE(visited.GetFarmDataPointer()->GetPointer_FarmData().empty()) << "not even the first soil";
    EXPECT_EQ(visited.GetFarmDataPointer()->GetMoneyTreeStatus(), tree);
    EXPECT_TRUE(log->contains("CDataInitNetModule: the farm answer 4103/2 is cut short; nothing is applied"));
    // A cut farm answer still counts as received, taking two outstanding answers to one. A cut
    // city snapshot leaves its count at two and reports an error instead.
    EXPECT_EQ(bootstrap->GetOutstandingCount(), 1);

    const Body profiles = [](CommandMessage& m) {
        m.WriteInt(2);
        writeProfile(m, 77, "Owner", 9, 4, 10, 11);
        writeProfile(m, 78, "Cut", 9, 4, 10, 11);
    };
    // Three bytes short, the cut falls in the second record. Player 77's record is whole and must
    // be discarded all the same.
    cutAnswer(4114, 21, profiles, bodySize(profiles) - 3);
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(77), nullptr) << "not even the entry read whole";
    EXPECT_TRUE(log->contains("CDataInitNetModule: the profile answer 4114/21 is cut short; nothing is applied"));
    EXPECT_FALSE(bootstrap->IsProfilePending());
    EXPECT_EQ(outcome.told, (std::vector<std::string>{"complete"})) << "the request ends as a whole one would";
}

TEST_F(CDataInitNetModuleTest, ACreationAnswerCutShortIsTakenAsARefusal) {
    PlayerInfo me;
    me.playerID = 501;
    me.mName = "Before";
    me.cellX = me.cellY = -1;
    hub->GetPlayerInfoDataPointer()->AddPlayInfo(&me);
    // Begins at one so that the result byte, which says success, is present in each case, and
    // stops before the full size, which would be a valid answer.
    for (size_t at = 1; at < bodySize(createdNova); ++at) {
        SCOPED_TRACE(at);
        // The indicator is started and the old alert closed on each pass, so a stopped indicator
        // and a visible alert can only come from this cut.
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        closeAlert();
        cutAnswer(4114, 4, createdNova, at);
        EXPECT_TRUE(outcome.told.empty());
        const PlayerInfo* profile = hub->GetPlayerInfoDataPointer()->GetPlayInfo(501);
        EXPECT_EQ(profile->mName, "Before");
        EXPECT_EQ(profile->cellX, -1);
        EXPECT_NE(hub->GetLordDataManagePointer()->GetPlayerStringProperty(5314), "Nova");
        EXPECT_EQ(alertText(), "创建角色出错,请重试") << "the player is asked to try again";
        EXPECT_EQ(CustomAlertLayer::sharedInstance()->getAlertType(), AlertTypeConfirm);
        EXPECT_FALSE(CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator());
    }
}

TEST_F(CDataInitNetModuleTest, AFarmAnswerCarriesCropAndLevelFromSoilToSoil) {
    GeneralDataManage visited;
    visited.SetPlayID(77);
    bootstrap->SetGeneralDataManage(&visited);
    bootstrap->SetRequestType(1);
    bootstrap->BeginRequestInfo();
    ASSERT_EQ(sentCommandNames(), (std::vector<std::string>{"4103/1", "4114/20"}));
    answer(4103, 2, [](CommandMessage& m) {
        m.WriteInt(0);
        m.WriteInt(4);
        // What follows a soil's state byte depends on it: nothing for 0, crop, level and start
        // time for 1, crop, level and a counted list of visitors for 2. Reading the wrong set
        // would shift the soils behind it.
        m.WriteInt(1);
        m.WriteUByte(0); // empty
        m.WriteInt(2);
        m.WriteUByte(1); // growing
        m.WriteShort(12003);
        m.WriteShort(4);
        m.WriteString("2026-12-26 08:00:00");
        m.WriteInt(3);
        m.WriteUByte(0); // empty again: crop 12014, the level of the soil before
        m.WriteInt(4);
        m.WriteUByte(2); // ripe, stolen from twice
        m.WriteShort(12005);
        m.WriteShort(2);
        m.WriteInt(2);
        m.WriteInt(31);
        m.WriteInt(32);
        m.WriteUByte(1); // the money tree counts down
        m.WriteString("2026-12-26 07:00:00");
        m.WriteString(kNow);
        m.WriteInt(15);
        m.WriteInt(1);
    });
    const CFarmDataManage* farm = visited.GetFarmDataPointer();
    ASSERT_EQ(farm->GetPointer_FarmData().size(), 4u);
    // The first soil has none before it and gets level 1. The third is empty too, yet takes level
    // 4 from the second, while its crop is 12014 and not the 12003 of its neighbour.
    EXPECT_EQ(farm->GetFarmData(1)->cropKey, 12014);
    EXPECT_EQ(farm->GetFarmData(1)->level, 1);
    EXPECT_EQ(farm->GetFarmData(2)->startTime, "2026-12-26 08:00:00");
    EXPECT_EQ(farm->GetFarmData(3)->cropKey, 12014);
    EXPECT_EQ(farm->GetFarmData(3)->level, 4);
    EXPECT_EQ(farm->GetFarmVisitBySoilID(4)->visitors, (std::vector<int>{31, 32}));
    EXPECT_EQ(farm->GetMoneyTreeStatus(), 1);
    EXPECT_EQ(farm->GetMoneyTreeBeginTime(), "2026-12-26 07:00:00");
    EXPECT_EQ(farm->GetActivityAddValue(), 15);
    EXPECT_TRUE(farm->GetInMining());
    EXPECT_TRUE(hub->GetFarmDataPointer()->GetPointer_FarmData().empty()); // not the own farm
    EXPECT_TRUE(outcome.told.empty());                                     // the owner's profile is awaited
    answer(4114, 21, [](CommandMessage& m) {
        m.WriteInt(1);
        writeProfile(m, 77, "Owner", 9, 4, 10, 11);
    });
    EXPECT_EQ(outcome.told, (std::vector<std::string>{"complete"}));
}

TEST_F(CDataInitNetModuleTest, AFarmWhoseOwnerIsCachedNeedsTheFarmAnswerAlone) {
    // The owner is placed in the player's own hub, where the bootstrap finds the profile and
    // leaves out the 4114/20 request. One answer is then enough to complete.
    PlayerInfo owner;
    owner.playerID = 77;
    hub->GetPlayerInfoDataPointer()->AddPlayInfo(&owner);
    GeneralDataManage visited;
    visited.SetPlayID(77);
    bootstrap->SetGeneralDataManage(&visited);
    bootstrap->SetRequestType(1);
    bootstrap->BeginRequestInfo();
    EXPECT_EQ(sentCommandNames(), (std::vector<std::string>{"4103/1"}));
    answer(4103, 2, [](CommandMessage& m) {
        m.WriteInt(0);
        m.WriteInt(0);
        // Tree status 2 is followed by one time, where status 1 in the test above has two; the two
        // numbers after it are the same fields in both.
        m.WriteUByte(2);
        m.WriteString(kNow);
        m.WriteInt(0);
        m.WriteInt(0);
    });
    EXPECT_EQ(outcome.told, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(visited.GetFarmDataPointer()->GetMoneyTreeStatus(), 2);
}

TEST_F(CDataInitNetModuleTest, TheOwnProfileTakesCityValuesAndNamesTheLordAnotherPlayersDoesNot) {
    // Set before the answer and different from what the profile record sends, 21 against 11 for
    // the style, 22 against 12 for the flag and 3 against 1 for the state, so the assertions show
    // which source won.
    city()->SetPlayerProperty(OperateType_Set, 5025, 21);
    city()->SetPlayerProperty(OperateType_Set, 5026, 22);
    city()->SetPlayerProperty(OperateType_Set, 5020, 3);
    hub->GetLordDataManagePointer()->SetPlayerStringProperty(5314, "Before");
    answer(4114, 21, [](CommandMessage& m) {
        m.WriteInt(2);
        writeProfile(m, 77, "Other", 9, 4, 10, 11);
        writeProfile(m, 501, "Me", 1, 0, -1, -1);
    });
    const PlayerInfo* other = hub->GetPlayerInfoDataPointer()->GetPlayInfo(77);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->cityStyle, 11);
    EXPECT_EQ(other->vipPoints, 300);
    EXPECT_EQ(other->platformUserID, "fb-9");
    const PlayerInfo* me = hub->GetPlayerInfoDataPointer()->GetPlayInfo(501);
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->cityStyle, 21);
    EXPECT_EQ(me->flagStyle, 22);
    EXPECT_EQ(me->cityState, 3);
    EXPECT_EQ(me->cellX, -1);
    EXPECT_EQ(hub->GetLordDataManagePointer()->GetPlayerStringProperty(5314), "Me");
    EXPECT_TRUE(log->hasLine("name = Other"));
}

TEST_F(CDataInitNetModuleTest, ACityRequestSucceedsAfterItsTwoAnswersAndThenAsksForAllianceFriendsAndRecharge) {
    startCity();
    ASSERT_EQ(bootstrap->GetOutstandingCount(), 2);
    snapshot(Snapshot());
    EXPECT_TRUE(outcome.told.empty());
    answer(4114, 21, [](CommandMessage& m) {
        m.WriteInt(1);
        writeProfile(m, 501, "Me", 5, 3, 10, 11);
    });
    EXPECT_EQ(outcome.told, (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(log->hasLine("************informDelegateSuccess***************\n"));
    const std::vector<std::string> names = sentCommandNames();
    // The first two commands are the request itself; the other four are sent once both answers are
    // in.
    EXPECT_EQ(names, (std::vector<std::string>{"4104/1", "4114/20", "4132/33", "4108/1", "4102/1", "4119/1"}));
    EXPECT_EQ(sentCommands()[4].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(GeneralDataManage::GetIntance()->GetPlayID());
                  m.WriteInt(0);
                  m.WriteInt(100);
              }));
    EXPECT_TRUE(log->hasLine("get friend list start:0 size:100\n"));
    // Answers counted after the success report nothing more.
    bootstrap->LoadFriendListBack(0);
    EXPECT_EQ(bootstrap->GetOutstandingCount(), -1);
    EXPECT_EQ(outcome.told.size(), 1u);
}

TEST_F(CDataInitNetModuleTest, ACreationAnswerOfResultOneTellsTheDelegateAnyOtherShowsTheAlert) {
    PlayerInfo me;
    me.playerID = 501;
    me.cellX = me.cellY = -1;
    hub->GetPlayerInfoDataPointer()->AddPlayInfo(&me);
    // A refusal consists of the result byte alone.
    answer(4114, 4, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_TRUE(outcome.told.empty());
    EXPECT_EQ(alertText(), "创建角色出错,请重试");
    // Closed so that the empty alert text checked after the next answer proves that success raises
    // none.
    closeAlert();
    answer(4114, 4, createdNova);
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(outcome.told, (std::vector<std::string>{"created"}));
    const PlayerInfo* profile = hub->GetPlayerInfoDataPointer()->GetPlayInfo(501);
    EXPECT_EQ(profile->mName, "Nova");
    EXPECT_EQ(profile->camp, 3);
    EXPECT_EQ(profile->headIcon, 7);
    EXPECT_EQ(profile->cellX, 120);
    EXPECT_EQ(profile->cellY, 130);
    EXPECT_EQ(hub->GetLordDataManagePointer()->GetPlayerStringProperty(5314), "Nova");
    // The camp is stored twice, in the profile and as the lord's property 5302, and both must show
    // the 3 that was sent.
    EXPECT_DOUBLE_EQ(hub->GetLordDataManagePointer()->GetPlayerProperty(5302), 3);
}

TEST_F(CDataInitNetModuleTest, AWorldMapRequestForgetsNoProfileAnswerAndIgnoresProfiles) {
    // Only the type is set and no request is begun. The record sent is a valid one that other
    // tests see stored, so its absence comes from the request type.
    bootstrap->SetRequestType(3);
    answer(4114, 21, [](CommandMessage& m) {
        m.WriteInt(1);
        writeProfile(m, 77, "Other", 9, 4, 10, 11);
    });
    EXPECT_EQ(hub->GetPlayerInfoDataPointer()->GetPlayInfo(77), nullptr);
}

} // namespace
