// The information tab of the alliance window: the player's own alliance (name, level, rank, president, id,
// members against the level's cap, war points, attacks and defences, construction against the level's cost,
// the notice and the introduction), read from the alliance cache. The president and the managers edit the
// notice and the introduction (a tap in their area attaches the field and raises the window; saving sends the
// text when it is at most 255 bytes), the president upgrades the alliance, both open the invitations popup,
// a member leaves, a manager resigns and a president alone dismisses the alliance, each after a question that
// sends nothing when an answer has changed the player's standing meanwhile. The tab waits on the cache
// as its data observer with the busy indicator, and leaves that slot when it goes. Its touch handler sits at
// -158 and swallows nothing; it claims touches only while the player may edit. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "Engine/TextFieldDelegate.h"
#include "GameFramework/GameClass/DataManage/AInitDataStr.h"
#include "GameFramework/GameClass/DataManage/ALevelDataStr.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameClass/Modules/Alliance/AWarInfo.h"

class AllianceInviteLayer;
class CAllianceInfoDataManage;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class ScrollView;
class TextFieldTTF;
} // namespace engine

class AllianceBaseInfoLayer : public engine::Layer, public engine::TextFieldDelegate, public AllianceManagerProtocol {
public:
    static constexpr int kTouchPriority = -158;
    static constexpr std::size_t kTextLimit = 255;
    enum Job : int { Job_President = 0, Job_Manager = 1, Job_Member = 2 };

    ENGINE_CREATE_FUNC(AllianceBaseInfoLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    // The layer's own touches and those of both scroll views.
    void setTouchEnabled(bool enabled) override;

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldInsertText(engine::TextFieldTTF*, const char*, int) override { return false; }
    bool onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int) override { return false; }

    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;
    void aNotification(AllianceMessageMap&) override {}

    // For the window.
    void ReloadView() { GetAInfo(); }
    int GetAllianceLevel() const { return levelData.AllianceLevel; }
    bool isAllianceLimitedNum() const { return allianceInfo.mMemberNum >= levelData.MMax; }
    bool IsReachMaxNums() const { return allianceInfo.mMemberNum == levelData.MMax; }
    int AllianceMaxNums() const { return levelData.MMax; }
    void STC_loadNeighorBack(unsigned char result);
    void ReloadNominateView() {}
    void ReloadInvited() {}
    // The invitations popup calls this when it goes, so the tab forgets it.
    void inviteLayerClosed(AllianceInviteLayer* popup);

    void GetAInfo();
    void GetAWarInfo();
    int GetAllianceJob(unsigned int playerId) const;

    void pressBTNUpgrade(engine::Object* sender);
    void pressBTNInvite(engine::Object* sender);
    void pressBTNNominate(engine::Object* sender);
    void pressBTNExit(engine::Object* sender);
    void pressBTNModNotice(engine::Object* sender);
    void pressBTNModInstruction(engine::Object* sender);
    // The confirmations' OK handlers.
    void ExitAlliance(engine::Object* sender = nullptr);
    void ManagerResign(engine::Object* sender = nullptr);
    void DismissAlliance(engine::Object* sender = nullptr);
    void UpgradeAlliance();

    void showUpKeyBoard();
    void dismissKeyBoard();

    // What the tests read.
    CCMenuItemButton* getUpgradeButton() const { return btnUpgrade; }
    CCMenuItemButton* getInviteButton() const { return btnInvite; }
    CCMenuItemButton* getNominateButton() const { return btnNominate; }
    CCMenuItemButton* getExitButton() const { return btnExit; }
    CCMenuItemButton* getSaveNoticeButton() const { return btnSaveNotice; }
    CCMenuItemButton* getSaveIntroductionButton() const { return btnSaveIntroduction; }
    engine::TextFieldTTF* getNoticeField() const { return tfNotice; }
    engine::TextFieldTTF* getIntroductionField() const { return tfIntroduction; }
    engine::ScrollView* getNoticeScroll() const { return noticeScroll; }
    CCLabelTTFAutoResize* getValueLabel(int i) const { return i >= 0 && i < kValues ? values[i] : nullptr; }
    AllianceInviteLayer* getInviteLayer() const { return inviteLayer; }
    int getJob() const { return job; }
    int getEditState() const { return editState; }
    bool canEdit() const { return canEditNotice; }

    // The value labels in the table's order.
    enum Value : int {
        Value_Name,
        Value_Level,
        Value_Rank,
        Value_Host,
        Value_ID,
        Value_Members,
        Value_WarPoint,
        Value_AttackDefence,
        Value_Construction,
        kValues
    };

private:
    void initView();
    void initData();
    void openInvitations(bool approve);
    // Upgrade, invite, approve and exit do nothing while the tab's touches are off; the click sound otherwise.
    bool buttonUsable();
    // Notes the player's alliance and standing as the leave, resign or dismiss question asks; true at the answer
    // while the cache still shows them, else a log line naming the operation (nothing is to be sent).
    void noteStanding();
    bool standsAsAsked(const char* operation) const;
    void saveText(engine::TextFieldTTF* field, bool notice);
    // Unregisters the tab and stops the busy indicator: the first step of every answer.
    void answered();
    // The cache's operation sent: the tab waits for its answer.
    void waitForAnswer();
    void closeWindow();

    AllianceInviteLayer* inviteLayer = nullptr;
    CCMenuItemButton* btnUpgrade = nullptr;
    CCMenuItemButton* btnInvite = nullptr;
    CCMenuItemButton* btnNominate = nullptr;
    CCMenuItemButton* btnExit = nullptr;
    CCMenuItemButton* btnSaveNotice = nullptr;
    CCMenuItemButton* btnSaveIntroduction = nullptr;
    CCLabelTTFAutoResize* values[kValues] = {};
    engine::TextFieldTTF* tfNotice = nullptr;
    engine::TextFieldTTF* tfIntroduction = nullptr;
    bool canEditNotice = false;
    bool canEditIntroduction = false;
    engine::ScrollView* noticeScroll = nullptr;
    engine::ScrollView* introductionScroll = nullptr;
    engine::Point touchBeginPoint;
    CAllianceInfoDataManage* allianceManager = nullptr;
    AllianceInfo allianceInfo;
    ALevelDataStr levelData;
    int job = Job_Member;
    unsigned int askedAlliance = 0;
    int askedPosition = 0;
    AInitDataStr allianceInitData;
    AWarInfo warInfo;
    bool isKeyboardShown = false;
    int editState = 0;
};
