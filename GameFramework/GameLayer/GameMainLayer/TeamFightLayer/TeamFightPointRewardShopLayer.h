// The medal shop, the second tab of the team-fight window (480 × 320, anchored at its centre): the paged grid of
// the rewards bought with team-fight medals (lord property 5323), a detail panel for the chosen reward (name,
// description, frame and image, the four equipment properties for equipment) with its exchange button "兑换",
// and the medals held. The tab is the team-fight net module's shop delegate from construction to destruction:
// the offer answer builds the grid (once, from the offer at that moment), an exchange answer rewrites the medal
// count. The exchange checks the storage first (a full storage offers the backpack), then the medals ("勋章不足."),
// then asks for confirmation before it sends 20483/11, and only while the offer still holds the chosen reward as
// it was asked about (an offer answer may replace it meanwhile). The name is aligned left on the store channel
// 519 only.
// Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/TeamFight/PointReward.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightPointRewardShopLayerDelegate.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CEquipInfo;
class PointRewardScrollLayer;
namespace engine {
class Sprite;
}

class TeamFightPointRewardShopLayer : public engine::Layer, public virtual TeamFightPointRewardShopLayerDelegate {
public:
    static constexpr int kLeftAlignedMarket = 519;
    static constexpr int kEquipProperties = 4;

    TeamFightPointRewardShopLayer();
    ~TeamFightPointRewardShopLayer() override;
    ENGINE_CREATE_FUNC(TeamFightPointRewardShopLayer)
    bool init() override;
    void initView();

    void loadPointRewardListSuccess() override;
    void updatePoint() override;
    void setVisible(bool visible) override;

    void setPointReward(const PointReward& reward, int id);
    void setEquipProperty(const CEquipInfo* equipment);
    void setEquipPropertyVisible(bool visible);
    // The panel's frame and image become new sprites of the goods (the image scaled 0.83 on the plain frame).
    void setGoodsImages(int goodsId);

    void btnPressed(engine::Object* sender);
    void alertOkButtonPressed(engine::Object* sender = nullptr);
    void GotoBackPack(engine::Object* sender = nullptr);

    PointRewardScrollLayer* getGrid() const { return m_grid; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getDescribeLabel() const { return m_describe; }
    CCLabelTTFAutoResize* getPointCaption() const { return m_pointCaption; }
    CCLabelTTFAutoResize* getPointLabel() const { return m_point; }
    CCLabelTTFAutoResize* getPropertyCaption(int i) const {
        return i >= 0 && i < kEquipProperties ? m_captions[i] : nullptr;
    }
    CCLabelTTFAutoResize* getPropertyValue(int i) const {
        return i >= 0 && i < kEquipProperties ? m_values[i] : nullptr;
    }
    CCMenuItemButton* getExchangeButton() const { return m_exchange; }
    engine::Sprite* getGoodsFrame() const { return m_goodsFrame; }
    engine::Sprite* getGoodsImage() const { return m_goodsImage; }
    int getChosenId() const { return m_chosenId; }
    const PointReward& getChosenReward() const { return m_chosen; }
    bool alignsNameLeft() const { return m_nameLeft; }

private:
    engine::Sprite* m_goodsFrame = nullptr;
    engine::Sprite* m_goodsImage = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_describe = nullptr;
    CCLabelTTFAutoResize* m_pointCaption = nullptr;
    CCLabelTTFAutoResize* m_point = nullptr;
    CCLabelTTFAutoResize* m_captions[kEquipProperties] = {};
    CCLabelTTFAutoResize* m_values[kEquipProperties] = {};
    CCMenuItemButton* m_exchange = nullptr;
    PointRewardScrollLayer* m_grid = nullptr;
    int m_chosenId = 0;
    PointReward m_chosen;
    bool m_nameLeft = false;
};
