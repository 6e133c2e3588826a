// The header panel of every building screen (480 × 73, placed by its owner, usually at (0, 169)): the building's
// picture "build_<id>_<stage>.png" (stage 1 below level 10, 2 below 20, else 3), its description (the id's
// "Describe" text filled with that building's arguments through CheckedFormat, at most 511 bytes, in a vertical
// scroll view showing its first line), and during an upgrade "剩余时间: hh:mm:ss". Its two buttons are "升级"
// (upgrade confirmation, tag 48 at z 89) and "拆除" (demolish, after the refusals of the town hall, the wall and a
// warehouse that still protects resources, and a confirmation) while the building is idle, "加速" (the speed-up
// popup, tag 50 at z 99) and "取消" (cancel the upgrade after a confirmation) while it is upgraded.
//
// The owner binds the panel with setDataForId (its building id and itself), hands it the building record with
// setBuildStruct whenever its own record is set, and calls Update once a game second. The panel keeps the
// building's key and looks the city store's record up again each time it reads it, because an answer (a
// demolition, a cancelled construction, a move) can delete or replace the record at any dispatch tick; without a
// record (none bound, or the building gone) both buttons, Update and setView do nothing. The upgrade button is
// enabled by setBuildStruct alone (level below the kind's level limit 5301). A confirmed demolish sends 4104/7
// and closes the owner at once, without its slide; a confirmed cancellation sends 4104/9. Either confirmation
// sends nothing (logged) when the building has gone by the time OK is pressed, and the cancellation also when the
// upgrade no longer runs. The confirmations call the panel back through the alert, which holds the panel while
// it asks. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "Engine/Selector.h"
#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"

namespace engine {
class ScrollView;
class Sprite;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;
struct BuildStruct;
struct TimeStruct;

class UpgradeDestructLayer : public engine::Layer {
public:
    static constexpr int kUpgradeConfirmTag = 48;
    static constexpr int kUpgradeConfirmZ = 89;
    static constexpr int kSpeedUpTag = 50;
    static constexpr int kSpeedUpZ = 99;
    static constexpr int kUpgradeGuideStep = 16;

    ENGINE_CREATE_FUNC(UpgradeDestructLayer)
    ~UpgradeDestructLayer() override;
    bool init() override;

    // The owner's building id and the owner screen (handed on to the upgrade confirmation); sets bound.
    void setDataForId(int buildId, engine::Node* owner);
    // Binds the record's building (its key) in the shown city; null unbinds.
    void setBuildStruct(BuildStruct* record);
    // Redraws picture and description for the bound record.
    void setView();
    // The once-a-second refresh: the running upgrade, its time and the button titles; a level change redraws.
    void Update();

    void upgradeButton(engine::Object* sender);
    void destructButton(engine::Object* sender);
    // Opens the speed-up popup for the building's running upgrade timer (nothing without one).
    void popupAcceView();
    // The one-button alert "出错啦".
    void popupAlert();
    void alertDestructCommit(engine::Object* sender);
    void alertCancelCommit(engine::Object* sender);
    // Run with the panel just before a demolish request is sent.
    void setCloseDelegate(engine::Object* target, engine::SEL_CallFuncO callback);
    // The height, truncated, of the text laid out right aligned in "Thonburi" at the size, in the width.
    static int StringTextByLabWidth(const std::string& text, int width, int fontSize);

    // The bound building's record as the city holds it now, or null.
    BuildStruct* getBuildStruct() const { return m_building.find(); }
    bool isUpgrading() const { return m_upgrading; }
    bool isBound() const { return m_bound; }
    int getOwnerId() const { return m_ownerId; }
    engine::Node* getOwner() const { return m_owner; }
    engine::Sprite* getPicture() const { return m_picture; }
    CCLabelTTFAutoResize* getDescribeLabel() const { return m_describe; }
    engine::ScrollView* getDescribeView() const { return m_scroll; }
    CCLabelTTFAutoResize* getTimeLabel() const { return m_timeLabel; }
    CCMenuItemButton* getUpgradeButton() const { return m_upgrade; }
    CCMenuItemButton* getDestructButton() const { return m_destruct; }

private:
    // The building-upgrade timer of the record's site in the shown city, or null.
    static TimeStruct* runningTimer(const BuildStruct* record);
    // The description of building B at level L; false for an id without one.
    bool describe(int buildId, int level, std::string& text) const;
    void showIdle();

    BuildSiteKey m_building;
    int m_shownLevel = 0;
    bool m_upgrading = false;
    bool m_bound = false;
    int m_ownerId = 0;
    engine::Node* m_owner = nullptr;
    engine::Object* m_closeTarget = nullptr;
    engine::SEL_CallFuncO m_closeCallback = nullptr;

    engine::Sprite* m_picture = nullptr;
    CCLabelTTFAutoResize* m_describe = nullptr;
    engine::Layer* m_container = nullptr;
    engine::ScrollView* m_scroll = nullptr;
    CCLabelTTFAutoResize* m_timeLabel = nullptr;
    CCMenuItemButton* m_upgrade = nullptr;
    CCMenuItemButton* m_destruct = nullptr;
};
