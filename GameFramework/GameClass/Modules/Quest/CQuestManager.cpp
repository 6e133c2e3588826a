/*
 * Keeps the player's lord-quest records and, separately, the ids of running quests, and passes
 * requests on to QuestNetModule. The two lists are changed by separate calls: clearing the records
 * leaves the ids in place. A countdown therefore needs both the listed id and a record with the
 * running status. Prizes go straight to the hub's task data module.
 */
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"

#include <algorithm>
#include <limits>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Quest/CMonarchQuest.h"
#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"

void CQuestManager::ClearData() {
    for (PlayerMonarchQuest* record : m_MonarchQuestList)
        delete record;
    m_MonarchQuestList.clear();
}

void CQuestManager::InitEventData() {
    m_EventDataLoading = true;
    QuestNetModule::GetsharedInstance()->GetEventList();
}

void CQuestManager::InitMonarchData() {
    m_MonarchDataLoading = true;
    // Frees the old records before new ones are asked for, so a pointer got from GetMonarchQuest
    // must not be kept across this call.
    ClearData();
    QuestNetModule::GetsharedInstance()->GetMonarchQuestList();
}

void CQuestManager::InitQuestData() {
    m_QuestDataLoading = true;
    QuestNetModule::GetsharedInstance()->GetQuestList();
}

bool CQuestManager::AddMonarchQuest(PlayerMonarchQuest* record) {
    if (!record) return false;
    m_MonarchQuestList.push_back(record);
    return true;
}

PlayerMonarchQuest* CQuestManager::GetMonarchQuest(int MID, MonarchQuestStatus status) const {
    for (PlayerMonarchQuest* record : m_MonarchQuestList)
        if (record->MID == MID && record->Status == status) return record;
    return nullptr;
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
    // With three ids, n = 7 gives the last and n = -1 the first. The empty check above keeps last
    // from being -1, an upper bound below the lower one, which clamp does not allow.
    return m_MonarchTimeList[static_cast<std::size_t>(std::clamp(n, 0, last))];
}

int CQuestManager::GetMonarchQuestTime(int MID) const {
    if (std::find(m_MonarchTimeList.begin(), m_MonarchTimeList.end(), MID) == m_MonarchTimeList.end()) return 0;
    const PlayerMonarchQuest* record = GetMonarchQuest(MID, MonarchQuestStatus_Running);
    CMonarchQuest* table = LocalDataManage::GetIntance()->GetMonarchQuestManager();
    const MonarchQuest* definition = table ? table->GetMonarchQuest(MID) : nullptr;
    if (!record || !definition) return 0;
    CCDate start;
    start.str_to_datetime(record->StartTime);
    const long now = GeneralDataManage::GetIntance()->GetCurGameTime()->time();
    // With NeedTime 600, a start 200 seconds ago and SpeedupTime 100, 300 seconds are left. The
    // clamp below turns an overdue quest into 0 and keeps the cast within int.
    const long long left = static_cast<long long>(definition->NeedTime) - (now - start.time()) -
                           static_cast<long long>(record->SpeedupTime);
    return static_cast<int>(std::clamp<long long>(left, 0, std::numeric_limits<int>::max()));
}

bool CQuestManager::SpeedupMonarchQuest(int MID, int option, int moneyType) {
    // Only the record's status decides here; the running id list is not consulted.
    if (!GetMonarchQuest(MID, MonarchQuestStatus_Running)) return false;
    QuestNetModule::GetsharedInstance()->SpeedupMonarchQuest_type_MoneyType(MID, option, moneyType);
    return true;
}

bool CQuestManager::SendPrize(int prizeClass, int prizeId, int prizeNum) {
    engine::log("SendPrize class:%d id:%d num:%d", prizeClass, prizeId, prizeNum);
    TaskDataProvideModule* purse = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    if (!purse) return true;
    // These classes ignore prizeId, and class 4 ignores prizeNum. In the last branch the id takes
    // the class's place: class 7, id 500, number 2 calls HandlePrize(500, 2).
    if ((prizeClass >= 0 && prizeClass <= 3) || prizeClass == 6 || prizeClass == 8)
        purse->HandlePrize(prizeClass, prizeNum);
    else if (prizeClass == 4)
        purse->HandlePrize(4, prizeId);
    else
        purse->HandlePrize(prizeId, prizeNum);
    return true;
}
