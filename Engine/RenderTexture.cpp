/*
 * Draws nodes in software into a raster of pixels that a child sprite shows. begin pushes the
 * object as a draw target, drawNode then works out where each node it is given lies in the
 * texture, drawRect blends the node's pixels into the raster, and end pops the target and counts
 * the pass. Initialisation must have succeeded before drawing, clearing or copying, since these
 * use the raster directly. The constructor and destructor keep a set of live objects, through
 * which loseAllContents reaches them all.
 */
#include "Engine/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "Engine/CreateWith.h"
#include "Engine/Director.h"
#include "Engine/Image.h"
#include "Engine/LayerColor.h"
#include "Engine/Log.h"
#include "Engine/NodeDump.h"
#include "Engine/Sprite.h"
#include "Engine/Texture2D.h"

namespace engine {
namespace {

// The set is allocated once and never freed, so a render texture destroyed during static
// destruction can still erase itself from it.
std::set<RenderTexture*>& liveTextures() {
    static std::set<RenderTexture*>* live = new std::set<RenderTexture*>();
    return *live;
}

// Clamps before scaling, so blend sums above 1 saturate instead of wrapping: 1.2 gives 255, and
// 0.5 gives 127.5, rounded to 128.
unsigned char byteOf(float v) {
    return static_cast<unsigned char>(std::lround(std::max(0.0f, std::min(1.0f, v)) * 255));
}

// A GL blend factor for one channel; s and d are the source and destination in [0, 1], alphas as given.
float factor(unsigned int k, float s, float sa, float d, float da) {
    switch (k) {
    case 0: return 0;
    case 1: return 1;
    case 768: return s;
    case 769: return 1 - s;
    case 770: return sa;
    case 771: return 1 - sa;
    case 772: return da;
    case 773: return 1 - da;
    case 774: return d;
    case 775: return 1 - d;
    // Any other factor acts as one, so the term is added unscaled.
    default: return 1;
    }
}

} // namespace

RenderTexture::RenderTexture() {
    setAnchorPoint(Point(0.5f, 0.5f));
    liveTextures().insert(this);
}

RenderTexture::~RenderTexture() {
    liveTextures().erase(this);
    // Covers an object destroyed between begin and end.
    popTarget();
    if (m_sprite) m_sprite->release();
    if (m_raster) m_raster->release();
}

RenderTexture* RenderTexture::create(int width, int height) {
    return createWith<RenderTexture>([&](RenderTexture* t) { return t->initWithWidthAndHeight(width, height); });
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (width <= 0 || height <= 0 || !init()) return false;
    m_scale = Director::shared()->getContentScaleFactor();
    // Sides round up so that a fractional scale still covers the whole size: 101 points at scale
    // 1.5 make 151.5, so 152 pixels. The small subtraction keeps a product that exceeds a whole
    // number by a rounding error of up to a millionth from adding a pixel.
    const double pw = std::ceil(width * static_cast<double>(m_scale) - 1e-6);
    const double ph = std::ceil(height * static_cast<double>(m_scale) - 1e-6);
    // The product is taken in double, so huge sides cannot overflow before they are compared and
    // cast to unsigned.
    if (pw * ph > static_cast<double>(Image::kMaxPixels)) {
        log("RenderTexture: size %d x %d refused", width, height);
        return false;
    }
    m_raster = Image::create(static_cast<unsigned int>(pw), static_cast<unsigned int>(ph));
    if (!m_raster) return false;
    // This reference is given back in the destructor, as is the sprite's below.
    m_raster->retain();
    const Size size(static_cast<float>(width), static_cast<float>(height));
    m_sprite = Sprite::createWithTexture(Texture2D::createWithImage(m_raster, "RenderTexture"),
                                         Rect(0, 0, size.width, size.height));
    if (!m_sprite) return false;
    m_sprite->retain();
    setContentSize(size);
    m_sprite->setPosition(size.width / 2, size.height / 2);
    addChild(m_sprite);
    return true;
}

unsigned int RenderTexture::getPixelsWide() const {
    return m_raster->getWidth();
}

unsigned int RenderTexture::getPixelsHigh() const {
    return m_raster->getHeight();
}

void RenderTexture::begin() {
    if (m_drawing) return;
    m_drawing = true;
    // With no root set, the first node drawn in the pass becomes the root.
    m_root = nullptr;
    pushTarget();
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // Clearing resets the pass count, so the pass begun here becomes number one when it ends. If a
    // pass is already open, the picture is cleared and that pass carries on.
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    if (!m_drawing) return;
    popTarget();
    m_drawing = false;
    m_root = nullptr;
    ++m_passes;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    // The colour is kept as given, while the raster receives it clamped to [0, 1].
    m_clearColor = Color4F{r, g, b, a};
    m_passes = 0;
    m_raster->fill(Color4B(byteOf(r), byteOf(g), byteOf(b), byteOf(a)));
}

void RenderTexture::loseAllContents() {
    for (RenderTexture* t : liveTextures()) {
        // An object joins the set in its constructor, so one whose initialisation has not run or
        // has failed has no raster yet.
        if (t->m_raster) t->m_raster->fill(Color4B());
        t->m_passes = 0;
    }
}

void RenderTexture::dumpDetails(std::string& out) const {
    out += " passes=" + std::to_string(m_passes);
}

Image* RenderTexture::newImage(bool flipImage) const {
    Image* copy = Image::createWithRawData(m_raster->getData(), m_raster->getWidth(), m_raster->getHeight());
    // Rows are read from the raster rather than from the copy, because the copy is being
    // overwritten: its row 0 takes raster row h - 1.
    if (copy && !flipImage) {
        const unsigned int w = copy->getWidth(), h = copy->getHeight();
        for (unsigned int y = 0; y < h; ++y)
            for (unsigned int x = 0; x < w; ++x)
                copy->setPixel(x, y, m_raster->getPixel(x, h - 1 - y));
    }
    return copy;
}

void RenderTexture::drawNode(Node* node) {
    if (!node) return;
    // A node outside the tree being visited starts a new visit.
    bool underRoot = false;
    // Climbs from the node towards the tree's top, looking for the current root; with no root the
    // loop does not run and the node becomes the root.
    for (const Node* n = node; n && m_root; n = n->getParent())
        if (n == m_root) {
            underRoot = true;
            break;
        }
    if (!underRoot) m_root = node;
    // Joins the transforms from the node up to and including the root, so the root's own position
    // counts but its ancestors' do not.
    AffineTransform toTexture;
    for (const Node* n = node; n; n = n->getParent()) {
        toTexture = toTexture.then(n->nodeToParentTransform());
        if (n == m_root) break;
    }
    const unsigned char opacity = node->getDisplayedOpacity();
    const Color3B& c = node->getColor();
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        Texture2D* texture = sprite->getTexture();
        const Image* image = texture ? texture->getImage() : nullptr;
        // A sprite showing this very raster is skipped, because the loop would read pixels it is
        // overwriting.
        if (!image || image == m_raster) return;
        const Size points = texture->getContentSize();
        // An image 200 pixels wide shown as 100 points has a scale of 2; a texture without a width
        // falls back to this raster's scale.
        const Source source{image, sprite->getTextureRect(), points.width > 0 ? image->getWidth() / points.width : m_scale,
                            sprite->isFlipX(), sprite->isFlipY()};
        drawRect(toTexture, sprite->getContentSize(), sprite->getBlendFunc(), Color4B(c.r, c.g, c.b, opacity), &source);
    } else if (auto* layer = dynamic_cast<LayerColor*>(node)) {
        drawRect(toTexture, layer->getContentSize(), layer->getBlendFunc(), Color4B(c.r, c.g, c.b, opacity), nullptr);
    }
}

