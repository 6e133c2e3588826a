// An engine menu whose touch priority (default -128) and swallowing (default off, unlike the engine's own
// menus) are set before it registers, or while it is registered (it registers again at once); popups give their
// menus their own priority from their registration.
// A menu built with its window's priority follows the window instead (followMenuTouchPri): it registers at the
// priority its window holds then, plus an offset, so an opener that sets the window's priority after the menu
// was built still reaches it (see TouchPriorityLayer). Item handling is the engine menu's.
#pragma once

#include "Engine/Menu.h"
#include "GameFramework/GameLayer/GeneralLayer/TouchPriorityLayer.h"

class CCMenuManage : public engine::Menu {
public:
    ENGINE_CREATE_FUNC(CCMenuManage)
    // The items up to the first null; a null first item gives an empty menu.
    static CCMenuManage* menuWithItems(engine::MenuItem* item, ...);

    // In effect at once on a registered menu, else at its registration; fixes the priority (a menu that followed
    // its window no longer does).
    void setMenuTouchPri(int priority, bool swallow);
    // Follows the priority of the window the menu lies in, plus the offset; in effect as setMenuTouchPri.
    void followMenuTouchPri(int offset, bool swallow);
    int getMenuTouchPriority() const { return m_menuTouchPriority.of(this); }
    bool followsMenuTouchPri() const { return m_menuTouchPriority.follows(); }
    bool isMenuTouchSwallow() const { return m_menuTouchSwallow; }
    void registerWithTouchDispatcher() override;

private:
    FollowedTouchPriority m_menuTouchPriority;
    bool m_menuTouchSwallow = false;
};
