/*
 * Paints a node tree into a cairo picture in memory, which can then be written as a PNG or read
 * pixel by pixel. A render has two passes: visiting the tree makes `drawNode` record nodes with
 * their scissor and an order key, then the sorted entries are painted one by one. Each entry gets
 * its own clip and a matrix whose origin is the node's top-left corner with y down, and the node's
 * class picks the painting method. Pictures come through a cache that lasts as long as the
 * renderer and are replaced by a labelled box when they cannot be had. `render` has to run before
 * `writePng` or `pixel` has anything to give.
 */
#include "Engine/SnapshotRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/GLState.h"
#include "Engine/GLView.h"
#include "Engine/Image.h"
#include "Engine/ImageInfo.h"
#include "Engine/LabelTTF.h"
#include "Engine/LayerColor.h"
#include "Engine/Log.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXLayerInfo.h"
#include "Engine/TMXTilesetInfo.h"
#include "Engine/TextMetrics.h"
#include "Engine/Texture2D.h"

namespace engine {
namespace {

// Longest side in pixels. The constructor clamps to it silently, while `forWindow` refuses a
// larger frame, so a window picture is never cut short.
constexpr int kMaxSide = 8192;
constexpr double kPi = 3.14159265358979323846;
const char* const kCjkFont = "WenQuanYi Micro Hei";

// The text with every byte that does not belong to a well-formed UTF-8 sequence replaced by '?', since cairo
// refuses (and stays in error after) a malformed string.
std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length; 0 marks a byte that cannot start one, such as a
        // stray continuation byte.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The length test comes before the loop below reads ahead, so a sequence cut off by the
        // end of the text is rejected without reading past it. C0, C1 and anything above F4 never
        // start a valid sequence.
        bool ok = n > 0 && i + n <= text.size() && !(n == 2 && c < 0xC2) && !(n == 4 && c > 0xF4);
        for (std::size_t k = 1; ok && k < n; ++k)
            ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (ok) {
            out.append(text, i, n);
            i += n;
        } else {
            out += '?';
            ++i;
        }
    }
    return out;
}

bool hasNonAscii(const std::string& text) {
    // The cast matters where char is signed: a byte such as 0xE4 would otherwise compare as a
    // negative number and pass for ASCII.
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An engine image (straight alpha) as a premultiplied cairo surface; null when cairo cannot make one.
cairo_surface_t* surfaceOfImage(const Image* image) {
    // The caller owns the surface returned. The source is read as tightly packed rows of four
    // bytes per pixel, while cairo's rows may be padded, hence the separate stride.
    const int w = static_cast<int>(image->getWidth()), h = static_cast<int>(image->getHeight());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* src = image->getData();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = src + (static_cast<std::size_t>(y) * w + x) * 4;
            const uint32_t a = p[3];
            // Cairo's ARGB32 is one native-endian word per pixel with the colours already
            // multiplied by alpha: red 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
            row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
        }
    }
    // Cairo has to be told about pixels written behind its back, or it may go on using what it had
    // cached.
    cairo_surface_mark_dirty(s);
    return s;
}

// The rectangle a file-made sprite shows, in its texture's pixels.
Rect texturePixels(const Sprite* sprite) {
    Texture2D* texture = sprite->getTexture();
    if (!texture) return Rect();
    const Rect& r = sprite->getTextureRect();
    const Size points = texture->getContentSize();
    // One factor, taken from the widths, serves both axes: a texture 256 pixels and 128 points
    // wide gives 2, so a rectangle at (10, 20) of 30 x 40 points becomes (20, 40) of 60 x 80
    // pixels.
    const float k = points.width > 0 ? texture->getPixelsWide() / points.width : 1;
    return Rect(r.origin.x * k, r.origin.y * k, r.size.width * k, r.size.height * k);
}

} // namespace

SnapshotRenderer::SnapshotRenderer(int width, int height, float scaleX, float scaleY, const Point& offsetInPixels)
    : m_width(std::max(1, std::min(kMaxSide, width))), m_height(std::max(1, std::min(kMaxSide, height))),
      m_scaleX(scaleX), m_scaleY(scaleY), m_offset(offsetInPixels) {}

