/*
 * Reads a tile map from XML into layers, tilesets, object groups and properties, and answers
 * lookups by GID. create loads the bytes and passes them to createWithXML, whose Reader walks the
 * children of the map element in document order and fills the map's lists. Sizes, counts and paths
 * are checked before they are used, and a failed check in a required part logs a reason and
 * abandons the whole map. A caller therefore gets either a complete map or null.
 */
#include "Engine/TMXMapInfo.h"

#include <pugixml.hpp>
#include <zlib.h>

#include <cmath>
#include <cstring>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/String.h"
#include "Engine/TMXLayerInfo.h"
#include "Engine/TMXObjectGroup.h"
#include "Engine/TMXTilesetInfo.h"

namespace engine {
namespace {

// Keeps the slash so that a relative path can be appended directly: "maps/a.tmx" gives "maps/",
// and "a.tmx" gives an empty text.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A path the map may name: relative, and no component "..".
bool safeRelativePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // Each component between slashes is compared whole, so "a/../b" is refused while "a..b"
    // passes. After the last component start becomes size + 1, which ends the loop.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// A finite number, or `fallback`.
double number(const pugi::xml_attribute& a, double fallback = 0) {
    if (!a) return fallback;
    const double v = a.as_double(fallback);
    // NaN must not get through: it compares false with both bounds, so the range checks of the
    // callers would let it pass.
    return std::isfinite(v) ? v : fallback;
}

// Clamps before converting, because casting a double outside the range of int is undefined. The
// fraction is dropped towards zero: -3.7 gives -3.
int wholeNumber(double v) {
    if (v > 2147483647.0) return 2147483647;
    if (v < -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

// Appends the decoded bytes to `out`, which the callers pass in empty. Each character adds 6 bits
// and a byte leaves as soon as 8 are waiting: "TWFu" is 19, 22, 5, 46 and gives the bytes 77, 97,
// 110. White space is skipped, since map files often wrap the data; other foreign characters fail.
bool base64Decode(const char* text, std::vector<unsigned char>& out, std::size_t limit) {
    unsigned int buffer = 0;
    int bits = 0;
    bool padding = false;
    for (const char* p = text; *p; ++p) {
        const char c = *p;
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else if (c == '=') {
            padding = true;
            continue;
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        else
            return false;
        if (padding) return false; // data after the padding
        // Old bits fall off the top of the unsigned buffer harmlessly, as no more than 6 unread
        // bits are carried over to the next character.
        buffer = (buffer << 6) | static_cast<unsigned int>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // Checked before each byte, so overlong text stops early and cannot grow the vector
            // past the limit.
            if (out.size() >= limit) return false;
            out.push_back(static_cast<unsigned char>((buffer >> bits) & 0xff));
        }
    }
    // Leftover bits that do not fill a byte are dropped, and missing padding is accepted; callers
    // judge the length.
    return true;
}

// Inflates zlib or gzip data to exactly `expected` bytes.
bool inflateExactly(const std::vector<unsigned char>& in, std::size_t expected, std::vector<unsigned char>& out) {
    // The spare byte reveals streams that are too long. With 400 expected, a right one ends with 1
    // byte free, while a longer one fills all 401 and fails the comparison below.
    out.assign(expected + 1, 0);
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK) return false; // 32: zlib or gzip header
    z.next_in = const_cast<unsigned char*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = Z_OK;
    // Input that ends early makes inflate report an error code, which leaves the loop and is
    // refused below.
    while (rc == Z_OK && z.avail_out > 0)
        rc = inflate(&z, Z_NO_FLUSH);
    const std::size_t produced = out.size() - z.avail_out;
    // Comes before the result is judged, so the zlib state is freed on failure as well.
    inflateEnd(&z);
    if (rc != Z_STREAM_END || produced != expected) return false;
    out.resize(expected);
    return true;
}

} // namespace

// Fills one map that the caller still owns. A false result may leave that map partly filled, so it
// must then be discarded. The two counters run over the whole map, so one Reader serves one map.
class TMXMapInfo::Reader {
public:
    Reader(TMXMapInfo* map, const std::string& name, const std::string& directory)
        : m_map(map), m_name(name), m_directory(directory) {}

