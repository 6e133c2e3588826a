/*
 * Stores object pointers in a vector with one reference for each slot, so an object added twice is
 * retained twice. Null is refused on the way in, and removing, replacing or exchanging out of
 * range does nothing.
 */
#include "Engine/Array.h"

#include <utility>

namespace engine {

Array::~Array() { removeAllObjects(); }

Array* Array::create() {
    auto* a = new Array();
    a->autorelease();
    return a;
}

Array* Array::createWithCapacity(unsigned int capacity) {
    Array* a = create();
    a->m_items.reserve(capacity);
    return a;
}

Array* Array::copy() const {
    Array* a = create();
    for (Object* o : m_items) a->addObject(o);
    return a;
}

int Array::indexOfObject(const Object* object) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == object) return static_cast<int>(i);
    return -1;
}

void Array::addObject(Object* object) {
    if (!object) return;
    object->retain();
    m_items.push_back(object);
}

void Array::insertObject(Object* object, unsigned int index) {
    if (!object) return;
    object->retain();
    if (index >= m_items.size())
        m_items.push_back(object);
    else
        m_items.insert(m_items.begin() + index, object);
}

void Array::removeObject(Object* object) {
    int i = indexOfObject(object);
    if (i >= 0) removeObjectAtIndex(static_cast<unsigned int>(i));
}

void Array::removeObjectAtIndex(unsigned int index) {
    if (index >= m_items.size()) return;
    Object* o = m_items[index];
    m_items.erase(m_items.begin() + index);
    // Released last, so if this was the final reference, the destructor runs when the array no
    // longer lists the object.
    o->release();
}

void Array::removeLastObject() {
    // The empty check keeps count() - 1 from wrapping round to the largest unsigned value.
    if (!m_items.empty()) removeObjectAtIndex(count() - 1);
}

void Array::removeAllObjects() {
    // The swap empties the array before any release, so a destructor that reaches back into it
    // finds no released elements.
    std::vector<Object*> items;
    items.swap(m_items);
    for (Object* o : items) o->release();
}

void Array::replaceObjectAtIndex(unsigned int index, Object* object) {
    if (index >= m_items.size() || !object) return;
    // Retaining first matters when the new object is already in this slot: releasing first could
    // destroy it.
    object->retain();
    Object* old = m_items[index];
    m_items[index] = object;
    old->release();
}

void Array::exchangeObjectAtIndex(unsigned int a, unsigned int b) {
    if (a < m_items.size() && b < m_items.size()) std::swap(m_items[a], m_items[b]);
}

} // namespace engine
