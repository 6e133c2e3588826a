/*
 * Builds a popup grid of war souls and passes the player's pick back through a target and
 * selector. The view is built in init, so the owner creates the popup first, then calls
 * setDelegate and initData. From there the grid reports its selection through selectedSingleData,
 * and that stored cell is all the OK handler reads. Both buttons end by removing the layer.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleListView.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

bool WarSouleListView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void WarSouleListView::initView() {
    SetUpPetWindow(this);

    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    back->setAnchorPoint(engine::Point(0.5f, 0.5f));
    back->setScaleX(1.2f);
    back->setScaleY(1.3f);
    back->setPosition(engine::Point(240, 160));
    addChild(back, 0);
    m_title = AddPetLabel(this, warsoul::localized("选择战魂"), engine::Size(100, 20), engine::TextAlignment::Center,
                             14, engine::Point(0, 1), engine::Point(188, 257), warsoul::kTextColour, 1);

    m_grid = PetScrollView::createWithRect(engine::Rect(240, 168, 270, 140));
    m_grid->setOnePageFrame(2, 3);
    // Set before initData fills the grid, because m_selected is written only in this delegate's
    // callback.
    m_grid->setDelegate(this);
    addChild(m_grid, 2);

    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&WarSouleListView::closeBtnPressed));
    m_close->setAnchorPoint(engine::Point(0, 1));
    m_close->setPosition(engine::Point(375, 260));
    m_ok = CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png",
                                                   warsoul::localized("确定"), 12, this,
                                                   engine::menuSelector(&WarSouleListView::pressBtnClickOk),
                                                   warsoul::kTextColour, warsoul::kFont);
    m_ok->setAnchorPoint(engine::Point(0.5f, 1));
    m_ok->setPosition(engine::Point(240, 95));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_close, m_ok, nullptr);
    // With the menu at the origin, the button positions above are in this layer's own coordinates.
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 3);
}

void WarSouleListView::registerWithTouchDispatcher() {
    // The true makes the layer swallow the touches it claims, and ccTouchBegan claims every one,
    // so nothing later in the dispatch order receives them.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// The target is kept as a plain pointer without a retain, so it must outlive the popup.
void WarSouleListView::setDelegate(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_target = target;
    m_selector = selector;
}

std::vector<PetEquipInfo> WarSouleListView::offeredFor(const ObjectID& key) {
    int quality = 0;
    SplitPetEquipID(key.GetOid(), quality);
    std::vector<PetEquipInfo> all;
    // Without a store the list stays empty and the result is empty too.
    if (const CPetStorageManage* store = warsoul::soulStore())
        PetScrollView::mapToVectorWithEquip(store->GetPetEquipList(), all);
    std::vector<PetEquipInfo> offered;
    for (const PetEquipInfo& soul : all) {
        int colour = 0;
        SplitPetEquipID(soul.objectId.GetOid(), colour);
        engine::log("_corlor = %d,colorWithOid = %d", quality, colour);
        // The whole key is compared, not just its first half: for key 7,3 an entry 7,3 is dropped,
        // while 7,2 stays, since the same first number gives the same quality.
        if (colour == quality && !(soul.objectId == key)) offered.push_back(soul);
    }
    return offered;
}

void WarSouleListView::initData(ObjectID key) {
    PetScrollViewInfo info;
    info.kind = PetIconKind_Soul;
    info.equipList = offeredFor(key);
    m_grid->setPetQueue(info, kGridStyle);
}

void WarSouleListView::selectedSingleData(PetIconSingleInfo& cell, int) {
    // Takes a copy and tells the owner nothing yet; a later selection simply overwrites it.
    m_selected = cell;
}

void WarSouleListView::pressBtnClickOk(engine::Object*) {
    playWAV(warsoul::kClick);
    engine::String* text =
        engine::String::createWithFormat("%d,%d", m_selected.objectId.GetOid(), m_selected.objectId.GetPid());
    // The callback runs before the removal, which may release this layer, so no member is touched
    // after that. Without a target or selector, OK only closes.
    if (m_target && m_selector) engine::invokeSelector(m_target, m_selector, static_cast<engine::Object*>(text));
    removeFromParentAndCleanup(true);
}

void WarSouleListView::closeBtnPressed(engine::Object*) {
    playWAV(warsoul::kClick);
    removeFromParentAndCleanup(true);
}
