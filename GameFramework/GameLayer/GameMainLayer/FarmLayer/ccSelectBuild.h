// The selected-seed indicator of the farm screen: empty until a seed is chosen in the seed picker, then holding
// that seed's key for the life of the screen. The screen slides it in and out at the window's right edge and
// keeps whether it is in (shown).
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"

class ccSelectBuild : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ccSelectBuild)

    void setBuildKey(const BuildKey& key) {
        m_key = key;
        m_hasSeed = true;
    }
    const BuildKey& getBuildKey() const { return m_key; }
    bool hasSeed() const { return m_hasSeed; }
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }

private:
    BuildKey m_key;
    bool m_hasSeed = false;
    bool m_shown = false;
};
