/*
 * Holds the player's mails and messages in two maps keyed by id, together with the totals and the
 * unread count, and owns every record in them. Reads are served page by page from the maps, or
 * answered with a network request when records are still to be loaded; changes are made locally
 * first and then sent. Message texts arrive as comma-separated arguments and are formatted twice:
 * the pass at feeding notes uncached player ids and saves report data, the final pass writes the
 * readable text. The saved report data later rebuilds the battle, help, ruin and team fight views.
 */
#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "Engine/Dictionary.h"
#include "Engine/Geometry.h"
#include "Engine/Log.h"
#include "Engine/String.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/MailNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoQueueDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CBattleResult.h"
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"
#include "GameFramework/GameClass/Modules/Military/PlayerArmyInfo.h"
#include "GameFramework/GameClass/Modules/Quest/CQuestManager.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinMapDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/BattleStatisticsLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BattleStatisticsLayer/MonsterBattleView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/SingleAlliesInfoView.h"
#include "GameFramework/GameLayer/GameMainLayer/TeamFightLayer/TeamFightBattleResultLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RuinBattleView.h"
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

// Number of records in one list request; page() also computes its offset with it, whatever count
// its caller asked for.
constexpr int kPage = 10;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

MailNetModule* net() {
    return MailNetModule::GetsharedInstance();
}

// Null when the window is not open, so callers test the result before use.
EmailLayer* mailWindow() {
    return dynamic_cast<EmailLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagEmailLayer));
}

// Null covers both a hub without a profile store and a player not cached; the formatters treat
// either as a name still to be loaded.
const PlayerInfo* cachedProfile(int id) {
    const CGamePlayerInfoManage* profiles = GeneralDataManage::GetIntance()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(id) : nullptr;
}

// Fills a template argument by argument: each takes the next "%s" of the template, searched behind the argument
// put before, so that an argument from the server holding "%s" (or ending in "%" before an "s") never takes the
// next one; once none is left the rest are dropped.
class Filler {
public:
    explicit Filler(std::string text) : m_text(std::move(text)) {}
    // Whether a "%s" is left for the next argument.
    bool hasSlot() const { return m_pos != std::string::npos && m_text.find("%s", m_pos) != std::string::npos; }
    // For "%s beat %s", putting "a%s" gives "a%s beat %s" and moves the position to 3, so the next
    // argument lands in the slot at 9 and not inside the first argument.
    void put(const std::string& value) {
        if (m_pos == std::string::npos) return;
        const std::string::size_type at = m_text.find("%s", m_pos);
        // Stored before the test, so that a failed search leaves npos behind and later arguments
        // return at once.
        m_pos = at;
        if (at == std::string::npos) return;
        m_text.replace(at, 2, value);
        m_pos = at + value.size();
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    std::string::size_type m_pos = 0;
};

// victoryOn is the argument value that means victory for this reader: with 0, "0" gives the
// victory word and "1" the defeat word; with 1 it is the other way round.
std::string resultWord(const std::string& argument, int victoryOn) {
    return localized(StringToInteger(argument) == victoryOn ? "胜利" : "失败");
}

std::string goodsName(const std::string& idText) {
    LocalDataManage* local = LocalDataManage::GetIntance();
    return local ? local->GetGoodsName(StringToInteger(idText)) : std::string();
}

// A null entry, an entry of another type and one without a name all end as an empty string, since
// dynamic_cast passes null through.
std::string nameField(engine::Object* entry) {
    auto* dictionary = dynamic_cast<engine::Dictionary*>(entry);
    const engine::String* name = dictionary ? dictionary->get<engine::String>("Name") : nullptr;
    return name ? name->getCString() : "";
}

// Takes the half-open range from..to, cut to the list: items a, b, c with 1 and 3 give "b,c", and
// equal bounds give an empty string.
std::string joined(const std::vector<std::string>& items, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to && i < items.size(); ++i) {
        if (i > from) out += ',';
        out += items[i];
    }
    return out;
}

} // namespace

CCPlayerMailManager::CCPlayerMailManager() {
    InitFormatMessageFunc();
    LocalDataManage* local = LocalDataManage::GetIntance();
    engine::Dictionary* templates = local ? local->GetMailMessgeDic() : nullptr;
    if (templates) {
        // The manager keeps its own reference to the copied templates for its whole life; the
        // release in the destructor pairs with the retain here. Without local data the pointer
        // stays null and templates read as empty.
        m_mailMessageDic = templates->copy();
        m_mailMessageDic->retain();
    }
}

CCPlayerMailManager::~CCPlayerMailManager() {
    ClearData();
    if (m_mailMessageDic) m_mailMessageDic->release();
    m_mailMessageDic = nullptr;
}

// --- loading ---

bool CCPlayerMailManager::InitMailData() {
    net()->GetMailListSize();
    return true;
}

bool CCPlayerMailManager::InitMessageData() {
    net()->GetMessageListSize();
    return true;
}

bool CCPlayerMailManager::InitGetMail() {
    // Asks for the last page by the known total: 37 mails give offset 27, 6 give offset 0. The
    // total therefore has to be set before this call.
    net()->GetMailListSize(std::max(0, m_mailSize - kPage), kPage);
    return true;
}

bool CCPlayerMailManager::InitGetMessage() {
    net()->GetMessageListSize(std::max(0, m_messageSize - kPage), kPage);
    return true;
}

// Takes over the records: each is either put into the map or deleted here. The vector keeps its
// old pointers, so the caller must neither free nor use them afterwards.
bool CCPlayerMailManager::feed(MailMap& list, std::vector<CMail*>& records, bool format) {
    if (records.empty()) return false;
    for (CMail* record : records) {
        if (!record) continue;
        // Done before insertion and not final, so the raw arguments stay in place for most types
        // while player ids and report data are collected.
        if (format) FormatMessage(record, false);
        // emplace does not overwrite: for an id already held, the old record stays with its read
        // flag and text, and the newcomer is deleted.
        if (!list.emplace(record->m_mailId, record).second) delete record;
    }
    return true;
}

bool CCPlayerMailManager::FeedMail(std::vector<CMail*>& mails) {
    return feed(m_mailMap, mails, false);
}

bool CCPlayerMailManager::FeedMessage(std::vector<CMail*>& messages) {
    return feed(m_messageMap, messages, true);
}

// Can run repeatedly: records marked as formatted are skipped by the type check and by the generic
// filling, and the ruin types recognise filled records by their title.
bool CCPlayerMailManager::ReFormatMessageList(bool final) {
    for (auto& entry : m_messageMap)
        FormatMessage(entry.second, final);
    return true;
}

void CCPlayerMailManager::tellMailWindowMessagesLoaded() const {
    if (EmailLayer* window = mailWindow()) window->loadMesSuc();
}

bool CCPlayerMailManager::MessageLoadBack() {
    // The final pass marks records as formatted, so it waits until the names are there; run now,
    // it would fix bare ids in the text. PlayerInfoQueueInitComplete finishes the work after the
    // request.
    const std::vector<int> missing = GetPlayerInfoList();
    if (!missing.empty()) {
        PlayerInfoQueueDataManage::GetsharedInstance(PlayerInfoQueueDataManageType_Immediate)->Request(missing);
        return true;
    }
    ReFormatMessageList(true);
    engine::log("--->CCPlayerMailManager::MessageLoadBack");
    tellMailWindowMessagesLoaded();
    return true;
}

