/*
 * Drives the farm screen: init builds the header, the buttons and the seed indicator and then
 * enters the player's own farm. Each button press goes through btnCallBack, which sets the
 * operation status here and in the farm module, moves the highlight and opens or closes panels.
 * The own and the friend layout share one set of buttons, which the two switch methods move and
 * hide. The seed picker, seed indicator and friends panel are children of this layer, while the
 * news window and the popups are placed above it through the layer manager, and their pointers
 * must be cleared when they close. A registered refresh function leads to update, which rereads
 * the population.
 */
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"

#include <algorithm>
#include <cstdint>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/ALevelDataStr.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/AlertUserInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarmBtn.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/FarmScreenShared.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/PlantInfoView.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccFarmInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccScrollBuild.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/ccSelectBuild.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceSide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;
using farm_screens::cachedProfile;
using farm_screens::kClick;
using farm_screens::kFont;
using farm_screens::kTextColour;
using farm_screens::localized;

namespace {

constexpr int kTotalPopulation = 5007;
constexpr int kUsedPopulation = 5009;
constexpr float kIndicatorSlide = 0.3f;
constexpr float kIndicatorY = 200;
constexpr float kPickerSlide = 0.5f;
constexpr int kPopupZOrder = 99;

// Rows are read by tag in buildButtons, so their order must follow the Button enum, and a new tag
// needs a row at its own index.
struct ButtonRow {
    const char* normal;
    const char* pressed;
    const char* title;
    int fontSize;
};

// By tag: view, build, demolish, harvest, harvest all, back to the city, refresh, news, friends, progress, my farm.
const ButtonRow kButtonRows[] = {
    {"farmSelect_1.png", "farmSelect_2.png", "选择", 11},
    {"seed_1.png", "seed_2.png", "建造", 11},
    {"breakGround_1.png", "breakGround_2.png", "拆除", 11},
    {"collection_1.png", "collection_2.png", "征收", 11},
    {"collectionAll_1.png", "collectionAll_2.png", "征收全部", 8},
    {"WM_backTown.png", "WM_backTown.png", "回城", 11},
    {"refreshFarm_1.png", "refreshFarm_2.png", "刷新", 11},
    {"farmInfo_1.png", "farmInfo_2.png", "农场动态", 11},
    {"farmfriend_1.png", "farmfriend_2.png", "好友", 11},
    {"farmProgress_1.png", "farmProgress_2.png", "进度", 11},
    {"myFarmLogo_1.png", "myFarmLogo_2.png", "我的农场", 12},
};

// The layer manager takes a plain function on a node, so the cast turns it into a call on the
// screen and ignores null or another kind of layer.
void refreshFarmScreen(engine::Node* layer) {
    if (auto* screen = dynamic_cast<CCFarm*>(layer)) screen->update();
}

Point rowPosition(int tag) {
    // Tag 2, for example, lands at x 160 + 104 = 264 and y 262.
    return Point(160 + 52.0f * static_cast<float>(tag), CCFarm::kHeight - 58);
}

// The farm yield bonus of the player's alliance in percent: 0 while the record is pending or without alliance.
int allianceBonus() {
    AllianceInfo info;
    if (CAllianceInfoDataManage::GetIntance()->GetAInfo(info) != 0 || info.mAID == 0) return 0;
    ALevelDataStr row;
    LocalDataManage::GetIntance()->getALevelDataOne(info.mLevel, row);
    return row.RAddRate;
}

} // namespace

float CCFarm::margin() const {
    // A window 568 wide gives 44. As the layer is centred, the window's left edge is then at local
    // x -44 and its right edge at 480 + 44 = 524; a window 480 wide gives 0.
    return (engine::Director::shared()->getWinSize().width - kWidth) / 2;
}

