// The batch use popup (screen tag 94, z-order 2): the goods detail panel opens it for goods used in numbers,
// with the goods id and the count of the selected slot. The player types a count (four digits at most, never more
// than the storage holds at that moment) and the use button sends one batch use request (4112/32); a count
// above what is held when pressed (the storage changed) shows a bubble and sends nothing. Its count box takes
// touches at -137. Rendering thread only.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchPopupLayer.h"

namespace engine {
class ScrollView;
}

class BatchUseItemView : public BatchPopupLayer {
public:
    static constexpr int kBoxPriority = -137;

    ENGINE_CREATE_FUNC(BatchUseItemView)
    void initView() override;

    // Shows the goods and remembers its id and the count handed in.
    void initData(int goodsId, int count);
    void setInfoByItem() {}
    void BtnUsePressed(engine::Object* sender = nullptr);
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    int getGoodsId() const { return m_goodsId; }
    int getGoodsCount() const { return m_goodsCount; }
    engine::ScrollView* getDescriptionView() const { return m_descriptionView; }

private:
    engine::ScrollView* m_descriptionView = nullptr;
    int m_goodsId = 0;
    int m_goodsCount = 0;
};
