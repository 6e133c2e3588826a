/*
 * Checks a word filter that masks chat texts and refuses player names. Its word lists and
 * delimiters come from two plist files in the directory of the language in use, and the rule for a
 * match depends on the market and the kind of text. The filter is a singleton that loads its lists
 * once, so a test writes the files first, destroys the instance and then asks for a new one. A
 * result is either a text, masked or not, or an empty optional for a refusal.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "Tests/GameFramework/GameClass/GeneralClass/StoreChannelLaunch.h"

namespace {

using assetbuilder::PlistValue;

// Words as "LeachKeyWord.plist" numbers them, from "1".
PlistValue numbered(const std::vector<std::string>& words) {
    PlistValue entries = PlistValue::dictionary();
    // Keys are decimal texts counting from "1", because the filter looks entries up by number; an
    // empty vector gives an empty dictionary.
    for (std::size_t i = 0; i < words.size(); ++i)
        entries.set(std::to_string(i + 1), words[i].c_str());
    return entries;
}

class LeachKeyWordTest : public StoreChannelLaunch {
protected:
    void SetUp() override {
        StoreChannelLaunch::SetUp();
        // An instance left from an earlier test would keep that test's words.
        CLeachKeyWord::DestoryIntance();
    }
    void TearDown() override {
        CLeachKeyWord::DestoryIntance();
        StoreChannelLaunch::TearDown();
    }

    // Both lists, in the directory of the language in use.
    void writeLists(const PlistValue& chat, const PlistValue& names, const std::vector<std::string>& points) {
        // One file holds both word lists, each a numbered dictionary, while the delimiters are a
        // plain array in a second file. Both paths come from LanguageManage, so the market must be
        // launched before this is called.
        PlistValue lists = PlistValue::dictionary();
        lists.set("Chat", chat);
        lists.set("PlayName", names);
        assets.write(LanguageManage::SharedIntance()->localLanguageChangePlistPath("LeachKeyWord.plist"), lists);
        PlistValue delimiters = PlistValue::array();
        for (const std::string& p : points)
            delimiters.append(p.c_str());
        assets.write(LanguageManage::SharedIntance()->localLanguageChangePlistPath("PointKeyWord.plist"), delimiters);
    }

    // Launches the market, writes both lists into its language directory and makes a fresh filter.
    CLeachKeyWord* filter(int market, const PlistValue& chat, const PlistValue& names,
                          const std::vector<std::string>& points = {",", "."}) {
        // Launches only when the market changes. It has to come before writeLists, whose paths
        // depend on the market's language, and the old instance goes last so that the new one
        // loads these files. A pointer from an earlier call must not be used after this one.
        if (market != launched) useMarket(market);
        launched = market;
        writeLists(chat, names, points);
        CLeachKeyWord::DestoryIntance();
        return CLeachKeyWord::SharedIntance();
    }

    // No test uses market -1, so the first filter() call in a test launches its market.
    int launched = -1;
};

struct MaskCase {
    int market;
    // Kind 1 masks words of the Chat list. Kinds 2 and 3 refuse texts with words of the PlayName
    // list. Other kinds return the text unchanged.
    int kind;
    const char* text;
    // An empty optional means refused, which differs from an accepted empty text.
    std::optional<std::string> expected;
};

TEST_F(LeachKeyWordTest, MasksAndRefusesByChannel) {
    const std::optional<std::string> none;
    // An occurrence becomes one star whatever its length, so "ababX" on 522 gives "**x". That
    // result is also lower-cased, while a text without a match keeps its case. "X Y" as a name on
    // 509 first becomes "xy" and then matches "XY"; on 519 the blanks stay, and "xyz" passes
    // because the word is not bounded.
    const MaskCase cases[] = {
        // Whole words only on 509.
        {509, 1, "ab", "*"},
        {509, 1, "ab cd", "* cd"},
        {509, 1, "cd,ab", "cd,*"},
        {509, 1, "cd ab.", "cd *."},
        {509, 1, "abc", "abc"},
        {509, 1, "cab", "cab"},
        {509, 1, "CAB", "CAB"},
        {509, 1, "Ab cd", "* cd"},
        {509, 1, "x ab ab y", "x * * y"},
        {509, 1, "Hello World", "Hello World"},
        // Any occurrence elsewhere.
        {522, 1, "cAbd", "c*d"},
        {522, 1, "ababX", "**x"},
        {0, 1, "Nothing Here", "Nothing Here"},
        // Names: lower-cased, blanks removed, refused on any occurrence.
        {509, 2, "X Y", none},
        {509, 2, "Tom", "tom"},
        {509, 2, "a b c", "abc"},
        {522, 2, "bxyb", none},
        // 519 takes names under the whole-word rule.
        {519, 2, "xyz", "xyz"},
        {519, 2, "xy", none},
        {519, 2, "Tom, xy", none},
        {519, 2, "Tom Ab", "Tom Ab"},
        {509, 3, "a xy", none},
        {509, 3, "Axyz", "Axyz"},
        // Empty texts and unknown kinds come back as given.
        {509, 1, "", ""},
        {509, 2, "", ""},
        {509, 7, "AB xy", "AB xy"},
        {509, 0, "ab", "ab"},
    };
    for (const auto& c : cases) {
        // The lists mix upper and lower case on purpose: "xy" in a text must match the listed
        // "XY".
        CLeachKeyWord* f = filter(c.market, numbered({"ab", "Zz"}), numbered({"XY"}));
        EXPECT_EQ(f->CheckLeach(c.kind, c.text), c.expected)
            << c.market << " kind " << c.kind << " \"" << c.text << "\"";
    }
}

TEST_F(LeachKeyWordTest, DelimiterPositions) {
    // The comma is the only listed delimiter, so a blank accepted below comes from the filter's
    // own rule.
    CLeachKeyWord* f = filter(509, numbered({}), numbered({}), {","});
    EXPECT_EQ(f->CheckLeachWithPoint("a,b", 1), 1u);
    EXPECT_EQ(f->CheckLeachWithPoint("a b", 1), 1u); // a blank while the list is not empty
    EXPECT_EQ(f->CheckLeachWithPoint("a,b", 0), CLeachKeyWord::kNoPoint);
    EXPECT_EQ(f->CheckLeachWithPoint("a,b", 3), CLeachKeyWord::kNoPoint); // just past the end
    EXPECT_EQ(f->CheckLeachWithPoint("a,b", 40), CLeachKeyWord::kNoPoint);
    // The largest 32-bit position: adding a length to it would wrap round to a small number, so it
    // must be turned down like other positions beyond the text.
    EXPECT_EQ(f->CheckLeachWithPoint("a,b", 0xFFFFFFFFu), CLeachKeyWord::kNoPoint);

    // Without a delimiter list not even a blank is one, and only whole texts match on 509.
    f = filter(509, numbered({"ab"}), numbered({}), {});
    EXPECT_EQ(f->CheckLeachWithPoint("a b", 1), CLeachKeyWord::kNoPoint);
    // Without delimiters the blank after "ab" does not bound the word, so it stays. "AB" fills the
    // whole text and needs no delimiter to be masked.
    EXPECT_EQ(f->CheckLeach(1, "ab cd"), std::optional<std::string>("ab cd"));
    EXPECT_EQ(f->CheckLeach(1, "AB"), std::optional<std::string>("*"));

    // An empty entry matches the empty text just past the end, so an occurrence ending the text is bounded.
    f = filter(509, numbered({"ab"}), numbered({}), {""});
    EXPECT_EQ(f->CheckLeachWithPoint("ab", 2), 2u);
    // Position 1 still has "b" ahead of it, which the empty entry does not match.
    EXPECT_EQ(f->CheckLeachWithPoint("ab", 1), CLeachKeyWord::kNoPoint);
}

TEST_F(LeachKeyWordTest, EmptyAndMaskWordsNeverLoopNorRefuseEverything) {
    for (int market : {509, 522}) {
        // An empty word occurs at every position, and "*" occurs in its own replacement. A search
        // that took them as ordinary words could refuse every name or replace without end.
        CLeachKeyWord* f = filter(market, numbered({"", "*", "ab"}), numbered({"", "xy"}));
        EXPECT_EQ(f->CheckLeach(1, "ab"), std::optional<std::string>("*")) << market;
        EXPECT_EQ(f->CheckLeach(1, "a * b"), std::optional<std::string>("a * b")) << market;
        EXPECT_EQ(f->CheckLeach(2, "Tom"), std::optional<std::string>("tom")) << market;
        // The real word beside the empty one still refuses the name, so skipping the empty entry
        // does not end the list.
        EXPECT_EQ(f->CheckLeach(2, "axy"), std::nullopt) << market;
    }
}

TEST_F(LeachKeyWordTest, MissingEntriesAndFilesMaskNothing) {
    // Entries "1" to the count: a gap is skipped, a key beyond the count is not a word.
    PlistValue gap = PlistValue::dictionary();
    gap.set("1", "ab");
    // Two entries make the count 2, so keys "1" and "2" are looked up. "2" is missing and "3" is
    // never reached, which leaves "cd" unmasked.
    gap.set("3", "cd");
    CLeachKeyWord* f = filter(522, gap, numbered({}));
    EXPECT_EQ(f->CheckLeach(1, "abcd"), std::optional<std::string>("*cd"));
    // An entry that is no text is skipped.
    PlistValue odd = PlistValue::dictionary();
    // The dictionary under "1" is passed over and the search goes on, so "cd" under "2" is still
    // masked.
    odd.set("1", PlistValue::dictionary());
    odd.set("2", "cd");
    f = filter(522, odd, numbered({}));
    EXPECT_EQ(f->CheckLeach(1, "abcd"), std::optional<std::string>("ab*"));

    std::remove((assets.root() + "LocalPlist/LeachKeyWord.plist").c_str());
    std::remove((assets.root() + "LocalPlist/PointKeyWord.plist").c_str());
    // Needed after the files are removed, since the loaded instance would go on using its lists.
    CLeachKeyWord::DestoryIntance();
    f = CLeachKeyWord::SharedIntance();
    EXPECT_EQ(f->CheckLeach(1, "ab"), std::optional<std::string>("ab"));
    // Names are lower-cased and stripped of blanks even with no list to check them against.
    EXPECT_EQ(f->CheckLeach(2, "A B"), std::optional<std::string>("ab"));
    EXPECT_EQ(f->CheckLeachWithPoint("a,b", 1), CLeachKeyWord::kNoPoint);
}

TEST_F(LeachKeyWordTest, ReloadsAfterDestroy) {
    CLeachKeyWord* f = filter(522, numbered({"ab"}), numbered({}));
    EXPECT_EQ(f->CheckLeach(1, "ab cd"), std::optional<std::string>("* cd"));
    writeLists(numbered({"cd"}), numbered({}), {});
    // The instance still holds the first lists: rewriting the files does not reach a loaded
    // filter.
    EXPECT_EQ(CLeachKeyWord::SharedIntance()->CheckLeach(1, "ab cd"), std::optional<std::string>("* cd"));
    CLeachKeyWord::DestoryIntance();
    // Asks for the instance again because f points to the destroyed one.
    EXPECT_EQ(CLeachKeyWord::SharedIntance()->CheckLeach(1, "ab cd"), std::optional<std::string>("ab *"));
}

TEST_F(LeachKeyWordTest, ListsFollowTheLanguageOfTheMultiLanguageMarket) {
    PlistValue lists = PlistValue::dictionary();
    lists.set("Chat", numbered({"mot"}));
    lists.set("PlayName", numbered({}));
    assets.write("LocalPlist_fr/LeachKeyWord.plist", lists);
    // Written before market 519 is launched, so these words go to the directory in use until then
    // and not to the French one.
    writeLists(numbered({"word"}), numbered({}), {});
    useMarket(519, "en", "fr");
    // The French list applies and case is ignored. "word" stays below because it stands only in
    // the other directory's list.
    EXPECT_EQ(CLeachKeyWord::SharedIntance()->CheckLeach(1, "Mot"), std::optional<std::string>("*"));
    EXPECT_EQ(CLeachKeyWord::SharedIntance()->CheckLeach(1, "word"), std::optional<std::string>("word"));
}

} // namespace
