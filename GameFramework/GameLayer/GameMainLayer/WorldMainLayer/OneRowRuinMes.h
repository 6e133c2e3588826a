// One row of the ruin information tab (450 × 35): the event's time of day, its text, the time left until its ruin
// fades (counted down once a second while the row is in the scene; empty until the first tick, then "已经消失" in
// grey with the jump button disabled once it is past) and a jump button that moves the world map to the event's
// cell, shows what the cell holds and closes the saint-relic window. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class OneRowRuinMes : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(OneRowRuinMes)

    virtual void update(float dt) override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The 8 characters from offset 11 (the time of day); a shorter text shows an empty time.
    void setstarttimelabel(std::string time);
    void setcontentlabel(std::string text);
    void setfadetime(int seconds) { mFadeTime = seconds; }
    void setpoint(int x, int y) {
        mX = x;
        mY = y;
    }
    void gotomyruinbtnclick(engine::Object* sender);

    int getFadeTime() const { return mFadeTime; }
    CCLabelTTFAutoResize* getTimeLabel() const { return mTime; }
    CCLabelTTFAutoResize* getTextLabel() const { return mText; }
    CCLabelTTFAutoResize* getCountdownLabel() const { return mCountdown; }
    CCMenuItemButton* getJumpButton() const { return mJump; }

private:
    int mFadeTime = 0;
    int mX = 0;
    int mY = 0;
    CCLabelTTFAutoResize* mTime = nullptr;
    CCLabelTTFAutoResize* mText = nullptr;
    CCLabelTTFAutoResize* mCountdown = nullptr;
    CCMenuItemButton* mJump = nullptr;
};
