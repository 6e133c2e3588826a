// The invitations and applications popup (z 8, no tag), opened by the information tab on its first tab
// (invite) or its second (applications): three tabs "邀请入盟", "批准入盟" and "取消邀请" (tags 1 to 3), each one
// paged player list (PlayerListLayer). Tab 1 lists the neighbours and has a field for a typed player id; tab 2
// the applications, each approved or rejected; tab 3 the pending invitations, each withdrawn. The id lists come
// from the alliance cache, the names from the profile cache (the missing ones are asked of profile queue 1 in
// one request). One list exists at a time; each tab keeps the page it showed for the popup's life. The popup
// takes every touch at -128 and swallows it; its menu sits at -138. Leaving the scene it clears the cache's
// data observer and the profile queue's delegate where they still point at it; closing it gives the window and
// the information tab their touches back. An approval, rejection or withdrawal confirmed after a reload of its list
// dropped the player sends nothing. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "Engine/TextFieldDelegate.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

class CAllianceInfoDataManage;
class CCMenuItemButton;
class CCLabelTTFAutoResize;
class PlayerListLayer;
namespace engine {
class Sprite;
class TextFieldTTF;
} // namespace engine

class AllianceInviteLayer : public engine::Layer,
                            public AllianceManagerProtocol,
                            public PlayerInfoQueueInitDelegate,
                            public engine::TextFieldDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kMenuPriority = -138;
    static constexpr int kMenuTag = 1000;
    static constexpr std::size_t kInvitationLimit = 10;
    static constexpr int kLowestId = 1000001;
    static constexpr int kHighestId = 9999998;

    ENGINE_CREATE_FUNC(AllianceInviteLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    bool onTextFieldAttachWithIME(engine::TextFieldTTF*) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF*) override;
    bool onTextFieldInsertText(engine::TextFieldTTF*, const char*, int) override { return false; }
    bool onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int) override { return false; }

    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void PlayerInfoQueueInitError(std::vector<int>) override {}

    void initInviteLayer();
    void initApproveLayer();
    void initInvitedLayer();
    void STC_loadNeighorBack(unsigned char result);

    void btnTabCallBack(engine::Object* sender);
    void pressBTNClose(engine::Object* sender);
    void removeview();
    void pressBTNInviteOrRefesh(engine::Object* sender);
    void pressListInvite(engine::Object* sender);
    void pressListApprove(engine::Object* sender);
    void pressListInvited(engine::Object* sender);
    void pressInvitePlayer(engine::Object* sender);
    void pressBtnApprove(engine::Object* sender);
    void pressBtnReject(engine::Object* sender);
    void pressCancelInvited(engine::Object* sender);

    bool isInvited(int id);
    void InvitePlayer(int id);
    void ApproveApp(int id);
    void RejectApp(int id);
    void CancelInvite(int id);
    void GetAInviteList();
    void GetAAppedList();
    void initPlayerInfo(std::vector<unsigned int>& ids);
    void ReloadInvited();
    void ReloadNominateView();
    void showUpKeyBoard();
    void dismissKeyBoard();

    // What the tests read.
    int getCurTab() const { return curTab; }
    PlayerListLayer* getCurList() const { return curList; }
    PlayerListLayer* getList(int tab) const;
    CCMenuItemButton* getTabButton(int tab) const;
    CCMenuItemButton* getActionButton() const { return btnAction; }
    engine::TextFieldTTF* getPlayerIdField() const { return tfPlayerId; }
    const std::vector<int>& getInvitedIds() const { return invitedIds; }
    const std::vector<int>& getAppliedIds() const { return appliedIds; }

private:
    void initView();
    // Builds the tab's list when it has none, selects its button and loads its ids.
    void buildTab(int tab);
    void showIdRow(bool on);
    // The tapped tile's player id, with the click sound first.
    int tappedPlayer(engine::Object* sender);
    // The tapped player's name, or "player%d" without a cached profile.
    static std::string nameOf(int playerId);
    void answered();
    void waitForAnswer();
    // The ids the cache answered: 0 from memory, 1 requested.
    void loadIds(bool invitations);
    void forgetQueueDelegate();
    // Whether the player a question asked about is still in the list it was tapped in; a log line when not.
    bool stillListed(const std::vector<int>& ids, const char* operation) const;

    CCMenuItemButton* btnTabInvite = nullptr;
    CCMenuItemButton* btnTabApprove = nullptr;
    CCMenuItemButton* btnTabInvited = nullptr;
    engine::Point touchBeginPoint;
    engine::TextFieldTTF* tfPlayerId = nullptr;
    CCMenuItemButton* curTabButton = nullptr;
    int curTab = 0;
    CCMenuItemButton* btnAction = nullptr;
    engine::Sprite* lineSprite = nullptr;
    CCLabelTTFAutoResize* labPlayerId = nullptr;
    engine::Node* idBox = nullptr;
    PlayerListLayer* neighbourList = nullptr;
    PlayerListLayer* applicationList = nullptr;
    PlayerListLayer* invitationList = nullptr;
    PlayerListLayer* curList = nullptr;
    int selectedPlayerId = 0;
    std::vector<int> invitedIds;
    CAllianceInfoDataManage* allianceManager = nullptr;
    std::vector<int> appliedIds;
    unsigned int pageInvite = 0;
    unsigned int pageApprove = 0;
    unsigned int pageInvited = 0;
    bool isKeyboardShown = false;
    bool m_queueDelegateSet = false; // the popup made itself the profile queue's delegate
};
