// A frame animation: an ordered list of sprite frames, each shown for a number of delay units, a delay per
// unit in seconds, a loop count, and whether the sprite gets its original frame back when it ends.
#pragma once

#include <string>
#include <vector>

#include "Engine/Object.h"

namespace engine {

class Array;
class SpriteFrame;

class Animation : public Object {
public:
    ~Animation() override;
    static Animation* create();
    // Each frame one unit of `delayPerUnit` seconds.
    static Animation* createWithSpriteFrames(Array* frames, float delayPerUnit = 0);
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops = 1);

    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    // A frame showing the whole image file (a missing file is skipped with a log line).
    void addSpriteFrameWithFileName(const std::string& file);

    unsigned int frameCount() const { return static_cast<unsigned int>(m_frames.size()); }
    SpriteFrame* frameAt(unsigned int index) const { return index < m_frames.size() ? m_frames[index].frame : nullptr; }
    float delayUnitsAt(unsigned int index) const { return index < m_frames.size() ? m_frames[index].units : 0; }
    float getTotalDelayUnits() const;
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds < 0 ? 0 : seconds; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    // One loop: total units × delay per unit.
    float getDuration() const { return getTotalDelayUnits() * m_delayPerUnit; }
    void setLoops(unsigned int loops) { m_loops = loops; }
    unsigned int getLoops() const { return m_loops; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

private:
    struct Entry {
        SpriteFrame* frame;
        float units;
    };
    std::vector<Entry> m_frames;
    float m_delayPerUnit = 0;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

} // namespace engine
