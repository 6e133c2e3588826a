// The daily liveness window (screen tag 77, z-order 2): the liveness against its maximum, four gift boxes with
// their thresholds and states, and the day's tasks with their progress, points and completion, each with a go
// button that closes the window and opens the place where the task is done. Created, it asks for the snapshot
// (4129/1); the protocol finds it under tag 77 and calls initData after a snapshot or a successful claim. The rows
// are built at the first fill only; later fills change the liveness line, the thresholds and the boxes. Gifts
// beyond the four boxes are not shown; boxes without a gift stay disabled with blank thresholds.
// Modal: one handler at -128 swallows every touch. Rendering thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ActivityLayer/LivenessTaskID.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/BuildingScreenLayer.h"

namespace engine {
class MenuItemSprite;
class ScrollView;
}
struct BuildStruct;

class ActivityView : public BuildingScreenLayer {
public:
    static constexpr int kBoxes = 4;

    ENGINE_CREATE_FUNC(ActivityView)
    bool init() override;

    void initView();
    // Fills the window from the liveness model (after a snapshot or a successful claim).
    void initData();
    void reloadScrollView();
    void updataBox();
    void boxButtonPressed(engine::Object* sender);
    // The gift's name, "\n", then "\n<name>*<count>" for each award with a goods name, then "\n".
    std::string getGiftDescribe(int giftId);
    // Closes the window, then the jump of the task (nothing for an id outside the table).
    void gotoTaskView(int taskId);

    void openDaily();
    void openWorldChat();
    void openFarm();
    void openFriend();
    void openBarrack();
    void openEnhance();
    // Tasks 12067 to 12070, when no screen holds tag 8: a new expedition window at z 2 under tag 8, told the
    // task, then opened for it. Nothing for other tasks or while tag 8 is taken.
    void openAction(LivenessTaskID task);
    void openArena();
    void openLordQuest();
    void openMarket();
    void openAlliance();
    void openBusiness();
    void openChallenge();
    void openRelicsOccupy();
    void openTeamBattle();
    void openHeroPromote() {}
    void openHeroPratice() {}

    // The shared message bubble at the window's centre, added to the window's parent right above the window (its
    // z-order, a later arrival), so that it is drawn over the window as it slides out and stays when it has gone.
    void SetPopMessageView(const std::string& text);
    // The close button; also the first step of every jump.
    void disappear(engine::Object* sender = nullptr) { removeView(sender); }
    void pressBTNCloseBtn(engine::Object* /*sender*/) { BuildingScreenLayer::closeButtonCallBack(); }

    engine::ScrollView* getTaskList() const { return m_taskList; }
    const std::vector<int>& getTaskOrder() const { return m_taskOrder; }
    CCLabelTTFAutoResize* getLivenessLine() const { return m_livenessLine; }
    engine::MenuItemSprite* getBox(int i) const { return i >= 0 && i < kBoxes ? m_boxes[i] : nullptr; }
    CCLabelTTFAutoResize* getThreshold(int i) const { return i >= 0 && i < kBoxes ? m_thresholds[i] : nullptr; }

private:
    // The first building of the id in the shown city, walked in slot order; null when there is none.
    static BuildStruct* findBuilding(int buildId);
    static int lordLevel();

    engine::ScrollView* m_taskList = nullptr;
    std::map<int, OneLivenessTaskData> m_tasks;
    std::vector<int> m_taskOrder;
    std::map<int, OneLivenessGiftData> m_gifts;
    std::vector<int> m_giftOrder;
    CCLabelTTFAutoResize* m_livenessLine = nullptr;
    int m_maxLiveness = 0;
    int m_curLiveness = 0;
    engine::MenuItemSprite* m_boxes[kBoxes] = {};
    CCLabelTTFAutoResize* m_thresholds[kBoxes] = {};
};
