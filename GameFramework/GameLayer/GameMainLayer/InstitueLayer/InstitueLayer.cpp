/*
 * Builds the research screen and runs its one action button in two modes, research and speed-up,
 * told apart by m_bIsStudying. init lays out the fixed parts, initSkill then makes the strip and
 * picks the mode, and setBuildStruct must bind a building before Update does anything. Tab changes
 * go through virPressTab, which fills or swaps the strip and presses one button in it. A research
 * is remembered as a button and its starting level, and Update compares that level with the
 * present one to bring the screen back to research mode.
 */
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/InstitueLayer.h"

#include "Engine/AudioEngine.h"
#include "Engine/LabelBMFont.h"
#include "Engine/Menu.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/T_PrimaryKey.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameClass/Modules/City/TechnicClass.h"
#include "GameFramework/GameClass/Modules/City/TimeStruct.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/AccelerayedView.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/UpgradeDestructLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/BTNSkill.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuide.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr int kCityGroup = BTNSkill::kCityGroup;
// The index in these arrays is also the place in the strip. showBTNSkillByTab walks them with
// fixed counts of 6 and 3, so another length needs those counts, the tag formula and
// kLastButtonTag changed as well.
const int kCityTechnics[] = {11001, 11002, 11003, 11004, 11005, 11006};
const int kClassTechnics[] = {11101, 11102, 11103};
const float kTabX[InstitueLayer::kTabCount] = {66, 136, 206, 276, 346, 416};
const engine::Color3B kTabTitleColour(122, 94, 48);
const engine::Color3B kTabSelectedColour(197, 197, 146);
// Applied when the strip is made and after each tab change, so a newly shown tab starts at its
// left end however far the last one was scrolled.
const engine::Point kStripOffset(-5, 0);

CCPlayerSceneData* city() {
    return GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
}

// Tab 2 gives group 5102 and tab 6 gives 5106. initSkill turns a group back into a tab with group
// - 5100, so the two must change together.
int groupOfTab(int tab) {
    return tab == 1 ? kCityGroup : 5100 + tab;
}

// When the cache has no frame of that name, the sprite keeps the picture it had.
void showFrame(engine::Sprite* sprite, const std::string& frameName) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(frameName))
        sprite->setDisplayFrame(frame);
}

} // namespace

bool InstitueLayer::init() {
    if (!BuildingScreenLayer::init()) return false;
    refreshUnderTag<InstitueLayer>(kTagInstitueLayer);
    initView();
    return true;
}

// Packs the buttons into one run of tags without gaps, which lets recheckButtons and reloadView
// use a plain loop. Technic 11001 of the city gives 11; group 5102 with 11101 gives 3 * 2 + 11 =
// 17, right after the last city tag, and group 5106 with 11103 gives 3 * 6 + 13 = 31.
int InstitueLayer::buttonTag(int group, int technic) {
    return group == kCityGroup ? technic - 10990 : 3 * (group - 5100) + technic - 11090;
}

