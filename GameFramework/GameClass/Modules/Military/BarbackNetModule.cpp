/*
 * Sends the military requests (promotion, garrison, marches, ally support, player relations,
 * honour, monster ratings) and applies their answers to the managers reached through hub().
 * Answers enter at cmdHandle and go to one handler per action. A handler reads its fields, tests
 * for truncation, and only then changes stored data, updates the open screens and stops the busy
 * indicator that the request usually started. Marches and dispatches share state between request
 * and answer: the troop counts, and for marches the travel time, are kept in members when sending
 * because the answer does not repeat them.
 */
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/HonorInfo.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/BeginDate.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleTimeClass.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/PlayerAttackDefendInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/ShopLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

BarbackNetModule* g_module = nullptr;

constexpr int kFirstClass = CCMilitaryAffairsManager::kFirstClass;
// Read as a property of the city's scene data, where promotion takes its recruits from; kHonour
// below belongs to the lord's data instead.
constexpr int kRecruits = 5101;
constexpr int kHonour = 5320;
// In seconds. Monster marches up to and including this length are not shortened by the VIP bonus.
constexpr int kShortMarch = 600;
constexpr std::size_t kDateChars = 25;
const char kTrainSound[] = "Sound_Android/train.ogg";
// Observers of the rating list must register under exactly this text.
const char kRatingsArrived[] = "REQUEST_RATINGLIST_SUCCESS_REFRESHVIEW";

// Smallest wire sizes of list entries: an int is 4 bytes, a short 2, a byte 1, a string at least its 2-byte length.
constexpr int kIntBytes = 4;
constexpr int kShortBytes = 2;
constexpr int kByteBytes = 1;
constexpr int kStringBytes = 2;

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// Shows text that is already localized or formatted. alert() below is for plain keys, which it
// looks up first.
void alertText(const std::string& text) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(text.c_str(), AlertTypeConfirm);
}

void alert(const char* key) {
    alertText(localized(key));
}

void busy() {
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
}

void idle() {
    CustomIndicator::sharedInstance()->StopRunning();
}

// Whether an answer lacks some of what was read from it; logged when it does.
bool cutShort(const CommandMessage* message) {
    // For answers without a list. It must follow the last read and precede the first change, since
    // it reports on the reads made so far.
    if (!message->CheckError()) return false;
    engine::log("BarbackNetModule answer %d/%d cut short", message->Cmd(), message->Action());
    return true;
}

// How many entries a list announcing `announced` of at least `bytes` each may hold: -1 when the answer cannot hold
// them all, or when what came before was cut (a count that does not fit is logged).
int entriesOf(CommandMessage* message, int announced, int bytes) {
    // The -1 needs no test before reading: a loop running while i < n then does nothing, and
    // listCut rejects the answer afterwards.
    return NetModuleBase::entriesWithin(message, announced, bytes, "BarbackNetModule");
}

// Whether an answer whose list held `n` entries (-1: not all of those announced) was cut short; logged when it was.
// Such an answer is read whole before any of it is applied, so a cut one changes nothing.
bool listCut(const CommandMessage* message, int n) {
    // Both tests are needed. A count too large for the answer gives -1 without any read past the
    // end, while a string longer than its 2-byte minimum can run past the end although the count
    // looked possible.
    if (n >= 0 && !message->CheckError()) return false;
    engine::log("BarbackNetModule answer %d/%d cut short; nothing is applied", message->Cmd(), message->Action());
    return true;
}

// A received begin date, kept to 25 characters.
std::string readDate(CommandMessage* message) {
    // The string is read in full before the copy is shortened, so the next field is read from the
    // right place whatever its length.
    std::string date = message->ReadString();
    if (date.size() > kDateChars) date.resize(kDateChars);
    return date;
}

// One relation timer as received: the player and the begin date.
struct TimerEntry {
    int id;
    std::string date;
};

// Reads n (int player, string begin date) timers.
std::vector<TimerEntry> readTimers(CommandMessage* message, int n) {
    // An n of -1 gives an empty list, so callers pass the result of entriesOf on unchecked.
    std::vector<TimerEntry> timers;
    for (int i = 0; i < n; ++i) {
        const int id = message->ReadInt();
        timers.push_back({id, readDate(message)});
    }
    return timers;
}

// Replaces the declarations (timers of 900 s) or the wars (timers of 172800 s) with the timers read.
void replaceTimers(CPlayMilitaryRelation* relations, bool declarations, const std::vector<TimerEntry>& timers) {
    // The old list goes first, so timers missing from the answer disappear. Each new timer object
    // is handed to the relation data and not freed here. The lengths are 15 minutes for a
    // declaration and 48 hours for a war.
    if (declarations)
        relations->ClearBeginBattleList();
    else
        relations->ClearBattleList();
    for (const TimerEntry& timer : timers) {
        if (declarations)
            relations->InitBeginBattleTimeFromDB(
                timer.id, new CBattleTimeClass(timer.date.c_str(), CBattleTimeClass::kDeclarationSeconds));
        else
            relations->InitBattleTimeFromDB(timer.id,
                                            new CBattleTimeClass(timer.date.c_str(), CBattleTimeClass::kWarSeconds));
    }
}

