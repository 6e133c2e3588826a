/*
 * Runs the arena window: the player's standing, the table of opponents, the cool down and the
 * line-by-line playback of a duel. On opening, setView either draws the duel data already held or
 * requests it and draws nothing from the old data. The table reads m_opponents, a copy that
 * loadPKList refills from the duel manager. startPK sets both sides' blood, then
 * updateBattleResult shows one record and schedules itself again until showFinalResult rewinds
 * m_playIndex and fills the result popup. The blood totals are for display; victory or defeat is
 * read from the stored battle result.
 */
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillLayer.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/LayerColor.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"
#include "GameFramework/GameClass/Modules/Military/PlayerPKNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PKResultLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillExchange.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillTableCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using player_kill::kClickSound;
using player_kill::kFont;
using player_kill::kLight;
using player_kill::localized;

namespace {

const char kFrame[] = "Image_General/stretchImage/shurukuang.png";
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kTabColour(122, 94, 48);
const engine::Color3B kTabSelected(197, 197, 146);
constexpr int kTouchPriority = -128;
// Lower than kTouchPriority, so an open popup is offered touches before this window and its table.
constexpr int kPopupPriority = -138;
constexpr int kMenuTag = 1000;
constexpr int kTicket = 26005;
constexpr int kHonour = 5320;
constexpr int kExchangeZOrder = 5;
constexpr int kResultZOrder = 15;
// Seconds until the next record: kFirstStep while a single line is listed, kStep afterwards. Four
// records reach the result after 2.0 + 3 × 1.8 = 7.4 seconds.
constexpr float kFirstStep = 2.0f;
constexpr float kStep = 1.8f;
constexpr float kEventsWidth = 270;
constexpr float kEventsHeight = 1000;
const engine::Size kTableSize(435, 120);
const engine::Size kRowSize(435, 40);
// These numbers are compared with the attack type in the battle records and also choose the text
// from GetRandEvent, so they cannot be renumbered freely.
enum EventType : int { Hit = 0, Dodge = 1, Critical = 2, Miss = 3, RandomEvent = 4 };
// Looked up by position: the order has to follow the label indices Title, Blood, Honour, Record,
// Needed, Owned, CoolDown.
const char* const kCaptionKeys[] = {"头衔:", "生命值:", "荣誉值:", "战绩:", "需要战令:", "剩余战令:", "冷却时间:"};

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

CPlayerKillDataManage* duels() {
    return hub()->GetPlayerKillDataManagePointer();
}

PlayerInfoQueueDataManage* immediateQueue() {
    return PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
}

CCLabelTTFAutoResize* standingLabel(const std::string& text, float width, float height, engine::TextAlignment align,
                                    bool shrink, const engine::Color3B& colour, float size = 12) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create(text, engine::Size(width, height), align, kFont, size, shrink);
    made->setColor(colour);
    return made;
}

CCMenuItemButton* titledButton(const char* key, engine::Object* target, engine::SEL_Menu selector, float x, float y) {
    CCMenuItemButton* made = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized(key).c_str(), 12, target, selector, kLight, kFont);
    made->setPosition(x, y);
    return made;
}

// Hit points never go below 0.
int lowered(int blood, int by) {
    // The wider type keeps the subtraction from overflowing. 500 lowered by 620 gives 0; 500
    // lowered by -50 would give 550 and is held at 500, so a negative value never heals.
    const long long left = static_cast<long long>(blood) - by;
    return left < 0 ? 0 : (left > blood ? blood : static_cast<int>(left));
}

// The layer manager's once-a-second refresh of the open window.
void updateArena(engine::Node* layer) {
    // The cast gives null for a null pointer or another kind of layer, and that tick is then
    // ignored.
    if (auto* arena = dynamic_cast<PlayerKillLayer*>(layer)) arena->Update();
}

} // namespace

// The queue keeps a plain pointer to its delegate and would call into a destroyed window when a
// late answer comes. The comparison leaves the queue alone if another object has registered since.
PlayerKillLayer::~PlayerKillLayer() {
    PlayerInfoQueueDataManage* queue = immediateQueue();
    if (queue && queue->getDelegate() == this) queue->setDelegate(nullptr);
}

bool PlayerKillLayer::init() {
    if (!CCPRTLayer::init()) return false;
    // A function static, so the refresh is registered by the first window created and not again by
    // later ones.
    static const bool updateSet = GeneralLayerManager::SetLayerUpdate(kTagPlayerKillLayer, &updateArena);
    (void)updateSet;
    initData();
    initView();
    return true;
}

