// A reference-counted number (kept as a double, with integer and boolean views).
#pragma once

#include "Engine/Object.h"

namespace engine {

class Number : public Object {
public:
    explicit Number(double v = 0) : m_value(v) {}
    static Number* create(double v);
    int intValue() const { return static_cast<int>(m_value); }
    float floatValue() const { return static_cast<float>(m_value); }
    double doubleValue() const { return m_value; }
    bool boolValue() const { return m_value != 0; }
    void setValue(double v) { m_value = v; }
    bool isEqual(const Object* other) const override;

private:
    double m_value;
};

} // namespace engine
