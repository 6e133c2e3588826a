/*
 * Keeps each object at most once in a plain vector, compared by pointer, and holds one reference
 * to it from insertion until removal; lookups are linear scans.
 */
#include "Engine/Set.h"

#include <algorithm>

#include "Engine/Array.h"

namespace engine {

Set::~Set() { removeAllObjects(); }

Set* Set::create() {
    auto* s = new Set();
    s->autorelease();
    return s;
}

Set* Set::createWithArray(const Array* array) {
    Set* s = create();
    if (array)
        for (Object* o : *array) s->addObject(o);
    return s;
}

void Set::addObject(Object* object) {
    if (!object || containsObject(object)) return;
    object->retain();
    m_items.push_back(object);
}

void Set::removeObject(Object* object) {
    auto it = std::find(m_items.begin(), m_items.end(), object);
    if (it == m_items.end()) return;
    m_items.erase(it);
    object->release();
}

void Set::removeAllObjects() {
    // The list is emptied before any release, so a destructor that reaches back into this set
    // finds it empty.
    std::vector<Object*> items;
    items.swap(m_items);
    for (Object* o : items) o->release();
}

bool Set::containsObject(const Object* object) const {
    return std::find(m_items.begin(), m_items.end(), object) != m_items.end();
}

bool Set::isSetEqual(const Set* other) const {
    if (!other || other->count() != count()) return false;
    // Neither set holds duplicates, so equal counts make this one-way check enough.
    for (Object* o : m_items)
        if (!other->containsObject(o)) return false;
    return true;
}

} // namespace engine
