/*
 * Sends the ruin requests and routes each answer by its action to a handler that parses the body
 * into local objects, checks for a cut body and then writes the ruin stores. An attack books its
 * troops out of home while the request is written, and its answer books returning troops back in,
 * so the two halves must stay in step. Screens are told after the stores are written, so what they
 * read then is the new data.
 */
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinEventDataMoudle.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinReading.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"

namespace {

RuinMapNetModule* g_module = nullptr;

// Size of one ruin in the list answer: ruinKey, ruinID, x and y as i32. It must follow the reads
// in STC_RequestRuinListBack, since the count check relies on it: 3 ruins need 48 bytes.
constexpr int kRuinBytes = 4 * 4;
// Given to the side panel in place of seconds when the server reports a refresh time of 0.
constexpr int kNoCountdown = -100;

// Also false when there is no profile cache, so in that case each party of the event log is
// requested.
bool cachedProfile(int id) {
    CGamePlayerInfoManage* cache = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    return cache && cache->GetPlayInfo(id);
}

} // namespace

RuinMapNetModule* RuinMapNetModule::GetSharedInstance() {
    return sharedNetModule(g_module);
}

void RuinMapNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

// Keeps the ids in order of first appearance. The search is linear, which suits the short lists of
// one event log.
void RuinMapNetModule::insertPlayId(int id, std::vector<int>& ids) {
    if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// ---- requests ----

void RuinMapNetModule::CTS_RequestRuinList() {
    ruinreading::startBusy();
    sendCommand(kCommand, 1, OwnPlayerTargetID());
}

void RuinMapNetModule::CTS_RequestRuinStatus(RuinPos& pos) {
    ruinreading::startBusy();
    // The writer captures `pos` by reference and the order of the writes is the wire order, so
    // neither the lifetime nor the sequence may change.
    sendCommand(kCommand, 5, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(pos.ruinKey);
        body.WriteInt(pos.ruinID);
        body.WriteInt(pos.x);
        body.WriteInt(pos.y);
    });
}

void RuinMapNetModule::CTS_RequestRuinEventList() {
    ruinreading::startBusy();
    sendCommand(kCommand, 7, OwnPlayerTargetID());
}

void RuinMapNetModule::CTS_AttackRuin(RuinPosInfo& ruin, std::vector<Single>& army) {
    ruinreading::startBusy();
    CCMilitaryAffairsManager* troops = GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
    sendCommand(kCommand, 9, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(ruin.ruinKey);
        body.WriteInt(ruin.ruinID);
        body.WriteInt(ruin.x);
        body.WriteInt(ruin.y);
        body.WriteInt(ruin.ownerID);
        body.WriteShort(static_cast<short>(army.size()));
        // One pass both writes a pair and takes it out of the home troops, so what is booked out
        // is exactly what is sent. Without a military manager the request still goes out and only
        // the booking is skipped.
        for (const Single& pair : army) {
            body.WriteInt(pair.id);
            body.WriteInt(pair.count);
            engine::log("====cate=%d,count=%d\n", pair.id, pair.count);
            if (troops) troops->SendArmsFromHome(pair.id, pair.count);
        }
    });
}

// ---- answers ----

void RuinMapNetModule::cmdHandle(CommandMessage* message) {
    if (message->Cmd() != kCommand) return;
    switch (message->Action()) {
    case 2:
        STC_RequestRuinListBack(message);
        break;
    case 6:
        STC_RequestRuinStatusBack(message);
        break;
    case 8:
        STC_RequestRuinEventListBack(message);
        break;
    case 10:
        STC_AttackRuinBack(message);
        break;
    default:
        break;
    }
}

void RuinMapNetModule::STC_RequestRuinListBack(CommandMessage* message) {
    ruinreading::stopBusy();
    std::vector<RuinPosInfo> list;
    // A group holds at least its own i16 ruin count, hence 2 bytes as the smallest entry. A
    // negative result means the count cannot fit.
    const int groups = entriesWithin(message, message->ReadShort(), 2, "RuinMapNetModule");
    if (groups < 0) return;
    for (int g = 0; g < groups; ++g) {
        const int ruins = entriesWithin(message, message->ReadShort(), kRuinBytes, "RuinMapNetModule");
        if (ruins < 0) return;
        // The groups are flattened into one list, so indices run on across them: with groups of 3
        // and 2 ruins, the first ruin of the second group has index 3, and the world map marks its
        // cell with 103.
        for (int i = 0; i < ruins; ++i) {
            RuinPosInfo ruin;
            ruin.ruinKey = message->ReadInt();
            ruin.ruinID = message->ReadInt();
            ruin.x = message->ReadInt();
            ruin.y = message->ReadInt();
            engine::log("==RuinMapNetModule==x=%d,y=%d\n", ruin.x, ruin.y);
            list.push_back(ruin);
        }
    }
    const int refresh = message->ReadInt();
    // One check after the last read covers the whole body, because the stores have not been
    // touched yet.
    if (message->CheckError()) {
        engine::log("RuinMapNetModule: 4125/2 cut short; the ruin list stays\n");
        return;
    }
    engine::log("==========遗迹下次刷新时间%d", refresh);
    // The list is stored only together with a positive refresh time. With 0 the received list is
    // dropped and only the panel's countdown changes; a negative time changes nothing.
    if (refresh > 0) {
        RuinMapDataManage::GetSharedInstance()->SetRuinPosInfoList(list, refresh);
        WorldMapRightRuinView::GetSharedInstance()->setfadetime(refresh);
        // Comes after the list is stored, because the map's cell marks are indices into that list.
        if (CWorldMapModule* world = ModuleManager::GetInstance()->GetWorldModule()) world->RefreshRuinLocation();
    } else if (refresh == 0) {
        WorldMapRightRuinView::GetSharedInstance()->setfadetime(kNoCountdown);
    }
}

