// The altar's advance tab: a main beast of star 4 or lower, then idle beasts of its kind as vice beasts whose
// combined weight (2^star each) must reach the main beast's; the tab previews the main beast one star up (free
// points, soldiers, talents) and the silver cost, and sends the advance. On "ADVANCE_PET_BACK" it plays the
// sound, the inheritance frames once and then the renewal frames in a loop until the next main pick. The pick
// list is found by its tag whenever it is needed (it removes itself on confirm); a destroyed tab stops observing,
// stops its animations and leaves the shown list without it. Rendering thread only.
#pragma once

#include <array>
#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSelectListView/PetSelectListView.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class DecoratedBox;
class PetSingleShowView;
namespace engine {
class Sprite;
}

class WarAdvanceView : public engine::Layer, public PetSelectListDelegate {
public:
    static constexpr int kMainStyle = 0x20001;
    static constexpr int kViceStyle = 0x10011;
    static constexpr int kShownStyle = 0x10011;
    static constexpr int kPreviewStyle = 0x110011;
    static constexpr int kMenuTag = 1000;
    static constexpr int kInheritorFrames = 9;
    static constexpr int kRefreshFrames = 30;
    static constexpr float kFrameSeconds = 0.2f;

    ENGINE_CREATE_FUNC(WarAdvanceView)
    WarAdvanceView();
    ~WarAdvanceView() override;
    bool init() override;
    void selectPetDataDid(std::vector<ObjectID> keys) override;

    void initView();
    void updateData();
    void pressBtnMainWar(engine::Object* sender = nullptr);
    void pressbtnMiddleWar(engine::Object* sender = nullptr);
    void pressBtnViceWar(engine::Object* sender = nullptr);
    void MoreMoney(engine::Object* sender = nullptr);
    void AdvanceSuccessBack(engine::Object* pet);
    void HideMainLabel(bool shown);
    void HideMinLabel(bool shown);
    void HideViceLabel(bool shown);
    void isNullPet(bool empty);
    void initMainData();
    void initMidData();
    void initViceData();
    void initAdvanceAnimation();
    void ShowAnimationAfter();
    void initNewPetAnimation();

    int getPickMode() const { return m_mode; }
    int getCost() const { return m_cost; }
    const ObjectID& getMainKey() const { return m_main; }
    const std::vector<ObjectID>& getViceKeys() const { return m_vice; }
    CCMenuItemButton* getMainButton() const { return m_mainButton; }
    CCMenuItemButton* getViceSlot() const { return m_viceSlot; }
    CCMenuItemButton* getAdvanceButton() const { return m_advanceButton; }
    CCLabelTTFAutoResize* getCostLabel() const { return m_costLabel; }
    CCLabelTTFAutoResize* getMiddleNumber() const { return m_number; }
    engine::Sprite* getQualityFrame() const { return m_quality; }
    engine::Sprite* getViceIcon() const { return m_icon; }
    engine::Sprite* getPlus() const { return m_plus; }
    // Side 0 the left ("before"), 1 the right ("after").
    PetSingleShowView* getShow(int side) const { return side ? m_afterShow : m_beforeShow; }
    engine::Sprite* getPlaceholder(int side) const { return side ? m_afterPlaceholder : m_beforePlaceholder; }
    CCLabelTTFAutoResize* getPointsValue(int side) const { return side ? m_afterPoints : m_beforePoints; }
    CCLabelTTFAutoResize* getSoldiersValue(int side) const { return side ? m_afterSoldiers : m_beforeSoldiers; }
    CCLabelTTFAutoResize* getTalentLine(int side, int line) const;
    CCLabelTTFAutoResize* getAfterCaption() const { return m_afterCaption; }
    engine::Sprite* getAnimationSprite(int which) const { return which ? m_renewal : m_inheritor; }
    DecoratedBox* getEmptyBox() const { return m_empty; }

private:
    void buildSide(int side);
    void showDetails(const std::vector<engine::Node*>& parts, bool shown);
    void stopRenewal();

    ObjectID m_main;
    ObjectID m_lastPicked;
    std::vector<ObjectID> m_vice;
    std::vector<int> m_talents;
    int m_mode = 0;
    int m_cost = 0;

    std::vector<engine::Node*> m_beforeDetails;
    std::vector<engine::Node*> m_afterDetails;
    PetSingleShowView* m_beforeShow = nullptr;
    PetSingleShowView* m_afterShow = nullptr;
    engine::Sprite* m_beforePlaceholder = nullptr;
    engine::Sprite* m_afterPlaceholder = nullptr;
    CCLabelTTFAutoResize* m_beforePoints = nullptr;
    CCLabelTTFAutoResize* m_afterPoints = nullptr;
    CCLabelTTFAutoResize* m_beforeSoldiers = nullptr;
    CCLabelTTFAutoResize* m_afterSoldiers = nullptr;
    std::array<CCLabelTTFAutoResize*, 2> m_beforeTalents{};
    std::array<CCLabelTTFAutoResize*, 2> m_afterTalents{};
    CCLabelTTFAutoResize* m_afterCaption = nullptr;
    CCMenuItemButton* m_mainButton = nullptr;
    CCMenuItemButton* m_viceSlot = nullptr;
    CCMenuItemButton* m_advanceButton = nullptr;
    engine::Sprite* m_plus = nullptr;
    engine::Sprite* m_quality = nullptr;
    engine::Sprite* m_icon = nullptr;
    CCLabelTTFAutoResize* m_number = nullptr;
    CCLabelTTFAutoResize* m_costLabel = nullptr;
    engine::Sprite* m_inheritor = nullptr;
    engine::Sprite* m_renewal = nullptr;
    DecoratedBox* m_empty = nullptr;
};
