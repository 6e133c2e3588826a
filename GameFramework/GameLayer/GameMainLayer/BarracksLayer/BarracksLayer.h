// The barracks' screen (building 1004, screen tag 2, z 2): the header panel, the recruits against their cap
// ("新兵数量:%d/%d", city properties 5101 and 5202) with their hourly growth (5251 raised by the VIP bonus), the
// troops at home against the troop cap (lord property 5203), and the five arms classes 5102-5106 with their class
// level (the technic (class, 11101); a class at level 0 shows a lock, refuses training and says "请先到研究院研究"),
// soldiers at home, attack and defence. The slider picks how many recruits to train into the selected class; every
// change of the count is held to what the food and silver pay for (the per-soldier costs of the row (class, 0,
// class level)) and to the room under the troop cap, and the limit that binds turns red. Training sends
// BarbackNetModule::PromoteArmslevelcount; its answer calls STC_PromoteArmsSuccess. "+" beside the recruits opens
// the item popup (tag 67) with the recruit items 20001-20003. Once a game second (layer manager, tag 2), after it
// is bound, the panel refreshes and the figures are read again. The screen keeps its building by site and looks the
// record up each second; once it is gone (demolished) the screen closes. Rendering thread only.
#pragma once

#include <memory>
#include <string>

#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class BuildKey;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCSlider;
class UpgradeDestructLayer;
struct BuildStruct;

class BarracksLayer : public BuildingScreenLayer {
public:
    static constexpr int kBuildId = 1004;
    static constexpr int kClassCount = 5;
    static constexpr int kPlusTag = 10;
    static constexpr int kMinusTag = 11;
    static constexpr int kItemPopupZ = 99;
    static constexpr int kItemPopupPriority = -138;
    static const int kRecruitItems[3];

    ENGINE_CREATE_FUNC(BarracksLayer)
    BarracksLayer();
    ~BarracksLayer() override;
    bool init() override;

    void setBuildStruct(BuildStruct* record);
    void Update();
    // The promotion's answer has changed food, silver, the class's soldiers and the recruits.
    void STC_PromoteArmsSuccess();

    void initData();
    void initView();
    void setView();
    void UpdateInfo();
    // Holds the count to what can be paid and housed, and shows the costs and the binding limit.
    void generateResCost();
    void trainingButtonAvailable();
    void setRightLabel(int classIndex);

    void armsButtonPressed(engine::Object* sender);
    void plusMinusButtonCallBack(engine::Object* sender);
    void sliderTouchedCallBack(engine::Object* sender);
    void trainButtonPressed(engine::Object* sender);
    void addRecruitCallBack(engine::Object* sender);
    // The click sound and the slide out; at its end closeButtonPressed.
    void removeView(engine::Object* sender = nullptr) override;
    void closeButtonPressed();

    // The bound building's record while it stands, else null.
    BuildStruct* getBuildStruct() const { return m_site.find(); }
    UpgradeDestructLayer* getUpgradeLayer() const { return m_pUpgradeLayer; }
    int getSelectedIndex() const { return m_nSelected; }
    bool isBound() const { return m_bBound; }
    CCSlider* getSlider() const { return m_pSlider; }
    // The training count: the slider's value, truncated.
    int getCount() const;
    CCMenuItemButton* getTrainButton() const { return m_pTrainButton; }
    CCMenuItemButton* getPlusButton() const { return m_pPlusButton; }
    CCMenuItemButton* getMinusButton() const { return m_pMinusButton; }
    CCMenuItemButton* getAddRecruitButton() const { return m_pAddRecruitButton; }
    CCMenuItemButton* getClassButton(int i) const { return valid(i) ? m_pClassButton[i] : nullptr; }
    CCLabelTTFAutoResize* getRecruitsLabel() const { return m_pRecruitsLabel; }
    CCLabelTTFAutoResize* getTroopsLabel() const { return m_pTroopsLabel; }
    CCLabelTTFAutoResize* getGrowthLabel() const { return m_pGrowthLabel; }
    CCLabelTTFAutoResize* getDescribeLabel() const { return m_pDescribeLabel; }
    engine::LabelTTF* getAttackLabel() const { return m_pAttackLabel; }
    engine::LabelTTF* getDefenceLabel() const { return m_pDefenceLabel; }
    engine::LabelBMFont* getFoodLabel() const { return m_pFoodLabel; }
    engine::LabelBMFont* getSilverLabel() const { return m_pSilverLabel; }
    engine::LabelBMFont* getCountLabel() const { return m_pCountLabel; }
    CCLabelTTFAutoResize* getClassNameLabel(int i) const { return valid(i) ? m_pClassName[i] : nullptr; }
    CCLabelTTFAutoResize* getClassCountLabel(int i) const { return valid(i) ? m_pClassCount[i] : nullptr; }
    CCLabelTTFAutoResize* getClassLevelLabel(int i) const { return valid(i) ? m_pClassLevel[i] : nullptr; }
    engine::Sprite* getLockSprite(int i) const { return valid(i) ? m_pLock[i] : nullptr; }

private:
    static bool valid(int i) { return i >= 0 && i < kClassCount; }
    void lookUpNames();
    void drawRecruits();
    void drawTroops();
    void drawGrowth();
    void drawClassRow(int i);
    int readGrowth() const;

    // Per class: arms id, class level, soldiers at home, base attack, attack bonus, base defence, defence bonus.
    int m_nArmsId[kClassCount] = {};
    int m_nClassLevel[kClassCount] = {};
    int m_nArmsCount[kClassCount] = {};
    int m_nBaseAttack[kClassCount] = {};
    int m_nAttackBonus[kClassCount] = {};
    int m_nBaseDefence[kClassCount] = {};
    int m_nDefenceBonus[kClassCount] = {};
    std::string m_className[kClassCount];
    int m_nRecruits = 0;
    int m_nTroops = 0;
    int m_nGrowth = 0;
    int m_nRecruitCap = 0;
    int m_nTroopCap = 0;
    int m_nFood = 0;
    int m_nSilver = 0;
    int m_nSelected = 0;
    std::unique_ptr<BuildKey> m_pCostKey;
    bool m_bCostChecked = false;
    bool m_bBound = false;
    BuildSiteKey m_site;

    UpgradeDestructLayer* m_pUpgradeLayer = nullptr;
    CCSlider* m_pSlider = nullptr;
    CCMenuItemButton* m_pTrainButton = nullptr;
    CCMenuItemButton* m_pPlusButton = nullptr;
    CCMenuItemButton* m_pMinusButton = nullptr;
    CCMenuItemButton* m_pAddRecruitButton = nullptr;
    CCMenuItemButton* m_pClassButton[kClassCount] = {};
    CCLabelTTFAutoResize* m_pRecruitsLabel = nullptr;
    CCLabelTTFAutoResize* m_pTroopsLabel = nullptr;
    CCLabelTTFAutoResize* m_pGrowthLabel = nullptr;
    CCLabelTTFAutoResize* m_pDescribeLabel = nullptr;
    engine::LabelTTF* m_pAttackLabel = nullptr;
    engine::LabelTTF* m_pDefenceLabel = nullptr;
    engine::LabelBMFont* m_pFoodLabel = nullptr;
    engine::LabelBMFont* m_pSilverLabel = nullptr;
    engine::LabelBMFont* m_pCountLabel = nullptr;
    CCLabelTTFAutoResize* m_pClassName[kClassCount] = {};
    CCLabelTTFAutoResize* m_pClassCount[kClassCount] = {};
    CCLabelTTFAutoResize* m_pClassLevel[kClassCount] = {};
    engine::Sprite* m_pLock[kClassCount] = {};
};
