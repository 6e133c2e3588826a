/*
 * Lays out the world map's HUD over the whole window. The player panel and the jump buttons are
 * created for each HUD, while the shared ruin panel is taken over from the HUD that held it
 * before.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"

#include "Engine/Director.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldGotoCityBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"

bool WorldMainLayer::init() {
    if (!Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(win);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(engine::Point(win.width / 2, win.height / 2));
    mRightLayer = WoldMapRightLayer::create();
    if (mRightLayer) addChild(mRightLayer, 0);
    mGotoCityBtn = WorldGotoCityBtn::create();
    if (mGotoCityBtn) addChild(mGotoCityBtn, 0);
    WorldMapRightRuinView* ruins = WorldMapRightRuinView::GetSharedInstance();
    // An open panel starts its slide-out here, before it changes parent; since the removal keeps
    // its actions, the slide ends in this HUD.
    ruins->disappear();
    // The one ruin panel leaves an earlier HUD as it is (no clean-up: it keeps its schedules and actions).
    if (ruins->getParent()) ruins->removeFromParentAndCleanup(false);
    addChild(ruins, 0);
    mRuinView = ruins;
    return true;
}

// False as well when the player panel could not be created, because init goes on without it.
bool WorldMainLayer::getWorldRightLayerIsShow() const {
    return mRightLayer && mRightLayer->getIsShow();
}
