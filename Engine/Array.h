// An ordered array holding one reference to each element. Index reads out of range give null.
#pragma once

#include <vector>

#include "Engine/Object.h"

namespace engine {

class Array : public Object {
public:
    Array() = default;
    ~Array() override;

    static Array* create();
    static Array* createWithCapacity(unsigned int capacity);
    // A new array holding the same elements (shallow).
    Array* copy() const;

    unsigned int count() const { return static_cast<unsigned int>(m_items.size()); }
    Object* objectAtIndex(unsigned int index) const { return index < m_items.size() ? m_items[index] : nullptr; }
    template <class T> T* at(unsigned int index) const { return dynamic_cast<T*>(objectAtIndex(index)); }
    Object* lastObject() const { return m_items.empty() ? nullptr : m_items.back(); }
    // The index of the first element equal to the object (by identity), or -1.
    int indexOfObject(const Object* object) const;
    bool containsObject(const Object* object) const { return indexOfObject(object) >= 0; }

    void addObject(Object* object);
    // Inserts before `index`; an index past the end appends.
    void insertObject(Object* object, unsigned int index);
    // Removes the first element that is the object.
    void removeObject(Object* object);
    void removeObjectAtIndex(unsigned int index);
    void removeLastObject();
    void removeAllObjects();
    void replaceObjectAtIndex(unsigned int index, Object* object);
    void exchangeObjectAtIndex(unsigned int a, unsigned int b);

    std::vector<Object*>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Object*>::const_iterator end() const { return m_items.end(); }
    const std::vector<Object*>& items() const { return m_items; }

private:
    std::vector<Object*> m_items;
};

} // namespace engine
