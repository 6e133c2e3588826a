/*
 * Shows one piece of equipment and carries its exchange from button press to server request. init
 * prepares only an empty panel; each showequipinfo call clears that panel, fills it again and
 * stores the unit and suit ids. The later steps read those stored ids instead of taking them as
 * arguments: the button handler checks and asks, and the confirmation's callback sends. Until a
 * unit is shown, the label and button pointers are null.
 */
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/SaintEquipInfoView.h"

#include "Engine/LabelTTF.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameClass/Modules/WorldMap/SaintNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/RelicListParts.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/MarketAPI.h"

using namespace alliance_screens;

namespace {

constexpr float kW = 135;
constexpr float kH = 171;
constexpr int kWrappingMarket = 519;
constexpr int kBackPackZOrder = 99;
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWearable(197, 197, 146);
const engine::Color3B kGreen(0, 255, 0);

// With the anchor at (0, 0), the given point is the lower left corner of the text, so labels of
// different lengths still start on the same column. The label is returned so that the caller can
// colour it after it has been added.
engine::LabelTTF* lowerLeftLabel(engine::Node* parent, const std::string& text, const engine::Point& at) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, 10);
    label->setAnchorPoint(engine::Point(0, 0));
    label->setPosition(at);
    parent->addChild(label, 1);
    return label;
}

} // namespace

bool SaintEquipInfoView::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(kW, kH));
    // Chosen once here and used for the name label alone; the requirement text is centred whatever
    // the market.
    mAlignment = MarketAPI::GetSharedInstance()->getMarketType() == kWrappingMarket ? engine::TextAlignment::Left
                                                                                    : engine::TextAlignment::Center;
    // The contents sit on a panel of their own so that showequipinfo can remove all its children
    // without touching the view itself. Anchored at its middle and placed at (67.5, 85.5), the
    // panel covers the view's 135 × 171 exactly.
    mPanel = engine::Layer::create();
    mPanel->setContentSize(engine::Size(kW, kH));
    mPanel->ignoreAnchorPointForPosition(false);
    mPanel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    mPanel->setPosition(engine::Point(kW / 2, kH / 2));
    addChild(mPanel);
    return true;
}

void SaintEquipInfoView::showequipinfo(int unitID, int suitID) {
    // The labels and the button are children of the panel, so this call releases those of the
    // previous unit. The three pointers are cleared with them, or the getters would hand out
    // removed nodes while the panel is being rebuilt.
    mPanel->removeAllChildrenWithCleanup(true);
    mName = mRequirement = nullptr;
    mExchange = nullptr;
    mUnitID = unitID;
    mSuitID = suitID;
    LocalDataManage* local = LocalDataManage::GetIntance();

    mName = CCLabelTTFAutoResize::create(DEGoodsNameChange(local->GetGoodsName(unitID), 10, 120), engine::Size(120, 0),
                                         mAlignment, kFont, 10);
    mName->setColor(GetEquipNameColor(unitID));
    mName->setPosition(engine::Point(kW / 2, kH - 25));
    mPanel->addChild(mName, 1);
    // Both pictures share one position and one z-order, so their order in the list decides which
    // lies on top: the quality background has to be added before the equipment's picture.
    for (const std::string& frame : {GetGoodsBGImg(unitID), GetGoodsImg(unitID)}) {
        engine::Sprite* picture = frameSprite(frame);
        picture->setPosition(engine::Point(kW / 2, kH - 60));
        mPanel->addChild(picture, 1);
    }

    const int level = IntegerPart(local->GetSingleValue(unitID, 5219));
    int rank = 0;
    // rank goes into this call at 0 and is read for the peerage name afterwards, so the judgement
    // has to come before the text is built. State 0 gives the wearable colour, and every other
    // state gives red.
    const int state = GeneralDataManage::GetIntance()->JudegeEquipState(unitID, rank);
    mRequirement = CCLabelTTFAutoResize::create(
        CheckedFormat("%s:Lv%d,%s", {localized("需要"), level, local->GetPeerageName(rank)}), engine::Size(120, 24),
        engine::TextAlignment::Center, kFont, 9);
    mRequirement->setColor(state != 0 ? kRed : kWearable);
    mRequirement->setPosition(engine::Point(kW / 2, kH - 95));
    mPanel->addChild(mRequirement, 1);

    // Two columns (x 5 and 70) by two rows (y 57 and 37). Each value starts 35 to the right of its
    // caption: the defence caption at x 70 has its number at x 105. A further attribute needs only
    // another row here, with a free position.
    const struct {
        const char* key;
        int property;
        float x, y;
    } attributes[] = {{"攻击:", 5304, 5, 57}, {"防御:", 5305, 70, 57}, {"智力:", 5306, 5, 37}, {"体力:", 5307, 70, 37}};
    for (const auto& a : attributes) {
        lowerLeftLabel(mPanel, localized(a.key), engine::Point(a.x, a.y));
        lowerLeftLabel(mPanel, CheckedFormat("%d", {IntegerPart(local->GetSingleValue(unitID, a.property))}),
                       engine::Point(a.x + 35, a.y))
            ->setColor(kGreen);
    }

    CCMenuManage* menu = relic_lists::addMenu(mPanel, kMenuPriority, true, 2);
    mExchange = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("兑换"), 12, this,
        engine::menuSelector(&SaintEquipInfoView::exchangebtnclick), kTextColour, kFont);
    mExchange->setPosition(engine::Point(kW / 2, 15));
    menu->addChild(mExchange);
}

// The exchange count is read from the store at each press, not when the panel is built, so relics
// gained or spent since then are taken into account. Nothing is sent from here; a passed check
// leads only to the question.
void SaintEquipInfoView::exchangebtnclick(engine::Object*) {
    if (RelicExchangeDataManage::GetSharedInstance()->GetExchangeCount(mSuitID) <= 0) {
        alert(localized("兑换条件不足,无法兑换"));
        return;
    }
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    // A null storage pointer skips the capacity check and goes on to the question.
    if (storage && storage->isStorageFull()) {
        // The confirming button of this dialog leads to the backpack, not to the exchange. After
        // making room the player has to press the exchange button again, which repeats both
        // checks.
        confirm(localized("背包容量不足,无法兑换,请及时清理或扩充背包容量."), this,
                engine::callfuncOSelector(&SaintEquipInfoView::GotoBackPack), nullptr, localized("背包"),
                localized("取消"));
        return;
    }
    const std::string name = LocalDataManage::GetIntance()->GetGoodsName(mUnitID);
    confirm(CheckedFormat(localized("您确定要兑换一件%s吗?"), {name}), this,
            engine::callfuncOSelector(&SaintEquipInfoView::exChangeEquip), nullptr);
}

// The suit id comes first here, while showequipinfo takes the unit id first. Both are plain ints,
// so the compiler would not notice a swap.
void SaintEquipInfoView::exChangeEquip(engine::Object*) {
    SaintNetModule::GetSharedInstance()->CTS_ExChangeWithSuit(mSuitID, mUnitID);
}

void SaintEquipInfoView::GotoBackPack(engine::Object*) {
    playWAV("Sound_Android/resource.ogg");
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // The tag keeps the backpack to one instance: if a layer with this tag is already registered,
    // the press plays the sound and opens nothing more.
    if (screens->GetUILayerByTag(kTagBackPackLayer)) return;
    if (BackPackLayer* backpack = BackPackLayer::create())
        screens->AddLayerAbove(this, backpack, kBackPackZOrder, kTagBackPackLayer);
}
