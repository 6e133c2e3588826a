// Where visited nodes are drawn while something captures them (a render texture between its begin and end).
// Node::visit hands every visible node it draws to the current target; targets nest (a begin inside another
// begin draws into the inner one until its end). With no target, visiting draws nothing (headless).
#pragma once

namespace engine {

class Node;

class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    virtual void drawNode(Node* node) = 0;

    static DrawTarget* current() { return s_current; }

protected:
    // Makes this the current target; the previous one comes back with `popTarget`.
    void pushTarget();
    void popTarget();

private:
    static DrawTarget* s_current;
    DrawTarget* m_previous = nullptr;
    bool m_pushed = false;
};

} // namespace engine
