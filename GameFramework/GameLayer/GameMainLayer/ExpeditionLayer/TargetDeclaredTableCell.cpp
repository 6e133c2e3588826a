/*
 * Fills a row from one of the two war lists and offers its player as a target. The base class
 * loads the profile between the click and commitSelect, so attackableTarget judges what the cache
 * holds after the answer.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/TargetDeclaredTableCell.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

using namespace expedition_lists;

TargetDeclaredTableCell::TargetDeclaredTableCell(const std::string& identifier)
    : PlayerTargetCell(identifier, kChooserRow) {}

void TargetDeclaredTableCell::setContentByStruct(int index, int passive) {
    createLabels();
    CPlayMilitaryRelation* relation = GeneralDataManage::GetIntance()->GetPlayMilitaryRelationPointer();
    if (!relation) return;
    // Starts at 0 so that a lookup that sets nothing ends at the test below.
    int id = 0;
    if (passive == 0) {
        relation->GetBattleTimeClassFromIndex(index, id);
        m_state->setString(localized("宣战"));
    } else {
        id = relation->GetPassivityBattlePlayID(index);
        m_state->setString(localized("被宣战"));
    }
    // Id 0 counts as no player; setPlayer and showProfile are then skipped.
    if (id == 0) return;
    setPlayer(id);
    showProfile();
}

void TargetDeclaredTableCell::commitSelect() {
    // The result is null after a refusal or without a profile, and the chooser then stays open.
    playWAV(kClickSound);
    // Players at war are chosen without an alliance or relation test.
    if (PlayerInfo* target = attackableTarget()) chooseAsTarget(*target);
}
