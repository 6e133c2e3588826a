/*
 * Lays out a modal duel result popup with placeholder texts, which setPKResult then replaces from
 * the battle result held by the duel data manager. It tallies the battle records into a table by
 * side and event, and writes this into two columns of labels, the player's own on the left and the
 * opponent's on the right. The outcome decides the title, the reward caption and whether
 * experience is shown. The popup must be initialised before it is filled, since filling writes to
 * labels that initView creates.
 */
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PKResultLayer.h"

#include <string>

#include "Engine/Director.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Military/CPlayerKillDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GameMainLayer/PlayerKillLayer/PlayerKillCommon.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"

using player_kill::kClickSound;
using player_kill::kFont;
using player_kill::kLight;
using player_kill::localized;
using player_kill::TopLeftAt;

namespace {

const char kBox[] = "Image_General/stretchImage/shurukuang2.png";
const char kValueFont[] = "Font/times_new_roman.fnt";
constexpr int kTouchPriority = -128;
constexpr int kMenuTag = 1000;
// Only this value counts as a defeat; any other result is presented as a victory.
constexpr int kLost = 1;
// Compared with the attack type of each record. Hit has no row of its own and is not tallied.
enum EventType : int { Hit = 0, Dodge = 1, Critical = 2, Miss = 3, RandomEvent = 4 };
// The order is tied to the table in setPKResult: row 0 is the name, and rows 1 to 4 show count
// columns 0 to 3. Moving a caption means moving its column too.
const char* const kCaptions[PKResultLayer::kRows] = {"名称:", "未命中:", "暴击:", "闪避:", "随机事件:"};

CCLabelTTFAutoResize* label(const std::string& text, const engine::Size& box, engine::TextAlignment align, float size) {
    CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(text, box, align, kFont, size);
    made->setColor(kLight);
    return made;
}

engine::Scale9Sprite* box(float width, float height, float x, float y) {
    engine::Scale9Sprite* made = engine::Scale9Sprite::create(kBox);
    made->setContentSize(engine::Size(width, height));
    made->setPosition(x, y);
    return made;
}

} // namespace

PKResultLayer::~PKResultLayer() = default;

bool PKResultLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void PKResultLayer::initView() {
    city_build::CentreInWindow(this);
    // Touches have to be enabled for registerWithTouchDispatcher to be called; otherwise the popup
    // would not hold back touches meant for the screens below.
    setTouchEnabled(true);

    player_kill::AddPopupBackground(this);

    engine::Layer* content = engine::Layer::create();
    content->setContentSize(engine::Size(340, 220));
    // A layer ignores its anchor point when placed unless told otherwise, and TopLeftAt depends on
    // the anchor.
    content->ignoreAnchorPointForPosition(false);
    TopLeftAt(content, 70, 270);
    addChild(content);

    m_title = label(localized("战斗结果"), engine::Size(100, 20), engine::TextAlignment::Center, 14);
    TopLeftAt(m_title, 119, 210);
    content->addChild(m_title, 1);
    // With these points as centres, the two upper boxes cover x from 20 to 170 and from 170 to
    // 320, and the lower one runs the full 20 to 320 beneath them.
    content->addChild(box(150, 110, 95, 127), 1);
    content->addChild(box(150, 110, 245, 127), 2);
    content->addChild(box(300, 55, 170, 45), 2);

    m_rewardCaption = label(localized("获得奖励:"), engine::Size(200, 20), engine::TextAlignment::Left, 12);
    TopLeftAt(m_rewardCaption, 31, 66);
    content->addChild(m_rewardCaption, 2);
    // "value" is a placeholder. setPKResult replaces it here in either outcome, but for experience
    // only after a victory, as that label is hidden after a defeat.
    m_honourValue = engine::LabelBMFont::create("value", kValueFont);
    TopLeftAt(m_honourValue, 62, 45);
    content->addChild(m_honourValue, 2);
    m_expValue = engine::LabelBMFont::create("value", kValueFont);
    TopLeftAt(m_expValue, 122, 45);
    content->addChild(m_expValue, 2);
    m_honourIcon = engine::Sprite::createWithSpriteFrameName("honor.png");
    TopLeftAt(m_honourIcon, 31, 48);
    content->addChild(m_honourIcon, 2);
    m_expIcon = engine::Sprite::createWithSpriteFrameName("exp_img.png");
    m_expIcon->setScale(0.6f);
    TopLeftAt(m_expIcon, 91, 52);
    content->addChild(m_expIcon, 2);

    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame(
        "close.png", "close2.png", nullptr, this, engine::menuSelector(&PKResultLayer::closeButtonCallBack));
    TopLeftAt(close, 377, 270);
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, nullptr);
    menu->setPosition(0, 0);
    addChild(menu, 4, kMenuTag);

    // The index runs down the left column first, then down the right. Index 7 is column 1, row 2,
    // so it lies at x = 100 + 149 = 249 and y = 208 - 40 = 168. The labels belong to this layer,
    // not to content, and are drawn over its boxes because they are added later.
    for (int i = 0; i < kStatLabels; ++i) {
        m_stats[i] = label("-", engine::Size(130, 15), engine::TextAlignment::Left, 12);
        m_stats[i]->setAnchorPoint(engine::Point(0, 0));
        m_stats[i]->setPosition(100.0f + 149.0f * static_cast<float>(i / kRows),
                                208.0f - 20.0f * static_cast<float>(i % kRows));
        addChild(m_stats[i]);
    }
}

