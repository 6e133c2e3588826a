/*
 * Builds a list row once and refills it for each alliance it is given. init makes the button and
 * must have succeeded before setContent, which shows the menu without a null test. setContent
 * stores the alliance and draws from it; alliInfoPressed later hands the stored copy to the popup.
 * The level's maximum and the leader's name are looked up at each fill and not kept in the row.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceListTableCell.h"

#include <string>

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/ALevelDataStr.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceInfoLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using namespace alliance_screens;

bool AllianceListTableCell::init() {
    if (!engine::TableViewCell::init()) return false;
    m_button = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("查看"), 12, this,
        engine::menuSelector(&AllianceListTableCell::alliInfoPressed), kTextColour, kFont);
    m_button->setPosition(engine::Point(405, 17));
    m_menu = CCMenuManage::menuWithItems(m_button, nullptr);
    m_menu->setPosition(engine::Point(0, 0));
    m_menu->setMenuTouchPri(kMenuPriority, false);
    m_menu->setVisible(false);
    addChild(m_menu, 2);
    return true;
}

void AllianceListTableCell::setContent(const AllianceBasicInfo& info) {
    m_info = info;
    // The six labels are made together, so the first one stands for all; without this test a
    // reused row would stack a second set over the first.
    if (!m_labels[Rank]) {
        const struct {
            float width, x;
            engine::TextAlignment alignment;
        } columns[kColumns] = {{30, 7, engine::TextAlignment::Center},   {100, 39, engine::TextAlignment::Center},
                               {20, 137, engine::TextAlignment::Center}, {100, 158, engine::TextAlignment::Center},
                               {60, 248, engine::TextAlignment::Right},  {60, 313, engine::TextAlignment::Right}};
        // The table follows the order of the Column enum, so both must change together. Each x is
        // a left edge because of the anchor (0, 0.5): Rank runs from 7 to 37 and Name starts at
        // 39.
        for (int i = 0; i < kColumns; ++i) {
            m_labels[i] = CCLabelTTFAutoResize::create("", engine::Size(columns[i].width, 20), columns[i].alignment,
                                                       kFont, 12, false);
            m_labels[i]->setColor(kTextColour);
            m_labels[i]->setAnchorPoint(engine::Point(0, 0.5f));
            m_labels[i]->setPosition(engine::Point(columns[i].x, 25));
            addChild(m_labels[i], 1);
        }
        engine::Sprite* line = frameSprite("exp_line.png");
        line->setScaleX(20);
        line->setPosition(engine::Point(214, 0));
        addChild(line, 0);
    }
    ALevelDataStr row;
    LocalDataManage::GetIntance()->getALevelDataOne(info.mLevel, row);
    // Null when no profile is cached; the name then falls back to the id, so leader 1234 reads
    // "1234" until a later setContent finds the profile.
    const PlayerInfo* leader =
        GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer()->GetPlayInfo(static_cast<int>(info.mHeadPID));
    m_labels[Rank]->setString(std::to_string(info.mRank));
    m_labels[Name]->setString(info.mName);
    m_labels[Level]->setString(std::to_string(info.mLevel));
    m_labels[Leader]->setString(leader ? leader->mName : std::to_string(static_cast<int>(info.mHeadPID)));
    m_labels[Members]->setString(std::to_string(info.mMemberNum) + "/" + std::to_string(row.MMax));
    m_labels[Construction]->setString(std::to_string(info.mConstruction));
    m_menu->setVisible(true);
}

void AllianceListTableCell::alliInfoPressed(engine::Object*) {
    playClick();
    AllianceInfoLayer* popup = AllianceInfoLayer::create();
    if (!popup) return;
    // The popup gets its alliance before it joins the scene.
    popup->setContent(m_info);
    GeneralLayerManager::getInstance()->AddLayerAbove(this, popup, 4, -1);
}
