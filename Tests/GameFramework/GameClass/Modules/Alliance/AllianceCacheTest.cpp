// The alliance data cache behind the fake game server: the own alliance's round of requests and answers, the
// getters' request states, the data replies and the observer slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "Tests/GameFramework/GameClass/Modules/Alliance/AllianceFixture.h"

using namespace alliance_testing;
using testing_support::bodyOf;
using testing_support::sentCommands;

namespace {

using Names = std::vector<std::string>;

// Runs on a session where the player is 501 and his alliance is 7, with the cache's data slot
// pointing at `observer`. Getter results read the same throughout: 0 means the data was filled in,
// 1 that it is not there yet, and GetARankList adds 2 for a refused range.
class AllianceCache : public AllianceSession {
protected:
    // Derives head and name from the id, so a record stored under the wrong position shows up: id
    // 24 gives head 924 and name "A24".
    void rankRecord(unsigned int aid) { answer(8, recordBody(aid, 900 + aid, "A" + std::to_string(aid), 3, 2, 10)); }
};

// Plays the own alliance from the first question to a refused appointment in one session; each
// stage builds on the cache the previous one left, so the order of the blocks matters.
TEST_F(AllianceCache, TheOwnAllianceIsAskedAnsweredAndManaged) {
    AllianceInfo info;
    EXPECT_EQ(cache->GetAInfo(info), 1);
    // While the own id is still out, each call sends the request again, hence two commands below.
    // The id of another player is asked only once in the same situation.
    EXPECT_EQ(cache->GetAInfo(info), 1);
    std::vector<SentCommand> commands = sentCommands();
    ASSERT_EQ(commands.size(), 2u);
    for (const SentCommand& c : commands) {
        // Names are group and action. A reply has the action number one above its request, so
        // 4108/1 is answered by action 2.
        EXPECT_EQ(c.name(), "4108/1");
        EXPECT_EQ(c.target, kSelf);
        EXPECT_EQ(c.body, bodyOf(u32s({kSelf})));
    }
    clearSent();

    // The id arrives: the record round, then the lists, the war record and the member state.
    answer(2, withResult(1, u32s({kSelf, kAID})));
    // The comparison is ordered, and the indexes used below depend on it: 0 is the record request
    // and 3 the first of two member state requests.
    EXPECT_EQ(sent(), (Names{"4108/7", "4108/9", "4108/13", "4108/25", "4108/19", "4108/15", "4108/29", "4108/25"}));
    commands = sentCommands();
    EXPECT_EQ(commands[0].body, bodyOf(u32s({kAID})));
    EXPECT_EQ(commands[3].body, bodyOf(u32s({kSelf, kAID})));
    EXPECT_TRUE(observer.data.empty());
    clearSent();
    // With the id known but the data still out, a further call repeats the first four requests and
    // leaves out the lists and the war record.
    EXPECT_EQ(cache->GetAInfo(info), 1);
    EXPECT_EQ(sent(), (Names{"4108/7", "4108/9", "4108/13", "4108/25"})) << "asked again while out";
    clearSent();

    // One report when the last of the record, the rank and the people has come.
    answer(8, recordBody(kAID, kSelf, "Iron", 1, 3, 500));
    answer(10, withResult(1, u32s({kAID, 4})));
    // Record and rank are in, but the people are not, so the observer must still have heard
    // nothing.
    EXPECT_TRUE(observer.data.empty());
    answer(14, membersBody(kAID, fivePeople()));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{1});
    // Counted from the people: 1 president, 2 managers and 3 ordinary members make 6.
    EXPECT_EQ(own().mMemberNum, 6);
    answer(26, withResult(1, [](CommandMessage& m) {
               m.WriteUInt(kSelf);
               m.WriteUInt(kAID);
               m.WriteInt(30);
               m.WriteInt(1);
           }));
    // The member state is reported separately under code 8 and does not repeat the alliance's own
    // code 1.
    EXPECT_EQ(observer.dataCodes(), (std::vector<int>{1, 8}));
    // A data report carries the type key alone; the observer has to fetch the data itself through
    // the getters.
    for (const AllianceMessageMap& map : observer.data)
        EXPECT_EQ(map.size(), 1u);

