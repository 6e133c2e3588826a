/*
 * Turns alliance requests into messages of command 4108 and their answers into calls on the
 * alliance data cache. A request carries an odd action number, and its answer comes back under the
 * next even one; the pushes 48 to 53 answer no request. cmdHandle picks a handler by action, the
 * handler reads all fields in wire order into locals, and readWhole then decides whether they may
 * be handed on. The cache must be registered first: without it answers are dropped, except the
 * lottery's, which goes to CAllianceDraw.
 */
#include "GameFramework/GameClass/Modules/Alliance/AllianceNetManage.h"

#include <cstdint>
#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {

AllianceNetManage* g_module = nullptr;

constexpr unsigned char kSuccess = 1;
constexpr const char* kModule = "AllianceNetModule";
// The server's pushes, which no one waits for.
constexpr unsigned short kFirstPush = 48;
constexpr unsigned short kLastPush = 53;

// The result byte and, after a failure, the error byte; 0 as the error on success.
unsigned char readResult(CommandMessage* m, unsigned char& error) {
    // The error byte exists only after a failure, so the following fields start one byte later
    // then: 1 is followed at once by the body, while 0, 5 means result 0 with error 5 and the body
    // behind it. Call this before reading anything else.
    const unsigned char result = m->ReadUByte();
    error = result == kSuccess ? 0 : m->ReadUByte();
    return result;
}

// An i32 count and that many 4-byte values, each read by `read`. A count of 0 or less is an empty list; false
// when the count announces more values than the bytes left hold.
template <class T> bool readList(CommandMessage* m, T (CommandMessage::*read)(), std::vector<T>& list) {
    const int announced = m->ReadInt();
    if (announced <= 0) return true;
    // The announced count is checked against the remaining bytes before memory is reserved: 10
    // values need 40 bytes, and with only 20 left the list is refused instead of being filled with
    // values that are not there.
    const int count = NetModuleBase::entriesWithin(m, announced, 4, kModule);
    if (count < 0) return false;
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        list.push_back((m->*read)());
    return true;
}

// The body is just the ids, 4 bytes each, in the order of the list, so the order in the callers'
// braces is the message layout. An empty list sends an empty body. The ids are captured by
// reference and must be written before this function returns.
void send(unsigned short action, const std::vector<unsigned int>& ids) {
    NetModuleBase::sendCommand(AllianceNetManage::kCommand, action, OwnPlayerTargetID(), [&ids](CommandMessage& body) {
        for (unsigned int id : ids)
            body.WriteUInt(id);
    });
}

} // namespace

AllianceNetManage* AllianceNetManage::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void AllianceNetManage::DestroyInstance() {
    destroyNetModule(g_module);
}

void AllianceNetManage::SetDataManagerPointer(CAllianceInfoDataManage* cache) {
    // A null pointer does not unregister the present cache; that is left to
    // ForgetDataManagerPointer.
    if (cache) m_cache = cache;
}

void AllianceNetManage::ForgetDataManagerPointer(CAllianceInfoDataManage* cache) {
    // Only the registered cache can remove itself. If a new one was registered before the old one
    // says goodbye, the new one stays.
    if (m_cache == cache) m_cache = nullptr;
}