// The cache owns its surfaces; pictures that could not be loaded are held as null and have nothing
// to destroy.
SnapshotRenderer::~SnapshotRenderer() {
    popTarget();
    for (auto& image : m_images)
        if (image.second) cairo_surface_destroy(image.second);
    if (m_cr) cairo_destroy(m_cr);
    if (m_surface) cairo_surface_destroy(m_surface);
}

// Null without a window or with a frame outside 1 to kMaxSide. The view's scale and viewport
// origin are taken over, so points land on the same pixels as in the window.
std::unique_ptr<SnapshotRenderer> SnapshotRenderer::forWindow() {
    GLView* view = Director::shared()->getOpenGLView();
    if (!view) return nullptr;
    const Size& frame = view->getFrameSize();
    // Tested so that a NaN fails too, before the sides become integers.
    const auto drawable = [](float side) { return side >= 1 && side <= kMaxSide; };
    if (!drawable(frame.width) || !drawable(frame.height)) {
        log("SnapshotRenderer: a frame of %g x %g pixels cannot be drawn", frame.width, frame.height);
        return nullptr;
    }
    const Rect& port = view->getViewPortRect();
    return std::make_unique<SnapshotRenderer>(static_cast<int>(frame.width), static_cast<int>(frame.height),
                                              view->getScaleX(), view->getScaleY(), port.origin);
}

bool SnapshotRenderer::writeRunningScene(const std::string& path) {
    Scene* scene = Director::shared()->getRunningScene();
    std::unique_ptr<SnapshotRenderer> renderer = forWindow();
    if (!scene || !renderer) {
        log("SnapshotRenderer: no running scene or window to draw");
        return false;
    }
    return renderer->render(scene) && renderer->writePng(path);
}

// Can be called repeatedly on one renderer: the surface and the picture cache are kept, and the
// old picture is painted over. A null root leaves just the background.
bool SnapshotRenderer::render(Node* root, const Color4B& background) {
    if (!m_surface) {
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height);
        m_cr = cairo_create(m_surface);
    }
    // A failed surface yields a context that is itself in error, so this one test covers both
    // creations.
    if (cairo_status(m_cr) != CAIRO_STATUS_SUCCESS) {
        log("SnapshotRenderer: cannot make a %d x %d picture", m_width, m_height);
        return false;
    }
    cairo_identity_matrix(m_cr);
    cairo_reset_clip(m_cr);
    // SOURCE replaces the pixels, alpha included. With OVER, a translucent background would let
    // the previous picture show through.
    cairo_set_operator(m_cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(m_cr, background.r / 255.0, background.g / 255.0, background.b / 255.0,
                          background.a / 255.0);
    cairo_paint(m_cr);
    cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER);
    if (!root) return true;

    // Visit as a frame would, with the scissor state of the screen; the state is put back afterwards.
    GLState* gl = GLState::shared();
    const bool scissor = gl->isScissorEnabled();
    const Rect scissorRect = gl->getScissorRect();
    // The visit starts unclipped, because `drawNode` copies whatever scissor is in force; one left
    // over from the screen would cut every node recorded.
    gl->disableScissor();
    m_entries.clear();
    m_root = root;
    pushTarget();
    root->visit();
    popTarget();
    if (scissor)
        gl->enableScissor(scissorRect);
    else
        gl->disableScissor();

    // Stable, so entries with equal keys stay in the order they were recorded.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& entry : m_entries)
        paint(entry);
    m_entries.clear();
    m_root = nullptr;
    cairo_surface_flush(m_surface);
    return cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
}

void SnapshotRenderer::drawNode(Node* node) {
    if (!node) return;
    GLState* gl = GLState::shared();
    // The entry holds a reference, so the node lives until it is painted. The scissor is copied
    // now because by painting time the visit is over and the clipping nodes have restored theirs.
    m_entries.push_back(Entry{RefPtr<Node>(node), gl->isScissorEnabled(), gl->getScissorRect(), orderKey(node)});
}

