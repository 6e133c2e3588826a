/*
 * Keeps the chat page as one HTML string and hands the whole of it to the Android web view after a
 * change. Lines come from the chat store when a channel is opened, or singly through
 * ShowNewMessage; CreateHtmlName turns a line into a table row and addRow puts it into the page,
 * dropping the oldest row when the page is full. The open channel decides which lines are shown
 * and how their rows look, so it is set before rows are built. SendOneMessage stores and shows the
 * player's own line first and then passes it to the net module.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "Engine/Log.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatDataManager.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatNetModule.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "Platform/Android/JniCallJava.h"

namespace {

GameChatView* g_instance = nullptr;
constexpr size_t kRowLimit = 1023;
constexpr size_t kNameLimit = 511;
// The rows a page keeps: the lines the store can still hold for a channel.
constexpr size_t kPageRows = CCPlayerChatDataManager::kMaxLines;

const char* text(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

unsigned int ownId() {
    return static_cast<unsigned int>(GeneralDataManage::GetIntance()->GetPlayID());
}

CCPlayerChatDataManager* chatStore() {
    return GeneralDataManage::GetIntance()->GetPlayChatDataManage();
}

// printf into a string, for the row literals of this file.
template <class... Args> std::string formatted(const char* format, Args... args) {
    // The first call only measures, the second writes. The buffer has one byte more for the
    // terminator, which the resize drops: "vip_v%d" with 3 measures 6, writes into 7 and returns
    // the 6 characters "vip_v3". A format error or an empty result gives an empty string.
    const int size = std::snprintf(nullptr, 0, format, args...);
    if (size <= 0) return std::string();
    std::string out(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(&out[0], out.size(), format, args...);
    out.resize(static_cast<size_t>(size));
    return out;
}

// The text without its four-byte UTF-8 sequences (lead byte 0xF0 to 0xF7 and the continuation bytes after it).
std::string withoutFourByteSequences(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        const auto byte = static_cast<unsigned char>(in[i]);
        if (byte >= 0xF0 && byte <= 0xF7) {
            ++i;
            // Skips at most three continuation bytes and stops at the first byte that is none, so
            // a broken sequence does not swallow the text behind it: F0 9F 98 80 vanishes whole,
            // while F0 41 still leaves the letter A.
            for (int k = 0; k < 3 && i < in.size() && (static_cast<unsigned char>(in[i]) & 0xC0) == 0x80; ++k)
                ++i;
            continue;
        }
        out += in[i++];
    }
    return out;
}

// The number picks the CSS classes of the page head (LABEL and, for system rows, message); the key
// is the localisation key of the tag shown in brackets.
struct ChannelLabel {
    int cls;
    const char* key;
};

ChannelLabel labelOf(int channel, const ChatData* line) {
    switch (channel) {
    case ChatType_World: return {1, "世界"};
    case ChatType_Country: return {5, "国家"};
    case ChatType_Alliance: return {4, "联盟"};
    case ChatType_Private: return {6, "私聊"};
    // Every channel not named above lands here. A line with message type 101 gets the share tag
    // and class 9; other lines, and a null line, get the system tag and class 8.
    default: return line && line->messageType == 101 ? ChannelLabel{9, "分享"} : ChannelLabel{8, "系统"};
    }
}

} // namespace

// Opens the body and the table, which kTail closes, so rows go between the two. A click on a name
// runs r(), which navigates to '?id/x/y' with the click position. The y there is taken relative to
// the scroll offset while that stays positive: clientY 300 with offset 120 gives 180, but clientY
// 100 with offset 120 would give -20, so 100 is used.
const char* const GameChatView::kHead =
    "<head><style type=text/css>body{font-family:Arial;font-size:12PX "
    "!important;margin-top:0;margin-bottom:0;padding-top:0;padding-bottom:0;}.STYLE1 "
    "{color:#CCCCCC;font-size:12PX;}.STYLE2 {color:#FFFFFF;word-wrap:break-word;font-size:12PX;}.STYLE2 a:link, "
    ".STYLE2 a:visited, .STYLE2 a:hover, .STYLE2 a:active {text-decoration:none;color:#fff;font-size:12PX;}.STYLE1 "
    "a:link, .STYLE1 a:visited, .STYLE1 a:hover, .STYLE1 a:active "
    "{text-decoration:underline;color:#B5FE32;font-size:12PX;}.LABEL1 {color:red;font-size:12PX;}.LABEL4 "
    "{color:#11E61F;font-size:12PX;}.LABEL5 {color:#E68311;font-size:12PX;}.LABEL6 "
    "{color:#11C3E6;font-size:12PX;}.LABEL8 {color:#F6FFOO;font-size:12PX;}.LABEL9 "
    "{color:white;font-size:12PX;}.message8 {color:#f6ff00;font-size:12PX;}.message8 a:link, .message8 a:visited, "
    ".message8 a:hover, .message8 a:active {text-decoration:none;color:#E68311;font-size:12PX;}.message9 "
    "{color:white;font-size:12PX;}.message9 a:link, .message8 a:visited, .message8 a:hover, .message8 a:active "
    "{text-decoration:none;color:#E68311;font-size:12PX;}</style><script>function relMouseCoords(event){var y = "
    "(event.clientY - window.pageYOffset)>0?(event.clientY - window.pageYOffset):(event.clientY);var scale = "
    "1;pos_x = Math.floor(event.clientX / scale);pos_y = Math.floor(y / scale);return {x:pos_x, y:pos_y}}function "
    "r(event,id){var r = relMouseCoords(event);location.href='?' + id + '/' + r.x + '/' + r.y;}function "
    "ShowInfo(id){var r = relMouseCoords(event);location.href='?ShowInfo/' + id + '/' + r.x + '/' + r.y;}function "
    "ShowPetInfo(id){var r = relMouseCoords(event);location.href='?ShowPetInfo/' + '(' + r.x + ',' + r.y + ')' + "
    "'/' + id;}</script></head><body><table width=270 border=0>";
const char* const GameChatView::kTail = "</table></body>";

GameChatView* GameChatView::GetsharedInstance() {
    if (!g_instance) g_instance = new GameChatView();
    return g_instance;
}

void GameChatView::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

// Lets a caller ask without creating the view, which GetsharedInstance would do.
bool GameChatView::HasInstance() {
    return g_instance != nullptr;
}

void GameChatView::DropPage() {
    DestroyInstance();
    // The web view keeps its last page after the instance is gone, so an empty one is loaded over
    // it. Head and tail are static and need no instance.
    ChatViewLoadHTMLStringJNI((std::string(kHead) + kTail).c_str());
}

GameChatView::GameChatView() {
    resetPage();
    if (const engine::Dictionary* table = LocalDataManage::GetIntance()->GetChatTypeDic())
        chatTypeTable.reset(table->copy());
}

GameChatView::~GameChatView() {
    CFriendInfoDataManage* friends = GeneralDataManage::GetIntance()->GetPlayFriendDataPointer();
    // AddFriend hands this object to the friend store, so a delegate still pointing here would
    // dangle. A delegate set by someone else is left alone.
    if (friends && friends->delegate == this) friends->delegate = nullptr;
}

int GameChatView::getChatFriendNum() const {
    const CFriendInfoDataManage* friends = GeneralDataManage::GetIntance()->GetPlayFriendDataPointer();
    return friends ? friends->GetFriendSize() : 0;
}

std::string GameChatView::getChatFriendName(unsigned int playerId) const {
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    const PlayerInfo* profile = profiles ? profiles->GetPlayInfo(static_cast<int>(playerId)) : nullptr;
    if (!profile) {
        engine::log("-----playerInfo is NULL----");
        return std::string();
    }
    return profile->mName;
}

// Builds one record for each friend. The records come from malloc and are not kept here, so the
// caller releases them with free. Their names point into m_friendNames and hold until the next
// call or the end of this view; a friend without a profile has a null name.
std::vector<chatfriend*> GameChatView::getChatFriendList() {
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    CFriendInfoDataManage* friends = own->GetPlayFriendDataPointer();
    const CGamePlayerInfoManage* profiles = own->GetPlayerInfoDataPointer();
    chatFriendList = friends ? friends->GetFriendList(0, getChatFriendNum()) : std::vector<friendsort*>();
    // Sized in full before the loop: growing the vector later could move the strings and break the
    // name pointers already handed out.
    m_friendNames.assign(chatFriendList.size(), std::string());
    std::vector<chatfriend*> list;
    for (size_t i = 0; i < chatFriendList.size(); ++i) {
        auto* record = static_cast<chatfriend*>(std::malloc(sizeof(chatfriend)));
        // When memory runs out, the records made so far are returned.
        if (!record) break;
        record->playerID = chatFriendList[i]->playID;
        record->playerlevel = chatFriendList[i]->level;
        record->name = nullptr;
        if (const PlayerInfo* profile = profiles ? profiles->GetPlayInfo(chatFriendList[i]->playID) : nullptr) {
            m_friendNames[i] = profile->mName;
            record->name = m_friendNames[i].c_str();
        } else {
            engine::log("-----playerInfo is NULL----");
        }
        list.push_back(record);
    }
    return list;
}

void GameChatView::SelectChatType(int channel) {
    if (channel < ChatType_World || channel > ChatType_All) {
        engine::log("chat: no channel %d", channel);
        return;
    }
    // The selected channel is remembered apart from the open one: ChangeChatType alone switches
    // the page without touching it, and BtnAction_ShowAll goes back to it.
    m_selectedChatType = channel;
    ChangeChatType(channel);
}

void GameChatView::ChangeChatType(int channel) {
    // Asking for the open channel does not reload the page; LoadChatInfo does that.
    if (channel == m_currentChatType) return;
    // Set before loading, because LoadChatInfo and CreateHtmlName both read it.
    m_currentChatType = channel;
    LoadChatInfo();
}

void GameChatView::LoadChatInfo() {
    resetPage();
    if (CCPlayerChatDataManager* store = chatStore()) {
        std::vector<ChatData*> lines;
        // Asks for no more lines than the page can hold. The rows go in through addRow, not
        // appendRow, so the web view gets the page once at the end and not once per line.
        store->GetLastestChatData(static_cast<int>(kPageRows), lines, m_currentChatType);
        for (const ChatData* line : lines)
            addRow(CreateHtmlName(displayName(line), line->chatText, line->senderId, line->chatType, line));
    }
    sendPage();
}

// Sends a line to the open channel, having stored and shown it without waiting for an answer from
// the server. The text and the receiver are remembered even when the line is then refused: a
// private line needs a positive receiver id, an alliance line an alliance id.
void GameChatView::SendOneMessage(const std::string& line, int receiverId) {
    m_lastLine = line;
    m_privateTargetId = receiverId;
    if (m_currentChatType == ChatType_Private && receiverId <= 0) return;
    unsigned int allianceId = 0;
    if (m_currentChatType == ChatType_Alliance) {
        // Only an answered id counts: while the cache asks again it may still hold the old alliance's.
        if (CAllianceInfoDataManage::GetIntance()->GetAID(allianceId) != 0) allianceId = 0;
        if (allianceId == 0) {
            const std::string notice =
                std::string("<font color='blue' size='4'>") + text("您还没有加入联盟,请先加入") + "</font>";
            // The notice replaces what the web view shows, but m_HtmlStr keeps the rows, so the
            // next sendPage brings them back.
            ChatViewLoadHTMLStringJNI(notice.c_str());
            return;
        }
    }
    const ChatSender sender = ChatSender::own();
    auto* data = new ChatData();
    data->senderId = ownId();
    data->setSenderName(sender.name);
    data->country = sender.country;
    data->vipLevel = sender.vipLevel;
    if (m_currentChatType == ChatType_Private) {
        data->receiverId = static_cast<unsigned int>(receiverId);
        data->receiverName = getChatFriendName(data->receiverId);
        // A private line carries no VIP level, so CreateHtmlName gives it no badge.
        data->vipLevel = 0;
    }
    data->chatText = line;
    char now[32] = {};
    const std::time_t clock = std::time(nullptr);
    std::tm local = {};
    // If the local time can't be had, the time text stays empty.
    if (localtime_r(&clock, &local)) std::strftime(now, sizeof now, "%Y-%m-%d %H:%M:%S", &local);
    data->timeText = now;
    // The combined view is no channel to send to, so a line written there goes to the world
    // channel.
    data->chatType = m_currentChatType == ChatType_All ? ChatType_World : m_currentChatType;
    CCPlayerChatDataManager* store = chatStore();
    if (store) {
        // System lines never go into the combined list.
        if (data->chatType != ChatType_System) store->FeedChatData(data, ChatType_All);
        // The same object is fed to the combined list and to its own channel, not a copy for each.
        store->FeedChatData(data, data->chatType);
    }
    // Copied now, because the line may be deleted before the net module is called.
    const int channel = data->chatType;
    ShowNewMessage(data);
    // A line the store did not keep belongs to this method and is freed here, after ShowNewMessage
    // has finished reading it.
    if (!store || !store->Holds(data)) delete data;
    CCPlayerChatNetModule* net = CCPlayerChatNetModule::GetsharedInstance();
    if (channel == ChatType_Alliance)
        net->SendUnionChat_content(allianceId, line);
    else if (channel != ChatType_System)
        net->SendChat_content_receiver(channel, line, static_cast<unsigned int>(receiverId));
}

// For a private line the name is that of the other party: the receiver on the player's own line,
// the sender, looked up in the profiles, on a line to the player. A sender without a profile gives
// an empty name. A private line between two others, like a line of any other channel, keeps its
// sender name unformatted.
std::string GameChatView::displayName(const ChatData* line) const {
    std::string name = line->senderName;
    if (line->chatType != ChatType_Private) return name;
    if (line->senderId == ownId())
        name = line->receiverName;
    else if (line->receiverId == ownId())
        name = getChatFriendName(line->senderId);
    else
        return name;
    return CheckedFormat(text("%s"), {name}, kNameLimit);
}

void GameChatView::ShowNewMessage(ChatData* line) {
    if (!line) return;
    // System lines are added whichever channel is open.
    if (line->chatType == ChatType_System) {
        AddSystemMessageText(line->senderName, line->chatText, line->senderId, ChatType_System, line);
        return;
    }
    if (line->chatType != m_currentChatType && m_currentChatType != ChatType_All) {
        // A private line arriving while another single channel is open switches the page to the
        // private channel. It is not added here but comes in when LoadChatInfo reads the store, so
        // it has to be stored before this call. Lines of other channels wait in the same way until
        // their channel is opened.
        if (line->chatType == ChatType_Private) PersonalChat(line->senderId);
        return;
    }
    AddText(displayName(line), line->chatText, line->senderId, line->chatType, line);
}

void GameChatView::AddText(const std::string& name, const std::string& text, unsigned int writerId, int channel,
                           const ChatData* line) {
    appendRow(CreateHtmlName(name, text, writerId, channel, line));
}

void GameChatView::AddSystemMessageText(const std::string& name, const std::string& text, unsigned int writerId,
                                        int channel, const ChatData* line) {
    appendRow(CreateHtmlName(name, text, writerId, channel, line));
}

// Text and row lengths are reset together; addRow cuts by these lengths, so they must match the
// page byte for byte.
void GameChatView::resetPage() {
    m_HtmlStr = std::string(kHead) + kTail;
    m_rowLengths.clear();
}

void GameChatView::addRow(const std::string& row) {
    // Only resetPage and addRow write the page, so it always ends with the tail and its rows follow the head.
    m_HtmlStr.insert(m_HtmlStr.size() - std::char_traits<char>::length(kTail), row);
    m_rowLengths.push_back(row.size());
    // One row over the limit is enough to drop the oldest, which starts right behind the head. If
    // its stored length is 200, the 200 bytes after the head go and the next row moves up to that
    // place.
    if (m_rowLengths.size() > kPageRows) {
        m_HtmlStr.erase(std::char_traits<char>::length(kHead), m_rowLengths.front());
        m_rowLengths.pop_front();
    }
}

void GameChatView::appendRow(const std::string& row) {
    addRow(row);
    sendPage();
}

void GameChatView::sendPage() const {
    ChatViewLoadHTMLStringJNI(m_HtmlStr.c_str());
}

std::string GameChatView::CreateHtmlName(const std::string& name, const std::string& content, unsigned int writerId,
                                         int channel, const ChatData* line) const {
    std::string shown;
    // Only a system line whose template was filled keeps its markup. Other system text is escaped,
    // and player text is escaped and then masked by the keyword filter, which therefore sees
    // "&lt;" where the player typed "<".
    if (channel == ChatType_System && line && line->templateFilled) {
        shown = content; // template output is markup
    } else if (channel == ChatType_System) {
        shown = htmlEntityEncode(content);
    } else {
        shown = htmlEntityEncode(content);
        const std::optional<std::string> masked = CLeachKeyWord::SharedIntance()->CheckLeach(1, shown);
        if (masked) shown = *masked;
    }
    const std::string shownName = htmlEntityEncode(name);
    const ChannelLabel label = labelOf(channel, line);
    const char* labelText = text(label.key);
    // Level 3 shows vip_v3.png; level 0 or a null line shows no badge.
    const int vip = line ? line->vipLevel : 0;
    const std::string badge =
        vip > 0 ? formatted("<img width=23 height=12 src='file:///android_asset/Image_General/vipimg/vip_v%d.png'/>",
                            vip)
                : std::string();
    // Signed to fit the %d in the click handlers.
    const int id = static_cast<int>(writerId);
    std::string row;
    if (channel == ChatType_System) {
        row = formatted("<tr class='message%d'><td align=left valign=top><span class=LABEL%d>[%s]</span>%s</td></tr>",
                        label.cls, label.cls, labelText, shown.c_str());
    } else if (writerId == ownId()) {
        row = formatted("<tr><td align=left valign=top><span class=LABEL%d>[%s]</span><span class=STYLE1><a "
                        ">%s</a>%s:</span><span class=STYLE2>%s</span></td></tr>",
                        label.cls, labelText, shownName.c_str(), badge.c_str(), shown.c_str());
    } else if ((m_currentChatType == ChatType_All && channel == ChatType_Private) ||
               (m_currentChatType != ChatType_All && m_currentChatType == ChatType_Private)) {
        row = formatted("<tr><td align=left valign=top><span class=LABEL%d>[%s]</span><span class=STYLE1><a "
                        "href='javascript:void(0);' onclick='r(event,%d);'>%s</a>%sSaid to me:</span><span "
                        "class=STYLE2>%s</span></td></tr>",
                        label.cls, labelText, id, shownName.c_str(), badge.c_str(), shown.c_str());
    } else if (m_currentChatType == ChatType_All) {
        row = formatted("<tr><td align=left valign=top><span class=LABEL%d >[%s]</span><span class=STYLE1><a "
                        "href='javascript:void(0);' onclick='r(event,%d);'>%s</a>%s:</span><span "
                        "class=STYLE2>%s</span></td></tr>",
                        label.cls, labelText, id, shownName.c_str(), badge.c_str(), shown.c_str());
    } else {
        row = formatted("<tr><td align=left valign=top><span class=LABEL%d>[%s]</span><span class=STYLE1><a "
                        "href='javascript:void(0);' onclick='r(event,%d);'>%s</a>%s:</span><span "
                        "class=STYLE2>%s</span></td></tr>",
                        label.cls, labelText, id, shownName.c_str(), badge.c_str(), shown.c_str());
    }
    // The four-byte characters go first, so they use up none of the row limit.
    return CutUtf8(withoutFourByteSequences(row), kRowLimit);
}

namespace {

// The channel under "ID" of a row's dictionary; -1 when the row is no dictionary or names none.
int channelOfRow(const engine::Object* row) {
    // The cast of a null object gives null, so a key missing from the table also ends in -1.
    const auto* entry = dynamic_cast<const engine::Dictionary*>(row);
    const auto* id = entry ? entry->get<engine::String>("ID") : nullptr;
    return id ? id->intValue() : -1;
}

} // namespace

int GameChatView::GetChatTypeByRow(int row) const {
    return chatTypeTable ? channelOfRow(chatTypeTable->objectForKey(std::to_string(row))) : -1;
}

int GameChatView::GetRowByChatType(int channel) const {
    // Refused because channelOfRow answers -1 for an entry without an ID, which a negative channel
    // could otherwise match.
    if (!chatTypeTable || channel < 0) return -1;
    for (const std::string& key : chatTypeTable->keys())
        if (channelOfRow(chatTypeTable->objectForKey(key)) == channel) return StringToInteger(key);
    return -1;
}

void GameChatView::BtnAction_ShowAll(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    // Does nothing more than the click when the selected channel is already open.
    SelectChatType(m_selectedChatType);
}

void GameChatView::BtnAction_Hidden(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    hiddenTable();
}

void GameChatView::PersonalChat(unsigned int playerId) {
    m_privateTargetId = static_cast<int>(playerId);
    // If the private channel is open already, only the receiver changes and the page is not
    // reloaded; the Java side is told in both cases.
    SelectChatType(ChatType_Private);
    changeToPrivate_JNI();
}

void GameChatView::AddFriend(int playerId) {
    if (CFriendInfoDataManage* friends = GeneralDataManage::GetIntance()->GetPlayFriendDataPointer())
        friends->OfferFriendRequest(playerId, this);
}

// Empties the page but not the store, so LoadChatInfo brings the lines back.
void GameChatView::clearScreen() {
    resetPage();
    sendPage();
}

// Replaces the angle brackets and nothing else; ampersands and quotes pass unchanged, so "a<b & c"
// becomes "a&lt;b & c".
std::string GameChatView::htmlEntityEncode(std::string value) {
    replace_all_distinct(value, "<", "&lt;");
    replace_all_distinct(value, ">", "&gt;");
    return value;
}

// Turns back what htmlEntityEncode writes, and also three entities it does not write: apostrophe,
// quote and ampersand.
std::string GameChatView::htmlEntityDecode(std::string value) {
    replace_all_distinct(value, "&apos;", "'");
    replace_all_distinct(value, "&quot;", "\"");
    replace_all_distinct(value, "&amp;", "&");
    replace_all_distinct(value, "&lt;", "<");
    replace_all_distinct(value, "&gt;", ">");
    return value;
}