void CCPlayerMailManager::PlayerInfoQueueInitComplete(std::vector<int> /*ids*/) {
    // The ids passed in are not needed, because each formatter looks into the profile cache again.
    // A profile still absent leaves its id as the name.
    ReFormatMessageList(true);
    engine::log("--->CCPlayerMailManager::PlayerInfoQueueInitComplete");
    tellMailWindowMessagesLoaded();
}

// --- reading ---

CMail* CCPlayerMailManager::GetMail(int id) const {
    const auto found = m_mailMap.find(id);
    return found == m_mailMap.end() ? nullptr : found->second;
}

CMail* CCPlayerMailManager::GetMessage(int id) const {
    const auto found = m_messageMap.find(id);
    return found == m_messageMap.end() ? nullptr : found->second;
}

// Counts the records behind this id, which is its index when page() walks from the end: with ids
// 3, 5, 8, 9 the place of 5 is 2. An id not held gives the place it would take.
int CCPlayerMailManager::PlaceOf(MailType kind, int id) const {
    const MailMap& list = kind == MailType_Mail ? m_mailMap : m_messageMap;
    return static_cast<int>(std::distance(list.upper_bound(id), list.end()));
}

int CCPlayerMailManager::HeldCount(MailType kind) const {
    return static_cast<int>((kind == MailType_Mail ? m_mailMap : m_messageMap).size());
}

// start counts from the end of the map. False means a request was sent and out is untouched, so
// the caller has to ask again once the records are fed; true may still come with fewer than count
// records.
bool CCPlayerMailManager::page(const MailMap& list, int total, bool messages, int start, int count,
                               std::vector<CMail*>& out) {
    // Widened so that start plus count cannot overflow int in the comparison below.
    const long long held = static_cast<long long>(list.size());
    // A request needs three things: the range reaches past the held records, more exist than are
    // held, and start lies within the total. With 10 held of 37, start 10 and count 10 ask from
    // offset 17; start 30 asks from 0; start 40 asks nothing.
    if (static_cast<long long>(start) + count > held && total > held && total > start) {
        const int from = static_cast<int>(std::max(0LL, static_cast<long long>(total) - start - kPage));
        if (messages)
            net()->GetMessageListSize(from, kPage);
        else
            net()->GetMailListSize(from, kPage);
        return false;
    }
    long long skipped = 0;
    int taken = 0;
    for (auto it = list.rbegin(); it != list.rend() && taken < count; ++it) {
        // Map iterators cannot jump, so the records before start are stepped over one by one.
        if (skipped < start) {
            ++skipped;
            continue;
        }
        // The pointers still belong to the map and die when the record is deleted or the lists are
        // cleared.
        out.push_back(it->second);
        ++taken;
    }
    return true;
}

bool CCPlayerMailManager::GetAllMail(int start, int count, std::vector<CMail*>& out) {
    return page(m_mailMap, m_mailSize, false, start, count, out);
}

bool CCPlayerMailManager::GetAllMessage(int start, int count, std::vector<CMail*>& out) {
    return page(m_messageMap, m_messageSize, true, start, count, out);
}

// Templates are keyed by the type number written as text. A type or field not found gives an empty
// string, so callers need no null check.
std::string CCPlayerMailManager::templateText(int type, const char* field) const {
    auto* entry = m_mailMessageDic ? m_mailMessageDic->get<engine::Dictionary>(std::to_string(type)) : nullptr;
    const engine::String* text = entry ? entry->get<engine::String>(field) : nullptr;
    return text ? text->getCString() : "";
}

// The result is true even without a template; callers can tell only by the empty text.
bool CCPlayerMailManager::SafeGetMessageTitle(int type, std::string& out) const {
    out = templateText(type, "Title");
    return true;
}

bool CCPlayerMailManager::SafeGetMessageContent(int type, std::string& out) const {
    out = templateText(type, "Content");
    engine::log("SafeGetMessageContent %s", out.c_str());
    return true;
}

// --- changing ---

void CCPlayerMailManager::lowerNewMail() {
    // Goes through the setter so that the count stops at 0 and the main view is updated with it.
    SetNewMailSize(m_newMailSize - 1);
}

// The shared removal for both lists; notify is off when eraseRange collects many ids for one
// request.
bool CCPlayerMailManager::erase(MailMap& list, int& total, int id, bool notify) {
    const auto found = list.find(id);
    if (found == list.end()) return false;
    // Must follow the map's size, since page() compares the two and derives request offsets from
    // the total.
    total = std::max(0, total - 1);
    // The read flag has to be looked at before the record is deleted on the next line.
    if (found->second->m_readFlag == 0) lowerNewMail();
    delete found->second;
    list.erase(found);
    if (notify) net()->DelMail({id});
    return true;
}

bool CCPlayerMailManager::DelMail(int id, bool notify) {
    return erase(m_mailMap, m_mailSize, id, notify);
}

bool CCPlayerMailManager::DelMessage(int id, bool notify) {
    return erase(m_messageMap, m_messageSize, id, notify);
}

// Removes what it can and sends the removed ids in one request. False means at least one id was
// not held, or stood twice in the list, although the others are gone.
bool CCPlayerMailManager::eraseRange(MailMap& list, int& total, const std::vector<int>& ids) {
    std::vector<int> removed;
    bool all = true;
    for (int id : ids) {
        if (erase(list, total, id, false))
            removed.push_back(id);
        else
            all = false;
    }
    if (!removed.empty()) net()->DelMail(removed);
    return all;
}

bool CCPlayerMailManager::DelRangeMail(const std::vector<int>& ids) {
    return eraseRange(m_mailMap, m_mailSize, ids);
}

bool CCPlayerMailManager::DelRangeMessage(const std::vector<int>& ids) {
    return eraseRange(m_messageMap, m_messageSize, ids);
}

bool CCPlayerMailManager::DelAllMail(MailType kind) {
    // For a kind other than mail or message nothing local changes; only the request below is sent.
    MailMap* list = kind == MailType_Mail ? &m_mailMap : kind == MailType_Message ? &m_messageMap : nullptr;
    if (list) {
        // The unread records are counted off before freeAll, which destroys the flags being read
        // here.
        for (auto& entry : *list)
            if (entry.second->m_readFlag == 0) lowerNewMail();
        freeAll(*list);
        (kind == MailType_Mail ? m_mailSize : m_messageSize) = 0;
    }
    net()->DelAllMail(kind);
    return true;
}

bool CCPlayerMailManager::markRead(MailMap& list, int id) {
    const auto found = list.find(id);
    if (found == list.end()) return false;
    // Tested before the flag is set, so reading the same record twice lowers the unread count only
    // once. The request is sent both times.
    if (found->second->m_readFlag == 0) lowerNewMail();
    found->second->m_readFlag = 1;
    net()->MakeMailAsRead(id);
    return true;
}

bool CCPlayerMailManager::MakeMailAsRead(int id) {
    return markRead(m_mailMap, id);
}

bool CCPlayerMailManager::MakeMessageAsRead(int id) {
    return markRead(m_messageMap, id);
}