// Null when no layer has the tag or when it is of another class; the handlers use this to skip
// screens that are not open.
template <class Screen> Screen* openScreen(int tag) {
    return dynamic_cast<Screen*>(GeneralLayerManager::getInstance()->GetUILayerByTag(tag));
}

void refreshTag(int tag) {
    // Casts to the refresh interface and not to a screen class, so one call serves any layer that
    // implements it. A closed layer is skipped.
    if (auto* screen = openScreen<ViewShowRefreshDelegate>(tag)) screen->RefreshView();
}

unsigned int allianceId() {
    // Asks whether the alliance data exists before using it, and sends 0 as the alliance id when
    // it does not.
    return CAllianceInfoDataManage::HasIntance() ? CAllianceInfoDataManage::GetIntance()->CachedAID() : 0;
}

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

} // namespace

BarbackNetModule* BarbackNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

bool BarbackNetModule::HasInstance() {
    return g_module != nullptr;
}

void BarbackNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void BarbackNetModule::IntoDealNetCommand() {
    ClearDelegate();
    NetModuleBase::IntoDealNetCommand();
}

void BarbackNetModule::LeaveNetCommand() {
    ClearDelegate();
    NetModuleBase::LeaveNetCommand();
}

void BarbackNetModule::refreshDelegate() {
    // The view may be unset, in which case the stored data has changed but nothing is redrawn.
    if (ViewShowRefreshDelegate* view = GetViewDelegate()) view->RefreshView();
}

void BarbackNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("BarbackNetModule 指令类型 cmd =%0x", message->Cmd());
    if (message->Cmd() != kCommand) return;
    // An answer usually has its request's action plus one, as march request 13 and answer 14.
    // Removing an ally's dispatch is different: it goes out as 30 and is handled as 32. Unlisted
    // actions are ignored.
    switch (message->Action()) {
    case 2:
        PromoteArmsBack(message);
        break;
    case 4:
        GarrisonBack(message);
        break;
    case 6:
        STC_ReqPlayerListBack(message);
        break;
    case 8:
        STC_DelPlayerFromListBack(message);
        break;
    case 10:
        STC_StoragePlayerBack(message);
        break;
    case 12:
        STC_DeclareWarBack(message);
        break;
    case 14:
        STC_CampaignBack(message);
        break;
    case 17:
        STC_ReqCampaignListBack(message);
        break;
    case 19:
        STC_ReqBeCampaignListBack(message);
        break;
    case 22:
        STC_ReCallCampaignerBack(message);
        break;
    case 27:
        STC_SenderDispatchBack(message);
        break;
    case 29:
        STC_CallBackDispatchBack(message);
        break;
    case 32:
        STC_RemoveFriendDispatchBack(message);
        break;
    case 36:
        STC_AllyDispatchInfoBack(message);
        break;
    case 43:
        STC_RequestAllBattleRelationList(message);
        break;
    case 46:
        STC_RequestPlayAttackBack(message);
        break;
    case 55:
        STC_RechargeEquipmentBack(message);
        break;
    case 61:
        STC_RequestMonsterRatingListBack(message);
        break;
    case 69:
        STC_ReqHonorListBack(message);
        break;
    default:
        break;
    }
}

// ---- requests ----

void BarbackNetModule::PromoteArmslevelcount(int armsId, int level, int count) {
    // Tested before busy(), so a refused promotion does not leave an indicator running that no
    // answer would stop.
    if (count == 0) {
        alert("士兵个数不能为0");
        return;
    }
    busy();
    sendCommand(kCommand, 1, OwnPlayerTargetID(), [=](CommandMessage& body) {
        // The arms id is sent in 16 bits and the level in 8, while the count keeps its full 32.
        body.WriteShort(static_cast<short>(armsId));
        body.WriteUByte(static_cast<unsigned char>(level));
        body.WriteInt(count);
    });
}

void BarbackNetModule::Garrison(const std::vector<int>& counts) {
    busy();
    sendCommand(kCommand, 3, OwnPlayerTargetID(), [&counts](CommandMessage& body) {
        // The body has a fixed length of one int per class and no count. A shorter list is filled
        // up with 0 and a longer one is cut, so the receiver can rely on the length.
        for (std::size_t i = 0; i < static_cast<std::size_t>(kClasses); ++i)
            body.WriteInt(i < counts.size() ? counts[i] : 0);
    });
}

void BarbackNetModule::CTS_ReqPlayerList(int kind) {
    // Starts no indicator, unlike the requests around it. The answer handler stops one for kind 0
    // and for a cut answer, and leaves it alone for the other lists.
    sendCommand(kCommand, 5, OwnPlayerTargetID(),
                [kind](CommandMessage& body) { body.WriteUByte(static_cast<unsigned char>(kind)); });
}

