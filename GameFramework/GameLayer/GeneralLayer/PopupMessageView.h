// The program-wide message bubble: a short text of one to three lines on a stretched background that sizes
// itself to the text, is kept inside the window when placed, and hides itself after its delay (4 s until a
// caller sets another; the delay stays for later showings). There is one bubble, created on first use and kept
// for the process (never autoreleased); it does not add itself to a scene: the caller adds it to its own layer,
// taking it off any former parent first. Its anchor (0.5, 0.5) counts for its position, so its position is
// its centre. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
} // namespace engine

class PopupMessageView : public engine::Layer {
public:
    static constexpr float kDefaultDelay = 4;
    static constexpr float kWrapWidth = 200;

    static PopupMessageView* GetsharedInstance();
    bool init() override;

    // Lays the text out, one label per line ("\n" separates up to three lines); three lines wider than
    // 200 points go into one label wrapped at 200 points, as does a text of more lines.
    void setMessage(const std::string& text);
    // Moves the bubble's centre to the point, then pulls it back inside the window where it would stick out.
    void setLocation(const engine::Point& point);
    void setDelayTime(float seconds) { m_delay = seconds; }
    float getDelayTime() const { return m_delay; }
    // Shows the bubble and dismisses it after the delay (showing again restarts the delay).
    void showAlertView();
    void dismissAlertView();
    bool isShowing() const { return m_showing; }

    engine::Scale9Sprite* getBackground() const { return m_background; }
    // Line labels 0 to 2, and the wrapped label.
    engine::LabelTTF* getLineLabel(int index) const;
    engine::LabelTTF* getWrappedLabel() const { return m_wrapped; }

private:
    PopupMessageView() = default;
    // Sizes the bubble, its content layer and the background (content + 15 wide, content × factor high).
    void layOut(const engine::Size& content, float heightFactor);
    void adjustPosition();

    engine::Scale9Sprite* m_background = nullptr;
    engine::LabelTTF* m_lines[3] = {nullptr, nullptr, nullptr};
    engine::LabelTTF* m_wrapped = nullptr;
    float m_delay = kDefaultDelay;
    bool m_showing = false;
    engine::Layer* m_content = nullptr;
};