void PlayerKillLayer::onEnter() {
    CCPRTLayer::onEnter();
    LayerEnterAnimation(this);
}

void PlayerKillLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Used for the first table and for each replacement. The caller has to add the result to a parent;
// at 120 high it shows three rows of 40.
engine::TableView* PlayerKillLayer::makeTable() {
    engine::TableView* table = engine::TableView::create(this, kTableSize);
    table->setDelegate(this);
    table->setPosition(22, 14);
    table->setTouchPriority(kTouchPriority);
    return table;
}

void PlayerKillLayer::initView() {
    m_playIndex = 0;
    city_build::CentreInWindow(this);
    setTouchEnabled(true);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&PlayerKillLayer::removeView));
    close->setPosition(466, 269);
    CCMenuItemButton* exchange =
        titledButton("兑换", this, engine::menuSelector(&PlayerKillLayer::exchangeButtonCallBack), 330, 235);
    CCMenuItemButton* refresh = m_refreshButton =
        titledButton("刷新", this, engine::menuSelector(&PlayerKillLayer::refreshButtonCallBack), 418, 235);
    CCMenuItemButton* tab = CCMenuItemButton::itemFromFrameAndTitle(
        "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", localized("挑战").c_str(), 12, nullptr,
        nullptr, kTabColour, kFont);
    tab->setLabelColor(kTabColour, kTabSelected);
    tab->setPosition(71, 230);
    tab->selected();
    // The one tab has no target: it is drawn as selected and disabled, so a tap does nothing.
    tab->setEnabled(false);
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, exchange, refresh, tab, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 4, kMenuTag);

    // Has to precede the labels below, which take their first text from m_captions. The later
    // setters put the same captions before the values.
    for (int i = 0; i < kStandingLabels; ++i)
        m_captions[i] = localized(kCaptionKeys[i]);

    m_table = makeTable();
    addChild(m_table, 4);

    addChild(CBackImageLayer::create(), 0);
    engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    bottom->setPosition(241, 115);
    bottom->setScaleX(1.01f);
    bottom->setScaleY(1.36f);
    addChild(bottom);

    CCLabelTTFAutoResize* title =
        standingLabel(localized("竞技场"), 80, 20, engine::TextAlignment::Center, false, kLight, 14);
    title->setPosition(235, 266);
    addChild(title, 1);

    // The frames need their picture; without it the window goes without them.
    if (DecoratedBox* ownBox = DecoratedBox::decoratedBoxWithFile(kFrame, 125, 79)) {
        ownBox->setPosition(88, 180);
        addChild(ownBox, 2);
    }
    if (DecoratedBox* eventsBox = DecoratedBox::decoratedBoxWithFile(kFrame, 305, 79)) {
        eventsBox->setPosition(305, 180);
        addChild(eventsBox, 2);
    }

    // Indexed by Title to Needed. y is the lower edge, except for Record, which is anchored at its
    // middle: 15 high at 162, it covers 154.5 to 169.5, just under Honour at 170.
    const struct {
        float width, height, y;
    } own[] = {{123, 15, 198}, {123, 15, 182}, {123, 14, 170}, {124, 15, 162}, {123, 15, 143}};
    for (int i = Title; i <= Needed; ++i) {
        m_standing[i] = standingLabel(m_captions[i], own[i].width, own[i].height, engine::TextAlignment::Left,
                                      i == Record, kLight);
        m_standing[i]->setAnchorPoint(engine::Point(0, i == Record ? 0.5f : 0.0f));
        m_standing[i]->setPosition(26, own[i].y);
        addChild(m_standing[i], 3);
    }
    // Anchored at its right end, it covers x 197 to 285, while the cool down, anchored left,
    // covers 108 to 196; the two do not meet.
    m_standing[Owned] = standingLabel(m_captions[Owned], 88, 16, engine::TextAlignment::Right, true,
                                      engine::colors::black());
    m_standing[Owned]->setAnchorPoint(engine::Point(1, 1));
    m_standing[Owned]->setPosition(285, 240);
    addChild(m_standing[Owned], 2);
    m_standing[CoolDown] = standingLabel(m_captions[CoolDown], 88, 16, engine::TextAlignment::Left, true,
                                         engine::colors::black());
    m_standing[CoolDown]->setAnchorPoint(engine::Point(0, 1));
    m_standing[CoolDown]->setPosition(108, 240);
    addChild(m_standing[CoolDown], 2);

    m_eventsLayer = engine::Layer::create();
    m_eventsLayer->setContentSize(engine::Size(320, kEventsHeight));
    // Height 0 lets the text wrap at 270 and grow downwards as far as it needs.
    m_eventsLabel = engine::LabelTTF::create("", kFont, 12, engine::Size(kEventsWidth, 0), engine::TextAlignment::Left);
    m_eventsLabel->setColor(kLight);
    m_eventsLabel->setAnchorPoint(engine::Point(0, 1));
    m_eventsLabel->setPosition(0, kEventsHeight);
    m_eventsLayer->addChild(m_eventsLabel);
    m_eventsView = engine::ScrollView::create(engine::Size(320, 62), m_eventsLayer);
    m_eventsView->setDirection(engine::ScrollDirection::Vertical);
    m_eventsView->setPosition(155, 147);
    m_eventsView->setContentSize(engine::Size(320, kEventsHeight));
    // 62 - 1000 = -938 lines the top of the tall content up with the top of the 62 high view,
    // where the label's first line is pinned.
    m_eventsView->setContentOffset(engine::Point(0, 62 - kEventsHeight), false);
    m_eventsView->setTouchPriority(kTouchPriority);
    addChild(m_eventsView, 4);

    m_built = true;
    openArena();
    setView();
    // setView can return after sending requests, and loadPKList puts off its reload while player
    // details are missing. This call draws the rows known so far in both cases.
    m_table->reloadData();
}

