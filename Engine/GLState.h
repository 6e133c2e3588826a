// Headless record of the GL state the engine and the game would set: the scissor test and its rectangle (in
// window points, origin bottom left), blending and its function, the point size, and how often the GL
// state was reloaded after a lost context. Nothing is drawn; tests read what was set.
#pragma once

#include "Engine/Geometry.h"

namespace engine {

class GLState {
public:
    static GLState* shared();

    void enableScissor(const Rect& rectInPoints);
    void disableScissor();
    bool isScissorEnabled() const { return m_scissor; }
    const Rect& getScissorRect() const { return m_scissorRect; }
    // How many times a scissor rectangle was set.
    unsigned int scissorCount() const { return m_scissorCount; }

    void setBlendEnabled(bool enabled) { m_blend = enabled; }
    bool isBlendEnabled() const { return m_blend; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    void setPointSize(float size) { m_pointSize = size; }
    float getPointSize() const { return m_pointSize; }

    // A lost GL context came back: shaders, primitives and textures would be reloaded.
    void reloadAfterContextLoss() { ++m_reloads; }
    unsigned int reloadCount() const { return m_reloads; }

    void reset();

private:
    GLState() = default;
    Rect m_scissorRect;
    BlendFunc m_blendFunc;
    float m_pointSize = 1;
    unsigned int m_scissorCount = 0;
    unsigned int m_reloads = 0;
    bool m_scissor = false;
    bool m_blend = true;
};

} // namespace engine