    clearSent();
    // Once complete, the getter fills the record from the cache and sends nothing. The checks that
    // follow read values from three different answers: record, rank and people.
    ASSERT_EQ(cache->GetAInfo(info), 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(info.mAID, kAID);
    EXPECT_EQ(info.mName, "Iron");
    EXPECT_EQ(info.mExtra, 99u);
    EXPECT_EQ(info.mHeadPID, kSelf);
    EXPECT_EQ(info.mIntroduction, "Intro");
    EXPECT_EQ(info.mNotice, "Notice");
    EXPECT_EQ(info.mLevel, 3);
    EXPECT_EQ(info.mConstruction, 500);
    EXPECT_EQ(info.mRank, 4);
    EXPECT_EQ(info.mManagerIDs, (std::vector<unsigned int>{701, 702}));
    EXPECT_EQ(info.mMemberCntrAcc, (std::vector<int>{610, 620, 630}));
    AMemberState state;
    ASSERT_EQ(cache->GetAMState(state), 0);
    EXPECT_EQ(state.mCntr, 30);
    EXPECT_EQ(state.mWelfareState, 1);

    // The position by role.
    EXPECT_EQ(cache->GetAPos(), 3);
    GeneralDataManage::GetIntance()->SetPlayID(702);
    EXPECT_EQ(cache->GetAPos(), 2);
    GeneralDataManage::GetIntance()->SetPlayID(602);
    EXPECT_EQ(cache->GetAPos(), 1);
    // The player has to be 501 again before the appointment, because the command and its answers
    // below carry that id first.
    GeneralDataManage::GetIntance()->SetPlayID(static_cast<int>(kSelf));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(cache->HaveAlliance());
    // An ordinary member, a manager and the president himself all count as being in the alliance;
    // 999 is in none of the lists.
    EXPECT_EQ(cache->InOneAllianceWith(603), 1);
    EXPECT_EQ(cache->InOneAllianceWith(701), 1);
    EXPECT_EQ(cache->InOneAllianceWith(kSelf), 1);
    EXPECT_EQ(cache->InOneAllianceWith(999), 0);

    // Appointing a member: he and both of his values move to the end of the manager lists.
    cache->ApointManager(602);
    commands = sentCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].name(), "4108/87");
    EXPECT_EQ(commands[0].body, bodyOf(u32s({kSelf, 602, kAID})));
    clearSent();
    answer(88, withResult(1, u32s({kSelf, 602, kAID})));
    // The move is made on the cached lists as soon as the answer is handled, before any new
    // people's answer has arrived.
    EXPECT_EQ(own().mMemberIDs, (std::vector<unsigned int>{601, 603}));
    EXPECT_EQ(own().mMemberCntr, (std::vector<int>{61, 63}));
    EXPECT_EQ(own().mMemberCntrAcc, (std::vector<int>{610, 630}));
    EXPECT_EQ(own().mManagerIDs, (std::vector<unsigned int>{701, 702, 602}));
    EXPECT_EQ(own().mManagerCntr, (std::vector<int>{71, 72, 62}));
    EXPECT_EQ(own().mManagerCntrAcc, (std::vector<int>{710, 720, 620}));
    // The people are requested again as well, so the server's lists can replace the local change.
    EXPECT_EQ(sent(), Names{"4108/13"});
    ASSERT_EQ(observer.operations.size(), 1u);
    // Type 3 is the appointment, followed by result 1 and error 0.
    EXPECT_EQ(observer.operations[0], operationMap(3, 1, 0));
    EXPECT_EQ(observer.operations[0].size(), 3u);

    // Clears the observer as well as the sent commands, so the single operation counted below is
    // the refusal.
    clearSent();
    // A body with result 0 and error 5 moves nobody, yet the people are still requested again and
    // the error reaches the observer in the operation map.
    answer(88, failed(5, u32s({kSelf, 601, kAID})));
    EXPECT_EQ(own().mMemberIDs, (std::vector<unsigned int>{601, 603}));
    EXPECT_EQ(own().mManagerIDs, (std::vector<unsigned int>{701, 702, 602}));
    EXPECT_EQ(sent(), Names{"4108/13"});
    ASSERT_EQ(observer.operations.size(), 1u);
    EXPECT_EQ(observer.operations[0], operationMap(3, 0, 5));
}