bool CCFarm::init() {
    if (!Layer::init()) return false;
    // A function-local static is initialised once, so the refresh function is registered by the
    // first screen only and not again by later ones.
    static const bool refreshSet = GeneralLayerManager::SetLayerUpdate(kTagCCFarm, &refreshFarmScreen);
    (void)refreshSet;
    m_farmModule = ModuleManager::GetInstance()->GetFarmModule();
    const Size win = engine::Director::shared()->getWinSize();
    setContentSize(Size(kWidth, kHeight));
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    setPosition(Point(win.width / 2, win.height / 2));
    buildHeader();
    buildButtons();
    // btnCallBack uses m_highlighted without a null test, so a button must be highlighted before
    // the first press can arrive.
    m_highlighted = m_buttons[kView];
    m_highlighted->selected();
    resetSelectState();
    m_progressShown = true;

    m_seedIndicator = ccSelectBuild::create();
    m_seedIndicator->setPosition(Point(margin() + 417, kIndicatorY));
    addChild(m_seedIndicator, 1);
    // The resting place is 20 units beyond the window's right edge, which lies at 480 + margin;
    // showBuildSelect slides the indicator in from here.
    m_seedIndicator->setPosition(Point(margin() + 500, kIndicatorY));

    m_allianceAdd = allianceBonus();
    m_ownFarm = false;
    // This comes last because it uses the buttons and labels made above. It also sets the owner id
    // and replaces the placeholder name, head and population.
    switchToSelfFarm();
    return true;
}

void CCFarm::buildHeader() {
    DecoratedBox* frame = DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/clarityFrame.png", 164, 48);
    if (frame) {
        frame->setAnchorPoint(Point(0, 1));
        frame->setPosition(Point(1, kHeight - 2));
        addChild(frame, 0);
    }
    engine::Sprite* headFrame = engine::Sprite::createWithSpriteFrameName("main_head_new.png");
    headFrame->setAnchorPoint(Point(0, 1));
    headFrame->setPosition(Point(3, kHeight - 4));
    headFrame->setScale(0.9f);
    addChild(headFrame, 1);
    setPlayerHead(kOwnHead);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("headFrameLine.png");
    line->setAnchorPoint(Point(0, 1));
    line->setPosition(Point(50, kHeight - 25));
    line->setScaleX(4);
    addChild(line, 0);

    m_nameLabel = CCLabelTTFAutoResize::create("Name", Size(116, 21), engine::TextAlignment::Center, kFont, 12);
    m_nameLabel->setColor(kTextColour);
    m_nameLabel->setAnchorPoint(Point(0, 1));
    m_nameLabel->setPosition(Point(48, kHeight - 7));
    addChild(m_nameLabel, 0);
    m_freeLabel = CCLabelTTFAutoResize::create(CheckedFormat(localized("空闲人口:%d"), {0}), Size(110, 15),
                                               engine::TextAlignment::Center, kFont, 12);
    m_freeLabel->setColor(kTextColour);
    m_freeLabel->setAnchorPoint(Point(0, 1));
    m_freeLabel->setPosition(Point(48, kHeight - 30));
    addChild(m_freeLabel, 0);
}

void CCFarm::buildButtons() {
    const auto callback = static_cast<engine::SEL_Menu>(&CCFarm::btnCallBack);
    // The loop includes kMyFarm, whose tag equals kButtonCount and so has no slot in m_buttons;
    // that button is kept in m_myFarm instead.
    for (int tag = 0; tag <= kMyFarm; ++tag) {
        const ButtonRow& row = kButtonRows[tag];
        CCFarmBtn* button =
            CCFarmBtn::buttonWith(row.normal, row.pressed, localized(row.title), row.fontSize, this, callback);
        button->setButtonTag(tag);
        button->setAnchorPoint(Point(0, 1));
        button->ignoreAnchorPointForPosition(false);
        // Tags up to kBackCity form the row along the top. The later ones form the left column, 54
        // units apart from kRefresh down: kNews gets y 320 - 108 - 54 = 158. Subtracting the
        // margin keeps the column 15 units from the window's edge.
        if (tag <= kBackCity)
            button->setPosition(rowPosition(tag));
        else if (tag < kMyFarm)
            button->setPosition(Point(15 - margin(), kHeight - 108 - 54.0f * static_cast<float>(tag - kRefresh)));
        else
            button->setPosition(Point(15 - margin(), kHeight - 108));
        addChild(button, 1);
        if (tag < kMyFarm) {
            m_buttons[tag] = button;
        } else {
            m_myFarm = button;
            button->setVisible(false);
        }
    }
}

