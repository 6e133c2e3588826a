// The own player's id (the own model hub's player id) in the form requests carry it as their target id.
#pragma once

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"

inline unsigned int OwnPlayerTargetID() {
    return static_cast<unsigned int>(GeneralDataManage::GetIntance()->GetPlayID());
}