// The size is last - first + 1: 1..11 and 0..10 are 11 positions and pass, 1..12 is 12 and is
// refused. Reversed ranges and negative ends are refused too.
TEST_F(AllianceCache, RankListRangesOfAtMostElevenPositionsAreAccepted) {
    const struct {
        int first, last, answer;
    } rows[] = {{1, 11, 1}, {0, 10, 1}, {3, 3, 1}, {1, 12, 2}, {5, 4, 2}, {-1, 3, 2}, {2, -1, 2}};
    for (const auto& row : rows) {
        // Each row starts from an empty list; otherwise positions left by an accepted row would
        // break the emptiness check of a refused one.
        cache->ClearARankList();
        clearSent();
        std::vector<AllianceBasicInfo> list;
        EXPECT_EQ(cache->GetARankList(row.first, row.last, list), row.answer) << row.first << ".." << row.last;
        if (row.answer == 2) {
            // A refused range has no side effects: no command goes out and no positions are set
            // up.
            EXPECT_TRUE(sent().empty());
            EXPECT_TRUE(cache->mRankList.empty());
            continue;
        }
        const std::vector<SentCommand> commands = sentCommands();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].name(), "4108/11");
        EXPECT_EQ(commands[0].body, bodyOf([&row](CommandMessage& m) {
                      m.WriteInt(row.first);
                      m.WriteInt(row.last);
                  }));
        // The positions are laid out when the request is sent, before any answer. For 3..3 that is
        // 1 entry, for 1..11 it is 11.
        EXPECT_EQ(cache->mRankList.size(), static_cast<size_t>(row.last - row.first + 1));
        EXPECT_EQ(cache->mRankFirst, row.first);
        EXPECT_EQ(cache->mRankLast, row.last);
    }
}

TEST_F(AllianceCache, AnotherPlayersAllianceIdIsAskedOnceAndCompletesWithItsRecordAndRank) {
    AllianceBasicInfo info;
    EXPECT_EQ(cache->GetABasicInfoOfTDPlayer(600, info), 1);
    // Unlike the own id, this request is not repeated while it is out.
    EXPECT_EQ(cache->GetABasicInfoOfTDPlayer(600, info), 1);
    std::vector<SentCommand> commands = sentCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].body, bodyOf(u32s({600})));

    // Without an alliance.
    answer(2, withResult(1, u32s({600, 0})));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{7});
    // A leftover id is planted so that the 0 read afterwards must have been written by the getter.
    info.mAID = 5;
    EXPECT_EQ(cache->GetABasicInfoOfTDPlayer(600, info), 0);
    EXPECT_EQ(info.mAID, 0u);
    EXPECT_EQ(cache->mAIDReqState, 0) << "another player's answer leaves the own id";

    // In alliance 7: its record and rank, one report after the second answer.
    EXPECT_EQ(cache->GetABasicInfoOfTDPlayer(610, info), 1);
    clearSent();
    answer(2, withResult(1, u32s({610, kAID})));
    EXPECT_EQ(sent(), (Names{"4108/7", "4108/9"}));
    EXPECT_TRUE(observer.data.empty());
    // Once the id is known the behaviour changes: every further call asks for record and rank
    // again until both are in.
    EXPECT_EQ(cache->GetABasicInfoOfTDPlayer(610, info), 1);
    EXPECT_EQ(sent(), (Names{"4108/7", "4108/9", "4108/7", "4108/9"})) << "asked again while out";
    answer(8, recordBody(kAID, 900, "Iron", 5, 2, 10));
    EXPECT_TRUE(observer.data.empty());
    answer(10, withResult(1, u32s({kAID, 12})));
    // The observer was cleared before the id arrived, so this one entry covers id, record and rank
    // together.
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{7});
    ASSERT_EQ(cache->GetABasicInfoOfTDPlayer(610, info), 0);
    EXPECT_EQ(info.mAID, kAID);
    EXPECT_EQ(info.mName, "Iron");
    EXPECT_EQ(info.mRank, 12);
    // Here the count is the 5 from the record itself; no people's list is requested for another
    // player's alliance.
    EXPECT_EQ(info.mMemberNum, 5);
}