void AllianceNetManage::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("AllianceNetModule 指令类型 cmd =%0x action = %0x\n", message->Cmd(), message->Action());
    if (message->Cmd() != kCommand) return;
    // Without a cache (the player left the game) only the lottery answer has a receiver.
    if (!m_cache && message->Action() != 150) return;
    using C = CAllianceInfoDataManage;
    // From here on m_cache is set for every action but 150, which is why the other handlers use it
    // unchecked. A new action that must work without a cache needs its own exception in the test
    // above and must not touch m_cache.
    switch (message->Action()) {
    case 2:
        GetAIDOfPlayerBack(message);
        break;
    case 6:
        GetAPosOfPlayerBack(message);
        break;
    case 8:
        GetAInfoBack(message);
        break;
    case 10:
        GetARankBack(message);
        break;
    case 12:
        GetARankListBack(message);
        break;
    case 14:
        GetAMembersBack(message);
        break;
    case 16:
        GetAppListOfAllianceBack(message);
        break;
    case 18:
        GetAppOfPlayerBack(message);
        break;
    case 20:
        GetInviteListOfAllianceBack(message);
        break;
    case 22:
        GetAIDInviteThePlayerBack(message);
        break;
    case 24:
        GetAIDofANameBack(message);
        break;
    case 26:
        GetAMemberStateOfPlayerBack(message);
        break;
    case 28:
        GetARankStateBack(message);
        break;
    case 30:
        WarInfoBack(message);
        break;
    case 48:
        // Pushes share one layout, two ids without a result byte, so the table only names the
        // cache method that receives them.
        PushBack(message, &C::SSendApproveApplicationNotify);
        break;
    case 49:
        PushBack(message, &C::PromoteToManagerNotify);
        break;
    case 50:
        PushBack(message, &C::DemoteToMemberNotify);
        break;
    case 51:
        PushBack(message, &C::PromoteToPresidentNotify);
        break;
    case 52:
        PushBack(message, &C::RemovedByAllianceNotify);
        break;
    case 53:
        PushBack(message, &C::InvitedByAllianceNotify);
        break;
    case 82:
        CreateAllianceBack(message);
        break;
    case 84:
        DismissAllianceBack(message);
        break;
    case 86:
        // The number at the end is the operation kind reported to the cache when the answer
        // arrives cut short, so that whoever started the operation hears of its failure. For a
        // whole answer it is not used; the cache method named beside it takes over.
        ThreeIdsBack(message, &C::SSendTPresidentBack, 2);
        break;
    case 88:
        ThreeIdsBack(message, &C::SSendApointManagerBack, 3);
        break;
    case 90:
        ThreeIdsBack(message, &C::SSendRemoveManagerBack, 4);
        break;
    case 92:
        ThreeIdsBack(message, &C::SSendAproveMemberShipBack, 5);
        break;
    case 94:
        ThreeIdsBack(message, &C::SSendRejectMemberShipBack, 6);
        break;
    case 96:
        ThreeIdsBack(message, &C::SSendRemoveMemberShipBack, 7);
        break;
    case 98:
        TwoIdsBack(message, &C::SSendApproveInvitationBack, 8);
        break;
    case 100:
        TwoIdsBack(message, &C::SSendRejectInvitationBack, 9);
        break;
    case 102:
        TwoIdsBack(message, &C::SSendUpgradeAllianceBack, 16);
        break;
    case 104:
        TwoIdsBack(message, &C::SSendSubmitIntroBack, 17);
        break;
    case 106:
        TwoIdsBack(message, &C::SSendSubmitNoticeBack, 18);
        break;
    case 108:
        ContributeAllianceBack(message);
        break;
    case 110:
        TwoIdsBack(message, &C::SSendReceiveWelfareBack, 20);
        break;
    case 112:
        TwoIdsBack(message, &C::SSendPlayerAppAllianceBack, 10);
        break;
    case 114:
        TwoIdsBack(message, &C::SSendPIDCancelAppToAIDBack, 15);
        break;
    case 116:
        TwoIdsBack(message, &C::SSendAllianceInvitePlayerBack, 11);
        break;
    case 118:
        TwoIdsBack(message, &C::SSendAIDCancelInvitePIDBack, 14);
        break;
    case 120:
        TwoIdsBack(message, &C::SSendPIDWithdrawAIDBack, 12);
        break;
    case 122:
        TwoIdsBack(message, &C::SSendManagerResignAIDBack, 13);
        break;
    case 146:
        TwoIdsBack(message, &C::SSendAppealToAllianceBack, 22);
        break;
    case 148:
        GetAllianceAppealInfoBack(message);
        break;
    case 150:
        AllianceDrawBack(message);
        break;
    default:
        break;
    }
}

// ---- requests ----

void AllianceNetManage::GetAIDOfPlayer(unsigned int pid) {
    send(1, {pid});
}
void AllianceNetManage::GetAPosOfPlayer(unsigned int a, unsigned int b) {
    send(5, {a, b});
}
void AllianceNetManage::GetAInfo(unsigned int aid) {
    send(7, {aid});
}
void AllianceNetManage::GetARank(unsigned int aid) {
    send(9, {aid});
}

