// Mutated and random bytes against the engine's readers of files (property lists, image headers and TMX maps),
// under AddressSanitizer: every input must give a container, null or false, without a bad read, a leak or a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/ImageInfo.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/TMXMapInfo.h"

namespace {

// Valid property lists, the first with a dictionary at its root and the second with an array,
// which is why the test accepts either reader succeeding on a seed.
const char* kSeeds[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
    "<key>a.png</key><dict><key>frame</key><string>{{0,0},{32,32}}</string><key>rotated</key><false/></dict>"
    "</dict><key>n</key><integer>-12</integer><key>r</key><real>0.5</real><key>list</key><array><array>"
    "<string>&lt;x&gt;</string></array><dict/></array></dict></plist>",
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><dict><key>Name</key><string>v</string><key>Values</key>"
    "<array><string>1</string><true/></array></dict></array></plist>",
};

// Tags are listed singly so that they land unbalanced. Among the rest are an integer too large for
// 64 bits, a real near the top of the double range, and the bytes FF FE, which never occur in
// valid UTF-8.
const char* kTokens[] = {"<dict>",
                         "</dict>",
                         "<array>",
                         "</array>",
                         "<key>",
                         "</key>",
                         "<string>",
                         "</string>",
                         "<integer>",
                         "</integer>",
                         "<real>",
                         "</real>",
                         "<true/>",
                         "<false/>",
                         "<data>",
                         "</data>",
                         "<date>",
                         "</date>",
                         "<dict/>",
                         "<array/>",
                         "&lt;",
                         "&#x41;",
                         "&",
                         "<![CDATA[",
                         "]]>",
                         "<!--",
                         "-->",
                         "<?xml?>",
                         "<plist>",
                         "</plist>",
                         "9999999999999999999999",
                         "-",
                         "1e308",
                         "\xff\xfe"};

class Fuzzer {
public:
    explicit Fuzzer(uint32_t seed) : m_random(seed) {}
    uint32_t next(uint32_t bound) { return bound ? m_random() % bound : 0; }

    // Works on its own copy and applies 1 to 8 edits in a row, each at a position chosen afresh
    // because the length changes between edits.
    std::string mutate(std::string s) {
        int edits = 1 + static_cast<int>(next(8));
        for (int i = 0; i < edits; ++i) {
            size_t at = next(static_cast<uint32_t>(s.size() + 1));
            switch (next(5)) {
            case 0:
                // The position can equal the length, which is fine for inserting but has no byte
                // to overwrite.
                if (at < s.size()) s[at] = static_cast<char>(m_random());
                break;
            case 1:
                s.insert(at, kTokens[next(sizeof kTokens / sizeof *kTokens)]);
                break;
            case 2:
                // Removes up to 15 bytes; erase stops at the end of the string when fewer remain.
                s.erase(at, next(16));
                break;
            case 3:
                // The position is never beyond the length, so this only ever cuts the text short.
                s.resize(at);
                break;
            default:
                // Repeats a slice of up to 63 bytes from elsewhere in the text. substr makes a
                // separate string first, so inserting it into its own source is well defined.
                s.insert(at, s.substr(next(static_cast<uint32_t>(s.size() + 1)), next(64)));
                break;
            }
        }
        return s;
    }

    std::string tokenSoup() {
        std::string s = "<plist version=\"1.0\">";
        // The token count, 0 to 199, is drawn once in the initialiser; in the condition it would
        // be drawn again on every pass.
        for (uint32_t i = 0, n = next(200); i < n; ++i)
            s += kTokens[next(sizeof kTokens / sizeof *kTokens)];
        return s;
    }