void InstitueLayer::initView() {
    initFrame();
    LocalDataManage* config = LocalDataManage::GetIntance();
    addLabel(config->GetPropertyName(kBuildId), engine::Size(80, 14), engine::TextAlignment::Center, 12,
             engine::Point(0.5f, 0.5f), engine::Point(235, 266), 1);
    addNoticeFrame(450, 157, engine::Point(0.5f, 0), engine::Point(246, 20), 0.92f);
    m_pUpgradeLayer = addHeaderPanel(kBuildId);
    m_pUpgradeLayer->setPosition(engine::Point(0, 170));

    engine::Menu* menu = engine::Menu::create(nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&InstitueLayer::removeView));
    close->setPosition(engine::Point(467, 259));
    menu->addChild(close);
    for (int tab = 1; tab <= kTabCount; ++tab) {
        CCMenuItemButton* button = CCMenuItemButton::itemFromFrameAndTitle(
            "shop_inside_2.png", "shop_inside_1.png", "shop_inside_1.png",
            config->GetPropertyName(groupOfTab(tab)).c_str(), 13, this,
            engine::menuSelector(&InstitueLayer::btnTabCallBack), kTabTitleColour, kFont);
        button->setLabelColor(kTabTitleColour, kTabSelectedColour);
        button->setScale(0.9f);
        button->setPosition(engine::Point(kTabX[tab - 1], 161));
        // The tag is the tab number counted from 1, which btnTabCallBack hands to virPressTab.
        // m_btnTab and kTabX count from 0, hence the tab - 1.
        button->setTag(tab);
        menu->addChild(button);
        m_btnTab[tab - 1] = button;
    }
    m_btnAccelerate = titledButton(localized("研究"), 12, engine::menuSelector(&InstitueLayer::btnAccelarateCallBack));
    m_btnAccelerate->setPosition(engine::Point(405, 33));
    menu->addChild(m_btnAccelerate);

    const engine::Point corner(0, 0);
    addLabel(localized("科技效果:"), engine::Size(60, 15), engine::TextAlignment::Left, 10, corner,
             engine::Point(24, 48), 2);
    addLabel(localized("研究条件:"), engine::Size(45, 15), engine::TextAlignment::Left, 10, corner,
             engine::Point(24, 32), 2, true);
    addLabel(localized("研究消耗:"), engine::Size(45, 15), engine::TextAlignment::Left, 10, corner,
             engine::Point(24, 16), 2, true);
    m_pEffectLabel =
        addLabel("", engine::Size(265, 15), engine::TextAlignment::Left, 11, corner, engine::Point(79, 48), 3, true);
    for (int i = 0; i < 3; ++i)
        m_pConditionLabel[i] = addLabel("", engine::Size(70, 15), engine::TextAlignment::Left, 12, corner,
                                        engine::Point(82 + 100 * i, 32), 2, true);
    // These three arrays and m_pCostLabel share one index, whose order getCostLabel gives to its
    // callers. Moving a resource in one of them means moving it in all, or a cost would stand
    // beside another resource's icon.
    const char* const icons[5] = {"metal.png", "stone.png", "wood.png", "food.png", "gameMoney.png"};
    const float iconX[5] = {87, 141, 195, 249, 303};
    const float costX[5] = {94, 149, 204, 259, 310};
    for (int i = 0; i < 5; ++i) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(icons[i]);
        icon->setPosition(engine::Point(iconX[i], 25));
        icon->setScale(0.8f);
        addChild(icon, 1);
        m_pCostLabel[i] = addLabel("", engine::Size(50, 20), engine::TextAlignment::Left, 10, engine::Point(0, 0.5f),
                                   engine::Point(costX[i], 21), 2);
    }

    addBox("Image_General/stretchImage/shurukuang.png", 98, 131, engine::Point(0.5f, 0.5f), engine::Point(402, 86), 1);
    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("barr_arc1.png");
    back->setPosition(engine::Point(405, 111));
    addChild(back, 1);
    m_pSkillSprite = engine::Sprite::createWithSpriteFrameName("SK1110011001.jpg");
    m_pSkillSprite->setPosition(engine::Point(404, 112));
    addChild(m_pSkillSprite, 1);
    m_pTimeTitleLabel = addLabel(localized("研究耗时"), engine::Size(86, 14), engine::TextAlignment::Center, 12, corner,
                                 engine::Point(362, 63), 2);
    m_pTimeLabel = engine::LabelBMFont::create("00:00:00", "Font/times_new_roman.fnt");
    m_pTimeLabel->setAnchorPoint(engine::Point(0.5f, 0));
    m_pTimeLabel->setPosition(engine::Point(405, 44));
    addChild(m_pTimeLabel, 2);

    engine::AudioEngine::shared()->preloadEffect("Sound_Android/gem_compose.ogg");
    engine::AudioEngine::shared()->preloadEffect("Sound_Android/get_put_gem.ogg");
}

