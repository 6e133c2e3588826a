/*
 * Sends a few client requests and applies the server's pushes on battles, support armies, city
 * status, mail, group buying and the daily login. cmdHandle picks a handler by command and action;
 * the handler reads its fields in wire order before it changes the managers reached through the
 * hub, and then refreshes or opens windows. The battle report is the longest path: its sides
 * become heap records that end either in a window or in a delete. Lists are read against the bytes
 * left, so a count larger than the message ends the loop early.
 */
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/BeginDate.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/Military/MonsterRatingDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/MonsterBattleView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EverydayRewardLayer/EverydayReward.h"
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefreshDelegate.h"

namespace {

GeneralNetModule* g_module = nullptr;

constexpr int kEntries = GeneralNetModule::kEntries;
constexpr int kFirstClass = CCMilitaryAffairsManager::kFirstClass;
// First of five consecutive resource properties, 5001 to 5005; the battle report's amounts are
// added to this id by index.
constexpr int kFirstResource = 5001;
constexpr int kFarmPeople = 5009;
constexpr int kCityDamage = 5013;
constexpr int kCityStatus = 5020;
// The total is a property of its own beside the five wall properties 5108 to 5112, so code that
// changes those has to change this one as well.
constexpr int kWallTotal = 5107;
constexpr int kFirstWall = 5108;
// The value of property 5020 while the city is exiled; the reset push puts it back to 0.
constexpr int kExiled = 3;
constexpr std::size_t kDateChars = 25;

// Wire sizes of list entries.
constexpr int kArmyEntryBytes = 1 + 4 + 4;
// The wall list has no level byte, so its entries are 8 bytes against 9 for an army entry.
constexpr int kWallEntryBytes = 4 + 4;
constexpr int kPrizeBytes = 1 + 4 + 2;
// An ally's id and five army entries without a count: 4 + 5 × 9 = 49 bytes.
constexpr int kAllyBytes = 4 + kEntries * kArmyEntryBytes;
constexpr int kDayBytes = 4 + 2;
constexpr int kSupportPairBytes = 4 + 1;

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// Whether the message can still hold an entry of `bytes`.
bool roomFor(const CommandMessage* message, int bytes) {
    // Asked before each entry of a counted list, so that a loop stops at the last whole entry
    // instead of reading beyond the end.
    return !message->CheckError() && message->BytesLeft() >= bytes;
}

// Called after the fields are read and before anything is applied: a handler that gets true
// returns and leaves the game data as it was.
bool cutShort(const CommandMessage* message) {
    if (!message->CheckError()) return false;
    engine::log("GeneralNetModule push %d/%d cut short", message->Cmd(), message->Action());
    return true;
}

std::string readDate(CommandMessage* message) {
    // The whole text is taken off the message before it is shortened to 25 characters, so the
    // field after it is still read from the right place.
    std::string date = message->ReadString();
    if (date.size() > kDateChars) date.resize(kDateChars);
    return date;
}

// The negation of a received count, kept inside int.
int negated(int value) {
    return value == INT_MIN ? INT_MAX : -value;
}

template <class Screen> Screen* openScreen(int tag) {
    // Null both when no window is open under the tag and when the one there is of another class;
    // isOpen tells only whether something is there.
    return dynamic_cast<Screen*>(GeneralLayerManager::getInstance()->GetUILayerByTag(tag));
}

bool isOpen(int tag) {
    return GeneralLayerManager::getInstance()->GetUILayerByTag(tag) != nullptr;
}

void deleteAll(std::vector<CBattleResult*>& records) {
    for (CBattleResult* record : records)
        delete record;
    // Emptied as well, so that the caller's list holds no dangling pointers.
    records.clear();
}

// Reads `count` army entries (level, before, lost) into the fifteen values; entries past the fifth are dropped.
// Gives the number read whole.
int readArmy(CommandMessage* message, int count, int* values) {
    int read = 0;
    // Entries past the fifth are read and dropped, because the fields after the list would
    // otherwise be read from the wrong offset. With a count of 7, all 63 bytes are consumed and 45
    // of them kept. The entry at index 2 fills values 6, 7 and 8.
    for (; read < count && roomFor(message, kArmyEntryBytes); ++read) {
        const int level = message->ReadUByte();
        const int before = message->ReadInt();
        const int lost = message->ReadInt();
        if (read < kEntries) {
            values[3 * read] = level;
            values[3 * read + 1] = before;
            values[3 * read + 2] = lost;
        }
    }
    return read;
}

// Grants one prize as the battle report does: equipment (kind 4) by its goods id, anything else by id and count.
void grantPrize(TaskDataProvideModule* prizes, const PrizeGoodStruct& prize) {
    if (prize.type == 4)
        prizes->HandlePrize(4, prize.goodsId);
    else
        prizes->HandlePrize(prize.goodsId, prize.count);
}

// Shows the records in the battle report under tag 18, opening it at the z-order or above every window open when it
// is not open; the report takes the records.
void openBattleReport(int z, CBattleResult* own, CBattleResult* other, const std::vector<CBattleResult*>& allies) {
    auto* report = openScreen<BattleStatisticsLayer>(kTagBattleStatisticsLayer);
    if (!report) {
        report = BattleStatisticsLayer::create();
        GeneralLayerManager::getInstance()->AddLayerOnTop(report, z, kTagBattleStatisticsLayer);
    }
    report->BattleInfoSelfTargetInfoDispatchList(own, other, allies);
}

// Sets the support march's begin to the date text in a state; an unreadable text changes nothing.
bool restart(BattleInfo* march, int state, const std::string& date) {
    CCDate begin;
    // The text is parsed before the march is touched, so an unreadable date leaves both its state
    // and its begin time alone.
    if (!ReadBeginDate(date.c_str(), begin)) {
        engine::log("GeneralNetModule unreadable date \"%s\"", date.c_str());
        return false;
    }
    march->SetBeginTime(state, begin);
    return true;
}

} // namespace

