// A set of objects by identity, kept in insertion order (so `anyObject` is the first one added).
#pragma once

#include <vector>

#include "Engine/Object.h"

namespace engine {

class Array;

class Set : public Object {
public:
    Set() = default;
    ~Set() override;
    static Set* create();
    static Set* createWithArray(const Array* array);

    unsigned int count() const { return static_cast<unsigned int>(m_items.size()); }
    void addObject(Object* object);
    void removeObject(Object* object);
    void removeAllObjects();
    bool containsObject(const Object* object) const;
    Object* anyObject() const { return m_items.empty() ? nullptr : m_items.front(); }
    // True when both sets hold the same objects.
    bool isSetEqual(const Set* other) const;

    std::vector<Object*>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Object*>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<Object*> m_items;
};

} // namespace engine
