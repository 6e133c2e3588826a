// The contribution tab of the alliance window: for each resource (rows metal, stone, wood, food; kinds 2, 3, 1,
// 0 of request 4108/107) a slider over the city's stock, its value in contribution points against the stock's
// ("%s/%s"), and a "贡献" button that sends the largest multiple of the rate R2CRate not above the slider's
// value; a line shows the member's contribution (plus what the sliders would add) against the day's welfare
// cost CntrCost. One contribution is under way at a time; its success lowers the city's stock. A rate of 0 or
// less from the configuration disables every button and shows 0 points. The tab waits on the cache as its data
// observer with the busy indicator and leaves that slot when it goes. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/AInitDataStr.h"
#include "GameFramework/GameClass/DataManage/ALevelDataStr.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameClass/Modules/Alliance/AMemberState.h"

class CAllianceInfoDataManage;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCPlayerSceneData;
class CCSlider;
namespace engine {
class LabelBMFont;
}

class AllianceContributeLayer : public engine::Layer, public AllianceManagerProtocol {
public:
    static constexpr int kRows = 4;

    ENGINE_CREATE_FUNC(AllianceContributeLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void ReloadView();
    int GetCurContribute() const { return m_curContribute; }
    int CalculateContribute(int amount) const;

    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;

    void sliderTouched(engine::Object* sender);
    void pressBTNContribute(engine::Object* sender);

    // What the tests read.
    CCSlider* getSlider(int row) const { return row >= 0 && row < kRows ? m_sliders[row] : nullptr; }
    CCMenuItemButton* getButton(int row) const { return row >= 0 && row < kRows ? m_buttons[row] : nullptr; }
    engine::LabelBMFont* getValueLabel(int row) const { return row >= 0 && row < kRows ? m_values[row] : nullptr; }
    CCLabelTTFAutoResize* getDescription() const { return m_description; }
    int getPreview() const { return m_preview; }
    bool isPending() const { return m_pending; }

private:
    void initView();
    void initResourceVale();
    void resetLabDsc();
    void LoadMemberState();
    void STC_MemberState();
    void STC_Contribute(AllianceMessageMap& map);
    void showValue(int row);
    // Points of an amount at the rate, truncated; 0 for a rate of 0 or less.
    int pointsOf(double amount) const;
    int rowOf(engine::Object* sender) const;

    CCSlider* m_sliders[kRows] = {};
    CCMenuItemButton* m_buttons[kRows] = {};
    engine::LabelBMFont* m_values[kRows] = {};
    int m_stocks[kRows] = {};
    CCLabelTTFAutoResize* m_description = nullptr;
    CAllianceInfoDataManage* m_cache = nullptr;
    CCPlayerSceneData* m_city = nullptr;
    AInitDataStr m_initData;
    ALevelDataStr m_levelRow;
    AMemberState m_memberState;
    int m_curContribute = 0;
    int m_pendingAmount = 0;
    int m_pendingProperty = 0;
    bool m_pending = false;
    int m_preview = 0;
};