TEST_F(AllianceCache, TheAppliedToAndTheInvitingAllianceIdsAreAskedOnce) {
    AllianceBasicInfo info;
    EXPECT_EQ(cache->GetAIDApped(info), 1);
    EXPECT_EQ(cache->GetAIDInvited(info), 1);
    EXPECT_EQ(sent(), (Names{"4108/17", "4108/21"}));
    clearSent();
    // Both questions are still out, and neither is sent a second time.
    EXPECT_EQ(cache->GetAIDApped(info), 1);
    EXPECT_EQ(cache->GetAIDInvited(info), 1);
    EXPECT_TRUE(sent().empty());

    // Applied nowhere: answered at once with id 0.
    answer(18, withResult(1, u32s({kSelf, 0})));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{3});
    info.mAID = 4;
    EXPECT_EQ(cache->GetAIDApped(info), 0);
    EXPECT_EQ(info.mAID, 0u);
}

TEST_F(AllianceCache, WithTheOwnIdCachedAsZeroTheRecordIsEmptyAndThereIsNoAlliance) {
    cache->mAID = 0;
    // State 2 marks an answered id, so together with id 0 it means "known to have no alliance". A
    // fresh cache also holds id 0, but with state 0, not yet asked.
    cache->mAIDReqState = 2;
    AllianceInfo info;
    info.mAID = 55;
    // Returns 0 because the answer is known, and overwrites the caller's 55 with an empty record.
    EXPECT_EQ(cache->GetAInfo(info), 0);
    EXPECT_EQ(info.mAID, 0u);
    EXPECT_FALSE(cache->HaveAlliance());
    EXPECT_EQ(cache->InOneAllianceWith(600), 0);
    EXPECT_EQ(cache->GetAPos(), 0);
    AMemberState state;
    // The member state gives 1 although no request is sent, so a caller without an alliance must
    // not wait for a report after it.
    EXPECT_EQ(cache->GetAMState(state), 1);
    EXPECT_TRUE(sent().empty());
}

// There is one slot for a name lookup. Asking for "Beta" takes it over from "Alpha", though both
// requests go out.
TEST_F(AllianceCache, OnlyTheLastNameAskedCompletes) {
    unsigned int aid = 99;
    EXPECT_EQ(cache->GetAIDByNAme("Alpha", aid), 1);
    EXPECT_EQ(cache->GetAIDByNAme("Beta", aid), 1);
    EXPECT_EQ(sent(), (Names{"4108/23", "4108/23"}));
    // The answer repeats the name it is for. "Alpha" no longer matches the name being waited for,
    // so it is dropped and the state stays at 1.
    answer(24, withResult(1, [](CommandMessage& m) {
               m.WriteString("Alpha");
               m.WriteUInt(31);
           }));
    EXPECT_TRUE(observer.data.empty());
    EXPECT_EQ(cache->mNameReqState, 1);
    answer(24, withResult(1, [](CommandMessage& m) {
               m.WriteString("Beta");
               m.WriteUInt(32);
           }));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{9});
    clearSent();
    EXPECT_EQ(cache->GetAIDByNAme("Beta", aid), 0);
    EXPECT_EQ(aid, 32u);
    EXPECT_TRUE(sent().empty());

    // A name that has no alliance completes as not found.
    EXPECT_EQ(cache->GetAIDByNAme("Gamma", aid), 1);
    // Not found ends the lookup too: state 3, a report with code 9, and from then on the getter
    // returns 0 with id 0. Callers therefore have to check the id as well as the result.
    answer(24, failed(1, [](CommandMessage& m) { m.WriteString("Gamma"); }));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{9});
    EXPECT_EQ(cache->mNameReqState, 3);
    aid = 8;
    EXPECT_EQ(cache->GetAIDByNAme("Gamma", aid), 0);
    EXPECT_EQ(aid, 0u);
}

TEST_F(AllianceCache, AnOrdinaryMemberIsAtPositionOneAndUncachedListsGiveZero) {
    joinAlliance(900, fivePeople());
    GeneralDataManage::GetIntance()->SetPlayID(603);
    EXPECT_EQ(cache->GetAPos(), 1);
    // Setting the people back to "asked" makes the position 0 even though the ids are still
    // stored: the request state decides, not the content of the lists.
    cache->mInfo.mMembersReqState = 1;
    EXPECT_EQ(cache->GetAPos(), 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(AllianceCache, WithoutAnAllianceTheDiplomacyDataIsAsked) {
    // No getter was called before this; the id answer alone starts the follow-up requests.
    answer(2, withResult(1, u32s({kSelf, 0})));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{1});
    // These are the applied-to id, the inviting id, the rank state and the rank list, the last one
    // for positions 1 to 10.
    EXPECT_EQ(sent(), (Names{"4108/17", "4108/21", "4108/27", "4108/11"}));
    EXPECT_EQ(sentCommands()[3].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(1);
                  m.WriteInt(10);
              }));
    EXPECT_EQ(cache->mAIDReqState, 2);
    EXPECT_FALSE(cache->HaveAlliance());
}

