/*
 * Parses a stored time text and measures how far the hub's game clock has moved past it.
 */
#include "GameFramework/GameClass/Modules/Farm/FarmTime.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

int FarmElapsedSeconds(const std::string& since) {
    CCDate start;
    start.str_to_datetime(since.c_str());
    const CCDate* now = GeneralDataManage::GetIntance()->GetCurGameTime();
    // The subtraction runs in doubles, so a wide gap cannot overflow before WholeNumberIn narrows
    // it.
    return WholeNumberIn<int>(static_cast<double>(now->time()) - static_cast<double>(start.time()));
}
