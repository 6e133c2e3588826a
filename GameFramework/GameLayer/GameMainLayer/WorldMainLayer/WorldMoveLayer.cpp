/*
 * Runs the find-and-go popup, which moves the map to a typed cell or to a player's city and opens
 * the list of collected players. A jump goes straight to the world module, while a search hands
 * the player id to the map's net module. The collection button first gathers the ids in
 * mCollectIDs; if profiles are missing, the layer becomes the immediate queue's delegate, shows
 * the busy state and opens the list when the answer comes. onExit gives that delegate slot up.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMoveLayer.h"

#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameClass/Modules/WorldMap/CWorldMapModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/WorldMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/CollectionListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldPopupParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "Engine/Menu.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using namespace alliance_screens;

namespace {

constexpr int kListZ = 89;

PlayerInfoQueueDataManage* immediateQueue() {
    return PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
}

} // namespace

bool WorldMoveLayer::init() {
    if (!Layer::init()) return false;
    // Has the layer register through registerWithTouchDispatcher, which makes it a swallowing
    // touch target.
    setTouchEnabled(true);
    world_popup::setUpPopup(this);

    addLabel(this, localized("查  找"), engine::Size(100, 20), 14, engine::Point(0, 1), engine::Point(188, 260), 1);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 0);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&WorldMoveLayer::closeButtonCallBack));
    close->setAnchorPoint(engine::Point(0, 1));
    close->setPosition(engine::Point(370, getContentSize().height - 56));
    menu->addChild(close);
    // Each row carries the address of a button member, so the loop can store the button it creates
    // in the right one.
    struct Row {
        CCMenuItemButton** button;
        const char* title;
        float x;
        engine::SEL_Menu handler;
    };
    const Row rows[] = {
        {&mBtnSearch, "搜索", 140, engine::menuSelector(&WorldMoveLayer::btnSearchPressed)},
        {&mBtnJump, "跳转", 240, engine::menuSelector(&WorldMoveLayer::btnMovJumpPressed)},
        {&mBtnCollect, "收藏", 340, engine::menuSelector(&WorldMoveLayer::btnCollectPressed)},
    };
    for (const Row& row : rows) {
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
            "button.png", "button2.png", nullptr, localized(row.title), 12, this, row.handler, kTextColour, kFont);
        button->setPosition(engine::Point(row.x, 83));
        menu->addChild(button);
        *row.button = button;
    }

    mDescLabel = CCLabelTTFAutoResize::create(localized("输入你所要移动的指定位置坐标"), kFont, 12);
    world_popup::showAsDescription(this, mDescLabel);
    mDescLabel->setPosition(engine::Point(108, 200));
    using engine::TextAlignment;
    world_popup::addBlackLabel(this, localized("当前坐标"), {80, 20}, TextAlignment::Right, {90, 175}, true);
    world_popup::addBlackLabel(this, localized("X:"), {18, 20}, TextAlignment::Right, {172, 175}, true);
    world_popup::addBlackLabel(this, localized("Y:"), {40, 20}, TextAlignment::Left, {280, 175}, false);
    // These two labels keep their fixed texts until setCurrentCell writes a cell into them.
    mCurXLabel = world_popup::addBlackLabel(this, "123", {40, 20}, TextAlignment::Center, {215, 175}, false);
    mCurYLabel = world_popup::addBlackLabel(this, "456", {40, 20}, TextAlignment::Center, {315, 175}, false);
    world_popup::addBlackLabel(this, localized("指定坐标"), {80, 20}, TextAlignment::Right, {90, 147}, true);
    world_popup::addBlackLabel(this, localized("X:"), {18, 20}, TextAlignment::Right, {172, 147}, true);
    world_popup::addBlackLabel(this, localized("Y:"), {40, 20}, TextAlignment::Center, {265, 147}, false);
    world_popup::addBlackLabel(this, localized("玩家ID"), {80, 20}, TextAlignment::Right, {90, 119}, true);
    world_popup::addBlackLabel(this, localized("ID:"), {40, 20}, TextAlignment::Center, {165, 119}, false);
    mEditX = world_popup::addCellBox(this, this, 0.4f, engine::Point(235, 140));
    mEditY = world_popup::addCellBox(this, this, 0.4f, engine::Point(335, 140));
    mEditPlayerID = world_popup::addCellBox(this, this, 0.4f, engine::Point(235, 112));
    // The button handlers use the boxes without a null check, so a box that could not be made
    // fails the whole init.
    return mEditX && mEditY && mEditPlayerID;
}

void WorldMoveLayer::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

// The queue would otherwise call a layer that has gone when a late answer arrives. A delegate set
// by another screen in the meantime is left in place.
void WorldMoveLayer::onExit() {
    PlayerInfoQueueDataManage* queue = immediateQueue();
    if (queue && queue->getDelegate() == this) queue->setDelegate(nullptr);
    Layer::onExit();
}

// Claims every touch that reaches it; as the layer is registered to swallow touches, those behind
// it with a later turn do not get them.
bool WorldMoveLayer::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}

void WorldMoveLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void WorldMoveLayer::setCurrentCell(int x, int y) {
    mCurXLabel->setString(CheckedFormat("%d", {x}));
    mCurYLabel->setString(CheckedFormat("%d", {y}));
}

// Only an empty text is refused here; anything else goes through leadingNumber to become the id.
void WorldMoveLayer::btnSearchPressed(engine::Object* /*sender*/) {
    playClick();
    const std::string id = mEditPlayerID->getText();
    if (id.empty()) {
        alert(localized("输入玩家ID不能为空"));
        return;
    }
    WorldMapNetModule::GetSharedInstance()->TransCameraByPlayerID(world_popup::leadingNumber(id));
}

