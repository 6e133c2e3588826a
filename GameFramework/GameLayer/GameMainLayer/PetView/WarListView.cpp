/*
 * Shows the owned beasts in a paged grid with a count line, or a logo and a hint when there are
 * none, and sells extra slots. initView builds the nodes once; RefreshView then reloads them, at
 * once when the beast data is loaded, otherwise when the reply to the request made here comes in.
 * Those replies reach this class through WarPoundView, which observes them and calls RefreshView.
 * initData stores m_count for the purchase button, and pressBtnAddBox stores m_gold for
 * pressBtnOk, so the purchase relies on that order of calls.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarListView.h"

#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarPoundView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
using main_view::localized;

constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr int kGold = 6;
const engine::Color3B kCaption(204, 205, 153);
} // namespace

bool WarListView::init() {
    if (!engine::Layer::init()) return false;
    SetUpPetDetailsTab(this);
    initView();
    return true;
}

// The data check stands last because RefreshView uses the grid, the labels, the logo and the hint
// without testing them for null.
void WarListView::initView() {
    m_grid = PetScrollView::createWithRect(engine::Rect(240, 116, 440, 200));
    m_grid->setOnePageFrame(2, 5);
    m_grid->setLabPageOriginY(-10);
    m_grid->setDelegate(this);
    addChild(m_grid, 1);

    // Caption and counter share the point (60, 14): the caption is anchored at its right edge and
    // covers x 20 to 60, the counter at its left edge and covers 60 to 100, so the number follows
    // the text directly.
    m_caption = AddPetLabel(this, localized("数量:"), engine::Size(40, 15), engine::TextAlignment::Right, 10,
                            engine::Point(1, 0.5f), engine::Point(60, 14), kCaption, 1);
    m_counter = AddPetLabel(this, "99/99", engine::Size(40, 15), engine::TextAlignment::Left, 10,
                            engine::Point(0, 0.5f), engine::Point(60, 14), kCaption, 1);
    m_add = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                            engine::menuSelector(&WarListView::pressBtnAddBox));
    m_add->setScale(0.8f);
    m_add->setPosition(engine::Point(112, 14));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_add, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
    m_separator = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    m_separator->setScaleX(20);
    m_separator->setPosition(engine::Point(240, 26));
    addChild(m_separator, 1);

    m_logo = engine::Sprite::createWithSpriteFrameName("WarLogo.png");
    m_logo->setPosition(engine::Point(240, 130));
    addChild(m_logo, 1);
    m_hint =
        AddPetLabel(this, CheckedFormat("%s: %s,%s", {localized("获取途径"), localized("召唤"), localized("碎片合成")}),
                    engine::Size(400, 20), engine::TextAlignment::Center, 14, engine::Point(0.5f, 0.5f),
                    engine::Point(240, 50), engine::Color3B(255, 255, 0), 1);

    // These parts stay hidden until RefreshView has real numbers; "99/99" is only a filler. The
    // casts give the braced list one element type, without which the loop does not compile.
    for (engine::Node* part : {static_cast<engine::Node*>(m_separator), static_cast<engine::Node*>(m_caption),
                               static_cast<engine::Node*>(m_counter), static_cast<engine::Node*>(m_add)})
        part->setVisible(false);
    m_add->setEnabled(false);

    const CPetManager* manager = PetBuildingManager();
    // Until data is there the logo and the hint stay visible as created. The pound refreshes this
    // tab on REQUEST_PETDATA_BACK if the list is its current tab.
    if (manager && manager->IsLoaded())
        RefreshView();
    else
        PetNetModule::GetsharedInstance()->CTS_RequestPetData();
}

// Showing the parts here is provisional: initData runs afterwards and hides them again when the
// player has no beast. Without a manager the grid gets an empty queue and the count is 0.
void WarListView::RefreshView() {
    for (engine::Node* part : {static_cast<engine::Node*>(m_separator), static_cast<engine::Node*>(m_caption),
                               static_cast<engine::Node*>(m_counter), static_cast<engine::Node*>(m_add)})
        part->setVisible(true);
    m_add->setEnabled(true);
    PetScrollViewInfo info;
    info.kind = PetIconKind_Beast;
    if (CPetManager* manager = PetBuildingManager()) info.petList = manager->GetPetList(PetListType_All);
    CPetManager::SortPetList(info.petList, PetSortType_Desc);
    initData();
    m_grid->setPetQueue(info, kGridStyle);
}

void WarListView::initData() {
    const CPetManager* manager = PetBuildingManager();
    m_count = manager ? manager->GetAllPetListSize() : 0;
    const int capacity = manager ? manager->GetCurPetMaxSize() : 0;
    HideAllView(m_count < 1);
    // Has to follow HideAllView, which shows the button for any non-empty list. This line narrows
    // that by capacity: 99 still shows the button, 100 hides it.
    m_add->setVisible(capacity <= kMostBeasts && m_count >= 1);
    m_counter->setString(CheckedFormat("%d/%d", {m_count, capacity}));
    m_grid->setBagCapacity(capacity, true);
}

void WarListView::HideAllView(bool empty) {
    m_grid->setVisible(!empty);
    m_separator->setVisible(!empty);
    m_caption->setVisible(!empty);
    m_counter->setVisible(!empty);
    m_add->setVisible(!empty);
    m_hint->setVisible(empty);
    m_logo->setVisible(empty);
}

void WarListView::pressBtnAddBox(engine::Object*) {
    playWAV(kClick);
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    if (m_count > kMostBeasts) {
        alert->MessageTitleType(localized("战兽空位数量已达上限."), AlertTypeConfirm);
        return;
    }
    alert->MessageTitleType(PetSlotOfferText().c_str(), AlertTypeConfirmCancel);
    // The gold is read once here and kept, since pressBtnOk decides by this amount and not by a
    // fresh reading.
    m_gold = PetMoney(kGold);
    // A second dialog follows the OK then.
    if (m_gold < kPetSlotGold) alert->SetViewHideWhenDoubleView(true);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&WarListView::pressBtnOk), nullptr);
}

void WarListView::pressBtnOk(engine::Object*) {
    // Gold equal to the price is enough. Nothing changes locally after the request; the larger
    // capacity appears when EXTEND_PET_NUM_BACK makes the pound refresh this tab.
    if (m_gold >= kPetSlotGold) {
        PetNetModule::GetsharedInstance()->CTS_ExtendPetNum();
        return;
    }
    PetShortageAlert("金币不足,请充值!", "兑换", this, engine::callfuncOSelector(&WarListView::MoreMoney));
}

void WarListView::MoreMoney(engine::Object*) {
    playWAV(kClick);
    OpenPetRecharge(this);
}

void WarListView::selectedSingleData(PetIconSingleInfo& info, int) {
    // The key is copied out of the grid's record first, so the callback below reads a local value
    // and not info.
    const ObjectID key = info.objectId;
    main_view::takeOrOpenScreen<PetDetailsView>(this, kTagPetDetailsView, 2,
                                                [&key](PetDetailsView* details) { details->initWithData(key); });
    // The details are opened before the pound begins to close. Without a parent set, the details
    // open and nothing is closed.
    if (m_parent) m_parent->removeView();
}
