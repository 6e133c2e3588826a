/*
 * Runs the wheel window: a ring of prize slots around a centre slot, with a detail panel and
 * buttons to spin, refresh and buy keys. The window registers as the data manager's delegate and
 * asks for the list; showRewardList then fills the ring and clears the panel. After a spin is
 * requested, showReward works out the number of light steps and myAnimation repeats itself until
 * the light rests on the prize. m_isRunning and the shared flag m_RouletteRewardDataIsNull hold
 * back spins and refreshes while the wheel turns or no list is held.
 */
#include "GameFramework/GameLayer/GameMainLayer/RouletteRewardLayer/RouletteRewardView.h"

#include <limits>
#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/RouletteRewardNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/RouletteRewardLayer/RewardView.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Color3B;
using engine::Point;
using engine::Size;
using engine::TextAlignment;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
constexpr int kTouchPriority = -128;
constexpr int kPopupZ = 99;
// The kind SplitGoodID reports for equipment, which showPrizeDetails gives property rows instead
// of a plain description.
constexpr int kEquipmentKind = 4;
// Seconds between two steps of the running light.
constexpr float kStep = 0.1f;
// Seconds the whole ring stays lit when a refreshed list arrives.
constexpr float kLightAll = 0.5f;
const Color3B kBlack(0, 0, 0);
const Color3B kWhite(255, 255, 255);
const Color3B kRed(255, 0, 0);
const Color3B kGreen(0, 255, 0);
const Color3B kYellow(255, 255, 0);
const Color3B kPale(204, 205, 153);

// The keys are the Chinese texts themselves, so changing a literal in this window also changes
// which entry is looked up.
const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// The parent owns the label once it is added; the pointer returned is only borrowed and is good as
// long as the label stays a child.
CCLabelTTFAutoResize* label(engine::Node* parent, const std::string& text, const Size& box, TextAlignment align,
                            float size, bool shrinks, const Point& anchor, const Point& position, int z) {
    CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(text, box, align, kFont, size, shrinks);
    made->setAnchorPoint(anchor);
    made->setPosition(position);
    parent->addChild(made, z);
    return made;
}

const Point kCentre(0.5f, 0.5f);
const Point kLeftMiddle(0.0f, 0.5f);
const Point kBottomMiddle(0.5f, 0.0f);

// Ring position of slot i: clockwise from the top left, cells of 44 from the corner (48, 45).
Point ringPosition(int i) {
    // The corners belong to slots 0, 4, 8 and 12: slot 4 lands on (224, 221), slot 8 on (224, 45)
    // and slot 12 on (48, 45). Slot 15 ends at (48, 177), one cell below slot 0, which closes the
    // ring.
    if (i < 4) return Point(48.0f + 44.0f * i, 221.0f);
    if (i < 8) return Point(224.0f, 45.0f + 44.0f * (8 - i));
    if (i < 12) return Point(48.0f + 44.0f * (12 - i), 45.0f);
    return Point(48.0f, 45.0f + 44.0f * (i - 12));
}

bool isMoney(int goodsId) {
    return goodsId == 0 || goodsId == 1 || goodsId == 6;
}

RouletteRewardDataManage* wheel() {
    return RouletteRewardDataManage::GetInstance();
}

// Without storage data the count is 0, so the player is treated as having no keys.
int keysOfFate() {
    CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    return storage ? storage->GetGoodCount(RouletteRewardView::kKeyOfFate) : 0;
}

} // namespace

// The timer and the actions call back into this window, so they are stopped first. The release
// matches the retain in initLeftView. The delegate is cleared only if it is still this window, so
// that a window registered later keeps its place.
RouletteRewardView::~RouletteRewardView() {
    unscheduleAllSelectors();
    stopAllActions();
    if (m_rewardViews) m_rewardViews->release();
    if (RouletteRewardDataManage::m_delegate == this) RouletteRewardDataManage::m_delegate = nullptr;
}

