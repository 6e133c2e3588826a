// The application object of the engine: made once, by the first renderer initialisation, and kept until the
// process ends. Launch (applicationDidFinishLaunching), in this order: the shared GL view goes to the director;
// the design resolution 480 × 320 with the fixed-width policy when the frame's width / height is below 1.5, the
// fixed-height one otherwise; the content scale factor min(960 / 480, 640 / 320) = 2; the search path
// "Image_General/stretchImage"; the store bridge (which sets the market type everything per-language depends
// on), the localized strings, the local records, the start sprite sheets, the game controller; the login scene as the
// director's first scene; the socket manager's dispatch schedule. Background pauses the director and then the music;
// foreground resumes both. Rendering thread only.
#pragma once

#include "Engine/Application.h"
#include "Engine/GLView.h"

class AppDelegate : public engine::Application {
public:
    // The design resolution and the size the images are drawn for.
    static constexpr float kDesignWidth = 480, kDesignHeight = 320;
    static constexpr float kResourceWidth = 960, kResourceHeight = 640;
    // The largest surface side, in pixels, that the renderer's initialisation takes (as the desktop host).
    static constexpr int kMaxSurfaceSide = 8192;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Fixed width below a width / height of 1.5 (a frame without height counts as wide), fixed height from it.
    static engine::ResolutionPolicy policyForFrame(float width, float height);

    // What the renderer's initialisation entry point does: every call makes the calling thread the director's
    // rendering thread (a new surface may come on a new GL thread); the first call in the process sets the frame size
    // and launches the application (a side of 0 or less, or beyond kMaxSurfaceSide, is logged and ignored); a later one
    // (the GL context was lost) rebuilds the GL state and posts "event_come_to_foreground", without a second launch.
    static void initRenderer(int width, int height);
};
