/*
 * Adds nothing to CTeam; the category and member limit pass straight through.
 */
#include "GameFramework/GameClass/Modules/TeamFight/C33Team.h"

C33Team::C33Team(_TeamFightCate cate, int maxMember) : CTeam(cate, maxMember) {}

C33Team::~C33Team() = default;
