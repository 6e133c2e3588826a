// The director as the frame benchmarks run it: ended, the manual clock back at zero, a 960 × 640 frame with the
// 480 × 320 design resolution (fixed height) and a content scale of 2, the phone the game's screens are laid out for.
#pragma once

#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"

namespace bench {

inline engine::Director* restartDirector() {
    engine::Director* director = engine::Director::shared();
    director->end();
    engine::Clock::shared().reset();
    engine::GLView::shared()->setFrameSize(960, 640);
    engine::GLView::shared()->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FixedHeight);
    director->setOpenGLView(engine::GLView::shared());
    director->setContentScaleFactor(2);
    return director;
}

} // namespace bench
