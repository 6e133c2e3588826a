// The standard push button: an engine sprite menu item built from sprite-frame names (normal always; selected
// and disabled when named), with an optional title centred on the normal image at z 1 whose colour follows
// the pressed state (selected label colour while pressed, normal label colour otherwise). A title text wider
// than the normal image is scaled down to its width (not when the image has no width: nothing to fit into).
// The button plays no sound; the screens' handlers do. The tap calls target->selector(button).
#pragma once

#include "Engine/MenuItemSprite.h"

namespace engine {
class LabelTTF;
}

class CCMenuItemButton : public engine::MenuItemSprite {
public:
    static constexpr const char* kDefaultFont = "Times New Roman";

    static CCMenuItemButton* itemFromFrameAndTitle(const char* normal, const char* selected, const char* disabled,
                                                   const char* title, float fontSize, engine::Object* target,
                                                   engine::SEL_Menu selector, const engine::Color3B& colour,
                                                   const char* fontName);
    static CCMenuItemButton* itemFromFrameAndTitlePoint(const char* normal, const char* selected, const char* disabled,
                                                        engine::Node* titleNode, engine::Object* target,
                                                        engine::SEL_Menu selector, const engine::Color3B& colour);
    static CCMenuItemButton* itemFromFrame(const char* normal, const char* selected, const char* disabled,
                                           engine::Object* target, engine::SEL_Menu selector);
    static CCMenuItemButton* itemFromFrameAndTitle(const char* normal, const char* selected, const char* title,
                                                   float fontSize, engine::Object* target, engine::SEL_Menu selector);
    static CCMenuItemButton* itemFromFrameAndTitle(const char* normal, const char* title, float fontSize,
                                                   engine::Object* target, engine::SEL_Menu selector);

    // With a null title no title is made; a null font name is "Times New Roman".
    bool initFromFrameAndTitle(const char* normal, const char* selected, const char* disabled, const char* title,
                               float fontSize, engine::Object* target, engine::SEL_Menu selector,
                               const engine::Color3B& colour, const char* fontName);
    bool initFromFrameAndTitlePoint(const char* normal, const char* selected, const char* disabled,
                                    engine::Node* titleNode, engine::Object* target, engine::SEL_Menu selector,
                                    const engine::Color3B& colour);

    virtual void setIsEnabled(bool enabled) { setEnabled(enabled); }
    virtual engine::Node* getTitle() const { return m_title; }
    // Shows the node centred on the normal image (anchor (0.5, 0.5) counting for its position, z 1) in place of
    // the previous title, which is removed with clean-up.
    virtual void setTitle(engine::Node* title);

    // Sets the title's text and centres it again; nothing without a title (or one that shows no text).
    void setTitleString(const char* text);
    // Used from the next press or release.
    void setLabelColor(const engine::Color3B& normal, const engine::Color3B& selected);
    const engine::Color3B& getNormalLabelColor() const { return m_normalLabelColor; }
    const engine::Color3B& getSelectedLabelColor() const { return m_selectedLabelColor; }

    void selected() override;
    void unselected() override;

    // Show the named frame in the normal or the selected image.
    void setNormalSpriteImage(const char* frameName);
    void setSelectedSpriteImage(const char* frameName);
    // Shows a grey copy of the named frame as the normal image (a button shown but not usable).
    void setGraySpriteImage(const char* frameName);
    // A layer of the button's size in the colour, blended one-minus-destination-colour / zero.
    void setBackGroundColor(const engine::Color4B& colour);

private:
    bool initImages(const char* normal, const char* selected, const char* disabled, engine::Object* target,
                    engine::SEL_Menu selector);
    void centreTitle();

    engine::Node* m_title = nullptr;
    engine::Color3B m_normalLabelColor;
    engine::Color3B m_selectedLabelColor;
};
