// Sprite frames by name, filled from sprite-sheet property lists. A sheet's "frames" dictionary maps frame
// names to their rectangles (formats 0 to 3 of the usual sheet tools: "x"/"y"/"width"/"height"/"offsetX"/
// "offsetY"/"originalWidth"/"originalHeight"; "frame"/"offset"/"sourceSize"/"rotated"; "textureRect"/
// "spriteOffset"/"spriteSourceSize"/"textureRotated"/"aliases"), values in the sheet's pixels. Its texture is
// "metadata"/"textureFileName" beside the sheet, else the sheet's name with ".png"; a missing texture still
// gives the frames (logged once). Frames that are malformed (bad numbers, negative sizes) are skipped with
// a log line. A sheet is loaded once; removing it removes the frames it added. Lookups of absent frames
// answer null, quietly: callers use that as the end of a numbered run.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Dictionary;
class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* shared();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // The frames of an already read sheet; `sheet` names it for a later removal (may be empty).
    void addSpriteFramesWithDictionary(Dictionary* sheet, Texture2D* texture, const std::string& sheetName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    // Drops the frames nobody else holds.
    void removeUnusedSpriteFrames();

    unsigned int count() const { return static_cast<unsigned int>(m_frames.size()); }
    bool isSheetLoaded(const std::string& plist) const { return m_sheets.count(plist) > 0; }

private:
    SpriteFrameCache() = default;
    void load(const std::string& plist, const std::string* textureFile);

    std::map<std::string, SpriteFrame*> m_frames;
    std::map<std::string, std::vector<std::string>> m_sheets; // sheet → frame names it added
};

} // namespace engine
