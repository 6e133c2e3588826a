// The modal list in which the player picks war beasts (UI tag 82, z 2): one beast (a main beast, an appointment)
// or several material beasts whose combined one-star worth must reach a requirement. It shows the beasts in a pet
// grid, collects the picked keys as the grid reports selections and checks, and hands them to its delegate when
// the select button is pressed; then it slides out and closes. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CPetData;
namespace engine {
class Sprite;
}

class PetSelectListDelegate {
public:
    virtual ~PetSelectListDelegate() = default;
    virtual void selectPetDataDid(std::vector<ObjectID>) {}
};

class PetSelectListView : public engine::Layer, public PetScrollViewDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kPickOneStyle = 0x20001;
    static constexpr int kCheckMax = 999;

    ENGINE_CREATE_FUNC(PetSelectListView)
    ~PetSelectListView() override;
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    void registerWithTouchDispatcher() override;
    void selectedSingleData(PetIconSingleInfo& info, int position) override;
    void checkSingleData(PetIconSingleInfo& info, int position) override;
    void uncheckSingleData(PetIconSingleInfo& info, int position) override;
    virtual PetSelectListDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(PetSelectListDelegate* delegate) { m_delegate = delegate; }

    void initView();
    void setSingleStyle(int style) { m_style = style; }
    void initDate(std::vector<CPetData*> pets);
    void RefreshPetList();
    void ShowEvolutionWithPetStar(int stars);
    void HideAllView(bool empty);
    void closeButtonPressed(engine::Object* sender);
    void closeButtonCallBack();
    void btnSelectPress(engine::Object* sender);

    const std::vector<ObjectID>& getPickedKeys() const { return m_picked; }
    PetScrollView* getGrid() const { return m_grid; }
    CCMenuItemButton* getSelectButton() const { return m_select; }
    CCMenuItemButton* getCloseButton() const { return m_close; }
    engine::Sprite* getLogo() const { return m_logo; }
    CCLabelTTFAutoResize* getHint() const { return m_hint; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    CCLabelTTFAutoResize* getRequirementCaption() const { return m_caption; }
    CCLabelTTFAutoResize* getRequirementCount() const { return m_count; }

private:
    void refreshPetCheck();

    std::vector<ObjectID> m_picked;
    int m_style = kPickOneStyle;
    int m_requiredStars = 0;
    PetSelectListDelegate* m_delegate = nullptr;
    PetScrollView* m_grid = nullptr;
    engine::Sprite* m_divider = nullptr;
    CCMenuItemButton* m_select = nullptr;
    CCMenuItemButton* m_close = nullptr;
    engine::Sprite* m_logo = nullptr;
    CCLabelTTFAutoResize* m_hint = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    CCLabelTTFAutoResize* m_caption = nullptr;
    CCLabelTTFAutoResize* m_count = nullptr;
};
