// The choice of one tab in a row of tab buttons: the pressed one selected and disabled (so a second press does
// nothing), the others unselected and enabled.
#pragma once

#include <cstddef>

#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

template <std::size_t N> void selectTab(CCMenuItemButton* (&tabs)[N], CCMenuItemButton* pressed) {
    for (CCMenuItemButton* tab : tabs) {
        tab->unselected();
        tab->setIsEnabled(true);
    }
    pressed->selected();
    pressed->setIsEnabled(false);
}