// The wire carries the last position, not the count: first 11 and count 10 send 11 and 20. A count
// of 0 sends a last position one below the first.
void AllianceNetManage::GetARankList(int first, int count) {
    // The last position in 64 bits, held within an i32: the cache asks for at most 11 positions.
    const long long last = static_cast<long long>(first) + count - 1;
    const int lastPosition = last > INT32_MAX ? INT32_MAX : (last < INT32_MIN ? INT32_MIN : static_cast<int>(last));
    sendCommand(kCommand, 11, OwnPlayerTargetID(), [first, lastPosition](CommandMessage& body) {
        body.WriteInt(first);
        body.WriteInt(lastPosition);
    });
}

void AllianceNetManage::GetAMembers(unsigned int aid) {
    send(13, {aid});
}
void AllianceNetManage::GetAppListOfAlliance(unsigned int aid) {
    send(15, {aid});
}
void AllianceNetManage::GetAppOfPlayer(unsigned int pid) {
    send(17, {pid});
}
void AllianceNetManage::GetInviteListOfAlliance(unsigned int aid) {
    send(19, {aid});
}
void AllianceNetManage::GetAIDInviteThePlayer(unsigned int pid) {
    send(21, {pid});
}

void AllianceNetManage::GetAIDofAName(const std::string& name) {
    // The text goes out through c_str(), so a zero byte inside the name would end it there.
    sendCommand(kCommand, 23, OwnPlayerTargetID(), [&name](CommandMessage& body) { body.WriteString(name.c_str()); });
}

void AllianceNetManage::GetAMemberStateOfPlayer(unsigned int pid, unsigned int aid) {
    send(25, {pid, aid});
}
void AllianceNetManage::GetARankState() {
    send(27, {});
}
void AllianceNetManage::GetAWarPointInof(unsigned int aid) {
    send(29, {aid});
}

void AllianceNetManage::CreateAlliance(unsigned int pid, const std::string& name) {
    sendCommand(kCommand, 81, OwnPlayerTargetID(), [pid, &name](CommandMessage& body) {
        body.WriteUInt(pid);
        body.WriteString(name.c_str());
    });
}

void AllianceNetManage::DismissAlliance(unsigned int aid, unsigned int pid) {
    // The player's id goes first on the wire although the alliance id is the first parameter here.
    // Both are unsigned int, so the compiler does not notice a swap.
    send(83, {pid, aid});
}
// This and the following requests with three ids send the acting player, the other player and the
// alliance; ThreeIdsBack reads their answers in the same order.
void AllianceNetManage::TransferPresident(unsigned int pid, unsigned int target, unsigned int aid) {
    send(85, {pid, target, aid});
}
void AllianceNetManage::AppointManager(unsigned int pid, unsigned int target, unsigned int aid) {
    send(87, {pid, target, aid});
}
void AllianceNetManage::RemoveManager(unsigned int pid, unsigned int target, unsigned int aid) {
    send(89, {pid, target, aid});
}
void AllianceNetManage::ApproveMemberShip(unsigned int pid, unsigned int applicant, unsigned int aid) {
    send(91, {pid, applicant, aid});
}
void AllianceNetManage::RejectMemberShip(unsigned int pid, unsigned int applicant, unsigned int aid) {
    send(93, {pid, applicant, aid});
}
void AllianceNetManage::RemoveMember(unsigned int pid, unsigned int target, unsigned int aid) {
    send(95, {pid, target, aid});
}
void AllianceNetManage::ApproveInvitation(unsigned int pid, unsigned int aid) {
    send(97, {pid, aid});
}
void AllianceNetManage::RejectInvitation(unsigned int pid, unsigned int aid) {
    send(99, {pid, aid});
}

// Does not go through send, because the cost is written as a signed number behind the two ids.
void AllianceNetManage::UpgradeAlliance(unsigned int pid, unsigned int aid, int cost) {
    sendCommand(kCommand, 101, OwnPlayerTargetID(), [pid, aid, cost](CommandMessage& body) {
        body.WriteUInt(pid);
        body.WriteUInt(aid);
        body.WriteInt(cost);
    });
}

