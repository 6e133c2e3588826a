/*
 * Draws one technic as a button and, when it is tapped, writes that technic's data into the open
 * institute screen. After init, setSkillID supplies the key that the level line, lock and table
 * lookups work from; its level is the one a research would reach, one above the current. The city
 * model decides whether requirements and costs are met, and the configuration tables supply texts,
 * costs and times. A tap runs btnCallBack, then fillPanel, then setCondition, which share
 * m_bIsCanIntitue: the last step to write it decides the lock and the action button. The screen's
 * labels are shared by its buttons, so each selection rewrites them.
 */
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/BTNSkill.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/LabelBMFont.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/T_PrimaryKey.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/City/TechnicClass.h"
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/InstitueLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr int kRequirements = 5219;
constexpr int kResearchTime = 5453;
constexpr int kResearchSpeed = 5262;
constexpr int kWallSpeedUpCut = 5268;
// The top of the city technics but 11006, and of the troop technics' research rows.
constexpr int kInteriorTopLine = 13;
// This and kInteriorTopLine hold the key's level once the top is reached, one above it: 8 shows as
// "最高级Lv7". kWallSpeedUpTop is the top itself, so its uses add or subtract 1.
constexpr int kClassLevelTopLine = 8;
constexpr int kWallSpeedUpTop = 5;
// The institute's cost lines in their order: metal, stone, wood, food, silver.
constexpr int kCostOrder[5] = {5003, 5004, 5002, 5001, 5005};
const engine::Color3B kCostColour(230, 230, 180);
const engine::Color3B kRequirementColour(197, 197, 146);

// May be null, so callers test the model before using it.
CCPlayerSceneData* city() {
    return GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
}

LocalDataManage* config() {
    return LocalDataManage::GetIntance();
}

const char* localized(const char* key) {
    return BuildingScreenLayer::localized(key);
}

std::string topLine(int level) {
    return CheckedFormat(localized("最高级Lv%d"), {level});
}

std::string stepLine(int level) {
    return "Lv" + std::to_string(level - 1) + "→Lv" + std::to_string(level);
}

// Null when the tag has no layer or a layer of another type; callers must then leave the panel
// alone.
InstitueLayer* openInstitute() {
    return dynamic_cast<InstitueLayer*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagInstitueLayer));
}

// The index doubles as the index into the screen's m_pCostLabel: 5004 gives 1. A property without
// a cost line gives -1, which must not be used as an index.
int costLine(int property) {
    for (int i = 0; i < 5; ++i)
        if (kCostOrder[i] == property) return i;
    return -1;
}

} // namespace

BTNSkill::BTNSkill() = default;
// Defaulted here and not in the header because the unique_ptr needs the complete T_PrimaryKey to
// delete it, and the header only declares that class.
BTNSkill::~BTNSkill() = default;

bool BTNSkill::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(58, 80));
    m_btnSkill = CCMenuItemButton::itemFromFrameAndTitle("barr_arc1.png", "barr_arc2.png", "barr_arc2.png", "TAB_1", 10,
                                                         this, engine::menuSelector(&BTNSkill::btnCallBack),
                                                         engine::colors::black(), kFont);
    m_btnSkill->setPosition(engine::Point(29, 48));
    engine::Menu* menu = engine::Menu::create(m_btnSkill, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);

    m_pLevelLabel = CCLabelTTFAutoResize::create("Lv0→Lv1", engine::Size(58, 12), engine::TextAlignment::Center, kFont,
                                                 10, false);
    m_pLevelLabel->setColor(engine::colors::black());
    m_pLevelLabel->setAnchorPoint(engine::Point(0, 0));
    m_pLevelLabel->setPosition(engine::Point(0, 20.8f));
    addChild(m_pLevelLabel, 1);
    m_pNameLabel =
        CCLabelTTFAutoResize::create("", engine::Size(62, 17), engine::TextAlignment::Center, kFont, 9, true);
    m_pNameLabel->setColor(engine::colors::white());
    m_pNameLabel->setAnchorPoint(engine::Point(0, 1));
    m_pNameLabel->setPosition(engine::Point(0, 16));
    addChild(m_pNameLabel, 1);
    return true;
}

