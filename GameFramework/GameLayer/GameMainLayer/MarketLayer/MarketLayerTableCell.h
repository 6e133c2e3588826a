// A row of the market's city table: the row number, the player's name, his city's world cell "X:%d,Y:%d" and its
// distance from the own city, in four labels made on first use ("Times New Roman" 12, placeholders "1", "---",
// "34,232", "291" at x 44, 132, 258, 358, y 15) over a separator "exp_line.png" at (214, 0), 20 times as wide.
// A player whose profile is not cached shows only the row number. The city choice's rows grow from it.
#pragma once

#include "Engine/TableViewCell.h"

class CCLabelTTFAutoResize;

class MarketLayerTableCell : public engine::TableViewCell {
public:
    ENGINE_CREATE_FUNC(MarketLayerTableCell)

    void setContentByStruct(int playerId, int row);

    CCLabelTTFAutoResize* getIndexLabel() const { return m_index; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getCoordinateLabel() const { return m_coordinate; }
    CCLabelTTFAutoResize* getDistanceLabel() const { return m_distance; }

protected:
    // Makes the labels and the separator once.
    virtual void build();

private:
    CCLabelTTFAutoResize* m_index = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_coordinate = nullptr;
    CCLabelTTFAutoResize* m_distance = nullptr;
};
