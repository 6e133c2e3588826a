/*
 * Writes outgoing chat lines as command bodies and turns incoming ones into ChatData records for
 * the chat store. Each sender takes a fresh snapshot of the own profile where it needs one and
 * passes a body writer to sendChat. Incoming messages enter at cmdHandle, which picks the parser
 * by action. A parser reads the fields by position, checks once for a short body, feeds the store
 * and frees the record unless the store holds it.
 */
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatNetModule.h"

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/OwnPlayerID.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatDataManager.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"

namespace {

CCPlayerChatNetModule* g_module = nullptr;
constexpr unsigned short kChat = 4107;
constexpr unsigned short kAllianceChat = 4118;

// The writers passed in capture their caller's locals by reference, so they have to run before the
// sending method returns; keeping one for later would leave it reading dead variables.
template <class WriteBody> void sendChat(unsigned short cmd, WriteBody writeBody) {
    NetModuleBase::sendCommand(cmd, 1, OwnPlayerTargetID(), writeBody);
}

// A line body cut short leaves the read-error mark; such a line is dropped.
bool complete(CommandMessage* message, const char* what) {
    // Called once after the last read: the error mark stays set, so one check covers every field
    // read before it.
    if (!message->CheckError()) return true;
    engine::log("chat: %s cut short (cmd %d action %d), dropped", what, message->Cmd(), message->Action());
    return false;
}

} // namespace

ChatSender ChatSender::own() {
    ChatSender sender;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    const CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    const PlayerInfo* profile = profiles ? profiles->GetPlayInfo(hub->GetPlayID()) : nullptr;
    // Without a cached profile the line still goes out, carrying the defaults of ChatSender.
    if (!profile) return sender;
    sender.name = CutUtf8(profile->mName, 63);
    sender.country = static_cast<unsigned char>(profile->camp);
    if (profile->vipShown == 1) sender.vipLevel = CVIPLocalDataManage::GetIntance()->GetVIPLevel(profile->vipPoints);
    return sender;
}

CCPlayerChatNetModule* CCPlayerChatNetModule::GetsharedInstance() {
    // Taken before sharedNetModule fills g_module; tested afterwards the pointer would be set each
    // time and init would not run for a new module.
    const bool made = g_module != nullptr;
    CCPlayerChatNetModule* module = sharedNetModule(g_module);
    if (!made) module->init();
    return module;
}

void CCPlayerChatNetModule::DestroyInstance() {
    destroyNetModule(g_module);
}

// The hub may have no chat store yet; the null is then ignored and store() looks again when a line
// arrives.
void CCPlayerChatNetModule::init() {
    SetDataManagerPointer(GeneralDataManage::GetIntance()->GetPlayChatDataManage());
}

void CCPlayerChatNetModule::SetDataManagerPointer(CCPlayerChatDataManager* store) {
    if (store) dataManagerPointer = store;
}

// Falls back to the last known store when the hub has none, and can still return null, which both
// parsers check.
CCPlayerChatDataManager* CCPlayerChatNetModule::store() {
    // The hub's store is made again when the hub is; follow it.
    CCPlayerChatDataManager* current = GeneralDataManage::GetIntance()->GetPlayChatDataManage();
    if (current) dataManagerPointer = current;
    return dataManagerPointer;
}

void CCPlayerChatNetModule::SendChat_content_receiver(int channel, const std::string& text, unsigned int receiverId) {
    switch (channel) {
    case ChatType_World: SendWorldChat(text); break;
    case ChatType_Country: SendCountryChat(text); break;
    case ChatType_Private: SendFriendChat_content(receiverId, text); break;
    default: break;
    }
}

// The four channel senders on kChat share the start channel, sender id, name, text; what follows
// the text depends on the channel, here the VIP level.
void CCPlayerChatNetModule::SendWorldChat(const std::string& text) {
    const ChatSender sender = ChatSender::own();
    sendChat(kChat, [&](CommandMessage& body) {
        body.WriteUByte(ChatType_World);
        body.WriteUInt(OwnPlayerTargetID());
        body.WriteString(sender.name.c_str());
        body.WriteString(text.c_str());
        body.WriteShort(static_cast<short>(sender.vipLevel));
    });
}

void CCPlayerChatNetModule::SendCountryChat(const std::string& text) {
    const ChatSender sender = ChatSender::own();
    sendChat(kChat, [&](CommandMessage& body) {
        body.WriteUByte(ChatType_Country);
        body.WriteUInt(OwnPlayerTargetID());
        body.WriteString(sender.name.c_str());
        body.WriteString(text.c_str());
        body.WriteUByte(sender.country);
    });
}

