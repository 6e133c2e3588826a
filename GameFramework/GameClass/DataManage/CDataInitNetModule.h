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
// Answers (cmdHandle logs "DataInitNetModule 指令类型 cmd =%0x\n" with the group): 4104/67 goes to the city
// module's account-binding answer.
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

private:
    CDataInitNetModule() = default;

    float m_worldTimer = 0;
    GameDataInitDelegate* m_delegate = nullptr;
    GeneralDataManage* m_hub = nullptr;
    int m_requestType = 0;
    int m_outstanding = 0;
    bool m_profilePending = false;
};
