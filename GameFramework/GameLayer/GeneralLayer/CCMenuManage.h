// An engine menu whose touch priority (default -128) and swallowing (default off, unlike the engine's own
// menus) are set before it registers; popups give their menus their own priority from their registration.
// Item handling is the engine menu's.
#pragma once

#include "Engine/Menu.h"

class CCMenuManage : public engine::Menu {
public:
    ENGINE_CREATE_FUNC(CCMenuManage)
    // The items up to the first null; a null first item gives an empty menu.
    static CCMenuManage* menuWithItems(engine::MenuItem* item, ...);

    // In effect at the next registration.
    void setMenuTouchPri(int priority, bool swallow);
    int getMenuTouchPriority() const { return m_menuTouchPriority; }
    bool isMenuTouchSwallow() const { return m_menuTouchSwallow; }
    void registerWithTouchDispatcher() override;

private:
    int m_menuTouchPriority = kDefaultHandlerPriority;
    bool m_menuTouchSwallow = false;
};
