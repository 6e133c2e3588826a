/*
 * Lets the player choose how much of each resource is protected and sends the choice to the
 * server. setBuildStruct binds the building, builds the nodes once and calls initData, which reads
 * stock, protected amounts and capacities and puts them into the sliders and labels. Dragging
 * changes only the slider and the labels; m_stock and m_protected keep the loaded figures until
 * the next load. A save press compares the slider with those figures and copies the choice into
 * the m_save members, from which SureSave builds the request, either at once or after the alert's
 * OK.
 */
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/ResourceProtectLayer.h"

#include <string>

#include "Engine/Director.h"
#include "Engine/LabelBMFont.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

// The row index ties this table to kIcons and to the node arrays, so they must be reordered
// together. Silver must stay at kSilverRow, because sliderMaximum gives that row a different
// capacity.
const int ResourceProtectLayer::kRowResource[ResourceProtectLayer::kRows] = {5005, 5001, 5002, 5004, 5003};

namespace {

constexpr int kSilverRow = 0;
// The two capacities come from different places: 5204 is looked up in the local data for the
// building's id and level, 5205 is a property of the city.
constexpr int kStorageCapacity = 5204;
constexpr int kSilverCapacity = 5205;
const char* const kIcons[ResourceProtectLayer::kRows] = {"gameMoney.png", "food.png", "wood.png", "stone.png",
                                                         "metal.png"};
const char* const kBitmapFont = "Font/times_new_roman.fnt";
constexpr float kRowStep = 35;

// Rows run downwards while y grows upwards, so each row subtracts one step: rowY(4, 200) is 200 -
// 4 × 35 = 60.
float rowY(int row, float y) {
    return y - kRowStep * static_cast<float>(row);
}

void refuse(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(BuildingScreenLayer::localized(key), AlertTypeConfirm);
}

// The row of a node among the row's nodes, or -1.
template <class Node> int rowOf(engine::Object* sender, Node* const (&nodes)[ResourceProtectLayer::kRows]) {
    // A null sender is turned away before the comparison, since it would otherwise match a row
    // whose slider could not be made and is null too.
    for (int row = 0; row < ResourceProtectLayer::kRows; ++row)
        if (sender && nodes[row] == sender) return row;
    return -1;
}

} // namespace

// The key is bound first because initData looks the building up through it. initView runs before
// initData so that the first load finds the sliders and labels to fill.
void ResourceProtectLayer::setBuildStruct(BuildStruct* record) {
    m_building = BuildSiteKey::ofShownCity(record);
    if (!m_built) initView();
    initData();
}

