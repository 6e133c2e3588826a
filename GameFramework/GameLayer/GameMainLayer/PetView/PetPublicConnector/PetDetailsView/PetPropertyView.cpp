/*
 * Shows one beast's state, attributes and training and turns button presses into requests to
 * PetNetModule, without changing the beast itself. updateWithData takes the key, lets
 * updatePageType settle which beast is meant, then redraws the left, right and training parts from
 * data that pet() looks up anew. m_lastAction remembers what was pressed: the training part uses
 * it to keep the chosen currency, and confirm copies it together with the key, so that a late
 * answer still concerns the beast that was asked about. The point boxes hold a mere plan until the
 * assign button sends it, and a redraw of the right part sets them back to 0.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetPropertyView.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/EditBox.h"
#include "Engine/Log.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetAppointView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetDetailsView/PetDetailsView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
constexpr const char* kBoxFile = "Image_General/stretchImage/shurukuang.png";
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kTextColour(204, 205, 153);
// Attribute rows run downwards from here: row 0 lies at y 180, row 1 at 150, and label, plus
// button, box and details button of a row share that y.
constexpr float kRowTop = 180;
constexpr float kRowStep = 30;

using main_view::localized;

const char* nameOf(int id) {
    const char* name = LocalDataManage::GetIntance()->GetPetName(id);
    return name ? name : "";
}

const LocalPetDataManage* petConfig() {
    return LocalDataManage::GetIntance()->GetLocalPetDataManage();
}

// Without task data the player counts as having nothing, so paid actions end in the shortage
// question instead of a request.
int money(int kind) {
    const TaskDataProvideModule* task = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    return task ? IntegerPart(task->GetMoney(kind)) : 0;
}

// Money kinds are not training types: gold is kind 6 here but training type 1 in pressBtnCostType,
// while silver is 0 in both.
int gold() { return money(6); }
int silver() { return money(0); }

int goodsHeld(int goodsId) {
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    return storage ? storage->GetGoodCount(goodsId) : 0;
}

// A whole number from a box's text; an empty or non-numeric box counts 0 (the typing rule keeps them short).
int numberIn(const engine::EditBox* box) {
    return box ? std::atoi(box->getText()) : 0;
}

CCLabelTTFAutoResize* label(engine::Node* parent, const char* text, float width, float fontSize, const engine::Point& at) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create(text, engine::Size(width, 20), engine::TextAlignment::Left, kFont, fontSize);
    made->setColor(kWhite);
    made->setAnchorPoint(engine::Point(0, 0.5f));
    made->setPosition(at);
    parent->addChild(made, 3);
    return made;
}

CCMenuItemButton* actionButton(const char* title, PetPropertyView* tab, engine::SEL_Menu selector,
                               const engine::Point& at) {
    CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
        "chat_button.png", "chat_button2.png", "chat_button_gray.png", localized(title), 12, tab, selector,
        kTextColour, kFont);
    button->setPosition(at);
    return button;
}

CCMenuItemButton* frameButton(const char* normal, const char* selected, float scale, int tag, PetPropertyView* tab,
                              engine::SEL_Menu selector, const engine::Point& at) {
    CCMenuItemButton* button = CCMenuItemButton::itemFromFrame(normal, selected, nullptr, tab, selector);
    button->setScale(scale);
    button->setTag(tag);
    button->setPosition(at);
    return button;
}

void frame(engine::Node* parent, float width, float height, const engine::Point& at) {
    if (DecoratedBox* box = DecoratedBox::newDecoratedBoxWithFile(kBoxFile, width, height)) {
        box->setPosition(at);
        parent->addChild(box, 0);
    }
}

// Visibility and enabling are switched together, so a hidden button is a disabled one too.
void show(CCMenuItemButton* button, bool on) {
    button->setVisible(on);
    button->setEnabled(on);
}
} // namespace

PetPropertyView::~PetPropertyView() = default;

bool PetPropertyView::init() {
    if (!engine::Layer::init()) return false;
    SetUpPetDetailsTab(this);
    initView();
    return true;
}

void PetPropertyView::initView() {
    // Drawing order goes by the z values: frames 0, divider 1, the menu with its buttons 2, text
    // and edit boxes 3, currency icons 4, selection marks 5. A button added above the icons would
    // cover them.
    frame(this, 230, 205, engine::Point(20, 12));
    frame(this, 210, 205, engine::Point(252, 12));

    m_panel = PetSingleShowView::createWithRect(engine::Rect(135, 150, 220, 110));
    m_panel->setStyle(kPanelStyle);
    m_panel->setShareRect(engine::Rect(220, 200, 50, 20), this, 0);
    m_panel->setTalentRect(engine::Rect(50, 200, 25, 25));
    addChild(m_panel, 4);

    // The parameter type lets the compiler reject a handler with the wrong signature, before
    // menuSelector turns it into the engine's general selector type.
    const auto sel = [](void (PetPropertyView::*method)(engine::Object*)) { return engine::menuSelector(method); };
    m_previous = frameButton("page_up_1.png", "page_up_2.png", 0.8f, 0, this, sel(&PetPropertyView::pressBtnPetPage),
                             engine::Point(40, 150));
    m_next = frameButton("page_down_1.png", "page_down_2.png", 0.8f, 1, this, sel(&PetPropertyView::pressBtnPetPage),
                         engine::Point(230, 150));

    label(this, localized("经验:"), 40, 9, engine::Point(30, 85));
    m_experience = label(this, "", 100, 9, engine::Point(70, 85));
    label(this, localized("血量:"), 40, 9, engine::Point(30, 70));
    m_blood = label(this, "", 100, 9, engine::Point(70, 70));
    label(this, localized("统兵:"), 40, 9, engine::Point(30, 55));
    m_soldiers = label(this, "", 100, 9, engine::Point(70, 55));
    label(this, localized("状态:"), 40, 9, engine::Point(130, 55));
    m_state = label(this, "", 80, 9, engine::Point(165, 55));
    label(this, localized("天赋:"), 40, 9, engine::Point(30, 40));
    m_talents = label(this, "", 190, 9, engine::Point(55, 40));
    m_addExperience = frameButton("exp_p1.png", "exp_p2.png", 0.6f, 0, this, sel(&PetPropertyView::pressBtnPlusEXP),
                                  engine::Point(180, 85));
    m_addBlood = frameButton("exp_p1.png", "exp_p2.png", 0.6f, 0, this, sel(&PetPropertyView::pressBtnPlusHP),
                             engine::Point(180, 70));
    m_appoint = actionButton("任命", this, sel(&PetPropertyView::pressBtnAppoint), engine::Point(60, 22));
    m_resetBeast = actionButton("洗宠", this, sel(&PetPropertyView::pressBtnResetPet), engine::Point(135, 22));
    m_free = actionButton("放生", this, sel(&PetPropertyView::pressBtnFreeCA), engine::Point(210, 22));

    m_freeLabel = label(this, "", 100, 11, engine::Point(262, 205));
    m_resetPoints = actionButton("洗点", this, sel(&PetPropertyView::pressBtnResetPoint), engine::Point(420, 205));
    // The row index goes into the tag of the plus button, the details button and the edit box. The
    // shared handlers find their row by that tag alone, so it has to match the index in the member
    // arrays.
    for (int i = 0; i < kRows; ++i) {
        const float y = kRowTop - kRowStep * i;
        m_attributes[i] = label(this, "", 90, 11, engine::Point(262, y));
        m_plus[i] = frameButton("exp_p1.png", "exp_p2.png", 0.8f, i, this, sel(&PetPropertyView::pressBtnPlusPoint),
                                engine::Point(355, y));
        m_details[i] = frameButton("pet_v1.png", "pet_v2.png", 1, i, this,
                                   sel(&PetPropertyView::pressBtnPropertyDetails), engine::Point(445, y));
        engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("text_box.png");
        const engine::Size original = background->getOriginalSize();
        // Keeps a border of 5 on each side unstretched: a 30 by 20 frame gets a stretchable middle
        // of 20 by 10, so the corners stay sharp when the box is sized to 50 by 20.
        background->setCapInsets(engine::Rect(5, 5, original.width - 10, original.height - 10));
        engine::EditBox* box = engine::EditBox::create(engine::Size(50, 20), background);
        box->setTag(i);
        box->setPosition(engine::Point(400, y));
        box->setFont(kFont, 12);
        box->setFontColor(kWhite);
        box->setInputMode(engine::EditBoxInputMode::Numeric);
        box->setReturnType(engine::KeyboardReturnType::Done);
        box->setTouchPriority(-128);
        box->setText("0");
        box->setDelegate(this);
        addChild(box, 3);
        m_boxes[i] = box;
    }
    m_assign = actionButton("分配", this, sel(&PetPropertyView::pressBtnAssignPoint), engine::Point(420, 95));

    engine::Sprite* divider = engine::Sprite::createWithSpriteFrameName("chat_line.png");
    divider->setPosition(engine::Point(357, 80));
    addChild(divider, 1);
    label(this, localized("战兽培养:"), 70, 11, engine::Point(262, 65));
    label(this, localized("培养消耗:"), 70, 11, engine::Point(262, 40));
    m_currency = engine::Sprite::createWithSpriteFrameName("goldMoney.png");
    m_currency->setPosition(engine::Point(335, 40));
    addChild(m_currency, 3);
    m_cost = label(this, "0", 60, 11, engine::Point(345, 40));
    // The order is fixed by pressBtnCostType, which reads tag 0 as gold and tag 1 as silver.
    const char* icons[2] = {"goldMoney.png", "gameMoney.png"};
    for (int i = 0; i < 2; ++i) {
        m_costButtons[i] = frameButton("pet_rmp.png", "pet_rmp.png", 1, i, this, sel(&PetPropertyView::pressBtnCostType),
                                       engine::Point(345 + 50.0f * i, 65));
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(icons[i]);
        icon->setTag(i);
        icon->setPosition(engine::Point(345 + 50.0f * i, 65));
        addChild(icon, 4);
        m_costMarks[i] = engine::Sprite::createWithSpriteFrameName("pet_rmp2.png");
        m_costMarks[i]->setPosition(engine::Point(345 + 50.0f * i, 65));
        addChild(m_costMarks[i], 5);
    }
    m_train = actionButton("培养", this, sel(&PetPropertyView::pressBtnTrainPet), engine::Point(420, 25));

    // Buttons are only created above; they get a parent, and with it drawing and touches, by
    // joining this menu. A new button must be listed here or added below. The closing nullptr ends
    // the argument list.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_previous, m_next, m_addExperience, m_addBlood, m_appoint,
                                                     m_resetBeast, m_free, m_resetPoints, m_assign, m_train, nullptr);
    for (int i = 0; i < kRows; ++i) {
        menu->addChild(m_plus[i]);
        menu->addChild(m_details[i]);
    }
    for (CCMenuItemButton* button : m_costButtons) menu->addChild(button);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
}

// Looks the beast up on every call instead of keeping a pointer, since it can be freed while the
// tab is open. The result is null without a manager or once the beast is gone, so callers have to
// test it.
CPetData* PetPropertyView::pet() const {
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    return manager ? manager->GetPet(m_key) : nullptr;
}

// Row order is the order of the beast's property list. The result 0 means that the row has no
// attribute, because there is no beast or the list is shorter than the rows; callers use it as
// "skip this row".
int PetPropertyView::attributeAt(int row) const {
    const CPetData* beast = pet();
    if (!beast) return 0;
    const std::vector<int> ids = beast->GetPetPropertyList();
    return row >= 0 && row < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(row)] : 0;
}

int PetPropertyView::pointsIn(int row) const {
    return row >= 0 && row < kRows ? numberIn(m_boxes[row]) : 0;
}

void PetPropertyView::updateWithData(ObjectID key) {
    // The screen's beast, which the war-soul tab's paging may have moved.
    m_key = key;
    // Has to come before the beast is looked up, because locating may settle on another key. When
    // it fails there is no beast to show, and nothing more may be drawn.
    if (!updatePageType(PetPage_Locate)) return;
    CPetData* beast = pet();
    if (!beast) return;
    m_panel->setPetDate(beast);
    // The button for experience goods is offered only while some are held, so the count is read
    // again on each refresh.
    show(m_addExperience, goodsHeld(kExperienceGoods) > 0);
    updateLeftView();
    updateRightView();
    updateRightDownView();
}

bool PetPropertyView::updatePageType(int mode) {
    // PageOrClose comes first because mode is tested after it for First, Last and Only. At the
    // first beast only the next button remains, at the last only the previous one, and with a
    // single beast neither.
    if (!PetDetailsView::PageOrClose(m_key, mode)) return false;
    show(m_previous, mode != PetPage_First && mode != PetPage_Only);
    show(m_next, mode != PetPage_Last && mode != PetPage_Only);
    return true;
}

void PetPropertyView::updateLeftView() {
    const CPetData* beast = pet();
    if (!beast) return;
    // Kept for pressBtnFreeCA, which refuses to free an appointed beast by the state of the latest
    // redraw.
    m_heroState = beast->GetPetState();
    m_state->setString(beast->GetPetStateName(m_heroState));
    const int level = beast->propertyOf(5501);
    const LocalPetDataManage* config = petConfig();
    m_experience->setString(
        CheckedFormat("%d/%d", {beast->propertyOf(5502), config ? config->GetPetExp(level) : 0}));
    m_blood->setString(CheckedFormat("%d/%d", {beast->propertyOf(5506), beast->propertyOf(5507)}));
    m_soldiers->setString(CheckedFormat("%d", {beast->propertyOf(5512)}));
    if (m_heroState == _heroState_Wounded) {
        m_state->setColor(kRed);
    } else {
        m_appoint->setTitleString(localized(m_heroState == _heroState_Appointed ? "撤职" : "任命"));
        m_state->setColor(kWhite);
    }
    // The tag carries the beast's position to pressBtnAppoint: 0 opens the appointment popup, any
    // other value is sent as the position to vacate. It must therefore be refreshed along with the
    // title.
    m_appoint->setTag(beast->propertyOf(5511));
    std::string talents;
    for (int id : beast->GetTalnetPropertyList()) {
        // Talent values are fractions: 0.15 is shown as "+15%". A value that is not finite is
        // shown as 0 instead of printing "inf" or "nan".
        const double percent = 100.0 * static_cast<double>(beast->GetTalnetPropertyValue(id));
        talents += CheckedFormat("%s +%.0f%%", {nameOf(id), std::isfinite(percent) ? percent : 0.0});
    }
    m_talents->setString(talents);
}

void PetPropertyView::updateRightView() {
    const CPetData* beast = pet();
    if (!beast) return;
    // Goes with the boxes being set to 0 below: an empty plan must not be sendable, and the button
    // comes back through updateBtnAssignPoint.
    m_assign->setEnabled(false);
    m_freePoints = beast->propertyOf(5505);
    m_freeLabel->setString(localized("剩余点数:") + std::to_string(m_freePoints));
    const std::vector<int> ids = beast->GetPetPropertyList();
    long long assigned = 0;
    // Layer 2 is summed over all attributes to learn whether there is anything to reset; with a
    // sum of 0 the reset button stays disabled. The wide type keeps the sum of several ints from
    // overflowing.
    for (int id : ids) assigned += beast->GetPetAllPropertyValue(2, id);
    for (int i = 0; i < kRows; ++i) {
        if (i < static_cast<int>(ids.size())) {
            const int id = ids[static_cast<size_t>(i)];
            m_attributes[i]->setString(CheckedFormat("%s:%d", {nameOf(id), beast->GetPetAllPropertyValue(0, id)}));
        }
        m_boxes[i]->setText("0");
    }
    m_resetPoints->setEnabled(assigned > 0);
}

// The limit that each attribute's trained value is measured against. It depends on the beast's
// colour and level, and is 0 without a beast or configuration, which leaves nothing to train.
int PetPropertyView::trainingCap() const {
    const CPetData* beast = pet();
    const LocalPetDataManage* config = petConfig();
    if (!beast || !config) return 0;
    int colour = 0;
    if (!SplitPetID(m_key.GetOid(), colour)) colour = 0;
    // Adding 0.5 before taking the integer part rounds to the nearest number: a factor of 2.5 at
    // level 11 gives 27.5 + 0.5, so 28, while 1.3 at level 7 gives 9.6, so 9.
    const float cap = config->GetTrainMaxValue(colour) * static_cast<float>(beast->propertyOf(5501)) + 0.5f;
    return IntegerPart(cap);
}

void PetPropertyView::updateRightDownView() {
    // Any other action returns the choice to gold and recomputes the cost for the beast now shown.
    // After a training this is skipped, so that a player training repeatedly with silver is not
    // switched to gold by the refresh.
    if (m_lastAction != PetPropertyAction_Train) pressBtnCostType(m_costButtons[0]);
    const CPetData* beast = pet();
    // One attribute below the cap is enough: with a cap of 28 and trained values 28, 28 and 27 the
    // button stays enabled, with 28 in all of them it is disabled.
    bool trainable = false;
    if (beast) {
        const int cap = trainingCap();
        for (int id : beast->GetPetPropertyList())
            if (beast->GetPetAllPropertyValue(3, id) < cap) trainable = true;
    }
    m_train->setEnabled(trainable);
}

// Only the two goods offered by this tab lead to a request; any other id is ignored. The beast is
// the one shown when the goods are used.
void PetPropertyView::UseGoodToPet(int goodsId, int count) {
    if (goodsId == kBloodGoods)
        PetNetModule::GetsharedInstance()->CTS_AddPetBlood(m_key, goodsId, count);
    else if (goodsId == kExperienceGoods)
        PetNetModule::GetsharedInstance()->CTS_AddPetExp(m_key, goodsId, count);
}

void PetPropertyView::pressBtnPetPage(engine::Object* item) {
    engine::log("战兽翻页=============\n");
    playWAV(kClick);
    m_lastAction = PetPropertyAction_Page;
    // Paging moves m_key itself, so the redraw below is started with the new key. If no beast is
    // left, the tab must not be redrawn.
    if (!updatePageType(item == m_previous ? PetPage_Previous : PetPage_Next)) return;
    updateWithData(m_key);
}

void PetPropertyView::pressBtnPlusHP(engine::Object*) {
    engine::log("加血=============\n");
    playWAV(kClick);
    m_lastAction = PetPropertyAction_AddBlood;
    UseItemLayer::offerItems(this, {kBloodGoods}, true);
}

void PetPropertyView::pressBtnPlusEXP(engine::Object*) {
    engine::log("加经验=============\n");
    playWAV(kClick);
    m_lastAction = PetPropertyAction_AddExperience;
    // The popup may be missing, hence the test before its buy option is hidden.
    if (UseItemLayer* popup = UseItemLayer::offerItems(this, {kExperienceGoods}, true)) popup->setIsHiddenBuy(true);
}

void PetPropertyView::pressBtnAppoint(engine::Object*) {
    engine::log("任命=============\n");
    m_lastAction = PetPropertyAction_Appoint;
    // Reads the position stored by updateLeftView. A beast that holds one is dismissed from it at
    // once, without a question; only a beast at position 0 gets the popup.
    const int position = m_appoint->getTag();
    if (position != 0) {
        PetNetModule::GetsharedInstance()->CTS_RemoveAppointPet(static_cast<PetPosionType>(position));
        return;
    }
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // A second press while the popup is open must not stack another one over it.
    if (screens->GetUILayerByTag(kTagPetAppointView)) return;
    PetAppointView* popup = PetAppointView::create();
    if (!popup) return;
    popup->initData(m_key);
    popup->showAlertView();
    screens->AddLayerAbove(this, popup, 99, kTagPetAppointView);
}

// Asks a question whose OK runs pressBtnOK; cancelling runs nothing. The caller must set
// m_lastAction first, because it is copied here as the action to carry out. Pass 0 as goldNeeded
// for a free action.
void PetPropertyView::confirm(const std::string& text, int goldNeeded) {
    // The tab moves to another beast when its beast is freed meanwhile; the answer stays with this one.
    m_askedKey = m_key;
    m_askedAction = m_lastAction;
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(text.c_str(), AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&PetPropertyView::pressBtnOK), nullptr);
    // With too little gold, OK makes pressBtnOK raise the shortage question on this same shared
    // alert, so the flag is set in advance for exactly that case.
    if (goldNeeded > 0 && gold() < goldNeeded) alert->SetViewHideWhenDoubleView(true);
}

// Takes the text's localization key, not the finished text. It reuses the shared alert with its
// own button titles, and OK goes to MoreMoney, so the stored question of confirm is not run again.
void PetPropertyView::shortageAlert(const char* key) {
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized(key), AlertTypeConfirmCancel);
    alert->SetStrInYesNO(localized("兑换"), localized("取消"));
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&PetPropertyView::MoreMoney), nullptr);
}

void PetPropertyView::pressBtnResetPoint(engine::Object*) {
    playWAV(kClick);
    m_lastAction = PetPropertyAction_ResetPoints;
    confirm(CheckedFormat(localized("是否花费%d金币重置点数?"), {kResetPointsGold}), kResetPointsGold);
}

void PetPropertyView::pressBtnResetPet(engine::Object*) {
    engine::log("洗宠=============\n");
    playWAV(kClick);
    m_lastAction = PetPropertyAction_ResetBeast;
    confirm(CheckedFormat(localized("是否花费%d金币重置属性?"), {kResetBeastGold}) + "\n" +
                localized("洗宠后已装备战魂将回到战魂背包"),
            kResetBeastGold);
}

void PetPropertyView::pressBtnFreeCA(engine::Object*) {
    engine::log("放生=============\n");
    playWAV(kClick);
    m_lastAction = PetPropertyAction_Free;
    // An appointed beast gets a message and no question, so m_askedKey and m_askedAction keep
    // their former values.
    if (m_heroState == _heroState_Appointed) {
        SetPopMessageView(localized("驻守状态无法进行放生"), this, 4);
        return;
    }
    confirm(CheckedFormat(localized("是否将%s放生?"), {nameOf(m_key.GetOid())}), 0);
}

void PetPropertyView::pressBtnOK(engine::Object*) {
    playWAV(kClick);
    const ObjectID key = m_askedKey;
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    // The beast may have gone while the question was open. The stored key is checked, not m_key,
    // which may already name another beast.
    if (!manager || !manager->GetPet(key)) {
        engine::log("PetPropertyView::pressBtnOK: beast %d/%d is gone, nothing sent", key.GetOid(), key.GetPid());
        return;
    }
    // Gold is read again at the moment of the answer, since it may have changed since the
    // question. Holding exactly the price is enough.
    const int held = gold();
    PetNetModule* net = PetNetModule::GetsharedInstance();
    switch (m_askedAction) {
    case PetPropertyAction_Free:
        net->CTS_RemovePet(key);
        break;
    case PetPropertyAction_ResetPoints:
        if (held >= kResetPointsGold)
            net->CTS_PetResetAssignProperty(key);
        else
            shortageAlert("金币不足,请充值!");
        break;
    case PetPropertyAction_ResetBeast:
        if (held >= kResetBeastGold)
            net->CTS_PetResetInitialPro(key);
        else
            shortageAlert("金币不足,请充值!");
        break;
    default:
        break;
    }
}

void PetPropertyView::MoreMoney(engine::Object*) {
    playWAV(kClick);
    main_view::openScreen<RechargeLayer>(this, kTagRechargeLayer, 2);
}

// Keeps the plan within the free points by cutting the box just edited and leaving the others
// alone. With 10 free points and 7 in the other boxes, typing 5 makes 12 and is cut to 3; with 10
// in the others it becomes 0.
void PetPropertyView::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (!box) return;
    box->setText(filteringString(text, 4, true));
    const int row = box->getTag();
    int others = 0;
    for (int i = 0; i < kRows; ++i)
        if (i != row) others += pointsIn(i);
    if (m_freePoints > others) {
        if (numberIn(box) + others > m_freePoints) box->setText(std::to_string(m_freePoints - others));
    } else {
        box->setText("0");
    }
    updateBtnAssignPoint();
}

void PetPropertyView::pressBtnPlusPoint(engine::Object* item) {
    playWAV(kClick);
    const int row = item ? static_cast<CCMenuItemButton*>(item)->getTag() : -1;
    int total = 0;
    for (int i = 0; i < kRows; ++i) total += pointsIn(i);
    // Adds one point only while some are left: with 10 free, a total of 9 allows one more press
    // and a total of 10 none. A missing item gives row -1 and changes no box.
    if (total < m_freePoints && row >= 0 && row < kRows) m_boxes[row]->setText(std::to_string(pointsIn(row) + 1));
    updateBtnAssignPoint();
}

// Counts over the boxes again after each edit, so that the assign button is enabled exactly when
// at least one point is planned.
void PetPropertyView::updateBtnAssignPoint() {
    int total = 0;
    for (int i = 0; i < kRows; ++i) total += pointsIn(i);
    m_assign->setEnabled(total != 0);
}

void PetPropertyView::pressBtnAssignPoint(engine::Object*) {
    playWAV(kClick);
    m_lastAction = PetPropertyAction_Assign;
    std::map<int, int> points;
    // Rows without an attribute are left out, while rows with an attribute and 0 points are sent
    // as 0. The key is the attribute id, not the row, so the request does not depend on the
    // display order.
    for (int i = 0; i < kRows; ++i)
        if (const int id = attributeAt(i)) points[id] = pointsIn(i);
    PetNetModule::GetsharedInstance()->CTS_PetAssignProperty(m_key, points);
}

std::string PetPropertyView::getPetPropertyDes(int row) const {
    const CPetData* beast = pet();
    const int id = attributeAt(row);
    if (!beast || !id) return "";
    // Layers 1 and 2 form the base line, 4 and 5 the war-soul line, and 3 is the trained value set
    // against the cap. Values of 40, 10, 12, 5 and 3 for layers 1 to 5 with a cap of 28 read 50, 8
    // and 12/28.
    const auto value = [&](int layer) { return beast->GetPetAllPropertyValue(layer, id); };
    return CheckedFormat("%s%d\n%s%d\n%s%d/%d",
                         {localized("基础:"), value(1) + value(2), localized("战魂:"), value(4) + value(5),
                          localized("培养:"), value(3), trainingCap()});
}

void PetPropertyView::pressBtnPropertyDetails(engine::Object* item) {
    auto* button = static_cast<CCMenuItemButton*>(item);
    if (!button) return;
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    // The bubble is shared and may still hang on an earlier parent; a node can have only one, so
    // it is detached before being added again below.
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    bubble->setMessage(getPetPropertyDes(button->getTag()));
    bubble->setLocation(button->getPosition());
    // Puts the bubble's lower right corner on the button, so that it opens to the left and upwards
    // from the buttons at the right edge.
    bubble->setAnchorPoint(engine::Point(1, 0));
    bubble->setDelayTime(4);
    bubble->showAlertView();
    if (engine::Node* parent = getParent()) parent->addChild(bubble, 5);
}

// Serves as button handler and as a plain call from updateRightDownView, which passes the gold
// button. It moves the mark and the icon, sets the training type and recomputes the cost, so these
// four always change together.
void PetPropertyView::pressBtnCostType(engine::Object* item) {
    auto* button = static_cast<CCMenuItemButton*>(item);
    if (!button) return;
    const int tag = button->getTag() == 1 ? 1 : 0;
    m_costMarks[tag]->setVisible(true);
    m_costMarks[1 - tag]->setVisible(false);
    if (engine::SpriteFrame* icon =
            engine::SpriteFrameCache::shared()->spriteFrameByName(tag == 0 ? "goldMoney.png" : "gameMoney.png"))
        m_currency->setDisplayFrame(icon);
    // Swaps the numbers: the gold button with tag 0 gives training type 1, the silver button with
    // tag 1 gives type 0.
    m_trainType = (tag + 1) % 2;
    const LocalPetDataManage* config = petConfig();
    int currency = 0;
    double cost = config ? config->GetTrainCostCount(m_trainType, currency) : 0;
    // Silver training grows dearer with the level, by 5000 for each: a base cost of 1000 at level
    // 20 makes 101000, and a discount factor of 0.5 then shows 50500. Gold training uses the
    // configured cost without this addition.
    if (m_trainType == 0) {
        const CPetData* beast = pet();
        cost = static_cast<double>(IntegerPart(cost + (beast ? beast->propertyOf(5501) : 0) * 5000.0));
    }
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    const float discount = manager ? manager->GetTrainDisCount() : 1.0f;
    m_cost->setString(std::to_string(IntegerPart(static_cast<float>(cost) * discount)));
}

void PetPropertyView::pressBtnTrainPet(engine::Object*) {
    playWAV(kClick);
    m_lastAction = PetPropertyAction_Train;
    // The price is read back from the label, so the player is checked against the figure on
    // screen. The label must therefore hold a bare number, with no unit or separators.
    const int cost = std::atoi(m_cost->getString().c_str());
    // Each training type is checked against its own currency, and an amount equal to the price
    // passes. No money is taken here; only the request goes out.
    if (m_trainType == 0 && cost > silver()) {
        shortageAlert("银币不足,请兑换!");
        return;
    }
    if (m_trainType == 1 && cost > gold()) {
        shortageAlert("金币不足,请充值!");
        return;
    }
    PetNetModule::GetsharedInstance()->CTS_TrainPet(m_key, m_trainType);
}

// Moves the parent, not just this tab, so the whole screen rises above the keyboard. On a height
// of 320 its centre goes from 160 to 280. The flag keeps a second call from starting the move
// again.
void PetPropertyView::showUpKeyBoard() {
    if (m_keyboardRaised) return;
    if (engine::Node* parent = getParent()) {
        const engine::Size win = engine::Director::shared()->getWinSize();
        parent->runAction(engine::MoveTo::create(0.3f, engine::Point(win.width / 2, win.height - 40)));
    }
    m_keyboardRaised = true;
}

// Returns the parent to the middle of the window, not to a remembered place, so this relies on the
// screen resting centred.
void PetPropertyView::dismissKeyBoard() {
    if (!m_keyboardRaised) return;
    if (engine::Node* parent = getParent()) {
        const engine::Size win = engine::Director::shared()->getWinSize();
        parent->runAction(engine::MoveTo::create(0.3f, engine::Point(win.width / 2, win.height / 2)));
    }
    m_keyboardRaised = false;
}

// Gives the node's rectangle in its parent's coordinates by stepping back from the anchor to the
// lower left corner: a 40 by 20 node at (100, 50) with a centred anchor yields (80, 40, 40, 20).
// The size is the unscaled content size, and null gives an empty rectangle.
engine::Rect PetPropertyView::getRect(const engine::Node* node) {
    if (!node) return engine::Rect(0, 0, 0, 0);
    const engine::Size& size = node->getContentSize();
    const engine::Point& anchor = node->getAnchorPoint();
    const engine::Point& at = node->getPosition();
    return engine::Rect(at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height);
}
