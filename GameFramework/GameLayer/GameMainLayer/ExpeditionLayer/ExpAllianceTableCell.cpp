/*
 * Fills a reusable table row with one support request and handles the tap on its button.
 * setContentByStruct creates the child nodes on the first use and afterwards only changes their
 * texts. It also stores the level row and the travel time, and sets m_filled only when everything
 * the button needs is there. selectButtonCallBack works from this stored state, runs the refusals
 * one by one and hands the target over to the expedition window.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpAllianceTableCell.h"

#include <cstdio>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using namespace expedition_lists;

namespace {

const engine::Color3B kTextColour(204, 205, 153);
// This table and the next list the same states in the same order, newcomer protection, truce and
// exile, so one check can serve both sides.
const char* const kOwnRefusals[3] = {"你处于新手保护状态,无法支援!", "你处于免战状态,无法支援!",
                                     "你已经被流放,不能支援!"};
const char* const kMemberRefusals[3] = {"该玩家处于新手保护状态,无法支援", "该玩家处于免战状态,不能支援",
                                        "该玩家已被流放."};

CCLabelTTFAutoResize* leftLabel(engine::Node* row, const std::string& text, float x, const engine::Size& box) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, box, engine::TextAlignment::Left, kFont, 12, true);
    label->setColor(kTextColour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(engine::Point(x, 20));
    row->addChild(label);
    return label;
}

} // namespace

ExpAllianceTableCell::ExpAllianceTableCell(const std::string& identifier) : engine::TableViewCell(identifier) {}

void ExpAllianceTableCell::setContentByStruct(ATroopDispatch request) {
    m_request = request;
    // The table reuses cells, so building the children again on every fill would stack them up.
    if (!m_lord) {
        m_lord = leftLabel(this, "---", 25, engine::Size(70, 15));
        m_time = leftLabel(this, "00:00:00", 110, engine::Size(110, 20));
        m_supporters = leftLabel(this, "1/3", 260, engine::Size(35, 15));
        m_travel = leftLabel(this, "00:00:00", 325, engine::Size(40, 20));
        addRowSeparator(this);
        m_support = rowButton("支援", this, engine::menuSelector(&ExpAllianceTableCell::selectButtonCallBack), 405);
        addRowMenu(this, m_support);
    }
    // Cleared before the early returns, so a reused row cannot act on the previous member's data.
    m_filled = false;
    const int id = static_cast<int>(m_request.mPID);
    PlayerInfo* member = cachedProfile(id);
    PlayerInfo* own = ownProfile();
    if (!member) {
        char text[24];
        std::snprintf(text, sizeof text, "m%d", id);
        m_lord->setString(text);
        return;
    }
    m_lord->setString(member->mName);
    // The time column shows the request's mName; the member's name comes from the profile above.
    m_time->setString(m_request.mName);
    AllianceInfo info;
    CAllianceInfoDataManage::GetIntance()->GetAInfo(info);
    // Reset first, so that a failed lookup does not leave the previous row's limit.
    m_level = ALevelDataStr();
    if (LocalDataManage* local = LocalDataManage::GetIntance()) local->getALevelDataOne(info.mLevel, m_level);
    char supporters[32];
    // With an mFlag of 1 and a Dispatch of 3 this gives "1/3".
    std::snprintf(supporters, sizeof supporters, "%d/%d", m_request.mFlag, m_level.Dispatch);
    m_supporters->setString(supporters);
    // Without the own profile or a travel time the row stays unfilled and its button does nothing
    // beyond the click sound.
    if (!own || !travelTimeTo(*member, m_travelTime)) return;
    m_travel->setString(ConvertSecondToTime(m_travelTime));
    m_filled = true;
}

bool ExpAllianceTableCell::checkDispatchAlready(int playerId) const {
    CBattleDataManage* marches = GeneralDataManage::GetIntance()->GetBattleDataManagePointer();
    // No battle data counts as no support sent.
    return marches && marches->GetAllySupportBattle(playerId) != nullptr;
}

void ExpAllianceTableCell::selectButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    const int id = static_cast<int>(m_request.mPID);
    // Looked up again at the tap, because the cache may have changed since the fill and the
    // member's current state is needed below.
    PlayerInfo* member = cachedProfile(id);
    // Without the member's profile the row has no level row, travel time or state yet.
    if (!m_filled || !member) return;
    // ExpAlliance already leaves the player's own request out; this check covers rows filled in
    // another way.
    if (id == GeneralDataManage::GetIntance()->GetPlayID()) {
        alert("不能对自己支援");
        return;
    }
    // The checks run in a fixed order and the first that applies ends the tap: own state, member's
    // state, support already sent, then the limit.
    if (refusedByState(ownProtectionState(), kOwnRefusals)) return;
    if (refusedByState(member->cityState, kMemberRefusals)) return;
    if (checkDispatchAlready(id)) {
        alert("已经对该玩家支援,若想更改支援兵数请先召回");
        return;
    }
    // The limit itself is refused: with a Dispatch of 3, an mFlag of 2 passes and 3 does not.
    if (m_request.mFlag >= m_level.Dispatch) {
        alert("已经达到支援上限");
        return;
    }
    auto* window =
        dynamic_cast<ExpeditionLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagExpeditionLayer));
    // The window may be closed or the tag may belong to another layer type; the cast gives null in
    // both cases.
    if (!window) return;
    // The target is set before the switch, so it is in place when tab 1 comes up.
    window->setHelpPlayerID(id, m_travelTime);
    window->switchToTab1();
}
