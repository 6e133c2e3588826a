// The backpack's detail panel of the chosen goods. So far the chosen goods (id and count, 0 for none) and the
// discard that the password dialog runs once the sell lock was entered: when goods are chosen, the storage net
// module is registered and the discard of the whole count is sent (4112/16). Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class BackPackItemView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BackPackItemView)

    void setChosenGoods(int goodsId, int count) {
        m_goodsId = goodsId;
        m_goodsCount = count;
    }
    int getGoodsId() const { return m_goodsId; }
    int getGoodsCount() const { return m_goodsCount; }

    void commitThrowItem();

private:
    int m_goodsId = 0;
    int m_goodsCount = 0;
};
