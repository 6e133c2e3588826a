/*
 * Builds the climb screen's whole node tree once, then keeps it in step with the tower's data by
 * rewriting the nodes held in member pointers. The reset methods read the tower instance afresh
 * and take nothing from the server themselves, so the tower has to be updated before they are
 * called, and initView has to have run. Button handlers go the other way: they send commands
 * through the net modules and leave the results to later resets. The cool-down timer writes its
 * remaining seconds back to the tower, so both sides hold the same value. Giving up, the close
 * button and a won top floor all end in closeButtonCallBack.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"

#include <algorithm>

#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/String.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/SharedLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

ChallengeActionLayer* g_instance = nullptr; // holds one reference

// The five troop classes have consecutive ids, so column i stands for kFirstClass + i: column 0 is
// 5102 and column 4 is 5106.
constexpr int kFirstClass = 5102;
constexpr int kEntryItem = 26012;
constexpr int kTopFloor = 50;
const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kYellow(255, 255, 0);
// Entry 0 is the heading and entry j + 1 belongs to class j. The texts are also the lookup keys
// given to localized, so changing one here changes which translation is found.
const char* const kMixCaptions[ChallengeActionLayer::kClasses + 1] = {"敌方兵力配比", "步兵:", "弓兵:",
                                                                       "骑兵:",       "战车:", "器械:"};
// The content is 180 high but its scroll view is 80 high, so the rest is reached by scrolling.
// Rows are placed downwards from kContainerHeight, and a new row needs this height to grow with
// it.
constexpr float kContainerWidth = 266;
constexpr float kContainerHeight = 180;

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

ChallengeDataModule* tower() { return ChallengeDataModule::GetsharedInstance(); }

// Makes a label of fixed height 20 in the screen's text colour. It has no position or parent yet;
// the caller sets both.
CCLabelTTFAutoResize* label(const std::string& text, float width, float size, engine::TextAlignment align) {
    CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(text, engine::Size(width, 20), align, kFont, size);
    made->setColor(kTextColour);
    return made;
}

CCMenuItemButton* titled(const char* key, engine::Object* target, engine::SEL_Menu handler) {
    return CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png",
                                                   localized(key).c_str(), 12, target, handler, kTextColour, kFont);
}

// Counts the troops of column i that are at home. Without military data the answer is 0, so the
// screen can still be built.
int homeCount(int i) {
    const CCMilitaryAffairsManager* troops = GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
    return troops ? troops->GetArmsCountByClass(kFirstClass + i, ArmsType_Home) : 0;
}

// Swaps the picture only when the cache knows the frame name. For an unknown name the sprite keeps
// the picture it has, so no null frame reaches setDisplayFrame.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
}

} // namespace

// ---- the singleton ----

ChallengeActionLayer* ChallengeActionLayer::GetsharedInstance() { return sharedLayer(g_instance); }

ChallengeActionLayer* ChallengeActionLayer::GetInstance() { return g_instance; }

void ChallengeActionLayer::DestroyInstance() { destroySharedLayer(g_instance); }

// The auto hint is the one node this class retains itself, so it is the one released here. The
// other node pointers are borrowed from the scene tree.
ChallengeActionLayer::~ChallengeActionLayer() {
    if (m_autoHint) m_autoHint->release();
}

// initData has to come first, because initView draws the bars, the boxes and the mix from the
// values it loads.
bool ChallengeActionLayer::init() {
    if (!engine::Layer::init()) return false;
    initData();
    initView();
    // initView calls resetAutoBtnState, which logs itself. Clearing here keeps that build step out
    // of the list of requested refreshes.
    m_calls.clear(); // the refreshes asked of it from now on
    return true;
}

void ChallengeActionLayer::initData() {
    m_current = tower()->GetCurChallFloor();
    // A tower without a record reports less than 1, and is shown as floor 1. resetSliderData
    // applies the same lower bound.
    m_record = std::max<int>(1, tower()->GetCurMaxFloor());
    // The mix is one comma-separated string with a percentage for each class. For example
    // "40,30,10,10,10" puts "40" into m_mix[0] and "10" into m_mix[4]. Pieces past the fifth are
    // ignored, and a shorter string leaves the remaining entries as they were.
    const std::vector<std::string> pieces = SplitString(LocalDataManage::GetIntance()->GetChallMonPerFloor(m_current), ',');
    for (std::size_t j = 0; j < pieces.size() && j < kClasses; ++j) m_mix[j] = pieces[j];
    m_enteredByItem = false;
    // The real cool-down is not read here; it arrives with the first resetSliderData.
    m_coolDown = 0;
    m_index = 0;
}

// Creates each node the reset methods write to later. Positions are in the screen's own 480 × 320
// space, with y growing upwards.
void ChallengeActionLayer::initView() {
    setContentSize(engine::Size(480, 320));
    // With the anchor at the middle and honoured for positioning, the window's centre becomes the
    // centre of the screen, whatever the window size.
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    const engine::Size window = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setTouchEnabled(true);
    addChild(CBackImageLayer::create(), 0);
    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("地下城"), engine::Size(80, 20),
                                                               engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setPosition(engine::Point(235, 266));
    addChild(title, 1);
    // A box that can't be made is simply left out. The boxes are decoration that no later code
    // refers to, so the rest of the screen is built all the same.
    if (DecoratedBox* frame = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/framenotice.png", 450, 231)) {
        frame->setPosition(engine::Point(15, 15));
        addChild(frame, 0);
    }
    CCLabelTTFAutoResize* army = label(localized("军队:"), 50, 12, engine::TextAlignment::Left);
    army->setPosition(engine::Point(45, 225));
    addChild(army, 1);
    for (int i = 0; i < kClasses; ++i) {
        // Columns are 80 apart, from x = 100 for class 0 to x = 420 for class 4. Each has a
        // picture with the deployed figure above the home figure on its right.
        const float x = 100 + 80 * static_cast<float>(i);
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(CheckedFormat("Battle_army_%d.png", {i}));
        picture->setScale(0.5f);
        picture->setPosition(engine::Point(x, 225));
        addChild(picture, 1);
        // Stays at "0" until resetDeployData reads the stored deployment, while the home figure
        // below is filled in at once.
        m_deployedLabel[i] = label("0", 50, 12, engine::TextAlignment::Center);
        m_deployedLabel[i]->setPosition(engine::Point(x + 30, 230));
        addChild(m_deployedLabel[i], 1);
        m_ownedLabel[i] = label(CheckedFormat("%d", {homeCount(i)}), 50, 12, engine::TextAlignment::Center);
        m_ownedLabel[i]->setPosition(engine::Point(x + 30, 215));
        addChild(m_ownedLabel[i], 1);
    }
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("headFrameLine.png");
    // Stretches the divider to 439 points whatever the width of its picture. The check avoids
    // dividing by zero for an empty picture.
    if (line->getContentSize().width > 0) line->setScaleX(439 / line->getContentSize().width);
    line->setPosition(engine::Point(240, 202));
    addChild(line, 1);

    if (DecoratedBox* back = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/dwe_back.png", 390, 30)) {
        back->setPosition(engine::Point(30, 170));
        addChild(back, 1);
    }
    m_recordBar = engine::Sprite::createWithSpriteFrameName("dwe_working.png");
    // Anchored at the left edge, both bars grow to the right from x = 32 when stretch changes
    // their scale. The current bar has the higher z, so the record shows only where it reaches
    // past the current floor.
    m_recordBar->setAnchorPoint(engine::Point(0, 0.5f));
    m_recordBar->setPosition(engine::Point(32, 185));
    addChild(m_recordBar, 2);
    m_currentBar = engine::Sprite::createWithSpriteFrameName("dwe_idle.png");
    m_currentBar->setAnchorPoint(engine::Point(0, 0.5f));
    m_currentBar->setPosition(engine::Point(32, 185));
    addChild(m_currentBar, 3);
    for (engine::Sprite* bar : {m_recordBar, m_currentBar})
        if (bar->getContentSize().height > 0) bar->setScaleY(25 / bar->getContentSize().height);
    // One floor takes about 7.7 points, so floor 50 gives a bar of 385 points, which fits the
    // 390-wide backing.
    stretch(m_recordBar, static_cast<float>(m_record) * 7.7f);
    stretch(m_currentBar, static_cast<float>(m_current) * 7.68f);
    m_currentBox = promptBoxLayer(0, CheckedFormat(localized("当前%d层"), {m_current}));
    // The box follows the end of its bar. For floor 10 it stands at x = 10 × 7.8 + 30 = 108, and
    // the bar starting at 32 ends near 109. schallengeFloorDisplayUpdate repeats these offsets, so
    // both places must change together.
    m_currentBox->setPosition(engine::Point(static_cast<float>(m_current) * 7.8f + 30, 162));
    addChild(m_currentBox, 4);
    m_recordBox = promptBoxLayer(1, CheckedFormat(localized("最高第%d层"), {m_record}));
    m_recordBox->setPosition(engine::Point(static_cast<float>(m_record) * 7.8f + 31, 210));
    addChild(m_recordBox, 4);

    m_coolLabel = label(localized("冷却时间:"), 150, 12, engine::TextAlignment::Left);
    m_coolLabel->setColor(kGreen);
    m_coolLabel->setPosition(engine::Point(100, 140));
    addChild(m_coolLabel, 1);

    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&ChallengeActionLayer::removeView));
    close->setPosition(engine::Point(466, 264));
    menu->addChild(close);
    m_deploy = titled("配兵", this, engine::menuSelector(&ChallengeActionLayer::deployArmyButtonCallBack));
    m_deploy->setPosition(engine::Point(260, 140));
    m_giveUp = titled("放弃", this, engine::menuSelector(&ChallengeActionLayer::giveUpButtonCallBack));
    m_giveUp->setPosition(engine::Point(330, 140));
    m_challenge = titled("挑战", this, engine::menuSelector(&ChallengeActionLayer::challengeButtonCallBack));
    m_challenge->setPosition(engine::Point(400, 140));
    // Both page buttons share one handler, which tells them apart by comparing the sender with
    // m_pageDown.
    m_pageUp = CCMenuItemButton::itemFromFrame("page_up_1.png", "page_up_2.png", nullptr, this,
                                               engine::menuSelector(&ChallengeActionLayer::battleReportButtonCallBack));
    m_pageUp->setPosition(engine::Point(445, 80));
    m_pageDown = CCMenuItemButton::itemFromFrame(
        "page_down_1.png", "page_down_2.png", nullptr, this,
        engine::menuSelector(&ChallengeActionLayer::battleReportButtonCallBack));
    m_pageDown->setPosition(engine::Point(445, 40));
    m_auto = CCMenuItemButton::itemFromFrame("login_rmp.png", "login_rmp.png", nullptr, this,
                                             engine::menuSelector(&ChallengeActionLayer::isAutoChallengeButtonCallBack));
    m_auto->setPosition(engine::Point(40, 140));
    for (CCMenuItemButton* button : {m_deploy, m_giveUp, m_challenge, m_pageUp, m_pageDown, m_auto})
        menu->addChild(button);
    addChild(menu, 5);
    // Sets picture and scale from the tower's flag. It has to follow the creation of m_auto, which
    // it uses without a null check.
    resetAutoBtnState();
    CCLabelTTFAutoResize* autoCaption = label(localized("自动挑战"), 60, 12, engine::TextAlignment::Left);
    autoCaption->setPosition(engine::Point(80, 140));
    addChild(autoCaption, 1);

    if (DecoratedBox* header = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/BSKFrame.png", 77, 20)) {
        header->setPosition(engine::Point(170, 112));
        addChild(header, 1);
    }
    // Floor 0 and the win picture below are starting values; resetBattleData replaces them when a
    // report is shown.
    m_floorLabel = label(CheckedFormat(localized("第%d层"), {0}), 77, 12, engine::TextAlignment::Center);
    m_floorLabel->setPosition(engine::Point(208, 122));
    addChild(m_floorLabel, 2);
    m_resultPicture = engine::Sprite::createWithSpriteFrameName("Battle_Win.png");
    m_resultPicture->setPosition(engine::Point(280, 122));
    addChild(m_resultPicture, 2);

    if (DecoratedBox* mixBox = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", 144, 90)) {
        mixBox->setPosition(engine::Point(22, 22));
        addChild(mixBox, 1);
    }
    for (int line = 0; line <= kClasses; ++line) {
        m_mixLabel[line] = label("", 140, 10, engine::TextAlignment::Left);
        m_mixLabel[line]->setPosition(engine::Point(95, 102 - 13 * static_cast<float>(line)));
        addChild(m_mixLabel[line], 2);
    }
    for (int line = 0; line <= kClasses; ++line) m_mixCaption[line] = localized(kMixCaptions[line]);
    showMix();

    if (DecoratedBox* reportBox = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", 272, 90)) {
        reportBox->setPosition(engine::Point(170, 22));
        addChild(reportBox, 1);
    }
    m_container = engine::Layer::create();
    m_container->setContentSize(engine::Size(kContainerWidth, kContainerHeight));
    engine::ScrollView* scroll = engine::ScrollView::create(engine::Size(kContainerWidth, 80), m_container);
    scroll->setDirection(engine::ScrollDirection::Vertical);
    // Lower numbers are asked first. This layer claims every touch at -128, so the scroll view
    // needs -129 to receive any; the slot menu below takes the same priority for the same reason.
    scroll->setTouchPriority(kTouchPriority - 1);
    scroll->setPosition(engine::Point(173, 27));
    // The offset 80 - 180 = -100 moves the content down so that its top rows are in view at the
    // start. An offset of 0 would show the bottom.
    scroll->setContentOffset(engine::Point(0, 80 - kContainerHeight));
    addChild(scroll, 2);
    const char* const headers[4] = {"军队:", "数量:", "损失:", "获得:"};
    for (int h = 0; h < 4; ++h) {
        // The captions are 18 points apart, at y = 170, 152, 134 and 116. The class pictures,
        // fought figures and lost figures use the first three heights, so the two loops must stay
        // aligned.
        CCLabelTTFAutoResize* caption = label(localized(headers[h]), 40, 10, engine::TextAlignment::Left);
        caption->setPosition(engine::Point(22, kContainerHeight - 10 - 18 * static_cast<float>(h)));
        m_container->addChild(caption, 1);
    }
    for (int i = 0; i < kClasses; ++i) {
        const float x = 60 + 45 * static_cast<float>(i);
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(CheckedFormat("Battle_army_%d.png", {i}));
        picture->setScale(0.4f);
        picture->setPosition(engine::Point(x, kContainerHeight - 10));
        m_container->addChild(picture, 1);
        m_fightLabel[i] = label("", 45, 10, engine::TextAlignment::Center);
        m_fightLabel[i]->setPosition(engine::Point(x, kContainerHeight - 28));
        m_container->addChild(m_fightLabel[i], 1);
        m_lostLabel[i] = label("", 45, 10, engine::TextAlignment::Center);
        m_lostLabel[i]->setPosition(engine::Point(x, kContainerHeight - 46));
        m_container->addChild(m_lostLabel[i], 1);
    }
    CCMenuManage* slots = CCMenuManage::create();
    slots->setPosition(engine::Point(0, 0));
    slots->setMenuTouchPri(kTouchPriority - 1, false);
    for (int k = 0; k < kSlots; ++k) {
        // Three slots to a row and four rows. Slot 7 is column 1 of row 2, so it lies at x = 90 +
        // 68 = 158 and y = 180 - 75 - 60 = 45.
        const engine::Point at(90 + 68 * static_cast<float>(k % 3), kContainerHeight - 75 - 30 * static_cast<float>(k / 3));
        m_slotFrame[k] = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
        m_slotQuality[k] = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
        m_slotIcon[k] = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
        // The three pictures share one spot and one z, so the order they are added in stacks them:
        // frame, then quality, then icon on top. They stay hidden until a report fills the slot.
        for (engine::Sprite* part : {m_slotFrame[k], m_slotQuality[k], m_slotIcon[k]}) {
            part->setPosition(at);
            part->setVisible(false);
            m_container->addChild(part, 1);
        }
        m_slotCount[k] = label("0", 30, 10, engine::TextAlignment::Left);
        m_slotCount[k]->setPosition(engine::Point(at.x + 30, at.y));
        m_slotCount[k]->setVisible(false);
        m_container->addChild(m_slotCount[k], 2);
        m_slotButton[k] = CCMenuItemButton::itemFromFrame("goods_bg.png", "goods_bg.png", nullptr, this,
                                                          engine::menuSelector(&ChallengeActionLayer::showAlertViewCallBack));
        m_slotButton[k]->setPosition(at);
        m_slotButton[k]->setVisible(false);
        // The button serves as a touch area only. Fully transparent, it lets the icon beneath show
        // through while still taking the tap.
        m_slotButton[k]->setOpacity(0);
        slots->addChild(m_slotButton[k]);
    }
    m_container->addChild(slots, 3);

    m_itemTip = PopupItemView::create();
    m_itemTip->setPosition(engine::Point(250, 120));
    addChild(m_itemTip, 10);
    m_bubble = PopupMessageView::create();
    m_bubble->setPosition(engine::Point(250, 120));
    addChild(m_bubble, 10);
}

// The screen outlives closing, so this runs again each time it is put back into a scene, and the
// entry animation with it. Work that should happen once belongs in init.
void ChallengeActionLayer::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void ChallengeActionLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// ---- floor bar, mix and cool-down ----

void ChallengeActionLayer::stretch(engine::Sprite* bar, float width) {
    // The content size does not include the scale, so repeated calls do not add up. A picture 11
    // points wide asked to be 77 wide gets scale 7, whatever its scale was before.
    const float own = bar->getContentSize().width;
    if (own > 0) bar->setScaleX(width / own);
}

// Builds a caption box with an arrow. Kind 0 gets green text and the up arrow; any other kind gets
// yellow text and the down arrow. The caller has to position and add the returned node.
engine::Node* ChallengeActionLayer::promptBoxLayer(int kind, const std::string& text) {
    engine::Node* node = engine::Node::create();
    // Measured at 12, the size the caption is drawn in, plus 15 points of margin, so the box
    // widens with the number of digits.
    const float width = GetStringWidth(text, 0, 12) + 15;
    if (DecoratedBox* box = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/g_notice.png", width, 20)) {
        // Anchored at the top left, the box hangs down and to the right of the node's position;
        // the caption is anchored the same way, 7 points in and 2 down.
        box->setAnchorPoint(engine::Point(0, 1));
        node->addChild(box, 0);
    }
    CCLabelTTFAutoResize* caption =
        CCLabelTTFAutoResize::create(text, engine::Size(65, 15), engine::TextAlignment::Left, kFont, 12);
    caption->setColor(kind == 0 ? kGreen : kYellow);
    caption->setAnchorPoint(engine::Point(0, 1));
    caption->setPosition(engine::Point(7, -2));
    node->addChild(caption, 1);
    engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName(kind == 0 ? "vip_up.png" : "vip_down.png");
    arrow->setPosition(engine::Point(5, -25));
    node->addChild(arrow, 1);
    return node;
}

void ChallengeActionLayer::schallengeFloorDisplayUpdate(int current, int record) {
    // The bars are only rescaled, but the boxes are built anew, because their width depends on the
    // text. The two numbers are not stored in m_current and m_record, which serve the first build.
    stretch(m_currentBar, static_cast<float>(current) * 7.7f);
    stretch(m_recordBar, static_cast<float>(record) * 7.7f);
    // Removal drops the scene's reference, so the old box must not be used after this. Both
    // pointers are given new boxes before the method ends.
    if (m_currentBox) m_currentBox->removeFromParentAndCleanup(true);
    if (m_recordBox) m_recordBox->removeFromParentAndCleanup(true);
    m_currentBox = promptBoxLayer(0, CheckedFormat(localized("当前%d层"), {current}));
    m_currentBox->setPosition(engine::Point(static_cast<float>(current) * 7.8f + 30, 162));
    addChild(m_currentBox, 4);
    m_recordBox = promptBoxLayer(1, CheckedFormat(localized("最高第%d层"), {record}));
    m_recordBox->setPosition(engine::Point(static_cast<float>(record) * 7.8f + 31, 210));
    addChild(m_recordBox, 4);
}

void ChallengeActionLayer::showMix() {
    m_mixLabel[0]->setString(m_mixCaption[0]);
    // A class without a percentage keeps the line it already shows, unless that line is still
    // blank, in which case the caption and a percent sign are written. With m_mix[0] as "40" the
    // first class line reads its caption followed by "40%".
    for (int j = 0; j < kClasses; ++j)
        if (!m_mix[j].empty() || m_mixLabel[j + 1]->getString().empty())
            m_mixLabel[j + 1]->setString(CheckedFormat("%s%s%%", {m_mixCaption[j + 1], m_mix[j]}));
}

// Covers deploying and beginning only. Giving up, the auto switch and the report pages stay usable
// during a cool-down.
void ChallengeActionLayer::setBattleButtonsEnabled(bool enabled) {
    m_deploy->setIsEnabled(enabled);
    m_challenge->setIsEnabled(enabled);
}

void ChallengeActionLayer::resetSliderData() {
    m_calls.push_back("resetSliderData");
    // The captions are looked up again before showMix joins them to the figures, so text that
    // localized now returns differently is picked up.
    for (int line = 0; line <= kClasses; ++line) m_mixCaption[line] = localized(kMixCaptions[line]);
    const int record = std::max<int>(1, tower()->GetCurMaxFloor());
    const int current = tower()->GetCurChallFloor();
    schallengeFloorDisplayUpdate(current, record);
    const std::vector<std::string> pieces = SplitString(LocalDataManage::GetIntance()->GetChallMonPerFloor(current), ',');
    for (std::size_t j = 0; j < pieces.size() && j < kClasses; ++j) m_mix[j] = pieces[j];
    showMix();
    // Remaining seconds as the tower holds them. During a running countdown this is the value
    // refreshTime last stored, so a refresh continues the count instead of restarting it.
    m_coolDown = tower()->GetLastTime();
    if (m_coolDown < 1) {
        m_coolLabel->setString(localized("冷却时间:") + ConvertSecondToTime(0));
        setBattleButtonsEnabled(true);
    } else {
        // Asked of the scheduler: a scene change clears the screen's timers while the screen itself lives on.
        const engine::SEL_Schedule tick = engine::scheduleSelector(&ChallengeActionLayer::refreshTime);
        // The interval must stay at one second, because refreshTime takes exactly one off per
        // call. The check keeps a refresh from scheduling a timer that is already running.
        if (!isScheduled(tick)) schedule(tick, 1.0f);
        setBattleButtonsEnabled(false);
    }
}

// Counts down one second per tick. From 2, the first tick shows 1, the second shows 0 with the
// buttons still off, and the third finds nothing left and turns them on.
void ChallengeActionLayer::refreshTime(float) {
    if (m_coolDown < 1) {
        m_coolLabel->setString(localized("冷却时间:") + ConvertSecondToTime(0));
        tower()->SetLastTime(0);
        setBattleButtonsEnabled(true);
        return;
    }
    --m_coolDown;
    // Stored on each tick, so the tower's value stays current for the next resetSliderData.
    tower()->SetLastTime(m_coolDown);
    m_coolLabel->setString(localized("冷却时间:") + ConvertSecondToTime(m_coolDown));
    setBattleButtonsEnabled(false);
}

// ---- troops, switch and reports ----

void ChallengeActionLayer::resetDeployData() {
    m_calls.push_back("resetDeployData");
    const std::vector<Single>& deployed = tower()->GetDeployArmy();
    for (int i = 0; i < kClasses; ++i) {
        // Entries are matched by position, not by id: entry i is class i. A class beyond the end
        // of the stored list is shown as 0, which also covers an empty deployment.
        const int count = static_cast<std::size_t>(i) < deployed.size() ? deployed[static_cast<std::size_t>(i)].count : 0;
        m_deployedLabel[i]->setString(CheckedFormat("%d", {count}));
        m_ownedLabel[i]->setString(CheckedFormat("%d", {homeCount(i)}));
    }
}

void ChallengeActionLayer::resetAutoBtnState() {
    m_calls.push_back("resetAutoBtnState");
    const bool on = tower()->GetAutoChallenge();
    const char* picture = on ? "login_rmp2.png" : "login_rmp.png";
    // The same picture is used for the normal and the pressed state, so a press does not flash the
    // opposite state. The two pictures need different scales, set below.
    m_auto->setNormalSpriteImage(picture);
    m_auto->setSelectedSpriteImage(picture);
    m_auto->setScale(on ? 1.45f : 1.05f);
}

void ChallengeActionLayer::resetBattleData(int index) {
    m_calls.push_back("resetBattleData(" + std::to_string(index) + ")");
    // Remembered as the starting point for paging. The index is not checked here;
    // battleReportButtonCallBack brings it into range before calling.
    m_index = index;
    CChallengeResultData report;
    tower()->GetResultDataWithIndex(index, report);
    const std::vector<Single>& fought = report.GetFightArmy();
    const std::vector<Single>& lost = report.GetLoseArmy();
    for (std::size_t i = 0; i < fought.size() && i < static_cast<std::size_t>(kClasses); ++i) {
        m_fightLabel[i]->setString(CheckedFormat("%d", {fought[i].count}));
        // The list of losses may be shorter than the list of troops that fought, so its length is
        // checked separately.
        if (i < lost.size()) m_lostLabel[i]->setString(CheckedFormat("%d", {lost[i].count}));
    }
    // Reports differ in their number of rewards, so all slots are emptied first. Otherwise a
    // report with two rewards would still show the third one of the report before it.
    for (int k = 0; k < kSlots; ++k) {
        for (engine::Node* part : {static_cast<engine::Node*>(m_slotFrame[k]), static_cast<engine::Node*>(m_slotIcon[k]),
                                   static_cast<engine::Node*>(m_slotQuality[k]), static_cast<engine::Node*>(m_slotCount[k]),
                                   static_cast<engine::Node*>(m_slotButton[k])})
            part->setVisible(false);
        m_slotButton[k]->setIsEnabled(false);
        // 0 marks an empty slot, and showAlertViewCallBack opens nothing for it.
        m_slotId[k] = 0;
    }
    const std::vector<Single>& rewards = report.GetReword();
    // Rewards past the twelfth have no slot and are not shown.
    for (std::size_t k = 0; k < rewards.size() && k < static_cast<std::size_t>(kSlots); ++k) {
        const int id = rewards[k].id;
        m_slotFrame[k]->setVisible(true);
        m_slotCount[k]->setVisible(true);
        m_slotIcon[k]->setVisible(true);
        m_slotButton[k]->setVisible(true);
        m_slotButton[k]->setIsEnabled(true);
        m_slotId[k] = id;
        m_slotCount[k]->setString(CheckedFormat("%d", {rewards[k].count}));
        // The last branch below shrinks the icon to 0.4. Slots are reused, so the scale has to
        // return to 1 before the kind of reward is decided.
        m_slotIcon[k]->setScale(1);
        // Ids 6000 to 9999 are the ones with a quality background behind the icon.
        // showAlertViewCallBack uses the same range to choose the item tooltip, so the two must
        // agree.
        if (id >= 6000 && id <= 9999) {
            showFrame(m_slotQuality[k], GetGoodsBGImg(id));
            m_slotQuality[k]->setVisible(true);
            showFrame(m_slotIcon[k], GetGoodsImg(id));
        } else if (id == 5303) {
            showFrame(m_slotIcon[k], "exp_img.png");
        } else {
            // The remaining pictures are named after the id: 26012 looks for "26012.png" and falls
            // back to "26012.jpg" when the cache has no such frame.
            const std::string png = CheckedFormat("%d.png", {id});
            const bool hasPng = engine::SpriteFrameCache::shared()->spriteFrameByName(png) != nullptr;
            showFrame(m_slotIcon[k], hasPng ? png : CheckedFormat("%d.jpg", {id}));
            m_slotIcon[k]->setScale(0.4f);
        }
    }
    showFrame(m_resultPicture, report.GetResult() ? "Battle_Win.png" : "Battle_Lose.png");
    m_floorLabel->setString(CheckedFormat(localized("第%d层"), {static_cast<int>(report.GetLevel())}));
    // At the tower's last floor the whole result list is searched, not just the report on show.
    // One won report for floor 50 turns deploying and beginning off; a lost one does not.
    if (tower()->GetCurChallFloor() == tower()->GetMaxChallCount()) {
        const std::vector<CChallengeResultData>& results = tower()->GetChallResultDataList();
        const bool topWon = std::any_of(results.begin(), results.end(), [](const CChallengeResultData& r) {
            return r.GetResult() && r.GetLevel() == kTopFloor;
        });
        if (topWon) setBattleButtonsEnabled(false);
    }
}

// ---- buttons ----

void ChallengeActionLayer::deployArmyButtonCallBack(engine::Object*) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // The tag shows whether the deploy screen is already open, so a second tap does not stack
    // another on top.
    if (!screens->GetUILayerByTag(kTagDeployArmyLayer))
        screens->AddLayerAbove(this, DeployArmyLayer::create(), 2, kTagDeployArmyLayer);
}

void ChallengeActionLayer::giveUpButtonCallBack(engine::Object*) {
    playWAV(kClick);
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized("是否放弃本轮的挑战?").c_str(), AlertTypeConfirmCancel);
    // Nothing is sent yet. The climb is given up only if the alert calls back sureGiveupAction.
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&ChallengeActionLayer::sureGiveupAction),
                                       engine::callfuncOSelector(&ChallengeActionLayer::cannelGiveupAction));
}

void ChallengeActionLayer::sureGiveupAction(engine::Object*) {
    ChallengeNetModule* module = ChallengeNetModule::GetsharedInstance();
    // IntoDealNetCommand goes ahead of each challenge command this screen sends; a new command
    // should keep that order.
    module->IntoDealNetCommand();
    module->CTS_GiveupCurChallenge(0);
    // Closes at once, without the exit animation and without waiting for the answer, so the answer
    // may arrive when the screen is out of the scene.
    closeButtonCallBack(nullptr);
}

// The alert takes a handler for both choices. Cancelling has nothing to undo, because nothing was
// changed or sent.
void ChallengeActionLayer::cannelGiveupAction(engine::Object*) {}

void ChallengeActionLayer::challengeButtonCallBack(engine::Object*) {
    playWAV(kClick);
    const std::vector<Single>& deployed = tower()->GetDeployArmy();
    // One non-zero count is enough: 0, 0, 3, 0, 0 may begin. An empty list and a list of zeros
    // both lead to the request to deploy troops.
    const bool any = std::any_of(deployed.begin(), deployed.end(), [](const Single& s) { return s.count != 0; });
    if (!any) {
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized("请配置部队!").c_str(), AlertTypeConfirm);
        return;
    }
    // Turned off before the command goes out, so a second tap cannot send a second begin while the
    // first is under way.
    setBattleButtonsEnabled(false);
    ChallengeNetModule* module = ChallengeNetModule::GetsharedInstance();
    module->IntoDealNetCommand();
    module->CTS_BeginChallenge(0);
    if (m_enteredByItem) {
        // Cleared as the item is spent, so one entry by item uses one item and later floors of the
        // climb use none.
        m_enteredByItem = false;
        StorageNetModule::GetsharedInstance()->CTS_UseProperty(kEntryItem);
    }
}

void ChallengeActionLayer::isAutoChallengeButtonCallBack(engine::Object*) {
    // The flag is flipped locally first, because resetAutoBtnState draws from it. The switch
    // therefore changes at once, before the command is sent.
    tower()->SetAutoChallenge(!tower()->GetAutoChallenge());
    resetAutoBtnState();
    // Made on the first tap and reused. The extra reference keeps it alive while it has no parent,
    // and the parent check below prevents adding it twice.
    if (!m_autoHint) {
        m_autoHint = PopupMessageView::create();
        m_autoHint->retain();
    }
    if (!m_autoHint->getParent()) addChild(m_autoHint, 5);
    m_autoHint->setLongMessage(localized("注:失败时会自动停止,若部队补充不足配置的部队时会自动停止."));
    m_autoHint->setLocation(engine::Point(300, m_auto->getPosition().y + 25));
    m_autoHint->showAlertView();
    ChallengeNetModule* module = ChallengeNetModule::GetsharedInstance();
    module->IntoDealNetCommand();
    module->CTS_SetAutoChallenge(0);
}

void ChallengeActionLayer::battleReportButtonCallBack(engine::Object* sender) {
    playWAV(kClick);
    // Paging wraps around at both ends. With three reports, page down from 0 goes to 2, and page
    // up from 2 goes to 0.
    const int n = static_cast<int>(tower()->GetChallResultDataList().size());
    int index = m_index;
    if (sender == m_pageDown) {
        index -= 1;
        if (index < 0) index = n - 1;
    } else {
        index += 1;
        if (index >= n) index = 0;
    }
    // With no reports, page down computes -1, and this raises it to 0; page up already arrives at
    // 0.
    resetBattleData(std::max(0, index));
}

void ChallengeActionLayer::showAlertViewCallBack(engine::Object* sender) {
    for (int k = 0; k < kSlots; ++k) {
        // The button itself identifies the slot, and m_slotId then tells which reward it holds at
        // the moment.
        if (sender != m_slotButton[k]) continue;
        const int id = m_slotId[k];
        if (id >= 6000 && id <= 9999) {
            m_itemTip->setItemID(id);
            m_itemTip->showAlertView();
        } else if (id >= 20000 && id <= 30000) {
            // Starts empty, so a missing entry or description gives an empty bubble and no null
            // string is read.
            std::string text;
            if (engine::Dictionary* entry = LocalDataManage::GetIntance()->GetProLocalDescribe(id))
                if (const engine::String* describe = entry->valueForKey("Describe")) text = describe->getCString();
            m_bubble->setLongMessage(text);
            m_bubble->showAlertView();
        } else if (id != 0) {
            // Any other non-zero id gets its description as a property; 5303, for instance, falls
            // outside both ranges and ends up here.
            m_bubble->setLongMessage(LocalDataManage::GetIntance()->GetPropertyDescribe(id));
            m_bubble->showAlertView();
        }
        return;
    }
}

// ---- closing ----

void ChallengeActionLayer::removeView(engine::Object*) {
    playWAV(kClick);
    // The real closing waits for the animation to finish. Its callback passes no sender, so
    // closeByExit stands between it and closeButtonCallBack.
    LayerExitAnimation(this, engine::callfuncSelector(&ChallengeActionLayer::closeByExit));
}

void ChallengeActionLayer::closeButtonCallBack(engine::Object*) {
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    // Stops the countdown for the closed screen. The next resetSliderData finds no timer and
    // schedules one if time is left.
    unschedule(engine::scheduleSelector(&ChallengeActionLayer::refreshTime));
    // Takes the screen out of the scene but does not delete it, since the singleton's own
    // reference remains. The members keep their values for the next showing.
    GeneralLayerManager::getInstance()->closeLayer(this, true);
    // A deployment lasts for one opening of the screen, whichever way it is closed; the figures on
    // the labels change at the next resetDeployData.
    tower()->ClearDeployArmy();
}

void ChallengeActionLayer::openCongraView() {
    // No delegate is set on this alert, so the screen closes right away and does not wait for the
    // player to confirm.
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized("恭喜您，挑战最高层成功!").c_str(), AlertTypeConfirm);
    closeButtonCallBack(nullptr);
}
