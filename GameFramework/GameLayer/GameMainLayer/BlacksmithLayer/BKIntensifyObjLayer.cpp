/*
 * Builds the strengthening tab and keeps its panels in step with the piece selected in the grid. A
 * slot press lands in pressScrollLayer, which shows the panel and then refills piece data, costs
 * and success rate in that order. ResetCondition leaves its verdict in m_conditionMet and
 * ResetIntensifyData leaves the success item in m_chosenItem; pressBTNIntensify reads both when it
 * sends the request. BuyObjSuc refreshes just the part that a gained good affects. Pictures are
 * swapped by making new sprites, so the sprite fields change on a refresh and pointers taken
 * earlier go stale.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKIntensifyObjLayer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSSelectLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"

using engine::Point;

namespace {
constexpr const char* kFont = "Times New Roman";
const engine::Color3B kCaption(204, 205, 153);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);
// Parallel to kCaptionKeys, m_values and m_gains: one index stands for one attribute in all four,
// so both tables have to be reordered together.
constexpr int kAttributes[4] = {5304, 5305, 5306, 5307};
constexpr const char* kCaptionKeys[4] = {"攻击", "防御", "智力", "体力"};
// The material icons' widths, by position.
constexpr float kMaterialWidths[3] = {21, 21, 22};
// The ratio button has two looks: 0.75 goes with the blank frame, 0.73 with the picture of a
// chosen item.
constexpr float kRatioButtonScale = 0.75f;
constexpr float kRatioPictureScale = 0.73f;

using blacksmith_tab::addHolderFilterGrid;
using blacksmith_tab::addLabel;
using blacksmith_tab::HolderFilterGrid;
using blacksmith_tab::addPicture;
using main_view::localized;

// A sprite replaced in place by another picture, keeping its position, z-order and scale.
engine::Sprite* replacePicture(engine::Sprite* old, const std::string& name) {
    // The old sprite's state is copied before it leaves its parent, since the removal may free it.
    // Callers have to store the returned sprite in place of the old pointer.
    engine::Node* parent = old->getParent();
    engine::Sprite* made = engine::Sprite::createWithSpriteFrameName(name);
    made->setPosition(old->getPosition());
    // The scale is copied as a factor, not as a size, so a picture of other dimensions comes out
    // at another width.
    made->setScaleX(old->getScaleX());
    made->setScaleY(old->getScaleY());
    made->setVisible(old->isVisible());
    if (parent) {
        parent->addChild(made, old->getZOrder());
        old->removeFromParentAndCleanup(true);
    }
    return made;
}

// The kind that SplitEquitmentID also yields is dropped. The quality picks the level rows for
// materials, silver factor and success rate.
int qualityOf(int equipmentId) {
    int quality = 0;
    int kind = 0;
    SplitEquitmentID(equipmentId, quality, kind);
    return quality;
}
} // namespace

bool BKIntensifyObjLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

// The refresh methods write to these widgets without null checks, so all of them have to exist
// before the first refresh at the end.
void BKIntensifyObjLayer::initView() {
    const HolderFilterGrid parts =
        addHolderFilterGrid(this, 180, BKSingleGoods::GOOD_INTENSIFY_EQUIP, 6, engine::menuSelector(&BKIntensifyObjLayer::pressScrollLayer),
                            engine::menuSelector(&BKIntensifyObjLayer::SelectInsertGemType));
    m_grid = parts.grid;
    m_filterTitle = parts.filterTitle;
    m_filterButton = parts.filterButton;

    // Information panel.
    m_hintLabel = addLabel(this, Point(200, 110), 160, 12);
    m_hintLabel->setString(localized("紫色以上装备才可强化"));
    // Frame and picture share one point; z-orders 2 and 3 keep the goods picture above its frame.
    // ResetEquipData swaps both for the selected piece.
    m_qualityFrame = addPicture(this, "goods_bg.png", Point(220, 140), 2);
    m_picture = addPicture(this, "goods_bg.png", Point(220, 140), 3);
    m_levelTitle = addLabel(this, Point(250, 150), 60, 12);
    m_currentLevel = addLabel(this, Point(250, 130), 30, 10);
    m_nextLevel = addLabel(this, Point(300, 130), 30, 10);
    for (int i = 0; i < 4; ++i) {
        // The rows stand at y 110, 94, 78 and 62. The captions are not kept in fields, so
        // setInfoVisible leaves them as they are.
        const float y = 110.0f - 16.0f * static_cast<float>(i);
        CCLabelTTFAutoResize* caption = addLabel(this, Point(200, y), 30, 10);
        caption->setString(localized(kCaptionKeys[i]));
        caption->setColor(kCaption);
        m_values[i] = addLabel(this, Point(235, y), 40, 10);
        m_gains[i] = addLabel(this, Point(280, y), 40, 10);
        m_gains[i]->setColor(kGreen);
    }

    // Condition panel.
    for (int i = 0; i < 3; ++i) {
        const float x = 200.0f + 50.0f * static_cast<float>(i);
        // The blank frame holds the place until ResetCondition puts a real material there; the
        // label sits 12 to the right of its icon.
        m_materialIcons[i] = addPicture(this, "exp_trans.png", Point(x, 30), 2);
        m_materialLabels[i] = addLabel(this, Point(x + 12, 30), 40, 10);
    }
    m_silverPicture = addPicture(this, "5005.png", Point(200, 12), 2);
    BKSingleGoods::scaleToWidth(m_silverPicture, 21);
    m_silverLabel = addLabel(this, Point(212, 12), 60, 10);
    addPicture(this, "exp_line.png", Point(260, 45), 1);

    // Success-rate panel.
    addPicture(this, "goods_bg.png", Point(400, 130), 1);
    CCLabelTTFAutoResize* tapCaption = addLabel(this, Point(370, 100), 90, 10);
    tapCaption->setString(localized("点击增加成功率"));
    CCLabelTTFAutoResize* rateCaption = addLabel(this, Point(370, 84), 50, 10);
    rateCaption->setString(localized("成功率:"));
    m_rateLabel = addLabel(this, Point(420, 84), 40, 10);
    m_bonusLabel = addLabel(this, Point(420, 70), 40, 10);
    m_bonusLabel->setColor(kGreen);

    m_ratioButton = CCMenuItemButton::itemFromFrame("exp_trans.png", "exp_trans.png", nullptr, this,
                                                    engine::menuSelector(&BKIntensifyObjLayer::pressBTNAddRatio));
    m_ratioButton->setScale(kRatioButtonScale);
    m_ratioButton->setPosition(400, 130);
    m_addButton = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                  engine::menuSelector(&BKIntensifyObjLayer::pressBTNAdd));
    m_addButton->setPosition(350, 30);
    m_intensifyButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("强化"), 12, this,
        engine::menuSelector(&BKIntensifyObjLayer::pressBTNIntensify), kCaption, kFont);
    m_intensifyButton->setPosition(410, 30);
    // The filter button made by addHolderFilterGrid joins this menu too. With the menu at (0, 0)
    // the items' positions read as layer coordinates.
    CCMenuManage* menu =
        CCMenuManage::menuWithItems(m_filterButton, m_ratioButton, m_addButton, m_intensifyButton, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 3);

    // Sets the first state of the panel: with no piece selected this leaves the hint showing and
    // the details hidden.
    pressScrollLayer();
    m_grid->reloadScrollLayer();
}

CEquipInfo* BKIntensifyObjLayer::selectedEquip() const {
    return blacksmith_tab::selectedPiece(m_grid);
}

void BKIntensifyObjLayer::pressScrollLayer(engine::Object* /*sender*/) {
    CEquipInfo* equipment = selectedEquip();
    if (!equipment) {
        HiddenInfoView();
        return;
    }
    // Has to come before ResetEquipData: showing the panel also shows m_nextLevel, which
    // ResetEquipData then hides again for a piece at the top level.
    ShowInfoView();
    ResetEquipData(equipment);
    ResetCondition(equipment);
    // A newly selected piece starts without a success item, so one chosen for the previous piece
    // is not sent along with this one.
    ResetIntensifyData(equipment, true, 0);
}

