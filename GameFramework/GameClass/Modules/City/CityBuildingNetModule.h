// The city's net module, command group 4104: every change the player makes to the city (construction, upgrade,
// demolition, cancellation and speed-up of buildings, the city level, moves, research, wall defences, resource
// protection), the smithy's equipment offer and the Facebook account binding. One instance for the process; the
// city scene registers it with the socket manager.
//
// Requests carry group 4104, their action, the own player id as target id and tag 0; the body fields are written in
// the order of each operation's comment (byte, short, int, string as CommandMessage writes them). Unless a comment
// says otherwise a request starts the busy indicator, and its reply stops it at the end, whatever the outcome.
// Replies: a result byte first (1 success); a failure changes nothing in the model and shows a one-button alert
// (texts are CCLocalizedString keys). A success reply that is cut short (a field missing, or a count of ids above
// what the bytes left can hold) is logged ("CityBuildingNetModule: reply 4104/%d is cut short; it is ignored") and
// changes nothing in the model or on screen; the busy indicator is still stopped. Actions 1, 2, 33 and 80 to 82 of
// the group belong to other modules and are ignored here, as are other groups. Reply 67 reaches the module also
// through the scene-data module, which hands it on only while this module is not registered, so it is handled once.
// Rendering thread only.
#pragma once

#include <string>

#include "Framework/NetworkFramework/SocketConn/NetModuleBase.h"
#include "GameFramework/GameClass/Modules/City/SpeedUpType.h"

class CCBuildSceneModule;
class TechnicClass;
struct BuildStruct;

class CityBuildingNetModule : public NetModuleBase {
public:
    static constexpr unsigned short kCommand = 4104;

    // The module, created at the first call (InitData then runs).
    static CityBuildingNetModule* GetsharedInstance();
    static void DestroyInstance();
    // Whether the module exists and is among the socket manager's delegates.
    static bool IsRegistered();

    // Takes the city scene module of the scene-module manager (replies take the current one again).
    void InitData();
    void cmdHandle(CommandMessage* message) override;

    // --- buildings ---
    // 3: int player id, byte city index, byte build index, short building id; after the build-queue test, and only
    // with a record.
    void BuildBuilding(const BuildStruct* record);
    // 5: int player id, byte city index, byte build index; after the build-queue test.
    void UpgradeBuilding(const BuildStruct* record);
    // 7 (demolish) and 9 (cancel the running work): int player id, byte city index, byte build index.
    void BackoutBuilding(const BuildStruct* record);
    void CancelUpgrade(const BuildStruct* record);
    // 11: int player id, byte city index, byte build index, byte option, byte money kind (6 gold, 1 vouchers,
    // 0 silver). Nothing without a record.
    void SpeedUpBuilding(const BuildStruct* record, SpeedUpType option, int moneyKind);
    // 28: int player id.
    void MainCityUpgrade();
    // 85: int player id, byte city index, int source build index, int target build index.
    void MoveBuilding(int from, int to);
    // The OK answers of the two queue-full questions: the construction queue screen on the town hall, or the item
    // popup offering the queue items 22101 and 22106, each opened above every window open.
    void openCityHallOKPressed(engine::Object* sender = nullptr);
    void openUseItemOKPressed(engine::Object* sender);

    // --- research, wall defences, resource protection ---
    // 13: int player id, short technic id, short group key.
    void StudyTechnic(const TechnicClass* technic);
    // 16 and 22: int player id, byte option, byte money kind.
    void SpeedUpStudy(SpeedUpType option, int moneyKind);
    void SpeedUpBuildWallDefence(SpeedUpType option, int moneyKind);
    // 18 and 24: int player id.
    void CancelStudy();
    void CancelBuildWallDefence();
    // 20 (build) and 26 (demolish): int player id, short defence kind, int count.
    void BuildWallDefence(int kind, int count);
    void BackoutWallDefence(int kind, int count);
    // 53: short protected-amount property id (resource + 30), int new protected amount.
    void SendSafeResource(int propertyId, int amount);

    // --- smithy and account binding ---
    // 68 and 70: int 0. 72: int equipment id.
    void CTS_RequestEquipList();
    void CTS_RefreshEquip();
    void CTS_BuyEquipFromSmith(int equipId);
    // 34: empty; 36: the text as a string, an empty body without one. Neither starts the busy indicator.
    void RefreshSmithTime();
    void SmithDataRefresh(const char* text);
    // 64: empty. 66: string Facebook id, string Facebook name. 56: two strings.
    void CTS_RequestFriendFacebook();
    void CTS_BindFriendFacebook(const std::string& id, const std::string& name);
    void CTS_DeleteBindFacebook(const std::string& first, const std::string& second);

    // --- replies and pushes ---
    void BuildBuildingBack(CommandMessage* message);
    void UpgradeBuildingBack(CommandMessage* message);
    void BackoutBuildingBack(CommandMessage* message);
    void CancelUpgradeBack(CommandMessage* message);
    void SpeedUpBuildingBack(CommandMessage* message);
    void MainCityUpgradeBack(CommandMessage* message);
    void MoveBuildingBack(CommandMessage* message);
    void ServerAddResource(CommandMessage* message);
    void StudyTechnicBack(CommandMessage* message);
    void SpeedUpStudyBack(CommandMessage* message);
    void CancelStudyBack(CommandMessage* message);
    void BuildWallDefenceBack(CommandMessage* message);
    void SpeedUpBuildWallDefenceBack(CommandMessage* message);
    void CancelBuildWallDefenceBack(CommandMessage* message);
    void BackoutWallDefenceBack(CommandMessage* message);
    void SendSafeResourceBack(CommandMessage* message);
    void STC_RequestEquipList_Back(CommandMessage* message);
    void STC_RefreshEquip_Back(CommandMessage* message);
    void STC_BuyEquipFromSmithBack(CommandMessage* message);
    void RefreshSmithTimeBack(CommandMessage* message);
    void STC_FriendFaceBookID_Back(CommandMessage* message);
    void STC_BindFriendFacebook_Back(CommandMessage* message);
    void STC_DeleteBindFacebook_Back(CommandMessage* message);

private:
    // The queue slots (5014 plus the VIP's extra ones) against the running constructions; asks one of the two
    // queue-full questions and answers false when no slot is free.
    bool buildQueueFree();
    // The speed-up and cancel replies of research (kind 1) and wall defences (kind 2).
    void speedUpTimerBack(CommandMessage* message, int kind, const char* failure);
    void cancelTimerBack(CommandMessage* message, int kind, const char* failure);
    // The smithy time and the offer of replies 69 and 71; false, changing nothing, for a cut-short body.
    bool fillSmithOffer(CommandMessage* message);
    CCBuildSceneModule* sceneModule();

    CCBuildSceneModule* m_sceneModule = nullptr;
};
