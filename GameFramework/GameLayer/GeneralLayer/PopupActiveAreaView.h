// An invisible rectangle of a screen that explains itself when touched: a touch inside it pops the shared
// message bubble (PopupMessageView) with the text its owner set, placed 5 points left of and 15 above its
// bubble point (its own position unless set) and kept within its host, into which the bubble is moved at
// z 5; then the owner's delegate hears of it. A touch outside goes on to the handlers behind it. The area
// adds a transparent colour layer of its size (which the owner may tint) and draws nothing else.
//
// Touch: a targeted handler at -128 that swallows what it claims. The host is not owned. The area's position
// is its bottom-left corner (layers ignore their anchor for positioning). Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class LayerColor;
}

class PopupActiveAreaView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kHostZOrder = 5;
    static constexpr float kShowTime = 4.0f;
    enum MessageKind { kShortMessage = 0, kLongMessage = 3 };

    ENGINE_CREATE_FUNC(PopupActiveAreaView)
    static PopupActiveAreaView* areaWithFrame(const engine::Rect& frame);
    static PopupActiveAreaView* areaWithFrame(const engine::Point& position, const engine::Size& size);

    // Touch on, a transparent colour layer of the area's size, the bubble point at the area's position.
    void initView();
    void setMessage(const std::string& text, engine::Layer* host);
    void setLongMessage(const std::string& text, engine::Layer* host);
    // Kept only; a touch pops the message, not the item.
    void setItemID(int itemId, engine::Layer* host);
    int getItemID() const { return m_itemId; }
    // Called with the area as sender after each pop.
    void setDelegate(engine::Object* target, engine::SEL_CallFuncO callback);
    void setCGPoint(const engine::Point& point) { m_location = point; }
    const engine::Point& getCGPoint() const { return m_location; }
    void SetFromIndex(int index) { m_fromIndex = index; }
    int getFromIndex() const { return m_fromIndex; }
    int getMessageKind() const { return m_kind; }
    const std::string& getMessage() const { return m_message; }
    engine::Layer* getHost() const { return m_host; }

    // The colour layer resized to the area, in the colour with the alpha as its opacity.
    void setBackgroundColor(const engine::Color4B& colour);
    // The same, at opacity 1.
    void setBackGroundColor(const engine::Color3B& colour);
    // A second colour layer of the area's size in the colour, blended one-minus-destination-colour / zero.
    void setBackGroundColor(const engine::Color4B& colour);
    engine::LayerColor* getColorLayer() const { return m_colorLayer; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void popUpMessage();

    // Shared with the item buttons: the second colour layer over a node of its size, and the move of a
    // shared popup into a host (out of any other parent; added at z 5 unless already there).
    static void addInvertedColorLayer(engine::Node* node, const engine::Color4B& colour);
    static void moveIntoHost(engine::Node* popup, engine::Node* host);

private:
    int m_kind = kShortMessage;
    std::string m_message;
    engine::Layer* m_host = nullptr;
    engine::Point m_location;
    int m_itemId = 0;
    float m_delay = kShowTime;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_callback = nullptr;
    engine::LayerColor* m_colorLayer = nullptr;
    int m_fromIndex = 0;
};
