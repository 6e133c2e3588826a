#include "GameFramework/GameClass/Modules/Quest/QuestNetModule.h"

#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"

namespace {
QuestNetModule* g_module = nullptr;
}

QuestNetModule* QuestNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void QuestNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void QuestNetModule::GetEventList() {
    sendCommand(4109, 1, OwnPlayerTargetID());
}

void QuestNetModule::GetQuestList() {
    sendCommand(4109, 3, OwnPlayerTargetID());
}

void QuestNetModule::GetMonarchQuestList() {
    sendCommand(4109, 5, OwnPlayerTargetID());
}

void QuestNetModule::SpeedupMonarchQuest_type_MoneyType(int MID, int option, int moneyType) {
    sendCommand(4109, 16, OwnPlayerTargetID(), [&](CommandMessage& body) {
        body.WriteInt(MID);
        body.WriteByte(static_cast<char>(option));
        body.WriteByte(static_cast<char>(moneyType));
    });
}