void BarbackNetModule::CTS_DelPlayerFromListPlayerID(int kind, int playerId) {
    busy();
    sendCommand(kCommand, 7, OwnPlayerTargetID(), [=](CommandMessage& body) {
        // The answer handler takes kind 0 as the enemy list and kind 1 as the bookmarks.
        body.WriteUByte(static_cast<unsigned char>(kind));
        body.WriteInt(playerId);
    });
}

void BarbackNetModule::CTS_StoragePlayer(int playerId) {
    busy();
    sendCommand(kCommand, 9, OwnPlayerTargetID(), [=](CommandMessage& body) { body.WriteInt(playerId); });
}

void BarbackNetModule::CTS_DeclareWar(int playerId) {
    busy();
    sendCommand(kCommand, 11, OwnPlayerTargetID(), [=](CommandMessage& body) { body.WriteInt(playerId); });
}

void BarbackNetModule::keepCounts(const std::vector<int>& counts) {
    // Makes the kept list exactly kClasses long, with 0 for missing classes. The dispatch request
    // indexes it without a range test, and sendTroopsOff takes the same numbers from home once the
    // answer accepts the march. It holds the latest march or dispatch sent.
    m_sentCounts.assign(static_cast<std::size_t>(kClasses), 0);
    for (std::size_t i = 0; i < m_sentCounts.size() && i < counts.size(); ++i)
        m_sentCounts[i] = counts[i];
}

int BarbackNetModule::MonsterMarchTime(int time) {
    int minutes = 0;
    // The bonus is looked up only for marches longer than 600 s; without a bonus the time stays as
    // given.
    if (time <= kShortMarch || !hub()->GetVipBonusData(VIP_Bonus_MarchTime, minutes)) return time;
    // The bonus is in minutes and the time in seconds: 900 s with a bonus of 10 minutes becomes
    // 300 s, and 660 s with 20 minutes would be -540 and becomes 0. The sum is done in 64 bits so
    // that it cannot overflow before it is limited to the int range.
    const long long reduced = static_cast<long long>(time) - 60LL * minutes;
    return reduced < 0 ? 0 : reduced > INT_MAX ? INT_MAX : static_cast<int>(reduced);
}

void BarbackNetModule::CTS_Campaign_BPlayerID_Army_LeftTime(int type, int target, const std::vector<int>& counts,
                                                            int time) {
    // Just marches against monsters get the bonus; for other types the caller's time goes out
    // unchanged.
    if (type == AttackMonster) time = MonsterMarchTime(time);
    // Kept for answer 14, which brings the target, type and begin date but no time. It must hold
    // the shortened value, so that the local march runs as long as the one announced to the
    // server.
    m_marchTime = time;
    keepCounts(counts);
    busy();
    sendCommand(kCommand, 13, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteUByte(static_cast<unsigned char>(type));
        body.WriteInt(target);
        // The number of classes comes before the counts here, whereas the garrison request sends
        // its counts without one.
        body.WriteUByte(static_cast<unsigned char>(kClasses));
        for (int count : m_sentCounts)
            body.WriteInt(count);
        body.WriteInt(time);
    });
}

void BarbackNetModule::CTS_ReqCampaignList() {
    busy();
    sendCommand(kCommand, 16, OwnPlayerTargetID());
}

void BarbackNetModule::CTS_ReqBeCampaignList() {
    busy();
    sendCommand(kCommand, 18, OwnPlayerTargetID());
}

void BarbackNetModule::CTS_ReCallCampainer_attackID(const char* beginDate, int target) {
    busy();
    sendCommand(kCommand, 21, OwnPlayerTargetID(), [=](CommandMessage& body) {
        // A null date is sent as an empty string. The body captures the pointer and not the text,
        // so the text must stay valid until the body has been written.
        body.WriteString(beginDate ? beginDate : "");
        body.WriteInt(target);
    });
}

void BarbackNetModule::CTS_SendDispatch_LeftTime_Army(int allyId, int time, const std::vector<int>& counts) {
    // The travel time is not kept along with the counts, because answer 27 sends it back.
    keepCounts(counts);
    const unsigned int alliance = allianceId();
    const CCMilitaryAffairsManager* troops = hub()->GetMilitaryDataPointer();
    busy();
    sendCommand(kCommand, 26, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(static_cast<int>(alliance));
        body.WriteInt(allyId);
        body.WriteUByte(static_cast<unsigned char>(kClasses));
        // Each class takes 13 bytes: a count of 4, a level of 1, then attack and defence of 4
        // each. Without troop data the counts still go out, with level and powers 0.
        for (int i = 0; i < kClasses; ++i) {
            const int armsClass = kFirstClass + i;
            body.WriteInt(m_sentCounts[static_cast<std::size_t>(i)]);
            body.WriteUByte(static_cast<unsigned char>(troops ? troops->GetCurArmClassLevel(armsClass) : 0));
            body.WriteInt(troops ? troops->AllPowerTogether(PowerType_Attack, armsClass) : 0);
            body.WriteInt(troops ? troops->AllPowerTogether(PowerType_Defence, armsClass) : 0);
        }
        body.WriteInt(time);
    });
}

