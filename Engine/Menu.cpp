#include "Engine/Menu.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/MenuItem.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"

namespace engine {
namespace {

Menu* fromList(MenuItem* first, va_list args) {
    return Menu::createWithArray(Menu::itemsFromList(first, args));
}

// The menus following a touch on one of their items: one per touch, the one whose item is drawn on top.
std::vector<Menu*>& trackingMenus() {
    static std::vector<Menu*> menus;
    return menus;
}

// 1 when a is drawn after b (over it), -1 when before, 0 when they lie in different trees or are one node. A node
// is drawn before its children, and children in their order.
int drawingOrder(const Node* a, const Node* b) {
    std::vector<const Node*> upA, upB;
    for (const Node* n = a; n; n = n->getParent())
        upA.push_back(n);
    for (const Node* n = b; n; n = n->getParent())
        upB.push_back(n);
    if (upA.empty() || upB.empty() || upA.back() != upB.back()) return 0;
    auto ia = upA.rbegin(), ib = upB.rbegin();
    const Node* common = nullptr;
    while (ia != upA.rend() && ib != upB.rend() && *ia == *ib) {
        common = *ia;
        ++ia;
        ++ib;
    }
    if (ia == upA.rend() && ib == upB.rend()) return 0;
    if (ia == upA.rend()) return -1; // a holds b
    if (ib == upB.rend()) return 1;  // b holds a
    const Array* siblings = common->getChildren();
    return siblings->indexOfObject(*ia) > siblings->indexOfObject(*ib) ? 1 : -1;
}

} // namespace

Menu::Menu() {
    setTouchEnabled(true);
    setTouchMode(TouchMode::OneByOne);
}

Menu::~Menu() {
    auto& menus = trackingMenus();
    menus.erase(std::remove(menus.begin(), menus.end(), this), menus.end());
    select(nullptr);
}

Menu* Menu::create(MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    Menu* menu = fromList(item, args);
    va_end(args);
    return menu;
}

Menu* Menu::menuWithItems(MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    Menu* menu = fromList(item, args);
    va_end(args);
    return menu;
}

Array* Menu::itemsFromList(MenuItem* first, va_list args) {
    Array* items = Array::create();
    for (MenuItem* item = first; item; item = va_arg(args, MenuItem*))
        items->addObject(item);
    return items;
}

Menu* Menu::createWithItem(MenuItem* item) {
    return create(item, nullptr);
}

Menu* Menu::createWithArray(Array* items) {
    auto* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::init() {
    return initWithArray(nullptr);
}

bool Menu::initWithArray(Array* items) {
    if (!Layer::init()) return false;
    setPosition(0, 0);
    if (items)
        for (Object* o : *items)
            if (auto* item = dynamic_cast<MenuItem*>(o)) addChild(item);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, m_handlerPriority, true);
}

void Menu::setHandlerPriority(int priority) {
    m_handlerPriority = priority;
    TouchDispatcher* dispatcher = Director::shared()->getTouchDispatcher();
    if (dispatcher->isRegistered(this)) dispatcher->setPriority(priority, this);
}

void Menu::setTouchRect(const Rect& rect, Node* space) {
    m_touchRect = rect;
    m_touchRectSpace = space;
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    if (m_touchRectSpace && !m_touchRect.containsPoint(m_touchRectSpace->convertTouchToNodeSpace(touch)))
        return nullptr;
    Array* children = getChildren();
    for (unsigned int i = children->count(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children->objectAtIndex(i));
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Point local = item->convertTouchToNodeSpace(touch);
        const Size& size = item->getContentSize();
        if (!Rect(0, 0, size.width, size.height).containsPoint(local)) continue;
        // The items share their ancestors: where a clipping one hides this item it hides those under it too.
        return item->shownThroughClippingAncestors(touch ? touch->getLocation() : Point()) ? item : nullptr;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item) item->retain();
    if (m_selectedItem) m_selectedItem->release();
    m_selectedItem = item;
}

bool Menu::ccTouchBegan(Touch* touch, Event*) {
    if (m_tracking || !m_enabled || !isVisible()) return false;
    for (Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    // A menu asked first can lie under another's item (it registered later, or at a lower priority): the touch is
    // left to the one drawn on top, asked after it.
    if (laterMenuOnTop(touch, item)) return false;
    for (Menu* other : trackingMenus()) {
        if (other == this || other->m_touch != touch) continue;
        const Node* pressed = other->m_selectedItem ? static_cast<const Node*>(other->m_selectedItem) : other;
        const int order = drawingOrder(item, pressed);
        // Drawn under the item that holds the touch: this menu takes no part in it.
        if (order < 0) return swallowsTouches();
        if (order > 0) other->stopTracking(false);
        break;
    }
    track(touch, item);
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*) {
    if (!m_tracking || touch != m_touch) return;
    MenuItem* item = itemForTouch(touch);
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    select(item);
    if (item) item->selected();
}

void Menu::ccTouchEnded(Touch* touch, Event*) {
    if (m_tracking && touch == m_touch) stopTracking(true);
}

void Menu::ccTouchCancelled(Touch* touch, Event*) {
    if (m_tracking && touch == m_touch) stopTracking(false);
}

void Menu::onExit() {
    if (m_tracking) stopTracking(false);
    Layer::onExit();
}

void Menu::track(Touch* touch, MenuItem* item) {
    select(item);
    m_tracking = true;
    m_touch = touch;
    trackingMenus().push_back(this);
    item->selected();
}

void Menu::stopTracking(bool press) {
    m_tracking = false;
    m_touch = nullptr;
    auto& menus = trackingMenus();
    menus.erase(std::remove(menus.begin(), menus.end(), this), menus.end());
    RefPtr<MenuItem> item(m_selectedItem);
    select(nullptr);
    if (!item) return;
    item->unselected();
    if (press) item->activate();
}

MenuItem* Menu::itemThatTakes(Touch* touch) {
    if (m_tracking || !m_enabled || !isVisible()) return nullptr;
    for (Node* n = getParent(); n; n = n->getParent())
        if (!n->isVisible()) return nullptr;
    return itemForTouch(touch);
}

bool Menu::laterMenuOnTop(Touch* touch, const MenuItem* item) {
    TouchDispatcher* dispatcher = Director::shared()->getTouchDispatcher();
    const TouchDispatcher::TargetedFilter filter = dispatcher->targetedFilter();
    const std::vector<TouchDelegate*> order = dispatcher->targetedOrder();
    auto at =
        std::find_if(order.begin(), order.end(), [this](TouchDelegate* d) { return d->touchDelegateOwner() == this; });
    if (at == order.end()) return false;
    for (++at; at != order.end(); ++at) {
        bool swallows = false;
        dispatcher->findTargeted(*at, nullptr, &swallows);
        auto* other = dynamic_cast<Menu*>((*at)->touchDelegateOwner());
        if (!other) {
            // A handler that cannot be judged here and may hide the touch from those after it: as before.
            if (swallows) return false;
            continue;
        }
        if (filter && !filter(*at)) continue;
        const MenuItem* above = other->itemThatTakes(touch);
        if (!above) continue;
        if (drawingOrder(above, item) > 0) return true;
        if (swallows) return false; // it takes the touch from those after it
    }
    return false;
}

bool Menu::swallowsTouches() {
    bool swallows = false;
    return Director::shared()->getTouchDispatcher()->findTargeted(this, nullptr, &swallows) && swallows;
}

} // namespace engine
