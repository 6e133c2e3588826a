// Rows of tab buttons in the 480 × 320 windows. selectTab chooses one tab: the pressed one selected and disabled
// (so a second press does nothing), the others unselected and enabled. addCloseAndTabs adds the close button
// and the tab buttons (tags 0 to N − 1, 80 points apart from x 71 at y 230, in the tab colours) in one menu at
// z 4 of the screen, and returns that menu. addTabWindowFrame adds the backdrop, the bottom panel and the title.
#pragma once

#include <cstddef>

#include "Engine/Layer.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

template <std::size_t N> void selectTab(CCMenuItemButton* (&tabs)[N], CCMenuItemButton* pressed) {
    for (CCMenuItemButton* tab : tabs) {
        tab->unselected();
        tab->setIsEnabled(true);
    }
    pressed->selected();
    pressed->setIsEnabled(false);
}

template <std::size_t N>
engine::Menu* addCloseAndTabs(engine::Layer* screen, CCMenuItemButton* (&tabs)[N], const char* const (&titles)[N],
                              int fontSize, float closeY, engine::SEL_Menu onClose, engine::SEL_Menu onTab) {
    const char* const font = "Times New Roman";
    const engine::Color3B closeColour(204, 205, 153), tabColour(122, 94, 48), selectedColour(197, 197, 146);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrameAndTitle("close.png", "close2.png", nullptr, nullptr, 0,
                                                                      screen, onClose, closeColour, font);
    close->setPosition(engine::Point(466, closeY));
    engine::Menu* menu = engine::Menu::create(close, nullptr);
    for (std::size_t i = 0; i < N; ++i) {
        const char* title = CCLocalizedString::SharedIntance()->GetCCLocalizedString(titles[i], "");
        tabs[i] = CCMenuItemButton::itemFromFrameAndTitle("shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png",
                                                          title, fontSize, screen, onTab, tabColour, font);
        tabs[i]->setPosition(engine::Point(71 + 80 * static_cast<float>(i), 230));
        tabs[i]->setTag(static_cast<int>(i));
        tabs[i]->setLabelColor(tabColour, selectedColour);
        menu->addChild(tabs[i]);
    }
    menu->setPosition(engine::Point(0, 0));
    screen->addChild(menu, 4);
    return menu;
}

// The shared backdrop at z 0, "backbottom.png" scaled 1.01 × 1.36 at (241, 115) and the localized title (80 × 20,
// 14 points, light) centred at (235, 266), z 1.
inline CCLabelTTFAutoResize* addTabWindowFrame(engine::Layer* screen, const char* titleKey) {
    screen->addChild(CBackImageLayer::create(), 0);
    engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    bottom->setScaleX(1.01f);
    bottom->setScaleY(1.36f);
    bottom->setPosition(engine::Point(241, 115));
    screen->addChild(bottom, 0);
    CCLabelTTFAutoResize* title =
        CCLabelTTFAutoResize::create(CCLocalizedString::SharedIntance()->GetCCLocalizedString(titleKey, ""),
                                     engine::Size(80, 20), engine::TextAlignment::Center, "Times New Roman", 14);
    title->setColor(engine::Color3B(204, 205, 153));
    title->setPosition(engine::Point(235, 266));
    screen->addChild(title, 1);
    return title;
}
