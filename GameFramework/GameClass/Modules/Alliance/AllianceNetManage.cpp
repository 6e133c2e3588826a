#include "GameFramework/GameClass/Modules/Alliance/AllianceNetManage.h"

#include <cstdint>
#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"

namespace {

AllianceNetManage* g_module = nullptr;

constexpr unsigned char kSuccess = 1;

void logFailure(const CommandMessage* m, unsigned char result, unsigned char error) {
    engine::log("Cmd:%x Action:%x Back:%d,Error:%d", m->Cmd(), m->Action(), result, error);
}

// The result byte and, after a failure, the error byte (logged with the failure); 0 as the error on success.
unsigned char readResult(CommandMessage* m, unsigned char& error) {
    const unsigned char result = m->ReadUByte();
    error = 0;
    if (result != kSuccess) {
        error = m->ReadUByte();
        logFailure(m, result, error);
    }
    return result;
}

// How many elements of `size` bytes a list announced with `count` may hold: none at the bad mark or for a count
// of 0 or less, and no more than the bytes left give.
int boundedCount(CommandMessage* m, long count, int size) {
    if (m->CheckError() || count <= 0) return 0;
    const long room = m->BytesLeft() > 0 ? m->BytesLeft() / size : 0;
    if (count > room) {
        engine::log("AllianceNetModule action %d: a list of %ld cut to %ld", m->Action(), count, room);
        return static_cast<int>(room);
    }
    return static_cast<int>(count);
}

// An i32 count and that many u32 ids.
std::vector<unsigned int> readIds(CommandMessage* m) {
    const int count = boundedCount(m, m->ReadInt(), 4);
    std::vector<unsigned int> ids;
    ids.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        ids.push_back(m->ReadUInt());
    return ids;
}

// An i32 count and that many i32 values.
std::vector<int> readValues(CommandMessage* m) {
    const int count = boundedCount(m, m->ReadInt(), 4);
    std::vector<int> values;
    values.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        values.push_back(m->ReadInt());
    return values;
}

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
    if (cache) m_cache = cache;
}

void AllianceNetManage::ForgetDataManagerPointer(CAllianceInfoDataManage* cache) {
    if (m_cache == cache) m_cache = nullptr;
}

void AllianceNetManage::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("AllianceNetModule 指令类型 cmd =%0x action = %0x\n", message->Cmd(), message->Action());
    if (message->Cmd() != kCommand) return;
    // Without a cache (the player left the game) only the lottery answer has a receiver.
    if (!m_cache && message->Action() != 150) return;
    using C = CAllianceInfoDataManage;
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
        ThreeIdsBack(message, &C::SSendTPresidentBack);
        break;
    case 88:
        ThreeIdsBack(message, &C::SSendApointManagerBack);
        break;
    case 90:
        ThreeIdsBack(message, &C::SSendRemoveManagerBack);
        break;
    case 92:
        ThreeIdsBack(message, &C::SSendAproveMemberShipBack);
        break;
    case 94:
        ThreeIdsBack(message, &C::SSendRejectMemberShipBack);
        break;
    case 96:
        ThreeIdsBack(message, &C::SSendRemoveMemberShipBack);
        break;
    case 98:
        TwoIdsBack(message, &C::SSendApproveInvitationBack);
        break;
    case 100:
        TwoIdsBack(message, &C::SSendRejectInvitationBack);
        break;
    case 102:
        TwoIdsBack(message, &C::SSendUpgradeAllianceBack);
        break;
    case 104:
        TwoIdsBack(message, &C::SSendSubmitIntroBack);
        break;
    case 106:
        TwoIdsBack(message, &C::SSendSubmitNoticeBack);
        break;
    case 108:
        ContributeAllianceBack(message);
        break;
    case 110:
        TwoIdsBack(message, &C::SSendReceiveWelfareBack);
        break;
    case 112:
        TwoIdsBack(message, &C::SSendPlayerAppAllianceBack);
        break;
    case 114:
        TwoIdsBack(message, &C::SSendPIDCancelAppToAIDBack);
        break;
    case 116:
        TwoIdsBack(message, &C::SSendAllianceInvitePlayerBack);
        break;
    case 118:
        TwoIdsBack(message, &C::SSendAIDCancelInvitePIDBack);
        break;
    case 120:
        TwoIdsBack(message, &C::SSendPIDWithdrawAIDBack);
        break;
    case 122:
        TwoIdsBack(message, &C::SSendManagerResignAIDBack);
        break;
    case 146:
        TwoIdsBack(message, &C::SSendAppealToAllianceBack);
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
    send(83, {pid, aid});
}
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

