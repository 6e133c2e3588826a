/*
 * Lists the action point gifts received from friends and takes them one by one or all together.
 * init asks the server for the list, and addScrollView builds the rows from the gift store,
 * requesting profiles that are not cached; their arrival rebuilds the rows. A take runs from the
 * row, through a question if the cap would be passed, to the view, which sends it and remembers
 * the gift. receiveSuccess then finds the row by sender and time, because row numbers shift on
 * each rebuild. The view registers with the net manager and the profile module, and has to
 * withdraw from both when it goes.
 */
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/FriendEnergyView.h"

#include <string>

#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/Menu.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInteractionDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/FriendInteractionNetManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
// Used both to read the lord's current points and to look up the property name printed on each
// row, so the amount line names what is being compared with the cap.
constexpr int kActionPoints = 5309;
constexpr int kActionCap = 5215;
// Height of the visible part of the list. reloadPage subtracts the content height from it to find
// the scroll offset.
constexpr float kScrollHeight = 184;
const engine::Color3B kTitleColour(204, 205, 153);
const engine::Color3B kPaleColour(197, 197, 146);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

CFriendInteractionDataManage* giftStore() {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    return hub ? hub->GetFriendInteraction() : nullptr;
}

const PlayerInfo* cachedProfile(int playerId) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CGamePlayerInfoManage* profiles = hub ? hub->GetPlayerInfoDataPointer() : nullptr;
    // Null stands for a missing hub, a missing store or an unknown player alike. Callers then show
    // the bare id or request the profile.
    return profiles ? profiles->GetPlayInfo(playerId) : nullptr;
}

// The lord's action points and their cap, as whole numbers.
void actionPoints(int& current, int& cap) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CLordDataManage* lord = hub ? hub->GetLordDataManagePointer() : nullptr;
    // Without a lord store both values are 0. The callers' test for current >= cap then holds, so
    // they report full points and send nothing.
    current = lord ? IntegerPart(lord->GetPlayerProperty(kActionPoints)) : 0;
    cap = lord ? IntegerPart(lord->GetPlayerProperty(kActionCap)) : 0;
}

// The two-button question with "领取" and "取消"; OK runs the action on the target.
void askToTake(const std::string& question, engine::Object* target, engine::SEL_CallFuncO ok) {
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(question.c_str(), 0);
    alert->SetStrInYesNO(localized("领取"), localized("取消"));
    // The cancel handler is null, so choosing "取消" runs nothing on the target.
    alert->setDelegateOKMethCancelMeth(target, ok, nullptr);
}

engine::LabelTTF* label(const char* text, float size, const engine::Color3B& colour) {
    engine::LabelTTF* made = engine::LabelTTF::create(text, kFont, size);
    made->setColor(colour);
    return made;
}

} // namespace

// ---- one row ----

bool EnergyPlayerInfo::init() {
    if (!Layer::init()) return false;
    setContentSize(Size(kWidth, kHeight));
    engine::Scale9Sprite* back = engine::Scale9Sprite::createWithSpriteFrameName("ChatBack.png");
    // The size is given before the quarter turn: 44 by 180 becomes 180 wide and 44 high, lying
    // along the row.
    back->setContentSize(Size(44, 180));
    back->setRotation(90);
    back->setPosition(Point(90, 23));
    addChild(back);
    m_receiveButton = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("领取"), 11, this,
        engine::menuSelector(&EnergyPlayerInfo::receiveButtonPressed), kPaleColour, kFont);
    m_receiveButton->setPosition(Point(148, 24));
    engine::Menu* menu = engine::Menu::create(m_receiveButton, nullptr);
    menu->setPosition(Point(0, 0));
    menu->setTag(1000);
    // The view claims and swallows touches at this priority. With a higher number the row's button
    // would come after the view and get none.
    menu->setHandlerPriority(FriendEnergyView::kTouchPriority);
    addChild(menu, 2);
    m_headFrame = engine::Sprite::createWithSpriteFrameName("main_head_new.png");
    m_headFrame->setPosition(Point(4, 22));
    m_headFrame->setAnchorPoint(Point(0, 0.5f));
    m_headFrame->setScale(0.8f);
    addChild(m_headFrame, 1);
    m_nameLabel = label("---", 9, engine::Color3B(255, 255, 255));
    m_amountLabel = label("---", 9, kPaleColour);
    m_timeLabel = label("---------- --:--:--", 8, kPaleColour);
    float y = 36;
    // The three lines share one left edge and sit 13 apart, at y 36, 23 and 10, in the order of
    // this list.
    for (engine::LabelTTF* text : {m_nameLabel, m_amountLabel, m_timeLabel}) {
        text->setAnchorPoint(Point(0, 0.5f));
        text->setPosition(Point(46, y));
        addChild(text, 2);
        y -= 13;
    }
    return true;
}

