/*
 * Checks reading and writing of XML property lists. Most tests wrap a body with plist(), parse it
 * into Dictionary, Array and String objects, and compare the one-line picture that describe()
 * makes of the tree; round trips write the tree, read it again and expect the same picture.
 * Malformed input gives a null result instead of a partial tree, and a failed write leaves the
 * target file unchanged. Tests that drain the autorelease pool do it last, after their final use
 * of the objects.
 */
#include <gtest/gtest.h>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Number.h"
#include "Engine/PropertyList.h"
#include "Engine/Set.h"
#include "Engine/String.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ResourceDirs.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::ResourceDirs;

namespace {

// There is no default case, so a compiler that checks switches can point out a newly added kind.
// Text leaves the switch and takes the "s" at the end.
const char* kindLetter(String::Kind kind) {
    switch (kind) {
    case String::Kind::Integer:
        return "i";
    case String::Kind::Real:
        return "r";
    case String::Kind::Boolean:
        return "b";
    case String::Kind::Text:
        break;
    }
    return "s";
}

// A text picture of a tree: keys in order, and every scalar with the letter of its kind.
std::string describe(const Object* object) {
    if (auto* s = dynamic_cast<const String*>(object)) return std::string(kindLetter(s->kind())) + "'" + s->str() + "'";
    if (auto* d = dynamic_cast<const Dictionary*>(object)) {
        // Each entry is followed by a comma, the last one included: a single integer entry reads
        // {a:i'1',}. Entries come in the dictionary's own order, so a lost key order changes the
        // picture.
        std::string out = "{";
        for (const auto& e : d->entries())
            out += e.textKey + ":" + describe(e.value) + ",";
        return out + "}";
    }
    if (auto* a = dynamic_cast<const Array*>(object)) {
        std::string out = "[";
        for (const Object* item : *a)
            out += describe(item) + ",";
        return out + "]";
    }
    // dynamic_cast gives null for a null pointer, so a null object passes the checks above and
    // ends here as "null"; an object of another class shows as "?".
    return object ? "?" : "null";
}

std::string plist(const std::string& body) {
    // The body goes in as it is, so the caller must have escaped characters such as & and <
    // already.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// `levels` arrays, each inside the one before.
std::string arrays(int levels) {
    // Built in a loop, so even 300000 levels need no recursion here. arrays(2) gives two opening
    // tags and then two closing ones, which leaves the innermost array empty.
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "<array>";
        close += "</array>";
    }
    return open + close;
}

// Keys deliberately out of alphabetical order, every scalar kind, and nesting of every sort.
const char* kSettings = R"(<dict>
  <key>zeta</key><integer>42</integer>
  <key>alpha</key><integer>-7</integer>
  <key>scale</key><real>0.75</real>
  <key>ratio</key><real>0.1</real>
  <key>sound</key><true/>
  <key>BGMusic</key><false/>
  <key>name</key><string>&lt;城&gt; &amp; "walls"</string>
  <key>empty</key><string></string>
  <key>frames</key><array>
    <dict><key>y</key><integer>1</integer><key>x</key><integer>2</integer></dict>
    <array><string>a</string><integer>3</integer><array/></array>
  </array>
  <key>nested</key><dict><key>b</key><dict><key>c</key><real>2.5</real></dict><key>a</key><string>1</string></dict>
</dict>)";

// Must be kept in step with kSettings: entities appear decoded, an empty string stays as s'', an
// empty array as [], and the digit 1 inside a string element stays text.
const char* kSettingsPicture = "{zeta:i'42',alpha:i'-7',scale:r'0.75',ratio:r'0.1',sound:b'true',BGMusic:b'false',"
                               "name:s'<城> & \"walls\"',empty:s'',frames:[{y:i'1',x:i'2',},[s'a',i'3',[],],],"
                               "nested:{b:{c:r'2.5',},a:s'1',},}";

TEST(PropertyList, ReadsKeysInFileOrderAndScalarsAsStringsOfTheirKind) {
    ResourceDirs dirs;
    dirs.addResource("settings.plist", plist(kSettings));
    Dictionary* d = dictionaryWithContentsOfFile("settings.plist");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(describe(d), kSettingsPicture);
    EXPECT_EQ(d->valueForKey("alpha")->intValue(), -7);
    EXPECT_FLOAT_EQ(d->valueForKey("scale")->floatValue(), 0.75f);
    EXPECT_TRUE(d->valueForKey("sound")->boolValue());
    EXPECT_FALSE(d->valueForKey("BGMusic")->boolValue());
    AutoreleasePool::shared().drain();
}

