// What the city and farm maps share of their gestures: the touches of an event as a list, the distance between
// two points, the calendar's whole seconds (pinch times), a touch object's whole-number field, and one zoom step
// held within the map's limits.
#pragma once

#include <cmath>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/Geometry.h"
#include "Engine/Set.h"
#include "Engine/String.h"
#include "Engine/Touch.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

namespace map_gestures {

inline std::vector<engine::Touch*> touchList(engine::Set* touches) {
    std::vector<engine::Touch*> list;
    if (!touches) return list;
    for (engine::Object* object : *touches)
        if (engine::Touch* touch = dynamic_cast<engine::Touch*>(object)) list.push_back(touch);
    return list;
}

inline float distance(const engine::Point& a, const engine::Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline long nowSeconds() {
    return CCDate().time();
}

// The object's field as a whole number; 0 when absent (or without an object).
inline int objectInt(engine::Dictionary* object, const char* key) {
    const engine::String* text = object ? object->get<engine::String>(key) : nullptr;
    return text ? StringToInteger(text->getCString()) : 0;
}

// old × factor held within [least, most] (a result that is no number reads as least); a step that would change
// the scale by more than maxStep keeps the old scale.
inline float zoomStep(float old, float factor, float least, float most, float maxStep) {
    float scale = old * factor;
    if (!(scale > least))
        scale = least;
    else if (scale >= most)
        scale = most;
    if (scale - old > maxStep || old - scale > maxStep) return old;
    return scale;
}

} // namespace map_gestures
