// What the city's building screens share: a 480 × 320 window centred on its anchor, placed at x = -300 until
// its entry slide (LayerEnterAnimation) brings it to the window's centre; one targeted touch handler at -128
// that claims and swallows every touch its own controls (registered later, so asked first) leave, so nothing
// under the screen reacts; and the close road: the click sound, the slide out to the right, then
// closeButtonCallBack, which closes the screen with clean-up. The building helpers lay out the shared frame
// parts (backdrop, title, stretched boxes, labels in the screens' colour, the close button); a stretched box
// whose picture is missing is left out with a log line. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "Engine/LabelTTF.h"

#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

struct BuildSiteKey;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class DecoratedBox;
class UpgradeDestructLayer;
struct BuildSiteKey;

class BuildingScreenLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr const char* kFont = "Times New Roman";
    static constexpr const char* kClickSound = "Sound_Android/click.ogg";
    static const engine::Color3B kTextColour;
    static const engine::Color3B kRed;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}
    // The layer's entry, then the slide in.
    void onEnter() override;

    // The close button: click sound, slide out, then closeButtonCallBack.
    virtual void removeView(engine::Object* sender = nullptr);
    // The end of the slide out: the screen leaves the scene with clean-up.
    virtual void closeButtonCallBack();

    // The localized text of a key.
    static const char* localized(const char* key);
    // Whether the building a screen keeps by site is gone (demolished, the city data replaced); a log line naming
    // the screen says so ("<screen>: building <id> on site <site> is gone, <outcome>"), and the screen then closes.
    // False for an empty key (nothing bound).
    static bool buildingGone(const BuildSiteKey& site, const char* screen, const char* outcome = "the screen closes");

    // Hands the layer manager's once-a-second refresh of the tag to Screen::Update.
    template <class Screen> static void refreshUnderTag(int tag) {
        GeneralLayerManager::SetLayerUpdate(tag, [](engine::Node* layer) {
            if (auto* screen = dynamic_cast<Screen*>(layer)) screen->Update();
        });
    }

protected:
    // Whether the building the screen shows (kept by its key) has gone from its site; if so, the line "<where>:
    // building <id> on site <site> is gone, <outcome>" is logged and the screen leaves the scene at once (no
    // slide). The screen stays alive to the end of the frame, so the caller returns through it safely. An empty
    // key names no building: false.
    bool closeIfGone(const BuildSiteKey& key, const char* where, const char* outcome = "the screen closes");
    // Size, anchor, the place before the slide and touch on; the backdrop (CBackImageLayer) at z 0.
    void initFrame();
    // A standard label (CCLabelTTFAutoResize) in the text colour, at the point with the anchor, added at z.
    CCLabelTTFAutoResize* addLabel(const std::string& text, const engine::Size& box, engine::TextAlignment align,
                                   float fontSize, const engine::Point& anchor, const engine::Point& at, int z,
                                   bool shrink = false);
    // A tiled box of the picture (anchor (0.5, 0.5) unless given), added at z; null, logged, when the picture is
    // missing.
    DecoratedBox* addBox(const char* file, float width, float height, const engine::Point& anchor,
                         const engine::Point& at, int z);
    // The building's name (80 × 20, centred) at (235, 266), z 1.
    void addTitle(int buildId, float fontSize);
    // The stretched frame "framenotice.png", scaled 0.98, then vertically by scaleY, added at z 1.
    void addNoticeFrame(float width, float height, const engine::Point& anchor, const engine::Point& at, float scaleY);
    // The header panel at (0, 169), z 1, bound to the building id and this screen.
    UpgradeDestructLayer* addHeaderPanel(int buildId);
    // "close.png" / "close2.png" at (466, 264) running removeView, in a menu of its own at the origin at z.
    void addCloseButton(int menuZ);
    // A titled button of "button.png", "button2.png" and "button_gray.png".
    CCMenuItemButton* titledButton(const char* title, float fontSize, engine::SEL_Menu callback);
};
