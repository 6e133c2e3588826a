#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BSKsaleEquipView.h"

#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

BSKsaleEquipView* BSKsaleEquipView::bsk_instance = nullptr;

BSKsaleEquipView::~BSKsaleEquipView() {
    if (bsk_instance == this) bsk_instance = nullptr;
}

void BSKsaleEquipView::onEnter() {
    Layer::onEnter();
    bsk_instance = this;
}

void BSKsaleEquipView::onExit() {
    if (bsk_instance == this) bsk_instance = nullptr;
    Layer::onExit();
}

void BSKsaleEquipView::SaleEquip() {
    main_view::openScreen<BatchSaleView>(kTagBatchSaleView, 2);
}
