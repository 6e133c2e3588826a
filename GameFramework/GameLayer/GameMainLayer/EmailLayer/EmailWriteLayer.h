// The mailbox's write tab: recipient, subject and body, the friend picker, the alliance check box (shown only to
// the alliance's leader and elders) and the send button. Sending checks the input in a fixed order, refuses an
// identical resend of the last mail sent, and hands the mail to the mail protocol; the answer comes back through
// the window. Taps on the subject and body open their keyboards and move the window up; closing a keyboard masks
// bad words. An uncached recipient shows his id until his profile arrives (profile queue 1). The tab holds the
// alliance cache's pending slot and queue 1's delegate only while it waits, and clears them when destroyed.
// The tab can also slide itself up for a keyboard and back, which nothing asks of it today. Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "Engine/TextFieldDelegate.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"

namespace engine {
class ScrollView;
class TextFieldTTF;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class EmailLayer;
class FriendListLayer;

class EmailWriteLayer : public engine::Layer,
                        public engine::TextFieldDelegate,
                        public PlayerInfoQueueInitDelegate,
                        public AllianceManagerProtocol {
public:
    static constexpr unsigned int kAllianceReceiver = 9999;
    static constexpr std::size_t kSubjectLimit = 32;
    static constexpr std::size_t kBodyLimit = 512;

    ENGINE_CREATE_FUNC(EmailWriteLayer)
    ~EmailWriteLayer() override;
    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void setTouchEnabled(bool enabled) override;

    virtual EmailLayer* getEmailLayer() const { return m_emailLayer; }
    virtual void setEmailLayer(EmailLayer* window) { m_emailLayer = window; }
    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldInsertText(engine::TextFieldTTF*, const char*, int) override { return false; }
    bool onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int) override { return false; }
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void PlayerInfoQueueInitError(std::vector<int> ids) override;
    void aDataRetrieved(AllianceMessageMap& map) override;
    void aOperationDone(AllianceMessageMap& map) override;

    // A reply to the player: "回复: <subject>" in both fields, the player as the one recipient.
    void writeMail(unsigned int playerId, const std::string& title);
    // The send answer; nothing unless a mail was handed over.
    void sendEmailSuc(bool sent);
    void SetReceiveName();
    void GetAInfo();
    void STC_GetAInfo(AllianceMessageMap& map);
    void pressBTNFriend(engine::Object* sender);
    void pressBTNUnion(engine::Object* sender);
    void pressBTNSend(engine::Object* sender);
    void pressFriendList(engine::Object* picker);

    // The tab moves in 0.3 s to the middle of the window's top edge and marks the keyboard up; nothing while it
    // is up. The dismissals move it back to the window's centre and clear the mark; nothing while it is down.
    void showUpKeyBoard() { slideForKeyboard(true); }
    void showUpKeyBoardForTopic() { slideForKeyboard(true); }
    void dismissKeyBoard() { slideForKeyboard(false); }
    void dismissKeyBoardForTopic() { slideForKeyboard(false); }
    bool isKeyboardUp() const { return m_isKeyboardUp; }
    // A colour layer of the tab's size over it, blended one-minus-destination-colour / zero.
    void setBackGroundColor(const engine::Color4B& colour);
    void SetTile(const std::string&) {}
    void setViewById(int) {}

    unsigned int getReceiverId() const { return m_receiverID; }
    bool isSingleReceiver() const { return m_isSingleReceiver; }
    bool canMailAlliance() const { return m_canMailAlliance; }
    CCLabelTTFAutoResize* getReceiverLabel() const { return m_receiverLabel; }
    CCLabelTTFAutoResize* getAllianceLabel() const { return m_allianceLabel; }
    CCMenuItemButton* getAllianceItem() const { return m_allianceItem; }
    CCMenuItemButton* getFriendItem() const { return m_friendItem; }
    CCMenuItemButton* getSendItem() const { return m_sendItem; }
    engine::TextFieldTTF* getTopicField() const { return m_topicField; }
    engine::TextFieldTTF* getContentField() const { return m_contentField; }
    engine::ScrollView* getContentScroll() const { return m_contentScroll; }
    FriendListLayer* getFriendListLayer() const { return m_friendListLayer; }

private:
    void initView();
    // The check box unchecked: one recipient again.
    void uncheckAlliance();
    // Moves the mail window in 0.3 s to the window's width and height times the fractions.
    void moveWindow(float xFraction, float yFraction);
    // Sets the keyboard mark; when it changes, the tab moves in 0.3 s to the top edge (up) or the centre.
    void slideForKeyboard(bool up);

    EmailLayer* m_emailLayer = nullptr; // the parent window
    CCLabelTTFAutoResize* m_receiverLabel = nullptr;
    CCLabelTTFAutoResize* m_allianceLabel = nullptr;
    engine::TextFieldTTF* m_topicField = nullptr;
    engine::TextFieldTTF* m_contentField = nullptr;
    CCMenuItemButton* m_allianceItem = nullptr;
    CCMenuItemButton* m_friendItem = nullptr;
    CCMenuItemButton* m_sendItem = nullptr;
    engine::Point m_touchBegan;
    engine::ScrollView* m_contentScroll = nullptr;
    unsigned int m_receiverID = 0; // 0 none, 9999 the whole alliance
    bool m_isSending = false;
    bool m_hasSaved = false;
    std::string m_lastTopic;
    std::string m_lastContent;
    unsigned int m_lastReceiverID = 0;
    bool m_canMailAlliance = false;
    bool m_isSingleReceiver = true;
    bool m_isKeyboardUp = false;
    FriendListLayer* m_friendListLayer = nullptr;
    AllianceInfo m_allianceInfo;
};
