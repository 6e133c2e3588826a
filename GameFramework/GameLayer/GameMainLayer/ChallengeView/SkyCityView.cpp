/*
 * Builds the entrance screen of the sky city and starts a climb from it. init makes the nodes in
 * initView and then writes the current numbers into their labels in initData, so that order is
 * fixed. After that the buttons drive the screen: the door settles how the entry is paid, clears
 * the old result, closes this screen and opens the climb screen, while the stage buttons move a
 * highlight that depends on m_record. Closing, the plus button's action and the touch priority
 * come from the base class.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityView.h"

#include <algorithm>
#include <string>

#include "Engine/Director.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeEntry.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/SkyCityActionView.h"
#include "GameFramework/GameLayer/GeneralLayer/CBackImageLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {

// One property record supplies three texts: its name is the title, its description fills the box
// over the picture, and its third text is the rules.
constexpr int kSkyCityProperty = 1022;
const char* const kFont = "Times New Roman";
const char* const kClick = "Sound_Android/click.ogg";
const engine::Color3B kTextColour(204, 205, 153);

std::string localized(const char* key) { return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, ""); }

ChallengeDataModule* skyCity() { return ChallengeDataModule::GetPetsharedInstance(); }

// Gives every text the screen's font and colour; a caption that needs another colour, such as the
// yellow one under the door, sets it again afterwards.
CCLabelTTFAutoResize* label(const std::string& text, const engine::Size& box, float size,
                            engine::TextAlignment align = engine::TextAlignment::Left) {
    CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(text, box, align, kFont, size);
    made->setColor(kTextColour);
    return made;
}

void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key).c_str(), AlertTypeConfirm);
}

// Both the normal and the pressed picture are replaced, otherwise holding the button down would
// show the look of the other state.
void chooseLook(CCMenuItemButton* button, bool chosen) {
    const char* picture = chosen ? "login_rmp2.png" : "login_rmp.png";
    button->setNormalSpriteImage(picture);
    button->setSelectedSpriteImage(picture);
    button->setScale(chosen ? 1.25f : 0.85f);
}

} // namespace

bool SkyCityView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    initData();
    return true;
}

void SkyCityView::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // With the anchor honoured, the position is the screen's centre. In a 960 × 640 window it is
    // placed at (480, 320), so its left edge is at x 240 and its lower edge at y 160.
    ignoreAnchorPointForPosition(false);
    const engine::Size window = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setTouchEnabled(true);
    LocalDataManage* config = LocalDataManage::GetIntance();
    addChild(CBackImageLayer::create(), 0);
    m_title = label(config->GetPropertyName(kSkyCityProperty), engine::Size(80, 20), 14, engine::TextAlignment::Center);
    m_title->setPosition(engine::Point(240, 266));
    addChild(m_title, 1);
    // The boxes are decoration: one that cannot be made is left out, and no later step refers to
    // it.
    if (DecoratedBox* frame = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/framenotice.png", 450, 230)) {
        frame->setPosition(engine::Point(15, 15));
        addChild(frame, 0);
    }

    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("SkyViewBg.jpg");
    picture->setPosition(engine::Point(130, 130));
    addChild(picture, 1);
    if (DecoratedBox* box = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/g_notice.png", 222, 60)) {
        box->setPosition(engine::Point(20, 180));
        addChild(box, 1);
    }
    m_describe = label(config->GetPropertyDescribe(kSkyCityProperty), engine::Size(212, 60), 11);
    m_describe->setPosition(engine::Point(131, 210));
    addChild(m_describe, 2);

    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    m_door = CCMenuItemButton::itemFromFrame("SkyDoor1.png", "SkyDoor2.png", nullptr, this,
                                             engine::menuSelector(&SkyCityView::enterChallengeButtonCallBack));
    m_door->setPosition(engine::Point(130, 110));
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&SkyCityView::removeView));
    close->setPosition(engine::Point(466, 264));
    m_plus = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                             engine::menuSelector(&SkyCityView::useToolsButtonCallBack));
    m_plus->setScale(0.7f);
    m_plus->setPosition(engine::Point(440, 92));
    for (CCMenuItemButton* button : {m_door, close, m_plus}) menu->addChild(button);
    // Menus go in at 5, above the boxes and the picture at 1 and the text at 2, so that no
    // background covers a button.
    addChild(menu, 5);
    CCLabelTTFAutoResize* enter = label(localized("进入"), engine::Size(60, 15), 10, engine::TextAlignment::Center);
    enter->setColor(engine::Color3B(255, 255, 0));
    enter->setPosition(engine::Point(130, 60));
    addChild(enter, 2);

    if (DecoratedBox* rulesBox = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", 214, 224)) {
        rulesBox->setPosition(engine::Point(248, 18));
        addChild(rulesBox, 1);
    }
    CCLabelTTFAutoResize* header = label(localized("规则介绍"), engine::Size(184, 15), 10, engine::TextAlignment::Center);
    header->setColor(engine::Color3B(197, 197, 146));
    header->setPosition(engine::Point(355, 230));
    addChild(header, 2);
    m_rules = label(config->GetPropertyOther(kSkyCityProperty), engine::Size(194, 0), 10);
    m_rules->setAnchorPoint(engine::Point(0, 1));
    engine::ScrollView* rules = ScrolledChallengeText(m_rules, engine::Size(204, 95));
    // The rules text has to listen at the screen's own priority; at a later one the swallowing
    // delegate would take the touches and the text could not be scrolled.
    rules->setTouchPriority(kTouchPriority);
    rules->setPosition(engine::Point(253, 128));
    addChild(rules, 2);

    if (DecoratedBox* counts = DecoratedBox::newDecoratedBoxWithFile("Image_General/stretchImage/shurukuang2.png", 209, 100)) {
        counts->setPosition(engine::Point(250, 20));
        addChild(counts, 1);
    }
    const engine::Size row(173, 15);
    // The first three labels hold only their caption for now; initData replaces the whole text,
    // caption included. The fourth never changes, so it needs no member.
    m_freeLabel = label(localized("今日免费闯关次数:"), row, 10);
    m_itemLabel = label(localized("今日使用道具闯关次数:"), row, 10);
    m_recordLabel = label(localized("最高记录:"), row, 10);
    CCLabelTTFAutoResize* choose = label(localized("选择你要挑战的关卡:"), row, 10);
    CCLabelTTFAutoResize* rows[4] = {m_freeLabel, m_itemLabel, m_recordLabel, choose};
    for (int k = 0; k < 4; ++k) {
        // The rows step down by 18, to y 110, 92, 74 and 56, which leaves the stage buttons at 35
        // their own line below.
        rows[k]->setPosition(engine::Point(345, 110 - 18 * static_cast<float>(k)));
        addChild(rows[k], 2);
    }

    CCMenuManage* stages = CCMenuManage::create();
    stages->setPosition(engine::Point(0, 0));
    const std::string stageFormat = localized("第%d关");
    // Button r stands for stage 20 * r + 1, so tags 0, 1 and 2 are stages 1, 21 and 41 at x 270,
    // 335 and 400. chooseChallengeFloor passes the same step of 20, so the two have to change
    // together.
    for (int r = 0; r < kStageButtons; ++r) {
        const float x = 270 + 65 * static_cast<float>(r);
        m_stage[r] = CCMenuItemButton::itemFromFrame("login_rmp.png", "login_rmp.png", nullptr, this,
                                                     engine::menuSelector(&SkyCityView::chooseChallengeFloor));
        m_stage[r]->setTag(r);
        m_stage[r]->setPosition(engine::Point(x, 35));
        // The first button starts highlighted to agree with m_chosen, which starts at 0.
        chooseLook(m_stage[r], r == 0);
        stages->addChild(m_stage[r]);
        CCLabelTTFAutoResize* name = label(CheckedFormat(stageFormat, {20 * r + 1}), engine::Size(45, 15), 11);
        name->setPosition(engine::Point(x + 32, 35));
        addChild(name, 2);
    }
    addChild(stages, 5);
}

// Reads the module once and only writes text, so it can run again to refresh the numbers, provided
// initView has made the labels. Counters that change in between do not show by themselves.
void SkyCityView::initData() {
    ChallengeDataModule* sky = skyCity();
    // A player without a record counts as having reached floor 1, so the label shows 1 instead of
    // 0 and the stage choice works with at least 1.
    m_record = std::max<int>(1, sky->GetCurMaxFloor());
    m_recordLabel->setString(CheckedFormat("%s%d", {localized("最高记录:"), m_record}));
    // The casts hand %d a plain int, whatever integer type the counters have.
    m_freeLabel->setString(CheckedFormat("%s%d/%d", {localized("今日免费闯关次数:"),
                                                     static_cast<int>(sky->GetFreeChallCount()),
                                                     static_cast<int>(sky->GetMaxFreeChallCount())}));
    m_itemLabel->setString(CheckedFormat("%s%d/%d", {localized("今日使用道具闯关次数:"),
                                                     static_cast<int>(sky->GetPropChallCount()),
                                                     static_cast<int>(sky->GetMaxPropChallCount())}));
}

// The two refusals show a message and leave the screen open with nothing changed. Any other kind
// goes ahead, and the same value is handed to the climb screen, so the payment is decided once and
// not worked out again there.
void SkyCityView::enterChallengeButtonCallBack(engine::Object*) {
    playWAV(kClick);
    const ChallengeEntryKind entry = DecideChallengeEntry(*skyCity(), kEntryItem);
    if (entry == ChallengeEntryKind::DailyLimit) return alert("您今天闯关的次数已经达到上限!");
    if (entry == ChallengeEntryKind::NoItem) return alert("您没有足够的道具!");
    // Results are kept in the shared module, so those of the last climb are cleared before the new
    // screen can read them.
    skyCity()->ClearResultData();
    const int z = ClimbZOrder(this); // taken first: closing frees the entrance
    // After this call the object may no longer exist, which is why the last line is given only
    // locals and constants and no member data.
    closeButtonCallBack(nullptr);
    ShowFreshClimb<SkyCityActionView>(z, kTagSkyCityActionView, entry, kEntryItem);
}

// A null sender, an object that is not a button and a tag outside 0 to 2 are ignored, so m_stage
// is not indexed with them.
void SkyCityView::chooseChallengeFloor(engine::Object* sender) {
    auto* button = dynamic_cast<CCMenuItemButton*>(sender);
    if (!button) return;
    int r = button->getTag();
    if (r < 0 || r >= kStageButtons) return;
    // The answer replaces r, so the highlight and m_chosen follow what ReachableChoice returns and
    // not the tag that was pressed. With a record of 25, stage 21 lies within it and stage 41
    // above it, the case the refusal text is for.
    r = ReachableChoice(r, m_record, 20, localized("不能选择高于玩家闯关最高记录!"), button->getPosition().y, m_refusal,
                        this);
    // Every button is set anew, so the earlier highlight goes out without having to know which one
    // it was.
    for (int k = 0; k < kStageButtons; ++k) chooseLook(m_stage[k], k == r);
    m_chosen = r;
}

