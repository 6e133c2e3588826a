// The altar's summon tab: three summon levels side by side (junior and middle for silver at a price of the lord's
// level, senior as the recruit table says), the colours each level can give, the senior guarantee bar, the beast
// capacity and the purchase of five more slots for 50 gold. A summon checks the money and a free slot, sends the
// request, and on the answer plays the summon animation and then shows the new beast in the beast show (tag 97).
// Prices are read once, when the tab is built. Observes "RECRUIT_PET_BACK", "REQUEST_PETDATA_BACK" and
// "EXTEND_PET_NUM_BACK" from construction to destruction; a destroyed tab also leaves the animation player and
// the beast show without a pointer to it. Rendering thread only.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetAnimationShowView/PetAnimationShowView.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class Sprite;
}

class PetSummonView : public engine::Layer, public PetAnimationShowDelegate {
public:
    static constexpr int kLevels = 3;
    static constexpr int kGold = 6;
    static constexpr int kSilver = 0;

    ENGINE_CREATE_FUNC(PetSummonView)
    PetSummonView();
    ~PetSummonView() override;
    bool init() override;
    void initView();
    void updateData(engine::Object* sender = nullptr);

    // A summon button (its tag is the level); without a sender the last level again.
    void pressBtnSummoning(engine::Object* sender);
    void pressBtnAddLimit(engine::Object* sender = nullptr);
    void pressBtnOK(engine::Object* sender = nullptr);
    void MoreMoney(engine::Object* sender = nullptr);
    void SummonSuc(engine::Object* pet);
    void PetAnimationOver() override;

    // The price of a level: cost × discount, cut toward zero (0 for a cost or a discount that is not a number).
    static int DiscountedPrice(int cost, float discount);
    // The fill of the guarantee bar: count ÷ guarantee of the inner width, between 0 and the whole width; 0 for a
    // guarantee of 0 or less.
    static float GuaranteeFillWidth(int count, int guarantee, float innerWidth);
    // The small eggs' x offsets within a panel for one to three colours (empty for others).
    static std::vector<float> ColourEggOffsets(std::size_t colours);

    int getPrice(int type) const;
    int getCurrency(int type) const;
    int getRecruitType() const { return m_recruitType; }
    CCLabelTTFAutoResize* getPriceLabel(int type) const { return at(m_priceLabels, type); }
    engine::Sprite* getCoin(int type) const { return at(m_coins, type); }
    engine::Sprite* getEgg(int type) const { return at(m_eggs, type); }
    const std::vector<engine::Sprite*>& getColourEggs(int type) const;
    CCMenuItemButton* getSummonButton(int type) const { return at(m_buttons, type); }
    CCLabelTTFAutoResize* getPanelTitle(int type) const { return at(m_titles, type); }
    CCLabelTTFAutoResize* getCapacityLabel() const { return m_capacity; }
    CCLabelTTFAutoResize* getGuaranteeText() const { return m_guaranteeText; }
    CCLabelTTFAutoResize* getOrangeText() const { return m_orangeText; }
    CCLabelTTFAutoResize* getBarLabel() const { return m_barLabel; }
    engine::Sprite* getBar() const { return m_bar; }
    engine::Sprite* getBarFill() const { return m_fill; }
    CCMenuItemButton* getAddSlotsButton() const { return m_addSlots; }

private:
    template <class T> static T* at(const std::array<T*, kLevels>& parts, int type) {
        return type >= 0 && type < kLevels ? parts[static_cast<std::size_t>(type)] : nullptr;
    }
    void buildPanel(int type);
    void offerSlots(int gold);
    void shortageAlert(const char* text, const char* okTitle);

    std::map<int, int> m_prices;
    std::map<int, int> m_currencies;
    int m_recruitType = 0;
    ObjectID m_newPet;
    int m_guarantee = 0;
    int m_goldCount = 0;
    int m_petCount = 0;
    int m_petCapacity = 0;

    std::array<CCLabelTTFAutoResize*, kLevels> m_titles{};
    std::array<CCLabelTTFAutoResize*, kLevels> m_priceLabels{};
    std::array<engine::Sprite*, kLevels> m_coins{};
    std::array<engine::Sprite*, kLevels> m_eggs{};
    std::array<std::vector<engine::Sprite*>, kLevels> m_colourEggs;
    std::array<CCMenuItemButton*, kLevels> m_buttons{};
    CCLabelTTFAutoResize* m_capacity = nullptr;
    CCMenuItemButton* m_addSlots = nullptr;
    CCLabelTTFAutoResize* m_guaranteeText = nullptr;
    CCLabelTTFAutoResize* m_orangeText = nullptr;
    engine::Sprite* m_bar = nullptr;
    engine::Sprite* m_fill = nullptr;
    CCLabelTTFAutoResize* m_barLabel = nullptr;
};
