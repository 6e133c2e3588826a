// The close button of a window as the screens build it: the menu item drawn with the picture "close.png".
#pragma once

namespace engine {
class Node;
}

namespace testing_support {

// The first such item found under the window (itself included), or null.
engine::Node* closeButtonOf(engine::Node* window);

} // namespace testing_support