void RenderTexture::drawRect(const AffineTransform& toTexture, const Size& size, const BlendFunc& blend,
                             const Color4B& tint, const Source* source) {
    if (size.width <= 0 || size.height <= 0) return;
    // The loop runs over raster pixels and maps each back into the node, so rotated or enlarged
    // nodes leave no gaps.
    const AffineTransform back = toTexture.inverse();
    const Rect bounds = toTexture.apply(Rect(0, 0, size.width, size.height));
    const int w = static_cast<int>(m_raster->getWidth()), h = static_cast<int>(m_raster->getHeight());
    // Pixel columns and rows (rows from the top) the rectangle may cover.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.getMinX() * m_scale)));
    const int x1 = std::min(w, static_cast<int>(std::ceil(bounds.getMaxX() * m_scale)));
    // Raster rows run down while points run up, so the top edge gives the first row. With h = 200
    // and scale 2, bounds from y = 10 to 30 cover rows 140 to 179.
    const int y0 = std::max(0, static_cast<int>(std::floor(h - bounds.getMaxY() * m_scale)));
    const int y1 = std::min(h, static_cast<int>(std::ceil(h - bounds.getMinY() * m_scale)));
    const bool premultiplied = blend.src == 1;
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            // Samples at the pixel's centre: at scale 1 the bottom left pixel maps to (0.5, 0.5).
            const Point q = back.apply(Point((px + 0.5f) / m_scale, (h - py - 0.5f) / m_scale));
            // Drops pixels inside the bounds but outside a rotated rectangle. The far edges are
            // excluded, so rectangles that share an edge do not both paint a pixel centred on it.
            if (q.x < 0 || q.y < 0 || q.x >= size.width || q.y >= size.height) continue;
            float sr = tint.r / 255.0f, sg = tint.g / 255.0f, sb = tint.b / 255.0f, sa = tint.a / 255.0f;
            if (source) {
                const float tx = source->flipX ? size.width - q.x : q.x;
                const float ty = source->flipY ? q.y : size.height - q.y; // texture rows run from the top
                const int ix = static_cast<int>(std::floor((source->rect.origin.x + tx) * source->scale));
                const int iy = static_cast<int>(std::floor((source->rect.origin.y + ty) * source->scale));
                // Negative indices are raised to 0 first, as the cast to unsigned would turn them
                // into huge ones.
                const Color4B t = source->image->getPixel(static_cast<unsigned int>(std::max(0, ix)),
                                                          static_cast<unsigned int>(std::max(0, iy)));
                sr *= t.r / 255.0f;
                sg *= t.g / 255.0f;
                sb *= t.b / 255.0f;
                sa *= t.a / 255.0f;
            }
            // A source factor of one does not apply alpha itself, so the colour is multiplied here
            // by the combined alpha of tint and texel.
            if (premultiplied) {
                sr *= sa;
                sg *= sa;
                sb *= sa;
            }
            const Color4B d = m_raster->getPixel(static_cast<unsigned int>(px), static_cast<unsigned int>(py));
            const float dr = d.r / 255.0f, dg = d.g / 255.0f, db = d.b / 255.0f, da = d.a / 255.0f;
            // Alpha goes through the same pair as the colours. Source alpha 0.5 over an opaque
            // pixel gives 0.5 + 0.5 = 1 with 1 / 771, but 0.25 + 0.5 = 0.75 with 770 / 771.
            auto mix = [&](float s, float dst) {
                return s * factor(blend.src, s, sa, dst, da) + dst * factor(blend.dst, s, sa, dst, da);
            };
            m_raster->setPixel(static_cast<unsigned int>(px), static_cast<unsigned int>(py),
                               Color4B(byteOf(mix(sr, dr)), byteOf(mix(sg, dg)), byteOf(mix(sb, db)),
                                       byteOf(mix(sa, da))));
        }
}

} // namespace engine
