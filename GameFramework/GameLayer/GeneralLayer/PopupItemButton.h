// An invisible button laid over an item icon: a touch inside it (and inside its touch window) pops the shared
// item popup (PopupItemView) for its item, placed at its popup point (below-left of the button unless set) and
// moved into its host at z 5; the owner's delegate hears of the touch first. Item ids 0 and 1 show nothing
// (the touch is still claimed). The touch window, in world coordinates, lets a button in a scrolled or clipped
// list answer only where its list is visible; it is the window after initView.
//
// Touch: a targeted handler at the button's own touch priority (-128 after initView) that swallows what it
// claims. The anchor point counts for the position, so the position is the button's centre. The host and the
// popup are not owned. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

namespace engine {
class LayerColor;
}

class PopupItemView;

class PopupItemButton : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(PopupItemButton)
    static PopupItemButton* buttonWithFrame(const engine::Rect& frame);
    static PopupItemButton* buttonWithFrame(const engine::Point& position, const engine::Size& size);

    // The touch window, in world coordinates.
    virtual engine::Size getTouchContentSize() const { return m_touchSize; }
    virtual void setTouchContentSize(const engine::Size& size) { m_touchSize = size; }
    virtual engine::Point getTouchPoint() const { return m_touchOrigin; }
    virtual void setTouchPoint(const engine::Point& point) { m_touchOrigin = point; }

    // Priority -128, touch on, anchor counting for the position, a transparent colour layer of the button's
    // size, the touch window = the window.
    void initView();
    // Also shows the remembered popup again, when there is one.
    void setItemID(int itemId, engine::Layer* host);
    int getItemID() const { return m_itemId; }
    // (0, 0) means below-left of the button, worked out at the first pop.
    void setCGPoint(const engine::Point& point) { m_popupPoint = point; }
    const engine::Point& getCGPoint() const { return m_popupPoint; }
    // Called with the button as sender before each pop.
    void setDelegate(engine::Object* target, engine::SEL_CallFuncO callback);
    // Hide or show the remembered popup; nothing before the first pop.
    void HideTip();
    void ShowTip();
    void setViewInScreen(engine::Layer*) {}
    // The button's priority, and the remembered popup's too.
    void setTouchPriority(int priority) override;
    // A second colour layer of the button's size, blended one-minus-destination-colour / zero.
    void setBackGroundColor(const engine::Color4B& colour);
    engine::LayerColor* getColorLayer() const { return m_colorLayer; }
    PopupItemView* getPopup() const { return m_popup; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void popUpItem();

private:
    engine::Size m_touchSize;
    engine::Point m_touchOrigin;
    engine::Layer* m_host = nullptr;
    engine::Point m_popupPoint;
    int m_itemId = 0;
    PopupItemView* m_popup = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_callback = nullptr;
    engine::LayerColor* m_colorLayer = nullptr;
};
