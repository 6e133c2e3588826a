/*
 * Fills a table row in two stages: setContentByStruct makes the widgets once, and
 * setContentWithAlliMember writes one member into them. The second stage reads the jobs and
 * contributions stored by the setters, so those must be called first on each fill. A press on the
 * operate button hands the stored id and both jobs to a new popup.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceMemberTableCell.h"

#include <string>

#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/MemberOperateLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using alliance_screens::addLabel;
using alliance_screens::localized;

void AllianceMemberTableCell::setContentByStruct(int) {
    // m_name doubles as the mark that the widgets exist; without this test a recycled row would
    // get a second set of children over the first.
    if (m_name) return;
    const engine::Point top(0, 1), centreTop(0.5f, 1);
    m_name = addLabel(this, "-", engine::Size(65, 20), 12, top, engine::Point(25, 25), 1);
    m_level = addLabel(this, "0", engine::Size(30, 20), 12, centreTop, engine::Point(105, 25), 1);
    m_coordinate = addLabel(this, "0,0", engine::Size(50, 20), 12, centreTop, engine::Point(150, 25), 1);
    m_jobLabel = addLabel(this, "--", engine::Size(85, 20), 12, centreTop, engine::Point(210, 25), 1);
    m_contribution = addLabel(this, "0/0", engine::Size(40, 20), 12, centreTop, engine::Point(280, 25), 1);
    m_operate = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("操作"), 12, this,
        engine::menuSelector(&AllianceMemberTableCell::pressBTNOperate), alliance_screens::kTextColour,
        alliance_screens::kFont);
    m_operate->setPosition(engine::Point(411, 19));
    engine::Menu* menu = engine::Menu::create(m_operate, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);
    if (engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png")) {
        line->setAnchorPoint(engine::Point(1, 1));
        // Anchored at its top right corner, the line hangs just below the row's lower edge and
        // stretches leftwards from x 480.
        line->setPosition(engine::Point(480, 0));
        line->setScaleX(19);
        addChild(line, 0);
    }
}

void AllianceMemberTableCell::setContentWithAlliMember(int playerId) {
    if (!m_name) setContentByStruct(0);
    // The code below only ever disables the button, so it is switched on first; otherwise a
    // recycled row would keep the off state of its previous member.
    m_operate->setIsEnabled(true);
    m_playerId = playerId;
    const PlayerInfo* profile = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->GetPlayInfo(playerId);
    if (profile) {
        m_name->setString(profile->mName);
        m_level->setString(std::to_string(profile->level));
        m_coordinate->setString(std::to_string(profile->cellX) + "," + std::to_string(profile->cellY));
    } else {
        // The placeholders are written out on each fill, as the labels may still show another
        // member's data.
        m_name->setString(std::to_string(playerId));
        m_level->setString("0");
        m_coordinate->setString("0,0");
    }
    m_jobLabel->setString(localized(m_job == Alliance_Job_President ? "盟主"
                                    : m_job == Alliance_Job_Manager ? "长老"
                                                                    : "成员"));
    // For example, an elder can operate on an ordinary member and the president on an elder, while
    // an elder facing another elder gets the button off.
    const bool off = m_job == Alliance_Job_President || m_viewerJob == Alliance_Job_Member ||
                     (m_job == Alliance_Job_Manager && m_viewerJob == Alliance_Job_Manager);
    if (off) m_operate->setIsEnabled(false);
    m_contribution->setString(ConvertThousandToK(m_cntr) + "/" + ConvertThousandToK(m_cntrAcc));
}

void AllianceMemberTableCell::pressBTNOperate(engine::Object*) {
    alliance_screens::playClick();
    // Compares with the current player id, independently of the jobs that decided the button's
    // state.
    if (m_playerId == GeneralDataManage::GetIntance()->GetPlayID()) {
        alliance_screens::alert(localized("不能对自己操作"));
        return;
    }
    MemberOperateLayer* popup = MemberOperateLayer::create();
    if (!popup) return;
    popup->SetPlayerID(m_playerId);
    // The viewer's job goes first, then the member's; both have the same type, so a swap would
    // still compile.
    popup->SetPlayerJob(m_viewerJob, m_job);
    GeneralLayerManager::getInstance()->AddLayerAbove(this, popup, 7, -1);
}
