// Headless record of the GL state the engine and the game would set: the scissor test and its rectangle (in
// window points, origin bottom left), blending and its function, the point size, points drawn, and how often
// the GL state was reloaded after a lost context. Nothing is drawn; tests read what was set, both as the
// current state and as a journal of every change in order (`visit()` overrides and clipping views write it
// every frame). The journal keeps the latest kJournalLimit entries, so a long-running host does not grow it
// without bound. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Geometry.h"

namespace engine {

class GLState {
public:
    static constexpr std::size_t kJournalLimit = 4096;

    enum class Op { ScissorOn, ScissorOff, BlendOn, BlendOff, BlendFunc, PointSize, Points, Reload };
    struct Entry {
        Op op;
        Rect rect;                 // ScissorOn: the rectangle in points
        BlendFunc blend;           // BlendFunc
        float size = 0;            // PointSize, Points: the point size
        std::vector<Point> points; // Points, in window points
        Color4B color;             // Points
    };

    static GLState* shared();

    void enableScissor(const Rect& rectInPoints);
    // The same with a frame-buffer rectangle in pixels (what glScissor takes), converted through the GL view.
    void enableScissorInPixels(const Rect& rectInPixels);
    void disableScissor();
    bool isScissorEnabled() const { return m_scissor; }
    const Rect& getScissorRect() const { return m_scissorRect; }
    Rect getScissorRectInPixels() const { return pointsToPixels(m_scissorRect); }
    // How many times a scissor rectangle was set.
    unsigned int scissorCount() const { return m_scissorCount; }
    // Window points to frame-buffer pixels and back, as the director's GL view maps them (scale and viewport).
    static Rect pointsToPixels(const Rect& points);
    static Rect pixelsToPoints(const Rect& pixels);

    void setBlendEnabled(bool enabled);
    bool isBlendEnabled() const { return m_blend; }
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    void setPointSize(float size);
    float getPointSize() const { return m_pointSize; }
    // Points of one colour at the current point size.
    void drawPoints(const std::vector<Point>& points, const Color4B& color);

    // A lost GL context came back: shaders, primitives and textures would be reloaded; render textures lose their
    // pictures.
    void reloadAfterContextLoss();
    unsigned int reloadCount() const { return m_reloads; }

    const std::vector<Entry>& journal() const { return m_journal; }
    // The journal's entries of one kind, in order.
    std::vector<Entry> entries(Op op) const;
    void clearJournal() { m_journal.clear(); }

    // The initial state (scissor off, blending on with 1 / 771, point size 1) and an empty journal.
    void reset();

private:
    GLState() = default;
    void record(Entry entry);

    std::vector<Entry> m_journal;
    Rect m_scissorRect;
    BlendFunc m_blendFunc;
    float m_pointSize = 1;
    unsigned int m_scissorCount = 0;
    unsigned int m_reloads = 0;
    bool m_scissor = false;
    bool m_blend = true;
};

} // namespace engine
