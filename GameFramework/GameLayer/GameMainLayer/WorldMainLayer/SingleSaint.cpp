/*
 * Shows one suit as a row with its name, its relics and their counts, and opens the exchange popup
 * from its button. The row is built once; after an exchange only the count labels are rewritten,
 * from the store, through the pointers kept in mCounts. A press is accepted only inside a scroll
 * view that shows the button and is not being dragged, so the row depends on how its parents are
 * nested.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SingleSaint.h"

#include "Engine/LabelTTF.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/ExchangeSaintView.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RelicListParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"

using namespace alliance_screens;

namespace {

constexpr int kPopupZOrder = 10;

std::string decimal(int value) {
    return CheckedFormat("%d", {value});
}

} // namespace

// initData comes before initView because the name and the relics are looked up by mSuitID.
SingleSaint* SingleSaint::createWithSuitID(int suitID) {
    SingleSaint* row = create();
    if (!row) return nullptr;
    row->initData(suitID);
    row->initView();
    return row;
}

void SingleSaint::initView() {
    setContentSize(engine::Size(450, kRowHeight));
    engine::LabelTTF* name =
        engine::LabelTTF::create(RelicExchangeDataManage::GetSharedInstance()->GetSuitName(mSuitID), kFont, 12);
    name->setColor(engine::Color3B(0, 0, 0));
    name->setPosition(engine::Point(225, 60));
    addChild(name, 1);
    relic_lists::addSeparator(this, engine::Point(205, 0), 18);
    // A lower priority value is served first, so the button is offered a touch before the list
    // that scrolls it.
    CCMenuManage* menu = relic_lists::addMenu(this, relic_lists::kListPriority - 1, false, 2);
    mExchange = CCMenuItemButton::itemFromFrameAndTitle(
        "exp_sbutton.png", "exp_sbutton2.png", nullptr, localized("兑换"), 8, this,
        engine::menuSelector(&SingleSaint::exchangebtnclick), kTextColour, kFont);
    mExchange->setPosition(engine::Point(395, 25));
    menu->addChild(mExchange);
    addSaintInfo(mSuitID);
}

void SingleSaint::addSaintInfo(int suitID) {
    RelicExchangeDataManage* store = RelicExchangeDataManage::GetSharedInstance();
    const std::vector<Single> relics = store->GetRelicVec(suitID);
    // Sized before the loop so that entry i belongs to relic i; refreshsaintnum relies on that
    // match.
    mCounts.assign(relics.size(), nullptr);
    for (std::size_t i = 0; i < relics.size(); ++i) {
        const int relic = relics[i].id;
        // The columns are 65 apart: the first three relics are centred at x 55, 120 and 185.
        const float x = 55 + 65.0f * static_cast<float>(i);
        engine::log("single.cate = %d", relic);
        engine::Sprite* picture = frameSprite(GetGoodsImg(relic));
        picture->setPosition(engine::Point(x, 25));
        addChild(picture);
        const engine::Size size = picture->getContentSize();
        // The area is placed by its lower left corner while the picture is placed by its centre,
        // hence the half sizes: a 40 × 40 picture in the first column gives (35, 5).
        PopupActiveAreaView* area =
            PopupActiveAreaView::areaWithFrame(engine::Point(x - size.width / 2, 25 - size.height / 2), size);
        area->setMessage(CheckedFormat("%s\n%s", {store->GetRelicName(relic), store->GetRelicDescribe(relic)}), this);
        addChild(area, 1);
        // The slot images are numbered from 1, so relic 0 uses rel_1.png.
        engine::Sprite* slot = frameSprite(CheckedFormat("rel_%d.png", {static_cast<int>(i) + 1}));
        slot->setPosition(engine::Point(x, 25));
        addChild(slot);
        engine::LabelTTF* count = engine::LabelTTF::create(decimal(relics[i].count), kFont, 10, engine::Size(100, 20),
                                                           engine::TextAlignment::Right);
        // The box is 100 wide, centred on this point and right-aligned, so its text ends 50
        // further right. In the first column that is x 71, 16 past the picture's centre, however
        // many digits the count has.
        count->setPosition(engine::Point(21 + 65.0f * static_cast<float>(i), 9));
        addChild(count, 1);
        mCounts[i] = count;
    }
}

void SingleSaint::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter::shared()->addObserver(this, engine::callfuncOSelector(&SingleSaint::refreshsaintnum),
                                                      "EXCHANGE_EQUIP_BACK", nullptr);
}

void SingleSaint::onExit() {
    engine::NotificationCenter::shared()->removeAllObservers(this);
    engine::Layer::onExit();
}

// Matches the counts to the labels by position, so the store has to keep the suit's relics in the
// order they had when the row was built. The loop stops at the shorter of the two lists: a relic
// added later gets no label until the row is built anew.
void SingleSaint::refreshsaintnum(engine::Object*) {
    const std::vector<Single> relics = RelicExchangeDataManage::GetSharedInstance()->GetRelicVec(mSuitID);
    for (std::size_t i = 0; i < relics.size() && i < mCounts.size(); ++i)
        mCounts[i]->setString(decimal(relics[i].count));
}

void SingleSaint::exchangebtnclick(engine::Object* sender) {
    playClick();
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The button's menu, the row, the list layer, then the scroll view.
    engine::Node* ancestor = button;
    // Four steps up have to end at the scroll view, so another layer between the row and the list
    // would make every press fail the cast below. The walk stops at a missing parent, which leaves
    // list null and ends the press quietly.
    for (int up = 0; up < 4 && ancestor; ++up)
        ancestor = ancestor->getParent();
    auto* list = dynamic_cast<engine::ScrollView*>(ancestor);
    // The button's menu takes touches on its own, apart from the list, so a press on a button
    // scrolled out of sight, or one that was really a drag, has to be turned down here. The click
    // sound has already played by then.
    if (!list || !IsNodeInScrollViewVisibleRect(list, button) || list->isTouchMoved()) return;
    if (ExchangeSaintView* popup = ExchangeSaintView::creatWithSuitID(mSuitID))
        GeneralLayerManager::getInstance()->AddLayerAbove(this, popup, kPopupZOrder, -1);
}
