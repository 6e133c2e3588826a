// The system-message formatters: raw argument lists in, readable title and content, report summary and missing
// profiles out, after the first and after the final pass; the scout report's table and its padding.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tests/GameFramework/GameClass/Modules/Friend/MailFixture.h"

namespace {

using mail_testing::MailTest;

class MailFormatting : public MailTest {
protected:
    // Title and content start out as comma-separated arguments, not as text. Formatting replaces
    // them in place, so each case needs a fresh mail.
    std::unique_ptr<CMail> message(int type, const std::string& title, const std::string& content) {
        std::unique_ptr<CMail> mail(new CMail());
        mail->m_mailId = 1;
        mail->m_mailType = MailType_Message;
        mail->m_messageType = type;
        mail->m_title = title;
        mail->m_content = content;
        return mail;
    }
    // The missing-profile list, emptied for the next case.
    std::vector<int> takeMissing() {
        // A copy, because removing ids changes the store's own list while the loop runs.
        const std::vector<int> missing = store->GetPlayerInfoList();
        for (int id : missing)
            store->RemoveFromPlayerInfoList(id);
        return missing;
    }
};

TEST_F(MailFormatting, EveryTypeFillsItsTemplatesOnTheFinalPass) {
    profile(600, "Foe");
    profile(123457, "Baron");
    // A name full of percent signs. It must come out letter for letter, which shows that names are
    // inserted as plain text and not read as a format.
    profile(123458, "%s%n%x");
    struct Case {
        int type;
        const char* title;
        const char* content;
        const char* finalTitle;
        const char* finalContent;
        const char* summary;
        std::vector<int> missing;
        // True for types 500, 501 and 502, whose title and content are already filled by the first
        // pass. m_formatted stays false until the final pass even then.
        bool writtenAtOnce;
    };
    // The result number does not mean the same in each type: 0 gives 胜利 in 202, 208 and 500 but 失败
    // in 203, 204 and 210, and in 130 it gives 成功. In the 202 case the last two arguments are the
    // monster and the result, and the eight before them become the summary. A player without a
    // profile, such as 700, is shown by his id and listed as missing. Type 5000 has no template,
    // so both texts end up empty, yet formatting still succeeds.
    const std::vector<Case> cases = {
        {202, "14001,0", "1,2,3,4,5,6,7,8,14001,0", "Attack Wolf 胜利", "Wolf:胜利", "1,2,3,4,5,6,7,8", {}, false},
        {203, "600,0", "600,0", "Defend Foe 失败", "Foe:失败", "", {}, false},
        {203, "700,1", "9,700,1", "Defend 700 胜利", "700:胜利", "9", {700}, false},
        {200, "x", "600,9", "Warn x", "600(9) in %s", "", {}, false},
        {200, "x", "600", "Warn x", "Foe(600) in 15", "", {}, false},
        {130, "20001,1", "20001,1,7", "Buy Scroll 失败", "Scroll|失败|7", "", {}, false},
        {130, "20001,0", "20001", "Buy Scroll 成功", "%s|%s|%s", "", {}, false},
        {100, "55555", "1", "Got 55555", "Prize ", "", {}, false},
        {100, "20001", "1", "Got Scroll", "Prize Scroll", "", {}, false},
        {100, "20001", "1,2", "Got 20001", "Prize 1", "", {}, false},
        {101, "600", "600", "Friend Foe", "Foe asks", "", {}, false},
        {102, "x", "a,b,c,d", "Hi Me", "Dear Me b c", "", {}, false},
        {204, "600,1", "600,1,1,5,6", "Help Foe 胜利", "Foe|胜利|您的部队剩余请点击查看详情", "5,6", {}, false},
        {204, "600,0", "600,0,0", "Help Foe 失败", "Foe|失败|您的部队没有剩余", "", {}, false},
        {205, "600", "600,2,3,4,5", "Exile Foe", "Foe|2|3", "4,5", {}, false},
        {207, "600", "600,24105", "Seen Foe", "Foe used Eye", "", {}, false},
        {208, "600,0", "600,0,30,200,7", "Arena Foe 胜利", "Foe 胜利,您获得了荣誉+30,经验+200[]", "", {}, false},
        {209, "600,1", "600,1,30,200,7", "Guard Foe 胜利", "Foe 胜利|30|200", "", {}, false},
        {210, "50001,1", "50001,0,8,9", "Team 3V3 胜利", "3V3 失败 8", "8,9, ", {}, false},
        {400, "7", "1", "Quest Conquer", "Done Conquer", "", {}, false},
        {400, "8", "1", "Quest ", "Done ", "", {}, false},
        {500, "3", "0,4,0", "Ruin Old fort", "Old fort守卫者 at Old fort: 胜利", "0,4,0", {}, true},
        {500, "3", "0,123456,1", "Ruin Old fort", "123456 at Old fort: 失败", "0,123456,1", {123456}, true},
        {500, "3", "0,123457", "Ruin Old fort", "Baron at Old fort: 胜利", "0,123457", {}, true},
        {501, "3", "0,4,1", "Ruin Old fort", "Old fort at Old fort守卫者: 失败", "0,4,1", {}, true},
        {502, "1", "3,9", "Held", "Old fort gave Crown", "", {}, true},
        {999, "a", "b,c,d", "T a", "C b c", "", {}, false},
        {999, "a", "b", "T a", "C b %s", "", {}, false},
        // An argument holding "%s" keeps it: the next argument takes the template's next "%s".
        {999, "a", "x%s,y", "T a", "C x%s y", "", {}, false},
        {999, "a%s", "%s%n%x,%%", "T a%s", "C %s%n%x %%", "", {}, false},
        {500, "3", "0,123458,0", "Ruin Old fort", "%s%n%x at Old fort: 胜利", "0,123458,0", {}, true},
        {5000, "a", "b", "", "", "", {}, false},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.type) + " " + c.content;
        std::unique_ptr<CMail> mail = message(c.type, c.title, c.content);
        // The first pass collects the summary and the missing profiles; apart from the types
        // written at once, it leaves the raw arguments for the final pass to read.
        ASSERT_TRUE(store->FormatMessage(mail.get(), false)) << what;
        EXPECT_EQ(mail->m_title, c.writtenAtOnce ? c.finalTitle : c.title) << what;
        EXPECT_EQ(mail->m_content, c.writtenAtOnce ? c.finalContent : c.content) << what;
        EXPECT_EQ(mail->m_argumentSummary, c.summary) << what;
        EXPECT_FALSE(mail->m_formatted) << what;
        EXPECT_EQ(takeMissing(), c.missing) << what;
        ASSERT_TRUE(store->FormatMessage(mail.get(), true)) << what;
        EXPECT_EQ(mail->m_title, c.finalTitle) << what;
        EXPECT_EQ(mail->m_content, c.finalContent) << what;
        EXPECT_EQ(mail->m_argumentSummary, c.summary) << what;
        EXPECT_TRUE(mail->m_formatted) << what;
        // Empties what the final pass may have listed, so the next case's missing ids are its own.
        takeMissing();
        // A formatted message stays as it is.
        ASSERT_TRUE(store->FormatMessage(mail.get(), true)) << what;
        EXPECT_EQ(mail->m_content, c.finalContent) << what;
    }
    EXPECT_FALSE(store->FormatMessage(nullptr, true));
}

