#include "GameFramework/GameClass/Modules/Friend/CCPlayerMailManager.h"

#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

void CCPlayerMailManager::SetNewMailSize(int count) {
    m_newMails = count > 0 ? count : 0;
    if (auto* main =
            dynamic_cast<ccGameMainView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagccGameMainView)))
        main->STC_NewMail(m_newMails);
}
