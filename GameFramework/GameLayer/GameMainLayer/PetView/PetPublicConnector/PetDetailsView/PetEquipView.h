// The war-soul tab of the beast details screen: the beast ringed by its six war-soul slots, the suitable souls of
// the backpack, the attribute change a put-on or take-off would make and the suits the worn souls form; it sends
// the put-on, replace and take-off requests and pages through the beasts in the details screen's order. It never
// changes a beast itself: the details screen refreshes it on the protocol's notifications.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

// View states: 0 new, 1 after the equip button or a jump to the hall, 2 after paging, 3 normal.
enum PetEquipViewState : int {
    PetEquipViewState_New = 0,
    PetEquipViewState_AfterAction = 1,
    PetEquipViewState_AfterPaging = 2,
    PetEquipViewState_Normal = 3,
};

class PetEquipView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(PetEquipView)
    ~PetEquipView() override;
    bool init() override;

    // Takes the key only while the tab has no beast; locates its beast and redraws, or closes the details screen
    // when no beast is left.
    void updateWithData(ObjectID key);
    bool updatePageType(int mode);
    void setViewStateWithJumpView() { m_viewState = PetEquipViewState_AfterAction; }

    int getViewState() const { return m_viewState; }
    const ObjectID& getPetKey() const { return m_key; }

private:
    int m_viewState = PetEquipViewState_New;
    ObjectID m_key;
};
