// The player's mailbox (the hub's GetPlayerMailManagerPointer): the loaded player mails and system messages by
// ascending id, the server's totals of both lists, the unread count shown on the main screen's mail badge, and
// the players whose profiles the message texts still need. It owns every record it holds; a record fed with an
// id already held is freed at once. Requests go out through MailNetModule.
//
// System messages are formatted in two passes: the first when a page is fed (missing player names are noted, the
// report data kept in m_argumentSummary), the final one once the missing profiles have arrived (the readable
// texts are written and the record marked formatted). Each message type may have a formatter in a table of 1024
// slots; other types fill the type's "Title" and "Content" templates of "MailMessage.plist" in order. Each
// argument takes the next "%s", searched behind the argument put before (an argument holding "%s" keeps it);
// once none is left the rest are dropped.
//
// Four report views read a system message's m_argumentSummary back and open another subsystem's report screen;
// they change no game state of the player. Every count a summary holds is cut to the items left after it (and to
// what its field can carry), so a hostile count cannot loop or allocate without bound; below that cut missing
// items read as 0 (texts as empty). Rendering thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Friend/CMail.h"

class CommandMessage;
namespace engine {
class Dictionary;
}

class CCPlayerMailManager {
public:
    CCPlayerMailManager();
    ~CCPlayerMailManager();
    CCPlayerMailManager(const CCPlayerMailManager&) = delete;
    CCPlayerMailManager& operator=(const CCPlayerMailManager&) = delete;

    // --- loading ---
    // Ask for the totals (player mail / system messages).
    bool InitMailData();
    bool InitMessageData();
    // Ask for the newest ten records of the list.
    bool InitGetMail();
    bool InitGetMessage();
    // Take the records of a received page (null entries skipped); false for an empty page.
    bool FeedMail(std::vector<CMail*>& mails);
    bool FeedMessage(std::vector<CMail*>& messages);
    bool ReFormatMessageList(bool final);
    // After a message page: request the missing profiles, or finish the final pass and tell the mail window.
    bool MessageLoadBack();
    void PlayerInfoQueueInitComplete(std::vector<int> ids);

    // --- reading ---
    CMail* GetMail(int id) const;
    CMail* GetMessage(int id) const;
    bool IsMailValidate(CMail* mail) const { return mail != nullptr; }
    // One page, newest first: skips `start` records and appends up to `count`; a page the store lacks while the
    // server holds it is requested (ten records) and false is returned.
    bool GetAllMail(int start, int count, std::vector<CMail*>& out);
    bool GetAllMessage(int start, int count, std::vector<CMail*>& out);
    // The place of a record in the list of its kind as the pages show it, 0 the newest: the number of records held
    // with a higher id. For an id not held, the place of the first record after it.
    int PlaceOf(MailType kind, int id) const;
    // The records of the kind held.
    int HeldCount(MailType kind) const;
    int GetMailSize() const { return m_mailSize; }
    int GetMessageSize() const { return m_messageSize; }
    int GetNewMailSize() const { return m_newMailSize; }
    bool SafeGetMessageTitle(int type, std::string& out) const;
    bool SafeGetMessageContent(int type, std::string& out) const;

    // --- changing ---
    bool DelMail(int id, bool notify);
    bool DelMessage(int id, bool notify);
    bool DelRangeMail(const std::vector<int>& ids);
    bool DelRangeMessage(const std::vector<int>& ids);
    bool DelAllMail(MailType kind);
    bool MakeMailAsRead(int id);
    bool MakeMessageAsRead(int id);
    // Marks a system message's attachment claimed, asks the server and grants the prize at once.
    bool MakeAttachmentClaimed(int id);
    // Answers the friend request a system message carries.
    bool ValidateFriend(int id, bool accept);
    // Frees every record; the counters and the missing-profile list stay.
    void ClearData();
    bool SetMailSize(int n);
    bool SetMessageSize(int n);
    // Never below 0; updates the main screen's badge when it is shown.
    bool SetNewMailSize(int n);

