/*
 * Gives a player row its labels and buttons and runs the select button in two steps: a profile
 * request, then the subclass's commitSelect once the answer is in. m_waiting and the queue's
 * delegate slot together mark a request that is out, and withdraw ends both. A subclass fills the
 * row with createLabels, setPlayer and showProfile in that order, because showProfile needs the
 * labels and the id.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/PlayerTargetCell.h"

#include <cstdio>

#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"

using namespace expedition_lists;

namespace {
const char* const kOwnRefusals[3] = {"你处于新手保护状态,无法开战!", "你处于免战状态,无法开战!",
                                     "你已经被流放,不能开战!"};
// Lists the reasons in the same order as kOwnRefusals: newcomer protection, truce, exile.
const char* const kTargetRefusals[3] = {"该玩家处于新手保护状态,无法攻打", "该玩家处于免战状态,不能攻打",
                                        "该玩家已被流放."};
} // namespace

// The values follow the field order of Layout, so scout is at 347 and select at 405, although the
// constructor makes select first.
const PlayerTargetCell::Layout PlayerTargetCell::kChooserRow = {16, 94, 168, 227, 287, 347, 405, "---"};

// The buttons exist from the start, while the labels wait for createLabels, which reads the copy
// of the layout kept here.
PlayerTargetCell::PlayerTargetCell(const std::string& identifier, const Layout& layout)
    : engine::TableViewCell(identifier), m_layout(layout) {
    m_select = rowButton("选择", this, engine::menuSelector(&PlayerTargetCell::selectButtonCallBack), layout.select);
    m_scout = rowButton("侦察", this, engine::menuSelector(&PlayerTargetCell::scoutButtonCallBack), layout.scout);
    addRowMenu(this, m_select, m_scout);
}

PlayerTargetCell::~PlayerTargetCell() {
    // Without this the queue could keep a delegate pointer to a destroyed row.
    withdraw();
}

void PlayerTargetCell::createLabels() {
    // m_level stands for all five labels, as they are made together; a reused row keeps the ones
    // it has.
    if (m_level) return;
    m_level = addRowLabel(this, "Lv", m_layout.level);
    m_name = addRowLabel(this, m_layout.blankName, m_layout.name);
    m_coordinates = addRowLabel(this, "34,232", m_layout.coordinates);
    m_state = addRowLabel(this, localized("状态"), m_layout.state);
    m_travel = addRowLabel(this, ConvertSecondToTime(0), m_layout.travel);
    addRowSeparator(this);
}

void PlayerTargetCell::setPlayer(int playerId) {
    // Compared before the id is overwritten. A refill with the same player leaves the request
    // running.
    if (m_waiting && playerId != m_playerId) withdraw();
    m_playerId = playerId;
}

PlayerInfo* PlayerTargetCell::showProfile() {
    PlayerInfo* profile = cachedProfile(m_playerId);
    // Holds the longest text, two ints and a comma: 11 + 1 + 11 characters and the terminator make
    // 24 bytes.
    char text[48];
    if (!profile) {
        std::snprintf(text, sizeof text, "m%d", m_playerId);
        m_name->setString(text);
        return nullptr;
    }
    m_name->setString(profile->mName);
    std::snprintf(text, sizeof text, "%d", profile->level);
    m_level->setString(text);
    std::snprintf(text, sizeof text, "%d,%d", profile->cellX, profile->cellY);
    m_coordinates->setString(text);
    int seconds = 0;
    if (travelTimeTo(*profile, seconds)) m_travel->setString(ConvertSecondToTime(seconds));
    return profile;
}

void PlayerTargetCell::selectButtonCallBack(engine::Object* /*sender*/) {
    busy();
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate);
    // The delegate and m_waiting are set before Request, so an answer that came during the call
    // would still be accepted.
    queue->setDelegate(this);
    m_waiting = true;
    queue->Request(std::vector<int>{m_playerId});
}

void PlayerTargetCell::PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {
    idle();
    // Read before withdraw, which clears the flag.
    const bool mine = m_waiting;
    withdraw();
    // commitSelect may close the screen that holds this row: nothing of the row is read after it.
    if (mine) commitSelect();
}

void PlayerTargetCell::scoutButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    openSpyPopup(this, m_playerId);
}

void PlayerTargetCell::withdraw() {
    m_waiting = false;
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate);
    // Another row may have taken the slot since; its registration must stay, so only the own one
    // is cleared.
    if (queue && queue->getDelegate() == this) queue->setDelegate(nullptr);
}

PlayerInfo* PlayerTargetCell::attackableTarget() const {
    // The own state comes first, so when both sides refuse, the target's refusal is not reached.
    if (refusedByState(ownProtectionState(), kOwnRefusals)) return nullptr;
    PlayerInfo* target = cachedProfile(m_playerId);
    if (!target || refusedByState(target->cityState, kTargetRefusals)) return nullptr;
    return target;
}

void PlayerTargetCell::chooseAsTarget(const PlayerInfo& target) {
    int seconds = 0;
    // Tested before any screen changes: without a travel time both the window and the chooser stay
    // as they are.
    if (!travelTimeTo(target, seconds)) return;
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (auto* window = dynamic_cast<ExpeditionLayer*>(screens->GetUILayerByTag(kTagExpeditionLayer))) {
        window->setVisible(true);
        window->setEnemyInfo(m_playerId, seconds);
    }
    // The chooser's removal may free this row: nothing of the row is read after it.
    screens->closeLayer(screens->GetUILayerByTag(kTagExpTargetLayer), true);
}
