/*
 * Draws one lottery button and passes its presses to the board. The board first gives it a tag, a
 * parent and a delegate, then calls SetLotteryID before each ShowLottery, which reads the stored
 * goods and count. After a reveal a delayed action runs ShowGoods, which calls the delegate and so
 * lets the board take its next step. HiddenLottery takes the prize away but keeps the widgets for
 * the next draw.
 */
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryBTN.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Menu.h"
#include "Engine/MenuItemSprite.h"
#include "Engine/Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLotteryLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceScreens.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

using namespace alliance_screens;

namespace {

bool isMoney(int goodsId) {
    return goodsId == 5005 || goodsId == 5006 || goodsId == 5027;
}

} // namespace

bool AllianceLotteryBTN::init() {
    if (!engine::Layer::init()) return false;
    m_glow = frameSprite("lettery_lighten.png");
    m_glow->setScale(0.7f);
    m_glow->setPosition(engine::Point(30, 30));
    m_glow->setVisible(false);
    addChild(m_glow, 0);
    engine::Sprite* face = frameSprite("lettery_bg.png");
    face->setScale(0.65f);
    auto* item = engine::MenuItemSprite::create(face, nullptr, this, engine::menuSelector(&AllianceLotteryBTN::PressBTN));
    item->setPosition(engine::Point(30, 30));
    // The menu item is kept, not its sprite, so that SetBTNTag can give it the same tag as the
    // layer.
    m_face = item;
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 1);
    return true;
}

void AllianceLotteryBTN::SetBTNTag(int index) {
    setTag(index);
    if (m_face) m_face->setTag(index);
}

void AllianceLotteryBTN::SetLotteryID(int goodsId, int count) {
    m_goodsId = goodsId;
    m_count = count;
}

// Only the second and later calls reveal anything. The first builds the hidden widgets and returns
// without starting the timer, so the delegate is not called for it.
void AllianceLotteryBTN::ShowLottery() {
    if (!m_background) {
        // The first use makes the prize widgets, hidden.
        m_background = frameSprite(GetGoodsBGImg(m_goodsId));
        m_background->setScale(0.78f);
        m_background->setPosition(engine::Point(30, 30));
        m_background->setVisible(false);
        addChild(m_background, 2);
        m_picture = frameSprite(GetGoodsImg(m_goodsId));
        m_picture->setScale(0.78f);
        m_picture->setPosition(engine::Point(23, 23));
        m_picture->setVisible(false);
        m_background->addChild(m_picture, 1);
        m_countLabel = CCLabelTTFAutoResize::create(ConvertIntToK(m_count), engine::Size(36, 20),
                                                    engine::TextAlignment::Right, kFont, 12, false);
        m_countLabel->setAnchorPoint(engine::Point(1, 1));
        m_countLabel->setPosition(engine::Point(46, 26));
        m_countLabel->setVisible(false);
        addChild(m_countLabel, 3);
        return;
    }
    setFrame(m_background, GetGoodsBGImg(m_goodsId));
    m_countLabel->setString(ConvertIntToK(m_count));
    const bool money = isMoney(m_goodsId);
    // A money leaves the picture's old frame in place, which does no harm as the picture is hidden
    // below.
    if (!money) setFrame(m_picture, GetGoodsImg(m_goodsId));
    m_background->setVisible(true);
    m_countLabel->setVisible(true);
    m_picture->setVisible(!money);
    // The action runs on the background, which is on screen for moneys too, and ends in ShowGoods.
    m_background->runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(0.3f),
        engine::CallFunc::create(this, engine::callfuncSelector(&AllianceLotteryBTN::ShowGoods))));
}

void AllianceLotteryBTN::HiddenLottery() {
    if (!m_background) return;
    m_background->setVisible(false);
    m_picture->setVisible(false);
    m_countLabel->setVisible(false);
}

void AllianceLotteryBTN::ShowGoods() {
    if (m_target && m_selector) engine::invokeSelector(m_target, m_selector, this);
}

void AllianceLotteryBTN::setGlowVisible(bool visible) {
    if (m_glow) m_glow->setVisible(visible);
}

// The background tells a reveal, since the picture stays hidden for moneys.
bool AllianceLotteryBTN::isRevealed() const {
    return m_background && m_background->isVisible();
}

bool AllianceLotteryBTN::isGlowing() const {
    return m_glow && m_glow->isVisible();
}

// The tests run in order: a press during a running draw does nothing, a press on a filled board
// only clears it, and the press after that may start a draw. IsCanLottery shows its own alert when
// it refuses.
void AllianceLotteryBTN::PressBTN(engine::Object*) {
    if (!m_parent || !m_parent->GetIsLotteryEnd()) return;
    playClick();
    if (m_parent->GetIsChaning()) {
        m_parent->HiddenAllHortation();
        return;
    }
    if (!m_parent->IsCanLottery()) return;
    // The tag is the board index set by SetBTNTag, which the board uses to find the button to
    // reveal first.
    m_parent->SetAllianceLotteryBTN(getTag());
    setGlowVisible(true);
}
