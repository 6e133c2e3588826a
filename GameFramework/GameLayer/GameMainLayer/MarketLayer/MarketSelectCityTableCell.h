// A row of the trade city choice: the market's row (number, name, cell, distance) with the player id it shows and
// a tick box "dobu_select.png" at (26, 15), "dobu_select1.png" while ticked.
#pragma once

#include "GameFramework/GameLayer/GameMainLayer/MarketLayer/MarketLayerTableCell.h"

namespace engine {
class Sprite;
}

class MarketSelectCityTableCell : public MarketLayerTableCell {
public:
    ENGINE_CREATE_FUNC(MarketSelectCityTableCell)

    void setContentByStruct(int playerId, int row);
    void setCellIcon(bool ticked);
    int getPlayerID() const { return m_playerId; }
    engine::Sprite* getTickBox() const { return m_tick; }

protected:
    void build() override;

private:
    int m_playerId = 0;
    engine::Sprite* m_tick = nullptr;
};