// The key must be allocated with new and have no other owner, since the unique_ptr deletes it
// along with any key held before. init must have run, as the labels are written here.
void BTNSkill::setSkillID(T_PrimaryKey* key) {
    if (!key) return;
    m_pSkillKey.reset(key);
    // The two ids are joined without a separator: group 11100 with technic 11006 gives
    // "SK1110011006.jpg".
    const std::string picture = "SK" + std::to_string(key->sortId) + std::to_string(key->effectId) + ".jpg";
    // A second call would otherwise leave the former picture as a child beneath the new one.
    if (m_pSkillSprite) removeChild(m_pSkillSprite, true);
    m_pSkillSprite = engine::Sprite::createWithSpriteFrameName(picture);
    m_pSkillSprite->setPosition(engine::Point(28, 49));
    addChild(m_pSkillSprite, 1);
    writeLevelLine();
    m_pNameLabel->setString(key->sortId == kCityGroup ? config()->GetPropertyName(key->effectId)
                                                      : config()->GetPropertyOther(key->effectId));
    CanIntitue();
}

// Needs a key. The tops are constants here, while atMaxLevel asks the configuration for all but
// 11006, so a changed table maximum has to be matched in both places.
void BTNSkill::writeLevelLine() {
    const int level = m_pSkillKey->level;
    switch (m_pSkillKey->effectId) {
    case kClassLevelTechnic:
        m_pLevelLabel->setString(level == kClassLevelTopLine ? topLine(kClassLevelTopLine - 1) : stepLine(level));
        break;
    case kWallSpeedUpTechnic:
        // For 11006, level 5 still reads "Lv4→Lv5"; at level 6, 5 exceeds 4 and the line becomes
        // "最高级Lv5".
        m_pLevelLabel->setString(level - 1 > kWallSpeedUpTop - 1 ? topLine(kWallSpeedUpTop) : stepLine(level));
        break;
    default:
        m_pLevelLabel->setString(level == kInteriorTopLine ? topLine(kInteriorTopLine - 1) : stepLine(level));
        break;
    }
}

bool BTNSkill::atMaxLevel() const {
    // Without a key the answer is false, so a false result alone doesn't mean that a research is
    // possible.
    if (!m_pSkillKey) return false;
    const int level = m_pSkillKey->level;
    switch (m_pSkillKey->effectId) {
    case kClassLevelTechnic:
        return level - 1 == config()->GetGraduatePropertyMaxLevel(m_pSkillKey.get());
    case kWallSpeedUpTechnic:
        return level == kWallSpeedUpTop + 1;
    default:
        return level - 1 == config()->GetInteriorMaxLevel(m_pSkillKey->effectId);
    }
}

// The mark is created on first need and afterwards only shown or hidden, so hiding one that was
// never made does nothing. Its z-order of 2 puts it above the picture at 1.
void BTNSkill::showLock(bool shown) {
    if (shown && !m_pLockSprite) {
        m_pLockSprite = engine::Sprite::createWithSpriteFrameName("Institue_lock.png");
        m_pLockSprite->setPosition(engine::Point(37, 41));
        addChild(m_pLockSprite, 2);
    }
    if (m_pLockSprite) m_pLockSprite->setVisible(shown);
}

bool BTNSkill::technicEnable(std::vector<int>& unmet, std::vector<int>& shortOf) const {
    CCPlayerSceneData* model = city();
    // Without a key or a city model the answer is false and both lists stay as passed in, so "not
    // researchable" can come with no reason listed.
    return m_pSkillKey && model && model->TechnicEnable(m_pSkillKey.get(), unmet, shortOf);
}

