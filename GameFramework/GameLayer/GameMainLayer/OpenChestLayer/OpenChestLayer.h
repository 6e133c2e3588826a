// The goods-obtained popup (shown under screen tag 57), at its least: its open type (1 gives the title "奖励")
// and the goods it lists, a map from goods id to count taken from a liveness gift's awards (a later award of the
// same id replaces the count). The items feature draws the list.
#pragma once

#include <map>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;

enum OC_Type : int {
    OC_Type_None = 0,
    OC_Type_Reward = 1,
};

class OpenChestLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(OpenChestLayer)

    void setOpenType(OC_Type type);
    OC_Type getOpenType() const { return m_openType; }
    // The awards of the liveness gift, read from the liveness model.
    void setLivenessGiftID(int giftId);
    const std::map<int, int>& getGoods() const { return m_goods; }

private:
    OC_Type m_openType = OC_Type_None;
    CCLabelTTFAutoResize* m_title = nullptr;
    std::map<int, int> m_goods;
};
