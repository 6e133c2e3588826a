/*
 * Plans wall defences against a shared capacity, orders their building or demolition, and follows
 * the running job. initData copies the city's counts and capacity into members. Picking a kind
 * through defenseButtonCallBackFirstTime then resets the slider and the figures, so the plan is
 * always the slider's value minus m_selectedCount. Slider, plus and minus turn that difference
 * into the labels, the costs and m_building, which decides whether conDesButtonCallBack orders a
 * build or a demolition. An order sets m_jobRunning at once, while m_jobSeen waits until Update
 * finds the city's timer; when a seen timer has gone, Update re-reads the city and starts a fresh
 * plan.
 */
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"

#include <cmath>
#include <string>

#include "Engine/LabelBMFont.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

const engine::Color3B CityWallLayer::kAmountColour(230, 230, 180);

namespace {

const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kBlack(0, 0, 0);
const char* const kBitmapFont = "Font/times_new_roman.fnt";

// The first two are read from the city, the last two from the selected kind's row in the local
// data, so they go through different look-ups.
constexpr int kCapacity = 5206;
constexpr int kTimeBonus = 5257;
constexpr int kEffect = 5304;
constexpr int kUnitTime = 5453;

// The name is passed through localized before it is shown. The selected frame serves twice: for
// the pressed button and for the large picture at the right.
struct Kind {
    const char* name;
    const char* normal;
    const char* selected;
};
// The order is tied to the property ids, because initData gives index i the id kFirstKind + i:
// index 2 is 5110. Moving an entry would show its name and pictures with another kind's count.
const Kind kKindTable[CityWallLayer::kKinds] = {
    {"陷阱", "cw_trap1.png", "cw_trap2.png"},   {"滚木", "cw_bow1.png", "cw_bow2.png"},
    {"拒马", "cw_barr1.png", "cw_barr2.png"},   {"礌石", "cw_stone1.png", "cw_stone2.png"},
    {"弩箭", "cw_cross1.png", "cw_cross2.png"},
};

// The building resources whose costs the screen shows, with their icons.
constexpr int kCostResources[3] = {5002, 5003, 5004};
// Parallel to kCostResources: the same index must mean the same resource in both arrays.
const char* const kCostIcons[3] = {"wood.png", "metal.png", "stone.png"};

// Fetched anew at each use instead of being kept. Callers use the result without a null test, so
// the city model has to exist while the screen works.
CCPlayerSceneData* city() {
    return GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
}

int cityNumber(int property) {
    return IntegerPart(city()->GetPlayerProperty(property));
}

// An id outside the three cost resources falls back to the first icon, so the result is never
// null.
const char* iconOf(int resource) {
    for (int i = 0; i < 3; ++i)
        if (kCostResources[i] == resource) return kCostIcons[i];
    return kCostIcons[0];
}

// A frame name the cache does not know leaves the sprite with the picture it already had.
void showFrame(engine::Sprite* sprite, const char* frameName) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(frameName))
        sprite->setDisplayFrame(frame);
}

// The label starts in the general text colour; callers that need another one set it afterwards.
// The parent is given the label here, so callers just keep the pointer.
engine::LabelBMFont* numberLabel(engine::Node* parent, const char* text, const engine::Point& anchor,
                                 const engine::Point& at, int z) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, kBitmapFont);
    label->setColor(BuildingScreenLayer::kTextColour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

// Uses the same converter as the running times, so a zero looks like any other time on the screen.
std::string zeroTime() {
    return ConvertSecondToTime(0);
}

} // namespace

// The order matters: initView and the count labels use what initData has read, and m_panel exists
// only after initView has run once. Reopening selects kind 0 through the FirstTime variant, which
// plays no click sound.
void CityWallLayer::setBuildStruct(BuildStruct* record) {
    m_wall = BuildSiteKey::ofShownCity(record);
    initData();
    if (!m_built) {
        initView();
    } else {
        for (int i = 0; i < kKinds; ++i)
            m_countLabel[i]->setString(std::to_string(m_counts[i]));
        defenseButtonCallBackFirstTime(m_kind[0]);
    }
    m_panel->setBuildStruct(record);
}

