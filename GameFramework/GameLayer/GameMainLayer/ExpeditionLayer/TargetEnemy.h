// The foes tab of the expedition target chooser (tab 2). So far the least the chooser uses: creation, whose
// view asks the server for the foe list (4110/5, kind 0), its reload and its touch switch; the player-target
// feature builds the list.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"

class TargetEnemy : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TargetEnemy)
    bool init() override {
        if (!engine::Layer::init()) return false;
        initView();
        return true;
    }
    void initView() { BarbackNetModule::GetsharedInstance()->CTS_ReqPlayerList(0); }
    virtual void reloadTableView() { ++m_reloads; }
    int getReloadCount() const { return m_reloads; }

private:
    int m_reloads = 0;
};
