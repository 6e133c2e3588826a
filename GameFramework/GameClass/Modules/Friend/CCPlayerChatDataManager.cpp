/*
 * Stores chat lines per channel and turns the raw value lists of system lines into display text.
 * FeedChatData is the way in: it filters country lines, fills system lines, trims a full list and
 * then appends the record and counts the holder. The lists share records through that count, so a
 * fill made for one list shows in the other, and release deletes a record with its last holder.
 * FormatMessage picks a formatter by message type and falls back to the generic one. The readers
 * hand out borrowed pointers, which stay good only while some list still holds the line.
 */
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatDataManager.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "Engine/Dictionary.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/ChatLayer/GameChatView.h"

namespace {

// Must not exceed kMaxLines, because the trim loop pops this many lines without testing for an
// empty list.
constexpr size_t kTrimmed = 20;

// The content of a script string that stands inside a markup attribute: backslashes as "\\", quote marks, angle
// brackets and "&" as hex escapes, so that neither the attribute (closed by a quote mark, or rewritten by an entity)
// nor the string can be left.
std::string scriptEscaped(const std::string& text) {
    std::string out;
    // One pass over the source, so the backslashes that the hex escapes add are not doubled in
    // turn.
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\x22"; break;
        case '\'': out += "\\x27"; break;
        case '&': out += "\\x26"; break;
        case '<': out += "\\x3c"; break;
        case '>': out += "\\x3e"; break;
        default: out += c;
        }
    }
    return out;
}

