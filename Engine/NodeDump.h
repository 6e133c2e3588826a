// Prints a node tree as text, one line per node in drawing order, indented two spaces per level:
//   Scene tag=-1 z=0 pos=(0,0) size=(480,320) visible=1
//     Sprite tag=5 z=1 pos=(240,160) size=(50,30) visible=1 frame="button.png"
//     LabelTTF tag=-1 z=0 pos=(10,10) size=(36,14.4) visible=0 text="Hello"
// The class is the node's own (game classes show their names); tag -1 means none was given. Sprites add
// their frame or file (and "missing" when it does not exist), labels their text, disabled menu items
// "disabled"; game classes can add fields by overriding Node::dumpDetails. Optional fields follow the fixed
// ones. Numbers print with at most two decimals, trailing zeros dropped. Screen tests compare against it.
#pragma once

#include <string>

namespace engine {

class Node;

class NodeDump {
public:
    enum Field : unsigned {
        Anchor = 1u << 0,   // anchor=(x,y), and "ignoresAnchor" when the anchor is ignored
        Scale = 1u << 1,    // scale=(x,y)
        Rotation = 1u << 2, // rotation=deg
        Color = 1u << 3,    // color=(r,g,b)
        Opacity = 1u << 4,  // opacity=n
        Actions = 1u << 5,  // actions=n (running actions)
        All = (1u << 6) - 1,
    };

    static std::string dump(const Node* root, unsigned extraFields = 0);
    // One node's line, without indent or line break.
    static std::string line(const Node* node, unsigned extraFields = 0);
    static std::string number(float value);
    // The text in double quotes, with quotes, backslashes and line breaks escaped.
    static std::string quote(const std::string& text);
};

} // namespace engine
