// The building action menu (screen tag 44, z-order 2): a cluster of buttons beside a tapped building that offers to
// upgrade it (or speed its running work up), to enter its screen, to demolish it (or cancel its upgrade), to
// garrison the wall, or to move it. Each button acts and closes the menu (demolition and cancellation only once
// their confirmation is accepted; a refusal leaves it open); a touch anywhere else closes it.
//
// Layout: a 1 × 1 layer placed at the building's screen point + (100, 60) (lifted to 20 below the window's top when
// it would come within 10 of it, and 120 higher for the wall); the buttons around its origin: upgrade (-45, -30),
// enter (0, 0), cancel (45, -30), garrison and move (0, -60).
//
// The menu keeps the building's key, not the city model's record: an answer (a demolition, a cancelled
// construction, a move) can delete or replace the record while the menu or its question is shown. Each button and
// each confirmation looks the record up again; when the building has gone the press closes the menu and opens or
// sends nothing, with a log line. The cancellation's OK also sends nothing once the building's work has ended.
// Touch: a targeted handler at -128 that claims every touch (closing the menu) and swallows it; the buttons'
// menu, registered after it, comes first. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"

class CCMenuItemButton;
struct BuildStruct;
struct TimeStruct;

class ccBuildMenu : public engine::Layer {
public:
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(ccBuildMenu)
    bool init() override;
    void initView();
    // Returns the menu unchanged.
    ccBuildMenu* initWith() { return this; }

    void registerWithTouchDispatcher() override;
    // Closes the menu and takes the touch.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Binds the building (its key), sets the buttons by its state and places the menu; the scale is not used.
    void setBuildStruct(BuildStruct* record, const engine::Point& point, engine::Node* parentLayer, float scale);
    void closeBuildMenu();

    void pressBtnUpgrade(engine::Object* sender);
    void pressBtnEnter(engine::Object* sender);
    void pressBtnCancel(engine::Object* sender);
    void pressBtnGarrison(engine::Object* sender);
    void pressBtnMove(engine::Object* sender);
    void alertCancelCommit(engine::Object* sender);
    void alertDestructCommit(engine::Object* sender);

    // The bound building's record as the city holds it now, or null.
    BuildStruct* getBuildStruct() const { return m_building.find(); }
    CCMenuItemButton* getUpgradeButton() const { return m_upgrade; }
    CCMenuItemButton* getEnterButton() const { return m_enter; }
    CCMenuItemButton* getCancelButton() const { return m_cancel; }
    CCMenuItemButton* getGarrisonButton() const { return m_garrison; }
    CCMenuItemButton* getMoveButton() const { return m_move; }

private:
    // The shown city's building timer of the record's site, or null.
    static TimeStruct* buildingTimer(const BuildStruct* record);
    // Whether the building is being built or upgraded: its state set and its timer running.
    static bool working(const BuildStruct* record);
    // The bound building's record; null, with a log line naming the press, when it has gone.
    BuildStruct* record(const char* where, const char* outcome) const;

    BuildSiteKey m_building;
    engine::Node* m_parentLayer = nullptr;
    CCMenuItemButton* m_upgrade = nullptr;
    CCMenuItemButton* m_enter = nullptr;
    CCMenuItemButton* m_cancel = nullptr;
    CCMenuItemButton* m_garrison = nullptr;
    CCMenuItemButton* m_move = nullptr;
};
