/*
 * Fills the lord's attribute tab from the cached managers and redraws parts of it as answers
 * arrive. init fetches the lord's data and builds the nodes, and only then are the rows and
 * attributes written, because the writers use the labels without checking them. The four
 * attributes share one bar maximum and one count of free points, so redrawing one attribute can
 * redraw the others. The alliance row may have to wait for an answer, for which the tab registers
 * itself as delegate. Pressing an add-point button only sends a request; the numbers change when a
 * redraw method is called afterwards.
 */
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLordAttr.h"

#include "Engine/Dictionary.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/PeerageStr.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/LordDataNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCScrollAvatar.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupActiveAreaView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Platform/Android/GoogleAchievements.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
constexpr const char* kClickSound = "Sound_Android/click.ogg";
const engine::Color3B kCaption(204, 205, 153);
// The icon id that is drawn as "EP0.jpg" instead of being looked up by GetIconImvByTag. It also
// stands in when there is no own profile.
constexpr int kHeadPhoto = 127;
// First of four consecutive property ids, 5304 to 5307, in the order of kAttributeCaptions. The
// attribute index is added to it, so attribute 2 is property 5306.
constexpr int kAttack = 5304;
// First of four ids, 5316 to 5319, in the same attribute order. They are read as one part of the
// base value and sent to LordDataNetModule when a point is assigned.
constexpr int kAssigned = 5316;
constexpr int kFreePoints = 5308;
constexpr int kLevel = 5301;
constexpr int kExperience = 5303;
constexpr int kTroopCap = 5203;
constexpr int kName = 5314;
constexpr int kPeerage = 5321;
constexpr int kHonour = 5322;
constexpr int kWins = 5352;
constexpr int kLosses = 5353;
constexpr int kResetItemPriority = -158;
constexpr int kAvatarZ = 10;

// The position in this array is the row number. loadLordData, showTroops and showAlliance write
// their rows by literal numbers, so moving a caption means changing those numbers too.
const char* const kCaptionKeys[CCLordAttr::kRows] = {"ID",   "君主",          "联盟",     "等级", "经验",
                                                     "坐标", "兵力/兵力上限", "城堡等级", "爵位", "战绩"};
const char* const kAttributeCaptions[CCLordAttr::kAttributes] = {"攻击:", "防御:", "智力:", "体力:"};
// Each format takes two integers, first the base and then the bonus. A localized replacement has
// to keep both in that order.
const char* const kTips[CCLordAttr::kAttributes] = {"攻击:基础 %d + 装备加成%d", "防御:基础 %d + 装备加成%d",
                                                    "智力:基础 %d + 装备加成%d", "体力:基础 %d + 装备加成%d"};

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

// Gives null when the profile manager is absent or holds no entry for the own player id, so
// callers need a fallback for each field they read.
const PlayerInfo* ownProfile() {
    const CGamePlayerInfoManage* profiles = hub()->GetPlayerInfoDataPointer();
    return profiles ? profiles->GetPlayInfo(hub()->GetPlayID()) : nullptr;
}

std::string campIcon(int camp) {
    switch (camp) {
    case 2:
        return "tanlent_defend.png";
    case 3:
        return "tanlent_intelligence.png";
    case 4:
        return "tanlent_balance.png";
    default:
        return "tanlent_attack.png";
    }
}

// Only some peerages have an achievement. For the rest, such as 1 or 2, the result is null and
// loadLordData unlocks nothing.
const char* peerageAchievement(int peerage) {
    switch (peerage) {
    case 0:
        return "GA_PEERAGE_FREE_RANGE";
    case 3:
        return "GA_PEERAGE_VICEROY";
    case 6:
        return "GA_PEERAGE_SEIGNIOR";
    case 8:
        return "GA_PEERAGE_OVERLORD";
    case 9:
        return "GA_PEERAGE_SUPREME_OVERLORD";
    case 12:
        return "GA_PEERAGE_DREADNOUGHT";
    case 13:
        return "GA_PEERAGE_ERADICATOR";
    default:
        return nullptr;
    }
}