    bool read(const std::string& xml) {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
        if (!parsed) return fail(std::string("not XML (") + parsed.description() + ")");
        const pugi::xml_node root = doc.child("map");
        if (!root) return fail("no map element");
        const std::string orientation = root.attribute("orientation").as_string("orthogonal");
        if (orientation == "orthogonal")
            m_map->m_orientation = TMXOrientation::Orthogonal;
        else if (orientation == "isometric")
            m_map->m_orientation = TMXOrientation::Isometric;
        else
            return fail("orientation \"" + orientation + "\" is not supported");
        const double w = number(root.attribute("width")), h = number(root.attribute("height"));
        const double tw = number(root.attribute("tilewidth")), th = number(root.attribute("tileheight"));
        // The casts below rely on these bounds. A missing attribute reads as 0 and is refused
        // here.
        if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return fail("map size out of range");
        if (tw < 1 || th < 1 || tw > kMaxSide || th > kMaxSide) return fail("tile size out of range");
        m_map->m_mapSize = Size(static_cast<float>(static_cast<int>(w)), static_cast<float>(static_cast<int>(h)));
        m_map->m_tileSize = Size(static_cast<float>(static_cast<int>(tw)), static_cast<float>(static_cast<int>(th)));
        // The map and tile sizes must be set by now, because readObjectGroup needs them to flip y.
        // Elements of other names are passed over.
        for (pugi::xml_node child : root.children()) {
            const std::string kind = child.name();
            bool ok = true;
            if (kind == "properties")
                ok = readProperties(child, m_map->m_properties);
            else if (kind == "tileset")
                ok = readTileset(child);
            else if (kind == "layer")
                ok = readLayer(child);
            else if (kind == "objectgroup")
                ok = readObjectGroup(child);
            if (!ok) return false;
        }
        return true;
    }

private:
    // Returns false so that a caller can log and give up in one statement.
    bool fail(const std::string& why) {
        log("TMX: %s: %s", m_name.c_str(), why.c_str());
        return false;
    }

    // One budget is shared by properties, tilesets, layers, object groups and objects, including
    // the properties inside external tilesets.
    bool count() {
        if (++m_entries <= kMaxEntries) return true;
        return fail("too many entries");
    }

    bool readProperties(const pugi::xml_node& node, Dictionary* into) {
        for (pugi::xml_node p : node.children("property")) {
            if (!count()) return false;
            const pugi::xml_attribute value = p.attribute("value");
            // A property without a value attribute keeps its text as the element's content.
            into->setObject(String::create(value ? value.as_string() : p.child_value()), p.attribute("name").as_string());
        }
        return true;
    }