// The second title argument decides, already on the first pass: 0 is a purchase that went through
// and leaves the attachment unclaimed, 2 is a failure and marks it claimed.
TEST_F(MailFormatting, AGroupBuyFailureMarksTheAttachmentClaimed) {
    std::unique_ptr<CMail> failed = message(130, "20001,2", "");
    store->FormatMessage(failed.get(), false);
    EXPECT_EQ(failed->m_attachmentClaimed, 1);
    std::unique_ptr<CMail> bought = message(130, "20001,0", "");
    store->FormatMessage(bought.get(), false);
    EXPECT_EQ(bought->m_attachmentClaimed, 0);
}

TEST_F(MailFormatting, TheMarchWarningWaitsForBothProfiles) {
    std::unique_ptr<CMail> mail = message(201, "x", "600");
    store->FormatMessage(mail.get(), false);
    EXPECT_EQ(takeMissing(), std::vector<int>{600});
    // takeMissing() has just emptied the list, so the id is put back to have the final pass run
    // while the profile is still awaited. The id then takes the place of the name.
    store->AddToPlayerInfoList(600);
    store->FormatMessage(mail.get(), true);
    EXPECT_EQ(mail->m_content, "600(600) in 15 min");

    // Own position (10, 10), the attacker at (13, 14): 5 cells, 900 march seconds, 15 minutes; at (10, 30) 60.
    profile(600, "Foe", 10, 30);
    // A new mail is needed, because the first one is already formatted and would stay as it is.
    std::unique_ptr<CMail> again = message(201, "x", "600");
    store->FormatMessage(again.get(), false);
    EXPECT_TRUE(store->GetPlayerInfoList().empty()) << "the arrived profile leaves the list";
    store->FormatMessage(again.get(), true);
    // From (10, 10) to (10, 30) is 20 cells; at 180 seconds a cell that makes 3600 seconds, or 60
    // minutes.
    EXPECT_EQ(again->m_content, "Foe(600) in 60 min");
}