// Needs a key; it is dereferenced unchecked.
int BTNSkill::levelValue(int property, int level) const {
    if (m_pSkillKey->sortId == kCityGroup) {
        BuildKey row;
        row.id = m_pSkillKey->effectId;
        row.level = level;
        return config()->GetSingleProperty(&row, property);
    }
    // Works on a copy, so asking for another level doesn't change the button's own key.
    T_PrimaryKey row = *m_pSkillKey;
    row.level = level;
    return config()->GetGraduateSingleProperty(&row, property);
}

bool BTNSkill::CanIntitue() {
    std::vector<int> unmet, shortOf;
    // The requirement check comes first and already fails without a key. The top is tested
    // separately because the check alone doesn't settle it.
    m_bIsCanIntitue = technicEnable(unmet, shortOf) && !atMaxLevel();
    showLock(!m_bIsCanIntitue);
    return m_bIsCanIntitue;
}

int BTNSkill::getSkillLevel() const {
    CCPlayerSceneData* model = city();
    if (!m_pSkillKey || !model) return 0;
    const TechnicClass technic(m_pSkillKey->sortId, m_pSkillKey->effectId);
    return model->GetTechnicInfoLevel(&technic);
}

void BTNSkill::resetUI() {
    if (!m_pSkillKey) return;
    // The key holds the next level: a city level of 4 makes it 5, and the line reads "Lv4→Lv5".
    // Without a city model the level counts as 0, so the key becomes 1.
    m_pSkillKey->level = getSkillLevel() + 1;
    writeLevelLine();
    CanIntitue();
}

void BTNSkill::selectBTN() {
    m_btnSkill->selected();
    // Disabled while selected, so it takes no further taps until unselectBTN enables it again.
    m_btnSkill->setEnabled(false);
}

void BTNSkill::unselectBTN() {
    m_btnSkill->unselected();
    m_btnSkill->setEnabled(true);
}

void BTNSkill::setCondition() {
    if (!m_pSkillKey) return;
    std::vector<int> unmet, shortOf;
    // This result leaves out the top level, unlike CanIntitue. The block for 11006 below corrects
    // it for that technic, and fillPanel does so for the others after this call.
    const bool ok = technicEnable(unmet, shortOf);
    if (ok != m_bIsCanIntitue) {
        m_bIsCanIntitue = ok;
        showLock(!ok);
    }
    if (ok && m_pSkillKey->effectId == kWallSpeedUpTechnic) {
        // At level 6 the technic already stands at 5, so the lock goes back on even though the
        // check passed.
        const bool top = m_pSkillKey->level - 1 > kWallSpeedUpTop - 1;
        showLock(top);
        m_bIsCanIntitue = !top;
    }
    InstitueLayer* screen = openInstitute();
    // The flag and the lock are up to date by now; only the screen's lines are skipped.
    if (!screen) return;
    // The labels may still be red from the technic selected before, so they start from the normal
    // colour each time.
    for (CCLabelTTFAutoResize* cost : screen->m_pCostLabel)
        cost->setColor(kCostColour);

    std::vector<std::string> items;
    if (m_pSkillKey->sortId == kCityGroup) {
        BuildKey row;
        row.id = m_pSkillKey->effectId;
        row.level = m_pSkillKey->level;
        items = config()->GetLimitProperty(&row, kRequirements);
    } else {
        items = config()->GetGraduateLimitProperty(m_pSkillKey.get());
    }
    // The list alternates property id and level, so four entries make two requirements; an odd
    // last entry is ignored.
    const std::size_t pairs = items.size() / 2;
    for (std::size_t n = 0; n < pairs; ++n) {
        const int id = StringToInteger(items[2 * n]);
        const int level = StringToInteger(items[2 * n + 1]);
        // The screen has three lines. From the third requirement on they all write to the last
        // one, so the last of them stays visible.
        CCLabelTTFAutoResize* line = screen->m_pConditionLabel[std::min<std::size_t>(n, 2)];
        bool missing = false;
        // unmet also runs in steps of two with the id first, and only the id is compared. After a
        // passed check nothing is marked.
        for (std::size_t u = 0; !ok && u < unmet.size(); u += 2)
            missing = missing || unmet[u] == id;
        line->setVisible(true);
        line->setColor(missing ? engine::colors::red() : kRequirementColour);
        line->setString(config()->GetPropertyName(id) + " Lv" + std::to_string(level));
    }
    for (std::size_t n = pairs; n < 3; ++n)
        screen->m_pConditionLabel[n]->setVisible(false);
    if (!ok) {
        for (std::size_t s = 0; s < shortOf.size(); s += 2) {
            // A short resource outside the five cost lines gives -1 and is skipped.
            const int line = costLine(shortOf[s]);
            if (line >= 0) screen->m_pCostLabel[line]->setColor(engine::colors::red());
        }
    }
}

