#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/TouchDelegate.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/WindowRule.h"

namespace {

// Bottom layers (SetBottomLayerTouchAble) and screens that cover the city map (isMapCoveredUI).
constexpr int kBottomFirst = 1;
constexpr int kBottomLast = 57;
constexpr int kCoverFirst = 2;
constexpr int kCoverLast = 99;
// The rule of the window on top: a window is a direct child of a scene (one with no parent) of a class that does
// not stand outside the rule.
bool isWindow(const engine::Node* node) {
    const engine::Node* parent = node ? node->getParent() : nullptr;
    return parent && !parent->getParent() && dynamic_cast<const engine::Scene*>(parent) &&
           !dynamic_cast<const OutsideWindowRule*>(node);
}

// The direct child of its root that holds the node (the node itself when it is one), or null for a root.
const engine::Node* topOf(const engine::Node* node) {
    if (!node || !node->getParent()) return nullptr;
    while (node->getParent()->getParent())
        node = node->getParent();
    return node;
}

// Whether a window above another covers it. The sky city's floor popup does not: under it the climb screen's page
// arrows still turn pages, while its own swallowing keeps the floor buttons from being pressed.
bool coversBelow(const engine::Node* window) {
    return !dynamic_cast<const CoversNoWindow*>(window);
}

// What the rule works out of the registered handlers and the scenes' windows: the covered windows, and the windows
// that cover (visible, taking touches, of a class that covers) with their arrival, by which a window that opened
// since the last look is told from one that was there (a freed window's place may hold a new one).
struct Cover {
    std::vector<const engine::Node*> covered; // sorted
    std::vector<std::pair<const engine::Node*, unsigned int>> covers;
};

Cover workOut() {
    // The windows that take touches: the node or one below it holds a registered targeted handler (an addition
    // still pending in a running dispatch included).
    std::vector<const engine::Node*> takers;
    for (engine::TouchDelegate* handler : engine::Director::shared()->getTouchDispatcher()->registeredTargeted()) {
        const engine::Node* top = topOf(dynamic_cast<const engine::Node*>(handler->touchDelegateOwner()));
        if (top && (takers.empty() || takers.back() != top) && isWindow(top)) takers.push_back(top);
    }
    std::sort(takers.begin(), takers.end(), std::less<const engine::Node*>());
    takers.erase(std::unique(takers.begin(), takers.end()), takers.end());
    std::vector<const engine::Node*> scenes;
    for (const engine::Node* window : takers)
        if (std::find(scenes.begin(), scenes.end(), window->getParent()) == scenes.end())
            scenes.push_back(window->getParent());

    Cover cover;
    for (const engine::Node* scene : scenes) {
        // The children are kept in drawing order: every window before the last one that covers is covered.
        bool above = false;
        engine::Array* children = scene->getChildren();
        for (unsigned int i = children->count(); i-- > 0;) {
            const auto* child = static_cast<const engine::Node*>(children->objectAtIndex(i));
            if (!isWindow(child)) continue;
            if (above) cover.covered.push_back(child);
            if (!child->isVisible() || !coversBelow(child) ||
                !std::binary_search(takers.begin(), takers.end(), child, std::less<const engine::Node*>()))
                continue;
            above = true;
            cover.covers.emplace_back(child, child->getOrderOfArrival());
        }
    }
    std::sort(cover.covered.begin(), cover.covered.end(), std::less<const engine::Node*>());
    return cover;
}

// Windows that opened so far (the dispatcher's cover count), and the covers seen at the last look.
unsigned long long g_openings = 0;
std::vector<std::pair<const engine::Node*, unsigned int>> g_seenCovers;
// Worked out once a dispatch: valid while that dispatch runs and its registrations stay as they were.
Cover g_dispatchCover;
bool g_dispatchCoverSet = false;
unsigned long long g_dispatchGeneration = 0;

// The rule as it stands: worked out afresh outside a dispatch, once inside one.
const Cover& currentCover() {
    const engine::TouchDispatcher* dispatcher = engine::Director::shared()->getTouchDispatcher();
    if (dispatcher->dispatching() && g_dispatchCoverSet && g_dispatchGeneration == dispatcher->generation())
        return g_dispatchCover;
    g_dispatchCover = workOut();
    g_dispatchCoverSet = dispatcher->dispatching();
    g_dispatchGeneration = dispatcher->generation();
    for (const auto& window : g_dispatchCover.covers)
        if (std::find(g_seenCovers.begin(), g_seenCovers.end(), window) == g_seenCovers.end()) {
            ++g_openings;
            break;
        }
    g_seenCovers = g_dispatchCover.covers;
    return g_dispatchCover;
}

GeneralLayerManager::LayerUpdate* updates() {
    static GeneralLayerManager::LayerUpdate table[GeneralLayerManager::kUpdateCount] = {};
    return table;
}

} // namespace

