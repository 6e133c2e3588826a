// The small box that describes one thing the player can own: a goods item, a piece of equipment (by its
// configuration id, or as an owned instance with its level, gems and attributes), a relic or a war beast. It
// shows the name in its quality colour, a description and, for equipment, the four attribute lines, grows to
// fit its texts (heights from GetStringHeight at 140 points, size 12), and goes away 4 s after it is shown or
// when it is touched. One shared popup serves the tooltips (created on first use, kept for the process, never
// autoreleased); a screen that wants its own makes one with create(). The popup does not add itself to a
// scene: the caller adds it to its own layer and places it. Its position is its bottom-left corner (anchor
// (0, 0), honoured).
//
// Touch: a targeted handler at the popup's touch priority (-128 unless changed) that swallows; while showing,
// a touch beginning inside (0, 0, content size) dismisses it and is claimed; other touches go on below. A
// dismissal calls the dismissal callback once, then forgets it. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CEquipInfo;
class DecoratedBox;

class PopupItemView : public engine::Layer {
public:
    static constexpr int kDefaultTouchPriority = -128;
    static constexpr float kShowTime = 4;
    static constexpr float kTextWidth = 140;
    static constexpr float kFontSize = 12;
    // The attribute property ids, in the order of the attribute labels.
    static constexpr int kAttributes[4] = {5304, 5305, 5306, 5307};

    ENGINE_CREATE_FUNC(PopupItemView)
    static PopupItemView* GetsharedInstance();
    bool init() override;

    // Fills the popup for a configuration id by its kind.
    void setItemID(int id);
    // Fills the popup for an owned equipment instance (a null instance fills it by the id).
    void setItemID(int id, CEquipInfo* equip);
    // Only the text.
    void setDescribe(const std::string& text);
    // Moves the popup there and shows it.
    void setLocation(const engine::Point& point);
    void showAlertView();
    void dismissAlertView();
    bool isShowing() const { return m_showing; }
    int getItemID() const { return m_itemId; }
    // The dismissal callback (called with the popup as sender); the target is not retained.
    void setObjAndHandle(engine::Object* target, engine::SEL_CallFuncO handler);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    DecoratedBox* getBox() const { return m_box; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getEquipDescribeLabel() const { return m_equipDescribe; }
    CCLabelTTFAutoResize* getDescribeLabel() const { return m_describe; }
    // 0 attack, 1 defence, 2 intellect, 3 stamina.
    CCLabelTTFAutoResize* getAttributeLabel(int index) const;
    CCLabelTTFAutoResize* getGemLabel() const { return m_gem; }
    const engine::Size& getBoxSize() const { return m_boxSize; }

private:
    void initView();
    void layBox(float width, float height);
    void showAttributes(bool shown);
    // The description (hd high) at the bottom and the name (hn high) above it, 145 wide, no attributes.
    void layNameOverDescribe(const std::string& describe, float hd, float hn);
    // The captions followed by the values.
    void setAttributes(const int values[4]);

    DecoratedBox* m_box = nullptr;
    int m_itemId = 0;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_equipDescribe = nullptr;
    CCLabelTTFAutoResize* m_describe = nullptr;
    CCLabelTTFAutoResize* m_attributes[4] = {nullptr, nullptr, nullptr, nullptr};
    CCLabelTTFAutoResize* m_gem = nullptr;
    engine::Size m_boxSize;
    bool m_showing = false;
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncO m_handler = nullptr;
};
