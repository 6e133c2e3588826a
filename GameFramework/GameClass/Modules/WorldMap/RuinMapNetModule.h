// The net module of the ruins on the world map (command group 4125): one instance for the process; the world-map
// scene registers it with the socket manager. It asks for the ruin list (action 1), one ruin's state (5), the ruin
// event log (7) and sends an attack (9); the answers (request + 1) fill the ruin stores and tell the world map, the
// ruin side panel and, by the notification "REQURST_RUIN_EVENT_LIST_BACK", the ruin information tab.
//
// Requests carry tag 0 and the own id as target and start the busy indicator; every answer stops it first.
// Bodies are little-endian. Every answer is read whole before any of it is applied: after a count that its entries
// cannot fit in the bytes left, or a body cut short, a list, status or event-log answer stores nothing (the event
// log's notification is posted all the same) and an attack answer brings no troops home and shows no alert.
// Rendering thread only.
#pragma once

#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinPos.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinPosInfo.h"

class RuinMapNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4125;

    // The module, created at the first call.
    static RuinMapNetModule* GetSharedInstance();
    static void DestroyInstance();

    void cmdHandle(CommandMessage* message) override;

    // 4125/1, empty body.
    void CTS_RequestRuinList();
    // 4125/5: i32 ruinKey, ruinID, x, y.
    void CTS_RequestRuinStatus(RuinPos& pos);
    // 4125/7, empty body.
    void CTS_RequestRuinEventList();
    // 4125/9: i32 ruinKey, ruinID, x, y, ownerID, i16 n, n × (i32 class, i32 count). The troops leave home as they
    // are written (the wall garrison lowered to what stays home), before the server answers.
    void CTS_AttackRuin(RuinPosInfo& ruin, std::vector<Single>& army);

    // Appends `id` unless it is 0 or already there.
    static void insertPlayId(int id, std::vector<int>& ids);

private:
    void STC_RequestRuinListBack(CommandMessage* message);
    void STC_RequestRuinStatusBack(CommandMessage* message);
    void STC_RequestRuinEventListBack(CommandMessage* message);
    void STC_AttackRuinBack(CommandMessage* message);
};
