/*
 * Caches the alliance data of the own player, and of the other alliances he looks at, and sends
 * alliance operations to the server. A getter either hands out the cached copy and returns 0, or
 * sends a request through AllianceNetManage and returns 1. The answer arrives in a method ending
 * in Back, which stores it, moves a request state to 2 and tells the delegate by a code that the
 * getter can be called again. Operations return at once; their answers patch the cached copy and
 * are reported with result and error. Request states go from 0 (not asked) through 1 (asked) to 2
 * (answered).
 */
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"

#include <algorithm>
#include <climits>

#include "Engine/Log.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/ALevelDataStr.h"
#include "GameFramework/GameClass/DataManage/AInitDataStr.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceNetManage.h"

// Null until the first GetIntance and again after DestoryIntance. The object is owned through this
// pointer and freed there.
CAllianceInfoDataManage* CAllianceInfoDataManage::mIntance = nullptr;

namespace {

// The result byte of an answer that succeeded. Where an answer's result is read, other values
// count as failure.
constexpr unsigned char kSuccess = 1;
// The most positions one rank-list request asks for.
constexpr int kMaxRankPositions = 11;

// a + b held within an int: the values come from the server.
int addClamped(int a, long long b) {
    // The sum is formed in long long because an int sum could overflow before it is compared.
    // INT_MAX + 1 gives INT_MAX here, and INT_MIN - 1 gives INT_MIN.
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
}

// a - cost, and 0 when that falls below 0.
int spendFloored(int a, int cost) {
    // The cost is widened before its sign is turned, since -INT_MIN does not fit an int. With a =
    // 30 and cost = 50 the sum is -20 and the result 0; with cost = 10 it is 20.
    return std::max(0, addClamped(a, -static_cast<long long>(cost)));
}

// Takes out one entry at most: a value that occurs twice stays in the list once, and a value that
// is missing changes nothing.
template <class T> void eraseFirst(std::vector<T>& list, const T& value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

// A linear search, which suits the short id lists held here and needs no order in them.
template <class T> bool contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// One group of people in the own alliance: its ids and their two values at the same index.
struct Group {
    // References into the AllianceInfo the group was made from, so a Group passed by value still
    // edits the original lists. It must not outlive that AllianceInfo.
    std::vector<unsigned int>& ids;
    std::vector<int>& cntr;
    std::vector<int>& acc;

    // The first index of the player, when his two values are there too.
    bool find(unsigned int pid, size_t& index) const {
        // False has two causes: the id is missing, or a value list is too short to hold an entry
        // at the id's index. In the second case index has been written all the same, so use it
        // after true alone.
        auto found = std::find(ids.begin(), ids.end(), pid);
        if (found == ids.end()) return false;
        index = static_cast<size_t>(found - ids.begin());
        return index < cntr.size() && index < acc.size();
    }
    // All three lists grow together. Id and values land at the same index only if the lists had
    // equal length before, which fitTo sees to when the member list arrives. An id already present
    // is not looked for.
    void append(unsigned int pid, int c, int a) {
        ids.push_back(pid);
        cntr.push_back(c);
        acc.push_back(a);
    }
    // The index must come from a successful find on the same lists: it is not checked again, and
    // erasing past the end is undefined. Later entries move down by one, so an index kept from
    // before is stale.
    void erase(size_t index) {
        ids.erase(ids.begin() + static_cast<long>(index));
        cntr.erase(cntr.begin() + static_cast<long>(index));
        acc.erase(acc.begin() + static_cast<long>(index));
    }
    // Takes the player's first entry out, giving his two values; false when he is not there.
    bool take(unsigned int pid, int& c, int& a) {
        size_t index = 0;
        if (!find(pid, index)) return false;
        // The values are copied out before the erase, as afterwards the index belongs to the next
        // player or to no one.
        c = cntr[index];
        a = acc[index];
        erase(index);
        return true;
    }
};

// Building a Group costs three references and copies no list, so callers make a new one wherever
// they need it.
Group managers(AllianceInfo& info) {
    return Group{info.mManagerIDs, info.mManagerCntr, info.mManagerCntrAcc};
}

Group members(AllianceInfo& info) {
    return Group{info.mMemberIDs, info.mMemberCntr, info.mMemberCntrAcc};
}

// Moves the player's first entry with his two values from one group to the end of the other.
void moveBetween(unsigned int pid, Group from, Group to) {
    // When the player is not in the source group nothing is appended, so a repeated answer or push
    // does not enter him twice. Example: members 4 and 5 with values 10 and 20; moving 5 leaves
    // member 4 with 10 and puts 5 with 20 behind the last manager.
    int c = 0, a = 0;
    if (from.take(pid, c, a)) to.append(pid, c, a);
}

// A value list held to the length of its id list (0 for missing values), so the groups stay parallel.
void fitTo(std::vector<int>& values, size_t length) {
    // A longer list is cut and a shorter one is filled up. For 3 ids, the values 8, 5 become 8, 5,
    // 0, and the values 8, 5, 2, 9 become 8, 5, 2.
    values.resize(length, 0);
}

// The configuration row of an alliance level. Its Construction is what an upgrade from that level
// costs, and its CntrCost is what receiving the welfare takes from the player's contribution.
ALevelDataStr levelRow(int level) {
    ALevelDataStr row;
    LocalDataManage::GetIntance()->getALevelDataOne(level, row);
    return row;
}

} // namespace

// ---- lifecycle ----

CAllianceInfoDataManage* CAllianceInfoDataManage::GetIntance() {
    // Creates the object on the first call. mIntance is assigned after the constructor has
    // returned, so nothing run from the constructor may come through here: it would find null and
    // build a second object.
    if (!mIntance) {
        mIntance = new CAllianceInfoDataManage();
        mIntance->mDelegate = nullptr;
        mIntance->mNotifyDelegate = nullptr;
    }
    return mIntance;
}

// The pointer is cleared after the delete, so HasIntance still says true while the destructor
// runs. A later GetIntance starts again with an empty cache and no delegates, which then have to
// be set anew.
void CAllianceInfoDataManage::DestoryIntance() {
    delete mIntance;
    mIntance = nullptr;
}

// Lets a caller test for the object without creating it, which GetIntance would do.
bool CAllianceInfoDataManage::HasIntance() {
    return mIntance != nullptr;
}

// The network module gets the pointer to this object before StartIntoDealNetCmmd, so that the
// receiver is known by the time command handling is switched on.
CAllianceInfoDataManage::CAllianceInfoDataManage() {
    net()->SetDataManagerPointer(this);
    StartIntoDealNetCmmd();
    InitData();
    mDelegate = nullptr;
    mNotifyDelegate = nullptr;
}

CAllianceInfoDataManage::~CAllianceInfoDataManage() {
    // Without a socket manager there is nothing to leave (and none is made for it).
    if (SocketManage::HasInstance()) net()->LeaveNetCommand();
    // Passes this, so the module is told which object is going away and not merely that one is.
    net()->ForgetDataManagerPointer(this);
    InitData();
}

void CAllianceInfoDataManage::StartIntoDealNetCmmd() {
    net()->IntoDealNetCommand();
}

AllianceNetManage* CAllianceInfoDataManage::net() {
    return AllianceNetManage::GetSharedInstance();
}

unsigned int CAllianceInfoDataManage::ownID() {
    return OwnPlayerTargetID();
}

// Puts the listed request states back to 0, which makes their getters ask the server again. The
// records themselves keep their old contents, but a getter does not copy them out until their
// states are 2.
void CAllianceInfoDataManage::InitData() {
    mAID = mInvitedAID = mAppliedAID = mNameAID = 0;
    mRankFirst = mRankLast = 0;
    mRankState.mState.mAllianceNum = 0;
    mAIDReqState = mInvitedReqState = mAppliedReqState = mAppListReqState = mInviteListReqState = 0;
    mInvitedInfo.mInfoReqState = mInvitedInfo.mRankReqState = 0;
    mAppliedInfo.mInfoReqState = mAppliedInfo.mRankReqState = 0;
    mInfo.mInfoReqState = mInfo.mRankReqState = mInfo.mMembersReqState = 0;
    mMemberState.mReqState = 0;
    mNameReqState = 0;
    mRankState.mReqState = 0;
    mTroopDispatchReqState = 0;
    ClearData();
}

// Empties the lists without touching a request state. Called alone, it would let a getter whose
// state is 2 hand out an empty list as the answer.
void CAllianceInfoDataManage::ClearData() {
    mAppList.clear();
    mInviteList.clear();
    mRankList.clear();
    mTDPlayers.clear();
    mTroopDispatch.clear();
}

// ---- reports ----

void CAllianceInfoDataManage::reportData(int code) {
    // Codes sent to the delegate: 1 own alliance, 2 applications received, 3 alliance applied to,
    // 4 players invited, 5 inviting alliance, 6 rank list, 7 another player's alliance, 8 member
    // state, 9 search by name, 10 rank state, 11 troop dispatch, 12 war info. The map carries no
    // data; the listener calls the getter.
    AllianceManagerProtocol* delegate = mDelegate;
    if (!delegate) return;
    AllianceMessageMap map{{AllianceDataTypeKey, code}};
    delegate->aDataRetrieved(map);
}

void CAllianceInfoDataManage::reportOperation(int code, unsigned char result, unsigned char error) {
    // Codes: 1 create, 2 transfer presidency, 3 appoint and 4 remove a manager, 5 approve and 6
    // reject an application, 7 remove a member, 8 approve and 9 reject an invitation, 10 apply, 11
    // invite, 12 withdraw, 13 resign as manager, 14 cancel an invitation, 15 cancel an
    // application, 16 upgrade, 17 introduction, 18 notice, 19 contribute, 20 welfare, 21 dismiss,
    // 22 appeal. Listeners tell the operations apart by these numbers alone.
    AllianceManagerProtocol* delegate = mDelegate;
    if (!delegate) return;
    AllianceMessageMap map{{AllianceOperationTypeKey, code},
                           {AllianceOperationRetCodeKey, result},
                           {AllianceOperationErrorCodeKey, error}};
    delegate->aOperationDone(map);
}

void CAllianceInfoDataManage::notify(int code) {
    // Goes to mNotifyDelegate and not to mDelegate, so pushes can have a listener of their own.
    // The codes used are 1 for an approved application and 5 for removal from the alliance.
    AllianceManagerProtocol* delegate = mNotifyDelegate;
    if (!delegate) return;
    AllianceMessageMap map{{AllianceServerTypeKey, code}};
    delegate->aNotification(map);
}

// ---- getters ----

int CAllianceInfoDataManage::GetAID(unsigned int& aid) {
    // Returning 0 with aid 0 means the player is known to have no alliance, while returning 1
    // means it is not known yet. Test the return value before aid.
    if (mAIDReqState == 2) {
        aid = mAID;
        return 0;
    }
    if (mAIDReqState == 1) aid = 0;
    net()->GetAIDOfPlayer(ownID());
    mAIDReqState = 1;
    return 1;
}

// Loads in two stages: first the alliance id, then record, rank and member lists, which are asked
// for by that id. Each call moves the loading on by what is missing, and info is filled once all
// three parts are there.
int CAllianceInfoDataManage::GetAInfo(AllianceInfo& info) {
    if (mAIDReqState != 2) {
        net()->GetAIDOfPlayer(ownID());
        mAIDReqState = 1;
        return 1;
    }
    // The id is known and is 0: there is no alliance, so this is a complete answer. Only mAID of
    // info is written.
    if (mAID == 0) {
        info.mAID = 0;
        return 0;
    }
    if (mInfo.mInfoReqState == 2 && mInfo.mRankReqState == 2 && mInfo.mMembersReqState == 2) {
        info = mInfo.mInfo;
        return 0;
    }
    // The tests are for "not 2" rather than for 0, so a part still on its way is asked for again
    // by each further call.
    if (mInfo.mInfoReqState != 2) {
        mInfo.mInfoReqState = 1;
        net()->GetAInfo(mAID);
    }
    if (mInfo.mRankReqState != 2) {
        mInfo.mRankReqState = 1;
        net()->GetARank(mAID);
    }
    if (mInfo.mMembersReqState != 2) {
        mInfo.mMembersReqState = 1;
        net()->GetAMembers(mAID);
    }
    // The member state is fetched along with the rest, but the result does not wait for it;
    // GetAMState hands it out.
    if (mMemberState.mReqState != 2) {
        mMemberState.mReqState = 1;
        net()->GetAMemberStateOfPlayer(ownID(), mAID);
    }
    return 1;
}

int CAllianceInfoDataManage::GetABasicInfoOfTDPlayer(unsigned int pid, AllianceBasicInfo& info) {
    auto found = mTDPlayers.find(pid);
    if (found == mTDPlayers.end()) {
        // The entry is made before the request goes out, because SSendAIDBack stores another
        // player's alliance id only when it finds him in mTDPlayers.
        mTDPlayers.emplace(pid, InnerAllianceBasicInfo());
        net()->GetAIDOfPlayer(pid);
        return 1;
    }
    InnerAllianceBasicInfo& entry = found->second;
    // This test has to stand before the one for id 0. A player without an alliance has id 0 and
    // both states at 2, and would otherwise be reported as pending for good.
    if (entry.mInfoReqState == 2 && entry.mRankReqState == 2) {
        info = entry.mInfo;
        return 0;
    }
    if (entry.mInfo.mAID == 0) return 1; // his alliance id is still to come
    if (entry.mInfoReqState != 2) {
        entry.mInfoReqState = 1;
        net()->GetAInfo(entry.mInfo.mAID);
    }
    if (entry.mRankReqState != 2) {
        entry.mRankReqState = 1;
        net()->GetARank(entry.mInfo.mAID);
    }
    return 1;
}

int CAllianceInfoDataManage::GetARankList(int first, int last, std::vector<AllianceBasicInfo>& list) {
    // Positions are inclusive at both ends. 1 to 11 is allowed, being 11 positions, while 1 to 12
    // is refused with 2 and nothing is sent.
    if (first < 0 || last < 0 || last < first || last - first >= kMaxRankPositions) return 2;
    const int wanted = last - first + 1;
    int answered = 0;
    // Appends to list without clearing it, and in the order of mRankList, not by rank. On a return
    // of 1 the list may already hold some of the positions, so pass an empty one for each call.
    for (const InnerAllianceBasicInfo& entry : mRankList) {
        if (entry.mInfoReqState == 2 && entry.mRankReqState == 2 && entry.mInfo.mRank >= first &&
            entry.mInfo.mRank <= last) {
            list.push_back(entry.mInfo);
            ++answered;
        }
    }
    if (answered == wanted) return 0;
    // Gives each position not yet listed an entry of its own, so that the check for a complete
    // rank list waits for it too. The request then covers the whole range: with 1 to 3 known out
    // of 1 to 10, all ten are asked for, and SSendARankListBack skips the known ones.
    for (int position = first; position <= last; ++position) {
        const bool listed =
            std::any_of(mRankList.begin(), mRankList.end(),
                        [position](const InnerAllianceBasicInfo& e) { return e.mInfo.mRank == position; });
        if (listed) continue;
        InnerAllianceBasicInfo placeholder;
        placeholder.mInfo.mRank = position;
        mRankList.push_back(placeholder);
    }
    net()->GetARankList(first, wanted);
    mRankFirst = first;
    mRankLast = last;
    return 1;
}

namespace {

// The applied-to or the inviting alliance: its id is asked once; then its record and rank.
int getOtherAlliance(int& idState, InnerAllianceBasicInfo& inner, AllianceBasicInfo& out, void (*askId)()) {
    // Unlike the own alliance id, this one is asked for once: state 1 just waits. To ask anew, the
    // state must go back to 0 through ClearAIDApped or ClearAIDInvited.
    if (idState == 0) {
        askId();
        idState = 1;
        return 1;
    }
    if (idState == 1) return 1;
    // The id has been answered and is 0, meaning there is no such application or invitation. That
    // is a finished result, so 0 is returned with nothing but the id written.
    if (inner.mInfo.mAID == 0) {
        out.mAID = 0;
        return 0;
    }
    if (inner.mInfoReqState == 2 && inner.mRankReqState == 2) {
        out = inner.mInfo;
        return 0;
    }
    AllianceNetManage* module = AllianceNetManage::GetSharedInstance();
    if (inner.mInfoReqState != 2) {
        inner.mInfoReqState = 1;
        module->GetAInfo(inner.mInfo.mAID);
    }
    if (inner.mRankReqState != 2) {
        inner.mRankReqState = 1;
        module->GetARank(inner.mInfo.mAID);
    }
    return 1;
}

} // namespace

// Called by the screen, and again by SSendAppOfPlayerBack once the id is there; the second call
// sends the requests for record and rank. The lambda captures nothing, as getOtherAlliance takes a
// plain function pointer.
int CAllianceInfoDataManage::GetAIDApped(AllianceBasicInfo& info) {
    return getOtherAlliance(mAppliedReqState, mAppliedInfo, info,
                            [] { AllianceNetManage::GetSharedInstance()->GetAppOfPlayer(OwnPlayerTargetID()); });
}

// The same path as GetAIDApped with its own state and record, so an application and an invitation
// can be loading side by side.
int CAllianceInfoDataManage::GetAIDInvited(AllianceBasicInfo& info) {
    return getOtherAlliance(mInvitedReqState, mInvitedInfo, info,
                            [] { AllianceNetManage::GetSharedInstance()->GetAIDInviteThePlayer(OwnPlayerTargetID()); });
}

int CAllianceInfoDataManage::GetAInviteList(std::vector<unsigned int>& list) {
    if (mInviteListReqState == 2) {
        list = mInviteList;
        return 0;
    }
    net()->GetInviteListOfAlliance(mAID);
    mInviteListReqState = 1;
    return 1;
}

int CAllianceInfoDataManage::GetAAppedList(std::vector<unsigned int>& list) {
    if (mAppListReqState == 2) {
        list = mAppList;
        return 0;
    }
    net()->GetAppListOfAlliance(mAID);
    mAppListReqState = 1;
    return 1;
}

int CAllianceInfoDataManage::GetAMState(AMemberState& state) {
    if (mMemberState.mReqState == 2) {
        state = mMemberState.mState;
        return 0;
    }
    // Without an alliance id there is nothing to ask by, so the call returns 1 and sends nothing;
    // ask again once the id is known.
    if (mAID != 0) {
        net()->GetAMemberStateOfPlayer(ownID(), mAID);
        mMemberState.mReqState = 1;
    }
    return 1;
}

int CAllianceInfoDataManage::GetARankState(ARankState& state) {
    if (mRankState.mReqState == 2) {
        state = mRankState.mState;
        return 0;
    }
    net()->GetARankState();
    mRankState.mReqState = 1;
    return 1;
}

int CAllianceInfoDataManage::GetAWarPointInof(AWarInfo& info) {
    if (mWarInfo.mReqState == 2) {
        info = mWarInfo.mInfo;
        return 0;
    }
    net()->GetAWarPointInof(mAID);
    mWarInfo.mReqState = 1;
    return 1;
}

int CAllianceInfoDataManage::GetAIDByNAme(const std::string& name, unsigned int& aid) {
    // A cached result counts for the very name it was asked with. Another name falls through and
    // starts a new search, replacing the one before.
    if (mNameReqState == 2 && name == mText) {
        aid = mNameAID;
        return 0;
    }
    // State 3 is a search the server answered with failure. It is remembered as well, so the same
    // name returns 0 with aid 0 and does not go to the server again.
    if (mNameReqState == 3 && name == mText) {
        aid = 0;
        return 0;
    }
    mNameReqState = 1;
    // The name is kept because SSendAIDByANameBack compares it with the one in the answer and
    // drops answers to earlier searches.
    mText = name;
    net()->GetAIDofAName(name);
    return 1;
}

int CAllianceInfoDataManage::GetAllianceTroopDispatch(std::vector<ATroopDispatch>& list) {
    if (mTroopDispatchReqState == 2) {
        list = mTroopDispatch;
        return 0;
    }
    net()->GetAllianceAppealInfo(mAID);
    return 1;
}

// ---- queries ----

bool CAllianceInfoDataManage::HaveAlliance() {
    // Also false while the id is still unknown, in which case the call has sent the request for
    // it.
    unsigned int aid = 0;
    return GetAID(aid) == 0 && aid != 0;
}

int CAllianceInfoDataManage::InOneAllianceWith(unsigned int pid) {
    if (!HaveAlliance()) return 0;
    AllianceInfo info;
    // 0 stands for "not in the alliance" as well as "not loaded yet". In the second case GetAInfo
    // has sent the missing requests, and a later call may give 1.
    if (GetAInfo(info) != 0) return 0;
    if (pid == info.mHeadPID || contains(info.mManagerIDs, pid) || contains(info.mMemberIDs, pid)) return 1;
    return 0;
}

// 3 is the head of the alliance, 2 a manager, 1 a member, and 0 means none of these or not loaded
// yet. Being const, it reads the cache and sends no request.
int CAllianceInfoDataManage::GetAPos() const {
    if (mAIDReqState != 2 || mAID == 0 || mInfo.mMembersReqState != 2) return 0;
    const unsigned int own = ownID();
    if (own == mInfo.mInfo.mHeadPID) return 3;
    if (contains(mInfo.mInfo.mManagerIDs, own)) return 2;
    if (contains(mInfo.mInfo.mMemberIDs, own)) return 1;
    return 0;
}

// Reads the id without asking the server, unlike GetAID. 0 means either no alliance or an unknown
// id.
unsigned int CAllianceInfoDataManage::CachedAID() const {
    return mAIDReqState == 2 ? mAID : 0;
}

// Takes a full record as if the server had answered all its parts, so the next GetAInfo returns it
// at once. The value lists should be as long as their id lists, because fitTo is not applied here.
void CAllianceInfoDataManage::SetAInfo(const AllianceInfo& info) {
    mInfo.mInfo = info;
    mAID = info.mAID;
    mAIDReqState = 2;
    mInfo.mInfoReqState = mInfo.mRankReqState = mInfo.mMembersReqState = 2;
}

// ---- forgetting ----

void CAllianceInfoDataManage::forgetOwnAlliance() {
    // Leaves mAID and mAIDReqState to the caller, who decides what is known afterwards: ClearAInfo
    // sets the state to 0, so the id is asked for again, while SSendDismissAllianceBack sets 2
    // with id 0, so it is known that there is none.
    AllianceInfo& own = mInfo.mInfo;
    own.mAID = 0;
    own.mMemberNum = 0;
    // The value lists go with the id lists, so the groups stay parallel.
    own.mManagerIDs.clear();
    own.mMemberIDs.clear();
    own.mManagerCntr.clear();
    own.mMemberCntr.clear();
    own.mManagerCntrAcc.clear();
    own.mMemberCntrAcc.clear();
    mInfo.mInfoReqState = mInfo.mRankReqState = mInfo.mMembersReqState = 0;
    mMemberState.mReqState = 0;
    ClearAAppedList();
    ClearAInviteList();
    // mInvitedAID and mAppliedAID are set to 0 here because ClearAIDInvited and ClearAIDApped
    // reset the record and its states but not these copies, which the invitation and application
    // requests send.
    mInvitedAID = 0;
    ClearAIDInvited();
    mAppliedAID = 0;
    ClearAIDApped();
}

int CAllianceInfoDataManage::ClearAInfo() {
    mAID = 0;
    mAIDReqState = 0;
    forgetOwnAlliance();
    ClearAllianceTroopDispatch();
    return 0;
}

int CAllianceInfoDataManage::ClearABasicInfoOfTDPlayers() {
    mTDPlayers.clear();
    return 0;
}

int CAllianceInfoDataManage::ClearARankList() {
    // Emptying the list is what allows a fresh ranking: SSendARankListBack passes over positions
    // already answered, so they would keep their old alliance.
    mRankList.clear();
    mRankFirst = mRankLast = 0;
    return 0;
}

int CAllianceInfoDataManage::ClearAIDApped() {
    mAppliedReqState = 0;
    mAppliedInfo.mInfo.mAID = 0;
    mAppliedInfo.mInfoReqState = mAppliedInfo.mRankReqState = 0;
    return 0;
}

int CAllianceInfoDataManage::ClearAIDInvited() {
    mInvitedReqState = 0;
    mInvitedInfo.mInfo.mAID = 0;
    mInvitedInfo.mInfoReqState = mInvitedInfo.mRankReqState = 0;
    return 0;
}

int CAllianceInfoDataManage::ClearAInviteList() {
    mInviteListReqState = 0;
    mInviteList.clear();
    return 0;
}

int CAllianceInfoDataManage::ClearAAppedList() {
    mAppListReqState = 0;
    mAppList.clear();
    return 0;
}

int CAllianceInfoDataManage::ClearAMState() {
    mMemberState.mReqState = 0;
    return 0;
}

int CAllianceInfoDataManage::ClearARankState() {
    mRankState.mReqState = 0;
    return 0;
}

int CAllianceInfoDataManage::ClearAllianceTroopDispatch() {
    mTroopDispatchReqState = 0;
    mTroopDispatch.clear();
    return 0;
}

// ---- operations ----

int CAllianceInfoDataManage::CreateAlliance(const std::string& name) {
    // This 0, like that of the operations below, says that the request was handed to the network
    // module, not that it succeeded. The outcome comes later through reportOperation.
    net()->CreateAlliance(ownID(), name);
    return 0;
}

int CAllianceInfoDataManage::DismissAlliance() {
    net()->DismissAlliance(mAID, ownID());
    return 0;
}

int CAllianceInfoDataManage::PresidentTransfer(unsigned int pid) {
    net()->TransferPresident(ownID(), pid, mAID);
    return 0;
}

int CAllianceInfoDataManage::ApointManager(unsigned int pid) {
    net()->AppointManager(ownID(), pid, mAID);
    return 0;
}

int CAllianceInfoDataManage::RemoveManager(unsigned int pid) {
    net()->RemoveManager(ownID(), pid, mAID);
    return 0;
}

int CAllianceInfoDataManage::ApproveApp(unsigned int pid) {
    net()->ApproveMemberShip(ownID(), pid, mAID);
    return 0;
}

int CAllianceInfoDataManage::RejectApp(unsigned int pid) {
    net()->RejectMemberShip(ownID(), pid, mAID);
    return 0;
}

int CAllianceInfoDataManage::RemoveMember(unsigned int pid) {
    net()->RemoveMember(ownID(), pid, mAID);
    return 0;
}

int CAllianceInfoDataManage::ApproveInvite() {
    // The alliance is the one from the last invitation answer, so that answer has to be in before
    // this call; until then mInvitedAID is 0.
    net()->ApproveInvitation(ownID(), mInvitedAID);
    return 0;
}

int CAllianceInfoDataManage::RejectInvite() {
    net()->RejectInvitation(ownID(), mInvitedAID);
    return 0;
}

int CAllianceInfoDataManage::UpgradeAlliance() {
    // Sends the price of the level held in the cache. SSendUpgradeAllianceBack looks the price up
    // by the same level before raising it, so both sides use the same row.
    net()->UpgradeAlliance(ownID(), mAID, levelRow(mInfo.mInfo.mLevel).Construction);
    return 0;
}

int CAllianceInfoDataManage::ModifyIntorduce(const std::string& text) {
    // The text is kept here because the answer does not carry it; SSendSubmitIntroBack puts it
    // into the cached record on success.
    mText = text;
    net()->SumbitIntroduction(text, mAID, ownID());
    return 0;
}

int CAllianceInfoDataManage::ModifyNotice(const std::string& text) {
    mText = text;
    net()->SumbitNotice(text, mAID, ownID());
    return 0;
}

int CAllianceInfoDataManage::Contribute(int amount, int kind) {
    net()->ContributeAlliance(mAID, ownID(), amount, kind);
    return 0;
}

int CAllianceInfoDataManage::ReceiveWelfare() {
    net()->ReceiveWelfare(mAID, ownID(), mInfo.mInfo.mLevel);
    return 0;
}

int CAllianceInfoDataManage::AppAlliance(unsigned int aid) {
    net()->PlayerAppAlliance(ownID(), aid);
    return 0;
}

int CAllianceInfoDataManage::AppAlliance(const std::string& /*name*/) {
    return 0;
}

int CAllianceInfoDataManage::CancelAppAlliance() {
    // Works from the id kept by SSendAppOfPlayerBack, which is 0 until the server has named the
    // alliance applied to.
    net()->PIDCancelApp(ownID(), mAppliedAID);
    return 0;
}

int CAllianceInfoDataManage::InvitePlayer(unsigned int pid) {
    net()->AllianceInvitePlayer(pid, mAID);
    return 0;
}

int CAllianceInfoDataManage::CancelInvite(unsigned int pid) {
    net()->AIDCancelInvitePID(mAID, pid);
    return 0;
}

int CAllianceInfoDataManage::WithdrawFromAlliance() {
    net()->MemberWithdrawFromAlliance(ownID(), mAID);
    return 0;
}

int CAllianceInfoDataManage::ManagerResign() {
    net()->ManagerResignFrommAlliance(ownID(), mAID);
    return 0;
}

int CAllianceInfoDataManage::AppealToAlliance() {
    net()->AppealAlliance(mAID, ownID());
    return 0;
}

int CAllianceInfoDataManage::AllianceDrawLevel(int level) {
    net()->AllianceDraw(mAID, level);
    return 0;
}

int CAllianceInfoDataManage::UpdateMemberList() {
    // Returns 1 as a getter with its answer pending does. The old lists stay readable until
    // SSendAMemberListBack replaces them.
    refreshMembers();
    return 1;
}

void CAllianceInfoDataManage::refreshMembers() {
    net()->GetAMembers(mAID);
}

void CAllianceInfoDataManage::askAInfo() {
    // Run for its side effect of sending the missing requests. What it writes into scratch is
    // thrown away, since the delegate is told when the data is complete.
    AllianceInfo scratch;
    GetAInfo(scratch);
}

bool CAllianceInfoDataManage::listsReady(unsigned int aid) const {
    // The condition for patching the cached lists by hand: they must have arrived and must belong
    // to the alliance the answer speaks of. Otherwise the edit would land in empty lists or in
    // those of another alliance.
    return mAIDReqState == 2 && mInfo.mInfoReqState == 2 && mInfo.mMembersReqState == 2 && aid == mAID;
}

// Gives pointers straight into the cached record so that the caller can change the values in
// place. They hold until the next change to the lists, as adding or erasing entries can move the
// elements.
bool CAllianceInfoDataManage::valuesOf(unsigned int pid, int*& cntr, int*& acc) {
    AllianceInfo& own = mInfo.mInfo;
    if (pid == own.mHeadPID) {
        cntr = &own.mHeadCntr;
        acc = &own.mHeadCntrAcc;
        return true;
    }
    // The loop copies each Group, but the copies refer to the lists of own, so the pointers taken
    // from them stay good after the loop.
    for (Group group : {managers(own), members(own)}) {
        size_t index = 0;
        if (group.find(pid, index)) {
            cntr = &group.cntr[index];
            acc = &group.acc[index];
            return true;
        }
    }
    return false;
}

void CAllianceInfoDataManage::spendContribution(unsigned int pid, int cost) {
    int* cntr = nullptr;
    int* acc = nullptr;
    // Lowers the first value and leaves acc as it is: acc goes up with contributions and is not
    // reduced by spending. The result is held to the range of an int, not at 0.
    if (valuesOf(pid, cntr, acc)) *cntr = addClamped(*cntr, -static_cast<long long>(cost));
}

void CAllianceInfoDataManage::SSendAllianceDrawBack(int cost) {
    // The own contribution is held twice, in the member state and in the alliance's lists, and
    // both are lowered. With 100 held and a cost of 30, both show 70 until the fresh member state
    // asked for below arrives.
    mMemberState.mState.mCntr = spendFloored(mMemberState.mState.mCntr, cost);
    spendContribution(ownID(), cost);
    net()->GetAMemberStateOfPlayer(ownID(), mAID);
}

// ---- data answers ----

void CAllianceInfoDataManage::SSendAIDBack(unsigned char result, unsigned char /*error*/, unsigned int pid,
                                           unsigned int aid) {
    // One answer serves two askers. This part handles the own player's id; the part after it
    // handles a player looked up through GetABasicInfoOfTDPlayer. The own player may be in both.
    if (pid == ownID() && result == kSuccess) {
        mAIDReqState = 2;
        mAID = aid;
        mInfo.mInfo.mAID = aid;
        if (aid == 0) {
            // What the screen of a player without an alliance shows.
            reportData(1);
            // The getters are called to send their requests. Their output goes into scratch
            // variables that are dropped, and the screen hears of each answer through reportData.
            AllianceBasicInfo scratch;
            GetAIDApped(scratch);
            GetAIDInvited(scratch);
            ARankState rankState;
            GetARankState(rankState);
            std::vector<AllianceBasicInfo> ranks;
            GetARankList(1, 10, ranks);
        } else {
            askAInfo();
            std::vector<unsigned int> ids;
            GetAInviteList(ids);
            GetAAppedList(ids);
            AWarInfo war;
            GetAWarPointInof(war);
            AMemberState state;
            GetAMState(state);
        }
    }
    auto found = mTDPlayers.find(pid);
    if (found == mTDPlayers.end()) return;
    InnerAllianceBasicInfo& entry = found->second;
    entry.mInfo.mAID = aid;
    if (aid != 0) {
        entry.mInfoReqState = entry.mRankReqState = 1;
        net()->GetAInfo(aid);
        net()->GetARank(aid);
    } else {
        // Without an alliance no record or rank will follow, so both states are set to answered at
        // once and the getter returns 0 with id 0.
        entry.mInfoReqState = entry.mRankReqState = 2;
        reportData(7);
    }
}

void CAllianceInfoDataManage::SSendAPosBack(unsigned char, unsigned char, unsigned int, unsigned int, int) {}

// The rank comes in an answer of its own, which may be here before the record. Copying the whole
// record would overwrite it, so it is saved and put back: rank 4 stays 4 whatever rank from holds.
void CAllianceInfoDataManage::takeRecord(AllianceBasicInfo& into, const AllianceBasicInfo& from) {
    const int rank = into.mRank;
    into = from;
    into.mRank = rank;
}

// Stores the record wherever its alliance is being waited for: as own, else inviting, else
// applied-to alliance, and besides that in the rank list and with the other players. Record and
// rank arrive in either order, so each group is reported by whichever answer completes it.
void CAllianceInfoDataManage::SSendAInfoBack(unsigned char result, unsigned char /*error*/, unsigned int aid,
                                             const AllianceBasicInfo& info) {
    const bool success = result == kSuccess;
    if (aid == mAID) {
        if (success) {
            AllianceInfo& own = mInfo.mInfo;
            // The fields are copied one by one because the own AllianceInfo also holds the rank
            // and member lists, which come in other answers and must survive this one.
            own.mAID = mAID;
            own.mExtra = info.mExtra;
            own.mHeadPID = info.mHeadPID;
            own.mName = info.mName;
            own.mIntroduction = info.mIntroduction;
            own.mNotice = info.mNotice;
            own.mMemberNum = info.mMemberNum;
            own.mLevel = info.mLevel;
            own.mConstruction = info.mConstruction;
            mInfo.mInfoReqState = 2;
            if (mInfo.mRankReqState == 2 && mInfo.mMembersReqState == 2) reportData(1);
        }
    } else if (aid == mInvitedInfo.mInfo.mAID) {
        if (success) {
            takeRecord(mInvitedInfo.mInfo, info);
            mInvitedInfo.mInfo.mAID = aid;
            mInvitedInfo.mInfoReqState = 2;
            if (mInvitedInfo.mRankReqState == 2) reportData(5);
        }
    } else if (aid == mAppliedInfo.mInfo.mAID && success) {
        takeRecord(mAppliedInfo.mInfo, info);
        mAppliedInfo.mInfo.mAID = aid;
        mAppliedInfo.mInfoReqState = 2;
        if (mAppliedInfo.mRankReqState == 2) reportData(3);
    }

    if (success) {
        for (InnerAllianceBasicInfo& entry : mRankList) {
            // An entry whose position has not been answered has no alliance id to match yet. The
            // position in mRank is left alone, as the entry is found by it.
            if (entry.mRankReqState != 2 || entry.mInfo.mAID != aid) continue;
            engine::log("rank retrieved aid=%d\n", static_cast<int>(aid));
            AllianceBasicInfo& ranked = entry.mInfo;
            ranked.mExtra = info.mExtra;
            ranked.mHeadPID = info.mHeadPID;
            ranked.mName = info.mName;
            ranked.mIntroduction = info.mIntroduction;
            ranked.mMemberNum = info.mMemberNum;
            ranked.mLevel = info.mLevel;
            ranked.mConstruction = info.mConstruction;
            entry.mInfoReqState = 2;
        }
    } else {
        for (InnerAllianceBasicInfo& entry : mRankList) {
            if (entry.mRankReqState != 2 || entry.mInfo.mAID != aid) continue;
            engine::log("rank retrieved aid=%d error\n", static_cast<int>(aid));
            AllianceBasicInfo& ranked = entry.mInfo;
            ranked.mExtra = ranked.mHeadPID = 0;
            ranked.mMemberNum = ranked.mLevel = ranked.mConstruction = 0;
            ranked.mName = ranked.mIntroduction = ranked.mNotice = "Error!";
            entry.mInfoReqState = 2;
            break;
        }
    }
    // An empty list must be ruled out separately, because all_of is true for an empty range.
    const bool rankListComplete =
        !mRankList.empty() && std::all_of(mRankList.begin(), mRankList.end(), [](const InnerAllianceBasicInfo& e) {
            return e.mInfoReqState == 2 && e.mRankReqState == 2;
        });
    if (rankListComplete) reportData(6);

    if (!success) return;
    for (auto& player : mTDPlayers) {
        InnerAllianceBasicInfo& entry = player.second;
        if (entry.mInfo.mAID != aid) continue;
        takeRecord(entry.mInfo, info);
        entry.mInfo.mAID = aid;
        entry.mInfoReqState = 2;
        if (entry.mRankReqState == 2) reportData(7);
    }
}

// The counterpart of SSendAInfoBack for the rank. Each branch marks the rank as there and reports
// if the remaining parts were already in; otherwise the later answer does so. A failure changes
// nothing, so the next getter call asks again.
void CAllianceInfoDataManage::SSendARankBack(unsigned char result, unsigned char /*error*/, unsigned int aid,
                                             int rank) {
    if (result != kSuccess) return;
    if (aid == mAID) {
        mInfo.mInfo.mRank = rank;
        mInfo.mRankReqState = 2;
        if (mInfo.mInfoReqState == 2 && mInfo.mMembersReqState == 2) reportData(1);
    } else if (aid == mInvitedInfo.mInfo.mAID) {
        mInvitedInfo.mInfo.mRank = rank;
        mInvitedInfo.mRankReqState = 2;
        if (mInvitedInfo.mInfoReqState == 2) reportData(5);
    } else if (aid == mAppliedInfo.mInfo.mAID) {
        mAppliedInfo.mInfo.mRank = rank;
        mAppliedInfo.mRankReqState = 2;
        if (mAppliedInfo.mInfoReqState == 2) reportData(3);
    }
    // Several looked-up players can belong to the same alliance, so the search goes on after a
    // match and reports code 7 for each one completed.
    for (auto& player : mTDPlayers) {
        InnerAllianceBasicInfo& entry = player.second;
        if (entry.mInfo.mAID != aid) continue;
        entry.mInfo.mRank = rank;
        entry.mRankReqState = 2;
        if (entry.mInfoReqState == 2) reportData(7);
    }
}

void CAllianceInfoDataManage::SSendARankListBack(unsigned char /*result*/, unsigned char /*error*/, int first, int last,
                                                 const std::vector<unsigned int>& ids) {
    // The range comes from the server: no more positions than one request asks for.
    long long end = last;
    // Compared in long long, as last - first could overflow an int. A range of 1 to 50 is cut to
    // end = 1 + 11 - 1 = 11. If last is below first, the loop does not run.
    if (end - first >= kMaxRankPositions) {
        engine::log("rank list %d..%d held to %d positions", first, last, kMaxRankPositions);
        end = static_cast<long long>(first) + kMaxRankPositions - 1;
    }
    // A counter of type long long can step past INT_MAX, which an int counter could not do if the
    // range ended there.
    for (long long p = first; p <= end; ++p) {
        const int position = static_cast<int>(p);
        auto found = std::find_if(mRankList.begin(), mRankList.end(),
                                  [position](const InnerAllianceBasicInfo& e) { return e.mInfo.mRank == position; });
        if (found == mRankList.end()) {
            InnerAllianceBasicInfo added;
            added.mInfo.mRank = position;
            mRankList.push_back(added);
            // push_back can invalidate iterators, so found is taken anew from the end instead of
            // being used further.
            found = mRankList.end() - 1;
        } else if (found->mRankReqState == 2) {
            continue;
        }
        InnerAllianceBasicInfo& entry = *found;
        entry.mRankReqState = 2;
        const size_t index = static_cast<size_t>(p - first);
        // ids[0] belongs to position first. With positions 1 to 10 and four ids, 1 to 4 get their
        // alliance and a request for its record, while 5 to 10 are places without an alliance: id
        // 0 and finished at once.
        if (index < ids.size()) {
            entry.mInfo.mAID = ids[index];
            entry.mInfoReqState = 1;
            net()->GetAInfo(ids[index]);
        } else {
            entry.mInfo.mAID = 0;
            entry.mInfoReqState = 2;
        }
    }
    // True here if no position needed a record any more; otherwise SSendAInfoBack makes the same
    // check when the last record arrives.
    const bool complete =
        !mRankList.empty() && std::all_of(mRankList.begin(), mRankList.end(), [](const InnerAllianceBasicInfo& e) {
            return e.mInfoReqState == 2 && e.mRankReqState == 2;
        });
    if (complete) reportData(6);
}

// Replaces ids and values wholesale, which also overrides the local patches made by the operation
// answers. The head's id is not in this answer; it comes with the record.
void CAllianceInfoDataManage::SSendAMemberListBack(unsigned char result, unsigned char /*error*/, unsigned int aid,
                                                   const AllianceMembers& list) {
    if (aid != mAID || result != kSuccess) return;
    AllianceInfo& own = mInfo.mInfo;
    own.mMemberIDs = list.mMemberIDs;
    own.mManagerIDs = list.mManagerIDs;
    own.mHeadCntr = list.mHeadCntr;
    own.mMemberCntr = list.mMemberCntr;
    own.mManagerCntr = list.mManagerCntr;
    own.mHeadCntrAcc = list.mHeadCntrAcc;
    own.mMemberCntrAcc = list.mMemberCntrAcc;
    own.mManagerCntrAcc = list.mManagerCntrAcc;
    // Each value list as long as its id list, whatever the server sent.
    fitTo(own.mMemberCntr, own.mMemberIDs.size());
    fitTo(own.mMemberCntrAcc, own.mMemberIDs.size());
    fitTo(own.mManagerCntr, own.mManagerIDs.size());
    fitTo(own.mManagerCntrAcc, own.mManagerIDs.size());
    mInfo.mMembersReqState = 2;
    // The head is in neither list, hence the 1: three members and two managers make 6.
    own.mMemberNum = static_cast<int>(own.mMemberIDs.size() + own.mManagerIDs.size() + 1);
    if (mInfo.mInfoReqState == 2 && mInfo.mRankReqState == 2) reportData(1);
}

void CAllianceInfoDataManage::SSendAAppListBack(unsigned char result, unsigned char /*error*/, unsigned int aid,
                                                const std::vector<unsigned int>& ids) {
    if (aid != mAID || result != kSuccess) return;
    mAppListReqState = 2;
    mAppList = ids;
    reportData(2);
}

// The id is the first of two steps. If there is an alliance, GetAIDApped goes on to ask for its
// record and rank, and code 3 is reported when both are in; with id 0 it is reported here.
void CAllianceInfoDataManage::SSendAppOfPlayerBack(unsigned char result, unsigned char /*error*/, unsigned int pid,
                                                   unsigned int aid) {
    if (pid != ownID() || result != kSuccess) return;
    mAppliedReqState = 2;
    mAppliedAID = aid;
    mAppliedInfo.mInfo.mAID = aid;
    if (aid != 0) {
        AllianceBasicInfo scratch;
        GetAIDApped(scratch);
    } else {
        reportData(3);
    }
}

void CAllianceInfoDataManage::SSendAllianceInviteListBack(unsigned char result, unsigned char /*error*/,
                                                          unsigned int aid, const std::vector<unsigned int>& ids) {
    if (aid != mAID || result != kSuccess) return;
    mInviteListReqState = 2;
    mInviteList = ids;
    reportData(4);
}

void CAllianceInfoDataManage::SSendAIDInviteThePlayerBack(unsigned char result, unsigned char /*error*/,
                                                          unsigned int /*pid*/, unsigned int aid) {
    if (result != kSuccess) return;
    mInvitedReqState = 2;
    mInvitedAID = aid;
    mInvitedInfo.mInfo.mAID = aid;
    if (aid != 0) {
        AllianceBasicInfo scratch;
        GetAIDInvited(scratch);
    }
    // Reported as soon as the id is known, even when record and rank are still on their way. Code
    // 5 then comes again when they are complete, so the listener must look at the getter's return
    // value.
    reportData(5);
}

void CAllianceInfoDataManage::SSendAIDByANameBack(unsigned char result, unsigned char /*error*/,
                                                  const std::string& name, unsigned int aid) {
    // Compares with the name asked last, so a late answer to an earlier search neither replaces
    // the result nor is reported.
    if (name != mText) return;
    if (result == kSuccess) {
        mNameAID = aid;
        mNameReqState = 2;
    } else {
        mNameReqState = 3;
        mNameAID = 0;
    }
    reportData(9);
}

void CAllianceInfoDataManage::SSendAMemberStateBack(unsigned char result, unsigned char /*error*/, unsigned int /*pid*/,
                                                    unsigned int aid, const AMemberState& state) {
    if (aid != mAID || result != kSuccess) return;
    mMemberState.mReqState = 2;
    mMemberState.mState = state;
    reportData(8);
}

void CAllianceInfoDataManage::SSendARankStateBack(unsigned char result, unsigned char /*error*/,
                                                  const ARankState& state) {
    if (result != kSuccess) return;
    mRankState.mReqState = 2;
    mRankState.mState = state;
    reportData(10);
}

void CAllianceInfoDataManage::SSendAWarInfoBack(unsigned char result, unsigned char /*error*/, unsigned int aid,
                                                const AWarInfo& info) {
    if (result == kSuccess && aid == mAID) {
        mWarInfo.mReqState = 2;
        mWarInfo.mInfo = info;
    }
    // Reported on failure too. The state is then not raised, so GetAWarPointInof returns 1 and
    // asks again.
    reportData(12);
}

void CAllianceInfoDataManage::SSendAllianceTroopDispatchBack(unsigned char result, unsigned char /*error*/,
                                                             unsigned int /*aid*/,
                                                             const std::vector<ATroopDispatch>& list) {
    if (result != kSuccess) return;
    mTroopDispatch = list;
    mTroopDispatchReqState = 2;
    reportData(11);
}

// ---- operation answers ----

void CAllianceInfoDataManage::SSendCreateAllianceBack(unsigned char result, unsigned char error, unsigned int pid,
                                                      unsigned int aid, const std::string& /*name*/) {
    // Answers about another player are dropped without a report. On success the new id counts as
    // known, and askAInfo starts loading the rest of the alliance.
    if (pid != ownID()) return;
    if (result == kSuccess) {
        mAIDReqState = 2;
        mAID = aid;
        mInfo.mInfo.mAID = aid;
        askAInfo();
    }
    reportOperation(1, result, error);
}

void CAllianceInfoDataManage::SSendDismissAllianceBack(unsigned char result, unsigned char error, unsigned int pid,
                                                       unsigned int /*aid*/) {
    if (pid != ownID()) return;
    // The report goes out before the data is dropped, so a listener that reads the cache during
    // the call still sees the old alliance.
    reportOperation(21, result, error);
    if (result != kSuccess) return;
    // The player is known to have no alliance; the support requests, the rank list and other players' alliances
    // stay.
    mAIDReqState = 2;
    mAID = 0;
    forgetOwnAlliance();
}

void CAllianceInfoDataManage::SSendTPresidentBack(unsigned char result, unsigned char error, unsigned int pid,
                                                  unsigned int target, unsigned int /*aid*/) {
    if (pid != ownID()) return;
    if (result == kSuccess && mAIDReqState == 2) {
        if (mInfo.mInfoReqState == 2 && mInfo.mMembersReqState == 2) {
            AllianceInfo& own = mInfo.mInfo;
            own.mHeadPID = target;
            // The old head joins the members with his values before these are overwritten by the
            // target's. Example: head 7 with 50/200 and manager 9 with 30/90 become member 7 with
            // 50/200 and head 9 with 30/90.
            members(own).append(pid, own.mHeadCntr, own.mHeadCntrAcc);
            int c = 0, a = 0;
            if (members(own).take(target, c, a)) {
                own.mHeadCntr = c;
                own.mHeadCntrAcc = a;
            }
            if (managers(own).take(target, c, a)) {
                own.mHeadCntr = c;
                own.mHeadCntrAcc = a;
            }
        }
        // The swap is a preview for the screen. The list asked for here replaces it with the
        // server's own state.
        refreshMembers();
    }
    reportOperation(2, result, error);
}

// The move shows the change at once, and the refresh then brings the server's list. The refresh is
// sent after a failure as well, which corrects a cached list that no longer matched.
void CAllianceInfoDataManage::SSendApointManagerBack(unsigned char result, unsigned char error, unsigned int pid,
                                                     unsigned int target, unsigned int aid) {
    if (pid != ownID()) return;
    if (result == kSuccess && listsReady(aid)) moveBetween(target, members(mInfo.mInfo), managers(mInfo.mInfo));
    refreshMembers();
    reportOperation(3, result, error);
}

void CAllianceInfoDataManage::SSendRemoveManagerBack(unsigned char result, unsigned char error, unsigned int pid,
                                                     unsigned int target, unsigned int aid) {
    if (pid != ownID()) return;
    if (result == kSuccess && listsReady(aid)) moveBetween(target, managers(mInfo.mInfo), members(mInfo.mInfo));
    refreshMembers();
    reportOperation(4, result, error);
}

void CAllianceInfoDataManage::SSendAproveMemberShipBack(unsigned char result, unsigned char error, unsigned int pid,
                                                        unsigned int applicant, unsigned int aid) {
    if (pid != ownID()) return;
    if (result == kSuccess && mAIDReqState == 2) {
        if (listsReady(aid)) {
            // A new member starts with both values at 0 until the refreshed list brings the real
            // ones. The count is raised by hand because append does not touch it.
            members(mInfo.mInfo).append(applicant, 0, 0);
            mInfo.mInfo.mMemberNum = addClamped(mInfo.mInfo.mMemberNum, 1);
        }
        // The application is settled, so it leaves the list without a new request. If the list has
        // not been loaded there is nothing to correct.
        if (mAppListReqState == 2) eraseFirst(mAppList, applicant);
    }
    refreshMembers();
    reportOperation(5, result, error);
}

void CAllianceInfoDataManage::SSendRejectMemberShipBack(unsigned char result, unsigned char error, unsigned int pid,
                                                        unsigned int applicant, unsigned int /*aid*/) {
    if (pid != ownID()) return;
    if (result == kSuccess && mAIDReqState == 2 && mAppListReqState == 2) eraseFirst(mAppList, applicant);
    reportOperation(6, result, error);
}

void CAllianceInfoDataManage::SSendRemoveMemberShipBack(unsigned char result, unsigned char error, unsigned int pid,
                                                        unsigned int target, unsigned int aid) {
    if (pid != ownID()) return;
    size_t index = 0;
    // Searches the members and not the managers. The second members() call makes a new Group over
    // the same lists, so the index found here still fits, and the count falls only when an entry
    // was there.
    if (result == kSuccess && listsReady(aid) && members(mInfo.mInfo).find(target, index)) {
        members(mInfo.mInfo).erase(index);
        mInfo.mInfo.mMemberNum = addClamped(mInfo.mInfo.mMemberNum, -1);
    }
    refreshMembers();
    reportOperation(7, result, error);
}

void CAllianceInfoDataManage::SSendApproveInvitationBack(unsigned char result, unsigned char error, unsigned int pid,
                                                         unsigned int /*aid*/) {
    if (pid != ownID()) return;
    reportOperation(8, result, error);
}

void CAllianceInfoDataManage::SSendRejectInvitationBack(unsigned char result, unsigned char error, unsigned int pid,
                                                        unsigned int /*aid*/) {
    if (pid != ownID()) return;
    if (result == kSuccess && mInvitedReqState == 2) {
        // The state stays at 2, so GetAIDInvited answers "no invitation" from the cache instead of
        // asking the server again.
        mInvitedAID = 0;
        mInvitedInfo.mInfo.mAID = 0;
    }
    reportOperation(9, result, error);
}

void CAllianceInfoDataManage::SSendUpgradeAllianceBack(unsigned char result, unsigned char error, unsigned int pid,
                                                       unsigned int aid) {
    if (pid != ownID()) return;
    if (result == kSuccess && mAIDReqState == 2 && mInfo.mInfoReqState == 2 && aid == mAID) {
        AllianceInfo& own = mInfo.mInfo;
        // The price must be read before the level goes up, or the row of the next level would be
        // charged.
        const int cost = levelRow(own.mLevel).Construction;
        own.mLevel = addClamped(own.mLevel, 1);
        own.mConstruction = spendFloored(own.mConstruction, cost);
    }
    reportOperation(16, result, error);
}

void CAllianceInfoDataManage::SSendSubmitIntroBack(unsigned char result, unsigned char error, unsigned int pid,
                                                   unsigned int /*aid*/) {
    if (pid != ownID()) return;
    // mText still holds the text that ModifyIntorduce sent. A failed answer leaves the cached
    // introduction as it was.
    if (result == kSuccess) mInfo.mInfo.mIntroduction = mText;
    reportOperation(17, result, error);
}

void CAllianceInfoDataManage::SSendSubmitNoticeBack(unsigned char result, unsigned char error, unsigned int pid,
                                                    unsigned int /*aid*/) {
    if (pid != ownID()) return;
    if (result == kSuccess) mInfo.mInfo.mNotice = mText;
    reportOperation(18, result, error);
}

void CAllianceInfoDataManage::SSendAllianceContributionBack(unsigned char result, unsigned char error, unsigned int pid,
                                                            unsigned int aid, int amount, int /*kind*/) {
    if (pid != ownID()) return;
    if (result == kSuccess && mAIDReqState == 2 && aid == mAID) {
        AInitDataStr start;
        LocalDataManage::GetIntance()->getAInitData(start);
        // A rate of 0 or less in the configuration gives no points rather than a division by it.
        const int points = start.R2CRate > 0 ? amount / start.R2CRate : 0;
        // The points go to each copy that has been loaded: the member state, the alliance's
        // construction and the player's entry in the lists. A copy not yet loaded is skipped, as
        // its answer will bring the value. With a rate of 100, an amount of 1050 gives 10 points,
        // the remainder being dropped.
        if (mMemberState.mReqState == 2) mMemberState.mState.mCntr = addClamped(mMemberState.mState.mCntr, points);
        if (mInfo.mInfoReqState == 2) mInfo.mInfo.mConstruction = addClamped(mInfo.mInfo.mConstruction, points);
        int* cntr = nullptr;
        int* acc = nullptr;
        if (mInfo.mMembersReqState == 2 && valuesOf(pid, cntr, acc)) {
            *cntr = addClamped(*cntr, points);
            *acc = addClamped(*acc, points);
        }
    }
    reportOperation(19, result, error);
}

void CAllianceInfoDataManage::SSendReceiveWelfareBack(unsigned char result, unsigned char error, unsigned int pid,
                                                      unsigned int aid) {
    if (pid != ownID()) return;
    if (result == kSuccess && mAIDReqState == 2 && mMemberState.mReqState == 2 && aid == mAID) {
        mMemberState.mState.mWelfareState = 6;
        // The price depends on the alliance level, which is known once the record is in. Without
        // it the welfare state changes and the contribution stays as it is.
        if (mInfo.mInfoReqState == 2) {
            const int cost = levelRow(mInfo.mInfo.mLevel).CntrCost;
            mMemberState.mState.mCntr = spendFloored(mMemberState.mState.mCntr, cost);
            spendContribution(pid, cost);
        }
    }
    reportOperation(20, result, error);
}

void CAllianceInfoDataManage::SSendPlayerAppAllianceBack(unsigned char result, unsigned char error, unsigned int pid,
                                                         unsigned int /*aid*/) {
    if (pid != ownID()) return;
    reportOperation(10, result, error);
}

void CAllianceInfoDataManage::SSendPIDCancelAppToAIDBack(unsigned char result, unsigned char error,
                                                         unsigned int /*pid*/, unsigned int /*aid*/) {
    // As after a rejected invitation, the state stays at 2 with id 0, so GetAIDApped reports no
    // application without asking.
    if (result == kSuccess && mAppliedReqState == 2) {
        mAppliedAID = 0;
        mAppliedInfo.mInfo.mAID = 0;
    }
    reportOperation(15, result, error);
}

void CAllianceInfoDataManage::SSendAllianceInvitePlayerBack(unsigned char result, unsigned char error, unsigned int pid,
                                                            unsigned int /*aid*/) {
    // Here pid is the invited player, not the own one, so there is no comparison with ownID.
    if (result == kSuccess && mInviteListReqState == 2) mInviteList.push_back(pid);
    reportOperation(11, result, error);
}

void CAllianceInfoDataManage::SSendAIDCancelInvitePIDBack(unsigned char result, unsigned char error, unsigned int pid,
                                                          unsigned int aid) {
    if (result == kSuccess && aid == mAID && mInviteListReqState == 2) eraseFirst(mInviteList, pid);
    reportOperation(14, result, error);
}

void CAllianceInfoDataManage::SSendPIDWithdrawAIDBack(unsigned char result, unsigned char error, unsigned int pid,
                                                      unsigned int /*aid*/) {
    if (pid != ownID()) return;
    if (result == kSuccess) {
        // The order matters: ClearAInfo puts the id's state to 0, so askAInfo asks for the
        // alliance id again, and SSendAIDBack then loads what a player without an alliance is
        // shown.
        ClearAInfo();
        askAInfo();
    }
    reportOperation(12, result, error);
}

void CAllianceInfoDataManage::SSendManagerResignAIDBack(unsigned char result, unsigned char error, unsigned int pid,
                                                        unsigned int aid) {
    if (pid != ownID()) return;
    // Here the moved player is pid himself, who drops back to member with his values kept. If he
    // is not among the managers, the lists stay as they are.
    if (result == kSuccess && listsReady(aid)) moveBetween(pid, managers(mInfo.mInfo), members(mInfo.mInfo));
    refreshMembers();
    reportOperation(13, result, error);
}

void CAllianceInfoDataManage::SSendAppealToAllianceBack(unsigned char result, unsigned char error, unsigned int /*pid*/,
                                                        unsigned int /*aid*/) {
    reportOperation(22, result, error);
}

void CAllianceInfoDataManage::ReportCutOperation(int code) {
    // Ends an operation for the listener without a server answer. Result 0 differs from kSuccess,
    // so it reads as a failure, and error 0 gives no reason; the cached data is not touched.
    reportOperation(code, 0, 0);
}

// ---- pushes ----

void CAllianceInfoDataManage::SSendApproveApplicationNotify(unsigned int pid, unsigned int /*aid*/) {
    if (pid != ownID()) return;
    // The listener is told before the clearing, so during the call it sees the cache as it was.
    // The fresh alliance id arrives afterwards through SSendAIDBack.
    notify(1);
    ClearAInfo();
    askAInfo();
}

// The push-side twin of SSendApointManagerBack: someone else made the change, so it is not
// reported as an operation. The screen hears of it through code 1 when the refreshed list arrives.
void CAllianceInfoDataManage::PromoteToManagerNotify(unsigned int pid, unsigned int aid) {
    if (pid != ownID() || aid != mAID) return;
    if (listsReady(aid)) moveBetween(pid, members(mInfo.mInfo), managers(mInfo.mInfo));
    refreshMembers();
}

void CAllianceInfoDataManage::DemoteToMemberNotify(unsigned int pid, unsigned int aid) {
    if (pid != ownID() || aid != mAID) return;
    if (listsReady(aid)) moveBetween(pid, managers(mInfo.mInfo), members(mInfo.mInfo));
    refreshMembers();
}

void CAllianceInfoDataManage::PromoteToPresidentNotify(unsigned int pid, unsigned int aid) {
    if (pid != ownID() || aid != mAID) return;
    if (listsReady(aid)) {
        AllianceInfo& own = mInfo.mInfo;
        int c = 0, a = 0;
        // Managers are searched first, and the members only if he is not there. If neither group
        // holds him, for instance because he is the head already, nothing is changed, so a
        // repeated push does no second swap.
        if (managers(own).take(pid, c, a) || members(own).take(pid, c, a)) {
            // The old head must be appended before his id and values are overwritten in the lines
            // below, or they would be lost.
            members(own).append(own.mHeadPID, own.mHeadCntr, own.mHeadCntrAcc);
            own.mHeadCntr = c;
            own.mHeadCntrAcc = a;
            own.mHeadPID = pid;
        }
    }
    refreshMembers();
}

void CAllianceInfoDataManage::RemovedByAllianceNotify(unsigned int /*pid*/, unsigned int /*aid*/) {
    notify(5);
    ClearAInfo();
    askAInfo();
}

void CAllianceInfoDataManage::InvitedByAllianceNotify(unsigned int /*pid*/, unsigned int /*aid*/) {
    // With the state back at 0, GetAIDInvited asks the server for the inviting alliance instead of
    // using the ids in the push. Without the clearing an earlier result would be kept, such as "no
    // invitation".
    ClearAIDInvited();
    AllianceBasicInfo scratch;
    GetAIDInvited(scratch);
}
