/*
 * Raises a war soul by one level, whether it lies in the store or is worn by a beast. The strip
 * picks the source through ScrollViewBtnBack, fill loads the grid from it, and selectedSingleData
 * turns the chosen cell into costs, a success rate and button states. A material war soul and a
 * rate item may be added; pressBTNIntensify checks the stored choices and sends them, and
 * updateDataWithEnhanceSuccessBack refills the grid and clears both additions. The methods share
 * m_position: -1 means the store, any other value the beast in m_beastKey.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleEnhance.h"

#include <vector>

#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/CoverSubLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleScrollView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using namespace warsoul;

namespace {
// The face of the two add buttons while they show no goods picture; the box and the plus sign
// drawn at the same place are what the player sees.
constexpr const char* kBlankImage = "exp_trans.png";
constexpr int kSilver = 0;
constexpr int kBonusProperty = 5018;
constexpr int kLevelProperty = 5501;

// May be null, so callers test the result and fall back to zero needs, costs and rates.
const LocalPetDataManage* config() {
    return LocalDataManage::GetIntance()->GetLocalPetDataManage();
}

// Without a purse the player counts as having no silver; a fraction in the amount is dropped.
int silverHeld() {
    const TaskDataProvideModule* purse = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    return purse ? IntegerPart(purse->GetMoney(kSilver)) : 0;
}

engine::Sprite* boxAt(engine::Node* parent, float scale, const engine::Point& at) {
    engine::Sprite* box = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
    box->setScale(scale);
    box->setPosition(at);
    parent->addChild(box, 1);
    return box;
}

// The content size is unscaled and children are placed in the box's own coordinates, so the result
// is centred whatever scale boxAt gave the box. The child inherits that scale as well.
engine::Sprite* centredIn(engine::Sprite* box, const std::string& frame, int z) {
    engine::Sprite* made = engine::Sprite::createWithSpriteFrameName(frame);
    const engine::Size& size = box->getContentSize();
    made->setPosition(engine::Point(size.width / 2, size.height / 2));
    box->addChild(made, z);
    return made;
}

std::string needLine(int level) {
    return CheckedFormat("%s Lv.%d", {localized("需求:"), level});
}

// The value is already in percent: 5 gives "+5%". The success rate differs, being a fraction that
// is multiplied by 100 before it is shown.
std::string bonusLine(double value) {
    return CheckedFormat(localized("+%.0f%%"), {value}, 9);
}
} // namespace

WarSouleEnhance::WarSouleEnhance() {
    engine::NotificationCenter::shared()->addObserver(
        this, engine::callfuncOSelector(&WarSouleEnhance::updateDataWithEnhanceSuccessBack), "PET_Equip_LevelUp_Back",
        nullptr);
}

// Without this the centre would go on calling a destroyed tab when an answer comes in.
WarSouleEnhance::~WarSouleEnhance() {
    engine::NotificationCenter::shared()->removeAllObservers(this);
}

// The state is reset before initView because the first fill reads m_position; -1 makes it load the
// store.
bool WarSouleEnhance::init() {
    if (!engine::Layer::init()) return false;
    m_item = 0;
    m_position = -1;
    m_stonesNeeded = m_silverNeeded = 0;
    m_material = ObjectID();
    m_strip = nullptr;
    initView();
    return true;
}

// Builds the parts from back to front and loads the grid last. The details hang on m_details, so
// HideNullPet can switch them with one node, while the buttons sit in a menu of their own and have
// to be switched one by one.
void WarSouleEnhance::initView() {
    setContentSize(engine::Size(480, 320));
    setTouchEnabled(true);

    m_listFrame = frame(this, 246, 201, engine::Point(17, 15));
    m_detailsFrame = frame(this, 194, 201, engine::Point(269, 15));
    m_emptyFrame = emptyStateFrame(this, engine::Point(17, 15));
    // The ordinary layout stands until a chosen war soul finds the store empty.
    if (m_emptyFrame) m_emptyFrame->setVisible(false);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("chat_line.png");
    line->setScaleX(1.1f);
    line->setPosition(engine::Point(140, 150));
    addChild(line, 1);

    // The details, from the top of the details frame.
    m_details = engine::Node::create();
    addChild(m_details, 2);
    m_iconBox = boxAt(m_details, 1, engine::Point(300, 190));
    const float boxWidth = m_iconBox->getContentSize().width;
    m_card = centredIn(m_iconBox, kCardFrame, 1);
    m_card->setScale(0.9f);
    m_card->setVisible(false);
    m_animation = CCSpriteAnimationLayer::create();
    m_animation->setPosition(engine::Point(boxWidth / 2, m_iconBox->getContentSize().height / 2));
    m_animation->setScale(0.9f);
    m_animation->setVisible(false);
    m_iconBox->addChild(m_animation, 2);
    m_name = AddPetLabel(m_details, "", engine::Size(60, 15), engine::TextAlignment::Center, 10, engine::Point(0.5f, 1),
                   engine::Point(300, 168), kTextColour);
    const engine::Point left(0, 0.5f);
    m_attributeNow = AddPetLabel(m_details, "", engine::Size(100, 15), engine::TextAlignment::Left, 10, left,
                           engine::Point(330, 205), kTextColour);
    m_needNow = AddPetLabel(m_details, "", engine::Size(122, 15), engine::TextAlignment::Left, 10, left,
                      engine::Point(330, 190), kTextColour);
    m_nextCaption = AddPetLabel(m_details, CheckedFormat("%s:", {localized("下一级")}), engine::Size(45, 15),
                          engine::TextAlignment::Left, 10, left, engine::Point(330, 175), kTextColour);
    m_attributeNext = AddPetLabel(m_details, "", engine::Size(80, 15), engine::TextAlignment::Left, 10, left,
                            engine::Point(375, 175), kTextColour);
    m_needNext = AddPetLabel(m_details, "", engine::Size(80, 15), engine::TextAlignment::Left, 10, left,
                       engine::Point(375, 160), kTextColour);
    // Stands at the same place as m_nextCaption, (330, 175), so only one of the two may be
    // visible. selectedSingleData swaps them according to the level.
    m_fullLevel = AddPetLabel(m_details, "", engine::Size(122, 15), engine::TextAlignment::Left, 10, left,
                        engine::Point(330, 175), kTextColour);
    m_fullLevel->setVisible(false);
    engine::Sprite* line2 = engine::Sprite::createWithSpriteFrameName("chat_line.png");
    line2->setScaleX(0.95f);
    line2->setPosition(engine::Point(366, 148));
    m_details->addChild(line2, 1);
    AddPetLabel(m_details, localized("需求:"), engine::Size(120, 15), engine::TextAlignment::Left, 10, left,
          engine::Point(280, 138), kTextColour);

    engine::Sprite* stoneBox = boxAt(m_details, 0.8f, engine::Point(300, 115));
    m_stoneIcon = centredIn(stoneBox, GetGoodsImg(kStoneGoods), 1);
    stoneTip(stoneBox, this);
    engine::Sprite* silverBox = boxAt(m_details, 0.8f, engine::Point(360, 115));
    m_silverIcon = centredIn(silverBox, "recharge_Ag_4.png", 1);
    m_materialBox = boxAt(m_details, 0.8f, engine::Point(420, 115));
    m_materialCard = centredIn(m_materialBox, kCardFrame, 1);
    m_materialCard->setScale(0.9f);
    m_materialCard->setVisible(false);
    m_materialAnimation = CCSpriteAnimationLayer::create();
    m_materialAnimation->setPosition(m_materialCard->getPosition());
    m_materialAnimation->setScale(0.9f);
    m_materialAnimation->setVisible(false);
    m_materialBox->addChild(m_materialAnimation, 2);
    // Lies at z 3, above the card at 1 and the animation at 2, so it must be hidden whenever a
    // chosen material is to be seen.
    m_materialSign = centredIn(m_materialBox, "Petplus.png", 3);
    m_stones = AddPetLabel(m_details, "", engine::Size(50, 15), engine::TextAlignment::Center, 10,
                     engine::Point(0.5f, 0.5f), engine::Point(300, 92), kTextColour);
    m_silver = AddPetLabel(m_details, "", engine::Size(50, 15), engine::TextAlignment::Center, 10,
                     engine::Point(0.5f, 0.5f), engine::Point(360, 92), kTextColour);
    m_materialCaption = AddPetLabel(m_details, localized("点击添加战魂"), engine::Size(50, 15), engine::TextAlignment::Center,
                              10, engine::Point(0.5f, 0.5f), engine::Point(420, 92), kTextColour);

    engine::Sprite* line3 = engine::Sprite::createWithSpriteFrameName("chat_line.png");
    line3->setScaleX(0.95f);
    line3->setPosition(engine::Point(366, 82));
    m_details->addChild(line3, 1);
    AddPetLabel(m_details, localized("点击增加成功率"), engine::Size(160, 14), engine::TextAlignment::Left, 10, left,
          engine::Point(280, 72), kTextColour);
    m_itemBox = boxAt(m_details, 0.85f, engine::Point(300, 45));
    m_itemSign = centredIn(m_itemBox, "Petplus.png", 3);
    AddPetLabel(m_details, localized("成功率:"), engine::Size(50, 14), engine::TextAlignment::Left, 10, left,
          engine::Point(330, 45), kTextColour);
    m_rate = AddPetLabel(m_details, "", engine::Size(35, 14), engine::TextAlignment::Left, 10, left,
                   engine::Point(380, 45), kTextColour);
    m_bonus = AddPetLabel(m_details, bonusLine(0), engine::Size(35, 14), engine::TextAlignment::Left, 10, left,
                    engine::Point(415, 45), kGreen);

    // The four buttons share one menu.
    m_addMaterial = CCMenuItemButton::itemFromFrame(kBlankImage, kBlankImage, nullptr, this,
                                                    engine::menuSelector(&WarSouleEnhance::pressBtnAddWarSoule));
    // The touch area is set by hand instead of being left to the blank image: 50 points at scale
    // 0.8 cover 40 by 40.
    m_addMaterial->setContentSize(engine::Size(50, 50));
    m_addMaterial->setScale(0.8f);
    // The box's position is in m_details and the button's in the menu. They match only because
    // both parents stand at the origin of the tab; moving one would part the button from its box.
    m_addMaterial->setPosition(m_materialBox->getPosition());
    m_addItem = CCMenuItemButton::itemFromFrame(kBlankImage, kBlankImage, nullptr, this,
                                                engine::menuSelector(&WarSouleEnhance::pressBtnAddRate));
    m_addItem->setContentSize(engine::Size(50, 50));
    m_addItem->setScale(0.85f);
    m_addItem->setPosition(m_itemBox->getPosition());
    m_enhance = CCMenuItemButton::itemFromFrameAndTitle("chat_button.png", "chat_button2.png",
                                                        "chat_button_gray.png", localized("强化"), 10, this,
                                                        engine::menuSelector(&WarSouleEnhance::pressBTNIntensify),
                                                        kTextColour, kFont);
    m_enhance->setAnchorPoint(engine::Point(0, 0));
    m_enhance->setPosition(engine::Point(400, 20));
    m_enhance->setEnabled(true);
    m_help = CCMenuItemButton::itemFromFrame("Dq_State_Done.png", "Dq_State_Done.png", "Dq_State_Done.png", this,
                                             engine::menuSelector(&WarSouleEnhance::pressBtnHelp));
    m_help->setScale(0.8f);
    m_help->setPosition(engine::Point(450, 205));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_addMaterial, m_addItem, m_enhance, m_help, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);

    // Has to run before the first fill, since it writes costs of 0 and would overwrite the figures
    // of a selection.
    initData();

    // The x of 140 is the middle of the list frame, 17 + 246 / 2.
    m_grid = PetScrollView::createWithRect(engine::Rect(140, 80, 242, 135));
    m_grid->setOnePageFrame(2, 4);
    m_grid->setDelegate(this);
    addChild(m_grid, 3);

    m_strip = WarSouleScrollView::create();
    m_strip->setConentSize(engine::Size(204, 67));
    m_strip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_strip->setPosition(engine::Point(38, 150));
    m_strip->setDelegate(this, engine::callfuncOSelector(&WarSouleEnhance::ScrollViewBtnBack));
    addChild(m_strip, 4);
    m_strip->showBtnUpDownPage();
    m_strip->addScrollView();
    m_strip->setRightAndLeftButtonScale(0.8f);

    // Last, because a selection reported by the grid writes to nearly every part built above.
    fill(kStyleBackpack);
}

// Shows what is held against a cost of 0, such as "12/0", for the time before a choice and for a
// war soul at the top level. The icon scales multiply with the box's 0.8, so the stone is drawn at
// 0.64 * 0.8 = 0.512.
void WarSouleEnhance::initData() {
    m_stones->setString(CheckedFormat("%s/%d", {ConvertThousandToK(stonesHeld()), 0}));
    m_silver->setString(CheckedFormat("%s/%d", {ConvertThousandToK(silverHeld()), 0}));
    m_stoneIcon->setScale(0.64f);
    m_silverIcon->setScale(0.62f);
}

// Looks the beast up by its key on each call instead of keeping a pointer, so a beast that has
// gone meanwhile is noticed. Null comes back without a manager or with the empty key that stands
// for the store; callers have to test for it.
CPetData* WarSouleEnhance::chosenBeast() const {
    CPetManager* manager = petManager();
    return manager && !(m_beastKey == ObjectID()) ? manager->GetPet(m_beastKey) : nullptr;
}

// Worn war souls are listed one per slot, hence the count of 1. If the beast cannot be found the
// bundle stays empty and does not fall back to the store.
PetScrollViewInfo WarSouleEnhance::sourceBundle() const {
    if (m_position == -1) return storeBundle();
    PetScrollViewInfo info;
    info.kind = PetIconKind_Soul;
    if (const CPetData* beast = chosenBeast()) {
        for (const auto& [slot, soul] : beast->GetPetEquipList()) {
            PetEquipInfo worn;
            worn.objectId = soul;
            worn.count = 1;
            worn.slot = slot;
            info.equipList.push_back(worn);
        }
    }
    return info;
}

void WarSouleEnhance::fill(int style) {
    if (m_grid) m_grid->setPetQueue(sourceBundle(), style);
}

// Cell 0 of the strip is the store, the others are beasts. Key and position must both be set
// before fill, because sourceBundle reads them.
void WarSouleEnhance::ScrollViewBtnBack(engine::Object* cell) {
    const int index = numberIn(cell);
    engine::log("WarSouleEnhance nTag = %d", index);
    if (index == 0) {
        m_beastKey = ObjectID();
        m_position = -1;
        fill(kStyleBackpack);
        return;
    }
    // Only marks the source as not being the store. The real slot is known once a war soul is
    // chosen, when selectedSingleData asks the beast for it.
    m_position = 0;
    const CPetData* beast = m_strip ? m_strip->getPetData() : nullptr;
    m_beastKey = beast ? beast->getPetID() : ObjectID();
    fill(kStyleBeast);
}

// How many material war souls the step up from this level takes. Zero, also the answer without a
// config, means that none is needed: the slot is hidden and an empty key is sent.
int WarSouleEnhance::materialCount(int level) const {
    const LocalPetDataManage* pets = config();
    return pets ? pets->GetNeedSameColorEquipCount(level) : 0;
}

// The card and the animation are children of the box and vanish with it; the button and the
// caption are not, so they are listed. Showing the slot also shows the plus sign, so a caller with
// a chosen material must hide the sign again afterwards.
void WarSouleEnhance::showMaterialSlot(bool shown) {
    for (engine::Node* part : {static_cast<engine::Node*>(m_materialBox), static_cast<engine::Node*>(m_materialSign),
                               static_cast<engine::Node*>(m_addMaterial),
                               static_cast<engine::Node*>(m_materialCaption)})
        part->setVisible(shown);
}

// Hides both the card and the animation, whichever of them showed the material, and brings the
// plus sign back as the invitation to choose.
void WarSouleEnhance::clearMaterial() {
    m_material = ObjectID();
    m_materialCard->setVisible(false);
    m_materialAnimation->setVisible(false);
    m_materialSign->setVisible(true);
}

// Rebuilds the whole details side for the chosen cell. Parts that an earlier choice may have
// hidden, disabled or coloured are set again on each path that shows them, so the order in which
// war souls are chosen leaves no traces.
void WarSouleEnhance::selectedSingleData(PetIconSingleInfo& cell, int) {
    HideNullPet(storeEmpty());
    m_chosen = cell;
    const int kind = cell.objectId.GetOid();
    const int level = cell.objectId.GetPid();
    int quality = 0;
    SplitPetEquipID(kind, quality);
    // Must follow HideNullPet, which makes the button visible again for a store that is not empty.
    // The next valid choice brings it back the same way.
    if (kind <= 0) {
        m_enhance->setVisible(false);
        return;
    }
    const LocalPetDataManage* pets = config();
    const int needNow = pets ? pets->GetPetNeedLevelToAddEquip(level) : 0;
    const int needNext = pets ? pets->GetPetNeedLevelToAddEquip(level + 1) : 0;
    // m_chosenSoul is what a press of the button sends and what the answer raises by a level;
    // m_chosen is what the material list is given.
    m_chosenSoul.objectId = cell.objectId;
    m_chosenSoul.count = cell.count;
    m_chosenSoul.slot = cell.extra;
    // Turns the provisional position into the slot where the beast wears this war soul, which the
    // request needs.
    if (m_position != -1) {
        const CPetData* beast = chosenBeast();
        m_position = beast ? beast->GetPosByPetEquipID(cell.objectId) : -1;
        // A beast gone meanwhile: the war soul is no longer on it; nothing is offered for it.
        if (!beast) m_position = 0;
    }
    showSoulName(m_name, cell.objectId);
    showSoulPicture(m_card, m_animation, kind, m_iconBox->getContentSize().width);
    m_attributeNow->setString(attributeLine(kind, level));
    m_needNow->setString(needLine(needNow));

    const int materials = materialCount(level);
    if (materials == 0) {
        showMaterialSlot(false);
        clearMaterial();
    } else {
        showMaterialSlot(true);
        int materialQuality = 0;
        SplitPetEquipID(m_material.GetOid(), materialQuality);
        // A material chosen earlier survives a change of war soul only if it still fits. One of
        // quality 3 stays when another war soul of quality 3 is chosen, but goes for one of
        // quality 4, or when its own key is the one now chosen, as a war soul is not offered as
        // its own material.
        if (!(m_material == ObjectID()) && (materialQuality != quality || m_material == cell.objectId)) {
            clearMaterial();
        } else if (!(m_material == ObjectID())) {
            // showMaterialSlot(true) has just shown the plus sign, which would cover the picture.
            m_materialSign->setVisible(false);
            showSoulPicture(m_materialCard, m_materialAnimation, m_material.GetOid(),
                            m_materialBox->getContentSize().width);
        }
    }

    // At the top level there is no next step: its labels give way to the full-level text, both
    // buttons are disabled and the material slot, perhaps shown just above, is hidden again. The
    // return keeps costs and rate from being looked up.
    if (level >= kMaxLevel) {
        m_fullLevel->setString(localized("该战魂已满级."));
        m_fullLevel->setVisible(true);
        for (engine::Node* part : {m_nextCaption, m_attributeNext, m_needNext}) part->setVisible(false);
        m_addItem->setEnabled(false);
        m_enhance->setEnabled(false);
        showMaterialSlot(false);
        // Nothing more to pay at the top level.
        m_stonesNeeded = m_silverNeeded = 0;
        initData();
        return;
    }
    // Undoes what an earlier choice at the top level has hidden or disabled.
    m_fullLevel->setVisible(false);
    for (engine::Node* part : {m_nextCaption, m_attributeNext, m_needNext}) part->setVisible(true);
    m_addItem->setEnabled(true);
    m_addMaterial->setVisible(materials > 0);
    m_enhance->setEnabled(true);
    int silver = 0;
    int stones = 0;
    // Fills both costs by reference, silver first and stones second. Without a config they stay 0.
    if (pets) pets->GetPetEquipLUCost(level, quality, silver, stones);
    m_silverNeeded = silver;
    m_stonesNeeded = stones;
    engine::log("nMoneyCost = %d,nGoodsCost = %d", silver, stones);
    const float rate = pets ? pets->GetPetEquipLUSuccessRate(level, quality) : 0.0f;
    // The rate is a fraction: 0.35 is shown as "35%".
    m_rate->setString(CheckedFormat("%.0f%%", {static_cast<double>(rate) * 100.0}));
    m_attributeNext->setString(attributeLine(kind, level + 1));
    m_needNext->setString(needLine(needNext));
    // An earlier choice may have left this label red, so the colour is put back before the check.
    m_needNext->setColor(kTextColour);
    // A worn war soul may not outgrow its beast. If the next level needs a beast of level 30, one
    // of level 29 turns the line red and disables the button, while level 30 passes. A beast that
    // is gone counts as level 0. War souls in the store skip the check.
    if (m_position != -1) {
        const CPetData* beast = chosenBeast();
        const int beastLevel = beast ? beast->propertyOf(kLevelProperty) : 0;
        if (beastLevel < needNext) {
            m_needNext->setColor(kRed);
            m_enhance->setEnabled(false);
        }
    }
    const int held = stonesHeld();
    m_stones->setString(CheckedFormat("%s/%d", {ConvertThousandToK(held), stones}));
    // Holding exactly the cost is enough: 20 held for 20 needed keeps the plain colour, 19 turns
    // red.
    m_stones->setColor(held < stones ? kRed : kTextColour);
    m_silver->setString(CheckedFormat("%s/%s", {ConvertThousandToK(silverHeld()), ConvertThousandToK(silver)}));
}

void WarSouleEnhance::pressBtnAddWarSoule(engine::Object*) {
    playWAV(kClick);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // One list at a time: while a layer with this tag is open, further presses only click.
    if (screens->GetUILayerByTag(kTagWarSouleListView)) return;
    WarSouleListView* list = WarSouleListView::create();
    if (!list) return;
    list->setDelegate(this, engine::callfuncOSelector(&WarSouleEnhance::WarSouleListBack));
    list->initData(m_chosen.objectId);
    screens->AddLayerAbove(this, list, 2, kTagWarSouleListView);
}

// Expects the text "kind,level": "301,4" makes the material ObjectID(301, 4). A null or different
// object, fewer than two pieces or a kind of zero or less counts as no choice and clears the
// material.
void WarSouleEnhance::WarSouleListBack(engine::Object* chosen) {
    auto* text = dynamic_cast<engine::String*>(chosen);
    const std::string value = text ? text->getCString() : "";
    engine::log("strValue = %s", value.c_str());
    const std::vector<std::string> pieces = SplitString(value, ',');
    int kind = 0;
    int level = 0;
    if (pieces.size() >= 2) {
        kind = StringToInteger(pieces[0]);
        level = StringToInteger(pieces[1]);
        engine::log("oid = %d,pid = %d", kind, level);
    }
    if (kind > 0) {
        m_materialSign->setVisible(false);
        showSoulPicture(m_materialCard, m_materialAnimation, kind, m_materialBox->getContentSize().width);
        m_material = ObjectID(kind, level);
    } else {
        clearMaterial();
    }
}

// Only opens the offer; m_item changes in UseIntensifuObjSuc, not here.
void WarSouleEnhance::pressBtnAddRate(engine::Object*) {
    UseItemLayer::offerItems(this, {20122, 20121, 20120}, true, -138);
}

// Remembers the item for the next request and shows its bonus next to the rate. The button takes
// the goods picture at scale 0.69; resetSuccessItem returns it to the blank image at 0.85.
void WarSouleEnhance::UseIntensifuObjSuc(int goodsId) {
    m_itemSign->setVisible(true);
    const double value = LocalDataManage::GetIntance()->GetSingleValue(goodsId, kBonusProperty);
    engine::log("value = %.2f", value);
    m_item = goodsId;
    m_bonus->setString(bonusLine(value));
    const std::string icon = GetGoodsImg(goodsId);
    m_addItem->setNormalSpriteImage(icon.c_str());
    m_addItem->setScale(0.69f);
}

// Checks in turn the stones, the level and the material, each failure with its own message, and
// sends only after that. The cost compared is the one stored by the last selection, while the
// stones held are read afresh.
void WarSouleEnhance::pressBTNIntensify(engine::Object*) {
    playWAV(kClick);
    if (stonesHeld() < m_stonesNeeded) {
        setMessageView(CheckedFormat("%s %s.", {LocalDataManage::GetIntance()->GetGoodsName(kStoneGoods),
                                                localized("不足")}));
        return;
    }
    const ObjectID soul = m_chosenSoul.objectId;
    if (soul.GetPid() >= kMaxLevel) {
        setMessageView(localized("战魂已达最高级"));
        return;
    }
    if (materialCount(soul.GetPid()) == 0) {
        // No material is needed at this level, so a key left from an earlier choice must not go
        // out with the request.
        m_material = ObjectID();
    } else if (m_material.GetOid() == 0) {
        setMessageView(localized("请选择战魂"));
        return;
    }
    // Nothing chosen (an empty store and no beast): there is no war soul to send.
    if (soul.GetOid() <= 0) return;
    // For the store an empty beast key goes out together with position -1; for a worn war soul the
    // beast's key goes with its slot.
    const ObjectID beast = m_position == -1 ? ObjectID() : m_beastKey;
    PetNetModule::GetsharedInstance()->CTS_EquipLevel(beast, m_position, soul, m_item, m_material);
    // A transparent layer lies over the tab from the request until the answer removes it. The test
    // keeps it to a single one.
    if (!m_cover) {
        CoverSubLayer* cover = CoverSubLayer::layerWithColor(engine::Color4B(255, 255, 255, 0));
        cover->ignoreAnchorPointForPosition(false);
        cover->setAnchorPoint(engine::Point(0, 0));
        cover->setContentSize(engine::Size(480, 320));
        cover->setOpacity(0);
        cover->setPosition(engine::Point(0, 0));
        addChild(cover, 100, kCoverTag);
        m_cover = cover;
    }
}

void WarSouleEnhance::pressBtnHelp(engine::Object*) {
    playWAV(kClick);
    setMessageView(CheckedFormat(
        "%s\n%s\n%s",
        {localized("1.战魂强化将根据自身的等级需要消耗不同数量的灵石,随着强化等级的提升,成功几率也将降低."),
         localized("2.战魂最高可升至15级."), localized("3.可以使用道具提升强化成功率.")}));
}

// The toast is given the parent of this tab, not the tab itself. The int argument has no effect.
void WarSouleEnhance::setMessageView(const std::string& text, int) {
    ::SetPopMessageView(text, getParent(), kToastSeconds);
}

// Null tests let this run while some parts do not exist yet. Passing false also shows the enhance
// button, so code that wants it hidden must act afterwards.
void WarSouleEnhance::HideNullPet(bool empty) {
    if (m_emptyFrame) m_emptyFrame->setVisible(empty);
    for (engine::Node* part :
         {static_cast<engine::Node*>(m_listFrame), static_cast<engine::Node*>(m_detailsFrame),
          static_cast<engine::Node*>(m_help), static_cast<engine::Node*>(m_enhance), static_cast<engine::Node*>(m_grid),
          static_cast<engine::Node*>(m_strip), m_details})
        if (part) part->setVisible(!empty);
}

void WarSouleEnhance::resetSuccessItem() {
    m_item = 0;
    m_itemSign->setVisible(true);
    m_addItem->setNormalSpriteImage(kBlankImage);
    m_addItem->setScale(0.85f);
    m_bonus->setString(bonusLine(0));
}

// The cover goes first, whatever the outcome, so that a refused request does not leave it lying
// there. Then -1 changes nothing, 1 is a success, and other values refill the grid and clear the
// additions without a success message.
void WarSouleEnhance::updateDataWithEnhanceSuccessBack(engine::Object* result) {
    if (m_cover) {
        m_cover->removeFromParentAndCleanup(true);
        m_cover = nullptr;
    } else if (engine::Node* cover = getChildByTag(kCoverTag)) {
        cover->removeFromParentAndCleanup(true);
    }
    const int outcome = numberIn(result);
    // A refused request: the pet module showed why; the choices stay.
    if (outcome == -1) return;
    fill(kStyleAnswer);
    if (outcome == 1) {
        // The level is part of the key, so the raised war soul has a new one: (301, 4) becomes
        // (301, 5). The grid is told to select it so that the choice follows the war soul. The
        // slot is passed only for a worn one; the store uses 0.
        PetIconSingleInfo raised;
        raised.kind = PetIconKind_Soul;
        raised.objectId = ObjectID(m_chosenSoul.objectId.GetOid(), m_chosenSoul.objectId.GetPid() + 1);
        raised.extra = m_position == -1 ? 0 : m_chosenSoul.slot;
        m_grid->setFirstSelect(raised);
    }
    // The material belonged to the request just answered; the next one needs a new choice, as with
    // the item reset below.
    clearMaterial();
    if (outcome == 1) {
        playWAV("Sound_Android/EnhanceSuc.ogg");
        setMessageView(localized("强化成功"));
    }
    resetSuccessItem();
}

// Reloads the same source, as m_position and m_beastKey are left alone, and drops a rate item
// chosen before.
void WarSouleEnhance::updateDataWithEnhanceBack() {
    fill(kStyleRevisit);
    resetSuccessItem();
}