// A second call leaves the present strip alone, so the buttons in it survive. The view is 310 wide
// while the sixth city button starts at 8 + 65 * 5 = 333, so tab 1 has to scroll to show it.
void InstitueLayer::initScrollView() {
    if (m_pScrollView) return;
    m_pSkillLayer = engine::Layer::create();
    m_pSkillLayer->setContentSize(engine::Size(400, 80));
    m_pSkillLayer->setPosition(engine::Point(0, 0));
    m_pScrollView = engine::ScrollView::create(engine::Size(310, 80), m_pSkillLayer);
    m_pScrollView->setContentSize(engine::Size(400, 80));
    m_pScrollView->setContentOffset(kStripOffset);
    m_pScrollView->setPosition(engine::Point(35, 60));
    m_pScrollView->setTouchPriority(kTouchPriority);
    m_pScrollView->setTouchEnabled(true);
    m_pScrollView->setDirection(engine::ScrollDirection::Horizontal);
    m_pScrollView->setBounceable(true);
    addChild(m_pScrollView, 1);
}

// Uses the tab buttons and labels of initView, so init must have succeeded. When a research is
// running, its tab is visited first, because the button to remember in m_pStudySkill is not made
// until that tab has been shown. Either way the screen opens on tab 1.
void InstitueLayer::initSkill() {
    initScrollView();
    m_bIsStudying = false;
    m_pSelectedSkill = nullptr;
    m_nInstitueLevel = city() ? city()->GetBuildLevel(kBuildId) : 0;
    m_nCurTab = 1;
    m_btnCurTab = m_btnTab[0];
    if (TimeStruct* research = researchTimer()) {
        const int group = research->firstId;
        const int technic = research->secondId;
        // A running research of group 5104 opens tab 4 here.
        virPressTab(group == kCityGroup ? 1 : group - 5100);
        m_pStudySkill = skillButton(buttonTag(group, technic));
        if (m_pStudySkill) m_pStudySkill->btnCallBack(nullptr);
        // The frame name is the group followed by the technic: 11100 and 11001 give
        // SK1110011001.jpg, the picture initView starts with.
        showFrame(m_pSkillSprite, "SK" + std::to_string(group) + std::to_string(technic) + ".jpg");
        m_bIsStudying = true;
        setActionTitle("加速");
        // The level the research set out from; Update takes a different level on the button as the
        // sign that the research is done.
        m_nStudyStartLevel = research->level;
        m_pTimeTitleLabel->setString(localized("剩余时间"));
        // Changes the strip but leaves m_pStudySkill set, so the research can be followed while
        // its button is hidden.
        virPressTab(1);
        return;
    }
    virPressTab(1);
    m_bIsStudying = false;
    m_nStudyStartLevel = 0;
    setActionTitle("研究");
    m_pTimeTitleLabel->setString(localized("研究耗时"));
}

// Keeps the site instead of the record, so later lookups do not depend on this pointer staying
// valid. The flag lets Update and reloadSkillInfoUI work; until it is set they return at once.
void InstitueLayer::setBuildStruct(BuildStruct* record) {
    m_site = BuildSiteKey::ofShownCity(record);
    m_bHasBuildStruct = true;
    m_pUpgradeLayer->setBuildStruct(record);
}

void InstitueLayer::pressFristBTN() {
    // Tag 11 belongs to city technic 11001, which is hidden while another tab is shown, hence
    // setVisible. If tab 1 has not been built yet, nothing happens.
    if (BTNSkill* first = skillButton(kFirstButtonTag)) {
        first->setVisible(true);
        first->btnCallBack(nullptr);
    }
}

// Null stands for no strip yet, no child with this tag because its tab has not been shown, or a
// child of another type. The loops over the whole tag range rely on it to skip tabs not yet built.
BTNSkill* InstitueLayer::skillButton(int tag) const {
    return m_pSkillLayer ? dynamic_cast<BTNSkill*>(m_pSkillLayer->getChildByTag(tag)) : nullptr;
}

void InstitueLayer::btnTabCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    virPressTab(button->getTag());
    // Comes after the tab change, when the buttons of tab 2 already exist.
    if (button->getTag() == 2) NoviceGuide::canStartStep(26);
}