// The screen's painting order as a key compared lexicographically: one element per step from the root down
// (a child of negative z before its parent's own mark, the others after it), then the node's own mark, which
// lies between its negative and its other children.
std::vector<int> SnapshotRenderer::orderKey(Node* node) const {
    auto ownMark = [](const Node* n) {
        int negatives = 0;
        Array* children = n->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i)
            if (static_cast<Node*>(children->objectAtIndex(i))->getZOrder() < 0) ++negatives;
        return negatives;
    };
    std::vector<int> key;
    // Stops at the root being rendered, so keys are relative to it and its own ancestors play no
    // part.
    for (const Node* n = node; n && n != m_root && n->getParent(); n = n->getParent()) {
        Array* siblings = n->getParent()->getChildren();
        int index = 0;
        for (unsigned int i = 0; i < siblings->count(); ++i)
            if (siblings->objectAtIndex(i) == n) index = static_cast<int>(i);
        // The shift by one leaves a free number between the last negative child and the first
        // other one, which the parent's own mark takes.
        key.push_back(n->getZOrder() < 0 ? index : index + 1);
    }
    std::reverse(key.begin(), key.end());
    key.push_back(ownMark(node));
    return key;
}

void SnapshotRenderer::paint(const Entry& entry) {
    cairo_save(m_cr);
    cairo_identity_matrix(m_cr);
    // The recorded scissor is in points with y up, the picture in pixels with y down, so the top
    // edge comes from the rectangle's maximum y. In a picture 640 high at scale 2 without offset,
    // a clip from y 20 to 100 covers rows 440 to 600.
    if (entry.clipped) {
        const Rect& r = entry.clip;
        const double x0 = m_offset.x + r.getMinX() * m_scaleX, x1 = m_offset.x + r.getMaxX() * m_scaleX;
        const double y0 = m_height - (m_offset.y + r.getMaxY() * m_scaleY);
        const double y1 = m_height - (m_offset.y + r.getMinY() * m_scaleY);
        // An inverted rectangle has to become an empty one: cairo accepts negative sides and would
        // open an area where nothing should show.
        cairo_rectangle(m_cr, x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0));
        cairo_clip(m_cr);
    }
    paintNode(entry.node.get());
    cairo_restore(m_cr);
}

// Sets the matrix from the node's box (origin at its top-left corner, y down, in points) to
// picture pixels. A box point (x, y) is the node point (x, h - y), which is where the terms with h
// come from. An unturned node 40 high at (100, 50), at scale 2 in a picture 640 high, starts at
// pixel (200, 640 - 2 * 90 = 460).
void SnapshotRenderer::enterBox(Node* node) {
    AffineTransform w;
    for (const Node* n = node; n; n = n->getParent()) {
        w = w.then(n->nodeToParentTransform());
        // The test follows the multiplication, so the root's own transform is included but nothing
        // above it.
        if (n == m_root) break;
    }
    const double h = node->getContentSize().height;
    cairo_matrix_t m;
    cairo_matrix_init(&m, m_scaleX * w.a, -m_scaleY * w.b, -m_scaleX * w.c, m_scaleY * w.d,
                      m_offset.x + m_scaleX * (w.c * h + w.tx), m_height - m_offset.y - m_scaleY * (w.d * h + w.ty));
    cairo_set_matrix(m_cr, &m);
}