CCFarmBtn* CCFarm::GetButton(int tag) const {
    if (tag == kMyFarm) return m_myFarm;
    return tag >= 0 && tag < kButtonCount ? m_buttons[tag] : nullptr;
}

// Changes of the status go through here so that the copy in this layer and the one given to the
// module stay in step; without a module only the copy changes.
void CCFarm::setOperateStatus(int status) {
    m_operateStatus = status;
    if (m_farmModule) m_farmModule->FarmOperateStatus(static_cast<TYPE_OperateStatus>(status));
}

// Only the pointer moves. The caller draws the old button unselected before and the new one
// selected after, and must pass a tag below kButtonCount, as the index is not checked.
void CCFarm::highlight(int tag) {
    m_highlighted = m_buttons[tag];
}

void CCFarm::resetSelectState() {
    highlight(kView);
    m_highlighted->selected();
    setOperateStatus(OperateStatus_View);
}

void CCFarm::readPopulation(int& total, int& used) const {
    ModuleManager* modules = ModuleManager::GetInstance();
    total = modules->GetProperty(1, kTotalPopulation);
    used = modules->GetProperty(1, kUsedPopulation);
}

void CCFarm::showFreePopulation() {
    // Both are whole numbers of the property store; the difference is taken in a wider type.
    const long long free = static_cast<long long>(m_totalPopulation) - m_usedPopulation;
    // With a total of 50 and 62 used the difference is -12 and 0 is shown. The upper bound matters
    // when a negative used value pushes the difference past the range of int.
    m_freePopulation = free < 0 ? 0 : static_cast<int>(std::min<long long>(free, INT32_MAX));
    m_freeLabel->setString(CheckedFormat(localized("空闲人口:%d"), {m_freePopulation}));
}

void CCFarm::switchToSelfFarm() {
    m_ownFarm = true;
    resetSelectState();
    m_myFarm->setVisible(false);
    m_buttons[kRefresh]->setVisible(true);
    m_buttons[kBuild]->setVisible(true);
    m_buttons[kDemolish]->setVisible(true);
    m_buttons[kView]->setPosition(rowPosition(kView));
    GeneralDataManage* hub = m_farmModule ? m_farmModule->GetDataManager() : nullptr;
    // Without a data manager the former owner id stays and is used for the profile lookup below.
    if (hub) m_ownerId = hub->GetPlayID();
    PlayerInfo* profile = cachedProfile(m_ownerId);
    // The buttons, the status and the owner id are already switched at this point; head, name and
    // population change only when a cached profile is found.
    if (!profile) return;
    setPlayerHead(profile->headIcon);
    readPopulation(m_totalPopulation, m_usedPopulation);
    m_nameLabel->setString(profile->mName);
    showFreePopulation();
    m_freeLabel->setVisible(true);
    resetSelectState();
}

// The caller must have stored the friend's id in m_ownerId first, as the head and the name are
// looked up by it.
void CCFarm::switchToFriendFarm() {
    m_ownFarm = false;
    resetSelectState();
    m_myFarm->setVisible(true);
    m_buttons[kRefresh]->setVisible(false);
    m_buttons[kBuild]->setVisible(false);
    m_buttons[kDemolish]->setVisible(false);
    // With build and demolish hidden, the view button takes the demolish slot at x 264, so it
    // stands directly beside harvest at x 316.
    m_buttons[kView]->setPosition(rowPosition(kDemolish));
    m_freeLabel->setVisible(false);
    if (PlayerInfo* profile = cachedProfile(m_ownerId)) {
        setPlayerHead(profile->headIcon);
        m_nameLabel->setString(profile->mName);
    } else {
        setPlayerHead(0);
        // A friend without a cached profile still gets a name: id 1234 is shown as "player1234".
        m_nameLabel->setString("player" + std::to_string(m_ownerId));
    }
    // This must follow resetSelectState, which has set the view status and highlighted the view
    // button; the lines below move that highlight on to harvest.
    setOperateStatus(OperateStatus_Harvest);
    hideBuildSelect();
    m_highlighted->unselected();
    highlight(kHarvest);
    m_highlighted->selected();
}

