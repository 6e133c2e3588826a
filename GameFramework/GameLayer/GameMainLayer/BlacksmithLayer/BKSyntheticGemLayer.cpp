/*
 * Builds the gem tab and keeps its table, labels and buttons in step with the grid's current slot.
 * initView creates the children and ends by pressing the current slot, so the first display takes
 * the same path as a touch: the grid's delegate pressScrollLayer reads the slot's id and count and
 * redraws the rest. The two button handlers read the slot again at press time and hand its id to
 * the network module or the batch popup. The server's success comes in through
 * STC_SyntheticGemSuc, whose animation ends in SyntheticSuc.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSyntheticGemLayer.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Scale9Sprite.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKBatchSyntheticCemView.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;

namespace {
constexpr const char* kFont = "Times New Roman";
constexpr const char* kClick = "Sound_Android/click.ogg";
const engine::Color3B kDetail(197, 197, 146);
const engine::Color3B kCaption(204, 205, 153);
// These two ids are on the places only while initView builds them; it sets them to 0 before it
// returns.
constexpr int kShownInput = 21041;
constexpr int kShownResult = 21047;
// The order in which the held gems fill the places.
constexpr int kFillOrder[BKSyntheticGemLayer::kPlaceCount] = {
    BKSyntheticGemLayer::kTop, BKSyntheticGemLayer::kLeft, BKSyntheticGemLayer::kRight, BKSyntheticGemLayer::kBottom};

using main_view::localized;

// The anchor (0, 0) makes the given point the frame's lower left corner; the height is fixed at
// 125 for both areas.
void addArea(engine::Layer* tab, float width, const Point& at) {
    engine::Scale9Sprite* area =
        engine::Scale9Sprite::createWithSpriteFrameName("Image_General/stretchImage/BSKFrame.png");
    area->setContentSize(engine::Size(width, 125));
    area->setAnchorPoint(Point(0, 0));
    area->setPosition(at);
    tab->addChild(area);
}

// Passes the slot type GOOD_MID_GEM together with the first id; the later calls in this class give
// an id alone. The centred anchor lets placePoint and middlePoint name the middle of a slot.
BKSingleGoods* addGemPlace(engine::Layer* tab, int gemId) {
    BKSingleGoods* place = BKSingleGoods::create();
    place->setGoodID(gemId, BKSingleGoods::GOOD_MID_GEM);
    place->setAnchorPoint(Point(0.5f, 0.5f));
    tab->addChild(place, 2);
    return place;
}

// The tab is the target of the press, so the selector must be a method of the tab's own class.
CCMenuItemButton* gemButton(engine::Layer* tab, const char* title, float fontSize, engine::SEL_Menu press) {
    return CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png", localized(title),
                                                   fontSize, tab, press, kCaption, kFont);
}

// Whole part of the configured value 5018 for one id; pressScrollLayer reads it for the gem and
// for id + 1 to show the gain.
int gemValue(int id) {
    return IntegerPart(LocalDataManage::GetIntance()->GetSingleValue(id, 5018));
}

} // namespace

bool BKSyntheticGemLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

// The one anchor of the table: the background picture, the four places, the result and the end of
// the slide all derive from it, so a change here moves them together.
Point BKSyntheticGemLayer::middlePoint() {
    return Point(320, 76);
}

// Each place lies 40 units from the middle along one axis: kTop is (320, 116) and kLeft is (280,
// 76). Any other number gives the middle itself.
Point BKSyntheticGemLayer::placePoint(int place) {
    const Point middle = middlePoint();
    switch (place) {
    case kTop:
        return Point(middle.x, middle.y + 40);
    case kBottom:
        return Point(middle.x, middle.y - 40);
    case kLeft:
        return Point(middle.x - 40, middle.y);
    case kRight:
        return Point(middle.x + 40, middle.y);
    default:
        return middle;
    }
}

// Everything pressScrollLayer writes to must exist before the closing press, because that method
// uses the places, the result, the buttons and the labels without null checks.
void BKSyntheticGemLayer::initView() {
    addArea(this, 173, Point(4, 10));
    addArea(this, 260, Point(184, 10));
    blacksmith_tab::addPicture(this, "BKSgemBG.jpg", middlePoint(), 1);

    m_grid = BKScrollLayer::create();
    m_grid->setConentSize(160, 120);
    m_grid->setGoodSizeScale(0.8f);
    m_grid->setSizeOriginWH(1, 55, 0, 55);
    m_grid->showPageInUp();
    m_grid->setGoodType(BKSingleGoods::GOOD_GEM);
    m_grid->setNumAPageAndLineCount(6, 2);
    m_grid->setDelegate(this, engine::menuSelector(&BKSyntheticGemLayer::pressScrollLayer));
    m_grid->setPosition(10, 14);
    addChild(m_grid, 1);
    m_grid->addScrollLayer();

    for (BKSingleGoods*& place : m_places)
        place = addGemPlace(this, kShownInput);
    m_result = addGemPlace(this, kShownResult);
    putPlacesBack();
    // Id 0 stands for an empty place, as in pressScrollLayer. With an empty grid no slot is
    // pressed and the table stays like this.
    for (BKSingleGoods* place : m_places)
        place->setGoodID(0);
    m_result->setGoodID(0);

    m_synthesis = gemButton(this, "合成", 12, engine::menuSelector(&BKSyntheticGemLayer::pressSynthetic));
    m_synthesis->setPosition(410, 50);
    m_batch = gemButton(this, "批量合成", 10, engine::menuSelector(&BKSyntheticGemLayer::pressBatchSynthetic));
    m_batch->setPosition(410, 24);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_synthesis, m_batch, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 3);
    // Both buttons start off, since only a pressed slot with enough gems turns them on.
    enableButtons(false);

    m_name = CCLabelTTFAutoResize::create("", engine::Size(100, 16), engine::TextAlignment::Center, kFont, 12);
    m_name->setColor(kDetail);
    m_name->setPosition(410, 122);
    addChild(m_name, 2);
    m_resultLabel = CCLabelTTFAutoResize::create("", engine::Size(110, 48), engine::TextAlignment::Center, kFont, 12);
    m_resultLabel->setColor(kDetail);
    m_resultLabel->setPosition(410, 90);
    addChild(m_resultLabel, 2);

    if (BKSingleGoods* slot = m_grid->getCurrentGoods()) slot->pressBTN();
}

void BKSyntheticGemLayer::enableButtons(bool enabled) {
    m_synthesis->setEnabled(enabled);
    m_batch->setEnabled(enabled);
}

// The slide moves the places onto the middle point, so they need resetting before another gem is
// shown or another slide starts; otherwise they would stay stacked there.
void BKSyntheticGemLayer::putPlacesBack() {
    for (int i = 0; i < kPlaceCount; ++i)
        m_places[i]->setPosition(placePoint(i));
    m_result->setPosition(middlePoint());
}

// Redraws the whole tab from the grid's current slot; the sender is ignored. Without a current
// slot it returns and leaves the display as it was.
void BKSyntheticGemLayer::pressScrollLayer(engine::Object* /*sender*/) {
    BKSingleGoods* slot = m_grid->getCurrentGoods();
    if (!slot) return;
    const int id = slot->getGoodID();
    int kind = 0;
    int level = 0;
    SplitGemID(id, kind, level);
    static const char* const kKinds[4] = {"攻击", "防御", "智力", "统兵"};
    static const char* const kCaptions[4] = {"攻击:", "防御:", "智力:", "统兵:"};
    // The range check keeps kind - 1 inside the two four-entry tables; for another kind both
    // labels are skipped.
    if (kind >= 1 && kind <= 4) {
        const bool top = level >= kTopLevel;
        // Id 21099 still gets the gem noun, 21100 the rune noun.
        const char* noun = id > 21099 ? "符文" : "宝石";
        // Level 3 of kind 1 reads "3级 攻击 宝石" when the texts are not translated. The outer format
        // is localized too, so a translation can change the spacing around the three parts.
        m_name->setString(CheckedFormat(localized("%s %s %s"), {CheckedFormat(localized("%d级"), {level}),
                                                                localized(kKinds[kind - 1]), localized(noun)}));
        // The top level has no successor, so id + 1 is looked up only in the other branch. For
        // level 3 with values of, say, 10 and 15 the lines after the heading are "等级:3→4" and
        // "攻击:10→15".
        if (top)
            m_resultLabel->setString(localized("已达最高等级"));
        else
            m_resultLabel->setString(CheckedFormat("%s\n%s%d→%d\n%s%d→%d",
                                                   {localized("合成后:"), localized("等级:"), level, level + 1,
                                                    localized(kCaptions[kind - 1]), gemValue(id), gemValue(id + 1)}));
    }
    const int count = slot->getCount();
    // Clamps the count to 0..4: 9 held gems fill four places, 2 fill two, and a count of zero or
    // less fills none.
    const int shown = count > 3 ? kPlaceCount : (count > 0 ? count : 0);
    // Walks all four places, so those beyond the shown number get id 0 and lose the gem of the
    // previous selection. Two gems go to the top and left places.
    for (int i = 0; i < kPlaceCount; ++i)
        m_places[kFillOrder[i]]->setGoodID(i < shown ? id : 0);
    // Four gems of level 6 pass; three gems, or any number at level 7, do not. The result's id is
    // set now but stays hidden until SyntheticSuc reveals it.
    if (level < kTopLevel && count > 3) {
        m_eligible = true;
        enableButtons(true);
        m_result->setGoodID(id + 1);
    } else {
        enableButtons(false);
    }
    putPlacesBack();
    m_result->setVisible(false);
}