namespace {
// The parameters come as text, alliance, player, but the wire wants player, alliance, text. Both
// submit methods rely on this one place for the reordering.
void sendText(unsigned short action, const std::string& text, unsigned int aid, unsigned int pid) {
    NetModuleBase::sendCommand(AllianceNetManage::kCommand, action, OwnPlayerTargetID(),
                               [&text, aid, pid](CommandMessage& body) {
                                   body.WriteUInt(pid);
                                   body.WriteUInt(aid);
                                   body.WriteString(text.c_str());
                               });
}

// Writes the two ids and then the numbers in list order. The list is taken by value, so callers
// can pass a braced list, and the lambda refers to this function's own copy.
void sendIdsAndNumbers(unsigned short action, unsigned int pid, unsigned int aid, std::vector<int> numbers) {
    NetModuleBase::sendCommand(AllianceNetManage::kCommand, action, OwnPlayerTargetID(),
                               [pid, aid, &numbers](CommandMessage& body) {
                                   body.WriteUInt(pid);
                                   body.WriteUInt(aid);
                                   for (int number : numbers)
                                       body.WriteInt(number);
                               });
}
} // namespace

void AllianceNetManage::SumbitIntroduction(const std::string& text, unsigned int aid, unsigned int pid) {
    sendText(103, text, aid, pid);
}
void AllianceNetManage::SumbitNotice(const std::string& text, unsigned int aid, unsigned int pid) {
    sendText(105, text, aid, pid);
}
void AllianceNetManage::ContributeAlliance(unsigned int aid, unsigned int pid, int amount, int kind) {
    // Amount before kind: the answer repeats both in this order, and ContributeAllianceBack reads
    // them so.
    sendIdsAndNumbers(107, pid, aid, {amount, kind});
}
void AllianceNetManage::ReceiveWelfare(unsigned int aid, unsigned int pid, int level) {
    sendIdsAndNumbers(109, pid, aid, {level});
}
void AllianceNetManage::PlayerAppAlliance(unsigned int pid, unsigned int aid) {
    send(111, {pid, aid});
}
void AllianceNetManage::PIDCancelApp(unsigned int pid, unsigned int aid) {
    send(113, {pid, aid});
}
void AllianceNetManage::AllianceInvitePlayer(unsigned int target, unsigned int aid) {
    send(115, {target, aid});
}
void AllianceNetManage::AIDCancelInvitePID(unsigned int aid, unsigned int target) {
    // The player comes first on the wire, as in AllianceInvitePlayer, although the parameters of
    // the two methods are in opposite order.
    send(117, {target, aid});
}
void AllianceNetManage::MemberWithdrawFromAlliance(unsigned int pid, unsigned int aid) {
    send(119, {pid, aid});
}
void AllianceNetManage::ManagerResignFrommAlliance(unsigned int pid, unsigned int aid) {
    send(121, {pid, aid});
}
void AllianceNetManage::AppealAlliance(unsigned int aid, unsigned int pid) {
    send(145, {pid, aid});
}
void AllianceNetManage::GetAllianceAppealInfo(unsigned int aid) {
    send(147, {aid});
}

void AllianceNetManage::AllianceDraw(unsigned int aid, int level) {
    // Unlike most requests made for the player, this one names only the alliance, followed by the
    // signed level; no player id is in the body.
    sendCommand(kCommand, 149, OwnPlayerTargetID(), [aid, level](CommandMessage& body) {
        body.WriteUInt(aid);
        body.WriteInt(level);
    });
}

// ---- data answers ----