TEST(PropertyList, RoundTripKeepsKeyOrderAndScalarKinds) {
    ResourceDirs dirs;
    Dictionary* d = dictionaryWithContentsOfData(plist(kSettings));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(writeDictionaryToFile(d, "GameSetting.plist"));

    std::string xml = testing_support::TempDir::read(dirs.writable() + "GameSetting.plist");
    // The raw text is checked too, because the picture alone would also match if writer and reader
    // shared the same mistake. The real is searched without its closing tag, which leaves room for
    // further digits.
    for (const char* token : {"<integer>42</integer>", "<integer>-7</integer>", "<true/>", "<false/>", "<real>0.75",
                              "<string>1</string>", "<string>&lt;城&gt; &amp;"})
        EXPECT_NE(xml.find(token), std::string::npos) << token << " missing in\n" << xml;

    Dictionary* back = dictionaryWithContentsOfFile(dirs.writable() + "GameSetting.plist");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(describe(back), kSettingsPicture);
    AutoreleasePool::shared().drain();
}

TEST(PropertyList, ValuesTheGameMakesAreWrittenByTheirOwnType) {
    ResourceDirs dirs;
    Dictionary* d = dictionaryWithContentsOfData(plist("<dict><key>lastPayType</key><integer>1</integer></dict>"));
    ASSERT_NE(d, nullptr);
    // The game writes numbers as "%d"/"%f" texts: those stay texts, also where an integer was read.
    d->setObject(String::createWithFormat("%d", 0), "lastPayType");
    d->setObject(String::createWithFormat("%f", 1.5), "tmpX");
    // setString() turns the Integer kind into Text, so "6" comes back as a string although the
    // object was made as an integer.
    auto* changed = String::createWithKind("5", String::Kind::Integer);
    changed->setString("6");
    d->setObject(changed, "count");
    d->setObject(Number::create(3), "whole");
    d->setObject(Number::create(2.5), "half");
    // An integer key is written as its decimal text and comes back as the text key 7.
    d->setObject(String::create("x"), 7L);

    std::string xml;
    ASSERT_TRUE(writeDictionaryToData(d, xml));
    Dictionary* back = dictionaryWithContentsOfData(xml);
    ASSERT_NE(back, nullptr);
    // Replacing the value of lastPayType has not moved its key, which still comes first.
    EXPECT_EQ(describe(back), "{lastPayType:s'0',tmpX:s'1.500000',count:s'6',whole:i'3',half:r'2.5',7:s'x',}");
    AutoreleasePool::shared().drain();
}

// Reals that need all 17 significant digits: the text read is the shortest that gives the same value, and a
// write and a read keep both.
TEST(PropertyList, RealsOfSeventeenDigitsComeBackExactly) {
    // 0.1 + 0.2 is not the double nearest to 0.3, and the second value is the next double above 1.
    // At 16 digits they would be rounded to 0.3 and 1, so a writer that stops there loses them.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0.30000000000000004", 0.1 + 0.2},
        {"1.0000000000000002", 1.0 + 2.220446049250313e-16},
    };
    ResourceDirs dirs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Dictionary* d =
            dictionaryWithContentsOfData(plist(std::string("<dict><key>r</key><real>") + c.text + "</real></dict>"));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(describe(d), std::string("{r:r'") + c.text + "',}");
        EXPECT_EQ(d->valueForKey("r")->doubleValue(), c.value);
        std::string xml;
        ASSERT_TRUE(writeDictionaryToData(d, xml));
        Dictionary* back = dictionaryWithContentsOfData(xml);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(describe(back), describe(d));
        EXPECT_EQ(back->valueForKey("r")->doubleValue(), c.value);
    }
    AutoreleasePool::shared().drain();
}

TEST(PropertyList, ReadsArraysOfDictionariesAndArrays) {
    ResourceDirs dirs;
    const std::string path = dirs.addResource(
        "vipLevels.plist",
        plist("<array><dict><key>Name</key><string>speed</string><key>Values</key>"
              "<array><string>1</string><string>2</string></array></dict><array><integer>9</integer></array></array>"));
    Array* a = arrayWithContentsOfFile(path);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(describe(a), "[{Name:s'speed',Values:[s'1',s'2',],},[i'9',],]");
    EXPECT_EQ(describe(arrayWithContentsOfData(plist("<array/>"))), "[]");
    AutoreleasePool::shared().drain();
}

TEST(PropertyList, RelativeNamesPreferTheWritableCopy) {
    ResourceDirs dirs;
    // The two copies differ only in their value, so the picture shows which one was read.
    dirs.addResource("LocalPlist_General/Wizard_save.plist", plist("<dict><key>0</key><string>0</string></dict>"));
    dirs.addWritable("LocalPlist_General/Wizard_save.plist", plist("<dict><key>0</key><string>1</string></dict>"));
    Dictionary* d = dictionaryWithContentsOfFile("LocalPlist_General/Wizard_save.plist");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(describe(d), "{0:s'1',}");
    AutoreleasePool::shared().drain();
}