    // --- players whose profiles the texts need ---
    bool AddToPlayerInfoList(int id);
    bool RemoveFromPlayerInfoList(int id);
    // Those of the list the profile cache still lacks, in list order.
    std::vector<int> GetPlayerInfoList() const;

    // --- formatting ---
    void InitFormatMessageFunc();
    bool FormatMessage(CMail* mail, bool final);
    bool FormatAttachmentMessage(CMail* mail, bool final);
    bool FormatAddFriendMessage(CMail* mail, bool final);
    bool FormatNewbieMessage(CMail* mail, bool final);
    bool FormatGroupBuyMessage(CMail* mail, bool final);
    bool FormatAttackWarningMessage(CMail* mail, bool final);
    bool FormatBeginingAttackMessage(CMail* mail, bool final);
    bool FormatBattleStatisticsMessage(CMail* mail, bool final);
    bool FormatHelpBackMessage(CMail* mail, bool final);
    bool FormatExileMessage(CMail* mail, bool final);
    bool FormatBattleSpyMessage(CMail* mail, bool final);
    bool FormatBattleSpyNotifyMessage(CMail* mail, bool final);
    bool FormatArenaBattleMessage(CMail* mail, bool final);
    bool FormatTeamFightBattleResultMessage(CMail* mail, bool final);
    bool FormatMonarchDoneMessage(CMail* mail, bool final);
    bool FormatRuinRecordMessage(CMail* mail, bool final);
    bool FormatRuinDefenseSuccess(CMail* mail, bool final);

    // --- report views (nothing for a missing message, another type or an empty summary) ---
    // Types 202 and 203: the battle statistics report (tag 18) or, for a monster defender, the monster report
    // (tag 19), from the battle report body the summary stands for.
    void ShowBattleStatisticsView(int id);
    // Type 204: the allied army popup with the five arms levels and counts.
    void ShowBattleHelpBackStatisticsView(int id);
    // Types 500 and 501: the ruin battle report from the ruin battle text.
    void ShowRuinRecordView(int id);
    // Type 210: the team-fight report.
    void ShowTeamFightBattleResultView(int id);
    // Writes the battle report body (4110/20) of a battle summary's items into `out`.
    static void RebuildBattleReport(const std::vector<std::string>& items, CommandMessage& out);

    // The text followed by spaces up to the width (width 15 by its own length rule).
    static std::string PaddingToLength(const std::string& text, int width);
    static std::string PaddingToLength(const char* text, int width);

    static constexpr int kFormatterSlots = 1024;

private:
    using FormatFunc = bool (CCPlayerMailManager::*)(CMail*, bool);
    using MailMap = std::map<int, CMail*>;

    bool feed(MailMap& list, std::vector<CMail*>& records, bool format);
    bool page(const MailMap& list, int total, bool messages, int start, int count, std::vector<CMail*>& out);
    bool erase(MailMap& list, int& total, int id, bool notify);
    bool eraseRange(MailMap& list, int& total, const std::vector<int>& ids);
    bool markRead(MailMap& list, int id);
    // A system message of one of the types that the final pass has not formatted yet.
    static bool formattable(const CMail* mail, int type, int other = -1);
    // The cached name of the player, dropping him from the missing list; else the id as given, noting him.
    std::string playerName(const std::string& idText);
    std::string templateText(int type, const char* field) const;
    // The summary's items of a system message of one of the types; empty when there is none.
    std::vector<std::string> summaryOf(int id, int type, int other = -1) const;
    void lowerNewMail();
    static void freeAll(MailMap& list);
    void tellMailWindowMessagesLoaded() const;

    FormatFunc m_formatMessageFunc[kFormatterSlots] = {};
    int m_newMailSize = 0;
    int m_mailSize = 0;
    int m_messageSize = 0;
    MailMap m_mailMap;
    MailMap m_messageMap;
    engine::Dictionary* m_mailMessageDic = nullptr; // retained copy
    std::vector<int> m_playerInfoList;
};