    std::string randomBytes(size_t max) {
        std::string s(next(static_cast<uint32_t>(max + 1)), '\0');
        for (char& c : s)
            c = static_cast<char>(m_random());
        return s;
    }

private:
    std::mt19937 m_random;
};

// Gives the same bytes to both readers and ignores what they return, since null is a valid answer;
// only the sanitizer judges the run. The pool is drained after each input so that autoreleased
// containers do not pile up.
void readBoth(const std::string& bytes) {
    engine::dictionaryWithContentsOfData(bytes);
    engine::arrayWithContentsOfData(bytes);
    engine::AutoreleasePool::shared().drain();
}

TEST(EngineFileReadersFuzz, PropertyListsGiveContainersOrNull) {
    engine::setLogToStderr(false);
    Fuzzer fuzz(20240611);
    for (const char* seed : kSeeds) {
        // A seed must parse before it is mutated; otherwise the edits would only exercise the
        // rejection of text that was broken from the start.
        ASSERT_TRUE(engine::dictionaryWithContentsOfData(seed) || engine::arrayWithContentsOfData(seed));
        // Each mutation starts again from the untouched seed, so damage does not build up and many
        // inputs stay close to valid.
        for (int i = 0; i < 3000; ++i)
            readBoth(fuzz.mutate(seed));
    }
    for (int i = 0; i < 2000; ++i)
        readBoth(fuzz.tokenSoup());
    for (int i = 0; i < 500; ++i)
        readBoth(fuzz.randomBytes(512));
    engine::AutoreleasePool::shared().drain();
    engine::setLogToStderr(true);
}

TEST(EngineFileReadersFuzz, ImageHeadersGiveASizeOrFalse) {
    // A writable array, because mkdtemp replaces the X characters in place.
    char dir[] = "/tmp/imagefuzz-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/image";
    // The explicit length of 29 keeps the zero bytes, at which a plain C string would end. PNG
    // stores its sides big-endian, so 00 00 01 E0 and 00 00 01 40 give 480 x 320.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\xe0\0\0\x01\x40\x08\x06\0\0\0", 29);
    // JPEG frame headers put the height before the width: 02 80 is 640 and 03 C0 is 960. The
    // doubled FF before C0 is a fill byte, which the format allows in front of a marker, and the
    // count of 22 takes in the literal's closing zero.
    const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\0\x06JFIF\xFF\xFF\xC0\0\x0b\x08\x02\x80\x03\xc0\x03", 22);
    Fuzzer fuzz(77);
    for (int i = 0; i < 3000; ++i) {
        std::string bytes = i % 3 == 0 ? fuzz.mutate(png) : i % 3 == 1 ? fuzz.mutate(jpeg) : fuzz.randomBytes(64);
        // The temporary stream is closed at the end of this statement, so the bytes are on file
        // before readImageSize opens it. Truncating keeps the tail of a longer earlier input out.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        engine::Size size;
        // Returning false is acceptable for any input, but true promises two positive sides.
        if (engine::readImageSize(path, size)) {
            EXPECT_GT(size.width, 0);
            EXPECT_GT(size.height, 0);
        }
    }
    // rmdir removes only an empty directory, so the file has to go first.
    std::remove(path.c_str());
    ::rmdir(dir);
}

// The first map mixes the ways of writing the same things: property values as attribute and as
// element text, and tiles as CSV and as elements, some without a gid. Its last CSV value,
// 2147483649, is 0x80000001: tile 1 with the top bit set, which TMX uses for a horizontal flip and
// which does not fit a signed 32-bit integer.
const char* kMapSeeds[] = {
    "<map orientation=\"isometric\" width=\"3\" height=\"2\" tilewidth=\"60\" tileheight=\"30\">"
    "<properties><property name=\"p\" value=\"v\"/></properties>"
    "<tileset firstgid=\"1\" name=\"s\" tilewidth=\"60\" tileheight=\"30\" spacing=\"2\" margin=\"1\">"
    "<image source=\"s.png\" width=\"128\" height=\"64\"/><tile id=\"0\"><properties><property name=\"k\">t"
    "</property></properties></tile></tileset>"
    "<layer name=\"a\" width=\"3\" height=\"2\" opacity=\"0.5\"><data encoding=\"csv\">1,2,3,4,5,2147483649</data>"
    "</layer><layer name=\"b\" width=\"3\" height=\"2\"><data><tile gid=\"1\"/><tile gid=\"0\"/><tile/><tile/>"
    "<tile/><tile/></data></layer><objectgroup name=\"g\"><object name=\"1\" x=\"1\" y=\"2\" width=\"3\" "
    "height=\"4\"><properties><property name=\"x\" value=\"9\"/></properties></object></objectgroup></map>",
    // 2 × 1 tiles of GID 1, base64 of raw bytes, and the same packed with zlib.
    "<map width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><layer name=\"r\" width=\"2\" height=\"1\">"
    "<data encoding=\"base64\">AQAAAAEAAAA=</data></layer><layer name=\"z\" width=\"2\" height=\"1\">"
    "<data encoding=\"base64\" compression=\"zlib\">eJxjZGBgYARiAAAUAAM=</data></layer></map>",
};

TEST(EngineFileReadersFuzz, TileMapsGiveAMapOrNull) {
    engine::setLogToStderr(false);
    Fuzzer fuzz(4242);
    for (const char* seed : kMapSeeds) {
        // The seeds must give a map although the base directory does not exist, so parsing may not
        // depend on finding the tileset image.
        ASSERT_NE(engine::TMXMapInfo::createWithXML(seed, "/nonexistent/"), nullptr) << seed;
        for (int i = 0; i < 3000; ++i)
            engine::TMXMapInfo::createWithXML(fuzz.mutate(seed), "/nonexistent/");
        // Drained once per seed, so the maps of all 3000 mutations stay in the pool until here.
        engine::AutoreleasePool::shared().drain();
    }
    // Bytes with no XML structure at all, where the mutated seeds mostly keep some of theirs.
    for (int i = 0; i < 500; ++i)
        engine::TMXMapInfo::createWithXML(fuzz.randomBytes(512), "/nonexistent/");
    engine::AutoreleasePool::shared().drain();
    engine::setLogToStderr(true);
}

} // namespace
