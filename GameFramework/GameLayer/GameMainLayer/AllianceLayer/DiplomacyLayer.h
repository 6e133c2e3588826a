// The diplomacy screen of a player without an alliance (screen tag 12, z-order 2, every touch swallowed at
// -128). One status line with its main button tells the player's situation from the alliance cache: a
// pending application (the button cancels it), an invitation (accept or refuse it), or neither (the button
// opens the alliance list as a child at z 5). Below, the player creates an alliance: the checks run in order
// (lord level, silver, invitation, application, the name's length in bytes), a confirmation, then the
// request with the name's listed words masked; the screen closes once the new alliance's information is
// complete. An approved application (push) congratulates and closes the screen the same way. It is the
// cache's push receiver while in the scene and waits for answers as its pending observer with the busy
// indicator; leaving the scene it clears both slots where they still point at it. Rendering thread only.
#pragma once

#include "Engine/EditBoxDelegate.h"
#include "Engine/Geometry.h"
#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/AInitDataStr.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceBasicInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

class AllianceListLayer;
class CAllianceInfoDataManage;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class EditBox;
} // namespace engine

class DiplomacyLayer : public engine::Layer, public engine::EditBoxDelegate, public AllianceManagerProtocol {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kListPriority = -129;

    ENGINE_CREATE_FUNC(DiplomacyLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;
    void aNotification(AllianceMessageMap& map) override;

    // A pending application: the alert "已经有联盟申请!" and true.
    bool HaveRequisition();
    // The status line read again from the cache.
    void GetAllianceAppeal();

    void pressBTNClose(engine::Object* sender = nullptr);
    void showListButtonPressed(engine::Object* sender = nullptr);
    void pressBTNRefuse(engine::Object* sender = nullptr);
    void createAllianceButtonPressed(engine::Object* sender = nullptr);
    void CreateAlliance(engine::Object* sender = nullptr);
    void ApproveInvite();
    void RejectInvite();
    void CancelAppAlliance();

    int getAppealReloads() const { return m_appealReloads; }
    CCLabelTTFAutoResize* getStatusLabel() const { return m_status; }
    CCMenuItemButton* getMainButton() const { return m_mainButton; }
    CCMenuItemButton* getRefuseButton() const { return m_refuseButton; }
    CCMenuItemButton* getCreateButton() const { return m_createButton; }
    engine::EditBox* getNameBox() const { return m_nameBox; }
    AllianceListLayer* getList() const { return m_list; }
    bool isInvited() const { return m_invited; }
    bool isApplied() const { return m_applied; }

private:
    void initView();
    void GetAllianceInvite();
    void showNone();
    void startWaiting();
    void stopWaiting();
    // The own alliance's information complete with an id and a name.
    bool ownAllianceComplete();
    void STC_GetAInfo();
    void STC_CreateAllianceSuc(const AllianceMessageMap& map);
    void STC_DealInvite(const AllianceMessageMap& map);
    void STC_CancelAppAlliance(const AllianceMessageMap& map);
    void Stc_JoinAllinaceSuc();

    CAllianceInfoDataManage* m_cache = nullptr;
    AllianceBasicInfo m_alliance;
    bool m_invited = false;
    bool m_applied = false;
    bool m_creationSent = false;
    AInitDataStr m_initData;
    engine::EditBox* m_nameBox = nullptr;
    CCMenuItemButton* m_mainButton = nullptr;
    CCMenuItemButton* m_createButton = nullptr;
    CCMenuItemButton* m_refuseButton = nullptr;
    CCLabelTTFAutoResize* m_status = nullptr;
    AllianceListLayer* m_list = nullptr;
    engine::Point m_touchPoint;
    int m_appealReloads = 0;
};
