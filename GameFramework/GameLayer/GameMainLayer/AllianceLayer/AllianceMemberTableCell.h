// One row of the member tab: the member's name, level and map cell (from his cached profile, or his id, "0"
// and "0,0" until it arrives), his position in the alliance, his current / accumulated contribution in
// thousands ("2K/999"), and the operate button. The button opens the member operations popup; it is off for the
// president's row, for a viewer who is an ordinary member and between two elders, and so always for the
// viewer's own row. The widgets are made on the first fill and reused when the table recycles the row.
#pragma once

#include "Engine/TableViewCell.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

// A member's position in his alliance.
enum Alliance_Job_Type : int { Alliance_Job_President = 0, Alliance_Job_Manager = 1, Alliance_Job_Member = 2 };

class AllianceMemberTableCell : public engine::TableViewCell {
public:
    static constexpr const char* kIdentifier = "cell-identifier";

    AllianceMemberTableCell() : engine::TableViewCell(kIdentifier) {}
    ENGINE_CREATE_FUNC(AllianceMemberTableCell)

    void setContentByStruct(int rowFromTop);
    void SetEPAllianceJob(Alliance_Job_Type viewer) { m_viewerJob = viewer; }
    void SetAllianceJob(Alliance_Job_Type job) { m_job = job; }
    void SetCntr(int value) { m_cntr = value; }
    void SetCntrAcc(int value) { m_cntrAcc = value; }
    void SetPlayerID(int id) { m_playerId = id; }
    void setContentWithAlliMember(int playerId);
    void pressBTNOperate(engine::Object* sender);

    int getPlayerID() const { return m_playerId; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getLevelLabel() const { return m_level; }
    CCLabelTTFAutoResize* getCoordinateLabel() const { return m_coordinate; }
    CCLabelTTFAutoResize* getJobLabel() const { return m_jobLabel; }
    CCLabelTTFAutoResize* getContributionLabel() const { return m_contribution; }
    CCMenuItemButton* getOperateButton() const { return m_operate; }

private:
    int m_playerId = 0;
    Alliance_Job_Type m_job = Alliance_Job_Member;
    Alliance_Job_Type m_viewerJob = Alliance_Job_Member;
    int m_cntr = 0;
    int m_cntrAcc = 0;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_level = nullptr;
    CCLabelTTFAutoResize* m_coordinate = nullptr;
    CCLabelTTFAutoResize* m_jobLabel = nullptr;
    CCLabelTTFAutoResize* m_contribution = nullptr;
    CCMenuItemButton* m_operate = nullptr;
};
