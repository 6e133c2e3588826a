// The institute's screen (building 1007, screen tag 3, z 2): the header panel, six tabs of technics (the city
// technics 11001-11006 of group 11100, then the technics 11101-11103 of each troop class 5102-5106), a strip of
// research buttons for the shown tab (BTNSkill, tags 11-16 for tab 1 and 3 × tab + technic − 11090 for the troop
// tabs, made at a tab's first showing and only hidden and shown afterwards), the selected technic's panel and one
// action button: "研究" sends the research of the selected technic (4104/13), "加速" (while the city's one research
// timer runs) opens the speed-up popup. The answer to a research calls StartInstitueUI; once a game second (layer
// manager, tag 3) Update counts the running research down, returns to research mode when it has ended, and
// re-evaluates every button when the institute's level changed. The screen keeps no timer records: it looks the
// research timer up by its kind whenever it needs it. It keeps its building by site and looks the record up each
// second; once it is gone (demolished) the screen closes. Rendering thread only.
#pragma once

#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class LabelBMFont;
class Layer;
class ScrollView;
class Sprite;
} // namespace engine
class BTNSkill;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCPlayerSceneData;
class UpgradeDestructLayer;
struct BuildStruct;
struct TimeStruct;

class InstitueLayer : public BuildingScreenLayer {
    friend class BTNSkill;

public:
    static constexpr int kBuildId = 1007;
    static constexpr int kTabCount = 6;
    static constexpr int kFirstButtonTag = 11;
    static constexpr int kLastButtonTag = 31;
    static constexpr int kSpeedUpZ = 8;

    ENGINE_CREATE_FUNC(InstitueLayer)
    bool init() override;

    // Builds the strip and chooses the mode from the running research (once, after the screen joined the scene).
    void initSkill();
    void setBuildStruct(BuildStruct* record);
    // Shows and selects the first research button (tag 11).
    void pressFristBTN();

    void btnTabCallBack(engine::Object* sender);
    void virPressTab(int tab);
    void initScrollView();
    void showBTNSkillByTab(int tab);

    void btnAccelarateCallBack(engine::Object* sender);
    void pressBthInstitue();
    void pressBthAccelerate();
    // A research has started: speed-up mode.
    void StartInstitueUI();

    void resetSkillInfoUI();
    void reloadSkillInfoUI();
    void reloadView();
    void Update();

    // The slide out; at its end closeButtonCallBack.
    void removeView(engine::Object* sender = nullptr) override;
    // The click sound, tutorial step 30, and the screen leaves with clean-up.
    void closeButtonCallBack() override;

    // The research button of the tag within the strip (made ones only), or null.
    BTNSkill* skillButton(int tag) const;
    // The tag of the research button of a technic of a group.
    static int buttonTag(int group, int technic);

    // The bound building's record while it stands, else null.
    BuildStruct* getBuildStruct() const { return m_site.find(); }
    UpgradeDestructLayer* getUpgradeLayer() const { return m_pUpgradeLayer; }
    BTNSkill* getSelectedSkill() const { return m_pSelectedSkill; }
    BTNSkill* getStudySkill() const { return m_pStudySkill; }
    bool isStudying() const { return m_bIsStudying; }
    int getCurTab() const { return m_nCurTab; }
    CCMenuItemButton* getTabButton(int tab) const { return tab >= 1 && tab <= kTabCount ? m_btnTab[tab - 1] : nullptr; }
    CCMenuItemButton* getActionButton() const { return m_btnAccelerate; }
    CCLabelTTFAutoResize* getEffectLabel() const { return m_pEffectLabel; }
    CCLabelTTFAutoResize* getConditionLabel(int i) const { return i >= 0 && i < 3 ? m_pConditionLabel[i] : nullptr; }
    // 0 metal, 1 stone, 2 wood, 3 food, 4 silver.
    CCLabelTTFAutoResize* getCostLabel(int i) const { return i >= 0 && i < 5 ? m_pCostLabel[i] : nullptr; }
    engine::Sprite* getSkillSprite() const { return m_pSkillSprite; }
    CCLabelTTFAutoResize* getTimeTitleLabel() const { return m_pTimeTitleLabel; }
    engine::LabelBMFont* getTimeLabel() const { return m_pTimeLabel; }
    engine::ScrollView* getScrollView() const { return m_pScrollView; }

private:
    void initView();
    // The city's running research, or null.
    TimeStruct* researchTimer() const;
    // Every made research button recomputes whether it can be researched.
    void recheckButtons();
    void setActionTitle(const char* key);

    CCLabelTTFAutoResize* m_pEffectLabel = nullptr;
    CCLabelTTFAutoResize* m_pConditionLabel[3] = {};
    CCLabelTTFAutoResize* m_pCostLabel[5] = {};
    engine::Sprite* m_pSkillSprite = nullptr;
    CCLabelTTFAutoResize* m_pTimeTitleLabel = nullptr;
    engine::LabelBMFont* m_pTimeLabel = nullptr;
    BTNSkill* m_pSelectedSkill = nullptr;
    BTNSkill* m_pStudySkill = nullptr;
    bool m_bIsStudying = false;
    int m_nInstitueLevel = 0;
    int m_nStudyStartLevel = 0;
    int m_nRemainTime = 0;
    CCPlayerSceneData* m_pSceneData = nullptr;
    CCMenuItemButton* m_btnAccelerate = nullptr;
    int m_nCurTab = -1;
    CCMenuItemButton* m_btnCurTab = nullptr;
    CCMenuItemButton* m_btnTab[kTabCount] = {};
    engine::ScrollView* m_pScrollView = nullptr;
    engine::Layer* m_pSkillLayer = nullptr;
    UpgradeDestructLayer* m_pUpgradeLayer = nullptr;
    bool m_bTabLoaded[kTabCount] = {};
    BuildSiteKey m_site;
    bool m_bHasBuildStruct = false;
};