void BarbackNetModule::CTS_CallBackDispatch(int allyId) {
    const unsigned int alliance = allianceId();
    busy();
    sendCommand(kCommand, 28, OwnPlayerTargetID(), [=](CommandMessage& body) {
        body.WriteInt(static_cast<int>(alliance));
        body.WriteInt(allyId);
    });
}

void BarbackNetModule::CTS_RemoveFriendDispatch(int allyPlayerId) {
    const unsigned int alliance = allianceId();
    busy();
    sendCommand(kCommand, 30, OwnPlayerTargetID(), [=](CommandMessage& body) {
        body.WriteInt(static_cast<int>(alliance));
        body.WriteInt(allyPlayerId);
    });
}

void BarbackNetModule::CTS_RequestAllyDispatchInfo() {
    busy();
    sendCommand(kCommand, 35, OwnPlayerTargetID());
}

void BarbackNetModule::CTS_RequestAllBattleRelationList(int kind) {
    // The kind selects the lists of the answer: 0 brings declarations and wars, 1 wars and passive
    // battles, 2 all three. This request starts no indicator itself.
    sendCommand(kCommand, 42, OwnPlayerTargetID(),
                [kind](CommandMessage& body) { body.WriteUByte(static_cast<unsigned char>(kind)); });
}

void BarbackNetModule::CTS_RequestPlayAttack(int playerId) {
    busy();
    const int own = hub()->GetPlayID();
    // The one request here addressed to another player: the target is that player's id, and the
    // own id travels in the body instead.
    sendCommand(kCommand, 45, static_cast<unsigned int>(playerId), [own](CommandMessage& body) { body.WriteInt(own); });
}

void BarbackNetModule::CTS_RechargeEquipment(int honourId) {
    busy();
    // Sent as 16 bits, the same width in which the honour list and answer 55 carry the id.
    sendCommand(kCommand, 54, OwnPlayerTargetID(),
                [=](CommandMessage& body) { body.WriteShort(static_cast<short>(honourId)); });
}

void BarbackNetModule::CTS_RequestMonsterRatingList() {
    busy();
    sendCommand(kCommand, 60, OwnPlayerTargetID());
}

void BarbackNetModule::CTS_ReqHonorList() {
    busy();
    sendCommand(kCommand, 68, OwnPlayerTargetID());
}

// ---- troops ----

void BarbackNetModule::PromoteArmsBack(CommandMessage* message) {
    // Every way out of this handler stops the indicator that the request started; a new early
    // return has to do the same.
    if (message->ReadByte() != 1) {
        engine::log("BarbackNetModule 士兵转换指令返回失败\n");
        alert("士兵进阶失败");
        idle();
        return;
    }
    const int food = message->ReadInt();
    const int silver = message->ReadInt();
    const int armsId = message->ReadShort();
    const int count = message->ReadInt();
    CCMilitaryAffairsManager* troops = hub()->GetMilitaryDataPointer();
    CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer();
    // The length test stands first so that a cut answer is logged even when a manager is missing.
    // Both managers are required up front, so the cost is not paid without the troops and recruits
    // changing too.
    if (cutShort(message) || !troops || !city) {
        idle();
        return;
    }
    troops->ComsumeStuff(food, silver);
    // The promoted soldiers are added at home and the same number leaves the recruits: a count of
    // 50 adds 50 of the new arms and adds -50 to the recruit property.
    troops->AddArmsPower(armsId, count, ArmsType_Home, OperateType_Add);
    city->SetPlayerProperty(OperateType_Add, kRecruits, -static_cast<double>(count));
    if (auto* barracks = openScreen<BarracksLayer>(kTagBarracksLayer)) barracks->STC_PromoteArmsSuccess();
    playWAV(kTrainSound);
    idle();
}

void BarbackNetModule::GarrisonBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        engine::log("BarbackNetModule 驻军指令返回失败\n");
        alert("驻军失败");
        if (auto* wall = openScreen<CityWallLayer>(kTagCityWallLayer)) wall->refreshGarrTable();
        idle();
        return;
    }
    int counts[kClasses] = {};
    // The counts come without a number in front, one per class in class order, matching the fixed
    // body of the garrison request.
    for (int& count : counts)
        count = message->ReadInt();
    CCMilitaryAffairsManager* troops = hub()->GetMilitaryDataPointer();
    if (cutShort(message) || !troops) {
        idle();
        return;
    }
    // The answer holds the resulting numbers on the wall and not a difference, hence Set and not
    // Add: applying it twice gives the same garrison.
    for (int i = 0; i < kClasses; ++i)
        troops->AddArmsPower(kFirstClass + i, counts[i], ArmsType_Wall, OperateType_Set);
    if (auto* wall = openScreen<CityWallLayer>(kTagCityWallLayer)) wall->STC_GarrisonSuccess();
    idle();
}

// ---- player lists and relations ----

