// An inertial scroll layer over one page layer that shows a block of text: `setString` replaces the page's
// content with one top-aligned, wrapped label ("Thonburi", the page's width) at the page's top left corner,
// and puts the page back at the top of the view.
#pragma once

#include <string>

#include "GameFramework/GameLayer/GeneralLayer/UIScrollLayer.h"

class CCOnePageScrollLayer : public UIScrollLayer {
public:
    static constexpr const char* kFont = "Thonburi";

    ENGINE_CREATE_FUNC(CCOnePageScrollLayer)
    // Null when the initialisation fails.
    static CCOnePageScrollLayer* nodeWithLayer(engine::Layer* page, const engine::Size& size);
    bool initWithLayer(engine::Layer* page, const engine::Size& size);

    void setString(const std::string& text, float fontSize, const engine::Color3B& colour);
    engine::Layer* getPageLayer() const { return m_pageLayer; }

private:
    engine::Layer* m_pageLayer = nullptr;
};
