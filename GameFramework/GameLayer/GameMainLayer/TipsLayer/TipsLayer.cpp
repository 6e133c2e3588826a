#include "GameFramework/GameLayer/GameMainLayer/TipsLayer/TipsLayer.h"

#include <cstdarg>

#include "Engine/Array.h"
#include "Engine/CreateWith.h"
#include "Engine/MenuItem.h"

TipsLayer* TipsLayer::menuWithItems(engine::MenuItem* item, ...) {
    engine::Array* items = engine::Array::create();
    va_list args;
    va_start(args, item);
    for (engine::MenuItem* i = item; i; i = va_arg(args, engine::MenuItem*))
        items->addObject(i);
    va_end(args);
    return engine::createWith<TipsLayer>([&](TipsLayer* menu) { return menu->initWithArray(items); });
}
