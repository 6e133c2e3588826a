// A menu item shown by a label: pressed, it grows to 1.2 times its scale; disabled, the label takes the
// disabled colour (126, 126, 126 unless set) and gets its own colour back when enabled. The item takes the
// label's content size.
#pragma once

#include <string>

#include "Engine/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, Object* target = nullptr, SEL_Menu selector = nullptr);
    bool initWithLabel(Node* label, Object* target, SEL_Menu selector);

    void setLabel(Node* label);
    Node* getLabel() const { return m_label; }
    // Sets the text of a TTF label and takes its new size.
    void setString(const std::string& text);
    void setDisabledColor(const Color3B& color) { m_disabledColor = color; }
    const Color3B& getDisabledColor() const { return m_disabledColor; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    Node* m_label = nullptr;
    Color3B m_disabledColor{126, 126, 126};
    Color3B m_labelColor{255, 255, 255};
    float m_originalScale = 1;
};

} // namespace engine
