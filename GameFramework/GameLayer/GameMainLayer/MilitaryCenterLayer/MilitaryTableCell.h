// One row of the construction queue (440 × 30): kind ("建造", "研究", "守备"), name, current and target level ("-"
// for a wall defence), the remaining time (node tag 5) and the speed-up and cancel buttons. A row keeps the key of
// its timer, not the record, which the timer module and the cancel replies delete between two rebuilds of the
// table: it looks the record up at each of its own 1.0 s ticks (refreshing the time while seconds are left) and
// at the speed-up press; a key whose timer has gone shows nothing new and opens nothing. The cancel press hands
// the key to the queue screen, which owns the question. A row given no timer shows its first texts. The 1.0 s
// schedule is made at construction and again whenever the row re-enters (a recycled row was cleaned up) and
// stops with the row. Rendering thread only.
#pragma once

#include <string>

#include "Engine/TableViewCell.h"
#include "GameFramework/GameClass/Modules/City/TimeStructKey.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
class MilitaryCenterLayer;
struct TimeStruct;

class MilitaryTableCell : public engine::TableViewCell {
public:
    static constexpr int kTimeLabelTag = 5;
    static constexpr int kSpeedUpGuideStep = 18;
    // The speed-up popup (tag 50) opens at this z-order over the queue.
    static constexpr int kSpeedUpZ = 98;

    // The identifier is not used.
    explicit MilitaryTableCell(const std::string& identifier = std::string());
    ~MilitaryTableCell() override;
    // A row of the queue screen (not retained: the screen holds the table that holds the row).
    static MilitaryTableCell* create(MilitaryCenterLayer* owner);
    bool init() override;
    void onEnter() override;

    void setOwner(MilitaryCenterLayer* owner) { m_owner = owner; }
    // Fills the row from the timer and keeps its key; null keeps the texts and forgets the key.
    void setContentByStruct(TimeStruct* timer);
    // The 1.0 s refresh of the remaining time.
    void Update(float dt);
    void accButtonCallBack(engine::Object* sender);
    void cancelButtonCallBack(engine::Object* sender);

    const TimeStructKey& getTimerKey() const { return m_key; }
    CCLabelTTFAutoResize* getNameLabel() const { return m_name; }
    CCLabelTTFAutoResize* getKindLabel() const { return m_kind; }
    CCLabelTTFAutoResize* getLevelLabel() const { return m_level; }
    CCLabelTTFAutoResize* getTargetLabel() const { return m_target; }
    CCLabelTTFAutoResize* getTimeLabel() const { return m_time; }
    CCMenuItemButton* getSpeedUpButton() const { return m_speedUp; }
    CCMenuItemButton* getCancelButton() const { return m_cancel; }

private:
    // The record of the key, or null.
    TimeStruct* record() const;

    MilitaryCenterLayer* m_owner = nullptr;
    TimeStructKey m_key;
    CCLabelTTFAutoResize* m_name = nullptr;
    CCLabelTTFAutoResize* m_kind = nullptr;
    CCLabelTTFAutoResize* m_level = nullptr;
    CCLabelTTFAutoResize* m_target = nullptr;
    CCLabelTTFAutoResize* m_time = nullptr;
    CCMenuItemButton* m_speedUp = nullptr;
    CCMenuItemButton* m_cancel = nullptr;
};