void CityWallLayer::initData() {
    m_total = 0;
    for (int i = 0; i < kKinds; ++i) {
        m_ids[i] = kFirstKind + i;
        m_counts[i] = cityNumber(m_ids[i]);
        m_total += m_counts[i];
    }
    m_selected = 0;
    m_capacity = cityNumber(kCapacity);
    // The places left for all kinds together. With capacity 100 and counts 10, 5, 0, 0, 0 the
    // total is 15 and 85 are free. The result goes below zero if the counts exceed the capacity,
    // which the slider range allows for.
    m_free = m_capacity - m_total;
    // Must match m_selected, which was just set to 0: differences are measured from this count.
    m_selectedCount = m_counts[0];
    m_building = true;
}

void CityWallLayer::initView() {
    m_built = true;
    refreshUnderTag<CityWallLayer>(kTagCityWallLayer);
    initFrame();
    addTitle(kBuildId, 14);
    addNoticeFrame(450, 157, engine::Point(0.5f, 0), engine::Point(246, 20), 1.055f);
    m_panel = addHeaderPanel(kBuildId);

    const engine::Point topLeft(0, 1);
    const engine::Point centre(0.5f, 0.5f);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&BuildingScreenLayer::removeView));
    close->setPosition(engine::Point(466, 264));
    menu->addChild(close);

    for (int i = 0; i < kKinds; ++i) {
        m_kind[i] = CCMenuItemButton::itemFromFrame(kKindTable[i].normal, kKindTable[i].selected, nullptr, this,
                                                    engine::menuSelector(&CityWallLayer::defenseButtonCallBack));
        // The tag is the kind's index, but the callback recognises its button by comparing
        // pointers with m_kind.
        m_kind[i]->setTag(i);
        m_kind[i]->setPosition(engine::Point(55 + 61 * static_cast<float>(i), 126));
        menu->addChild(m_kind[i]);
        m_countLabel[i] = addLabel(std::to_string(m_counts[i]), engine::Size(50, 20), engine::TextAlignment::Center, 12,
                                   centre, engine::Point(54 + 61 * static_cast<float>(i), 100), 5);
        m_countLabel[i]->setColor(kBlack);
    }

    m_effect = addLabel(localized("防御效果"), engine::Size(328, 20), engine::TextAlignment::Left, 12, topLeft,
                        engine::Point(30, 93), 2);
    addLabel(std::string(localized("资源消耗")) + ":", engine::Size(50, 15), engine::TextAlignment::Left, 12, topLeft,
             engine::Point(30, 76), 2);
    const float row = 30 + 50 / 2.0f;
    for (int place = 0; place < 2; ++place) {
        // These icons follow the initial m_costResource values; selecting a kind at the end of
        // this method replaces them with those of the kind's own row.
        m_costIcon[place] = engine::Sprite::createWithSpriteFrameName(iconOf(m_costResource[place]));
        m_costIcon[place]->setAnchorPoint(topLeft);
        m_costIcon[place]->setPosition(engine::Point(row + (place == 0 ? 32 : 105), 77));
        addChild(m_costIcon[place], 2);
        m_costAmount[place] = numberLabel(this, "0", topLeft, engine::Point(row + (place == 0 ? 52 : 125), 75), 2);
        m_costAmount[place]->setColor(kAmountColour);
    }
    engine::Sprite* clock = engine::Sprite::createWithSpriteFrameName("g_time_icon.png");
    clock->setAnchorPoint(topLeft);
    clock->setPosition(engine::Point(row + 190, 78));
    addChild(clock, 2);
    m_time = numberLabel(this, "00:00:00", topLeft, engine::Point(row + 210, 75), 2);

    m_capacityLine =
        addLabel(CheckedFormat("%s:%d/%d", {localized("当前城防"), m_total, m_capacity}), engine::Size(229, 20),
                 engine::TextAlignment::Left, 12, topLeft, engine::Point(30, 59), 2);
    m_kindName = addLabel(localized(kKindTable[0].name), engine::Size(46, 20), engine::TextAlignment::Left, 12, topLeft,
                          engine::Point(30, 40), 2);

    m_minus = CCMenuItemButton::itemFromFrame("exp_d1.png", "exp_d2.png", nullptr, this,
                                              engine::menuSelector(&CityWallLayer::plusMinusButtonCallBack));
    m_minus->setScale(0.7f);
    m_minus->setTag(kMinusTag);
    m_minus->setPosition(engine::Point(87, 33));
    menu->addChild(m_minus);
    m_slider =
        CCSlider::sliderFromFrame("exp_sword_s.png", "exp_slider_cont.png", 0, this,
                                  engine::menuSelector(&CityWallLayer::sliderTouchedCallBack), engine::Size(118, 20));
    // The slider may be null. Its users test for that, and sliderWhole then answers the selected
    // count, so the plan stays at a difference of 0.
    if (m_slider) {
        m_slider->setPosition(engine::Point(178, 34));
        if (engine::Node* thumb = m_slider->getButton()) thumb->setScaleX(1.2f);
        addChild(m_slider, 3);
    }
    m_sliderBack = addBox("Image_General/stretchImage/g_slider_back_s.png", 180, 22, centre, engine::Point(186, 37), 2);
    if (m_sliderBack) m_sliderBack->setScale(0.77f);
    m_plus = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                             engine::menuSelector(&CityWallLayer::plusMinusButtonCallBack));
    m_plus->setScale(0.7f);
    m_plus->setTag(kPlusTag);
    m_plus->setPosition(engine::Point(269, 33));
    menu->addChild(m_plus);
    m_change = numberLabel(this, "", engine::Point(1, 1), engine::Point(320, 40), 2);
    m_change->setColor(kGreen);
    m_limit = numberLabel(this, "", topLeft, engine::Point(321, 40), 2);

    addBox("Image_General/stretchImage/shurukuang.png", 98, 139, engine::Point(1, 0), engine::Point(457, 21), 1);
    m_picture = engine::Sprite::createWithSpriteFrameName(kKindTable[0].selected);
    m_picture->setPosition(engine::Point(409, 125));
    addChild(m_picture, 3);
    m_jobCount =
        addLabel(" ", engine::Size(48, 20), engine::TextAlignment::Center, 12, centre, engine::Point(408, 100), 4);
    m_jobCount->setColor(kBlack);
    // Hidden until Update finds a running timer and has a count to show.
    m_jobCount->setVisible(false);
    m_jobTime = numberLabel(this, zeroTime().c_str(), centre, engine::Point(408, 85), 2);

    m_main = titledButton(localized("建造"), 12, engine::menuSelector(&CityWallLayer::conDesButtonCallBack));
    m_main->setPosition(engine::Point(409, 63));
    menu->addChild(m_main);
    m_cancel = titledButton(localized("取消"), 12, engine::menuSelector(&CityWallLayer::cancelButtonCallBack));
    m_cancel->setPosition(engine::Point(409, 34));
    menu->addChild(m_cancel);
    addChild(menu, 4);

    // Has to come last: the selection writes to the labels, the picture and the main button
    // without null tests, so all of them must exist by now.
    defenseButtonCallBackFirstTime(m_kind[0]);
}

