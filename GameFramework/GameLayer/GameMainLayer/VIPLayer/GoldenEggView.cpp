/*
 * Builds both halves of the egg lottery and keeps them in step with the server's numbers. initView
 * creates the labels, bars and eggs first and sends the state request last; initData later copies
 * hammers, progress and thresholds from the data module into those widgets. A smash starts in an
 * egg, which registers itself here; brokenEggSuc then takes the prizes and starts timers that run
 * showEggSound, showChest and openTouch. The running flag is raised before those timers and
 * lowered by the last.
 */
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldenEggView.h"

#include "Engine/Director.h"
#include "Engine/Menu.h"
#include "Engine/Random.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/VIP/EggType.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryDataModule.h"
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/OpenChestLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/OneEggView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/GoldEventParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
const engine::Color3B kTitleColour(204, 205, 153);
const engine::Color3B kPressedColour(197, 197, 146);
const engine::Color3B kBrown(55, 18, 1);
const engine::Color3B kWhite(255, 255, 255);
constexpr int kChestZ = 57;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// Starts with empty text, which initData fills. The progress text passes z 4 to stay above its bar
// at 2 and fill at 3.
CCLabelTTFAutoResize* label(engine::Node* parent, const Size& size, float fontSize, const engine::Color3B& colour,
                            const Point& anchor, const Point& at, int z = 2) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create("", size, engine::TextAlignment::Center, kFont, fontSize);
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent->addChild(made, z);
    return made;
}

} // namespace

bool GoldenEggView::init() {
    if (!Layer::init()) return false;
    initView();
    return true;
}

void GoldenEggView::onEnter() {
    Layer::onEnter();
    LayerEnterAnimation(this);
}

void GoldenEggView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -128, true);
}

void GoldenEggView::initView() {
    SetUpGoldEventScreen(this);
    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("幸运彩蛋"), Size(80, 20),
                                                               engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTitleColour);
    title->setPosition(240, 303);
    addChild(title, 2);

    m_close = GoldEventCloseButton(this, engine::menuSelector(&GoldenEggView::disappear));
    m_recharge = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("充值"), 12, this,
        engine::menuSelector(&GoldenEggView::rechargeButtonPressed), kTitleColour, kFont);
    m_recharge->setLabelColor(kTitleColour, kPressedColour);
    m_recharge->setPosition(240, 199);
    engine::Menu* menu = engine::Menu::create(m_close, m_recharge, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 3);

    for (const float y : {45.0f, 102.0f, 159.0f}) {
        engine::Sprite* arrow = engine::Sprite::createWithSpriteFrameName("activity_arr.png");
        arrow->setPosition(240, y);
        addChild(arrow, 1);
    }
    buildSide(0);
    buildSide(1);

    // Slots 0 to 8 are gold in rows of three, 9 to 12 jade in rows of two. Slot 4 lands at x 57 +
    // 60 = 117, y 45 + 55 = 100; slot 12 has at = 3 and lands at x 405, y 135.5. initData tells
    // the kinds apart by the same index test.
    for (int i = 0; i < kEggCount; ++i) {
        const bool gold = i < kGoldEggs;
        const int at = gold ? i : i - kGoldEggs;
        OneEggView* egg = OneEggView::create();
        // Kind and size must be set before the egg's initView, which picks the picture by kind and
        // scales it to the content width.
        egg->setEggType(gold ? EggType_Gold : EggType_Jade, this);
        if (gold) {
            egg->setContentSize(Size(60, 55));
            egg->setPosition(57.0f + 60.0f * static_cast<float>(at % 3), 45.0f + 55.0f * static_cast<float>(at / 3));
        } else {
            egg->setContentSize(Size(90, 82.5f));
            egg->setPosition(315.0f + 90.0f * static_cast<float>(at % 2), 53.0f + 82.5f * static_cast<float>(at / 2));
        }
        egg->setMyTouchEnable(false);
        egg->initView();
        addChild(egg, 2);
        m_eggs[i] = egg;
    }

    schedule(engine::scheduleSelector(&GoldenEggView::Update), kIdleShakeSeconds);
    RechargeLotteryNetModule::GetsharedInstance()->CTS_RequestRechargeLottery();
}