void BarbackNetModule::STC_ReqPlayerListBack(CommandMessage* message) {
    const int kind = message->ReadByte();
    const int announced = message->ReadInt();
    // Kind 0 is the enemy list, 2 the declarations and 3 the wars; any other kind is read as
    // bookmarks.
    const bool timers = kind == 2 || kind == 3;
    // The smallest entry depends on the kind: 8 bytes for an enemy, 6 for a timer with an empty
    // date, 4 for a bookmark. Ten announced enemies therefore need 80 bytes, or the count is
    // refused.
    const int n = entriesOf(message, announced,
                            kind == 0 ? 2 * kIntBytes
                            : timers  ? kIntBytes + kStringBytes
                                      : kIntBytes);
    std::vector<std::pair<int, int>> foes;
    std::vector<TimerEntry> dated;
    std::vector<int> bookmarks;
    if (kind == 0) {
        for (int i = 0; i < n; ++i) {
            // Read into a variable of its own because the order in which function arguments are
            // evaluated is not fixed; two reads inside one call could swap id and number.
            const int id = message->ReadInt();
            foes.emplace_back(id, message->ReadInt());
        }
    } else if (timers) {
        dated = readTimers(message, n);
    } else {
        for (int i = 0; i < n; ++i)
            bookmarks.push_back(message->ReadInt());
    }
    CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    const bool cut = listCut(message, n);
    if (cut || !relations) {
        // A cut answer ends the wait too, whatever list it was for.
        if (kind == 0 || cut) idle();
        return;
    }
    // Old entries are cleared only at this point, after the whole answer proved complete, so a cut
    // answer leaves the previous list in place.
    if (kind == 0) {
        relations->ClearEnemyList();
        for (const auto& [id, number] : foes)
            relations->AddEnemyPlayer(id, number);
    } else if (timers) {
        replaceTimers(relations, kind == 2, dated);
    } else {
        relations->ClearCollectionList();
        for (int id : bookmarks)
            relations->AddCollectionPlayer(id);
    }
    // The view is refreshed last, when the lists hold their new content.
    refreshDelegate();
    if (kind == 0) idle();
}

void BarbackNetModule::STC_DelPlayerFromListBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        alert("删除玩家失败");
        idle();
        return;
    }
    const int kind = message->ReadByte();
    const int id = message->ReadInt();
    CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    if (cutShort(message) || !relations) {
        idle();
        return;
    }
    // A kind other than 0 or 1 deletes nothing, but the view is still refreshed and the wait
    // ended.
    if (kind == 0)
        relations->DeleteEnemyInfo(id);
    else if (kind == 1)
        relations->DeleteCollection(id);
    refreshDelegate();
    idle();
}

void BarbackNetModule::STC_StoragePlayerBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int id = message->ReadInt();
        CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
        // Relation data may be absent; the answer is then read and dropped, and the indicator
        // stops as usual.
        if (!cutShort(message) && relations) relations->AddCollectionPlayer(id);
    } else {
        // A refusal carries a second byte with the reason: 1 means the bookmark limit is reached,
        // and any other value gets the general message.
        alert(message->ReadByte() == 1 ? "收藏失败,已达到最大限制." : "收藏某一玩家指令返回失败.");
    }
    idle();
}

void BarbackNetModule::STC_DeclareWarBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        alert("对方玩家可能使用免战牌或者还在新手保护期间,宣战失败");
        idle();
        return;
    }
    const int id = message->ReadInt();
    CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    if (cutShort(message) || !relations) {
        idle();
        return;
    }
    // Success starts the declaration timer and not the war itself; as the message says, the player
    // can be attacked when that timer has ended.
    relations->AddBeginBattle(id);
    alert("宣战成功,宣战计时结束后可以攻打该玩家");
    refreshDelegate();
    idle();
}

void BarbackNetModule::STC_RequestAllBattleRelationList(CommandMessage* message) {
    const int kind = message->ReadByte();
    // Kind 0 carries declarations and wars, kind 1 wars and passive battles, kind 2 all three in
    // that order. The wars are read for any kind.
    const bool declared = kind == 0 || kind == 2;
    const bool passive = kind == 1 || kind == 2;
    // Every list the kind carries is read before any of them is replaced.
    int n = 0;
    std::vector<TimerEntry> declarations, wars;
    std::vector<int> passivity;
    if (declared) {
        n = entriesOf(message, message->ReadShort(), kIntBytes + kStringBytes);
        declarations = readTimers(message, n);
    }
    // The lists follow each other directly, so after one that failed the position of the next is
    // unknown and reading stops. Guarding each later list also keeps n at -1, which lets the one
    // listCut below judge all of them.
    if (n >= 0) {
        n = entriesOf(message, message->ReadShort(), kIntBytes + kStringBytes);
        wars = readTimers(message, n);
    }
    if (n >= 0 && passive) {
        n = entriesOf(message, message->ReadShort(), kIntBytes);
        for (int i = 0; i < n; ++i)
            passivity.push_back(message->ReadInt());
    }
    CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer();
    if (!listCut(message, n) && relations) {
        // Lists the kind does not carry are left untouched: kind 1 keeps the stored declarations
        // and kind 0 the stored passive battles.
        if (declared) replaceTimers(relations, true, declarations);
        replaceTimers(relations, false, wars);
        if (passive) {
            relations->ClearAllPassivityBattle();
            for (int id : passivity)
                relations->AddPassivityBattle(id);
        }
    }
    // Done for a cut answer too: the wait ends and both expedition screens redraw from the lists
    // as they were.
    idle();
    refreshTag(kTagExpeditionLayer);
    refreshTag(kTagExpTargetLayer);
}

