/*
 * Both create overloads and init lead to the three-argument initWithColor, which splits the colour
 * into RGB and opacity and sets the size.
 */
#include "Engine/LayerColor.h"

#include "Engine/Director.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::shared()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    // Not yet autoreleased at this point, so a failed layer is deleted directly.
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size win = Director::shared()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

// Layer::init is not called on this path, so the size comes from the arguments alone; Color4B(255,
// 0, 0, 128) gives pure red at opacity 128.
bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    // The current height is read back, so 100 × 50 with a width of 80 becomes 80 × 50.
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

} // namespace engine