// Accepts an entry of any type, also null: a failed cast or an absent key ends in an empty string,
// so the caller can pass a configuration lookup straight in.
std::string textOf(engine::Object* entry, const char* key) {
    auto* dictionary = dynamic_cast<engine::Dictionary*>(entry);
    const engine::String* value = dictionary ? dictionary->get<engine::String>(key) : nullptr;
    return value ? value->getCString() : std::string();
}

// Shows the named frame in place; a frame that is not loaded leaves the picture as it is.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::shared()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
}

// The anchor is the middle of the left edge, so texts given the same y line up whatever their box
// height, and x is where the box begins.
CCLabelTTFAutoResize* addText(engine::Node* parent, const Point& at, const Size& box, float size) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create("", box, engine::TextAlignment::Left, kFont, size);
    label->setColor(kCaption);
    label->setAnchorPoint(Point(0, 0.5f));
    label->setPosition(at);
    parent->addChild(label, 2);
    return label;
}

// Anchored at the left edge, so that a later setScaleX lengthens the bar to the right while its
// start stays in place.
engine::Sprite* addBar(engine::Node* parent, const char* frame, const Point& at) {
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName(frame);
    bar->setAnchorPoint(Point(0, 0.5f));
    bar->setPosition(at);
    parent->addChild(bar, 2);
    return bar;
}

} // namespace

// The alliance manager can outlive the tab and would be left with a dangling delegate. The
// comparison with this keeps a registration that another object has made in the meantime.
CCLordAttr::~CCLordAttr() {
    if (CAllianceInfoDataManage::HasIntance() && CAllianceInfoDataManage::GetIntance()->getDelegate() == this)
        CAllianceInfoDataManage::GetIntance()->setDelegate(nullptr);
}

// The lord's data has to be fetched first, because initView ends by reading it through m_lord.
bool CCLordAttr::init() {
    if (!UILayer::init()) return false;
    loadData();
    initView();
    return true;
}

// Deregisters as soon as the tab leaves the scene, which can be well before its destruction, so a
// late alliance answer does not reach a tab that is no longer shown.
void CCLordAttr::onExit() {
    if (CAllianceInfoDataManage::HasIntance() && CAllianceInfoDataManage::GetIntance()->getDelegate() == this)
        CAllianceInfoDataManage::GetIntance()->setDelegate(nullptr);
    UILayer::onExit();
}

// The pointer may be null. The readers of m_lord test it and fall back to 0 or an empty text.
void CCLordAttr::loadData() {
    m_lord = hub()->GetLordDataManagePointer();
}