// Only the id of the key is filled in; its other fields keep their defaults. The answer depends on
// m_selected, so the selection must be set before a cost, time or effect is asked for.
int CityWallLayer::rowValue(int property) const {
    BuildKey key;
    key.id = m_ids[m_selected];
    return LocalDataManage::GetIntance()->GetSingleProperty(&key, property);
}

int CityWallLayer::sliderWhole() const {
    return m_slider ? IntegerPart(m_slider->getValue()) : m_selectedCount;
}

void CityWallLayer::defenseButtonCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    defenseButtonCallBackFirstTime(sender);
}

// Shared by the click handler and by the silent selections. A null or foreign sender matches no
// button and leaves the current selection untouched.
void CityWallLayer::defenseButtonCallBackFirstTime(engine::Object* sender) {
    int index = -1;
    for (int i = 0; i < kKinds; ++i)
        if (sender && m_kind[i] == sender) index = i;
    if (index < 0) return;
    // All buttons are released before one is pressed, so exactly one looks selected.
    for (CCMenuItemButton* button : m_kind)
        button->unselected();
    m_kind[index]->selected();
    m_selected = index;
    m_selectedCount = m_counts[index];
    if (m_slider) {
        // The whole capacity is set as the range before the value, so a range left by the previous
        // kind does not stand in the way of this kind's count. While a job runs this wide range
        // stays.
        m_slider->setMaximum(m_capacity);
        m_slider->setValue(m_selectedCount);
    }

    // The description is a format of the names list, filled with the effect of one unit.
    const std::string line = CheckedFormat(
        "%s:%s", {localized("防御效果"), LocalDataManage::GetIntance()->GetPropertyDescribe(m_ids[index])});
    // Second formatting pass: the text built above becomes the format here, so the kind's
    // description has to carry the placeholder for the effect number.
    m_effect->setString(CheckedFormat(line, {rowValue(kEffect)}));

    setSliderRightLabel();
    m_kindName->setString(localized(kKindTable[index].name));
    // During a job the range and the large picture are left alone, so the picture beside the job's
    // count and time does not follow the kind picked meanwhile.
    if (!m_jobRunning) {
        if (m_slider) {
            // The kind's own units can be kept, so they add to the free places: 85 free and 10
            // owned give a range of 0 to 95. With the capacity exceeded, say -10 free and 4 owned,
            // the sum is -6 and the maximum becomes 0.
            const int range = m_free + m_selectedCount;
            m_slider->setMaximum(range < 0 ? 0 : range);
            m_slider->setValue(m_selectedCount);
        }
        showFrame(m_picture, kKindTable[index].selected);
    }
    m_change->setString(CheckedFormat("+%d", {0}));
    m_time->setString(zeroTime());
    for (engine::LabelBMFont* amount : m_costAmount)
        amount->setString("0");
    m_limit->setString(CheckedFormat("/%d", {m_free}));

    bool first = true;
    for (int i = 0; i < 3; ++i) {
        if (rowValue(kCostResources[i]) == 0) continue;
        // The first resource with a cost takes place 0 and a later one place 1: a row costing 5003
        // and 5004 shows metal, then stone. There are two places, so a row should name at most two
        // of the three. changeResLab reads the same m_costResource, which keeps icons and amounts
        // together.
        const int place = first ? 0 : 1;
        first = false;
        m_costResource[place] = kCostResources[i];
        showFrame(m_costIcon[place], kCostIcons[i]);
    }
}