void CCFarm::setPlayerHead(int head) {
    const std::string frame = head == kOwnHead ? std::string("EP0.jpg") : GetIconImvByTag(head);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    picture->setAnchorPoint(Point(0, 1));
    picture->setPosition(Point(5, kHeight - 6));
    picture->setScale(0.81f);
    // The new sprite is made before the old one is removed. m_head is null on the first call, and
    // the parent holds the sprite, so the pointer has to be replaced along with the child.
    if (m_head) removeChild(m_head, true);
    m_head = picture;
    addChild(m_head, 0);
}

void CCFarm::btnCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<CCFarmBtn*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    // The highlight is drawn off before the switch and on again after it, so a case only has to
    // move the pointer. News, friends and progress leave it alone, and the same button lights up
    // again.
    m_highlighted->unselected();
    switch (tag) {
    case kView:
        playWAV(kClick);
        hideBuildSelect();
        resetSelectState();
        break;
    case kBuild:
        playWAV(kClick);
        // The picker is made on the first press and starts out as not shown, so that press slides
        // it in and the next one slides it out.
        if (!m_seedPicker) {
            m_seedPicker = ccScrollBuild::create();
            m_seedPicker->setFarm(this);
            m_seedPicker->setPosition(Point(240, 0));
            m_seedPicker->setVisible(false);
            addChild(m_seedPicker, 1);
            m_seedPicker->setShown(false);
        }
        setOperateStatus(OperateStatus_Plant);
        showBuildSelect();
        highlight(kBuild);
        if (m_seedPicker->isShown())
            hideBuild();
        else
            showBuild();
        NoviceGuide::canStartStep(9);
        break;
    case kDemolish:
    case kHarvest:
        playWAV(kClick);
        setOperateStatus(tag == kDemolish ? OperateStatus_Plough : OperateStatus_Harvest);
        hideBuildSelect();
        highlight(tag);
        break;
    case kHarvestAll:
        // The status goes to harvest all and, through resetSelectState, back to view within the
        // same press. The module is told of both in this order, and the stored status ends as
        // view.
        setOperateStatus(OperateStatus_HarvestAll);
        hideBuildSelect();
        resetSelectState();
        break;
    case kBackCity:
        resetSelectState();
        playWAV(kClick);
        hideBuildSelect();
        backCity();
        break;
    case kRefresh:
    case kMyFarm:
        playWAV(kClick);
        hideBuildSelect();
        if (tag == kRefresh) resetSelectState();
        // Both buttons ask for the player's own farm, with the flag false and id 0, where a visit
        // to a friend passes true and the friend's id. The layout is not switched here.
        CGamePlayer::GetInstance()->RequestGameInfoStatu(1, false, 0);
        break;
    case kNews:
        playWAV(kClick);
        hideBuildSelect();
        if (!m_newsPanel) {
            ccFarmInfo* news = ccFarmInfo::create();
            news->setFarm(this);
            GeneralLayerManager::getInstance()->AddLayerAbove(this, news, 1, kTagccFarmInfo);
            // The window is remembered only if it was really attached; otherwise m_newsPanel would
            // point at a layer that nothing holds, and the next press makes a new one.
            if (news->getParent()) m_newsPanel = news;
        }
        break;
    case kFriends:
        playWAV(kClick);
        hideBuildSelect();
        pressBTNFriend();
        break;
    case kProgress:
        playWAV(kClick);
        // The module gets the value from before the flip: while the bars are shown it receives
        // true, meaning hide them, and then the flag turns false and the button is drawn selected.
        if (m_farmModule) m_farmModule->HiddenAllProgress(m_progressShown);
        m_progressShown = !m_progressShown;
        if (m_progressShown)
            m_buttons[kProgress]->unselected();
        else
            m_buttons[kProgress]->selected();
        break;
    default:
        break;
    }
    // For kBackCity, resetSelectState has already drawn the view button selected, so the screen's
    // members are not touched again after backCity.
    if (tag != kBackCity) m_highlighted->selected();
}

