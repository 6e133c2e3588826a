/*
 * Lays out a grid of equipment beside a panel describing the selected piece, and turns button
 * presses into split requests. The grid calls pressScrollLayer, which asks for the current piece
 * and either fills the panel or hides its changing parts. Pressing the decompose button reads the
 * selection afresh: a piece without gems is sent directly, while one with gems is first remembered
 * in m_asked and sent from the confirm callback. The panel's labels and pictures must therefore
 * exist before the first call of pressScrollLayer, which initView makes near its end.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKDecomposeView.h"

#include "Engine/Log.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"

using engine::Point;

namespace {
constexpr const char* kFont = "Times New Roman";
const engine::Color3B kCaption(204, 205, 153);
// Property ids matched by index with the caption keys below; both arrays must keep the same order,
// or a value appears beside the wrong caption.
constexpr int kAttributes[4] = {5304, 5305, 5306, 5307};
constexpr const char* kCaptionKeys[4] = {"攻击", "防御", "智力", "体力"};

using blacksmith_tab::addLabel;
using blacksmith_tab::addPicture;
using main_view::localized;
} // namespace

bool BKDecomposeView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void BKDecomposeView::initView() {
    engine::Scale9Sprite* gridArea =
        engine::Scale9Sprite::createWithSpriteFrameName("Image_General/stretchImage/BSKFrame.png");
    gridArea->setContentSize(engine::Size(236, 131));
    gridArea->setAnchorPoint(Point(0, 0));
    gridArea->setPosition(4, 4);
    addChild(gridArea);
    engine::Scale9Sprite* infoArea =
        engine::Scale9Sprite::createWithSpriteFrameName("Image_General/stretchImage/BSKFrame.png");
    infoArea->setContentSize(engine::Size(202, 131));
    infoArea->setAnchorPoint(Point(0, 0));
    infoArea->setPosition(244, 4);
    addChild(infoArea);

    m_grid = BKScrollLayer::create();
    m_grid->setConentSize(228, 120);
    m_grid->showPageInUp();
    m_grid->setGoodType(BKSingleGoods::GOOD_DECOMPOSE_EQUIP);
    m_grid->setNumAPageAndLineCount(8, 2);
    m_grid->setGoodSizeScale(0.8f);
    // Registers the handler through which the grid reports a selection. It is the same method that
    // initView calls directly further down, so both routes fill the panel in the same way.
    m_grid->setDelegate(this, engine::menuSelector(&BKDecomposeView::pressScrollLayer));
    m_grid->setPosition(8, 10);
    addChild(m_grid, 1);
    m_grid->addScrollLayer();

    // Frame and icon share one point, and the higher z keeps the icon on top. Both start as
    // placeholders with the background picture; showPictures replaces them and takes over the
    // frame's position.
    m_equipFrame = addPicture(this, "goods_bg.png", Point(274, 110), 2);
    m_equipIcon = addPicture(this, "goods_bg.png", Point(274, 110), 3);
    m_nameLabel = addLabel(this, Point(296, 118), 156, 12);
    m_needLabel = addLabel(this, Point(296, 100), 156, 12);
    m_needLabel->setColor(engine::Color3B(197, 197, 146));
    for (int i = 0; i < 4; ++i) {
        // Fills two columns row by row: indices 0 to 3 land at (252, 78), (350, 78), (252, 60) and
        // (350, 60). Each value starts 32 to the right of its caption.
        const Point at(252.0f + 98.0f * static_cast<float>(i % 2), 78.0f - 18.0f * static_cast<float>(i / 2));
        m_captions[i] = addLabel(this, at, 30, 10);
        m_captions[i]->setString(localized(kCaptionKeys[i]));
        m_captions[i]->setColor(kCaption);
        m_values[i] = addLabel(this, Point(at.x + 32, at.y), 60, 10);
    }
    addPicture(this, "exp_line.png", Point(345, 38), 2);
    // The bottom row reads from left to right: this caption ending at x 300, the half-size stone
    // at 314 and the range from 330.
    m_obtainLabel = CCLabelTTFAutoResize::create("", engine::Size(50, 16), engine::TextAlignment::Right, kFont, 10);
    m_obtainLabel->setAnchorPoint(Point(1, 0.5f));
    m_obtainLabel->setPosition(300, 22);
    addChild(m_obtainLabel, 2);
    m_obtainLabel->setString(localized("获得1:"));
    m_rangeLabel = addLabel(this, Point(330, 22), 50, 10);
    m_stoneFrame = addPicture(this, "goods_bg.png", Point(314, 22), 2);
    m_stoneFrame->setScale(0.5f);

    // Lies exactly over the stone frame, at the same point and scale, and draws above it because
    // the menu has z 3 and the frame z 2. Normal and pressed states use the same picture.
    m_hintButton = CCMenuItemButton::itemFromFrame("26010.jpg", "26010.jpg", nullptr, this,
                                                   engine::menuSelector(&BKDecomposeView::pressHint));
    m_hintButton->setScale(0.5f);
    m_hintButton->setPosition(314, 22);
    m_decomposeButton = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("分解"), 12, this,
        engine::menuSelector(&BKDecomposeView::pressDecompose), kCaption, kFont);
    m_decomposeButton->setPosition(410, 22);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_hintButton, m_decomposeButton, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 3);

    // Brings the panel in line with the grid's current slot, so that without a piece the
    // placeholder pictures are hidden rather than left on view.
    pressScrollLayer();
    m_grid->reloadScrollLayer();
}

CEquipInfo* BKDecomposeView::selectedEquip() const {
    return blacksmith_tab::selectedPiece(m_grid);
}

void BKDecomposeView::pressScrollLayer(engine::Object* /*sender*/) {
    CEquipInfo* equipment = selectedEquip();
    if (!equipment) {
        hiddenEquipInfo();
        return;
    }
    // Showing comes before filling because an earlier call may have hidden the labels. The
    // pictures made visible here are replaced by new ones in setEquipInfo.
    unHiddenEquipInfo();
    setEquipInfo(equipment);
}