void EnergyPlayerInfo::setEnergyPlayerInfo(Friendinteraction* gift) {
    // A null gift marks the row as empty and leaves its labels alone. showsGift and
    // sendReceiveFriend test this flag before they use m_gift.
    m_hasGift = gift != nullptr;
    if (!gift) return;
    // Copied by value, so the row can still name its gift after the store has dropped or replaced
    // its own entry.
    m_gift = *gift;
    m_amount = gift->amount;
    if (const PlayerInfo* profile = cachedProfile(gift->playID)) {
        // The head is created once per row, and only when the profile is known; addScrollView
        // makes new rows on each rebuild.
        if (!m_head) {
            m_head = engine::Sprite::createWithSpriteFrameName(GetIconImvByTag(profile->headIcon));
            const Size& frame = m_headFrame->getContentSize();
            m_head->setPosition(Point(frame.width / 2, frame.height / 2));
            m_head->setScale(0.85f);
            m_headFrame->addChild(m_head);
        }
        m_nameLabel->setString(profile->mName);
    } else {
        // The id stands in for the name until the profile arrives and PlayerInfoDataInitComplete
        // rebuilds the rows.
        m_nameLabel->setString(std::to_string(gift->playID));
    }
    std::string property;
    if (LocalDataManage* local = LocalDataManage::GetIntance()) property = local->GetPropertyName(kActionPoints);
    m_amountLabel->setString(property + "+" + std::to_string(m_amount));
    m_timeLabel->setString(gift->giftTime);
}

void EnergyPlayerInfo::setEnableReceive(bool enabled) {
    m_receiveButton->setIsEnabled(enabled);
}

void EnergyPlayerInfo::receiveButtonPressed(engine::Object*) {
    playWAV(kClick);
    if (!m_energyView) return;
    int current = 0, cap = 0;
    actionPoints(current, cap);
    // At or above the cap nothing can be gained, so the player gets a message and no request is
    // sent.
    if (current >= cap) {
        m_energyView->SetPopMessageView(localized("行动力已满"));
        return;
    }
    // With 90 points and a cap of 100, a gift of 10 is sent at once, while a gift of 20 leads to
    // the question below. The sum is widened first so that it cannot overflow an int.
    if (static_cast<long long>(current) + m_amount <= cap) {
        sendReceiveFriend();
        return;
    }
    askToTake(CheckedFormat(localized("您的行动力未耗尽,确认领取%d行动力吗?(领取行动力不可超过行动力上限)"),
                            {m_amount}),
              this, engine::callfuncOSelector(&EnergyPlayerInfo::sendReceiveFriend));
}

bool EnergyPlayerInfo::showsGift(const Friendinteraction& gift) const {
    // Sender and time together identify a gift. Neither a row number nor a store pointer would do,
    // as both can change when the list is reloaded.
    return m_hasGift && m_gift.playID == gift.playID && m_gift.giftTime == gift.giftTime;
}

void EnergyPlayerInfo::sendReceiveFriend(engine::Object*) {
    // Reached directly or as the alert's OK handler. The view checks the row's copy against the
    // rows it has at that moment.
    if (m_energyView && m_hasGift) m_energyView->sendReceiveFriend(&m_gift, m_infoID);
}

// ---- the view ----

