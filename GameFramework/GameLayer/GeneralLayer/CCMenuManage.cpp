/*
 * Stores a menu's touch priority and swallowing and hands both to the touch dispatcher at
 * registration. The two setters store first and then register a running, touch-enabled menu again,
 * because registration reads the stored values.
 */
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

#include <cstdarg>

#include "Engine/Array.h"
#include "Engine/CreateWith.h"
#include "Engine/Director.h"
#include "Engine/MenuItem.h"
#include "Engine/TouchDispatcher.h"

CCMenuManage* CCMenuManage::menuWithItems(engine::MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    // The list is read to its end before va_end; callers must close it with a null.
    engine::Array* items = engine::Menu::itemsFromList(item, args);
    va_end(args);
    return engine::createWith<CCMenuManage>([&](CCMenuManage* menu) { return menu->initWithArray(items); });
}

void CCMenuManage::setMenuTouchPri(int priority, bool swallow) {
    m_menuTouchPriority.set(priority);
    m_menuTouchSwallow = swallow;
    if (isRunning() && isTouchEnabled()) registerTouchesAgain(this);
}

void CCMenuManage::followMenuTouchPri(int offset, bool swallow) {
    m_menuTouchPriority.follow(offset);
    m_menuTouchSwallow = swallow;
    if (isRunning() && isTouchEnabled()) registerTouchesAgain(this);
}

// A following menu looks up its window's priority here, at the moment of registering.
void CCMenuManage::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, getMenuTouchPriority(),
                                                                          m_menuTouchSwallow);
}