// Zero belongs to the green side and reads "+0".
void CityWallLayer::showChange(int difference) {
    if (difference < 0) {
        m_change->setString(CheckedFormat("%d", {difference}));
        m_change->setColor(kRed);
    } else {
        m_change->setString(CheckedFormat("+%d", {difference}));
        m_change->setColor(kGreen);
    }
}

void CityWallLayer::showZeroCosts() {
    for (engine::LabelBMFont* amount : m_costAmount) {
        amount->setString("0");
        amount->setColor(kAmountColour);
    }
    m_time->setString(zeroTime());
}

void CityWallLayer::showDemolition() {
    // On this side the limit is the number of units that can be torn down, which is all the kind
    // has.
    m_limit->setString(CheckedFormat("/%d", {m_selectedCount}));
    m_main->setTitleString(localized("拆除"));
    // Demolition costs nothing, so the button is released here even if an earlier building plan
    // had disabled it for lack of resources.
    m_main->setIsEnabled(true);
    showZeroCosts();
    m_building = false;
}

void CityWallLayer::sliderTouchedCallBack(engine::Object* /*sender*/) {
    // After an order the slider no longer changes the plan, because the main button then stands
    // for the running job.
    if (m_jobRunning || !m_slider) return;
    const double value = m_slider->getValue();
    const int whole = IntegerPart(value);
    showChange(static_cast<int>(value - m_selectedCount));
    if (whole < m_selectedCount) {
        showDemolition();
    } else {
        // Sets the limit, title and mode for building and shows the change again from the whole
        // slider value; changeResLab then decides whether the button is usable.
        setSliderRightLabel();
        changeResLab();
        m_building = true;
    }
}