CCLabelTTFAutoResize* PlayerKillLayer::getStandingLabel(int index) const {
    return index >= 0 && index < kStandingLabels ? m_standing[index] : nullptr;
}

// Paired with LeaveNetCommand in closeButtonCallBack.
void PlayerKillLayer::openArena() {
    PlayerPKNetModule::GetsharedInstance()->IntoDealNetCommand();
}

void PlayerKillLayer::setView() {
    // Tickets come from the storage data, so they are drawn even when the duel data is absent or
    // about to be requested.
    setTicketCount();
    CPlayerKillDataManage* data = duels();
    if (!data) return;
    const int age = data->getTimeCount();
    // The data held is used with a time count from 1 to kRefreshSeconds and an own entry present.
    // Anything else asks for both the list and the cool down.
    if (age == 0 || age > kRefreshSeconds || !data->getLordPKInfo()) {
        PlayerPKNetModule::GetsharedInstance()->CTS_RequestPKList();
        PlayerPKNetModule::GetsharedInstance()->CTS_RequestPKCDTime();
        // The refresh button measures its waiting time with the same count, so opening the window
        // with old data also restarts that wait.
        data->resetTimeCount();
        return;
    }
    loadPKList();
    setUserPKInfo();
}

void PlayerKillLayer::loadPKList() {
    CPlayerKillDataManage* data = duels();
    m_opponents.clear();
    // Copied by value, so the rows do not depend on the manager's entries, one of which startPK
    // deletes.
    if (data)
        for (const PlayerKillInfo* entry : data->getPKList())
            m_opponents.push_back(*entry);
    const std::vector<int> missing = data ? data->GetPKNotInitPlayerInfoList() : std::vector<int>();
    // Some opponents still lack their player details. The delegate is set before the request so
    // that the answer finds this window, and PlayerInfoQueueInitComplete stops the indicator
    // started here.
    if (!missing.empty()) {
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        immediateQueue()->setDelegate(this);
        immediateQueue()->Request(missing);
    }
    // After a refresh the table is replaced, which also drops its scroll position. Parent and
    // z-order are read before the removal, which clears the parent; that parent is this layer or
    // the cover made by startPK.
    if (m_refreshed) {
        engine::Node* parent = m_table->getParent();
        const int zOrder = m_table->getZOrder();
        m_table->removeFromParentAndCleanup(true);
        m_table = makeTable();
        if (parent) parent->addChild(m_table, zOrder);
        m_table->reloadData();
    } else if (missing.empty()) {
        // With details missing the reload waits for PlayerInfoQueueInitComplete.
        m_table->reloadData();
    }
}

std::string PlayerKillLayer::getHead(int grade) const {
    return LocalDataManage::GetIntance()->GetPKGradeName(grade);
}