bool FriendEnergyView::init() {
    if (!Layer::init()) return false;
    const Size win = engine::Director::shared()->getWinSize();
    setContentSize(Size(480, 320));
    // A layer normally ignores its anchor when it is placed. Turning that off lets the middle
    // anchor centre the view on the window.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("background_half.png");
    back->setPosition(Point(243, 153));
    addChild(back);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&FriendEnergyView::closeButtonPressed));
    close->setScale(1.2f);
    close->setPosition(Point(344, 268));
    engine::LabelTTF* title = label(localized("领取"), 14, kTitleColour);
    title->setPosition(Point(242, 278));
    addChild(title, 1);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setScaleX(9);
    line->setPosition(Point(243, 54));
    addChild(line, 1);
    m_allReceiveButton = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("全部领取"), 12, this,
        engine::menuSelector(&FriendEnergyView::allReceiveButtonPressed), kPaleColour, kFont);
    m_allReceiveButton->setPosition(Point(300, 35));
    // Stays disabled until addScrollView finds a gift that may be taken.
    m_allReceiveButton->setIsEnabled(false);
    m_leftLabel = engine::LabelTTF::create("", kFont, 9);
    m_limitLabel = engine::LabelTTF::create("", kFont, 9);
    m_leftLabel->setPosition(Point(151, 33));
    m_limitLabel->setPosition(Point(151, 48));
    for (engine::LabelTTF* text : {m_leftLabel, m_limitLabel}) {
        // A fixed width with height 0 lets long text wrap, and the top left anchor makes it grow
        // downwards.
        text->setDimensions(Size(118, 0));
        text->setAnchorPoint(Point(0, 1));
        addChild(text, 1);
    }
    engine::Menu* menu = engine::Menu::create(close, m_allReceiveButton, nullptr);
    menu->setPosition(Point(0, 0));
    menu->setHandlerPriority(kTouchPriority);
    addChild(menu, 2);
    FriendInteractionNetManage* gifts = FriendInteractionNetManage::GetsharedInstance();
    // Paired with LeaveNetCommand in closeAfterAnimation.
    gifts->IntoDealNetCommand();
    gifts->CTS_RequestReceiveList();
    m_hintLabel = label(localized("好友间可以相互赠送行动力."), 12, engine::Color3B(55, 18, 1));
    m_hintLabel->setDimensions(Size(170, 0));
    m_hintLabel->setPosition(Point(240, 145));
    m_hintLabel->setVisible(false);
    addChild(m_hintLabel, 2);
    return true;
}

void FriendEnergyView::addScrollView() {
    m_receivingRow = 0;
    // m_rows holds plain pointers to the container's children. It is emptied before those children
    // are removed, so it does not keep pointers to freed rows.
    m_rows.clear();
    CFriendInteractionDataManage* store = giftStore();
    const std::vector<Friendinteraction*> gifts = store ? store->GetReceiveFriendList() : std::vector<Friendinteraction*>();
    // The scroll view is made on the first call and reused later. After that only the rows are
    // replaced, and reloadPage corrects the content height.
    if (!m_container) {
        m_container = engine::Layer::create();
        m_container->setContentSize(Size(EnergyPlayerInfo::kWidth, EnergyPlayerInfo::kHeight * static_cast<float>(gifts.size())));
        m_scrollView = engine::ScrollView::create(Size(EnergyPlayerInfo::kWidth, kScrollHeight), m_container);
        m_scrollView->setDirection(engine::ScrollDirection::Vertical);
        m_scrollView->setBounceable(true);
        m_scrollView->setTouchPriority(kTouchPriority);
        m_scrollView->setPosition(Point(153, 58));
        addChild(m_scrollView, 1);
    }
    m_container->removeAllChildrenWithCleanup(true);
    m_receiveLeft = store ? store->GetNowReceiveLimit() : 0;
    // Taking needs both a remaining count and a gift. With a count of 0 and three gifts, the rows
    // are still listed, but their buttons are disabled and the hint is shown.
    const bool canTake = m_receiveLeft >= 1 && !gifts.empty();
    getNULLPlayerInfo(gifts);
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        EnergyPlayerInfo* row = EnergyPlayerInfo::create();
        // Rows are stacked from the bottom up: index 0 lies at y 0 and index 2 at twice the row
        // height, so the last gift is at the top.
        row->setPosition(Point(0, EnergyPlayerInfo::kHeight * static_cast<float>(i)));
        row->setEnergyPlayerInfo(gifts[i]);
        row->setEnergyView(this);
        row->setInfoID(static_cast<int>(i));
        row->setEnableReceive(canTake);
        m_container->addChild(row);
        m_rows.push_back(row);
    }
    m_allReceiveButton->setIsEnabled(canTake);
    m_hintLabel->setVisible(!canTake);
    reloadPage();
}

