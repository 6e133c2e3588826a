#include "GameFramework/GameClass/Modules/Military/BeginDate.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"

long GameSecondsNow() {
    const CCDate* now = GeneralDataManage::GetIntance()->GetCurGameTime();
    return now ? now->time() : CCDate().time();
}

bool ReadBeginDate(const char* text, CCDate& date) {
    if (!text) return false;
    CCDate parsed(0);
    parsed.str_to_datetime(text);
    // A text that is no date reads as a time before 1970.
    if (parsed.time() <= 0) return false;
    date = parsed;
    return true;
}
