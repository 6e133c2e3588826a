// The quest net module (command group 4109): one instance for the process; the city scene registers it with the socket
// manager. It handles no answer yet. Requests carry the own player id as target; the list requests have empty bodies.
#pragma once

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class QuestNetModule : public NetModuleBase {
public:
    // The module, created at the first call.
    static QuestNetModule* GetsharedInstance();
    static void DestroyInstance();

    // The event, growth and lord quest lists: 4109/1, 4109/3, 4109/5.
    void GetEventList();
    void GetQuestList();
    void GetMonarchQuestList();
    // A running lord quest's speed-up, 4109/16: int quest id, byte option, byte money type.
    void SpeedupMonarchQuest_type_MoneyType(int MID, int option, int moneyType);
};
