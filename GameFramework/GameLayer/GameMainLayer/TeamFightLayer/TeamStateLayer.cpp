/*
 * Shows either the open teams or the members of the player's own team in one frame, with labels,
 * buttons and a countdown to match. The Show methods each hide the other list and reuse the blocks
 * built earlier. Member profiles not yet at hand are requested from the immediate profile queue,
 * whose completion call refreshes the waiting blocks. Refresh, leave and start send requests
 * through the team control, while creating a team stores the pending action in the team model and
 * opens the deployment layer. leaveSlots withdraws the layer from both delegate slots before it
 * goes.
 */
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamStateLayer.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Engine/Log.h"
#include "Engine/ScrollView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/TeamFight/CCreateTeamControl.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeam.h"
#include "GameFramework/GameClass/Modules/TeamFight/CTeamModuleData.h"
#include "GameFramework/GameClass/Modules/TeamFight/TeamFightModule.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/MemberDataBlockLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamDataBlockLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightDeployArmyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);
constexpr float kListWidth = 420;
constexpr int kTouchPriority = -128;

std::string localized(const char* key, const char* comment) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, comment);
}

CCLabelTTFAutoResize* label(const std::string& text, float width, engine::TextAlignment align) {
    CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(text, engine::Size(width, 14), align, kFont, 12);
    made->setColor(kTextColour);
    return made;
}

CCMenuItemButton* button(const char* title, engine::Object* target, engine::SEL_Menu selector) {
    return CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png",
                                                   localized(title, "teamdata block view").c_str(), 12, target,
                                                   selector, kTextColour, kFont);
}

// Container and view start at the same size; fitRows later resizes the container to its rows. The
// list stays hidden until one of the Show methods picks it.
engine::ScrollView* list(float height) {
    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(kListWidth, height));
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(kListWidth, height), container);
    view->setDirection(engine::ScrollDirection::Vertical);
    view->setBounceable(false);
    view->setTouchPriority(kTouchPriority);
    view->setVisible(false);
    return view;
}

// The container of n rows of the height, offset so that its upper end shows (the view clamps the offset).
void fitRows(engine::ScrollView* view, std::size_t rows, float height) {
    // Five rows of 40 give an extent of 200, a content height of 201 and a wanted offset of -199.
    // In a view 125 high the upper end shows at 125 - 201 = -76, which is where the clamping
    // stops.
    const float extent = height * static_cast<float>(rows);
    view->setContentSize(engine::Size(kListWidth, extent + 1));
    view->setContentOffset(engine::Point(0, 1 - extent));
}

CTeamModuleData* teamModel() {
    return TeamFightModule::GetsharedInstance()->GetTeamModuleData();
}
CCreateTeamControl* teamControl() {
    return TeamFightModule::GetsharedInstance()->GetCreateTeamControl();
}

PlayerInfoQueueDataManage* profileQueue() {
    return PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
}

} // namespace

// Without this the queue and the team control could go on calling a deleted layer.
TeamStateLayer::~TeamStateLayer() {
    leaveSlots();
}

// Each slot is cleared only while it holds this layer, so a successor's registration survives and
// a second call does nothing.
void TeamStateLayer::leaveSlots() {
    if (PlayerInfoQueueDataManage* queue =
            PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate))
        if (queue->getDelegate() == this) queue->setDelegate(nullptr);
    // Only a module that still exists: a lobby going with the game's teardown makes none again.
    if (TeamFightModule* module = TeamFightModule::GetsharedInstanceIfMade())
        if (CCreateTeamControl* control = module->GetCreateTeamControl())
            if (control->getDelegate() == this) control->setDelegate(nullptr);
}