bool AllianceNetManage::readWhole(CommandMessage* m, unsigned char result, unsigned char error, bool listsFit,
                                  int operation) {
    // Called after the last read, so that one look at the message's error state covers all fields
    // before it. A failure that arrived whole still answers true: the handler must pass result and
    // error on to the cache. False means that nothing may be applied, whatever the result byte
    // said.
    if (listsFit && !m->CheckError()) {
        if (result != kSuccess) engine::log("Cmd:%x Action:%x Back:%d,Error:%d", m->Cmd(), m->Action(), result, error);
        return true;
    }
    engine::log("%s: 4108/%d cut short; nothing of it is applied\n", kModule, m->Action());
    // No request waits for a push, so a cut one must not stop an indicator that may be running for
    // something else.
    if (m->Action() >= kFirstPush && m->Action() <= kLastPush) return false;
    // The indicator first: the observer may start a new wait from its callback.
    CustomIndicator::sharedInstance()->StopRunning();
    // The only use of m_cache here. AllianceDrawBack, which can run without a cache, passes no
    // operation and so never gets this far.
    if (operation > 0) m_cache->ReportCutOperation(operation);
    return false;
}

void AllianceNetManage::GetAIDOfPlayerBack(CommandMessage* m) {
    // A failure carries no error byte: the player id follows the result at once.
    const unsigned char result = m->ReadUByte();
    const unsigned int pid = m->ReadUInt();
    // The alliance id follows only a success. Reading it after a failure would run past the end
    // and make a whole answer look cut.
    const unsigned int aid = result == kSuccess ? m->ReadUInt() : 0;
    if (!readWhole(m, result, 0)) return;
    m_cache->SSendAIDBack(result, 0, pid, aid);
}

void AllianceNetManage::GetAPosOfPlayerBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int first = m->ReadUInt();
    const unsigned int second = m->ReadUInt();
    // Both ids are present in either case, the third number only after a success; a failure hands
    // on 0 for it.
    const int third = result == kSuccess ? m->ReadInt() : 0;
    if (!readWhole(m, result, error)) return;
    m_cache->SSendAPosBack(result, error, first, second, third);
}

void AllianceNetManage::GetAInfoBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int aid = m->ReadUInt();
    // Stays at its defaults after a failure. The alliance id is passed beside the record and the
    // rank comes with another answer, so neither mAID nor mRank is filled here.
    AllianceBasicInfo info;
    if (result == kSuccess) {
        info.mExtra = m->ReadUInt();
        info.mHeadPID = m->ReadUInt();
        info.mName = m->ReadString();
        info.mMemberNum = m->ReadInt();
        info.mIntroduction = m->ReadString();
        info.mNotice = m->ReadString();
        info.mLevel = m->ReadInt();
        info.mConstruction = m->ReadInt();
    }
    if (!readWhole(m, result, error)) return;
    m_cache->SSendAInfoBack(result, error, aid, info);
}

void AllianceNetManage::GetARankBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int aid = m->ReadUInt();
    const int rank = result == kSuccess ? m->ReadInt() : 0;
    if (!readWhole(m, result, error)) return;
    m_cache->SSendARankBack(result, error, aid, rank);
}

void AllianceNetManage::GetARankListBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const int first = m->ReadInt();
    const int last = m->ReadInt();
    // Remains empty after a failure, and also after a success that announces no entries; the cache
    // tells the two apart by the result.
    std::vector<unsigned int> ids;
    bool fits = true;
    if (result == kSuccess)
        fits = readList(m, &CommandMessage::ReadUInt, ids);
    else
        m->ReadInt(); // a third number, not used
    if (!readWhole(m, result, error, fits)) return;
    m_cache->SSendARankListBack(result, error, first, last, ids);
}

void AllianceNetManage::GetAMembersBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int aid = m->ReadUInt();
    AllianceMembers members;
    // Turns false at the first list that does not fit, and the && chains then skip the later
    // lists, whose counts would be read from the wrong place. The single numbers between them are
    // still read, but readWhole discards the whole record.
    bool fits = true;
    if (result == kSuccess) {
        // With 2 managers and 3 members the wire holds, after these two values, 2 and 3 ids, the
        // head's value, 2 and 3 values, the head's accumulated value, and again 2 and 3 values,
        // each list behind its own count.
        members.mValue1 = m->ReadUInt();
        members.mValue2 = m->ReadUInt();
        // Managers come first on the wire, in each of the three pairs of lists.
        fits = readList(m, &CommandMessage::ReadUInt, members.mManagerIDs) &&
               readList(m, &CommandMessage::ReadUInt, members.mMemberIDs);
        members.mHeadCntr = m->ReadInt();
        fits = fits && readList(m, &CommandMessage::ReadInt, members.mManagerCntr) &&
               readList(m, &CommandMessage::ReadInt, members.mMemberCntr);
        members.mHeadCntrAcc = m->ReadInt();
        fits = fits && readList(m, &CommandMessage::ReadInt, members.mManagerCntrAcc) &&
               readList(m, &CommandMessage::ReadInt, members.mMemberCntrAcc);
    }
    if (!readWhole(m, result, error, fits)) return;
    m_cache->SSendAMemberListBack(result, error, aid, members);
}

