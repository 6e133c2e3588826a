/*
 * Builds the frame of four dimmed strips around the centred design area and keeps a static pointer
 * to the one layer in use. SharedInstance only creates the layer, so inScene stays false until a
 * caller adds it to a parent.
 */
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"

#include "Engine/Director.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/CoverSubLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {

const engine::Size kDesign(480, 320);
constexpr unsigned char kCoverOpacity = 99;

} // namespace

NoviceSide* NoviceSide::mInstance = nullptr;

NoviceSide* NoviceSide::SharedInstance() {
    if (!mInstance) mInstance = create();
    return mInstance;
}

void NoviceSide::DestroyInstance() {
    // The static pointer is cleared before closing, so inScene() is already false for code that
    // runs while the layer closes.
    NoviceSide* side = mInstance;
    mInstance = nullptr;
    if (side) GeneralLayerManager::getInstance()->closeLayer(side, true);
}

bool NoviceSide::inScene() {
    return mInstance && mInstance->getParent();
}

NoviceSide::~NoviceSide() {
    // A second layer made directly by create() must not clear the pointer to the shared one.
    if (mInstance == this) mInstance = nullptr;
}

bool NoviceSide::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    const float mx = (win.width - kDesign.width) / 2;
    const float my = (win.height - kDesign.height) / 2;
    setContentSize(win);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(win.width / 2, win.height / 2);
    // The index is also the tag that getStrip documents. A 568 × 320 window has mx 44 and my 0:
    // the side strips are 44 wide, at x 0 and 524, and the other two have no height.
    const engine::Rect frames[4] = {
        engine::Rect(0, 0, mx, win.height),
        engine::Rect(mx + kDesign.width, 0, mx, win.height),
        engine::Rect(0, my + kDesign.height, win.width, my),
        engine::Rect(0, 0, win.width, my),
    };
    for (int i = 0; i < 4; ++i) {
        CoverSubLayer* strip = CoverSubLayer::layerWithColor(engine::Color4B(255, 255, 255, 0));
        if (!strip) return false;
        strip->setAnchorPoint(engine::Point(0, 0));
        strip->setTag(i);
        strip->setColor(engine::Color3B(0, 0, 0));
        strip->setOpacity(kCoverOpacity);
        strip->setPosition(frames[i].origin);
        strip->changeWidthAndHeight(frames[i].size.width, frames[i].size.height);
        addChild(strip);
        m_strips[i] = strip;
    }
    return true;
}

CoverSubLayer* NoviceSide::getStrip(int index) const {
    return index >= 0 && index < 4 ? m_strips[index] : nullptr;
}