// Called before the panel slides out and before the screen is left, while the current page can
// still be read from the list. A missing panel, list or data store makes it do nothing.
void CCFarm::storeFriendsPage() const {
    if (!m_friendsPanel || !m_friendsPanel->GetPlayerListLayer()) return;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    if (CFriendInfoDataManage* friends = hub ? hub->GetPlayFriendDataPointer() : nullptr)
        friends->setFriendCurPage(m_friendsPanel->GetPlayerListLayer()->getCurPage());
}

void CCFarm::pressBTNFriend() {
    if (!m_friendsPanel) {
        m_friendsPanel = FriendListLayer::create();
        m_friendsPanel->setDelegate(this, engine::menuSelector(&CCFarm::pressFriendList));
        addChild(m_friendsPanel, 3);
    }
    if (m_friendsPanel->getIsShow())
        m_friendsPanel->disappear();
    else
        m_friendsPanel->appear();
}

void CCFarm::pressFriendList(engine::Object* sender) {
    (void)sender;
    if (!m_friendsPanel) return;
    storeFriendsPage();
    m_friendsPanel->disappear();
    const int id = m_friendsPanel->getCurFriendID();
    if (id <= 0) return;
    // switchToFriendFarm reads the owner from this member, so it is set before the switch.
    m_ownerId = id;
    if (!cachedProfile(id)) return;
    switchToFriendFarm();
    CGamePlayer::GetInstance()->RequestGameInfoStatu(1, true, id);
}

void CCFarm::STC_laodSendFriendBack() {
    if (m_friendsPanel && m_friendsPanel->GetPlayerListLayer()) m_friendsPanel->GetPlayerListLayer()->reloadSendList();
}

void CCFarm::backCity() {
    storeFriendsPage();
    CGamePlayer::GetInstance()->RequestGameInfoStatu(2, false, 0);
    if (NoviceSide::inScene()) NoviceSide::DestroyInstance();
    if (NoviceGuide::inScene()) NoviceGuide::DestroyInstance();
}

void CCFarm::setBuildSelect(const BuildKey& key) {
    m_seedIndicator->setBuildKey(key);
}

void CCFarm::setSeedID(const BuildKey* key) {
    if (m_farmModule) m_farmModule->SelectSeed(key);
}

void CCFarm::showBuild() {
    if (!m_seedPicker) return;
    // This also cancels a slide-out in progress together with its final callback, which would
    // otherwise hide the picker shortly after it was asked to show.
    m_seedPicker->stopAllActions();
    m_seedPicker->runAction(engine::MoveTo::create(kPickerSlide, Point(240, 160)));
    m_seedPicker->setVisible(true);
    m_seedPicker->setShown(true);
}

void CCFarm::hideBuild() {
    if (!m_seedPicker) return;
    m_seedPicker->stopAllActions();
    // The picker must stay visible while it moves, so hiding it is the last step of the sequence
    // and not done here.
    m_seedPicker->runAction(engine::Sequence::create(
        engine::MoveTo::create(kPickerSlide, Point(240, 0)),
        engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(&CCFarm::delayHideBuildScroll)), nullptr));
}

// The shown flag falls only here, half a second after hideBuild. Until then GetIsFriendsLayerShow
// still reports the map as covered, and a press on build counts as another request to hide.
void CCFarm::delayHideBuildScroll() {
    if (!m_seedPicker) return;
    m_seedPicker->setVisible(false);
    m_seedPicker->setShown(false);
}

bool CCFarm::GetIsFriendsLayerShow() const {
    if (m_seedPicker && m_seedPicker->isShown()) return true;
    return m_friendsPanel && m_friendsPanel->getIsShow();
}

