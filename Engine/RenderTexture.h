// An offscreen picture that nodes are drawn into between `begin()` and `end()`: a software RGBA raster of
// width × height points at the content scale factor's pixels per point (rows from the top, as image files
// store them), shown by its sprite (a child, centred in it). The node has the texture's size in points and
// anchor (0.5, 0.5). It also keeps the colour it was last cleared to and how many drawing passes (begin … end)
// it has received since that clear. A pass already begun goes on (begin does not nest).
//
// While a pass is open every node visited is drawn, placed by its own transform and those of its ancestors up
// to the node the visit started from (a sprite visited alone lands at its position in the texture's space,
// origin bottom left). What is drawn: sprites whose texture has pixels (a texture made of an Image: pictures
// built in code, other render textures), sampled at the nearest texel, tinted by their colour and opacity,
// flipped as set; colour layers as their colour and opacity. Sprites known only by their size (file images
// headless) and labels leave no pixels. Blending follows the node's blend pair: with a source factor of one (the
// sprites' default 1 / 771) the texel counts as premultiplied by its alpha, as loaded images are; other pairs
// use the texel as it is. `newImage` copies the raster. When the GL context is lost (GLState's reload) every
// render texture loses its picture: it becomes transparent black with no passes. Rendering thread only.
#pragma once

#include "Engine/DrawTarget.h"
#include "Engine/Node.h"

namespace engine {

class Image;
class Sprite;

class RenderTexture : public Node, public DrawTarget {
public:
    RenderTexture();
    ~RenderTexture() override;
    // A texture of width × height points; null when a side is not positive or the raster would pass
    // Image::kMaxPixels.
    static RenderTexture* create(int width, int height);
    virtual bool initWithWidthAndHeight(int width, int height);

    void begin();
    // Clears (channels 0 to 1) and begins.
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return m_drawing; }
    // Fills the picture with the colour and forgets the passes drawn.
    void clear(float r, float g, float b, float a);
    const Color4F& getClearColor() const { return m_clearColor; }
    unsigned int passCount() const { return m_passes; }

    Sprite* getSprite() const { return m_sprite; }
    // The raster itself (it changes with every drawing).
    Image* getRaster() const { return m_raster; }
    // An autoreleased copy of the raster, rows from the top, or (flipImage false) from the bottom as GL reads them.
    Image* newImage(bool flipImage = true) const;
    unsigned int getPixelsWide() const;
    unsigned int getPixelsHigh() const;

    void drawNode(Node* node) override;
    void dumpDetails(std::string& out) const override;

    // Every live render texture loses its picture (GLState::reloadAfterContextLoss calls this).
    static void loseAllContents();

private:
    struct Source {
        const Image* image;
        Rect rect; // points
        float scale; // image pixels per point
        bool flipX, flipY;
    };
    void drawRect(const AffineTransform& toTexture, const Size& size, const BlendFunc& blend, const Color4B& tint,
                  const Source* source);

    Image* m_raster = nullptr;
    Sprite* m_sprite = nullptr;
    Node* m_root = nullptr; // compared only
    Color4F m_clearColor;
    float m_scale = 1;
    unsigned int m_passes = 0;
    bool m_drawing = false;
};

} // namespace engine
