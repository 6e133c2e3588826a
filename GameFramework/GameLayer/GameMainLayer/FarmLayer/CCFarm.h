// The farm screen (screen tag 40, z-order 1 in the farm scene): the layer over the farm map that shows the farm
// owner's head picture and name, the free population on the own farm, and the buttons that choose what a tap on
// a soil does (view, plant, plough, harvest), harvest everything, toggle the progress bars, refresh the farm and
// leave it. It holds no farm rules: a button sets the operation status of the farm scene module, which reads the
// taps on the map.
//
// The screen is 480 × 320 design units, anchored at its centre in the middle of the window; D, the margin by
// which the window is wider on each side, places the left column and the seed indicator against the window's
// edges. On a friend's farm the screen opens in steal (harvest) mode with refresh, build and demolish hidden and
// the my-farm button in the refresh button's place.
//
// Until their panels exist it records the calls the farm module and protocol make on it: the warning bubbles,
// the plant information asked for, the news loads and clears, and whether a panel covers the map.
#pragma once

#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/Modules/Farm/FarmStruct.h"

namespace engine {
class Sprite;
}
class CCFarmBtn;
class CCLabelTTFAutoResize;
class CFarmModule;
class AlertUserInfo;
class FriendListLayer;
class PlantInfoView;
class ccFarmInfo;
class ccScrollBuild;
class ccSelectBuild;

class CCFarm : public engine::Layer {
public:
    struct Warning {
        std::string text;
        engine::Point point;
    };
    struct PlantInfo {
        FarmStruct record;
        engine::Point point;
    };

    // Button tags.
    enum Button : int {
        kView = 0,
        kBuild = 1,
        kDemolish = 2,
        kHarvest = 3,
        kHarvestAll = 4,
        kBackCity = 5,
        kRefresh = 6,
        kNews = 7,
        kFriends = 8,
        kProgress = 9,
        kMyFarm = 10,
        kButtonCount = 10,
    };
    static constexpr float kWidth = 480;
    static constexpr float kHeight = 320;
    static constexpr int kOwnHead = 127;

    ENGINE_CREATE_FUNC(CCFarm)
    bool init() override;

    void switchToSelfFarm();
    void switchToFriendFarm();
    bool isFriendFarm() const { return !m_ownFarm; }

    void btnCallBack(engine::Object* sender);
    // The view button highlighted and drawn selected, view mode; the previous highlight is not undrawn.
    void resetSelectState();
    // The seed picker slides in to (240, 160), or out to (240, 0) and is hidden when the slide ends.
    void showBuild();
    void hideBuild();
    void delayHideBuildScroll();
    void showBuildSelect();
    void hideBuildSelect();
    void setBuildSelect(const BuildKey& key);
    void setSeedID(const BuildKey* key);
    void backCity();
    void setPlayerHead(int head);
    // The once-a-second step: corrects the free population on the own farm. Called by the layer manager; the
    // engine's update(dt) stays beside it.
    using engine::Layer::update;
    void update();

    int getAllianceAdd() const { return m_allianceAdd; }
    bool returnProgressBool() const { return m_progressShown; }
    int returnFarmPlayerID() const { return m_ownerId; }
    int GetOperateStatus() const { return m_operateStatus; }
    int GetFreePopulation() const { return m_freePopulation; }

    CCFarmBtn* GetButton(int tag) const;
    CCFarmBtn* GetHighlightedButton() const { return m_highlighted; }
    ccSelectBuild* GetSeedIndicator() const { return m_seedIndicator; }
    ccScrollBuild* GetSeedPicker() const { return m_seedPicker; }
    CCLabelTTFAutoResize* GetNameLabel() const { return m_nameLabel; }
    CCLabelTTFAutoResize* GetFreePopulationLabel() const { return m_freeLabel; }
    engine::Sprite* GetHeadSprite() const { return m_head; }

    // The warning bubble and the plant popup, made on first need and added to the scene at z 99; each is
    // forgotten when it has closed, so the next request makes a new one. Both calls are also recorded.
    void setWarningInfo(const char* text, const engine::Point& point);
    void setPlantLabText(const FarmStruct* record, const engine::Point& point);
    void forgetPlantInfo(const PlantInfoView* view);
    void forgetWarning(const AlertUserInfo* bubble);
    PlantInfoView* GetPlantInfoView() const { return m_plantInfo; }
    AlertUserInfo* GetWarningBubble() const { return m_warning; }
    // Forwarded to the news window while it is open (and counted).
    void loadFarmDataSuccess();
    void loadFarmDataFailed();
    void STC_ClearFarmEvent();
    // Removes the news window from the scene and forgets it.
    void closeFarmInfo();
    ccFarmInfo* GetNewsPanel() const { return m_newsPanel; }
    // True while the seed picker is in or the friends panel is shown: the map then neither scrolls nor taps.
    bool GetIsFriendsLayerShow() const;
    // The friends panel: made on the first press of the friends button, then slid in and out.
    void pressBTNFriend();
    // A friend was chosen in the panel: stores the panel's page, slides it out and visits the friend's farm
    // when the friend's profile is cached.
    void pressFriendList(engine::Object* sender = nullptr);
    // The send list of the friends has arrived: the panel's list is rebuilt as a send list.
    virtual void STC_laodSendFriendBack();
    FriendListLayer* GetFriendsPanel() const { return m_friendsPanel; }

    const std::vector<Warning>& GetWarnings() const { return m_warnings; }
    const std::vector<PlantInfo>& GetPlantInfos() const { return m_plantInfos; }
    int GetLoadSuccessCount() const { return m_loadSuccesses; }
    int GetLoadFailureCount() const { return m_loadFailures; }
    int GetEventClearCount() const { return m_eventClears; }

private:
    void buildHeader();
    void buildButtons();
    void setOperateStatus(int status);
    void highlight(int tag);
    void readPopulation(int& total, int& used) const;
    void showFreePopulation();
    float margin() const;
    void storeFriendsPage() const;

    engine::Sprite* m_head = nullptr;
    CCLabelTTFAutoResize* m_nameLabel = nullptr;
    CCLabelTTFAutoResize* m_freeLabel = nullptr;
    CCFarmBtn* m_buttons[kButtonCount] = {};
    CCFarmBtn* m_highlighted = nullptr;
    CCFarmBtn* m_myFarm = nullptr;
    bool m_progressShown = true;
    ccScrollBuild* m_seedPicker = nullptr;
    ccSelectBuild* m_seedIndicator = nullptr;
    bool m_ownFarm = true;
    ccFarmInfo* m_newsPanel = nullptr;
    FriendListLayer* m_friendsPanel = nullptr;
    int m_allianceAdd = 0;
    int m_operateStatus = 0;
    CFarmModule* m_farmModule = nullptr;
    int m_ownerId = 0;
    int m_totalPopulation = 0;
    int m_usedPopulation = 0;
    int m_freePopulation = 0;
    PlantInfoView* m_plantInfo = nullptr;
    AlertUserInfo* m_warning = nullptr;

    std::vector<Warning> m_warnings;
    std::vector<PlantInfo> m_plantInfos;
    int m_loadSuccesses = 0;
    int m_loadFailures = 0;
    int m_eventClears = 0;
};
