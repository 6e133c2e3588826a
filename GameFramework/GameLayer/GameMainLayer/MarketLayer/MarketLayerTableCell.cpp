/*
 * Fills one row of the city table from cached data: build makes the labels on first use, then
 * setContentByStruct writes the row number, the profile's name and cell, and the distance from the
 * trade model.
 */
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayerTableCell.h"

#include <cstdio>
#include <string>

#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

namespace {

// The centred anchor makes x the middle of the label, and y 15 is the middle of a row 30 high.
CCLabelTTFAutoResize* rowLabel(engine::Node* cell, const char* text, float x) {
    return alliance_screens::addLabel(cell, text, engine::Size(120, 20), 12, engine::Point(0.5f, 0.5f),
                                      engine::Point(x, 15), 1);
}

} // namespace

void MarketLayerTableCell::build() {
    // A recycled row already has its labels; m_index is the first one made and stands for the
    // whole set.
    if (m_index) return;
    m_index = rowLabel(this, "1", 44);
    m_name = rowLabel(this, "---", 132);
    m_coordinate = rowLabel(this, "34,232", 258);
    m_distance = rowLabel(this, "291", 358);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(engine::Point(214, 0));
    line->setScaleX(20);
    addChild(line, 0);
}

void MarketLayerTableCell::setContentByStruct(int playerId, int row) {
    // The call is virtual, so a derived row's build runs here too, before a label is written.
    build();
    m_index->setString(std::to_string(row));
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    const PlayerInfo* profile = profiles ? profiles->GetPlayInfo(playerId) : nullptr;
    if (!profile) return;
    m_name->setString(profile->mName);
    char cell[48];
    std::snprintf(cell, sizeof cell, "X:%d,Y:%d", profile->cellX, profile->cellY);
    m_coordinate->setString(cell);
    const CBusinessData* trade = hub->GetPlayBusinessDataPointer();
    // Without the trade model the distance reads 0.
    m_distance->setString(std::to_string(trade ? trade->TwoCityDistance(playerId) : 0));
}
