/*
 * Sends the wheel's three requests and turns the answers into state of RouletteRewardDataManage.
 * Each request starts the busy indicator; cmdHandle sorts the answers by action, and their
 * handlers read a block or prize into locals, store it in the model and set a delivery type. The
 * handlers don't call the wheel screen: the model's delivery step does that later and stops the
 * indicator, while a dropped answer stops it here. The model lives as long as this module, whose
 * constructor fetches it and whose destructor destroys it.
 */
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

namespace {

RouletteRewardNetModule* g_module = nullptr;

constexpr int kKeyOfFate = 24124;
constexpr int kGoldMoney = 6;
// The wire size of one prize: id, count, won byte and position, 13 bytes together. It must follow
// the reads in readRewardList, which uses it to tell whether a whole entry is left.
constexpr int kEntryBytes = 4 + 4 + 1 + 4;

void busy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

// A cut answer stores nothing; the wait for it still ends.
void dropCut(const CommandMessage* message) {
    engine::log("RouletteRewardNetModule answer %d/%d cut short; not applied", message->Cmd(), message->Action());
    CustomIndicator::sharedInstance()->StopRunning();
}

} // namespace

RouletteRewardNetModule* RouletteRewardNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void RouletteRewardNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

RouletteRewardNetModule::RouletteRewardNetModule() : m_data(RouletteRewardDataManage::GetInstance()) {}

// The model is shared through its own GetInstance, so pointers to it that others kept are dangling
// after this.
RouletteRewardNetModule::~RouletteRewardNetModule() {
    if (m_data) RouletteRewardDataManage::DestoryIntance();
}

void RouletteRewardNetModule::cmdHandle(CommandMessage* message) {
    if (!message || message->Cmd() != kCommand) return;
    switch (message->Action()) {
    case 2:
        STC_RequestRouletteRewardListBack(message);
        break;
    case 4:
        STC_GetRouletteRewardBack(message);
        break;
    case 6:
        STC_RefreshRouletteRewardListBack(message);
        break;
    default:
        break;
    }
}

void RouletteRewardNetModule::CTS_RequestRouletteRewardList() {
    busy();
    engine::log("RouletteRewardNetModule requests the wheel's list");
    sendCommand(kCommand, 1, OwnPlayerTargetID());
}

void RouletteRewardNetModule::CTS_GetRouletteReward() {
    busy();
    sendCommand(kCommand, 3, OwnPlayerTargetID());
}

void RouletteRewardNetModule::CTS_RefreshRouletteRewardList() {
    busy();
    sendCommand(kCommand, 5, OwnPlayerTargetID());
}

// Fills the caller's block and leaves the model alone, so a caller can still refuse the answer
// after reading what follows the block. On false the block may be partly filled and must not be
// stored.
bool RouletteRewardNetModule::readRewardList(CommandMessage* message, RewardList& block) {
    block.cooldown = message->ReadInt();
    block.count = message->ReadInt();
    const int n = message->ReadShort();
    block.prizes = engine::Dictionary::create();
    int read = 0;
    // An entry is begun while at least 13 bytes remain, so no prize is made from half an entry.
    // With n = 16 and 100 bytes left, seven entries (91 bytes) are read and the loop stops. A
    // negative n skips the loop.
    for (; read < n && !message->CheckError() && message->BytesLeft() >= kEntryBytes; ++read) {
        RouletteRewardInfo* prize = RouletteRewardInfo::create();
        prize->setRewardID(message->ReadInt());
        prize->setRewardCount(message->ReadInt());
        prize->setIsWin(message->ReadByte() != 0);
        // The ring position comes last in the entry and becomes the key, so the order of entries
        // on the wire doesn't matter; getReward(key) looks prizes up by it.
        block.prizes->setObject(prize, static_cast<long>(message->ReadInt()));
    }
    if (message->CheckError()) return false;
    // Catches both a short list (7 read of 16) and a negative count (0 read of -1). An announced
    // count of 0 passes and gives an empty dictionary.
    if (read != n) {
        engine::log("RouletteRewardNetModule answer %d/%d cut short after %d of %d prizes", message->Cmd(),
                    message->Action(), read, n);
        return false;
    }
    block.freeKeys = message->ReadInt();
    return !message->CheckError();
}