bool RouletteRewardView::init() {
    if (!engine::Layer::init()) return false;
    // Registered before the request goes out, so the answer has a window to go to.
    RouletteRewardDataManage::m_delegate = this;
    // Has to be set before initView, which already writes the key count through keyCountText.
    m_keyCountFormat = localized("当前命运之匙总数:%d");
    wheel()->sendCTS(1);
    setContentSize(Size(480, 320));
    setAnchorPoint(kCentre);
    // A layer ignores its anchor by default and would be placed by its lower left corner; with
    // this off, the position below is the window's centre.
    ignoreAnchorPointForPosition(false);
    const Size window = engine::Director::shared()->getWinSize();
    setPosition(Point(window.width / 2, window.height / 2));
    setTouchEnabled(true);
    initView();
    // A list already held is drawn at once instead of waiting for the answer to the request above.
    if (!RouletteRewardDataManage::m_RouletteRewardDataIsNull) showRewardList();
    return true;
}

void RouletteRewardView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void RouletteRewardView::registerWithTouchDispatcher() {
    // The last argument makes the window swallow the touches it claims, so they do not reach
    // targets behind it.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// With no list held, a touch serves to ask for it again and is left unclaimed.
bool RouletteRewardView::ccTouchBegan(engine::Touch*, engine::Event*) {
    if (RouletteRewardDataManage::m_RouletteRewardDataIsNull) {
        wheel()->sendCTS(1);
        return false;
    }
    return true;
}

void RouletteRewardView::initView() {
    addChild(CBackImageLayer::create(), 0);
    CCLabelTTFAutoResize* title = label(this, localized("命运之轮"), Size(80, 20), TextAlignment::Center, 14, true,
                                        kCentre, Point(235, 266), 1);
    title->setColor(kPale);

    m_closeItem = CCMenuItemButton::itemFromFrameAndTitle("close.png", "close2.png", nullptr, nullptr, 12, this,
                                                          engine::menuSelector(&RouletteRewardView::disappear),
                                                          kWhite, kFont);
    m_closeItem->setPosition(Point(466, 264));
    m_refreshItem = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("刷新"), 12, this,
        engine::menuSelector(&RouletteRewardView::pressBTNRefresh), kPale, kFont);
    m_refreshItem->setPosition(Point(420, 55));
    m_startItem = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("抽奖"), 12, this,
        engine::menuSelector(&RouletteRewardView::pressBTNStartReward), kPale, kFont);
    m_startItem->setPosition(Point(290, 55));
    m_buyKeyItem = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                   engine::menuSelector(&RouletteRewardView::pressBTNBuyKey));
    m_buyKeyItem->setScale(0.75f);
    m_buyKeyItem->setPosition(Point(442, 33));
    engine::Menu* menu = engine::Menu::create(m_closeItem, m_refreshItem, m_startItem, m_buyKeyItem, nullptr);
    menu->setPosition(Point(0, 0));
    addChild(menu, 5);

    initRightView();
    initLeftView();
}

void RouletteRewardView::initRightView() {
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create("Image_General/stretchImage/shurukuang2.png");
    frame->setPreferredSize(Size(200, 125));
    frame->setPosition(Point(353, 157));
    addChild(frame, 0);
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("Red_Bar.png");
    bar->setScale(0.7f);
    bar->setPosition(Point(353, 230));
    addChild(bar, 0);
    m_detailView = RewardView::create();
    m_detailView->m_owner = this;
    m_detailView->setContentSize(Size(44, 44));
    m_detailView->setAnchorPoint(kCentre);
    m_detailView->ignoreAnchorPointForPosition(false);
    m_detailView->setPosition(Point(353, 185));
    m_detailView->initView();
    // This must follow initView, which turns clicking on. A touch can still light this slot's
    // mark, but it does not reload the panel.
    m_detailView->setEnabledClick(false);
    m_detailView->setVisible(false);
    addChild(m_detailView, 0);
    m_keyCountLabel =
        label(this, "", Size(130, 20), TextAlignment::Left, 10, true, kCentre, Point(353, 33), 5);
    m_keyCountLabel->setColor(kGreen);
    // Needs m_keyCountLabel, which was made just above; the text is refreshed later by the timer
    // and after a spin.
    keyCountText();
    initLabels();
}

