// A menu item shown by image nodes (usually sprites): the normal image, and optionally a selected and a
// disabled one. The selected image shows while pressed, the disabled one while disabled (each falls back
// to the normal image when absent). The item takes the normal image's content size; the images are its
// children at (0, 0). Opacity and colour go to the images.
#pragma once

#include "Engine/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Object* target = nullptr,
                                  SEL_Menu selector = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Object* target, SEL_Menu selector);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Object* target, SEL_Menu selector);

    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(unsigned char opacity) override;
    void setColor(const Color3B& color) override;

private:
    void replace(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* m_normal = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
};

} // namespace engine