void CCLordAttr::initView() {
    setContentSize(Size(480, 320));

    m_avatarButton = CCMenuItemButton::itemFromFrame("main_head_new.png", "main_head_new.png", nullptr, this,
                                                     engine::menuSelector(&CCLordAttr::avatarBtnCallBack));
    m_avatarButton->setPosition(Point(60, 180));
    m_avatar = engine::Sprite::createWithSpriteFrameName("EP0.jpg");
    m_avatar->setPosition(Point(60, 180));
    addChild(m_avatar, 2);
    m_campIcon = engine::Sprite::createWithSpriteFrameName("tanlent_attack.png");
    m_campIcon->setPosition(Point(90, 150));
    addChild(m_campIcon, 3);
    // The square surrounds the camp icon: 77.5 + 12.5 = 90 and 137.5 + 12.5 = 150, the icon's
    // position. Moving the icon means moving this area too.
    m_campTip = PopupActiveAreaView::areaWithFrame(Point(77.5f, 137.5f), Size(25, 25));
    addChild(m_campTip, 4);

    // Rows 0 to 2 stand to the right of the avatar at y 205, 180 and 155. Rows 3 to 9 start at the
    // left edge below it, from y 125 in steps of 17 down to 125 - 17 * 6 = 23.
    for (int row = 0; row < kRows; ++row) {
        const bool beside = row < 3;
        const float x = beside ? 105 : 15;
        const float y = beside ? 205 - 25.0f * static_cast<float>(row) : 125 - 17.0f * static_cast<float>(row - 3);
        m_captions[row] = addText(this, Point(x, y), beside ? Size(70, 20) : Size(90, 20), 12);
        m_captions[row]->setString(localized(kCaptionKeys[row]));
        m_values[row] = addText(this, Point(x + (beside ? 70 : 90), y), beside ? Size(90, 20) : Size(130, 20), 10);
    }

    m_leftPoints = addText(this, Point(280, 210), Size(120, 20), 12);
    CCMenuItemButton* reset = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("洗点"), 12, this,
        engine::menuSelector(&CCLordAttr::changePointBtnCallBack), kCaption, kFont);
    reset->setPosition(Point(430, 210));

    // The null ends the argument list. With the menu at the origin, its buttons are placed in the
    // tab's own coordinates, like the labels next to them.
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_avatarButton, reset, nullptr);
    menu->setPosition(Point(0, 0));
    // The attributes stand at y 185, 143, 101 and 59, each with its description 18 below its bar.
    for (int k = 0; k < kAttributes; ++k) {
        const float y = 185 - 42.0f * static_cast<float>(k);
        CCLabelTTFAutoResize* caption = addText(this, Point(262, y), Size(40, 20), 12);
        caption->setString(localized(kAttributeCaptions[k]));
        engine::Sprite* back = addBar(this, "Image_General/stretchImage/g_slider_back_s.png", Point(300, y));
        // Stretches the background to 137 units whatever the frame's own width is. The lower limit
        // of 1 avoids a division by zero for a frame without width.
        back->setScaleX(137.0f / std::max(1.0f, back->getContentSize().width));
        // The total bar is added before the base bar at the same place and z order, so the base
        // covers its beginning and the part sticking out on the right is the bonus.
        m_totalBars[k] = addBar(this, "dwe_idle.png", Point(300, y));
        m_baseBars[k] = addBar(this, "exp_slider_cont.png", Point(300, y));
        m_valueLabels[k] = addText(this, Point(440, y), Size(40, 20), 10);
        m_addButtons[k] = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                                          engine::menuSelector(&CCLordAttr::addPointBtnCallBack));
        m_addButtons[k]->setScale(0.6f);
        // addPointBtnCallBack reads the attribute index back from this tag.
        m_addButtons[k]->setTag(k);
        m_addButtons[k]->setPosition(Point(470, y));
        menu->addChild(m_addButtons[k]);
        // Created without a box, so its content size follows the text. loadLardAttr measures that
        // width to decide whether this label or the boxed one at the same place shows the
        // description.
        m_describe[k] = CCLabelTTFAutoResize::create("", kFont, 10);
        m_describe[k]->setAnchorPoint(Point(0, 0.5f));
        m_describe[k]->setPosition(Point(262, y - 18));
        addChild(m_describe[k], 2);
        m_overflow[k] = CCLabelTTFAutoResize::create("", Size(200, 12), engine::TextAlignment::Left, kFont, 10, true);
        m_overflow[k]->setAnchorPoint(Point(0, 0.5f));
        m_overflow[k]->setPosition(Point(262, y - 18));
        addChild(m_overflow[k], 2);
        m_tipAreas[k] = PopupActiveAreaView::areaWithFrame(Point(262, y - 9), Size(130, 18));
        addChild(m_tipAreas[k], 4);
    }
    addChild(menu, 3);

    // Both calls write into the labels, bars and tip areas created above, so they have to stay at
    // the end.
    loadLordData();
    ReloadProperty();
}

void CCLordAttr::showRow(int row, const std::string& value) {
    m_values[row]->setString(value);
}

