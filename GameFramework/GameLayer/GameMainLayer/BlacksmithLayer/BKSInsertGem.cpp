/*
 * Shows the selected piece's gem holes and turns hole presses into inlay or removal requests.
 * pressScrollLayer rebuilds the details from the piece, summing the gem bonuses in m_gemSums on
 * the way. pressBTN opens the chooser for an empty hole, whose choice comes back through
 * AddGemByPos; for a filled one it checks room and pliers before sending. The removal path shares
 * state: pressBTN sets m_handledGem, HaveProGameLeft derives m_pliers from it, and PushProUI reads
 * the gem again. The view is not changed when a request goes out but by reloadLayer on success.
 */
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSInsertGem.h"

#include <algorithm>
#include <vector>

#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BackPackLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSSelectLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKScrollLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSelectGem.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BKSingleGoods.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithTabParts.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

using engine::Point;

namespace {
const engine::Color3B kCaption(204, 205, 153);
const engine::Color3B kGreen(0, 255, 0);
// Parallel to kCaptionKeys, m_gemSums, m_rowLabels and m_gemLabels: the same index means the same
// attribute in each.
constexpr int kAttributes[3] = {5304, 5305, 5306};
constexpr const char* kCaptionKeys[3] = {"攻击", "防御", "智力"};

using blacksmith_tab::addHolderFilterGrid;
using blacksmith_tab::addLabel;
using blacksmith_tab::HolderFilterGrid;
using main_view::localized;
} // namespace

bool BKSInsertGem::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void BKSInsertGem::initView() {
    // The filter button returned here still has to be put into this layer's menu, which happens
    // below.
    const HolderFilterGrid parts =
        addHolderFilterGrid(this, 228, BKSingleGoods::GOOD_EQUIP, 8, engine::menuSelector(&BKSInsertGem::pressScrollLayer),
                            engine::menuSelector(&BKSInsertGem::SelectInsertGemType));
    m_grid = parts.grid;
    m_filterTitle = parts.filterTitle;
    m_filterButton = parts.filterButton;

    CCLabelTTFAutoResize* hint = addLabel(this, Point(250, 165), 180, 10);
    hint->setString(localized("卸下宝石需要消耗宝石钳"));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_filterButton, nullptr);
    for (int i = 0; i < kHoles; ++i) {
        const float x = 260.0f + 45.0f * static_cast<float>(i);
        m_holes[i] = BKSingleGoods::create();
        // Gives the hole a gem picture to start with; pressScrollLayer later sets the real gem, or
        // 0 for an empty hole.
        m_holes[i]->setGoodID(kPlaceholderGem, BKSingleGoods::GOOD_MID_GEM);
        m_holes[i]->setPosition(x - 13, 130);
        addChild(m_holes[i], 2);
        m_holeButtons[i] = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                           engine::menuSelector(&BKSInsertGem::pressBTN));
        // The tag is the hole's index from 0 to 3, and pressBTN uses it both to find the hole and
        // as the position in the request.
        m_holeButtons[i]->setTag(i);
        m_holeButtons[i]->setScale(0.7f);
        m_holeButtons[i]->setPosition(x, 115);
        menu->addChild(m_holeButtons[i]);
    }
    menu->setPosition(0, 0);
    addChild(menu, 3);

    m_nameLabel = addLabel(this, Point(250, 95), 156, 12);
    m_needLabel = addLabel(this, Point(250, 78), 156, 12);
    for (int i = 0; i < 3; ++i) {
        const float y = 60.0f - 16.0f * static_cast<float>(i);
        m_rowLabels[i] = addLabel(this, Point(250, y), 100, 10);
        m_rowLabels[i]->setColor(kCaption);
        m_gemLabels[i] = addLabel(this, Point(360, y), 50, 10);
        m_gemLabels[i]->setColor(kGreen);
    }

    // Comes last, since HiddenEquipInfo touches the holes, buttons and labels made above. A slot
    // that already has goods is opened through its own press.
    if (m_grid->getCurrentGoods())
        m_grid->getCurrentGoods()->pressBTN();
    else
        HiddenEquipInfo();
}

// The grid takes touches on its own, so it has to follow the layer's state. It is null until
// initView has run, and an earlier call then affects the layer alone.
void BKSInsertGem::setTouchEnabled(bool enabled) {
    engine::Layer::setTouchEnabled(enabled);
    if (m_grid) m_grid->setTouchEnabled(enabled);
}

CEquipInfo* BKSInsertGem::selectedEquip() const {
    return blacksmith_tab::selectedPiece(m_grid);
}