void SnapshotRenderer::paintNode(Node* node) {
    const Size& size = node->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // A node scaled to nothing would put cairo into a lasting error; it shows nothing anyway.
    const AffineTransform t = node->nodeToWorldTransform();
    if (std::fabs(t.a * t.d - t.b * t.c) < 1e-9f) return;
    enterBox(node);
    // The first matching class wins, so the order of the tests matters for a class that derives
    // from another one in the chain. A node of none of these kinds paints nothing.
    if (dynamic_cast<LabelTTF*>(node)) {
        paintLabel(node);
    } else if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        SpriteFrame* frame = sprite->displayFrame();
        // The sprite is drawn opaque into a group and faded once as a whole; fading each part
        // would let a placeholder's fill show through its outline.
        cairo_push_group(m_cr);
        if (sprite->isFlipX() || sprite->isFlipY()) {
            // Moving by the full side and then mirroring keeps the picture in its box: with a
            // width of 100, x = 10 lands on 90.
            cairo_translate(m_cr, sprite->isFlipX() ? size.width : 0, sprite->isFlipY() ? size.height : 0);
            cairo_scale(m_cr, sprite->isFlipX() ? -1 : 1, sprite->isFlipY() ? -1 : 1);
        }
        if (frame) {
            // A trimmed frame lies inside the untrimmed box at its offset (y up in the sheet's terms).
            const Rect& r = frame->getRect();
            const Size& original = frame->getOriginalSize();
            const double sx = original.width > 0 ? size.width / original.width : 1;
            const double sy = original.height > 0 ? size.height / original.height : 1;
            // The trimmed picture is centred in the untrimmed box and then moved by the offset.
            // For 60 x 40 out of 100 x 80 with offset (5, -10), x is 25 and y is 10 from the
            // bottom, so the top edge lies at 80 - 10 - 40 = 30.
            const double x = (original.width - r.size.width) / 2 + frame->getOffset().x;
            const double y = (original.height - r.size.height) / 2 + frame->getOffset().y;
            cairo_scale(m_cr, sx, sy);
            cairo_translate(m_cr, x, original.height - y - r.size.height);
            paintSprite(node, frame->getTexture(), frame->getRectInPixels(), frame->isRotated(), r.size);
        } else {
            Texture2D* texture = sprite->getTexture();
            // A sprite with neither a texture nor a name draws nothing; one with a name but no
            // usable picture gets a placeholder.
            if (texture || !sprite->getResourceName().empty())
                paintSprite(node, texture, texturePixels(sprite), false, size);
        }
        cairo_pop_group_to_source(m_cr);
        // Resetting the matrix does not shift the group, since caiро ties a source to the space in
        // force when it was set.
        cairo_identity_matrix(m_cr);
        cairo_paint_with_alpha(m_cr, node->getDisplayedOpacity() / 255.0);
    } else if (dynamic_cast<LayerColor*>(node)) {
        const Color3B& c = node->getColor();
        cairo_set_source_rgba(m_cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, node->getDisplayedOpacity() / 255.0);
        cairo_rectangle(m_cr, 0, 0, size.width, size.height);
        cairo_fill(m_cr);
    } else if (dynamic_cast<Scale9Sprite*>(node)) {
        paintScale9(node);
    } else if (dynamic_cast<ProgressTimer*>(node)) {
        paintProgress(node);
    } else if (auto* tiles = dynamic_cast<TMXLayer*>(node)) {
        paintTiles(tiles);
    }
}

// The layer's tiles that have no sprite of their own, in tile order, each cut from its tileset's picture at
// its bottom-left corner and flipped as its GID says; the whole layer at its displayed opacity. Tiles that
// fall outside the picture are skipped.
void SnapshotRenderer::paintTiles(TMXLayer* layer) {
    const std::vector<std::uint32_t>& tiles = layer->getTiles();
    const auto columns = static_cast<std::size_t>(layer->getLayerSize().width);
    // Guards the division and remainder by `columns` below, and returns before the group is opened
    // so pushes and pops stay paired.
    if (columns == 0) return;
    const double height = layer->getContentSize().height;
    const float scale = Director::shared()->getContentScaleFactor();
    std::map<const TMXTilesetInfo*, Texture2D*> textures;
    cairo_push_group(m_cr);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // The flip flags share the number with the tile id, so they are masked off for the
        // lookups; the mirroring below reads them from the raw value.
        const unsigned int gid = tiles[i] & ~TMXLayerInfo::kFlagMask;
        if (gid == 0 || layer->hasTileSprite(i)) continue;
        TMXTilesetInfo* set = layer->tilesetForGID(gid);
        if (!set) continue;
        auto known = textures.find(set);
        // A null texture is remembered too, so each tileset is asked for its texture once per
        // call.
        Texture2D* texture = known != textures.end() ? known->second : (textures[set] = layer->tilesetTexture(set));
        const Rect pixels = set->rectForGID(gid);
        const Size box(pixels.size.width / scale, pixels.size.height / scale);
        // Tiles are stored row by row: in a layer of 5 columns, tile 12 is column 2 of row 2.
        const Point corner = layer->positionAt(Point(static_cast<float>(i % columns), static_cast<float>(i / columns)));
        const double left = corner.x, top = height - corner.y - box.height;
        if (!showsOnPicture(left, top, box)) continue;
        cairo_save(m_cr);
        cairo_translate(m_cr, left, top);
        const bool flipX = (tiles[i] & TMXLayerInfo::kFlipHorizontal) != 0;
        const bool flipY = (tiles[i] & TMXLayerInfo::kFlipVertical) != 0;
        if (flipX || flipY) {
            cairo_translate(m_cr, flipX ? box.width : 0, flipY ? box.height : 0);
            cairo_scale(m_cr, flipX ? -1 : 1, flipY ? -1 : 1);
        }
        paintSprite(layer, texture, pixels, false, box);
        cairo_restore(m_cr);
    }
    cairo_pop_group_to_source(m_cr);
    cairo_identity_matrix(m_cr);
    cairo_paint_with_alpha(m_cr, layer->getDisplayedOpacity() / 255.0);
}

