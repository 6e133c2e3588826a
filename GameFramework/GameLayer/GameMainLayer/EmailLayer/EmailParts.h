// What the mailbox's tab panes share when they are built. Rendering thread only.
#pragma once

#include <initializer_list>

namespace engine {
class Layer;
}

// A clear frame behind a field: its size and the point it stands at.
struct EmailFrameBox {
    float width, height, x, y;
};
// A caption before a field: its text key and its lower-left corner.
struct EmailCaption {
    const char* key;
    float x, y;
};

// A tab pane: touches on (through the pane's own setTouchEnabled), 480 x 320, centred on the window (its anchor
// counts), the frames at z 0, then the 12-point captions at z 1.
void SetUpEmailPane(engine::Layer* pane, std::initializer_list<EmailFrameBox> frames,
                    std::initializer_list<EmailCaption> captions);
// The width of the view that scrolls a text `contentWidth` points wide: the content width times the window's
// pixels over twice its points, or the content width itself while the window has no size.
float EmailTextViewWidth(float contentWidth);