// Leaves the main button's enabled state alone on the building side, since that depends on the
// costs.
void CityWallLayer::setSliderRightLabel() {
    const int difference = sliderWhole() - m_selectedCount;
    if (difference < 0) {
        showChange(difference);
        showDemolition();
    } else {
        m_limit->setString(CheckedFormat("/%d", {m_free}));
        m_main->setTitleString(localized("建造"));
        m_building = true;
        showChange(difference);
    }
}

void CityWallLayer::plusMinusButtonCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    if (!m_slider) return;
    const int whole = sliderWhole();
    if (sender && sender == m_plus) {
        m_slider->setValue(whole + 1);
        // The slider is read back after the step, so the value it really took counts. A plus may
        // still be on the demolition side: with 10 owned, going from 7 to 8 changes neither limit,
        // title nor mode; going from 9 to 10 returns to building.
        if (sliderWhole() - m_selectedCount >= 0) {
            m_limit->setString(CheckedFormat("/%d", {m_free}));
            m_main->setTitleString(localized("建造"));
            m_building = true;
        }
    } else if (sender && sender == m_minus) {
        m_slider->setValue(whole - 1);
        if (sliderWhole() < m_selectedCount) showDemolition();
    } else {
        return;
    }
    showChange(static_cast<int>(m_slider->getValue() - m_selectedCount));
    changeResLab();
}

void CityWallLayer::changeResLab() {
    const int units = sliderWhole() - m_selectedCount;
    bool blocked = false;
    for (int place = 0; place < 2; ++place) {
        // The cost covers the added units alone: 4 units at 30 each make 120. A demolition gives a
        // negative product, which is held at 0 and so never blocks the button.
        int amount = units * rowValue(m_costResource[place]);
        if (amount < 0) amount = 0;
        m_costAmount[place]->setString(CheckedFormat("%d", {amount}));
        // A cost equal to the stock can still be paid; just one place in red is enough to disable
        // the button.
        const bool lacking = amount > cityNumber(m_costResource[place]);
        m_costAmount[place]->setColor(lacking ? kRed : kAmountColour);
        blocked = blocked || lacking;
    }
    m_main->setIsEnabled(!blocked);
    const double bonus = city()->GetPlayerProperty(kTimeBonus);
    // The bonus is a percentage of speed: 4 units at 60 seconds with a bonus of 20 take 240 / 120
    // × 100 = 200 seconds. The cast to double keeps the division from dropping the fraction; it is
    // cut off only when the time is shown.
    const double seconds = static_cast<double>(units) * rowValue(kUnitTime) / (IntegerPart(bonus) + 100.0) * 100.0;
    m_time->setString(ConvertSecondToTime(static_cast<int>(seconds)));
}

void CityWallLayer::conDesButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    const double difference = (m_slider ? m_slider->getValue() : m_selectedCount) - m_selectedCount;
    // Skipped while a job runs, since the button then means speeding up and the difference has no
    // role.
    if (difference == 0 && !m_jobRunning) {
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized("请滑动配置条"), AlertTypeConfirm);
        return;
    }
    if (!m_jobRunning && m_building) {
        CityBuildingNetModule::GetsharedInstance()->BuildWallDefence(m_ids[m_selected], static_cast<int>(difference));
        // Set without waiting for the timer, so a second press before it appears takes the
        // speed-up path instead of sending another order. The controls disabled below are released
        // by Update once the job has been seen and has ended.
        m_jobRunning = true;
        if (m_slider) m_slider->setTouchEnabled(false);
        m_plus->setIsEnabled(false);
        m_minus->setIsEnabled(false);
        m_building = false;
        return;
    }
    if (m_jobRunning) {
        TimeStruct* timer = city()->GetBuildTimeByTag(TimeType_WallDefence, 0, 0);
        // Between the order and the arrival of its timer there is nothing to speed up, so the
        // press has no effect.
        if (!timer) return;
        if (AccelerayedView* popup = main_view::takeOrOpenScreen<AccelerayedView>(this, kSpeedUpTag, kSpeedUpZ))
            popup->setDataForTimeStruct(timer);
        return;
    }
    // Reached with no job and the plan on the demolition side. The difference is negative there
    // and is sent as a positive number: 10 owned and the slider at 7 send 3.
    CityBuildingNetModule::GetsharedInstance()->BackoutWallDefence(m_ids[m_selected], static_cast<int>(-difference));
}

