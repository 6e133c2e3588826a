// The chat-tip popup of a goods id (with an equipment record, or none), so far what it was filled with: filling it
// sets the controller's hide-chat-window flag and removing it (removeView) clears it. The popup owns the
// equipment record it is given. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CEquipInfo;

class ChatTipLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ChatTipLayer)
    ~ChatTipLayer() override;

    void initData(int goodsId, CEquipInfo* equipment);
    // Takes the popup off its parent.
    void removeView();

    int GetGoodsID() const { return m_goodsId; }
    const CEquipInfo* GetEquipInfo() const { return m_equipment; }

private:
    int m_goodsId = 0;
    CEquipInfo* m_equipment = nullptr;
};