// ---- marches ----

void BarbackNetModule::sendTroopsOff(BattleInfo* march) {
    // Copied into a fixed array that starts at 0, so a class without a kept count sends 0
    // soldiers.
    int counts[kClasses] = {};
    for (std::size_t i = 0; i < m_sentCounts.size() && i < static_cast<std::size_t>(kClasses); ++i)
        counts[i] = m_sentCounts[i];
    if (CCMilitaryAffairsManager* troops = hub()->GetMilitaryDataPointer()) {
        for (int i = 0; i < kClasses; ++i) {
            const int armsClass = kFirstClass + i;
            // The soldiers leave home only now, after the server accepted the march; sending the
            // request takes nothing. Without troop data the march still gets its counts.
            troops->SendArmsFromHome(armsClass, counts[i]);
            engine::log("士兵个数 = %d", counts[i]);
        }
    }
    march->SetArmyCount(counts);
}

void BarbackNetModule::STC_CampaignBack(CommandMessage* message) {
    if (message->ReadByte() == 1) {
        const int target = message->ReadInt();
        const int type = message->ReadByte();
        const std::string date = readDate(message);
        CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
        if (!cutShort(message) && battles) {
            // Built from both sides: target, type and date come from the answer, the time from
            // m_marchTime as kept by the request.
            auto* march = new BattleInfo(type, target, m_marchTime, date.c_str(), BattleStateGoing);
            // The counts are set before the march enters the battle list, so it is not listed
            // without its army. The new object is passed to the list and not freed here.
            sendTroopsOff(march);
            battles->AddNewBattleFromDB(march);
            // One lord action is spent per accepted march, and likewise per accepted support
            // dispatch.
            if (TaskDataProvideModule* costs = hub()->GetTaskDataProvideModulePointer()) costs->UseLordActionCount(1);
            alert("部队已经出发前往目的地!");
            if (auto* expedition = openScreen<ExpeditionLayer>(kTagExpeditionLayer)) expedition->expeditionSuccess();
        }
    } else if (message->ReadByte() == 1) {
        alert("出征失败!");
    }
    // Both deployment screens are brought up to date after success, refusal and a cut answer
    // alike, if they are open.
    if (auto* challenge = openScreen<ChallengeActionLayer>(kTagChallengeActionLayer)) challenge->resetDeployData();
    if (auto* deploy = openScreen<DeployArmyLayer>(kTagDeployArmyLayer)) deploy->update();
    idle();
}

namespace {

// One march of the march lists, as received.
struct MarchEntry {
    int player, type, state;
    std::string date;
    int left, travel;
};

// Reads the march list of answer 17 (with the one-way travel time) or 19 (without) whole; -1 entries when cut.
int readMarches(CommandMessage* message, bool travel, std::vector<MarchEntry>& marches) {
    // The entry is at least 16 bytes with the travel time (three ints, two bytes, an empty string)
    // and 12 without. Using the larger size for answer 19 would refuse complete lists.
    const int entry = (travel ? 3 : 2) * kIntBytes + 2 * kByteBytes + kStringBytes;
    const int n = entriesOf(message, message->ReadShort(), entry);
    for (int i = 0; i < n; ++i) {
        // Zero-filled, so the travel time stays 0 for answer 19, which does not send it.
        MarchEntry march{};
        march.player = message->ReadInt();
        march.type = message->ReadByte();
        march.state = message->ReadByte();
        march.date = readDate(message);
        march.left = message->ReadInt();
        if (travel) march.travel = message->ReadInt();
        marches.push_back(march);
    }
    // Returns the checked count and not the size of the vector, because the -1 of a refused list
    // has to reach listCut.
    return n;
}

} // namespace

void BarbackNetModule::STC_ReqCampaignListBack(CommandMessage* message) {
    std::vector<MarchEntry> marches;
    const int n = readMarches(message, true, marches);
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (!listCut(message, n) && battles) {
        // The stored marches are replaced as a whole, and only once the new list has been read
        // completely.
        battles->ClearBattleList();
        for (const MarchEntry& entry : marches) {
            auto* march = new BattleInfo(entry.type, entry.player, entry.left, entry.date.c_str(), entry.state);
            // The time given to the constructor is what is left of the march; the one-way travel
            // time is set apart from it, as the two differ for a march already under way.
            march->SetDistanceTime(entry.travel);
            battles->AddNewBattleFromDB(march);
        }
    }
    refreshTag(kTagExpeditionLayer);
    idle();
}