void RuinMapNetModule::STC_RequestRuinStatusBack(CommandMessage* message) {
    ruinreading::stopBusy();
    // Any other value means no ruin follows: nothing more is read, and the panel below opens on
    // the ruin stored before.
    if (message->ReadByte() == 0) {
        RuinPosInfo ruin;
        ruin.ruinKey = message->ReadInt();
        ruin.ruinID = message->ReadInt();
        ruin.x = message->ReadInt();
        ruin.y = message->ReadInt();
        ruin.ownerID = message->ReadInt();
        ruin.status = message->ReadByte();
        ruin.fadeTime = message->ReadInt();
        ruin.protectTime = message->ReadInt();
        // The body carries an army count only for an owned ruin. For owner 0 it ends at
        // protectTime and the count comes from the local configuration by ruin id; reading one
        // here would run past the end and discard the answer.
        if (ruin.ownerID != 0) {
            ruin.armyCount = message->ReadInt();
        } else if (LocalDataManage* local = LocalDataManage::GetIntance()) {
            ruin.armyCount = local->GetArmyCountbyRuinid(ruin.ruinID);
        }
        if (message->CheckError())
            engine::log("RuinMapNetModule: 4125/6 cut short; the last ruin is shown\n");
        else
            RuinMapDataManage::GetSharedInstance()->SetCurRuinPosInfo(ruin);
    }
    // Reached on every path, so the panel appears even when the status byte is not 0 or the body
    // is cut short.
    WorldMapRightRuinView::GetSharedInstance()->appearRuinMes();
}

void RuinMapNetModule::STC_RequestRuinEventListBack(CommandMessage* message) {
    ruinreading::stopBusy();
    // The entries are read whole before the log is replaced: a cut list leaves the log and asks for no profile.
    std::vector<RuinEvent> events;
    // An entry can be a single flag byte, so 1 is the smallest size the count can be checked
    // against. The loop therefore has to watch for a cut body itself.
    const int count = entriesWithin(message, message->ReadShort(), 1, "RuinMapNetModule");
    for (int i = 0; i < count && !message->CheckError(); ++i) {
        // A flag of 0 is the whole entry: no fields follow it and no event is added.
        if (message->ReadByte() == 0) continue;
        RuinEvent entry;
        entry.type = static_cast<RuinEventType>(message->ReadByte());
        entry.posInfo.ruinKey = message->ReadInt();
        entry.posInfo.ruinID = message->ReadInt();
        entry.posInfo.x = message->ReadInt();
        entry.posInfo.y = message->ReadInt();
        entry.posInfo.ownerID = message->ReadInt();
        entry.posInfo.fadeTime = message->ReadInt();
        entry.otherID = message->ReadInt();
        entry.setTime(message->ReadString());
        events.push_back(entry);
    }
    // A negative count skips the loop without a read error, so it has to be tested here as well.
    if (count < 0 || message->CheckError()) {
        engine::log("RuinMapNetModule: 4125/8 cut short; the events stay\n");
        engine::NotificationCenter::shared()->postNotification("REQURST_RUIN_EVENT_LIST_BACK");
        return;
    }
    std::vector<int> missing;
    for (const RuinEvent& entry : events) {
        // insertPlayId drops party 0 and repeats: two events with owner 7 and other party 0 ask
        // for the profile of 7 once.
        if (!cachedProfile(entry.posInfo.ownerID)) insertPlayId(entry.posInfo.ownerID, missing);
        if (!cachedProfile(entry.otherID)) insertPlayId(entry.otherID, missing);
    }
    if (!missing.empty())
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->Request(missing);
    // Stored before the notification is posted, so a listener that reads the log in response finds
    // the new events.
    RuinEventDataMoudle::GetSharedInstance()->SetRuinEventVec(events);
    engine::NotificationCenter::shared()->postNotification("REQURST_RUIN_EVENT_LIST_BACK");
}

void RuinMapNetModule::STC_AttackRuinBack(CommandMessage* message) {
    ruinreading::stopBusy();
    const int result = message->ReadByte();
    // The troops coming home are read whole first: a cut answer brings none home and shows no alert.
    const std::optional<std::vector<Single>> returning = ruinreading::readPairs(message, "RuinMapNetModule");
    if (!returning) {
        engine::log("RuinMapNetModule: 4125/10 cut short; nothing is applied\n");
        return;
    }
    // Done before the result is looked at and for every result, since CTS_AttackRuin already took
    // the troops out of home when it sent the request.
    ruinreading::addArmsHome(*returning, true);
    // Indexed by the result byte, so the order is part of the protocol. A null entry shows no
    // alert: 0 and 9 stay silent, 2 reports the cool-down, 10 the change of owner.
    static const char* const kAlerts[] = {
        nullptr,
        "出征失败:达到进攻次数上限",
        "出征失败:进攻时间冷却中,您无法攻打遗迹",
        "出征失败:您当前选择的兵力超过所拥有的",
        "您已经升级了,请先返回到城市页面.",
        "出征失败:只能占领一个遗迹",
        "出征失败:遗迹休整中,暂时无法攻打",
        "出征失败:遗迹已经消失",
        "出征失败:遗迹已经消失",
        nullptr,
        "该遗迹已经更换了主人,您可以选择继续攻打",
    };
    // A result outside the table, such as 11, shows nothing; the range test must come before the
    // table is indexed.
    if (result >= 0 && result < static_cast<int>(sizeof kAlerts / sizeof kAlerts[0]) && kAlerts[result])
        ruinreading::alert(kAlerts[result]);
}
