// The novice guide's layer: over the running scene (z 106, tag 101) it lays a translucent cover of four strips
// (CoverSubLayer, tags 5 to 8) around one hole over the control to use next, a pointer beside the hole, a tip
// box (tag 3) with the guide girl, a title and a scrollable text, and the next and skip buttons (menu tag 99 at
// z 1). Steps follow the script ("Wizard_new.plist", as NoviceGuideCheck reads it) in strict order: screens offer
// step numbers at fixed places with canStartStep(n), and only the step after the last started one
// (wizardStep, shared by every guide layer of the process) starts. The layer reads and writes the progress record
// that NoviceGuideCheck holds, so the guide and its check never disagree on a step (a rewind included).
//
// Script values split at "," go into fixed arrays ("frameRect" and "TipsPos" four numbers, "animationFrame" at
// most 20 names): extra items are dropped and missing ones logged and taken as 0 or left out.
// The hole and the tip are laid out in design points with y measured downwards from the top; the window's
// margins mx = (width − 480) / 2 and my = (height − 320) / 2 shift the cover. A step that starts on a layer
// whose cover was never built only records the step, except a carried step taken up again (resumeCarriedStep).
//
// Touch: the layer is a targeted handler at -1025 that claims, without swallowing, the touches beginning
// outside the tip's scroll view; the strips swallow what lands on them and leave the hole open; the buttons'
// menu and the scroll view take touches at -1025 too. While a window that opened by itself stands on top of the scene
// (GeneralLayerManager::openedByItself: a window an answer, a push, the shell or a level opened, as a pushed report,
// the daily reward, a level-up announcement or an alert), or under windows opened over it, the guide stands aside,
// whatever the step and whenever the window opened (before the guide layer, during a step, or before the step began):
// its strips let touches through to that window, and its pointer, tip, next and skip buttons are hidden and take no
// tap; once no such window stands, the cover holds again and they are back. A window the step's own road opened (the
// quest screen step 5 is laid out on) stays under the step's cover. The instance pointer
// does not own the layer (its scene does) and is forgotten when the layer goes; so is the profile queue's delegate.
// The guide stands outside the rule of the window on top (OutsideWindowRule): it neither covers nor is covered.
// Rendering thread only.
#pragma once

#include <string>
#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/WizardSaveFile.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"

namespace engine {
class Array;
class Dictionary;
class ScrollView;
class Sprite;
} // namespace engine

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CoverSubLayer;

// The number of the last started step; -1 at the start of the process and after a skip.
extern int wizardStep;
// The script keys of the hole and of the tip's placement.
extern std::string WIZARD_FRAME;
extern std::string WIZARD_TIPS_POS;

class NoviceGuide : public engine::Layer, public PlayerInfoQueueInitDelegate, public OutsideWindowRule {
public:
    static constexpr int kTag = 101;
    static constexpr int kSceneZOrder = 106;
    static constexpr int kTouchPriority = -1025;
    static constexpr int kMenuTag = 99;
    static constexpr int kTipBoxTag = 3;
    static constexpr int kFirstStripTag = 5;
    static constexpr unsigned char kCoverOpacity = 99;
    static constexpr int kMaxPointerFrames = 20;

    // The one guide layer, or none; it does not own the layer (the scene does).
    static NoviceGuide* instance;

    // Made on first use (engine create, autoreleased) with tag 101; not added to a scene.
    static NoviceGuide* GetInstance();
    // Offers step n to the guide layer; true when the step started, false without a layer.
    static bool canStartStep(int n);
    // A guide layer exists and has a parent.
    static bool inScene();
    // Where the guide's pointer goes on the farm, from a farm scene of its own scrolled by minus the window width:
    // the money tree for x 1, otherwise the soil numbered y in the screens' 480 × 320 space.
    static engine::Point getFarmPoint(const engine::Point& point);
    // Takes the layer's touch handler away, closes it (with clean-up) and forgets it.
    static void DestroyInstance();

    ENGINE_CREATE_FUNC(NoviceGuide)
    NoviceGuide();
    ~NoviceGuide() override;
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void PlayerInfoQueueInitError(std::vector<int> ids) override;