void BKSInsertGem::pressScrollLayer(engine::Object* /*sender*/) {
    CEquipInfo* equipment = selectedEquip();
    if (!equipment) {
        HiddenEquipInfo();
        return;
    }
    UnhiddenEquipInfo();
    // LoadProperty adds to these sums, so without clearing them the gems of the previously shown
    // piece would be counted in.
    std::fill(std::begin(m_gemSums), std::end(m_gemSums), 0);
    blacksmith_tab::showNameAndNeed(*equipment, m_nameLabel, m_needLabel);
    for (int i = 0; i < kHoles; ++i) {
        // A gem id of 0 or less means an empty hole. SetBtnGemState numbers the holes from 1,
        // hence i + 1.
        const int gem = equipment->GetGemID(i);
        if (gem > 0) {
            m_holes[i]->setGemID(gem);
            SetBtnGemState(true, i + 1);
            LoadProperty(gem);
        } else {
            m_holes[i]->setGemID(0);
            SetBtnGemState(false, i + 1);
        }
    }
    // Runs after all holes are read, because the rows need the finished sums. A total attack of
    // 150 with gems of 30 and 20 shows +100 for the piece and +50 for its gems.
    const std::string plus = localized("+%d");
    for (int i = 0; i < 3; ++i) {
        m_gemLabels[i]->setString(CheckedFormat(plus, {m_gemSums[i]}));
        m_rowLabels[i]->setString(
            CheckedFormat(localized("%s: +%d"), {localized(kCaptionKeys[i]),
                                                 equipment->GetEquipProperty(kAttributes[i], true) - m_gemSums[i]}));
    }
}

// Adds one gem's bonus to the row of its attribute: attribute 5305 with amount 20 raises
// m_gemSums[1] by 20. An attribute outside the three rows adds nothing.
void BKSInsertGem::LoadProperty(int gemId) {
    LocalDataManage* config = LocalDataManage::GetIntance();
    const int attribute = IntegerPart(config->GetSingleValue(gemId, 5015));
    const int amount = IntegerPart(config->GetSingleValue(gemId, 5018));
    for (int i = 0; i < 3; ++i)
        if (attribute == kAttributes[i]) m_gemSums[i] += amount;
}

void BKSInsertGem::SetBtnGemState(bool hasGem, int hole) {
    // Holes count from 1 here, so hole 1 is button 0; 0 and 5 are ignored.
    if (hole < 1 || hole > kHoles) return;
    CCMenuItemButton* button = m_holeButtons[hole - 1];
    button->setNormalSpriteImage(hasGem ? "exp_d1.png" : "exp_p1.png");
    button->setSelectedSpriteImage(hasGem ? "exp_d2.png" : "exp_p2.png");
}

// Hole 0 also serves as the marker for whether the details are shown, so everything listed here
// has to be switched together.
void BKSInsertGem::setDetailsVisible(bool visible) {
    for (int i = 0; i < kHoles; ++i) {
        m_holes[i]->setVisible(visible);
        m_holeButtons[i]->setVisible(visible);
    }
    m_nameLabel->setVisible(visible);
    m_needLabel->setVisible(visible);
    for (int i = 0; i < 3; ++i) {
        m_rowLabels[i]->setVisible(visible);
        m_gemLabels[i]->setVisible(visible);
    }
}

void BKSInsertGem::HiddenEquipInfo() {
    // Already hidden means nothing to do. Nodes start out visible, so the first call from initView
    // does take effect.
    if (!m_holes[0]->isVisible()) return;
    engine::log("HiddenEquipInfo");
    setDetailsVisible(false);
}

void BKSInsertGem::UnhiddenEquipInfo() {
    if (m_holes[0]->isVisible()) return;
    engine::log("UnhiddenEquipInfo");
    setDetailsVisible(true);
}

// Reloads the grid after a gem change or a new filter, and hides the details if no piece is
// selected any more.
void BKSInsertGem::reloadLayer() {
    m_grid->reloadScrollLayer();
    if (!selectedEquip()) HiddenEquipInfo();
}

int BKSInsertGem::where() const {
    const int heroTag = m_grid->getherotag();
    if (heroTag == -1) return 0;
    if (heroTag == 1) return 1;
    return -1;
}

void BKSInsertGem::pressBTN(engine::Object* sender) {
    playWAV("Sound_Android/click.ogg");
    auto* button = dynamic_cast<engine::Node*>(sender);
    CEquipInfo* equipment = selectedEquip();
    if (!button || !equipment) return;
    const int position = button->getTag();
    if (position < 0 || position >= kHoles) return;
    // Stored before the branches because HaveProGameLeft and PushProUI work from this field. An id
    // of 0 or less marks the hole as empty.
    m_handledGem = m_holes[position]->getGoodID();
    if (m_handledGem <= 0) {
        BKSelectGem* chooser = BKSelectGem::create();
        if (!chooser) return;
        // The chooser keeps a record of the piece it was opened for, so its later choice is tied
        // to that piece and not to whatever is selected by then.
        chooser->setPiece(blacksmith_tab::KeptPiece::ofSelection(m_grid));
        chooser->setParentLayerPosion(this, position);
        addChild(chooser, kChooserZ);
        return;
    }
    CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    // A full backpack stops the removal just for a gem it holds none of. Without storage data this
    // test is skipped, and the pliers check below then fails.
    if (storage && storage->isStorageFull() && storage->GetGoodCount(m_handledGem) <= 0) {
        blacksmith_tab::askForBackpackRoom(this, engine::callfuncOSelector(&BKSInsertGem::GotoBackPack));
        return;
    }
    // Besides answering, this call sets m_pliers, which the request below sends, so it has to run
    // first.
    if (!HaveProGameLeft()) {
        PushProUI();
        return;
    }
    const int target = where();
    if (target < 0) return;
    StorageNetModule::GetsharedInstance()->CTS_EquipWithGemNew(equipment, GoodsOperateType_Remove, m_handledGem,
                                                               position, m_pliers, target);
}

