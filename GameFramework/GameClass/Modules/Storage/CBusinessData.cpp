#include "GameFramework/GameClass/Modules/Storage/CBusinessData.h"

#include <algorithm>
#include <limits>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Storage/BusinessInfo.h"

void CBusinessData::ClearData() {
    delete m_run;
    m_run = nullptr;
    m_running = false;
}

void CBusinessData::AddNewBusinessInfo(BusinessInfo* run) {
    if (!run) return;
    if (run != m_run) delete m_run;
    m_run = run;
    if (run->startTime.size() > BusinessInfo::kTimeMax) run->startTime.resize(BusinessInfo::kTimeMax);
    CCDate start(0);
    start.str_to_datetime(run->startTime.c_str());
    if (const CCDate* now = GeneralDataManage::GetIntance()->GetCurGameTime()) {
        const long long elapsed = std::max<long long>(0, (*now - start).time());
        run->duration = static_cast<int>(std::max<long long>(0, run->duration - elapsed));
    }
    m_running = run->duration > 0;
}