void AllianceNetManage::UpgradeAlliance(unsigned int pid, unsigned int aid, int cost) {
    sendCommand(kCommand, 101, OwnPlayerTargetID(), [pid, aid, cost](CommandMessage& body) {
        body.WriteUInt(pid);
        body.WriteUInt(aid);
        body.WriteInt(cost);
    });
}

namespace {
void sendText(unsigned short action, const std::string& text, unsigned int aid, unsigned int pid) {
    NetModuleBase::sendCommand(AllianceNetManage::kCommand, action, OwnPlayerTargetID(),
                               [&text, aid, pid](CommandMessage& body) {
                                   body.WriteUInt(pid);
                                   body.WriteUInt(aid);
                                   body.WriteString(text.c_str());
                               });
}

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
    sendCommand(kCommand, 149, OwnPlayerTargetID(), [aid, level](CommandMessage& body) {
        body.WriteUInt(aid);
        body.WriteInt(level);
    });
}

// ---- data answers ----

void AllianceNetManage::GetAIDOfPlayerBack(CommandMessage* m) {
    // A failure carries no error byte: the player id follows the result at once.
    const unsigned char result = m->ReadUByte();
    const unsigned int pid = m->ReadUInt();
    unsigned int aid = 0;
    if (result == kSuccess)
        aid = m->ReadUInt();
    else
        logFailure(m, result, 0);
    m_cache->SSendAIDBack(result, 0, pid, aid);
}

void AllianceNetManage::GetAPosOfPlayerBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int first = m->ReadUInt();
    const unsigned int second = m->ReadUInt();
    const int third = result == kSuccess ? m->ReadInt() : 0;
    m_cache->SSendAPosBack(result, error, first, second, third);
}

void AllianceNetManage::GetAInfoBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int aid = m->ReadUInt();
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
    m_cache->SSendAInfoBack(result, error, aid, info);
}

void AllianceNetManage::GetARankBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int aid = m->ReadUInt();
    const int rank = result == kSuccess ? m->ReadInt() : 0;
    m_cache->SSendARankBack(result, error, aid, rank);
}

void AllianceNetManage::GetARankListBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const int first = m->ReadInt();
    const int last = m->ReadInt();
    std::vector<unsigned int> ids;
    if (result == kSuccess)
        ids = readIds(m);
    else
        m->ReadInt(); // a third number, not used
    m_cache->SSendARankListBack(result, error, first, last, ids);
}

void AllianceNetManage::GetAMembersBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int aid = m->ReadUInt();
    AllianceMembers members;
    if (result == kSuccess) {
        members.mValue1 = m->ReadUInt();
        members.mValue2 = m->ReadUInt();
        // Managers come first on the wire, in each of the three pairs of lists.
        members.mManagerIDs = readIds(m);
        members.mMemberIDs = readIds(m);
        members.mHeadCntr = m->ReadInt();
        members.mManagerCntr = readValues(m);
        members.mMemberCntr = readValues(m);
        members.mHeadCntrAcc = m->ReadInt();
        members.mManagerCntrAcc = readValues(m);
        members.mMemberCntrAcc = readValues(m);
    }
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
    IdThenIdBack(m, &CAllianceInfoDataManage::SSendDismissAllianceBack);
}