void PlayerKillLayer::setUserPKInfo() {
    CPlayerKillDataManage* data = duels();
    const PlayerKillInfo* own = data ? data->getLordPKInfo() : nullptr;
    // Without an own entry the labels keep what they show.
    if (!own) return;
    m_standing[Title]->setString(CheckedFormat("%s %s", {m_captions[Title], getHead(own->grade)}));
    // Full blood follows from the level alone. showFinalResult ends with this method, so the label
    // goes from what the duel left, perhaps in red, back to the full value in the light colour.
    m_playerBlood = GetLordPowerFromLevel(own->level);
    m_standing[Blood]->setString(CheckedFormat("%s %d", {m_captions[Blood], m_playerBlood}));
    m_standing[Blood]->setColor(kLight);
    const CLordDataManage* lord = hub()->GetLordDataManagePointer();
    const int honour = lord ? IntegerPart(lord->GetPlayerProperty(kHonour)) : 0;
    m_standing[Honour]->setString(CheckedFormat("%s %d", {m_captions[Honour], honour}));
    // The localized text is itself the format: a translation must keep two whole-number fields,
    // wins before losses.
    const std::string record = CheckedFormat(localized("%d胜 %d负"), {own->wins, own->losses});
    m_standing[Record]->setString(CheckedFormat("%s %s", {m_captions[Record], record}));
    // The price of a duel depends on the player's own grade.
    m_standing[Needed]->setString(CheckedFormat("%s %d", {m_captions[Needed], data->getTicketCount(own->grade)}));
}

void PlayerKillLayer::setTicketCount() {
    ++m_ticketRedraws;
    const CStorageDataManage* storage = hub()->GetPlayStorageDataPointer();
    m_standing[Owned]->setString(
        CheckedFormat("%s %d", {m_captions[Owned], storage ? storage->GetGoodCount(kTicket) : 0}));
}

// Hides the cool down label when no cool down runs or no duel data exists, and rewrites its text
// just while it is visible.
void PlayerKillLayer::Update() {
    const CPlayerKillDataManage* data = duels();
    const bool cooling = data && data->isPKCDing();
    m_standing[CoolDown]->setVisible(cooling);
    if (cooling)
        m_standing[CoolDown]->setString(
            CheckedFormat("%s %s", {m_captions[CoolDown], ConvertSecondToTime(data->getPKCD())}));
}

// The ids are not needed: the whole table is reloaded, and the rows are built again from
// m_opponents.
void PlayerKillLayer::PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {
    CustomIndicator::sharedInstance()->StopRunning();
    m_table->reloadData();
}

engine::Size PlayerKillLayer::cellSizeForTable(engine::TableView* /*table*/) {
    return kRowSize;
}

unsigned int PlayerKillLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<unsigned int>(m_opponents.size());
}

engine::TableViewCell* PlayerKillLayer::tableCellAtIndex(engine::TableView* /*table*/, unsigned int idx) {
    PlayerKillTableCell* cell = PlayerKillTableCell::create("cell-identifier");
    // The address points into m_opponents and holds until loadPKList next clears that list. A row
    // beyond the list stays an empty cell, since the table always needs one back.
    if (idx < m_opponents.size()) cell->setPlayerKillInfo(&m_opponents[idx]);
    cell->setTag(static_cast<int>(idx));
    return cell;
}

void PlayerKillLayer::removeView(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    // The window is not closed yet: closeButtonCallBack does that when the animation calls it.
    LayerExitAnimation(this, engine::callfuncSelector(&PlayerKillLayer::closeButtonCallBack));
}

void PlayerKillLayer::closeButtonCallBack() {
    // Sent before closeLayer, which may destroy this object.
    PlayerPKNetModule::GetsharedInstance()->LeaveNetCommand();
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void PlayerKillLayer::exchangeButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    openTicketExchange(this);
}

void PlayerKillLayer::openTicketExchange(const engine::Node* opener) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // The tag lookup keeps a second tap from stacking another popup on the first.
    if (screens->GetUILayerByTag(kTagPlayerKillExchange)) return;
    PlayerKillExchange* popup = PlayerKillExchange::create();
    if (!popup) return;
    // Comes before the popup is added, because its touch registration passes this priority on to
    // its menu.
    popup->setMenuTouchPri(kPopupPriority, true, true);
    screens->AddLayerAbove(opener, popup, kExchangeZOrder, kTagPlayerKillExchange);
}

