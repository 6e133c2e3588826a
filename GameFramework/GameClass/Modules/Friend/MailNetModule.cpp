/*
 * Turns mailbox calls into requests of command group 4106 and brings the answers to the mail store
 * and, when it is open, to the mail window. Requests go through one helper that puts the own id in
 * front; answers enter at cmdHandle, which picks a handler by action number. A handler consumes
 * the result byte, then the body in wire order, and only then changes the store, with the window
 * told last. After a page of messages the module also takes the delegate slot of the immediate
 * profile queue and passes that queue's completion on to the store.
 */
#include "GameFramework/GameClass/Modules/Friend/MailNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

MailNetModule* g_module = nullptr;
constexpr unsigned short kCommand = 4106;
// The smallest entries of the list answers: four 32-bit numbers, texts of two length bytes, 16-bit marks.
constexpr int kMinMailEntry = 4 + 4 + 2 + 2 + 2 + 2 + 4 + 4 + 2;
// With three empty texts a mail entry takes 4+4+2+2+2+2+4+4+2 = 26 bytes, and a message adds its
// 32-bit type, making 30. Both sums mirror the reads in the two list handlers and have to change
// together with them.
constexpr int kMinMessageEntry = kMinMailEntry + 4;

// One request of the group: the own id as target and first field, then the rest of the body.
template <class WriteRest> void sendMailCommand(unsigned short action, WriteRest writeRest) {
    const unsigned int own = OwnPlayerTargetID();
    NetModuleBase::sendCommand(kCommand, action, own, [&](CommandMessage& body) {
        body.WriteInt(static_cast<int>(own));
        writeRest(body);
    });
}

// The result byte; on failure the error byte is read and logged with the answer's format.
bool succeeded(CommandMessage* message, const char* format) {
    // The format must take exactly one int. Bytes 0, 7 log 7 and give false; byte 1 gives true and
    // leaves the reader at the first body field. An empty body fails at CheckError, before
    // anything is logged.
    const unsigned char result = message->ReadUByte();
    if (message->CheckError()) return false;
    if (result == 1) return true;
    const unsigned char code = message->ReadUByte();
    engine::log(format, static_cast<int>(code));
    return false;
}

// Looked up for every answer instead of being kept, because the window can close between request
// and answer. Callers have to test for null.
EmailLayer* mailWindow() {
    return dynamic_cast<EmailLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagEmailLayer));
}

// The entries of a list answer, read whole: u16 count, then that many entries. False, logged, with `records` left
// empty and the busy indicator stopped, when the answer ends before them: nothing of it is to be applied.
template <class ReadEntry>
bool readEntries(CommandMessage* message, int smallest, std::vector<CMail*>& records, ReadEntry readEntry) {
    if (NetModuleBase::readWholeList(message, message->ReadUShort(), smallest, "MailNetModule", [&] {
            auto* record = new CMail();
            // The record joins the vector before it is filled, so an entry that breaks off halfway
            // is still found by the clean-up below.
            records.push_back(record);
            readEntry(*record);
        }))
        return true;
    // Until this function succeeds the vector holds the only pointers to these records, so they
    // are freed here; clearing it afterwards leaves the caller no dangling pointers.
    for (CMail* record : records)
        delete record;
    records.clear();
    engine::log("MailNetModule: answer %d/%d is cut short; nothing is applied", message->Cmd(), message->Action());
    // The list handlers return at once on false, so nothing after this point would stop the
    // indicator for a cut answer.
    CustomIndicator::sharedInstance()->StopRunning();
    return false;
}

} // namespace

MailNetModule::MailNetModule() {
    init();
}

MailNetModule::~MailNetModule() {
    PlayerInfoQueueDataManage* queue =
        PlayerInfoQueueDataManage::ExistingInstance(PlayerInfoQueueDataManageType_Immediate);
    // The slot is emptied only if it still points here: another delegate may have taken it since,
    // and a pointer left behind would outlive this module.
    if (queue && queue->getDelegate() == this) queue->setDelegate(nullptr);
}

MailNetModule* MailNetModule::GetsharedInstance() {
    return sharedNetModule(g_module);
}

void MailNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

void MailNetModule::init() {
    // The hub must exist by the time the module is first requested, since the constructor runs
    // this. The store is borrowed: the destructor does not delete it.
    m_mailManager = GeneralDataManage::GetIntance()->GetPlayerMailManagerPointer();
}

