// Troop and monster type records.
#include "GameFramework/GameClass/Modules/Military/CArmyDataClass.h"

// Replaces the nine values together, leaving the army id and drop lists alone. Swapped int
// arguments compile unnoticed, so check the order at the call.
void CArmyDataClass::InitArmyData(int type, int time, int level, int attack, int recovery, int count, int money,
                                  int exp, float probability) {
    m_type = type;
    m_time = time;
    m_level = level;
    m_attack = attack;
    m_recovery = recovery;
    m_count = count;
    m_money = money;
    m_exp = exp;
    m_probability = probability;
}