void PlayerKillLayer::refreshButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    CPlayerKillDataManage* data = duels();
    if (!data) return;
    const int age = data->getTimeCount();
    // At exactly kRefreshSeconds the request is still refused, with a remaining time of 0. Unlike
    // setView, this path asks for the list alone, not the cool down.
    if (age > kRefreshSeconds) {
        PlayerPKNetModule::GetsharedInstance()->CTS_RequestPKList();
        data->resetTimeCount();
        // Makes loadPKList build a new table when the answer is loaded.
        m_refreshed = true;
        return;
    }
    const std::string left = ConvertSecondToTime(kRefreshSeconds - age);
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(
        CheckedFormat(localized("剩余刷新时间%s"), {left}).c_str(), AlertTypeConfirm);
}

// ---- playback ----

void PlayerKillLayer::startPK() {
    CPlayerKillDataManage* data = duels();
    const PlayerKillInfo* own = data ? data->getLordPKInfo() : nullptr;
    // Without an own entry there is nobody to play for: no playback, no popup.
    if (!own) return;
    m_playerBlood = GetLordPowerFromLevel(own->level);
    // Found through the battle result, and before the deletion below, which takes this entry out
    // of the manager's list.
    const PlayerKillInfo* opponent = data->getPKInfo(data->getBattleResult()->GetTargetPlayer());
    if (!opponent) return;
    m_enemyBlood = GetLordPowerFromLevel(opponent->level);
    m_strBloodDesc =
        CheckedFormat(localized("战斗开始!我方血量: %d,敌方血量: %d.\\n"), {m_playerBlood, m_enemyBlood});
    m_eventLines.clear();
    // The entry must not be read after this call; its level has already gone into m_enemyBlood.
    // loadPKList then refills m_opponents without the fought opponent.
    data->deletePKInfo(opponent->playerId);
    loadPKList();
    // Shows the first record at once; the later ones follow by timer.
    updateBattleResult();

    // A layer of the table's own size with an alpha of 1 in 255, practically invisible. The new
    // table keeps its position of 22, 14 inside it, so with the cover at 0, 3 it stands 3 higher
    // in the window than before.
    engine::LayerColor* cover = engine::LayerColor::create(engine::Color4B(255, 255, 255, 1), 435, 120);
    cover->setPosition(0, 3);
    addChild(cover, 4);
    m_table->removeFromParentAndCleanup(true);
    m_table = makeTable();
    cover->addChild(m_table, 4);
    m_table->reloadData();
}

void PlayerKillLayer::updateBattleResult() {
    // Dragging would work against the offsets set below; showFinalResult turns touches on again.
    m_eventsView->setTouchEnabled(false);
    const PKBattleResult* result = duels() ? duels()->getBattleResult() : nullptr;
    // Also ends the playback when there is no result, and goes straight to the popup when the
    // result has no records.
    if (!result || m_playIndex >= result->GetBattleRecordCount()) {
        showFinalResult();
        return;
    }
    const PKBattleRecord* record = result->GetBattleRecord(m_playIndex);
    const bool playerActs = record->mObject == 0;
    const CPlayerKillDataManage* data = duels();
    const std::string actor = data->getPlayerName(playerActs ? hub()->GetPlayID() : result->GetTargetPlayer());
    const std::string target = data->getPlayerName(playerActs ? result->GetTargetPlayer() : hub()->GetPlayID());
    // References, so lowering the actor's or target's blood changes m_playerBlood or m_enemyBlood
    // directly.
    int& actorBlood = playerActs ? m_playerBlood : m_enemyBlood;
    int& targetBlood = playerActs ? m_enemyBlood : m_playerBlood;
    const int value = record->value;

    std::string filled;
    switch (record->mAttackType) {
    case Hit:
        // Lowered before the text is filled, because the last field is the blood left: 300 hit for
        // 120 reads 180. The arguments follow the field order of the event text, which names the
        // target twice here.
        targetBlood = lowered(targetBlood, value);
        filled = CheckedFormat(LocalDataManage::GetIntance()->GetRandEvent(Hit),
                               {actor, target, target, value, targetBlood}, kLineBytes);
        break;
    case Dodge:
        filled = CheckedFormat(LocalDataManage::GetIntance()->GetRandEvent(Dodge), {actor, target}, kLineBytes);
        break;
    case Critical:
        targetBlood = lowered(targetBlood, value);
        filled = CheckedFormat(LocalDataManage::GetIntance()->GetRandEvent(Critical),
                               {actor, target, value, targetBlood}, kLineBytes);
        break;
    case Miss:
        filled = CheckedFormat(LocalDataManage::GetIntance()->GetRandEvent(Miss), {actor}, kLineBytes);
        break;
    case RandomEvent:
        // The one case that costs the acting side its own blood.
        actorBlood = lowered(actorBlood, value);
        filled = CheckedFormat(LocalDataManage::GetIntance()->GetRandEvent(RandomEvent),
                               {actor, value, actorBlood}, kLineBytes);
        break;
    default:
        // Types the texts do not cover show the bullet alone.
        break;
    }
    // Drops the oldest line first, so the list never exceeds kEventLines. The opening line with
    // both blood totals is kept apart in m_strBloodDesc and is not dropped.
    if (m_eventLines.size() >= kEventLines) m_eventLines.erase(m_eventLines.begin());
    m_eventLines.push_back("•" + filled + "\n");
    showEvents();
    refreshBlood(record);
    ++m_playIndex;

    const float measured = GetStringHeight(m_eventsLabel->getString(), kEventsWidth, 12);
    float delay = kFirstStep;
    // From the second line on, the content shrinks from 1000 to the label's height, with the
    // label's top at its upper edge. If both heights are 90 the offset is 0 and the newest line
    // sits at the bottom of the view; a difference between them shifts the content by that much.
    if (m_eventLines.size() > 1) {
        delay = kStep;
        const float height = m_eventsLabel->getContentSize().height;
        m_eventsLabel->setPosition(0, height);
        m_eventsView->setContentSize(engine::Size(320, height));
        m_eventsView->setContentOffset(engine::Point(0, measured - height), false);
    }
    // A delayed call back into this method instead of a loop, so the window goes on drawing
    // between records. m_playIndex has already moved on, so the next call reads the next record.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create(this, engine::callfuncSelector(&PlayerKillLayer::updateBattleResult)), nullptr));
}

