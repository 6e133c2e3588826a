/*
 * Adds a war state and a countdown to the player row that PlayerTargetCell lays out. A fill turns
 * the list index into a timer and a player id, and the base class keeps that id for the buttons. A
 * press on select goes through the base class, and commitSelect then tests the player and passes
 * him with the travel time to the expedition window.
 */
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpBattlingTableCell.h"

#include "Engine/LabelBMFont.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Military/CBattleTimeClass.h"
#include "GameFramework/GameClass/Modules/Military/CPlayMilitaryRelation.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ExpeditionLayer/ExpeditionLists.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using namespace expedition_lists;

namespace {
const PlayerTargetCell::Layout kLayout = {13, 65, 125, 233, 182, 355, 410, "----"};
} // namespace

ExpBattlingTableCell::ExpBattlingTableCell(const std::string& identifier) : PlayerTargetCell(identifier, kLayout) {}

void ExpBattlingTableCell::setContentByStruct(int index, int kind) {
    // The labels are made on the first fill and m_time marks that this has happened, so a recycled
    // row only gets new texts.
    if (!m_time) {
        createLabels();
        m_state->setTag(5);
        m_time = engine::LabelBMFont::create(ConvertSecondToTime(0), kTimeFont);
        m_time->setPosition(engine::Point(300, 20));
        m_time->setTag(6);
        addChild(m_time);
    }
    CPlayMilitaryRelation* relation = GeneralDataManage::GetIntance()->GetPlayMilitaryRelationPointer();
    if (!relation) return;
    int id = 0;
    // Kind 1 looks the index up among the wars under way, any other kind among the declared wars.
    // The call also delivers the player's id.
    CBattleTimeClass* timer = kind == 1 ? relation->GetBattleTimeClassFromIndex(index, id)
                                        : relation->GetBeginBattleTimeClassFromIndex(index, id);
    if (!timer) return;
    // Read at once: the relations may drop the timer at any later answer.
    const int left = timer->GetLeftTime();
    setPlayer(id);
    // Without a profile the fill ends here, before the kind, the time and the state are touched.
    if (!showProfile()) return;
    m_kind = kind;
    m_time->setString(ConvertSecondToTime(left));
    setStateLabel();
}

void ExpBattlingTableCell::setStateLabel() {
    const bool war = m_kind == 1;
    m_state->setString(localized(war ? "战斗" : "已宣战"));
    m_select->setIsEnabled(war);
    m_scout->setIsEnabled(true);
}

void ExpBattlingTableCell::selectButtonCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    PlayerTargetCell::selectButtonCallBack(sender);
}

void ExpBattlingTableCell::commitSelect() {
    playWAV(kClickSound);
    // This check needs no more than the id, so it comes before the profile is looked at.
    if (CAllianceInfoDataManage::GetIntance()->InOneAllianceWith(static_cast<unsigned int>(m_playerId))) {
        alert("同一盟内玩家不能攻打");
        return;
    }
    PlayerInfo* target = attackableTarget();
    int seconds = 0;
    // Without his or the own profile after the answer nothing is chosen.
    if (!target || !travelTimeTo(*target, seconds)) return;
    auto* window =
        dynamic_cast<ExpeditionLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagExpeditionLayer));
    if (!window) return;
    // The id is copied out first, so that nothing of the row is read once the window has switched
    // tabs.
    const int playerId = m_playerId;
    window->switchToTab1();
    window->setEnemyInfo(playerId, seconds);
}