// Takes a box in the current space, so the layer's matrix must be in force. All four corners are
// mapped because a turned box may have any of them outermost. The test uses their bounding box and
// may keep a turned tile that just misses the picture, which costs time but changes nothing.
bool SnapshotRenderer::showsOnPicture(double left, double top, const Size& box) const {
    double xs[4] = {left, left + box.width, left, left + box.width};
    double ys[4] = {top, top, top + box.height, top + box.height};
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int k = 0; k < 4; ++k) {
        cairo_user_to_device(m_cr, &xs[k], &ys[k]);
        x0 = k ? std::min(x0, xs[k]) : xs[k];
        x1 = k ? std::max(x1, xs[k]) : xs[k];
        y0 = k ? std::min(y0, ys[k]) : ys[k];
        y1 = k ? std::max(y1, ys[k]) : ys[k];
    }
    return x1 >= 0 && y1 >= 0 && x0 <= m_width && y0 <= m_height;
}

// The surface returned belongs to the cache, so callers must not destroy it. A texture that holds
// its image in memory is keyed by that image's address, others by the full path of their file.
cairo_surface_t* SnapshotRenderer::surfaceFor(Texture2D* texture) {
    if (!texture) return nullptr;
    if (const Image* image = texture->getImage()) {
        char key[32];
        std::snprintf(key, sizeof key, "image:%p", static_cast<const void*>(image));
        auto found = m_images.find(key);
        if (found != m_images.end()) return found->second;
        return m_images[key] = surfaceOfImage(image);
    }
    if (texture->getName().empty()) return nullptr;
    const std::string path = FileUtils::shared()->fullPathForFilename(texture->getName());
    auto found = m_images.find(path);
    if (found != m_images.end()) return found->second;
    // The slot is created as null before the file is tried, so each failure below leaves a null
    // behind and the same file is not opened again.
    cairo_surface_t*& slot = m_images[path];
    Size pixels;
    static const char kPngSignature[] = "\x89PNG\r\n\x1a\n";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    char head[8] = {};
    const bool png = file && std::fread(head, 1, 8, file) == 8 && std::equal(head, head + 8, kPngSignature);
    if (file) std::fclose(file);
    // The size is checked from the header before cairo decodes the file, so an oversized picture
    // never claims its memory. The product is formed in double, where it cannot wrap.
    if (!png || !readImageSize(path, pixels) ||
        static_cast<double>(pixels.width) * pixels.height > static_cast<double>(Image::kMaxPixels))
        return nullptr;
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // Cairo reports failure through an error surface rather than a null pointer, and that surface
    // has to be destroyed as well.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        log("SnapshotRenderer: cannot read the picture \"%s\"", path.c_str());
        cairo_surface_destroy(s);
        return nullptr;
    }
    return slot = s;
}

