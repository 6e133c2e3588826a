// The popup of the member tab's operate button (no tag, z 7, every touch swallowed at -158): up to three
// choices titled by the viewer's and the target's positions (president on an elder: hand over, dismiss;
// president on a member: hand over, appoint, remove; an elder: remove), OK and Cancel. OK sends the chosen
// operation through the alliance cache and waits for its answer (pending observer, busy indicator); an
// appointment with two elders already listed gives the limit alert and sends nothing. A successful answer
// shows its alert, reloads the alliance window's member tab (a hand-over the information tab too) and closes
// the popup; a failure shows its alert and keeps it open. Without the alliance window neither the limit nor
// the reloads apply. OK after a member-list answer without the target sends nothing and closes the popup.
// Rendering thread only.
#pragma once

#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceMemberTableCell.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class SelectedButton;

class MemberOperateLayer : public CCPRTLayer, public AllianceManagerProtocol {
public:
    static constexpr int kTouchPriority = -158;
    static constexpr int kMenuTag = 1000;
    static constexpr int kChoices = 3;

    ENGINE_CREATE_FUNC(MemberOperateLayer)
    bool init() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void registerWithTouchDispatcher() override;

    void SetPlayerID(int id) { m_target = static_cast<unsigned int>(id); }
    void SetPlayerJob(Alliance_Job_Type viewer, Alliance_Job_Type target);
    void SetAllianceJob(Alliance_Job_Type target) { m_targetJob = target; }

    void pressBTNOperate(engine::Object* sender);
    void BtnOKAction(engine::Object* sender);
    void BtnCancelAction(engine::Object* sender);

    void aDataRetrieved(AllianceMessageMap&) override {}
    void aOperationDone(AllianceMessageMap& map) override;

    SelectedButton* getChoice(int tag) const { return tag >= 1 && tag <= kChoices ? m_choices[tag - 1] : nullptr; }
    int getSelectedChoice() const { return m_selected; }

private:
    void initView();
    void OperateAction();
    // Whether the cached member lists (when cached) still hold the target; a log line when not.
    bool targetStillMember() const;
    void PresidentTransfer();
    void ApointManager();
    void RemoveMember();
    void waitForAnswer();
    // The alert of the answer; on success the window's reloads and the popup closed.
    void answered(const AllianceMessageMap& map, const char* success, const char* failure, bool reloadInfo);

    unsigned int m_target = 0;
    Alliance_Job_Type m_viewerJob = Alliance_Job_Member;
    Alliance_Job_Type m_targetJob = Alliance_Job_Member;
    int m_selected = 1;
    SelectedButton* m_selectedButton = nullptr;
    SelectedButton* m_choices[kChoices] = {};
};
