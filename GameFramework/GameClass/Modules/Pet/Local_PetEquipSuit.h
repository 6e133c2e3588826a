// A war-soul suit (a row of L_EquipPetExtra).
#pragma once

struct Local_PetEquipSuit {
    int EquipExtraID = 0;
    int PEquipID = 0;
    int Pcount = 0; // souls of that kind a beast must wear
    int AttributeID = 0;
    int Value = 0;
};
