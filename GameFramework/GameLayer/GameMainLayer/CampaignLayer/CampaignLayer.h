// The events board (screen tag 51, z-order 2): a modal window that pages through the campaign list the left panel
// of the city main screen (tag 100) keeps ("a0", "a1", … each with the texts "t" title, "c" content, "s" start and
// "e" end), one event a page, with its title, its content in a scrolling view, its period ("长期有效" when "s" is
// "0") and the server's clock, refreshed once a second through the layer manager while the board is open. The
// board holds the list (retained) but never copies or changes it; an empty or missing list shows "无活动".
// Modal: one handler at -128 swallows every touch. Rendering thread only.
#pragma once

#include "Engine/Dictionary.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

class CCMenuItemButton;
namespace engine {
class ScrollView;
}

class CampaignLayer : public BuildingScreenLayer {
public:
    ENGINE_CREATE_FUNC(CampaignLayer)
    bool init() override;

    void initView();
    // Shows the event of the current page index.
    void GetCampaignData();
    void btnPagesPressed(engine::Object* sender);
    // True when the city main screen is shown and its left panel's campaign list holds at least one entry.
    bool IfNodata();
    // The server's clock, "%Y-%m-%d %H:%M:%S".
    void UpdateTime();
    void disappear(engine::Object* sender = nullptr) { removeView(sender); }
    void pressBtnClose() { BuildingScreenLayer::closeButtonCallBack(); }

    CCMenuItemButton* getPageUp() const { return m_pageUp; }
    CCMenuItemButton* getPageDown() const { return m_pageDown; }
    CCLabelTTFAutoResize* getTitleLabel() const { return m_title; }
    CCLabelTTFAutoResize* getPeriodLabel() const { return m_period; }
    CCLabelTTFAutoResize* getPageLabel() const { return m_page; }
    CCLabelTTFAutoResize* getTimeLabel() const { return m_time; }
    CCLabelTTFAutoResize* getContentLabel() const { return m_content; }
    engine::ScrollView* getContentView() const { return m_contentView; }

private:
    // The main screen's list, or null.
    static engine::Dictionary* mainScreenList();

    CCMenuItemButton* m_close = nullptr;
    CCMenuItemButton* m_pageUp = nullptr;
    CCMenuItemButton* m_pageDown = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    CCLabelTTFAutoResize* m_period = nullptr;
    CCLabelTTFAutoResize* m_page = nullptr;
    CCLabelTTFAutoResize* m_time = nullptr;
    engine::ScrollView* m_contentView = nullptr;
    CCLabelTTFAutoResize* m_content = nullptr;
    engine::RefPtr<engine::Dictionary> m_list;
    int m_pageIndex = 0;
    int m_count = 0;
};