// Works on messages only. The claim is marked and sent before the prize is handled, so the later
// steps do not affect it, and without a prize module the result is still true.
bool CCPlayerMailManager::MakeAttachmentClaimed(int id) {
    CMail* message = GetMessage(id);
    if (!message) return false;
    message->m_attachmentClaimed = 1;
    net()->MakeAttachmentClaimed(id);
    int quality = 0;
    int kind = 0;
    SplitEquitmentID(message->m_attachmentId, quality, kind);
    TaskDataProvideModule* prizes = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    if (!prizes) return true;
    // The quality split out of the id picks the call: 6 to 9 passes 4 and the whole id, leaving
    // the count unused; any other quality passes the id and the count.
    if (quality >= 6 && quality <= 9)
        prizes->HandlePrize(4, message->m_attachmentId);
    else
        prizes->HandlePrize(message->m_attachmentId, message->m_attachmentCount);
    return true;
}

bool CCPlayerMailManager::ValidateFriend(int id, bool accept) {
    const CMail* message = GetMessage(id);
    // A message without a sender id has nobody to accept or refuse, so nothing is passed on.
    if (!message || message->m_senderId == 0) return false;
    CFriendInfoDataManage* friends = GeneralDataManage::GetIntance()->GetPlayFriendDataPointer();
    return friends && friends->ValidateFriend(message->m_senderId, accept) != 0;
}

void CCPlayerMailManager::freeAll(MailMap& list) {
    for (auto& entry : list)
        delete entry.second;
    list.clear();
}

// Empties the lists but leaves the totals alone. With 37 in total and none held, the next
// GetAllMail for the first page therefore requests offset 27 again.
void CCPlayerMailManager::ClearData() {
    freeAll(m_mailMap);
    freeAll(m_messageMap);
}

bool CCPlayerMailManager::SetMailSize(int n) {
    m_mailSize = std::max(0, n);
    return true;
}

bool CCPlayerMailManager::SetMessageSize(int n) {
    m_messageSize = std::max(0, n);
    return true;
}

bool CCPlayerMailManager::SetNewMailSize(int n) {
    // Negative counts, as from lowering an unread count that is already 0, end at 0 before they
    // are stored and shown.
    m_newMailSize = std::max(0, n);
    // The cast gives null while the main view is absent; the number is then stored without being
    // shown.
    if (auto* main =
            dynamic_cast<ccGameMainView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccGameMainView)))
        main->STC_NewMail(m_newMailSize);
    return true;
}

// --- the missing-profile list ---

bool CCPlayerMailManager::AddToPlayerInfoList(int id) {
    // Keeps ids unique, as the same player usually turns up in several messages and passes. False
    // means the id was already listed.
    if (std::find(m_playerInfoList.begin(), m_playerInfoList.end(), id) != m_playerInfoList.end()) return false;
    m_playerInfoList.push_back(id);
    return true;
}

bool CCPlayerMailManager::RemoveFromPlayerInfoList(int id) {
    m_playerInfoList.erase(std::remove(m_playerInfoList.begin(), m_playerInfoList.end(), id), m_playerInfoList.end());
    return true;
}

// Filters instead of returning the list as it is, because an id stays listed after its profile
// arrives until playerName next uses it. The list itself is not changed.
std::vector<int> CCPlayerMailManager::GetPlayerInfoList() const {
    std::vector<int> missing;
    for (int id : m_playerInfoList)
        if (!cachedProfile(id)) missing.push_back(id);
    return missing;
}

// --- formatting ---

void CCPlayerMailManager::InitFormatMessageFunc() {
    // A null slot sends a type to the generic filling in FormatMessage.
    std::fill(std::begin(m_formatMessageFunc), std::end(m_formatMessageFunc), nullptr);
    // Every type here must be below kFormatterSlots, as the loop stores without a check. Types
    // sharing a formatter are told apart inside it by the message type.
    const std::pair<int, FormatFunc> table[] = {
        {100, &CCPlayerMailManager::FormatAttachmentMessage},
        {101, &CCPlayerMailManager::FormatAddFriendMessage},
        {102, &CCPlayerMailManager::FormatNewbieMessage},
        {130, &CCPlayerMailManager::FormatGroupBuyMessage},
        {200, &CCPlayerMailManager::FormatAttackWarningMessage},
        {201, &CCPlayerMailManager::FormatBeginingAttackMessage},
        {202, &CCPlayerMailManager::FormatBattleStatisticsMessage},
        {203, &CCPlayerMailManager::FormatBattleStatisticsMessage},
        {204, &CCPlayerMailManager::FormatHelpBackMessage},
        {205, &CCPlayerMailManager::FormatExileMessage},
        {206, &CCPlayerMailManager::FormatBattleSpyMessage},
        {207, &CCPlayerMailManager::FormatBattleSpyNotifyMessage},
        {208, &CCPlayerMailManager::FormatArenaBattleMessage},
        {209, &CCPlayerMailManager::FormatArenaBattleMessage},
        {210, &CCPlayerMailManager::FormatTeamFightBattleResultMessage},
        {400, &CCPlayerMailManager::FormatMonarchDoneMessage},
        {500, &CCPlayerMailManager::FormatRuinRecordMessage},
        {501, &CCPlayerMailManager::FormatRuinRecordMessage},
        {502, &CCPlayerMailManager::FormatRuinDefenseSuccess},
    };
    for (const auto& entry : table)
        m_formatMessageFunc[entry.first] = entry.second;
}

// Tries the formatter of the type first. If it declines, for example type 100 with two content
// arguments, the raw arguments go into the templates one after another.
bool CCPlayerMailManager::FormatMessage(CMail* mail, bool final) {
    if (!mail) return false;
    const int type = mail->m_messageType;
    // The type comes with the record, so it is checked against the table's range before it is used
    // as an index.
    const FormatFunc formatter = type >= 0 && type < kFormatterSlots ? m_formatMessageFunc[type] : nullptr;
    const bool handled = formatter && (this->*formatter)(mail, final);
    // A formatter also declines a record already formatted; the last condition keeps its finished
    // text from being split at commas and filled again.
    if (!handled && mail->m_mailType == MailType_Message && type != 0 && !mail->m_formatted) {
        const std::vector<std::string> titleArgs = SplitString(mail->m_title, ',');
        const std::vector<std::string> contentArgs = SplitString(mail->m_content, ',');
        Filler title(templateText(type, "Title"));
        for (const std::string& argument : titleArgs)
            title.put(argument);
        std::string contentTemplate;
        SafeGetMessageContent(type, contentTemplate);
        Filler content(contentTemplate);
        for (const std::string& argument : contentArgs)
            content.put(argument);
        // The earlier pass changes no text here. A title or content without arguments is left as
        // it came.
        if (final) {
            if (!titleArgs.empty()) mail->m_title = title.text();
            if (!contentArgs.empty()) mail->m_content = content.text();
        }
    }
    // Set whether or not a text was replaced, which makes the final pass a one-time step for each
    // record.
    if (final) mail->m_formatted = true;
    return true;
}

// The guard shared by most type formatters. Once a record is formatted its title and content no
// longer hold arguments, so splitting them again would produce nonsense.
bool CCPlayerMailManager::formattable(const CMail* mail, int type, int other) {
    return mail->m_mailType == MailType_Message && !mail->m_formatted &&
           (mail->m_messageType == type || mail->m_messageType == other);
}

// Has a side effect that matters more than its result in the first pass: an uncached id is noted
// for MessageLoadBack to request. Until then the id text stands in for the name, so "42" stays
// "42".
std::string CCPlayerMailManager::playerName(const std::string& idText) {
    const int id = StringToInteger(idText);
    if (const PlayerInfo* profile = cachedProfile(id)) {
        RemoveFromPlayerInfoList(id);
        return profile->mName;
    }
    AddToPlayerInfoList(id);
    return idText;
}