void CityWallLayer::cancelButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    if (m_jobRunning) {
        // A key is kept instead of the timer record, because the record may be gone by the time
        // the question is answered.
        m_cancelJob = TimeStructKey::Of(city()->GetBuildTimeByTag(TimeType_WallDefence, 0, 0));
        CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
        alert->MessageTitleType(localized("取消建造?"), AlertTypeConfirmCancel);
        alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&CityWallLayer::cancelConsButtonConfirm),
                                           nullptr);
        return;
    }
    // Without a job, cancel drops the plan: the city is read again and kind 0 is selected.
    initData();
    setView();
    // Selecting a kind sets the amounts to "0" but not their colour, so the red of a plan that
    // could not be paid has to be removed here.
    for (engine::LabelBMFont* amount : m_costAmount)
        amount->setColor(kAmountColour);
}

void CityWallLayer::cancelConsButtonConfirm(engine::Object* /*sender*/) {
    const TimeStructKey job = m_cancelJob;
    // Cleared before anything is sent, so the key cannot carry over to a later question. If no
    // timer was found when the question was asked, the key is the default one and the cancel is
    // sent without the look-up.
    m_cancelJob = TimeStructKey();
    if (job != TimeStructKey() && !job.Find(city())) {
        engine::log("CityWallLayer::cancelConsButtonConfirm: the wall-defence job of kind %d has ended, nothing sent",
                    job.firstId);
        return;
    }
    CityBuildingNetModule::GetsharedInstance()->CancelBuildWallDefence();
}

void CityWallLayer::setView() {
    if (!m_built) return;
    for (int i = 0; i < kKinds; ++i)
        m_countLabel[i]->setString(CheckedFormat("%d", {m_counts[i]}));
    // Capacity minus free places gives back the total from initData; the line turns red once no
    // place is left.
    m_capacityLine->setString(CheckedFormat("%s:%d/%d", {localized("当前城防"), m_capacity - m_free, m_capacity}));
    m_capacityLine->setColor(m_free <= 0 ? kRed : kTextColour);
    m_jobTime->setString(zeroTime());
    m_time->setString(zeroTime());
    defenseButtonCallBack(m_kind[0]);
}

// The main and cancel buttons are not included: they stay visible during a job to speed it up or
// cancel it.
void CityWallLayer::showPlanControls(bool shown) {
    if (m_slider) m_slider->setVisible(shown);
    if (m_sliderBack) m_sliderBack->setVisible(shown);
    m_plus->setVisible(shown);
    m_minus->setVisible(shown);
    m_change->setVisible(shown);
    m_limit->setVisible(shown);
}

void CityWallLayer::Update() {
    // Before the first build there are no labels to write to, and once the wall has gone the rest
    // must not run on a closing screen.
    if (!m_built || closeIfGone(m_wall, "CityWallLayer")) return;
    m_panel->Update();
    TimeStruct* timer = city()->GetBuildTimeByTag(TimeType_WallDefence, 0, 0);
    if (timer) {
        showPlanControls(false);
        // Set here as well as on ordering, so a job that was already running when the screen
        // opened is treated the same way.
        m_jobRunning = true;
        m_jobSeen = true;
        m_jobTime->setString(ConvertSecondToTime(timer->remaining));
        m_main->setTitleString(localized("加速"));
        m_jobCount->setString(CheckedFormat("%d", {timer->count}));
        m_jobCount->setVisible(true);
    } else if (m_jobSeen) {
        m_main->setTitleString(localized("建造"));
        showPlanControls(true);
        if (m_slider) m_slider->setTouchEnabled(true);
        m_plus->setIsEnabled(true);
        m_minus->setIsEnabled(true);
        // Must be cleared before setView: the selection made there narrows the slider range and
        // updates the picture only when no job runs.
        m_jobRunning = false;
        initData();
        setView();
        // Without this the branch would run on every refresh and keep throwing away the plan the
        // player is setting.
        m_jobSeen = false;
        m_jobCount->setVisible(false);
    }
}
