// The pound's beast list tab: every owned beast in a 2 x 5 paged grid (stars, post badges, cells past the
// capacity locked, nothing chosen at first), the count against the capacity, and the purchase of five beast
// slots for 50 gold, tested against the gold read when the button was pressed. Without beasts only the logo and
// the hint show. Choosing a beast opens its details (tag 84) and closes the pound. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetScrollView/PetScrollView.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class WarPoundView;
namespace engine {
class Sprite;
}

class WarListView : public engine::Layer, public PetScrollViewDelegate {
public:
    static constexpr int kGridStyle = 0x1021001;
    static constexpr int kMostBeasts = 99;

    ENGINE_CREATE_FUNC(WarListView)
    bool init() override;
    void selectedSingleData(PetIconSingleInfo& info, int index) override;

    void initView();
    void RefreshView();
    void initData();
    void HideAllView(bool empty);
    void pressBtnAddBox(engine::Object* sender = nullptr);
    void pressBtnOk(engine::Object* sender = nullptr);
    void MoreMoney(engine::Object* sender = nullptr);
    void setParentView(WarPoundView* parent) { m_parent = parent; }

    int getGoldOnHand() const { return m_gold; }
    int getBeastCount() const { return m_count; }
    PetScrollView* getGrid() const { return m_grid; }
    CCLabelTTFAutoResize* getCounter() const { return m_counter; }
    CCLabelTTFAutoResize* getCaption() const { return m_caption; }
    CCLabelTTFAutoResize* getHint() const { return m_hint; }
    engine::Sprite* getLogo() const { return m_logo; }
    engine::Sprite* getSeparator() const { return m_separator; }
    CCMenuItemButton* getAddButton() const { return m_add; }

private:
    PetScrollView* m_grid = nullptr;
    CCLabelTTFAutoResize* m_counter = nullptr;
    CCLabelTTFAutoResize* m_caption = nullptr;
    CCLabelTTFAutoResize* m_hint = nullptr;
    engine::Sprite* m_separator = nullptr;
    engine::Sprite* m_logo = nullptr;
    CCMenuItemButton* m_add = nullptr;
    int m_gold = 0;
    int m_count = 0;
    WarPoundView* m_parent = nullptr;
};
