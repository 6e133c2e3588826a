// The single-beast show screen (screen tag 97), so far the record it shows (owned from initDataWithPet on, unless the
// player's pet manager holds it) and
// whether its buttons are hidden (the pet buildings draw it). Rendering thread only.
#pragma once

#include "Engine/Layer.h"

class CPetData;

class PetSummonSingleShow : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(PetSummonSingleShow)
    ~PetSummonSingleShow() override;

    // Keeps the record (deleting one kept before) and the way it was shown.
    void initDataWithPet(CPetData* pet, int style);
    void HiddleBtn(bool hidden) { m_buttonsHidden = hidden; }

    const CPetData* GetPetData() const { return m_pet; }
    int GetShowStyle() const { return m_style; }
    bool AreButtonsHidden() const { return m_buttonsHidden; }

private:
    CPetData* m_pet = nullptr;
    bool m_ownsPet = true;
    int m_style = 0;
    bool m_buttonsHidden = false;
};
