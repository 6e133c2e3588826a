// An attribute kind of the war beasts and its value (a row of L_PetAttribute).
#pragma once

struct Local_PetAttributeTypeInfo {
    int PAttribute = 0;
    float value = 0; // fraction (the column is in hundredths)
};
