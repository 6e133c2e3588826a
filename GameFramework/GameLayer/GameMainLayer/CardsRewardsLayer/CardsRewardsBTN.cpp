/*
 * Builds a card from two siblings, a menu button for its back and a hidden layer for its prize,
 * and runs the flip from one to the other. A press does not turn the card: pressBTN leaves the
 * card's tag with the parent view and has it ask for a flip, and the view later calls initData on
 * the card with that tag. initData fills the face and starts ShowAnaimation, whose two timed
 * callbacks disable the button halfway and reveal the face at the end. SetParent must come before
 * any press, since a card without a parent ignores it.
 */
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsBTN.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/LabelTTF.h"
#include "Engine/Menu.h"
#include "Engine/OrbitCamera.h"
#include "Engine/Selector.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Quest/CardsRewardDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/CardsRewardsLayer/CardsRewardsView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"

using engine::Point;
using engine::Size;

namespace {

constexpr const char* kFont = "Times New Roman";
const engine::Color3B kGreen(0, 255, 0);

// The width the node is drawn at becomes `width` (a node without a width keeps its scale).
void scaleToWidth(engine::Node* node, float width) {
    // The content size leaves out the node's own scale, so repeated calls do not compound: a node
    // 88 wide asked for 44 gets scale 0.5 each time.
    const float own = node->getContentSize().width;
    if (own > 0) node->setScale(width / own);
}

} // namespace

bool CardsRewardsBTN::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void CardsRewardsBTN::initView() {
    engine::SpriteFrame* back = engine::SpriteFrameCache::shared()->spriteFrameByName("cards.png");
    // The centre and the label width below derive from this size, which is zero when the frame is
    // not loaded.
    setContentSize(back ? back->getOriginalSize() : Size());
    setAnchorPoint(Point(0.5f, 0.5f));
    // With the anchor honoured, the view's setPosition places the middle of the card, so the card
    // also scales about its middle.
    ignoreAnchorPointForPosition(false);
    const Size size = getContentSize();
    const Point centre(size.width / 2, size.height / 2);

    m_cardButton = CCMenuItemButton::itemFromFrame("cards.png", "cards.png", "cards2.png", this,
                                                   engine::menuSelector(&CardsRewardsBTN::pressBTN));
    m_cardButton->setAnchorPoint(Point(0.5f, 0.5f));
    m_cardButton->setPosition(centre);
    engine::Menu* menu = engine::Menu::createWithItem(m_cardButton);
    menu->setPosition(Point(0, 0));
    addChild(menu);

    // The face is a sibling of the menu, not a child of the button, so the turn of the button does
    // not rotate or mirror it. Being added later, it is drawn over the button.
    m_face = engine::Layer::create();
    m_face->setContentSize(m_cardButton->getContentSize());
    m_face->setAnchorPoint(Point(0.5f, 0.5f));
    m_face->ignoreAnchorPointForPosition(false);
    m_face->setPosition(centre);
    m_face->setVisible(false);
    addChild(m_face);
    m_goodsFrame = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
    m_goodsFrame->setScale(0.9f);
    m_goodsFrame->setPosition(Point(size.width / 2, size.height / 2 + 10));
    m_face->addChild(m_goodsFrame);
    // The picture and the scales set here are placeholders until initData replaces them. As a
    // child of the frame the icon inherits its scale, so for now it is drawn at 0.8 * 0.9 = 0.72.
    m_goodsIcon = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
    m_goodsIcon->setScale(0.8f);
    m_goodsIcon->setPosition(
        Point(m_goodsFrame->getContentSize().width / 2, m_goodsFrame->getContentSize().height / 2));
    m_goodsFrame->addChild(m_goodsIcon);
    m_nameLabel = engine::LabelTTF::create("", kFont, 8, Size(size.width - 10, 30), engine::TextAlignment::Center);
    m_nameLabel->setAnchorPoint(Point(0.5f, 1.0f));
    m_nameLabel->setPosition(Point(size.width / 2, size.height / 2 - 15));
    m_nameLabel->setColor(kGreen);
    m_face->addChild(m_nameLabel);
}

// The tag is kept on the inner button, not on this layer. It must equal the card's index in the
// view, which looks up card and glow by it.
void CardsRewardsBTN::SetBTNTag(int tag) {
    if (m_cardButton) m_cardButton->setTag(tag);
}

// Returns -1 before the button exists, a value for which the view's getCard and getGlow return
// null.
int CardsRewardsBTN::GetBTNTag() const {
    return m_cardButton ? m_cardButton->getTag() : -1;
}

