// The one place that knows the current scene: screens are added to it under their screen tag (UILayerTag),
// found again by that tag and closed, and a fixed list of 17 screens is refreshed once a game second. The
// manager owns no screen. It holds a reference to the recorded scene, dropped when another is recorded, when the
// director ends (the game outlives the director's end and then finds no scene) and with the manager; with no
// scene recorded every operation is a no-op (additions dropped, lookups null, nothing covered). Rendering thread
// only.
//
// The per-second list, in its order: 28, 4, 3, 100, 7, 5, 10, 2, 6, 17, 29, 8, 16, 23, 25, 40, 51. Each
// screen class of the list hands the manager its refresh operation for its tag (SetLayerUpdate): `Update()`
// for most, `CCFarm::update` under 40, `CampaignLayer::UpdateTime` under 51. Each tag is looked up afresh
// in the scene, so a screen closed by an earlier refresh of the same pass is skipped.
//
// A tap acts only on the window on top. Every direct child of a scene is a window, tagged or not, except those of the
// classes that stand outside the rule (OutsideWindowRule, WindowRule.h: the maps, the novice guide and its margin
// strips, the busy indicator, the tip bubble, the shared message bubble); a popup added inside its window is part of
// it. A window is covered by every visible window of that scene drawn after it (a higher z-order, or the same one and a
// later arrival) that takes touches, whichever of the two arrived first: it, or a node below it, holds a registered
// targeted handler, so a purely decorative layer covers nothing. The sky city's floor popup covers nothing either
// (CoversNoWindow: the climb screen's page arrows work under it). The manager sets the touch dispatcher's filter
// (touchReaches) on first use: no handler inside a covered window is asked at a touch's began, whatever its priority,
// and one that claimed a touch before a window opened above gets the touch cancelled at its next phase (a held press
// does not act when lifted). Handlers outside every window (those of the classes outside the rule) are asked as before.
// Inside a dispatch the covered windows are worked out once, and again after each registration change its callbacks
// make (a window opened inside a touch's began covers for the rest of that dispatch; one only shown or hidden there
// counts from the next), so a touch costs one pass over the handlers. The manager also gives the dispatcher its cover
// count (windowsOpened): when a window that covers opens, or shows again, the fingers the maps (standard handlers) hold
// are cancelled for them and hidden from them until lifted, so a drag stops under it.
//
// A window that opens by itself (an answer, a push, the shell or a level opens it: AddLayerOnTop) carries a mark while
// it stands, by which the novice guide tells it from a window its step's own road opened, whenever it opened.
#pragma once

#include <utility>
#include <vector>

namespace engine {
class Node;
class Scene;
class TouchDelegate;
} // namespace engine

class GeneralLayerManager {
public:
    // A screen's refresh operation, called with the screen found under its tag.
    using LayerUpdate = void (*)(engine::Node* layer);
    static constexpr int kUpdateCount = 17;
    // The tags of the per-second refresh, in calling order.
    static const int kUpdateTags[kUpdateCount];

    // Made on first use, with no current scene.
    static GeneralLayerManager* getInstance();
    // Deletes the manager; a later getInstance makes a fresh one.
    static void destroyInstance();

    // Records the scene that screens go into (called before the director runs it); null records none.
    void SetCurScene(engine::Scene* scene);
    engine::Scene* getCurrScene() const { return m_curScene; }

    // Adds the layer at zOrder under tag; tag -1 adds it keeping the tag it carries.
    void AddLayerToCurScene(engine::Node* layer, int zOrder, int tag);
    // The scene's direct child with the tag, or null.
    engine::Node* GetUILayerByTag(int tag) const;
    // Removes the layer from its parent (stopping its actions and schedules when cleanup is set); null is ignored.
    void closeLayer(engine::Node* layer, bool cleanup);
    // True when a direct child of the scene has a tag from 2 to 99.
    bool isMapCoveredUI() const;
    // Switches touch on or off for every direct child tagged 1 to 57 other than exceptTag.
    void SetBottomLayerTouchAble(bool enable, int exceptTag);
    // The per-second refresh of the list above.
    void Update();

    // Whether a window (a direct child of its scene, of a class inside the rule) is covered by one drawn after it,
    // as above; false for any other node.
    static bool isScreenCovered(const engine::Node* screen);
    // Whether the window (a live node) opened by itself: added by AddLayerOnTop and in its scene since, neither removed
    // nor added again.
    static bool openedByItself(const engine::Node* window);
    // Whether a window of the scene that opened by itself stands among the windows that cover (visible, taking
    // touches): on top, or under the windows opened over it while it stood (it covered everything drawn before it).
    static bool openedByItselfStands(const engine::Node* scene);
    // The touch dispatcher's filter: false for a handler inside a covered window.
    static bool touchReaches(engine::TouchDelegate* delegate);
    // The touch dispatcher's cover count: how many times a visible window that takes touches and covers was found
    // that was not there at the look before.
    static unsigned long long windowsOpened();

    // Sets the refresh operation of one tag of the list (null clears it); false for a tag not on the list.
    // Kept across destroyInstance: screen classes set theirs once.
    static bool SetLayerUpdate(int tag, LayerUpdate update);

private:
    GeneralLayerManager() = default;
    ~GeneralLayerManager();
    GeneralLayerManager(const GeneralLayerManager&) = delete;
    GeneralLayerManager& operator=(const GeneralLayerManager&) = delete;
    // The director's end: the scene it ended is no longer recorded.
    static void directorEnded();

    static GeneralLayerManager* s_instance;
    engine::Scene* m_curScene = nullptr;
    // The windows that opened by themselves, each with its arrival in its scene: the pair is compared, never read
    // through, so a window added again, or a new one in a freed one's place, carries no mark.
    std::vector<std::pair<const engine::Node*, unsigned int>> m_openedByThemselves;

public:
    // A window opened from another opens at its opener's z-order or above it, never under it: the z-order that
    // AddLayerAbove gives, the larger of zOrder and the z-order of the opener's window (the current scene's direct
    // child that holds opener); zOrder alone when opener is null or in no window of the current scene.
    int zOrderAbove(const engine::Node* opener, int zOrder) const;
    // Adds the layer opened from opener (a node of the window it is opened from, or null) at zOrderAbove(opener,
    // zOrder) under tag, as AddLayerToCurScene does. At an equal z-order the later arrival is drawn above.
    void AddLayerAbove(const engine::Node* opener, engine::Node* layer, int zOrder, int tag);

    // The program-wide layers keep their places above every window, at z-orders from this one up: the tips layer
    // (104), the alert (105), the novice guide (106) and the busy indicator (107).
    static constexpr int kProgramWideZOrder = 104;
    // A window that an answer, a push, the shell or a level opens by itself, with no opener, opens above every window
    // open at that moment, so that the player sees it and it takes the taps: the z-order that AddLayerOnTop gives, the
    // larger of zOrder and the highest z-order of the current scene's windows below kProgramWideZOrder (the
    // program-wide layers stay above it); zOrder alone with no current scene.
    int zOrderOnTop(int zOrder) const;
    // Adds the layer at zOrderOnTop(zOrder) under tag, as AddLayerToCurScene does, and marks it as opened by itself
    // (openedByItself; the novice guide stands aside for it). At an equal z-order the later arrival is drawn above.
    void AddLayerOnTop(engine::Node* layer, int zOrder, int tag);
};
