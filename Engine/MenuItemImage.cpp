/*
 * Turns file names into sprites and passes them to initWithNormalSprite; the shorter create
 * overloads forward to the last one, which does the work.
 */
#include "Engine/MenuItemImage.h"

#include "Engine/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile) {
    return create(normalFile, selectedFile, "", nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile, Object* target,
                                     SEL_Menu selector) {
    return create(normalFile, selectedFile, "", target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Object* target, SEL_Menu selector) {
    auto* item = new MenuItemImage();
    // An empty name gives a null node instead of a sprite for the selected and disabled states,
    // whereas the normal sprite is created whatever its name is.
    Node* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    Node* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    item->initWithNormalSprite(Sprite::create(normalFile), selected, disabled, target, selector);
    item->autorelease();
    return item;
}

} // namespace engine