void CCLordAttr::loadLordData() {
    LocalDataManage* config = LocalDataManage::GetIntance();
    const PlayerInfo* own = ownProfile();
    // Without a profile the id is kHeadPhoto, which leads to the default picture in the next step.
    const int icon = own ? own->headIcon : kHeadPhoto;
    showFrame(m_avatar, icon == kHeadPhoto ? std::string("EP0.jpg") : GetIconImvByTag(icon));
    const int camp = own ? own->camp : 0;
    showFrame(m_campIcon, campIcon(camp));
    m_campTip->setMessage(textOf(config->GetCountryDescribe(camp), "Name"), this);

    const int level = m_lord ? IntegerPart(m_lord->GetPlayerProperty(kLevel)) : 0;
    showRow(0, std::to_string(hub()->GetPlayID()));
    showRow(1, m_lord ? m_lord->GetPlayerStringProperty(kName) : std::string());
    // Writes row 2 at once if the alliance data is there, otherwise after the answer has come. The
    // other rows do not wait for it.
    GetAInfo();
    showRow(3, std::to_string(level));
    // Picks the configuration record for the lord's current level. At level 12 the key is id 5300,
    // sub key 0, level 12, and its property 5315 is shown behind the slash after the experience.
    BuildKey key;
    key.id = 5300;
    key.subKey = 0;
    key.level = level;
    showRow(4, std::to_string(m_lord ? IntegerPart(m_lord->GetPlayerProperty(kExperience)) : 0) + "/" +
                   std::to_string(config->GetSingleProperty(&key, 5315)));
    showRow(5, own ? std::to_string(own->cellX) + "," + std::to_string(own->cellY) : std::string());
    showTroops();
    const CCPlayerSceneData* city = hub()->GetPlayerSceneDataPointer();
    showRow(7, CheckedFormat("%d(%d)", {city ? IntegerPart(city->GetPlayerProperty(5010)) : 0,
                                        city ? IntegerPart(city->GetPlayerProperty(5011)) : 0}));
    const int peerage = m_lord ? IntegerPart(m_lord->GetPlayerProperty(kPeerage)) : 0;
    PeerageStr record;
    // A peerage without a configuration record shows 0 as the second number in the brackets.
    const int threshold = config->GetPeerageDataWithIndex(peerage, record) ? record.val : 0;
    showRow(8, CheckedFormat("%s(%d/%d)", {config->GetPeerageName(peerage),
                                           m_lord ? IntegerPart(m_lord->GetPlayerProperty(kHonour)) : 0, threshold}));
    const CCMilitaryAffairsManager* army = hub()->GetMilitaryDataPointer();
    showRow(9, CheckedFormat(localized("%d胜 %d负"), {army ? IntegerPart(army->GetPlayerProperty(kWins)) : 0,
                                                      army ? IntegerPart(army->GetPlayerProperty(kLosses)) : 0}));
    if (const char* achievement = peerageAchievement(peerage))
        GoogleAchievements::GetSharedInstance()->UnlockGoolgeAchievements(config->GetAchievementRankID(achievement));
}

// Kept apart from loadLordData because loadLardAttr calls it as well, so the troop row follows the
// lord's current cap whenever an attribute is redrawn.
void CCLordAttr::showTroops() {
    const CCMilitaryAffairsManager* army = hub()->GetMilitaryDataPointer();
    showRow(6, std::to_string(army ? army->GetArmsCountByType(ArmsType_Home) : 0) + "/" +
                   std::to_string(m_lord ? IntegerPart(m_lord->GetPlayerProperty(kTroopCap)) : 0));
}

void CCLordAttr::showAlliance(const std::string& name) {
    showRow(2, name);
}

// A result of 1 means that the data is not there yet: the tab registers for the answer, starts the
// indicator and leaves the row as it was. Any other result means that info can be shown now.
void CCLordAttr::GetAInfo() {
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    AllianceInfo info;
    if (alliances->GetAInfo(info) == 1) {
        alliances->setDelegate(this);
        m_waitingForAlliance = true;
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        return;
    }
    // "No alliance" needs both a zero id and an empty name. An id with an empty name leaves the
    // row blank, and a name without an id is shown as it is.
    showAlliance(info.mAID == 0 && info.mName.empty() ? std::string(localized("无")) : info.mName);
}

