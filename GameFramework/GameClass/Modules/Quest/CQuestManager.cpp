#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Quest/CEventQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CMonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/CQuest.h"
#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr int kLordLevel = 5301;
constexpr int kLordActionPoints = 5309;
constexpr int kHandedInGoodsKind = 6;
constexpr const char* kStorageFullAlert = "背包容量不足,请及时清理或扩充背包容量.";

const EventQuest* eventDefinition(int EID) {
    CEventQuest* table = LocalDataManage::GetIntance()->GetEventQuestManager();
    return table ? table->GetEventQuest(EID) : nullptr;
}

const Quest* growthDefinition(int TID) {
    CQuest* table = LocalDataManage::GetIntance()->GetQuestManager();
    return table ? table->GetQuest(TID) : nullptr;
}

const MonarchQuest* lordDefinition(int MID) {
    CMonarchQuest* table = LocalDataManage::GetIntance()->GetMonarchQuestManager();
    return table ? table->GetMonarchQuest(MID) : nullptr;
}

TaskDataProvideModule* tasks() {
    return GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
}

// The open quest screen, or null.
DoQuestView* questScreen() {
    return dynamic_cast<DoQuestView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagDoQuestView));
}

long gameNow() {
    return GeneralDataManage::GetIntance()->GetCurGameTime()->time();
}

template <class Record> bool append(std::vector<Record*>& list, Record* record) {
    if (!record) return false;
    list.push_back(record);
    return true;
}

template <class Record> void deleteAll(std::vector<Record*>& list) {
    for (Record* record : list)
        delete record;
    list.clear();
}

} // namespace

CQuestManager::CQuestManager() = default;

CQuestManager::~CQuestManager() {
    if (m_QuestDic) m_QuestDic->release();
    m_QuestDic = nullptr;
    ClearData();
}

engine::Dictionary* CQuestManager::questTexts() {
    if (!m_QuestDic) {
        LocalDataManage* local = LocalDataManage::GetIntance();
        engine::Dictionary* texts = local ? local->GetQuestDic() : nullptr;
        if (texts) {
            m_QuestDic = texts->copy();
            m_QuestDic->retain();
        }
    }
    return m_QuestDic;
}

void CQuestManager::deleteGrowthRecords() {
    m_QuestTypeList.clear();
    deleteAll(m_QuestList);
}

void CQuestManager::deleteLordRecords() {
    deleteAll(m_MonarchQuestList);
}

void CQuestManager::ClearData() {
    deleteAll(m_EventQuestList);
    deleteGrowthRecords();
    deleteLordRecords();
}

void CQuestManager::InitEventData() {
    m_EventDataLoading = true;
    QuestNetModule::GetsharedInstance()->GetEventList();
}

void CQuestManager::InitQuestData() {
    m_QuestDataLoading = true;
    deleteGrowthRecords();
    QuestNetModule::GetsharedInstance()->GetQuestList();
}

void CQuestManager::InitMonarchData() {
    m_MonarchDataLoading = true;
    deleteLordRecords();
    QuestNetModule::GetsharedInstance()->GetMonarchQuestList();
}

void CQuestManager::InitEventDataFinish() {
    m_EventDataLoading = false;
}

void CQuestManager::InitQuestDataFinish() {
    m_QuestDataLoading = false;
    if (DoQuestView* screen = questScreen()) screen->showQuestReflash(2);
}

void CQuestManager::InitMonarchDataFinish() {
    m_MonarchDataLoading = false;
    m_MonarchTimeList.clear();
    for (const PlayerMonarchQuest* record : m_MonarchQuestList)
        if (record->Status == MonarchQuestStatus_Running) AddMonarchTimeList(record->MID);
}

void CQuestManager::Update() {
    const bool finished = IsHaveFinishQuest();
    if (finished != m_HaveFinishQuest) {
        m_HaveFinishQuest = finished;
        auto* main = dynamic_cast<ccGameMainView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccGameMainView));
        if (main) main->StartTaskAlert(finished ? 1 : 0);
    }
    UpdateMonarchTimeList();
}

void CQuestManager::UpdateMonarchTimeList() {
    const std::vector<int> running = m_MonarchTimeList;
    for (int MID : running) {
        if (!GetMonarchQuest(MID, MonarchQuestStatus_Running) || !lordDefinition(MID)) {
            RemoveFromMonarchTimeList(MID);
            return;
        }
        if (GetMonarchQuestTime(MID) == 0) {
            RemoveFromMonarchTimeList(MID);
            MonarchQuestFinish(MID, MonarchQuestStatus_Running, MonarchQuestStatus_CoolDown);
            return;
        }
    }
}

bool CQuestManager::AddEventQuest(PlayerEventQuest* record) {
    return append(m_EventQuestList, record);
}

