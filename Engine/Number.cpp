/*
 * Makes autoreleased numbers and compares them by exact value; an object of another class is never
 * equal.
 */
#include "Engine/Number.h"

namespace engine {

Number* Number::create(double v) {
    auto* n = new Number(v);
    n->autorelease();
    return n;
}

bool Number::isEqual(const Object* other) const {
    auto* n = dynamic_cast<const Number*>(other);
    return n && n->m_value == m_value;
}

} // namespace engine