// The registration is dropped and the indicator stopped before asking again, since GetAInfo may
// set up both anew if the data is still not available. In the other order the new wait would be
// cancelled at once.
void CCLordAttr::STC_GetAInfo(std::map<std::string, int>&) {
    CAllianceInfoDataManage* alliances = CAllianceInfoDataManage::GetIntance();
    if (alliances->getDelegate() == this) alliances->setDelegate(nullptr);
    m_waitingForAlliance = false;
    CustomIndicator::sharedInstance()->StopRunning();
    GetAInfo();
}

// Only an answer of type 1 ends the wait. For other types, or data without the type key, the tab
// stays registered. Using find avoids adding the key to the caller's map.
void CCLordAttr::aDataRetrieved(std::map<std::string, int>& data) {
    auto found = data.find(AllianceDataTypeKey);
    if (found != data.end() && found->second == 1) STC_GetAInfo(data);
}

// Turns an attribute total into the effects named in its configured text. The count, order and
// kind of the arguments have to fit that text. With a total of 200, attack gives 1000, defence 6,
// intelligence 10, 80 and 10, and stamina 40. Attack and defence add the army's power as a second
// argument, 0 without an army.
std::string CCLordAttr::describe(int k, int total) const {
    const std::string format = LocalDataManage::GetIntance()->GetPropertyDescribe(kAttack + k);
    const CCMilitaryAffairsManager* army = hub()->GetMilitaryDataPointer();
    const double t = total;
    switch (k) {
    case 0:
        return CheckedFormat(format, {IntegerPart(t * 5), army ? army->GetPeoplePower(PowerType_Attack) : 0});
    case 1:
        return CheckedFormat(format, {t * 0.03, army ? army->GetPeoplePower(PowerType_Defence) : 0});
    case 2:
        return CheckedFormat(format, {t * 0.05, t * 0.4, t * 0.05});
    default:
        return CheckedFormat(format, {t * 0.2});
    }
}

// Redraws one attribute completely, together with the troop row and the free points, which can
// change along with it. An index outside 0 to 3 is ignored.
void CCLordAttr::loadLardAttr(int row) {
    if (!valid(row)) return;
    showTroops();
    const int free = m_lord ? IntegerPart(m_lord->GetPlayerProperty(kFreePoints)) : 0;
    const int total = m_lord ? IntegerPart(m_lord->GetPlayerProperty(kAttack + row)) : 0;
    m_totals[row] = total;
    m_valueLabels[row]->setString(std::to_string(total));
    // The base is the assigned points plus the lord's own base value, and what the total has
    // beyond it is shown as equipment bonus: a total of 130 with a base of 100 gives 30.
    const int base =
        m_lord ? IntegerPart(m_lord->GetPlayerProperty(kAssigned + row) + m_lord->GetBaseValue(kAttack + row)) : 0;
    m_bases[row] = base;
    // The difference of two clamped values may leave the int range.
    const int bonus = WholeNumberIn<int>(static_cast<double>(total) - static_cast<double>(base));
    m_tipAreas[row]->setMessage(CheckedFormat(localized(kTips[row]), {base, bonus}), this);

    m_describe[row]->setString(describe(row, total));
    // Emptied first, so that a description that has become short does not leave its longer
    // predecessor in the boxed label. Only a text wider than 180 moves there; one of exactly 180
    // stays.
    m_overflow[row]->setString("");
    if (m_describe[row]->getContentSize().width > kWideDescription) {
        m_overflow[row]->setString(m_describe[row]->getString());
        m_describe[row]->setString(" ");
    }
    setLeftpoint(free);
    // Has to come after the texts, since calculateScaleWithPoint may redraw all four attributes,
    // this one included, before it returns. The factors are the scales at the maximum: with a
    // maximum of 1000, a total of 500 gives 3.85 * 0.5 = 1.925 and a base of 400 gives 17 * 0.4 =
    // 6.8.
    m_totalBars[row]->setScaleX(3.85f * calculateScaleWithPoint(total));
    m_baseBars[row]->setScaleX(17.0f * calculateScaleWithPoint(base));
}

void CCLordAttr::ReloadProperty() {
    for (int k = 0; k < kAttributes; ++k)
        loadLardAttr(k);
}

