/*
 * Draws one mail row and turns taps on it into opening or deleting its record. The parent list
 * sets the kind, itself and the record; the first record builds the labels, the button and the
 * envelope. A tap marks the record read in the store, tells the list which record is current and
 * then switches the mailbox window to the detail. Deleting runs in two steps, pressBTN asking and
 * deleteMail acting on the answer, joined only by the remembered id and index because the record
 * pointer may not last that long.
 */
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailSingleMessage.h"

#include "Engine/Director.h"
#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailMessageLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/MessageScrollLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

} // namespace

bool EmailSingleMessage::init() {
    return engine::Layer::init();
}

void EmailSingleMessage::onEnter() {
    engine::Layer::onEnter();
    // The touch is not swallowed, so a tap or drag on the row can still reach other touch
    // handlers. onExit takes the row out of the dispatcher again, otherwise touches would go to a
    // row that is no longer on screen.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, -130, false);
}

void EmailSingleMessage::onExit() {
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    engine::Layer::onExit();
}

void EmailSingleMessage::setCMail(CMail* mail, int index) {
    m_mail = mail;
    m_index = index;
    // The row is built once, by the first record that is not null. Null leaves the row without a
    // record, and ccTouchBegan and pressBTN then refuse to act.
    if (!mail || m_titleLabel) return;
    m_titleLabel = CCLabelTTFAutoResize::create(mail->m_title, Size(255, 20), engine::TextAlignment::Left, kFont, 12);
    m_titleLabel->setAnchorPoint(Point(0, 0));
    m_titleLabel->setPosition(Point(30, 12));
    addChild(m_titleLabel, 2);
    m_timeLabel = CCLabelTTFAutoResize::create(mail->m_sendTime, Size(95, 20), engine::TextAlignment::Right, kFont, 12);
    m_timeLabel->setAnchorPoint(Point(1, 0));
    m_timeLabel->setPosition(Point(380, 12));
    addChild(m_timeLabel, 2);
    engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    line->setPosition(Point(220, 2));
    line->setScaleX(20);
    addChild(line, 2);
    m_deleteButton = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", "exp_sbutton_gray.png", localized("删除"), 12, this,
        engine::menuSelector(&EmailSingleMessage::pressBTN), engine::Color3B(204, 205, 153), kFont);
    m_deleteButton->setAnchorPoint(Point(0, 0));
    m_deleteButton->setPosition(Point(385, 7));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_deleteButton, nullptr);
    menu->setPosition(Point(0, 0));
    // Lower numbers are served first, so the delete button at -210 gets a touch before the row at
    // -130.
    menu->setMenuTouchPri(-210, true);
    addChild(menu, 2);
    paint();
}

// Envelope and label colours by kind, read state and a waiting attachment.
void EmailSingleMessage::paint() {
    const bool read = m_mail->m_readFlag != 0;
    const bool player = m_mail->m_mailType == MailType_Mail;
    const char* frame = player ? (read ? "playermail2.png" : "playermail.png")
                               : (read ? "systemmail2.png" : "systemmail.png");
    // The picture depends on kind and read state, so the old sprite is replaced rather than
    // recoloured.
    if (m_envelope) m_envelope->removeFromParentAndCleanup(true);
    m_envelope = engine::Sprite::createWithSpriteFrameName(frame);
    m_envelope->setPosition(Point(17, 19));
    addChild(m_envelope, 1);
    engine::Color3B colour = read ? engine::Color3B(197, 197, 146) : engine::Color3B(0, 255, 0);
    // Comes after the read colour and overrides it: a system message that is read but still holds
    // an attachment shows red, not the pale read colour. Player mails never turn red here.
    if (!player && m_mail->HasWaitingAttachment()) colour = engine::Color3B(255, 0, 0);
    m_titleLabel->setColor(colour);
    m_timeLabel->setColor(colour);
}

