/*
 * Wraps a label node as a menu item whose content size, and so its touch area, follows the label.
 * Pressing enlarges the item and disabling recolours the label, each saving the earlier value to
 * restore it.
 */
#include "Engine/MenuItemLabel.h"

#include "Engine/LabelTTF.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label, Object* target, SEL_Menu selector) {
    auto* item = new MenuItemLabel();
    item->initWithLabel(label, target, selector);
    item->autorelease();
    return item;
}

bool MenuItemLabel::initWithLabel(Node* label, Object* target, SEL_Menu selector) {
    if (!initWithTarget(target, selector)) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == m_label) return;
    if (m_label) removeChild(m_label, true);
    m_label = label;
    if (!label) return;
    addChild(label);
    // With the anchor and position at the origin, the label exactly fills the item's box.
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(0, 0);
    m_labelColor = label->getColor();
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text) {
    if (auto* ttf = dynamic_cast<LabelTTF*>(m_label)) {
        ttf->setString(text);
        setContentSize(ttf->getContentSize());
    }
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    // Saved only on the first press; a repeated call would otherwise store the enlarged scale,
    // growing 1.0 to 1.2 and then 1.44.
    if (!isSelected()) m_originalScale = getScale();
    MenuItem::selected();
    setScale(m_originalScale * 1.2f);
}

void MenuItemLabel::unselected() {
    if (!isEnabled()) return;
    if (isSelected()) setScale(m_originalScale);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Acts only on a real change, so disabling twice cannot save the disabled colour as the
    // label's own.
    if (enabled != isEnabled() && m_label) {
        if (enabled) {
            m_label->setColor(m_labelColor);
        } else {
            m_labelColor = m_label->getColor();
            m_label->setColor(m_disabledColor);
        }
    }
    MenuItem::setEnabled(enabled);
}

} // namespace engine
