// A sprite menu item made from image files (missing files give empty, named sprites, as Sprite does).
#pragma once

#include <string>

#include "Engine/MenuItemSprite.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Object* target,
                                 SEL_Menu selector);
    // An empty disabled name means no disabled image.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Object* target, SEL_Menu selector);
};

} // namespace engine
