// Callbacks as a target object plus one of its member functions. Make them with the helpers below,
// e.g. `engine::scheduleSelector(&MyLayer::tick)`. The target's class must derive from engine::Object
// once and non-virtually (delegate interfaces therefore do not derive from Object).
#pragma once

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

} // namespace engine