namespace {

// The shared frame of the type formatters: the type's two templates and the raw argument lists; the texts are
// written on the final pass only, the title only when it had arguments.
struct Formatting {
    CMail* mail;
    std::vector<std::string> titleArgs;
    std::vector<std::string> contentArgs;
    Filler title;
    Filler content;
    // Splits the raw texts at once, so it has to be built before anything is written back to the
    // mail.
    Formatting(CMail* m, std::string titleTemplate, std::string contentTemplate)
        : mail(m), titleArgs(SplitString(m->m_title, ',')), contentArgs(SplitString(m->m_content, ',')),
          title(std::move(titleTemplate)), content(std::move(contentTemplate)) {}
    // Every title argument, the i-th changed by `change(i, argument)` when a "%s" is left for it.
    template <class Change> void fillTitle(Change change) {
        // Without a slot left, change is not called, which also skips its side effects, such as
        // noting a player id or marking an attachment claimed.
        for (std::size_t i = 0; i < titleArgs.size(); ++i)
            title.put(title.hasSlot() ? change(i, titleArgs[i]) : titleArgs[i]);
    }
    void write(bool final) {
        // Leaving early keeps the raw arguments in the mail, which the next pass needs to split
        // again.
        if (!final) return;
        if (!titleArgs.empty()) mail->m_title = title.text();
        mail->m_content = content.text();
    }
};

} // namespace

namespace {

// Fetches both templates by the mail's type and pairs them with its arguments; formatters call it
// only after formattable has accepted the mail.
Formatting startFormatting(const CCPlayerMailManager& store, CMail* mail) {
    std::string title;
    std::string content;
    store.SafeGetMessageTitle(mail->m_messageType, title);
    store.SafeGetMessageContent(mail->m_messageType, content);
    return Formatting(mail, title, content);
}

} // namespace