void RouletteRewardView::initLabels() {
    m_nameLabel = label(this, "", Size(150, 14), TextAlignment::Center, 9, false, kBottomMiddle, Point(353, 145), 0);
    // The height of 0 leaves the text free to grow; anchored at its bottom edge, it grows upwards
    // from y 114 over the area of the property rows. That is why the description and the rows are
    // not shown together.
    m_descriptionLabel =
        label(this, "", Size(170, 0), TextAlignment::Center, 9, false, kBottomMiddle, Point(353, 114), 0);
    m_descriptionLabel->setColor(kPale);
    m_equipDescriptionLabel =
        label(this, "", Size(150, 14), TextAlignment::Center, 9, false, kCentre, Point(353, 142), 0);
    m_equipDescriptionLabel->setColor(kRed);
    // The order matters: setEquipProperty fills m_values by the same index. The positions run
    // clockwise, so the third caption is at the lower right and the fourth at the lower left.
    const char* captions[4] = {"攻击", "防御", "体力", "智力"};
    const Point captionAt[4] = {Point(270, 122), Point(360, 122), Point(360, 107), Point(270, 107)};
    for (int i = 0; i < 4; ++i) {
        m_captions[i] =
            label(this, localized(captions[i]), Size(50, 14), TextAlignment::Center, 11, false, kLeftMiddle,
                  captionAt[i], 0);
        m_captions[i]->setColor(kWhite);
        // Each value starts 45 to the right of its caption, for example at (315, 122) for the
        // first one.
        m_values[i] = label(this, "", Size(50, 14), TextAlignment::Left, 11, false, kLeftMiddle,
                            Point(captionAt[i].x + 45, captionAt[i].y), 0);
        m_values[i]->setColor(kGreen);
    }
    hideEquipProperty();
    m_wonCaption = label(this, localized("您受到命运之神的眷顾,获得了"), Size(150, 14), TextAlignment::Center, 12,
                         false, kCentre, Point(353, 85), 1);
    m_wonCaption->setColor(kBlack);
    m_wonName = label(this, "", Size(150, 14), TextAlignment::Center, 12, false, kCentre, Point(353, 71), 1);
    hideRightDown();
}

void RouletteRewardView::initLeftView() {
    // The flag keeps the timer from being scheduled twice. The first tick comes in a later frame,
    // when the labels it writes, made further down, exist.
    if (!m_isScheduled) {
        schedule(engine::scheduleSelector(&RouletteRewardView::updataTime), 1.0f);
        m_isScheduled = true;
    }
    m_rewardCount = kRingSize;
    m_runIndex = 0;
    m_rewardViews = engine::Array::create();
    // The array comes without a lasting reference, so the window keeps its own until the
    // destructor releases it.
    m_rewardViews->retain();
    for (int i = 0; i < kRingSize; ++i) {
        RewardView* slot = RewardView::create();
        slot->m_owner = this;
        slot->setContentSize(Size(44, 44));
        slot->setScale(0.9f);
        slot->setAnchorPoint(kCentre);
        slot->ignoreAnchorPointForPosition(false);
        // The index is at once the place on the ring, the position in the prize list and the step
        // of the running light, so slots must be added in this order.
        slot->setPosition(ringPosition(i));
        slot->initView();
        m_rewardViews->addObject(slot);
        addChild(slot, 0);
    }
    m_centerView = RewardView::create();
    m_centerView->m_owner = this;
    m_centerView->setContentSize(Size(44, 44));
    m_centerView->setScale(1.3f);
    m_centerView->setAnchorPoint(kCentre);
    m_centerView->ignoreAnchorPointForPosition(false);
    m_centerView->setPosition(Point(136, 133));
    m_centerView->initView();
    m_centerView->setEnabledClick(false);
    addChild(m_centerView, 0);

    m_keysNeededLabel = label(this, localized("需要命运之匙:"), Size(100, 14), TextAlignment::Center, 9, false,
                              kCentre, Point(136, 91), 0);
    m_keysNeededLabel->setColor(kBlack);
    m_freeCountLabel = label(this, "", Size(130, 14), TextAlignment::Center, 9, false, kCentre, Point(136, 76), 0);
    m_freeCountLabel->setColor(kRed);
    m_freeCountLabel->setVisible(false);
    // Shares its place with m_freeCountLabel; updataFreeTimes shows one and hides the other.
    m_freeTimeLabel = label(this, "", Size(140, 14), TextAlignment::Center, 9, true, kCentre, Point(136, 76), 0);
    m_freeTimeLabel->setColor(kRed);
    m_freeTimeLabel->setVisible(false);
    CCLabelTTFAutoResize* caption = label(this, localized("距离转轮重置还要有:"), Size(100, 14),
                                          TextAlignment::Right, 9, false, kLeftMiddle, Point(58, 177), 0);
    caption->setColor(kBlack);
    m_resetTimeLabel =
        label(this, "00:00:00", Size(50, 14), TextAlignment::Left, 9, false, kLeftMiddle, Point(161, 177), 0);
    m_resetTimeLabel->setColor(kRed);
}