void FriendEnergyView::reloadPage() {
    CFriendInteractionDataManage* store = giftStore();
    // The count comes from the store and not from m_rows. After a take, the height fits the
    // remaining rows only if the store has already dropped the taken gift.
    m_giftCount = store ? static_cast<int>(store->GetReceiveFriendList().size()) : 0;
    m_maxCount = store ? store->GetMaxCount() : 0;
    m_limitLabel->setString(CheckedFormat("%s%d/%d", {localized("上限:"), m_giftCount, m_maxCount}));
    m_leftLabel->setString(CheckedFormat(localized("今日还可以领取%d次"), {m_receiveLeft}));
    // The two labels can be refreshed before the first addScrollView, when there is no container
    // to resize yet.
    if (!m_container) return;
    const float height = EnergyPlayerInfo::kHeight * static_cast<float>(m_giftCount);
    m_container->setContentSize(Size(180, height));
    // Lines up the top of the content with the top of the window. Content 284 high gives an offset
    // of -100; content 84 high gives 100, so a short list hangs from the top.
    m_scrollView->setContentOffset(Point(0, kScrollHeight - height));
}

int FriendEnergyView::rowOf(int senderId, const std::string& giftTime) const {
    // A probe with just sender and time is enough, because showsGift compares nothing else. The
    // result is -1 when no row shows the gift.
    Friendinteraction gift;
    gift.playID = senderId;
    gift.giftTime = giftTime;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i]->showsGift(gift)) return static_cast<int>(i);
    return -1;
}

void FriendEnergyView::receiveSuccess() {
    // The rows may have been rebuilt since the request: the taken gift's row is found by the gift.
    m_receivingRow = rowOf(m_receivingSender, m_receivingTime);
    // With no matching row the list is left alone, but the counts below are still refreshed.
    if (m_receivingRow >= 0 && static_cast<std::size_t>(m_receivingRow) < m_rows.size()) {
        EnergyPlayerInfo* taken = m_rows[static_cast<std::size_t>(m_receivingRow)];
        // The entry leaves m_rows before the node is removed, since removal can free the row.
        m_rows.erase(m_rows.begin() + m_receivingRow);
        taken->removeFromParentAndCleanup(true);
        // Closes the gap. When row 1 of four is taken, the old rows 2 and 3 move down to places 1
        // and 2 and get those numbers.
        for (std::size_t i = static_cast<std::size_t>(m_receivingRow); i < m_rows.size(); ++i) {
            m_rows[i]->setPosition(Point(0, EnergyPlayerInfo::kHeight * static_cast<float>(i)));
            m_rows[i]->setInfoID(static_cast<int>(i));
        }
    }
    CFriendInteractionDataManage* store = giftStore();
    m_receiveLeft = store ? store->GetNowReceiveLimit() : 0;
    // When nothing more can be taken, a full rebuild is needed to disable the buttons and show the
    // hint. Otherwise new counts and a new height are enough.
    if (m_receiveLeft < 1 || m_rows.empty())
        addScrollView();
    else
        reloadPage();
}

void FriendEnergyView::SetPopMessageView(const std::string& text) {
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    bubble->setMessage(text);
    bubble->setLocation(Point(240, 170));
    bubble->ignoreAnchorPointForPosition(false);
    bubble->setAnchorPoint(Point(0.5f, 0.5f));
    bubble->setDelayTime(1);
    bubble->showAlertView();
    // The bubble is a shared object and a node can have only one parent, so it is detached before
    // it is added here. Skipping the cleanup keeps its running actions going.
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    addChild(bubble, 4);
}