bool CCPlayerMailManager::FormatAttachmentMessage(CMail* mail, bool final) {
    if (!formattable(mail, 100)) return false;
    Formatting f = startFormatting(*this, mail);
    // The single content argument only has to be present; its slot is filled with the goods name
    // found through the title.
    if (f.contentArgs.size() != 1) return false;
    std::string name;
    if (f.titleArgs.size() == 1 && f.title.hasSlot()) {
        name = goodsName(f.titleArgs[0]);
        // An id without a goods name falls back to the raw title, which here is that single id.
        // The content then gets the empty name.
        f.title.put(name.empty() ? mail->m_title : name);
    }
    f.content.put(name);
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatAddFriendMessage(CMail* mail, bool final) {
    if (!formattable(mail, 101)) return false;
    Formatting f = startFormatting(*this, mail);
    // Any other number of arguments declines the mail, and FormatMessage places them as they are.
    if (f.contentArgs.size() != 1) return false;
    if (f.titleArgs.size() == 1) f.title.put(playerName(f.titleArgs[0]));
    f.content.put(playerName(f.contentArgs[0]));
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatNewbieMessage(CMail* mail, bool final) {
    if (!formattable(mail, 102)) return false;
    Formatting f = startFormatting(*this, mail);
    const PlayerInfo* own = cachedProfile(GeneralDataManage::GetIntance()->GetPlayID());
    // Only the first argument is replaced, and only when the own profile is cached; otherwise the
    // argument sent stays. The own id is not noted for loading.
    auto ownName = [&](std::size_t i, const std::string& argument) { return i == 0 && own ? own->mName : argument; };
    f.fillTitle(ownName);
    // At most three content arguments are placed; further ones are ignored.
    for (std::size_t i = 0; i < f.contentArgs.size() && i < 3; ++i)
        f.content.put(ownName(i, f.contentArgs[i]));
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatGroupBuyMessage(CMail* mail, bool final) {
    if (!formattable(mail, 130)) return false;
    Formatting f = startFormatting(*this, mail);
    // Here a value other than 0 means failure, the reverse of the usual reading of a flag.
    auto outcome = [](const std::string& argument) {
        return std::string(localized(StringToInteger(argument) != 0 ? "失败" : "成功"));
    };
    f.fillTitle([&](std::size_t i, const std::string& argument) {
        if (i == 0) return goodsName(argument);
        if (i == 1) {
            // A failed purchase is marked as claimed in the local record only, without a request.
            // It happens in either pass, but only when the title template has a slot for the
            // second argument.
            if (StringToInteger(argument) != 0) mail->m_attachmentClaimed = 1;
            return outcome(argument);
        }
        return argument;
    });
    if (f.contentArgs.size() > 1) {
        f.content.put(goodsName(f.contentArgs[0]));
        f.content.put(outcome(f.contentArgs[1]));
        if (f.contentArgs.size() > 2) f.content.put(f.contentArgs[2]);
    }
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatAttackWarningMessage(CMail* mail, bool final) {
    if (!formattable(mail, 200)) return false;
    Formatting f = startFormatting(*this, mail);
    if (f.contentArgs.size() != 1) return false;
    f.fillTitle([](std::size_t, const std::string& argument) { return argument; });
    // One argument fills two slots, first as the player's name and then as the raw id; the third
    // gets a fixed 15, the same number type 201 falls back to.
    f.content.put(playerName(f.contentArgs[0]));
    f.content.put(f.contentArgs[0]);
    f.content.put("15");
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatBeginingAttackMessage(CMail* mail, bool final) {
    if (!formattable(mail, 201)) return false;
    Formatting f = startFormatting(*this, mail);
    if (f.contentArgs.size() != 1) return false;
    f.fillTitle([](std::size_t, const std::string& argument) { return argument; });
    const std::string& attackerText = f.contentArgs[0];
    f.content.put(playerName(attackerText));
    f.content.put(attackerText);
    const PlayerInfo* own = cachedProfile(GeneralDataManage::GetIntance()->GetPlayID());
    const int attackerId = StringToInteger(attackerText);
    const PlayerInfo* attacker = cachedProfile(attackerId);
    // The value shown when either profile is not cached; the travel time needs the cells of both
    // players.
    int minutes = 15;
    if (own && attacker) {
        // The time is divided by 60 and cut to a whole number, so 150 becomes 2 and anything below
        // 60 becomes 0.
        minutes = ConsumeTimeBetweenTwoPoints(
                      engine::Point(static_cast<float>(own->cellX), static_cast<float>(own->cellY)),
                      engine::Point(static_cast<float>(attacker->cellX), static_cast<float>(attacker->cellY))) /
                  60;
    } else {
        // Repeats what playerName did for an uncached attacker, which the list ignores. If only
        // the own profile is absent, GetPlayerInfoList filters the attacker out again.
        AddToPlayerInfoList(attackerId);
    }
    f.content.put(std::to_string(minutes));
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatBattleStatisticsMessage(CMail* mail, bool final) {
    if (!formattable(mail, 202, 203)) return false;
    Formatting f = startFormatting(*this, mail);
    // The two types tell the same battle from opposite sides: result 0 is a victory in a 202
    // message and a defeat in a 203 message.
    const int victoryOn = mail->m_messageType == 202 ? 0 : 1;
    // The monster table is asked first, so a monster's id is not noted as a player whose profile
    // has to be loaded.
    auto opponent = [&](const std::string& argument) {
        LocalDataManage* local = LocalDataManage::GetIntance();
        const std::string monster = local ? nameField(local->GetMonsterDescribe(StringToInteger(argument))) : "";
        return monster.empty() ? playerName(argument) : monster;
    };
    f.fillTitle([&](std::size_t i, const std::string& argument) {
        if (i == 0) return opponent(argument);
        if (i == 1) return resultWord(argument, victoryOn);
        return argument;
    });
    // The sentence uses the last two arguments and the ones before them are report data. Of 40
    // arguments, 0 to 37 go to the summary, 38 is the opponent and 39 the result.
    const std::size_t n = f.contentArgs.size();
    if (n >= 2) {
        f.content.put(opponent(f.contentArgs[n - 2]));
        f.content.put(resultWord(f.contentArgs[n - 1], victoryOn));
        // Saved in the first pass, while the content still holds the arguments;
        // ShowBattleStatisticsView reads it back later.
        if (!final) mail->m_argumentSummary = joined(f.contentArgs, 0, n - 2);
    }
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatHelpBackMessage(CMail* mail, bool final) {
    if (!formattable(mail, 204)) return false;
    Formatting f = startFormatting(*this, mail);
    f.fillTitle([&](std::size_t i, const std::string& argument) {
        if (i == 0) return playerName(argument);
        if (i == 1) return resultWord(argument, 1);
        return argument;
    });
    const std::size_t n = f.contentArgs.size();
    if (n > 2) {
        f.content.put(playerName(f.contentArgs[0]));
        f.content.put(resultWord(f.contentArgs[1], 1));
        // The third argument is only tested against 0 and picks one of two whole sentences, one of
        // them pointing to the detail view.
        f.content.put(
            localized(StringToInteger(f.contentArgs[2]) != 0 ? "您的部队剩余请点击查看详情" : "您的部队没有剩余"));
        // Everything from the fourth argument on is army data for
        // ShowBattleHelpBackStatisticsView; with exactly three there is none to save.
        if (!final && n > 3) mail->m_argumentSummary = joined(f.contentArgs, 3, n);
    }
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatExileMessage(CMail* mail, bool final) {
    if (!formattable(mail, 205)) return false;
    Formatting f = startFormatting(*this, mail);
    f.fillTitle([&](std::size_t i, const std::string& argument) { return i == 0 ? playerName(argument) : argument; });
    const std::size_t n = f.contentArgs.size();
    for (std::size_t i = 0; i < n && i < 3; ++i)
        f.content.put(i == 0 ? playerName(f.contentArgs[0]) : f.contentArgs[i]);
    // The sentence takes at most three arguments, and whatever follows is kept in the summary.
    if (!final && n > 3) mail->m_argumentSummary = joined(f.contentArgs, 3, n);
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatBattleSpyNotifyMessage(CMail* mail, bool final) {
    if (!formattable(mail, 207)) return false;
    Formatting f = startFormatting(*this, mail);
    f.fillTitle([&](std::size_t i, const std::string& argument) { return i == 0 ? playerName(argument) : argument; });
    if (!f.contentArgs.empty()) {
        f.content.put(playerName(f.contentArgs[0]));
        // The second slot is filled even without an item id, so that no "%s" is left standing in
        // the text.
        f.content.put(f.contentArgs.size() > 1 ? goodsName(f.contentArgs[1]) : std::string());
    }
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatArenaBattleMessage(CMail* mail, bool final) {
    if (!formattable(mail, 208, 209)) return false;
    Formatting f = startFormatting(*this, mail);
    const bool attacker = mail->m_messageType == 208;
    // As with 202 and 203, the attacker's message counts 0 as victory and the defender's counts 1.
    const int victoryOn = attacker ? 0 : 1;
    auto change = [&](std::size_t i, const std::string& argument) {
        if (i == 0) return playerName(argument);
        if (i == 1) return resultWord(argument, victoryOn);
        return argument;
    };
    f.fillTitle(change);
    const std::vector<std::string>& args = f.contentArgs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // For the attacker, arguments 2 and 3 share one slot: "77,0,5,20" gives the name of 77,
        // the victory word and one phrase with 5 and 20. Argument 2 is skipped in its own turn,
        // and argument 4 uses up a slot without text.
        if (!attacker || i < 2 || i > 4) {
            f.content.put(change(i, args[i]));
        } else if (i == 3) {
            f.content.put(CheckedFormat(localized(",您获得了荣誉+%d,经验+%d"),
                                        {StringToInteger(args[2]), StringToInteger(args[3])}));
        } else if (i == 4) {
            f.content.put("");
        }
    }
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatTeamFightBattleResultMessage(CMail* mail, bool final) {
    if (!formattable(mail, 210)) return false;
    Formatting f = startFormatting(*this, mail);
    auto change = [](std::size_t i, const std::string& argument) {
        // Only this one value is translated; any other is shown as it was sent.
        if (i == 0) return argument == "50001" ? std::string("3V3") : argument;
        if (i == 1) return resultWord(argument, 1);
        return argument;
    };
    f.fillTitle(change);
    for (std::size_t i = 0; i < f.contentArgs.size(); ++i)
        f.content.put(change(i, f.contentArgs[i]));
    if (!final) {
        // Arguments from the third on are each followed by a comma and the whole by a blank, so
        // "7,8" is stored as "7,8, ". The first two belong to the sentence.
        std::string summary;
        for (std::size_t i = 2; i < f.contentArgs.size(); ++i)
            summary += f.contentArgs[i] + ",";
        mail->m_argumentSummary = summary + " ";
    }
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatMonarchDoneMessage(CMail* mail, bool final) {
    if (!formattable(mail, 400)) return false;
    // No player name is involved, so the first pass has nothing to collect and leaves the
    // arguments untouched.
    if (!final) return true;
    Formatting f = startFormatting(*this, mail);
    if (f.contentArgs.size() != 1) return false;
    std::string name;
    if (f.titleArgs.size() == 1) {
        CQuestManager* quests = GeneralDataManage::GetIntance()->GetQuestDataManage();
        name = quests ? nameField(quests->GetMonarchQuestDic(StringToInteger(f.titleArgs[0]))) : "";
        f.title.put(name);
    }
    // The content slot gets the quest name looked up through the title's id; the content's own
    // argument is only counted.
    f.content.put(name);
    f.write(final);
    return true;
}

bool CCPlayerMailManager::FormatRuinRecordMessage(CMail* mail, bool /*final*/) {
    const int ruinId = StringToInteger(mail->m_title);
    // This type is filled in whichever pass comes first, and the title serves as the marker: it
    // holds the ruin id until it is replaced, and a title reading as 0 counts as done. True keeps
    // the generic filling away.
    if (ruinId == 0) return true;
    const std::string ruinName = RuinMapDataManage::GetSharedInstance()->getRuinName(ruinId);
    Filler title(templateText(mail->m_messageType, "Title"));
    title.put(ruinName);
    mail->m_title = title.text();
    const std::vector<std::string> args = SplitString(mail->m_content, ',');
    const int opponentId = args.size() > 1 ? StringToInteger(args[1]) : 0;
    // Here 1 means defeat, and any other value or no value at all means victory.
    const std::string outcome = localized(args.size() > 2 && StringToInteger(args[2]) == 1 ? "失败" : "胜利");
    std::string opponent;
    // Ids up to 9999 are not looked up as players; the opponent is then the guardian named after
    // the ruin.
    if (opponentId > 9999) {
        opponent = playerName(std::to_string(opponentId));
    } else {
        opponent = CheckedFormat(localized("%s守卫者"), {ruinName});
    }
    std::string contentTemplate;
    SafeGetMessageContent(mail->m_messageType, contentTemplate);
    Filler content(contentTemplate);
    // Type 501 names the ruin before the opponent, type 500 the other way round, matching the
    // slots of their templates.
    const bool opponentFirst = mail->m_messageType != 501;
    content.put(opponentFirst ? opponent : ruinName);
    content.put(opponentFirst ? ruinName : opponent);
    content.put(outcome);
    // The raw arguments must be saved before the next line overwrites them; ShowRuinRecordView
    // passes them on whole.
    mail->m_argumentSummary = mail->m_content;
    mail->m_content = content.text();
    return true;
}

bool CCPlayerMailManager::FormatRuinDefenseSuccess(CMail* mail, bool /*final*/) {
    // Uses the title as a marker like the ruin record: a number other than 0 means still to be
    // filled. The ids themselves come from the content.
    if (StringToInteger(mail->m_title) == 0) return true;
    const std::vector<std::string> args = SplitString(mail->m_content, ',');
    const int ruinId = args.empty() ? 0 : StringToInteger(args[0]);
    const int relicId = args.size() > 1 ? StringToInteger(args[1]) : 0;
    std::string contentTemplate;
    SafeGetMessageContent(mail->m_messageType, contentTemplate);
    Filler content(contentTemplate);
    content.put(RuinMapDataManage::GetSharedInstance()->getRuinName(ruinId));
    content.put(RelicExchangeDataManage::GetSharedInstance()->GetRelicName(relicId));
    mail->m_content = content.text();
    // Replaced last, and without arguments; once the title no longer reads as a number, a later
    // pass leaves the record alone.
    mail->m_title = templateText(mail->m_messageType, "Title");
    return true;
}

// --- the scout report ---

namespace {

const char* const kArms[] = {"步兵", "弓兵", "骑兵", "战车", "器械"};
const char* const kDefences[] = {"陷阱", "滚木", "拒马", "礌石", "弩箭"};

// Reads the report data in order. A count taken from the data is cut to the values left, so the text never
// grows past what the message carries; a value asked for past the end is left out.
class SpyReport {
public:
    // Keeps a reference to the arguments, so the list has to outlive the report.
    SpyReport(const std::vector<std::string>& args, std::size_t from) : m_args(args), m_cursor(from) {}
    bool more() const { return m_cursor < m_args.size(); }
    std::string next() { return more() ? m_args[m_cursor++] : std::string(); }
    int count() {
        const int n = StringToInteger(next());
        // The inner minimum guards the subtraction when the start lies past the end of a short
        // list; unsigned, it would wrap to a huge number. A count of 9 with 4 values left becomes
        // 4.
        const std::size_t left = m_args.size() - std::min(m_cursor, m_args.size());
        return n <= 0 ? 0 : static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(n), left));
    }
    static std::string label(const char* key) { return CCPlayerMailManager::PaddingToLength(localized(key), 14); }
    // The parameter type accepts only arrays of exactly five keys, which the loop relies on.
    static std::string header(const char* const (&keys)[5]) {
        std::string out;
        for (int i = 0; i < 5; ++i)
            out += (i ? " " : "") + label(keys[i]);
        return out + "\n";
    }
    std::string value() { return CCPlayerMailManager::PaddingToLength(next(), 15); }
    std::string row(int n) {
        std::string out;
        for (int i = 0; i < n && more(); ++i)
            out += (i ? " " : "") + value();
        // The line is closed whenever the count was above 0, even if the values ran out early.
        return n > 0 ? out + "\n" : out;
    }

private:
    const std::vector<std::string>& m_args;
    std::size_t m_cursor;
};

std::string spyReportText(int item, const std::vector<std::string>& args) {
    // The first two arguments, player and item, belong to the sentence, so the report data starts
    // at index 2.
    SpyReport report(args, 2);
    switch (item) {
    case 24105: {
        static const char* const kSizes[] = {"敌方没有军队驻扎",   "敌方有少数军队驻扎", "敌方有一些军队驻扎",
                                             "敌方有许多军队驻扎", "敌方有大批军队驻扎", "敌方有大量军队驻扎",
                                             "敌方有巨量军队驻扎"};
        const int size = StringToInteger(report.next());
        // Sizes run from -1 to 5 and are moved up by one: -1 picks the first sentence and 5 the
        // seventh. Other values give no text.
        return size >= -1 && size <= 5 ? localized(kSizes[size + 1]) : "";
    }
    case 24106: {
        const int n = report.count();
        return "\n" + SpyReport::header(kArms) + report.row(n);
    }
    case 24107: {
        // The count is read in its own statement because it moves the same cursor as the values
        // behind it.
        const int n = report.count();
        std::string text = "\n" + SpyReport::header(kArms) + report.row(n);
        const int m = report.count();
        return text + SpyReport::header(kDefences) + report.row(m);
    }
    case 24108: {
        const int n = report.count();
        std::string text = "\n" + SpyReport::header(kDefences) + report.row(n);
        const int m = report.count();
        text += SpyReport::label("类型") + " " + SpyReport::header(kArms);
        // The values come row by row: with two arms, both levels, then both counts, then both
        // attacks, then both defences. The count is cut to all values left, not to a quarter of
        // them, so each row also stops when the data ends.
        for (const char* key : {"等级", "数量", "攻击", "防御"}) {
            text += SpyReport::label(key);
            for (int i = 0; i < m && report.more(); ++i)
                text += " " + report.value();
            text += "\n";
        }
        // Two single values close the data, each on its own line; the label is written even when
        // its value is absent.
        for (const char* key : {"驻扎盟军数", "城墙等级"}) {
            text += SpyReport::label(key) + " ";
            if (report.more()) text += report.value();
            text += "\n";
        }
        // The report holds server text, so it is passed as an argument and not as the format
        // itself.
        engine::log("%s", text.c_str());
        return text;
    }
    default:
        return "";
    }
}

} // namespace

bool CCPlayerMailManager::FormatBattleSpyMessage(CMail* mail, bool final) {
    if (!formattable(mail, 206)) return false;
    Formatting f = startFormatting(*this, mail);
    f.fillTitle([&](std::size_t i, const std::string& argument) {
        if (i == 0) return playerName(argument);
        if (i == 1) return goodsName(argument);
        return argument;
    });
    const std::vector<std::string>& args = f.contentArgs;
    if (!args.empty()) {
        f.content.put(playerName(args[0]));
        f.content.put(args.size() > 1 ? goodsName(args[1]) : std::string());
        // The item id decides how the remaining arguments are read; without one, 0 selects no
        // report.
        f.content.put(spyReportText(args.size() > 1 ? StringToInteger(args[1]) : 0, args));
    }
    f.write(final);
    return true;
}

std::string CCPlayerMailManager::PaddingToLength(const std::string& text, int width) {
    // Length is counted in bytes, so a Chinese character in UTF-8 counts as three. The cap keeps
    // the conversion to int in range.
    const int n = static_cast<int>(std::min<std::size_t>(text.size(), 1 << 20));
    if (width <= n) return text;
    int pad = width - n;
    // Width 15, used for report values, scales the byte length instead of subtracting it: 3 bytes
    // give 15 - 3.04, so 11 blanks, and 6 bytes give 15 - 10.99, so 4. Other widths subtract
    // plainly, so 6 bytes at width 14 get 8.
    if (width == 15) {
        const double k = n > 4 ? 1.8 + 0.0052 * n : n == 4 ? 1.8 + 0.004 * n : 1.0 + 0.0066 * (n - 1);
        pad = IntegerPart(15 - n * k);
        // From 9 to 14 bytes the scaled length passes 15. A negative number turned into a size
        // would ask for an enormous string, so the plain difference is used: 9 bytes get 6 blanks.
        if (pad < 0) pad = 15 - n;
    }
    return text + std::string(static_cast<std::size_t>(pad), ' ');
}

std::string CCPlayerMailManager::PaddingToLength(const char* text, int width) {
    // Building a std::string from a null pointer is undefined, so null becomes an empty text
    // first.
    return PaddingToLength(std::string(text ? text : ""), width);
}

// ---- report views ----

namespace {

// Reads a summary's items in order; past the last item numbers read 0 and texts "".
class SummaryCursor {
public:
    // Holds a reference, so the split summary must stay alive while the cursor is used.
    explicit SummaryCursor(const std::vector<std::string>& items) : m_items(items) {}
    int number() { return m_next < m_items.size() ? StringToInteger(m_items[m_next++]) : 0; }
    std::string text() { return m_next < m_items.size() ? m_items[m_next++] : std::string(); }
    std::size_t left() const { return m_items.size() - m_next; }
    // A count of entries of `width` items each: not below 0, not above the entries the items left can start,
    // nor above `widest` (what the count's field carries).
    int count(int widest, std::size_t width = 1) {
        // Read before left() is called, so that the count itself is not among the items it may
        // claim. With 7 items left and 3 to an entry, 50 becomes 3 and -4 becomes 0.
        const int n = number();
        const std::size_t room = (left() + width - 1) / width;
        return std::clamp(n, 0, static_cast<int>(std::min<std::size_t>(room, static_cast<std::size_t>(widest))));
    }

private:
    const std::vector<std::string>& m_items;
    std::size_t m_next = 0;
};

void writeArmyEntries(SummaryCursor& items, int n, CommandMessage& out) {
    for (int i = 0; i < n; ++i) {
        // Each read moves the cursor, so the separate statements fix the order; items past the end
        // are written as 0, which keeps the entry's size.
        out.WriteUByte(static_cast<unsigned char>(items.number()));
        out.WriteInt(items.number());
        out.WriteInt(items.number());
    }
}

void deleteAll(std::vector<CBattleResult*>& records) {
    for (CBattleResult* record : records)
        delete record;
    records.clear();
}

// The battle statistics report shown under tag 18, or a new one added at z-order 8.
BattleStatisticsLayer* battleReport() {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    if (auto* open = dynamic_cast<BattleStatisticsLayer*>(screens->GetUILayerByTag(kTagBattleStatisticsLayer)))
        return open;
    BattleStatisticsLayer* report = BattleStatisticsLayer::create();
    screens->AddLayerToCurScene(report, 8, kTagBattleStatisticsLayer);
    return report;
}

} // namespace

// An empty list covers an unknown id, a record that is not a message and a wrong type; the callers
// then open nothing.
std::vector<std::string> CCPlayerMailManager::summaryOf(int id, int type, int other) const {
    const CMail* message = GetMessage(id);
    if (!message || message->m_mailType != MailType_Message) return {};
    if (message->m_messageType != type && message->m_messageType != other) return {};
    return SplitString(message->m_argumentSummary, ',');
}

// Turns the flat summary back into a command body, so that stored reports go through the readers
// used on network messages. The order and width of each write must match the reads in
// ShowBattleStatisticsView.
void CCPlayerMailManager::RebuildBattleReport(const std::vector<std::string>& summary, CommandMessage& out) {
    constexpr int kByte = 255;
    SummaryCursor items(summary);
    // Not written to the body; it only selects which of the two defender layouts follows.
    const int detail = items.number();
    out.WriteInt(items.number());          // battle id
    out.WriteString(items.text().c_str()); // battle key
    out.WriteInt(items.number());          // attacker
    out.WriteUByte(static_cast<unsigned char>(items.number()));
    writeArmyEntries(items, items.count(INT_MAX, 3), out); // the reader takes five: no count is written
    out.WriteInt(items.number());                          // defender
    out.WriteUByte(static_cast<unsigned char>(items.number()));
    if (detail != 0) {
        // Cut to what one byte holds, so the count written equals the entries behind it. Uncut,
        // 300 would be written as 44 with 300 entries following, and every later read would be
        // shifted.
        const int armies = items.count(kByte, 3);
        out.WriteUByte(static_cast<unsigned char>(armies));
        writeArmyEntries(items, armies, out);
        const int walls = items.count(kByte, 2);
        out.WriteUByte(static_cast<unsigned char>(walls));
        for (int i = 0; i < walls; ++i) {
            out.WriteInt(items.number());
            out.WriteInt(items.number());
        }
    } else {
        out.WriteUByte(static_cast<unsigned char>(items.number()));
        out.WriteUByte(static_cast<unsigned char>(items.number()));
    }
    out.WriteInt(items.number()); // the defender's lost city experience
    out.WriteInt(items.number()); // wall durability at start
    out.WriteInt(items.number()); // and now
    // This count is used again below as the number of army entries for each dispatched army.
    const int resources = items.count(kByte);
    out.WriteUByte(static_cast<unsigned char>(resources));
    for (int i = 0; i < resources; ++i)
        out.WriteInt(items.number());
    out.WriteInt(items.number()); // award experience
    out.WriteInt(items.number()); // won money
    const int goods = items.count(kByte, 3);
    out.WriteUByte(static_cast<unsigned char>(goods));
    for (int i = 0; i < goods; ++i) {
        out.WriteUByte(static_cast<unsigned char>(items.number()));
        out.WriteInt(items.number());
        out.WriteShort(static_cast<short>(items.number()));
    }
    // Each dispatched army: its player and as many entries as the resource count gave.
    const int dispatched = items.count(SHRT_MAX, 1 + 3 * static_cast<std::size_t>(resources));
    // With a resource count of 5 one army takes 1 + 15 = 16 items. The cap is the largest value
    // the signed short can carry.
    out.WriteShort(static_cast<short>(dispatched));
    for (int i = 0; i < dispatched; ++i) {
        out.WriteInt(items.number());
        writeArmyEntries(items, resources, out);
    }
    out.WriteInt(items.number()); // rating
}

void CCPlayerMailManager::ShowBattleStatisticsView(int id) {
    const std::vector<std::string> items = summaryOf(id, 202, 203);
    if (items.empty()) return;
    CommandMessage body(4110);
    body.PutAction(20);
    RebuildBattleReport(items, body);
    // The body was only written so far; reading has to begin at its first byte.
    body.SeekRPos(0);

    GeneralNetModule* reader = GeneralNetModule::GetsharedInstance();
    // Battle id and key are read only to reach the attacker's part.
    body.ReadInt();
    body.ReadString();
    CBattleResult* attacker = reader->AttackPlayer(&body);
    CBattleResult* defender = reader->BeAttackedPlayer(&body);
    const int lostCityExp = body.ReadInt();
    const int wallAtStart = body.ReadInt();
    const int wallNow = body.ReadInt();
    int resources[CBattleResult::kEntries] = {};
    const int r = body.ReadUByte();
    for (int i = 0; i < r; ++i) {
        // Every amount is read, even beyond the array, because skipping one would shift the fields
        // behind it; only those that fit are kept.
        const int amount = body.ReadInt();
        if (i < CBattleResult::kEntries) resources[i] = amount;
    }
    const int awardExp = body.ReadInt();
    const int wonMoney = body.ReadInt();
    // A flag other than 0 means this side lost, so the goods go to the defender when the
    // attacker's flag is set.
    CBattleResult* winner = attacker->GetResultFlag() != 0 ? defender : attacker;
    const int goods = body.ReadUByte();
    for (int i = 0; i < goods; ++i) {
        const int kind = body.ReadUByte();
        const int goodsId = body.ReadInt();
        const int count = body.ReadShort();
        winner->SetWinGoodID(kind, goodsId, count);
    }
    attacker->SetResourceValue(resources);
    defender->SetResourceValue(resources);
    defender->SetWallDurability(wallAtStart, wallNow);
    std::vector<CBattleResult*> allies = reader->HandleDispatch(&body);
    for (CBattleResult* ally : allies)
        ally->SetResultFlag(defender->GetResultFlag());
    attacker->SetRating(body.ReadInt());

    const int own = GeneralDataManage::GetIntance()->GetPlayID();
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // From here each branch must either hand the records to a view or delete them.
    if (attacker->GetPlayerID() == own) {
        // Experience and money are set only for a won attack; after a lost one the records keep
        // the awards they had.
        if (attacker->GetResultFlag() == 0) {
            attacker->SetResAward(awardExp, 0, wonMoney);
            defender->SetResAward(0, lostCityExp, 0);
        }
        LocalDataManage* config = LocalDataManage::GetIntance();
        // A defender id found in the army configuration is a monster, which has a report view of
        // its own.
        if (config && config->GetArmyDataFromID(defender->GetPlayerID())) {
            deleteAll(allies); // the monster report shows no allies
            // With a monster report already open no second one is added, and as no view takes the
            // two records they are deleted here.
            if (screens->GetUILayerByTag(kTagMonsterBattleView)) {
                delete attacker;
                delete defender;
                return;
            }
            MonsterBattleView* view = MonsterBattleView::create();
            view->initData(attacker, defender);
            screens->AddLayerToCurScene(view, 8, kTagMonsterBattleView);
            return;
        }
        battleReport()->BattleInfoSelfTargetInfoDispatchList(attacker, defender, allies);
        return;
    }
    if (defender->GetPlayerID() == own) {
        if (defender->GetResultFlag() != 0) defender->SetResAward(0, lostCityExp, 0);
        // The own side goes first in either case, so attacker and defender change places here.
        battleReport()->BattleInfoSelfTargetInfoDispatchList(defender, attacker, allies);
        return;
    }
    // The player was on neither side: nothing is shown, and all records read above are freed.
    delete attacker;
    delete defender;
    deleteAll(allies);
}

void CCPlayerMailManager::ShowBattleHelpBackStatisticsView(int id) {
    const std::vector<std::string> items = summaryOf(id, 204);
    if (items.empty()) return;
    SummaryCursor cursor(items);
    int levels[PlayerArmyInfo::kClasses] = {};
    int counts[PlayerArmyInfo::kClasses] = {};
    // All levels come first, then all counts. A short summary leaves the rest at 0.
    for (int& level : levels)
        level = cursor.number();
    for (int& count : counts)
        count = cursor.number();
    PlayerArmyInfo army;
    army.SetArmyLevel(levels);
    army.SetArmyCount(counts);
    SingleAlliesInfoView* view = SingleAlliesInfoView::create();
    // The view gets the address of a local object, which is gone once this method returns.
    view->SetArmyInfo(&army);
    GeneralLayerManager::getInstance()->AddLayerToCurScene(view, 2, -1);
}

void CCPlayerMailManager::ShowRuinRecordView(int id) {
    const CMail* message = GetMessage(id);
    if (!message || message->m_mailType != MailType_Message) return;
    if (message->m_messageType != 500 && message->m_messageType != 501) return;
    // Comes before the view is created, since the view is built from the battle result
    // RuinDataManage holds at that moment. The summary goes over whole and is not split here.
    RuinNetModule::GetSharedInstance()->SetBattleReuslt(message->m_argumentSummary);
    RuinBattleView* view =
        RuinBattleView::createWithRuinBattleResult(RuinDataManage::GetSharedInstatnce()->GetRuinBattleResult());
    GeneralLayerManager::getInstance()->AddLayerToCurScene(view, 10, -1);
}

void CCPlayerMailManager::ShowTeamFightBattleResultView(int id) {
    const std::vector<std::string> items = summaryOf(id, 210);
    if (items.empty()) return;
    SummaryCursor cursor(items);
    const auto side = static_cast<_TeamCate>(cursor.number());
    const auto result = static_cast<_WinCate>(cursor.number());
    const int p = cursor.count(INT_MAX, 2);
    std::vector<TSingleData<int>> rewards;
    for (int i = 0; i < p; ++i) {
        // Read into a variable first, because the order in which function arguments are evaluated
        // is not fixed and id and amount could change places.
        const int goodsId = cursor.number();
        rewards.emplace_back(goodsId, cursor.number());
    }
    // Two names, two powers, two results and 5 rows of 3 numbers for each of two sides: 6 + 30 =
    // 36.
    constexpr std::size_t kBattleItems = 36;
    const int m = cursor.count(INT_MAX, kBattleItems);
    // Items counted from 0: the first battle starts right after the battle count.
    const std::size_t first = 4 + 2 * static_cast<std::size_t>(p);
    // Reads by position, as the values of both sides alternate within a battle. With two rewards
    // the battles start at 8: three leading items, four for the rewards and the battle count at 7.
    auto number = [&](std::size_t at) { return at < items.size() ? StringToInteger(items[at]) : 0; };
    std::vector<std::vector<std::string>> names(2);
    std::vector<std::vector<int>> powers(2), numbers(2);
    std::vector<std::vector<_WinCate>> results(2);
    for (std::size_t s = 0; s < 2; ++s) {
        // The last battle may be incomplete, as the count allows a started entry; its absent items
        // become 0 or an empty name, so all lists keep matching lengths.
        for (int j = 0; j < m; ++j) {
            const std::size_t base = first + kBattleItems * static_cast<std::size_t>(j);
            names[s].push_back(base + s < items.size() ? items[base + s] : std::string());
            powers[s].push_back(number(base + 2 + s));
            results[s].push_back(static_cast<_WinCate>(number(base + 4 + s)));
            // Each row holds six numbers, three for side 0 and then three for side 1. Side 1 in
            // row 2 starts at base + 6 + 3 + 12 = base + 21, and the last number lies at base +
            // 35.
            for (std::size_t k = 0; k < 5; ++k)
                for (std::size_t n = 0; n < 3; ++n)
                    numbers[s].push_back(number(base + 6 + 3 * s + 6 * k + n));
        }
    }
    TeamFightBattleResultLayer* view = TeamFightBattleResultLayer::create();
    view->initView(side, result, rewards, names, powers, results, numbers);
    GeneralLayerManager::getInstance()->AddLayerToCurScene(view, 10, -1);
}
