// The program-wide message bubble: a short text of one to three lines, or a long text wrapped at 200 points,
// on a stretched background that sizes itself to the text, is kept inside the window (or inside a bounding
// node set for one showing) when placed, and hides itself after its delay (4 s until a caller sets another;
// the delay stays for later showings) or when it is touched. There is one bubble, created on first use and
// kept for the process (never autoreleased); it does not add itself to a scene: the caller adds it to its own
// layer, taking it off any former parent first. Its anchor (0.5, 0.5) counts for its position, so its position
// is its centre.
//
// Touch: a targeted handler at -128 that swallows; while showing, a touch beginning inside (0, 0, content
// size) dismisses the bubble and is claimed; every other touch, and every touch while hidden, is left alone.
// The bounding node is held (retained) from setTrueParent until the next dismissal or the bubble's clean-up,
// so a host freed in between is never read. The bubble stands outside the rule of the window on top
// (OutsideWindowRule): shown straight on a scene it is no window, so it neither covers the window that showed it
// nor is covered. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"

namespace engine {
class Scale9Sprite;
} // namespace engine

class CCLabelTTFAutoResize;

class PopupMessageView : public engine::Layer, public OutsideWindowRule {
public:
    static constexpr float kDefaultDelay = 4;
    static constexpr float kWrapWidth = 200;
    static constexpr int kTouchPriority = -128;

    static PopupMessageView* GetsharedInstance();
    // A bubble of the caller's own (autoreleased), kept as a child of a screen.
    static PopupMessageView* create();
    bool init() override;

    // Lays the text out, one label per line ("\n" separates up to three lines); three lines wider than
    // 200 points go into the label wrapped at 200 points, as does a text of more lines.
    void setMessage(const std::string& text);
    // Lays the text out in the wrapped label: its one-line width (at most 200) by its wrapped height.
    void setLongMessage(const std::string& text);
    // Moves the bubble's centre to the point, then pulls it back inside its bounds where it would stick out.
    void setLocation(const engine::Point& point);
    void setDelayTime(float seconds) { m_delay = seconds; }
    float getDelayTime() const { return m_delay; }
    // The area (the node's content size) and the parent's offset inside it that bound the placements until
    // the next dismissal; a null node bounds them by the window again.
    void setTrueParent(engine::Node* node, const engine::Point& offset);
    engine::Node* getTrueParent() const { return m_bounds.get(); }
    const engine::Point& getTrueParentOffset() const { return m_boundsOffset; }
    // Shows the bubble and dismisses it after the delay (showing again restarts the delay).
    void showAlertView();
    // Hides the bubble and forgets the bounding node and offset.
    void dismissAlertView();
    bool isShowing() const { return m_showing; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // A host that clears its children stops the pending dismissal; the bounds of that showing go with it.
    void cleanup() override;

    engine::Scale9Sprite* getBackground() const { return m_background; }
    // Line labels 0 to 2, and the wrapped label.
    CCLabelTTFAutoResize* getLineLabel(int index) const;
    CCLabelTTFAutoResize* getWrappedLabel() const { return m_wrapped; }

private:
    PopupMessageView() = default;
    // Sizes the bubble, its content layer and the background (content + 15 wide, content × factor high).
    void layOut(const engine::Size& content, float heightFactor);
    void adjustPosition();
    void clearBounds();

    engine::Scale9Sprite* m_background = nullptr;
    CCLabelTTFAutoResize* m_lines[3] = {nullptr, nullptr, nullptr};
    CCLabelTTFAutoResize* m_wrapped = nullptr;
    float m_delay = kDefaultDelay;
    bool m_showing = false;
    engine::RefPtr<engine::Node> m_bounds;
    engine::Point m_boundsOffset;
    engine::Layer* m_content = nullptr;
};
