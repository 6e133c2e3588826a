// A war-soul kind (a row of L_EquipPetInfo).
#pragma once

struct Local_PetEquipInfo {
    int PEquipID = 0;
    int Pcolor = 0;
    int Value = 0;       // base value of the attribute it raises
    int AttributeID = 0; // the attribute it raises
    int GoldMoney = 0;
};