RewardView* RouletteRewardView::getRingSlot(int position) const {
    // A negative position is turned away before the cast, which would make a huge index of it.
    // Callers have to expect null.
    if (!m_rewardViews || position < 0) return nullptr;
    return m_rewardViews->at<RewardView>(static_cast<unsigned int>(position));
}

void RouletteRewardView::keyCountText() {
    if (m_keyCountLabel) m_keyCountLabel->setString(CheckedFormat(m_keyCountFormat, {keysOfFate()}));
}

void RouletteRewardView::showRewardList() {
    // A new number for each list shown makes a refresh question about an earlier list out of date;
    // RefreshReward compares it with m_askedList.
    ++m_listsShown;
    initLeftViewData();
    initRightViewData();
    // Set by RefreshReward alone, so the ring flashes for a list the player paid for and not for
    // one that the timer or the opening of the window brought.
    if (m_lightAll) {
        setAllRewardViewLight();
        m_lightAll = false;
    }
}

// Copies the held list into the ring, restarts both countdowns from its values and picks where the
// light will start. That is the first prize not yet won: with positions 0 and 1 won, m_runIndex
// becomes 2. If no such prize is left, m_runIndex keeps its former value.
void RouletteRewardView::initLeftViewData() {
    hideRightDown();
    RouletteRewardDataManage* data = wheel();
    m_cooldownTime = data->getCooldownTime();
    m_refreshTime = data->getRefreshTime();
    bool startChosen = false;
    for (int i = 0; i < kRingSize; ++i) {
        RewardView* slot = getRingSlot(i);
        RouletteRewardInfo* prize = data->getReward(i);
        if (!slot) continue;
        slot->unSelectView();
        if (!prize) {
            // A position the list leaves empty shows nothing and never holds the light's start.
            slot->hideAllView();
            slot->setSpareImage(false);
            slot->setGoodID(0);
            slot->setResouceCount(0);
            slot->setIsWin(false);
            continue;
        }
        slot->setInnerBg(prize->getRewardID());
        slot->setInnerViewImage(prize->getRewardID());
        // A won prize is still drawn; it only cannot be chosen as the light's start.
        if (prize->getIsWin()) {
            slot->setUnAvailable();
            slot->setIsWin(true);
        } else {
            slot->setIsWin(false);
            if (!startChosen) {
                m_runIndex = i;
                startChosen = true;
            }
        }
        slot->setGoodID(prize->getRewardID());
        slot->setResouceCount(prize->getRewardCount());
        // Comes after the goods id is set, because the slot picks its animation by that id.
        slot->setSpareImage(true);
    }
    updataFreeTimes();
}

// Empties the detail panel, so that neither a new list nor a running spin stands beside the
// details of an earlier prize.
void RouletteRewardView::initRightViewData() {
    keyCountText();
    hideRightDown();
    m_detailView->setVisible(false);
    hideEquipProperty();
    m_nameLabel->setString("");
    m_descriptionLabel->setString("");
}

void RouletteRewardView::setAllRewardViewLight() {
    for (int i = 0; i < kRingSize; ++i)
        if (RewardView* slot = getRingSlot(i)) slot->selectView();
    // The fade runs as an action of this window, so the destructor's stopAllActions also cancels
    // it.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kLightAll),
        engine::CallFunc::create(this, engine::callfuncSelector(&RouletteRewardView::setAllRewardViewLightFade)),
        nullptr));
}