void WorldMoveLayer::btnMovJumpPressed(engine::Object* /*sender*/) {
    playClick();
    int x = 0, y = 0;
    // On a cell that cannot be read, the labels and the map stay as they were.
    if (!world_popup::readCell(mEditX, mEditY, x, y)) return;
    // Written before the world module is looked up, so the popup shows the typed cell as the
    // current one even if there is no module to move the camera.
    setCurrentCell(x, y);
    if (CWorldMapModule* world = ModuleManager::GetInstance()->GetWorldModule()) world->TransCameraToPlayer(x, y);
}

void WorldMoveLayer::btnCollectPressed(engine::Object* /*sender*/) {
    playClick();
    BarbackNetModule::GetsharedInstance()->SetViewDelegate(nullptr);
    RefreshView();
}

// Rebuilds the id list from the start, so pressing the button twice adds no duplicates. Without
// the relation data both lists are empty and an empty collection list opens. With five collected
// players of whom two lack a profile, the request names those two, while mCollectIDs already holds
// all five for the list.
void WorldMoveLayer::RefreshView() {
    mCollectIDs.clear();
    const CPlayMilitaryRelation* relations = GeneralDataManage::GetIntance()->GetPlayMilitaryRelationPointer();
    const int count = relations ? relations->GetCollectionPlayerCount() : 0;
    for (int i = 0; i < count; ++i)
        mCollectIDs.push_back(relations->GetCollectionPlayID(i));
    const std::vector<int> missing = relations ? relations->GetUninitPlayerInfoCollectPlayer() : std::vector<int>();
    if (!missing.empty()) {
        if (PlayerInfoQueueDataManage* queue = immediateQueue()) {
            // The delegate is set before the request, so even an answer given during the call
            // would find this layer.
            queue->setDelegate(this);
            queue->Request(missing);
        }
        startBusy();
        return;
    }
    showCollectionList();
}

// Ends the busy state that RefreshView started. The ids of the answer are not needed, as the list
// is fed from mCollectIDs.
void WorldMoveLayer::PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {
    stopBusy();
    showCollectionList();
}

// A list that is already open is found by its tag and refilled instead of being stacked a second
// time. The cast gives null both when nothing has the tag and when the layer found is of another
// type, and then a new list is created.
void WorldMoveLayer::showCollectionList() {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    auto* list = dynamic_cast<CollectionListLayer*>(screens->GetUILayerByTag(kTagCollectionListLayer));
    if (!list) {
        list = CollectionListLayer::create();
        if (!list) return;
        screens->AddLayerAbove(this, list, kListZ, kTagCollectionListLayer);
    }
    list->receiveInfo(mCollectIDs);
}

void WorldMoveLayer::closeButtonCallBack(engine::Object* /*sender*/) {
    playClick();
    // The layer must stay alive while the exit animation plays, so its removal is passed along as
    // the callback.
    LayerExitAnimation(this, engine::callfuncSelector(&WorldMoveLayer::removeview));
}

void WorldMoveLayer::removeview() {
    removeFromParentAndCleanup(true);
}
