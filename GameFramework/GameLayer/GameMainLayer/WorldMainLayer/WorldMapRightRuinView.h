// The ruin side panel at the right edge of the world map: one instance for the process, made and laid out on first
// use and kept until DestroyInstance; the HUD adds it. It shows the ruin of the last status answer (name coloured
// by level, picture, occupant, cell, level, status, garrison, rest and lifetime), the attacks left today and the
// battle cool-down, and offers occupy, set-garrison and withdraw. Occupy checks, in order, the attacks left (none:
// offers to buy one with item 24126), the ruin's rest, the cool-down, the lifetime and the level difference before
// it opens the garrison dialog (after the level question only while the panel still shows the ruin it asked about).
//
// Once a second (from the first ruin-list answer on, also while hidden) the countdowns drop: the next ruin refresh
// (held at -1; -100 means none), the rest (its end shows the status of an attackable ruin), the lifetime (its end
// shows "已经消失" and hides every button) and the cool-down. appear slides the panel in (0.6 s) only from its
// hidden place, so it does nothing during a slide-out; disappear slides it out from the shown place or from a
// slide-in under way. The panel waits on the profile queue and the friend manager
// for an occupant's profile and leaves both slots when it leaves the scene. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "GameFramework/GameClass/GamePlayer/PlayerInfoQueueInitDelegate.h"
#include "GameFramework/GameClass/Modules/Friend/FriendDataManageDelegate.h"
#include "GameFramework/GameClass/Modules/WorldMap/RuinPosInfo.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class WorldMapRightRuinView : public engine::Layer,
                              public PlayerInfoQueueInitDelegate,
                              public FriendDataManageDelegate {
public:
    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kHiddenOffset = 200;
    static constexpr int kNoCountdown = -100;
    enum Row : int { kOccupant, kCell, kLevel, kStatus, kGarrison, kRest, kLifetime, kRows };
    enum Button : int { kSetForce, kWithdraw, kOccupy, kButtons };

    static WorldMapRightRuinView* GetSharedInstance();
    static void DestroyInstance();

    virtual void update(float dt) override;
    bool init() override;
    void PlayerInfoQueueInitComplete(std::vector<int> ids) override;
    void onExit() override;

    void appear();
    void disappear();
    void closeButtonCallBack(engine::Object* sender);
    // Asks the server for the state of ruin `index` of the ruin list (the answer calls appearRuinMes).
    void RuinInfoUpdateIndex(int index);
    // Fills the panel from the current ruin.
    void appearRuinMes();
    // The next-refresh countdown; (re)starts the 1 s schedule.
    void setfadetime(int seconds);
    int getfadetime() const { return mFadeTime; }
    void setAttackCD(int seconds) { mCoolDown = seconds; }
    void setAttackTimes(int count);
    void BtnAttackPressed(engine::Object* sender);
    void BtnSetForcePressed(engine::Object* sender);
    void BtnWithDrawPressed(engine::Object* sender);
    // The level check of the occupy road, after an extra attack was bought from the panel.
    void externAddThisView();

    // Whether the panel is at, or sliding to, its shown place.
    bool isShown() const { return mShown; }
    // The ruin last asked for; -1 before any.
    int getRuinIndex() const { return mRuinIndex; }
    const RuinPosInfo& getShownRuin() const { return mRuin; }
    int getRestTime() const { return mRestTime; }
    int getLifeTime() const { return mLifeTime; }
    int getCoolDown() const { return mCoolDown; }
    CCLabelTTFAutoResize* getNameLabel() const { return mName; }
    CCLabelTTFAutoResize* getValueLabel(Row row) const { return mValues[row]; }
    CCLabelTTFAutoResize* getAttacksLabel() const { return mAttacks; }
    engine::LabelTTF* getCoolDownLabel() const { return mCoolDownLabel; }
    engine::Sprite* getPicture() const { return mPicture; }
    CCMenuItemButton* getButton(Button which) const { return mButtons[which]; }

private:
    WorldMapRightRuinView() = default;

    // The status text of (status, owner), which also sets the buttons.
    std::string chooseStatus(int status, int ownerID);
    void setHeadImage(int playerId);
    bool InitPlayerInfo(int playerId);
    void levelCheck();
    void runOccupation(engine::Object* sender = nullptr);
    // The level question's OK: the garrison dialog, while the panel still shows the ruin it asked about.
    void occupyAsAsked(engine::Object* sender = nullptr);
    void addAttackTimes(engine::Object* sender);
    void withDrawArmy(engine::Object* sender);
    void showButtons(bool own);
    engine::Point shownPlace() const;
    engine::Point hiddenPlace() const;

    bool mShown = false;
    int mRuinIndex = -1;
    int mFadeTime = 0;
    int mRestTime = 0;
    int mLifeTime = 0;
    int mCoolDown = 0;
    int mAskedRuinKey = 0;
    RuinPosInfo mRuin;
    engine::Sprite* mPicture = nullptr;
    CCLabelTTFAutoResize* mName = nullptr;
    CCLabelTTFAutoResize* mValues[kRows] = {};
    CCLabelTTFAutoResize* mAttacks = nullptr;
    engine::LabelTTF* mCoolDownLabel = nullptr;
    CCMenuItemButton* mButtons[kButtons] = {};
};