    bool readTileset(const pugi::xml_node& node) {
        if (!count()) return false;
        // Taken from the map's own element even when the rest of the tileset is in another file.
        const double firstGid = number(node.attribute("firstgid"), 1);
        // The upper bound is 0x1fffffff, the largest GID below the flip flags. Lookups mask those
        // bits off, so a higher first GID could never match.
        if (firstGid < 1 || firstGid > static_cast<double>(~TMXLayerInfo::kFlagMask)) return fail("bad first GID");
        // Declared outside the block below because `set` may point into this document until the
        // method ends.
        pugi::xml_document external;
        pugi::xml_node set = node;
        std::string directory = m_directory;
        if (const pugi::xml_attribute source = node.attribute("source")) {
            const std::string path = source.as_string();
            if (!safeRelativePath(path)) return fail("tileset path \"" + path + "\" is not allowed");
            std::string bytes;
            const std::string full = m_directory + path;
            if (!FileUtils::shared()->getFileData(full, bytes)) return fail("no tileset file \"" + path + "\"");
            if (bytes.size() > kMaxFileBytes) return fail("tileset file too large");
            if (!external.load_buffer(bytes.data(), bytes.size())) return fail("tileset \"" + path + "\" is not XML");
            set = external.child("tileset");
            if (!set) return fail("tileset \"" + path + "\" has no tileset element");
            // Image paths count from the file that names them: "maps/a.tmx" with tileset
            // "sets/b.tsx" and image "c.png" gives "maps/sets/c.png".
            directory = directoryOf(full);
        }
        RefPtr<TMXTilesetInfo> info(TMXTilesetInfo::create());
        info->firstGid = static_cast<unsigned int>(firstGid);
        info->name = set.attribute("name").as_string();
        const double tw = number(set.attribute("tilewidth")), th = number(set.attribute("tileheight"));
        if (tw < 1 || th < 1 || tw > kMaxSide || th > kMaxSide) return fail("tileset tile size out of range");
        info->tileSize = Size(static_cast<float>(static_cast<int>(tw)), static_cast<float>(static_cast<int>(th)));
        const double spacing = number(set.attribute("spacing")), margin = number(set.attribute("margin"));
        if (spacing < 0 || margin < 0 || spacing > kMaxSide || margin > kMaxSide) return fail("bad spacing or margin");
        info->spacing = static_cast<unsigned int>(spacing);
        info->margin = static_cast<unsigned int>(margin);
        if (const pugi::xml_node image = set.child("image")) {
            const std::string source = image.attribute("source").as_string();
            // A refused image path does not fail the map. imageSource stays empty, and layers then
            // draw with a texture of the stated size.
            if (safeRelativePath(source))
                info->imageSource = directory + source;
            else
                log("TMX: %s: image path \"%s\" is not allowed", m_name.c_str(), source.c_str());
            const double iw = number(image.attribute("width")), ih = number(image.attribute("height"));
            // A size outside the range is ignored and the record keeps its initial one.
            if (iw >= 0 && ih >= 0 && iw <= 65536 && ih <= 65536)
                info->imageSize = Size(static_cast<float>(static_cast<int>(iw)), static_cast<float>(static_cast<int>(ih)));
        }
        for (pugi::xml_node tile : set.children("tile")) {
            const pugi::xml_node props = tile.child("properties");
            if (!props) continue;
            const double id = number(tile.attribute("id"), -1);
            // With the first GID limited above, this bound keeps the sum below from wrapping
            // around 32 bits.
            if (id < 0 || id > 1e9) return fail("bad tile id");
            RefPtr<Dictionary> dict(Dictionary::create());
            if (!readProperties(props, dict.get())) return false;
            // Keyed by the GID over the whole map: tile 3 of a set starting at 65 is stored under
            // 68.
            m_map->m_tileProperties[info->firstGid + static_cast<unsigned int>(id)] = dict;
        }
        // Added last, so a tileset that failed halfway is never listed.
        m_map->m_tilesets->addObject(info.get());
        return true;
    }

    bool readLayer(const pugi::xml_node& node) {
        if (!count()) return false;
        RefPtr<TMXLayerInfo> layer(TMXLayerInfo::create());
        layer->name = node.attribute("name").as_string();
        const double w = number(node.attribute("width")), h = number(node.attribute("height"));
        if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return fail("layer \"" + layer->name + "\": size out of range");
        // Both factors are truncated just as layerSize is below, so the count matches the grid
        // that TMXLayer indexes.
        const std::size_t tiles = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        // Tested before readData reserves memory, so a short file cannot claim a huge grid. The
        // second limit covers the sum of all layers.
        if (tiles > kMaxLayerTiles || m_tiles + tiles > kMaxTotalTiles) return fail("too many tiles");
        m_tiles += tiles;
        layer->layerSize = Size(static_cast<float>(static_cast<int>(w)), static_cast<float>(static_cast<int>(h)));
        // Only the exact text "0" hides a layer; a missing attribute means visible.
        layer->visible = node.attribute("visible").as_string("1") != std::string("0");
        const double opacity = number(node.attribute("opacity"), 1);
        // Clamped to 0 to 1 first, so the result fits a byte: 0.5 gives 127.5, rounded to 128.
        layer->opacity = static_cast<unsigned char>(std::lround(std::max(0.0, std::min(1.0, opacity)) * 255));
        layer->offset = Point(static_cast<float>(wholeNumber(number(node.attribute("offsetx")))),
                              static_cast<float>(wholeNumber(number(node.attribute("offsety")))));
        if (const pugi::xml_node props = node.child("properties"))
            if (!readProperties(props, layer->properties)) return false;
        const pugi::xml_node data = node.child("data");
        if (!data) return fail("layer \"" + layer->name + "\" has no data");
        // readData reports no reason of its own, so the layer is named here.
        if (!readData(data, tiles, layer->tiles)) return fail("layer \"" + layer->name + "\": malformed data");
        m_map->m_layers->addObject(layer.get());
        return true;
    }