GeneralNetModule* GeneralNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void GeneralNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

// ---- requests ----

void GeneralNetModule::ReqNewMailNumber() {
    sendCommand(4106, 21, OwnPlayerTargetID());
}

void GeneralNetModule::CTS_SendDayLogin() {
    sendCommand(4117, 1, OwnPlayerTargetID());
}

void GeneralNetModule::CTS_ReqGroupBuyResult() {
    engine::log("client request groupbuy result");
    sendCommand(4116, 1, OwnPlayerTargetID());
}

// Only asks; the status property changes when the answer, action 51 of the same command, arrives.
void GeneralNetModule::CTS_ResetCityStatus() {
    sendCommand(4110, 50, OwnPlayerTargetID());
}

// ---- dispatch ----

void GeneralNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("GeneralNetMoule 指令类型 cmd =%0x", message->Cmd());
    // The same action number means different things under different commands: action 2 is the
    // group buy answer under 4116 and the daily login answer under 4117. That is why the command
    // is switched on first.
    const unsigned short action = message->Action();
    switch (message->Cmd()) {
    case 4104:
        if (action == 33) STC_ChangeFarmPeople(message);
        break;
    case 4106:
        if (action == 22) ReqNewMailNumberBack(message);
        break;
    case 4116:
        if (action == 2) STC_ReqGroupBuyResult_Back(message);
        break;
    case 4117:
        if (action == 2) STC_SendDayLogin_Back(message);
        break;
    case 4110:
        switch (action) {
        case 20:
            STC_ReportBattleResultBack(message);
            break;
        case 25:
            STC_ArmyReachHomeBack(message);
            break;
        case 37:
            STC_AllianceFriendCallBackDispatch(message);
            break;
        case 38:
            STC_AllianceFriendDemobPlayerDispatch(message);
            break;
        case 39:
            STC_AllianceRemovePlayer(message);
            break;
        case 40:
            STC_AllianceFriendDispatchReach(message);
            break;
        case 41:
            STC_AllianceFriendSendDispatch(message);
            break;
        case 48:
            STC_RemovePlayerBattleRelation(message);
            break;
        case 49:
            STC_PlayerIntoRoveStatus(message);
            break;
        case 51:
            STC_ResetPlayerCityStatusBack(message);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

// ---- the sides of a battle report ----

CBattleResult* GeneralNetModule::readAttacker(CommandMessage* message, bool& cut) {
    // Id, flag, then exactly five army entries with no count byte in front, unlike the defender's
    // army. The record is new on the heap and belongs to the caller, even when cut is set.
    const int id = message->ReadInt();
    const int flag = message->ReadUByte();
    int values[3 * kEntries] = {};
    if (readArmy(message, kEntries, values) < kEntries) cut = true;
    auto* record = new CBattleResult(id, InitiativeAttack);
    record->SetResultFlag(flag);
    record->SetBattleArmyList(values);
    return record;
}

CBattleResult* GeneralNetModule::readDefender(CommandMessage* message, bool& cut) {
    const int id = message->ReadInt();
    const int flag = message->ReadUByte();
    int army[3 * kEntries] = {};
    // The army carries a count byte, and so does the wall list after it. Both arrays start zeroed,
    // so a list with fewer than five entries leaves zeros for the other classes.
    const int n = message->ReadUByte();
    if (readArmy(message, n, army) < n) cut = true;
    int wall[2 * kEntries] = {};
    const int m = message->ReadUByte();
    int read = 0;
    // Same scheme as readArmy: pairs past the fifth are consumed but not kept, so that the next
    // field starts at the right byte.
    for (; read < m && roomFor(message, kWallEntryBytes); ++read) {
        const int first = message->ReadInt();
        const int lost = message->ReadInt();
        if (read < kEntries) {
            wall[2 * read] = first;
            wall[2 * read + 1] = lost;
        }
    }
    // cut is only ever set, never cleared, so one flag can collect the result of every part of a
    // report.
    if (read < m) cut = true;
    auto* record = new CBattleResult(id, InitiativeDefend);
    record->SetResultFlag(flag);
    record->SetBattleArmyList(army);
    record->SetWallDefenseList(wall);
    return record;
}

std::vector<CBattleResult*> GeneralNetModule::readAllies(CommandMessage* message, bool& cut) {
    std::vector<CBattleResult*> allies;
    const int k = message->ReadShort();
    int read = 0;
    // Room for a whole ally is checked up front, which is why the result of readArmy is not looked
    // at below. A negative count gives no allies and does not count as cut.
    for (; read < k && roomFor(message, kAllyBytes); ++read) {
        const int ally = message->ReadInt();
        int values[3 * kEntries] = {};
        readArmy(message, kEntries, values);
        // An ally is recorded as a defender. Its entry has no result flag; the battle report
        // copies the defender's onto it.
        auto* record = new CBattleResult(ally, InitiativeDefend);
        record->SetBattleArmyList(values);
        allies.push_back(record);
    }
    if (read < k) cut = true;
    return allies;
}

void GeneralNetModule::storeAllySurvivors(const std::vector<CBattleResult*>& allies) {
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (!battles) return;
    for (const CBattleResult* ally : allies) {
        int survivors[kEntries] = {};
        for (int i = 0; i < kEntries; ++i) {
            const BattleArmyEntry& entry = ally->GetArmyList()[i];
            // Worked out in long long because both numbers come from the server and their
            // difference may leave the int range. 100 before and 30 lost leaves 70; 10 before and
            // 12 lost gives -2, which is stored as 0.
            const long long left = static_cast<long long>(entry.before) - entry.lost;
            survivors[i] = static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
        }
        battles->SetAllyGarrisonArmyCount(ally->GetPlayerID(), survivors);
    }
}

// The cut flag stays inside, so a shortened message still gives a record, which the caller owns.
// The same holds for BeAttackedPlayer and HandleDispatch.
CBattleResult* GeneralNetModule::AttackPlayer(CommandMessage* message) {
    bool cut = false;
    return message ? readAttacker(message, cut) : nullptr;
}

CBattleResult* GeneralNetModule::BeAttackedPlayer(CommandMessage* message) {
    bool cut = false;
    return message ? readDefender(message, cut) : nullptr;
}

std::vector<CBattleResult*> GeneralNetModule::HandleDispatch(CommandMessage* message) {
    if (!message) return {};
    bool cut = false;
    return readAllies(message, cut);
}

// ---- the battle report ----

void GeneralNetModule::STC_ReportBattleResultBack(CommandMessage* message) {
    // The whole message is read into locals and records first. Only when all of it has arrived are
    // troops, resources and battles changed, so a shortened report has no half-applied effect.
    bool cut = false;
    const int targetId = message->ReadInt();
    const std::string beginDate = readDate(message);
    CBattleResult* attacker = readAttacker(message, cut);
    CBattleResult* defender = readDefender(message, cut);
    const int cityDamage = message->ReadInt();
    const int wallBefore = message->ReadInt();
    const int wallAfter = message->ReadInt();
    int resources[kEntries] = {};
    for (int& amount : resources)
        amount = message->ReadInt();
    const int experience = message->ReadInt();
    const int money = message->ReadInt();

    // Flag 0 marks the side that won. The prizes follow in the message without naming a side, so
    // the winner has to be known before they are read.
    CBattleResult* winner = attacker->GetResultFlag() == 0 ? attacker : defender;
    const int g = message->ReadUByte();
    int prizes = 0;
    for (; prizes < g && roomFor(message, kPrizeBytes); ++prizes) {
        const int kind = message->ReadUByte();
        const int goodsId = message->ReadInt();
        const int count = message->ReadShort();
        // Each prize is kept on the record here; granting comes later, once the report is known to
        // be complete.
        winner->SetWinGoodID(kind, goodsId, count);
    }
    if (prizes < g) cut = true;
    attacker->SetResourceValue(resources);
    defender->SetResourceValue(resources);
    defender->SetWallDurability(wallBefore, wallAfter);
    std::vector<CBattleResult*> allies = readAllies(message, cut);
    // The allies stood on the defender's side and share its outcome.
    for (CBattleResult* ally : allies)
        ally->SetResultFlag(defender->GetResultFlag());
    attacker->SetRating(message->ReadInt());

    GeneralDataManage* own = hub();
    // No window has taken the records yet, so this exit has to free all of them itself.
    if (cut || message->CheckError() || !own) {
        engine::log("GeneralNetModule battle report cut short; not applied");
        delete attacker;
        delete defender;
        deleteAll(allies);
        return;
    }
    storeAllySurvivors(allies);

    CBattleDataManage* battles = own->GetBattleDataManagePointer();
    CCMilitaryAffairsManager* troops = own->GetMilitaryDataPointer();
    CCPlayerSceneData* city = own->GetPlayerSceneDataPointer();
    TaskDataProvideModule* prizeGiver = own->GetTaskDataProvideModulePointer();

    // The player is the attacker here. Any other report that gets this far is handled below as an
    // attack on the player's own city.
    if (attacker->GetPlayerID() == own->GetPlayID()) {
        if (attacker->GetResultFlag() != 0) {
            // A lost attack has no army to bring home, so the battle is removed at once. Target id
            // and begin date together pick the battle out.
            if (battles) battles->DeleteBattle(targetId, beginDate.c_str());
            openBattleReport(2, attacker, defender, allies);
            return;
        }
        attacker->SetResAward(experience, 0, money);
        defender->SetResAward(0, cityDamage, 0);
        // After a victory the battle is kept; STC_ArmyReachHomeBack deletes it and adds the troops
        // to those at home.
        if (battles) battles->SetBattleBack(targetId, beginDate.c_str());
        if (prizeGiver) {
            for (int i = 0; i < attacker->GetPrizeGoodCount(); ++i)
                grantPrize(prizeGiver, *attacker->GetPrizeGood(i));
            prizeGiver->HandlePrize(2, experience);
            prizeGiver->HandlePrize(0, money);
        }
        // The five amounts are the loot, so index 0 is added to 5001 and index 4 to 5005.
        if (city)
            for (int i = 0; i < kEntries; ++i)
                city->SetPlayerProperty(OperateType_Add, kFirstResource + i, resources[i]);
        const int defenderId = defender->GetPlayerID();
        LocalDataManage* config = LocalDataManage::GetIntance();
        // A defender id found in the army configuration means the opponent was a monster and not a
        // player.
        if (config && config->GetArmyDataFromID(defenderId)) {
            // Recorded before the window check below, so the rating counts even when no new view
            // is opened.
            MonsterRatingDataManage::GetSharedInstance()->AddRating(defenderId, attacker->GetRating());
            // The monster report shows no allies.
            deleteAll(allies);
            if (isOpen(kTagMonsterBattleView)) {
                // With a monster view already open, nothing takes the two records, so they are
                // freed here.
                delete attacker;
                delete defender;
                return;
            }
            MonsterBattleView* view = MonsterBattleView::create();
            view->initData(attacker, defender);
            GeneralLayerManager::getInstance()->AddLayerOnTop(view, 8, kTagMonsterBattleView);
            return;
        }
        openBattleReport(8, attacker, defender, allies);
        return;
    }

    // The defence held: only the losses are taken off. If 30 troops of a class fell from a
    // garrison of 50 with 80 at home, 20 stay on the wall and 50 at home.
    if (defender->GetResultFlag() == 0) {
        double wallLost = 0;
        for (int i = 0; i < kEntries; ++i) {
            const int lost = defender->GetArmyList()[i].lost;
            const int wall = defender->GetWallDefenseList()[i].lost;
            if (troops) {
                // Wall and home are both lowered because the garrison is a part of the troops at
                // home, not a number on top of them.
                troops->AddArmsPower(kFirstClass + i, negated(lost), ArmsType_Wall, OperateType_Add);
                troops->AddArmsPower(kFirstClass + i, negated(lost), ArmsType_Home, OperateType_Add);
            }
            if (city) city->SetPlayerProperty(OperateType_Add, kFirstWall + i, -static_cast<double>(wall));
            // Summed as a double, since five ints from the server can exceed the int range
            // together; the sum is then taken off the total in one step.
            wallLost += wall;
        }
        if (city) city->SetPlayerProperty(OperateType_Add, kWallTotal, -wallLost);
        if (prizeGiver && attacker->GetPrizeGoodCount() > 0) grantPrize(prizeGiver, *attacker->GetPrizeGood(0));
    } else {
        // The defence fell: the damage is added to the city, the garrisons and wall properties go
        // to 0 whatever was left of them, and the looted amounts are taken off the resources.
        defender->SetResAward(0, cityDamage, 0);
        if (city) city->SetPlayerProperty(OperateType_Add, kCityDamage, cityDamage);
        for (int i = 0; i < kEntries; ++i) {
            if (troops) {
                troops->AddArmsPower(kFirstClass + i, 0, ArmsType_Wall, OperateType_Set);
                // Home loses only the troops that fell, although the garrison is emptied. The
                // survivors stay at home, no longer assigned to the wall.
                troops->AddArmsPower(kFirstClass + i, negated(defender->GetArmyList()[i].lost), ArmsType_Home,
                                     OperateType_Add);
            }
            if (city) {
                city->SetPlayerProperty(OperateType_Set, kFirstWall + i, 0);
                city->SetPlayerProperty(OperateType_Add, kFirstResource + i, -static_cast<double>(resources[i]));
            }
        }
        if (city) city->SetPlayerProperty(OperateType_Set, kWallTotal, 0);
    }
    // The player's own record goes first, so here the defender is passed as the own side; in the
    // attack branch it is the attacker.
    openBattleReport(2, defender, attacker, allies);
}

// ---- armies and support armies ----

void GeneralNetModule::STC_ArmyReachHomeBack(CommandMessage* message) {
    const int targetId = message->ReadInt();
    const std::string beginDate = readDate(message);
    int counts[kEntries] = {};
    for (int& count : counts)
        count = message->ReadInt();
    // Checked after all five counts are read, so no class is credited from a shortened message.
    if (cutShort(message)) return;
    GeneralDataManage* own = hub();
    if (CCMilitaryAffairsManager* troops = own->GetMilitaryDataPointer())
        for (int i = 0; i < kEntries; ++i)
            troops->AddArmsPower(kFirstClass + i, counts[i], ArmsType_Home, OperateType_Add);
    if (CBattleDataManage* battles = own->GetBattleDataManagePointer())
        battles->DeleteBattle(targetId, beginDate.c_str());
    // The windows come last, so that they are refreshed from the new troop counts and battle list.
    // Each of the three is skipped when it is not open.
    if (auto* expedition = openScreen<ViewShowRefreshDelegate>(kTagExpeditionLayer)) expedition->RefreshView();
    if (auto* challenge = openScreen<ChallengeActionLayer>(kTagChallengeActionLayer)) challenge->resetDeployData();
    if (auto* deploy = openScreen<DeployArmyLayer>(kTagDeployArmyLayer)) deploy->update();
}

void GeneralNetModule::STC_AllianceFriendCallBackDispatch(CommandMessage* message) {
    const int ally = message->ReadInt();
    if (cutShort(message)) return;
    if (CBattleDataManage* battles = hub()->GetBattleDataManagePointer()) battles->RemoveAllyDispatch(ally);
}

void GeneralNetModule::STC_AllianceFriendDemobPlayerDispatch(CommandMessage* message) {
    const int ally = message->ReadInt();
    const std::string date = readDate(message);
    if (cutShort(message)) return;
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    BattleInfo* march = battles ? battles->GetAllySupportBattle(ally) : nullptr;
    // The left time is reset only when the date could be read; otherwise the march goes on as
    // before.
    if (march && restart(march, BattleStateReturning, date)) march->ResetLeftTime();
}

void GeneralNetModule::STC_AllianceRemovePlayer(CommandMessage* /*message*/) {
    GeneralDataManage* own = hub();
    CBattleDataManage* battles = own->GetBattleDataManagePointer();
    if (!battles) return;
    // Every support march of the player is sent home, whichever ally it was for, and other attack
    // types are left alone. The list is walked by index, and nothing in the loop removes an entry.
    for (int i = 0; i < battles->GetBattleCount(); ++i) {
        BattleInfo* march = battles->GetBattleInfo(i);
        if (march->GetAttackType() != AttackSupport) continue;
        // A march still on its way out gets a new state and a recall time; no begin time is set
        // for it here.
        if (march->GetBattleState() == BattleStateGoing) {
            march->SetBattleState(BattleStateReturning);
            march->SetRecallLeftTime();
        } else {
            march->SetBeginTime(BattleStateReturning, *own->GetCurGameTime());
            march->ResetLeftTime();
        }
    }
    // Clears the other direction too: the armies that allies had sent to the player.
    battles->ClearAllyDispatchList();
}

void GeneralNetModule::STC_AllianceFriendDispatchReach(CommandMessage* message) {
    const int ally = message->ReadInt();
    const std::string date = readDate(message);
    if (cutShort(message)) return;
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (BattleInfo* march = battles ? battles->GetAllySupportBattle(ally) : nullptr)
        restart(march, BattleStateGarrisoned, date);
}

void GeneralNetModule::STC_AllianceFriendSendDispatch(CommandMessage* message) {
    const int ally = message->ReadInt();
    const std::string date = readDate(message);
    const int travel = message->ReadInt();
    const int n = message->ReadUByte();
    int counts[kEntries] = {};
    int levels[kEntries] = {};
    int read = 0;
    // Here the count comes before the level, the reverse of a battle report's army entry, so
    // readArmy cannot be used.
    for (; read < n && roomFor(message, kSupportPairBytes); ++read) {
        const int count = message->ReadInt();
        const int level = message->ReadUByte();
        if (read < kEntries) {
            counts[read] = count;
            levels[read] = level;
        }
    }
    // Both tests are needed: the loop stops before it reads too far, so a list that is too short
    // need not raise the message's error. An incomplete army is dropped whole.
    if (cutShort(message) || read < n) {
        engine::log("GeneralNetModule ally support army cut short; not added");
        return;
    }
    CBattleDataManage* battles = hub()->GetBattleDataManagePointer();
    if (!battles) return;
    auto* army = new BattleInfo(AttackSupport, ally, travel, date.c_str(), BattleStateGoing);
    // The travel time goes in twice: to the constructor and as the distance time.
    army->SetDistanceTime(travel);
    army->SetArmyCount(counts);
    army->GetArmyInfo()->SetArmyLevel(levels);
    battles->AddAllyDispatchFromDB(army);
}

void GeneralNetModule::STC_RemovePlayerBattleRelation(CommandMessage* message) {
    const int player = message->ReadInt();
    if (cutShort(message)) return;
    // A player may be in any of the three lists, so the id is taken out of all of them.
    if (CPlayMilitaryRelation* relations = hub()->GetPlayMilitaryRelationPointer()) {
        relations->DeleteFromBeginBattle(player);
        relations->DeleteFromBattle(player);
        relations->DeletePassivityBattle(player);
    }
}

// ---- city status ----

void GeneralNetModule::STC_PlayerIntoRoveStatus(CommandMessage* /*message*/) {
    // The status is set before the window check, so the exile counts even when a level-up window
    // is already open and no notice is shown.
    if (CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer())
        city->SetPlayerProperty(OperateType_Set, kCityStatus, kExiled);
    if (isOpen(kTagLevelUpView)) return;
    LevelUpView* view = LevelUpView::create();
    GeneralLayerManager::getInstance()->AddLayerOnTop(view, 100, kTagLevelUpView);
    view->STC_BeBanished();
}

void GeneralNetModule::STC_ResetPlayerCityStatusBack(CommandMessage* /*message*/) {
    if (CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer())
        city->SetPlayerProperty(OperateType_Set, kCityStatus, 0);
    // Closes the window under the level-up tag, the one the exile notice is shown in.
    if (auto* view = openScreen<LevelUpView>(kTagLevelUpView)) view->disappear();
}

void GeneralNetModule::STC_ChangeFarmPeople(CommandMessage* message) {
    const int people = message->ReadInt();
    if (cutShort(message)) return;
    if (CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer())
        city->SetPlayerProperty(OperateType_Set, kFarmPeople, people);
}

// ---- other features' pushes ----

void GeneralNetModule::ReqNewMailNumberBack(CommandMessage* message) {
    const int count = message->ReadShort();
    if (cutShort(message)) return;
    if (CCPlayerMailManager* mail = hub()->GetPlayerMailManagerPointer()) mail->SetNewMailSize(count);
}

void GeneralNetModule::STC_ReqGroupBuyResult_Back(CommandMessage* message) {
    // Stopped before anything is read, so that the waiting indicator goes away whatever the answer
    // holds, a shortened message included.
    CustomIndicator::sharedInstance()->StopRunning();
    const int result = message->ReadUByte();
    CCGroupBuyManage* groupBuy = hub()->GetGroupBuyManage();
    // The rest of the message depends on this byte: 1 is followed by goods id and count, 0 by a
    // reason and a value. For other values nothing more is read.
    if (result == 1) {
        const int goodsId = message->ReadInt();
        const int count = message->ReadShort();
        if (cutShort(message)) return;
        if (groupBuy) groupBuy->setGoodIdAndCount(goodsId, count);
        if (auto* screen = openScreen<GroupBuyLayer>(kTagGroupBuyLayer)) screen->setGoodIDisSuccess(goodsId, true);
    } else if (result == 0) {
        engine::log("团购失败");
        const int reason = message->ReadUByte();
        const int value = message->ReadInt();
        if (cutShort(message)) return;
        if (groupBuy) groupBuy->groupBuyFailed(reason, value);
    } else {
        engine::log("没进行团购");
    }
}

void GeneralNetModule::STC_SendDayLogin_Back(CommandMessage* message) {
    const int day = message->ReadUByte();
    const int n = message->ReadUByte();
    if (cutShort(message)) return;
    engine::Array* days = engine::Array::create();
    // The same days as in the array, kept as numbers: the window gets its values as text, while
    // the prize needs ints.
    std::vector<std::pair<int, int>> entries;
    for (int i = 0; i < n && roomFor(message, kDayBytes); ++i) {
        const int type = message->ReadInt();
        const int number = message->ReadShort();
        entries.emplace_back(type, number);
        engine::Dictionary* record = engine::Dictionary::create();
        record->setObject(engine::String::createWithFormat("%d", day), "continueDay");
        record->setObject(engine::String::createWithFormat("%d", number), "rewardNum");
        record->setObject(engine::String::createWithFormat("%d", type), "rewardType");
        days->addObject(record);
    }
    if (static_cast<int>(entries.size()) < n) engine::log("GeneralNetModule day login cut short");
    // Days count from 1. A list that was cut short still serves if it reaches the day: with 4 of 7
    // entries read, day 3 is granted and day 5 is refused.
    if (day < 1 || day > static_cast<int>(entries.size())) {
        engine::log("GeneralNetModule day login: day %d outside the %d days listed", day,
                    static_cast<int>(entries.size()));
        return;
    }
    // Day 3 takes the entry at index 2.
    const auto [type, number] = entries[static_cast<std::size_t>(day - 1)];
    // Granted before the window check below, so the prize does not depend on whether the reward
    // window can be opened.
    if (TaskDataProvideModule* prizes = hub()->GetTaskDataProvideModulePointer()) prizes->HandlePrize(type, number);
    if (isOpen(kTagEverydayReward)) return;
    EverydayReward* view = EverydayReward::create();
    view->setDailyAwardWithContinueDayRewardTypeNumDaysArray(day, type, number, days);
    GeneralLayerManager::getInstance()->AddLayerOnTop(view, 99, kTagEverydayReward);
}
