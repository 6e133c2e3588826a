#include "Tests/Support/BanishmentNotice.h"

#include <gtest/gtest.h>

#include "GameFramework/GameLayer/GameMainLayer/LordLayer/LevelUpView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace testing_support {

std::vector<std::string> tapBanishmentNoticeOk(EngineDriver& driver) {
    deliverFromServer(4110, 49);
    driver.frame(0.5);
    auto* notice = dynamic_cast<LevelUpView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagLevelUpView));
    if (!notice || !notice->isShowingBanishment()) {
        ADD_FAILURE() << "no banishment notice";
        return {};
    }
    driver.runFor(0.7);
    ShellRecorder::clear();
    CCMenuItemButton* ok = notice->getOkButton();
    const engine::Size& size = ok->getContentSize();
    driver.tap(ok->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    const std::vector<std::string> sent = sentCommandNames();
    GeneralLayerManager::getInstance()->closeLayer(notice, true);
    return sent;
}

} // namespace testing_support