    // Accepts CSV, base64 (plain, zlib or gzip) or one element per tile, and succeeds only with
    // exactly `tiles` GIDs. TMXLayer indexes the list by position without checking its length, so
    // a short list must not get through.
    static bool readData(const pugi::xml_node& data, std::size_t tiles, std::vector<std::uint32_t>& out) {
        const std::string encoding = data.attribute("encoding").as_string();
        const std::string compression = data.attribute("compression").as_string();
        out.clear();
        out.reserve(tiles);
        if (encoding == "csv") {
            if (!compression.empty()) return false;
            const char* p = data.child_value();
            while (*p) {
                // Commas are treated like white space, so "1,,2," reads as 1 and 2. A value left
                // out shows up in the final count and not here.
                while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t' || *p == ',')
                    ++p;
                if (!*p) break;
                if (*p < '0' || *p > '9') return false;
                unsigned long long v = 0;
                while (*p >= '0' && *p <= '9') {
                    v = v * 10 + static_cast<unsigned long long>(*p - '0');
                    // Tested after each digit, so the 64-bit value stays far from overflowing
                    // however long the number is.
                    if (v > 0xffffffffull) return false;
                    ++p;
                }
                if (out.size() >= tiles) return false;
                out.push_back(static_cast<std::uint32_t>(v));
            }
            return out.size() == tiles;
        }
        if (encoding == "base64") {
            std::vector<unsigned char> bytes;
            const std::size_t expected = tiles * 4;
            if (compression.empty()) {
                if (!base64Decode(data.child_value(), bytes, expected)) return false;
            } else if (compression == "zlib" || compression == "gzip") {
                std::vector<unsigned char> packed;
                // Incompressible tiles grow a little when packed: allow for zlib's block overhead.
                if (!base64Decode(data.child_value(), packed, expected + expected / 100 + 1024)) return false;
                if (!inflateExactly(packed, expected, bytes)) return false;
            } else {
                return false;
            }
            // The decoding limit stops only data that is too long; this catches data that is too
            // short.
            if (bytes.size() != expected) return false;
            // Four bytes per GID, lowest first, joined by shifts so that the machine's byte order
            // does not matter: 01 00 00 80 gives 0x80000001, tile 1 flipped horizontally.
            for (std::size_t i = 0; i < tiles; ++i)
                out.push_back(static_cast<std::uint32_t>(bytes[4 * i]) | static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8 |
                              static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16 |
                              static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24);
            return true;
        }
        // No encoding means one tile element per GID; an unknown encoding is refused.
        if (!encoding.empty()) return false;
        for (pugi::xml_node tile : data.children("tile")) {
            if (out.size() >= tiles) return false;
            // An element without a gid reads as 0, an empty tile.
            const double gid = number(tile.attribute("gid"));
            if (gid < 0 || gid > 4294967295.0) return false;
            out.push_back(static_cast<std::uint32_t>(gid));
        }
        return out.size() == tiles;
    }

