// The alliance data tests: a game session (the fake game server of GameSession) with the player 501, the alliance
// start row (R2CRate 100, MaxLevel 5) and five alliance levels in the configuration, the real alliance cache and
// net module with a recording observer in both slots, and the ways to play the server's part: answers and pushes
// of group 4108 delivered through the shell's socket and dispatched by one tick each, the requests read back from
// the shell's socket.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceNetManage.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "Tests/Support/CityConfiguration.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"
#include "Tests/Support/TempDir.h"

namespace alliance_testing {

using testing_support::BodyWriter;
using testing_support::SentCommand;

constexpr unsigned int kSelf = 501;
constexpr unsigned int kAID = 7;

// Level rows: level, Construction, MMax, CntrCost, LordRank.
struct LevelRow {
    int level, construction, members, cost, lordRank;
};
const LevelRow kLevels[] = {
    {1, 100, 10, 20, 1}, {2, 400, 20, 50, 2}, {3, 800, 30, 50, 3}, {4, 1600, 40, 80, 4}, {5, 3200, 50, 100, 5}};

// Keeps every map it is given; `during`, `onOperation` and `onPush` run inside the callbacks (an observer may call
// getters there).
class Recorder : public AllianceManagerProtocol {
public:
    void aDataRetrieved(AllianceMessageMap& map) override {
        data.push_back(map);
        if (during) during(map);
    }
    void aOperationDone(AllianceMessageMap& map) override {
        operations.push_back(map);
        if (onOperation) onOperation(map);
    }
    void aNotification(AllianceMessageMap& map) override {
        pushes.push_back(map);
        if (onPush) onPush(map);
    }

    // The data codes received, in order.
    std::vector<int> dataCodes() const {
        std::vector<int> codes;
        for (const AllianceMessageMap& map : data)
            codes.push_back(map.count(AllianceDataTypeKey) ? map.at(AllianceDataTypeKey) : -1);
        return codes;
    }
    void clear() {
        data.clear();
        operations.clear();
        pushes.clear();
    }