bool CQuestManager::AddQuest(PlayerQuest* record) {
    return append(m_QuestList, record);
}

bool CQuestManager::AddMonarchQuest(PlayerMonarchQuest* record) {
    return append(m_MonarchQuestList, record);
}

PlayerEventQuest* CQuestManager::GetEventQuest(int EID) const {
    for (PlayerEventQuest* record : m_EventQuestList)
        if (record->EID == EID) return record;
    return nullptr;
}

PlayerQuest* CQuestManager::GetQuest(int TID) const {
    for (PlayerQuest* record : m_QuestList)
        if (record->TID == TID) return record;
    return nullptr;
}

const std::vector<PlayerQuest*>& CQuestManager::GetQuestByType(QuestType type) {
    m_QuestTypeList.clear();
    for (PlayerQuest* record : m_QuestList) {
        const Quest* definition = growthDefinition(record->TID);
        if (definition && definition->Type == type) m_QuestTypeList.push_back(record);
    }
    return m_QuestTypeList;
}

PlayerMonarchQuest* CQuestManager::GetMonarchQuest(int MID, MonarchQuestStatus status) const {
    for (PlayerMonarchQuest* record : m_MonarchQuestList)
        if (record->MID == MID && record->Status == status) return record;
    return nullptr;
}

engine::Dictionary* CQuestManager::textsOf(const char* kind, int number) {
    engine::Dictionary* texts = questTexts();
    auto* ofKind = texts ? texts->get<engine::Dictionary>(kind) : nullptr;
    if (!ofKind || ofKind->count() == 0) return nullptr;
    auto* entry = ofKind->get<engine::Dictionary>(std::to_string(number));
    if (!entry || entry->count() == 0) return nullptr;
    return entry;
}

engine::Dictionary* CQuestManager::GetEventQuestDic(int questType) {
    return textsOf("Event", questType);
}

engine::Dictionary* CQuestManager::GetQuestDic(int TID) {
    return textsOf("Quest", TID);
}

engine::Dictionary* CQuestManager::GetMonarchQuestDic(int MID) {
    return textsOf("Monarch", MID);
}

// --- event quests ---

bool CQuestManager::IsEventQuestRunning(int EID) const {
    const EventQuest* definition = eventDefinition(EID);
    if (!definition) return false;
    CCDate start;
    CCDate end;
    start.str_to_datetime(definition->StartTime);
    end.str_to_datetime(definition->EndTime);
    return IsBetweenDateTime(start, CCDate(gameNow()), end);
}

bool CQuestManager::IsEventQuestPrizeCanClaim(int EID) const {
    const EventQuest* definition = eventDefinition(EID);
    if (!definition || !IsEventQuestRunning(EID)) return false;
    for (const ::Target& target : definition->Target) {
        if (IntegerPart(GetTargetCompleteValue(target.TargetType, target.TargetID, target.TargetParam)) <
            target.TargetNum)
            return false;
    }
    return true;
}

void CQuestManager::ClaimEventQuestPrize(int EID) {
    if (!eventDefinition(EID) || !IsEventQuestPrizeCanClaim(EID)) return;
    QuestNetModule::GetsharedInstance()->ClaimEventPrize(EID);
}

void CQuestManager::ClaimEventQuestPrizeFinish(bool success, int EID) {
    if (!success) {
        if (DoQuestView* screen = questScreen()) screen->Quest_Cam_StateUpdateboolState(EID, false);
        return;
    }
    PlayerEventQuest* record = GetEventQuest(EID);
    const EventQuest* definition = eventDefinition(EID);
    if (!record || !definition) return;
    record->Claimed = 1;
    if (DoQuestView* screen = questScreen()) screen->Quest_Cam_StateUpdateboolState(EID, true);
    if (definition->PrizeType == 0) {
        CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
        for (const ::Target& target : definition->Target) {
            int kind = 0;
            int sub = 0;
            if (SplitPropertyID(target.TargetID, kind, sub) && kind == kHandedInGoodsKind && storage)
                storage->UseGood(target.TargetID, target.TargetNum);
        }
    } else if (definition->PrizeType != 1) {
        return;
    }
    for (const ::Prize& prize : definition->Prize)
        SendPrize(prize.PrizeClass, prize.PrizeID, prize.PrizeNum);
}

// --- growth quests ---

bool CQuestManager::IsHaveFinishQuest() const {
    for (const PlayerQuest* record : m_QuestList)
        if (record->Status == QuestStatus_Finished) return true;
    return false;
}

bool CQuestManager::IsQuestFinish(int TID) const {
    const PlayerQuest* record = GetQuest(TID);
    return growthDefinition(TID) && record && record->Status == QuestStatus_Finished;
}

