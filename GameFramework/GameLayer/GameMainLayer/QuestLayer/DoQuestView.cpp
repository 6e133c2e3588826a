#include "GameFramework/GameLayer/GameMainLayer/QuestLayer/DoQuestView.h"

#include "GameFramework/GameLayer/GeneralLayer/SharedLayer.h"

namespace {
DoQuestView* g_instance = nullptr;
}

DoQuestView* DoQuestView::GetsharedInstance() {
    return sharedLayer(g_instance);
}

void DoQuestView::DestroyInstance() {
    destroySharedLayer(g_instance);
}

bool DoQuestView::HasInstance() {
    return g_instance != nullptr;
}