void MailNetModule::SetMailManagerPointer(CCPlayerMailManager* store) {
    if (store) m_mailManager = store;
}

// --- requests ---

void MailNetModule::GetMailListSize(int from, int count) {
    sendMailCommand(1, [&](CommandMessage& body) {
        body.WriteInt(from);
        body.WriteInt(count);
    });
}

void MailNetModule::GetMessageListSize(int from, int count) {
    sendMailCommand(3, [&](CommandMessage& body) {
        body.WriteInt(from);
        body.WriteInt(count);
    });
}

void MailNetModule::GetMailListSize() {
    // Both totals share action 19 and its answer 20. The kind field inside the answer, not the
    // order of the requests, decides which total is set.
    sendMailCommand(19, [](CommandMessage& body) { body.WriteInt(1); });
}

void MailNetModule::GetMessageListSize() {
    sendMailCommand(19, [](CommandMessage& body) { body.WriteInt(0); });
}

void MailNetModule::SendMail(const std::vector<unsigned int>& receivers, const CMail& mail) {
    sendMailCommand(5, [&](CommandMessage& body) {
        // The count travels in 16 bits. For 70000 receivers the first 65535 are sent; a plain cast
        // would announce 4464 while 70000 ids followed, shifting every later field.
        const std::size_t n = std::min<std::size_t>(receivers.size(), 0xFFFF);
        body.WriteUShort(static_cast<unsigned short>(n));
        for (std::size_t i = 0; i < n; ++i)
            body.WriteInt(static_cast<int>(receivers[i]));
        body.WriteString(mail.m_title.c_str());
        body.WriteString(mail.m_content.c_str());
        // The widths differ: the kind goes out as 16 bits, the message type as 32. The record's
        // id, sender and time are not sent.
        body.WriteShort(static_cast<short>(mail.m_mailType));
        body.WriteInt(mail.m_messageType);
    });
}

void MailNetModule::DelMail(const std::vector<int>& ids) {
    sendMailCommand(8, [&](CommandMessage& body) {
        // Same bound as in SendMail, so the count always matches the ids that follow. An empty
        // vector still sends a request, with count 0.
        const std::size_t n = std::min<std::size_t>(ids.size(), 0xFFFF);
        body.WriteUShort(static_cast<unsigned short>(n));
        for (std::size_t i = 0; i < n; ++i)
            body.WriteInt(ids[i]);
    });
}

// Nothing changes locally for this request or for the read mark below: their answers, 13 and 18,
// are only checked and logged.
void MailNetModule::MakeAttachmentClaimed(int id) {
    sendMailCommand(12, [&](CommandMessage& body) { body.WriteInt(id); });
}

void MailNetModule::MakeMailAsRead(int id) {
    sendMailCommand(17, [&](CommandMessage& body) { body.WriteInt(id); });
}

void MailNetModule::DelAllMail(MailType kind) {
    sendMailCommand(23, [&](CommandMessage& body) { body.WriteUByte(static_cast<unsigned char>(kind)); });
}

// --- answers ---

void MailNetModule::cmdHandle(CommandMessage* message) {
    if (!message) return;
    engine::log("MailNetModule 指令类型 cmd =%0x action = %0x\n", message->Cmd(), message->Action());
    // The store is tested here once for all handlers, which use it without a test of their own;
    // they are to be reached only through this switch.
    if (message->Cmd() != kCommand || !m_mailManager) return;
    switch (message->Action()) {
    case 2:
        GetMailListBack(message);
        break;
    case 4:
        GetMessageListBack(message);
        break;
    case 6:
        SendMailBack(message);
        break;
    case 9:
        DelMailBack(message);
        break;
    case 13:
        succeeded(message, "make attachement claimed Back:%d");
        break;
    case 18:
        succeeded(message, "make Mail read Back:%d");
        break;
    case 20:
        GetMailSizeBack(message);
        break;
    case 24:
        DelAllMailBack(message);
        break;
    default:
        break;
    }
}