void CCFarm::showBuildSelect() {
    // Without a chosen seed there is nothing to show, and an indicator that is already in does not
    // slide again. Unlike the picker's, its flag changes when the slide starts in both directions.
    if (!m_seedIndicator->hasSeed() || m_seedIndicator->isShown()) return;
    m_seedIndicator->runAction(engine::MoveTo::create(kIndicatorSlide, Point(margin() + 417, kIndicatorY)));
    m_seedIndicator->setShown(true);
}

void CCFarm::hideBuildSelect() {
    if (!m_seedIndicator->isShown()) return;
    m_seedIndicator->runAction(engine::MoveTo::create(kIndicatorSlide, Point(margin() + 500, kIndicatorY)));
    m_seedIndicator->setShown(false);
}

void CCFarm::setWarningInfo(const char* text, const Point& point) {
    // Recorded before the bubble is made, so the warning is kept even when no scene can show it. A
    // null text counts as empty.
    m_warnings.push_back({text ? text : "", point});
    if (!m_warning) {
        AlertUserInfo* bubble = AlertUserInfo::create();
        GeneralLayerManager::getInstance()->AddLayerAbove(this, bubble, kPopupZOrder, engine::Node::kInvalidTag);
        if (!bubble->getParent()) return; // no scene to show it in
        m_warning = bubble;
    }
    // An open bubble is reused, so a second warning replaces the text and place of the first. The
    // farm is set before the text because setWarningInfo also starts the appearance.
    m_warning->setFarm(this);
    m_warning->setWarningInfo(text ? text : "", point);
}

void CCFarm::setPlantLabText(const FarmStruct* record, const Point& point) {
    if (!record) return;
    // The record is copied, so the entry keeps the values from the moment of the tap even if the
    // caller's record changes later.
    m_plantInfos.push_back({*record, point});
    if (!m_plantInfo) {
        PlantInfoView* view = PlantInfoView::create();
        GeneralLayerManager::getInstance()->AddLayerAbove(this, view, kPopupZOrder, engine::Node::kInvalidTag);
        if (!view->getParent()) return; // no scene to show it in
        m_plantInfo = view;
    }
    m_plantInfo->setFarm(this);
    m_plantInfo->setText(record, point);
}

void CCFarm::forgetPlantInfo(const PlantInfoView* view) {
    // Comparing first means that a popup which closes late cannot clear the pointer to a newer
    // one.
    if (view == m_plantInfo) m_plantInfo = nullptr;
}

void CCFarm::forgetWarning(const AlertUserInfo* bubble) {
    if (bubble == m_warning) m_warning = nullptr;
}

void CCFarm::loadFarmDataSuccess() {
    ++m_loadSuccesses;
    if (m_newsPanel) m_newsPanel->loadDataSuccess();
}

void CCFarm::loadFarmDataFailed() {
    ++m_loadFailures;
    if (m_newsPanel) m_newsPanel->loadDataFailed();
}

void CCFarm::STC_ClearFarmEvent() {
    ++m_eventClears;
    if (m_newsPanel) m_newsPanel->STC_ClearFarmEvent();
}

void CCFarm::closeFarmInfo() {
    if (!m_newsPanel) return;
    ccFarmInfo* news = m_newsPanel;
    // The pointer and the window's link back to the farm are cut before the removal, which may
    // free the window, so neither side can reach the other during its teardown.
    m_newsPanel = nullptr;
    news->setFarm(nullptr);
    news->removeFromParentAndCleanup(true);
}

void CCFarm::update() {
    if (m_plantInfo) m_plantInfo->update();
    int total = 0;
    int used = 0;
    readPopulation(total, used);
    // Only a change on the own farm rewrites the label: with a total of 100, a used value going
    // from 40 to 45 changes it from 60 to 55. On a friend's farm the stored pair is left alone,
    // and switchToSelfFarm reads it afresh on return.
    if (!m_ownFarm || (total == m_totalPopulation && used == m_usedPopulation)) return;
    m_totalPopulation = total;
    m_usedPopulation = used;
    showFreePopulation();
}