// Takes the id of the attribute itself, 5304 to 5307, so 5306 redraws row 2. Other ids change
// nothing.
void CCLordAttr::AssignPropertySuc(int propertyId) {
    if (propertyId >= kAttack && propertyId < kAttack + kAttributes) loadLardAttr(propertyId - kAttack);
}

void CCLordAttr::setLeftpoint(int points) {
    m_freePoints = points;
    updateLeftPointDisplay();
}

// The add buttons are shown and hidden together, as all four draw on the same free points.
void CCLordAttr::updateLeftPointDisplay() {
    for (CCMenuItemButton* button : m_addButtons)
        button->setVisible(m_freePoints > 0);
    m_leftPoints->setString(CheckedFormat(localized("剩余点数:%d"), {m_freePoints}));
}

// Returns the share of the common maximum that the value fills. A value of 1500 against 1000
// raises the maximum to 1800, redraws the attributes against it and returns 1500 / 1800, about
// 0.83. The maximum is raised before ReloadProperty, otherwise the nested calls would come here
// again without end. It does not shrink when values fall.
float CCLordAttr::calculateScaleWithPoint(int value) {
    if (m_barMaximum < value) {
        // Multiplied as a double, because 1.2 times a large int can exceed the int range.
        m_barMaximum = WholeNumberIn<int>(static_cast<double>(value) * 1.2);
        ++m_maximumRedraws;
        ReloadProperty();
    }
    // The test protects the division, should the maximum ever be zero or less.
    return m_barMaximum > 0 ? static_cast<float>(value) / static_cast<float>(m_barMaximum) : 0;
}

// Only remembers the picture and its id. The avatar on the tab stays unchanged until setHeadImvSuc
// is called with the accepted id.
void CCLordAttr::receive_m_imgTmp_Tag(const std::string& name, int id) {
    m_imgTmp = name;
    m_imgTmpId = id;
    m_iconTag = id;
}

void CCLordAttr::setHeadImvSuc(int id) {
    m_iconTag = id;
    // The picture last touched in the picker, unless the accepted avatar is another one touched before it.
    if (!m_imgTmp.empty()) showFrame(m_avatar, id == m_imgTmpId ? m_imgTmp : GetIconImvByTag(id));
    GeneralLayerManager* screens = GeneralLayerManager::getInstance();
    // The main view may be absent, and the cast then gives null. The tab's own avatar is updated
    // either way.
    if (auto* main = dynamic_cast<ccGameMainView*>(screens->GetUILayerByTag(kTagccGameMainView)))
        if (ccGameMainUpView* up = main->getUpView()) up->SetHeadImg();
}

void CCLordAttr::avatarBtnCallBack(engine::Object*) {
    playWAV(kClickSound);
    CCScrollAvatar* picker = CCScrollAvatar::create();
    if (!picker) return;
    GeneralLayerManager::getInstance()->AddLayerAbove(this, picker, kAvatarZ, engine::Node::kInvalidTag);
    picker->setLordAttr(this);
}

// Sends a request for one point and leaves m_freePoints alone; the count changes when loadLardAttr
// reads it again. A sender that is not a node gets tag -1, which valid rejects.
void CCLordAttr::addPointBtnCallBack(engine::Object* sender) {
    playWAV(kClickSound);
    auto* button = dynamic_cast<engine::Node*>(sender);
    const int tag = button ? button->getTag() : -1;
    if (m_freePoints < 1 || !valid(tag)) return;
    // The id sent is that of the assigned points, not of the total: the button with tag 1 sends
    // 5317.
    LordDataNetModule::GetsharedInstance()->CTS_AssignProCount(kAssigned + tag, 1);
}

// Changes no points itself. The attributes are redrawn when STC_ClearPropertyBack is called.
void CCLordAttr::changePointBtnCallBack(engine::Object*) {
    playWAV(kClickSound);
    UseItemLayer::offerItems(this, {23101, 23102, 23103, 23104, 23105}, true, kResetItemPriority);
}
