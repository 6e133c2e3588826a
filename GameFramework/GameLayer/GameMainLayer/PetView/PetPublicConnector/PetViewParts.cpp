/*
 * Gives the pet widgets their shared sizing, set-up and colouring steps as free functions that
 * keep no state between calls. The two scaling functions turn a node's content size into a scale,
 * the two set-up functions give a layer the same box and differ in its anchor and place, and the
 * last two build a child and attach it to the node they are given.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Layer.h"
#include "Engine/LayerColor.h"
#include "Engine/Node.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

void ScalePetPartTo(engine::Node* node, float width, float height) {
    if (!node) return;
    const engine::Size& size = node->getContentSize();
    // Written as "not greater than 0" so that a NaN size is refused as well.
    if (!(size.width > 0) || !(size.height > 0)) {
        engine::log("pet view: a part of size %gx%g is not scaled", static_cast<double>(size.width),
                    static_cast<double>(size.height));
        return;
    }
    // The content size does not change with the scale, so a second call replaces the first instead
    // of adding to it. A 50 x 20 part fitted to 100 x 10 gets the scales 2 and 0.5.
    node->setScaleX(width / size.width);
    node->setScaleY(height / size.height);
}

void ScalePetPartToWidth(engine::Node* node, float width) {
    if (!node) return;
    const engine::Size& size = node->getContentSize();
    if (!(size.width > 0)) {
        engine::log("pet view: a part of width %g is not scaled", static_cast<double>(size.width));
        return;
    }
    node->setScale(width / size.width);
}

bool PetViewShownInTree(const engine::Node* node) {
    // Climbs towards the root and stops at the first hidden node. A null node gives true, since
    // the loop does not run.
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

void SetUpPetDetailsTab(engine::Layer* tab) {
    tab->setContentSize(engine::Size(480, 320));
    // A layer ignores its anchor point by default, so this must be switched off for the anchor set
    // next to count.
    tab->ignoreAnchorPointForPosition(false);
    tab->setAnchorPoint(engine::Point(0, 0));
    tab->setPosition(engine::Point(0, 0));
    tab->setTouchEnabled(true);
}

void SetUpPetWindow(engine::Layer* window) {
    const engine::Size win = engine::Director::shared()->getWinSize();
    window->setContentSize(engine::Size(480, 320));
    window->ignoreAnchorPointForPosition(false);
    window->setAnchorPoint(engine::Point(0.5f, 0.5f));
    window->setPosition(engine::Point(win.width / 2, win.height / 2));
    window->setTouchEnabled(true);
}

CCLabelTTFAutoResize* AddPetLabel(engine::Node* parent, const std::string& text, const engine::Size& size,
                                  engine::TextAlignment align, float fontSize, const engine::Point& anchor,
                                  const engine::Point& at, const engine::Color3B& colour, int z) {
    CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(text, size, align, "Times New Roman", fontSize);
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent->addChild(made, z);
    return made;
}

void AddPetBackgroundColor(engine::Node* node, const engine::Color3B& colour, float width, float height) {
    if (!node) return;
    engine::LayerColor* layer =
        engine::LayerColor::create(engine::Color4B(colour.r, colour.g, colour.b, 100), width, height);
    if (!layer) return;
    layer->setBlendFunc(engine::BlendFunc{775, 0});
    node->addChild(layer);
}