void BKSInsertGem::AddGemByPos(int gemId, int position) {
    // Wraps the current selection so that both overloads pass through the same checks.
    AddGemByPos(blacksmith_tab::KeptPiece::ofSelection(m_grid), gemId, position);
}

void BKSInsertGem::AddGemByPos(const blacksmith_tab::KeptPiece& piece, int gemId, int position) {
    const int target = where();
    if (piece.empty() || target < 0) return;
    // The piece is looked up again at the moment of sending, since it may have left the player's
    // hands while the chooser was open.
    CEquipInfo* equipment = piece.find();
    if (!equipment) {
        engine::log("BKSInsertGem::AddGemByPos: piece %s is gone, nothing sent", piece.describe().c_str());
        return;
    }
    // An inlay uses no pliers, so 0 is passed where a removal passes m_pliers.
    StorageNetModule::GetsharedInstance()->CTS_EquipWithGemNew(equipment, GoodsOperateType_Inlay, gemId, position, 0,
                                                               target);
}

// Three bands: levels up to 2, 3 to 5, and 6 upwards. A level 4 rune needs 24122, a level 4 gem
// 24110.
int BKSInsertGem::pliersFor(bool rune, int level) {
    if (level <= 2) return rune ? 24121 : 24104;
    if (level <= 5) return rune ? 24122 : 24110;
    return rune ? 24123 : 24111;
}

bool BKSInsertGem::HaveProGameLeft() {
    // The last digit is the level and the third digit tells runes from gems: 21041 is a level 1
    // gem needing 24104, 21134 a level 4 rune needing 24122.
    const int level = m_handledGem % 10;
    const int rune = (m_handledGem / 100) % 10;
    m_pliers = pliersFor(rune != 0, level);
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    return storage && storage->GetGoodCount(m_pliers) > 0;
}

int BKSInsertGem::SplitGemOrFuwenID(int goodsId, int& rune, int& level) {
    // Both outputs are cleared first, so an id that is refused leaves 0 and 0 behind: 21134 gives
    // rune 1 and level 4, 20113 gives zeros and returns 0.
    rune = 0;
    level = 0;
    if (goodsId < 10000 || goodsId > 99999 || goodsId / 1000 != 21) return 0;
    rune = (goodsId / 100) % 10;
    level = goodsId % 10;
    return 1;
}

void BKSInsertGem::PushProUI() {
    int rune = 0;
    int level = 0;
    SplitGemOrFuwenID(m_handledGem, rune, level);
    const int needed = pliersFor(rune != 0, level);
    std::vector<int> band = rune != 0 ? std::vector<int>{24121, 24122, 24123} : std::vector<int>{24104, 24110, 24111};
    // Moves the fitting pliers to the front and keeps the others in order: for 24122 the list
    // becomes 24122, 24121, 24123. Erasing first avoids offering the same pliers twice.
    band.erase(std::remove(band.begin(), band.end(), needed), band.end());
    band.insert(band.begin(), needed);
    UseItemLayer::offerItems(this, band, false);
}

// Callback of the request for backpack room that pressBTN raises when a gem has nowhere to go.
void BKSInsertGem::GotoBackPack(engine::Object* /*sender*/) {
    blacksmith_tab::goToBackpack(this);
}

// The choice made in the opened list comes back to selectInsertGemTypeback.
void BKSInsertGem::SelectInsertGemType(engine::Object* /*sender*/) {
    BKSSelectLayer::openHolderFilter(this, m_filterButton, this,
                                     engine::menuSelector(&BKSInsertGem::selectInsertGemTypeback));
}

void BKSInsertGem::selectInsertGemTypeback(engine::Object* sender) {
    auto* chosen = dynamic_cast<engine::Node*>(sender);
    if (!chosen) return;
    const int tag = chosen->getTag();
    // The grid is reloaded only when the tag was accepted as a holder; otherwise list and details
    // stay as they are.
    if (!BKSSelectLayer::applyHolderChoice(tag, m_grid, m_filterTitle, m_filterButton)) return;
    engine::log("======BKSInsertGem::selectoneheroback tag=%d", tag);
    reloadLayer();
}
