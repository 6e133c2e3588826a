// One unit cell of the suit exchange popup (50 × 50): the equipment's quality frame, the highlight
// "emperorLightFrame.png" (hidden until chosen) and a button of the equipment's picture, tagged with the equipment
// id, that calls the press handler set by setunitbtnclick. Its menu takes touches at -131. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "Engine/Selector.h"

class CCMenuItemButton;
namespace engine {
class Sprite;
}

class SingleExchange : public engine::Layer {
public:
    static constexpr int kMenuPriority = -131;

    static SingleExchange* creatWithSuitUnitID(int unitID);
    ENGINE_CREATE_FUNC(SingleExchange)

    void setunitbtnclick(engine::Object* target, engine::SEL_Menu method) {
        mTarget = target;
        mMethod = method;
    }
    void unitbtnclick(engine::Object* sender);
    void unitbtnselect();
    void unitbtnunselect();

    int getUnitID() const { return mUnitID; }
    engine::Sprite* getHighlight() const { return mHighlight; }
    CCMenuItemButton* getButton() const { return mButton; }

private:
    void initView(int unitID);

    int mUnitID = 0;
    engine::Sprite* mHighlight = nullptr;
    CCMenuItemButton* mButton = nullptr;
    engine::Object* mTarget = nullptr; // the popup that holds the cell
    engine::SEL_Menu mMethod = nullptr;
};
