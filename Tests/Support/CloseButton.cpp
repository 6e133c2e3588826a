/*
 * Walks the tree under a window with an explicit stack and returns the first menu item whose
 * normal image is the sprite "close.png".
 */
#include "Tests/Support/CloseButton.h"

#include <vector>

#include "Engine/Array.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Sprite.h"

namespace testing_support {

engine::Node* closeButtonOf(engine::Node* window) {
    std::vector<engine::Node*> pending{window};
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        if (!node) continue;
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) {
            auto* picture = dynamic_cast<engine::Sprite*>(item->getNormalImage());
            if (picture && picture->getResourceName() == "close.png") return item;
        }
        // Children are pushed in order and taken from the back, so with two matching items under
        // one parent the later child is found first.
        for (engine::Object* child : *node->getChildren())
            pending.push_back(static_cast<engine::Node*>(child));
    }
    return nullptr;
}

} // namespace testing_support
