#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"

#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"

bool WorldMainLayer::init() {
    if (!Layer::init()) return false;
    mRightLayer = WoldMapRightLayer::create();
    if (mRightLayer) addChild(mRightLayer);
    return true;
}

bool WorldMainLayer::getWorldRightLayerIsShow() const {
    return mRightLayer && mRightLayer->getIsShow();
}
