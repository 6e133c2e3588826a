// One card of the seed picker, 160 × 100: the whole card is one transparent button tagged with the seed
// number, over a normal and a selected background, with the crop icon in a head frame, "name LVn" and eight
// lines of figures: population, growth time, base yield, the technology, lord, alliance and VIP bonuses and
// the total yield. The figures are read once, when the card is set up.
#pragma once

#include <string>

#include "Engine/Selector.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameLayer/GeneralLayer/UITableCellLayer.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class DecoratedBox;

// The sixteen seeds: number n is crop 12001 + n mod 4 at level n div 4 + 1.
constexpr int kSeedCount = 16;
BuildKey SeedForNumber(int number);
// The sprite frame of a crop's icon ("farmFood.png" for an unknown crop).
const char* SeedIconFrame(int cropKey);
// "%s LV%d" with the crop's name and the level.
std::string SeedTitle(const BuildKey& seed);
// The player's yield bonuses in percent: the lord's (property 5258 of the lord data, single precision; a value
// past the float range counts as none), the VIP's (0 when not VIP) and the technology's for a crop.
float FarmLordBonus();
int FarmVipBonus();
int FarmTechnologyBonus(int cropKey);
// base × (100 + technology + lord + alliance + VIP + activity) / 100 in single precision, added in that order,
// truncated toward zero.
int FarmYield(int base, int technology, float lord, int alliance, int vip, int activity);

class ccBuildCell : public UITableCellLayer {
public:
    static constexpr float kWidth = 160;
    static constexpr float kHeight = 100;

    static ccBuildCell* cellWith(const BuildKey& seed, int number);
    void initCellWith(const BuildKey& seed, int number);
    void setBtnTarget(engine::Object* target, engine::SEL_Menu action);
    void buttonCallBack(engine::Object* sender);
    void selected() override;
    void unselected() override;

    // The total yield of a card: FarmYield without activity bonus.
    static int TotalYield(int base, int technology, float lord, int alliance, int vip) {
        return FarmYield(base, technology, lord, alliance, vip, 0);
    }

    CCMenuItemButton* getButton() const { return m_button; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getInfoLabel() const { return m_info; }
    DecoratedBox* getNormalBackground() const { return m_normalBg; }
    DecoratedBox* getSelectedBackground() const { return m_selectedBg; }

private:
    std::string infoText(const BuildKey& seed) const;

    CCMenuItemButton* m_button = nullptr;
    engine::Sprite* m_icon = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_info = nullptr;
    DecoratedBox* m_normalBg = nullptr;
    DecoratedBox* m_selectedBg = nullptr;
};