// A value for markup text or a quoted attribute: "&", "<", ">", '"' and "'" as entities.
std::string markupEncoded(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Added entities are not encoded again, but one already in the input is: "&lt;" comes out as
    // "&amp;lt;".
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// A decimal number of a value list; 0 for none, clamped to the int range.
int decimal(const std::string& text) {
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Fills templates placeholder by placeholder: each value takes the next "%s" of the template, searched behind the
// value inserted before, so a value holding "%s" never receives the next one; once none is left the later values
// are dropped.
class Filler {
public:
    explicit Filler(std::string text) : m_text(std::move(text)) {}
    void raw(const std::string& value) {
        if (m_pos == std::string::npos) return;
        const size_t at = m_text.find("%s", m_pos);
        m_pos = at;
        if (at == std::string::npos) return;
        m_text.replace(at, 2, value);
        // Continues behind the inserted text. With "%s got %s" and the value "a%s" the position
        // becomes 3, so the next value lands in the template's second placeholder, now at 8.
        m_pos = at + value.size();
    }
    void value(const std::string& text) { raw(markupEncoded(text)); }
    // Takes three placeholders, red, green and blue in that order, as decimal numbers.
    void colour(const engine::Color3B& c) {
        value(std::to_string(c.r));
        value(std::to_string(c.g));
        value(std::to_string(c.b));
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    size_t m_pos = 0;
};

// Overwrites the raw value list, so a formatter has to read everything it needs from chatText
// before calling this.
void setFilled(ChatData* line, const std::string& text) {
    line->chatText = text;
    line->templateFilled = true;
}

} // namespace

void ChatData::setSenderName(const std::string& name) {
    // Zeroing the whole buffer and copying at most its size less one keeps a terminating zero
    // behind any name.
    std::memset(senderName, 0, sizeof senderName);
    const std::string cut = CutUtf8(name, sizeof senderName - 1);
    std::memcpy(senderName, cut.data(), cut.size());
}

CCPlayerChatDataManager::CCPlayerChatDataManager() {
    InitFormatMessageFunc();
}

CCPlayerChatDataManager::~CCPlayerChatDataManager() {
    ClearData();
}

void CCPlayerChatDataManager::InitFormatMessageFunc() {
    // Each type listed must lie below kFormatterSlots. Slots left null send their type to
    // FormatGeneric.
    for (int type : {100, 101, 102, 107})
        formatterTable[type] = &CCPlayerChatDataManager::FormatGetItemMessage;
    formatterTable[106] = &CCPlayerChatDataManager::FormatGetEquipOpenChestMessage;
    for (int type : {108, 109, 110, 111})
        formatterTable[type] = &CCPlayerChatDataManager::FormatPetMessage;
}

// On 0 the record was not taken and still belongs to the caller. On 1 the lists own it.
int CCPlayerChatDataManager::FeedChatData(ChatData* line, int channel) {
    if (!line) return 0;
    if (channel == ChatType_Country) {
        const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
        const PlayerInfo* own =
            profiles ? profiles->GetPlayInfo(GeneralDataManage::GetIntance()->GetPlayID()) : nullptr;
        if (!own || static_cast<int>(line->country) != own->camp) return 0;
    }
    // The result is ignored on purpose of storage: a line that no template takes is kept with its
    // raw text.
    if (channel == ChatType_System) FormatMessage(line);
    std::deque<ChatData*>& list = chatLists[channel];
    // A list of 200 drops its 20 oldest and ends at 181 with the new line, so the next 19 lines
    // are appended without trimming.
    if (list.size() >= kMaxLines) {
        for (size_t i = 0; i < kTrimmed; ++i) {
            ChatData* dropped = list.front();
            list.pop_front();
            release(dropped);
        }
    }
    list.push_back(line);
    // Counts list entries, not records: a line fed to its channel and to the combined list stands
    // at 2.
    ++m_holders[line];
    return 1;
}

// Gives up one list entry. A line counted 2 survives the trim of one list and is deleted when the
// other drops it; a pointer that was never stored is ignored.
void CCPlayerChatDataManager::release(ChatData* line) {
    auto held = m_holders.find(line);
    if (held == m_holders.end()) return;
    if (--held->second > 0) return;
    m_holders.erase(held);
    delete line;
}

bool CCPlayerChatDataManager::Holds(const ChatData* line) const {
    return m_holders.count(line) != 0;
}

int CCPlayerChatDataManager::GetChatDataSize(int channel) const {
    auto list = chatLists.find(channel);
    return list == chatLists.end() ? 0 : static_cast<int>(list->second.size());
}

int CCPlayerChatDataManager::GetChatData(int start, int count, std::vector<ChatData*>& out, int channel) const {
    auto list = chatLists.find(channel);
    if (list == chatLists.end() || start < 0 || count <= 0) return 0;
    const size_t size = list->second.size();
    const size_t first = static_cast<size_t>(start);
    if (first >= size) return 0;
    // Limiting count to what is left avoids overflow in start plus count. With 50 lines, start 45
    // and count 20 the end is 45 + 5 = 50.
    const size_t end = first + std::min(size - first, static_cast<size_t>(count));
    for (size_t i = first; i < end; ++i)
        out.push_back(list->second[i]);
    return 1;
}

int CCPlayerChatDataManager::GetLastestChatData(int n, std::vector<ChatData*>& out, int channel) const {
    const int size = GetChatDataSize(channel);
    // A negative n becomes 0, which GetChatData answers with 0. With 50 lines and n = 20 the copy
    // starts at 30.
    const int taken = std::min(std::max(n, 0), size);
    return GetChatData(size - taken, taken, out, channel);
}

// Searches the channels in ascending order and each from its oldest line, returning the first
// match. Once trimming has removed all of a player's lines the name is empty.
std::string CCPlayerChatDataManager::GetPlayerName(unsigned int playerId) const {
    if (playerId == 0) return std::string();
    for (const auto& list : chatLists) {
        for (const ChatData* line : list.second)
            if (line->senderId == playerId) return line->senderName;
    }
    return std::string();
}

std::string CCPlayerChatDataManager::GetMessageContent(int messageType) const {
    // The templates of the language loaded now (the configuration store is made again for a new language).
    engine::Dictionary* templates = LocalDataManage::GetIntance()->GetChatPlistDic();
    engine::Dictionary* entry = templates ? templates->get<engine::Dictionary>(std::to_string(messageType)) : nullptr;
    const engine::String* content = entry ? entry->get<engine::String>("content") : nullptr;
    return content ? content->str() : std::string();
}

int CCPlayerChatDataManager::FormatMessage(ChatData* line) {
    // The type is used as an array index below, so zero and negative ones must leave here.
    if (!line || line->messageType <= 0) return 0;
    // Types past the table take the generic rule.
    if (line->messageType < kFormatterSlots) {
        if (Formatter formatter = formatterTable[line->messageType]) {
            // A formatter that returns 0 has not touched chatText, so the generic rule still finds
            // the raw values. A type 108 line with only two "|" parts takes this way.
            if ((this->*formatter)(line) != 0) return 1;
        }
    }
    return FormatGeneric(line);
}

// Puts the comma-separated values into the template in order: "a,b" in "%s beat %s" gives "a beat
// b". Placeholders left over stay in the text.
int CCPlayerChatDataManager::FormatGeneric(ChatData* line) {
    const std::string content = GetMessageContent(line->messageType);
    if (content.empty()) return 0;
    const std::vector<std::string> values = SplitString(line->chatText, ',');
    Filler filler(content);
    for (const std::string& value : values)
        filler.value(value);
    setFilled(line, filler.text());
    return values.empty() ? 0 : 1;
}

// The last value is the goods id. It is filled in like the others and then used again for the
// colour and the name, so a line of two values needs 2 + 3 + 1 = 6 placeholders.
int CCPlayerChatDataManager::FormatGetItemMessage(ChatData* line) {
    const std::vector<std::string> values = SplitString(line->chatText, ',');
    if (values.empty()) return 0;
    Filler filler(GetMessageContent(line->messageType));
    for (const std::string& value : values)
        filler.value(value);
    const int goods = decimal(values.back());
    filler.colour(GetEquipNameColor(goods));
    filler.value(LocalDataManage::GetIntance()->GetGoodsName(goods));
    setFilled(line, filler.text());
    return 1;
}

int CCPlayerChatDataManager::FormatGetEquipOpenChestMessage(ChatData* line) {
    const std::string content = GetMessageContent(line->messageType);
    if (content.empty()) return 0;
    std::vector<std::string> values = SplitString(line->chatText, ',');
    if (values.empty()) return 0;
    LocalDataManage* local = LocalDataManage::GetIntance();
    // Read before the third value is replaced by a name: with exactly three values that one is
    // also the last, and the id would be lost.
    const int goods = decimal(values.back());
    if (values.size() >= 3) values[2] = local->GetGoodsName(decimal(values[2]));
    Filler filler(content);
    for (const std::string& value : values)
        filler.value(value);
    filler.colour(GetEquipNameColor(goods));
    filler.value(local->GetGoodsName(goods));
    setFilled(line, filler.text());
    return 1;
}

// Expects at least three parts split by "|", the third being a comma list that starts with the id.
// The placeholders run: two parts, the quoted list, three colour numbers, the name.
int CCPlayerChatDataManager::FormatPetMessage(ChatData* line) {
    const std::string content = GetMessageContent(line->messageType);
    if (content.empty()) return 0;
    const std::vector<std::string> parts = SplitString(line->chatText, '|');
    if (parts.size() <= 2) return 0;
    const std::vector<std::string> properties = SplitString(parts[2], ',');
    if (properties.empty()) return 0;
    Filler filler(content);
    filler.value(parts[0]);
    filler.value(parts[1]);
    // Goes in raw because value would turn the enclosing quote marks into entities. The content is
    // already escaped: a"b arrives as a\x22b between them.
    filler.raw("\"" + scriptEscaped(parts[2]) + "\"");
    const int id = decimal(properties.front());
    int kind = 0;
    // Sets kind, which selects the colour and name lookups below.
    SplitGoodID(id, kind);
    LocalDataManage* local = LocalDataManage::GetIntance();
    if (kind == 14)
        filler.colour(GetPetEquipColor(id));
    else if (kind == 4)
        filler.colour(GetEquipNameColor(id));
    else
        filler.colour(GetPetNameColor(id));
    // Only kind 4 is named from the goods; kind 14 has its own colour but takes its name from
    // GetPetName like the rest.
    if (kind == 4) {
        filler.value(local->GetGoodsName(id));
    } else {
        const char* name = local->GetPetName(id);
        // A std::string cannot be built from a null pointer. The empty text still uses up its
        // placeholder.
        filler.value(name ? name : "");
    }
    setFilled(line, filler.text());
    return 1;
}

void CCPlayerChatDataManager::ShowNewMessage(ChatData* line) {
    if (line) GameChatView::GetsharedInstance()->ShowNewMessage(line);
}

void CCPlayerChatDataManager::SendSystemMessage(const std::string& text, int messageType) {
    CCPlayerChatNetModule::GetsharedInstance()->SendSystemMessage_messageType(text, messageType);
}

int CCPlayerChatDataManager::GetRecentChatCount() const {
    // Loads the file anew at each call; an unreadable one counts as 0.
    engine::Dictionary* recent =
        engine::dictionaryWithContentsOfFile(GetFileFullPath("LocalPlist_General/RecentChatID.plist"));
    return recent ? static_cast<int>(recent->count()) : 0;
}

void CCPlayerChatDataManager::ClearData() {
    // Every entry is released once, so a line in two lists is deleted at the second. Until the
    // lists are cleared they hold dead pointers, which nothing may read in between.
    for (auto& list : chatLists) {
        for (ChatData* line : list.second)
            release(line);
    }
    chatLists.clear();
    m_holders.clear();
}