int CQuestManager::GetQuestTargetNum(int TID, int type, int id, int param) const {
    const Quest* definition = growthDefinition(TID);
    int wanted = 0;
    if (!definition) return 0;
    for (const ::Target& target : definition->Target)
        if (target.TargetType == type && target.TargetID == id && target.TargetParam == param) wanted = target.TargetNum;
    return wanted;
}

int CQuestManager::GetQuestCurrTargetNum(int /*TID*/, int type, int id, int param) const {
    return IntegerPart(GetTargetCompleteValue(type, id, param));
}

float CQuestManager::GetTargetCompleteValue(int type, int id, int param) const {
    TaskDataProvideModule* provider = tasks();
    return provider ? provider->GetPropertyValue(type, id, param) : 0;
}

bool CQuestManager::ClaimQuestPrize(int TID) {
    const Quest* definition = growthDefinition(TID);
    if (!definition || !GetQuest(TID) || !IsQuestFinish(TID)) return false;
    CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    for (const ::Prize& prize : definition->Prize) {
        if (storage && storage->isStorageWillFull(prize.PrizeID, prize.PrizeNum)) {
            CustomAlertLayer::GetsharedInstance()->MessageTitleType(
                CCLocalizedString::SharedIntance()->GetCCLocalizedString(kStorageFullAlert, ""), AlertTypeConfirm);
            return false;
        }
    }
    QuestNetModule::GetsharedInstance()->ClaimQuestPrize(TID);
    return true;
}

void CQuestManager::ClaimQuestPrizeFinish(bool success, int TID) {
    if (!success) {
        if (DoQuestView* screen = questScreen()) screen->Quest_Groth_StateUpdateboolState(TID, false);
        return;
    }
    RemoveQuest(TID);
    if (DoQuestView* screen = questScreen()) screen->Quest_Groth_StateUpdateboolState(TID, true);
    if (const Quest* definition = growthDefinition(TID)) {
        for (const ::Prize& prize : definition->Prize)
            SendPrize(prize.PrizeClass, prize.PrizeID, prize.PrizeNum);
    }
}

bool CQuestManager::QuestFinish(int TID, QuestStatus status) {
    const Quest* definition = growthDefinition(TID);
    PlayerQuest* record = GetQuest(TID);
    if (!definition || !record) return false;
    record->Target = definition->Target;
    record->Status = status;
    if (DoQuestView* screen = questScreen()) screen->UpdateQuest_GrothQuestStatusRewardStatus(TID, status);
    return true;
}

void CQuestManager::RemoveQuest(int TID) {
    auto found = std::find_if(m_QuestList.begin(), m_QuestList.end(),
                              [TID](const PlayerQuest* record) { return record->TID == TID; });
    if (found == m_QuestList.end()) return;
    m_QuestTypeList.clear();
    delete *found;
    m_QuestList.erase(found);
}

// --- lord quests ---

bool CQuestManager::IsMonarchQuestCanDo(int MID) const {
    const MonarchQuest* definition = lordDefinition(MID);
    if (!definition) return false;
    for (const PlayerMonarchQuest* record : m_MonarchQuestList)
        if (record->Status == MonarchQuestStatus_Running) return false;
    if (GetMonarchQuest(MID, MonarchQuestStatus_CoolDown)) return false;
    return GetTargetCompleteValue(0, kLordLevel, 0) >= static_cast<float>(definition->Level) &&
           GetTargetCompleteValue(0, kLordActionPoints, 0) >= static_cast<float>(definition->Action);
}

bool CQuestManager::DoMonarchQuest(int MID) {
    if (!IsMonarchQuestCanDo(MID)) return false;
    QuestNetModule::GetsharedInstance()->DoMonarchQuest(MID);
    return true;
}

void CQuestManager::DoMonarchQuestFinish(bool success, int MID) {
    if (success) {
        const MonarchQuest* definition = lordDefinition(MID);
        if (!definition) return;
        if (TaskDataProvideModule* provider = tasks()) provider->UseLordActionCount(definition->Action);
        PlayerMonarchQuest* record = GetMonarchQuest(MID, MonarchQuestStatus_CanDo);
        if (!record) record = GetMonarchQuest(MID, MonarchQuestStatus_Running);
        if (!record) record = GetMonarchQuest(MID, MonarchQuestStatus_CoolDown);
        if (record) {
            CCDate(gameNow()).to_str(record->StartTime, static_cast<int>(sizeof record->StartTime));
            record->SpeedupTime = 0;
            record->Status = MonarchQuestStatus_Running;
            AddMonarchTimeList(MID);
        }
    }
    if (DoQuestView* screen = questScreen()) screen->Quest_King_StateUpdateboolState(MID, success);
}

