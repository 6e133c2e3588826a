/*
 * Lets the player spread troops over five arms classes, one slider per row, up to a maximum
 * dispatch, for attacking or garrisoning a ruin. initData works out the maximum and the troops
 * each row offers, and initView builds the controls from those numbers, so the first must run
 * before the second. Each control carries its row as a tag; its callback changes the slider, lets
 * allow cut it to what the other rows leave, and showRow then updates the labels and records the
 * pick in m_picked. The confirm buttons judge m_picked, not the sliders. Closing plays an
 * animation first and removes the dialog at its end.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinSetForceView.h"

#include <climits>

#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/ReportDisplay.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using namespace report_display;

namespace {

// The id of a lord property whose value is the troop cap, not a number of troops.
constexpr int kTroopCap = 5212;
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kRed(255, 0, 0);
const char kClick[] = "Sound_Android/click.ogg";

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key).c_str(), AlertTypeConfirm);
}

engine::LabelTTF* blackLabel(engine::Node* parent, const std::string& text, float size, const engine::Point& anchor,
                             const engine::Point& at, int z) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, size);
    label->setColor(kBlack);
    return place(parent, label, anchor, at, z);
}

} // namespace

// Returns a dialog without a parent, or null when creation fails; the caller adds it to the scene.
// The plain create() fills in neither the numbers nor the controls.
RuinSetForceView* RuinSetForceView::createWithRuinInfoAndType(RuinPosInfo& ruin, RuinArmyType type) {
    RuinSetForceView* dialog = create();
    if (!dialog) return nullptr;
    dialog->initData(ruin, type);
    dialog->initView();
    return dialog;
}

void RuinSetForceView::initData(RuinPosInfo& ruin, RuinArmyType type) {
    m_ruinInfo = ruin;
    m_armyType = type;
    // In attack mode the list stays empty, which makes each row's placed count 0 below and leaves
    // the picks at 0.
    if (type == RuinArmyType_Garrison) m_garrisonList = RuinDataManage::GetSharedInstatnce()->GetSingleArmy();
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CCMilitaryAffairsManager* troops = hub->GetMilitaryDataPointer();
    const CLordDataManage* lord = hub->GetLordDataManagePointer();
    const CPetManager* pets = hub->GetPetManage();
    // A missing lord or pet manager counts as 0. The sum is made in 64 bits and then held to the
    // int range, so a large bonus cannot wrap into a negative maximum. A property of 1200.7 with a
    // bonus of 300 gives 1500.
    const long long most = static_cast<long long>(lord ? IntegerPart(lord->GetPlayerProperty(kTroopCap)) : 0) +
                           (pets ? pets->GetPetAddArmy(0) : 0);
    m_maxDispatch = most > INT_MAX ? INT_MAX : most < INT_MIN ? INT_MIN : static_cast<int>(most);
    for (int i = 0; i < kRows; ++i) {
        const long long home = troops ? troops->GetArmsCountByClass(kFirstClass + i, ArmsType_Home) : 0;
        const std::size_t at = static_cast<std::size_t>(i);
        // Garrison entries are matched by position and not by class, so entry 0 has to be the
        // class of row 0. A list shorter than five leaves the remaining rows with 0 placed.
        const long long placed = at < m_garrisonList.size() ? m_garrisonList[at].count : 0;
        // Troops already in the ruin can be assigned again, so they count as available: 300 at
        // home and 200 placed offer 500.
        const long long available = home + placed;
        m_available[i] = available > INT_MAX ? INT_MAX : available < INT_MIN ? INT_MIN : static_cast<int>(available);
        // The picks start at the garrison's counts, because the confirm button adds up m_picked
        // and a row that is never touched would otherwise count as empty.
        if (!m_garrisonList.empty()) m_picked[i] = static_cast<int>(placed);
    }
}

void RuinSetForceView::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setContentSize(engine::Size(480, 320));
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);

    addChild(CBackImageLayer::create(), 0);
    CCLabelTTFAutoResize* title = caption("遗迹守备", 80, 20, 14);
    place(this, title, engine::Point(0.5f, 0.5f), engine::Point(234, 266), 1);
    if (DecoratedBox* frame = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/backtop.png", 444, 228))
        place(this, frame, engine::Point(0.5f, 0.5f), engine::Point(240, 129), 0);

    // The menus sit at -129, one before the dialog's own -128. The dialog swallows what reaches
    // it, so a menu at a later priority would get no touches.
    CCMenuManage* menu = menuAt(this, kTouchPriority - 1, 2);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrameAndTitle(
        "close.png", "close2.png", nullptr, 12, this, engine::menuSelector(&RuinSetForceView::removeView));
    close->setPosition(engine::Point(466, 264));
    menu->addChild(close);
    m_garrisonButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("驻军").c_str(), 12, this,
        engine::menuSelector(&RuinSetForceView::pressBTNSetForce), kCaptionColour, kFont);
    m_garrisonButton->setPosition(engine::Point(410, 215));
    menu->addChild(m_garrisonButton);
    m_occupyButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("占领").c_str(), 12, this,
        engine::menuSelector(&RuinSetForceView::pressBTNOccupation), kCaptionColour, kFont);
    m_occupyButton->setPosition(engine::Point(410, 215));
    menu->addChild(m_occupyButton);
    // Both buttons share one position, and the mode decides which of them is visible.
    m_occupyButton->setVisible(m_armyType == RuinArmyType_Attack);
    m_garrisonButton->setVisible(m_armyType == RuinArmyType_Garrison);

    engine::Sprite* rule = sprite("headFrameLine.png");
    place(this, rule, engine::Point(0, 1), engine::Point(25, 175), 1);
    fitTo(rule, 439, rule->getContentSize().height);
    rule->setScaleY(2);
    m_maxLabel = blackLabel(this, formatted("最大派兵:%d", {m_maxDispatch}), 11, engine::Point(0, 1),
                            engine::Point(200, 225), 1);
    const std::string ruinName = RuinMapDataManage::GetSharedInstance()->getRuinName(m_ruinInfo.ruinID);
    m_targetLabel =
        blackLabel(this, formatted("目标遗迹:【%s】", {ruinName}), 11, engine::Point(0, 1), engine::Point(200, 205), 1);

    engine::Layer* content = engine::Layer::create();
    content->setContentSize(engine::Size(438, 260));
    m_scrollView = engine::ScrollView::create(engine::Size(438, 155), content);
    m_scrollView->setDirection(engine::ScrollDirection::Vertical);
    m_scrollView->setTouchPriority(kTouchPriority);
    m_scrollView->setPosition(engine::Point(23, 17));
    addChild(m_scrollView, 1);
    // The content is 260 high in a window of 155, so an offset of 155 - 260 = -105 shows the first
    // row, which lies at the top of the content.
    m_scrollView->setContentOffset(engine::Point(0, -105));
    CCMenuManage* rowMenu = menuAt(content, kTouchPriority - 1, 2);
    const char* const captions[kRows] = {"拥有步兵", "拥有弓兵", "拥有骑兵", "拥有象兵", "拥有器兵"};
    // Row i lies 50 lower than the row before it: the icons go from y 235 down to 35, inside the
    // 260 high content.
    for (int i = 0; i < kRows; ++i) {
        const float y = 50.0f * i;
        place(content, sprite(CheckedFormat("Battle_army_%d.png", {i})), engine::Point(0.5f, 0.5f),
              engine::Point(28, 235 - y), 1)
            ->setScale(0.5f);
        if (DecoratedBox* track =
                DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/g_slider_back_s.png", 235, 28))
            place(content, track, engine::Point(0.5f, 0.5f), engine::Point(195, 240 - y), 1);
        m_minusButtons[i] = CCMenuItemButton::itemFromFrame(
            "exp_d1.png", "exp_d2.png", nullptr, this, engine::menuSelector(&RuinSetForceView::minusButtonCallBack));
        // The tag is the row index that rowOf reads back in the callbacks; the slider and both
        // buttons of a row must carry the same one.
        m_minusButtons[i]->setTag(i);
        m_minusButtons[i]->setPosition(engine::Point(56, 236 - y));
        rowMenu->addChild(m_minusButtons[i]);
        m_plusButtons[i] = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                           engine::menuSelector(&RuinSetForceView::plusButtonCallBack));
        m_plusButtons[i]->setTag(i);
        m_plusButtons[i]->setPosition(engine::Point(309, 236 - y));
        rowMenu->addChild(m_plusButtons[i]);
        m_sliders[i] = CCSlider::sliderFromFrame("exp_sword.png", "Image_General/stretchImage/exp_slider_cont.png", 12,
                                                 this, engine::menuSelector(&RuinSetForceView::sliderTouchedCallBack),
                                                 engine::Size(190, 22));
        // A slider may fail to be created. The row then keeps its labels and buttons, and the
        // other methods test the pointer and treat the row as 0.
        if (m_sliders[i]) {
            m_sliders[i]->setTag(i);
            m_sliders[i]->setScaleY(1.5f);
            if (engine::Node* thumb = m_sliders[i]->getButton()) thumb->setScaleY(0.6f);
            m_sliders[i]->setMinimum(0);
            m_sliders[i]->setMaximum(m_available[i]);
            m_sliders[i]->setValue(0);
            place(content, m_sliders[i], m_sliders[i]->getAnchorPoint(), engine::Point(184, 236 - y), 2);
        }
        m_countLabels[i] = engine::LabelTTF::create(CheckedFormat("0/%d", {m_available[i]}), kFont, 12,
                                                    engine::Size(100, 20), engine::TextAlignment::Right);
        m_countLabels[i]->setColor(kBlack);
        place(content, m_countLabels[i], engine::Point(1, 1), engine::Point(300, 218 - y), 3);
        m_ownedLabels[i] =
            CCLabelTTFAutoResize::create(CheckedFormat("%s:%d", {localized(captions[i]), m_available[i]}),
                                         engine::Size(105, 20), engine::TextAlignment::Left, kFont, 12, true);
        m_ownedLabels[i]->setColor(kBlack);
        place(content, m_ownedLabels[i], engine::Point(0, 1), engine::Point(325, 243 - y), 1);
    }

    // An attack starts with the sliders at 0. A garrison gets a second pass that moves them to the
    // troops already placed.
    if (m_armyType != RuinArmyType_Garrison) return;
    for (int i = 0; i < kRows; ++i) {
        if (!m_sliders[i]) continue;
        // A row with nothing to offer gets its text directly and skips the garrison lookup.
        if (m_sliders[i]->getMaximum() == 0) {
            m_sliders[i]->setValue(0);
            m_countLabels[i]->setString("0/0");
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(i);
        const int placed = at < m_garrisonList.size() ? m_garrisonList[at].count : 0;
        m_sliders[i]->setValue(placed);
        // With 200 placed and 300 at home the row opens as "200/500". The pick is not written
        // here, as initData has already set it to the same 200.
        m_countLabels[i]->setString(CheckedFormat("%d/%d", {placed, IntegerPart(m_sliders[i]->getMaximum())}));
    }
}

void RuinSetForceView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void RuinSetForceView::registerWithTouchDispatcher() {
    // The last argument makes the delegate swallow touches; as ccTouchBegan accepts each one,
    // nothing behind the dialog at a later priority reacts while it is open.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Gives -1 for a null sender, an object that is not a node, or a tag outside 0 to 4. Callers must
// test for it before using the result as an array index.
int RuinSetForceView::rowOf(engine::Object* sender) const {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node && validRow(node->getTag()) ? node->getTag() : -1;
}

int RuinSetForceView::wholeValue(int row) const {
    return m_sliders[row] ? IntegerPart(m_sliders[row]->getValue()) : 0;
}

// Adds the recorded picks rather than the slider values, so it reflects a slider change only after
// showRow has run for that row. The 64-bit sum is held to the int range.
int RuinSetForceView::pickedSum() const {
    long long sum = 0;
    for (int i = 0; i < kRows; ++i)
        sum += m_picked[i];
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

// Only the given row is changed, and only downward. With a maximum of 1000 and 300 and 250 in
// other rows, 450 is left: a slider at 600 goes back to 450, one at 400 stays. It must run before
// showRow, which records whatever the slider then holds.
void RuinSetForceView::allow(int row) {
    long long left = m_maxDispatch;
    for (int i = 0; i < kRows; ++i)
        if (i != row) left -= wholeValue(i);
    if (m_sliders[row] && m_sliders[row]->getValue() > static_cast<double>(left))
        m_sliders[row]->setValue(static_cast<double>(left));
}

void RuinSetForceView::showRow(int row, bool minus) {
    CCSlider* slider = m_sliders[row];
    if (!slider) return;
    const int value = wholeValue(row);
    m_countLabels[row]->setString(CheckedFormat("%d/%d", {value, m_available[row]}));
    // Red marks a row that is used up: its slider stands at the end of its range.
    m_countLabels[row]->setColor(slider->getValue() == slider->getMaximum() ? kRed : kBlack);
    long long sum = 0;
    for (int i = 0; i < kRows; ++i)
        sum += wholeValue(i);
    // The sum is taken over the sliders, including the row just changed. At a maximum of 1000,
    // rows of 600 and 400 turn the line red and 600 and 399 leave it black.
    m_maxLabel->setColor(!minus && sum == m_maxDispatch ? kRed : kBlack);
    // This is the value the confirm buttons count and an attack sends, so a change to a slider
    // that does not end here has no effect on the dispatch.
    m_picked[row] = value;
}

void RuinSetForceView::minusButtonCallBack(engine::Object* sender) {
    const int row = rowOf(sender);
    if (row < 0 || !m_sliders[row]) return;
    playWAV(kClick);
    // Emptying a row can only lower the total, so allow is not needed here.
    m_sliders[row]->setValue(m_sliders[row]->getMinimum());
    showRow(row, true);
}

void RuinSetForceView::plusButtonCallBack(engine::Object* sender) {
    const int row = rowOf(sender);
    if (row < 0 || !m_sliders[row]) return;
    playWAV(kClick);
    // The slider first goes to the row's full stock and allow then cuts it back. With 800
    // available and 450 left by the other rows, it ends at 450.
    m_sliders[row]->setValue(m_sliders[row]->getMaximum());
    allow(row);
    showRow(row, false);
}

void RuinSetForceView::sliderTouchedCallBack(engine::Object* sender) {
    const int row = rowOf(sender);
    if (row < 0 || !m_sliders[row]) return;
    // The slider may have been dragged past what is left, so it is pulled back before the label
    // and the pick are taken from it.
    allow(row);
    showRow(row, false);
}

void RuinSetForceView::pressBTNOccupation(engine::Object*) {
    playWAV(kClick);
    std::vector<Single> army;
    // One entry per class goes in, in row order, even when its pick is 0; the list has five
    // entries each time.
    for (int i = 0; i < kRows; ++i)
        army.emplace_back(kFirstClass + i, m_picked[i]);
    const int sum = pickedSum();
    // Zero is tested first, so with a maximum of 0 the player is told to assign troops and no
    // attack is sent. With a maximum of 1000, a total of 999 brings the second message and 1000
    // goes out.
    if (sum == 0) {
        alert("请配兵");
    } else if (sum < m_maxDispatch) {
        alert("兵力不足,请选择最大派兵量");
    } else {
        // The dialog closes right after the request is sent and does not wait for an answer.
        RuinMapNetModule::GetSharedInstance()->CTS_AttackRuin(m_ruinInfo, army);
        removeView();
    }
}

void RuinSetForceView::pressBTNSetForce(engine::Object*) {
    playWAV(kClick);
    // There is no separate test for zero here, so with a maximum of 0 an empty pick closes the
    // dialog.
    if (pickedSum() < m_maxDispatch)
        alert("兵力未达到最大派兵数");
    else
        removeView();
}

void RuinSetForceView::removeView(engine::Object*) {
    playWAV(kClick);
    // Removal is left to the callback at the end of the animation; removing the node here would
    // cut the animation off.
    LayerExitAnimation(this, engine::callfuncSelector(&RuinSetForceView::closeButtonCallBack));
}

void RuinSetForceView::closeButtonCallBack() {
    // The parent's reference goes with this call and may be the last one, so no member should be
    // used after it.
    removeFromParentAndCleanup(true);
}
