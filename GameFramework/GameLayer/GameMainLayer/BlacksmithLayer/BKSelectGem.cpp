/*
 * Builds the popup's fixed parts in init, then fills the gem grid in setParentLayerPosion, which
 * needs the piece from setPiece beforehand. A slot press comes back from the grid to
 * pressScrollLayer, which rewrites the description. The choice itself lives in the grid: both
 * pressScrollLayer and pressBTN ask it for the current slot when they run. Each button ends in
 * close, which takes the layer off its parent.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSelectGem.h"

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSInsertGem.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"

using engine::Point;

namespace {
constexpr const char* kFont = "Times New Roman";
const engine::Color3B kCaption(204, 205, 153);
constexpr const char* kNoGemKey = "当前没有适合用于镶嵌的宝石,去商店看看吧!";

using main_view::localized;
} // namespace

bool BKSelectGem::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(480, 320));
    setTouchEnabled(true);
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    frame->setPosition(240, 160);
    addChild(frame);
    CCLabelTTFAutoResize* title = CCLabelTTFAutoResize::create(localized("宝石"), engine::Size(100, 20),
                                                               engine::TextAlignment::Center, kFont, 14);
    title->setColor(kCaption);
    title->setPosition(240, 230);
    addChild(title, 1);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&BKSelectGem::closeButtonCallBack));
    close->setPosition(345, 235);
    m_inlayButton =
        CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png", localized("镶嵌"), 12,
                                                this, engine::menuSelector(&BKSelectGem::pressBTN), kCaption, kFont);
    m_inlayButton->setTag(kInlayTag);
    m_inlayButton->setPosition(190, 95);
    // Disabled until setParentLayerPosion finds a first slot with an id above 0; nothing else here
    // enables it.
    m_inlayButton->setIsEnabled(false);
    CCMenuItemButton* back =
        CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png", localized("返回"), 12,
                                                this, engine::menuSelector(&BKSelectGem::pressBTN), kCaption, kFont);
    back->setTag(kBackTag);
    back->setPosition(290, 95);
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, m_inlayButton, back, nullptr);
    menu->setPosition(0, 0);
    // The menu gets -129, one step ahead of the layer's own -128. The layer swallows every touch
    // it is offered, so with the layer first the buttons would receive none.
    menu->setMenuTouchPri(kTouchPriority - 1, true);
    addChild(menu, 2);

    // Starts with the no-gem text, because an empty grid leads to no slot press that would set it;
    // the first press that reaches pressScrollLayer replaces it.
    m_describeLabel = CCLabelTTFAutoResize::create(localized(kNoGemKey), engine::Size(240, 30),
                                                   engine::TextAlignment::Left, kFont, 11);
    m_describeLabel->setColor(engine::colors::black());
    m_describeLabel->setPosition(240, 125);
    addChild(m_describeLabel, 1);

    m_grid = BKScrollLayer::create();
    m_grid->setConentSize(240, 50);
    // Kind, page layout and delegate are only settings here. The slots wait for addScrollLayer,
    // since their choice depends on the piece.
    m_grid->setGoodType(BKSingleGoods::GOOD_EMBED_GEM);
    m_grid->setNumAPageAndLineCount(5, 1);
    m_grid->setDelegate(this, engine::menuSelector(&BKSelectGem::pressScrollLayer));
    m_grid->setPosition(120, 150);
    addChild(m_grid, 1);
    return true;
}

// Call after init and setPiece: it uses the grid made by the one and the piece stored by the
// other. The position is not checked here and goes to AddGemByPos unchanged.
void BKSelectGem::setParentLayerPosion(BKSInsertGem* tab, int position) {
    m_tab = tab;
    m_position = position;
    // The gems of the kinds the piece lacks, read once; the grid keeps no pointer to the piece.
    m_grid->setEquipInfoForEmbedGem(m_piece.find());
    m_grid->addScrollLayer();
    m_grid->setEquipInfoForEmbedGem(nullptr);
    BKSingleGoods* slot = m_grid->getCurrentGoods();
    // A slot may exist with id 0, so the null check alone is not enough to allow an inlay.
    if (slot && slot->getGoodID() > 0) {
        // Pressing in code takes the same path as a finger, so the first gem is also marked with
        // the selection frame.
        slot->pressBTN();
        m_inlayButton->setIsEnabled(true);
    }
}

// The sender is not needed: BKSingleGoods::pressBTN sets the grid's current slot before it
// notifies the grid, so the lookup already gives the slot just pressed.
void BKSelectGem::pressScrollLayer(engine::Object* /*sender*/) {
    BKSingleGoods* slot = m_grid->getCurrentGoods();
    if (!slot) {
        m_describeLabel->setString(localized(kNoGemKey));
        return;
    }
    LocalDataManage* config = LocalDataManage::GetIntance();
    const int gem = slot->getGoodID();
    m_describeLabel->setString(CheckedFormat("%s %s", {config->GetGoodsName(gem), config->GetGoodsDescribe(gem)}));
}

// Serves both inlay and back, told apart by tag. With any other tag, or without a tab, it just
// closes.
void BKSelectGem::pressBTN(engine::Object* sender) {
    playWAV("Sound_Android/click.ogg");
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button && button->getTag() == kInlayTag && m_tab) {
        BKSingleGoods* slot = m_grid->getCurrentGoods();
        if (slot) m_tab->AddGemByPos(m_piece, slot->getGoodID(), m_position);
    }
    // Must stay last: the removal may free this layer, and with it the grid and the piece used
    // above.
    close();
}

void BKSelectGem::closeButtonCallBack(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    close();
}

void BKSelectGem::close() {
    removeFromParentAndCleanup(true);
}

void BKSelectGem::registerWithTouchDispatcher() {
    // Uses the constant from which init derives the menu's priority, so a changed value keeps the
    // menu one step ahead.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool BKSelectGem::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}
