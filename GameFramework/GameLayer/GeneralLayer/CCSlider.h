// A horizontal slider: a thumb dragged along a track, a filled bar from the left end up to the thumb cut from
// the track picture in three pieces, and a value between the minimum and the maximum. The slider's width maps
// onto 0 … maximum (the minimum is a lower clamp, not the value at the left end); the thumb stands at
// value ÷ maximum × width. A touch is claimed only on the thumb; every move of it sets the value from the
// finger's x (kept within the slider) and calls the handler, changed or not.
// The track file name is kept in the class-wide `tempPictureName` while a slider is built; a name that does
// not fit its 100 characters is refused (the factory answers null with a log line). Touch: a targeted
// handler at −128 that does not swallow. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class Sprite;
}

class CCSlider : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr std::size_t kPictureNameSize = 100;
    static char tempPictureName[kPictureNameSize];

    CCSlider() = default;
    // Null when there is no thumb or the track file name is missing or too long.
    static CCSlider* sliderFromFrame(const char* thumbFrame, const char* trackFile, float widthHint,
                                     engine::Object* target, engine::SEL_Menu handler, const engine::Size& size);
    bool initFromFrame(const char* thumbFrame, const char* trackFile, float widthHint, engine::Object* target,
                       engine::SEL_Menu handler, const engine::Size& size);
    bool initFromSprite(engine::Node* thumb, engine::Node* track, float widthHint, engine::Object* target,
                        engine::SEL_Menu handler, const engine::Size& size);

    virtual double getMaximum() const { return m_maximum; }
    virtual void setMaximum(double maximum) { m_maximum = maximum; }
    virtual double getMinimum() const { return m_minimum; }
    virtual void setMinimum(double minimum) { m_minimum = minimum; }
    virtual double getValue() const { return m_value; }
    // Clamps the value and moves the thumb and the bar.
    virtual void setValue(double value);
    virtual engine::Node* getButton() const { return m_button; }
    virtual void setButton(engine::Node* button);
    virtual engine::Node* getBackground() const { return m_background; }
    virtual void setBackground(engine::Node* background);

    engine::Sprite* getFillPiece(int i) const { return i >= 0 && i < 3 ? m_pieces[i] : nullptr; }
    bool isDragging() const { return m_dragging; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

private:
    engine::Object* m_target = nullptr; // not retained
    engine::SEL_Menu m_handler = nullptr;
    bool m_dragging = false;
    float m_widthHint = 0;
    double m_maximum = 1.0;
    double m_minimum = 0.0;
    double m_value = 0.0;
    engine::Node* m_button = nullptr;
    engine::Node* m_background = nullptr;
    engine::Sprite* m_pieces[3] = {nullptr, nullptr, nullptr};
    float m_thirdWidth = 0;
    float m_trackHeight = 0;
    engine::Rect m_cutRect;
    bool m_enabled = true;
};
