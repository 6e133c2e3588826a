// The property tab of the beast details screen: the beast's experience, blood, troops, state, talents and
// attributes, the point assignment, training, appointment, release and the items used on the beast; it pages
// through the beasts in the details screen's order.
#pragma once

#include "Engine/Layer.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"

class PetPropertyView : public engine::Layer {
public:
    static constexpr int kBloodGoods = 20123;
    static constexpr int kExperienceGoods = 20125;

    ENGINE_CREATE_FUNC(PetPropertyView)
    ~PetPropertyView() override;
    bool init() override;

    // Takes the key only while the tab has no beast; locates its beast and redraws, or closes the details screen
    // when no beast is left.
    void updateWithData(ObjectID key);
    bool updatePageType(int mode);
    // Goods 20123 send the blood request and goods 20125 the experience request for the tab's beast.
    void UseGoodToPet(int goodsId, int count);

    const ObjectID& getPetKey() const { return m_key; }

private:
    ObjectID m_key;
};
