// The quest screen's singleton (screen tag 17), so far only its life: GetsharedInstance makes it (kept with one
// reference), DestroyInstance takes it off its parent and drops it. The quest feature draws it.
#pragma once

#include "Engine/Layer.h"

class DoQuestView : public engine::Layer {
public:
    static DoQuestView* GetsharedInstance();
    static void DestroyInstance();
    static bool HasInstance();
};