// Paints `pixels` (a rectangle of the texture's image, in its pixels; stored turned a quarter clockwise when
// `rotated`) over the box (0, 0, box) of the current space, or the placeholder when the image cannot be had.
void SnapshotRenderer::paintSprite(Node* node, Texture2D* texture, const Rect& pixels, bool rotated, const Size& box) {
    cairo_surface_t* image = surfaceFor(texture);
    if (!image || pixels.size.width <= 0 || pixels.size.height <= 0) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        std::string name = sprite ? sprite->getResourceName() : std::string();
        if (name.empty() && texture) name = texture->getName();
        paintPlaceholder(box, baseName(name));
        return;
    }
    cairo_save(m_cr);
    // Painting a source fills the whole clip, so without this the neighbours of the region in a
    // sheet would show around the box.
    cairo_rectangle(m_cr, 0, 0, box.width, box.height);
    cairo_clip(m_cr);
    if (rotated) {
        // The sheet holds the picture turned a quarter clockwise: its top edge is the region's right edge.
        cairo_scale(m_cr, box.width / pixels.size.width, box.height / pixels.size.height);
        cairo_translate(m_cr, 0, pixels.size.height);
        cairo_rotate(m_cr, -kPi / 2);
        cairo_set_source_surface(m_cr, image, -pixels.origin.x, -pixels.origin.y);
    } else {
        cairo_scale(m_cr, box.width / pixels.size.width, box.height / pixels.size.height);
        cairo_set_source_surface(m_cr, image, -pixels.origin.x, -pixels.origin.y);
    }
    // The filter belongs to the source pattern, so it can only be set once the source is in place.
    cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_GOOD);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
}

