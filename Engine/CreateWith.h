// The engine's creation rule for factories with arguments: a new object, initialised by `init(object)`;
// autoreleased when that answers true, deleted (and null given) when it answers false. For example
// `return createWith<Sprite>([&](Sprite* s) { return s->initWithFile(file); });`.
#pragma once

namespace engine {

template <class T, class Init> T* createWith(Init init) {
    T* object = new T();
    if (init(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine
