/*
 * Sets up an expedition: troops for each class on sliders, the type on radio buttons, the target
 * and the send button. initData takes a snapshot of troops, limits and points, initView builds the
 * controls from it, and setView writes it into them and resets the choices. The type and the
 * target belong to the parent ExpeditionLayer, so handlers that need it stop when there is none.
 * Choosing a target first asks for the monster ratings, and the chooser opens when the answer is
 * announced. Sending runs a row of checks before the window is told to start.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpOptionLayer.h"

#include <climits>
#include <cstdio>
#include <iterator>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/LabelBMFont.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/NotificationCenter.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpTargetLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/SelectedButton.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kBitmapFont = "Font/times_new_roman.fnt";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
constexpr int kTroopLimit = 5212;
constexpr int kActionPoints = 5309;
constexpr int kLordLevel = 5301;
// Unlike the three numbers above, which are read from the lord, this one is read from the
// configuration row that kLordLevelRows and the lord's level select.
constexpr int kMarchLimit = 5213;
constexpr int kLordLevelRows = 5300;
// Troops added or taken by one press of plus or minus.
constexpr int kStep = 10;
constexpr float kRowLayerWidth = 438;
constexpr float kRowLayerHeight = 250;
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kCountColour(230, 230, 180);
const engine::Color3B kRed(255, 0, 0);
// The index is the class index used throughout: the same i picks the slider, the labels, the icon
// and the button tags, so the order must match that of the classes.
const char* const kOwnedKeys[ExpOptionLayer::kClassCount] = {"拥有步兵", "拥有弓兵", "拥有骑兵", "拥有车兵",
                                                             "拥有器兵"};
// The index is the expedition type itself. It becomes the button's tag, is handed to the window
// and is what showTargetView switches on, so reordering these texts would change what a button
// does.
const char* const kTypeKeys[ExpOptionLayer::kTypeCount] = {"掠夺", "摧毁", "支援"};
const int kActionItems[] = {20102, 20103};

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// A missing lord counts as 0 for any property, which for the action points means that nothing can
// be sent.
int lordNumber(int property) {
    CLordDataManage* lord = hub()->GetLordDataManagePointer();
    return lord ? IntegerPart(lord->GetPlayerProperty(property)) : 0;
}

std::string captioned(const char* key, int value) {
    return localized(key) + ":" + std::to_string(value);
}

// A slider's value as a troop count (truncated toward zero, held within int).
int countOf(const CCSlider* slider) {
    return slider ? WholeNumberIn<int>(slider->getValue()) : 0;
}

// The sum is formed in long long and then held within int, so INT_MAX plus 1 stays INT_MAX and
// does not wrap to a negative limit.
int clampedSum(long long a, long long b) {
    const long long sum = a + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

CCLabelTTFAutoResize* label(const std::string& text, const engine::Size& box, engine::TextAlignment align, float size,
                            const engine::Point& anchor, const engine::Point& at, bool shrink) {
    CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(text, box, align, kFont, size, shrink);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    made->setColor(kTextColour);
    return made;
}

} // namespace

ExpOptionLayer::~ExpOptionLayer() {
    // Repeated here for a layer destroyed without onExit, since the centre would otherwise keep a
    // pointer to a freed object.
    engine::NotificationCenter::shared()->removeObserver(this, kRatingsArrived);
    // Balances the retain in initView. The array is null when init failed before the view was
    // built.
    if (m_typeTexts) m_typeTexts->release();
}

bool ExpOptionLayer::init() {
    if (!engine::Layer::init()) return false;
    initData();
    initView();
    setView();
    // The layer has no parent yet at this point, so this first selection marks the button and
    // places the marker but does not reach the window.
    radioButtonCallBackFirstTime(m_typeButtons[0]);
    return true;
}

void ExpOptionLayer::onExit() {
    // An answer that arrives after the layer has left the scene must not open a chooser.
    engine::NotificationCenter::shared()->removeObserver(this, kRatingsArrived);
    engine::Layer::onExit();
}

// Gives null while the layer has no parent or has one of another type; callers test for it.
ExpeditionLayer* ExpOptionLayer::window() const {
    return dynamic_cast<ExpeditionLayer*>(getParent());
}

void ExpOptionLayer::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    // The setter can be called before initView has made the scroll view.
    if (m_scroll) m_scroll->setTouchEnabled(enabled);
}

void ExpOptionLayer::initData() {
    CCMilitaryAffairsManager* troops = hub()->GetMilitaryDataPointer();
    for (int i = 0; i < kClassCount; ++i) {
        // The classes are numbered without gaps from kFirstClass, so index 2 stands for
        // kFirstClass + 2.
        m_classes[i] = CCMilitaryAffairsManager::kFirstClass + i;
        m_atHome[i] = troops ? troops->GetArmsCountByClass(m_classes[i], ArmsType_Home) : 0;
    }
    CPetManager* pets = hub()->GetPetManage();
    // The pets' bonus is added to the lord's own limit: 500 with a bonus of 50 allows 550 troops.
    // Without a pet manager the bonus is 0.
    m_troopLimit = clampedSum(lordNumber(kTroopLimit), pets ? pets->GetPetAddArmy(0) : 0);
    m_actionCost = 1;
    m_actionPoints = lordNumber(kActionPoints);
    // The march limit depends on the lord's level, so the level is part of the key of the row
    // looked up.
    BuildKey key;
    key.id = kLordLevelRows;
    key.level = lordNumber(kLordLevel);
    LocalDataManage* local = LocalDataManage::GetIntance();
    m_marchLimit = local ? local->GetSingleProperty(&key, kMarchLimit) : 0;
    CBattleDataManage* marches = hub()->GetBattleDataManagePointer();
    m_marchCount = marches ? marches->GetBattleCount() : 0;
}

void ExpOptionLayer::initView() {
    // Sized here because setView and the slider handlers write the counts by index.
    m_counts.assign(kClassCount, 0);
    LocalDataManage* local = LocalDataManage::GetIntance();
    engine::Array* texts = local ? local->GetExpeditionTypeAry() : nullptr;
    m_typeTexts = engine::Array::create();
    // A created array is autoreleased, so without this retain it would be gone when a type button
    // is pressed later. The destructor releases it.
    m_typeTexts->retain();
    if (texts)
        for (unsigned int i = 0; i < texts->count(); ++i)
            m_typeTexts->addObject(texts->objectAtIndex(i));

    m_targetCaption = label(localized("目标") + ":", engine::Size(35, 20), engine::TextAlignment::Left, 11,
                            engine::Point(0, 1), engine::Point(23, 212), false);
    addChild(m_targetCaption);
    // The single space stands for "no target yet": expeditionCallBack compares the label's text
    // with it, so the two must change together.
    m_targetLabel = label(" ", engine::Size(35, 20), engine::TextAlignment::Left, 11, engine::Point(0, 1),
                          engine::Point(63, 215), false);
    addChild(m_targetLabel);

    m_limitLabel = label("", engine::Size(97, 20), engine::TextAlignment::Left, 12, engine::Point(0, 1),
                         engine::Point(33, 178), true);
    addChild(m_limitLabel);
    m_costLabel = label("", engine::Size(100, 20), engine::TextAlignment::Left, 12, engine::Point(0, 1),
                        engine::Point(143, 178), true);
    addChild(m_costLabel);
    m_timeLabel = label(localized("路程时间"), engine::Size(100, 20), engine::TextAlignment::Left, 12,
                        engine::Point(0, 1), engine::Point(250, 178), true);
    addChild(m_timeLabel);
    m_marchLabel = label("", engine::Size(90, 20), engine::TextAlignment::Left, 12, engine::Point(0, 1),
                         engine::Point(373, 178), true);
    addChild(m_marchLabel);

    m_marker = engine::Sprite::createWithSpriteFrameName("login_rmp2.png");
    m_marker->setScale(1.3f);
    addChild(m_marker, 5);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(engine::Point(233, 185));
    line->setScaleX(20);
    addChild(line);
    engine::Sprite* band = engine::Sprite::createWithSpriteFrameName("exp_trans2.png");
    band->setPosition(engine::Point(233, 154));
    band->setScaleX(50);
    addChild(band, 2);

    engine::Layer* rows = engine::Layer::create();
    const float width = GetViewFitLength(kRowLayerWidth);
    rows->setContentSize(engine::Size(width, kRowLayerHeight));
    m_scroll = engine::ScrollView::create(engine::Size(width, 140), rows);
    m_scroll->setContentSize(engine::Size(width, kRowLayerHeight));
    m_scroll->setDirection(engine::ScrollDirection::Vertical);
    // The view ignores its anchor, as layers do: it spans 16 … 156, under the type buttons.
    m_scroll->setAnchorPoint(engine::Point(0, 1));
    m_scroll->setPosition(engine::Point(23, 16));
    m_scroll->setTouchPriority(-128);
    // The rows are 250 high in a view of 140, so an offset of 140 - 250 = -110 shows their top,
    // where class 0 is.
    m_scroll->setContentOffset(engine::Point(0, -110));
    addChild(m_scroll, 1);

    engine::Menu* rowMenu = engine::Menu::create();
    rowMenu->setPosition(engine::Point(0, 0));
    rows->addChild(rowMenu, 4);
    for (int i = 0; i < kClassCount; ++i) {
        // Rows are 50 apart from the top down: class 0 at 225, class 1 at 175, class 4 at 25,
        // which fills the height of 250.
        const float y = 225 - 50 * i;
        char icon[32];
        std::snprintf(icon, sizeof icon, "Battle_army_%d.png", i);
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(icon);
        sprite->setScale(0.5f);
        sprite->setPosition(engine::Point(17, y));
        rows->addChild(sprite);
        if (DecoratedBox* track =
                DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/exp_slider_back.png", 227, 30)) {
            track->setPosition(engine::Point(187, y + 5));
            rows->addChild(track);
        }
        m_minus[i] = CCMenuItemButton::itemFromFrame("exp_d1.png", "exp_d2.png", nullptr, this,
                                                     engine::menuSelector(&ExpOptionLayer::minusButtonCallBack));
        m_minus[i]->setPosition(engine::Point(45, y + 1));
        // The handlers find the class through the tag, so the buttons and the slider of one row
        // all carry the same i.
        m_minus[i]->setTag(i);
        rowMenu->addChild(m_minus[i]);
        m_plus[i] = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                    engine::menuSelector(&ExpOptionLayer::plusButtonCallBack));
        m_plus[i]->setPosition(engine::Point(304, y + 1));
        m_plus[i]->setTag(i);
        rowMenu->addChild(m_plus[i]);
        m_sliders[i] = CCSlider::sliderFromFrame("exp_sword.png", "exp_slider_cont.png", 12, this,
                                                 engine::menuSelector(&ExpOptionLayer::sliderTouchedCallBack),
                                                 engine::Size(180, 18));
        // A slider that could not be made leaves its entry null. The row then has no control, its
        // count reads as 0, and the handlers ignore its buttons.
        if (m_sliders[i]) {
            m_sliders[i]->setMinimum(0);
            m_sliders[i]->setMaximum(m_atHome[i]);
            m_sliders[i]->setPosition(engine::Point(173, y));
            m_sliders[i]->setScaleY(1.8f);
            if (m_sliders[i]->getButton()) m_sliders[i]->getButton()->setScale(0.6f);
            rows->addChild(m_sliders[i], 2, i);
        }
        m_countLabels[i] = engine::LabelBMFont::create("0/" + std::to_string(m_atHome[i]), kBitmapFont);
        m_countLabels[i]->setAnchorPoint(engine::Point(1, 1));
        m_countLabels[i]->setPosition(engine::Point(210, y - 12));
        m_countLabels[i]->setColor(kCountColour);
        rows->addChild(m_countLabels[i], 3);
        m_ownedLabels[i] =
            label(localized(kOwnedKeys[i]) + ": " + std::to_string(m_atHome[i]), engine::Size(112, 23),
                  engine::TextAlignment::Right, 12, engine::Point(1, 1), engine::Point(430, y + 9), false);
        rows->addChild(m_ownedLabels[i]);
    }

    for (int i = 0; i < kTypeCount; ++i) {
        m_typeButtons[i] = SelectedButton::buttonWithTitle(
            engine::Size(47, 20), localized(kTypeKeys[i]).c_str(), 10, this,
            engine::menuSelector(&ExpOptionLayer::radioButtonCallBack), kTextColour, kFont);
        m_typeButtons[i]->setPosition(engine::Point(125 + 63 * i, 201));
        m_typeButtons[i]->unselected();
        // The tag is read back as the expedition type when the button is pressed.
        addChild(m_typeButtons[i], 3, i);
    }

    m_targetButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("目标").c_str(), 12, this,
        engine::menuSelector(&ExpOptionLayer::targetButtonCallBack), kTextColour, kFont);
    m_targetButton->setPosition(engine::Point(330, 201));
    m_sendButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("出征").c_str(), 12, this,
        engine::menuSelector(&ExpOptionLayer::expeditionCallBack), kTextColour, kFont);
    m_sendButton->setPosition(engine::Point(416, 201));
    engine::Menu* menu = engine::Menu::create(m_targetButton, m_sendButton, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 4);
}

// Puts the snapshot of initData on the screen and discards the troops chosen so far: sliders and
// counts go back to 0. It needs the labels of initView.
void ExpOptionLayer::setView() {
    for (int i = 0; i < kClassCount; ++i) {
        if (m_sliders[i]) {
            m_sliders[i]->setMaximum(m_atHome[i]);
            m_sliders[i]->setValue(0);
        }
        m_counts[static_cast<std::size_t>(i)] = 0;
        if (m_countLabels[i]) {
            m_countLabels[i]->setString("0/" + std::to_string(m_atHome[i]));
            m_countLabels[i]->setColor(kTextColour);
        }
        if (m_ownedLabels[i]) m_ownedLabels[i]->setString(captioned(kOwnedKeys[i], m_atHome[i]));
    }
    m_limitLabel->setString(captioned("最大派兵", m_troopLimit));
    m_costLabel->setString(captioned("行动力消耗", m_actionCost));
    m_marchLabel->setString(localized("军队上限") + ":" + std::to_string(m_marchCount) + "/" +
                            std::to_string(m_marchLimit));
}

// The snapshot has to be renewed before it is shown. The chosen troops are lost, while the type
// and the target text are not touched here.
void ExpOptionLayer::refreshView() {
    initData();
    setView();
}

// Taking troops away cannot exceed the limit, so limitStep is not needed.
void ExpOptionLayer::minusButtonCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !valid(button->getTag()) || !m_sliders[button->getTag()]) return;
    const int i = button->getTag();
    playWAV(kClickSound);
    CCSlider* slider = m_sliders[i];
    slider->setValue(slider->getValue() - kStep);
    // The count is read back from the slider after the change, so the label and m_counts hold the
    // value the slider accepted and not the one asked for.
    m_countLabels[i]->setString(std::to_string(countOf(slider)) + "/" + std::to_string(m_atHome[i]));
    // Red means that all troops of this class at home are chosen. A class with none at home
    // compares 0 with 0 and turns red as well.
    m_countLabels[i]->setColor(slider->getValue() == slider->getMaximum() ? kRed : kCountColour);
    m_limitLabel->setColor(kTextColour);
    m_counts[static_cast<std::size_t>(i)] = countOf(slider);
}

void ExpOptionLayer::plusButtonCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || !valid(button->getTag()) || !m_sliders[button->getTag()]) return;
    playWAV(kClickSound);
    CCSlider* slider = m_sliders[button->getTag()];
    // The value may pass the troop limit for a moment; limitStep cuts it back at once and updates
    // the labels.
    slider->setValue(slider->getValue() + kStep);
    limitStep(button->getTag());
}

void ExpOptionLayer::sliderTouchedCallBack(engine::Object* sender) {
    auto* slider = dynamic_cast<engine::Node*>(sender);
    if (!slider || !valid(slider->getTag()) || !m_sliders[slider->getTag()]) return;
    // The drag has already moved the slider, so only the limit and the labels are left to deal
    // with.
    limitStep(slider->getTag());
}

// Holds the changed slider to what the other classes leave of the troop limit; the others are
// never moved. With a limit of 100 and 60 and 30 chosen elsewhere, 10 remain, so a slider pushed
// to 20 goes back to 10.
void ExpOptionLayer::limitStep(int i) {
    CCSlider* slider = m_sliders[i];
    int remaining = m_troopLimit;
    for (int j = 0; j < kClassCount; ++j)
        if (j != i) remaining = clampedSum(remaining, -static_cast<long long>(countOf(m_sliders[j])));
    if (slider->getValue() > remaining) slider->setValue(remaining);
    m_countLabels[i]->setString(std::to_string(countOf(slider)) + "/" + std::to_string(m_atHome[i]));
    m_countLabels[i]->setColor(slider->getValue() == slider->getMaximum() ? kRed : kCountColour);
    // Summed again after the cut. In the example 60 + 30 + 10 equals the limit of 100, and the
    // limit label turns red.
    int total = 0;
    for (int j = 0; j < kClassCount; ++j)
        total = clampedSum(total, countOf(m_sliders[j]));
    m_limitLabel->setColor(total == m_troopLimit ? kRed : kTextColour);
    m_counts[static_cast<std::size_t>(i)] = countOf(slider);
}

// The handler for a real press: it adds the click sound. Selections made by the code call the
// function below directly and stay silent.
void ExpOptionLayer::radioButtonCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    radioButtonCallBackFirstTime(sender);
}

void ExpOptionLayer::radioButtonCallBackFirstTime(engine::Object* sender) {
    auto* pressed = dynamic_cast<SelectedButton*>(sender);
    if (!pressed) return;
    // Every button is reset before the pressed one is selected, so exactly one stays selected
    // whatever was chosen before.
    for (SelectedButton* button : m_typeButtons) {
        button->unselected();
        button->setTouchEnabled(true);
    }
    pressed->selected();
    const engine::Rect box = pressed->boundingBox();
    m_marker->setPosition(engine::Point(box.getMaxX() - 39, pressed->getPositionY()));
    ExpeditionLayer* parent = window();
    if (!parent) return;
    // A monster target does not survive a press on a type button. A player target survives a
    // change between types 0 and 1, but is cleared when type 2 is left, which the test before the
    // change catches, or entered, which the test after it catches.
    if (parent->getCurrentArmyID() != 0) parent->clearTarget();
    if (parent->getExpeditionType() == 2) parent->clearTarget();
    parent->setExpeditionType(pressed->getTag());
    if (parent->getExpeditionType() == 2) parent->clearTarget();

    const unsigned int tag = static_cast<unsigned int>(pressed->getTag());
    // A negative tag becomes a very large unsigned number and so fails the range test as well.
    if (!m_typeTexts || m_typeTexts->count() == 0 || tag >= m_typeTexts->count()) return;
    auto* text = dynamic_cast<engine::String*>(m_typeTexts->objectAtIndex(tag));
    if (!text) return;
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    bubble->setLongMessage(text->str());
    bubble->setAnchorPoint(engine::Point(0.5f, 0.5f));
    bubble->setLocation(pressed->getPosition());
    bubble->setDelayTime(4);
    bubble->showAlertView();
    // The bubble is shared and may still hang under an earlier parent. A node can have only one,
    // so it is detached before it is added to the window.
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    parent->addChild(bubble, 4);
}

void ExpOptionLayer::askRatings(engine::SEL_CallFuncO handler) {
    // The centre keeps the first registration of a name in force.
    engine::NotificationCenter::shared()->addObserver(this, handler, kRatingsArrived, nullptr);
    // The request goes out after the observer is in place, so that the answer cannot be announced
    // before anyone listens.
    BarbackNetModule::GetsharedInstance()->CTS_RequestMonsterRatingList();
}

void ExpOptionLayer::targetButtonCallBack(engine::Object* /*sender*/) {
    // Nothing opens at the press itself; showTargetView runs when the ratings are announced.
    askRatings(engine::callfuncOSelector(&ExpOptionLayer::showTargetView));
}

// Opens at most one chooser: with one already under the tag, a further announcement of ratings
// does nothing. A task other than 0 is passed on before the chooser is added, while the monster
// tabs are disabled after it. The window is hidden last, so it stays visible when no chooser could
// be made.
void ExpOptionLayer::openChooser(int task, bool disableMonsterTabs) {
    ExpeditionLayer* parent = window();
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (!parent || screens->GetUILayerByTag(kTagExpTargetLayer)) return;
    ExpTargetLayer* chooser = ExpTargetLayer::create();
    if (!chooser) return;
    if (task != 0) chooser->openFromActivityViewTab(static_cast<LivenessTaskID>(task));
    screens->AddLayerAbove(this, chooser, 4, kTagExpTargetLayer);
    if (disableMonsterTabs) chooser->disableTabsAndSwitchToTab3();
    parent->setVisible(false);
}

void ExpOptionLayer::showTargetView(engine::Object* /*sender*/) {
    ExpeditionLayer* parent = window();
    if (!parent) return;
    // The type is read when the answer arrives, so a change made while waiting counts. Type 0 gets
    // the full chooser, type 1 the one without monster tabs, and type 2 picks its target on a tab
    // of the window itself.
    switch (parent->getExpeditionType()) {
    case 0:
        openChooser(0, false);
        break;
    case 1:
        openChooser(0, true);
        break;
    case 2:
        parent->switchToTab4();
        break;
    default:
        break;
    }
}

// The checks run in a fixed order and the first that fails shows its alert and ends the attempt:
// target, action points, number of marches, troops.
void ExpOptionLayer::expeditionCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    engine::log("exp callback 1");
    ExpeditionLayer* parent = window();
    if (!parent) return;
    // The window holds its own copy of the points, which is renewed from the lord here because
    // they may have changed since the layer was filled.
    parent->setActionPoints(lordNumber(kActionPoints));
    playWAV(ExpeditionLayer::kSwordSound);
    engine::log("exp callback 2");
    const std::string target = m_targetLabel->getString();
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    if (target.empty() || target == " ") {
        alert->MessageTitleType(localized("请选择出征目标.").c_str(), AlertTypeConfirm);
        engine::log("exp callback 3");
        return;
    }
    if (parent->getActionPoints() < parent->getActionCost()) {
        engine::log("exp callback 4");
        alert->MessageTitleType(localized("行动力不足,是否购买道具?").c_str(), AlertTypeConfirmCancel);
        // Confirming leads to showUseGoods. The expedition is not sent afterwards by itself; the
        // player has to press the button again.
        alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&ExpOptionLayer::showUseGoods), nullptr);
        return;
    }
    // Reaching the limit is enough to refuse: with 3 of 3 marches out there is no room for
    // another.
    if (parent->getMarchCount() >= parent->getMarchLimit()) {
        engine::log("exp callback 5");
        alert->MessageTitleType(localized("已达到最大出兵数").c_str(), AlertTypeConfirm);
        return;
    }
    if (!parent->checkArmy()) {
        engine::log("exp callback 6");
        alert->MessageTitleType(localized("请配兵").c_str(), AlertTypeConfirm);
        return;
    }
    engine::log("exp callback 7");
    parent->expedition();
}

void ExpOptionLayer::showUseGoods(engine::Object* /*sender*/) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // One item window at a time, so a second confirmation does not stack another on top.
    if (screens->GetUILayerByTag(kTagUseItemLayer)) return;
    UseItemLayer* items = UseItemLayer::create();
    if (!items) return;
    items->setMenuTouchPri(-138, true, true);
    screens->AddLayerAbove(this, items, 99, kTagUseItemLayer);
    items->setInfoByItem(std::vector<int>(std::begin(kActionItems), std::end(kActionItems)), true);
}

// Continues a jump from the activity view, whose task the window holds. The plain expedition task
// acts like the target button; the other tasks handled here wait for the ratings and go on in
// openFromActivityViewBack.
void ExpOptionLayer::openFromActivityView() {
    ExpeditionLayer* parent = window();
    if (!parent) return;
    switch (parent->getFromActivityView()) {
    case LivenessTask_Expedition:
        targetButtonCallBack(nullptr);
        break;
    case LivenessTask_EliteMonster:
    case LivenessTask_DeclaredWar:
        askRatings(engine::callfuncOSelector(&ExpOptionLayer::openFromActivityViewBack));
        break;
    case LivenessTask_Destroy:
        // Selects type 1 first, so that the window already has the right type when the chooser
        // opens.
        radioButtonCallBackFirstTime(m_typeButtons[1]);
        askRatings(engine::callfuncOSelector(&ExpOptionLayer::openFromActivityViewBack));
        break;
    default:
        break;
    }
}

void ExpOptionLayer::openFromActivityViewBack(engine::Object* /*sender*/) {
    ExpeditionLayer* parent = window();
    if (!parent) return;
    // The announcement does not carry the task, so it is read from the window again. Elite monster
    // and declared war pass it on to the chooser; destroy opens the chooser without monster tabs,
    // as a press on target would for type 1.
    const LivenessTaskID task = parent->getFromActivityView();
    if (task == LivenessTask_EliteMonster || task == LivenessTask_DeclaredWar)
        openChooser(task, false);
    else if (task == LivenessTask_Destroy)
        openChooser(0, true);
}