TEST(PropertyList, ValuesOfUnsupportedKindsAreSkippedWithALogLine) {
    LogCapture log;
    Dictionary* d = dictionaryWithContentsOfData(
        plist("<dict><key>blob</key><data>AAEC</data><key>when</key><date>2020-01-01T00:00:00Z</date>"
              "<key>kept</key><integer>1</integer></dict>"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(describe(d), "{kept:i'1',}");
    // One line for each skipped value. The key goes with its value, and the entry after them is
    // still read.
    EXPECT_EQ(log.count("unsupported kind"), 2) << log.dump();
    AutoreleasePool::shared().drain();
}

TEST(PropertyList, NestingUpToTheLimitIsRead) {
    Array* a = arrayWithContentsOfData(plist(arrays(kPropertyListMaxDepth)));
    ASSERT_NE(a, nullptr);
    int levels = 0;
    // Goes down through the first item of each array. The innermost is empty, and the null that
    // objectAtIndex(0) gives there ends the loop; the cast holds because arrays() nests nothing
    // but arrays.
    for (Object* o = a; o; o = static_cast<Array*>(o)->objectAtIndex(0))
        ++levels;
    EXPECT_EQ(levels, kPropertyListMaxDepth);
    AutoreleasePool::shared().drain();
}

struct BadFile {
    const char* what;
    bool exists;
    std::string contents;
};

class BadPropertyList : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadPropertyList, GivesNullAndALogLineNamingTheFile) {
    const BadFile& c = GetParam();
    ResourceDirs dirs;
    if (c.exists) dirs.addResource("bad.plist", c.contents);
    LogCapture log;
    EXPECT_EQ(dictionaryWithContentsOfFile("bad.plist"), nullptr) << c.what;
    EXPECT_TRUE(log.contains("bad.plist")) << c.what << "\n" << log.dump();
    if (c.exists) {
        EXPECT_EQ(dictionaryWithContentsOfData(c.contents), nullptr) << c.what;
    }
    AutoreleasePool::shared().drain();
}

// The dictionary is a level of its own, so the limit's number of arrays inside it is one level too
// many. The 300000 arrays check that nesting far beyond the limit is refused in the same way. The
// binary row states its length: 8 characters and 3 escaped bytes make 11.
INSTANTIATE_TEST_SUITE_P(
    PropertyList, BadPropertyList,
    ::testing::Values(
        BadFile{"missing", false, ""}, BadFile{"empty", true, ""}, BadFile{"plain text", true, "not a list at all"},
        BadFile{"truncated", true, "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>x</str"},
        BadFile{"binary", true, std::string("bplist00\xd1\x01\x02", 11)},
        BadFile{"array where a dictionary is wanted", true, plist("<array><string>a</string></array>")},
        BadFile{"one level too deep", true, plist("<dict><key>a</key>" + arrays(kPropertyListMaxDepth) + "</dict>")},
        BadFile{"very deep", true, plist("<dict><key>a</key>" + arrays(300000) + "</dict>")}));

TEST(PropertyList, ArrayReadOfADictionaryGivesNull) {
    LogCapture log;
    EXPECT_EQ(arrayWithContentsOfData(plist("<dict/>")), nullptr);
    EXPECT_TRUE(log.contains("does not hold an array")) << log.dump();
}

TEST(PropertyList, UnwritableContentsFailAndLeaveTheFileAsItWas) {
    ResourceDirs dirs;
    const std::string path = dirs.addWritable("GameSetting.plist", "previous");
    LogCapture log;

    Dictionary* withSet = Dictionary::create();
    // A writable entry goes in before the Set, so a writer that put out entries as it met them
    // would already have touched the file.
    withSet->setObject(String::create("ok"), "a");
    withSet->setObject(Set::create(), "b");
    EXPECT_FALSE(writeDictionaryToFile(withSet, path));

    Dictionary* loop = Dictionary::create();
    // The dictionary holds itself, so a walk through its values has no natural end and the writer
    // has to give up by itself.
    loop->setObject(loop, "self");
    EXPECT_FALSE(writeDictionaryToFile(loop, path));
    // Takes the dictionary out of itself before the pool is drained, so that no cycle is left.
    loop->removeObjectForKey("self");

    EXPECT_FALSE(writeDictionaryToFile(nullptr, path));
    EXPECT_EQ(testing_support::TempDir::read(path), "previous");
    EXPECT_GE(log.count("GameSetting.plist not written"), 3) << log.dump();
    AutoreleasePool::shared().drain();
}

} // namespace