// Releases the old tab button, changes the strip, then marks and disables the new button so that
// the current tab cannot be tapped again. A number outside 1 to 6 leaves the strip alone, and the
// old button is simply marked again.
void InstitueLayer::virPressTab(int tab) {
    if (m_btnCurTab) {
        m_btnCurTab->unselected();
        m_btnCurTab->setEnabled(true);
    }
    if (tab >= 1 && tab <= kTabCount) {
        // Must run before m_nCurTab is changed, since showBTNSkillByTab reads the old value to
        // know which buttons to hide.
        showBTNSkillByTab(tab);
        m_btnCurTab = m_btnTab[tab - 1];
        m_nCurTab = tab;
    }
    if (m_btnCurTab) {
        m_btnCurTab->selected();
        m_btnCurTab->setEnabled(false);
    }
}

void InstitueLayer::showBTNSkillByTab(int tab) {
    if (!m_pSkillLayer || tab < 1 || tab > kTabCount) return;
    const int group = groupOfTab(tab);
    const int* technics = tab == 1 ? kCityTechnics : kClassTechnics;
    const int count = tab == 1 ? 6 : 3;
    // m_nCurTab is still the tab being left. At the first call no tab is loaded, so nothing is
    // hidden; if the current tab is chosen again, its buttons are hidden here and shown again just
    // below.
    if (m_nCurTab >= 1 && m_nCurTab <= kTabCount && m_bTabLoaded[m_nCurTab - 1]) {
        const int shownGroup = groupOfTab(m_nCurTab);
        for (int i = 0; i < (m_nCurTab == 1 ? 6 : 3); ++i)
            if (BTNSkill* button = skillButton(buttonTag(shownGroup, (m_nCurTab == 1 ? kCityTechnics : kClassTechnics)[i])))
                button->setVisible(false);
    }
    if (m_bTabLoaded[tab - 1]) {
        for (int i = 0; i < count; ++i)
            if (BTNSkill* button = skillButton(buttonTag(group, technics[i]))) button->setVisible(true);
        // A tab shown again presses a fixed button whatever was selected before: 11001 for the
        // city and the middle one, 11102, for a troop class. A first showing presses the leftmost
        // button instead.
        if (BTNSkill* chosen = skillButton(buttonTag(group, technics[tab == 1 ? 0 : 1]))) chosen->btnCallBack(nullptr);
    } else {
        CCPlayerSceneData* model = city();
        BTNSkill* first = nullptr;
        for (int i = 0; i < count; ++i) {
            const TechnicClass technic(group, technics[i]);
            auto* key = new T_PrimaryKey();
            key->sortId = group;
            key->effectId = technics[i];
            // The key carries the level to be reached, one above the present: a technic at level 3
            // gets 4. Without city data the present level counts as 0, so the key gets 1.
            key->level = (model ? model->GetTechnicInfoLevel(&technic) : 0) + 1;
            BTNSkill* button = BTNSkill::create();
            button->setSkillID(key);
            button->setPosition(engine::Point(8 + 65 * i, 0));
            m_pSkillLayer->addChild(button, 2, buttonTag(group, technics[i]));
            if (!first) first = button;
        }
        if (first) first->btnCallBack(nullptr);
        m_bTabLoaded[tab - 1] = true;
    }
    m_pScrollView->setContentOffset(kStripOffset);
}

void InstitueLayer::btnAccelarateCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    if (m_bIsStudying) {
        pressBthAccelerate();
        NoviceGuide::canStartStep(28);
    } else {
        pressBthInstitue();
        NoviceGuide::canStartStep(27);
    }
}

// Sends the request but does not change the mode; StartInstitueUI does that, so until then the
// action button still means research. The button and its level are noted before sending, for
// Update to compare with later.
void InstitueLayer::pressBthInstitue() {
    if (!m_pSelectedSkill || !m_pSelectedSkill->getIsCanIntitue() || !m_pSelectedSkill->getSkillKey()) return;
    m_pStudySkill = m_pSelectedSkill;
    m_nStudyStartLevel = m_pStudySkill->getSkillLevel();
    const T_PrimaryKey* key = m_pStudySkill->getSkillKey();
    const TechnicClass technic(key->sortId, key->effectId);
    // technic is a local object, so the pointer passed here is good only during this call.
    CityBuildingNetModule::GetsharedInstance()->StudyTechnic(&technic);
}

