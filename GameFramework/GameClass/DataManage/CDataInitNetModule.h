// The net module that fetches a scene's state when the controller asks for one, counts the answers still
// outstanding and, when none is left, tells its delegate (the controller) that the state has arrived. It is
// registered with the socket manager only while a scene request is under way.
//
// Requests (tag 0, the own player id as target): farm 4103/1 [int32 the farm owner's id (the request hub's
// player), int32 own id]; city 4104/1 [int32 own id]; profiles 4114/20 [int32 1, int32 player id].
//   farm (1): the farm request, and the owner's profile unless the own profile cache holds it (2 answers then);
//   city (2): logs "==========请求主城场景初始化", the city and own-profile requests (2 answers) and the pets;
//   world map (3): nothing is sent: the world-map data is reset and success comes on the first 1/15 s timer tick
//   at which more than one second has passed.
// Success of a city request also asks for the alliance and the friend list, registers the friend and more-money
// net modules and lets the more-money data build its recharge list; answers counted after the success take the
// count below zero and report nothing more.
//
// Answers (cmdHandle logs "DataInitNetModule 指令类型 cmd =%0x\n" with the group), each counting one outstanding
// answer done but the profiles (only while a profile is pending) and the new character:
//   4103/2 the farm, into the request hub's farm data (crop key and level carry over from soil to soil: 12014
//          and 1 at first, an empty soil sets the key back to 12014); the game time goes to the own hub;
//   4104/2 the city snapshot, into the own hub whatever hub the request is for (sections A to I below);
//   4114/21 profiles into the own profile cache (not read for a world-map request); the own profile takes city
//          properties 5025, 5026 and 5020 for its wire fields 13, 14 and 12, and its name becomes lord text 5314;
//   4113/6 world positions into the own profile cache;
//   4114/4 the new character (result 1: name, camp, icon, x, y; any other result: the alert "创建角色出错,请重试"
//          and the busy indicator stops, the delegate is not told);
//   4104/67 goes to the city module's account-binding answer while the city module is not registered itself
//          (it then handles the answer, so it is handled once).
// City snapshot: A city (times, buildings per city, researches, work timers, properties; 5230 = 1 and 5232 = 1
// raise the badges 10002 and 10009, 5233 to 5236 go to the pet manager), B lord (properties, name, worn
// equipment with gems), C storage (goods, equipment), D timed effects, E troops (home and wall counts of the arms
// classes 5102 to 5106, properties), F trade run (none for a stop count of 0), G the smithy's date, and, only when
// bytes remain, H the sell lock and I the extra storage places.
// Every answer is read whole before any of it is stored: a count larger than the bytes left can hold at the
// smallest size of one entry, a negative count, or a field read past the end makes the answer a cut one, which is
// logged ("CDataInitNetModule: the <answer> answer <group>/<action> is cut short; nothing is applied") and stores
// nothing, so a hostile count can neither spin the rendering thread nor fill the stores with error values. A cut
// farm, profile or position answer still counts as the answer that came, so the request ends as it would; a cut
// city snapshot fails the request (the delegate's GameDataInitError, the busy indicator left to its time-out),
// as the city hub was emptied for it; a cut creation answer is taken as a refusal. Each Init section reader,
// called alone, reads its section and applies it only when it was read whole.
// Rendering thread only.
#pragma once

#include "Engine/Node.h"
#include "Framework/NetworkFramework/SocketConn/CmdHandleDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameClass/Modules/Friend/FriendDataManageDelegate.h"

class CommandMessage;
class GameDataInitDelegate;
class GeneralDataManage;

class CDataInitNetModule : public engine::Node,
                           public AllianceManagerProtocol,
                           public FriendDataManageDelegate,
                           public CmdHandleDelegate {
public:
    static CDataInitNetModule* GetSharedInstance();
    // Destroys the module (it leaves the socket manager at once).
    static void DestroyInstance();
    static bool HasSharedInstance();

    ~CDataInitNetModule() override;
    void IntoDealNetCommand() override;
    void LeaveNetCommand() override;
    void cmdHandle(CommandMessage* message) override;
    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;
    void AddFriendBack(unsigned char result) override;
    void DelFriendBack(unsigned char result) override;
    void LoadFriendListBack(unsigned char result) override;
    void ValidateFriendBack(unsigned char result) override;
    void LoadNeighborsListBack(unsigned char result) override;
    void LoadEnemyListBack(unsigned char result) override;
    void DelEnemyBack(unsigned char result) override;

    void SetGameDataInitDelegate(GameDataInitDelegate* delegate) { m_delegate = delegate; }
    void SetGeneralDataManage(GeneralDataManage* hub) { m_hub = hub; }
    void SetRequestType(int type) { m_requestType = type; }
    int GetRequestType() const { return m_requestType; }
    int GetOutstandingCount() const { return m_outstanding; }
    bool IsProfilePending() const { return m_profilePending; }

    void BeginRequestInfo();
    // One outstanding answer done; success when the count reaches exactly 0.
    void CheckRequestInfo();
    void informDelegateSuccess();
    void informDelegateFailed();
    void informDelegateCreatePlayerComplete();
    void updateTimer(float dt);

    void RequestFarmData();
    void RequestCitySceneData();
    void RequestPlayerInfo(int playerId);
    void RequestAllianceInfo();
    void RequestFriendList();

    // The answers.
    void RequestFarmDataBack(CommandMessage* message);
    // True when the snapshot was read whole and applied; false, logged, with nothing applied, when it was cut.
    bool RequestCitySceneDataBack(CommandMessage* message);
    void RequestPlayerInfoBack(CommandMessage* message);
    void RequestPlayerWorldPosBack(CommandMessage* message);
    void CreatePlayerInfoBack(CommandMessage* message);
    // The sections of the city snapshot, in reading order, each going on where the one before stopped; each
    // applies its section when it read it whole (the snapshot answer reads all of them before applying any).
    void InitBuildSceneData(CommandMessage* message);
    void InitLordInfoData(CommandMessage* message);
    void InitStorageInfoData(CommandMessage* message);
    void InitPropertyTimerData(CommandMessage* message);
    void InitMilitaryData(CommandMessage* message);
    void InitBusinessData(CommandMessage* message);
    void InitUpdateData(CommandMessage* message);
    void InitSellPassword(CommandMessage* message);
    void InitExStorageCount(CommandMessage* message);

private:
    CDataInitNetModule() = default;

    float m_worldTimer = 0;
    GameDataInitDelegate* m_delegate = nullptr;
    GeneralDataManage* m_hub = nullptr;
    int m_requestType = 0;
    int m_outstanding = 0;
    bool m_profilePending = false;
};