// Rebuilds the text from the opening line and the kept lines. It stays in m_eventsText because
// showFinalResult appends the verdict to it.
void PlayerKillLayer::showEvents() {
    m_eventsText = m_strBloodDesc;
    for (const std::string& line : m_eventLines)
        m_eventsText += line;
    m_eventsLabel->setString(m_eventsText);
}

void PlayerKillLayer::refreshBlood(const PKBattleRecord* /*shown*/) {
    const PlayerKillInfo* own = duels() ? duels()->getLordPKInfo() : nullptr;
    const int full = own ? GetLordPowerFromLevel(own->level) : 0;
    // With a full value of 1000, 300 left is red and 310 is not. Without an own entry the full
    // value is 0, and the ratio is set to 0 rather than divided.
    const float ratio = full > 0 ? static_cast<float>(m_playerBlood) / static_cast<float>(full) : 0.0f;
    m_standing[Blood]->setColor(ratio <= 0.3f ? kRed : kLight);
    m_standing[Blood]->setString(CheckedFormat("%s %d", {m_captions[Blood], m_playerBlood}));
}

void PlayerKillLayer::showFinalResult() {
    // Rewinds for the next duel, since startPK does not reset the index itself.
    m_playIndex = 0;
    m_eventsView->setTouchEnabled(true);
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // A popup still open from an earlier duel is reused and rewritten rather than covered by a
    // second one.
    PKResultLayer* popup = dynamic_cast<PKResultLayer*>(screens->GetUILayerByTag(kTagPKResultLayer));
    if (!popup) {
        popup = PKResultLayer::create();
        if (popup) screens->AddLayerAbove(this, popup, kResultZOrder, kTagPKResultLayer);
    }
    if (popup) popup->setPKResult();
    const PKBattleResult* result = duels() ? duels()->getBattleResult() : nullptr;
    // 1 marks a defeat; any other value, or no result, takes the victory sound and text.
    const bool lost = result && result->GetBattleResult() == 1;
    playWAV(lost ? "Sound_Android/yield.ogg" : "Sound_Android/applaus.ogg");
    m_eventsText += localized(lost ? "很遗憾,挑战失败!" : "挑战成功!");
    m_eventsLabel->setString(m_eventsText);
    const engine::Point offset = m_eventsView->getContentOffset();
    // The verdict is added below the last line, under the edge of the content, so the content is
    // raised by 14 to bring it into view.
    m_eventsView->setContentOffset(engine::Point(offset.x, offset.y + 14), false);
    // Comes last because it sets m_playerBlood back to full and redraws the standing.
    setUserPKInfo();
}
