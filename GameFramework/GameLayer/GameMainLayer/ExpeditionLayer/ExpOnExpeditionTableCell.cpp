/*
 * Shows one of the player's own marches and sends its recall. A fill looks the march up by index
 * and keeps its other id and begin time, because the index may mean another march by the time the
 * button is pressed. The recall finds the march again by these two values and picks the request by
 * attack type. No BattleInfo pointer is kept between calls.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpOnExpeditionTableCell.h"

#include <cstdio>

#include "Engine/LabelBMFont.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/BattleInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/MonsterDisplay.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

using namespace expedition_lists;

namespace {

const engine::Color3B kTextColour(204, 205, 153);

CBattleDataManage* marches() {
    return GeneralDataManage::GetIntance()->GetBattleDataManagePointer();
}

// The text shrinks to fit a box of the given width. A tag of 0 means that the label gets none.
CCLabelTTFAutoResize* boxLabel(engine::Node* row, const char* key, const engine::Point& at, float width, int tag) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(localized(key), engine::Size(width, 20),
                                                               engine::TextAlignment::Center, kFont, 12, true);
    label->setColor(kTextColour);
    label->setPosition(at);
    if (tag) label->setTag(tag);
    row->addChild(label);
    return label;
}

} // namespace

ExpOnExpeditionTableCell::ExpOnExpeditionTableCell(const std::string& identifier) : engine::TableViewCell(identifier) {
    m_recall = rowButton("召回", this, engine::menuSelector(&ExpOnExpeditionTableCell::callBackButtonCallBack), 405);
    addRowMenu(this, m_recall);
}

void ExpOnExpeditionTableCell::setContentByStruct(int index) {
    // The first fill creates the labels with placeholder texts; m_purpose marks that they exist.
    if (!m_purpose) {
        m_purpose = boxLabel(this, "掠夺", engine::Point(23, 20), 60, 0);
        m_army = boxLabel(this, "军队1", engine::Point(85, 17), 60, 0);
        m_stateLabel = boxLabel(this, "前往", engine::Point(148, 20), 45, 5);
        m_target = boxLabel(this, "目标", engine::Point(217, 20), 112, 0);
        m_time = engine::LabelBMFont::create("--:--:--", kTimeFont);
        m_time->setPosition(engine::Point(322, 20));
        m_time->setTag(6);
        addChild(m_time);
        addRowSeparator(this);
    }
    CBattleDataManage* list = marches();
    BattleInfo* march = list ? list->GetBattleInfo(index) : nullptr;
    char army[64];
    // The index counts from 0 and the shown number from 1, so the first row ends in 1. The number
    // follows the place in the list, so a march gets a lower one when an earlier march leaves.
    std::snprintf(army, sizeof army, "%s%d", localized("军队"), index + 1);
    m_army->setString(army);
    // Without a march only the number above has changed; the other labels and the stored id and
    // time remain.
    if (!march) return;
    m_otherId = march->GetAttackPlayID();
    m_begin = march->GetBeginTime();
    switch (march->GetAttackType()) {
    // Monster and plunder marches share one caption. A type not listed here keeps the text of the
    // last fill.
    case AttackMonster:
    case AttackPlunder:
        m_purpose->setString(localized("掠夺"));
        break;
    case AttackDestroy:
        m_purpose->setString(localized("摧毁"));
        break;
    case AttackSupport:
        m_purpose->setString(localized("支援"));
        break;
    default:
        break;
    }
    m_state = march->GetBattleState();
    setStateLabel();
    // For a monster march the other id names a monster and is looked up in the monster texts; for
    // the other types it names a player.
    if (march->GetAttackType() == AttackMonster) {
        // A monster without a configured name keeps the previous text.
        std::string name;
        if (monsterText(m_otherId, "Name", name)) m_target->setString(name);
    } else {
        PlayerInfo* profile = cachedProfile(m_otherId);
        // A profile that is not cached ends the fill, leaving the target and the time as they were
        // until a later refresh finds it.
        if (!profile) return;
        m_target->setString(profile->mName);
    }
    m_time->setString(ConvertSecondToTime(march->GetChangedLeftTime()));
}

// Works from m_state alone, so the fill must store the state first. A state not listed changes
// neither the text nor the button.
void ExpOnExpeditionTableCell::setStateLabel() {
    const char* key = nullptr;
    bool recall = true;
    switch (m_state) {
    case BattleStateGoing:
        key = "前往";
        break;
    case BattleStateFighting:
        key = "战争";
        break;
    case BattleStateReturning:
        key = "返回";
        recall = false;
        break;
    case BattleStateGarrisoned:
        key = "驻守";
        break;
    default:
        return;
    }
    m_stateLabel->setString(localized(key));
    // Set in both directions, since a recycled row may still have the button grey from a returning
    // march.
    m_recall->setIsEnabled(recall);
}

// An empty begin time means that no march has been shown yet. Otherwise the list is searched from
// the start: a march filled at index 2 that has moved up to index 1 is still found, and one that
// has gone gives null.
BattleInfo* ExpOnExpeditionTableCell::currentMarch() const {
    CBattleDataManage* list = marches();
    if (!list || m_begin.empty()) return nullptr;
    for (int i = 0; i < list->GetBattleCount(); ++i) {
        BattleInfo* march = list->GetBattleInfo(i);
        if (march && march->CheckBattle(m_otherId, m_begin.c_str())) return march;
    }
    return nullptr;
}

void ExpOnExpeditionTableCell::callBackButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    BattleInfo* march = currentMarch();
    if (!march) return;
    BarbackNetModule* military = BarbackNetModule::GetsharedInstance();
    // A support march is recalled by the player's id alone; the other types need the begin time
    // with it.
    if (march->GetAttackType() == AttackSupport) {
        military->CTS_CallBackDispatch(march->GetAttackPlayID());
        CAllianceInfoDataManage::GetIntance()->ClearAllianceTroopDispatch();
    } else {
        military->CTS_ReCallCampainer_attackID(march->GetBeginTime(), march->GetAttackPlayID());
    }
}
