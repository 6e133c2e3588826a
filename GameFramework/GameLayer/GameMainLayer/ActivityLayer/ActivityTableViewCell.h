// One task row of the daily liveness window: a separator, the task's name, "(%d/%d)" progress, "+%d" points,
// "已完成" / "未完成", all green when complete, and the go button "前往" (enabled for every row), which asks the
// window for the task's jump. Rendering thread only.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"

class ActivityView;
class CCLabelTTFAutoResize;
class CCMenuItemButton;

class ActivityTableViewCell : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ActivityTableViewCell)
    bool init() override;

    void initView();
    // Fills the row from the model's record of the task.
    void setDate(int taskId, ActivityView* window);
    void goBTNPress(engine::Object* sender);

    CCMenuItemButton* getGoButton() const { return m_goButton; }
    CCLabelTTFAutoResize* getLabel(int i) const { return i >= 0 && i < 4 ? m_labels[i] : nullptr; }
    const OneLivenessTaskData& getTask() const { return m_task; }

private:
    CCMenuItemButton* m_goButton = nullptr;
    // Name, progress, points, status.
    CCLabelTTFAutoResize* m_labels[4] = {};
    ActivityView* m_window = nullptr;
    OneLivenessTaskData m_task;
};
