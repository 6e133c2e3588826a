#include "Engine/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::shared() {
    static NotificationCenter instance;
    return &instance;
}

void NotificationCenter::addObserver(Object* target, SEL_CallFuncO selector, const std::string& name, Object* object) {
    if (!target || !selector) return;
    for (const auto& o : m_observers)
        if (o->target == target && o->name == name) return;
    m_observers.push_back(std::make_shared<Observer>(Observer{target, selector, name, object, false}));
}

void NotificationCenter::removeObserver(Object* target, const std::string& name) {
    auto it = std::find_if(m_observers.begin(), m_observers.end(),
                           [&](const auto& o) { return o->target == target && o->name == name; });
    if (it == m_observers.end()) return;
    (*it)->removed = true;
    m_observers.erase(it);
}

int NotificationCenter::removeAllObservers(Object* target) {
    int removed = 0;
    for (const auto& o : m_observers) {
        if (o->target != target) continue;
        o->removed = true;
        ++removed;
    }
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(), [](const auto& o) { return o->removed; }),
                      m_observers.end());
    return removed;
}

void NotificationCenter::postNotification(const std::string& name) {
    postNotification(name, nullptr);
}

void NotificationCenter::postNotification(const std::string& name, Object* object) {
    std::vector<std::shared_ptr<Observer>> due;
    for (const auto& o : m_observers)
        if (o->name == name && (!o->object || o->object == object)) due.push_back(o);
    for (const auto& o : due)
        if (!o->removed) invokeSelector(o->target, o->selector, object);
}

} // namespace engine
