/*
 * Gives the scene the director's window size, read once when init runs.
 */
#include "Engine/Scene.h"

#include "Engine/Director.h"

namespace engine {

Scene::Scene() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Scene::init() {
    setContentSize(Director::shared()->getWinSize());
    return true;
}

} // namespace engine