    std::vector<AllianceMessageMap> data, operations, pushes;
    std::function<void(AllianceMessageMap&)> during, onOperation, onPush;
};

inline AllianceMessageMap operationMap(int type, int result, int error) {
    return {{AllianceOperationTypeKey, type},
            {AllianceOperationRetCodeKey, result},
            {AllianceOperationErrorCodeKey, error}};
}

// A body of u32 values.
inline BodyWriter u32s(std::initializer_list<unsigned int> values) {
    std::vector<unsigned int> copy(values);
    return [copy](CommandMessage& m) {
        for (unsigned int value : copy)
            m.WriteUInt(value);
    };
}

// A result byte, then the rest.
inline BodyWriter withResult(unsigned char result, const BodyWriter& rest = {}) {
    return [result, rest](CommandMessage& m) {
        m.WriteUByte(result);
        if (rest) rest(m);
    };
}

// A refusal: a result byte other than 1 and the error byte, then the rest.
inline BodyWriter refused(unsigned char result, unsigned char error, const BodyWriter& rest = {}) {
    return [result, error, rest](CommandMessage& m) {
        m.WriteUByte(result);
        m.WriteUByte(error);
        if (rest) rest(m);
    };
}

// A failure: result 0 and the error byte, then the rest.
inline BodyWriter failed(unsigned char error, const BodyWriter& rest = {}) {
    return refused(0, error, rest);
}

// The people of an alliance as answer 14 carries them.
struct People {
    std::vector<unsigned int> managers, members;
    int headCntr = 0, headAcc = 0;
    std::vector<int> managerCntr, memberCntr, managerAcc, memberAcc;
};

// The success body of answer 14 for the alliance.
inline BodyWriter membersBody(unsigned int aid, const People& p) {
    return [aid, p](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUInt(aid);
        m.WriteUInt(11);
        m.WriteUInt(12);
        auto ids = [&m](const std::vector<unsigned int>& list) {
            m.WriteInt(static_cast<int>(list.size()));
            for (unsigned int id : list)
                m.WriteUInt(id);
        };
        auto values = [&m](const std::vector<int>& list) {
            m.WriteInt(static_cast<int>(list.size()));
            for (int v : list)
                m.WriteInt(v);
        };
        ids(p.managers);
        ids(p.members);
        m.WriteInt(p.headCntr);
        values(p.managerCntr);
        values(p.memberCntr);
        m.WriteInt(p.headAcc);
        values(p.managerAcc);
        values(p.memberAcc);
    };
}

// President 900 (values 9 and 90), managers 701 and 702, ordinary members 601, 602 and 603, with their values.
inline People fivePeople() {
    People p;
    p.managers = {701, 702};
    p.members = {601, 602, 603};
    p.headCntr = 9;
    p.headAcc = 90;
    p.managerCntr = {71, 72};
    p.managerAcc = {710, 720};
    p.memberCntr = {61, 62, 63};
    p.memberAcc = {610, 620, 630};
    return p;
}

// The success body of answer 12: the range and the alliance ids of its first positions.
inline BodyWriter rankListBody(int first, int last, std::vector<unsigned int> ids) {
    return [first, last, ids](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(first);
        m.WriteInt(last);
        m.WriteInt(static_cast<int>(ids.size()));
        for (unsigned int id : ids)
            m.WriteUInt(id);
    };
}

// The success body of answer 8 for the alliance.
inline BodyWriter recordBody(unsigned int aid, unsigned int head, const std::string& name, int memberNum, int level,
                             int construction) {
    return [=](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUInt(aid);
        m.WriteUInt(99); // mExtra
        m.WriteUInt(head);
        m.WriteString(name.c_str());
        m.WriteInt(memberNum);
        m.WriteString("Intro");
        m.WriteString("Notice");
        m.WriteInt(level);
        m.WriteInt(construction);
    };
}

// The alliance start row (R2CRate `rate`, MaxLevel 5) and the five level rows of kLevels.
inline std::vector<assetbuilder::ConfigTable> allianceTables(int rate) {
    assetbuilder::ConfigTable start("L_AllianceInitData",
                                    "CreateCoinNum InitIntroduction:text InitNotice:text R2CRate MaxLevel LordRank");
    start.row({5000, "Welcome", "News", rate, 5, 2});
    assetbuilder::ConfigTable levels("L_AllianceLevelData",
                                     "AllianceLevel Construction WelfareCC WelfareGE WFProperty RAddRate MMax "
                                     "CntrCost TradeCityNum Dispatch LordRank",
                                     "AllianceLevel");
    for (const LevelRow& row : kLevels)
        levels.row({row.level, row.construction, 0, 0, 0, 0, row.members, row.cost, 0, 0, row.lordRank});
    return {start, levels};
}

class AllianceSession : public testing_support::GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        testing_support::forgetCityConfiguration();
        ASSERT_TRUE(testing_support::loadCityConfiguration(*assets, scratch.path(), allianceTables(rate())));
        GeneralDataManage::GetIntance()->SetPlayID(static_cast<int>(kSelf));
        cache = CAllianceInfoDataManage::GetIntance();
        cache->mDelegate = &observer;
        cache->mNotifyDelegate = &notified;
        net = AllianceNetManage::GetSharedInstance();
        clearSent();
    }
    void TearDown() override {
        GameSession::TearDown();
        testing_support::forgetCityConfiguration();
    }
    // The R2CRate of the start row.
    virtual int rate() const { return 100; }

    // A command of group 4108 (or another) from the server, dispatched.
    void answer(unsigned short action, const BodyWriter& body = {}, unsigned short cmd = 4108) {
        deliver(cmd, action, body);
        tick();
    }
    static std::vector<std::string> sent() { return testing_support::sentCommandNames(); }
    void clearSent() {
        testing_support::ShellRecorder::clear();
        observer.clear();
        notified.clear();
        log->clear();
    }

    // The own alliance 7 cached through the server's answers: the id, the record (president `head`, level,
    // construction), rank 4, the people and the member state (contribution `cntr`, welfare state 1).
    void joinAlliance(unsigned int head, const People& people, int level = 3, int construction = 500, int cntr = 30) {
        answer(2, withResult(1, u32s({kSelf, kAID})));
        answer(8, recordBody(kAID, head, "Iron", 1, level, construction));
        answer(10, withResult(1, u32s({kAID, 4})));
        answer(14, membersBody(kAID, people));
        answer(26, withResult(1, [cntr](CommandMessage& m) {
                   m.WriteUInt(kSelf);
                   m.WriteUInt(kAID);
                   m.WriteInt(cntr);
                   m.WriteInt(1);
               }));
        ASSERT_EQ(cache->mInfo.mMembersReqState, 2);
        ASSERT_EQ(cache->mMemberState.mReqState, 2);
        clearSent();
    }

    const AllianceInfo& own() const { return cache->mInfo.mInfo; }

    testing_support::TempDir scratch;
    CAllianceInfoDataManage* cache = nullptr;
    AllianceNetManage* net = nullptr;
    Recorder observer, notified;
};

} // namespace alliance_testing
