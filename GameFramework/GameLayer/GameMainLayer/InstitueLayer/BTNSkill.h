// One technic's button in the institute's research strip (58 × 80): its picture "SK<group><technic>.jpg", its level
// step ("Lv%d→Lv%d", or the localized "最高级Lv%d" at the technic's top: 7 for the class level 11101, 5 for 11006,
// 12 for the others), its name and a lock mark while it cannot be researched. It owns its key (group, technic,
// the level a research would reach). Selecting it fills the open institute screen's information panel (found by
// screen tag 3): effect, requirement lines, costs, picture and research time, and the action button's state.
// Texts of the configuration used as formats go through CheckedFormat. Rendering thread only.
#pragma once

#include <memory>

#include "Engine/Layer.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class InstitueLayer;
class T_PrimaryKey;

class BTNSkill : public engine::Layer {
public:
    static constexpr int kCityGroup = 11100;
    static constexpr int kClassLevelTechnic = 11101;
    static constexpr int kWallSpeedUpTechnic = 11006;

    ENGINE_CREATE_FUNC(BTNSkill)
    BTNSkill();
    ~BTNSkill() override;
    bool init() override;

    // Takes the key (its level the one a research would reach), makes the picture and the two lines, then
    // CanIntitue. A null key is ignored.
    void setSkillID(T_PrimaryKey* key);
    // Selects the technic: the open institute screen's panel and action button follow it.
    void btnCallBack(engine::Object* sender);
    void selectBTN();
    void unselectBTN();
    bool getIsCanIntitue() const { return m_bIsCanIntitue; }
    // The requirement and cost check, shown in the institute screen's requirement and cost lines.
    void setCondition();
    // Whether the technic can be researched now (requirements, costs, not at its top); the lock mark follows.
    bool CanIntitue();
    // The technic's current level in the city.
    int getSkillLevel() const;
    // After a research of this technic ended: the key's level and the level line anew, then CanIntitue.
    void resetUI();
    void reloadView() {}

    const T_PrimaryKey* getSkillKey() const { return m_pSkillKey.get(); }
    CCMenuItemButton* getButton() const { return m_btnSkill; }
    engine::Sprite* getSkillSprite() const { return m_pSkillSprite; }
    // Null until the lock mark was first needed.
    engine::Sprite* getLockSprite() const { return m_pLockSprite; }
    CCLabelTTFAutoResize* getLevelLabel() const { return m_pLevelLabel; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_pNameLabel; }
    // The technic stands at its top level.
    bool atMaxLevel() const;

private:
    void writeLevelLine();
    void showLock(bool shown);
    // The check itself; fills the lists of unmet requirements and short resources.
    bool technicEnable(std::vector<int>& unmet, std::vector<int>& shortOf) const;
    // A value of the key's level row (the building-level row for city technics, the research row otherwise).
    int levelValue(int property, int level) const;
    void fillPanel(InstitueLayer* screen);

    std::unique_ptr<T_PrimaryKey> m_pSkillKey;
    CCMenuItemButton* m_btnSkill = nullptr;
    engine::Sprite* m_pSkillSprite = nullptr;
    engine::Sprite* m_pLockSprite = nullptr;
    CCLabelTTFAutoResize* m_pLevelLabel = nullptr;
    CCLabelTTFAutoResize* m_pNameLabel = nullptr;
    bool m_bIsCanIntitue = false;
};
