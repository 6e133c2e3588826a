/*
 * Shows one ruin in a sliding side panel and starts the attack, garrison and withdraw requests for
 * it. RuinInfoUpdateIndex only sends a request; appearRuinMes later copies the current ruin into
 * mRuin, and the labels, buttons and countdowns are set from that copy. An owner whose profile is
 * not cached is asked for, and its arrival fills the panel a second time. update counts down once
 * setfadetime has started the schedule. The button handlers read mRuin and the countdowns, which
 * stay valid while the panel is hidden, so a dialog can still work on the ruin after the
 * slide-out.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldMapRightRuinView.h"

#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapNetModule.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinSetForceView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using namespace alliance_screens;

namespace {

WorldMapRightRuinView* g_instance = nullptr; // holds one reference

// A profile with this head icon leaves the panel's picture as it is.
constexpr int kNoHeadPicture = 127;
// Ruin id that maps to picture number 0; id 1004 gives 3.
constexpr int kFirstRuin = 1001;
constexpr int kLordLevel = 5301;
constexpr int kDialogZOrder = 10;
const char kNoValue[] = "--";

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// Looks only in the local cache and never asks the server. Null means no profile manager or no
// cached profile, and callers then fall back to the bare id or send a request.
const PlayerInfo* cachedProfile(int playerId) {
    const CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

// Without the local data the level is 0, which levelCheck reads as a very weak ruin: a player of
// level 30 gets a difference of -30 and is refused.
int ruinLevel(int ruinID) {
    LocalDataManage* local = LocalDataManage::GetIntance();
    return local ? local->GetLevelbyRuinid(ruinID) : 0;
}

int guardians(int ruinID) {
    LocalDataManage* local = LocalDataManage::GetIntance();
    return local ? local->GetArmyCountbyRuinid(ruinID) : 0;
}

// Two bands have a colour of their own and the rest is green, including the gap between them: 100
// is blue, 105 green, 110 magenta and 130 green again.
engine::Color3B levelColour(int level) {
    if (level >= 60 && level <= 100) return engine::Color3B(0, 0, 255);
    if (level >= 110 && level <= 125) return engine::Color3B(255, 0, 255);
    return engine::Color3B(0, 255, 0);
}

std::string decimal(int value) {
    return CheckedFormat("%d", {value});
}

} // namespace

// The reference from new stays with g_instance, so the panel survives being taken off one HUD and
// added to the next; DestroyInstance gives that reference back.
WorldMapRightRuinView* WorldMapRightRuinView::GetSharedInstance() {
    if (!g_instance) {
        g_instance = new WorldMapRightRuinView();
        g_instance->init();
    }
    return g_instance;
}

// The global is cleared before the panel is taken down, so code running during the removal cannot
// fetch the panel that is going away. A second call finds null and returns, and a later
// GetSharedInstance builds a new panel.
void WorldMapRightRuinView::DestroyInstance() {
    WorldMapRightRuinView* panel = g_instance;
    g_instance = nullptr;
    if (!panel) return;
    panel->removeFromParentAndCleanup(true);
    panel->release();
}

bool WorldMapRightRuinView::init() {
    if (!Layer::init()) return false;
    engine::Sprite* background = frameSprite("WorldMap_ViewBg.png");
    const engine::Size size = background->getContentSize();
    const float w = size.width, h = size.height;
    setContentSize(size);
    ignoreAnchorPointForPosition(false);
    // The anchor is the middle of the right edge, so an x equal to the window width puts the panel
    // flush with the window's right side.
    setAnchorPoint(engine::Point(1, 0.5f));
    setPosition(hiddenPlace());
    background->setPosition(engine::Point(w / 2, h / 2));
    addChild(background, 0);

    engine::LabelTTF* title = engine::LabelTTF::create(localized("遗迹信息"), kFont, 10);
    title->setColor(kTextColour);
    title->setPosition(engine::Point(w / 2, h - 15));
    addChild(title, 1);
    mPicture = frameSprite("EP0.jpg");
    mPicture->setScale(0.7f);
    mPicture->setPosition(engine::Point(w / 2, h - 55));
    addChild(mPicture, 1);
    engine::Sprite* pictureFrame = frameSprite("main_head_new.png");
    pictureFrame->setScale(0.8f);
    pictureFrame->setPosition(engine::Point(w / 2 + 1, h - 56));
    addChild(pictureFrame, 2);

    mName = addLabel(this, "", engine::Size(120, 20), 10, engine::Point(0.5f, 0.5f), engine::Point(w / 2, 230), 1);
    // The order must follow the Row enum, because the loop index also selects the value label in
    // mValues. Rows are 22 apart: the first caption sits at y 218 and the seventh at 218 - 132 =
    // 86, above the buttons at 60.
    const char* const captions[kRows] = {"占领者", "坐标", "建议等级", "状态", "驻兵", "保护时间", "遗迹消亡"};
    for (int i = 0; i < kRows; ++i) {
        CCLabelTTFAutoResize* caption = addLabel(this, localized(captions[i]), engine::Size(40, 20), 9,
                                                 engine::Point(0.5f, 0.5f), engine::Point(26, 218.0f - 22 * i), 1);
        caption->setColor(kTextColour);
        mValues[i] = addLabel(this, "", engine::Size(60, 20), 9, engine::Point(0.5f, 0.5f),
                              engine::Point(80, 214.0f - 22 * i), 1);
    }
    mValues[kStatus]->setColor(engine::Color3B(255, 0, 0));
    mAttacks = addLabel(this, "", engine::Size(70, 20), 10, engine::Point(0.5f, 0.5f), engine::Point(w / 2, 35), 1);
    mAttacks->setColor(engine::Color3B(0, 0, 0));
    mCoolDownLabel = engine::LabelTTF::create("", kFont, 10, engine::Size(100, 20), engine::TextAlignment::Center);
    mCoolDownLabel->setColor(engine::Color3B(0, 255, 0));
    mCoolDownLabel->setPosition(engine::Point(w / 2, 17));
    addChild(mCoolDownLabel, 1);

    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 3);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&WorldMapRightRuinView::closeButtonCallBack));
    close->setScale(0.7f);
    close->setPosition(engine::Point(108, 305));
    menu->addChild(close);
    struct ButtonRow {
        const char* title;
        float x;
        engine::SEL_Menu handler;
    };
    // The order must follow the Button enum, since showButtons addresses mButtons by it. Occupy
    // sits in the middle between the other two and would overlap them, so it is never shown
    // together with them by showButtons.
    const ButtonRow rows[kButtons] = {
        {"配兵", w / 2 - 28, engine::menuSelector(&WorldMapRightRuinView::BtnSetForcePressed)},
        {"撤防", w / 2 + 28, engine::menuSelector(&WorldMapRightRuinView::BtnWithDrawPressed)},
        {"占领", w / 2, engine::menuSelector(&WorldMapRightRuinView::BtnAttackPressed)},
    };
    for (int i = 0; i < kButtons; ++i) {
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
            "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized(rows[i].title), 10, this,
            rows[i].handler, kTextColour, kFont);
        button->setScaleX(0.8f);
        button->setPosition(engine::Point(rows[i].x, 60));
        menu->addChild(button);
        mButtons[i] = button;
    }
    return true;
}

// Uses ExistingInstance so that leaving the scene does not create a queue. Each slot is cleared
// only while it still points to this panel, as another screen may have taken it since.
void WorldMapRightRuinView::onExit() {
    if (PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate))
        if (queue->getDelegate() == this) queue->setDelegate(nullptr);
    if (CFriendInfoDataManage* friends = hub()->GetPlayFriendDataPointer())
        if (friends->delegate == this) friends->delegate = nullptr;
    Layer::onExit();
}

engine::Point WorldMapRightRuinView::shownPlace() const {
    const engine::Size win = engine::Director::shared()->getWinSize();
    return engine::Point(win.width, win.height / 2);
}

// With the right edge as anchor, a window 480 wide gives x = 680, so a panel up to 200 wide is
// wholly outside.
engine::Point WorldMapRightRuinView::hiddenPlace() const {
    const engine::Size win = engine::Director::shared()->getWinSize();
    return engine::Point(win.width + kHiddenOffset, win.height / 2);
}

void WorldMapRightRuinView::appear() {
    if (getPosition().x != hiddenPlace().x) return;
    // The position is still the hidden one until a slide-in has made its first step, so a second
    // appear in that time gets here; stopping the first move keeps two from running together.
    stopAllActions();
    mShown = true;
    runAction(engine::MoveTo::create(kSlideSeconds, shownPlace()));
}

// From the shown place, or stopping a slide-in that has not ended (the panel then slides back from where it is).
void WorldMapRightRuinView::disappear() {
    // mShown drops as soon as the slide-out starts, so a repeated call does not restart it.
    if (!mShown) return;
    mShown = false;
    stopAllActions();
    // A slide-in stopped before its first step has left the panel at the hidden place, and no move
    // is needed.
    if (getPosition().x != hiddenPlace().x) runAction(engine::MoveTo::create(kSlideSeconds, hiddenPlace()));
}

void WorldMapRightRuinView::closeButtonCallBack(engine::Object*) {
    disappear();
}

// The index is recorded even when it is out of range, but then no request goes out. The panel
// keeps showing the earlier ruin until appearRuinMes runs.
void WorldMapRightRuinView::RuinInfoUpdateIndex(int index) {
    mRuinIndex = index;
    RuinMapDataManage* ruins = RuinMapDataManage::GetSharedInstance();
    if (index < 0 || index >= ruins->GetRuinPosInfoListSize()) return;
    const RuinPosInfo& entry = ruins->GetRuinPosInfo(index);
    RuinPos pos;
    pos.ruinKey = entry.ruinKey;
    pos.ruinID = entry.ruinID;
    pos.x = entry.x;
    pos.y = entry.y;
    RuinMapNetModule::GetSharedInstance()->CTS_RequestRuinStatus(pos);
}

// Runs again when a missing profile arrives, so it must be able to refill every field from the
// current ruin. Owner 0 means an unoccupied ruin, whose garrison comes from the local tables; for
// a player's ruin it comes from the ruin entry. An owner without a cached profile shows as a bare
// id until the refill.
void WorldMapRightRuinView::appearRuinMes() {
    mRuin = RuinMapDataManage::GetSharedInstance()->GetCurRuinPosInfo();
    if (mRuin.ownerID != 0) {
        setHeadImage(mRuin.ownerID);
        mValues[kGarrison]->setString(decimal(mRuin.armyCount));
        const PlayerInfo* owner = cachedProfile(mRuin.ownerID);
        mValues[kOccupant]->setString(owner ? owner->mName : decimal(mRuin.ownerID));
    } else {
        // The picture's number from the ruin id, held within the int range: any id the server sends gives one.
        setFrame(mPicture, GetRuinImvByTag(IntegerDifference(mRuin.ruinID, kFirstRuin)));
        mValues[kOccupant]->setString(localized("遗迹守卫者"));
        mValues[kGarrison]->setString(decimal(guardians(mRuin.ruinID)));
    }
    const int level = ruinLevel(mRuin.ruinID);
    mName->setString(RuinMapDataManage::GetSharedInstance()->getRuinName(mRuin.ruinID));
    mName->setColor(levelColour(level));
    mValues[kLevel]->setString(decimal(level));
    mValues[kCell]->setString(CheckedFormat("%d,%d", {mRuin.x, mRuin.y}));
    // This call also decides which buttons are visible, so it brings back buttons that the end of
    // an earlier ruin's lifetime had hidden.
    mValues[kStatus]->setString(chooseStatus(mRuin.status, mRuin.ownerID));
    // Only the counters are set here; the rest and lifetime labels get their text in the next tick
    // of update.
    mRestTime = mRuin.protectTime;
    mLifeTime = mRuin.fadeTime;
    setAttackTimes(RuinDataManage::GetSharedInstatnce()->GetAttackCount());
}

void WorldMapRightRuinView::setAttackTimes(int count) {
    mAttacks->setString(CheckedFormat(localized("今日还可攻打:%d次"), {count}));
}

void WorldMapRightRuinView::setfadetime(int seconds) {
    mFadeTime = seconds;
    // Taking the old schedule off first keeps a single tick per second however often a new refresh
    // time arrives.
    unschedule(engine::scheduleSelector(&WorldMapRightRuinView::update));
    schedule(engine::scheduleSelector(&WorldMapRightRuinView::update), 1.0f);
}

// The ids are not looked at: the refill reads the cache for whichever ruin is current, so an
// answer for an earlier owner does no more than redraw.
void WorldMapRightRuinView::PlayerInfoQueueInitComplete(std::vector<int>) {
    appearRuinMes();
}

void WorldMapRightRuinView::showButtons(bool own) {
    mButtons[kSetForce]->setVisible(own);
    mButtons[kWithdraw]->setVisible(own);
    mButtons[kOccupy]->setVisible(!own);
}

// Returns the text and switches the buttons in the same step, so callers must run it whenever
// status or owner changes. Status 2 with a foreign owner or none gives "休整" together with the
// occupy button. Any status other than 0, 1 or 2 gives an empty text and leaves the buttons as
// they were.
std::string WorldMapRightRuinView::chooseStatus(int status, int ownerID) {
    const int me = hub()->GetPlayID();
    if (status == 0 || status == 1) {
        // The test against 0 keeps an unoccupied ruin from counting as the player's own if the own
        // id is 0 too.
        showButtons(ownerID == me && ownerID != 0);
        if (ownerID == 0) return localized("非玩家占领");
        return localized(ownerID == me ? "我方占领" : "他人占领");
    }
    if (status == 2) {
        const bool own = ownerID == me && ownerID != 0;
        showButtons(own);
        return localized(own ? "我方占领" : "休整");
    }
    return "";
}

// An id that the local army data knows gets neither a player picture nor a profile request. When
// the profile is missing, the old picture stays until PlayerInfoQueueInitComplete refills the
// panel.
void WorldMapRightRuinView::setHeadImage(int playerId) {
    LocalDataManage* local = LocalDataManage::GetIntance();
    if (local && local->GetArmyDataFromID(playerId)) return;
    if (!InitPlayerInfo(playerId)) return;
    const PlayerInfo* profile = cachedProfile(playerId);
    if (profile && profile->headIcon != kNoHeadPicture) setFrame(mPicture, GetIconImvByTag(profile->headIcon));
}

// True when the profile can be read at once. Otherwise it sends the request, puts this panel into
// the queue's and the friend manager's delegate slots in place of whoever was there, and returns
// false.
bool WorldMapRightRuinView::InitPlayerInfo(int playerId) {
    if (cachedProfile(playerId)) return true;
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    queue->Request({playerId});
    queue->setDelegate(this);
    if (CFriendInfoDataManage* friends = hub()->GetPlayFriendDataPointer()) friends->delegate = this;
    return false;
}

void WorldMapRightRuinView::update(float) {
    if (mFadeTime >= 0) --mFadeTime;
    // The value is tested before it drops, so the counter comes to a stop at -1. A rest of 1 falls
    // to 0 and switches the status; a rest that starts at 0 goes straight to -1 and leaves the
    // status alone.
    if (mRestTime >= 0) {
        --mRestTime;
        mValues[kRest]->setString(ConvertSecondToTime(mRestTime));
        if (mRestTime == 0) mValues[kStatus]->setString(chooseStatus(1, mRuin.ownerID));
    }
    if (mLifeTime >= 0) {
        --mLifeTime;
        mValues[kLifetime]->setString(ConvertSecondToTime(mLifeTime));
        // The end is -1 and not 0, so a lifetime of 1 shows zero for one more second first. The
        // block runs once, since the counter is not touched again below 0.
        if (mLifeTime == -1) {
            mValues[kStatus]->setString(localized("已经消失"));
            mValues[kRest]->setString(kNoValue);
            mValues[kLifetime]->setString(kNoValue);
            // Stops the rest countdown as well; if it later reached 0, chooseStatus would
            // overwrite the text and show buttons for a ruin that is gone.
            mRestTime = kNoCountdown;
            for (CCMenuItemButton* button : mButtons)
                button->setVisible(false);
        }
    }
    // The cool-down has to stay last: this return skips whatever follows it when no cool-down is
    // running.
    if (mCoolDown < 0) return;
    --mCoolDown;
    mCoolDownLabel->setString(CheckedFormat(localized("战斗冷却 %s"), {ConvertSecondToTime(mCoolDown)}));
}

// ---- the occupy road ----

void WorldMapRightRuinView::BtnAttackPressed(engine::Object*) {
    playClick();
    disappear();
    if (RuinDataManage::GetSharedInstatnce()->GetAttackCount() <= 0) {
        RuinNetModule::GetSharedInstance()->setisusinginbag(false);
        confirm(localized("您今天的进攻次数已经用尽,是否购买?"), this,
                engine::callfuncOSelector(&WorldMapRightRuinView::addAttackTimes), nullptr);
    } else if (mRestTime > 0) {
        alert(localized("出征失败:遗迹休整中,暂时无法攻打"));
    } else if (mCoolDown > 0) {
        alert(localized("出征失败:进攻时间冷却中,您无法攻打遗迹"));
    } else if (mLifeTime > 0) {
        levelCheck();
    } else {
        alert(localized("出征失败:遗迹已经消失"));
    }
}

void WorldMapRightRuinView::addAttackTimes(engine::Object*) {
    playClick();
    UseItemLayer::offerItems(this, {RuinNetModule::kExtraAttackItem}, false);
}

// Takes up the occupy road at its last check, with mRuin as it stands at that moment.
void WorldMapRightRuinView::externAddThisView() {
    levelCheck();
}

void WorldMapRightRuinView::levelCheck() {
    // Without the own cached profile the lord's level stands in for it.
    int own = 0;
    if (const PlayerInfo* profile = cachedProfile(hub()->GetPlayID()))
        own = profile->level;
    else if (const CLordDataManage* lord = hub()->GetLordDataManagePointer())
        own = IntegerPart(lord->GetPlayerProperty(kLordLevel));
    // Ruin level minus own level, widened so the subtraction cannot overflow. For a ruin of level
    // 60, an own level of 49 gives 11 and asks first, 50 gives 10 and goes on, 80 gives -20 and
    // still goes on, 81 gives -21 and is refused.
    const long long difference = static_cast<long long>(ruinLevel(mRuin.ruinID)) - own;
    if (difference >= 11) {
        // A status answer of another ruin may replace the shown one while the question is up.
        mAskedRuinKey = mRuin.ruinKey;
        confirm(localized("您的等级与遗迹的等级相差过大,是否继续攻打?"), this,
                engine::callfuncOSelector(&WorldMapRightRuinView::occupyAsAsked), nullptr);
    } else if (difference < -20) {
        alert(localized("您的等级超过该遗迹20级,不能攻打."));
    } else {
        runOccupation();
    }
}

// Reached directly from levelCheck or through the level question. If the dialog cannot be created,
// nothing opens.
void WorldMapRightRuinView::runOccupation(engine::Object*) {
    if (RuinSetForceView* dialog = RuinSetForceView::createWithRuinInfoAndType(mRuin, RuinArmyType_Attack))
        GeneralLayerManager::getInstance()->AddLayerAbove(this, dialog, kDialogZOrder, -1);
}

void WorldMapRightRuinView::occupyAsAsked(engine::Object*) {
    if (mRuin.ruinKey != mAskedRuinKey) {
        engine::log("WorldMapRightRuinView::occupyAsAsked: ruin %d is no longer shown, no dialog opened", mAskedRuinKey);
        return;
    }
    runOccupation();
}

// Opens the same dialog as an attack but with the garrison type. The panel stays in place, and
// neither rest nor cool-down is checked.
void WorldMapRightRuinView::BtnSetForcePressed(engine::Object*) {
    if (RuinSetForceView* dialog = RuinSetForceView::createWithRuinInfoAndType(mRuin, RuinArmyType_Garrison))
        GeneralLayerManager::getInstance()->AddLayerAbove(this, dialog, kDialogZOrder, -1);
}

// A ruin at rest cannot be given up. Otherwise the panel stays open during the question, and only
// its OK slides the panel out and sends the request.
void WorldMapRightRuinView::BtnWithDrawPressed(engine::Object*) {
    playClick();
    if (mRestTime > 0) {
        alert(localized("遗迹休整中,您无法撤退."));
        return;
    }
    confirm(localized("确定要撤防?您撤防后将失去该遗迹的占领权"), this,
            engine::callfuncOSelector(&WorldMapRightRuinView::withDrawArmy), nullptr);
}

// The request is sent without naming a ruin, so mRuin plays no part in it.
void WorldMapRightRuinView::withDrawArmy(engine::Object*) {
    disappear();
    RuinNetModule::GetSharedInstance()->CTS_PlayerRetreat();
}