const int GeneralLayerManager::kUpdateTags[kUpdateCount] = {28, 4,  3, 100, 7,  5,  10, 2, 6,
                                                            17, 29, 8, 16,  23, 25, 40, 51};

GeneralLayerManager* GeneralLayerManager::s_instance = nullptr;

GeneralLayerManager* GeneralLayerManager::getInstance() {
    if (!s_instance) {
        s_instance = new GeneralLayerManager();
        engine::Director::shared()->addEndListener(&GeneralLayerManager::directorEnded);
        engine::Director::shared()->getTouchDispatcher()->setTargetedFilter(&GeneralLayerManager::touchReaches);
        engine::Director::shared()->getTouchDispatcher()->setCoverCount(&GeneralLayerManager::windowsOpened);
    }
    return s_instance;
}

void GeneralLayerManager::destroyInstance() {
    // Forgotten first: screens freed with the scene find no half-deleted manager.
    GeneralLayerManager* instance = s_instance;
    s_instance = nullptr;
    delete instance;
}

GeneralLayerManager::~GeneralLayerManager() {
    SetCurScene(nullptr);
}

void GeneralLayerManager::directorEnded() {
    if (!s_instance || !s_instance->m_curScene) return;
    engine::log("the director ended: no current scene for the screens");
    s_instance->SetCurScene(nullptr);
}

void GeneralLayerManager::SetCurScene(engine::Scene* scene) {
    // The new scene is recorded before the old one goes, so that screens freed with it see the new one.
    if (scene) scene->retain();
    engine::Scene* old = m_curScene;
    m_curScene = scene;
    if (old) old->release();
}

void GeneralLayerManager::AddLayerToCurScene(engine::Node* layer, int zOrder, int tag) {
    if (!m_curScene || !layer) return;
    if (tag == engine::Node::kInvalidTag)
        m_curScene->addChild(layer, zOrder);
    else
        m_curScene->addChild(layer, zOrder, tag);
}

engine::Node* GeneralLayerManager::GetUILayerByTag(int tag) const {
    return m_curScene ? m_curScene->getChildByTag(tag) : nullptr;
}

void GeneralLayerManager::closeLayer(engine::Node* layer, bool cleanup) {
    if (layer) layer->removeFromParentAndCleanup(cleanup);
}

bool GeneralLayerManager::isMapCoveredUI() const {
    if (!m_curScene) return false;
    for (engine::Object* o : *m_curScene->getChildren()) {
        const int tag = static_cast<engine::Node*>(o)->getTag();
        if (tag >= kCoverFirst && tag <= kCoverLast) return true;
    }
    return false;
}

void GeneralLayerManager::SetBottomLayerTouchAble(bool enable, int exceptTag) {
    if (!m_curScene) return;
    // A copy: switching touch on a running layer may let it change the scene's children.
    engine::Array* children = m_curScene->getChildren()->copy();
    for (engine::Object* o : *children) {
        auto* layer = dynamic_cast<engine::Layer*>(o);
        if (!layer) continue;
        const int tag = layer->getTag();
        if (tag >= kBottomFirst && tag <= kBottomLast && tag != exceptTag) layer->setTouchEnabled(enable);
    }
}

