/*
 * Runs the dialog that moves the player's city to another cell. init builds the popup and fills
 * the target fields from the HUD; after that the fields change by typing, through setMoveCell, or
 * by readCell emptying them on a refusal. The move button reads the fields back, checks them and
 * the storage, and only then sends the request. The current-cell labels are for display: they
 * start at "0" and change only through setCurrentCell.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"

#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WoldMapRightLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldPopupParts.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMainLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Engine/Menu.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using namespace alliance_screens;

bool WorldRemoveLayer::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    world_popup::setUpPopup(this);

    addLabel(this, localized("高级迁城"), engine::Size(90, 20), 14, engine::Point(0, 1), engine::Point(193, 259), 1);

    engine::Menu* menu = engine::Menu::create();
    // Puts the menu's origin on the popup's, so the button positions below are popup coordinates.
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&WorldRemoveLayer::closeButtonCallBack));
    close->setAnchorPoint(engine::Point(0, 1));
    close->setPosition(engine::Point(378, 270));
    menu->addChild(close);
    mBtnRandom = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", nullptr, localized("更新"), 12, this,
        engine::menuSelector(&WorldRemoveLayer::btnMovRandomPressed), kTextColour, kFont);
    mBtnRandom->setPosition(engine::Point(170, 87));
    menu->addChild(mBtnRandom);
    mBtnMove = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", nullptr, localized("迁城"), 12, this,
        engine::menuSelector(&WorldRemoveLayer::btnCellMovePressed), kTextColour, kFont);
    mBtnMove->setPosition(engine::Point(310, 87));
    menu->addChild(mBtnMove);

    mDescLabel = CCLabelTTFAutoResize::create(localized("只能将城池迁往本国的空白建城点,迁城后消耗一张高级迁城令"),
                                              engine::Size(250, 40), engine::TextAlignment::Left, kFont, 11);
    world_popup::showAsDescription(this, mDescLabel);
    mDescLabel->setPosition(engine::Point(110, 190));
    using engine::TextAlignment;
    world_popup::addBlackLabel(this, localized("当前坐标"), {90, 20}, TextAlignment::Right, {90, 172}, true);
    world_popup::addBlackLabel(this, localized("X:"), {35, 20}, TextAlignment::Right, {165, 172}, false);
    world_popup::addBlackLabel(this, localized("Y:"), {35, 20}, TextAlignment::Right, {265, 172}, false);
    // The value labels are placed by their left edge and the edit boxes by their own point: this
    // one spans x 215 to 255, so its middle is 235, the x of the box for the target below it. The
    // Y pair meets at 335 in the same way.
    mCurXLabel = world_popup::addBlackLabel(this, "0", {40, 20}, TextAlignment::Center, {215, 172}, false);
    mCurYLabel = world_popup::addBlackLabel(this, "0", {40, 20}, TextAlignment::Center, {315, 172}, false);
    world_popup::addBlackLabel(this, localized("搬迁坐标"), {90, 20}, TextAlignment::Right, {90, 141}, false);
    world_popup::addBlackLabel(this, localized("X:"), {35, 20}, TextAlignment::Right, {165, 141}, false);
    world_popup::addBlackLabel(this, localized("Y:"), {35, 20}, TextAlignment::Right, {265, 141}, false);
    mEditX = world_popup::addCellBox(this, this, 0.3f, engine::Point(235, 134));
    mEditY = world_popup::addCellBox(this, this, 0.3f, engine::Point(335, 134));
    // setMoveCell below writes to both boxes, so a missing one has to end init first.
    if (!mEditX || !mEditY) return false;

    // The cast gives null when no layer has the tag or the layer is of another type; the target
    // then starts at 0, 0, as it does when the HUD has no right panel.
    auto* hud = dynamic_cast<WorldMainLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagWorldMainLayer));
    const WoldMapRightLayer* panel = hud ? hud->getRightLayer() : nullptr;
    setMoveCell(panel ? panel->GetCellx() : 0, panel ? panel->GetCelly() : 0);
    return true;
}

bool WorldRemoveLayer::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}

void WorldRemoveLayer::registerWithTouchDispatcher() {
    // The last argument asks for swallowing, which applies to touches that ccTouchBegan claims.
    // The dialog is modal only while that method returns true and this flag is set.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void WorldRemoveLayer::setCurrentCell(int x, int y) {
    mCurXLabel->setString(CheckedFormat("%d", {x}));
    mCurYLabel->setString(CheckedFormat("%d", {y}));
}

void WorldRemoveLayer::setMoveCell(int x, int y) {
    mEditX->setText(CheckedFormat("%d", {x}));
    mEditY->setText(CheckedFormat("%d", {y}));
}

std::string WorldRemoveLayer::getCurrentX() const {
    return mCurXLabel->getString();
}

std::string WorldRemoveLayer::getCurrentY() const {
    return mCurYLabel->getString();
}

// Gives the raw text, which may be empty or not a number; only readCell checks it.
std::string WorldRemoveLayer::getMoveX() const {
    return mEditX->getText();
}

std::string WorldRemoveLayer::getMoveY() const {
    return mEditY->getText();
}

// Only sends the request. The target fields keep their texts until setMoveCell is called with a
// cell.
void WorldRemoveLayer::btnMovRandomPressed(engine::Object* /*sender*/) {
    playClick();
    WorldMapNetModule::GetSharedInstance()->CTS_RequestRandomPos();
}

void WorldRemoveLayer::btnCellMovePressed(engine::Object* /*sender*/) {
    playClick();
    int x = 0, y = 0;
    // The cell is checked before the item, so a bad cell is reported even when the player has no
    // order. A missing order leaves the typed cell in the fields, while most refusals in readCell
    // empty them.
    if (!world_popup::readCell(mEditX, mEditY, x, y)) return;
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    // Storage that is not there counts as holding no order. The count is only read here; nothing
    // is taken from the storage.
    if (!storage || storage->GetGoodCount(kRelocationOrder) < 1) {
        alert(localized("背包并无高级迁城令"));
        return;
    }
    WorldMapNetModule::GetSharedInstance()->CTS_SetPlayerAtPos(x, y);
    // The labels show the requested cell as soon as the request is sent, and the dialog stays
    // open.
    setCurrentCell(x, y);
}

void WorldRemoveLayer::closeButtonCallBack(engine::Object* /*sender*/) {
    playClick();
    // Closing comes last, so the layer is not used after the manager has been told to close it.
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