// The receiver id follows the text here, while ChatBack reads it before the text: the outgoing and
// incoming layouts are not mirror images, so change each on its own.
void CCPlayerChatNetModule::SendFriendChat_content(unsigned int receiverId, const std::string& text) {
    const ChatSender sender = ChatSender::own();
    sendChat(kChat, [&](CommandMessage& body) {
        body.WriteUByte(ChatType_Private);
        body.WriteUInt(OwnPlayerTargetID());
        body.WriteString(sender.name.c_str());
        body.WriteString(text.c_str());
        body.WriteUInt(receiverId);
        body.WriteShort(static_cast<short>(sender.vipLevel));
    });
}

// No channel byte is written, as the command number already sets alliance lines apart.
void CCPlayerChatNetModule::SendUnionChat_content(unsigned int allianceId, const std::string& text) {
    const ChatSender sender = ChatSender::own();
    sendChat(kAllianceChat, [&](CommandMessage& body) {
        body.WriteUInt(OwnPlayerTargetID());
        body.WriteString(sender.name.c_str());
        body.WriteUInt(allianceId);
        body.WriteString(text.c_str());
        body.WriteShort(static_cast<short>(sender.vipLevel));
    });
}

void CCPlayerChatNetModule::SendSystemMessage_messageType(const std::string& text, int messageType) {
    sendChat(kChat, [&](CommandMessage& body) {
        body.WriteUByte(ChatType_System);
        body.WriteUInt(0);
        body.WriteString("");
        body.WriteString(text.c_str());
        body.WriteUInt(static_cast<unsigned int>(messageType));
    });
}

// The parser depends on the action alone: either command number with action 2 goes to ChatBack,
// with action 3 to UnionChatBack, and other actions are ignored.
void CCPlayerChatNetModule::cmdHandle(CommandMessage* message) {
    if (!message || (message->Cmd() != kChat && message->Cmd() != kAllianceChat)) return;
    if (message->Action() == 2)
        ChatBack(message);
    else if (message->Action() == 3)
        UnionChatBack(message);
}

void CCPlayerChatNetModule::ChatBack(CommandMessage* message) {
    const unsigned char result = message->ReadUByte();
    if (result != 1) {
        const unsigned char code = message->ReadUByte();
        engine::log("chat: line refused, result %d code %d", result, code);
        return;
    }
    const unsigned char channel = message->ReadUByte();
    if (message->CheckError()) return;
    // Channel 5 would put one record twice into the combined list; other values have no row.
    if (channel > ChatType_System) {
        engine::log("chat: a line of channel %d, dropped", channel);
        return;
    }
    // Allocated only after the early returns above, so none of them has a record to free.
    auto* line = new ChatData();
    line->chatType = channel;
    line->senderId = message->ReadUInt();
    line->setSenderName(message->ReadString());
    if (channel == ChatType_Private) line->receiverId = message->ReadUInt();
    line->chatText = message->ReadString();
    line->timeText = message->ReadString();
    // The last field differs by channel in both meaning and width: one byte, four bytes or a
    // short. Reading the wrong width would spoil the completeness check below.
    if (channel == ChatType_Country)
        line->country = message->ReadUByte();
    else if (channel == ChatType_System)
        line->messageType = static_cast<int>(message->ReadUInt());
    else
        line->vipLevel = message->ReadShort();
    CCPlayerChatDataManager* chats = store();
    if (!complete(message, "line") || !chats) {
        delete line;
        return;
    }
    // The combined list is fed first and its result ignored; only the channel's own list decides
    // whether the line is shown. System lines stay out of the combined list.
    if (channel != ChatType_System) chats->FeedChatData(line, ChatType_All);
    const bool stored = chats->FeedChatData(line, channel) == 1;
    if (stored) chats->ShowNewMessage(line);
    // Either feed may have kept the record, so the store is asked instead of trusting one result.
    // This comes after ShowNewMessage, which still needs the record.
    if (!chats->Holds(line)) delete line;
}

void CCPlayerChatNetModule::UnionChatBack(CommandMessage* message) {
    auto* line = new ChatData();
    line->chatType = ChatType_Alliance;
    line->senderId = message->ReadUInt();
    line->setSenderName(message->ReadString());
    // Read only to step over the field between name and text; without it the text would be read
    // from the wrong place.
    message->ReadUInt();
    line->chatText = message->ReadString();
    line->vipLevel = message->ReadShort();
    CCPlayerChatDataManager* chats = store();
    if (!complete(message, "alliance line") || !chats) {
        delete line;
        return;
    }
    // Alliance pushes go into the alliance list alone, unlike ChatBack, which also feeds the
    // combined list.
    if (chats->FeedChatData(line, ChatType_Alliance) == 1) chats->ShowNewMessage(line);
    if (!chats->Holds(line)) delete line;
}
