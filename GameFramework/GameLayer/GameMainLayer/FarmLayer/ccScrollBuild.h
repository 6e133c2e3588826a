// The seed picker: a strip at the bottom of the farm screen holding the sixteen seed cards on six pages of
// three (the last page holds one), paged sideways, with a page label "p/6". Tapping a card slides the picker
// out, shows the seed on the screen's indicator and hands it to the farm module for the next planting. While
// the picker is in, a touch above the strip (higher than 100 over its bottom edge) slides it out and is claimed.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCScrollLayerDelegate.h"

class CCFarm;
class CCLabelTTFAutoResize;
class CCScrollLayer;

class ccScrollBuild : public engine::Layer, public CCScrollLayerDelegate {
public:
    static constexpr int kPageCount = 6;
    static constexpr float kStripHeight = 100;
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(ccScrollBuild)
    bool init() override;

    void setFarm(CCFarm* farm) { m_farm = farm; }
    void closeBuild();
    virtual void cellSelected(engine::Object* sender);
    void scrollLayerScrollingStarted(CCScrollLayer* sender) override;
    void scrollLayerScrolledToPageNumber(CCScrollLayer* sender, unsigned int page) override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }
    CCScrollLayer* getScrollLayer() const { return m_scroll; }
    CCLabelTTFAutoResize* getPageLabel() const { return m_pageLabel; }

private:
    CCScrollLayer* m_scroll = nullptr;
    CCFarm* m_farm = nullptr;
    CCLabelTTFAutoResize* m_pageLabel = nullptr;
    bool m_shown = false;
};
