// The tab row that the expedition window and the target chooser share: the close button and the tab buttons
// (tags 0 to N − 1, 80 points apart from x 71 at y 230, in the tab colours) in one menu at z 4 of the screen; a
// tab is chosen with selectTab.
#pragma once

#include <cstddef>

#include "Engine/Layer.h"
#include "Engine/Menu.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/TabButtons.h"

template <std::size_t N>
void addCloseAndTabs(engine::Layer* screen, CCMenuItemButton* (&tabs)[N], const char* const (&titles)[N],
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
}
