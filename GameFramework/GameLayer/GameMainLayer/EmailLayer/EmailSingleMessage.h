// One row of a mail list: envelope, title, time, separator and delete button, coloured by read state (a
// system message with an unclaimed attachment in red). A tap in the row's 32-point band on the list's current
// page marks the record read and opens it in the detail; the delete button asks first. The question outlives the
// row (an answer may rebuild the list): it deletes the mail it asked about, looked up in the store by id, through
// the open window's list of the row's kind, and nothing when the mail or the window is gone.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Friend/CMail.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class CCMenuItemButton;
class MessageScrollLayer;

class EmailSingleMessage : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(EmailSingleMessage)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setMesType(MailType type) { m_listType = type; }
    void setParentLayer(MessageScrollLayer* list) { m_parentList = list; }
    void setCMail(CMail* mail, int index);
    void showMes();
    void pressBTN(engine::Object* sender);
    void deleteMail(engine::Object* sender);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    CMail* getCMail() const { return m_mail; }
    int getIndex() const { return m_index; }
    engine::LabelTTF* getTitleLabel() const { return m_titleLabel; }
    engine::LabelTTF* getTimeLabel() const { return m_timeLabel; }
    engine::Sprite* getEnvelope() const { return m_envelope; }
    CCMenuItemButton* getDeleteButton() const { return m_deleteButton; }

private:
    void paint();

    int m_index = 0;
    MailType m_listType = MailType_Message;
    CMail* m_mail = nullptr;                  // the store's
    MessageScrollLayer* m_parentList = nullptr; // the parent list
    // The mail the delete question is about, and its place in the list then.
    int m_askedMailId = 0;
    int m_askedIndex = 0;
    engine::LabelTTF* m_titleLabel = nullptr;
    engine::LabelTTF* m_timeLabel = nullptr;
    engine::Sprite* m_envelope = nullptr;
    CCMenuItemButton* m_deleteButton = nullptr;
};
