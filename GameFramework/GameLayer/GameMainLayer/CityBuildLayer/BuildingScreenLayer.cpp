/*
 * Provides the frame that building screens share: background, title, labels, boxes, header panel,
 * close button and the slide in and out. initFrame parks the layer off the left edge and onEnter
 * starts its entrance. The close button runs removeView, whose exit animation calls
 * closeButtonCallBack to close the layer at the end. closeIfGone skips the animation and closes at
 * once when the screen's building no longer exists.
 */
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

const engine::Color3B BuildingScreenLayer::kTextColour(204, 205, 153);
const engine::Color3B BuildingScreenLayer::kRed(255, 0, 0);

namespace {

const engine::Size kScreenSize(480, 320);
const engine::Point kClosePoint(466, 264);

} // namespace

void BuildingScreenLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void BuildingScreenLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

// The layer stays in the scene while it slides out; closing it here would cut the animation off.
void BuildingScreenLayer::removeView(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    LayerExitAnimation(this, engine::callfuncSelector(&BuildingScreenLayer::closeButtonCallBack));
}

void BuildingScreenLayer::closeButtonCallBack() {
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

// An empty site counts as not gone, so a screen bound to no building is not closed, and the lookup
// with its log line is skipped.
bool BuildingScreenLayer::buildingGone(const BuildSiteKey& site, const char* screen, const char* outcome) {
    return !site.empty() && !city_build::FindOrLog(site, screen, outcome);
}

bool BuildingScreenLayer::closeIfGone(const BuildSiteKey& key, const char* where, const char* outcome) {
    if (!buildingGone(key, where, outcome)) return false;
    // Closing can drop the last reference while a method of this screen is still running. The
    // extra retain with autorelease keeps the object alive until the pool drains, so the caller
    // can return normally; on true it should do no more work.
    retain();
    autorelease();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
    return true;
}

const char* BuildingScreenLayer::localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// With the anchor at the centre and honoured, positions mean the layer's middle. At x = -300 a 480
// wide layer ends at -300 + 240 = -60, wholly outside the left edge.
void BuildingScreenLayer::initFrame() {
    setContentSize(kScreenSize);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // A screen bound after it entered the scene is already sliding in.
    if (!isRunning()) setPosition(engine::Point(-300, engine::Director::shared()->getWinSize().height / 2));
    setTouchEnabled(true);
    addChild(CBackImageLayer::create(), 0);
}

CCLabelTTFAutoResize* BuildingScreenLayer::addLabel(const std::string& text, const engine::Size& box,
                                                    engine::TextAlignment align, float fontSize,
                                                    const engine::Point& anchor, const engine::Point& at, int z,
                                                    bool shrink) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, box, align, kFont, fontSize, shrink);
    label->setColor(kTextColour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    addChild(label, z);
    return label;
}

// Returns null when the picture is missing, so callers must test the result before using it, as
// addNoticeFrame does.
DecoratedBox* BuildingScreenLayer::addBox(const char* file, float width, float height, const engine::Point& anchor,
                                          const engine::Point& at, int z) {
    DecoratedBox* box = DecoratedBox::decoratedBoxWithFile(file, width, height);
    if (!box) {
        engine::log("BuildingScreenLayer: the box picture %s is missing; the box is left out", file);
        return nullptr;
    }
    box->setAnchorPoint(anchor);
    box->setPosition(at);
    addChild(box, z);
    return box;
}

void BuildingScreenLayer::addTitle(int buildId, float fontSize) {
    addLabel(LocalDataManage::GetIntance()->GetPropertyName(buildId), engine::Size(80, 20),
             engine::TextAlignment::Center, fontSize, engine::Point(0.5f, 0.5f), engine::Point(235, 266), 1);
}

void BuildingScreenLayer::addNoticeFrame(float width, float height, const engine::Point& anchor,
                                         const engine::Point& at, float scaleY) {
    if (DecoratedBox* frame = addBox("Image_General/stretchImage/framenotice.png", width, height, anchor, at, 1)) {
        // setScale sets both axes, so setScaleY has to follow it: the width stays at 0.98 and the
        // height takes the given scale.
        frame->setScale(0.98f);
        frame->setScaleY(scaleY);
    }
}

// The panel is handed this screen along with the building id and is added above the background.
UpgradeDestructLayer* BuildingScreenLayer::addHeaderPanel(int buildId) {
    UpgradeDestructLayer* panel = UpgradeDestructLayer::create();
    panel->setDataForId(buildId, this);
    panel->setPosition(engine::Point(0, 169));
    addChild(panel, 1);
    return panel;
}

void BuildingScreenLayer::addCloseButton(int menuZ) {
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&BuildingScreenLayer::removeView));
    close->setPosition(kClosePoint);
    engine::Menu* menu = engine::Menu::create(close, nullptr);
    // With the menu at the origin, kClosePoint counts in the layer's own coordinates.
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, menuZ);
}

// The button is only made, with this layer as the callback's target. The caller still has to place
// it and add it to a menu.
CCMenuItemButton* BuildingScreenLayer::titledButton(const char* title, float fontSize, engine::SEL_Menu callback) {
    return CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png", title, fontSize,
                                                   this, callback, kTextColour, kFont);
}
