// The root of a screen: a node the size of the window, its origin at its position (the anchor point is
// ignored for positioning). The director runs one scene at a time.
#pragma once

#include "Engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    ENGINE_CREATE_FUNC(Scene)
    static Scene* node() { return create(); }
    bool init() override;
};

} // namespace engine
