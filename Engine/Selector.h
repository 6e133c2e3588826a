// Callbacks as a target object plus one of its member functions. Make them with the helpers below,
// e.g. `engine::scheduleSelector(&MyLayer::tick)`. The target's class must derive from engine::Object
// once and non-virtually (delegate interfaces therefore do not derive from Object).
#pragma once

#include <utility>

namespace engine {

class Object;
class Node;

using SEL_Schedule = void (Object::*)(float);
using SEL_Menu = void (Object::*)(Object*);
using SEL_CallFunc = void (Object::*)();
using SEL_CallFuncN = void (Object::*)(Node*);
using SEL_CallFuncND = void (Object::*)(Node*, void*);
using SEL_CallFuncO = void (Object::*)(Object*);

template <class T> SEL_Schedule scheduleSelector(void (T::*f)(float)) { return static_cast<SEL_Schedule>(f); }
template <class T> SEL_Menu menuSelector(void (T::*f)(Object*)) { return static_cast<SEL_Menu>(f); }
template <class T> SEL_CallFunc callfuncSelector(void (T::*f)()) { return static_cast<SEL_CallFunc>(f); }
template <class T> SEL_CallFuncN callfuncNSelector(void (T::*f)(Node*)) { return static_cast<SEL_CallFuncN>(f); }
template <class T> SEL_CallFuncND callfuncNDSelector(void (T::*f)(Node*, void*)) {
    return static_cast<SEL_CallFuncND>(f);
}
template <class T> SEL_CallFuncO callfuncOSelector(void (T::*f)(Object*)) { return static_cast<SEL_CallFuncO>(f); }

// Calls `selector` on `target` with the arguments. Every callback goes through here.
// A selector made from a member function of a class whose Object base is not its first base (a class that
// derives from a delegate interface first) carries the step from the Object part back to the whole object. The
// call is sound: the target's dynamic type holds the member. GCC's vptr check, though, tests the stepped pointer
// as if it pointed to an Object and reports it (Clang's does not). That one check is left out of this call
// alone; every other check, the vptr check of the arguments and of the caller included, stays on.
template <class Target, class Selector, class... Args>
__attribute__((no_sanitize("vptr"))) inline auto invokeSelector(Target* target, Selector selector, Args&&... args) {
    return (target->*selector)(std::forward<Args>(args)...);
}

} // namespace engine
