// The opened record of a list tab: subject, sender, the text (laid out in columns when it is a scout report of
// the expected form), an attachment with its item tip, and the buttons back, previous, next, the main action and
// refuse. The main action replies to a player mail, claims an attachment, answers a friend request, asks the
// alliance for support or opens the report view of a battle, help, ruin or team-fight message. The list drives
// it (setCMail) and it steps and deletes through the list. Records stay the store's; after a friend answer has
// deleted its record the detail keeps its texts and uses no record until another one is shown. A friend question
// answers for the message it asked about (by id), even when a list answer has moved the detail on to another
// record meanwhile, and for nothing once the store has lost it.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Friend/CMail.h"

namespace engine {
class LabelTTF;
class ScrollView;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class MessageScrollLayer;
class PopupItemButton;

class EmailMessageDetail : public engine::Layer {
public:
    static constexpr int kColumns = 6;

    ENGINE_CREATE_FUNC(EmailMessageDetail)
    bool init() override;

    void setScrollView(MessageScrollLayer* list) { m_list = list; }
    // Stores the kind; the first call builds the view.
    void setMesType(MailType type);
    // Shows the record (null: only forgets the record and the item tip).
    void setCMail(CMail* mail, int index);
    void setUpDownMesState();
    void setTouchEnabled(bool enabled) override;

    void pressBTNBack(engine::Object* sender);
    void pressBTNMesUp(engine::Object* sender);
    void pressBTNMesDown(engine::Object* sender);
    void pressBTNWriteBack(engine::Object* sender);
    void pressBTNRefuse(engine::Object* sender);
    void AgreeFriendInvite(engine::Object* sender = nullptr);
    void RefuseFriendInvite(engine::Object* sender = nullptr);
    void Email_AppealToAlliance(engine::Object* sender = nullptr);

    // The text without any occurrence of the character.
    static std::string StringRmChar(std::string text, char c);
    // The six column texts of a record: the scout report columns when the content has their form and enough
    // tokens, otherwise the time line and the content in the first column.
    static std::vector<std::string> ContentColumns(const std::string& sendTime, const std::string& content);

    CMail* getCMail() const { return m_mail; }
    int getIndex() const { return m_index; }
    MessageScrollLayer* getScrollView() const { return m_list; }
    MailType getMesType() const { return m_listType; }
    bool isInviteAnswered() const { return m_inviteAnswered; }
    CCLabelTTFAutoResize* getSubjectLabel() const { return m_subjectLabel; }
    CCLabelTTFAutoResize* getSenderLabel() const { return m_senderLabel; }
    engine::LabelTTF* getColumnLabel(int i) const { return i >= 0 && i < kColumns ? m_columnLabels[i] : nullptr; }
    engine::ScrollView* getContentView() const { return m_contentView; }
    CCMenuItemButton* getBackButton() const { return m_backButton; }
    CCMenuItemButton* getPreviousButton() const { return m_previousButton; }
    CCMenuItemButton* getNextButton() const { return m_nextButton; }
    CCMenuItemButton* getMainButton() const { return m_mainButton; }
    CCMenuItemButton* getRefuseButton() const { return m_refuseButton; }
    engine::Sprite* getAttachmentFrame() const { return m_attachmentFrame; }
    engine::Sprite* getAttachmentIcon() const { return m_attachmentIcon; }
    engine::LabelTTF* getAttachmentCountLabel() const { return m_attachmentCountLabel; }
    PopupItemButton* getItemTip() const { return m_itemTip; }

private:
    void initView();
    // The attachment's frame and icon for the goods, placed and added (the old ones are the caller's to remove).
    void addAttachment(int goodsId);
    void showAttachment(bool shown);
    // The previous, next and main buttons along the bottom edge at these x.
    void placeLowerButtons(float previousX, float nextX, float mainX);
    // Previous (false) or next (true) record of the list, when there is one.
    void stepThroughList(bool next);
    void setMainButton(bool shown, bool enabled, const char* title);
    void removeItemTip();
    void answerInvite(bool accept);
    // Shows a friend question about the shown message.
    void askAboutInvite(const char* key, engine::SEL_CallFuncO answer);
    // Whether the buttons act: the detail is visible and holds a record.
    bool acting() const;

    CMail* m_mail = nullptr; // the store's
    int m_index = 0;
    MailType m_listType = MailType_Message;
    MessageScrollLayer* m_list = nullptr; // the tab's list
    bool m_built = false;
    CCLabelTTFAutoResize* m_subjectLabel = nullptr;
    CCLabelTTFAutoResize* m_senderLabel = nullptr;
    engine::LabelTTF* m_columnLabels[kColumns] = {};
    engine::ScrollView* m_contentView = nullptr;
    CCMenuItemButton* m_backButton = nullptr;
    CCMenuItemButton* m_previousButton = nullptr;
    CCMenuItemButton* m_nextButton = nullptr;
    CCMenuItemButton* m_mainButton = nullptr;
    CCMenuItemButton* m_refuseButton = nullptr;
    engine::Sprite* m_attachmentFrame = nullptr;
    engine::Sprite* m_attachmentIcon = nullptr;
    engine::LabelTTF* m_attachmentCountLabel = nullptr;
    PopupItemButton* m_itemTip = nullptr;
    bool m_inviteAnswered = false;
    // The friend request the question is about, and its place in the list then.
    int m_askedMailId = 0;
    int m_askedIndex = 0;
};