// Refreshes the grid after a filter change and clears the panel if that leaves no piece selected,
// so no details of a former piece stay on view.
void BKIntensifyObjLayer::ReloadLayer() {
    m_grid->reloadScrollLayer();
    if (!selectedEquip()) HiddenInfoView();
}

// The hint takes the opposite state of the details. The add and strengthen buttons are not
// switched here, which is why their handlers check for a selected piece themselves.
void BKIntensifyObjLayer::setInfoVisible(bool visible) {
    // The casts give the braced list one element type; with labels, sprites and buttons mixed, the
    // loop could not deduce it.
    for (engine::Node* node : {static_cast<engine::Node*>(m_levelTitle), static_cast<engine::Node*>(m_picture),
                               static_cast<engine::Node*>(m_qualityFrame), static_cast<engine::Node*>(m_currentLevel),
                               static_cast<engine::Node*>(m_nextLevel), static_cast<engine::Node*>(m_silverPicture),
                               static_cast<engine::Node*>(m_silverLabel), static_cast<engine::Node*>(m_rateLabel),
                               static_cast<engine::Node*>(m_bonusLabel), static_cast<engine::Node*>(m_ratioButton)})
        node->setVisible(visible);
    for (int i = 0; i < 4; ++i) {
        m_values[i]->setVisible(visible);
        m_gains[i]->setVisible(visible);
    }
    for (int i = 0; i < 3; ++i) {
        m_materialIcons[i]->setVisible(visible);
        m_materialLabels[i]->setVisible(visible);
    }
    m_hintLabel->setVisible(!visible);
}

