/*
 * Builds the tower entrance from a snapshot of the tower's counters and turns button presses into
 * a start floor or a climb. The counters copied into members serve the labels; the enter and floor
 * handlers ask the tower instance again, so their decisions rest on its present values and not on
 * the shown text. The chosen start floor is stored in that instance rather than in this layer.
 * Closing and buying items run through handlers inherited from ClimbEntranceLayer, while the entry
 * rules and the refusal bubble come from the functions shared in ChallengeEntry.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeBeginLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeActionLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeEntry.h"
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

constexpr int kTower = 1013;
const char* const kFont = "Times New Roman";
const engine::Color3B kTextColour(204, 205, 153);

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

ChallengeDataModule* tower() { return ChallengeDataModule::GetsharedInstance(); }

// The anchor is the top-left corner, so a position given to such a label is where its text begins
// and the box hangs down from there. The two scrolled texts pass a box height of 0, and
// ScrolledChallengeText then reads their real height from the label.
CCLabelTTFAutoResize* label(const std::string& text, const engine::Size& box, float size) {
    CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(text, box, engine::TextAlignment::Left, kFont, size);
    made->setColor(kTextColour);
    made->setAnchorPoint(engine::Point(0, 1));
    return made;
}

// Every backslash followed by the letter n becomes a line break.
std::string withLineBreaks(std::string text) {
    // Two characters shrink to one, so the search resumes at at + 1, just behind the inserted
    // break. In a text of a, backslash, n, b the mark is found at 1, the break replaces it, and
    // the search goes on at 2, which is now b. Adjacent marks are both caught, because the second
    // moves up to at + 1.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// The localized text is a temporary that lives until the end of this statement, so the pointer
// from c_str holds for the duration of the call.
void alert(const char* key) {
    CustomAlertLayer::GetsharedInstance()->MessageTitleType(localized(key).c_str(), AlertTypeConfirm);
}

} // namespace

bool ChallengeBeginLayer::init() {
    if (!engine::Layer::init()) return false;
    initData();
    initView();
    return true;
}

// Has to run before initView, which prints these members into the labels.
void ChallengeBeginLayer::initData() {
    m_freeUsed = tower()->GetFreeChallCount();
    m_freeMax = tower()->GetMaxFreeChallCount();
    m_itemUsed = tower()->GetPropChallCount();
    m_itemMax = tower()->GetMaxPropChallCount();
    // The shown record is at least 1: a stored 0 becomes 1, while 37 stays 37. The floor choice
    // uses the stored value without this lower bound.
    m_record = std::max<int>(1, tower()->GetCurMaxFloor());
}

void ChallengeBeginLayer::initView() {
    setContentSize(engine::Size(480, 320));
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // With the anchor counted, the middle of the layer lands on the middle of the window, while
    // children are still placed from the layer's lower-left corner. In a window 568 wide the
    // position is 284 and the left edge lies at 284 - 240 = 44.
    ignoreAnchorPointForPosition(false);
    const engine::Size window = engine::Director::shared()->getWinSize();
    setPosition(engine::Point(window.width / 2, window.height / 2));
    setTouchEnabled(true);
    // The z values stack the screen: background and boxes at 0, picture and labels at 1, scrolled
    // texts at 2, menus at 5. The refusal bubble is added at 10 and so covers the buttons too.
    addChild(CBackImageLayer::create(), 0);
    const LocalDataManage* config = LocalDataManage::GetIntance();
    m_title = CCLabelTTFAutoResize::create(config->GetPropertyName(kTower), engine::Size(80, 20),
                                           engine::TextAlignment::Center, kFont, 14);
    m_title->setColor(kTextColour);
    m_title->setPosition(engine::Point(235, 266));
    addChild(m_title, 1);
    const struct {
        const char* file;
        float x, y, width, height;
    } boxes[] = {{"Image_General/stretchImage/framenotice.png", 15, 15, 450, 235},
                 {"Image_General/stretchImage/shurukuang.png", 230, 30, 220, 200},
                 {"Image_General/stretchImage/backtop.png", 25, 170, 200, 70}};
    // A box that cannot be made is left out, and the rest of the screen is still built.
    for (const auto& b : boxes)
        if (DecoratedBox* box = DecoratedBox::newDecoratedBoxWithFile(b.file, b.width, b.height)) {
            box->setPosition(engine::Point(b.x, b.y));
            addChild(box, 0);
        }
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("build_1013_1.png");
    picture->setPosition(engine::Point(60, 205));
    addChild(picture, 1);

    CCMenuManage* menu = CCMenuManage::create();
    menu->setPosition(engine::Point(0, 0));
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&ChallengeBeginLayer::removeView));
    close->setPosition(engine::Point(466, 264));
    menu->addChild(close);
    m_enter = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("进入").c_str(), 12, this,
        engine::menuSelector(&ChallengeBeginLayer::enterChallengeButtonCallBack), kTextColour, kFont);
    m_enter->setPosition(engine::Point(130, 40));
    menu->addChild(m_enter);
    m_plus = CCMenuItemButton::itemFromFrame("exp_p1.png", "exp_p2.png", nullptr, this,
                                             engine::menuSelector(&ChallengeBeginLayer::useToolsButtonCallBack));
    m_plus->setScale(0.8f);
    m_plus->setPosition(engine::Point(205, 140));
    menu->addChild(m_plus);
    addChild(menu, 5);

    engine::ScrollView* describe = ScrolledChallengeText(
        label(config->GetPropertyDescribe(kTower), engine::Size(240, 0), 12), engine::Size(240, 50));
    describe->setPosition(engine::Point(100, 180));
    addChild(describe, 2);
    // The text box is as wide as its view, 195, so the rules need to scroll just vertically. The
    // line breaks are put in before the label is made, because its height decides how far the view
    // can scroll.
    m_rules = label(withLineBreaks(config->GetChallengeDes(0)), engine::Size(195, 0), 11);
    engine::ScrollView* rules = ScrolledChallengeText(m_rules, engine::Size(195, 126));
    rules->setPosition(engine::Point(245, 40));
    addChild(rules, 2);

    // Both attempt lines show used over allowed, not what is left: one of three free attempts
    // spent reads 1/3.
    m_freeLabel = label(CheckedFormat("%s%d/%d", {localized("今日免费闯楼次数:"), m_freeUsed, m_freeMax}),
                        engine::Size(200, 15), 11);
    m_freeLabel->setPosition(engine::Point(30, 165));
    addChild(m_freeLabel, 1);
    m_itemLabel = label(CheckedFormat("%s%d/%d", {localized("今日使用道具闯楼次数:"), m_itemUsed, m_itemMax}),
                        engine::Size(200, 15), 11);
    m_itemLabel->setPosition(engine::Point(30, 148));
    addChild(m_itemLabel, 1);
    m_recordLabel = label(CheckedFormat("%s%d", {localized("最高记录:"), m_record}), engine::Size(200, 15), 11);
    m_recordLabel->setPosition(engine::Point(30, 131));
    addChild(m_recordLabel, 1);
    CCLabelTTFAutoResize* choose = label(localized("选择你要挑战的楼层:"), engine::Size(200, 15), 11);
    choose->setPosition(engine::Point(30, 114));
    addChild(choose, 1);

    CCMenuManage* floors = CCMenuManage::create();
    floors->setPosition(engine::Point(0, 0));
    // The translated text is itself the format string, so a translation has to keep one integer
    // place for the floor number passed below.
    const std::string floorFormat = localized("第%d层");
    for (int r = 0; r < kFloorButtons; ++r) {
        // Three buttons to a row, 65 apart, with rows 25 apart going down. Button 4 has column 1
        // and row 1, which gives (105, 65).
        const engine::Point at(40 + 65 * static_cast<float>(r % 3), 90 - 25 * static_cast<float>(r / 3));
        m_floor[r] = CCMenuItemButton::itemFromFrame(r == 0 ? "login_rmp2.png" : "login_rmp.png",
                                                     r == 0 ? "login_rmp2.png" : "login_rmp.png", nullptr, this,
                                                     engine::menuSelector(&ChallengeBeginLayer::chooseChallengeFloor));
        // The tag carries the button's index; chooseChallengeFloor derives the floor from it, so
        // tag and array position must agree.
        m_floor[r]->setTag(r);
        m_floor[r]->setScale(r == 0 ? 1.45f : 1.05f);
        m_floor[r]->setPosition(at);
        floors->addChild(m_floor[r]);
        CCLabelTTFAutoResize* caption = label(CheckedFormat(floorFormat, {10 * r + 1}), engine::Size(45, 15), 11);
        // Anchored at the middle of its left edge, the caption lines up with the centre of its
        // button and starts 12 to the right of it.
        caption->setAnchorPoint(engine::Point(0, 0.5f));
        caption->setPosition(engine::Point(at.x + 12, at.y));
        addChild(caption, 1);
    }
    addChild(floors, 5);
    // Keeps the stored start floor in step with button 0, which was just drawn as the chosen one.
    // Without this, a choice from an earlier opening could stay in force behind it.
    tower()->SetCurChallFloor(1);
}

// The decision comes before any change, so a refusal leaves this screen and the stored results as
// they were. Once entry is granted, the old results are cleared before the new climb screen is
// made.
void ChallengeBeginLayer::enterChallengeButtonCallBack(engine::Object*) {
    const ChallengeEntryKind entry = DecideChallengeEntry(*tower(), kEntryItem);
    if (entry == ChallengeEntryKind::DailyLimit) return alert("您今天闯楼的次数已经达到上限!");
    if (entry == ChallengeEntryKind::NoItem) return alert("您没有足够的道具!");
    tower()->ClearResultData();
    const int z = ClimbZOrder(this); // taken first: closing frees the entrance
    closeButtonCallBack(nullptr);
    // The arguments are locals and constants, so no member is read after the close. With free
    // attempts at 3/3, item attempts at 0/2 and one item held, entry is ByItem and the new screen
    // is marked to spend it.
    ShowFreshClimb<ChallengeActionLayer>(z, kTagChallengeActionLayer, entry, kEntryItem);
}

void ChallengeBeginLayer::chooseChallengeFloor(engine::Object* sender) {
    auto* button = dynamic_cast<CCMenuItemButton*>(sender);
    if (!button) return;
    int r = button->getTag();
    // The tag becomes an index into m_floor, so a value outside the array is dropped here.
    if (r < 0 || r >= kFloorButtons) return;
    // From here on r is the choice that is allowed, which may lie below the pressed button. The
    // button's height is passed so that the bubble appears beside the row that was pressed.
    r = ReachableChoice(r, tower()->GetCurMaxFloor(), 10, localized("不能选择高于玩家闯楼最高层数的楼层!"),
                        button->getPosition().y, m_refusal, this);
    // All buttons are repainted, which clears the former mark without having to remember it. After
    // a refusal the mark goes to the fallback button, not to the pressed one.
    for (int k = 0; k < kFloorButtons; ++k) {
        const char* picture = k == r ? "login_rmp2.png" : "login_rmp.png";
        m_floor[k]->setNormalSpriteImage(picture);
        m_floor[k]->setSelectedSpriteImage(picture);
        m_floor[k]->setScale(k == r ? 1.45f : 1.05f);
    }
    // r is at most 4, so the floor is at most 41 and fits a short. It is stored before the request
    // goes out, and the request's argument is 0 rather than the floor. A refused press also sends,
    // with the fallback floor stored.
    tower()->SetCurChallFloor(static_cast<short>(10 * r + 1));
    ChallengeNetModule* module = ChallengeNetModule::GetsharedInstance();
    module->IntoDealNetCommand();
    module->CTS_ChooseLevel(0);
}