TEST_F(AllianceCache, TheRankListFillsItsPositionsWithRecordsAndEmptyPlaces) {
    std::vector<AllianceBasicInfo> list;
    ASSERT_EQ(cache->GetARankList(1, 10, list), 1);
    clearSent();
    // Four ids arrive for ten positions. One record is requested per id, in list order, and no
    // 4108/9 is sent because the position already gives the rank.
    answer(12, rankListBody(1, 10, {21, 22, 23, 24}));
    EXPECT_EQ(sent(), (Names{"4108/7", "4108/7", "4108/7", "4108/7"}));
    EXPECT_EQ(sentCommands()[2].body, bodyOf(u32s({23})));
    EXPECT_TRUE(observer.data.empty());
    // The list is reported as a whole, so the first three records must stay silent and the fourth
    // triggers code 6.
    for (unsigned int aid : {21u, 22u, 23u}) {
        rankRecord(aid);
        EXPECT_TRUE(observer.data.empty()) << aid;
    }
    rankRecord(24);
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{6});
    EXPECT_TRUE(log->contains("rank retrieved aid=24"));
    ASSERT_EQ(cache->GetARankList(1, 10, list), 0);
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0].mAID, 21u);
    EXPECT_EQ(list[0].mRank, 1);
    EXPECT_EQ(list[3].mName, "A24");
    EXPECT_EQ(list[3].mHeadPID, 924u);
    // Positions 5 to 10 got no id. They stay in the list with id 0 and do not hold up its
    // completion.
    for (size_t i = 4; i < 10; ++i)
        EXPECT_EQ(list[i].mAID, 0u) << i;

    // A second answer leaves complete positions as they are.
    clearSent();
    // Ids 41 and 42 are not taken over and cause no record requests; positions 1 and 2 still hold
    // 21 and 22 below.
    answer(12, rankListBody(1, 10, {41, 42}));
    EXPECT_TRUE(sent().empty());
    list.clear();
    // A smaller range inside the cached 1..10 is served from the cache.
    ASSERT_EQ(cache->GetARankList(1, 2, list), 0);
    EXPECT_EQ(list[0].mAID, 21u);
    EXPECT_EQ(list[1].mAID, 22u);
}

TEST_F(AllianceCache, AFailedRecordOfARankedAllianceNamesItsPlaceError) {
    std::vector<AllianceBasicInfo> list;
    ASSERT_EQ(cache->GetARankList(1, 2, list), 1);
    answer(12, rankListBody(1, 2, {21, 22}));
    rankRecord(21);
    // A failed record still completes its position, so one bad alliance cannot keep the whole list
    // pending. The id 22 is kept, while the texts become "Error!" and the level 0.
    answer(8, failed(3, u32s({22})));
    EXPECT_TRUE(log->contains("rank retrieved aid=22 error"));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{6});
    ASSERT_EQ(cache->GetARankList(1, 2, list), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].mName, "Error!");
    EXPECT_EQ(list[1].mIntroduction, "Error!");
    EXPECT_EQ(list[1].mNotice, "Error!");
    EXPECT_EQ(list[1].mLevel, 0);
    EXPECT_EQ(list[1].mAID, 22u);
}

TEST_F(AllianceCache, AFailedWarRecordIsReportedAndStaysPending) {
    joinAlliance(kSelf, fivePeople());
    AWarInfo war;
    EXPECT_EQ(cache->GetAWarPointInof(war), 1);
    // The failure is reported with code 12 but does not end the wait, so an observer must look at
    // the getter's result. A later successful answer is still accepted.
    answer(30, failed(2, u32s({kAID})));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{12});
    EXPECT_EQ(cache->GetAWarPointInof(war), 1);
    answer(30, withResult(1, [](CommandMessage& m) {
               m.WriteUInt(kAID);
               m.WriteInt(5);
               m.WriteInt(6);
               m.WriteInt(7);
           }));
    ASSERT_EQ(cache->GetAWarPointInof(war), 0);
    EXPECT_EQ(war.mWarPoint, 5);
    EXPECT_EQ(war.mAttack, 6);
    EXPECT_EQ(war.mDefence, 7);
}