void RouletteRewardView::setAllRewardViewLightFade() {
    for (int i = 0; i < kRingSize; ++i)
        if (RewardView* slot = getRingSlot(i)) slot->unSelectView();
}

// Decides between the number of free spins and the countdown to the next free key. With 2 free
// spins the text shows 2 and the keys needed are 0; with none, 1 key is needed, and the countdown
// takes the place of the count if time is left on it.
void RouletteRewardView::updataFreeTimes() {
    RouletteRewardDataManage* data = wheel();
    const int free = data->getDailyKey();
    m_refreshTime = data->getRefreshTime();
    int needed = 0;
    if (free == 0) m_freeTimeLabel->setVisible(false);
    if (free > 0) {
        m_freeTimeLabel->setVisible(false);
        m_freeCountLabel->setVisible(true);
    } else {
        needed = 1;
        if (m_refreshTime > 0) {
            // Writes the countdown text before the label becomes visible, instead of leaving that
            // to the next tick.
            updataTime(0);
            m_freeCountLabel->setVisible(false);
            m_freeTimeLabel->setVisible(true);
        }
    }
    m_freeCountLabel->setString(CheckedFormat(localized("免费%d次"), {free}));
    m_keysNeededLabel->setString(CheckedFormat("%s%d", {localized("需要命运之匙:"), needed}));
}

// Runs once a second from the timer and is also called by updataFreeTimes. It lowers both
// countdowns, writes them out and asks for a new list when one runs out.
void RouletteRewardView::updataTime(float) {
    // The limit keeps the subtraction from overflowing when a countdown goes on below zero.
    if (m_cooldownTime > std::numeric_limits<int>::min()) --m_cooldownTime;
    if (m_refreshTime > std::numeric_limits<int>::min()) --m_refreshTime;
    m_resetTimeLabel->setString(ConvertSecondToTime(m_cooldownTime));
    m_freeTimeLabel->setString(
        CheckedFormat(localized("距离下次免费钥匙:%s"), {ConvertSecondToTime(m_refreshTime)}));
    RouletteRewardNetModule* net = RouletteRewardNetModule::GetsharedInstance();
    // An exact test, because the countdown runs on to -1 and below: a value of 3 shows 2, 1 and 0,
    // and the request goes out on the third tick. Marking the list as missing blocks spins,
    // refreshes and slot touches in the meantime.
    if (m_cooldownTime == 0) {
        RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
        net->CTS_RequestRouletteRewardList();
    }
    // The countdown to the free key asks for a list only while BoRefresh is set.
    if (m_refreshTime < 1 && BoRefresh) {
        RouletteRewardDataManage::m_RouletteRewardDataIsNull = true;
        net->CTS_RequestRouletteRewardList();
    }
    keyCountText();
}

// `text` has to arrive translated, while `yes` and `no` are keys translated here. The captions are
// replaced only if both are given, and the window is registered for the answer only if there is a
// handler; cancelling never calls back.
void RouletteRewardView::alert(const std::string& text, int type, engine::SEL_CallFuncO ok, const char* yes,
                               const char* no) {
    CustomAlertLayer* shown = CustomAlertLayer::GetsharedInstance();
    shown->MessageTitleType(text.c_str(), type);
    if (yes && no) shown->SetStrInYesNO(localized(yes), localized(no));
    if (ok) shown->setDelegateOKMethCancelMeth(this, ok, nullptr);
}

