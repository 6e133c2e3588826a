// The busy indicator's layer: a window-sized layer with three spinner sprites, a text label, a tip of the day
// and an optional background picture ("Background/background.png"), hidden and untouchable while idle. While
// running it is shown, two spinners turn (10 and 30 degrees every 0.5 s), and it claims and swallows every
// touch at -256, which cuts off screens and their menus but leaves the alert (-1024, -1025) and the novice
// guide's covers (-1025) usable.
//
// A start while running changes nothing (the count runs from the first start); a stop clears the count and,
// when running, removes the layer from its scene. After more than 120 s of frames without a stop it stops,
// shows the one-button alert "连接超时" (localized) and closes the game server connection. A running
// indicator that left with a replaced scene resumes its count and spinners when it enters the next one.
// It stands outside the rule of the window on top (OutsideWindowRule). Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"

namespace engine {
class Array;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;

class IndicatorManager : public engine::Layer, public OutsideWindowRule {
public:
    static constexpr int kTimeOut = 120;
    static constexpr int kTouchPriority = -256;

    IndicatorManager();
    ~IndicatorManager() override;
    ENGINE_CREATE_FUNC(IndicatorManager)
    static IndicatorManager* node() { return create(); }
    bool init() override;

    virtual void SetEnable(bool) {}
    virtual void StartRunningWithTextAndBackGround(const char* text);
    virtual void StartRunningWithoutTextAndBackGround();
    virtual void StartRunningWithoutText();
    virtual void StartRunning();
    virtual void StopRunning();
    virtual void StartRunningWithText(const char* text, bool showTip);
    // Sets the text while running; nothing while idle.
    virtual void SetLabelText(const char* text);
    virtual void TimeOutStopRun();
    // A close button at the top left corner (no screen uses it).
    virtual void addCloseBtn();
    virtual void closeBtnPress(engine::Object* sender);

    void updateFrame(float dt);
    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    bool isRunningIndicator() const { return m_running; }
    float getElapsed() const { return m_elapsed; }
    engine::Sprite* getBackground() const { return m_background; }
    engine::Sprite* getSpinner(int index) const { return index >= 0 && index < 3 ? m_spinners[index] : nullptr; }
    CCLabelTTFAutoResize* getTextLabel() const { return m_textLabel; }
    CCLabelTTFAutoResize* getTipLabel() const { return m_tipLabel; }

private:
    // A random text of the tips, empty when there is none.
    std::string randomTip() const;
    void placeSpinners(float dy);
    void spin();

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_spinners[3] = {nullptr, nullptr, nullptr};
    CCLabelTTFAutoResize* m_textLabel = nullptr;
    CCLabelTTFAutoResize* m_tipLabel = nullptr;
    bool m_running = false;
    float m_elapsed = 0;
    engine::Array* m_tips = nullptr;
};