// Only sends the request; the table does not change before STC_SyntheticGemSuc is called.
void BKSyntheticGemLayer::pressSynthetic(engine::Object* /*sender*/) {
    playWAV(kClick);
    if (BKSingleGoods* slot = m_grid->getCurrentGoods())
        StorageNetModule::GetsharedInstance()->CTS_CombinationGem(slot->getGoodID(), 1);
}

void BKSyntheticGemLayer::pressBatchSynthetic(engine::Object* /*sender*/) {
    playWAV(kClick);
    BKSingleGoods* slot = m_grid->getCurrentGoods();
    if (!m_eligible || !slot) return;
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // A popup already registered under this tag blocks a second one on a repeated press.
    if (screens->GetUILayerByTag(kTagBKBatchSyntheticCemView)) return;
    BKBatchSyntheticCemView* popup = BKBatchSyntheticCemView::create();
    if (!popup) return;
    popup->initData(slot->getGoodID(), slot->getCount());
    screens->AddLayerAbove(this, popup, 2, kTagBKBatchSyntheticCemView);
}

// Resets the places first so that every slide starts from its outer position, even if an earlier
// one left them in the middle.
void BKSyntheticGemLayer::STC_SyntheticGemSuc() {
    m_result->setVisible(false);
    putPlacesBack();
    // One second of moving and fading followed by one more second of fading makes 2 s, the same
    // length as the result's action below. The nullptr ends each variadic action list.
    for (BKSingleGoods* place : m_places) {
        place->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveTo::create(1, middlePoint()), engine::FadeIn::create(1), nullptr),
            engine::FadeIn::create(1), nullptr));
    }
    // The result is hidden here, so its FadeOut serves as the delay before the callback.
    m_result->runAction(engine::Sequence::create(
        engine::FadeOut::create(2),
        engine::CallFunc::create(this, engine::callfuncSelector(&BKSyntheticGemLayer::SyntheticSuc)), nullptr));
    // Keeps both buttons off until pressScrollLayer has judged the new count.
    enableButtons(false);
}

void BKSyntheticGemLayer::SyntheticSuc() {
    m_result->setVisible(true);
}

void BKSyntheticGemLayer::reloadLayer() {
    m_grid->reloadScrollLayer();
}

// The grid is switched along with the layer. It is null until initView has created it, hence the
// check.
void BKSyntheticGemLayer::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    if (m_grid) m_grid->setTouchEnabled(enabled);
}
