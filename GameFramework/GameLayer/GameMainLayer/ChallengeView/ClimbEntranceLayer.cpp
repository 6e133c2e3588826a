/*
 * Gives the entrances their touch registration, their animations and two ways to close: removeView
 * plays the exit animation and ends in closeButtonCallBack, which a caller may also use directly
 * to skip the animation.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ClimbEntranceLayer.h"

#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeEntry.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {
const char* const kClick = "Sound_Android/click.ogg";
}

void ClimbEntranceLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void ClimbEntranceLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void ClimbEntranceLayer::useToolsButtonCallBack(engine::Object*) {
    playWAV(kClick);
    OfferEntryItem(this, m_entryItem);
}

void ClimbEntranceLayer::removeView(engine::Object*) {
    playWAV(kClick);
    LayerExitAnimation(this, engine::callfuncSelector(&ClimbEntranceLayer::closeByExit));
}

void ClimbEntranceLayer::closeButtonCallBack(engine::Object*) {
    // The dispatcher is left first, while the layer surely still exists, because closing it may
    // free it.
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
