// Named notifications delivered at once, on the posting thread (the rendering thread), to the observers of
// that name in the order they registered. An observer is a target and a member function taking one object;
// it is registered at most once per name (a second registration is ignored and the first handler stays).
// A registration may name an object: it then only hears posts of that object. The object of a post is handed
// to the handler as it is; it may be any pointer (the centre never touches it, and retains neither it nor the
// targets, which remove themselves, typically in their destructors). Handlers may add and remove observers:
// a post walks a copy of the registrations taken when it starts, and skips those removed since.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Object.h"
#include "Engine/Selector.h"

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter* shared();

    void addObserver(Object* target, SEL_CallFuncO selector, const std::string& name, Object* object);
    void removeObserver(Object* target, const std::string& name);
    // Returns the number of registrations removed.
    int removeAllObservers(Object* target);

    void postNotification(const std::string& name);
    void postNotification(const std::string& name, Object* object);

    // Registrations in force (all names).
    unsigned int observerCount() const { return static_cast<unsigned int>(m_observers.size()); }

private:
    NotificationCenter() = default;

    struct Observer {
        Object* target;
        SEL_CallFuncO selector;
        std::string name;
        Object* object;
        bool removed;
    };
    std::vector<std::shared_ptr<Observer>> m_observers;
};

} // namespace engine
