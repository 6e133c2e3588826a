// The advanced relocation dialog (screen tag 45): the city's current cell and two fields for the target cell,
// typed or drawn at random by the server ("更新", 4113/1). The move (4113/3) is checked first: the cell as the
// find-and-go dialog checks it, then one advanced relocation order (item 24103) in the storage. The targets start
// at the cell the HUD's player panel shows, "0" without a HUD. Modal: it swallows every touch at -128.
#pragma once

#include <string>

#include "Engine/EditBoxDelegate.h"
#include "Engine/Layer.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;

class WorldRemoveLayer : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -128;
    static constexpr int kRelocationOrder = 24103;

    ENGINE_CREATE_FUNC(WorldRemoveLayer)
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    void setCurrentCell(int x, int y);
    void setMoveCell(int x, int y);
    void btnMovRandomPressed(engine::Object* sender);
    void btnCellMovePressed(engine::Object* sender);
    void closeButtonCallBack(engine::Object* sender);

    // The shown texts: the current cell's labels and the target fields.
    std::string getCurrentX() const;
    std::string getCurrentY() const;
    std::string getMoveX() const;
    std::string getMoveY() const;
    engine::EditBox* getEditX() const { return mEditX; }
    engine::EditBox* getEditY() const { return mEditY; }
    CCMenuItemButton* getRandomButton() const { return mBtnRandom; }
    CCMenuItemButton* getMoveButton() const { return mBtnMove; }

private:
    CCMenuItemButton* mBtnRandom = nullptr;
    CCMenuItemButton* mBtnMove = nullptr;
    CCLabelTTFAutoResize* mDescLabel = nullptr;
    CCLabelTTFAutoResize* mCurXLabel = nullptr;
    CCLabelTTFAutoResize* mCurYLabel = nullptr;
    engine::EditBox* mEditX = nullptr;
    engine::EditBox* mEditY = nullptr;
};
