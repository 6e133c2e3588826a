// A beast property id related to an id of another part of the game (a row of L_PetAttributeInfo).
#pragma once

#include "GameFramework/GameClass/DataManage/ObjectID.h"

struct Local_PetAttributeInfo {
    int AttributeType = 0;
    ObjectID RelateID; // (related id, 0)
};
