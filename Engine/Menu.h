// A layer of menu items that takes taps. It registers as a targeted handler at its handler priority
// (default -128) that swallows, and claims a touch only when it is enabled, it and all its ancestors are
// visible, and an enabled, visible item lies under the touch (the topmost such item). Down: the item's
// `selected()`; moving: the item under the finger is selected and the one it left unselected; up:
// `unselected()` then `activate()`; cancelled: `unselected()`. Items are placed in the menu's space; the menu
// sits at (0, 0) by default.
//
// Where items of two menus lie under one finger, only the one drawn on top acts. A menu asked first whose item lies
// under the item of a menu asked after it leaves the touch to that one (it does not claim). A menu asked about a touch
// that another menu already holds by an item drawn over its own takes no part in it: it claims the touch and does
// nothing with it when it swallows (what it hid before stays hidden), and leaves it alone otherwise. A menu whose item
// is drawn over the held one takes the touch over: the other menu unselects its item and lets the touch go without
// pressing anything. Touches off the items are not concerned: a menu claims only touches on its items. Each menu
// follows one touch at a time, the one it claimed on an item.
//
// An item counts for a touch only where it is shown: a touch outside the clip of an ancestor that clips its children
// (`Node::childrenClip`) is not on it, both for the menu's own claim and when another menu asks what is drawn on top.
//
// A menu can be limited to a rectangle taken in another node's space (`setTouchRect`): a touch outside it is not
// claimed, so buttons of a list scrolled out of its window cannot be pressed. That node is not retained (it is
// usually an ancestor, such as the scroll view the menu sits in); `clearTouchRect` lifts the limit.
#pragma once

#include <cstdarg>

#include "Engine/Layer.h"

namespace engine {

class Array;
class MenuItem;

class Menu : public Layer {
public:
    static constexpr int kDefaultHandlerPriority = -128;

    Menu();
    ~Menu() override;
    ENGINE_CREATE_FUNC(Menu)
    // The items end at the first null.
    static Menu* create(MenuItem* item, ...);
    static Menu* menuWithItems(MenuItem* item, ...);
    static Menu* createWithArray(Array* items);
    static Menu* createWithItem(MenuItem* item);
    // A new autoreleased array of the items of a variadic list, up to the first null (for menus' factories).
    static Array* itemsFromList(MenuItem* first, va_list args);
    bool init() override;
    bool initWithArray(Array* items);

    void registerWithTouchDispatcher() override;
    // Takes effect at once when the menu is registered.
    void setHandlerPriority(int priority);
    int getHandlerPriority() const { return m_handlerPriority; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

    // The topmost enabled, visible item under the touch, or null; null too where an ancestor that clips its children
    // (a scroll or table view, a paged layer) cuts the item off, so an item counts only where it is shown.
    MenuItem* itemForTouch(Touch* touch);

    void setTouchRect(const Rect& rect, Node* space);
    void clearTouchRect() { m_touchRectSpace = nullptr; }
    bool hasTouchRect() const { return m_touchRectSpace != nullptr; }
    const Rect& getTouchRect() const { return m_touchRect; }
    MenuItem* getSelectedItem() const { return m_selectedItem; }

private:
    void select(MenuItem* item);
    // Starts and stops following the touch pressed on an item (ended: the item is pressed).
    void track(Touch* touch, MenuItem* item);
    void stopTracking(bool press);
    // The item this menu would claim the touch on (it follows no touch, it and its ancestors are shown), or null.
    MenuItem* itemThatTakes(Touch* touch);
    // Whether a menu asked after this one would claim the touch on an item drawn over `item` (the walk stops at a
    // handler it cannot judge that swallows, or at a menu under it that swallows).
    bool laterMenuOnTop(Touch* touch, const MenuItem* item);
    // Whether the menu's registration swallows.
    bool swallowsTouches();

    MenuItem* m_selectedItem = nullptr; // retained while tracking
    const Touch* m_touch = nullptr;     // the touch followed (compared only, while the dispatcher holds it)
    Node* m_touchRectSpace = nullptr;   // not retained
    Rect m_touchRect;
    int m_handlerPriority = kDefaultHandlerPriority;
    bool m_enabled = true;
    bool m_tracking = false;
};

} // namespace engine
