// One cell of the medal shop's grid (110 × 160, placed by its lower left corner): the reward's goods frame as a
// button (menu at -129) with its image, its count (white, right-aligned) and, under it, the medal icon and the
// price; an empty cell shows only the plain frame, as a button without action. Pressing the button tells the
// grid (which fills the shop's panel) and shows the cell's highlight, made on first use. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/TeamFight/PointReward.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class PointRewardScrollLayer;
namespace engine {
class Sprite;
}

class PointRewardInfo : public engine::Layer {
public:
    static constexpr int kMenuTouchPriority = -129;

    ENGINE_CREATE_FUNC(PointRewardInfo)
    bool init() override;

    // Draws the reward of the offer's id, or an empty cell when the offer has none.
    void initWithID(int id);
    void initNullView();
    void setDelegate(PointRewardScrollLayer* grid) { m_grid = grid; }
    void pressGoodsButton(engine::Object* sender = nullptr);
    void selectHidden(bool hidden);
    void setSelected();

    int getRewardID() const { return m_rewardId; }
    const PointReward& getReward() const { return m_reward; }
    int getGoodsID() const { return m_goodsId; }
    bool isEmpty() const { return m_rewardId == 0; }
    CCMenuItemButton* getGoodsButton() const { return m_button; }
    engine::Sprite* getGoodsImage() const { return m_image; }
    CCLabelTTFAutoResize* getPriceLabel() const { return m_price; }
    CCLabelTTFAutoResize* getCountLabel() const { return m_count; }
    engine::Sprite* getHighlight() const { return m_highlight; }

private:
    void addFrameButton(const char* frame, bool pressable);

    engine::Size m_size{110, 160};
    int m_rewardId = 0;
    PointReward m_reward;
    int m_goodsId = 0;
    PointRewardScrollLayer* m_grid = nullptr;
    CCMenuItemButton* m_button = nullptr;
    engine::Sprite* m_image = nullptr;
    engine::Sprite* m_medal = nullptr;
    CCLabelTTFAutoResize* m_price = nullptr;
    CCLabelTTFAutoResize* m_count = nullptr;
    engine::Sprite* m_highlight = nullptr;
};