bool TeamStateLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void TeamStateLayer::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);

    if (DecoratedBox* frame =
            DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", 441, 135)) {
        frame->setPosition(engine::Point(20, 45));
        addChild(frame, 0);
    }
    constexpr float line = 192;
    m_countLabel = label("", 80, engine::TextAlignment::Left);
    m_countLabel->setAnchorPoint(engine::Point(0, 0.5f));
    m_countLabel->setPosition(engine::Point(22, line));
    addChild(m_countLabel, 1);
    m_stateLabel = label("", 150, engine::TextAlignment::Center);
    m_stateLabel->setPosition(engine::Point(180, line));
    addChild(m_stateLabel, 1);
    // Placeholder text; ShowTime writes the real time before it makes the label visible.
    m_countDown = label("Countdown:00:00:00", 150, engine::TextAlignment::Right);
    m_countDown->setPosition(engine::Point(310, line));
    m_countDown->setVisible(false);
    addChild(m_countDown, 1);

    m_refresh = button("刷新队伍", this, engine::menuSelector(&TeamStateLayer::btnActionRefreshTeam));
    m_refresh->setPosition(engine::Point(425, line));
    m_create = button("创建队伍", this, engine::menuSelector(&TeamStateLayer::btnActionCreateTeam));
    m_create->setPosition(engine::Point(425, 25));
    // Shares its place with the create button. The two Show methods always switch them in opposite
    // directions, so the two do not appear together.
    m_leave = button("离开队伍", this, engine::menuSelector(&TeamStateLayer::btnActionLeaveTeam));
    m_leave->setPosition(engine::Point(425, 25));
    m_leave->setVisible(false);
    m_start = button("开始", this, engine::menuSelector(&TeamStateLayer::btnActionStart));
    m_start->setPosition(engine::Point(355, 25));
    m_start->setVisible(false);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_refresh, m_create, m_leave, m_start, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 4);

    m_notice = CCLabelTTFAutoResize::create(localized("当前没有可加入的队伍,您可以自己创建一只队伍!", "团战队伍提示"),
                                            engine::Size(400, 20), engine::TextAlignment::Center, kFont, 12);
    m_notice->setColor(kTextColour);
    m_notice->setPosition(engine::Point(240, 112));
    m_notice->setVisible(false);
    addChild(m_notice, 2);

    // The two lists cover almost the same area, so only one of them may be visible at a time.
    m_teamList = list(125);
    m_teamList->setPosition(engine::Point(30, 50));
    addChild(m_teamList, 1);
    m_memberList = list(127);
    m_memberList->setPosition(engine::Point(30, 49));
    addChild(m_memberList, 1);

    // Comes last because it writes to the state label, the start button and the countdown label,
    // which must exist by then.
    SetState(MemberState_NotInFight);
}

// ---- what the team control tells ----

void TeamStateLayer::SetState(_MemberState state) {
    const char* comment = "team state view";
    switch (state) {
    // Being signed up reads the same as not fighting. Only these two states also hide the start
    // button and the countdown; the others change the text alone.
    case MemberState_NotInFight:
    case MemberState_SignedUp:
        m_stateLabel->setString(localized("未加入战斗", comment));
        m_start->setVisible(false);
        m_countDown->setVisible(false);
        break;
    case MemberState_InTeam:
        m_stateLabel->setString(localized("在队伍当中", comment));
        break;
    case MemberState_Ready:
        m_stateLabel->setString(localized("准备战斗", comment));
        break;
    case MemberState_InBattle:
        m_stateLabel->setString(localized("在战斗中", comment));
        break;
    // An unknown state keeps the text already shown.
    default:
        break;
    }
}

// For 2 fights out of 5 the label ends in ":2/5" after the localized caption.
void TeamStateLayer::SetFightCount(int fought, int maximum) {
    m_countLabel->setString(CheckedFormat("%s:%d/%d", {localized("次数", "团战次数"), fought, maximum}));
}

// Zero seconds means no waiting time to show, and the screen stays as it is. Otherwise the buttons
// and the state give way to the notice.
void TeamStateLayer::showTeamFightBegin(unsigned long seconds) {
    if (seconds == 0) return;
    // The casts give all entries one type, without which the braced list could not be iterated.
    for (engine::Node* node : {static_cast<engine::Node*>(m_start), static_cast<engine::Node*>(m_refresh),
                               static_cast<engine::Node*>(m_leave), static_cast<engine::Node*>(m_create),
                               static_cast<engine::Node*>(m_stateLabel)})
        node->setVisible(false);
    // An unsigned long can exceed an int; 3000000000 is capped to 2147483647 instead of turning
    // negative in the conversion.
    const int shown = seconds > static_cast<unsigned long>(INT_MAX) ? INT_MAX : static_cast<int>(seconds);
    m_notice->setString(
        CheckedFormat("%s: %s ", {localized("距离下次团战开启还有: ", "团战开始倒计时"), ConvertSecondToTime(shown)}));
    m_notice->setVisible(true);
}

