// One prize slot of the wheel of fortune: the prize's background (by the kind of goods), its picture and, for pet
// equipment, a looping animation, with three marks: the spin's running light, a touch mark and an outer glow. A
// touch on a clickable slot (once the wheel holds a list) shows its prize in the owner's detail panel. The owner
// sets the slot's owner, size, scale, anchor and position, then calls initView. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine

class CCSpriteAnimationLayer;
class RouletteRewardView;

class RewardView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(RewardView)

    virtual int getResouceCount() const { return ResouceCount; }
    virtual void setResouceCount(int value) { ResouceCount = value; }
    virtual int getGoodID() const { return GoodID; }
    virtual void setGoodID(int value) { GoodID = value; }
    virtual int getGoodNum() const { return GoodNum; }
    virtual void setGoodNum(int value) { GoodNum = value; }
    virtual bool getEnabledClick() const { return EnabledClick; }
    virtual void setEnabledClick(bool value) { EnabledClick = value; }
    virtual bool getIsSelect() const { return IsSelect; }
    virtual void setIsSelect(bool value) { IsSelect = value; }
    virtual bool getIsWin() const { return IsWin; }
    virtual void setIsWin(bool value) { IsWin = value; }

    void initView();
    void selectView();
    void unSelectView();
    void hideSelectView();
    void setUnAvailable();
    // The outer glow is shown when `hide` is false.
    void setExternViewWith(bool hide);
    void hideAllView();
    void setInnerViewImage(int goodsId);
    void setInnerBg(int goodsId);
    void setSpareImage(bool on);
    // The background frame of gems and runes; "" for any other id.
    static std::string findsImageSeqId(int goodsId);
    void PressBTNBG(engine::Object* sender);

    RouletteRewardView* m_owner = nullptr;

    engine::Sprite* getLightenSprite() const { return m_lightenSprite; }
    engine::Sprite* getInnerImage() const { return m_innerImage; }
    engine::Sprite* getInnerBg() const { return m_innerBg; }
    CCSpriteAnimationLayer* getSpareAnimation() const { return m_spareAnimation; }
    engine::Sprite* getSelectSprite() const { return m_selectSprite; }
    engine::Sprite* getExternSprite() const { return m_externSprite; }

private:
    int ResouceCount = 0;
    int GoodID = 0;
    int GoodNum = 0;
    bool EnabledClick = false;
    bool IsSelect = false;
    bool IsWin = false;
    engine::MenuItem* m_bgItem = nullptr;
    engine::Sprite* m_lightenSprite = nullptr;
    engine::Sprite* m_innerImage = nullptr;
    CCSpriteAnimationLayer* m_spareAnimation = nullptr;
    engine::Sprite* m_innerBg = nullptr;
    engine::Sprite* m_selectSprite = nullptr;
    engine::Sprite* m_externSprite = nullptr;
};