void BKIntensifyObjLayer::HiddenInfoView() {
    setInfoVisible(false);
}

void BKIntensifyObjLayer::ShowInfoView() {
    setInfoVisible(true);
}

void BKIntensifyObjLayer::ResetEquipData(CEquipInfo* equipment) {
    if (!equipment) return;
    const int id = equipment->GetEquipID();
    const int level = equipment->GetLv();
    m_levelTitle->setString(CheckedFormat("Lv%d", {level}));
    m_levelTitle->setColor(GetEquipNameColor(id));
    m_qualityFrame = replacePicture(m_qualityFrame, GetGoodsBGImg(id));
    m_picture = replacePicture(m_picture, GetGoodsImg(id));
    // From level 10 on the piece counts as finished: the level reads Max, the next level is hidden
    // and the gains are +0.
    const bool top = level >= kTopLevel;
    m_currentLevel->setString(top ? std::string("Max") : CheckedFormat("%d", {level}));
    m_nextLevel->setString(CheckedFormat("%d", {level + 1}));
    m_nextLevel->setVisible(!top);
    const std::string plus = localized("+%d");
    for (int i = 0; i < 4; ++i) {
        const int now = equipment->GetEquipProperty(kAttributes[i], true);
        m_values[i]->setString(CheckedFormat("%d", {now}));
        // The gain is the next level's value less the present one, floored at 0: 120 now and 135
        // next gives +15, while a lower next value gives +0.
        const int gain = top ? 0 : std::max(0, equipment->GetNextLevelEquipProperty(kAttributes[i]) - now);
        m_gains[i]->setString(CheckedFormat(plus, {gain}));
    }
}

// Compares what the next level costs with what the player holds, colours each cost green or red,
// and stores the combined result. It has to run again after the holdings change, because the
// strengthen button relies on the stored result.
void BKIntensifyObjLayer::ResetCondition(CEquipInfo* equipment) {
    if (!equipment) return;
    const int id = equipment->GetEquipID();
    const int quality = qualityOf(id);
    const int level = equipment->GetLv();
    LocalDataManage* config = LocalDataManage::GetIntance();
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    bool met = true;
    // The row is that of the level to be reached, capped at 10: level 3 reads row 4, and levels 9
    // and 10 both read row 10.
    const std::map<int, int> materials = config->GetEquitLevelUpdate(std::min(level, 9) + 1, quality);
    int position = 0;
    for (const auto& entry : materials) {
        // The map runs in ascending goods id, so that order decides the position. Entries past the
        // third are neither shown nor counted in the condition.
        if (position >= 3) break;
        int goodsId = entry.first;
        // In the second position the id 26001 is a marker: the goods really needed are named by
        // the piece's own 5225 value, and icon and held count both use that id.
        if (position == 1 && goodsId == kOwnMaterialId) goodsId = IntegerPart(config->GetSingleValue(id, 5225));
        // Without storage data the count is 0, so any positive need shows as unmet.
        const int held = storage ? storage->GetGoodCount(goodsId) : 0;
        setMaterialIcon(position, goodsId);
        m_materialLabels[position]->setString(CheckedFormat("%d/%d", {held, entry.second}));
        const bool enough = held >= entry.second;
        m_materialLabels[position]->setColor(enough ? kGreen : kRed);
        // One short material is enough to fail the whole condition: 5/5 followed by 2/3 leaves met
        // false whatever comes after.
        met = met && enough;
        ++position;
    }
    const TaskDataProvideModule* money = hub->GetTaskDataProvideModulePointer();
    const int silver = money ? IntegerPart(money->GetMoney(0)) : 0;
    const float factor = config->GetEquitLevelAttri(level + 1, quality, 5222);
    // The piece's base price times the factor of its next level and quality: a base of 250 and a
    // factor of 1.5 need 375 silver.
    const float cost = static_cast<float>(IntegerPart(config->GetSingleValue(id, 5005))) * factor;
    const int needed = IntegerPart(cost);
    m_silverLabel->setString(CheckedFormat("%d", {needed}));
    m_silverLabel->setColor(silver >= needed ? kGreen : kRed);
    m_conditionMet = met && silver >= needed;
}

// The new sprite inherits the scale fitted to the previous picture, so it is fitted again to the
// width of its position.
void BKIntensifyObjLayer::setMaterialIcon(int position, int goodsId) {
    engine::Sprite* icon = replacePicture(m_materialIcons[position], GetGoodsImg(goodsId));
    BKSingleGoods::scaleToWidth(icon, kMaterialWidths[position]);
    m_materialIcons[position] = icon;
}

