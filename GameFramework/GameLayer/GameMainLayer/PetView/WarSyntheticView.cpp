/*
 * Holds a copy of the store's fragment counts in m_fragments for the grid, and the chosen cell in
 * m_chosen for the right-hand side, whose owned count initData reads from the store itself. A
 * selection in the grid leads to initData; a press of the button checks the counts and the slots,
 * then only sends a request. The answer arrives as a notification, which puts up the cover,
 * remembers the new beast's key and starts the animation. ShowAnimationAfter ends that chain: it
 * copies the fragments again, rebuilds the grid, opens or refills the show and lifts the cover.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSyntheticView.h"

#include <vector>

#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/CoverSubLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSynTheticSingleShow.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
using main_view::localized;

constexpr const char* kBoxFile = "Image_General/stretchImage/shurukuang.png";
constexpr int kPreviewStyle = 0x1010;
const engine::Color3B kTextColour(204, 205, 153);
const engine::Color3B kRed(255, 0, 0);
const engine::Point kTopLeft(0, 1);

CPetManager* pets() {
    return GeneralDataManage::GetIntance()->GetPetManage();
}

// Null when there is no pet manager. The callers that copy the fragment list then leave
// m_fragments as it was.
CPetStorageManage* store() {
    CPetManager* manager = pets();
    return manager ? manager->GetPetStorageManage() : nullptr;
}

// Turns a missing name into an empty text, since a std::string must not be built from a null
// pointer.
const char* nameOf(int id) {
    const char* name = LocalDataManage::GetIntance()->GetPetName(id);
    return name ? name : "";
}
} // namespace

// The handlers use the grid and labels that initView makes, so these notifications must not be
// posted between construction and init.
WarSyntheticView::WarSyntheticView() {
    engine::NotificationCenter* centre = engine::NotificationCenter::shared();
    centre->addObserver(this, engine::callfuncOSelector(&WarSyntheticView::RequestListBack), "REQUEST_PETDATA_BACK",
                        nullptr);
    centre->addObserver(this, engine::callfuncOSelector(&WarSyntheticView::SynTheticSuccessBack),
                        "SYNTHESIS_PET_BACK", nullptr);
    centre->addObserver(this, engine::callfuncOSelector(&WarSyntheticView::ExpenBoxSuccessBack),
                        "EXTEND_PET_NUM_BACK", nullptr);
}

WarSyntheticView::~WarSyntheticView() {
    // Without this the notification centre would keep calling a destroyed object.
    engine::NotificationCenter::shared()->removeAllObservers(this);
    // The show lives in the scene and may outlast the tab.
    if (WarSynTheticSingleShow* show = getShow()) show->setPatherView(nullptr);
}

bool WarSyntheticView::init() {
    if (!engine::Layer::init()) return false;
    m_show = nullptr;
    initView();
    return true;
}

// m_show is a raw pointer, so it is only compared with the screen now open under the tag and is
// not followed itself. The result is null when no show is open, or when the open one is not the
// one this tab knows.
WarSynTheticSingleShow* WarSyntheticView::getShow() const {
    auto* open = dynamic_cast<WarSynTheticSingleShow*>(
        GeneralLayerManager::getInstance()->GetUILayerByTag(kTagWarSynTheticSingleShow));
    return open && open == m_show ? open : nullptr;
}

// The comparison keeps an older show that is closing from wiping the link to a newer one.
void WarSyntheticView::clearShow(WarSynTheticSingleShow* show) {
    if (show == m_show) m_show = nullptr;
}

void WarSyntheticView::initView() {
    SetUpPetDetailsTab(this);
    m_leftFrame = DecoratedBox::newDecoratedBoxWithFile(kBoxFile, 284, 201);
    // The box may come back null. The tab then works without this frame, and NullPetNum skips it.
    if (m_leftFrame) {
        m_leftFrame->setPosition(engine::Point(162, 115));
        addChild(m_leftFrame, 0);
    }
    m_rightFrame = engine::Sprite::createWithSpriteFrameName("petShurukuang.png");
    m_rightFrame->setPosition(engine::Point(383, 115));
    m_rightFrame->setScaleX(0.86f);
    m_rightFrame->setScaleY(1.05f);
    addChild(m_rightFrame, 0);
    m_name = PetBuildingLabel(this, "", engine::Size(140, 20), 12, engine::TextAlignment::Center, kTopLeft,
                              engine::Point(313, 210), kTextColour);
    m_ways = PetBuildingLabel(this, "", engine::Size(140, 20), 12, engine::TextAlignment::Center, kTopLeft,
                              engine::Point(313, 193), kTextColour);
    m_line = engine::Sprite::createWithSpriteFrameName("chat_line.png");
    m_line->setPosition(engine::Point(383, 175));
    m_line->setScaleX(0.7f);
    addChild(m_line, 1);
    m_panel = PetSingleShowView::createWithRect(engine::Rect(384, 110, 165, 110));
    m_panel->setStyle(kPreviewStyle);
    addChild(m_panel, 1);
    m_need = PetBuildingLabel(this, localized("需求:"), engine::Size(70, 20), 12, engine::TextAlignment::Right,
                              kTopLeft, engine::Point(313, 60), kTextColour);
    m_count = PetBuildingLabel(this, "", engine::Size(70, 20), 12, engine::TextAlignment::Left, kTopLeft,
                               engine::Point(385, 60), kTextColour);
    m_button = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("合成"), 12, this,
        engine::menuSelector(&WarSyntheticView::pressBtnSynthetic), kTextColour, CCMenuItemButton::kDefaultFont);
    m_button->setPosition(engine::Point(382, 30));
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_button, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
    m_animation = engine::Sprite::create();
    m_animation->setPosition(engine::Point(384, 110));
    m_animation->setVisible(false);
    addChild(m_animation, 3);

    // The empty-state panel spans the width of both frames. The logo and hint are its children,
    // placed in its own coordinates, so they appear and vanish with it.
    m_empty = DecoratedBox::newDecoratedBoxWithFile(kBoxFile, 446, 201);
    if (m_empty) {
        m_empty->setPosition(engine::Point(240, 115));
        addChild(m_empty, 1);
        engine::Sprite* logo = engine::Sprite::createWithSpriteFrameName("WarLogo.png");
        logo->setPosition(engine::Point(219, 110));
        m_empty->addChild(logo, 10);
        const std::string hint =
            CheckedFormat("%s: %s,%s.", {localized("获取途径"), localized("遗迹"), localized("天空城")});
        m_emptyText = PetBuildingLabel(m_empty, hint, engine::Size(400, 20), 12, engine::TextAlignment::Center,
                                       engine::Point(0.5f, 0.5f), engine::Point(219, 15), kTextColour);
    }

    // The grid is made after the panel, labels and button because a selection calls initData,
    // which writes to all of them.
    m_grid = PetScrollView::createWithRect(engine::Rect(162, 115, 280, 203));
    m_grid->setOnePageFrame(3, 4);
    // Set before the first fillGrid, so that a cell the grid chooses while being filled already
    // reaches selectedSingleData.
    m_grid->setDelegate(this);
    addChild(m_grid, 1);
    if (CPetStorageManage* held = store()) m_fragments = held->GetSysElementList();
    fillGrid(kBuiltStyle);
    initData();
}

// Draws from m_fragments, so callers refresh that copy first. The style tells the grid which case
// it is in: first build, list answer, chosen fragment still there, or chosen fragment used up.
void WarSyntheticView::fillGrid(int style) {
    PetScrollViewInfo info;
    info.kind = PetIconKind_Fragment;
    PetScrollView::mapToVectorWithElment(m_fragments, info.elementList);
    m_grid->setPetQueue(info, style);
}

void WarSyntheticView::updateData() {
    initData();
}

// Returns the number owned and writes the number needed and the kind of beast made. Both outputs
// are zeroed first, so they have a value even without the local configuration. The owned number is
// read from the store, not from m_fragments.
int WarSyntheticView::chosenCounts(int& needed, int& kind) const {
    needed = 0;
    kind = 0;
    const int fragment = m_chosen.elementId;
    if (const LocalPetDataManage* config = LocalDataManage::GetIntance()->GetLocalPetDataManage())
        needed = config->GetPetSynElementCount(fragment, kind);
    const CPetStorageManage* held = store();
    return held ? held->GetSynElementCount(fragment) : 0;
}

void WarSyntheticView::initData() {
    // Comes before the early return, so the empty state is also right while nothing is chosen (id
    // 0).
    NullPetNum(m_fragments.empty());
    const int fragment = m_chosen.elementId;
    if (fragment == 0) return;
    int needed = 0;
    int kind = 0;
    const int owned = chosenCounts(needed, kind);
    // For a fragment that has no beast kind the panel keeps the preview it had.
    if (kind > 0) m_panel->setPetDateWithOID(kind);
    m_count->setString(CheckedFormat("%d/%d", {owned, needed}));
    // With 7 owned of 10 needed the label reads "7/10" in red and the button is disabled; at 10 of
    // 10 the normal colour and the button come back.
    const bool short_ = owned < needed;
    m_button->setEnabled(!short_);
    m_count->setColor(short_ ? kRed : kTextColour);
    m_name->setString(nameOf(fragment));
    m_name->setColor(GetPetNameColor(fragment));
    if (const LocalPetDataManage* config = LocalDataManage::GetIntance()->GetLocalPetDataManage())
        m_ways->setString(config->GetElementGetPathVec(fragment));
    else
        m_ways->setString("");
}

// Swaps the two states of the tab: the empty panel, or all the working parts. The animation sprite
// is left out because its visibility follows the animation alone.
void WarSyntheticView::NullPetNum(bool empty) {
    if (m_empty) m_empty->setVisible(empty);
    for (engine::Node* part : std::vector<engine::Node*>{m_leftFrame, m_rightFrame, m_button, m_grid, m_name, m_panel,
                                                         m_ways, m_need, m_count, m_line})
        if (part) part->setVisible(!empty);
}

void WarSyntheticView::selectedSingleData(PetIconSingleInfo& info, int) {
    // Stored as a copy, so the choice outlasts the call and can be given back to a rebuilt grid.
    m_chosen = info;
    initData();
}

void WarSyntheticView::pressBtnSynthetic(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    if (m_chosen.elementId == 0) return;
    int needed = 0;
    int kind = 0;
    // The count is checked again although initData disables the button when fragments are short,
    // because the show's own button calls this method directly.
    if (chosenCounts(needed, kind) < needed) {
        SetPopMessageView(localized("碎片不足"), this, 4);
        return;
    }
    const CPetManager* manager = pets();
    const int count = manager ? manager->GetAllPetListSize() : 0;
    // With 45 beasts in 45 slots this test fails and, 45 being under the top capacity, the
    // expansion is offered; with 44 the request goes out.
    if (manager && count < manager->GetCurPetMaxSize()) {
        // Nothing is deducted here. The counts change on screen only after "SYNTHESIS_PET_BACK"
        // has arrived and its animation has ended.
        PetNetModule::GetsharedInstance()->CTS_SynthesisPet(m_chosen.elementId);
        return;
    }
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    // Tested before the offer, so that no expansion is proposed at the top capacity. This alert
    // has only a confirm button and no handler.
    if (count >= kPetTopCapacity) {
        alert->MessageTitleType(localized("背包上限已满,无法扩容"), AlertTypeConfirm);
        return;
    }
    alert->MessageTitleType((std::string(localized("背包空间不足.")) + PetSlotOfferText()).c_str(),
                            AlertTypeConfirmCancel);
    // Only OK has a handler; cancelling sends nothing.
    alert->setDelegateOKMethCancelMeth(this, engine::callfuncOSelector(&WarSyntheticView::OpenBoxBtn), nullptr);
}

// Asks for the slots only. The synthesis that led here is not resumed, so the player presses the
// button again afterwards.
void WarSyntheticView::OpenBoxBtn(engine::Object*) {
    PetNetModule::GetsharedInstance()->CTS_ExtendPetNum();
}

void WarSyntheticView::RequestListBack(engine::Object*) {
    if (CPetStorageManage* held = store()) m_fragments = held->GetSysElementList();
    fillGrid(kListStyle);
    initData();
}

void WarSyntheticView::SynTheticSuccessBack(engine::Object* object) {
    // One cover is enough if another answer comes while an animation is still playing, because
    // ShowAnimationAfter removes just the one it finds by tag. Its alpha is 0, so the tab stays
    // visible beneath it.
    if (!getChildByTag(kCoverTag)) {
        CoverSubLayer* cover = CoverSubLayer::layerWithColor(engine::Color4B(255, 255, 255, 0));
        cover->setContentSize(engine::Size(480, 320));
        cover->setAnchorPoint(engine::Point(0, 0));
        cover->setPosition(engine::Point(0, 0));
        addChild(cover, 10, kCoverTag);
    }
    const auto* pet = dynamic_cast<CPetData*>(object);
    // An answer without a beast goes on with the key (0, 0) instead of returning. Otherwise the
    // animation would not run, and the cover just added would stay and block the tab.
    if (!pet) engine::log("WarSyntheticView: the synthesis answer holds no beast");
    AnmitionWithAfterSynthetic(pet ? pet->getPetID() : ObjectID(0, 0));
}

void WarSyntheticView::AnmitionWithAfterSynthetic(const ObjectID& key) {
    // The end callback of the animation carries no data, so the key waits here for
    // ShowAnimationAfter.
    m_newPet = key;
    playWAV("Sound_Android/SyntheticSuc.ogg");
    if (WarSynTheticSingleShow* show = getShow())
        show->AnmitionWithAfterSynthetic();
    else
        initSyntheticSucAnimation();
}

void WarSyntheticView::initSyntheticSucAnimation() {
    RunPetSyntheticAnimation(m_animation, this, engine::callfuncSelector(&WarSyntheticView::ShowAnimationAfter));
}

// Reached from this tab's own animation or from the show's. In the second case the sprite here is
// already hidden, and hiding it again changes nothing.
void WarSyntheticView::ShowAnimationAfter() {
    m_animation->setVisible(false);
    if (CPetStorageManage* held = store()) m_fragments = held->GetSysElementList();
    // Tests whether the map has an entry, not how large its number is. If fragment 7 is chosen, a
    // list holding 7 keeps the choice, while one holding only 9 counts as used up.
    const bool stillOwned = m_chosen.elementId != 0 && m_fragments.count(m_chosen.elementId) > 0;
    initData();
    if (stillOwned) {
        fillGrid(kKeptStyle);
        // Hands the old choice back after the rebuild, so the player can go on with the same
        // fragment.
        m_grid->setFirstSelect(m_chosen);
    } else {
        // The grid chooses the cell at the remembered place, if any is left.
        fillGrid(kUsedUpStyle);
        // Runs a second time because the refill may have changed m_chosen. The call above still
        // described the used-up fragment.
        initData();
    }
    WarSynTheticSingleShow* show = getShow();
    // An open show is reused; a new one is remembered in m_show, without which getShow would not
    // recognise it at the next success.
    if (!show) {
        show = main_view::takeOrOpenScreen<WarSynTheticSingleShow>(this, kTagWarSynTheticSingleShow, 99);
        m_show = show;
    }
    if (show) {
        show->setPatherView(this);
        show->initData(m_newPet);
    }
    // The cover goes last, so the tab takes no touches until the grid and the show are up to date.
    if (engine::Node* cover = getChildByTag(kCoverTag)) cover->removeFromParentAndCleanup(true);
}

// More slots do not alter the fragments, so the grid is left alone and only the right-hand side is
// refreshed.
void WarSyntheticView::ExpenBoxSuccessBack(engine::Object*) {
    SetPopMessageView(localized("成功."), this, 4);
    initData();
}