void BarbackNetModule::STC_ReqBeCampaignListBack(CommandMessage* message) {
    std::vector<MarchEntry> marches;
    const int n = readMarches(message, false, marches);
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (!listCut(message, n) && battles) {
        // These marches go to the passive list, which is kept apart from the player's own marches,
        // so refreshing one list does not disturb the other.
        battles->ClearPassiveList();
        for (const MarchEntry& entry : marches)
            battles->AddNewPassiveBattleFromDB(
                new BattleInfo(entry.type, entry.player, entry.left, entry.date.c_str(), entry.state));
    }
    refreshDelegate();
    idle();
}

void BarbackNetModule::STC_ReCallCampaignerBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        alert("召回出征部队失败!");
        idle();
        return;
    }
    const std::string date = readDate(message);
    const int target = message->ReadInt();
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (!cutShort(message) && battles) {
        // Target and begin date together pick out the march, since several marches may go to the
        // same target. The date has been cut to 25 characters by readDate, as the stored ones
        // were.
        battles->RecallCaipaigner(target, date.c_str());
        refreshTag(kTagExpeditionLayer);
    }
    idle();
}

void BarbackNetModule::STC_SenderDispatchBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        alert("派遣支援部队失败!");
        idle();
        return;
    }
    const int ally = message->ReadInt();
    const int time = message->ReadInt();
    const std::string date = readDate(message);
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (!cutShort(message) && battles) {
        auto* march = new BattleInfo(AttackSupport, ally, time, date.c_str(), BattleStateGoing);
        // The march starts now, so the time left and the travel time are the same value.
        march->SetDistanceTime(time);
        sendTroopsOff(march);
        battles->AddNewBattleFromDB(march);
        if (TaskDataProvideModule* costs = hub()->GetTaskDataProvideModulePointer()) costs->UseLordActionCount(1);
        // Formatted after the lookup, because the key has to be looked up with its %s still in
        // place; the finished text then goes to alertText and not to alert.
        alertText(CheckedFormat(localized("支援成功,%s后到达该玩家"), {ConvertSecondToTime(time)}));
        refreshTag(kTagExpeditionLayer);
    }
    idle();
}

void BarbackNetModule::STC_CallBackDispatchBack(CommandMessage* message) {
    // The ally id is read before the result is judged, as it follows the result byte for a refusal
    // too.
    const int result = message->ReadByte();
    const int ally = message->ReadInt();
    if (cutShort(message)) {
        idle();
        return;
    }
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    BattleInfo* march = battles ? battles->GetAllySupportBattle(ally) : nullptr;
    // An accepted recall with no matching support march stored here is shown as a failure, since
    // there is nothing to turn round.
    if (result == 1 && march) {
        // A march still on its way turns back and gets its remaining time from SetRecallLeftTime.
        // In any other state the return begins at the current game time, with the time left reset
        // after the new begin time is set.
        if (march->GetBattleState() == BattleStateGoing) {
            march->SetBattleState(BattleStateReturning);
            march->SetRecallLeftTime();
        } else {
            march->SetBeginTime(BattleStateReturning, CCDate(GameSecondsNow()));
            march->ResetLeftTime();
        }
        refreshTag(kTagExpeditionLayer);
    } else {
        alert("召回支援部队失败!");
    }
    idle();
}

void BarbackNetModule::STC_RemoveFriendDispatchBack(CommandMessage* message) {
    const int playerId = message->ReadInt();
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    // The dispatch is removed by the player id from the answer. The screens below are refreshed
    // and the wait ended even if nothing was removed.
    if (!cutShort(message) && battles) battles->RemoveAllyDispatch(playerId);
    refreshTag(kTagExpeditionLayer);
    refreshTag(kTagCityWallGarrisonLayer);
    idle();
}

void BarbackNetModule::STC_AllyDispatchInfoBack(CommandMessage* message) {
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (!battles) {
        idle();
        return;
    }
    // 12 bytes at least: id, state, an empty date, the seconds and the number of pairs. Each pair
    // adds 5, so an army with five pairs takes 37 bytes or more.
    constexpr int kEntry = 2 * kIntBytes + 2 * kByteBytes + kStringBytes;
    constexpr int kPair = kIntBytes + kByteBytes;
    struct AllyArmy {
        int playerId, state;
        std::string date;
        int seconds;
        int counts[kClasses];
        int levels[kClasses];
    };
    std::vector<AllyArmy> armies;
    int n = entriesOf(message, message->ReadByte(), kEntry);
    for (int entry = 0; entry < n; ++entry) {
        // Zero-filled, so classes without a pair in the answer end up with count 0 and level 0.
        AllyArmy army{};
        army.playerId = message->ReadInt();
        army.state = message->ReadByte();
        army.date = readDate(message);
        army.seconds = message->ReadInt();
        const int pairs = entriesOf(message, message->ReadByte(), kPair);
        if (pairs < 0) {
            // An inner list that does not fit makes the whole answer count as cut. Without this n
            // would still look valid, because the refused pair count need not have caused a read
            // past the end.
            n = -1;
            break;
        }
        // Pairs past the fifth are read and dropped.
        for (int pair = 0; pair < pairs; ++pair) {
            const int count = message->ReadInt();
            const int level = message->ReadByte();
            // Keeps the writes inside the two fixed arrays however many pairs the answer
            // announces, while the reads go on so that the next army starts at the right place.
            if (pair < kClasses) {
                army.counts[pair] = count;
                army.levels[pair] = level;
            }
        }
        armies.push_back(army);
    }
    if (!listCut(message, n)) {
        battles->ClearAllyDispatchList();
        for (const AllyArmy& entry : armies) {
            // The locals end with this handler, so each army becomes a new BattleInfo that is
            // passed to the dispatch list and not freed here.
            auto* army = new BattleInfo(AttackSupport, entry.playerId, entry.seconds, entry.date.c_str(), entry.state);
            army->SetArmyCount(entry.counts);
            army->GetArmyInfo()->SetArmyLevel(entry.levels);
            battles->AddAllyDispatchFromDB(army);
        }
    }
    refreshTag(kTagExpeditionLayer);
    refreshTag(kTagCityWallGarrisonLayer);
    idle();
}

