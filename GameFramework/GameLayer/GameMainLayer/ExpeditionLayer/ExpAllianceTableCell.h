// A row of the alliance support tab: the member asking for support, the time of his request, his supporters
// against the alliance level's limit ("%d/%d") and the travel time to him, and a "支援" button that checks both
// sides' protection, the player's own support to him and the limit before it makes him the set-up tab's support
// target. A row whose member profile is not cached shows "m%d" and its button does nothing. Rendering thread
// only.
#pragma once

#include <string>

#include "Engine/TableViewCell.h"
#include "GameFramework/GameClass/DataManage/ALevelDataStr.h"
#include "GameFramework/GameClass/Modules/Alliance/ATroopDispatch.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class ExpAllianceTableCell : public engine::TableViewCell {
public:
    explicit ExpAllianceTableCell(const std::string& identifier);
    ~ExpAllianceTableCell() override = default;

    void setContentByStruct(ATroopDispatch request);
    void selectButtonCallBack(engine::Object* sender);
    // Whether one of the player's own marches supports the member.
    bool checkDispatchAlready(int playerId) const;

    CCLabelTTFAutoResize* getLordLabel() const { return m_lord; }
    CCLabelTTFAutoResize* getTimeLabel() const { return m_time; }
    CCLabelTTFAutoResize* getSupportersLabel() const { return m_supporters; }
    CCLabelTTFAutoResize* getTravelLabel() const { return m_travel; }
    CCMenuItemButton* getSupportButton() const { return m_support; }
    int getTravelTime() const { return m_travelTime; }

private:
    ATroopDispatch m_request;
    CCLabelTTFAutoResize* m_lord = nullptr;
    CCLabelTTFAutoResize* m_time = nullptr;
    CCLabelTTFAutoResize* m_supporters = nullptr;
    CCLabelTTFAutoResize* m_travel = nullptr;
    CCMenuItemButton* m_support = nullptr;
    ALevelDataStr m_level;
    int m_travelTime = 0;
    // The member's profile was cached at the last fill: the level row and travel time belong to him.
    bool m_filled = false;
};