void AllianceNetManage::IdListBack(CommandMessage* m, IdListHandler handler) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int aid = m->ReadUInt();
    std::vector<unsigned int> ids;
    if (result == kSuccess) ids = readIds(m);
    (m_cache->*handler)(result, error, aid, ids);
}

void AllianceNetManage::IdThenIdBack(CommandMessage* m, TwoIdsHandler handler) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int first = m->ReadUInt();
    const unsigned int second = result == kSuccess ? m->ReadUInt() : 0;
    (m_cache->*handler)(result, error, first, second);
}

void AllianceNetManage::GetAIDofANameBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const std::string name = m->ReadString();
    const unsigned int aid = result == kSuccess ? m->ReadUInt() : 0;
    m_cache->SSendAIDByANameBack(result, error, name, aid);
}

void AllianceNetManage::GetAMemberStateOfPlayerBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int pid = m->ReadUInt();
    const unsigned int aid = m->ReadUInt();
    AMemberState state;
    if (result == kSuccess) {
        state.mCntr = m->ReadInt();
        state.mWelfareState = m->ReadInt();
    }
    m_cache->SSendAMemberStateBack(result, error, pid, aid, state);
}

void AllianceNetManage::GetARankStateBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    ARankState state;
    if (result == kSuccess) state.mAllianceNum = m->ReadInt();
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
    m_cache->SSendAWarInfoBack(result, error, aid, info);
}

void AllianceNetManage::GetAllianceAppealInfoBack(CommandMessage* m) {
    // No result byte: u16 n, then n × {u32 id, string name, u8 flag}, each at least 7 bytes.
    const unsigned short announced = m->ReadUShort();
    const int count = boundedCount(m, announced, 7);
    std::vector<ATroopDispatch> list;
    for (int i = 0; i < count; ++i) {
        ATroopDispatch request;
        request.mPID = m->ReadUInt();
        request.mName = m->ReadString();
        request.mFlag = m->ReadUByte();
        if (m->CheckError()) break; // the body ended inside this record
        list.push_back(request);
    }
    m_cache->SSendAllianceTroopDispatchBack(kSuccess, 0, 0, list);
}

void AllianceNetManage::AllianceDrawBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    if (result != kSuccess) {
        CAllianceDraw::GetIntance()->DrawBack(false, 0, 0, 0);
        return;
    }
    const int level = m->ReadInt();
    const int prize = m->ReadInt();
    const int third = m->ReadInt();
    CAllianceDraw::GetIntance()->DrawBack(true, level, prize, third);
}

// ---- operation answers ----

void AllianceNetManage::CreateAllianceBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int pid = m->ReadUInt();
    const std::string name = m->ReadString();
    const unsigned int aid = result == kSuccess ? m->ReadUInt() : 0;
    m_cache->SSendCreateAllianceBack(result, error, pid, aid, name);
}

void AllianceNetManage::ContributeAllianceBack(CommandMessage* m) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int pid = m->ReadUInt();
    const unsigned int aid = m->ReadUInt();
    const int amount = m->ReadInt();
    const int kind = m->ReadInt();
    m_cache->SSendAllianceContributionBack(result, error, pid, aid, amount, kind);
}

void AllianceNetManage::TwoIdsBack(CommandMessage* m, TwoIdsHandler handler) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int pid = m->ReadUInt();
    const unsigned int aid = m->ReadUInt();
    (m_cache->*handler)(result, error, pid, aid);
}

void AllianceNetManage::ThreeIdsBack(CommandMessage* m, ThreeIdsHandler handler) {
    unsigned char error = 0;
    const unsigned char result = readResult(m, error);
    const unsigned int pid = m->ReadUInt();
    const unsigned int other = m->ReadUInt();
    const unsigned int aid = m->ReadUInt();
    (m_cache->*handler)(result, error, pid, other, aid);
}

void AllianceNetManage::PushBack(CommandMessage* m, PushHandler handler) {
    const unsigned int pid = m->ReadUInt();
    const unsigned int aid = m->ReadUInt();
    (m_cache->*handler)(pid, aid);
}
