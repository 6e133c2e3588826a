/*
 * Draws small scenes with the snapshot renderer and compares single pixels of the picture with the
 * colours expected there. The fixture points the resource root at a temporary directory, in which
 * the tests write the PNG files their sprites and maps load. A test builds its nodes in the
 * running scene, calls render() and then reads colours through at(), which turns points with y up
 * into pixels with y down. A change to a node shows only after another render(). The remaining
 * tests cover the size limits of the picture and its PNG file.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <climits>
#include <limits>
#include <string>

#include "Engine/FileUtils.h"
#include "Engine/GLState.h"
#include "Engine/GLView.h"
#include "Engine/ImageInfo.h"
#include "Engine/LabelTTF.h"
#include "Engine/Layer.h"
#include "Engine/LayerColor.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Engine/SnapshotRenderer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXTiledMap.h"
#include "Engine/Texture2D.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/TempDir.h"

using namespace engine;
using testing_support::EngineDriver;
using testing_support::TempDir;

namespace {

// Black is also the colour the picture is cleared to, so a black pixel in these tests means that
// nothing was painted there.
const Color4B kBlack(0, 0, 0, 255), kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255);

// Writes a PNG of w × h pixels whose four quadrants are red (top left), green (top right), blue (bottom left)
// and white (bottom right).
void writeQuadrantPng(const std::string& path, int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    const double colours[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    // The remainder picks the column and the integer quotient the row. For q = 2 they are 0 and 1,
    // which is the bottom left because cairo's y runs down, so blue goes there.
    for (int q = 0; q < 4; ++q) {
        cairo_set_source_rgb(cr, colours[q][0], colours[q][1], colours[q][2]);
        cairo_rectangle(cr, (q % 2) * w / 2.0, (q / 2) * h / 2.0, w / 2.0, h / 2.0);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// Both differences are tested, so the sign does not matter, and the tolerance itself still passes:
// 127 and 130 are near by default, 127 and 131 are not. The slack absorbs rounding in blending and
// scaling.
bool near(const Color4B& a, const Color4B& b, int tolerance = 3) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

std::string str(const Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// The position is the bottom-left corner in the parent's space, so a layer at (150, 150) of 100 ×
// 100 covers 150 … 250 on both axes.
LayerColor* layer(const Color4B& c, float x, float y, float w, float h) {
    LayerColor* l = LayerColor::create(c, w, h);
    l->setPosition(x, y);
    return l;
}

// The window as the game sets it (960 × 640 frame, 480 × 320 points), resources read from a temporary root.
class SnapshotRendererTest : public ::testing::Test {
protected:
    // The old root is saved before it is replaced, because the file utilities are shared and
    // outlive the test. The renderer is asked for after the driver has a scene running, and if
    // there is none the failed assertion keeps the test body from running on a null pointer.
    void SetUp() override {
        m_root = FileUtils::shared()->getResourceRoot();
        FileUtils::shared()->setResourceRoot(dir.path());
        scene = driver.runScene();
        renderer = SnapshotRenderer::forWindow();
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override { FileUtils::shared()->setResourceRoot(m_root); }

    // The picture's pixel at a window point (design points, y up).
    Color4B at(float x, float y) const {
        // Two pixels to a point, with the rows counted from the top: at(45, 55) reads column 90,
        // row 640 - 110 - 1 = 529. The last 1 puts y = 0 on the bottom row, 639; y = 320 would
        // give row -1, so points must stay below the top and right edges.
        return renderer->pixel(static_cast<int>(x * 2), static_cast<int>(640 - y * 2) - 1);
    }
    // A fatal assertion leaves only the function it stands in, so after a failed render the
    // calling test still goes on to its pixel checks.
    void render() { ASSERT_TRUE(renderer->render(scene, kBlack)); }

    // Members are destroyed in reverse order: the renderer goes before the engine, and the
    // directory last.
    TempDir dir;
    EngineDriver driver;
    // A plain pointer that the fixture does not delete.
    Scene* scene = nullptr;
    std::unique_ptr<SnapshotRenderer> renderer;

private:
    std::string m_root;
};

TEST_F(SnapshotRendererTest, TheWindowRendererIsTheFrameInPixels) {
    EXPECT_EQ(renderer->width(), 960);
    EXPECT_EQ(renderer->height(), 640);
    render();
    // With nothing in the scene, the middle of the picture shows the clear colour.
    EXPECT_TRUE(near(at(240, 160), kBlack));
}

TEST_F(SnapshotRendererTest, ColourLayersStackInDrawingOrderAndNegativeZLiesUnderTheParent) {
    scene->addChild(layer(kRed, 0, 0, 480, 320), 0);
    LayerColor* green = layer(kGreen, 100, 100, 100, 100);
    scene->addChild(green, 2);
    scene->addChild(layer(kBlue, 150, 150, 100, 100), 1); // under green: lower z, though added later
    // A child of negative z is painted under its parent, one of positive z over it.
    green->addChild(layer(Color4B(255, 255, 0, 255), 0, 0, 30, 30), -1);
    green->addChild(layer(Color4B(0, 255, 255, 255), 70, 70, 30, 30), 1);
    render();
    EXPECT_TRUE(near(at(10, 10), kRed)) << str(at(10, 10));
    // Green (z 2) and blue (z 1) both cover this point; sorting by the order of adding would show
    // blue.
    EXPECT_TRUE(near(at(160, 160), kGreen)) << str(at(160, 160));
    EXPECT_TRUE(near(at(225, 225), kBlue)) << str(at(225, 225));
    // The yellow child covers 100 … 130 here, but its z of -1 puts it beneath its opaque green
    // parent.
    EXPECT_TRUE(near(at(110, 110), kGreen)) << str(at(110, 110));
    // The cyan child starts at 100 + 70 = 170 in the window and lies on top of its parent.
    EXPECT_TRUE(near(at(190, 190), Color4B(0, 255, 255, 255))) << str(at(190, 190));
}

TEST_F(SnapshotRendererTest, OpacityBlendsAndCascadesFromLayers) {
    scene->addChild(layer(kRed, 0, 0, 480, 320));
    LayerColor* half = layer(Color4B(0, 0, 255, 128), 0, 0, 100, 100);
    scene->addChild(half);
    Layer* parent = Layer::create();
    parent->setPosition(200, 0);
    parent->setOpacity(128); // layers cascade their opacity to their children
    parent->addChild(layer(kGreen, 0, 0, 100, 100));
    scene->addChild(parent);
    LayerColor* hidden = layer(kGreen, 350, 0, 100, 100);
    hidden->setVisible(false);
    scene->addChild(hidden);
    render();
    // Blue at 128 of 255 over red: the red left is 255 × 127 / 255 = 127, and the blue added is
    // 128.
    EXPECT_TRUE(near(at(50, 50), Color4B(127, 0, 128, 255), 2)) << str(at(50, 50));
    // The green layer is opaque itself; the half comes from its parent's 128, with the same sums
    // as for blue.
    EXPECT_TRUE(near(at(250, 50), Color4B(127, 128, 0, 255), 2)) << str(at(250, 50));
    EXPECT_TRUE(near(at(400, 50), kRed)) << str(at(400, 50));
}

TEST_F(SnapshotRendererTest, AScrollViewClipsItsContentToTheView) {
    ScrollView* view = ScrollView::create(Size(50, 50));
    view->setPosition(100, 100);
    // Inside a view at (100, 100) this covers 0 … 300 of the window, so without clipping the three
    // points checked beyond the view's edges would all be green.
    view->getContainer()->addChild(layer(kGreen, -100, -100, 300, 300));
    scene->addChild(view);
    render();
    EXPECT_TRUE(near(at(125, 125), kGreen)) << str(at(125, 125));
    EXPECT_TRUE(near(at(95, 125), kBlack)) << str(at(95, 125));
    EXPECT_TRUE(near(at(155, 125), kBlack)) << str(at(155, 125));
    EXPECT_TRUE(near(at(125, 155), kBlack)) << str(at(125, 155));
    // The screen's own scissor state is untouched by the picture.
    EXPECT_FALSE(GLState::shared()->isScissorEnabled());
}

TEST_F(SnapshotRendererTest, SpritesShowTheirPngPlacedScaledAndFlipped) {
    writeQuadrantPng(dir.file("quads.png"), 40, 40); // 20 × 20 points at content scale 2
    Sprite* plain = Sprite::create("quads.png");
    ASSERT_FALSE(plain->isResourceMissing());
    plain->setPosition(50, 50); // anchor (0.5, 0.5): covers 40 … 60
    scene->addChild(plain);
    Sprite* flipped = Sprite::create("quads.png");
    flipped->setFlipX(true);
    // The scale works around the centred anchor: 20 points become 40, which is 20 to each side of
    // x = 200.
    flipped->setScale(2); // covers 180 … 220
    flipped->setPosition(200, 50);
    scene->addChild(flipped);
    render();
    EXPECT_TRUE(near(at(45, 55), kRed)) << str(at(45, 55));    // top left
    EXPECT_TRUE(near(at(55, 55), kGreen)) << str(at(55, 55));  // top right
    EXPECT_TRUE(near(at(45, 45), kBlue)) << str(at(45, 45));   // bottom left
    EXPECT_TRUE(near(at(55, 45), Color4B(255, 255, 255, 255))) << str(at(55, 45));
    EXPECT_TRUE(near(at(35, 50), kBlack)) << str(at(35, 50));
    EXPECT_TRUE(near(at(185, 65), kGreen)) << str(at(185, 65)); // mirrored: green now top left
    EXPECT_TRUE(near(at(215, 65), kRed)) << str(at(215, 65));
}

TEST_F(SnapshotRendererTest, SheetFramesShowTheirRegionAndAFrameWithoutPictureIsAPlaceholder) {
    writeQuadrantPng(dir.file("sheet.png"), 40, 40);
    // The size is in pixels, the same as that of the PNG written above.
    Texture2D* sheet = Texture2D::create("sheet.png", Size(40, 40));
    // The sheet's top-right quadrant (green), 20 × 20 pixels: 10 × 10 points.
    SpriteFrame* frame = SpriteFrame::createWithTexture(sheet, Rect(20, 0, 20, 20), false, Point(), Size(20, 20));
    SpriteFrameCache::shared()->addSpriteFrame(frame, "green.png");
    // This shorter form takes the rectangle in points, so the box placed at (300, 100) reaches to
    // 340 × 120: (330, 101) is inside and (345, 110) outside.
    SpriteFrameCache::shared()->addSpriteFrame(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 40, 20)),
                                               "nowhere.png");
    Sprite* green = Sprite::createWithSpriteFrameName("green.png");
    green->setPosition(50, 50);
    scene->addChild(green);
    Sprite* missing = Sprite::createWithSpriteFrameName("nowhere.png");
    missing->setAnchorPoint(Point(0, 0));
    missing->setPosition(300, 100);
    scene->addChild(missing);
    render();
    EXPECT_TRUE(near(at(47, 47), kGreen)) << str(at(47, 47));
    EXPECT_TRUE(near(at(53, 53), kGreen)) << str(at(53, 53));
    // The frame covers 45 … 55. Drawn at 20 points instead of 10 it would reach 60 and colour this
    // point green.
    EXPECT_TRUE(near(at(57, 50), kBlack)) << str(at(57, 50));
    // The placeholder: a grey box of the frame's size, nothing beyond it.
    const Color4B inside = at(330, 101);
    // Only brightness is asked for, as a sign that something was painted over the black; the exact
    // shade is left open.
    EXPECT_GT(inside.r, 40) << str(inside);
    EXPECT_TRUE(near(inside, Color4B(inside.r, inside.r, inside.b, 255), 30)) << str(inside);
    EXPECT_TRUE(near(at(345, 110), kBlack)) << str(at(345, 110));
    // The frame cache is shared, so the two names would otherwise still be found by tests that run
    // later.
    SpriteFrameCache::shared()->removeSpriteFrames();
}

TEST_F(SnapshotRendererTest, AScaleNineSpriteKeepsItsCornersAndAProgressBarShowsItsShare) {
    writeQuadrantPng(dir.file("box.png"), 60, 60); // 30 × 30 points, slices of 10
    Scale9Sprite* box = Scale9Sprite::create("box.png");
    box->setAnchorPoint(Point(0, 0));
    box->setPosition(100, 100);
    // The box covers 100 … 300 by 100 … 200. Its corners keep their 10 points, and the slices
    // between them stretch to 180 across and 80 up.
    box->setPreferredSize(Size(200, 100));
    scene->addChild(box);
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("box.png"));
    bar->setType(ProgressTimerType::Bar);
    // A midpoint at x = 0 with change along x only makes the bar grow from its left edge: 50
    // percent of 30 points shows 10 … 25, so x = 30 is hidden.
    bar->setMidpoint(Point(0, 0.5f));
    bar->setBarChangeRate(Point(1, 0));
    bar->setPercentage(50);
    bar->setAnchorPoint(Point(0, 0));
    bar->setPosition(10, 10);
    scene->addChild(bar);
    render();
    EXPECT_TRUE(near(at(102, 198), kRed)) << str(at(102, 198));     // top-left corner
    EXPECT_TRUE(near(at(298, 198), kGreen)) << str(at(298, 198));   // top-right corner
    EXPECT_TRUE(near(at(102, 102), kBlue)) << str(at(102, 102));    // bottom-left corner
    // The middle slice of the top edge holds 5 points of red and 5 of green. Stretched over 110 …
    // 290 they meet at 200, so x = 150 is still red.
    EXPECT_TRUE(near(at(150, 198), kRed)) << str(at(150, 198));     // the top edge stretched from the left half
    EXPECT_TRUE(near(at(12, 38), kRed)) << str(at(12, 38));         // the bar's shown left half
    EXPECT_TRUE(near(at(12, 12), kBlue)) << str(at(12, 12));
    EXPECT_TRUE(near(at(30, 38), kBlack)) << str(at(30, 38));       // its right half hidden
}

TEST_F(SnapshotRendererTest, LabelsAreDrawnWithAFontAndCutAtABoxOfTheirOwn) {
    LabelTTF* latin = LabelTTF::create("HELLO", "Times New Roman", 20);
    latin->setAnchorPoint(Point(0, 0));
    latin->setPosition(100, 100);
    latin->setColor(Color3B{255, 255, 0});
    scene->addChild(latin);
    LabelTTF* chinese = LabelTTF::create("登录中", "Times New Roman", 20);
    chinese->setAnchorPoint(Point(0, 0));
    chinese->setPosition(100, 200);
    scene->addChild(chinese);
    // A box of its own, narrower than its text: the text is cut at the box.
    LabelTTF* boxed = LabelTTF::create("WWWWWWWWWWWW", "Times New Roman", 20, Size(40, 30), TextAlignment::Left);
    boxed->setAnchorPoint(Point(0, 0));
    boxed->setPosition(300, 100);
    boxed->setColor(Color3B{255, 255, 0});
    scene->addChild(boxed);
    render();
    // Counts the pixels of a label's colour in a rectangle, upper edges excluded. Half a point is
    // one pixel, so no pixel is skipped or counted twice.
    auto inkIn = [&](float x0, float y0, float x1, float y1, bool yellow) {
        int ink = 0;
        for (float y = y0; y < y1; y += 0.5f)
            for (float x = x0; x < x1; x += 0.5f) {
                const Color4B c = at(x, y);
                // Yellow and white both have strong red, so blue tells them apart: low for the
                // yellow labels, high for the one left in its default colour.
                if (c.r > 128 && (yellow ? c.b < 64 : c.b > 128)) ++ink;
            }
        return ink;
    };
    // The extent of a text depends on the font in use, so the areas to search come from the labels
    // and are not fixed numbers.
    const Size latinBox = latin->getContentSize(), chineseBox = chinese->getContentSize();
    EXPECT_GT(inkIn(100, 100, 100 + latinBox.width, 100 + latinBox.height, true), 40);
    EXPECT_GT(inkIn(100, 200, 100 + chineseBox.width, 200 + chineseBox.height, false), 40);
    // Nothing above or below the lines.
    EXPECT_EQ(inkIn(100, 100 + latinBox.height + 1, 100 + latinBox.width, 150, true), 0);
    EXPECT_GT(inkIn(300, 100, 340, 130, true), 40);
    // Starts one point past the box's right edge at 340, so a smoothed edge pixel does not count
    // as spilled text.
    EXPECT_EQ(inkIn(341, 100, 480, 130, true), 0);
}

TEST_F(SnapshotRendererTest, TheRunningSceneIsWrittenAsAPngOfTheFrame) {
    scene->addChild(layer(kRed, 0, 0, 480, 320));
    const std::string path = dir.file("scene.png");
    ASSERT_TRUE(SnapshotRenderer::writeRunningScene(path));
    Size size;
    ASSERT_TRUE(readImageSize(path, size));
    EXPECT_EQ(size.width, 960);
    EXPECT_EQ(size.height, 640);
    cairo_surface_t* back = cairo_image_surface_create_from_png(path.c_str());
    // An unreadable file gives a surface in an error state, which has no pixels to look at, so the
    // test must stop here.
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    // Cairo asks for a flush before a surface's memory is read directly.
    cairo_surface_flush(back);
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(back));
    // ARGB32 holds a pixel in one 32-bit word with alpha in the top byte, then red, green and
    // blue: this is opaque red at the top-left corner.
    EXPECT_EQ(row[0], 0xFFFF0000u);
    cairo_surface_destroy(back);
    // The directory does not exist and is not created; the failure comes back as false.
    EXPECT_FALSE(renderer->writePng(dir.file("no/such/dir/x.png")));
}

// The window's picture is the frame only for sides from 1 to 8192 pixels; beyond, there is no picture (the side
// is not turned into an integer it cannot be).
TEST_F(SnapshotRendererTest, TheWindowIsDrawnOnlyAtAFrameOfAPictureSize) {
    const float inf = std::numeric_limits<float>::infinity();
    // The cases sit on both sides of the limits: 8192 and 1 are drawn, 8193 and 0.5 are not. As a
    // float, INT_MAX rounds up to 2147483648, one more than an int can hold; 1e30 and infinity are
    // far beyond it.
    const struct {
        float width, height;
        bool drawn;
    } cases[] = {
        {8192, 640, true},   {960, 1, true},   {8193, 640, false}, {960, 0.5f, false}, {float(INT_MAX), 640, false},
        {960, 1e30f, false}, {inf, inf, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        GLView::shared()->setFrameSize(c.width, c.height);
        const std::unique_ptr<SnapshotRenderer> window = SnapshotRenderer::forWindow();
        // Fatal on a mismatch, so the sizes below are compared only for a case that should be
        // drawn.
        ASSERT_EQ(window != nullptr, c.drawn);
        if (window) {
            EXPECT_EQ(window->width(), c.width);
            EXPECT_EQ(window->height(), c.height);
        }
        // Writing the file keeps to the same limits and returns false where there is no picture.
        EXPECT_EQ(SnapshotRenderer::writeRunningScene(dir.file("frame.png")), c.drawn);
    }
}

// A 2 × 2 isometric map of 40 × 20 pixel tiles (20 × 10 points) from the tileset "tiles.png": GID 1 red, GID 2
// green on its left half and blue on its right. Tile (0, 0) is GID 1, (1, 0) GID 2, (0, 1) GID 2 mirrored, and
// (1, 1) empty; their bottom-left corners lie at (10, 10), (20, 5), (0, 5) and (10, 0) in the layer.
std::string isometricMap(const std::string& image, const char* extraLayer = "") {
    // The tiles are listed row by row, so the third number is tile (0, 1). It is 2147483648 + 2:
    // the highest bit of a TMX tile number means mirrored left to right, and the rest is GID 2.
    // The extra layer follows the ground layer, so if visible it would be painted over it.
    return "<map orientation=\"isometric\" width=\"2\" height=\"2\" tilewidth=\"40\" tileheight=\"20\">"
           "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"40\" tileheight=\"20\"><image source=\"" +
           image +
           "\" width=\"80\" height=\"20\"/></tileset>"
           "<layer name=\"ground\" width=\"2\" height=\"2\"><data encoding=\"csv\">1,2,2147483650,0</data>"
           "</layer>" +
           extraLayer + "</map>";
}

void writeTilesetPng(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 80, 20);
    cairo_t* cr = cairo_create(s);
    const double colours[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The strips run 0 … 40, 40 … 60 and 60 … 80: the first fills tile 1, the other two are the
    // halves of tile 2.
    const double from[3] = {0, 40, 60}, width[3] = {40, 20, 20};
    for (int k = 0; k < 3; ++k) {
        cairo_set_source_rgb(cr, colours[k][0], colours[k][1], colours[k][2]);
        cairo_rectangle(cr, from[k], 0, width[k], 20);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

// The hidden layer would put red on all four places if it were drawn, so the green, blue and black
// checks also prove that it is skipped.
TEST_F(SnapshotRendererTest, TileLayersShowTheirTilesFromTheTilesetOnceEachAndHiddenLayersNothing) {
    writeTilesetPng(dir.file("tiles.png"));
    // A second layer, hidden, covers everything with red.
    TMXTiledMap* map = TMXTiledMap::createWithXML(
        isometricMap("tiles.png", "<layer name=\"hidden\" width=\"2\" height=\"2\" visible=\"0\"><data "
                                  "encoding=\"csv\">1,1,1,1</data></layer>"),
        dir.path() + "/");
    ASSERT_NE(map, nullptr);
    map->setPosition(100, 100);
    scene->addChild(map);
    render();
    // With the map at (100, 100) this tile covers 110 … 130 by 110 … 120. Its neighbours end at y
    // = 115, so at 118 no other tile can hide or replace it.
    EXPECT_TRUE(near(at(115, 118), kRed)) << str(at(115, 118));   // tile (0, 0)
    EXPECT_TRUE(near(at(125, 107), kGreen)) << str(at(125, 107)); // tile (1, 0), left half
    EXPECT_TRUE(near(at(135, 107), kBlue)) << str(at(135, 107));  // its right half
    // The tile covers 100 … 120 by 105 … 115. Unmirrored, its left half would be green.
    EXPECT_TRUE(near(at(105, 107), kBlue)) << str(at(105, 107));  // tile (0, 1), mirrored
    EXPECT_TRUE(near(at(115, 107), kGreen)) << str(at(115, 107));
    EXPECT_TRUE(near(at(115, 102), kBlack)) << str(at(115, 102)); // tile (1, 1) is empty

    // A tile with a sprite of its own is that sprite: a hidden one leaves its place empty.
    Sprite* tile = map->layerNamed("ground")->tileAt(Point(0, 0));
    ASSERT_NE(tile, nullptr);
    // If the layer went on drawing the tile beside its sprite, the place would stay red after
    // this.
    tile->setVisible(false);
    render();
    EXPECT_TRUE(near(at(115, 118), kBlack)) << str(at(115, 118));
    tile->setVisible(true);
    render();
    EXPECT_TRUE(near(at(115, 118), kRed)) << str(at(115, 118));
}

TEST_F(SnapshotRendererTest, TilesWithoutTheirTilesetPictureArePlaceholders) {
    // No file of this name is written, so the map loads from its XML while its tileset has no
    // picture.
    TMXTiledMap* map = TMXTiledMap::createWithXML(isometricMap("missing.png"), dir.path() + "/");
    ASSERT_NE(map, nullptr);
    map->setPosition(100, 100);
    scene->addChild(map);
    render();
    const Color4B placeholder = at(115, 118);
    EXPECT_GT(placeholder.r, 40) << str(placeholder);
    // The empty tile gets no placeholder: one is drawn only where there is a tile to stand in for.
    EXPECT_TRUE(near(at(115, 102), kBlack)) << str(at(115, 102));
}

TEST_F(SnapshotRendererTest, UnreadablePicturesAndDegenerateNodesLeaveThePictureUsable) {
    // The file starts with the signature of a PNG but has no valid content after it, so it fails
    // in decoding and not by being absent.
    dir.write("broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "garbage garbage garbage");
    Texture2D* broken = Texture2D::create("broken.png", Size(20, 20));
    Sprite* sprite = Sprite::createWithTexture(broken);
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    LayerColor* flat = layer(kGreen, 0, 0, 100, 100);
    // A scale of zero flattens the layer to a line and gives a transform without an inverse, which
    // must not spoil the drawing of later nodes.
    flat->setScaleY(0);
    scene->addChild(flat);
    // The bytes ff and fe never occur in valid UTF-8, so this text cannot be decoded as it stands.
    LabelTTF* bad = LabelTTF::create(std::string("bad \xff\xfe text"), "Times New Roman", 12);
    bad->setPosition(240, 160);
    scene->addChild(bad);
    // With z 5 it is drawn after the three nodes above, so its colour shows that none of them
    // stopped the picture.
    scene->addChild(layer(kBlue, 400, 0, 80, 80), 5);
    render();
    EXPECT_TRUE(near(at(440, 40), kBlue)) << str(at(440, 40)); // drawing went on after the bad nodes
    const Color4B placeholder = at(45, 45);
    EXPECT_GT(placeholder.r, 40) << str(placeholder);
}

} // namespace
