// The chat-tip popup of an item link tapped in the chat page: a 480 × 320 layer centred in the window, holding the
// shared item popup (PopupItemView) for a goods id, with an equipment record or none, at its centre. Filling it
// sets the controller's hide-chat-window flag so the web view gives way to it; any tap closes it (removeView),
// and so does the popup's own dismissal, which also clears the flag. The tip owns the equipment record it is given.
// Touch: a targeted handler at -128 that swallows. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CEquipInfo;
class PopupItemView;

class ChatTipLayer : public engine::Layer {
public:
    static constexpr float kWidth = 480;
    static constexpr float kHeight = 320;
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(ChatTipLayer)
    ~ChatTipLayer() override;
    bool init() override;

    void initData(int goodsId, CEquipInfo* equipment);
    // Clears the hide-chat-window flag and takes the tip off its parent (the popup's dismissal calls it with the
    // popup as sender).
    void removeView(engine::Object* sender = nullptr);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int GetGoodsID() const { return m_goodsId; }
    const CEquipInfo* GetEquipInfo() const { return m_equipment; }
    PopupItemView* GetPopup() const { return m_popup; }

private:
    int m_goodsId = 0;
    CEquipInfo* m_equipment = nullptr;
    PopupItemView* m_popup = nullptr;
};