void SnapshotRenderer::paintPlaceholder(const Size& size, const std::string& name) {
    cairo_save(m_cr);
    cairo_rectangle(m_cr, 0, 0, size.width, size.height);
    cairo_set_source_rgba(m_cr, 0.55, 0.55, 0.6, 0.45);
    // The path is kept for three uses: filled, taken as clip, then stroked. The clip cuts the
    // outer half of the outline, so nothing spills over the box, and it also cuts a name that is
    // too long.
    cairo_fill_preserve(m_cr);
    cairo_clip_preserve(m_cr);
    cairo_set_source_rgba(m_cr, 0.9, 0.9, 0.95, 0.9);
    cairo_set_line_width(m_cr, 1);
    cairo_stroke(m_cr);
    if (!name.empty()) {
        // The name in picture pixels at the box's top-left corner, unstretched by the node's scale.
        double x = 0, y = 0;
        // Both corners are mapped before the matrix is reset. A mirrored box may swap them, hence
        // the minimum and the absolute height further down.
        cairo_user_to_device(m_cr, &x, &y);
        double right = size.width, bottom = size.height;
        cairo_user_to_device(m_cr, &right, &bottom);
        const std::string text = validUtf8(name);
        cairo_identity_matrix(m_cr);
        // The check runs on the cleaned text, so a name whose high bytes were all malformed has
        // only '?' left and keeps the plain font.
        cairo_select_font_face(m_cr, hasNonAscii(text) ? kCjkFont : "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        const double height = std::fabs(bottom - y);
        // Six tenths of the box's height in pixels, held between 6 and 14: a box 20 high gets size
        // 12, one 50 high gets 14.
        cairo_set_font_size(m_cr, std::max(6.0, std::min(14.0, height * 0.6)));
        cairo_move_to(m_cr, std::min(x, right) + 3, std::min(y, bottom) + std::min(height - 2, 14.0));
        cairo_set_source_rgba(m_cr, 1, 1, 1, 0.95);
        cairo_show_text(m_cr, text.c_str());
    }
    cairo_restore(m_cr);
}

void SnapshotRenderer::paintLabel(Node* node) {
    auto* label = static_cast<LabelTTF*>(node);
    const int fontSize = TextMetrics::wholeSize(label->getFontSize());
    const std::vector<std::string> lines = label->getLines();
    if (fontSize <= 0 || lines.empty()) return;
    const Size& box = node->getContentSize();
    const double lineHeight = TextMetrics::lineHeight(fontSize);
    // The block of lines is placed as a whole: two lines of 30 in a box 100 high start at 20 when
    // centred and at 40 when at the bottom.
    const double block = lineHeight * lines.size();
    double top = 0;
    if (label->getVerticalAlignment() == VerticalTextAlignment::Center) top = (box.height - block) / 2;
    if (label->getVerticalAlignment() == VerticalTextAlignment::Bottom) top = box.height - block;
    cairo_save(m_cr);
    // A label sized to its text shows all of it (a real font may be wider than the engine's metric); one with
    // a box of its own is cut at the box.
    if (label->getDimensions().width > 0) {
        cairo_rectangle(m_cr, 0, 0, box.width, box.height);
        cairo_clip(m_cr);
    }
    const Color3B& c = node->getColor();
    cairo_set_source_rgba(m_cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, node->getDisplayedOpacity() / 255.0);
    const std::string& font = label->getFontName();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string text = validUtf8(lines[i]);
        // Chosen line by line, so one line with non-ASCII text does not change the font of the
        // others; the extents below must be read after this choice.
        cairo_select_font_face(m_cr, hasNonAscii(text) || font.empty() ? kCjkFont : font.c_str(),
                               CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(m_cr, fontSize);
        cairo_font_extents_t fe;
        cairo_font_extents(m_cr, &fe);
        cairo_text_extents_t te;
        cairo_text_extents(m_cr, text.c_str(), &te);
        double x = 0;
        // Uses the real font's width. A line wider than the box gives a negative x and so sticks
        // out equally on both sides.
        if (label->getHorizontalAlignment() == TextAlignment::Center) x = (box.width - te.x_advance) / 2;
        if (label->getHorizontalAlignment() == TextAlignment::Right) x = box.width - te.x_advance;
        // Centres ascent plus descent in the line's height: 30 with ascent 19 and descent 5 puts
        // the baseline 22 below the line's top, leaving 3 above and 3 below the text.
        const double baseline = top + lineHeight * i + (lineHeight + fe.ascent - fe.descent) / 2;
        cairo_move_to(m_cr, x, baseline);
        cairo_show_text(m_cr, text.c_str());
    }
    cairo_restore(m_cr);
}

void SnapshotRenderer::paintScale9(Node* node) {
    auto* nine = static_cast<Scale9Sprite*>(node);
    Sprite* image = nine->getImage();
    const Size& box = node->getContentSize();
    const Size& original = nine->getOriginalSize();
    SpriteFrame* frame = image ? image->displayFrame() : nullptr;
    Texture2D* texture = frame ? frame->getTexture() : image ? image->getTexture() : nullptr;
    cairo_surface_t* surface = surfaceFor(texture);
    // A missing image ends here as well, since it has no texture and so no surface; the code below
    // can rely on `image`.
    if (!surface || original.width <= 0 || original.height <= 0 || (frame && frame->isRotated())) {
        // Without its picture (or from a turned sheet frame) the box shows as a placeholder.
        paintPlaceholder(box, baseName(image ? image->getResourceName() : std::string()));
        return;
    }
    // The image's region in its texture's pixels, and pixels per point.
    const Rect region = frame ? frame->getRectInPixels() : texturePixels(image);
    const double k = region.size.width / original.width;
    // Slice edges in image points (x from the left, y from the top) and in the box.
    const Rect inset = nine->getCapInsets();
    const double sx[4] = {0, inset.getMinX(), inset.getMaxX(), original.width};
    const double sy[4] = {0, inset.getMinY(), inset.getMaxY(), original.height};
    const double right = original.width - inset.getMaxX(), bottom = original.height - inset.getMaxY();
    // The outer slices keep their size and the middle takes the rest: an image 100 wide with
    // insets at 20 and 80 in a box of 300 gives edges 0, 20, 280, 300. In a box of 30 they are 0,
    // 20, 20, 30, so the middle vanishes and the right slice is squeezed to 10.
    const double dx[4] = {0, inset.getMinX(), std::max<double>(inset.getMinX(), box.width - right), box.width};
    const double dy[4] = {0, inset.getMinY(), std::max<double>(inset.getMinY(), box.height - bottom), box.height};
    cairo_push_group(m_cr);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const double sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
            const double w = dx[col + 1] - dx[col], h = dy[row + 1] - dy[row];
            // Skips empty and inverted slices, which would otherwise bring a division by zero or a
            // mirrored, degenerate scale into the matrix.
            if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) continue;
            cairo_save(m_cr);
            cairo_rectangle(m_cr, dx[col], dy[row], w, h);
            cairo_clip(m_cr);
            cairo_translate(m_cr, dx[col], dy[row]);
            // The source is in pixels and the slice in points, hence `k`: a middle slice of 60
            // points at 2 pixels per point, stretched to 260, is scaled by 260 / 120.
            cairo_scale(m_cr, w / (sw * k), h / (sh * k));
            cairo_set_source_surface(m_cr, surface, -(region.origin.x + sx[col] * k), -(region.origin.y + sy[row] * k));
            cairo_paint(m_cr);
            cairo_restore(m_cr);
        }
    cairo_pop_group_to_source(m_cr);
    cairo_identity_matrix(m_cr);
    cairo_paint_with_alpha(m_cr, node->getDisplayedOpacity() / 255.0);
}

