// The expedition window (screen tag 8, z-order 2): four tabs (set-up, dispatched armies, wars, alliance support
// requests), the expedition's target and type, and the request that sends the march. Opened from the city's
// bottom bar or for a liveness task; at creation it asks for the own marches (4110/16), shows a remembered
// monster target and reads the shared data (action points, march count and limit, the alliance record and its
// support requests, waiting as the alliance cache's delegate when they are not cached). The military answers
// refresh it (RefreshView: every troop choice back to 0); its destructor hands the monster target to the
// military module for the next window. A monster without a configuration record or "Monster.plist" entry is
// no target: the target stays blank and nothing is sent for it. On closing it withdraws from the alliance cache
// and the profile queue where it (or one of its tabs or rows) is still their delegate. Touch: swallows
// everything at -128. Rendering thread only.
#pragma once

#include <vector>

#include "Framework/NetworkFramework/SocketConn/ViewShowRefreshDelegate.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/ATroopDispatch.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/LivenessTaskID.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

class CArmyDataClass;
class CCMenuItemButton;
class ExpAlliance;
class ExpBattling;
class ExpOnExpedition;
class ExpOptionLayer;

class ExpeditionLayer : public BuildingScreenLayer,
                        public ViewShowRefreshDelegate,
                        public PlayerInfoQueueInitDelegate,
                        public AllianceManagerProtocol {
public:
    static constexpr int kTabCount = 4;
    static constexpr const char* kSwordSound = "Sound_Android/sword.ogg";

    ExpeditionLayer() = default;
    ~ExpeditionLayer() override;
    ENGINE_CREATE_FUNC(ExpeditionLayer)
    bool init() override;

    // Targets, as the lists hand them over.
    void setCurrentArmyID(int armyId) { m_armyId = armyId; }
    void setArmyInfo();
    void setEnemyInfo(int playerId, int travelSeconds);
    void setHelpPlayerID(int playerId, int travelSeconds);
    void clearTarget();
    void switchToTab1();
    void switchToTab4();

    // Sending, after the set-up tab's checks.
    bool checkArmy() const;
    void expedition();

    void RefreshView() override;
    virtual void expeditionSuccess();
    void Update();

    virtual LivenessTaskID getFromActivityView() const { return m_task; }
    virtual void setFromActivityView(LivenessTaskID task) { m_task = task; }
    void openFromActivityView();

    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& /*map*/) override {}
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;

    void tabButtonCallBack(engine::Object* sender);
    void tabButtonCallBackFirstTime(engine::Object* sender);
    // The end of the slide out: the window leaves the scene and withdraws from the caches it waited on.
    void closeButtonCallBack() override;
    void onExit() override;

    // What the set-up tab and the tests read.
    int getExpeditionType() const { return m_type; }
    void setExpeditionType(int type) { m_type = type; }
    int getCurrentArmyID() const { return m_armyId; }
    int getTargetPlayerID() const { return m_targetPlayer; }
    int getTravelTime() const { return m_travelTime; }
    int getActionPoints() const { return m_actionPoints; }
    void setActionPoints(int points) { m_actionPoints = points; }
    int getActionCost() const { return m_actionCost; }
    int getMarchCount() const { return m_marchCount; }
    int getMarchLimit() const { return m_marchLimit; }
    ExpOptionLayer* getOptionLayer() const { return m_option; }
    ExpOnExpedition* getOnExpeditionLayer() const { return m_onExpedition; }
    ExpBattling* getBattlingLayer() const { return m_battling; }
    ExpAlliance* getAllianceLayer() const { return m_alliance; }
    engine::Node* getShownTab() const { return m_shown; }
    CCMenuItemButton* getTabButton(int i) const { return i >= 0 && i < kTabCount ? m_tabs[i] : nullptr; }
    const std::vector<int>& getSupportRequesterIDs() const { return m_requesters; }
    CArmyDataClass* getArmyRecord() const { return m_armyRecord; }

private:
    void initData();
    void initView();
    void switchToTabByIndex(int index);
    void showOnExpeditionLayer();
    void showBattlingLayer();
    void showAllianceLayer();
    void refreshExpeditionList();
    void refreshAlreadyList();
    void reCallCampainerSuccess();
    void cancelAlreadySuccess();
    void loadPlayerInfoSuccess();
    void InitPlayerInfo();
    void GetAInfo();
    void GetDispatchInfo();
    void STC_GetAInfoSuccess();
    void STC_GetDispathSuccess();
    void resetButtons();
    void readMarches();
    // Shows the target's name and "路程时间:hh:mm:ss".
    void showTarget(const std::string& name, int seconds);
    // Becomes profile-queue instance 1's delegate and asks for the ids, with the busy indicator.
    void requestProfiles(const std::vector<int>& ids);
    void withdraw();

    int m_actionPoints = 0;
    int m_actionCost = 1;
    int m_marchCount = 0;
    int m_marchLimit = 0;
    int m_type = 0;
    int m_armyId = 0;
    LivenessTaskID m_task = LivenessTask_None;
    CCMenuItemButton* m_tabs[kTabCount] = {};
    ExpOptionLayer* m_option = nullptr;
    ExpOnExpedition* m_onExpedition = nullptr;
    ExpBattling* m_battling = nullptr;
    ExpAlliance* m_alliance = nullptr;
    int m_targetPlayer = 0;
    int m_travelTime = 0;
    CArmyDataClass* m_armyRecord = nullptr;
    std::vector<int> m_requesters;
    AllianceInfo m_allianceInfo;
    std::vector<ATroopDispatch> m_dispatches;
    engine::Node* m_shown = nullptr;
};