TEST_F(MailFormatting, PaddingFollowsTheLengthRuleAtWidthFifteen) {
    // Spaces added for texts of 0 to 15 letters. The row is written out because it is no plain
    // subtraction: 1 letter gets 14 and fills the width, 4 letters get only 7, 8 get none, and
    // from 9 letters on the width is filled again (15 - 9 = 6).
    const int spaces[] = {15, 14, 12, 11, 7, 5, 4, 2, 0, 6, 5, 4, 3, 2, 1, 0};
    for (int n = 0; n <= 15; ++n) {
        const std::string text(static_cast<std::size_t>(n), 'x');
        EXPECT_EQ(CCPlayerMailManager::PaddingToLength(text, 15), text + std::string(spaces[n], ' ')) << n;
    }
    const std::string twenty(20, 'x');
    EXPECT_EQ(CCPlayerMailManager::PaddingToLength(twenty, 15), twenty);
    // The length is counted in bytes: the two characters take 6 in UTF-8, and 14 - 6 leaves 8
    // spaces.
    EXPECT_EQ(CCPlayerMailManager::PaddingToLength("类型", 14), std::string("类型") + std::string(8, ' '));
    // A null text counts as empty and gives the full width in spaces.
    EXPECT_EQ(CCPlayerMailManager::PaddingToLength(static_cast<const char*>(nullptr), 3), "   ");
}

// Labels are padded to 14 and numbers to 15, so the two helpers must not be swapped.
std::string label(const char* text) {
    return CCPlayerMailManager::PaddingToLength(text, 14);
}
// Puts one space between the padded names and ends the line itself, while values() leaves the line
// break to its caller.
std::string header(std::initializer_list<const char*> names) {
    std::string out;
    for (const char* name : names)
        out += (out.empty() ? "" : " ") + label(name);
    return out + "\n";
}
std::string arms() {
    return header({"步兵", "弓兵", "骑兵", "战车", "器械"});
}
std::string defences() {
    return header({"陷阱", "滚木", "拒马", "礌石", "弩箭"});
}
std::string values(std::initializer_list<const char*> list, const char* between = " ") {
    std::string out;
    for (const char* v : list)
        out += (out.empty() ? "" : between) + CCPlayerMailManager::PaddingToLength(v, 15);
    return out;
}

