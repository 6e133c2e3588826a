// One row of the relic exchange list (450 × 70): the suit's name, for each relic of the suit its picture under the
// slot frame "rel_%d.png" at x = 55 + 65i with a touch area that shows "name\ndescription" and the owned count, and
// "兑换", which opens the suit's exchange popup (z 10, no tag) unless the press ends a drag or the button lies
// outside the list's window. On "EXCHANGE_EQUIP_BACK" it shows the current counts again. Rendering thread only.
#pragma once

#include <vector>

#include "Engine/Layer.h"

class CCMenuItemButton;
namespace engine {
class LabelTTF;
}

class SingleSaint : public engine::Layer {
public:
    static constexpr float kRowHeight = 70;

    static SingleSaint* createWithSuitID(int suitID);
    ENGINE_CREATE_FUNC(SingleSaint)

    void onEnter() override;
    void onExit() override;
    void initData(int suitID) { mSuitID = suitID; }
    void initView();
    void addSaintInfo(int suitID);
    void refreshsaintnum(engine::Object* sender = nullptr);
    void exchangebtnclick(engine::Object* sender);

    int getSuitID() const { return mSuitID; }
    const std::vector<engine::LabelTTF*>& getCountLabels() const { return mCounts; }
    CCMenuItemButton* getExchangeButton() const { return mExchange; }

private:
    int mSuitID = 0;
    std::vector<engine::LabelTTF*> mCounts;
    CCMenuItemButton* mExchange = nullptr;
};