void RouletteRewardView::pressBTNStartReward(engine::Object*) {
    playWAV(kClickSound);
    // A press is dropped while no list is held or the light is still running, since a second spin
    // would disturb the step counters.
    if (RouletteRewardDataManage::m_RouletteRewardDataIsNull || m_isRunning) return;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // Checked before anything is sent, as the prize needs room in the backpack; the question's yes
    // button leads there.
    if (storage && storage->isStorageFull()) {
        alert(localized("背包容量不足,请及时清理或扩充背包容量."), AlertTypeConfirmCancel,
              engine::callfuncOSelector(&RouletteRewardView::GotoBackPack), "背包", "取消");
        return;
    }
    if (m_touchView) m_touchView->hideSelectView();
    // The argument means hide, so this puts out the glow left by the last win.
    m_centerView->setExternViewWith(true);
    const int keys = keysOfFate();
    const int free = wheel()->getDailyKey();
    if (free > 0) {
        if (CRightUINewTypeDataManage* badges = hub->GetRightNewTypeData()) {
            if (badges->getClientTypeCount(10002) > 0) badges->up_downClientType(10002, false);
        }
    }
    // One free spin or one key is enough. With neither, the player is offered keys and no request
    // goes out.
    if (keys < 1 && free < 1) {
        showTitleKeyNoEnough();
        return;
    }
    // Drops the last winner, so that the end of the next spin cannot take it for the new prize.
    if (m_selectView) {
        m_selectView->unSelectView();
        m_selectView->setUnAvailable();
        m_selectView = nullptr;
    }
    wheel()->sendCTS(2);
}

// Turns the winning position into a number of light steps. With 16 slots, a start at 2 and a
// winner at 5, m_runTimes is 5 - 2 + 33 = 36. The light visits 2, 3 and so on, and its 36th slot
// is 2 + 35 = 37, which is position 5 after two full rounds.
void RouletteRewardView::showReward() {
    m_isRunning = true;
    m_runTimes = wheel()->getIndex() - (m_runIndex % m_rewardCount) + 33;
    myAnimation();
    initRightViewData();
}

// One step of the running light; it queues the next step itself until m_runTimes reaches 0. The
// closing call lights nothing: it shows the prize and releases m_isRunning.
void RouletteRewardView::myAnimation() {
    m_curView = getRingSlot(m_runIndex % m_rewardCount);
    // With 16 slots, adding 15 is one step back around the ring, and the index cannot turn
    // negative at position 0.
    m_preView = getRingSlot((m_runIndex + 15) % m_rewardCount);
    if (m_runTimes > 0) {
        runAction(engine::Sequence::create(
            engine::DelayTime::create(kStep),
            engine::CallFunc::create(this, engine::callfuncSelector(&RouletteRewardView::myAnimation)), nullptr));
        // Remembered because the closing call has already moved m_curView one slot further; the
        // prize is the slot lit the step before.
        m_selectView = m_curView;
        if (m_preView) m_preView->unSelectView();
        if (m_curView) m_curView->selectView();
    } else if (m_runTimes == 0 && m_selectView) {
        playWAV("Sound_Android/research.ogg");
        const int id = m_selectView->getGoodID();
        // The picture also stores the goods id, which setSpareImage below needs to find the
        // animation.
        m_centerView->setInnerViewImage(id);
        m_centerView->setInnerBg(id);
        m_centerView->setExternViewWith(false);
        m_centerView->setSpareImage(true);
        m_detailView->setVisible(true);
        m_detailView->setInnerViewImage(id);
        m_detailView->setInnerBg(id);
        m_detailView->setSpareImage(true);
        const std::string name = getRewardNameWithGoodsId(id, m_selectView->getResouceCount());
        m_nameLabel->setString(name);
        m_wonName->setString(name);
        m_wonCaption->setVisible(true);
        m_wonName->setVisible(true);
        showPrizeDetails(id, false);
        keyCountText();
        m_isRunning = false;
    } else if (m_runTimes == 0) {
        // No slot was lit, so there is no prize to show, but the wheel still has to be released
        // for the next press.
        m_isRunning = false;
    }
    // Both counters move on after the closing call too, so m_runIndex then points just past the
    // winner: after stopping at position 5, a spin without a new list starts at 6.
    --m_runTimes;
    ++m_runIndex;
}

