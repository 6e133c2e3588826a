#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackItemView.h"

#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"

void BackPackItemView::commitThrowItem() {
    if (m_goodsId == 0) return;
    StorageNetModule* storage = StorageNetModule::GetsharedInstance();
    storage->IntoDealNetCommand();
    storage->CTS_DiscardProGood(m_goodsId, m_goodsCount);
}
