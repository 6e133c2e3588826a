/*
 * Sets the popup's title by its open type and fills its goods map from a liveness gift; the two
 * setters are independent and can be called in either order.
 */
#include "GameFramework/GameLayer/GameMainLayer/OpenChestLayer/OpenChestLayer.h"

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

void OpenChestLayer::setOpenType(OC_Type type) {
    m_openType = type;
    // Other types are stored but leave a title made earlier in place.
    if (type != OC_Type_Reward) return;
    const char* title = CCLocalizedString::SharedIntance()->GetCCLocalizedString("奖励", "");
    // A repeated call reuses the label, so titles do not pile up.
    if (m_title) {
        m_title->setString(title);
        return;
    }
    m_title = CCLabelTTFAutoResize::create(title, engine::Size(80, 20), engine::TextAlignment::Center,
                                           "Times New Roman", 14);
    m_title->setPosition(engine::Point(235, 266));
    addChild(m_title, 1);
}

void OpenChestLayer::setLivenessGiftID(int giftId) {
    LivenessDataModule* liveness = GeneralDataManage::GetIntance()->GetLivenessDataPointer();
    if (!liveness) return;
    // Cleared only once the model is found: without it the previous goods stay, while a gift
    // without awards leaves the map empty.
    m_goods.clear();
    for (const LivenessAward& award : liveness->GetLivenessGiftData(giftId).Awards) m_goods[award.goodid] = award.count;
}