void GoldenEggView::buildSide(int side) {
    const float centre = side == 0 ? 116.0f : 364.0f;
    engine::Scale9Sprite* frame =
        engine::Scale9Sprite::createWithSpriteFrameName("Image_General/stretchImage/shurukuang.png");
    frame->setContentSize(Size(180, 165));
    frame->setAnchorPoint(Point(0.5f, 0));
    frame->setPosition(centre, 17);
    addChild(frame, 1);

    m_rules[side] = label(this, Size(170, 32), 10, kBrown, Point(0, 1), Point(centre - 85, 280));
    engine::Sprite* hammer = engine::Sprite::createWithSpriteFrameName(side == 0 ? "goldHammer.png" : "jadeHammer.png");
    hammer->setPosition(centre - 70, 236);
    addChild(hammer, 2);
    m_counts[side] = label(this, Size(20, 20), 12, kBrown, Point(0.5f, 0.5f), Point(centre - 45, 236));

    engine::Scale9Sprite* bar = engine::Scale9Sprite::createWithSpriteFrameName("b_progressHD.png");
    bar->setContentSize(Size(110, 20));
    bar->setPosition(centre + 25, 236);
    addChild(bar, 2);
    // Anchored at its left edge so that scaling grows it to the right. On the gold side the bar is
    // centred at 141, so the fill starts at 141 - 53 = 88 and a full one ends at 194.
    m_fills[side] = engine::Sprite::createWithSpriteFrameName("dwe_idle.png");
    m_fills[side]->setAnchorPoint(Point(0, 0.5f));
    m_fills[side]->setScaleY(0.58f);
    m_fills[side]->setScaleX(0);
    m_fills[side]->setPosition(centre + 25 - kFullBar / 2, 236);
    addChild(m_fills[side], 3);
    m_progress[side] = label(this, Size(80, 20), 11, kWhite, Point(0.5f, 0.5f), Point(centre + 25, 236), 4);
}

void GoldenEggView::setPlanImvScale(engine::Sprite* fill, float value, float total) {
    if (!fill) return;
    const float width = fill->getContentSize().width;
    // The negated comparisons send a NaN to the empty bar too, and keep both divisions below away
    // from zero.
    if (!(total > 0) || !(width > 0)) {
        fill->setScaleX(0);
        return;
    }
    // Points wanted over the picture's own width: with a 53-point picture, 50 of 200 gives 106 /
    // 53 * 0.25 = 0.5, drawn 26.5 points wide.
    fill->setScaleX(kFullBar / width * (value / total));
}

void GoldenEggView::initData() {
    const RechargeLotteryDataModule* data = GeneralDataManage::GetIntance()->GetRechargeLotteryDataPointer();
    if (!data) return;
    m_goldLeft = data->GetLeftGoldHammerCount();
    m_jadeLeft = data->GetLeftJadeiteHammerCount();
    m_goldProgress = data->GetCurGoldHammerProgress();
    m_jadeProgress = data->GetCurJadeiteProgress();
    m_goldThreshold = data->wholeProperty(RechargeLotteryDataModule::kGoldThreshold);
    m_jadeThreshold = data->wholeProperty(RechargeLotteryDataModule::kJadeThreshold);

    // Index 0 is gold and 1 jade, as in buildSide. The thresholds count different things:
    // recharged gold for a gold hammer, gold eggs smashed for a jade one.
    const int progress[2] = {m_goldProgress, m_jadeProgress};
    const int threshold[2] = {m_goldThreshold, m_jadeThreshold};
    const int left[2] = {m_goldLeft, m_jadeLeft};
    const char* rules[2] = {"累计充值满%d金币即可获得1个黄金锤", "累计砸%d次黄金蛋即可获得1个翡翠锤"};
    for (int side = 0; side < 2; ++side) {
        setPlanImvScale(m_fills[side], static_cast<float>(progress[side]), static_cast<float>(threshold[side]));
        m_progress[side]->setString(CheckedFormat("%d/%d", {progress[side], threshold[side]}));
        m_counts[side]->setString(CheckedFormat(localized("x%d"), {left[side]}));
        m_rules[side]->setString(CheckedFormat(localized(rules[side]), {threshold[side]}));
    }
    // The missing amounts are differences of server numbers, which may leave the int range.
    const int goldMissing = IntegerPart(static_cast<double>(m_goldThreshold) - m_goldProgress);
    const int jadeMissing = IntegerPart(static_cast<double>(m_jadeThreshold) - m_jadeProgress);
    for (int i = 0; i < kEggCount; ++i) {
        const bool gold = i < kGoldEggs;
        // One hammer is enough to arm all eggs of its side; the missing amount feeds the hint an
        // egg shows when it cannot be smashed.
        m_eggs[i]->setMyTouchEnable((gold ? m_goldLeft : m_jadeLeft) > 0);
        m_eggs[i]->setDValue(gold ? goldMissing : jadeMissing);
    }
}

