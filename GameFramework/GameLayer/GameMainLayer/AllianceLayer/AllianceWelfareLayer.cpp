/*
 * Builds the tab's widgets once in initView, fills the level-dependent texts in initStr, then
 * leaves the contribution line and the claim button to GetAMState. When the cache has no member
 * state ready, GetAMState registers the layer as delegate and returns; aDataRetrieved later
 * releases the slot and calls it again to finish the work. A claim takes the same route through
 * aOperationDone, which starts the countdown and reloads. The flags m_counting and m_rolledOver
 * are shared by these methods and Update, and they decide whether a countdown may start.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceWelfareLayer.h"

#include "Engine/LabelBMFont.h"
#include "Engine/Menu.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using namespace alliance_screens;

namespace {

// Icon and text belong together by index, so both arrays must keep the same order. The doubled
// percent sign prints one: a rate of 5 ends the line with "+5%".
const char* const kResourceIcons[4] = {"metal.png", "stone.png", "wood.png", "food.png"};
const char* const kBonusTexts[4] = {"铁矿产量+%d%%", "石矿产量+%d%%", "木材产量+%d%%", "粮食产量+%d%%"};

} // namespace

bool AllianceWelfareLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void AllianceWelfareLayer::initView() {
    m_counting = false;
    m_rolledOver = false;
    m_target.reset();
    m_cache = CAllianceInfoDataManage::GetIntance();
    const struct {
        float width, x;
    } frames[] = {{142, 27}, {295, 170}};
    for (const auto& f : frames)
        if (DecoratedBox* box =
                DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", f.width, 200)) {
            box->setAnchorPoint(engine::Point(0, 1));
            box->setPosition(engine::Point(f.x, 217));
            addChild(box, 0);
        }
    // Rows lie 40 points apart, with each label 20 below its icon: icons at y 205, 165, 125 and
    // 85, labels at 185, 145, 105 and 65.
    for (int i = 0; i < 4; ++i) {
        engine::Sprite* icon = frameSprite(kResourceIcons[i]);
        icon->setAnchorPoint(engine::Point(0, 0.5f));
        icon->setPosition(engine::Point(30, 205 - 40 * static_cast<float>(i)));
        addChild(icon, 1);
        m_bonus[i] = addLabel(this, "", engine::Size(130, 20), 12, engine::Point(0, 0.5f),
                              engine::Point(30, 185 - 40 * static_cast<float>(i)), 1);
    }
    m_contribution = addLabel(this, "", engine::Size(280, 20), 11, engine::Point(0, 1), engine::Point(175, 180), 1);
    // The first pass makes the goods row, whose background and icon are both kept because initStr
    // changes both. The second makes the money row, where only the icon is kept since its
    // background stays the same.
    for (int item = 0; item < 2; ++item) {
        const float y = item == 0 ? 150 : 85;
        engine::Sprite* back = frameSprite("goods_bg.png");
        back->setPosition(engine::Point(200, y));
        addChild(back, 1);
        engine::Sprite* icon = engine::Sprite::create();
        icon->setPosition(engine::Point(200, y));
        addChild(icon, 2);
        (item == 0 ? m_goodsBack : m_moneyIcon) = item == 0 ? back : icon;
        if (item == 0) m_goodsIcon = icon;
    }
    m_goodsText = addLabel(this, "", engine::Size(215, 80), 12, engine::Point(0, 1), engine::Point(228, 175), 1);
    m_moneyText = addLabel(this, "", engine::Size(215, 80), 12, engine::Point(0, 1), engine::Point(228, 110), 1);

    m_claim = CCMenuItemButton::itemFromFrameAndTitle(
        "button.png", "button2.png", "button_gray.png", localized("领取"), 12, this,
        engine::menuSelector(&AllianceWelfareLayer::pressBTNGetWelfare), kTextColour, kFont);
    m_claim->setPosition(engine::Point(215, 195));
    engine::Menu* menu = engine::Menu::create(m_claim, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);

    m_caption = addLabel(this, localized("离下次领取:"), engine::Size(150, 20), 12, engine::Point(0, 0),
                         engine::Point(220, 187), 1);
    // Caption and clock stay hidden until startCountdown shows them.
    m_caption->setVisible(false);
    m_time = engine::LabelBMFont::create("00:00:00", "Font/times_new_roman.fnt");
    // The label is treated as optional, so each later use of m_time tests it for null as well.
    if (m_time) {
        m_time->setAnchorPoint(engine::Point(1, 0));
        m_time->setPosition(engine::Point(430, 186));
        m_time->setVisible(false);
        addChild(m_time, 1);
    }
    // The level row must be read first, because GetAMState prints m_row.CntrCost, and it may do so
    // at once when the member state is already cached.
    initStr();
    GetAMState();
}

void AllianceWelfareLayer::initStr() {
    // Without an open alliance window the row keeps its initial values, and the texts below are
    // formatted from those.
    if (AllianceLayer* window = allianceWindow())
        LocalDataManage::GetIntance()->getALevelDataOne(window->GetAllianceLevel(), m_row);
    for (int i = 0; i < 4; ++i) m_bonus[i]->setString(CheckedFormat(localized(kBonusTexts[i]), {m_row.RAddRate}));
    LocalDataManage* local = LocalDataManage::GetIntance();
    // A goods id of 0 leaves the placeholder background and the empty icon in place; the text is
    // still set below.
    if (m_row.WFProperty != 0) {
        setFrame(m_goodsBack, GetGoodsBGImg(m_row.WFProperty));
        setFrame(m_goodsIcon, GetGoodsImg(m_row.WFProperty));
    }
    const std::string goodsName = local->GetGoodsName(m_row.WFProperty);
    const std::string goodsDescription = local->GetGoodsDescribe(m_row.WFProperty);
    m_goodsText->setString(CheckedFormat("%s\n%s", {goodsName, goodsDescription}));
    setFrame(m_moneyIcon, GetGoodsImg(kMoneyGoods));
    const std::string moneyName = local->GetGoodsName(kMoneyGoods);
    const std::string moneyDescription = local->GetGoodsDescribe(kMoneyGoods);
    m_moneyText->setString(CheckedFormat("%s +%d\n%s", {moneyName, m_row.WelfareCC, moneyDescription}));
}

void AllianceWelfareLayer::onExit() {
    leaveCacheSlots(this);
    engine::Layer::onExit();
}

// A result of 1 means the state is still to come, so the labels and the button keep their look
// until the answer of type 8 brings control back here.
void AllianceWelfareLayer::GetAMState() {
    if (m_cache->GetAMState(m_state) == 1) {
        m_cache->setDelegate(this);
        startBusy();
        return;
    }
    m_contribution->setString(
        CheckedFormat(localized("当前贡献/领取联盟福利所需贡献:%d/%d"), {m_state.mCntr, m_row.CntrCost}));
    if (m_state.mWelfareState == kClaimedState) {
        m_claim->setIsEnabled(false);
        // m_counting keeps a reload from restarting a running countdown. m_rolledOver covers a
        // state that still reads as claimed just after the day ended: a new countdown to the
        // passed target would clear and request the state again on the next tick.
        if (!m_counting && !m_rolledOver) startCountdown();
        return;
    }
    m_claim->setIsEnabled(true);
    m_counting = false;
    m_rolledOver = false;
}

void AllianceWelfareLayer::startCountdown() {
    MovingToBeginningOfDay();
    if (m_time) m_time->setVisible(true);
    m_caption->setVisible(true);
    m_counting = true;
}

// Sets the end of the day, whatever the name suggests. With a server time of 14:30:00 a new target
// becomes 23:59:59 of that date, 34199 seconds away. The hub's clock is copied first, so setting
// the hour, minute and second doesn't alter it.
void AllianceWelfareLayer::MovingToBeginningOfDay() {
    if (!m_target) m_target = std::make_unique<CCDate>(*GeneralDataManage::GetIntance()->GetRemoteSystemTime());
    m_target->hour(23);
    m_target->min(59);
    m_target->sec(59);
}

void AllianceWelfareLayer::Update() {
    if (!m_counting || !m_target) return;
    const long remaining = (*m_target - *GeneralDataManage::GetIntance()->GetRemoteSystemTime()).time();
    if (remaining > 0) {
        if (m_time) m_time->setString(ConvertSecondToTime(static_cast<int>(remaining)));
        return;
    }
    // The cached state goes first, otherwise GetAMState would be handed the old claimed one. Both
    // flags are set before that call because it reads them, and an unclaimed state resets them
    // there.
    m_cache->ClearAMState();
    m_counting = false;
    m_rolledOver = true;
    if (m_time) m_time->setVisible(false);
    GetAMState();
}

void AllianceWelfareLayer::pressBTNGetWelfare(engine::Object*) {
    playClick();
    if (m_counting) {
        alert(localized("今天的联盟福利已经领取过."));
        return;
    }
    // A contribution equal to the cost is enough: 100 of 100 sends the claim, 99 gets the alert.
    if (m_state.mCntr >= m_row.CntrCost) {
        m_cache->ReceiveWelfare();
        m_cache->setDelegate(this);
        startBusy();
        return;
    }
    alert(localized("当前联盟贡献不足,需要贡献更多的资源."));
}

void AllianceWelfareLayer::aDataRetrieved(AllianceMessageMap& map) {
    if (valueOf(map, AllianceDataTypeKey) != 8) return;
    // The slot is released before GetAMState runs, since that call may register the layer again
    // for another fetch; the other way round would wipe out the new registration.
    m_cache->setDelegate(nullptr);
    stopBusy();
    GetAMState();
}

void AllianceWelfareLayer::aOperationDone(AllianceMessageMap& map) {
    if (valueOf(map, AllianceOperationTypeKey) != 20) return;
    m_cache->setDelegate(nullptr);
    stopBusy();
    // A refused claim changes neither flags nor button, so the player can press again.
    if (valueOf(map, AllianceOperationRetCodeKey) != 1) {
        alert(localized("领取联盟福利失败!"));
        return;
    }
    alert(localized("成功领取联盟福利!"));
    // Started before ReloadView, so that a claimed state read there finds m_counting set and
    // doesn't start the countdown twice.
    if (!m_counting) startCountdown();
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    // The amounts come from the row read at init, the same one the goods and money texts were made
    // from.
    hub->GetTaskDataProvideModulePointer()->HandlePrize(0, m_row.WelfareCC);
    hub->GetPlayStorageDataPointer()->AddGood(m_row.WFProperty, 1);
    ReloadView();
}