void BKDecomposeView::setEquipInfo(CEquipInfo* equipment) {
    if (!equipment) return;
    const int id = equipment->GetEquipID();
    // The helper writes the name and requirement labels and also returns the requirement, which is
    // used again below to work out the stone range.
    const int required = blacksmith_tab::showNameAndNeed(*equipment, m_nameLabel, m_needLabel);
    const std::string plus = localized("+%d");
    for (int i = 0; i < 4; ++i)
        m_values[i]->setString(CheckedFormat(plus, {equipment->GetEquipProperty(kAttributes[i], true)}));
    showPictures(id);
    int least = 0;
    int most = 0;
    // The last two arguments receive the bounds; with 2 and 5 the label shows 2 - 5.
    GetEquitSplitStoneCount(required, id, least, most);
    m_rangeLabel->setString(CheckedFormat("%d - %d", {least, most}));
}

void BKDecomposeView::showPictures(int equipmentId) {
    // The position is copied before the removal because the old frame may be destroyed by it. Both
    // members are then pointed at the new sprites, so a pointer obtained earlier from
    // getEquipFrame or getEquipIcon must not be kept across a change of selection.
    const Point at = m_equipFrame->getPosition();
    m_equipFrame->removeFromParentAndCleanup(true);
    m_equipIcon->removeFromParentAndCleanup(true);
    m_equipFrame = addPicture(this, GetGoodsBGImg(equipmentId), at, 2);
    m_equipIcon = addPicture(this, GetGoodsImg(equipmentId), at, 3);
}

