/*
 * Runs the alliance lottery board: nine buttons on the right and the won prize's details on the
 * left. A press arrives through SetAllianceLotteryBTN, which asks the cache for a draw; the result
 * comes in at STC_LotteryBack, which picks the won goods and a shuffled list of others.
 * ShowAllHortation then reveals one button per call, driven on by each button's delayed callback,
 * and ends with an alert. m_step, m_selected and m_changing hold the state of that run, while
 * m_idle tells whether it is over. HiddenAllHortation clears the board for the next draw.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryLayer.h"

#include <algorithm>
#include <utility>

#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryBTN.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using namespace alliance_screens;

namespace {

// These values only serve to build the buttons' hidden widgets; each reveal sets real goods and a
// real count first.
constexpr int kPlaceholderGoods = 20001;
constexpr int kPlaceholderCount = 10000;
const engine::Size kDescribeView(154, 50);

// A gem id (SplitGemID reads it).
bool isGem(int goodsId) {
    int type = 0, level = 0;
    return SplitGemID(goodsId, type, level);
}

// A random index below `count` (0 when there is only one).
int randomIndex(int count) {
    // Zero is also returned for a count of 0, so a caller must not use the result on an empty
    // list. A random number outside the range falls back to 0, which keeps the index valid for the
    // rest.
    if (count <= 1) return 0;
    const int index = GetRandNum(0, count - 1);
    return index >= 0 && index < count ? index : 0;
}

} // namespace

bool AllianceLotteryLayer::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

// The cache pointer comes first and GetAMState last: when the state is already there, GetAMState
// goes straight on to initStr, which writes to the two labels made here.
void AllianceLotteryLayer::initView() {
    m_cache = CAllianceInfoDataManage::GetIntance();
    const struct {
        float width, x;
    } frames[] = {{178, 111}, {264, 332}};
    for (const auto& f : frames)
        if (DecoratedBox* box =
                DecoratedBox::decoratedBoxWithFile("Image_General/stretchImage/shurukuang.png", f.width, 180)) {
            box->setPosition(engine::Point(f.x, 106));
            addChild(box, 0);
        }
    for (const char* frame : {"lettery_lighten.png", "lettery_bg.png"}) {
        engine::Sprite* sprite = frameSprite(frame);
        sprite->setPosition(engine::Point(109, 121));
        addChild(sprite, 1);
    }
    m_background = frameSprite("goods_bg.png");
    m_background->setPosition(engine::Point(109, 121));
    addChild(m_background, 2);
    m_picture = frameSprite("5006.png");
    m_picture->setPosition(engine::Point(109, 121));
    addChild(m_picture, 3);
    m_countLabel = CCLabelTTFAutoResize::create("999999", engine::Size(40, 20), engine::TextAlignment::Right, kFont,
                                                12, false);
    m_countLabel->setPosition(engine::Point(94, 95));
    addChild(m_countLabel, 4);
    m_nameLabel = addLabel(this, "", engine::Size(154, 0), 12, engine::Point(0, 1), engine::Point(33, 186), 1);
    m_describeLabel = CCLabelTTFAutoResize::create("", engine::Size(154, 0), engine::TextAlignment::Left, kFont, 12,
                                                   false);
    m_describeLabel->setColor(kTextColour);
    m_describeLabel->setAnchorPoint(engine::Point(0, 1));
    m_describeView = engine::ScrollView::create(kDescribeView);
    m_describeView->setDirection(engine::ScrollDirection::Vertical);
    m_describeView->setTouchPriority(-128);
    m_describeView->setAnchorPoint(engine::Point(0, 1));
    m_describeView->setPosition(engine::Point(33, 29));
    m_describeView->getContainer()->addChild(m_describeLabel);
    addChild(m_describeView, 1);
    // Hides the sample picture and count set above until ShowHortation fills them with a won
    // prize.
    HiddenLotteryBack();
    m_contributionLabel =
        addLabel(this, "", engine::Size(165, 20), 12, engine::Point(0.5f, 0.5f), engine::Point(25, 194), 1);
    m_costLabel = addLabel(this, "", engine::Size(220, 20), 12, engine::Point(0.5f, 0.5f), engine::Point(225, 194), 1);

    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Rows run downwards: r = 1, c = 2 gives index 5, centred at x = 225 + 144 = 369 and y
            // = 130 - 57 = 73. The index is tag, child tag and array position at once.
            const int index = r * 3 + c;
            AllianceLotteryBTN* button = AllianceLotteryBTN::create();
            button->ignoreAnchorPointForPosition(false);
            button->setContentSize(engine::Size(60, 60));
            button->setAnchorPoint(engine::Point(0.5f, 0.5f));
            button->setPosition(engine::Point(225 + 72 * static_cast<float>(c), 130 - 57 * static_cast<float>(r)));
            button->SetBTNTag(index);
            button->SetParent(this);
            button->setDelegate(this, engine::callfuncOSelector(&AllianceLotteryLayer::revealNext));
            button->SetLotteryID(kPlaceholderGoods, kPlaceholderCount);
            // This first call only creates the button's widgets, so the delegate set above is not
            // called yet.
            button->ShowLottery();
            addChild(button, 2, index);
            m_buttons[index] = button;
        }
    m_changing = false;
    m_idle = true;
    m_selected = -1;
    GetAMState();
}

void AllianceLotteryLayer::onExit() {
    leaveCacheSlots(this);
    engine::Layer::onExit();
}

// Reads the level from the cache at each call, so the cost and the draw request follow the current
// value.
int AllianceLotteryLayer::allianceLevel() {
    AllianceInfo info;
    m_cache->GetAInfo(info);
    return info.mLevel;
}

// A result of 1 means the state is still to come: the layer registers as delegate and waits, and
// aDataRetrieved calls this again. With another result m_state is taken as filled and the labels
// are refreshed.
void AllianceLotteryLayer::GetAMState() {
    if (m_cache->GetAMState(m_state) == 1) {
        m_cache->setDelegate(this);
        startBusy();
        return;
    }
    m_contribution = m_state.mCntr;
    initStr();
}

void AllianceLotteryLayer::initStr() {
    // m_cost is kept because IsCanLottery compares with it and STC_LotteryBack reports it to the
    // cache.
    m_cost = CAllianceDraw::GetIntance()->GetLevelConsume(allianceLevel());
    m_contributionLabel->setString(CheckedFormat(localized("当前贡献值:%d"), {m_contribution}));
    m_costLabel->setString(CheckedFormat(localized("需要消耗贡献值:%d"), {m_cost}));
}

void AllianceLotteryLayer::aDataRetrieved(AllianceMessageMap& map) {
    if (valueOf(map, AllianceDataTypeKey) != 8) return;
    // The delegate is cleared and the wait ended before asking again, because GetAMState may set
    // both anew; in the reverse order that new registration would be lost.
    m_cache->setDelegate(nullptr);
    stopBusy();
    GetAMState();
}

bool AllianceLotteryLayer::IsCanLottery() {
    // An equal contribution is enough: 100 against a cost of 100 passes, 99 brings the alert.
    if (m_contribution >= m_cost) return true;
    alert(localized("当前盟贡不足"));
    return false;
}

void AllianceLotteryLayer::SetAllianceLotteryBTN(int index) {
    // Step -1 stands for the chosen button, so the coming run starts with the won prize whatever
    // its index.
    m_step = -1;
    m_selected = index;
    m_cache->AllianceDrawLevel(allianceLevel());
    startBusy();
}

// Empties both the grid and the prize panel. Clearing m_changing also makes ShowAllHortation
// return without revealing more.
void AllianceLotteryLayer::HiddenAllHortation() {
    for (AllianceLotteryBTN* button : m_buttons) {
        button->HiddenLottery();
        button->setGlowVisible(false);
    }
    m_changing = false;
    HiddenLotteryBack();
    m_idle = true;
}

void AllianceLotteryLayer::HiddenLotteryBack() {
    for (engine::Node* node : {static_cast<engine::Node*>(m_picture), static_cast<engine::Node*>(m_background),
                               static_cast<engine::Node*>(m_countLabel), static_cast<engine::Node*>(m_describeLabel),
                               static_cast<engine::Node*>(m_nameLabel)})
        if (node) node->setVisible(false);
}

// Takes the draw's result, failed ones included in m_last, and ends the wait begun by
// SetAllianceLotteryBTN. On success it prepares everything the reveal needs before the first step:
// the won goods, the other goods and their counts.
void AllianceLotteryLayer::STC_LotteryBack(bool success, int level, int prizeId) {
    ++m_last.count;
    m_last.success = success;
    m_last.level = level;
    m_last.prizeId = prizeId;
    m_level = level;
    m_prizeId = prizeId;
    m_idle = false;
    stopBusy();
    m_describeView->setViewSize(kDescribeView);
    m_describeView->setContentOffset(engine::Point(0, 0));
    if (!success) {
        m_idle = true;
        alert(localized("抽奖失败"));
        return;
    }
    // The cost goes out before GetAMState, which may reach initStr and replace m_cost with a newly
    // computed one.
    m_cache->SSendAllianceDrawBack(m_cost);
    GetAMState();

    CAllianceDraw* draw = CAllianceDraw::GetIntance();
    // m_won is only a pointer into the draw data and is read again by the closing alert, so the
    // prize must outlive the whole reveal.
    m_won = draw->GetDrawPrize(level, prizeId);
    // Without a matching prize, or with an empty one, the prize id itself serves as goods id and
    // the count stays 0; the closing alert is then left out.
    m_wonGoods = prizeId;
    m_wonCount = 0;
    if (m_won && !m_won->GetPrizeList().empty()) {
        m_wonGoods = m_won->GetPrizeList().front().GetPrizeID();
        m_wonCount = m_won->GetPrizeList().front().GetPrizeNum();
    }
    const std::vector<CAllianceDrawPrize*> prizes = draw->GetDrawPrizeList(level);
    if (prizes.empty()) {
        // Nothing to reveal: the board is idle again and the draw ends without its alert.
        m_selected = -1;
        m_idle = true;
        return;
    }
    m_otherGoods.clear();
    m_otherCounts.clear();
    std::vector<std::pair<int, int>> gems;
    // Gathers distinct goods, judged by the first item of each prize, without the won one. Gems
    // are set aside so that just one joins the list. With prizes A, B, B, gem G and gem H and A
    // won, the result is B and either G or H. For a repeated id the first count stands.
    for (const CAllianceDrawPrize* prize : prizes) {
        if (!prize || prize->GetPrizeList().empty()) continue;
        const CPrize& item = prize->GetPrizeList().front();
        const int goods = item.GetPrizeID();
        if (goods == m_wonGoods || std::find(m_otherGoods.begin(), m_otherGoods.end(), goods) != m_otherGoods.end())
            continue;
        if (isGem(goods)) {
            if (std::none_of(gems.begin(), gems.end(), [goods](const auto& g) { return g.first == goods; }))
                gems.emplace_back(goods, item.GetPrizeNum());
            continue;
        }
        m_otherGoods.push_back(goods);
        m_otherCounts.push_back(item.GetPrizeNum());
    }
    if (!gems.empty()) {
        const std::pair<int, int>& gem = gems[static_cast<std::size_t>(randomIndex(static_cast<int>(gems.size())))];
        m_otherGoods.push_back(gem.first);
        m_otherCounts.push_back(gem.second);
    }
    const int n = static_cast<int>(m_otherGoods.size());
    // Makes n / 2 attempts at a random swap, so 8 goods get at most 4 and a list of one gets none.
    // Both lists swap the same positions, since a goods id and its count share an index.
    for (int i = 0; i < n / 2; ++i) {
        const int x = randomIndex(n), y = randomIndex(n);
        if (x == y) continue;
        std::swap(m_otherGoods[static_cast<std::size_t>(x)], m_otherGoods[static_cast<std::size_t>(y)]);
        std::swap(m_otherCounts[static_cast<std::size_t>(x)], m_otherCounts[static_cast<std::size_t>(y)]);
    }
    // Must be set before the call below, which returns at once while it is false.
    m_changing = true;
    ShowAllHortation();
}

void AllianceLotteryLayer::revealNext(engine::Object*) {
    ShowAllHortation();
}

// One call makes one reveal and returns; the button's callback leads back here through revealNext.
// With button 4 chosen the order is 4, then 0 to 3, then 5 onwards. A button with no entry in
// m_otherGoods at its index stays hidden and the loop moves on without a delay.
void AllianceLotteryLayer::ShowAllHortation() {
    // Steps that reveal nothing go on at once; each reveal calls back 0.3 s later.
    while (m_selected >= 0) {
        if (m_step >= kButtons) {
            // The run is over, but m_changing stays true: the prizes remain on the board until
            // HiddenAllHortation clears them.
            m_selected = -1;
            m_idle = true;
            if (m_won && !m_won->GetPrizeList().empty()) {
                const int kind = m_won->GetPrizeList().front().GetPrizeClass();
                // Prize classes 0, 1, 2 and 6 get the text that the system has sent the prize;
                // other classes get the one that it went into the bag.
                const bool sent = kind == 0 || kind == 1 || kind == 2 || kind == 6;
                alert(CheckedFormat(localized(sent ? "你所获得的奖励 %s+%d 系统已发送" : "你所获得的奖励 %s+%d 已放入背包"),
                                    {LocalDataManage::GetIntance()->GetGoodsName(m_wonGoods), m_wonCount}));
            }
            return;
        }
        if (!m_changing) return;
        bool revealed = false;
        if (m_step == -1) {
            if (AllianceLotteryBTN* button = getButton(m_selected)) {
                button->SetLotteryID(m_wonGoods, m_wonCount);
                button->ShowLottery();
                revealed = true;
            }
            ShowHortation();
        } else {
            // The chosen button already shows the won prize and is passed over. If it is the last
            // one, m_step leaves the range here and grows once more below, so the end test needs
            // >= and the index test must follow this line.
            if (m_step == m_selected) ++m_step;
            if (m_step < kButtons && m_step < static_cast<int>(m_otherGoods.size())) {
                AllianceLotteryBTN* button = m_buttons[m_step];
                button->SetLotteryID(m_otherGoods[static_cast<std::size_t>(m_step)],
                                     m_otherCounts[static_cast<std::size_t>(m_step)]);
                button->ShowLottery();
                revealed = true;
            }
        }
        ++m_step;
        if (revealed) return;
    }
}

void AllianceLotteryLayer::ShowHortation() {
    LocalDataManage* local = LocalDataManage::GetIntance();
    m_countLabel->setString(ConvertIntToK(m_wonCount));
    m_nameLabel->setString(CheckedFormat(localized("%s"), {local->GetGoodsName(m_wonGoods)}));
    m_describeLabel->setString(local->GetGoodsDescribe(m_wonGoods));
    // The content is at least as high as the window, so short text also starts at the top. A label
    // 80 high gives height 80 and offset 50 - 80 = -30, which brings the first lines into view;
    // one 20 high gives height 50 and offset 0.
    const float height = std::max(m_describeLabel->getContentSize().height, kDescribeView.height);
    m_describeView->setContentSize(engine::Size(204, height));
    m_describeLabel->setPosition(engine::Point(0, height));
    m_describeView->setContentOffset(engine::Point(0, kDescribeView.height - height));
    setFrame(m_background, GetGoodsBGImg(m_wonGoods));
    setFrame(m_picture, GetGoodsImg(m_wonGoods));
    // Undoes HiddenLotteryBack for the same five nodes. The picture is shown for moneys too,
    // unlike on the buttons.
    for (engine::Node* node : {static_cast<engine::Node*>(m_picture), static_cast<engine::Node*>(m_background),
                               static_cast<engine::Node*>(m_countLabel), static_cast<engine::Node*>(m_describeLabel),
                               static_cast<engine::Node*>(m_nameLabel)})
        node->setVisible(true);
}
