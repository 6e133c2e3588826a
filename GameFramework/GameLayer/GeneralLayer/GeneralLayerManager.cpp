#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

#include "Engine/Array.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Engine/TouchDelegate.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

// Bottom layers (SetBottomLayerTouchAble) and screens that cover the city map (isMapCoveredUI).
constexpr int kBottomFirst = 1;
constexpr int kBottomLast = 57;
constexpr int kCoverFirst = 2;
constexpr int kCoverLast = 99;
// Screens, for the rule of the screen on top.
constexpr int kScreenFirst = 1;
constexpr int kScreenLast = 100;

bool isScreenTag(int tag) {
    return tag >= kScreenFirst && tag <= kScreenLast;
}

// Whether a screen above another covers it. The sky city's floor popup does not: under it the climb screen's page
// arrows still turn pages, while its own swallowing keeps the floor buttons from being pressed.
bool coversBelow(const engine::Node* screen) {
    return screen->getTag() != kTagSingleBattleDataView;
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
    const engine::Node* parent = screen ? screen->getParent() : nullptr;
    if (!parent || parent->getParent() || !dynamic_cast<const engine::Scene*>(parent) || !isScreenTag(screen->getTag()))
        return false;
    // The children are kept in drawing order (z-order, then arrival): a cover comes after the screen.
    bool after = false;
    for (engine::Object* o : *parent->getChildren()) {
        const auto* other = static_cast<const engine::Node*>(o);
        if (other == screen) {
            after = true;
            continue;
        }
        if (after && isScreenTag(other->getTag()) && other->isVisible() && coversBelow(other) &&
            other->getOrderOfArrival() > screen->getOrderOfArrival())
            return true;
    }
    return false;
}

bool GeneralLayerManager::touchReaches(engine::TouchDelegate* delegate) {
    const auto* node = delegate ? dynamic_cast<const engine::Node*>(delegate->touchDelegateOwner()) : nullptr;
    if (!node) return true;
    while (node->getParent() && node->getParent()->getParent())
        node = node->getParent();
    return !isScreenCovered(node);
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
    if (!m_curScene) return zOrder;
    const engine::Node* window = opener;
    while (window && window->getParent() != m_curScene)
        window = window->getParent();
    return window && window->getZOrder() > zOrder ? window->getZOrder() : zOrder;
}

void GeneralLayerManager::AddLayerAbove(const engine::Node* opener, engine::Node* layer, int zOrder, int tag) {
    AddLayerToCurScene(layer, zOrderAbove(opener, zOrder), tag);
}