void FriendEnergyView::sendReceiveFriend(Friendinteraction* gift, int /*rowIndex*/) {
    if (!gift) return;
    // A row asks after its question; the rows may have been rebuilt without its gift meanwhile.
    const int row = rowOf(gift->playID, gift->giftTime);
    if (row < 0) {
        engine::log("FriendEnergyView::sendReceiveFriend: the gift of %d at %s is gone, nothing sent", gift->playID,
                    gift->giftTime.c_str());
        return;
    }
    FriendInteractionNetManage::GetsharedInstance()->CTS_SendReceiveFriend(gift->playID, gift->giftTime);
    // Kept for receiveSuccess, which gets no arguments and looks up the row again by sender and
    // time.
    m_receivingRow = row;
    m_receivingSender = gift->playID;
    m_receivingTime = gift->giftTime;
}

void FriendEnergyView::sendReceiveAll(engine::Object*) {
    FriendInteractionNetManage::GetsharedInstance()->CTS_SendReceiveAll();
}

void FriendEnergyView::allReceiveButtonPressed(engine::Object*) {
    playWAV(kClick);
    int current = 0, cap = 0;
    actionPoints(current, cap);
    if (current >= cap) {
        SetPopMessageView(localized("行动力已满"));
        return;
    }
    // Summed as long long because many int amounts together could overflow an int.
    long long sum = 0;
    if (CFriendInteractionDataManage* store = giftStore())
        for (const Friendinteraction* gift : store->GetReceiveFriendList())
            sum += gift->amount;
    // With 40 points, a cap of 100 and three gifts of 20, the sum fits exactly and is sent without
    // a question. One more gift would bring up the question.
    if (current + sum <= cap) {
        sendReceiveAll();
        return;
    }
    // The text takes an int, so a larger sum is shown as 2147483647.
    askToTake(CheckedFormat(localized("确认领取%d行动力吗?(领取行动力不可超过行动力上限)"), {static_cast<int>(sum < 2147483647LL ? sum : 2147483647LL)}), this,
              engine::callfuncOSelector(&FriendEnergyView::sendReceiveAll));
}

void FriendEnergyView::getNULLPlayerInfo(const std::vector<Friendinteraction*>& gifts) {
    std::vector<int> missing;
    for (const Friendinteraction* gift : gifts)
        if (!cachedProfile(gift->playID)) missing.push_back(gift->playID);
    // Returning before the indicator starts matters: nothing would stop it if no request went out.
    // It also ends the cycle of request and rebuild once all the profiles are cached.
    if (missing.empty()) return;
    CustomIndicator::sharedInstance()->StartRunningWithoutText();
    PlayerInfoModule* profiles = PlayerInfoModule::GetsharedInstance();
    // The delegate is set before the request so that the answer finds this view.
    profiles->setDelegate(this);
    profiles->CTS_PlayersInfo(missing);
}

void FriendEnergyView::PlayerInfoDataInitComplete() {
    CustomIndicator::sharedInstance()->StopRunning();
    PlayerInfoModule* profiles = PlayerInfoModule::GetsharedInstance();
    // Withdraws before the rebuild, because addScrollView may register the view again for profiles
    // still missing. In the reverse order that new registration would be wiped out. The comparison
    // leaves another screen's registration alone.
    if (profiles->getDelegate() == this) profiles->setDelegate(nullptr);
    addScrollView();
}

void FriendEnergyView::closeButtonPressed(engine::Object*) {
    playWAV(kClick);
    // The view stays until the exit animation is over; closeAfterAnimation then does the actual
    // closing.
    LayerExitAnimation(this, engine::callfuncSelector(&FriendEnergyView::closeAfterAnimation));
}

void FriendEnergyView::closeAfterAnimation() {
    FriendInteractionNetManage::GetsharedInstance()->LeaveNetCommand();
    // Comes last because closing can free this view.
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void FriendEnergyView::onExit() {
    // Done here as well, so the module keeps no pointer to the view even when it is removed by
    // something other than its close button.
    PlayerInfoModule* profiles = PlayerInfoModule::GetsharedInstance();
    if (profiles->getDelegate() == this) profiles->setDelegate(nullptr);
    Layer::onExit();
}

void FriendEnergyView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool FriendEnergyView::ccTouchBegan(engine::Touch*, engine::Event*) {
    // Claims a touch wherever it lands. Together with swallowing, this keeps layers of a later
    // priority from reacting while the view is open.
    return true;
}
