// The right panel of the city main screen, so far its opening and closing and its part of the once-a-second
// refresh: while it is open the controller's hide-chat-window flag keeps the shell's chat window hidden, and
// each refresh sets the daily-liveness badge count (type 10008) to 1 while the day's liveness tasks are not all
// complete and to 0 once they are. The entry grid, its badges and the open tab's blink come with the right-panel
// feature. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class ccGameMainRightView : public engine::Layer {
public:
    static constexpr int kLivenessType = 10008;

    ENGINE_CREATE_FUNC(ccGameMainRightView)

    // Set and clear the controller's hide-chat-window flag.
    void openView();
    void closeView();
    // Once a game second, from the city main screen.
    void Update();
};
