/*
 * Holds the callback and the enabled and pressed flags of a menu item; drawing the pressed state
 * is left to subclasses, since selected and unselected only set a flag here.
 */
#include "Engine/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

MenuItem* MenuItem::create(Object* target, SEL_Menu selector) {
    auto* item = new MenuItem();
    item->initWithTarget(target, selector);
    item->autorelease();
    return item;
}

bool MenuItem::initWithTarget(Object* target, SEL_Menu selector) {
    setTarget(target, selector);
    return init();
}

void MenuItem::setTarget(Object* target, SEL_Menu selector) {
    m_target = target;
    m_selector = selector;
}

void MenuItem::activate() {
    if (!m_enabled || !m_target || !m_selector) return;
    // Keeps the item alive through the callback, which may remove it or its menu.
    RefPtr<MenuItem> keep(this);
    invokeSelector(m_target, m_selector, this);
}

void MenuItem::selected() {
    m_selected = true;
}

void MenuItem::unselected() {
    m_selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
}

Rect MenuItem::rect() const {
    const Size& size = getContentSize();
    const Point& p = getPosition();
    // The position marks the anchor, so a 100 × 40 item at (200, 100) with anchor (0.5, 0.5)
    // starts at (150, 80).
    return Rect(p.x - size.width * getAnchorPoint().x, p.y - size.height * getAnchorPoint().y, size.width, size.height);
}

void MenuItem::dumpDetails(std::string& out) const {
    if (!m_enabled) out += " disabled";
}

} // namespace engine
