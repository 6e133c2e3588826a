/*
 * Shows an enemy player with the state of war between the two sides and lets one button either
 * declare war or choose the target. setContentByStruct stores that state in m_relation, and
 * commitSelect reads it after the profile answer.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetEnemyTableCell.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

using namespace expedition_lists;

namespace {

CPlayMilitaryRelation* relations() {
    return GeneralDataManage::GetIntance()->GetPlayMilitaryRelationPointer();
}

} // namespace

TargetEnemyTableCell::TargetEnemyTableCell(const std::string& identifier) : PlayerTargetCell(identifier, kChooserRow) {}

void TargetEnemyTableCell::setContentByStruct(int index) {
    createLabels();
    CPlayMilitaryRelation* relation = relations();
    int id = 0;
    int number = 0;
    if (!relation || !relation->GetEnemyPlayID(index, id, number) || id == 0) return;
    setPlayer(id);
    if (!showProfile()) return;
    // A reused row may still have its button disabled by the first case below.
    m_select->setIsEnabled(true);
    // The first match wins, so a war that has begun but is not yet fought hides the later cases.
    // An enemy without a war gets m_relation 0 and the button that declares it.
    if (relation->CheckPlayInBeginBattle(id)) {
        m_state->setString(localized("已宣战"));
        m_select->setIsEnabled(false);
        m_select->setTitleString(localized("宣战"));
        m_relation = 1;
    } else if (relation->CheckPlayInBattle(id)) {
        m_state->setString(localized("战斗"));
        m_select->setTitleString(localized("选择"));
        m_relation = 2;
    } else if (relation->CheckPassivityBattle(id)) {
        m_state->setString(localized("被宣战"));
        m_select->setTitleString(localized("选择"));
        m_relation = 3;
    } else {
        m_state->setString(localized("未宣战"));
        m_select->setTitleString(localized("宣战"));
        m_relation = 0;
    }
}

void TargetEnemyTableCell::commitSelect() {
    PlayerInfo* target = attackableTarget();
    if (!target) return;
    // Comes before the declaration, so that a member of the same alliance can be neither declared
    // on nor chosen.
    if (CAllianceInfoDataManage::GetIntance()->InOneAllianceWith(static_cast<unsigned int>(m_playerId))) {
        alert("同一盟内玩家不能攻打");
        return;
    }
    // Declaring ends here and leaves the chooser open; only the last step of this method closes
    // it.
    if (m_relation == 0) {
        BarbackNetModule::GetsharedInstance()->CTS_DeclareWar(m_playerId);
        return;
    }
    CPlayMilitaryRelation* relation = relations();
    // Asks the relations anew, because m_relation dates from the last fill and the state may have
    // changed since. A row filled with 2 passes this test if no declaration is pending and goes on
    // to chooseAsTarget.
    if (relation && relation->CheckPlayInBeginBattle(m_playerId)) {
        alert("已对该玩家宣战");
        return;
    }
    chooseAsTarget(*target);
}
