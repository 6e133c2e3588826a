/*
 * Holds the helpers that the equipment tabs of the blacksmith window build on. They keep no state
 * of their own: each works on the grid, labels or parent node it is given, and new nodes are
 * handed back for the tab to keep. A tab typically makes its labels and grid once, then on a slot
 * press reads the piece with selectedPiece and fills the labels with showNameAndNeed. The last two
 * functions form one path, the question about a full backpack and the way to the backpack window.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"

namespace blacksmith_tab {

// The pointer is meant for use at once. A server answer can delete the piece, so code that waits
// for one keeps a KeptPiece instead.
CEquipInfo* selectedPiece(const BKScrollLayer* grid) {
    BKSingleGoods* slot = grid ? grid->getCurrentGoods() : nullptr;
    return slot ? slot->getEquipInfo() : nullptr;
}


int showNameAndNeed(const CEquipInfo& piece, CCLabelTTFAutoResize* name, CCLabelTTFAutoResize* need,
                    const engine::Color3B& wearable) {
    const int id = piece.GetEquipID();
    LocalDataManage* config = LocalDataManage::GetIntance();
    name->setString(CheckedFormat("%s Lv%d", {config->GetGoodsName(id), piece.GetLv()}));
    name->setColor(GetEquipNameColor(id));
    const int required = IntegerPart(config->GetSingleValue(id, 5219));
    int rank = 0;
    // This call also fills rank, so it has to run before the peerage name is looked up. A state of
    // 0 means the lord may wear the piece; other values turn the line red.
    const int state = GeneralDataManage::GetIntance()->JudegeEquipState(id, rank);
    need->setString(
        CheckedFormat("%s:Lv%d,%s", {main_view::localized("需要"), required, config->GetPeerageName(rank)}));
    need->setColor(state != 0 ? engine::Color3B(255, 0, 0) : wearable);
    return required;
}

// The anchor is the middle of the left edge: at (100, 50) with width 80, the box created covers x
// 100 to 180 and y 42 to 58.
CCLabelTTFAutoResize* addLabel(engine::Node* parent, const engine::Point& at, float width, float size) {
    CCLabelTTFAutoResize* made =
        CCLabelTTFAutoResize::create("", engine::Size(width, 16), engine::TextAlignment::Left, "Times New Roman", size);
    made->setAnchorPoint(engine::Point(0, 0.5f));
    made->setPosition(at);
    parent->addChild(made, 2);
    return made;
}

// The frame must name a loaded sprite frame, as the sprite is placed right after it is created.
engine::Sprite* addPicture(engine::Node* parent, const std::string& frame, const engine::Point& at, int z) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

// The grid is fully configured and added to the tab before addScrollLayer runs; put a new setting
// above that call. With perPage 8, the two lines hold four slots each.
HolderFilterGrid addHolderFilterGrid(engine::Layer* tab, float width, BKSingleGoods::GoodType type, int perPage,
                                     engine::SEL_Menu pressGrid, engine::SEL_Menu pressFilter) {
    static const engine::Color3B kCaption(204, 205, 153);
    HolderFilterGrid parts;
    parts.grid = BKScrollLayer::create();
    parts.grid->setConentSize(width, 120);
    parts.grid->showPage();
    parts.grid->setGoodType(type);
    parts.grid->setNumAPageAndLineCount(perPage, 2);
    parts.grid->setGoodSizeScale(0.8f);
    // -1 stands for every holder, so the list starts unfiltered.
    parts.grid->setherotag(-1);
    parts.grid->setDelegate(tab, pressGrid);
    parts.grid->setPosition(8, 20);
    tab->addChild(parts.grid, 1);
    parts.grid->addScrollLayer();

    // The title label is made separately and returned with the button, so the tab can change the
    // caption when another holder is chosen.
    parts.filterTitle = CCLabelTTFAutoResize::create(main_view::localized("背包"), "Times New Roman", 12);
    parts.filterTitle->setColor(kCaption);
    parts.filterButton = CCMenuItemButton::itemFromFrameAndTitlePoint("button.png", "button2.png", nullptr,
                                                                      parts.filterTitle, tab, pressFilter, kCaption);
    // The button has no parent yet; it takes presses only once the caller has put it in a menu.
    parts.filterButton->setPosition(kHolderFilterX, kHolderFilterY);
    return parts;
}

// Uses the one shared alert layer. Only OK is given a selector, so cancelling runs nothing on the
// target.
void askForBackpackRoom(engine::Object* target, engine::SEL_CallFuncO ok) {
    CustomAlertLayer* question = CustomAlertLayer::GetsharedInstance();
    question->MessageTitleType(main_view::localized("背包容量不足,请及时清理或扩充背包容量."), AlertTypeConfirmCancel);
    question->SetStrInYesNO(main_view::localized("背包"), main_view::localized("取消"));
    question->setDelegateOKMethCancelMeth(target, ok, nullptr);
}

void goToBackpack(const engine::Node* opener) {
    // The sound plays even when the backpack window is already open.
    playWAV("Sound_Android/resource.ogg");
    main_view::openScreen<BackPackLayer>(opener, kTagBackPackLayer, 99);
}

} // namespace blacksmith_tab
