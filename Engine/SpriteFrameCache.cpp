/*
 * Reads sprite sheets from property lists and keeps their frames by name. Loading finds the
 * texture's path, gets the image from the texture cache, then turns each entry of the sheet into a
 * frame through readFrame and registers it with addSpriteFrame. Two maps work together: one holds
 * a reference to a frame per name, the other lists the names each sheet added, so that a sheet can
 * be removed as a whole. Malformed entries are logged and skipped without stopping the rest.
 */
#include "Engine/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/SpriteFrame.h"
#include "Engine/String.h"
#include "Engine/TextureCache.h"

namespace engine {
namespace {

// Reads exactly `count` numbers from a text such as "{{1,2},{3,4}}": braces, commas and blanks separate
// them; anything else, a missing or extra number, or a value that is not finite fails.
bool numbers(const std::string& text, float* out, int count) {
    int found = 0;
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* next = nullptr;
        const double v = std::strtod(p, &next);
        // strtod leaves next at p when no number starts here. Testing found before the write keeps
        // a surplus number from running past the caller's array, and values beyond ten million
        // either way are refused.
        if (next == p || found >= count || !std::isfinite(v) || std::fabs(v) > 1e7) return false;
        out[found++] = static_cast<float>(v);
        p = next;
    }
    return found == count;
}

const String* text(Dictionary* d, const char* key) {
    return d->get<String>(key);
}

bool readRect(Dictionary* d, const char* key, Rect& out) {
    const String* s = text(d, key);
    float v[4];
    if (!s || !numbers(s->str(), v, 4)) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

bool readPair(Dictionary* d, const char* key, float& a, float& b) {
    const String* s = text(d, key);
    float v[2];
    if (!s || !numbers(s->str(), v, 2)) return false;
    a = v[0];
    b = v[1];
    return true;
}

float number(Dictionary* d, const char* key, float fallback) {
    const String* s = text(d, key);
    if (!s) return fallback;
    float v;
    // A text that is present but not exactly one number counts as absent, so "12px" gives the
    // fallback.
    return numbers(s->str(), &v, 1) ? v : fallback;
}

struct FrameValues {
    Rect rect;
    Point offset;
    Size original;
    bool rotated = false;
};

// One entry of "frames" in the sheet's format; false when it is malformed.
bool readFrame(Dictionary* d, int format, FrameValues& f) {
    if (format == 0) {
        // NAN marks a missing or unreadable value, since 0 is a valid coordinate; these four have
        // no default.
        f.rect = Rect(number(d, "x", NAN), number(d, "y", NAN), number(d, "width", NAN), number(d, "height", NAN));
        f.offset = Point(number(d, "offsetX", 0), number(d, "offsetY", 0));
        f.original = Size(std::fabs(number(d, "originalWidth", f.rect.size.width)),
                          std::fabs(number(d, "originalHeight", f.rect.size.height)));
        // One NAN makes the whole sum NAN, so a single test covers all four values; their limited
        // size keeps the sum itself from overflowing.
        if (!std::isfinite(f.rect.origin.x + f.rect.origin.y + f.rect.size.width + f.rect.size.height)) return false;
    } else if (format == 1 || format == 2) {
        if (!readRect(d, "frame", f.rect)) return false;
        if (!readPair(d, "offset", f.offset.x, f.offset.y)) f.offset = Point();
        // Without a source size the frame counts as untrimmed and its original size is the
        // rectangle's.
        if (!readPair(d, "sourceSize", f.original.width, f.original.height)) f.original = f.rect.size;
        if (format == 2) {
            const String* r = text(d, "rotated");
            f.rotated = r && r->boolValue();
        }
    } else if (format == 3) {
        if (!readRect(d, "textureRect", f.rect)) return false;
        if (!readPair(d, "spriteOffset", f.offset.x, f.offset.y)) f.offset = Point();
        if (!readPair(d, "spriteSourceSize", f.original.width, f.original.height)) f.original = f.rect.size;
        const String* r = text(d, "textureRotated");
        f.rotated = r && r->boolValue();
    } else {
        return false;
    }
    return f.rect.size.width >= 0 && f.rect.size.height >= 0 && f.original.width >= 0 && f.original.height >= 0;
}

// Keeps the trailing slash so that a file name can be appended: "ui/hero.plist" gives "ui/", and a
// bare file name gives an empty text.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::shared() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    load(plist, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    load(plist, &textureFile);
}

void SpriteFrameCache::load(const std::string& plist, const std::string* textureFile) {
    if (plist.empty() || isSheetLoaded(plist)) return;
    Dictionary* sheet = dictionaryWithContentsOfFile(plist);
    if (!sheet) {
        log("SpriteFrameCache: cannot read the sheet \"%s\"", plist.c_str());
        return;
    }
    std::string texturePath;
    if (textureFile) {
        // Taken as given, whereas a name from the metadata is resolved against the sheet's
        // directory.
        texturePath = *textureFile;
    } else {
        Dictionary* meta = sheet->get<Dictionary>("metadata");
        const String* name = meta ? meta->get<String>("textureFileName") : nullptr;
        if (name && !name->str().empty()) {
            texturePath = directoryOf(plist) + name->str();
        } else {
            texturePath = plist;
            const std::size_t dot = texturePath.rfind('.');
            // The dot must lie in the file name: "ui/hero.plist" becomes "ui/hero.png", while
            // "v1.2/hero" keeps its directory and becomes "v1.2/hero.png".
            if (dot != std::string::npos && texturePath.find('/', dot) == std::string::npos) texturePath.erase(dot);
            texturePath += ".png";
        }
    }
    addSpriteFramesWithDictionary(sheet, TextureCache::shared()->addImage(texturePath), plist);
}

void SpriteFrameCache::addSpriteFramesWithDictionary(Dictionary* sheet, Texture2D* texture,
                                                     const std::string& sheetName) {
    if (!sheet) return;
    Dictionary* frames = sheet->get<Dictionary>("frames");
    if (!frames) {
        log("SpriteFrameCache: the sheet \"%s\" has no frames", sheetName.c_str());
        return;
    }
    Dictionary* meta = sheet->get<Dictionary>("metadata");
    const String* formatText = meta ? meta->get<String>("format") : nullptr;
    // A sheet that states no format is read as format 0.
    const int format = formatText ? formatText->intValue() : 0;
    // Creates the sheet's list even if every frame turns out malformed. A second call under the
    // same name appends to it.
    std::vector<std::string>& added = m_sheets[sheetName];
    for (const Dictionary::Entry& entry : frames->entries()) {
        // Keys may be integers; frame 7 is then found under "7".
        const std::string name = entry.intKey ? std::to_string(entry.numberKey) : entry.textKey;
        auto* values = dynamic_cast<Dictionary*>(entry.value);
        FrameValues f;
        if (!values || !readFrame(values, format, f)) {
            log("SpriteFrameCache: skipping the malformed frame \"%s\" of \"%s\"", name.c_str(), sheetName.c_str());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, f.rect, f.rotated, f.offset, f.original);
        addSpriteFrame(frame, name);
        added.push_back(name);
        if (format == 3)
            if (Array* aliases = values->get<Array>("aliases"))
                for (Object* o : *aliases)
                    if (auto* alias = dynamic_cast<String*>(o)) {
                        // Runs after the main name was registered, so the frame keeps that as its
                        // own name and the alias is just another key, with a reference of its own.
                        addSpriteFrame(frame, alias->str());
                        added.push_back(alias->str());
                    }
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    // Comes before the release of the entry replaced below, which may be this very frame.
    frame->retain();
    if (frame->getName().empty()) frame->setName(name);
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames.emplace(name, frame);
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    // The pointer is borrowed from the cache; a caller that keeps it past a removal must retain
    // it.
    return it == m_frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    it->second->release();
    m_frames.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = m_sheets.find(plist);
    if (it == m_sheets.end()) return;
    // removeSpriteFrameByName changes only the frame map, so the list walked here stays intact,
    // and names already gone are passed over.
    for (const std::string& name : it->second)
        removeSpriteFrameByName(name);
    m_sheets.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& kv : m_frames)
        kv.second->release();
    m_frames.clear();
    m_sheets.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 means the cache's entry is the last holder. A frame still shown by a
        // sprite, or still waiting in an autorelease pool, counts higher and stays.
        if (it->second->retainCount() == 1) {
            it->second->release();
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
