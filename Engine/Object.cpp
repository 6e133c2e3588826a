/*
 * Implements reference counting and the pool that postpones releases. A new object starts with one
 * reference; autorelease leaves that reference with the shared pool, and drain later gives it back
 * through release.
 */
#include "Engine/Object.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Engine/Log.h"

namespace engine {

void* Object::operator new(std::size_t size) {
    void* p = ::operator new(size);
    std::memset(p, 0, size);
    return p;
}

void Object::operator delete(void* p) { ::operator delete(p); }

Object::Object() : m_refCount(1) {}

Object::~Object() = default;

void Object::retain() { ++m_refCount; }

void Object::release() {
    ENGINE_ASSERT(m_refCount > 0);
    if (--m_refCount == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

void Object::update(float) {}

AutoreleasePool& AutoreleasePool::shared() {
    // Never destroyed: what it still holds when the process ends stays held, not dropped unreleased.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::add(Object* object) {
    if (object) m_objects.push_back(object);
}

void AutoreleasePool::drain() {
    while (!m_objects.empty()) {
        // A release may run a destructor that pools more objects. Swapping the list out first
        // keeps this iteration valid, and the outer loop then takes the newcomers.
        std::vector<Object*> batch;
        batch.swap(m_objects);
        for (Object* o : batch) o->release();
    }
}

// Objects in the batch being drained are no longer found.
bool AutoreleasePool::contains(const Object* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

} // namespace engine