    // Loads the script and the own copy of the progress record.
    virtual void initWizardArray();
    // Lays out the current step: the hole (from the script, or over a building-menu button for step type 6),
    // the pointer beside it and the tip box.
    virtual void wizardInformed();
    // Forgets the instance without closing it.
    virtual void releaseSelf();
    // For a new lord (experience 0 at level 1): every step not done.
    virtual void initWithSuperView();
    // Marks steps start to wizardStep not done and starts step start again.
    virtual void returnPrevious(int start);
    // With the cover shown: strips fully transparent, pointer, tip box and skip button hidden.
    virtual void setHidden();
    // Makes the guide the delegate of the profile queue of type 1 and requests that one profile at once.
    virtual bool InitPlayerInfo(int playerId);
    virtual void loadPlayerInfoSuccess();
    virtual void setWizardFrame();
    // The cover around the hole (x, y, width, height; y downwards), then the pointer and the tip.
    virtual void resizeCoverView(const engine::Rect& hole);
    // One step of the progress record.
    virtual void writeToFile(int step, int value);
    // Builds the buttons, the strips and the tip once per layer.
    virtual void initCoverView();
    virtual void initTipsView(bool built);
    // Starts step n when it is the one after the last started step; true when it started.
    virtual bool startStep(int n);
    // On a city layer that started no step although an earlier layer's step is carried (the same account back in
    // the city after a return to the login screen, or from another scene than the farm): shows again the step the
    // player stopped at when its hole lies on the city screen (0, 1, 4, 7, 13), else the city step that leads into
    // the screen they stopped in (that screen went with the last city), with the cover built. Nothing without a
    // carried step or once this layer has its cover.
    void resumeCarriedStep();

    // Every step of the script in the progress record.
    void saveAllXml(int value);
    bool checkIsDone(int step) const;
    void nextbtnPress(engine::Object* sender);
    void skipBtnPress(engine::Object* sender);
    // Stops being the profile queue's delegate, then closes the guide and the margin layer.
    void clearLayerAndDelegate();

    CoverSubLayer* getStrip(int index) const;
    CCMenuItemButton* getNextButton() const { return m_nextButton; }
    CCMenuItemButton* getSkipButton() const { return m_skipButton; }
    engine::Sprite* getPointer() const { return m_pointer; }
    engine::Layer* getTipBox() const { return m_tipBox; }
    engine::Sprite* getGirl() const { return m_girl; }
    engine::Sprite* getRedBar() const { return m_redBar; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_titleLabel; }
    CCLabelTTFAutoResize* getTipLabel() const { return m_tipLabel; }
    engine::ScrollView* getTipScrollView() const { return m_scrollView; }
    bool isCoverShown() const { return m_coverShown; }
    int getStepType() const { return m_stepType; }
    engine::Array* getStepList() const { return m_steps; }
    // The progress record, the one NoviceGuideCheck holds.
    const WizardSaveFile& getProgress() const { return progress(); }
    // A window that opened by itself stands in the guide's scene (on top, or under windows opened over it): the guide
    // lets touches through its strips and hides its pointer, tip and buttons.
    bool givesWay() const;

private:
    // The script entry of a step, or null.
    engine::Dictionary* entry(int step) const;
    // The point of a building-menu button (choice 0 left, 1 middle, 2 right) around a building slot.
    engine::Point getBuildEnterBtn(int choice, int slot) const;
    void showTipView(int mode, float dx, float dy, const engine::Rect& hole);
    static WizardSaveFile& progress();
    // Every frame: hides the pointer, tip and buttons while the guide gives way, shows them again after.
    void followWindows(float dt);
    void showParts();

    CoverSubLayer* m_strips[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Array* m_steps = nullptr; // retained
    engine::Sprite* m_pointer = nullptr;
    engine::Sprite* m_tipBackground = nullptr;
    engine::Sprite* m_redBar = nullptr;
    engine::Layer* m_tipBox = nullptr;
    engine::Sprite* m_girl = nullptr;
    CCLabelTTFAutoResize* m_titleLabel = nullptr;
    CCMenuItemButton* m_nextButton = nullptr;
    CCMenuItemButton* m_skipButton = nullptr;
    CCLabelTTFAutoResize* m_tipLabel = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    bool m_coverShown = false;
    // The next step to start builds the cover whatever its number (a carried step taken up again).
    bool m_resuming = false;
    int m_stepType = 0;
    // The step shows its pointer and tip (until setHidden), its next button (steps 0 and 41) and its skip button
    // (until setHidden); all are hidden while the guide gives way.
    bool m_partsShown = false;
    bool m_nextShown = false;
    bool m_skipShown = false;
    bool m_givingWay = false;
};
