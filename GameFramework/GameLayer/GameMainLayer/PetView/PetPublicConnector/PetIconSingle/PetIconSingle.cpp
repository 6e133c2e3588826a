/*
 * Draws one cell for a beast, fragment, soul or atlas entry, with icon, name, level or count,
 * marks and check box. Sizes are multiples of a unit taken from the cell's smaller side, so the
 * style has to be set after createWithRect and before the parts are built. initWithInfo clears the
 * cell and fills it by kind; the parts are built once and reused, so one cell can show many items
 * in turn. Taps reach the delegate with the cell's own copy of the item, and the visibility of
 * check mark, highlight and lock is itself the state that the queries read.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetIconSingle/PetIconSingle.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Engine/Log.h"
#include "Engine/Scale9Sprite.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"

namespace {
constexpr const char* kFont = "Times New Roman";
// Shares of the frame's width of 4 units: with a unit of 10 the frame is 40 wide, an icon about
// 35.7 and a soul about 36.5.
constexpr float kIconShare = 82.0f / 92.0f;
constexpr float kSoulShare = 84.0f / 92.0f;
// Property 5511 of a beast holds its position; 5551 picks the war mark and 5552 the guard mark in
// showBeast.
constexpr int kPetPosition = 5511;
constexpr int kWarPosition = 5551;
constexpr int kGuardPosition = 5552;

// Returns null for an empty name without asking the cache. Callers skip the frame change on null,
// so the sprite keeps the frame it had.
engine::SpriteFrame* frameNamed(const std::string& name) {
    return name.empty() ? nullptr : engine::SpriteFrameCache::shared()->spriteFrameByName(name);
}

const char* petName(int id) {
    return LocalDataManage::GetIntance()->GetPetName(id);
}

// Accepts null because initNull can run on a cell that has its frame but not yet the parts that
// reloadPublicFrame creates.
void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
} // namespace

PetIconSingleInfo::PetIconSingleInfo() : kind(PetIconKind_Beast), objectId(0, 0), elementId(0), count(0), extra(0) {}

PetIconSingleInfo::~PetIconSingleInfo() = default;

PetIconSingleInfo& PetIconSingleInfo::operator=(const PetIconSingleInfo& other) {
    kind = other.kind;
    objectId = other.objectId;
    elementId = other.elementId;
    count = other.count;
    extra = other.extra;
    return *this;
}

// The kind of this record decides which id counts: the element id for fragments, the object id for
// the others. count is left out, so an item whose number changed is still the same item. An
// unknown kind matches nothing, not even itself.
bool PetIconSingleInfo::sameItem(const PetIconSingleInfo& other) const {
    switch (kind) {
    case PetIconKind_Beast:
    case PetIconKind_Soul:
    case PetIconKind_Atlas:
        return objectId == other.objectId && extra == other.extra;
    case PetIconKind_Fragment:
        return elementId == other.elementId && extra == other.extra;
    default:
        return false;
    }
}

PetIconSingle* PetIconSingle::createWithRect(const engine::Rect& rect) {
    auto* cell = new PetIconSingle();
    // autorelease comes only after init has succeeded, so a failed cell can be deleted directly
    // without the pool releasing it again. The returned cell is autoreleased: the caller adds it
    // to a parent or retains it to keep it.
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setAnchorPoint(engine::Point(0, 0));
    cell->setPosition(rect.origin);
    cell->setContentSize(rect.size);
    // The smaller side sets the unit, so a cell of 200 by 100 gets the same part sizes as one of
    // 100 by 100; the extra width only moves the centre.
    cell->m_unit = std::min(rect.size.width, rect.size.height) / cell->m_divisor;
    return cell;
}

PetIconSingle::~PetIconSingle() = default;

bool PetIconSingle::init() {
    return engine::Layer::init();
}

void PetIconSingle::setSingleStyle(int style) {
    m_style = style;
    updateSingleSize();
}

// Turns the style bits into the flags and sizes used later. Parts take their size from m_unit when
// they are created and are not resized here, so a new unit has no effect on parts that already
// exist. The flags for check box, level and name are applied at the next reloadPublicFrame.
void PetIconSingle::updateSingleSize() {
    m_checkBoxShown = (m_style & PetIconStyle_CheckBox) != 0;
    m_levelHidden = (m_style & PetIconStyle_NoLevel) != 0;
    // setLevelText passes this to snprintf with a single int, so any format put here must take
    // exactly one int: level 12 reads "Lv.12", or "12" with the bare style.
    m_levelFormat = (m_style & PetIconStyle_BareLevel) ? "%d" : "Lv.%d";
    if (m_style & PetIconStyle_Compact) {
        // A smaller divisor gives a larger unit, so frame and icon fill more of the cell; the name
        // below the frame is hidden in exchange.
        m_divisor = kDivisor - 0.9f;
        const engine::Size& size = getContentSize();
        m_unit = std::min(size.width, size.height) / m_divisor;
        m_nameHidden = true;
    }
}

// Creates the parts that an empty cell needs as well. The frame is centred in the cell, and its
// children use its own coordinates, in which (2u, 2u) is the middle of the 4u square.
void PetIconSingle::buildBaseParts() {
    const engine::Size& size = getContentSize();
    const float u = m_unit;
    m_frame = engine::Scale9Sprite::createWithSpriteFrameName("goods_bg.png");
    m_frame->setPreferredSize(engine::Size(4 * u, 4 * u));
    m_frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_frame->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(m_frame, 1);

    m_highlight = engine::Sprite::createWithSpriteFrameName("petLight.png");
    ScalePetPartTo(m_highlight, 4.8f * u, 4.8f * u);
    m_highlight->setAnchorPoint(engine::Point(0, 0.5f));
    // The left edge lies 0.45u outside the frame and, at a width of 4.8u, the right edge 0.35u
    // outside it. The z order of 0 keeps the glow behind the frame, so only its rim shows.
    m_highlight->setPosition(engine::Point(size.width / 2 - 2 * u - 0.45f * u, size.height / 2));
    m_highlight->setVisible(false);
    addChild(m_highlight, 0);

    m_lock = engine::Sprite::createWithSpriteFrameName("Institue_lock.png");
    ScalePetPartToWidth(m_lock, u);
    m_lock->setPosition(engine::Point(2 * u, 2 * u));
    m_lock->setVisible(false);
    m_frame->addChild(m_lock, 3);
}

// Leaves an empty frame. The first call builds it; later calls hide everything on it, including
// check mark, highlight and lock, without telling the delegate, so an owner that reuses cells has
// to set those states again.
void PetIconSingle::initNull() {
    if (!m_frame) {
        buildBaseParts();
        return;
    }
    // The casts give the braced list one element type; without them the loop could not deduce it
    // from the different pointer types.
    for (engine::Node* part : {static_cast<engine::Node*>(m_picture), static_cast<engine::Node*>(m_icon),
                               static_cast<engine::Node*>(m_lock), static_cast<engine::Node*>(m_positionMark),
                               static_cast<engine::Node*>(m_tapButton), static_cast<engine::Node*>(m_checkBox),
                               static_cast<engine::Node*>(m_checkMark), static_cast<engine::Node*>(m_highlight),
                               static_cast<engine::Node*>(m_nameLabel), static_cast<engine::Node*>(m_levelLabel)})
        setShown(part, false);
    for (engine::Sprite* star : m_stars)
        setShown(star, false);
}

// Clearing first matters for a reused cell: the show methods turn on what their kind needs but do
// not hide all that another kind left visible, such as the picture behind a soul.
void PetIconSingle::initWithInfo(PetIconSingleInfo& info) {
    initNull();
    setPetIconInfo(info);
}

void PetIconSingle::reloadPublicFrame() {
    if (!m_frame) buildBaseParts();
    const float u = m_unit;
    const engine::Size& size = getContentSize();
    const engine::Point centre(2 * u, 2 * u);
    // m_picture stands for the whole group: all the parts in this block are created together on
    // the first fill, and later fills only reach the visibility settings below it.
    if (!m_picture) {
        m_picture = engine::Sprite::create();
        m_picture->setPosition(centre);
        m_picture->setVisible(false);
        m_frame->addChild(m_picture, 0);
        m_icon = CCSpriteAnimationLayer::create();
        m_icon->setPosition(centre);
        m_frame->addChild(m_icon, 1);
        m_positionMark = engine::Sprite::create();
        m_positionMark->setVisible(false);
        m_frame->addChild(m_positionMark, 1);

        m_tapButton = CCMenuItemButton::itemFromFrame("exp_trans.png", "exp_trans.png", nullptr, this,
                                                      engine::menuSelector(&PetIconSingle::singleBtnPressed));
        ScalePetPartTo(m_tapButton, 4 * u, 4 * u);
        m_tapButton->setPosition(engine::Point(size.width / 2, size.height / 2));
        m_checkBox = CCMenuItemButton::itemFromFrame("pet_rmp.png", "pet_rmp.png", nullptr, this,
                                                     engine::menuSelector(&PetIconSingle::checkedBtnPressed));
        ScalePetPartToWidth(m_checkBox, 1.4f * u);
        // The box is 1.4u wide, so moving its centre in by 0.7u puts its right edge level with the
        // frame's. The check mark uses the same point to sit exactly on the box.
        const engine::Point corner(size.width / 2 + 2 * u - 0.7f * u, size.height / 2 + 2 * u - 0.7f * u);
        m_checkBox->setPosition(corner);
        m_menu = CCMenuManage::menuWithItems(m_tapButton, m_checkBox, nullptr);
        m_menu->setMenuTouchPri(kMenuPriority, false);
        m_menu->setPosition(engine::Point(0, 0));
        addChild(m_menu, 2);
        m_checkMark = engine::Sprite::createWithSpriteFrameName("pet_rmp2.png");
        ScalePetPartToWidth(m_checkMark, 1.4f * u);
        m_checkMark->setPosition(corner);
        m_checkMark->setVisible(false);
        addChild(m_checkMark, 3);

        for (std::size_t i = 0; i < m_stars.size(); ++i) {
            engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("full_star25.png");
            ScalePetPartToWidth(star, 0.7f * u);
            star->setAnchorPoint(engine::Point(0, 1));
            // Stars are 0.7u wide but only 0.45u apart, starting at 0.2u, 0.65u and 1.1u, so each
            // overlaps the one before by 0.25u.
            star->setPosition(engine::Point(0.2f * u + 0.45f * u * static_cast<float>(i), 4 * u));
            star->setVisible(false);
            m_frame->addChild(star, 2);
            m_stars[i] = star;
        }
        // Divisor times unit gives back the cell's smaller side, which is the width the name may
        // take.
        m_nameLabel = CCLabelTTFAutoResize::create("", engine::Size(m_divisor * u, 0.85f * u),
                                                   engine::TextAlignment::Center, kFont, 0.65f * u, true);
        m_nameLabel->setAnchorPoint(engine::Point(0.5f, 1));
        m_nameLabel->setPosition(engine::Point(size.width / 2, size.height / 2 - 2 * u));
        addChild(m_nameLabel, 1);
        // The clamp guards wide cells: with a unit of 10, a width of 200 leaves 40 - 30 = 10,
        // while a width of 300 would give 40 - 45 = -5 and is held at 0.
        const float levelWidth = std::max(0.0f, 4 * u - 0.15f * size.width);
        m_levelLabel = CCLabelTTFAutoResize::create("", engine::Size(levelWidth, 0.7f * u),
                                                    engine::TextAlignment::Right, kFont, 0.6f * u, true);
        m_levelLabel->setAnchorPoint(engine::Point(1, 0));
        m_levelLabel->setPosition(engine::Point(4 * u - 0.1f * u, 0.05f * u));
        m_levelLabel->setColor(engine::Color3B(255, 255, 255));
        m_frame->addChild(m_levelLabel, 2);
    }
    m_tapButton->setVisible(true);
    m_checkBox->setVisible(m_checkBoxShown);
    m_icon->setVisible(true);
    m_nameLabel->setVisible(!m_nameHidden);
    m_levelLabel->setVisible(!m_levelHidden);
}

// Copies the record, so the caller's may go away afterwards. Called directly, without initNull, it
// keeps the check mark, highlight and lock as they are. An unknown kind gets the common parts but
// no content.
void PetIconSingle::setPetIconInfo(PetIconSingleInfo& info) {
    m_info = info;
    m_kind = info.kind;
    reloadPublicFrame();
    switch (m_kind) {
    case PetIconKind_Beast:
        showBeast();
        break;
    case PetIconKind_Fragment:
        showFragment();
        break;
    case PetIconKind_Soul:
        showSoul();
        break;
    case PetIconKind_Atlas:
        showAtlas();
        break;
    default:
        break;
    }
}

void PetIconSingle::scaleToFrame(engine::Node* node, float share) {
    ScalePetPartToWidth(node, 4 * m_unit * share);
}

void PetIconSingle::setLevelText(int value) {
    char text[32];
    std::snprintf(text, sizeof text, m_levelFormat, value);
    m_levelLabel->setString(text);
}

void PetIconSingle::showBeast() {
    const int oid = m_info.objectId.GetOid();
    CPetManager* pets = GeneralDataManage::GetIntance()->GetPetManage();
    // The beast may not be found, or there may be no manager. Icon and name come from the kind id
    // and still appear, while stars, position and level fall back to 0.
    const CPetData* pet = pets ? pets->GetPet(m_info.objectId) : nullptr;
    if (engine::SpriteFrame* frame = frameNamed(GetPetIcon(oid)))
        m_icon->setDisplayFrame(frame);
    else if (GetPetIcon(oid).empty())
        engine::log("错误的宠物ID===OID=%d,PID=%d\n", oid, m_info.objectId.GetPid());
    const int stars = (pet && (m_style & PetIconStyle_Stars)) ? pet->propertyOf(5503) : 0;
    // Sets every star both ways, so a reused cell loses the stars of its former beast; with 3
    // stars, indexes 0 to 2 are shown and the rest hidden.
    for (int i = 0; i < static_cast<int>(m_stars.size()); ++i)
        m_stars[static_cast<std::size_t>(i)]->setVisible(i < stars);

    const int position = (pet && (m_style & PetIconStyle_Position)) ? pet->propertyOf(kPetPosition) : 0;
    if (position == kWarPosition || position == kGuardPosition) {
        if (engine::SpriteFrame* mark = frameNamed(position == kWarPosition ? "petWar-small.png" : "petGuard-small.png"))
            m_positionMark->setDisplayFrame(mark);
        m_positionMark->setVisible(true);
    } else {
        m_positionMark->setVisible(position != 0);
    }
    m_nameLabel->setColor(GetPetNameColor(oid));
    m_nameLabel->setString(petName(oid));
    setLevelText(pet ? pet->propertyOf(5501) : 0);

    // The icon is scaled before the mark is sized, because the mark takes 0.4 of the icon's scaled
    // width: an icon scaled to 35.7 gives a mark of about 14.3.
    scaleToFrame(m_icon, kIconShare);
    const engine::Size& iconSize = m_icon->getContentSize();
    const engine::Point at = m_icon->getPosition();
    m_positionMark->setPosition(engine::Point(at.x + iconSize.width / 2, at.y + iconSize.height / 2));
    ScalePetPartToWidth(m_positionMark, 0.4f * iconSize.width * m_icon->getScaleX());
}

// Uses the still picture in place of the animated icon. A nonzero extra shows the beast in colour,
// and zero shows it greyed.
void PetIconSingle::showAtlas() {
    const int oid = m_info.objectId.GetOid();
    m_icon->setVisible(false);
    m_picture->setVisible(true);
    if (engine::SpriteFrame* frame = frameNamed(GetPetIcon(oid))) {
        if (m_info.extra != 0) {
            m_picture->setDisplayFrame(frame);
        } else if (engine::Sprite* grey =
                       graylightWithCCSprite(engine::Sprite::createWithSpriteFrame(frame), false)) {
            // The greyed copy takes the picture's place.
            grey->setAnchorPoint(engine::Point(0.5f, 0.5f));
            // The position is read before the old picture is removed, since removal may destroy
            // it. m_picture is then pointed at the copy, so later fills and initNull work on the
            // sprite that is really in the tree. If no copy could be made, the old picture stays.
            grey->setPosition(m_picture->getPosition());
            grey->setVisible(true);
            m_picture->removeFromParentAndCleanup(true);
            m_picture = grey;
            m_frame->addChild(m_picture, 0);
        }
    }
    scaleToFrame(m_picture, kIconShare);
    m_nameLabel->setColor(GetPetNameColor(oid));
    m_nameLabel->setString(petName(oid));
}

void PetIconSingle::showFragment() {
    m_nameLabel->setColor(engine::Color3B(255, 255, 255));
    m_nameLabel->setString(petName(m_info.elementId));
    if (engine::SpriteFrame* frame = frameNamed(GetPetIcon(m_info.elementId))) m_icon->setDisplayFrame(frame);
    scaleToFrame(m_icon, kIconShare);
    // The count goes through the level label, so it follows the style's format and is hidden along
    // with the level.
    setLevelText(m_info.count);
}

void PetIconSingle::showSoul() {
    const int oid = m_info.objectId.GetOid();
    m_picture->setVisible(true);
    if (engine::SpriteFrame* frame = frameNamed("petEquipSingleBG.png")) m_picture->setDisplayFrame(frame);
    m_nameLabel->setColor(GetPetEquipColor(oid));
    m_nameLabel->setString(petName(oid));
    char format[32];
    // The doubled percent sign survives this call as a single one: oid 7001 gives "7001_%d.png", a
    // pattern whose number is filled in by the animation.
    std::snprintf(format, sizeof format, "%d_%%d.png", oid);
    m_icon->initWithAnimation(format, 1, 1, 10);
    scaleToFrame(m_icon, kSoulShare);
    scaleToFrame(m_picture, kSoulShare);
    setLevelText(m_info.count);
}

bool PetIconSingle::isChecked() const {
    return m_checkMark && m_checkMark->isVisible();
}

bool PetIconSingle::isSelect() const {
    return m_highlight && m_highlight->isVisible();
}

bool PetIconSingle::isLocked() const {
    return m_lock && m_lock->isVisible();
}

void PetIconSingle::setSelectHiddle(bool hidden) {
    setShown(m_highlight, !hidden);
}

void PetIconSingle::setLockedHiddle(bool hidden) {
    setShown(m_lock, !hidden);
}

engine::Sprite* PetIconSingle::getStar(int index) const {
    return index >= 0 && index < static_cast<int>(m_stars.size()) ? m_stars[static_cast<std::size_t>(index)] : nullptr;
}

// The delegate can refuse a check by returning false, and the mark then stays hidden; an uncheck
// is only reported and cannot be refused. Without a delegate the box does nothing.
void PetIconSingle::checkedBtnPressed(engine::Object*) {
    if (!m_delegate || !m_checkMark) return;
    if (!m_checkMark->isVisible()) {
        if (m_delegate->checkPetData(m_info)) m_checkMark->setVisible(true);
    } else {
        m_delegate->uncheckPetData(m_info);
        m_checkMark->setVisible(false);
    }
}

void PetIconSingle::singleBtnPressed(engine::Object*) {
    // With this style a tap on the icon acts as a tap on the check box, or does nothing when the
    // box is not shown; selectedPetData is not called.
    if (m_style & PetIconStyle_TapChecks) {
        if (m_checkBoxShown) checkedBtnPressed(nullptr);
        return;
    }
    if (m_delegate) m_delegate->selectedPetData(m_info);
}

void PetIconSingle::setTouchRect(const engine::Rect& rect, engine::Node* space) {
    // The menu exists only after the first fill. An earlier call is dropped and not remembered, so
    // the rectangle has to be set once the cell has an item.
    if (m_menu) m_menu->setTouchRect(rect, space);
}

void PetIconSingle::setBackgroundColor(const engine::Color3B& colour) {
    setBackgroundColor(colour, getContentSize().width, getContentSize().height);
}

void PetIconSingle::setBackgroundColor(const engine::Color3B& colour, float width, float height) {
    AddPetBackgroundColor(this, colour, width, height);
}
