// Another player's profile popup (screen tag 38): head, VIP badge and talent, id, name, alliance, level,
// civility, status, castle level, coordinates and the march time to him, with the war, favourite and farm
// buttons. The profile comes from the profile cache and is asked for (profile queue 1) when missing; the
// alliance line from the alliance cache; war and favourites go through the military module. Modal at -130.
// Every opener reuses the popup shown under tag 38 and gives it the player with SetPlayerID. The farm button
// closes the friends and duel windows, or in the farm news mode (6, which no opener sets today) the farm news.
//
// The popup waits in three single-listener slots (profile queue 1, the alliance cache's pending observer, the
// military module's view delegate); whatever way it leaves the scene, onExit clears each one still holding it,
// so no answer reaches a closed popup.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefreshDelegate.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;
struct PlayerInfo;

class FriendInfoLayer : public engine::Layer,
                        public PlayerInfoQueueInitDelegate,
                        public AllianceManagerProtocol,
                        public ViewShowRefreshDelegate {
public:
    static constexpr int kTouchPriority = -130;
    static constexpr int kRowCount = 9;
    static constexpr int kFavouriteLimit = 50;
    // The mode in which the farm button closes the farm news table instead of the friends and duel windows.
    static constexpr int kFarmNewsMode = 6;

    // The value labels, in the order of the layout rows.
    enum Value : int { kID, kName, kAlliance, kLevel, kCivility, kStatus, kCastleLevel, kCoordinates, kMarchTime };

    ENGINE_CREATE_FUNC(FriendInfoLayer)
    // Also withdraws: a popup removed before it entered a running scene never sees onExit.
    ~FriendInfoLayer() override;
    bool init() override;
    void initView();

    void SetPlayerID(int playerId);
    int GetPlayerID() const { return m_shownPlayerID; }
    void setData();
    void BattleStateCheck();
    void SetAllianceName(int playerId);
    void GetAInfo();
    void STC_GetAInfo(AllianceMessageMap& map);
    void STC_GetABasicInfoOfTDPlayer(AllianceMessageMap& map);
    void SetInfoMode(int mode);
    // While the popup is active: the status and buttons again, and the whole fill again.
    void STC_BtnBattleBack();
    void STC_PlayerInfoBack();

    void pressBTNWar(engine::Object* sender = nullptr);
    void pressBTNFavorites(engine::Object* sender = nullptr);
    void pressBTNFarm(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);

    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void PlayerInfoQueueInitError(std::vector<int> ids) override;
    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;
    void RefreshView() override;

    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    CCMenuItemButton* getWarButton() const { return m_warButton; }
    CCMenuItemButton* getFavoriteButton() const { return m_favoriteButton; }
    CCMenuItemButton* getFarmButton() const { return m_farmButton; }
    CCLabelTTFAutoResize* getValueLabel(Value row) const { return m_valueLabels[row]; }
    engine::Sprite* getHeadSprite() const { return m_headSprite; }
    engine::Sprite* getVipBadge() const { return m_vipBadge; }
    engine::Sprite* getTalentIcon() const { return m_talentIcon; }

private:
    // The shown player's cached profile, or null.
    const PlayerInfo* shownProfile() const;
    void setHead(const std::string& frame);
    // Withdraws from each slot that still holds the popup.
    void withdraw();

    CCMenuItemButton* m_warButton = nullptr;
    CCMenuItemButton* m_favoriteButton = nullptr;
    CCMenuItemButton* m_farmButton = nullptr;
    CCLabelTTFAutoResize* m_captionLabels[kRowCount] = {};
    CCLabelTTFAutoResize* m_valueLabels[kRowCount] = {};
    engine::Sprite* m_headSprite = nullptr;
    engine::Sprite* m_vipBadge = nullptr;
    engine::Sprite* m_talentIcon = nullptr;
    int m_shownPlayerID = 0;
    int m_infoMode = 0;
    bool m_activeFlag = true;
    bool m_allianceAsked = false;
};