// ---- army detail, honour and ratings ----

void BarbackNetModule::STC_RequestPlayAttackBack(CommandMessage* message) {
    // Stopped at the top, so the early return for a cut answer needs no call of its own.
    idle();
    int attack[kClasses] = {};
    int defence[kClasses] = {};
    for (int i = 0; i < kClasses; ++i) {
        attack[i] = message->ReadInt();
        defence[i] = message->ReadInt();
    }
    if (cutShort(message)) return;
    // The numbers are not stored anywhere here: if the popup has been closed in the meantime they
    // are dropped.
    if (auto* popup = openScreen<PlayerAttackDefendInfo>(kTagPlayerAttackDefendInfo))
        popup->SetArmyInfoAttackDefend(attack, defence);
}

void BarbackNetModule::STC_RechargeEquipmentBack(CommandMessage* message) {
    if (message->ReadByte() != 1) {
        alert("兑换失败,你的荣誉值不够!");
        idle();
        return;
    }
    const int honourId = message->ReadShort();
    if (!cutShort(message)) {
        // The answer names only the honour entry; its cost and equipment come from the local list
        // that answer 69 fills. With an id not in that list no honour is taken and no equipment is
        // added, but the shop still redraws.
        const HonorInfo* honour = LocalDataManage::GetIntance()->GetHonorInfoByID(honourId);
        if (honour) {
            if (CLordDataManage* lord = hub()->GetLordDataManagePointer())
                lord->SetPlayerProperty(OperateType_Add, kHonour, -static_cast<double>(honour->honorCost));
            if (CStorageDataManage* storage = hub()->GetPlayStorageDataPointer())
                storage->AddEquipFromID(honour->equipId);
        }
        if (auto* shop = openScreen<ShopLayer>(kTagShopLayer)) shop->showHonor();
    }
    idle();
}

void BarbackNetModule::STC_RequestMonsterRatingListBack(CommandMessage* message) {
    idle();
    const int n = entriesOf(message, message->ReadShort(), 2 * kIntBytes);
    std::vector<std::pair<int, int>> ratings;
    for (int i = 0; i < n; ++i) {
        // Read on its own line for the same reason as the enemy ids: two reads as arguments of one
        // call have no fixed order.
        const int monster = message->ReadInt();
        ratings.emplace_back(monster, message->ReadInt());
    }
    if (!listCut(message, n)) {
        MonsterRatingDataManage* store = MonsterRatingDataManage::GetSharedInstance();
        // Unlike the other lists, the store is not cleared first, so ratings of monsters missing
        // from this answer are left alone.
        for (const auto& [monster, rating] : ratings)
            store->AddRating(monster, rating);
    }
    // Posted for a cut answer too, so a view waiting for the ratings goes on with those already
    // stored.
    engine::NotificationCenter::shared()->postNotification(kRatingsArrived);
}

void BarbackNetModule::STC_ReqHonorListBack(CommandMessage* message) {
    // An entry takes exactly 10 bytes, a short and two ints, so a count that passes this check
    // cannot run past the end.
    const int n = entriesOf(message, message->ReadShort(), kShortBytes + 2 * kIntBytes);
    std::vector<HonorInfo> honours;
    for (int i = 0; i < n; ++i) {
        HonorInfo honour;
        honour.honorId = message->ReadShort();
        honour.honorCost = message->ReadInt();
        honour.equipId = message->ReadInt();
        honours.push_back(honour);
    }
    if (!listCut(message, n)) {
        LocalDataManage* config = LocalDataManage::GetIntance();
        // The old list is cleared only after a complete read. Each entry is then handed over as a
        // heap copy, since the vector ends with this handler. A cut answer keeps the old list and
        // does not notify the shop; only the indicator stops.
        config->ClearHonorList();
        for (const HonorInfo& honour : honours)
            config->InitHonorList(new HonorInfo(honour));
        if (auto* shop = openScreen<ShopLayer>(kTagShopLayer)) shop->loadHonorInfoSuccess();
    }
    idle();
}