    bool readObjectGroup(const pugi::xml_node& node) {
        if (!count()) return false;
        RefPtr<TMXObjectGroup> group(TMXObjectGroup::create());
        group->setGroupName(node.attribute("name").as_string());
        group->setPositionOffset(Point(static_cast<float>(wholeNumber(number(node.attribute("offsetx")))),
                                       static_cast<float>(wholeNumber(number(node.attribute("offsety"))))));
        if (const pugi::xml_node props = node.child("properties"))
            if (!readProperties(props, group->getProperties())) return false;
        // In pixels, like the object coordinates below.
        const double mapHeight = static_cast<double>(m_map->m_mapSize.height) * m_map->m_tileSize.height;
        for (pugi::xml_node o : node.children("object")) {
            if (!count()) return false;
            RefPtr<Dictionary> object(Dictionary::create());
            object->setObject(String::create(o.attribute("name").as_string()), "name");
            object->setObject(String::create(o.attribute("type").as_string()), "type");
            const double x = number(o.attribute("x")), y = number(o.attribute("y"));
            const double width = number(o.attribute("width")), height = number(o.attribute("height"));
            object->setObject(String::createWithFormat("%d", wholeNumber(x)), "x");
            // The file measures y down from the top, while the stored value is the bottom edge
            // measured up from the map's bottom. In a map 320 pixels high, y = 64 with height 32
            // gives 320 - 64 - 32 = 224.
            object->setObject(String::createWithFormat("%d", wholeNumber(mapHeight - y - height)), "y");
            object->setObject(String::createWithFormat("%d", wholeNumber(width)), "width");
            object->setObject(String::createWithFormat("%d", wholeNumber(height)), "height");
            if (const pugi::xml_attribute gid = o.attribute("gid"))
                object->setObject(String::createWithFormat("%u", gid.as_uint()), "gid");
            // These go into the same dictionary as the name and position, so all of them share one
            // set of keys.
            if (const pugi::xml_node props = o.child("properties"))
                if (!readProperties(props, object.get())) return false;
            group->getObjects()->addObject(object.get());
        }
        m_map->m_objectGroups->addObject(group.get());
        return true;
    }

    TMXMapInfo* m_map;
    std::string m_name;
    std::string m_directory;
    std::size_t m_entries = 0;
    std::size_t m_tiles = 0;
};

// Each container is created here and kept through one reference, which the destructor gives back.
TMXMapInfo::TMXMapInfo()
    : m_layers(new Array()), m_tilesets(new Array()), m_objectGroups(new Array()), m_properties(new Dictionary()) {}

TMXMapInfo::~TMXMapInfo() {
    m_layers->release();
    m_tilesets->release();
    m_objectGroups->release();
    m_properties->release();
}

// Returns null, with a log line, when the file cannot be read, is too large or is not a valid map.
TMXMapInfo* TMXMapInfo::create(const std::string& fullPath) {
    std::string bytes;
    if (!FileUtils::shared()->getFileData(fullPath, bytes)) {
        log("TMX: %s: cannot read the file", fullPath.c_str());
        return nullptr;
    }
    if (bytes.size() > kMaxFileBytes) {
        log("TMX: %s: file too large", fullPath.c_str());
        return nullptr;
    }
    TMXMapInfo* map = createWithXML(bytes, directoryOf(fullPath), fullPath);
    if (map) map->m_fileName = fullPath;
    return map;
}

TMXMapInfo* TMXMapInfo::createWithXML(const std::string& xml, const std::string& directory, const std::string& name) {
    auto* map = new TMXMapInfo();
    Reader reader(map, name, directory);
    // Checked again because callers may pass text directly; oversized text never reaches the
    // parser.
    if (xml.size() > kMaxFileBytes || !reader.read(xml)) {
        if (xml.size() > kMaxFileBytes) log("TMX: %s: text too large", name.c_str());
        // Gives up the reference from new, and with it everything read so far.
        map->release();
        return nullptr;
    }
    map->m_fileName = name;
    // On success that reference goes to the autorelease pool, so a caller that keeps the map must
    // retain it.
    map->autorelease();
    return map;
}

// The keys are GIDs without flags, so a flipped tile finds the same properties. Null means the
// tile has none.
Dictionary* TMXMapInfo::propertiesForGID(unsigned int gid) const {
    auto it = m_tileProperties.find(gid & ~TMXLayerInfo::kFlagMask);
    return it == m_tileProperties.end() ? nullptr : it->second.get();
}

// Picks the highest first GID that is not above the GID, whatever the order of the list. With sets
// starting at 1 and 65, GID 64 belongs to the first and 70 to the second. On a tie the later set
// wins. The size of a set is not consulted, so a GID past its last tile still selects it.
TMXTilesetInfo* TMXMapInfo::tilesetForGID(unsigned int gid) const {
    gid &= ~TMXLayerInfo::kFlagMask;
    if (gid == 0) return nullptr;
    TMXTilesetInfo* best = nullptr;
    for (Object* o : *m_tilesets) {
        auto* t = static_cast<TMXTilesetInfo*>(o);
        if (t->firstGid <= gid && (!best || t->firstGid >= best->firstGid)) best = t;
    }
    return best;
}

} // namespace engine
