// The tab row that the expedition window and the target chooser share (addCloseAndTabs); a tab is chosen with
// selectTab.
#pragma once

#include "GameFramework/GameLayer/GeneralLayer/TabButtons.h"