void AllianceNetManage::GetAppListOfAllianceBack(CommandMessage* m) {
    IdListBack(m, &CAllianceInfoDataManage::SSendAAppListBack);
}

void AllianceNetManage::GetInviteListOfAllianceBack(CommandMessage* m) {
    IdListBack(m, &CAllianceInfoDataManage::SSendAllianceInviteListBack);
}

void AllianceNetManage::GetAppOfPlayerBack(CommandMessage* m) {
    IdThenIdBack(m, &CAllianceInfoDataManage::SSendAppOfPlayerBack);
}

void AllianceNetManage::GetAIDInviteThePlayerBack(CommandMessage* m) {
    IdThenIdBack(m, &CAllianceInfoDataManage::SSendAIDInviteThePlayerBack);
}

void AllianceNetManage::DismissAllianceBack(CommandMessage* m) {
    IdThenIdBack(m, &CAllianceInfoDataManage::SSendDismissAllianceBack, 21);
}

void AllianceNetManage::IdListBack(CommandMessage* m, IdListHandler handler) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int aid = m->ReadUInt();
    std::vector<unsigned int> ids;
    // After a failure no list follows; the test ends at its first part, counts as fitting, and the
    // handler gets the error with an empty list.
    const bool fits = result != kSuccess || readList(m, &CommandMessage::ReadUInt, ids);
    if (!readWhole(m, result, error, fits)) return;
    (m_cache->*handler)(result, error, aid, ids);
}

// For answers whose second id is sent only after a success; TwoIdsBack is for those that carry
// both in either case. Choosing the wrong one makes whole failure answers look cut or leaves an id
// unread. The default operation suits plain queries, while the dismissal passes its kind.
void AllianceNetManage::IdThenIdBack(CommandMessage* m, TwoIdsHandler handler, int operation) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int first = m->ReadUInt();
    const unsigned int second = result == kSuccess ? m->ReadUInt() : 0;
    if (!readWhole(m, result, error, true, operation)) return;
    (m_cache->*handler)(result, error, first, second);
}

void AllianceNetManage::GetAIDofANameBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    // The name is repeated even after a failure, so the cache can tell which search found nothing.
    const std::string name = m->ReadString();
    const unsigned int aid = result == kSuccess ? m->ReadUInt() : 0;
    if (!readWhole(m, result, error)) return;
    m_cache->SSendAIDByANameBack(result, error, name, aid);
}

void AllianceNetManage::GetAMemberStateOfPlayerBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    // Both ids are read before the result is looked at; only the two state values depend on it.
    const unsigned int pid = m->ReadUInt();
    const unsigned int aid = m->ReadUInt();
    AMemberState state;
    if (result == kSuccess) {
        state.mCntr = m->ReadInt();
        state.mWelfareState = m->ReadInt();
    }
    if (!readWhole(m, result, error)) return;
    m_cache->SSendAMemberStateBack(result, error, pid, aid, state);
}

void AllianceNetManage::GetARankStateBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    ARankState state;
    if (result == kSuccess) state.mAllianceNum = m->ReadInt();
    if (!readWhole(m, result, error)) return;
    m_cache->SSendARankStateBack(result, error, state);
}

void AllianceNetManage::WarInfoBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int aid = m->ReadUInt();
    AWarInfo info;
    if (result == kSuccess) {
        info.mWarPoint = m->ReadInt();
        info.mAttack = m->ReadInt();
        info.mDefence = m->ReadInt();
    }
    if (!readWhole(m, result, error)) return;
    m_cache->SSendAWarInfoBack(result, error, aid, info);
}

