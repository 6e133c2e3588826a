/*
 * Shows the unworn war souls and breaks a chosen one down into enhancement stones. initView lays
 * out the grid, the details and the button once; later calls refill, rewrite, show or hide these
 * parts. A choice in the grid reaches selectedSingleData, which stores the key that
 * pressBtnDisassem sends. The answer arrives as a notification, after which the grid is filled
 * again and HideNullPet picks between the ordinary and the empty layout. The tab keeps no list of
 * its own: fill takes a new bundle from storeBundle every time.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleBackpackView.h"

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"

using namespace warsoul;

// Both observers pass nullptr as the object, so the notifications are accepted from whoever posts
// them.
WarSouleBackpackView::WarSouleBackpackView() {
    engine::NotificationCenter* centre = engine::NotificationCenter::shared();
    centre->addObserver(this, engine::callfuncOSelector(&WarSouleBackpackView::updateData), "PET_Equip_Split_Back",
                        nullptr);
    centre->addObserver(this, engine::callfuncOSelector(&WarSouleBackpackView::updateDataWithRequestListBack),
                        "PET_Equip_List_Back", nullptr);
}

// Drops both registrations at once; without this the centre would go on calling a destroyed tab.
WarSouleBackpackView::~WarSouleBackpackView() {
    engine::NotificationCenter::shared()->removeAllObservers(this);
}

// When the base layer fails, nothing is built and the pointers to the parts stay null.
bool WarSouleBackpackView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

// Positions are in the 480 by 320 space set here. The parts are made first and the grid is filled
// last, because the delegate call selectedSingleData writes to the labels and the icon box without
// testing them for null.
void WarSouleBackpackView::initView() {
    setContentSize(engine::Size(480, 320));
    setTouchEnabled(true);

    m_gridFrame = frame(this, 284, 201, engine::Point(17, 15));
    // The first two numbers are the middle of the grid frame: 17 + 284 / 2 = 159 and 15 + 201 / 2
    // = 115.5. If the frame moves or changes size, they must be worked out again.
    m_grid = PetScrollView::createWithRect(engine::Rect(159, 115.5f, 280, 203));
    m_grid->setOnePageFrame(3, 4);
    m_grid->setDelegate(this);
    addChild(m_grid, 3);

    m_detailsFrame = frame(this, 156, 201, engine::Point(307, 15));
    m_iconBox = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
    m_iconBox->setPosition(engine::Point(337, 185));
    addChild(m_iconBox, 1);
    const engine::Size& box = m_iconBox->getContentSize();
    // Card and animation share the middle of the icon box and start hidden, as there is nothing to
    // show before a choice; showSoulPicture is later given both.
    m_card = engine::Sprite::createWithSpriteFrameName(kCardFrame);
    m_card->setPosition(engine::Point(box.width / 2, box.height / 2));
    m_card->setScale(0.9f);
    m_card->setVisible(false);
    m_iconBox->addChild(m_card, 1);
    m_animation = CCSpriteAnimationLayer::create();
    m_animation->setPosition(engine::Point(box.width / 2, box.height / 2));
    m_animation->setScale(0.9f);
    m_animation->setVisible(false);
    m_iconBox->addChild(m_animation, 2);
    m_name = AddPetLabel(this, "", engine::Size(80, 15), engine::TextAlignment::Left, 12, engine::Point(0, 0.5f),
                   engine::Point(362, 195), kTextColour);
    m_attribute = AddPetLabel(this, "", engine::Size(140, 15), engine::TextAlignment::Left, 12, engine::Point(0, 0.5f),
                        engine::Point(315, 155), kTextColour);

    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setScaleX(6.5f);
    line->setPosition(engine::Point(385, 140));
    addChild(line, 1);

    AddPetLabel(this, localized("获得:"), engine::Size(40, 15), engine::TextAlignment::Right, 12, engine::Point(1, 0.5f),
          engine::Point(352, 115), kTextColour);
    engine::Sprite* stoneBox = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
    stoneBox->setScale(0.8f);
    stoneBox->setPosition(engine::Point(372, 115));
    addChild(stoneBox, 1);
    const engine::Size& stoneSize = stoneBox->getContentSize();
    engine::Sprite* stone = engine::Sprite::createWithSpriteFrameName(GetGoodsImg(kStoneGoods));
    // The box's own scale applies to its children too, so the stone is drawn at 0.8 * 0.8 = 0.64
    // of its size.
    stone->setScale(0.8f);
    stone->setPosition(engine::Point(stoneSize.width / 2, stoneSize.height / 2));
    stoneBox->addChild(stone, 1);
    stoneTip(stoneBox, this);
    m_range = AddPetLabel(this, "", engine::Size(60, 15), engine::TextAlignment::Left, 12, engine::Point(0, 0.5f),
                    engine::Point(392, 115), kTextColour);
    m_ownedCaption = AddPetLabel(this, "", engine::Size(90, 15), engine::TextAlignment::Right, 12, engine::Point(1, 0.5f),
                           engine::Point(410, 85), kTextColour);
    m_owned = AddPetLabel(this, "0", engine::Size(45, 15), engine::TextAlignment::Left, 12, engine::Point(0, 0.5f),
                    engine::Point(412, 85), kTextColour);

    m_decompose = CCMenuItemButton::itemFromFrameAndTitle("chat_button.png", "chat_button2.png",
                                                          "chat_button_gray.png", localized("分解"), 12, this,
                                                          engine::menuSelector(&WarSouleBackpackView::pressBtnDisassem),
                                                          kTextColour, kFont);
    m_decompose->setScale(1.2f);
    m_decompose->setPosition(engine::Point(385, 40));
    // The argument list must end with nullptr, which marks where it stops.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_decompose, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
    m_decomposeMenu = menu;

    m_emptyFrame = emptyStateFrame(this, engine::Point(17, 15));

    fill(kStyleBuilt);
    initData();
}

void WarSouleBackpackView::fill(int style) {
    m_grid->setPetQueue(storeBundle(), style);
}

// selectedSingleData runs this too, so each choice of a cell rereads the stones held. With an
// empty store the two labels keep their old text, which does not matter while they are hidden.
void WarSouleBackpackView::initData() {
    if (storeEmpty()) {
        HideNullPet(true);
        return;
    }
    HideNullPet(false);
    m_owned->setString(CheckedFormat("%d", {stonesHeld()}));
    m_ownedCaption->setString(
        CheckedFormat("%s %s:", {localized("拥有"), LocalDataManage::GetIntance()->GetGoodsName(kStoneGoods)}));
}

// Works both ways: true shows the empty-state frame and hides the listed parts, false does the
// reverse. The labels and the icon box need entries of their own because they are children of the
// tab, so hiding the details frame alone would leave them standing.
void WarSouleBackpackView::HideNullPet(bool empty) {
    if (m_emptyFrame) m_emptyFrame->setVisible(empty);
    for (engine::Node* part : {static_cast<engine::Node*>(m_gridFrame), static_cast<engine::Node*>(m_detailsFrame),
                               m_decomposeMenu, static_cast<engine::Node*>(m_grid)})
        if (part) part->setVisible(!empty);
    // The details belong to the details frame's area.
    for (engine::Node* part : {static_cast<engine::Node*>(m_iconBox), static_cast<engine::Node*>(m_name),
                               static_cast<engine::Node*>(m_attribute), static_cast<engine::Node*>(m_range),
                               static_cast<engine::Node*>(m_ownedCaption), static_cast<engine::Node*>(m_owned)})
        if (part) part->setVisible(!empty);
}

// The key carries two values: GetOid gives the kind and GetPid the level. SplitPetEquipID works
// out the quality from the kind, and level and quality together select the range of stones.
void WarSouleBackpackView::selectedSingleData(PetIconSingleInfo& cell, int) {
    m_chosen = cell;
    m_chosenKey = cell.objectId;
    const int kind = m_chosenKey.GetOid();
    const int level = m_chosenKey.GetPid();
    int quality = 0;
    SplitPetEquipID(kind, quality);
    showSoulName(m_name, m_chosenKey);
    showSoulPicture(m_card, m_animation, kind, m_iconBox->getContentSize().width);
    initData();
    m_attribute->setString(attributeLine(kind, level));
    int minimum = 0;
    int maximum = 0;
    // Without the config both bounds stay 0 and the label reads "0-0"; bounds of 3 and 5 read
    // "3-5".
    if (const LocalPetDataManage* config = LocalDataManage::GetIntance()->GetLocalPetDataManage())
        config->GetPetEquipDecomposeCount(level, quality, minimum, maximum);
    m_range->setString(CheckedFormat("%d-%d", {minimum, maximum}));
}

void WarSouleBackpackView::pressBtnDisassem(engine::Object*) {
    playWAV(kClick);
    // A key whose GetOid is zero or less sends nothing, though the click is still heard.
    if (m_chosenKey.GetOid() > 0) PetNetModule::GetsharedInstance()->CTS_EquipSplit(m_chosenKey);
}

void WarSouleBackpackView::updateData(engine::Object* stones) {
    const int gained = numberIn(stones);
    engine::log("StoreValue = %d", gained);
    SetPopMessageView(CheckedFormat(
        "%s,%s+%d", {localized("分解成功"), LocalDataManage::GetIntance()->GetGoodsName(kStoneGoods), gained}));
    fill(kStyleSplit);
    // Comes after the refill because the war soul just decomposed may have been the last one; the
    // store is then empty and the layout has to switch.
    HideNullPet(storeEmpty());
}

// The notification's object is ignored, since the new content is read from the store. This is also
// the way back from the empty layout once war souls have arrived.
void WarSouleBackpackView::updateDataWithRequestListBack(engine::Object*) {
    fill(kStyleRefill);
    HideNullPet(storeEmpty());
}

// The popup is one shared instance, so a new message replaces the text of an earlier one.
void WarSouleBackpackView::SetPopMessageView(const std::string& text) {
    PopupItemView* tip = PopupItemView::GetsharedInstance();
    tip->setDescribe(text);
    const engine::Size win = engine::Director::shared()->getWinSize();
    tip->setLocation(engine::Point(win.width / 2, win.height / 2));
    tip->showAlertView();
    // A node can have only one parent, so the popup is detached before addChild. Passing false
    // keeps its running actions and timers, which a cleanup would stop.
    if (tip->getParent()) tip->removeFromParentAndCleanup(false);
    addChild(tip, 10);
}
