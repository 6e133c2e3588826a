/*
 * Builds the picking dialog in initView, then switches between the grid and an empty-state picture
 * whenever initDate receives a list. Grid callbacks change m_picked: a selection replaces it, a
 * check adds to it and an uncheck removes from it. Once ShowEvolutionWithPetStar has created the
 * requirement labels, refreshPetCheck totals m_picked and decides whether the select button works.
 * Set the delegate and style after creation, because init resets both, and set the style before
 * the list, because initDate passes it to the grid.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSelectListView/PetSelectListView.h"

#include <algorithm>
#include <string>

#include "Engine/Director.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/PetNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

namespace {
constexpr const char* kFont = "Times New Roman";
const engine::Color3B kTextColour(204, 205, 153);

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}
} // namespace

PetSelectListView::~PetSelectListView() = default;

bool PetSelectListView::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::shared()->getWinSize();
    setContentSize(engine::Size(480, 320));
    // With the anchor no longer ignored, the position below refers to the centre of the 480 by 320
    // area, which keeps the dialog centred on a window of another size.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setPosition(engine::Point(win.width / 2, win.height / 2));
    setTouchEnabled(true);
    initView();
    return true;
}

// Runs once, from init. It sends the pet request without waiting for an answer and leaves the grid
// empty; initDate or RefreshPetList fills it later.
void PetSelectListView::initView() {
    PetNetModule::GetsharedInstance()->CTS_RequestPetData();
    // These resets run during creation, so a delegate or style has to be set on the finished view
    // to last.
    m_requiredStars = 0;
    m_delegate = nullptr;
    m_style = kPickOneStyle;

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("recharge_background.png");
    background->setAnchorPoint(engine::Point(0.5f, 0));
    background->setPosition(engine::Point(240, 5));
    addChild(background);
    m_title = CCLabelTTFAutoResize::create(localized("战兽列表"), engine::Size(76, 20), engine::TextAlignment::Center,
                                           kFont, 14);
    m_title->setColor(kTextColour);
    m_title->setAnchorPoint(engine::Point(0.5f, 1));
    m_title->setPosition(engine::Point(240, 240));
    addChild(m_title, 1);

    m_grid = PetScrollView::createWithRect(engine::Rect(240, 130, 440, 210));
    m_grid->setOnePageFrame(2, 5);
    m_grid->setLabPageOriginY(-15);
    m_grid->setDelegate(this);
    addChild(m_grid, 1);

    m_divider = engine::Sprite::createWithSpriteFrameName("exp_line.png");
    m_divider->setScaleX(20);
    m_divider->setPosition(engine::Point(240, 46));
    addChild(m_divider, 1);

    m_close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                              engine::menuSelector(&PetSelectListView::closeButtonPressed));
    m_close->setPosition(engine::Point(466, 220));
    m_select = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("选择"), 12, this,
        engine::menuSelector(&PetSelectListView::btnSelectPress), kTextColour, kFont);
    m_select->setScale(0.8f);
    m_select->setAnchorPoint(engine::Point(0.5f, 1));
    m_select->setPosition(engine::Point(400, 44));
    // Hidden and disabled until initDate reports a list that has something to pick.
    m_select->setVisible(false);
    m_select->setEnabled(false);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_close, m_select, nullptr);
    menu->setMenuTouchPri(kTouchPriority, true);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);

    m_logo = engine::Sprite::createWithSpriteFrameName("WarLogo.png");
    m_logo->setPosition(engine::Point(240, 120));
    m_logo->setVisible(false);
    addChild(m_logo, 1);
    const std::string hint =
        CheckedFormat("%s: %s,%s.", {localized("获取途径"), localized("召唤"), localized("碎片合成")});
    m_hint = CCLabelTTFAutoResize::create(hint, engine::Size(400, 20), engine::TextAlignment::Center, kFont, 14);
    m_hint->setColor(engine::Color3B(255, 255, 0));
    m_hint->setPosition(engine::Point(240, 40));
    m_hint->setVisible(false);
    addChild(m_hint, 1);
}

// Takes plain pointers and frees none of them. The visibility switch comes first, then the grid
// gets the queue together with the current m_style, so a later setSingleStyle has no effect until
// the next call.
void PetSelectListView::initDate(std::vector<CPetData*> pets) {
    HideAllView(pets.empty());
    PetScrollViewInfo info;
    info.kind = PetIconKind_Beast;
    info.petList = pets;
    m_grid->setPetQueue(info, m_style);
    m_grid->setCheckMax(kCheckMax);
}

// Reloads from the pet manager. Without a manager the list is empty, which brings up the empty
// state instead of failing.
void PetSelectListView::RefreshPetList() {
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    std::vector<CPetData*> pets = manager ? manager->GetPetList(PetListType_All) : std::vector<CPetData*>();
    CPetManager::SortPetList(pets, PetSortType_Desc);
    initDate(pets);
}

// Call it after initDate: HideAllView enables the select button for a non-empty list, and the
// refresh at the end here then sets it by the requirement. Repeated calls reuse the labels and
// change just the required stars.
void PetSelectListView::ShowEvolutionWithPetStar(int stars) {
    m_requiredStars = stars;
    // Caption and count are created together, so testing one covers both. The "0/0" text is
    // overwritten by refreshPetCheck before this method returns.
    if (!m_caption) {
        m_caption = CCLabelTTFAutoResize::create(localized("进阶需求:"), engine::Size(70, 20),
                                                 engine::TextAlignment::Right, kFont, 12);
        m_caption->setColor(engine::Color3B(255, 255, 255));
        m_caption->setAnchorPoint(engine::Point(1, 0.5f));
        m_caption->setPosition(engine::Point(100, 33));
        addChild(m_caption, 1);
        m_count = CCLabelTTFAutoResize::create("0/0", engine::Size(100, 20), engine::TextAlignment::Left, kFont, 12);
        m_count->setAnchorPoint(engine::Point(0, 0.5f));
        m_count->setPosition(engine::Point(102, 33));
        addChild(m_count, 1);
    }
    refreshPetCheck();
}

// Despite its name this toggles two states: true shows the logo and the hint on how to obtain
// beasts, false shows the grid, the divider and an enabled select button.
void PetSelectListView::HideAllView(bool empty) {
    m_logo->setVisible(empty);
    m_hint->setVisible(empty);
    m_grid->setVisible(!empty);
    m_divider->setVisible(!empty);
    m_select->setVisible(!empty);
    m_select->setEnabled(!empty);
}

// Compares the summed one-star worth of the picks with that of the required stars. With a
// requirement worth 9, picks worth 7 show a white "7/9" and disable the button, 9 shows green, and
// 12 shows red but still enables it.
void PetSelectListView::refreshPetCheck() {
    // No count label means no requirement was set, so the button state is left to the other
    // methods.
    if (!m_count) return;
    const long long required = ConvertToOneStar(m_requiredStars);
    long long picked = 0;
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    // Picks are kept as keys and looked up afresh each time, so a beast the manager no longer
    // returns adds nothing instead of being read through an old pointer.
    for (const ObjectID& key : m_picked)
        if (const CPetData* pet = manager ? manager->GetPet(key) : nullptr) picked += ConvertToOneStar(pet->propertyOf(5503));
    if (picked < required) {
        m_count->setColor(engine::Color3B(255, 255, 255));
        m_select->setEnabled(false);
    } else {
        m_count->setColor(picked == required ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0));
        m_select->setEnabled(true);
    }
    m_count->setString(std::to_string(picked) + "/" + std::to_string(required));
}

// Single choice: assign drops the earlier pick, so m_picked holds exactly one key afterwards.
void PetSelectListView::selectedSingleData(PetIconSingleInfo& info, int) {
    m_picked.assign(1, info.objectId);
    m_select->setEnabled(true);
}

// Multiple choice: the key is appended without a duplicate test, then the total is recomputed.
void PetSelectListView::checkSingleData(PetIconSingleInfo& info, int) {
    m_picked.push_back(info.objectId);
    refreshPetCheck();
}

// Removes one occurrence of the key; a key that was not picked leaves the list unchanged.
void PetSelectListView::uncheckSingleData(PetIconSingleInfo& info, int) {
    auto it = std::find(m_picked.begin(), m_picked.end(), info.objectId);
    if (it != m_picked.end()) m_picked.erase(it);
    refreshPetCheck();
}

// The delegate receives its own copy of the keys, since selectPetDataDid takes the vector by
// value, and it is called before the closing animation starts. The dialog closes even when no
// delegate is set.
void PetSelectListView::btnSelectPress(engine::Object*) {
    if (m_delegate && m_select->isEnabled()) m_delegate->selectPetDataDid(m_picked);
    closeButtonPressed(nullptr);
}

// Starts the exit animation and passes closeButtonCallBack as its callback, which does the actual
// removal. The sender is unused, so btnSelectPress can pass null.
void PetSelectListView::closeButtonPressed(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    LayerExitAnimation(this, engine::callfuncSelector(&PetSelectListView::closeButtonCallBack));
}

// The touch registration goes first, so the dispatcher no longer refers to this layer when it is
// closed; closing stays last so that no member is used after it.
void PetSelectListView::closeButtonCallBack() {
    engine::Director::shared()->getTouchDispatcher()->removeDelegate(this);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

void PetSelectListView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Claims every touch, wherever it lands, which together with the swallowing registration above
// makes the dialog modal.
bool PetSelectListView::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}
