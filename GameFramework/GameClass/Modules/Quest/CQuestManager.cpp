#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"

#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"

void CQuestManager::InitEventData() {
    m_EventDataLoading = true;
    QuestNetModule::GetsharedInstance()->GetEventList();
}

void CQuestManager::InitMonarchData() {
    m_MonarchDataLoading = true;
    QuestNetModule::GetsharedInstance()->GetMonarchQuestList();
}

void CQuestManager::InitQuestData() {
    m_QuestDataLoading = true;
    QuestNetModule::GetsharedInstance()->GetQuestList();
}
