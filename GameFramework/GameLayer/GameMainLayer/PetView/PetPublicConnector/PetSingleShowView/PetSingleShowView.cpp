/*
 * Shows one beast in a panel: name, star row, base, looping animation, talent icon and buttons,
 * all scaled from one row unit derived from the panel size. createWithRect builds the children,
 * setStyle chooses which are visible, and setPetDate or setPetDateWithOID supplies the record and
 * runs the layout in reloadViewFarme. Set the style before the record, because setStyle changes
 * visibility without repeating the layout. The button handlers fetch the record through
 * currentPet, which looks it up again when the pet manager holds it.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetSingleShowView/PetSingleShowView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Friend/CCPlayerChatDataManager.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

namespace {
constexpr const char* kFont = "Times New Roman";
constexpr int kLevel = 5501;
constexpr int kStar = 5503;
constexpr int kAttributeKind = 5504;
constexpr int kLordName = 5314;
constexpr int kNarrowStartKind = 49007;

GeneralDataManage* hub() {
    return GeneralDataManage::GetIntance();
}

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

engine::SpriteFrame* frameNamed(const std::string& name) {
    return engine::SpriteFrameCache::shared()->spriteFrameByName(name);
}

// Builds a frame name: base "x" and number 3 give "x_3.png".
std::string numbered(const std::string& base, int number) {
    return base + "_" + std::to_string(number) + ".png";
}

// The animation rectangle of a kind; a kind without one (or with a zero width or height) is laid out as a unit
// square without shift or halo.
struct AnimationRect {
    float width = 1, high = 1, left = 0, top = 0, scale = 1, lightBand = 0;
};

// Returns a rectangle whose width and height are finite and above zero, because reloadViewFarme
// divides by both. Unusable data is logged and replaced as a whole, so no half-filled values reach
// the layout.
AnimationRect animationRectOf(int kind) {
    AnimationRect r;
    LocalDataManage::GetIntance()->GetPetAnimationRect(kind, r.width, r.high, r.left, r.top, r.scale, r.lightBand);
    const bool finite = std::isfinite(r.width) && std::isfinite(r.high) && std::isfinite(r.left) &&
                        std::isfinite(r.top) && std::isfinite(r.scale) && std::isfinite(r.lightBand);
    if (!finite || !(r.width > 0) || !(r.high > 0)) {
        engine::log("PetSingleShowView: no animation rectangle for %d", kind);
        r = AnimationRect();
    }
    return r;
}
} // namespace

// The rectangle's origin is used as the panel's centre, not its corner, because the anchor is set
// to the middle. On success the panel is autoreleased, so a caller that wants to keep it must add
// it to a parent or retain it; on failure it is deleted and null is returned.
PetSingleShowView* PetSingleShowView::createWithRect(const engine::Rect& rect) {
    auto* panel = new PetSingleShowView();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    panel->ignoreAnchorPointForPosition(false);
    panel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    panel->setPosition(rect.origin);
    panel->setContentSize(rect.size);
    panel->initView();
    return panel;
}

PetSingleShowView::~PetSingleShowView() {
    releaseOwned();
}

// Deletes the record just when the panel created it itself, then clears the pointer, so calling it
// twice is harmless.
void PetSingleShowView::releaseOwned() {
    if (m_ownsPet) delete m_pet;
    m_ownsPet = false;
    m_pet = nullptr;
}

void PetSingleShowView::initView() {
    // The name label marks a finished build; a second call would otherwise add every child again.
    if (m_nameLabel) return;
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("empty_star36.png");
        star->setAnchorPoint(engine::Point(0.5f, 1));
        star->setVisible(!m_hideStars);
        addChild(star, 1);
        m_stars[i] = star;
    }
    m_base = engine::Sprite::createWithSpriteFrameName("petBottom.png");
    m_base->setAnchorPoint(engine::Point(0.5f, 1));
    m_base->setVisible(!m_hideBase);
    addChild(m_base, 0);
    m_animation = engine::Sprite::create();
    addChild(m_animation, 1);
    m_nameLabel = CCLabelTTFAutoResize::create("", engine::Size(0, 0), engine::TextAlignment::Center, kFont, 12, true);
    m_nameLabel->setAnchorPoint(engine::Point(0, 1));
    m_nameLabel->setColor(engine::Color3B(255, 255, 255));
    m_nameLabel->setVisible(!m_hideName);
    addChild(m_nameLabel, 1);
    m_talentIcon = engine::Sprite::create();
    m_talentIcon->setVisible(!m_hideTalent);
    addChild(m_talentIcon, 1);
    // This button and the talent button use the same image for both states and are stretched over
    // the animation and the icon later, so the pictures themselves react to a press.
    m_beastButton = CCMenuItemButton::itemFromFrame("exp_trans.png", "exp_trans.png", nullptr, this,
                                                    engine::menuSelector(&PetSingleShowView::PetBtnPressed));
    m_beastButton->setAnchorPoint(engine::Point(0, 1));
    m_beastButton->setVisible(!m_hideBeastButton);
    m_talentButton = CCMenuItemButton::itemFromFrame("exp_trans.png", "exp_trans.png", nullptr, this,
                                                     engine::menuSelector(&PetSingleShowView::TalentBtnPressed));
    m_talentButton->setVisible(!m_hideTalent);
    m_shareButton = CCMenuItemButton::itemFromFrameAndTitle(
        "chat_button.png", "chat_button2.png", "chat_button_gray.png", localized("分享"), 11, this,
        engine::menuSelector(&PetSingleShowView::ShareBtnPress), engine::Color3B(204, 205, 153), kFont);
    m_shareButton->setVisible(!m_hideShare);
    CCMenuManage* menu = CCMenuManage::menuWithItems(m_beastButton, m_talentButton, m_shareButton, nullptr);
    menu->setPosition(engine::Point(0, 0));
    addChild(menu, 2);
}

// Reads the style bits. Stars, base, talent, share and beast button appear when their bit is set,
// while the name is hidden by its bit. The null checks let it run before initView, which applies
// the stored flags itself.
void PetSingleShowView::setStyle(int style) {
    m_style = style;
    m_hideStars = !(style & PetShowStyle_Stars);
    m_hideBase = !(style & PetShowStyle_Base);
    m_nameAlone = (style & PetShowStyle_NameAlone) != 0;
    m_hideName = (style & PetShowStyle_NoName) != 0;
    m_hideTalent = !(style & PetShowStyle_Talent);
    m_extraStar = (style & PetShowStyle_ExtraStar) != 0;
    m_hideShare = !(style & PetShowStyle_Share);
    m_hideBeastButton = !(style & PetShowStyle_BeastButton);
    if (m_nameLabel) m_nameLabel->setVisible(!m_hideName);
    if (m_base) m_base->setVisible(!m_hideBase);
    if (m_talentIcon) m_talentIcon->setVisible(!m_hideTalent);
    if (m_talentButton) m_talentButton->setVisible(!m_hideTalent);
    if (m_shareButton) m_shareButton->setVisible(!m_hideShare);
    if (m_beastButton) m_beastButton->setVisible(!m_hideBeastButton);
    for (engine::Sprite* star : m_stars)
        if (star) star->setVisible(!m_hideStars);
    // Touch handling of the panel follows the beast button: without that bit the panel does not
    // take touches.
    setTouchEnabled(!m_hideBeastButton);
}

// Borrows the record: m_ownsPet is cleared, so releaseOwned will not delete it. Null drops the
// record and returns early, which leaves m_key for getPetDateID.
void PetSingleShowView::setPetDate(CPetData* pet) {
    if (pet != m_pet) releaseOwned();
    m_ownsPet = false;
    m_pet = pet;
    if (!pet) return;
    m_key = pet->getPetID();
    CPetManager* manager = hub()->GetPetManage();
    // Remembers whether this very pointer came from the manager. If so, currentPet must fetch it
    // again by key before use; a record from elsewhere has no such source and is used as given.
    m_heldByManager = manager && manager->GetPet(m_key) == pet;
    reloadViewFarme();
}

// Shows a kind without an existing beast: a record with instance part -1 is created here and owned
// by the panel. The manager flag is cleared so that currentPet returns this record without a
// lookup.
void PetSingleShowView::setPetDateWithOID(int kind) {
    auto* pet = new CPetData(ObjectID(kind, -1));
    releaseOwned();
    m_pet = pet;
    m_ownsPet = true;
    m_key = pet->getPetID();
    m_heldByManager = false;
    reloadViewFarme();
}

ObjectID PetSingleShowView::getPetDateID() const {
    return m_pet ? m_pet->getPetID() : m_key;
}

// Gives the button handlers a record that can be read at the time of the press, or null. A null
// result from the manager also clears m_pet, while m_key keeps the identity.
CPetData* PetSingleShowView::currentPet() {
    if (!m_pet) return nullptr;
    if (m_ownsPet || !m_heldByManager) return m_pet;
    CPetManager* manager = hub()->GetPetManage();
    CPetData* held = manager ? manager->GetPet(m_key) : nullptr;
    // The record the panel was given may be freed by now; only the manager's current one is read.
    m_pet = held;
    return held;
}

// Six rows belong to the beast, plus one each for a visible name and star row, so the result lies
// between 6 and 8.
int PetSingleShowView::getRowCount() const {
    return 6 + (m_hideName ? 0 : 1) + (m_hideStars ? 0 : 1);
}

engine::Sprite* PetSingleShowView::getStar(int index) const {
    return index >= 0 && index < static_cast<int>(m_stars.size()) ? m_stars[static_cast<std::size_t>(index)] : nullptr;
}

// Lays out the panel from the bottom up: stars, then base and animation, with the name at the top.
// Example: a 200 by 160 panel with name and stars has 8 rows, so u is 20 and the margin 20. The
// stars take 16, and a unit-square animation at scale 1 is 120 by 120 with its top left corner at
// (40, 136), just below the name row that ends at 140.
void PetSingleShowView::reloadViewFarme() {
    if (!m_pet) return;
    const engine::Size& size = getContentSize();
    const float W = size.width;
    const float H = size.height;
    const int rows = getRowCount();
    const float u = std::min(W, H) / static_cast<float>(rows);
    m_rowUnit = u;
    const float margin = (W - u * static_cast<float>(rows)) / 2;
    const int kind = m_pet->getPetID().GetOid();

    if (!m_hideName) {
        m_nameLabel->setDimensions(engine::Size(u * static_cast<float>(rows), u));
        m_nameLabel->setPosition(engine::Point(margin, H));
        const char* name = LocalDataManage::GetIntance()->GetPetName(kind);
        m_nameLabel->setString(m_nameAlone ? std::string(name)
                                           : CheckedFormat("%s Lv.%d", {name, m_pet->propertyOf(kLevel)}));
        // The font shrinks with the row but stops growing at 12: u of 10 gives 8.5, u of 20 would
        // give 17 and is cut to 12.
        m_nameLabel->setFontSize(std::min(u * 0.85f, 12.0f));
        m_nameLabel->setColor(GetPetNameColor(kind));
    }
    // Height taken by the star row; it stays 0 when stars are hidden, so base and animation move
    // down to the bottom edge.
    float s = 0;
    if (!m_hideStars) {
        for (int i = 0; i < static_cast<int>(m_stars.size()); ++i) {
            engine::Sprite* star = m_stars[static_cast<std::size_t>(i)];
            // Stars are 0.8 u apart and index 2 falls on the centre line, which centres a row of
            // five.
            star->setPosition(engine::Point(W / 2 - 1.6f * u + 0.8f * u * static_cast<float>(i), 0.8f * u));
            ScalePetPartToWidth(star, 0.8f * u);
        }
        updatePetStar();
        s = 0.8f * u;
    }
    if (!m_hideTalent) showAttribuite();

    m_base->setPosition(engine::Point(W / 2, 3 * u + s));
    ScalePetPartTo(m_base, 9 * u, 3 * u);
    if (!m_hideBase && 9 * u > W) engine::log("Assert failed: 宽度不足以放下魔法阵 (%s, %d)", __FILE__, __LINE__);

    const AnimationRect r = animationRectOf(kind);
    float h = r.scale * 6 * u;
    float w = h * r.width / r.high;
    const engine::Size& baseImage = m_base->getContentSize();
    // The offsets are relative to a base image of 300 by 100 and are rescaled to the real image: a
    // left value of 30 on an image 150 wide shifts by 15.
    const float shiftX = baseImage.width * r.left / 300;
    const float shiftY = baseImage.height * r.top / 100;
    // The shift moves the animation off centre, so the free width shrinks by twice its size. In a
    // panel 200 wide, a shift of 50 leaves 100; an animation 120 wide is cut to 100, and its
    // height is recomputed to keep the proportions.
    if (W - 2 * std::fabs(shiftX) < w) {
        w = W - 2 * std::fabs(shiftX);
        h = w * r.high / r.width;
    }
    // The halo is scaled like the animation and added on all four sides. With a rectangle width of
    // 200, a band of 10 and w of 120, b is 6: the sprite becomes 132 wide and its corner moves 6
    // left and 6 up.
    const float b = w * r.lightBand / r.width;

    // Must come before the scaling below, since the sprite's size follows the frame that is set
    // here.
    initPetAnimation();
    const engine::Point corner((W - w) / 2 + shiftX - b, s + h - shiftY + b);
    m_animation->setAnchorPoint(engine::Point(0, 1));
    m_animation->setPosition(corner);
    ScalePetPartTo(m_animation, w + 2 * b, h + 2 * b);
    if (!m_hideBeastButton) {
        // The button shares the animation's top left anchor, position and size, so the area that
        // reacts matches the picture including its halo.
        m_beastButton->setPosition(corner);
        ScalePetPartTo(m_beastButton, w + 2 * b, h + 2 * b);
    }
}

// Starts the loop at a random frame, so panels showing the same kind need not move in step. Names
// are collected from the start number upwards, then from 0 up to the start. With frames 0 to 11
// and start 4 the order is 4 to 11, then 0 to 3.
void PetSingleShowView::initPetAnimation() {
    // Without this, each reload would add another endless animation to the same sprite.
    m_animation->stopAllActions();
    const int kind = m_pet->getPetID().GetOid();
    const std::string base = GetPetAnimation(kind);
    // One kind draws its start number from a smaller range than the others.
    m_animationStart = kind == kNarrowStartKind ? GetRandNum(0, 7) : GetRandNum(0, 9);
    m_animationFrames.clear();
    if (engine::SpriteFrame* first = frameNamed(numbered(base, m_animationStart))) m_animation->setDisplayFrame(first);
    std::vector<engine::SpriteFrame*> frames;
    // Stops at the first missing number; the limit of 1000 bounds the search. If the start number
    // itself is missing, this adds nothing and the second loop still collects from 0: with frames
    // 0 to 5 and start 8, all six are found there.
    for (int k = m_animationStart; k < m_animationStart + 1000; ++k) {
        engine::SpriteFrame* frame = frameNamed(numbered(base, k));
        if (!frame) break;
        frames.push_back(frame);
        m_animationFrames.push_back(numbered(base, k));
    }
    for (int k = 0; k < m_animationStart; ++k) {
        engine::SpriteFrame* frame = frameNamed(numbered(base, k));
        if (!frame) break;
        frames.push_back(frame);
        m_animationFrames.push_back(numbered(base, k));
    }
    // With no frames there is nothing to run, and the sprite is left without an action.
    if (frames.empty()) return;
    engine::Animation* animation = engine::Animation::create();
    // Each frame stays for kFrameUnits times kSecondsPerUnit seconds.
    animation->setDelayPerUnit(kSecondsPerUnit);
    for (engine::SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame, kFrameUnits);
    m_animation->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

// Fills stars from the left. A star value of 3 with the extra star bit fills indexes 0 to 3; a
// value above the number of sprites simply fills them all.
void PetSingleShowView::updatePetStar() {
    if (!m_pet) return;
    const int filled = m_pet->propertyOf(kStar) + (m_extraStar ? 1 : 0);
    for (int i = 0; i < static_cast<int>(m_stars.size()); ++i)
        if (engine::SpriteFrame* frame = frameNamed(i < filled ? "full_star36.png" : "empty_star36.png"))
            m_stars[static_cast<std::size_t>(i)]->setDisplayFrame(frame);
}

void PetSingleShowView::showAttribuite() {
    const char* icon = nullptr;
    switch (m_pet->propertyOf(kAttributeKind)) {
    case 40101:
        icon = "petAtk.png";
        break;
    case 40102:
        icon = "petDef.png";
        break;
    case 40103:
        icon = "petBlance.png";
        break;
    default:
        break;
    }
    if (icon)
        if (engine::SpriteFrame* frame = frameNamed(icon)) m_talentIcon->setDisplayFrame(frame);
    // A new frame can change the icon's size, so the stored rectangle is applied again to
    // recompute the scale.
    setTalentRect(m_talentRect);
}

// Converts a rectangle given in the parent's coordinates to the panel's own by subtracting the
// panel's lower left corner. A panel of 200 by 160 centred at (240, 160) has its corner at (140,
// 80), so an origin of (300, 100) becomes (160, 20). The origin lands on the node's anchor point.
void PetSingleShowView::placeOnRect(engine::Node* node, const engine::Rect& rect) {
    const engine::Point at = getPosition();
    const engine::Point anchor = getAnchorPoint();
    const engine::Size& size = getContentSize();
    node->setPosition(engine::Point(rect.origin.x - (at.x - anchor.x * size.width),
                                    rect.origin.y - (at.y - anchor.y * size.height)));
    ScalePetPartTo(node, rect.size.width, rect.size.height);
}

// The rectangle is stored even before the icon exists, so that showAttribuite can apply it later.
// The button copies the icon's position and target size to keep covering it.
void PetSingleShowView::setTalentRect(const engine::Rect& rect) {
    m_talentRect = rect;
    if (!m_talentIcon) return;
    placeOnRect(m_talentIcon, rect);
    m_talentButton->setPosition(m_talentIcon->getPosition());
    ScalePetPartTo(m_talentButton, rect.size.width, rect.size.height);
}

void PetSingleShowView::setShareRect(const engine::Rect& rect, engine::Layer* layer, int value) {
    if (m_shareButton) placeOnRect(m_shareButton, rect);
    m_shareLayer = layer;
    m_shareValue = value;
}

void PetSingleShowView::setBackgroundColor(const engine::Color3B& colour) {
    setBackgroundColor(colour, getContentSize().width, getContentSize().height);
}

void PetSingleShowView::setBackgroundColor(const engine::Color3B& colour, float width, float height) {
    AddPetBackgroundColor(this, colour, width, height);
}

// Passes on the key instead of the record, and does nothing when the beast is gone or no delegate
// is set.
void PetSingleShowView::PetBtnPressed(engine::Object*) {
    CPetData* pet = currentPet();
    if (m_delegate && pet) m_delegate->selectedShowPetData(pet->getPetID());
}

// Shows the talent's name and description in a bubble. The bonus is a fraction turned into a
// percentage for the text: 0.15 becomes 15.
void PetSingleShowView::TalentBtnPressed(engine::Object*) {
    CPetData* pet = currentPet();
    if (!pet) return;
    const int kind = pet->propertyOf(kAttributeKind);
    const double bonus = static_cast<double>(pet->GetPetAttributeTypeAddValue()) * 100;
    LocalDataManage* texts = LocalDataManage::GetIntance();
    const std::string description = CheckedFormat(texts->GetPetDescribe(kind), {bonus});
    const std::string text = std::string(texts->GetPetName(kind)) + "\n" + description;

    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    bubble->setLongMessage(text);
    bubble->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size& size = getContentSize();
    const engine::Point at = getPosition();
    const engine::Point anchor = getAnchorPoint();
    // The bubble is given the panel's parent along with the panel's lower left corner in that
    // parent, so the location set next can be in panel coordinates.
    bubble->setTrueParent(getParent(),
                          engine::Point(at.x - anchor.x * size.width, at.y - anchor.y * size.height));
    bubble->setLocation(engine::Point(size.width / 2,
                                      m_talentButton->getPosition().y - bubble->getContentSize().height / 4));
    bubble->showAlertView();
    // Moves the bubble from where showAlertView put it into this panel. The extra reference keeps
    // it alive between removal and adding, and passing false for cleanup keeps its running
    // actions.
    bubble->retain();
    bubble->removeFromParentAndCleanup(false);
    addChild(bubble, 2);
    bubble->release();
}

// Writes the beast as player id, name and data separated by bars, with each list preceded by its
// count. Player 7 named "A|b" with beast 300,5, property 5501 at 12, no attributes and talent 601
// at 0.25 gives "7|Ab|300,5,1,5501,12,0,1,601,25". A reader depends on this order and on the
// counts.
std::string PetSingleShowView::ShareText(int playerId, const std::string& lordName, const CPetData& pet) {
    std::string name;
    // Both separators are dropped from the name, as either would shift the fields that follow.
    for (char c : lordName)
        if (c != '|' && c != ',') name += c;
    std::string text = std::to_string(playerId) + "|" + name + "|";
    text += std::to_string(pet.getPetID().GetOid()) + "," + std::to_string(pet.getPetID().GetPid()) + ",";
    const std::map<int, double> properties = pet.GetPlayerPropertyList();
    text += std::to_string(properties.size()) + ",";
    for (const auto& [id, value] : properties)
        text += std::to_string(id) + "," + std::to_string(IntegerPart(value)) + ",";
    const std::vector<int> attributes = pet.GetPetPropertyList();
    text += std::to_string(attributes.size()) + ",";
    for (int id : attributes)
        text += std::to_string(id) + "," + std::to_string(pet.GetPetAllPropertyValue(0, id)) + ",";
    const std::vector<int> talents = pet.GetTalnetPropertyList();
    text += std::to_string(talents.size()) + ",";
    for (std::size_t i = 0; i < talents.size(); ++i) {
        // Talent values are sent as whole percentages; adding 0.5 before taking the integer part
        // rounds them, so 0.126 becomes 13.1 and then 13.
        const double value = static_cast<double>(pet.GetTalnetPropertyValue(talents[i])) * 100 + 0.5;
        text += std::to_string(talents[i]) + "," + std::to_string(IntegerPart(value));
        if (i + 1 < talents.size()) text += ",";
    }
    return text;
}

// Sharing costs one kShareGoods item. With none in storage, or no storage, it opens the item popup
// and stops; otherwise it requests the use of the item and sends the text to chat without waiting
// for a reply.
void PetSingleShowView::ShareBtnPress(engine::Object*) {
    playWAV("Sound_Android/click.ogg");
    CPetData* pet = currentPet();
    if (!pet) return;
    CStorageDataManage* storage = hub()->GetPlayStorageDataPointer();
    if (!storage || storage->GetGoodCount(kShareGoods) <= 0) {
        GeneralLayerManager* screens = GeneralLayerManager::getInstance();
        auto* popup = dynamic_cast<UseItemLayer*>(screens->GetUILayerByTag(kTagUseItemLayer));
        if (!popup) {
            // The tag is taken by a layer of another type, so no second layer is added under it.
            if (screens->GetUILayerByTag(kTagUseItemLayer)) return;
            popup = UseItemLayer::create();
            if (!popup) return;
            screens->AddLayerAbove(this, popup, 99, kTagUseItemLayer);
        }
        popup->setMenuTouchPri(-158, true, true);
        popup->setInfoByItem(std::vector<int>{kShareGoods});
        return;
    }
    StorageNetModule::GetsharedInstance()->CTS_UseProperty(kShareGoods);
    CLordDataManage* lord = hub()->GetLordDataManagePointer();
    const std::string lordName = lord ? lord->GetPlayerStringProperty(kLordName) : std::string();
    const std::string text = ShareText(hub()->GetPlayID(), lordName, *pet);
    if (CCPlayerChatDataManager* chat = hub()->GetPlayChatDataManage()) chat->SendSystemMessage(text, kShareMessageType);
    SetPopMessageView(localized("分享成功"), this, 1);
}

void PetSingleShowView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// Refuses touches while the panel or a parent is hidden, because the dispatcher calls its
// delegates regardless of visibility. Otherwise it claims just those inside the panel, tested in
// the panel's own coordinates, so touches elsewhere pass on.
bool PetSingleShowView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!PetViewShownInTree(this)) return false;
    const engine::Point at = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(at);
}