void SnapshotRenderer::paintProgress(Node* node) {
    auto* timer = static_cast<ProgressTimer*>(node);
    Sprite* sprite = timer->getSprite();
    // Returns before the state is saved, so save and restore stay paired.
    if (!sprite) return;
    const Size& box = node->getContentSize();
    cairo_save(m_cr);
    if (timer->getType() == ProgressTimerType::Bar) {
        const Rect bar = timer->getBarRect(); // y up
        cairo_rectangle(m_cr, bar.origin.x, box.height - bar.getMaxY(), bar.size.width, bar.size.height);
    } else {
        const double share = timer->getPercentage() / 100;
        // The radius is the box's full diagonal, so the arc lies outside the corners and just the
        // two straight sides of the wedge cut the picture.
        const double cx = box.width / 2, cy = box.height / 2, r = std::hypot(box.width, box.height);
        cairo_move_to(m_cr, cx, cy);
        // Starts at twelve o'clock; with y pointing down, growing angles run clockwise. At 25
        // percent the wedge ends at angle 0, three o'clock.
        cairo_arc(m_cr, cx, cy, r, -kPi / 2, -kPi / 2 + share * 2 * kPi);
        cairo_close_path(m_cr);
    }
    cairo_clip(m_cr);
    // The sprite is drawn by the timer in the timer's box.
    cairo_push_group(m_cr);
    SpriteFrame* frame = sprite->displayFrame();
    if (frame) {
        paintSprite(sprite, frame->getTexture(), frame->getRectInPixels(), frame->isRotated(), box);
    } else {
        paintSprite(sprite, sprite->getTexture(), texturePixels(sprite), false, box);
    }
    cairo_pop_group_to_source(m_cr);
    cairo_identity_matrix(m_cr);
    // The fade comes from the inner sprite's opacity, not the timer node's; the clip set above
    // still holds here.
    cairo_paint_with_alpha(m_cr, sprite->getDisplayedOpacity() / 255.0);
    cairo_restore(m_cr);
}

bool SnapshotRenderer::writePng(const std::string& path) const {
    if (!m_surface || cairo_surface_write_to_png(m_surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        log("SnapshotRenderer: cannot write \"%s\"", path.c_str());
        return false;
    }
    return true;
}

// Counts from the top-left corner. Outside the picture, or before the first render, it returns a
// default colour.
Color4B SnapshotRenderer::pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B();
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    const uint32_t p = reinterpret_cast<const uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x];
    const unsigned a = p >> 24;
    // Undoes the multiplication by alpha, with rounding; alpha 0 gives 0 instead of dividing by
    // it. The way there and back is not exact: 200 at alpha 128 is stored as 100 and read back as
    // 199.
    auto straight = [a](unsigned v) { return static_cast<unsigned char>(a ? std::min(255u, (v * 255 + a / 2) / a) : 0); };
    return Color4B(straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF),
                   static_cast<unsigned char>(a));
}

} // namespace engine
