// The farm's net module, command group 4103: the money tree, the soils and the farm news. One instance for the
// process; the farm scene registers it with the socket manager. Actions 1 and 2 (the farm snapshot) belong to the
// scene-data module and are ignored here, as are other groups and unknown actions.
//
// Requests carry group 4103, their action, the own player id as target id and tag 0; bodies are written in the
// order of each comment. "owner" is the player whose farm is shown (the farm module's hub), "own" the player.
// Answers hand their results to the farm module (setFarmPointer), the farm data or the farm screen (tag 40).
// Two failure forms: the answers 4, 6 and 16 carry a result byte then, on failure, an error byte; 8, 12, 14 and 18
// carry the error code in the result byte. A harvest-all, steal-all or news answer is read whole before any of it
// is applied: one cut short (a field missing, or fewer soils, events or amounts than it announces) is logged and
// applies nothing; harvest-all and steal-all still stop the busy indicator, news tell the farm screen the loading
// failed. Rendering thread only.
#pragma once

#include <vector>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"

class CFarmModule;
struct FarmStruct;

class FarmNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4103;

    // The module, created at the first call.
    static FarmNetModule* GetsharedInstance();
    static void DestroyInstance();

    void setFarmPointer(CFarmModule* module) { m_farm = module; }
    // Unbinds the farm module from the existing net module, if any (making none).
    static void forgetFarmPointer(const CFarmModule* module);
    CFarmModule* getFarmPointer() const { return m_farm; }
    void cmdHandle(CommandMessage* message) override;

    // 3: int owner, int own (no busy indicator).
    void FarmTree_PourWater();
    // 5: int own.
    void FarmTree_Harvest();
    // 7: int own, short soil, short crop key, byte level; the busy indicator starts. Nothing without a record.
    void FarmSoil_Plant(const FarmStruct* record);
    // Keeps the soil and asks "确定要拆除当前资源建筑?" (OK and Cancel); OK runs PlayerBreakGround.
    void FarmSoil_BreakGround(int soilId);
    // The soil's status (when the farm module has one) is selected and shows its operation bar; then 9: int own,
    // short soil. Nothing is sent (a log line says so) when an answer emptied the soil asked about meanwhile.
    void PlayerBreakGround(engine::Object* sender = nullptr);
    int GetPendingPloughSoil() const { return m_ploughSoil; }
    // 11: int own, short soil.
    void FarmSoil_Harvest(int soilId);
    // 13: int own; the busy indicator starts.
    void FarmSoil_HarvestAllSoil();
    // 15: int owner, int own, short soil.
    void FarmSoil_Steal(int soilId);
    // 17: int owner, int own; the busy indicator starts.
    void FarmSoil_StealAll();
    // 19: int owner, int own.
    void RequestFarmEventData();
    // 21: int own.
    void ClearFarmEvent();

private:
    int ownerId() const;
    void pourWaterBack(CommandMessage* message);
    void harvestTreeBack(CommandMessage* message);
    void plantBack(CommandMessage* message);
    void ploughBack(CommandMessage* message);
    void harvestBack(CommandMessage* message);
    void harvestAllBack(CommandMessage* message);
    void stealBack(CommandMessage* message);
    void stealAllBack(CommandMessage* message);
    void eventsBack(CommandMessage* message);
    void clearEventsBack(CommandMessage* message);
    void soilRipe(CommandMessage* message);
    void treeRipe(CommandMessage* message);

    CFarmModule* m_farm = nullptr;
    int m_ploughSoil = 0;
};