// Block i always stands in row i, so showing a new list only exchanges the data of existing
// blocks. New ones are made just for rows never needed before.
void TeamStateLayer::ShowTeamListView(const std::list<_TeamData>& teams) {
    m_teamList->setVisible(true);
    m_memberList->setVisible(false);
    std::size_t i = 0;
    for (const _TeamData& team : teams) {
        if (i < m_teamBlocks.size()) {
            m_teamBlocks[i]->setVisible(true);
            m_teamBlocks[i]->SetShowData(team.name, team.memberCount, team.maxMemberCount, team.teamID,
                                         TeamFightCate_33, team.fightPower);
        } else {
            TeamDataBlockLayer* block = TeamDataBlockLayer::create();
            // Rows are counted from the bottom of the container: row i starts at 1 + kTeamRow × i.
            // The extra 1 matches the one fitRows adds to the content height.
            block->initView(team.name, engine::Point(0, 1 + kTeamRow * static_cast<float>(i)), team.memberCount,
                            team.maxMemberCount, team.teamID, TeamFightCate_33, team.fightPower);
            m_teamList->getContainer()->addChild(block);
            m_teamBlocks.push_back(block);
        }
        ++i;
    }
    // With five blocks built and three teams to show, blocks 3 and 4 are hidden and kept for a
    // longer list.
    for (std::size_t j = i; j < m_teamBlocks.size(); ++j)
        m_teamBlocks[j]->setVisible(false);
    fitRows(m_teamList, teams.size(), kTeamRow);
    // The buttons of a player without a team: refresh and create, but not leave.
    m_leave->setVisible(false);
    m_refresh->setVisible(true);
    m_create->setVisible(true);
    m_notice->setVisible(teams.empty());
}

void TeamStateLayer::ShowTeamMemberView(const std::vector<_MemberData>& members) {
    m_teamList->setVisible(false);
    m_memberList->setVisible(true);
    // Only when no request is outstanding do the waiting lists start empty. During one, new
    // entries are added to the old, so the completion call still reaches every block that waits.
    if (!m_waitingProfiles) {
        m_waitingProfiles = true;
        m_waitingTags.clear();
        m_waitingIds.clear();
    }
    // A team has three places; a longer list from the server shows its first three members.
    const std::size_t shown = std::min(members.size(), static_cast<std::size_t>(kMemberSlots));
    for (std::size_t i = 0; i < shown; ++i) {
        const _MemberData& member = members[i];
        // The tag encodes the slot: the third member gets kFirstMemberTag + 2, and the completion
        // call subtracts the base again to find slot 2.
        const int tag = kFirstMemberTag + static_cast<int>(i);
        MemberDataBlockLayer* block = nullptr;
        if (i < m_memberBlocks.size()) {
            block = m_memberBlocks[i];
            block->setVisible(true);
            block->SetShowData(member);
            // A false result is taken to mean that the profile is still needed, so the member
            // joins the request.
            if (!block->upDataLordHead()) {
                block->setTag(tag);
                m_waitingIds.push_back(member.id.playerID);
                m_waitingTags.push_back(tag);
            }
        } else {
            block = MemberDataBlockLayer::create();
            block->initView(member, engine::Point(0, 1 + kMemberRow * static_cast<float>(i)));
            block->setTag(tag);
            // A newly built block is queued without trying its head first.
            m_waitingIds.push_back(member.id.playerID);
            m_waitingTags.push_back(tag);
            m_memberList->getContainer()->addChild(block);
            m_memberBlocks.push_back(block);
        }
        // Written for reused and new blocks alike, as the completion call finds its blocks through
        // m_slots. The cap on shown keeps the index in range.
        m_slots[i] = block;
    }
    if (!m_waitingIds.empty()) {
        PlayerInfoQueueDataManage* queue = profileQueue();
        // Set before the request, so that an answer given while Request is still running would
        // already find this layer.
        queue->setDelegate(this);
        queue->Request(m_waitingIds);
    } else {
        // With nothing to wait for, the flag is taken back, or the next call would treat a request
        // as still running.
        m_waitingProfiles = false;
    }
    for (std::size_t j = shown; j < m_memberBlocks.size(); ++j)
        m_memberBlocks[j]->setVisible(false);
    fitRows(m_memberList, shown, kMemberRow);
    // The reverse of the team list: a member can leave, but neither refresh nor create.
    m_leave->setVisible(true);
    m_refresh->setVisible(false);
    m_create->setVisible(false);
    m_notice->setVisible(members.empty());
}

// Goes by the stored tags and ignores the ids it is given. A tag may be listed twice if members
// were shown again during the wait; its head is then merely refreshed twice.
void TeamStateLayer::PlayerInfoQueueInitComplete(std::vector<int>) {
    for (int tag : m_waitingTags) {
        const int slot = tag - kFirstMemberTag;
        if (slot >= 0 && slot < kMemberSlots && m_slots[slot]) m_slots[slot]->upDataLordHead();
    }
    // Lets the next ShowTeamMemberView begin with empty waiting lists.
    m_waitingProfiles = false;
}

void TeamStateLayer::PlayerInfoQueueInitError(std::vector<int>) {}

