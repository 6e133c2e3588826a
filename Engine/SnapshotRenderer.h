// Draws a node tree into a picture with cairo, as the screen would show it, and writes it as a PNG.
//
// The tree is visited once (Node::visit, so every clipping visit override sets its scissor as it would on
// screen) while the renderer is the draw target; it records each node handed to it with the scissor in force
// (GLState, window points, origin bottom left) and then paints them in the screen's order: within a parent,
// children of negative z under it, the others over it, in drawing order. Nodes are placed by their transforms
// up to the root's parent space (design points, y up), mapped to picture pixels by the scale and offset given
// (for the running scene: the GL view's scale and viewport, so the picture is the frame).
//
// What is painted: colour layers (colour and displayed opacity); sprites from the image they show (pixels held
// by their texture, or the texture's PNG file where the asset tree has it), their rectangle or sheet frame
// (rotated and trimmed frames included), flipped as set, at their displayed opacity; a sprite whose image
// cannot be had as a labelled placeholder of its content size (a grey box with its outline and the image's
// name); scale-nine sprites as nine slices of their image; progress timers as the shown part of their sprite
// (bars) or the pie share (radial); labels (TTF, bitmap-font, text fields) with a real font through cairo's
// text API, laid out in the engine's lines and aligned as set, in their colour and displayed opacity (texts
// with characters beyond ASCII use a CJK-capable font); the tiles of TMX tile layers that have no sprite of
// their own, from their tileset's picture (a tile whose picture is missing as a placeholder), under the
// layer's children. Colour tints of images are not painted.
//
// Image files are read through FileUtils; a PNG larger than Image::kMaxPixels, or one cairo cannot read, is
// drawn as a placeholder. Rendering thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/DrawTarget.h"
#include "Engine/Geometry.h"
#include "Engine/Object.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class Image;
class Node;
class Texture2D;
class TMXLayer;

class SnapshotRenderer : public DrawTarget {
public:
    // A picture of width × height pixels; a point is scaleX × scaleY pixels and world point (0, 0) lies at
    // `offsetInPixels` from the picture's bottom-left corner. Sizes are kept within 1 … 8192 a side.
    SnapshotRenderer(int width, int height, float scaleX, float scaleY, const Point& offsetInPixels = Point());
    ~SnapshotRenderer() override;
    SnapshotRenderer(const SnapshotRenderer&) = delete;
    SnapshotRenderer& operator=(const SnapshotRenderer&) = delete;

    // The renderer of the director's window: the GL view's frame in pixels, its scale and viewport. Null
    // without a GL view, or with a frame side below 1 or beyond 8192 pixels.
    static std::unique_ptr<SnapshotRenderer> forWindow();

    // Clears the picture to `background` and draws the tree under `root` (nothing for a null root).
    // False when the picture could not be made.
    bool render(Node* root, const Color4B& background = Color4B(0, 0, 0, 255));
    // Writes the picture as a PNG; false (with a log line) when it cannot be written.
    bool writePng(const std::string& path) const;
    // The picture's pixel (rows from the top), straight alpha; transparent black outside.
    Color4B pixel(int x, int y) const;
    int width() const { return m_width; }
    int height() const { return m_height; }

    // The running scene drawn at the window's size into a PNG file. False, with a log line, without a scene,
    // a GL view, or when the file cannot be written.
    static bool writeRunningScene(const std::string& path);

    void drawNode(Node* node) override;

private:
    struct Entry {
        RefPtr<Node> node;
        bool clipped;
        Rect clip; // window points
        std::vector<int> order;
    };
    std::vector<int> orderKey(Node* node) const;
    void paint(const Entry& entry);
    void paintNode(Node* node);
    void paintSprite(Node* node, Texture2D* texture, const Rect& rect, bool rotated, const Size& box);
    void paintPlaceholder(const Size& size, const std::string& name);
    void paintLabel(Node* node);
    void paintScale9(Node* node);
    void paintProgress(Node* node);
    void paintTiles(TMXLayer* layer);
    // Whether the box (current space) reaches into the picture.
    bool showsOnPicture(double left, double top, const Size& box) const;
    // The texture's pixels as a cairo surface (owned by the cache), or null.
    cairo_surface_t* surfaceFor(Texture2D* texture);
    // Sets the cairo matrix to the node's box space: origin at its top-left corner, y down, in points.
    void enterBox(Node* node);

    int m_width;
    int m_height;
    float m_scaleX;
    float m_scaleY;
    Point m_offset;
    Node* m_root = nullptr;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    std::vector<Entry> m_entries;
    std::map<std::string, cairo_surface_t*> m_images; // by full path or texture address; null when unreadable
};

} // namespace engine