bool EmailSingleMessage::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_parentList || !m_mail || !m_parentList->isVisible()) return false;
    const Point at = convertTouchToNodeSpace(touch);
    // Only the height is tested, with both ends excluded: y = 31 hits, 0 and 32 do not.
    // objectIsShow keeps rows on other pages of the list from answering.
    return at.y > 0 && at.y < 32 && m_parentList->objectIsShow(m_index);
}

void EmailSingleMessage::ccTouchEnded(engine::Touch*, engine::Event*) {
    playWAV(kClick);
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CCPlayerMailManager* store = hub ? hub->GetPlayerMailManagerPointer() : nullptr;
    if (m_mail->m_readFlag == 0 && store) {
        // Player mails, and system messages of type 0, are marked through MakeMailAsRead; system
        // messages of the other types go through MakeMessageAsRead. The labels change colour only
        // when the store reports success.
        const bool marked = (m_mail->m_mailType != MailType_Message || m_mail->m_messageType == 0)
                                ? store->MakeMailAsRead(m_mail->m_mailId)
                                : store->MakeMessageAsRead(m_mail->m_mailId);
        if (marked) {
            m_titleLabel->setColor(engine::Color3B(197, 197, 146));
            m_timeLabel->setColor(engine::Color3B(197, 197, 146));
        }
    }
    m_parentList->setCurrentMes(m_mail, m_index);
    showMes();
}

void EmailSingleMessage::showMes() {
    // The window is looked up by tag at each tap; when it is not open, or the layer found is of
    // another class, nothing is shown.
    auto* window = dynamic_cast<EmailLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagEmailLayer));
    if (!window) return;
    if (m_listType == MailType_Mail) {
        window->setMailState(true);
        window->setMailCMail(m_mail, m_index);
    } else {
        // The state comes before the record, because the switch creates the detail that is to
        // receive it.
        window->setMesState(true);
        window->setMesCMail(m_mail, m_index);
    }
}

void EmailSingleMessage::pressBTN(engine::Object*) {
    if (!m_parentList || !m_mail || !m_parentList->objectIsShow(m_index)) return;
    playWAV(kClick);
    const bool unclaimed = m_mail->HasWaitingAttachment();
    // Id and place are copied now, since the record may have left the store by the time the
    // question is answered.
    m_askedMailId = m_mail->m_mailId;
    m_askedIndex = m_index;
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(
        localized(unclaimed ? "该邮件中有未领取的附件,你确定要删除该邮件吗?" : "要删除该邮件吗?"),
        AlertTypeConfirmCancel);
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&EmailSingleMessage::deleteMail), nullptr);
}

void EmailSingleMessage::deleteMail(engine::Object*) {
    // The list may have been rebuilt while the question was shown, leaving this row out of it.
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CCPlayerMailManager* store = hub ? hub->GetPlayerMailManagerPointer() : nullptr;
    // The id is searched among the records of this list's kind, so a player mail is never looked
    // up among the system messages.
    const CMail* mail = !store                        ? nullptr
                        : m_listType == MailType_Mail ? store->GetMail(m_askedMailId)
                                                      : store->GetMessage(m_askedMailId);
    auto* window = dynamic_cast<EmailLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagEmailLayer));
    EmailMessageLayer* tab = !window                       ? nullptr
                             : m_listType == MailType_Mail ? window->getMailTab()
                                                           : window->getMessageTab();
    // Both are needed: the record to delete and an open window whose list carries the deletion
    // out.
    if (!mail || !tab) {
        engine::log("EmailSingleMessage::deleteMail: mail %d is gone, nothing sent", m_askedMailId);
        return;
    }
    // The list's rebuild frees its rows: this one stays alive until the frame ends.
    retain();
    // Balances the retain above: the pool drops that reference later, so members can still be read
    // in the call below.
    autorelease();
    tab->getList()->deleteMesByMailID(m_askedMailId, m_askedIndex);
}
