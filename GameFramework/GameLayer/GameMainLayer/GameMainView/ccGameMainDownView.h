// The city main screen's bottom bar: the seven feature buttons (expedition, alliance, quests, shop, backpack,
// rankings, farm; farm buttons with button tags 0 to 6), the button that leaves the city for the world map, the
// castle-level button that asks for the castle upgrade, and two stacked bars of the city's civilization
// against the span of the current castle level (the reference bar without the damage, the current bar after
// it) with a tooltip area over them. Once a game second Update shows the castle level, the bars and their
// tooltip, announces a castle level change in the level-up popup (tag 54, z 99) and notes whether the castle
// could be upgraded. The quest button bounces while a finished quest waits for its reward (StartTaskAlert).
//
// Bar ratios are (civilization - level base [- damage]) / level span, clamped to 0 to 1; a level span of 0
// (the span of the highest level may be 0) gives a full bar when the numerator is above 0, else an empty one.
//
// A bar whose picture cannot be read is left out; the rest of the bar works without it.
//
// Geometry: 480 × 320, anchor (0.5, 0.5) counted for the position, at the window's centre; the bar takes no
// touches itself. Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CCFarmBtn;
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class DecoratedBox;
class PopupActiveAreaView;

class ccGameMainDownView : public engine::Layer {
public:
    static constexpr int kButtonCount = 7;
    static constexpr int kQuestButton = 2;
    static constexpr float kBarWidth = 280;
    static constexpr float kBarHeight = 6;
    static constexpr int kCastleId = 1000;
    static constexpr int kFarmSizeRow = 1011;
    static constexpr float kQuestMoveTime = 0.5f;
    // Repeats of the quest bounce: the largest unsigned 32-bit count, in effect for ever.
    static constexpr unsigned int kQuestBounces = 4294967295u;

    ENGINE_CREATE_FUNC(ccGameMainDownView)
    bool init() override;
    void initView();
    void initData();
    void Update();

    // Starts (when not running yet) or stops the quest button's bouncing; stopping moves it back to its rest
    // point in 0.5 s.
    void StartTaskAlert(bool on);
    void ButtonJump();
    // The castle button's upgrade cue: nothing is shown.
    void ButtonZoomOutAndIn() {}
    void stopButtonZoomOutAndIn();

    float oriLineLength() const;
    float currentLineLength() const;
    void setOriLineProg(float ratio);
    void setCurrentLineProg(float ratio);

    void mapCallBack(engine::Object* sender);
    void cityLvCallBack(engine::Object* sender);
    void buttonCallBack(engine::Object* sender);

    // --- what the bar shows ---
    CCMenuItemButton* getMapButton() const { return m_mapButton; }
    CCFarmBtn* getButton(int tag) const { return tag >= 0 && tag < kButtonCount ? m_buttons[tag] : nullptr; }
    CCMenuItemButton* getCastleButton() const { return m_castleButton; }
    CCLabelTTFAutoResize* getCastleLabel() const { return m_castleLabel; }
    DecoratedBox* getReferenceBar() const { return m_referenceBar; }
    DecoratedBox* getCurrentBar() const { return m_currentBar; }
    PopupActiveAreaView* getCivilizationArea() const { return m_civilizationArea; }
    int getCastleLevel() const { return m_castleLevel; }
    bool isUpgradable() const { return m_upgradable; }
    bool isQuestAlert() const { return m_questAlert; }
    const engine::Point& getQuestRestPoint() const { return m_questRest; }
    const engine::Point& getQuestRaisedPoint() const { return m_questRaised; }

private:
    void readCastleRow();
    void applyRatios();
    // The tooltip of the bars: below the highest level with the civilization the next level starts at.
    void setCivilizationTip(bool highestLevel);
    void announceLevelChange(int oldLevel);
    // Civilization less the damaged part, never below 0, held within the int range.
    int netCivilization() const;

    CCMenuItemButton* m_mapButton = nullptr;
    CCFarmBtn* m_buttons[kButtonCount] = {};
    CCMenuItemButton* m_castleButton = nullptr;
    CCLabelTTFAutoResize* m_castleLabel = nullptr;
    DecoratedBox* m_referenceBar = nullptr;
    DecoratedBox* m_currentBar = nullptr;
    int m_castleLevel = 0;
    int m_damagedCivilization = 0;
    int m_civilization = 0;
    int m_levelSpan = 0;
    int m_levelBase = 0;
    bool m_upgradable = false;
    bool m_questAlert = false;
    engine::Point m_questRest;
    engine::Point m_questRaised;
    PopupActiveAreaView* m_civilizationArea = nullptr;
};