bool CQuestManager::MonarchQuestFinish(int MID, MonarchQuestStatus from, MonarchQuestStatus to) {
    const MonarchQuest* definition = lordDefinition(MID);
    PlayerMonarchQuest* record = GetMonarchQuest(MID, from);
    if (!definition || !record) return false;
    record->Status = to;
    if (from == MonarchQuestStatus_Running && to == MonarchQuestStatus_CoolDown) {
        for (const ::Prize& prize : definition->Prize)
            SendPrize(prize.PrizeClass, prize.PrizeID, prize.PrizeNum);
    }
    if (DoQuestView* screen = questScreen()) screen->UpdateQuest_KingQuestStatusRewardStatus(MID, to);
    return true;
}

bool CQuestManager::SpeedupMonarchQuest(int MID, int option, int moneyType) {
    if (!GetMonarchQuest(MID, MonarchQuestStatus_Running)) return false;
    QuestNetModule::GetsharedInstance()->SpeedupMonarchQuest_type_MoneyType(MID, option, moneyType);
    return true;
}

void CQuestManager::SpeedupMonarchQuestFinish(int MID, int seconds, float cost, int moneyType) {
    PlayerMonarchQuest* record = GetMonarchQuest(MID, MonarchQuestStatus_Running);
    if (!record) return;
    record->SpeedupTime = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(record->SpeedupTime) + seconds, std::numeric_limits<int>::min(),
                              std::numeric_limits<int>::max()));
    if (TaskDataProvideModule* provider = tasks()) provider->UseMoney(moneyType, IntegerPart(cost));
    if (DoQuestView* screen = questScreen()) screen->accelerayBack();
}

void CQuestManager::AddMonarchTimeList(int MID) {
    if (std::find(m_MonarchTimeList.begin(), m_MonarchTimeList.end(), MID) == m_MonarchTimeList.end())
        m_MonarchTimeList.push_back(MID);
}

bool CQuestManager::RemoveFromMonarchTimeList(int MID) {
    auto found = std::find(m_MonarchTimeList.begin(), m_MonarchTimeList.end(), MID);
    if (found == m_MonarchTimeList.end()) return false;
    m_MonarchTimeList.erase(found);
    return true;
}

int CQuestManager::GetCurrentRunMonarchQuest(int n) const {
    if (m_MonarchTimeList.empty()) return 0;
    const int last = static_cast<int>(m_MonarchTimeList.size()) - 1;
    return m_MonarchTimeList[static_cast<std::size_t>(std::clamp(n, 0, last))];
}

int CQuestManager::GetMonarchQuestTime(int MID) const {
    if (std::find(m_MonarchTimeList.begin(), m_MonarchTimeList.end(), MID) == m_MonarchTimeList.end()) return 0;
    const PlayerMonarchQuest* record = GetMonarchQuest(MID, MonarchQuestStatus_Running);
    const MonarchQuest* definition = lordDefinition(MID);
    if (!record || !definition) return 0;
    CCDate start;
    start.str_to_datetime(record->StartTime);
    const long long left = static_cast<long long>(definition->NeedTime) - (gameNow() - start.time()) -
                           static_cast<long long>(record->SpeedupTime);
    return static_cast<int>(std::clamp<long long>(left, 0, std::numeric_limits<int>::max()));
}

int CQuestManager::GetCurrentExecutableMonarchNum() const {
    return static_cast<int>(std::count_if(m_MonarchQuestList.begin(), m_MonarchQuestList.end(),
                                          [](const PlayerMonarchQuest* record) {
                                              return record->Status != MonarchQuestStatus_Unavailable;
                                          }));
}

bool CQuestManager::IsNeedRefreshMonarchQuest() const {
    CMonarchQuest* table = LocalDataManage::GetIntance()->GetMonarchQuestManager();
    if (!table) return false;
    const int level = IntegerPart(GetTargetCompleteValue(0, kLordLevel, 0));
    return GetCurrentExecutableMonarchNum() < table->GetCurrentLevelMonarchNum(level);
}

bool CQuestManager::IsBetweenDateTime(const CCDate& start, const CCDate& date, const CCDate& end) {
    return start <= date && date <= end;
}

bool CQuestManager::SendPrize(int prizeClass, int id, int amount) {
    engine::log("CQuestManager::SendPrize class=%d id=%d num=%d\n", prizeClass, id, amount);
    TaskDataProvideModule* provider = tasks();
    if (!provider) return true;
    switch (prizeClass) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 8:
        provider->HandlePrize(prizeClass, amount);
        break;
    case 4:
        provider->HandlePrize(4, id);
        break;
    default:
        provider->HandlePrize(id, amount);
        break;
    }
    return true;
}
