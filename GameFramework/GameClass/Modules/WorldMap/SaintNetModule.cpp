/*
 * Turns relic requests into 4124 commands and their answers into store updates. cmdHandle picks a
 * handler by the action number; the handlers stop the busy indicator, read what the body holds and
 * post their notification last, so listeners find the stores already updated. The two list
 * handlers collect entries in a local vector and touch the stores once the whole body has proved
 * readable.
 */
#include "GameFramework/GameClass/Modules/WorldMap/SaintNetModule.h"

#include <vector>

#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicEventDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinReading.h"

namespace {

SaintNetModule* g_module = nullptr;

const char kModule[] = "SaintNetModule";
constexpr int kEquipmentPrize = 4;
// The least bytes of one suit (relic count, suit id, unit count), a relic pair, a unit, and one event (kind, item,
// id, the time's length).
constexpr int kSuitBytes = 2 + 4 + 2;
constexpr int kPairBytes = 4 + 4;
constexpr int kUnitBytes = 4;
// The smallest event, one with an empty time, takes 1 + 4 + 4 + 2 = 11 bytes, so a count of 3
// needs at least 33 bytes left.
constexpr int kEventBytes = 1 + 4 + 4 + 2;

void post(const char* name) {
    engine::NotificationCenter::shared()->postNotification(name);
}

// One suit of answer 2; false when the body does not hold it whole.
bool readSuit(CommandMessage* message, SuitInfo& suit) {
    const int relics = NetModuleBase::entriesWithin(message, message->ReadShort(), kPairBytes, kModule);
    if (relics < 0) return false;
    for (int i = 0; i < relics; ++i) {
        const int relic = message->ReadInt();
        suit.relics.emplace_back(relic, message->ReadInt());
    }
    suit.suitID = message->ReadInt();
    const int units = NetModuleBase::entriesWithin(message, message->ReadShort(), kUnitBytes, kModule);
    if (units < 0) return false;
    for (int i = 0; i < units; ++i)
        suit.units.push_back(message->ReadInt());
    // The two counts were checked against the bytes left, but the suit id between the lists was
    // not, so the error flag decides at the end.
    return !message->CheckError();
}

} // namespace

SaintNetModule* SaintNetModule::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void SaintNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

// ---- requests ----

void SaintNetModule::CTS_RequestRelicList() {
    ruinreading::startBusy();
    sendCommand(kCommand, 1, OwnPlayerTargetID());
}

void SaintNetModule::CTS_ExChangeWithSuit(int suitID, int unitID) {
    ruinreading::startBusy();
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(suitID);
        body.WriteInt(unitID);
    });
}

void SaintNetModule::CTS_RequestRelicEventList() {
    ruinreading::startBusy();
    sendCommand(kCommand, 5, OwnPlayerTargetID());
}

void SaintNetModule::CTS_DeleteAllEvent() {
    ruinreading::startBusy();
    sendCommand(kCommand, 7, OwnPlayerTargetID());
}

// cmdHandle has no case 10, so an indicator started here would have no handler to stop it.
void SaintNetModule::CTS_AddSaintRiclId(int first, int second) {
    sendCommand(kCommand, 9, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(first);
        body.WriteInt(second);
    });
}

// ---- answers ----

void SaintNetModule::cmdHandle(CommandMessage* message) {
    if (message->Cmd() != kCommand) return;
    switch (message->Action()) {
    case 2:
        STC_RequestRelicListBack(message);
        break;
    case 4:
        STC_ExChangeSuitBack(message);
        break;
    case 6:
        STC_RequestRelicEventListBack(message);
        break;
    case 8:
        STC_DeleteAllEventBack(message);
        break;
    default:
        break;
    }
}

void SaintNetModule::STC_RequestRelicListBack(CommandMessage* message) {
    ruinreading::stopBusy();
    // The suits are read whole before any is stored: a cut list stores none.
    std::vector<SuitInfo> read;
    // A negative result means that the entries cannot fit; the loop then runs zero times and the
    // test below rejects the list.
    const int suits = entriesWithin(message, message->ReadShort(), kSuitBytes, kModule);
    for (int i = 0; i < suits; ++i) {
        SuitInfo suit;
        if (!readSuit(message, suit)) break;
        read.push_back(suit);
    }
    // With a count of 3 and a second suit that is cut, the loop breaks with 1 suit read; 1 is not
    // 3, so that suit is dropped too.
    if (suits < 0 || static_cast<int>(read.size()) != suits) {
        engine::log("SaintNetModule: 4124/2 cut short; no suit is stored\n");
    } else {
        RelicExchangeDataManage* store = RelicExchangeDataManage::GetSharedInstance();
        for (const SuitInfo& suit : read)
            store->AddSuitInfo(suit.suitID, suit);
    }
    post("REQUEST_RELICLIST_BACK");
}

void SaintNetModule::STC_ExChangeSuitBack(CommandMessage* message) {
    ruinreading::stopBusy();
    // 0 is success and brings two ids; 1 to 3 give the alert that the conditions are not met;
    // other values show nothing.
    const int result = message->ReadByte();
    if (result == 0) {
        const int suitID = message->ReadInt();
        const int equipID = message->ReadInt();
        // Tested after both reads and before any effect, so a cut body neither spends relics nor
        // gives a prize.
        if (message->CheckError()) {
            engine::log("SaintNetModule: 4124/4 cut short; nothing is exchanged\n");
        } else {
            RelicExchangeDataManage* store = RelicExchangeDataManage::GetSharedInstance();
            if (store->HasSuit(suitID))
                store->UseRelic(suitID);
            else
                engine::log("SaintNetModule: suit %d is not held; no relics are spent\n", suitID);
            // The prize does not depend on the store: it is handed over even when the suit was not
            // found above, and the success alert is shown with or without the prize module.
            if (TaskDataProvideModule* prizes = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer())
                prizes->HandlePrize(kEquipmentPrize, equipID);
            ruinreading::alert("兑换成功");
        }
    } else if (result >= 1 && result <= 3) {
        ruinreading::alert("兑换条件不足,无法兑换");
    }
    post("EXCHANGE_EQUIP_BACK");
}

void SaintNetModule::STC_RequestRelicEventListBack(CommandMessage* message) {
    ruinreading::stopBusy();
    // The events are read whole before the log is emptied: a cut list leaves the log as it was.
    std::vector<RelicEvent> read;
    const int count = entriesWithin(message, message->ReadShort(), kEventBytes, kModule);
    // The count check covers minimum sizes alone; a long time string can still run past the end.
    // The entry being read then is pushed half filled, and the test after the loop throws the
    // whole list away.
    for (int i = 0; i < count && !message->CheckError(); ++i) {
        RelicEvent entry;
        entry.type = static_cast<RelicEventType>(message->ReadByte());
        entry.itemID = message->ReadInt();
        entry.ID = message->ReadInt();
        entry.setTime(message->ReadString());
        read.push_back(entry);
    }
    if (count < 0 || message->CheckError()) {
        engine::log("SaintNetModule: 4124/6 cut short; the events stay\n");
    } else {
        RelicEventDataManage* log = RelicEventDataManage::GetSharedInstance();
        // The answer replaces the log, so the old events go before the new ones are added; an
        // answer with count 0 leaves it empty.
        log->DeleteAll();
        for (const RelicEvent& entry : read)
            log->AddRelicEvent(entry);
    }
    post("REQUEST_RELIC_EVENT_LIST_BACK");
}

void SaintNetModule::STC_DeleteAllEventBack(CommandMessage*) {
    ruinreading::stopBusy();
    post("DELETE_RELIC_EVENT_LIST_BACK");
}