void AllianceNetManage::GetAllianceAppealInfoBack(CommandMessage* m) {
    // No result byte: u16 n, then n × {u32 id, string name, u8 flag}, each at least 7 bytes.
    const int count = entriesWithin(m, m->ReadUShort(), 7, kModule);
    // A negative count, given when the announced entries cannot fit, skips the loop and makes
    // readWhole refuse the answer. Three entries, for example, need at least 21 bytes. Longer
    // names can still run past the end, which the error state shows.
    std::vector<ATroopDispatch> list;
    for (int i = 0; i < count; ++i) {
        ATroopDispatch request;
        request.mPID = m->ReadUInt();
        request.mName = m->ReadString();
        request.mFlag = m->ReadUByte();
        list.push_back(request);
    }
    if (!readWhole(m, kSuccess, 0, count >= 0)) return;
    // The answer holds neither a result nor an alliance id, so success, no error and 0 are filled
    // in.
    m_cache->SSendAllianceTroopDispatchBack(kSuccess, 0, 0, list);
}

void AllianceNetManage::AllianceDrawBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    // These keep 0 unless the draw succeeded, since a failure carries no numbers.
    int level = 0, prize = 0, third = 0;
    if (result == kSuccess) {
        level = m->ReadInt();
        prize = m->ReadInt();
        third = m->ReadInt();
    }
    // A cut draw is told to the lottery as a failed one.
    const bool drawn = readWhole(m, result, error) && result == kSuccess;
    // Both branches call DrawBack, so the lottery gets exactly one reply per answer, be it won,
    // refused or cut.
    if (drawn)
        CAllianceDraw::GetIntance()->DrawBack(true, level, prize, third);
    else
        CAllianceDraw::GetIntance()->DrawBack(false, 0, 0, 0);
}

// ---- operation answers ----

void AllianceNetManage::CreateAllianceBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int pid = m->ReadUInt();
    // Player and name are repeated in either case; the new alliance's id stands last and only
    // after a success. The cache takes the id before the name, unlike the wire.
    const std::string name = m->ReadString();
    const unsigned int aid = result == kSuccess ? m->ReadUInt() : 0;
    if (!readWhole(m, result, error, true, 1)) return;
    m_cache->SSendCreateAllianceBack(result, error, pid, aid, name);
}

void AllianceNetManage::ContributeAllianceBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int pid = m->ReadUInt();
    const unsigned int aid = m->ReadUInt();
    // Amount and kind are sent after a failure as well, so they are read without looking at the
    // result.
    const int amount = m->ReadInt();
    const int kind = m->ReadInt();
    if (!readWhole(m, result, error, true, 19)) return;
    m_cache->SSendAllianceContributionBack(result, error, pid, aid, amount, kind);
}

// Both ids are read whatever the result is, then handed on in wire order. The handlers share one
// signature, so the operation number must be matched to the handler by hand in cmdHandle.
void AllianceNetManage::TwoIdsBack(CommandMessage* m, TwoIdsHandler handler, int operation) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int pid = m->ReadUInt();
    const unsigned int aid = m->ReadUInt();
    if (!readWhole(m, result, error, true, operation)) return;
    (m_cache->*handler)(result, error, pid, aid);
}

void AllianceNetManage::ThreeIdsBack(CommandMessage* m, ThreeIdsHandler handler, int operation) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    // The order is that of the request: acting player, other player, alliance. All three are
    // present after a failure too.
    const unsigned int pid = m->ReadUInt();
    const unsigned int other = m->ReadUInt();
    const unsigned int aid = m->ReadUInt();
    if (!readWhole(m, result, error, true, operation)) return;
    (m_cache->*handler)(result, error, pid, other, aid);
}

void AllianceNetManage::PushBack(CommandMessage* m, PushHandler handler) {
    const unsigned int pid = m->ReadUInt();
    const unsigned int aid = m->ReadUInt();
    // Success is filled in because a push has no result byte, leaving only the check for a cut
    // message. A cut push is logged and dropped, and the cache does not hear of it.
    if (!readWhole(m, kSuccess, 0)) return;
    (m_cache->*handler)(pid, aid);
}