// Only the countdown state runs the timer. Every other state stops it and hides the start button
// and the time, so a late tick cannot rewrite them.
void TeamStateLayer::ShowTime(_TeamState state, int seconds) {
    const char* comment = "team state view";
    if (state == TeamState_Countdown)
        m_stateLabel->setString(localized("组队完成", comment));
    else if (state == TeamState_Searching)
        m_stateLabel->setString(localized("搜索目标", comment));
    else
        SetState(MemberState_InTeam);

    if (state != TeamState_Countdown) {
        stopTimer();
        m_start->setVisible(false);
        m_countDown->setVisible(false);
        return;
    }
    const _MemberID self(GeneralDataManage::GetIntance()->GetPlayID(), 0);
    // The start button appears only for a player who may manage members; others see the time
    // alone.
    if (teamModel()->JudgeJurisdiction(self, Jurisdiction_ManageMembers)) m_start->setVisible(true);
    // Must precede showCountDown, which formats this member. A timer already running simply
    // continues from the new value.
    m_seconds = seconds;
    showCountDown(":");
    m_countDown->setVisible(true);
    // The flag keeps a repeated countdown message from scheduling updateTime a second time.
    if (!m_timerRunning) {
        schedule(engine::scheduleSelector(&TeamStateLayer::updateTime), 1.0f);
        m_timerRunning = true;
    }
}

void TeamStateLayer::showCountDown(const char* separator) {
    m_countDown->setString(localized("倒计时", "团战开始倒计时") + separator + ConvertSecondToTime(m_seconds));
}

void TeamStateLayer::updateTime(float) {
    // Decrementing INT_MIN would be signed overflow, which is undefined in C++.
    if (m_seconds > INT_MIN) --m_seconds;
    showCountDown(": ");
    // Starting from 2, the first tick shows 1 and returns; the second reaches 0, hides button and
    // time and stops the timer. A start value of zero or less ends at the first tick.
    if (m_seconds > 0) return;
    m_start->setVisible(false);
    m_countDown->setVisible(false);
    stopTimer();
}

// Flag and schedule change together, so ShowTime can rely on the flag to decide whether to
// schedule again. Calling this without a running timer does nothing.
void TeamStateLayer::stopTimer() {
    if (!m_timerRunning) return;
    unschedule(engine::scheduleSelector(&TeamStateLayer::updateTime));
    m_timerRunning = false;
}

// ---- buttons ----

bool TeamStateLayer::openDeployment(const engine::Node* opener, AfterAction action, const _MemberID& team,
                                    _TeamFightCate cate) {
    // Both refusals come before the first write to the model, so a refused call leaves the pending
    // action, team and category as they were. True is returned only once the deployment layer has
    // been added.
    CTeamModuleData* model = teamModel();
    // With a maximum of 3, the check passes after two fights and refuses after three.
    if (model->GetCurFightCount() >= model->GetMaxCount()) {
        CCreateTeamControl::ShowAlert(ErrQual_NoChallengesLeft);
        return false;
    }
    // A player already in a team is turned away with a log line only, while used-up attempts raise
    // an alert.
    if (const CTeam* current = model->GetCurTeam()) {
        engine::log("already in a team:%d\n", current->GetTeamID().playerID);
        return false;
    }
    // The model carries the purpose across to the deployment step, so it is written before that
    // layer is created.
    model->SetAfterAction(action);
    // The team id matters only when applying; creating a team passes an empty one, which is not
    // stored.
    if (action == AfterAction_ApplyForTeam) model->SetApplyForTeam(team);
    model->SetFightCate(cate);
    TeamFightDeployArmyLayer* deployment = TeamFightDeployArmyLayer::create();
    if (!deployment) return false;
    GeneralLayerManager::getInstance()->AddLayerAbove(opener, deployment, 2, kTagTeamFightDeployArmyLayer);
    return true;
}

void TeamStateLayer::btnActionRefreshTeam(engine::Object*) {
    playWAV(kClick);
    teamControl()->CTS_RefreshTeamList(TeamFightCate_33);
}

void TeamStateLayer::btnActionCreateTeam(engine::Object*) {
    playWAV(kClick);
    // The result can be ignored, since openDeployment reports its refusals itself.
    openDeployment(this, AfterAction_CreateTeam, _MemberID(), TeamFightCate_33);
}

// Only sends the request; the lists and buttons stay as they are until a Show method is called.
void TeamStateLayer::btnActionLeaveTeam(engine::Object*) {
    playWAV(kClick);
    if (teamModel()->GetCurTeam())
        teamControl()->CTS_MemberLeaveTeam();
    else
        engine::log("not found team!!");
}

void TeamStateLayer::btnActionStart(engine::Object*) {
    playWAV(kClick);
    // The request needs the id of the current team, so without one the press plays its sound and
    // sends nothing.
    if (const CTeam* team = teamModel()->GetCurTeam())
        teamControl()->CTS_BeginFight(TeamFightCate_33, team->GetTeamID());
}