TEST_F(AllianceCache, TheInvitationIsReportedWhenItsIdComesAndAgainWithItsRecord) {
    AllianceBasicInfo info;
    EXPECT_EQ(cache->GetAIDInvited(info), 1);
    clearSent();
    // Code 5 comes twice for one invitation: first when the id is known, while the getter still
    // returns 1, and again when record and rank are complete.
    answer(22, withResult(1, u32s({kSelf, 33})));
    EXPECT_EQ(observer.dataCodes(), std::vector<int>{5});
    EXPECT_EQ(sent(), (Names{"4108/7", "4108/9"}));
    EXPECT_EQ(cache->GetAIDInvited(info), 1);
    answer(8, recordBody(33, 900, "Oak", 4, 2, 10));
    answer(10, withResult(1, u32s({33, 8})));
    EXPECT_EQ(observer.dataCodes(), (std::vector<int>{5, 5}));
    ASSERT_EQ(cache->GetAIDInvited(info), 0);
    EXPECT_EQ(info.mAID, 33u);
    EXPECT_EQ(info.mName, "Oak");
    EXPECT_EQ(info.mRank, 8);
}

TEST_F(AllianceCache, TheOtherDataItemsAreCachedFromTheirAnswers) {
    joinAlliance(kSelf, fivePeople());
    std::vector<unsigned int> ids;
    // Joining only played the answers listed in joinAlliance, so these lists have not been
    // answered and are requested here.
    EXPECT_EQ(cache->GetAAppedList(ids), 1);
    EXPECT_EQ(cache->GetAInviteList(ids), 1);
    ARankState ranks;
    EXPECT_EQ(cache->GetARankState(ranks), 1);
    EXPECT_EQ(sent(), (Names{"4108/15", "4108/19", "4108/27"}));
    // The body is the alliance id, a count and that many player ids; the invite list has the same
    // layout.
    answer(16, withResult(1, [](CommandMessage& m) {
               m.WriteUInt(kAID);
               m.WriteInt(2);
               m.WriteUInt(801);
               m.WriteUInt(802);
           }));
    answer(20, withResult(1, [](CommandMessage& m) {
               m.WriteUInt(kAID);
               m.WriteInt(1);
               m.WriteUInt(811);
           }));
    answer(28, withResult(1, [](CommandMessage& m) { m.WriteInt(37); }));
    // An answer for another alliance changes nothing.
    answer(16, withResult(1, [](CommandMessage& m) {
               m.WriteUInt(8);
               m.WriteInt(0);
           }));
    EXPECT_EQ(observer.dataCodes(), (std::vector<int>{2, 4, 10}));
    clearSent();
    ASSERT_EQ(cache->GetAAppedList(ids), 0);
    EXPECT_EQ(ids, (std::vector<unsigned int>{801, 802}));
    ASSERT_EQ(cache->GetAInviteList(ids), 0);
    EXPECT_EQ(ids, (std::vector<unsigned int>{811}));
    ASSERT_EQ(cache->GetARankState(ranks), 0);
    EXPECT_EQ(ranks.mAllianceNum, 37);
    EXPECT_TRUE(sent().empty());
}

TEST_F(AllianceCache, CallbacksRunInsideTheAnswerAndTheObserverMayAskAgain) {
    AllianceInfo inside;
    int answered = -1;
    // The getter called inside the callback has to return 0, which requires the cache to be filled
    // before the observer is told. The -1 shows that no earlier answer triggered the report.
    observer.during = [&](AllianceMessageMap& map) {
        if (map[AllianceDataTypeKey] == 1) answered = cache->GetAInfo(inside);
    };
    cache->GetAInfo(inside);
    answer(2, withResult(1, u32s({kSelf, kAID})));
    answer(8, recordBody(kAID, kSelf, "Iron", 1, 3, 500));
    answer(10, withResult(1, u32s({kAID, 4})));
    EXPECT_EQ(answered, -1);
    answer(14, membersBody(kAID, fivePeople()));
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(inside.mName, "Iron");
}