void MailNetModule::GetMailListBack(CommandMessage* message) {
    // A refusal ends here: the store keeps its present mails and the window is not told.
    if (!succeeded(message, "get mail list Back:%d")) return;
    std::vector<CMail*> mails;
    const bool whole = readEntries(message, kMinMailEntry, mails, [&](CMail& mail) {
        // The reads follow the wire order, so these lines cannot be rearranged. Message entries
        // differ in one place: their type stands between content and read flag.
        mail.m_mailId = message->ReadInt();
        mail.m_senderId = message->ReadInt();
        mail.m_title = message->ReadString();
        mail.m_content = message->ReadString();
        mail.m_readFlag = message->ReadShort();
        mail.m_sendTime = message->ReadString();
        mail.m_attachmentId = message->ReadInt();
        mail.m_attachmentCount = message->ReadInt();
        mail.m_attachmentClaimed = message->ReadShort();
        // A mail entry carries none of these three, so they get fixed values.
        mail.m_receiverId = 0;
        mail.m_messageType = 0;
        mail.m_mailType = MailType_Mail;
    });
    if (!whole) return;
    // The store gets the raw record pointers and this handler does not touch them again. The
    // window comes second, so that it finds the new page in the store.
    m_mailManager->FeedMail(mails);
    if (EmailLayer* window = mailWindow()) window->loadEmailSuc();
}

void MailNetModule::GetMessageListBack(CommandMessage* message) {
    if (!succeeded(message, "get message list Back:%d")) return;
    const int own = GeneralDataManage::GetIntance()->GetPlayID();
    std::vector<CMail*> messages;
    const bool whole = readEntries(message, kMinMessageEntry, messages, [&](CMail& mail) {
        mail.m_mailId = message->ReadInt();
        mail.m_senderId = message->ReadInt();
        mail.m_title = message->ReadString();
        mail.m_content = message->ReadString();
        mail.m_messageType = message->ReadInt();
        mail.m_readFlag = message->ReadShort();
        mail.m_sendTime = message->ReadString();
        mail.m_attachmentId = message->ReadInt();
        mail.m_attachmentCount = message->ReadInt();
        mail.m_attachmentClaimed = message->ReadShort();
        // The receiver is not on the wire; each message in the answer is taken as addressed to the
        // own player.
        mail.m_receiverId = own;
        mail.m_mailType = MailType_Message;
    });
    if (!whole) return;
    m_mailManager->FeedMessage(messages);
    // The slot is taken before MessageLoadBack, so a completion that follows from that call
    // already reaches PlayerInfoQueueInitComplete below.
    PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->setDelegate(this);
    m_mailManager->MessageLoadBack();
}

void MailNetModule::SendMailBack(CommandMessage* message) {
    const bool sent = succeeded(message, "send mail Back:%d");
    // The window hears of a failure too, unlike with the other answers, where a failure stops at
    // the log.
    if (EmailLayer* window = mailWindow()) window->sendEmailSuc(sent);
}

void MailNetModule::DelMailBack(CommandMessage* message) {
    if (!succeeded(message, "Del Mail Back:%d")) return;
    // The answer's ids, if it has some, are not read and the store is not changed here; the window
    // gets the same call as after a delete-all.
    if (EmailLayer* window = mailWindow()) window->STC_DeleteAll(1);
}

void MailNetModule::GetMailSizeBack(CommandMessage* message) {
    if (!succeeded(message, "Get Mail Size Back:%d")) return;
    const short kind = message->ReadShort();
    const int total = message->ReadInt();
    // One check after both reads covers either being missing, so a half-read answer sets no total.
    // A kind that is neither of the two below is ignored.
    if (message->CheckError()) return;
    EmailLayer* window = mailWindow();
    if (kind == MailType_Message) {
        m_mailManager->SetMessageSize(total);
        if (window) window->MesLoadNumber();
    } else if (kind == MailType_Mail) {
        m_mailManager->SetMailSize(total);
        if (window) window->EmailLoadNumber();
    }
}

void MailNetModule::DelAllMailBack(CommandMessage* message) {
    if (!succeeded(message, "Del all Mail Back:%d")) return;
    const short count = message->ReadShort();
    if (message->CheckError()) return;
    // What the answer carries is a 16-bit count for the store's new-mail figure; it is set before
    // the window is told.
    m_mailManager->SetNewMailSize(count);
    if (EmailLayer* window = mailWindow()) window->STC_DeleteAll(1);
}

void MailNetModule::PlayerInfoQueueInitComplete(std::vector<int> ids) {
    // This call comes from the profile queue and not through cmdHandle, so the store needs its own
    // null test.
    if (m_mailManager) m_mailManager->PlayerInfoQueueInitComplete(std::move(ids));
}
