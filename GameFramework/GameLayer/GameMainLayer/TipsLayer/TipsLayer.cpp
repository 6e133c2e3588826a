/*
 * Collects a null-terminated argument list into an array first, because the menu's own init takes
 * an array, not a va_list.
 */
#include "GameFramework/GameLayer/GameMainLayer/TipsLayer/TipsLayer.h"

#include <cstdarg>

#include "Engine/CreateWith.h"

TipsLayer* TipsLayer::menuWithItems(engine::MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    engine::Array* items = itemsFromList(item, args);
    va_end(args);
    return engine::createWith<TipsLayer>([&](TipsLayer* menu) { return menu->initWithArray(items); });
}