TEST_F(AllianceCache, TheSecondRequesterIsCalledBackAndWithoutObserverNothingIsCalled) {
    Recorder first, second;
    cache->mDelegate = &first;
    ARankState ranks;
    cache->GetARankState(ranks);
    // There is one data slot, so the second delegate displaces the first even though the first
    // one's request is still out.
    cache->setDelegate(&second);
    cache->GetARankState(ranks);
    answer(28, withResult(1, [](CommandMessage& m) { m.WriteInt(3); }));
    EXPECT_TRUE(first.data.empty());
    EXPECT_EQ(second.dataCodes(), std::vector<int>{10});

    cache->mDelegate = nullptr;
    cache->mNotifyDelegate = nullptr;
    // Without clearing, the getter would give the cached 3 and not wait for the new answer.
    cache->ClearARankState();
    cache->GetARankState(ranks);
    answer(28, withResult(1, [](CommandMessage& m) { m.WriteInt(4); }));
    // Action 52 arrives with no delegate set in either slot, so handling it must not call through
    // a null pointer.
    answer(52, u32s({kSelf, kAID}));
    EXPECT_EQ(cache->GetARankState(ranks), 0);
    EXPECT_EQ(ranks.mAllianceNum, 4);
    EXPECT_EQ(second.data.size(), 1u);
    EXPECT_TRUE(observer.data.empty());
    EXPECT_TRUE(notified.pushes.empty());
}

TEST_F(AllianceCache, LeavingTheGameUnregistersTheModuleAndTheNextCacheStartsEmpty) {
    joinAlliance(kSelf, fivePeople());
    // Looks for the net module among the socket's delegates by pointer.
    const auto registered = [](const std::vector<CmdHandleDelegate*>& list) {
        for (CmdHandleDelegate* d : list)
            if (d == AllianceNetManage::GetSharedInstance()) return true;
        return false;
    };
    ASSERT_TRUE(registered(SocketManage::Instance()->getDelegates()));
    CGamePlayer::GetInstance()->ReloadData();
    tick();
    // Asked before any GetIntance call, because that one would create a new cache and hide the
    // result.
    EXPECT_FALSE(CAllianceInfoDataManage::HasIntance());
    EXPECT_FALSE(registered(SocketManage::Instance()->getDelegates()));

    // A late answer reaches no cache.
    answer(2, withResult(1, u32s({kSelf, 9})));
    CAllianceInfoDataManage* fresh = CAllianceInfoDataManage::GetIntance();
    EXPECT_EQ(fresh->mAIDReqState, 0);
    EXPECT_EQ(fresh->mAID, 0u);
    // The observer slots are not carried over; whoever wants reports from the new cache has to set
    // them again.
    EXPECT_EQ(fresh->mDelegate, nullptr);
    EXPECT_EQ(fresh->mNotifyDelegate, nullptr);
    EXPECT_EQ(fresh->mInfo.mMembersReqState, 0);
    EXPECT_TRUE(fresh->mInfo.mInfo.mMemberIDs.empty());
    // With a new cache in place the net module is back among the socket's delegates, so answers
    // are received again.
    EXPECT_TRUE(registered(SocketManage::Instance()->getDelegates()));
}

// Needs no game session, as the records are plain values.
TEST(AllianceRecords, StartEmptyAndCopyByValue) {
    const AllianceInfo empty;
    EXPECT_EQ(empty.mAID, 0u);
    EXPECT_TRUE(empty.mName.empty() && empty.mIntroduction.empty() && empty.mNotice.empty());
    EXPECT_TRUE(empty.mMemberIDs.empty() && empty.mManagerIDs.empty() && empty.mMemberCntr.empty() &&
                empty.mManagerCntr.empty() && empty.mMemberCntrAcc.empty() && empty.mManagerCntrAcc.empty());
    EXPECT_EQ(empty.mMemberNum + empty.mLevel + empty.mConstruction + empty.mRank + empty.mHeadCntr, 0);

    AllianceBasicInfo first;
    first.mName = "Iron";
    first.mNotice = "Hold";
    // Changing the copy's texts must leave the original's alone, so the strings may not be shared
    // between records.
    AllianceBasicInfo copy(first);
    copy.mName = "Oak";
    copy.mNotice = "Go";
    EXPECT_EQ(first.mName, "Iron");
    EXPECT_EQ(first.mNotice, "Hold");
}

} // namespace