void ResourceProtectLayer::initView() {
    m_built = true;
    initFrame();
    const engine::Point topLeft(0, 1);
    if (DecoratedBox* frame = addBox("Image_General/stretchImage/framenotice.png", 455, 157, engine::Point(0.5f, 0),
                                     engine::Point(245, 20), 0)) {
        frame->setScaleX(0.98f);
        frame->setScaleY(1.55f);
    }
    addLabel(localized("秘密仓库"), engine::Size(100, 20), engine::TextAlignment::Center, 14, engine::Point(0.5f, 0.5f),
             engine::Point(240, 266), 0);
    addCloseButton(0);
    addLabel(localized("秘密仓库的容量上限为资源容量的50%,将资源放于秘密仓库内可以受到绝对安全的保护,但每次取出资源时需"
                       "要消耗所领取资源数量5%的保管费"),
             engine::Size(420, 0), engine::TextAlignment::Left, 10, topLeft, engine::Point(27, 241), 0);

    engine::Menu* saves = engine::Menu::create();
    saves->setPosition(engine::Point(0, 0));
    for (int row = 0; row < kRows; ++row) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kIcons[row]);
        icon->setAnchorPoint(topLeft);
        icon->setPosition(engine::Point(37, rowY(row, 200)));
        addChild(icon, 0);
        addBox("Image_General/stretchImage/g_slider_back_s.png", 220, 25, topLeft, engine::Point(77, rowY(row, 205)),
               0);
        m_slider[row] = CCSlider::sliderFromFrame("exp_sword_s.png", "Image_General/stretchImage/exp_slider_cont.png",
                                                  12, this, engine::menuSelector(&ResourceProtectLayer::sliderTouched),
                                                  engine::Size(195, 10));
        // A row whose slider could not be made keeps its labels and save button. showAmount then
        // shows zeros, and a press on save does nothing but play the click.
        if (m_slider[row]) {
            m_slider[row]->setAnchorPoint(topLeft);
            m_slider[row]->setPosition(engine::Point(80, rowY(row, 198)));
            m_slider[row]->setScaleY(1.5f);
            if (engine::Node* thumb = m_slider[row]->getButton()) {
                thumb->setScaleX(1.1f);
                thumb->setScaleY(0.7f);
            }
            addChild(m_slider[row], 3);
        }
        m_owned[row] =
            CCLabelTTFAutoResize::create("", engine::Size(100, 15), engine::TextAlignment::Left, kBitmapFont, 11, true);
        m_owned[row]->setColor(kTextColour);
        m_owned[row]->setAnchorPoint(engine::Point(0.5f, 0));
        m_owned[row]->setPosition(engine::Point(335, rowY(row, 183)));
        addChild(m_owned[row], 0);
        m_amount[row] = engine::LabelBMFont::create("", kBitmapFont);
        m_amount[row]->setColor(kTextColour);
        m_amount[row]->setAnchorPoint(engine::Point(0.5f, 0));
        m_amount[row]->setPosition(engine::Point(110, rowY(row, 168)));
        addChild(m_amount[row], 0);
        m_save[row] =
            titledButton(localized("保存"), 12, engine::menuSelector(&ResourceProtectLayer::pressBtnSaveResource));
        m_save[row]->setAnchorPoint(topLeft);
        m_save[row]->setPosition(engine::Point(365, rowY(row, 203)));
        saves->addChild(m_save[row]);
    }
    addChild(saves, 0);
}

double ResourceProtectLayer::sliderMaximum(int row) const {
    const int base = row == kSilverRow ? m_silverCapacity : m_storageCapacity;
    // A capacity of 2501 gives 1250.5. The slider takes this as its maximum, while
    // pressBtnSaveResource compares a deposit with the whole part, 1250.
    return static_cast<float>(base) * 0.5;
}

void ResourceProtectLayer::initData() {
    // Counts each call, including one that ends early because the building has gone or the screen
    // is not built.
    ++m_loads;
    CCPlayerSceneData* city = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    for (int row = 0; row < kRows; ++row) {
        m_stock[row] = IntegerPart(city->GetPlayerProperty(kRowResource[row]));
        // The protected amount is a property of its own, 30 above the resource: food is 5001 and
        // its protected part 5031.
        m_protected[row] = IntegerPart(city->GetPlayerProperty(kRowResource[row] + kProtectedOffset));
    }
    // Cleared first, so that a load which finds no record leaves a capacity of 0 and not that of
    // an earlier level.
    m_storageCapacity = 0;
    if (closeIfGone(m_building, "ResourceProtectLayer::initData")) return;
    if (const BuildStruct* record = m_building.find()) {
        BuildKey key;
        key.id = record->buildId;
        key.level = record->level;
        m_storageCapacity = LocalDataManage::GetIntance()->GetSingleProperty(&key, kStorageCapacity);
    }
    m_silverCapacity = IntegerPart(city->GetPlayerProperty(kSilverCapacity));
    // Before initView there are no labels to write to; the figures read so far are kept and the
    // display is left alone.
    if (!m_built) return;
    for (int row = 0; row < kRows; ++row) {
        if (m_slider[row]) {
            // The maximum goes in before the value, so the protected amount is set against the
            // range of this load and not of the last one.
            m_slider[row]->setMaximum(sliderMaximum(row));
            m_slider[row]->setValue(m_protected[row]);
        }
        // Takes back the red that a drag to the limit may have left.
        m_owned[row]->setColor(kTextColour);
        showOwned(row, m_stock[row]);
        showAmount(row);
    }
}

void ResourceProtectLayer::showOwned(int row, int outside) {
    // Integer division drops the rest, so 1999 reads 1K. showAmount divides as double and rounds
    // instead: 1600 reads 2K there.
    m_owned[row]->setString(CheckedFormat(localized("拥有:%dK"), {outside / 1000}));
}

