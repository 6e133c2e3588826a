/*
 * Builds a fixed set of panels, labels and buttons once, then fills them by beast key in initData,
 * which can run again on the same popup for a newer beast. Work that belongs to the synthesis tab
 * goes through m_tab: the repeat button calls the tab's own press handler, and the end of the
 * animation calls the tab's ShowAnimationAfter, which comes back here with the new key. The
 * pointer may be null, because the tab clears it when destroyed, so each use tests it first. The
 * tab holds a pointer the other way, and disappear cuts both links before the layer is closed.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSynTheticSingleShow.h"

#include "Engine/Director.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSyntheticView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "Platform/Android/MarketAPI.h"

namespace {
using main_view::localized;

constexpr int kPanelStyle = 0x10011;
constexpr int kSoldiers = 5512;
constexpr int kMarketWithoutShare = 509;
constexpr const char* kShareTemplate = "#塔维克# 我在《塔维克》中合成了一只超强战兽%s,你有比它更强的吗?";
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kTextColour(204, 205, 153);
const engine::Point kTopLeft(0, 1);
} // namespace

bool WarSynTheticSingleShow::init() {
    if (!engine::Layer::init()) return false;
    m_tab = nullptr;
    initView();
    return true;
}

void WarSynTheticSingleShow::initView() {
    SetUpPetWindow(this);

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    background->setPosition(engine::Point(240, 140));
    background->setScaleX(1.2f);
    background->setScaleY(1.5f);
    addChild(background, 0);
    PetBuildingLabel(this, localized("战兽信息"), engine::Size(100, 20), 14, engine::TextAlignment::Center,
                     engine::Point(0.5f, 0.5f), engine::Point(240, 245), kTextColour);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&WarSynTheticSingleShow::closeCallBack));
    close->setAnchorPoint(kTopLeft);
    close->setPosition(engine::Point(375, 254));
    CCMenuManage* closeMenu = CCMenuManage::menuWithItems(close, nullptr);
    closeMenu->setPosition(engine::Point(0, 0));
    addChild(closeMenu, 2, kCloseMenuTag);

    m_panel = PetSingleShowView::createWithRect(engine::Rect(240, 175, 220, 105));
    addChild(m_panel, 1);
    // The sprite starts hidden and lies above the panel (z 3 over z 1). ShowAnimationAfter hides
    // it again, so a later success can reuse it.
    m_animation = engine::Sprite::create();
    m_animation->setPosition(engine::Point(240, 160));
    m_animation->setVisible(false);
    addChild(m_animation, 3);

    const auto label = [this](const std::string& text, float width, const engine::Point& at,
                              const engine::Color3B& colour, engine::TextAlignment alignment) {
        // Anchored at the top left, so the points given below are the upper left corners of the
        // texts.
        return PetBuildingLabel(this, text, engine::Size(width, 13.75f), 11, alignment, kTopLeft, at, colour);
    };
    label(localized("属性:"), 45, engine::Point(95, 123), kBlack, engine::TextAlignment::Right);
    // The second line lies one label height under the first (123 - 13.75 = 109.25). The third
    // begins a second column at 265, just past the end of the first at 145 + 115 = 260.
    const engine::Point lines[] = {{145, 123}, {145, 109.25f}, {265, 123}};
    for (std::size_t k = 0; k < m_attributes.size(); ++k)
        m_attributes[k] = label("", 115, lines[k], kBlack, engine::TextAlignment::Left);
    label(localized("统兵:"), 45, engine::Point(95, 93), kBlack, engine::TextAlignment::Right);
    m_troops = label("", 240, engine::Point(145, 93), kBlack, engine::TextAlignment::Left);
    label(localized("天赋:"), 45, engine::Point(95, 76), kBlack, engine::TextAlignment::Right);
    m_talents = label("", 240, engine::Point(145, 76), kGreen, engine::TextAlignment::Left);

    const bool share = MarketAPI::GetSharedInstance()->getMarketType() != kMarketWithoutShare;
    const auto button = [this](const char* title, engine::SEL_Menu selector) {
        return CCMenuItemButton::itemFromFrameAndTitle("button.png", "button2.png", "button_gray.png",
                                                       localized(title), 12, this, selector, kTextColour,
                                                       CCMenuItemButton::kDefaultFont);
    };
    m_synthetic = button("继续合成", engine::menuSelector(&WarSynTheticSingleShow::pressBtnSynthetic));
    // With sharing, the two buttons stand evenly about x = 240, at 165 and 315. Without it this
    // one takes a place of its own.
    m_synthetic->setPosition(share ? engine::Point(165, 50) : engine::Point(205, 70));
    m_share = button("分享", engine::menuSelector(&WarSynTheticSingleShow::pressBtnShare));
    m_share->setPosition(engine::Point(315, 50));
    // The share button is made in either case, so getShareButton has a value after init. Where
    // sharing is off it is both hidden and disabled.
    m_share->setVisible(share);
    m_share->setEnabled(share);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_synthetic, m_share, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
}

void WarSynTheticSingleShow::onEnter() {
    engine::Layer::onEnter();
    LayerEnterAnimation(this);
}

void WarSynTheticSingleShow::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// The range is tested before the cast, because a negative k would turn into a huge index. With
// three lines, 0 to 2 give a label while -1 and 3 give null.
CCLabelTTFAutoResize* WarSynTheticSingleShow::getAttributeLine(int k) const {
    return k >= 0 && k < static_cast<int>(m_attributes.size()) ? m_attributes[static_cast<std::size_t>(k)] : nullptr;
}

// A key without a beast does not return early. The null is passed on and the soldiers text is set
// to an empty string, so figures of an earlier beast do not stay beside the new key. The key
// itself is kept for sharing.
void WarSynTheticSingleShow::initData(const ObjectID& key) {
    m_key = key;
    m_panel->setStyle(kPanelStyle);
    CPetManager* manager = GeneralDataManage::GetIntance()->GetPetManage();
    CPetData* pet = manager ? manager->GetPet(key) : nullptr;
    m_panel->setPetDate(pet);
    FillPetAttributeLines(pet, m_attributes);
    m_troops->setString(pet ? CheckedFormat("%d", {pet->propertyOf(kSoldiers)}) : std::string());
    // In the format "%%" prints one percent sign, so a value of 5 reads as the name followed by
    // "+5%" and a space that parts it from what follows.
    m_talents->setString(PetTalentsText(pet, "%s+%d%% "));
    if (pet) m_panel->setTalentRect(engine::Rect(140, 220, 30, 30));
}

// The tab makes all the checks (fragment chosen, enough fragments, free slot). The popup stays
// open meanwhile, and a success returns to it through AnmitionWithAfterSynthetic.
void WarSynTheticSingleShow::pressBtnSynthetic(engine::Object*) {
    if (m_tab) m_tab->pressBtnSynthetic();
}

void WarSynTheticSingleShow::pressBtnShare(engine::Object*) {
    SharePetOnFacebook(kShareTemplate, m_key.GetOid());
}

void WarSynTheticSingleShow::AnmitionWithAfterSynthetic() {
    initSyntheticSucAnimation();
}

void WarSynTheticSingleShow::initSyntheticSucAnimation() {
    RunPetSyntheticAnimation(m_animation, this, engine::callfuncSelector(&WarSynTheticSingleShow::ShowAnimationAfter));
}

// The tab finds this popup through getShow, calls initData with the new key and takes away its
// touch cover. With no tab left, the popup goes on showing the beast it had.
void WarSynTheticSingleShow::ShowAnimationAfter() {
    m_animation->setVisible(false);
    if (m_tab) m_tab->ShowAnimationAfter();
}

void WarSynTheticSingleShow::closeCallBack(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    // The layer is not closed here: disappear is handed over as the callback of the exit
    // animation, and the links to the tab last until it runs.
    LayerExitAnimation(this, engine::callfuncSelector(&WarSynTheticSingleShow::disappear));
}

void WarSynTheticSingleShow::disappear() {
    // The tab must forget this popup while the pointer is still valid, and closeLayer stands last
    // because no member may be touched once the layer may be gone.
    if (m_tab) m_tab->clearShow(this);
    m_tab = nullptr;
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