// Hides just what depends on a piece; the captions, the stone and both buttons stay visible. The
// decompose button can thus be pressed with nothing selected, which its handler answers by
// returning. The casts give the braced list a single element type, which the loop needs.
void BKDecomposeView::hiddenEquipInfo() {
    for (engine::Node* node : {static_cast<engine::Node*>(m_nameLabel), static_cast<engine::Node*>(m_needLabel),
                               static_cast<engine::Node*>(m_rangeLabel), static_cast<engine::Node*>(m_equipFrame),
                               static_cast<engine::Node*>(m_equipIcon)})
        node->setVisible(false);
    for (CCLabelTTFAutoResize* value : m_values)
        value->setVisible(false);
}

// Must name the same nodes as hiddenEquipInfo; one missing here would stay hidden after the first
// empty selection.
void BKDecomposeView::unHiddenEquipInfo() {
    for (engine::Node* node : {static_cast<engine::Node*>(m_nameLabel), static_cast<engine::Node*>(m_needLabel),
                               static_cast<engine::Node*>(m_rangeLabel), static_cast<engine::Node*>(m_equipFrame),
                               static_cast<engine::Node*>(m_equipIcon)})
        node->setVisible(true);
    for (CCLabelTTFAutoResize* value : m_values)
        value->setVisible(true);
}

void BKDecomposeView::reloadLayer() {
    m_grid->reloadScrollLayer();
}

void BKDecomposeView::pressHint(engine::Object* /*sender*/) {
    // The bubble goes into the tab's parent, so its z-order competes with the tab's siblings and
    // its location is in the parent's coordinates. A tab without a parent shows nothing.
    engine::Node* host = getParent();
    if (!host) return;
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    bubble->setMessage(LocalDataManage::GetIntance()->GetGoodsDescribe(kStoneId));
    // The shared bubble may still hang under another node, and a node can have only one parent.
    // Detaching without cleanup suits an object that will be shown again.
    if (bubble->getParent()) bubble->removeFromParentAndCleanup(false);
    host->addChild(bubble, kBubbleZ);
    // The bubble is shared: another screen may have left it with an anchor of its own.
    bubble->setAnchorPoint(Point(0.5f, 0.5f));
    bubble->setLocation(Point(130, 110));
    bubble->showAlertView();
}

void BKDecomposeView::pressDecompose(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    // The selection is read at the moment of the press, not taken from what the panel last showed.
    CEquipInfo* equipment = selectedEquip();
    if (!equipment) return;
    // A single gem is enough to divert to the question; the request then depends on the confirm
    // callback.
    if (equipment->GetGemSize() > 0) {
        hintEquipHaveGem();
        return;
    }
    StorageNetModule::GetsharedInstance()->CTS_EquipmentSplit(equipment);
}

void BKDecomposeView::hintEquipHaveGem() {
    // Recorded before the question appears, because the grid's selection may be different by the
    // time it is answered. A later question overwrites the record.
    m_asked = blacksmith_tab::KeptPiece::ofSelection(m_grid);
    CustomAlertLayer* question = CustomAlertLayer::GetsharedInstance();
    question->MessageTitleType(localized("装备含有宝石,是否分解?"), AlertTypeConfirmCancel);
    question->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&BKDecomposeView::DecomposeOK),
                                          engine::callfuncOSelector(&BKDecomposeView::DecomposeCancell));
}

void BKDecomposeView::DecomposeOK(engine::Object* /*sender*/) {
    // Looks the remembered piece up again instead of using the grid's selection, so confirming
    // applies to the piece the question was about. The lookup can come back empty, which is why
    // the result is tested before sending.
    CEquipInfo* equipment = m_asked.find();
    if (!equipment) {
        engine::log("BKDecomposeView::DecomposeOK: piece %s is gone, nothing sent", m_asked.describe().c_str());
        return;
    }
    StorageNetModule::GetsharedInstance()->CTS_EquipmentSplit(equipment);
}

// The question takes a callback for each answer, and declining needs no work: nothing is sent, and
// m_asked simply keeps its value until the next question.
void BKDecomposeView::DecomposeCancell(engine::Object* /*sender*/) {}