void CardsRewardsBTN::pressBTN(engine::Object*) {
    if (!m_enableTouch || !m_parentView) return;
    CardsRewardDataManage* data = GeneralDataManage::GetIntance()->GetCardsRewardDateManage();
    // A missing data manager counts as no flips, so the press ends in the message below.
    const int flips = data ? data->GetRemainOpenNum() : 0;
    playWAV("Sound_Android/openCards.ogg");
    if (flips < 1) {
        m_parentView->SetMessageView(CCLocalizedString::SharedIntance()->GetCCLocalizedString("次数已用完.", ""));
        return;
    }
    m_parentView->setCardsBtnEnableTouch(true);
    const int tag = GetBTNTag();
    // StopAnmation must come before SetPressGoodsId: it hides the glow of the card the view still
    // has as pressed, so the other order would leave the previous card glowing.
    m_parentView->StopAnmation();
    m_parentView->SetPressGoodsId(tag);
    m_parentView->SetCardsRewardBtn();
}

void CardsRewardsBTN::initData(int type, int count, int goodsId) {
    playWAV("Sound_Android/GetRewardWithCards.ogg");
    LocalDataManage* local = LocalDataManage::GetIntance();
    std::string frame = "goods_bg.png";
    std::string icon;
    std::string name;
    engine::Color3B colour = kGreen;
    bool petEquipment = false;
    // Types 0 and 1 ignore goodsId and use the fixed goods 5005 and 5027. Types 13, 14 and 15 look
    // the id up as a pet name, and whatever remains is treated as ordinary goods, the one case
    // that also picks its own frame picture.
    if (type == 0) {
        icon = "5005.png";
        name = local->GetGoodsName(5005);
    } else if (type == 1) {
        icon = "5027.png";
        name = local->GetGoodsName(5027);
    } else if (type == 13 || type == 15) {
        icon = GetPetIcon(goodsId);
        name = local->GetPetName(goodsId);
        colour = GetPetNameColor(goodsId);
    } else if (type == 14) {
        icon = "petEquipSingleBG.png";
        name = local->GetPetName(goodsId);
        colour = GetPetEquipColor(goodsId);
        petEquipment = true;
    } else {
        frame = GetGoodsBGImg(goodsId);
        icon = GetGoodsImg(goodsId);
        name = local->GetGoodsName(goodsId);
    }
    m_goodsFrame->initWithSpriteFrameName(frame.empty() ? "goods_bg.png" : frame);
    scaleToWidth(m_goodsFrame, 44);
    m_goodsIcon->initWithSpriteFrameName(icon);
    const float frameScale = m_goodsFrame->getScale() > 0 ? m_goodsFrame->getScale() : 1;
    // The icon is drawn inside the scaled frame, so the wanted width is divided by the frame's
    // scale. With a frame 88 wide the scale is 0.5, the icon is set to 80 and appears 40 wide.
    scaleToWidth(m_goodsIcon, 40 / frameScale);
    // The new frame picture may differ in size from the old one, so the icon is centred again.
    m_goodsIcon->setPosition(
        Point(m_goodsFrame->getContentSize().width / 2, m_goodsFrame->getContentSize().height / 2));
    if (petEquipment) {
        const std::string pattern = std::to_string(goodsId) + "_%d.png";
        // For pet equipment the icon is only a backdrop; the numbered frames, "21700_%d.png" for
        // id 21700, are laid over it. If no animation is created the backdrop stays alone.
        if (CCSpriteAnimationLayer* animation = CCSpriteAnimationLayer::createAnimation(pattern.c_str(), 1.0f, 1, 10)) {
            animation->setAnchorPoint(m_goodsIcon->getAnchorPoint());
            animation->setPosition(m_goodsIcon->getPosition());
            scaleToWidth(animation, 50 / frameScale);
            m_goodsFrame->addChild(animation);
        }
    }
    m_nameLabel->setString(CheckedFormat("%s +%d", {name, count}));
    m_nameLabel->setColor(colour);
    ShowAnaimation();
}

void CardsRewardsBTN::ShowAnaimation() {
    // Two sequences run side by side. The button turns 180 degrees in 0.5 s and then calls
    // ReturnParent; the layer itself waits 0.25 s, when the button is at 90 degrees and edge-on,
    // so the change to the disabled picture is not noticed. Change both times together.
    m_cardButton->runAction(engine::Sequence::create(
        engine::OrbitCamera::create(0.5f, 1, 0, 0, 180, 0, 0),
        engine::CallFunc::create(this, engine::callfuncSelector(&CardsRewardsBTN::ReturnParent)), nullptr));
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.25f),
        engine::CallFunc::create(this, engine::callfuncSelector(&CardsRewardsBTN::SetCardUnable)), nullptr));
}

// The touch flag goes on for all cards, this one included; it is the disabled button that marks
// this card as used.
void CardsRewardsBTN::SetCardUnable() {
    m_cardButton->setEnabled(false);
    if (m_parentView) m_parentView->setCardsBtnEnableTouch(true);
}

// The glow that StartAnmation shows belongs to the view's pressed tag, not to this object. They
// match because the view's Refresh picks the card to turn by the same tag.
void CardsRewardsBTN::ReturnParent() {
    m_face->setVisible(true);
    if (m_parentView) m_parentView->StartAnmation();
    CustomIndicator::sharedInstance()->StopRunning();
}
