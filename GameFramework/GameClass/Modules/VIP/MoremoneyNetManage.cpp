/*
 * Sends the recharge requests of command 4119 and turns the answers into changes in a data manager
 * and completion calls on it. cmdHandle passes an answer to its reader by action; both list
 * answers go through readList, which gathers the entries locally and hands them over only once the
 * whole list was read. The readers reach the manager through data() instead of m_data, because
 * ForgetDataManager can set that pointer back to null. The package answer and the gold-credit
 * answer both end in RechargeComplete.
 */
#include "GameFramework/GameClass/Modules/VIP/MoremoneyNetManage.h"

#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"

namespace {

MoremoneyNetManage* g_module = nullptr;

constexpr unsigned short kCommand = 4119;
constexpr int kStorePackage = 1;
constexpr int kCreditId = 99;
const char kBuySound[] = "Sound_Android/buy.ogg";

void logError(CommandMessage* message, unsigned char error) {
    engine::log("Cmd:%x Action:%x Error:%x", message->Cmd(), message->Action(), error);
}

// An error code no alert belongs to: a recharge answer cut short only stops the busy indicator, a list answer cut
// short is heard as a failure.
constexpr unsigned char kCutShort = 0xff;
// The smallest list entry: id, type, price and amount.
constexpr int kSmallestEntry = 4 + 1 + 4 + 4;

// The error byte of a failed answer; kCutShort when the answer ends before it.
unsigned char errorByte(CommandMessage* message) {
    // The byte is read first and CheckError asked afterwards, so whatever a read past the end
    // returns is replaced by kCutShort and not passed on as a server error.
    const unsigned char error = message->ReadUByte();
    return message->CheckError() ? kCutShort : error;
}

} // namespace

MoremoneyNetManage* MoremoneyNetManage::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void MoremoneyNetManage::DestroyInstance() {
    destroyNetModule(g_module);
}

MoremoneyNetManage::MoremoneyNetManage() : m_data(GeneralDataManage::GetIntance()->GetMoreMoneyDataManage()) {}

void MoremoneyNetManage::SetDataManagerPointer(CMoreMoneyDataManage* manager) {
    if (manager) m_data = manager;
}

void MoremoneyNetManage::ForgetDataManager(CMoreMoneyDataManage* manager) {
    // Uses g_module directly, since GetsharedInstance would create the module just to forget a
    // manager. The comparison keeps a manager that was set later in place.
    if (g_module && g_module->m_data == manager) g_module->m_data = nullptr;
}

CMoreMoneyDataManage* MoremoneyNetManage::data() const {
    // While m_data is null the hub is asked again at each call, so a manager the hub gets later is
    // picked up. The callers here test the result for null.
    return m_data ? m_data : GeneralDataManage::GetIntance()->GetMoreMoneyDataManage();
}

void MoremoneyNetManage::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("rechargeNetModule 指令类型 cmd =%0x action = %0x\n", message->Cmd(), message->Action());
    if (message->Cmd() != kCommand) return;
    // A request with an odd action is answered by the next even one: 1 by 2, 3 by 4, 5 by 6, 11 by
    // 12. Action 10 answers no request sent from this class.
    switch (message->Action()) {
    case 2:
        GetRechargeInfoListBack(message);
        break;
    case 4:
        GetValidateKeyBack(message);
        break;
    case 6:
        RechargeBack(message);
        break;
    case 10:
        RechargeCustomBack(message);
        break;
    case 12:
        GetEXTRechargeInfoListBack(message);
        break;
    default:
        break;
    }
}

void MoremoneyNetManage::GetRechargeInfoList() {
    sendCommand(kCommand, 1, OwnPlayerTargetID());
}

void MoremoneyNetManage::GetValidateKey() {
    sendCommand(kCommand, 3, OwnPlayerTargetID());
}

void MoremoneyNetManage::Recharge(int id) {
    sendCommand(kCommand, 5, OwnPlayerTargetID(), [id](CommandMessage& body) { body.WriteInt(id); });
}

void MoremoneyNetManage::GetEXTRechargeInfoList(int number) {
    sendCommand(kCommand, 11, OwnPlayerTargetID(), [number](CommandMessage& body) { body.WriteInt(number); });
}