void GeneralLayerManager::Update() {
    for (int i = 0; i < kUpdateCount; ++i) {
        LayerUpdate update = updates()[i];
        if (!update) continue;
        if (engine::Node* layer = GetUILayerByTag(kUpdateTags[i])) update(layer);
    }
}

bool GeneralLayerManager::isScreenCovered(const engine::Node* screen) {
    if (!isWindow(screen)) return false;
    const std::vector<const engine::Node*>& covered = currentCover().covered;
    return std::binary_search(covered.begin(), covered.end(), screen, std::less<const engine::Node*>());
}

bool GeneralLayerManager::openedByItself(const engine::Node* window) {
    if (!s_instance || !window || !window->getParent()) return false;
    const auto& marks = s_instance->m_openedByThemselves;
    return std::find(marks.begin(), marks.end(), std::make_pair(window, window->getOrderOfArrival())) != marks.end();
}

bool GeneralLayerManager::openedByItselfStands(const engine::Node* scene) {
    if (!scene) return false;
    for (const auto& window : currentCover().covers)
        if (window.first->getParent() == scene && openedByItself(window.first)) return true;
    return false;
}

bool GeneralLayerManager::touchReaches(engine::TouchDelegate* delegate) {
    const auto* node = delegate ? dynamic_cast<const engine::Node*>(delegate->touchDelegateOwner()) : nullptr;
    const engine::Node* top = topOf(node);
    if (!top) return true;
    const std::vector<const engine::Node*>& covered = currentCover().covered;
    return !std::binary_search(covered.begin(), covered.end(), top, std::less<const engine::Node*>());
}

unsigned long long GeneralLayerManager::windowsOpened() {
    currentCover();
    return g_openings;
}

bool GeneralLayerManager::SetLayerUpdate(int tag, LayerUpdate update) {
    for (int i = 0; i < kUpdateCount; ++i) {
        if (kUpdateTags[i] != tag) continue;
        updates()[i] = update;
        return true;
    }
    return false;
}

int GeneralLayerManager::zOrderAbove(const engine::Node* opener, int zOrder) const {
    const engine::Node* window = topOf(opener);
    if (!m_curScene || !window || window->getParent() != m_curScene) return zOrder;
    return std::max(window->getZOrder(), zOrder);
}

void GeneralLayerManager::AddLayerAbove(const engine::Node* opener, engine::Node* layer, int zOrder, int tag) {
    AddLayerToCurScene(layer, zOrderAbove(opener, zOrder), tag);
}

int GeneralLayerManager::zOrderOnTop(int zOrder) const {
    if (!m_curScene) return zOrder;
    int top = zOrder;
    for (engine::Object* o : *m_curScene->getChildren()) {
        const auto* child = static_cast<const engine::Node*>(o);
        if (isWindow(child) && child->getZOrder() < kProgramWideZOrder) top = std::max(top, child->getZOrder());
    }
    return top;
}

void GeneralLayerManager::AddLayerOnTop(engine::Node* layer, int zOrder, int tag) {
    AddLayerToCurScene(layer, zOrderOnTop(zOrder), tag);
    if (!m_curScene || !layer || layer->getParent() != m_curScene) return;
    // The marks of windows that no longer stand in the current scene as they were marked go first.
    engine::Array* children = m_curScene->getChildren();
    const auto gone = [children](const std::pair<const engine::Node*, unsigned int>& mark) {
        for (engine::Object* o : *children)
            if (o == mark.first && static_cast<const engine::Node*>(o)->getOrderOfArrival() == mark.second)
                return false;
        return true;
    };
    m_openedByThemselves.erase(std::remove_if(m_openedByThemselves.begin(), m_openedByThemselves.end(), gone),
                               m_openedByThemselves.end());
    m_openedByThemselves.emplace_back(layer, layer->getOrderOfArrival());
}
