// One cell of the war-soul strip: the backpack, a war beast (icon, name in its colour, level, stars, post
// marker) or an empty frame. A tap on a backpack or beast cell moves the strip's highlight frame to it and
// reports the cell's tag (its index within the whole strip) as a text object. Rendering thread only.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Selector.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCMenuManage;
class CPetData;
class WarSouleScrollView;
namespace engine {
class Sprite;
}

class WarSouleSingleView : public CCPRTLayer {
public:
    ENGINE_CREATE_FUNC(WarSouleSingleView)
    bool init() override;

    void initViewWithBK();
    void initView(CPetData* pet);
    void initViewWithNull();
    void setParentView(WarSouleScrollView* strip) { m_strip = strip; }
    void setDelegate(engine::Object* target, engine::SEL_CallFuncO selector);
    void pressBtn(engine::Object* sender = nullptr);
    void selectHidden(bool shown);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    CCMenuItemButton* getButton() const { return m_button; }
    engine::Sprite* getIcon() const { return m_icon; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getLevelLabel() const { return m_level; }
    engine::Sprite* getMarker() const { return m_marker; }
    engine::Sprite* getHighlight() const { return m_highlight; }
    int getStarCount() const { return m_stars; }
    bool isEmptyCell() const { return m_empty; }

private:
    void addButton(bool active);
    CCLabelTTFAutoResize* addName(const std::string& text);

    CCMenuItemButton* m_button = nullptr;
    CCMenuManage* m_menu = nullptr;
    engine::Sprite* m_icon = nullptr;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_level = nullptr;
    engine::Sprite* m_marker = nullptr;
    engine::Sprite* m_highlight = nullptr;
    int m_stars = 0;
    bool m_empty = false;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    WarSouleScrollView* m_strip = nullptr;
    engine::Point m_touchAt;
};