void RouletteRewardNetModule::storeRewardList(const RewardList& block) {
    m_data->setCooldownTime(block.cooldown);
    m_data->setCount(block.count);
    m_data->setRewardList(block.prizes);
    m_data->setDailyKey(block.freeKeys);
}

// Reads and stores in one step, which suits the list answer, where what follows the block is
// optional. The renewal has required fields after its block and so calls the two halves itself.
bool RouletteRewardNetModule::getRewardList(CommandMessage* message) {
    RewardList block;
    if (!readRewardList(message, block)) return false;
    storeRewardList(block);
    return true;
}

void RouletteRewardNetModule::STC_RequestRouletteRewardListBack(CommandMessage* message) {
    const int result = message->ReadByte();
    if (message->CheckError()) return dropCut(message);
    if (result != 0) return;
    // A list already held is kept: a second list answer, say after two quick requests, would
    // otherwise overwrite the state of spins made since the first.
    if (!RouletteRewardDataManage::m_RouletteRewardDataIsNull) return;
    if (!getRewardList(message)) return dropCut(message);
    // The countdown after the block is optional.
    m_data->setRefreshTime(message->BytesLeft() >= 4 ? message->ReadInt() : 0);
    m_data->setType(1);
    RouletteRewardDataManage::m_RouletteRewardDataIsNull = false;
}

void RouletteRewardNetModule::STC_RefreshRouletteRewardListBack(CommandMessage* message) {
    const int result = message->ReadByte();
    if (message->CheckError()) return dropCut(message);
    if (result == 1) {
        m_data->setMSGID(1);
        m_data->setType(4);
        return;
    }
    if (result != 0) return;
    RewardList block;
    if (!readRewardList(message, block)) return dropCut(message);
    // These two fields are required, so they are read and checked before storeRewardList; a cut
    // here must not leave a new ring with the old gold and countdown.
    const int spent = message->ReadInt();
    const int countdown = message->ReadInt();
    if (message->CheckError()) return dropCut(message);
    storeRewardList(block);
    m_data->setRefreshTime(countdown);
    if (TaskDataProvideModule* task = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer())
        task->UseMoney(kGoldMoney, spent);
    m_data->setType(2);
}

void RouletteRewardNetModule::STC_GetRouletteRewardBack(CommandMessage* message) {
    const int result = message->ReadByte();
    if (message->CheckError()) return dropCut(message);
    // Both error codes go to the screen as message numbers through delivery type 4; the stored
    // prize, index and keys stay as they were.
    if (result == 2 || result == 3) {
        m_data->setMSGID(result);
        m_data->setType(4);
        return;
    }
    if (result != 0) return;
    const int id = message->ReadInt();
    const int count = message->ReadInt();
    const int index = message->ReadInt();
    const int total = message->ReadInt();
    // The value is not used, but it has to be read so that the next two reads land on the keys
    // used and the new free keys.
    message->ReadInt();
    const int keysUsed = message->ReadInt();
    const int freeKeys = message->ReadInt();
    // Nothing of a spin that cannot be shown is applied: the light could not stop on it.
    if (message->CheckError()) return dropCut(message);
    // Valid positions are 0 to 15, and the held ring must have a prize there, so a spin answer
    // that arrives with no list held is dropped too.
    if (index < 0 || index >= RouletteRewardDataManage::kRingSize || !m_data->getReward(index)) {
        engine::log("RouletteRewardNetModule spin answer names no prize at %d; dropped", index);
        CustomIndicator::sharedInstance()->StopRunning();
        return;
    }
    // A separate object from the ring's own entry at this index; its won flag keeps the default
    // false.
    RouletteRewardInfo* prize = RouletteRewardInfo::create();
    prize->setRewardID(id);
    prize->setRewardCount(count);
    m_data->setReward(prize);
    // The index goes in before setWinReward, because the model's getWinReward finds the winning
    // prize through it.
    m_data->setIndex(index);
    m_data->setCount(total);
    m_data->setWinReward();
    // An unchanged number of free keys means the spin was paid from the storage. With 2 free keys
    // held and 1 in the answer, a free key was used and the storage keeps its keys; with 0 held
    // and 0 in the answer, keysUsed keys leave the storage. The comparison needs the old number,
    // so setDailyKey comes after it.
    if (freeKeys == m_data->getDailyKey()) {
        if (CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer())
            storage->UseGood(kKeyOfFate, keysUsed);
    }
    m_data->setDailyKey(freeKeys);
    m_data->setType(3);
}
