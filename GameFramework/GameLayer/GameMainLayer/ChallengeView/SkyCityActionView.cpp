/*
 * Shows the state of the sky city climb and turns button presses into commands for the net
 * modules. init lays the widgets out once; afterwards the Reset functions reread the challenge
 * data and rewrite labels, buttons and map. Two values also go back into that data: the cool-down,
 * stored at every tick, and the auto flag, flipped by its switch. A challenge press checks the
 * deployment, blocks its own button and sends; ResetReminTime, its timer or ResetTroopsData can
 * free the button again. Closing stops the timer but keeps the object for the next opening, while
 * a confirmed give-up closes the screen and then destroys the singleton.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Director.h"
#include "Engine/LabelBMFont.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/DeployArmyLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SingleBattleDataView.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityScrollView.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/SharedLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

SkyCityActionView* g_instance = nullptr; // holds one reference

// Row i of the troop list counts arms class 5102 + i, so the five rows cover 5102 to 5106.
constexpr int kFirstClass = 5102;
constexpr int kEntryItem = 26014;
// Tells the challenge commands and the deployment screen that the sky city is meant.
constexpr int kSkyCity = 1;
const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kFloorColour(197, 197, 146);

std::string localized(const char* key) { return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""); }

// Asked for at each use, so no pointer to the data is kept between calls.
ChallengeDataModule* skyCity() { return ChallengeDataModule::GetPetsharedInstance(); }

CCLabelTTFAutoResize* text(const std::string& shown, float width, const engine::Color3B& colour) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create(shown, engine::Size(width, 15), engine::TextAlignment::Left, kFont, 11);
    made->setColor(colour);
    return made;
}

// The string made by localized is a temporary that lives until the whole call has returned, so its
// c_str() stays valid while the button is being made.
CCMenuItemButton* action(const char* key, engine::Object* target, engine::SEL_Menu handler) {
    return CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png",
                                                   localized(key).c_str(), 12, target, handler, kTextColour, kFont);
}

} // namespace

// ---- the singleton ----

SkyCityActionView* SkyCityActionView::GetsharedInstance() { return sharedLayer(g_instance); }

SkyCityActionView* SkyCityActionView::GetInstance() { return g_instance; }

void SkyCityActionView::DestroyInstance() { destroySharedLayer(g_instance); }

// Gives back the extra reference taken when the auto switch was first pressed; m_bubble is null if
// it never was.
SkyCityActionView::~SkyCityActionView() {
    if (m_bubble) m_bubble->release();
}

bool SkyCityActionView::init() {
    if (!engine::Layer::init()) return false;
    m_map = nullptr;
    m_remaining = 0;
    initView();
    initData();
    // Drops the entry that initView itself made by calling ResetTroopsData.
    m_calls.clear(); // the refreshes asked of it from now on
    return true;
}

// Later steps use the widgets of earlier ones: ResetTroopsData writes to the troop labels and the
// challenge button, and initData to the floor labels and the countdown, so both calls must stay
// below the lines that create these.
void SkyCityActionView::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // With the anchor in the middle and in force, the window's centre centres the screen: a window
    // 568 wide gives x 284 and leaves 44 points free on either side.
    ignoreAnchorPointForPosition(false);
    const engine::Size window = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setTouchEnabled(true);
    addChild(CBackImageLayer::create(), 0);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    frame->setPosition(engine::Point(240, 160));
    addChild(frame, 0);
    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("天空城"), engine::Size(80, 20),
                                                               engine::TextAlignment::Center, kFont, 14);
    title->setColor(kTextColour);
    title->setPosition(engine::Point(240, 290));
    addChild(title, 1);
    engine::Sprite* sky = engine::Sprite::createWithSpriteFrameName("SkyBg.jpg");
    sky->setPosition(engine::Point(170, 135));
    addChild(sky, 1);
    // The panel is only a backing for the right-hand column; if none can be made, the texts are
    // still placed without it.
    if (DecoratedBox* panel = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", 138, 204)) {
        panel->setPosition(engine::Point(320, 50));
        addChild(panel, 1);
    }
    m_floorLabel = text("", 126, kFloorColour);
    m_floorLabel->setPosition(engine::Point(389, 240));
    addChild(m_floorLabel, 2);
    m_recordLabel = text("", 126, kFloorColour);
    m_recordLabel->setPosition(engine::Point(389, 222));
    addChild(m_recordLabel, 2);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("chat_line.png");
    line->setPosition(engine::Point(389, 208));
    addChild(line, 2);
    CCLabelTTFAutoResize* heading = text(localized("军队配置"), 126, kTextColour);
    heading->setPosition(engine::Point(389, 194));
    addChild(heading, 2);
    for (int i = 0; i < kClasses; ++i) {
        // Rows go downwards from 172 in steps of 22: 172, 150, 128, 106 and 84, which ends above
        // the deploy button at 65.
        const float y = 172 - 22 * static_cast<float>(i);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(CheckedFormat("Battle_army_%d.png", {i}));
        icon->setScale(0.4f);
        icon->setPosition(engine::Point(345, y));
        addChild(icon, 2);
        m_troops[i] = text("0/0", 80, kTextColour);
        m_troops[i]->setPosition(engine::Point(410, y));
        addChild(m_troops[i], 2);
    }

    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&SkyCityActionView::removeView));
    close->setPosition(engine::Point(462, 290));
    m_deploy = action("配兵", this, engine::menuSelector(&SkyCityActionView::pressbtnSetArmyData));
    m_deploy->setPosition(engine::Point(389, 65));
    m_giveUp = action("放弃", this, engine::menuSelector(&SkyCityActionView::pressbtnAbort));
    m_giveUp->setPosition(engine::Point(330, 22));
    m_challenge = action("挑战", this, engine::menuSelector(&SkyCityActionView::pressbtnChallange));
    m_challenge->setPosition(engine::Point(420, 22));
    const bool on = skyCity()->GetAutoChallenge();
    m_auto = CCMenuItemButton::itemFromFrame(on ? "login_rmp2.png" : "login_rmp.png",
                                             on ? "login_rmp2.png" : "login_rmp.png", nullptr, this,
                                             engine::menuSelector(&SkyCityActionView::isAutoChallengeButtonCallBack));
    m_auto->setScale(on ? 1.4f : 1.0f);
    m_auto->setPosition(engine::Point(200, 22));
    for (CCMenuItemButton* button : {m_deploy, close, m_challenge, m_giveUp, m_auto}) menu->addChild(button);
    addChild(menu, 1);
    CCLabelTTFAutoResize* coolCaption = text(localized("冷却时间:"), 60, kTextColour);
    coolCaption->setPosition(engine::Point(50, 22));
    addChild(coolCaption, 1);
    m_countdown = engine::LabelBMFont::create("00:00:00", "Font/times_new_roman.fnt");
    m_countdown->setColor(engine::Color3B(0, 255, 0));
    m_countdown->setPosition(engine::Point(120, 22));
    addChild(m_countdown, 1);
    CCLabelTTFAutoResize* autoCaption = text(localized("自动挑战"), 60, kTextColour);
    autoCaption->setPosition(engine::Point(250, 22));
    addChild(autoCaption, 1);

    // Replaces the "0/0" placeholders and sets the first state of the challenge button.
    ResetTroopsData();
    m_map = SkyCityScrollView::create();
    m_map->setConentSize(engine::Size(250, 200));
    m_map->setContentSize(engine::Size(250, 200));
    m_map->setPosition(engine::Point(45, 35));
    m_map->showBtnUpDownPage();
    m_map->addScrollView();
    m_map->setRightAndLeftButtonScale(0.9f);
    // A floor press on the map comes back through this callback, with the floor number as text.
    m_map->setDelegate(this, engine::callfuncOSelector(&SkyCityActionView::PointPressedCallBack));
    addChild(m_map, 2);
    initData();
}

// Resets only what is displayed. The cool-down itself, its timer and the battle buttons are left
// alone until ResetReminTime is called.
void SkyCityActionView::initData() {
    showFloorTexts();
    m_countdown->setString("00:00:00");
}

// Runs at every entry into the scene, so the kept singleton plays its entrance again when it is
// reopened.
void SkyCityActionView::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

// Whoever closes the screen has to take this delegate out again, as sureGiveupAction and
// closeButtonCallBack do; otherwise it would go on swallowing touches for a screen that is gone.
void SkyCityActionView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// ---- refreshes ----

void SkyCityActionView::showFloorTexts() {
    m_floorLabel->setString(CheckedFormat("%s%d", {localized("当前关卡:"), static_cast<int>(skyCity()->GetCurChallFloor())}));
    m_recordLabel->setString(CheckedFormat("%s%d", {localized("最高记录:"), static_cast<int>(skyCity()->GetCurMaxFloor())}));
}

// Switches both buttons together without looking at the deployment, which is why pressbtnChallange
// checks the troops itself. Give-up and the auto switch are left out, so a cool-down does not
// block them.
void SkyCityActionView::setBattleButtonsEnabled(bool enabled) {
    m_deploy->setIsEnabled(enabled);
    m_challenge->setIsEnabled(enabled);
}

void SkyCityActionView::ResetReminTime() {
    m_calls.push_back("ResetReminTime");
    showFloorTexts();
    const int last = skyCity()->GetLastTime();
    // The tick counts this copy down, so a new call replaces whatever was left of the former
    // cool-down.
    m_remaining = last;
    if (last > 0) {
        // The countdown label is first written by the tick one second later: with 90 seconds left,
        // the first text shown is that for 89.
        schedule(engine::scheduleSelector(&SkyCityActionView::refreshTime), 1.0f);
        m_scheduled = true;
        setBattleButtonsEnabled(false);
    } else {
        m_countdown->setString("00:00:00");
        setBattleButtonsEnabled(true);
    }
}

// Each tick takes one second off and blocks the buttons again. From 3, the ticks store 2, 1 and 0
// with the buttons still blocked, and the fourth tick frees them, so N seconds take N + 1 ticks.
void SkyCityActionView::refreshTime(float) {
    if (m_remaining >= 1) {
        --m_remaining;
        // Stored back at every tick, so that a later ResetReminTime goes on from the time left and
        // not from the starting value.
        skyCity()->SetLastTime(m_remaining);
        m_countdown->setString(ConvertSecondToTime(m_remaining));
        setBattleButtonsEnabled(false);
        return;
    }
    m_countdown->setString("00:00:00");
    skyCity()->SetLastTime(0);
    setBattleButtonsEnabled(true);
}

void SkyCityActionView::ResetTroopsData() {
    m_calls.push_back("ResetTroopsData");
    const std::vector<Single> deployed = skyCity()->GetDeployArmy();
    // Only an empty list blocks the button here; a list holding nothing but zero counts passes and
    // is refused in pressbtnChallange.
    m_challenge->setIsEnabled(!deployed.empty());
    const CCMilitaryAffairsManager* troops = GeneralDataManage::GetIntance()->GetMilitaryDataPointer();
    for (int i = 0; i < kClasses; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // Entries are matched to rows by position, not by class, so the list must be in class
        // order. A list of three fills the first three rows and leaves 0 in the last two.
        const int count = at < deployed.size() ? deployed[at].count : 0;
        // Without military data the home count reads 0. With 30 deployed and 200 at home the row
        // shows "30/200".
        const int home = troops ? troops->GetArmsCountByClass(kFirstClass + i, ArmsType_Home) : 0;
        m_troops[i]->setString(CheckedFormat("%d/%d", {count, home}));
    }
}

// Reads the stored flag, so a caller that changes the flag must do so first. Both the normal and
// the selected picture are set, so the switch keeps its look while it is held down.
void SkyCityActionView::drawSwitch(float onScale, float offScale) {
    const bool on = skyCity()->GetAutoChallenge();
    const char* picture = on ? "login_rmp2.png" : "login_rmp.png";
    m_auto->setNormalSpriteImage(picture);
    m_auto->setSelectedSpriteImage(picture);
    m_auto->setScale(on ? onScale : offScale);
}

void SkyCityActionView::resetAutoBtnState() {
    m_calls.push_back("resetAutoBtnState");
    drawSwitch(1.4f, 1.05f);
}

void SkyCityActionView::ResetScrollView() {
    m_calls.push_back("ResetScrollView");
    // The map is null until initView has made it; the request is recorded either way.
    if (m_map) m_map->reloadScrollLayer();
}

// The popup is filled before it is added, so it enters with the right floor. Its tag is the one
// both callers look up to tell whether a popup is already shown, so the two must stay the same.
void SkyCityActionView::showPopup(int floor) {
    SingleBattleDataView* popup = SingleBattleDataView::GetsharedInstance();
    popup->initData(floor);
    GeneralLayerManager::getInstance()->AddLayerAbove(this, popup, 99, kTagSingleBattleDataView);
}

void SkyCityActionView::OpenChechPointView(int floor) {
    // Recorded before the check, so calls() also lists a request that opened nothing because a
    // popup was already up.
    m_calls.push_back("OpenChechPointView(" + std::to_string(floor) + ")");
    if (GeneralLayerManager::getInstance()->GetUILayerByTag(kTagSingleBattleDataView)) return;
    showPopup(floor);
}

void SkyCityActionView::PointPressedCallBack(engine::Object* floorText) {
    // An object that is not a string, or a null one, gives null here and the press is ignored.
    auto* shown = dynamic_cast<engine::String*>(floorText);
    if (!shown) return;
    const int floor = StringToInteger(shown->getCString());
    if (GeneralLayerManager::getInstance()->GetUILayerByTag(kTagSingleBattleDataView)) return;
    // Comes after the check, since the popup may be destroyed only while it is out of the scene. A
    // map press thus starts with a new popup, where OpenChechPointView reuses a kept one.
    SingleBattleDataView::DestroyInstance();
    showPopup(floor);
}

// ---- buttons ----

void SkyCityActionView::pressbtnSetArmyData(engine::Object*) {
    playWAV(kClick);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // A second press while the deployment screen is up opens no second one.
    if (screens->GetUILayerByTag(kTagDeployArmyLayer)) return;
    DeployArmyLayer* deploy = DeployArmyLayer::create();
    deploy->getComeWithSkyCityOrChallenge(kSkyCity);
    screens->AddLayerAbove(this, deploy, 2, kTagDeployArmyLayer);
}

// Only asks the question; the command is sent from sureGiveupAction once the player confirms.
void SkyCityActionView::pressbtnAbort(engine::Object*) {
    playWAV(kClick);
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized("是否放弃本轮的挑战?").c_str(), AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&SkyCityActionView::sureGiveupAction),
                                       engine::callfuncOSelector(&SkyCityActionView::cannelGiveupAction));
}

void SkyCityActionView::cannelGiveupAction(engine::Object*) {}

void SkyCityActionView::sureGiveupAction(engine::Object*) {
    // A won top floor pushed while the question was shown has ended the climb, and the net module gave it up.
    if (skyCity()->TopFloorWon()) {
        engine::log("SkyCityActionView::sureGiveupAction: the climb has ended, nothing sent");
        // Leaves before the closing steps too, so the screen stays open and the deployment is
        // kept.
        return;
    }
    ChallengeNetModule* module = ChallengeNetModule::GetsharedInstance();
    module->IntoDealNetCommand();
    module->CTS_GiveupCurChallenge(kSkyCity);
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    // The singleton's own reference keeps this object alive after it leaves the scene, so the
    // lines below still run on a live object.
    GeneralLayerManager::getInstance()->closeLayer(this, true);
    skyCity()->ClearDeployArmy();
    // Must stay last: it can delete this object, so no member may be used after it. It also has to
    // follow closeLayer, because it deletes only a screen that is out of the scene.
    DestroyInstance();
}

void SkyCityActionView::pressbtnChallange(engine::Object*) {
    playWAV(kClick);
    const std::vector<Single> deployed = skyCity()->GetDeployArmy();
    // One class with a count other than 0 is enough: 0, 0, 5, 0, 0 may fight, while five zeros or
    // an empty list bring up the message.
    const bool any = std::any_of(deployed.begin(), deployed.end(), [](const Single& s) { return s.count != 0; });
    if (!any) {
        CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized("请配置部队!").c_str(), AlertTypeConfirm);
        return;
    }
    // Blocked before sending, so a quick second press cannot send the challenge twice.
    m_challenge->setIsEnabled(false);
    ChallengeNetModule* module = ChallengeNetModule::GetsharedInstance();
    module->IntoDealNetCommand();
    module->CTS_BeginChallenge(kSkyCity);
    // The flag is cleared as the item is spent, so one entry by item costs one item however many
    // floors are challenged afterwards. A press refused for lack of troops returns earlier and
    // costs nothing.
    if (m_enteredByItem) {
        m_enteredByItem = false;
        StorageNetModule::GetsharedInstance()->CTS_UseProperty(kEntryItem);
    }
}

void SkyCityActionView::isAutoChallengeButtonCallBack(engine::Object*) {
    // Flipped and drawn at once, without waiting for an answer; the command further down carries
    // only the sky city's number, not the new value.
    skyCity()->SetAutoChallenge(!skyCity()->GetAutoChallenge());
    drawSwitch(1.45f, 1.05f);
    if (!m_bubble) {
        m_bubble = PopupMessageView::create();
        // This reference is held besides the parent's, so the pointer stays valid for later
        // presses, which reuse the same bubble; the destructor releases it.
        m_bubble->retain();
        addChild(m_bubble, 5);
    }
    m_bubble->setLongMessage(localized("失败后会自动停止闯关.部队补充不足时也会自动停止."));
    // Placed 25 above the switch: with the button at y 22, the bubble goes to y 47.
    m_bubble->setLocation(engine::Point(60, m_auto->getPosition().y + 25));
    m_bubble->showAlertView();
    ChallengeNetModule* module = ChallengeNetModule::GetsharedInstance();
    module->IntoDealNetCommand();
    module->CTS_SetAutoChallenge(kSkyCity);
}

// ---- closing ----

void SkyCityActionView::removeView(engine::Object*) {
    playWAV(kClick);
    LayerExitAnimation(this, engine::callfuncSelector(&SkyCityActionView::closeByExit));
}

// Takes the screen out of the scene without destroying it, so its widgets and m_enteredByItem are
// still there at the next opening.
void SkyCityActionView::closeButtonCallBack(engine::Object*) {
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    // From here on this screen no longer counts the stored time down; the next ResetReminTime with
    // time left starts the timer again.
    if (m_scheduled) unschedule(engine::scheduleSelector(&SkyCityActionView::refreshTime));
    m_scheduled = false;
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