TEST_F(MailFormatting, ScoutReportsTurnTheirNumbersIntoATable) {
    profile(600, "Foe");
    // Built from the arguments after the item in the 24108 case: 0 defence values, then 5 arms,
    // then four rows of five numbers (1 to 20) for level, quantity, attack and defence, then 4
    // allied troops and wall level 9. With no defence values, the line below their header is
    // simply missing.
    const std::string table108 =
        "\n" + defences() + label("类型") + " " + arms() + label("等级") + " " + values({"1", "2", "3", "4", "5"}) +
        "\n" + label("数量") + " " + values({"6", "7", "8", "9", "10"}) + "\n" + label("攻击") + " " +
        values({"11", "12", "13", "14", "15"}) + "\n" + label("防御") + " " + values({"16", "17", "18", "19", "20"}) +
        "\n" + label("驻扎盟军数") + " " + values({"4"}) + "\n" + label("城墙等级") + " " + values({"9"}) + "\n";
    struct Case {
        const char* content;
        std::string report;
        const char* item;
    };
    // The item decides how the numbers are read. For 24105 one number picks a sentence, and 9
    // matches none. For 24106 a count comes before the values. For 24107 there are two such
    // groups: "1,7,2,8,9" is one arms value, 7, and two defence values, 8 and 9. The spaces of the
    // first 24106 case are written by hand and follow the width-15 row above: "100" gets 11, "20"
    // gets 12.
    const std::vector<Case> cases = {
        {"600,24105,3", "敌方有大批军队驻扎", "Eye"},
        {"600,24105,-1", "敌方没有军队驻扎", "Eye"},
        {"600,24105,9", "", "Eye"},
        {"600,24106,5,100,20,3,0,12345",
         "\n" + arms() + "100" + std::string(11, ' ') + " 20" + std::string(12, ' ') + " 3" + std::string(14, ' ') +
             " 0" + std::string(14, ' ') + " 12345" + std::string(5, ' ') + "\n",
         "Glass"},
        {"600,24107,0,0", "\n" + arms() + defences(), "Owl"},
        {"600,24107,1,7,2,8,9", "\n" + arms() + values({"7"}) + "\n" + defences() + values({"8", "9"}) + "\n", "Owl"},
        {"600,24108,0,5,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,4,9", table108, "Hawk"},
        {"600,11111,1", "", ""},
        // Hostile counts are cut to the values the message carries.
        {"600,24106,99999,1,2", "\n" + arms() + values({"1", "2"}) + "\n", "Glass"},
        {"600,24108,0,1000000,1,2",
         "\n" + defences() + label("类型") + " " + arms() + label("等级") + " " + values({"1", "2"}) + "\n" +
             label("数量") + "\n" + label("攻击") + "\n" + label("防御") + "\n" + label("驻扎盟军数") + " \n" +
             label("城墙等级") + " \n",
         "Hawk"},
    };
    for (const Case& c : cases) {
        log->clear();
        // The title keeps the same arguments in all cases, so it names "Glass" even where the
        // content names another item: each text is filled from its own list.
        std::unique_ptr<CMail> mail = message(206, "600,24106", c.content);
        store->FormatMessage(mail.get(), false);
        EXPECT_EQ(mail->m_content, c.content) << c.content;
        store->FormatMessage(mail.get(), true);
        EXPECT_EQ(mail->m_title, "Spy Foe Glass") << c.content;
        EXPECT_EQ(mail->m_content, std::string("Foe|") + c.item + "|" + c.report) << c.content;
        // True only for content that starts with this prefix, which is the full table. That report
        // must also appear in the log.
        if (std::string(c.content).rfind("600,24108,0,5,", 0) == 0) {
            EXPECT_TRUE(log->hasLine(c.report)) << log->dump();
        }
    }
}

// The profile arrives between the two passes, and the final pass looks the name up again instead
// of keeping the id from the first one.
TEST_F(MailFormatting, AnUnknownScoutedPlayerStaysAnIdUntilTheProfileArrives) {
    std::unique_ptr<CMail> mail = message(206, "800,24105", "800,24105,0");
    store->FormatMessage(mail.get(), false);
    EXPECT_EQ(takeMissing(), std::vector<int>{800});
    profile(800, "Scouted");
    store->FormatMessage(mail.get(), true);
    EXPECT_EQ(mail->m_title, "Spy Scouted Eye");
    EXPECT_EQ(mail->m_content, "Scouted|Eye|敌方有少数军队驻扎");
}

} // namespace
