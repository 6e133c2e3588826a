/*
 * Supplies the shared pieces of the pet building's screens: texts and numbers from the game data,
 * one-shot frame animations, the common hub window with its tabs, and the opening of related
 * screens. BuildPetHub creates the controls and returns pointers to them; the hub's own callbacks
 * then use ChoosePetHubTab and SwapPetHubView to switch. The pick list is one layer found by its
 * tag, so the screens share it and pass its delegate between them. Nothing here keeps state
 * between calls apart from constants.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"

#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Engine/Node.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/MainViewScreens.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSelectListView/PetSelectListView.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarMapView.h"
#include "GameFramework/GameLayer/GameMainLayer/VIPLayer/RechargeLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Platform/Android/MarketAPI.h"

namespace {
constexpr const char* kFont = "Times New Roman";
constexpr int kAnimationFrames = 20;
// With all 20 frames present the animation lasts 20 × 0.2 = 4 seconds.
constexpr float kAnimationFrameSeconds = 0.2f;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// A missing name becomes an empty text, because the result goes straight into %s.
const char* petName(int id) {
    const char* name = LocalDataManage::GetIntance()->GetPetName(id);
    return name ? name : "";
}
} // namespace

int PetLordLevel() {
    const CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    // Without lord data the level is 0, so a caller comparing it with a required level sees the
    // lowest value, not an error.
    return lord ? IntegerPart(lord->GetPlayerProperty(5301)) : 0;
}

int PetMoney(int kind) {
    const TaskDataProvideModule* purse = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    return purse ? IntegerPart(purse->GetMoney(kind)) : 0;
}

std::string PetSlotOfferText() {
    return CheckedFormat(localized("是否消耗%d金币开启%d个战兽空位?"), {kPetSlotGold, kPetSlotCount});
}

CCLabelTTFAutoResize* PetBuildingLabel(engine::Node* parent, const std::string& text, const engine::Size& size,
                                      float fontSize, engine::TextAlignment alignment, const engine::Point& anchor,
                                      const engine::Point& at, const engine::Color3B& colour) {
    // AddPetLabel takes the alignment before the font size, the other way round from this
    // function.
    return AddPetLabel(parent, text, size, alignment, fontSize, anchor, at, colour, 1);
}

void FillPetAttributeLines(const CPetData* pet, const std::array<CCLabelTTFAutoResize*, 3>& lines) {
    for (CCLabelTTFAutoResize* line : lines)
        if (line) line->setVisible(false);
    if (!pet) return;
    std::size_t k = 0;
    for (int id : pet->GetPetPropertyList()) {
        if (k >= lines.size()) break;
        if (CCLabelTTFAutoResize* line = lines[k]) {
            line->setString(CheckedFormat("%s+%d", {petName(id), pet->GetPetAllPropertyValue(1, id)}));
            line->setVisible(true);
        }
        // Counts up even when the label is null, so that attribute is left out and the later ones
        // keep their own lines.
        ++k;
    }
}

std::string PetTalentPercentText(int talentId, double fraction) {
    // The fraction is scaled to a percentage and rounded for display: 0.126 becomes 12.6 and
    // prints as "+13%". The doubled sign prints one percent sign.
    return CheckedFormat("%s +%.0f%%", {petName(talentId), fraction * 100});
}

std::string PetTalentsText(const CPetData* pet, const char* format) {
    std::string text;
    if (!pet) return text;
    for (int id : pet->GetTalnetPropertyList()) {
        const double percent = static_cast<double>(pet->GetTalnetPropertyValue(id)) * 100;
        // The format must take a text and then a whole number, in that order. No separator is
        // added between talents, so the format has to carry its own line break or space. A value
        // of 0.25 is passed as 25.
        text += CheckedFormat(format, {petName(id), WholeNumberIn<int>(percent)});
    }
    return text;
}

std::vector<engine::SpriteFrame*> PetFrames(const char* format, int count) {
    std::vector<engine::SpriteFrame*> frames;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::shared();
    for (int k = 0; k < count; ++k) {
        engine::SpriteFrame* frame = cache->spriteFrameByName(CheckedFormat(format, {k}));
        // Frames are numbered from 0 and the first gap ends the list: if number 5 is missing, the
        // result is 0 to 4 even when 6 exists. The count is therefore an upper limit. The pointers
        // are borrowed from the cache.
        if (!frame) break;
        frames.push_back(frame);
    }
    return frames;
}

engine::Animation* PetFrameAnimation(const char* format, int count, float delay) {
    const std::vector<engine::SpriteFrame*> frames = PetFrames(format, count);
    // Null tells the caller that not even frame 0 was found, which RunPetFramesOnce handles apart.
    if (frames.empty()) return nullptr;
    return engine::Animation::create(frames, delay);
}

engine::Animation* PetSyntheticAnimation() {
    return PetFrameAnimation("PetSyntheticAnimation%d.png", kAnimationFrames, kAnimationFrameSeconds);
}

void RunPetSyntheticAnimation(engine::Sprite* sprite, engine::Object* target, engine::SEL_CallFunc after) {
    RunPetFramesOnce(sprite, "PetSyntheticAnimation%d.png", kAnimationFrames, kAnimationFrameSeconds, target, after);
}

void RunPetFramesOnce(engine::Sprite* sprite, const char* format, int count, float delay, engine::Object* target,
                      engine::SEL_CallFunc after) {
    // Without a sprite nothing can run the actions, so the callback is not called either.
    if (!sprite) return;
    // Also drops the callback still waiting from an earlier run on this sprite, so a restarted
    // animation reports its end once.
    sprite->stopAllActions();
    sprite->setVisible(true);
    engine::Animation* animation = PetFrameAnimation(format, count, delay);
    if (!animation) {
        engine::log("pet building: no frame of %s", format);
        // The callback still runs when no frame is loaded, so a caller that goes on from it is not
        // left waiting for an animation that cannot play.
        sprite->runAction(engine::CallFunc::create(target, after));
        return;
    }
    // The sequence calls back only after the last frame's time is over; the closing nullptr ends
    // the argument list.
    sprite->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                               engine::CallFunc::create(target, after), nullptr));
}

void SharePetOnFacebook(const char* templateKey, int kind) {
    // The template must hold one %s, which takes the pet's name.
    const std::string text = CheckedFormat(localized(templateKey), {petName(kind)}, kCheckedFormatLimit);
    MarketAPI::GetSharedInstance()->facebookShareAPI(text);
}

CPetManager* PetBuildingManager() {
    return GeneralDataManage::GetIntance()->GetPetManage();
}

// The hub is the target of all three selectors, so they must be its own methods. The returned
// pointers are not retained here: the controls live as long as the hub's tree holds them. Titles
// are localization keys, not finished texts.
PetHubParts BuildPetHub(engine::Layer* hub, int titleId, float titleWidth, const std::vector<const char*>& titles,
                        engine::SEL_Menu tab, engine::SEL_Menu close, engine::SEL_Menu atlas) {
    static const engine::Color3B kCaption(204, 205, 153);
    static const engine::Color3B kTabColour(122, 94, 48);
    static const engine::Color3B kTabChosenColour(197, 197, 146);
    PetHubParts parts;
    SetUpPetWindow(hub);
    hub->addChild(CBackImageLayer::create(), 0);
    engine::Sprite* bottom = engine::Sprite::createWithSpriteFrameName("backbottom.png");
    bottom->setAnchorPoint(engine::Point(0.5f, 0.5f));
    bottom->setScaleX(1.01f);
    bottom->setScaleY(1.36f);
    bottom->setPosition(engine::Point(241, 115));
    hub->addChild(bottom, 1);
    parts.title = AddPetLabel(hub, LocalDataManage::GetIntance()->GetPropertyName(titleId),
                              engine::Size(titleWidth, 20), engine::TextAlignment::Center, 14,
                              engine::Point(0.5f, 0.5f), engine::Point(235, 266), kCaption, 1);

    parts.close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, hub, close);
    parts.close->setPosition(engine::Point(466, 264));
    parts.menu = CCMenuManage::menuWithItems(parts.close, nullptr);
    // With the menu at the origin, the button positions below are plain hub coordinates.
    parts.menu->setPosition(engine::Point(0, 0));
    // Order 4 puts the buttons above the background at 0 and the bottom panel and title at 1.
    hub->addChild(parts.menu, 4);
    // A hub that passes no atlas selector gets no atlas button, so parts.atlas is only set in this
    // branch.
    if (atlas) {
        parts.atlas = CCMenuItemButton::itemFromFrameAndTitle(
            "chat_button.png", "chat_button2.png", "chat_button2.png", localized("战兽图鉴"), 12, hub, atlas, kCaption,
            kFont);
        parts.atlas->setPosition(engine::Point(420, 232));
        parts.menu->addChild(parts.atlas);
    }
    for (std::size_t i = 0; i < titles.size(); ++i) {
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png", localized(titles[i]), 12, hub, tab,
            kTabColour, kFont);
        button->setLabelColor(kTabColour, kTabChosenColour);
        // Tabs stand 80 apart from x 71: the first three are at 71, 151 and 231.
        button->setPosition(engine::Point(71.0f + 80.0f * static_cast<float>(i), 230));
        // The tag is the tab's index in titles, by which the shared tab callback can tell the
        // buttons apart.
        button->setTag(static_cast<int>(i));
        parts.menu->addChild(button, 2);
        parts.tabs.push_back(button);
    }
    return parts;
}

void ChoosePetHubTab(const std::vector<CCMenuItemButton*>& tabs, CCMenuItemButton* chosen) {
    // Every tab is reset first, so the caller need not know which one was chosen before. A null
    // choice leaves them all unselected and enabled.
    for (CCMenuItemButton* button : tabs) {
        button->unselected();
        button->setEnabled(true);
    }
    if (!chosen) return;
    chosen->selected();
    // The chosen tab is disabled, so tapping it again does not fire its callback.
    chosen->setEnabled(false);
}

void SwapPetHubView(engine::Layer* shown, engine::Layer* next) {
    // Touch is switched together with visibility, so the hidden view does not go on taking
    // touches. The outgoing view is handled first; if both arguments are the same layer, it ends
    // up shown and enabled.
    if (shown) {
        shown->setVisible(false);
        shown->setTouchEnabled(false);
    }
    if (next) {
        next->setVisible(true);
        next->setTouchEnabled(true);
    }
}

void OpenPetAtlas(const engine::Node* opener) {
    main_view::openScreen<WarMapView>(opener, kTagWarMapView, 99);
}

void OpenPetRecharge(const engine::Node* opener) {
    main_view::openScreen<RechargeLayer>(opener, kTagRechargeLayer, 2);
}

PetSelectListView* ShownPetPickList() {
    // Null means either that no layer has the tag or that the layer under it is of another class.
    return dynamic_cast<PetSelectListView*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagPetSelectListView));
}

PetSelectListView* OpenPetPickList(const engine::Node* opener, PetSelectListDelegate* delegate, bool alwaysDelegate) {
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // Tests the tag itself, not ShownPetPickList, so a second layer is never added here under a
    // tag already in use. If another class holds it, the caller gets null.
    if (screens->GetUILayerByTag(kTagPetSelectListView)) {
        PetSelectListView* shown = ShownPetPickList();
        // Without alwaysDelegate an open list keeps its present delegate, and the caller's one is
        // ignored.
        if (shown && alwaysDelegate) shown->setDelegate(delegate);
        return shown;
    }
    PetSelectListView* list = PetSelectListView::create();
    if (!list) return nullptr;
    // Set before the list is added, so it already has its delegate when it enters the screen.
    list->setDelegate(delegate);
    screens->AddLayerAbove(opener, list, 2, kTagPetSelectListView);
    return list;
}

void ForgetPetPickList(PetSelectListDelegate* delegate) {
    // The comparison keeps a closing screen from clearing a delegate that another screen has set
    // since. A delegate about to go away can call this so that the list keeps no pointer to it.
    if (PetSelectListView* shown = ShownPetPickList(); shown && shown->getDelegate() == delegate)
        shown->setDelegate(nullptr);
}

void PetShortageAlert(const char* text, const char* okTitle, engine::Object* target, engine::SEL_CallFuncO ok) {
    CustomAlertLayer* alert = CustomAlertLayer::GetsharedInstance();
    alert->MessageTitleType(localized(text), AlertTypeConfirmCancel);
    alert->SetStrInYesNO(localized(okTitle), localized("取消"));
    // Only the confirm button gets a callback, on the target; the null selector gives cancel none.
    // Text and button title come in as localization keys.
    alert->setDelegateOKMethCancelMeth(target, ok, nullptr);
}
