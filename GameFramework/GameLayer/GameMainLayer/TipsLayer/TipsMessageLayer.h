// The one tip bubble: a short text on a tiled frame ("Image_General/stretchImage/g_notice.png") 6 points wider
// than the text and 16 high, centred on the point it is shown at. Showing fades it in over 0.3 s, keeps it
// 5 s and fades it out over 0.3 s; a new message restarts that timing. It is built on first use (not
// autoreleased) and lives until destroyInstance. A bubble without a parent is put into the running scene at
// z 104 (above the screens and popups, below the alert) when a message is shown.
//
// Touch: one targeted handler at -129 that does not swallow; it claims every touch (so nothing below loses
// it) and a touch on the shown bubble starts the fade-out at once. It stands outside the rule of the window on top
// (OutsideWindowRule): the windows under it stay usable. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"

class CCLabelTTFAutoResize;
class DecoratedBox;

class TipsMessageLayer : public engine::Layer, public OutsideWindowRule {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kSceneZOrder = 104;
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kShowTime = 5;

    static TipsMessageLayer* getSharedIntance();
    // Takes the bubble out of its parent and deletes it; the next getSharedIntance builds a new one.
    static void destroyInstance();

    bool init() override;
    // The text, the bubble sized to it, placed (centre) at the point and shown.
    void messageWithString(const std::string& text, const engine::Point& point);
    void showMessage();
    void hideMessage();
    bool isShown() const { return m_shown; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    DecoratedBox* getFrame() const { return m_frame; }
    CCLabelTTFAutoResize* getLabel() const { return m_label; }

private:
    TipsMessageLayer() = default;

    static TipsMessageLayer* s_instance;
    DecoratedBox* m_frame = nullptr;
    bool m_shown = false;
    CCLabelTTFAutoResize* m_label = nullptr;
};
