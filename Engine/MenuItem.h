// A touchable item of a Menu: a node with a target-action callback. `activate()` calls
// target->selector(item) when the item is enabled; `selected()` / `unselected()` show the pressed state.
// All three, and `setEnabled`, are virtual for the game's own buttons. The callback target is not
// retained (menus usually call back into the screen that holds them).
#pragma once

#include "Engine/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    MenuItem();
    ENGINE_CREATE_FUNC(MenuItem)
    static MenuItem* create(Object* target, SEL_Menu selector);
    bool initWithTarget(Object* target, SEL_Menu selector);

    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    void setTarget(Object* target, SEL_Menu selector);

    // The item's rectangle in its parent's space (position, anchor, content size; scale and rotation aside).
    Rect rect() const;

    void dumpDetails(std::string& out) const override;

private:
    Object* m_target = nullptr;
    SEL_Menu m_selector = nullptr;
    bool m_enabled = true;
    bool m_selected = false;
};

} // namespace engine
