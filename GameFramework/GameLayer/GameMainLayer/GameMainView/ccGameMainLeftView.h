// The left panel of the city main screen, so far its campaign list (announcement key → entry dictionary of the
// texts "t", "c", "s" and "e"; an entry under an existing key replaces it) and the two decisions at city entry:
// whether the novice guide starts and whether the events board pops up by itself. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class Dictionary;
}

class ccGameMainLeftView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ccGameMainLeftView)
    bool init() override;
    ~ccGameMainLeftView() override;

    // Keeps the entry (retained) under the key and logs "活动公告 返回".
    void setCampainData(engine::Dictionary* entry, const std::string& key);
    // The campaign list, never null after init.
    engine::Dictionary* ReturnCampaignList() const { return m_campaignList; }
    // Nothing while the novice guide covers the view; otherwise logs "ShowCampaingnWhenLogin 没有新手引导".
    void ShowCampaingnWhenLogin();
    // When the novice guide is to run: sets the controller's hide-chat-window flag, puts the guide's side strips
    // (z-order 99) and the guide layer (z-order 106), both without a tag, into the current scene in place of any
    // there are, and offers steps 0 and 13.
    static void ShowNoveceGuide();

private:
    engine::Dictionary* m_campaignList = nullptr;
};