// Fills the text half of the panel for a won or touched prize. Equipment gets its four property
// rows and a separate one-line description; other goods get the plain description with the rows
// hidden.
void RouletteRewardView::showPrizeDetails(int id, bool touched) {
    m_descriptionLabel->setString(isMoney(id) ? "" : LocalDataManage::GetIntance()->GetGoodsDescribe(id));
    // Both colours are reset first, since the previous prize may have left its own.
    m_wonName->setColor(kYellow);
    m_nameLabel->setColor(kGreen);
    // The starting value 5 matches no branch below, so an id whose kind SplitGoodID leaves alone
    // keeps the default colours and the plain description.
    int kind = 5;
    SplitGoodID(id, kind);
    if (kind == kEquipmentKind) {
        m_descriptionLabel->setVisible(false);
        m_nameLabel->setColor(GetEquipNameColor(id));
        if (touched) m_wonName->setColor(kYellow);
        // A temporary object made only to read the properties; setEquipProperty copies them into
        // the labels and keeps no pointer, so it can be deleted right away.
        CEquipInfo* info = new CEquipInfo(id, 0);
        setEquipProperty(info);
        delete info;
        m_equipDescriptionLabel->setString(LocalDataManage::GetIntance()->GetGoodsDescribe(id));
        showEquipProperty();
        return;
    }
    if (kind == 13 || kind == 15) {
        m_wonName->setColor(GetPetNameColor(id));
        m_nameLabel->setColor(GetPetNameColor(id));
    } else if (kind == 14) {
        m_wonName->setColor(GetPetEquipColor(id));
        m_nameLabel->setColor(GetPetEquipColor(id));
    }
    m_descriptionLabel->setVisible(true);
    hideEquipProperty();
}

void RouletteRewardView::hideRightDown() {
    if (m_wonCaption) m_wonCaption->setVisible(false);
    if (m_wonName) m_wonName->setVisible(false);
}

// Called by a slot when it is touched. The picture goes in before the animation, which is chosen
// by the goods id the picture stored.
void RouletteRewardView::updateRightViewWithGoodsId(int goodsId, int count) {
    m_nameLabel->setString(getRewardNameWithGoodsId(goodsId, count));
    m_detailView->setVisible(true);
    m_detailView->setInnerBg(goodsId);
    m_detailView->setInnerViewImage(goodsId);
    m_detailView->setSpareImage(true);
    showPrizeDetails(goodsId, true);
}

std::string RouletteRewardView::getRewardNameWithGoodsId(int goodsId, int count) const {
    // Money ids are no goods ids for the name table and are mapped first: id 6 with a count of 50
    // gives the name of goods 5006 followed by " ×50".
    int named = goodsId;
    if (goodsId == 0)
        named = 5005;
    else if (goodsId == 6)
        named = 5006;
    else if (goodsId == 1)
        named = 5027;
    return CheckedFormat("%s ×%d", {LocalDataManage::GetIntance()->GetGoodsName(named), count});
}

void RouletteRewardView::setEquipProperty(CEquipInfo* info) {
    if (!info) return;
    // Listed in the order of the captions, which is why 5307 comes before 5306.
    const int properties[4] = {5304, 5305, 5307, 5306};
    for (int i = 0; i < 4; ++i)
        m_values[i]->setString(CheckedFormat("%d", {info->GetEquipProperty(properties[i], true)}));
}

void RouletteRewardView::showEquipProperty() {
    for (int i = 0; i < 4; ++i) {
        m_captions[i]->setVisible(true);
        m_values[i]->setVisible(true);
    }
    m_equipDescriptionLabel->setVisible(true);
}

void RouletteRewardView::hideEquipProperty() {
    for (int i = 0; i < 4; ++i) {
        m_captions[i]->setVisible(false);
        m_values[i]->setVisible(false);
    }
    m_equipDescriptionLabel->setVisible(false);
}

void RouletteRewardView::pressBTNRefresh(engine::Object*) {
    playWAV(kClickSound);
    if (RouletteRewardDataManage::m_RouletteRewardDataIsNull || m_isRunning) return;
    const int cost = LocalDataManage::GetIntance()->getRouletteRefreshCost();
    alert(CheckedFormat(localized("您需要花费%d金币才能刷新,确定吗?"), {cost}), AlertTypeConfirmCancel,
          engine::callfuncOSelector(&RouletteRewardView::RefreshReward));
    // Ties the question to the list now on display, so a yes given after another list has arrived
    // is not applied to it.
    m_askedList = m_listsShown;
}

