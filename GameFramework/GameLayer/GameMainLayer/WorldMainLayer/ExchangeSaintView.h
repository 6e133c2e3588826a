// The suit exchange popup (480 × 320, z 10 without a tag): the suit's units in a grid of four cells to a row (later
// rows higher), the details of the picked unit (SaintEquipInfoView, empty until a unit is picked; picking moves the
// highlight) and "当前可兑换 %d 件装备", recounted on "EXCHANGE_EQUIP_BACK". It slides in on entering, slides out
// from its close button, and swallows every touch at -130 while its menus take theirs at -131. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"

class SaintEquipInfoView;
class SingleExchange;
namespace engine {
class LabelTTF;
}

class ExchangeSaintView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -130;
    static constexpr int kMenuPriority = -131;

    static ExchangeSaintView* creatWithSuitID(int suitID);
    ENGINE_CREATE_FUNC(ExchangeSaintView)

    void initData(int suitID) { mSuitID = suitID; }
    void initView();
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void singleunitbtnclick(engine::Object* sender);
    void exchangeequiobackrefresh(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);
    void removeview();

    int getSuitID() const { return mSuitID; }
    int getExchangeCount() const { return mExchangeCount; }
    engine::Layer* getGrid() const { return mGrid; }
    const std::vector<SingleExchange*>& getCells() const { return mCells; }
    SaintEquipInfoView* getDetails() const { return mDetails; }
    engine::LabelTTF* getCountLabel() const { return mCountLabel; }

private:
    int mSuitID = 0;
    int mExchangeCount = 0;
    engine::Layer* mGrid = nullptr;
    std::vector<SingleExchange*> mCells;
    SaintEquipInfoView* mDetails = nullptr;
    engine::LabelTTF* mCountLabel = nullptr;
};
