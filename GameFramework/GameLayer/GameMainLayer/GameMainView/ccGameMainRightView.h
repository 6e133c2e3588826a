// The right panel of the city main screen, so far its opening and closing: while it is open the controller's
// hide-chat-window flag keeps the shell's chat window hidden. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class ccGameMainRightView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ccGameMainRightView)

    // Set and clear the controller's hide-chat-window flag.
    void openView();
    void closeView();
};
