/*
 * Answers both queries with zero until a subclass overrides them.
 */
#include "GameFramework/GameClass/Modules/TeamFight/CRoleData.h"

int CRoleData::GetData(int /*index*/) {
    return 0;
}

int CRoleData::GetCompareValue() {
    return 0;
}