bool MoremoneyNetManage::readList(CommandMessage* message, bool extended) {
    if (message->ReadUByte() != 1) {
        const unsigned char error = errorByte(message);
        logError(message, error);
        if (data()) data()->GetRechargeInfoListComplete(error);
        return false;
    }
    // Entries are held by value until the list is known to be whole, so a cut-short answer leaves
    // no heap objects behind and no half-filled list in the manager.
    std::vector<RechargeInfo> entries;
    const bool whole = readWholeList(message, message->ReadUShort(), kSmallestEntry, "MoremoneyNetManage", [&] {
        RechargeInfo entry;
        entry.id = message->ReadInt();
        entry.type = message->ReadUByte();
        entry.price = message->ReadFloat();
        entry.amount = message->ReadFloat();
        // Only type 1 carries a string. Reading one for another type would consume the bytes of
        // the next entry and shift everything after it, so an entry of type 0 ends after its 13
        // bytes.
        if (entry.type == kStorePackage) entry.text = message->ReadString();
        entries.push_back(entry);
    });
    if (!whole) {
        engine::log("MoremoneyNetManage: answer %d/%d is cut short; nothing is applied", message->Cmd(),
                    message->Action());
        if (data()) data()->GetRechargeInfoListComplete(kCutShort);
        return false;
    }
    // The list itself was good, so this still counts as success; the callers test data() again
    // before they use it.
    if (!data()) return true;
    for (const RechargeInfo& entry : entries) {
        if (extended)
            data()->AddRechargeInfoExt(entry.id, new RechargeInfo(entry));
        else
            data()->AddRechargeInfo(entry.id, new RechargeInfo(entry));
    }
    return true;
}

void MoremoneyNetManage::GetRechargeInfoListBack(CommandMessage* message) {
    // readList stores the entries before the pending flag is looked at. A list that arrives with
    // listPending already false therefore still reaches the manager, but completion is announced
    // only for a pending one. The flag is cleared before the call, so a new request made from
    // inside the listener can set it again.
    if (!readList(message, false) || !data() || !data()->listPending) return;
    data()->listPending = false;
    data()->GetRechargeInfoListComplete(0);
}

void MoremoneyNetManage::GetEXTRechargeInfoListBack(CommandMessage* message) {
    if (!readList(message, true) || !data() || !data()->extListPending) return;
    data()->extListPending = false;
    data()->GetRechargeInfoExtListComplete(0);
}

void MoremoneyNetManage::GetValidateKeyBack(CommandMessage* message) {
    const int key = message->ReadInt();
    if (!data()) return;
    data()->validateKey = key;
    data()->GetValidateKeyComplete(0);
}

void MoremoneyNetManage::RechargeBack(CommandMessage* message) {
    if (message->ReadUByte() != 1) {
        const unsigned char error = errorByte(message);
        logError(message, error);
        if (data()) data()->RechargeComplete(error, 0, 0);
        return;
    }
    const int id = message->ReadInt();
    if (message->CheckError()) {
        engine::log("rechargeNetModule: the recharge answer is cut short");
        if (data()) data()->RechargeComplete(kCutShort, 0, 0);
        return;
    }
    // A package reports its own id and 0 money; the gold credit below reports the fixed id
    // kCreditId and the money received. The sound plays even when no manager is there to hear the
    // result.
    if (data()) data()->RechargeComplete(0, id, 0);
    playWAV(kBuySound);
}

void MoremoneyNetManage::RechargeCustomBack(CommandMessage* message) {
    if (message->ReadUByte() != 1) {
        const unsigned char error = errorByte(message);
        logError(message, error);
        if (data()) data()->RechargeComplete(error, 0, 0);
        return;
    }
    const int money = message->ReadInt();
    if (message->CheckError()) {
        engine::log("rechargeNetModule: the gold credit is cut short");
        if (data()) data()->RechargeComplete(kCutShort, 0, 0);
        return;
    }
    if (data()) data()->RechargeComplete(0, kCreditId, money);
    playWAV(kBuySound);
}
