// An offscreen picture that nodes are drawn into between `begin()` and `end()`, shown by its sprite (a child
// of the render texture, centred in it). Headless there are no pixels: the render texture keeps its size, the
// colour it was last cleared to, and how many drawing passes (begin … end) it has received since that clear,
// which is what tests read. The node has the texture's size in points and anchor (0.5, 0.5).
// Rendering thread only.
#pragma once

#include "Engine/Node.h"

namespace engine {

class Sprite;

class RenderTexture : public Node {
public:
    RenderTexture();
    ~RenderTexture() override;
    // A texture of width × height points (a non-positive side gives null).
    static RenderTexture* create(int width, int height);
    virtual bool initWithWidthAndHeight(int width, int height);

    // Starts a drawing pass; the nodes visited until `end()` draw into the texture. A pass already begun
    // goes on (begin does not nest).
    void begin();
    void end();
    bool isDrawing() const { return m_drawing; }
    // Empties the picture to the colour (channels 0 to 1) and forgets the passes drawn.
    void clear(float r, float g, float b, float a);
    const Color4F& getClearColor() const { return m_clearColor; }
    unsigned int passCount() const { return m_passes; }

    Sprite* getSprite() const { return m_sprite; }

    void dumpDetails(std::string& out) const override;

private:
    Sprite* m_sprite = nullptr;
    Color4F m_clearColor;
    unsigned int m_passes = 0;
    bool m_drawing = false;
};

} // namespace engine
