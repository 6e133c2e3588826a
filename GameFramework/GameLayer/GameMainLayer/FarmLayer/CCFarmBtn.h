// A picture button with a title over a one-point drop shadow, built on a layer that takes touches itself (not
// through a menu): a normal picture and a pressed one at (0, 8) with the title in the bottom 8 points, so the
// button's content is (picture width, picture height + 8). The farm screen and the city main screen's button
// bars build their buttons from it.
//
// Touch: a targeted handler at the layer's touch priority (0 unless the owner sets one) that swallows the
// touches it takes. A touch is taken only by a visible button, only when it begins inside the touch rectangle
// (window coordinates; the whole window unless set) and inside the button's content; the button then shows its
// pressed picture. Moves are not followed. At the end the normal picture comes back (unless the button was
// hidden meanwhile) and, when the end lies inside the content, target->callback(button) is called. The target
// is not retained: it must outlive the button (its owners are its parents). Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "Engine/Selector.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;

class CCFarmBtn : public engine::Layer {
public:
    static constexpr float kTitleHeight = 8;
    static constexpr const char* kDefaultFont = "Times New Roman";

    CCFarmBtn();
    ENGINE_CREATE_FUNC(CCFarmBtn)
    static CCFarmBtn* buttonWith(const char* normalFrame, const char* pressedFrame, const char* title, int fontSize,
                                 engine::Object* target, engine::SEL_Menu callback);
    bool initFarmBtn(const char* normalFrame, const char* pressedFrame, const char* title, int fontSize,
                     engine::Object* target, engine::SEL_Menu callback);

    // The touch rectangle, in window coordinates.
    virtual engine::Size getTouchContentSize() const { return m_touchContentSize; }
    virtual void setTouchContentSize(const engine::Size& size) { m_touchContentSize = size; }
    virtual engine::Point getTouchPoint() const { return m_touchPoint; }
    virtual void setTouchPoint(const engine::Point& point) { m_touchPoint = point; }

    // The title's colour; the title at (point.x, point.y + 8) and the shadow at (point.x + 1, point.y + 7).
    void setTitleAttr(const engine::Point& point, const engine::Color3B& colour);
    // Both labels; the size also becomes their base size for shrinking. Nothing before the labels exist.
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    void setButtonTag(int tag) { setTag(tag); }

    // The pressed picture in place of the normal one, and back.
    void selected();
    void unselected();
    bool isSelected() const;

    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    CCLabelTTFAutoResize* getShadowLabel() const { return m_shadow; }
    engine::Sprite* getNormalSprite() const { return m_normal; }
    engine::Sprite* getPressedSprite() const { return m_pressed; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A cancelled press shows the normal picture again and calls nothing.
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    bool containsInNodeSpace(engine::Touch* touch) const;

    engine::Size m_touchContentSize;
    engine::Point m_touchPoint;
    CCLabelTTFAutoResize* m_title = nullptr;
    CCLabelTTFAutoResize* m_shadow = nullptr;
    engine::Sprite* m_normal = nullptr;
    engine::Sprite* m_pressed = nullptr;
    engine::Object* m_target = nullptr;
    engine::SEL_Menu m_callback = nullptr;
};
