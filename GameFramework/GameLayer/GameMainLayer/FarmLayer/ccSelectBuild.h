// The selected-seed indicator of the farm screen: a small card at the window's right edge, empty until a seed
// is chosen in the seed picker, then showing that seed's crop icon and "name LVn" for the life of the screen.
// The screen slides it in and out and keeps whether it is in (shown).
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;

class ccSelectBuild : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ccSelectBuild)
    bool init() override;

    // Shows the seed: its crop's icon and name with the level.
    void setBuildKey(const BuildKey& key);
    const BuildKey& getBuildKey() const { return m_key; }
    bool hasSeed() const { return m_hasSeed; }
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }
    engine::Sprite* getIcon() const { return m_icon; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }

private:
    void showIcon(const char* frameName);

    BuildKey m_key;
    bool m_hasSeed = false;
    bool m_shown = false;
    engine::Sprite* m_frame = nullptr;
    engine::Sprite* m_icon = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
};