void RouletteRewardView::RefreshReward(engine::Object*) {
    // The question renews the prizes it showed, on a wheel at rest.
    const int asked = m_askedList;
    // Used up at once, so a second answer to the same question finds -1 instead of a list number.
    m_askedList = -1;
    if (m_isRunning) {
        engine::log("RouletteRewardView::RefreshReward: the wheel is spinning, nothing sent");
        return;
    }
    // If the question was asked on list 3 and the timer has since brought list 4, 3 and 4 differ
    // and no gold is spent on prizes the player was not asked about.
    if (RouletteRewardDataManage::m_RouletteRewardDataIsNull || asked != m_listsShown) {
        engine::log("RouletteRewardView::RefreshReward: the prizes asked about are gone, nothing sent");
        return;
    }
    const int cost = LocalDataManage::GetIntance()->getRouletteRefreshCost();
    TaskDataProvideModule* task = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    // Without the task module the gold counts as 0, so a refresh that costs anything ends in the
    // notice below.
    const int gold = task ? IntegerPart(task->GetMoney(6)) : 0;
    if (gold < cost) {
        // This runs inside the answer to the shared dialog, which the notice uses as well, so the
        // notice waits half a second.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5f),
            engine::CallFunc::create(this, engine::callfuncSelector(&RouletteRewardView::showMessageTitle)),
            nullptr));
        return;
    }
    m_centerView->setExternViewWith(true);
    m_centerView->hideAllView();
    m_detailView->hideAllView();
    // The old winner belongs to the list being replaced and must not be carried into the next
    // spin.
    m_selectView = nullptr;
    // Set before the request, so the flash is ready whenever the new list is shown.
    m_lightAll = true;
    wheel()->sendCTS(3);
}

// Code 1 reports too little gold and code 3 too few keys; other codes show nothing.
void RouletteRewardView::showMessage(int code) {
    if (code == 1)
        showMessageTitle();
    else if (code == 3)
        showTitleKeyNoEnough();
}

void RouletteRewardView::showMessageTitle() {
    alert(localized("金币不足,无法改变命运之轮的奖品"), AlertTypeConfirm, nullptr);
}

void RouletteRewardView::showTitleKeyNoEnough() {
    alert(localized("命运之匙不足,请购买"), AlertTypeConfirmCancel,
          engine::callfuncOSelector(&RouletteRewardView::pressBTNBuyKey));
}

void RouletteRewardView::pressBTNBuyKey(engine::Object* sender) {
    // The same handler answers the dialog about missing keys; the click is played only for a press
    // on the button itself.
    if (sender && sender == m_buyKeyItem) playWAV(kClickSound);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // An item window already open is reused and pointed at the keys; a new one is made only if
    // none is found under the tag.
    UseItemLayer* items = dynamic_cast<UseItemLayer*>(screens->GetUILayerByTag(kTagUseItemLayer));
    if (!items) {
        items = UseItemLayer::create();
        if (!items) return;
        screens->AddLayerAbove(this, items, kPopupZ, kTagUseItemLayer);
    }
    // Lower numbers are served first, so -138 puts the popup's menu ahead of this window at -128.
    items->setMenuTouchPri(-138, true, true);
    items->setInfoByItem(std::vector<int>{kKeyOfFate});
}

void RouletteRewardView::GotoBackPack(engine::Object*) {
    playWAV("Sound_Android/resource.ogg");
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // A backpack that is already open is left as it is, so no second one is stacked on it.
    if (screens->GetUILayerByTag(kTagBackPackLayer)) return;
    if (BackPackLayer* backpack = BackPackLayer::create())
        screens->AddLayerAbove(this, backpack, kPopupZ, kTagBackPackLayer);
}

void RouletteRewardView::disappear(engine::Object*) {
    playWAV(kClickSound);
    // The window stays in place until the exit animation ends; the real closing is done by
    // pressBTNCloseBtn, called back from there.
    LayerExitAnimation(this, engine::callfuncSelector(&RouletteRewardView::pressBTNCloseBtn));
}

// Leaves the network module and the touch dispatcher before closing. closeLayer comes last because
// it can free this window, so no member may be used after it.
void RouletteRewardView::pressBTNCloseBtn() {
    RouletteRewardNetModule::GetsharedInstance()->LeaveNetCommand();
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