CCLabelTTFAutoResize* PKResultLayer::getStatLabel(int index) const {
    return index >= 0 && index < kStatLabels ? m_stats[index] : nullptr;
}

void PKResultLayer::setPKResult() {
    const CPlayerKillDataManage* duels = GeneralDataManage::GetIntance()->GetPlayerKillDataManagePointer();
    const PKBattleResult* result = duels ? duels->getBattleResult() : nullptr;
    // Without duel data or a result the popup keeps its placeholders, a "-" in each statistics
    // label.
    if (!result) return;

    // Per side: misses, critical hits, dodges, random events. A dodge is counted for the side that was attacked.
    int counts[2][4] = {};
    for (int i = 0; i < result->GetBattleRecordCount(); ++i) {
        const PKBattleRecord* record = result->GetBattleRecord(i);
        // Side 0 is the player and side 1 the opponent, in the same order as the names below.
        const int actor = record->mObject == 0 ? 0 : 1;
        switch (record->mAttackType) {
        case Miss:
            ++counts[actor][0];
            break;
        case Critical:
            ++counts[actor][1];
            break;
        case Dodge:
            // The index is reversed here, unlike in the other cases. A Dodge record with mObject 1
            // is an attack by the opponent, so it raises counts[0][2], the player's own dodges.
            ++counts[record->mObject == 1 ? 0 : 1][2];
            break;
        case RandomEvent:
            ++counts[actor][3];
            break;
        default:
            break;
        }
    }
    const std::string names[2] = {CPlayerKillDataManage::getPlayerName(GeneralDataManage::GetIntance()->GetPlayID()),
                                  CPlayerKillDataManage::getPlayerName(result->GetTargetPlayer())};
    // Index 8 gives side 1 and row 3, so it shows counts[1][2], the opponent's dodges. The row is
    // lowered by one because row 0 holds the name and has no count.
    for (int i = 0; i < kStatLabels; ++i) {
        const int side = i / kRows;
        const int row = i % kRows;
        const std::string value = row == 0 ? names[side] : CheckedFormat("%d", {counts[side][row - 1]});
        m_stats[i]->setString(CheckedFormat("%s %s", {localized(kCaptions[row]), value}));
    }

    // The localized text serves as the format for both rewards, so a translation must keep its
    // single %d. With 30 honours it gives "+30".
    const std::string plus = localized("+%d");
    m_honourValue->setString(CheckedFormat(plus, {result->GetHonors()}));
    const bool lost = result->GetBattleResult() == kLost;
    // Visibility is set in both outcomes, not only on defeat, so filling the popup again after a
    // defeat brings the experience back.
    m_expValue->setVisible(!lost);
    m_expIcon->setVisible(!lost);
    if (lost) {
        m_rewardCaption->setString(localized("很遗憾,挑战失败!获得奖励:"));
        m_title->setString(localized("挑战失败"));
    } else {
        m_expValue->setString(CheckedFormat(plus, {result->GetExps()}));
        m_rewardCaption->setString(localized("挑战成功!获得奖励:"));
        m_title->setString(localized("挑战成功"));
    }
}

// Closes at once, with no exit animation to wait for.
void PKResultLayer::closeButtonCallBack(engine::Object* /*sender*/) {
    playWAV(kClickSound);
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}

bool PKResultLayer::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}

// Together with ccTouchBegan, which accepts each touch, the swallowing registration keeps touches
// from handlers that come after this priority.
void PKResultLayer::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