void BTNSkill::btnCallBack(engine::Object* /*sender*/) {
    selectBTN();
    InstitueLayer* screen = openInstitute();
    if (!screen) {
        setCondition();
        return;
    }
    // The test against this keeps a repeated call from enabling the button that was just selected.
    if (screen->m_pSelectedSkill && screen->m_pSelectedSkill != this) screen->m_pSelectedSkill->unselectBTN();
    if (m_pSkillKey) fillPanel(screen);
    screen->m_pSelectedSkill = this;
}

void BTNSkill::fillPanel(InstitueLayer* screen) {
    const int level = m_pSkillKey->level;
    const int technic = m_pSkillKey->effectId;
    int costs[5];
    for (int i = 0; i < 5; ++i)
        costs[i] = levelValue(kCostOrder[i], level);
    int seconds = levelValue(kResearchTime, level);
    // Without a city model the speed counts as 0 and the table's time stays unchanged.
    const double speed = city() ? city()->GetPlayerProperty(kResearchSpeed) : 0;
    // IntegerPart keeps a speed from the tables of -100 or below (an unbounded or negative time) within an int.
    if (speed != 0) seconds = IntegerPart(seconds * (100 / (speed + 100)));

    LocalDataManage* names = config();
    std::string effect = names->GetPropertyDescribe(technic);
    // Outside the city group the description is a format that takes the name of the key's group.
    if (m_pSkillKey->sortId != kCityGroup) effect = CheckedFormat(effect, {names->GetPropertyName(m_pSkillKey->sortId)});
    if (technic == kWallSpeedUpTechnic) {
        auto cut = [this](int at) { return levelValue(kWallSpeedUpCut, at); };
        // At level 1 there is no earlier cut to compare with, so a text without numbers is used.
        // Level 3 shows the cuts of levels 2 and 3; level 6 has no next step and shows only that
        // of level 5.
        if (level == 1)
            effect = names->GetPropertyOther(technic);
        else if (level == kWallSpeedUpTop + 1)
            effect = CheckedFormat(localized("当前减少城防加速银币消耗%d%%"), {cut(level - 1)});
        else if (level > 1)
            effect = CheckedFormat(effect, {cut(level - 1), cut(level)});
    }
    screen->m_pEffectLabel->setString(effect);
    for (int i = 0; i < 5; ++i)
        screen->m_pCostLabel[i]->setString(SeperateIntWithChar(costs[i]));

    // During a running research the picture and time on the panel are left as they are; effect,
    // costs and requirements still change with the selection.
    if (!screen->m_bIsStudying) {
        if (m_pSkillSprite && m_pSkillSprite->displayFrame())
            screen->m_pSkillSprite->setDisplayFrame(m_pSkillSprite->displayFrame());
        screen->m_pTimeTitleLabel->setString(localized("研究耗时"));
        screen->m_pTimeLabel->setString(ConvertSecondToTime(seconds));
    }
    // Must come before the action button is set, because it refreshes m_bIsCanIntitue, and before
    // the top-level test, because it may take the lock off a technic at its top.
    setCondition();
    CCMenuItemButton* action = screen->m_btnAccelerate;
    action->setEnabled(screen->m_bIsStudying || m_bIsCanIntitue);
    if (atMaxLevel()) {
        // A technic at its top is never researchable, whatever its (missing) row's check says.
        m_bIsCanIntitue = false;
        showLock(true);
        action->setEnabled(false);
    }
}
