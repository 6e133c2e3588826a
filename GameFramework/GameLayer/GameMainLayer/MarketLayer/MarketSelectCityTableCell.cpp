/*
 * Extends the market's row with the id of the player it shows and a tick box.
 */
#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketSelectCityTableCell.h"

#include "Engine/Sprite.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"

void MarketSelectCityTableCell::build() {
    MarketLayerTableCell::build();
    // setCellIcon runs build on every call, so this check keeps the row to a single tick box.
    if (m_tick) return;
    m_tick = engine::Sprite::createWithSpriteFrameName("dobu_select.png");
    m_tick->setPosition(engine::Point(26, 15));
    addChild(m_tick, 1);
}

void MarketSelectCityTableCell::setContentByStruct(int playerId, int row) {
    m_playerId = playerId;
    MarketLayerTableCell::setContentByStruct(playerId, row);
}

void MarketSelectCityTableCell::setCellIcon(bool ticked) {
    build();
    alliance_screens::setFrame(m_tick, ticked ? "dobu_select1.png" : "dobu_select.png");
}
