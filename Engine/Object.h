// The engine's base object: an intrusive reference count (retain, release, autorelease) and the
// per-frame autorelease pool. Objects start zero-filled, so members a constructor leaves alone read 0.
// Not thread-safe: objects live on the rendering thread.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Object {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* p);

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Hands one reference to the autorelease pool, which releases it at the end of the frame.
    Object* autorelease();
    unsigned int retainCount() const { return m_refCount; }

    // Called by the scheduler for `scheduleUpdate` and by global update schedules.
    virtual void update(float dt);
    virtual bool isEqual(const Object* other) const { return this == other; }

private:
    unsigned int m_refCount;
};

// The pool drained once a frame, after the scheduler and the actions.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();
    void add(Object* object);
    // Releases every pooled reference, including those added while draining.
    void drain();
    bool contains(const Object* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Object*> m_objects;
};

// Holds a reference for the lifetime of a scope or a member; null-safe.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_p(p) { if (m_p) m_p->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    RefPtr& operator=(const RefPtr& o) { reset(o.m_p); return *this; }
    ~RefPtr() { if (m_p) m_p->release(); }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (m_p) m_p->release();
        m_p = p;
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

} // namespace engine

// `static T* create()`: new, init(), autorelease; a failed init deletes the object and gives null.
#define ENGINE_CREATE_FUNC(T)                                                                                         \
    static T* create() {                                                                                               \
        T* object = new T();                                                                                           \
        if (object->init()) {                                                                                          \
            object->autorelease();                                                                                     \
            return object;                                                                                             \
        }                                                                                                              \
        delete object;                                                                                                 \
        return nullptr;                                                                                                \
    }
