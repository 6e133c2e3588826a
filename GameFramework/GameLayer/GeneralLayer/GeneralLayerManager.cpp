#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

#include <algorithm>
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

// The windows of the scene that take touches: the node or one below it holds a registered targeted handler.
std::vector<const engine::Node*> touchTakers(const engine::Node* scene) {
    std::vector<const engine::Node*> takers;
    for (engine::TouchDelegate* handler : engine::Director::shared()->getTouchDispatcher()->registeredTargeted()) {
        const engine::Node* top = topOf(dynamic_cast<const engine::Node*>(handler->touchDelegateOwner()));
        if (top && top->getParent() == scene && std::find(takers.begin(), takers.end(), top) == takers.end())
            takers.push_back(top);
    }
    return takers;
}

// Whether a window above another covers it. The sky city's floor popup does not: under it the climb screen's page
// arrows still turn pages, while its own swallowing keeps the floor buttons from being pressed.
bool coversBelow(const engine::Node* window) {
    return !dynamic_cast<const CoversNoWindow*>(window);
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
    const engine::Node* scene = screen->getParent();
    // The children are kept in drawing order (z-order, then arrival): a cover comes after the window.
    std::vector<const engine::Node*> takers;
    bool takersRead = false;
    bool after = false;
    for (engine::Object* o : *scene->getChildren()) {
        const auto* other = static_cast<const engine::Node*>(o);
        if (other == screen) {
            after = true;
            continue;
        }
        if (!after || !other->isVisible() || other->getOrderOfArrival() <= screen->getOrderOfArrival() ||
            !isWindow(other) || !coversBelow(other))
            continue;
        if (!takersRead) {
            takers = touchTakers(scene);
            takersRead = true;
        }
        if (std::find(takers.begin(), takers.end(), other) != takers.end()) return true;
    }
    return false;
}

bool GeneralLayerManager::touchReaches(engine::TouchDelegate* delegate) {
    const auto* node = delegate ? dynamic_cast<const engine::Node*>(delegate->touchDelegateOwner()) : nullptr;
    return !isScreenCovered(topOf(node));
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
}
