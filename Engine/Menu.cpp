#include "Engine/Menu.h"

#include <cstdarg>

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

} // namespace

Menu::Menu() {
    setTouchEnabled(true);
    setTouchMode(TouchMode::OneByOne);
}

Menu::~Menu() {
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
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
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
    select(item);
    m_tracking = true;
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event*) {
    if (!m_tracking) return;
    MenuItem* item = itemForTouch(touch);
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    select(item);
    if (item) item->selected();
}

void Menu::ccTouchEnded(Touch*, Event*) {
    if (!m_tracking) return;
    m_tracking = false;
    RefPtr<MenuItem> item(m_selectedItem);
    select(nullptr);
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::ccTouchCancelled(Touch*, Event*) {
    if (!m_tracking) return;
    m_tracking = false;
    if (m_selectedItem) m_selectedItem->unselected();
    select(nullptr);
}

void Menu::onExit() {
    if (m_tracking) ccTouchCancelled(nullptr, nullptr);
    Layer::onExit();
}

} // namespace engine