// Shows the base rate of the next level and either clears the success item (reset, goodsId
// ignored) or makes goodsId the chosen one.
void BKIntensifyObjLayer::ResetIntensifyData(CEquipInfo* equipment, bool reset, int goodsId) {
    if (!equipment) return;
    const int quality = qualityOf(equipment->GetEquipID());
    const float rate = LocalDataManage::GetIntance()->GetEquitLevelAttri(equipment->GetLv() + 1, quality, 5223);
    // The table holds a fraction: 0.5 is shown as +50%.
    const float percent = rate * 100.0f;
    m_rateLabel->setString(CheckedFormat(localized("+%d%%"), {IntegerPart(percent)}));
    // Restores the blank look's scale first, because an earlier item may have left the button at
    // 0.73; the item branch sets that again at its end.
    m_ratioButton->setScale(kRatioButtonScale);
    if (reset) {
        m_chosenItem = 0;
        m_ratioButton->setNormalSpriteImage("exp_trans.png");
        m_bonusLabel->setString(CheckedFormat(localized("+%d"), {0}));
        return;
    }
    m_chosenItem = goodsId;
    m_bonusLabel->setString(
        CheckedFormat(localized("+%d%%"), {IntegerPart(LocalDataManage::GetIntance()->GetSingleValue(goodsId, 5018))}));
    m_ratioButton->setNormalSpriteImage(GetGoodsImg(goodsId).c_str());
    m_ratioButton->setScale(kRatioPictureScale);
}

// Sorts goods by the panel they affect: 1 for the strengthening material, 2 for the success items
// 20113 to 20115, 0 for anything else.
int BKIntensifyObjLayer::JudgeObj(int goodsId) {
    if (goodsId == kMaterialId) return 1;
    if (goodsId >= 20113 && goodsId <= 20115) return 2;
    return 0;
}

// A material refreshes the costs and keeps the chosen item; a success item becomes the chosen one
// and leaves the costs alone. Other goods, or no selected piece, change nothing.
void BKIntensifyObjLayer::BuyObjSuc(int goodsId) {
    CEquipInfo* equipment = selectedEquip();
    if (!equipment) return;
    switch (JudgeObj(goodsId)) {
    case 1:
        ResetCondition(equipment);
        break;
    case 2:
        ResetIntensifyData(equipment, false, goodsId);
        break;
    default:
        break;
    }
}

void BKIntensifyObjLayer::pressBTNIntensify(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    CEquipInfo* equipment = selectedEquip();
    if (!equipment) return;
    // Uses the result stored by the last ResetCondition instead of counting again.
    if (!m_conditionMet) {
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized("强化条件未满足!"), AlertTypeConfirm);
        return;
    }
    // The request takes 0 for the backpack and 1 for the lord, while the grid uses -1 and 1. Any
    // other tag sends nothing. A chosen item of 0 means none.
    const int heroTag = m_grid->getherotag();
    if (heroTag != -1 && heroTag != 1) return;
    StorageNetModule::GetsharedInstance()->CTS_LevelEquipment(equipment, m_chosenItem, heroTag == 1 ? 1 : 0);
}

void BKIntensifyObjLayer::pressBTNAdd(engine::Object* /*sender*/) {
    if (!selectedEquip()) return;
    playWAV("Sound_Android/click.ogg");
    UseItemLayer::offerItems(this, {kMaterialId}, false);
}

void BKIntensifyObjLayer::pressBTNAddRatio(engine::Object* /*sender*/) {
    if (!selectedEquip()) return;
    playWAV("Sound_Android/click.ogg");
    // These ids have to match the range for which JudgeObj returns 2, or BuyObjSuc would not take
    // the item as chosen.
    UseItemLayer::offerItems(this, {20113, 20114, 20115}, true);
}

// Opens the holder choice at the filter button; the answer arrives in selectInsertGemTypeback.
void BKIntensifyObjLayer::SelectInsertGemType(engine::Object* /*sender*/) {
    BKSSelectLayer::openHolderFilter(this, m_filterButton, this,
                                     engine::menuSelector(&BKIntensifyObjLayer::selectInsertGemTypeback));
}

void BKIntensifyObjLayer::selectInsertGemTypeback(engine::Object* sender) {
    auto* chosen = dynamic_cast<engine::Node*>(sender);
    // The tag of the pressed node carries the choice. A sender that is not a node, or a choice
    // that is not applied, leaves the grid as it was.
    if (!chosen || !BKSSelectLayer::applyHolderChoice(chosen->getTag(), m_grid, m_filterTitle, m_filterButton)) return;
    ReloadLayer();
}