void ResourceProtectLayer::showAmount(int row) {
    const double value = m_slider[row] ? m_slider[row]->getValue() : 0;
    const double maximum = m_slider[row] ? m_slider[row]->getMaximum() : 0;
    m_amount[row]->setString(CheckedFormat("%.0fK/%.0fK", {value / 1000, maximum / 1000}));
}

// Limits the choice to what the city has in all. With a stock of 3000 and 2000 protected, the
// limit is 5000: dragging to 4200 leaves 3000 - 4200 + 2000 = 800 outside, and dragging to 6000
// puts the slider back to 5000, leaves 0 outside and turns the label red.
void ResourceProtectLayer::sliderTouched(engine::Object* sender) {
    const int row = rowOf(sender, m_slider);
    if (row < 0) return;
    CCSlider* slider = m_slider[row];
    m_nSetProtectValue = IntegerPart(slider->getValue());
    m_owned[row]->setColor(kTextColour);
    // The whole number is written back, so the label and a later save read the same amount without
    // a fraction.
    slider->setValue(m_nSetProtectValue);
    const int most = IntegerSum(m_stock[row], m_protected[row]);
    // Reaching the limit exactly also counts, so the label is red whenever nothing would be left
    // outside.
    if (m_nSetProtectValue >= most) {
        m_nSetProtectValue = most;
        slider->setValue(most);
        m_owned[row]->setColor(kRed);
    }
    showAmount(row);
    showOwned(row, IntegerPart(m_stock[row] - slider->getValue() + m_protected[row]));
}

void ResourceProtectLayer::pressBtnSaveResource(engine::Object* sender) {
    playWAV(kClickSound);
    const int row = rowOf(sender, m_save);
    if (row < 0 || !m_slider[row]) return;
    // The choice is copied into members because SureSave may run later, from the alert, whose
    // callback does not tell the row.
    m_saveResource = kRowResource[row];
    m_saveNew = IntegerPart(m_slider[row]->getValue());
    m_saveOld = m_protected[row];
    m_saveStock = m_stock[row];
    // The stock and the protected amount come from the server: their differences may pass the int range.
    const int difference = IntegerDifference(m_saveNew, m_saveOld);
    if (difference == 0) {
        refuse("资源数量没有变化!");
    } else if (difference > 0) {
        // A stock that is too small is reported before the cap is looked at, so one press raises
        // one alert. A withdrawal meets neither check.
        const int limit = IntegerPart(sliderMaximum(row));
        if (m_saveStock < difference)
            refuse("选择的资源不足!");
        else if (m_saveNew > limit)
            refuse("想保护的资源超过上限!");
        else
            SureSave();
    } else {
        const int amount = IntegerDifference(m_saveOld, m_saveNew);
        // Used only for the alert's text; the request does not carry it. Taking out 130 gives 6.5
        // and shows 6, and amounts below 20 show 0.
        const int fee = static_cast<int>(static_cast<float>(amount) * 0.05f);
        CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
        alert->MessageTitleType(CheckedFormat(CCLocalizedString::SharedIntance()->GetCCLocalizedString(
                                                  "您确定取出%d资源吗?为此您将支付%d资源的保管费.", "提示"),
                                              {amount, fee})
                                    .c_str(),
                                AlertTypeConfirmCancel);
        // Cancel has no callback: nothing is sent, and the slider stays where it was dragged.
        alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&ResourceProtectLayer::SureSave), nullptr);
    }
}

// Sends the new protected total, not the difference: raising food from 2000 to 4200 sends property
// 5031 with 4200. The building is looked up again here because it may have gone while the alert
// was open. The loaded figures are not changed by sending.
void ResourceProtectLayer::SureSave(engine::Object* /*sender*/) {
    if (closeIfGone(m_building, "ResourceProtectLayer::SureSave", "nothing sent, the screen closes")) return;
    CityBuildingNetModule::GetsharedInstance()->SendSafeResource(m_saveResource + kProtectedOffset, m_saveNew);
}

void ResourceProtectLayer::closeButtonCallBack() {
    // The touch registration is taken back first, while the screen is still open; nothing of the
    // screen is used after the base call.
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    BuildingScreenLayer::closeButtonCallBack();
}
