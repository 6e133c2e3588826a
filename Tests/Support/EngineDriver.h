// Drives the engine in tests: puts the director, the clock and the GL view into a known state, runs
// frames of a given dt on the manual clock, and ends everything again when it goes out of scope.
// One driver at a time (the engine's state is global).
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/TouchDispatcher.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace testing_support {

class EngineDriver {
public:
    // A frame of width × height pixels with the 480 × 320 design resolution (fixed width below a 1.5
    // aspect ratio, fixed height from it) and content scale 2, as the game sets them; the clock is manual at 0;
    // the frame and texture caches and the GL state record are empty.
    explicit EngineDriver(float frameWidth = 960, float frameHeight = 640);
    ~EngineDriver();
    EngineDriver(const EngineDriver&) = delete;
    EngineDriver& operator=(const EngineDriver&) = delete;

    // Makes an empty scene and runs it (it has entered when this returns).
    engine::Scene* runScene();
    // The running scene as the tree dump prints it ("" without one).
    std::string dump(unsigned extraFields = 0) const;
    // The nodes of the running scene's tree, the scene included (0 without one).
    static int sceneNodeCount();
    // The nodes of a tree, its root included.
    static int nodeCount(const engine::Node* root);
    // Advances the clock by dt seconds, then runs one frame (whose dt is that advance).
    void frame(double dt = 1.0 / 30);
    void frames(int count, double dt = 1.0 / 30);
    // Frames of dt until `seconds` have passed (the last one shorter when needed).
    void runFor(double seconds, double dt = 1.0 / 30);

    // Fingers at GL points (design points, origin bottom left), stamped with the clock's milliseconds,
    // delivered at once (between frames) through the director's touch dispatcher.
    void touchDown(const engine::Point& glPoint, int id = 0);
    void touchMove(const engine::Point& glPoint, int id = 0);
    void touchUp(const engine::Point& glPoint, int id = 0);
    void touchCancel(int id = 0);
    // Down and up at one point.
    void tap(const engine::Point& glPoint, int id = 0);
    // Two fingers (ids 0 and 1) in one event.
    void twoFingers(engine::TouchPhase phase, const engine::Point& first, const engine::Point& second);
};

} // namespace testing_support