// The answer carries only prizes, so the egg to break is the one stored by setBrokenEgg at the
// tap. With none stored, no animation starts and the running flag stays as it was.
void GoldenEggView::brokenEggSuc(const std::map<int, int>& prizes) {
    m_prizes = prizes;
    if (!m_brokenEgg) return;
    // Only openTouch lowers this flag again, so the timers have to reach it. Both delays below
    // count from now and showChest adds another second, about two seconds in all.
    setIsRunning(true);
    m_brokenEgg->brokenEggSuc();
    // Forgotten at once, so another answer without a new tap cannot break the same egg again.
    m_brokenEgg = nullptr;
    scheduleOnce(engine::scheduleSelector(&GoldenEggView::showEggSound), 0.5f);
    scheduleOnce(engine::scheduleSelector(&GoldenEggView::showChest), 1.0f);
}

void GoldenEggView::showEggSound(float) {
    playWAV("Sound_Android/eggBroken.ogg");
}

// Opens the popup only if none with its tag is up, and hands it the prizes before the map is
// cleared. The unlock is scheduled in either case, or the eggs would stay locked.
void GoldenEggView::showChest(float) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (!screens->GetUILayerByTag(kTagOpenChestLayer)) {
        OpenChestLayer* popup = OpenChestLayer::create();
        popup->setOpenType(OC_Reward);
        popup->SetInfoByGift(m_prizes);
        screens->AddLayerAbove(this, popup, kChestZ, kTagOpenChestLayer);
    }
    playWAV("Sound_Android/lucklyEgg.ogg");
    m_prizes.clear();
    scheduleOnce(engine::scheduleSelector(&GoldenEggView::openTouch), 1.0f);
}

void GoldenEggView::openTouch(float) {
    setIsRunning(false);
}

void GoldenEggView::Update(float) {
    // The remainder turns the random number into a slot: 30 % 13 = 4, a gold egg. The running flag
    // is not consulted, so idle shaking goes on during a smash.
    const int slot = engine::Random::shared()->next() % kEggCount;
    if (m_eggs[slot]) m_eggs[slot]->shakeView();
}

// A recharge counts toward the gold hammer, so the state is requested anew; nothing on screen
// changes until the answer arrives.
void GoldenEggView::rechargeSuc() {
    RechargeLotteryNetModule::GetsharedInstance()->CTS_RequestRechargeLottery();
}

void GoldenEggView::rechargeButtonPressed(engine::Object*) {
    playWAV(kClickSound);
    OpenRechargeScreen(this);
}

void GoldenEggView::disappear(engine::Object*) {
    playWAV(kClickSound);
    LayerExitAnimation(this, engine::callfuncSelector(&GoldenEggView::pressBTNCloseBtn));
}

void GoldenEggView::pressBTNCloseBtn() {
    CloseGoldEventScreen(this);
}
