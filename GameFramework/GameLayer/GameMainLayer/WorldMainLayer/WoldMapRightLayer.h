// The player panel at the right edge of the world-map HUD: the cell last touched or jumped to, the owner of the
// city there (lord, level, alliance, castle, civilisation, VIP badge, state) or an empty or reserved site, and the
// actions that suit it: declare war, ask for friendship, visit a farm, move the own city, bookmark, spy. Each action
// is checked against the local state (a refusal shows a one-button alert and sends nothing) and handed to the
// module that sends it. PlayerInfoUpdate slides the panel in (0.6 s), the close button slides it out; a slide
// already done or running is not started again.
//
// The panel waits on three sources and withdraws from each when it leaves the scene, wherever they still point at
// it: the immediate profile queue (an uncached player shown), the friend manager (a friend request) and the
// alliance cache (an alliance name pending). Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameClass/Modules/Friend/FriendDataManageDelegate.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
struct PlayerInfo;
namespace engine {
class Sprite;
}

class WoldMapRightLayer : public engine::Layer,
                          public PlayerInfoQueueInitDelegate,
                          public FriendDataManageDelegate,
                          public AllianceManagerProtocol {
public:
    static constexpr float kWidth = 180;
    static constexpr float kHeight = 320;
    static constexpr float kSlideSeconds = 0.6f;

    ENGINE_CREATE_FUNC(WoldMapRightLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shows cell (x, y) and the player on it (0: nobody) and slides the panel in.
    void PlayerInfoUpdate(int playerId, int x, int y);
    // Shows the current player and cell again.
    void loadPlayerInfoSuccess();
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;

    void appear();
    void disappear();
    virtual bool getIsShow() const { return mShown; }
    int GetCellx() const { return mCellX; }
    int GetCelly() const { return mCellY; }
    int getPlayerID() const { return mPlayerID; }

    // ---- buttons ----
    void closeButtonCallBack(engine::Object* sender);
    void BtnBattlePressed(engine::Object* sender);
    void BtnFriednPressed(engine::Object* sender);
    void AddFriend(int playerId);
    void BtnFarmPressed(engine::Object* sender);
    void BtnFriendFarmPressed(engine::Object* sender);
    void BtnMoveCityPressed(engine::Object* sender);
    void BtnCollectPressed(engine::Object* sender);
    void BtnCheckPressed(engine::Object* sender);

    // The parts, for their owners and the tests.
    enum Button : int { kBattle, kFriend, kFarm, kFriendFarm, kMoveCity, kCollect, kCheck, kButtons };
    enum Value : int { kId, kCoordinates, kLord, kLevel, kAlliance, kState, kCastle, kCivilisation, kValues };
    CCMenuItemButton* getButton(Button which) const { return mButtons[which]; }
    CCLabelTTFAutoResize* getValueLabel(Value which) const { return mValues[which]; }
    engine::Sprite* getHeadSprite() const { return mHead; }
    engine::Sprite* getVipSprite() const { return mVip; }
    engine::Sprite* getBackground() const { return mBackground; }

private:
    void DefaultInfo();
    void showButtons(std::initializer_list<Button> shown);
    void BattleStateCheck(int playerId, const PlayerInfo& profile);
    void SetAllianceName(int playerId);
    void GetAInfo();
    void askOtherAlliance();
    void showVip(const PlayerInfo& profile);
    void becomeAllianceDelegate();

    bool mShown = false;
    int mCellX = 0;
    int mCellY = 0;
    int mPlayerID = 0;
    engine::Sprite* mBackground = nullptr;
    engine::Sprite* mHead = nullptr;
    engine::Sprite* mVip = nullptr; // made on first use
    CCMenuItemButton* mButtons[kButtons] = {};
    CCLabelTTFAutoResize* mValues[kValues] = {};
};