// The timer can be gone while the mode still says speed-up, as Update also waits for the level to
// change. The press then puts the screen back into research mode instead of opening a popup.
void InstitueLayer::pressBthAccelerate() {
    TimeStruct* research = researchTimer();
    if (!research) {
        resetSkillInfoUI();
        return;
    }
    AccelerayedView* popup = AccelerayedView::create();
    if (!popup) return;
    popup->setDataForTimeStruct(research);
    GeneralLayerManager::getInstance()->AddLayerAbove(this, popup, kSpeedUpZ, -1);
}

void InstitueLayer::StartInstitueUI() {
    if (m_bIsStudying) return;
    setActionTitle("加速");
    m_bIsStudying = true;
}

void InstitueLayer::recheckButtons() {
    for (int tag = kFirstButtonTag; tag <= kLastButtonTag; ++tag)
        if (BTNSkill* button = skillButton(tag)) button->CanIntitue();
}

// The flag is cleared first because BTNSkill, a friend, can read it while the calls below run. The
// selected button is pressed last, after the buttons have been recomputed.
void InstitueLayer::resetSkillInfoUI() {
    m_bIsStudying = false;
    recheckButtons();
    setActionTitle("研究");
    m_pTimeTitleLabel->setString(localized("研究耗时"));
    if (m_pStudySkill) m_pStudySkill->resetUI();
    if (m_pSelectedSkill) m_pSelectedSkill->btnCallBack(nullptr);
}

void InstitueLayer::reloadSkillInfoUI() {
    if (!m_bHasBuildStruct) return;
    recheckButtons();
    if (m_pSelectedSkill) m_pSelectedSkill->btnCallBack(nullptr);
}

void InstitueLayer::reloadView() {
    for (int tag = kFirstButtonTag; tag <= kLastButtonTag; ++tag)
        if (BTNSkill* button = skillButton(tag)) button->reloadView();
    if (m_pSelectedSkill) m_pSelectedSkill->btnCallBack(nullptr);
}

void InstitueLayer::Update() {
    if (!m_bHasBuildStruct) return;
    // Closed as the screen closes itself, without the close button's click and guide step.
    if (buildingGone(m_site, "InstitueLayer::Update")) return BuildingScreenLayer::closeButtonCallBack();
    // Reached only with the building still standing, so the header panel is not updated for a
    // building that is gone.
    m_pUpgradeLayer->Update();
    // The end of a research needs two signs: no timer and a changed level. If it started at level
    // 3 and the timer is gone while the button still reports 3, the mode stays and the next call
    // looks again; once 4 is reported, the screen is reset.
    if (m_bIsStudying) {
        if (TimeStruct* research = researchTimer()) {
            m_nRemainTime = research->remaining;
            m_pTimeLabel->setString(ConvertSecondToTime(m_nRemainTime));
        } else if (m_pStudySkill && m_pStudySkill->getSkillLevel() != m_nStudyStartLevel) {
            resetSkillInfoUI();
        }
    }
    // Compared with the level last seen, so the buttons are recomputed once for each change and
    // not at each call. Missing city data counts as level 0.
    const int level = city() ? city()->GetBuildLevel(kBuildId) : 0;
    if (level != m_nInstitueLevel) {
        m_nInstitueLevel = level;
        reloadSkillInfoUI();
    }
}

void InstitueLayer::removeView(engine::Object* /*sender*/) {
    LayerExitAnimation(this, engine::callfuncSelector(&InstitueLayer::closeButtonCallBack));
}

// The base call comes last because it takes the screen away; nothing after it may touch the
// object.
void InstitueLayer::closeButtonCallBack() {
    playWAV(kClickSound);
    NoviceGuide::canStartStep(30);
    BuildingScreenLayer::closeButtonCallBack();
}

// Missing city data and no running research both give null, so callers need one check. They fetch
// the timer anew each time and do not store the pointer.
TimeStruct* InstitueLayer::researchTimer() const {
    CCPlayerSceneData* model = city();
    return model ? model->GetBuildTimeByTag(TimeType_Research, 0, 0) : nullptr;
}

void InstitueLayer::setActionTitle(const char* key) {
    m_btnAccelerate->setTitleString(localized(key));
}
