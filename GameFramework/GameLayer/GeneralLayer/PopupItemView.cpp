/*
 * Fills the item popup from an id, an owned instance or plain text, then shows it for a while. One
 * set of labels is built in initView and reused, so each filler blanks or hides the labels it has
 * no use for. A filler measures its texts first and derives the content size, label positions and
 * box size from those heights. Filling does not show anything: the caller fills, then calls
 * setLocation or showAlertView. The delay and a touch both end in dismissAlertView, which also
 * reports to the waiting target.
 */
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

namespace {

// Keeps the reference from new, so taking the popup off a layer does not destroy it. Its users
// share one content, callback and timer.
PopupItemView* s_shared = nullptr;

const char* const kBoxFile = "Image_General/stretchImage/g_notice.png";
const char* const kFont = "Times New Roman";
const engine::Size kInitialBox(140, 100);
const engine::Color3B kNameColour(75, 155, 255);
const engine::Color3B kWhite(255, 255, 255);
constexpr float kAttributeWidth = 60;
// The captions are also the keys looked up by localized(). Their order must match kAttributes and
// kAttributeAt, which are read with the same index.
const char* const kCaptions[4] = {"攻击:", "防御:", "智力:", "体力:"};
// Two columns 65 apart and two rows 14 apart, at the bottom of the box; the equipment layouts keep
// 30 or 32 points free there.
const engine::Point kAttributeAt[4] = {{0, 18}, {65, 18}, {0, 4}, {65, 4}};
constexpr const char* kEpicText = "获得一件相应等级的史诗装备.";
constexpr const char* kGemFormat = "已镶嵌宝石: %d/4";
// Kinds of SplitGoodID that the popup tells apart.
constexpr int kKindEquipment = 4;
constexpr int kKindRelic = 11;
constexpr int kKindPet = 15;
// A reward that stands for a piece of equipment.
constexpr int kEpicRewardId = 20;
// Owned ids up to this one have no attributes.
constexpr int kLastPlainOwnedId = 6000;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// Measures with the width and font size the name, description and gem labels are made with, so the
// layout sums match what those labels draw.
float heightOf(const std::string& text) {
    return GetStringHeight(text, PopupItemView::kTextWidth, PopupItemView::kFontSize);
}

CCLabelTTFAutoResize* addLabel(engine::Node* parent, const std::string& text, const engine::Size& box, bool fitted,
                               const engine::Point& anchor, const engine::Point& at, const engine::Color3B& colour) {
    CCLabelTTFAutoResize* label =
        CCLabelTTFAutoResize::create(text, box, engine::TextAlignment::Left, kFont, PopupItemView::kFontSize, fitted);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setColor(colour);
    parent->addChild(label);
    return label;
}

} // namespace

// A failed init resets the pointer, so the call returns null and the next call tries again.
PopupItemView* PopupItemView::GetsharedInstance() {
    if (!s_shared) {
        s_shared = new PopupItemView();
        if (!s_shared->init()) {
            delete s_shared;
            s_shared = nullptr;
        }
    }
    return s_shared;
}

bool PopupItemView::init() {
    if (!engine::Layer::init()) return false;
    initView();
    return true;
}

void PopupItemView::initView() {
    const engine::Size win = engine::Director::shared()->getWinSize();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0, 0));
    setPosition(win.width / 2, win.height / 2);
    // Set before touch is enabled, because registration reads getTouchPriority().
    setTouchPriority(kDefaultTouchPriority);
    setTouchEnabled(true);

    // Added before the labels, so that at equal z they are drawn over it. m_boxSize is read here
    // once and does not follow later resizing.
    m_box = DecoratedBox::decoratedBoxWithFile(kBoxFile, kInitialBox.width, kInitialBox.height);
    if (m_box) {
        m_box->setAnchorPoint(engine::Point(0, 0));
        m_box->setPosition(0, 0);
        addChild(m_box);
        m_boxSize = m_box->getContentSize();
    }
    setContentSize(m_boxSize);

    const float boxHeight = m_boxSize.height;
    const engine::Point top(0, 1);
    // Provisional places: in a box 100 high the name's top is at 95 and both descriptions' at 60.
    // The fillers move the name and description labels they give text to.
    m_name =
        addLabel(this, "-", engine::Size(kTextWidth, 0), false, top, engine::Point(4, 0.95f * boxHeight), kNameColour);
    m_equipDescribe =
        addLabel(this, "-", engine::Size(kTextWidth, 0), false, top, engine::Point(4, 0.6f * boxHeight), kWhite);
    m_describe =
        addLabel(this, "-", engine::Size(kTextWidth, 0), false, top, engine::Point(4, 0.6f * boxHeight), kWhite);
    for (int i = 0; i < 4; ++i)
        m_attributes[i] = addLabel(this, localized(kCaptions[i]), engine::Size(kAttributeWidth, 0), true,
                                   engine::Point(0, 0), kAttributeAt[i], kWhite);
    m_gem = addLabel(this, "", engine::Size(kTextWidth, 0), false, top, engine::Point(65, 4), kWhite);
    // Starts hidden. No target is set yet, so no callback runs.
    dismissAlertView();
}

CCLabelTTFAutoResize* PopupItemView::getAttributeLabel(int index) const {
    return index >= 0 && index < 4 ? m_attributes[index] : nullptr;
}

// Resizes only the drawn box. The touch area is the content size, which the fillers set separately
// and often smaller.
void PopupItemView::layBox(float width, float height) {
    if (m_box) m_box->resizeToWidth(width, height);
}

// The gem line goes with the attributes; a caller that wants only the attributes hides it
// afterwards.
void PopupItemView::showAttributes(bool shown) {
    for (CCLabelTTFAutoResize* label : m_attributes)
        label->setVisible(shown);
    m_gem->setVisible(shown);
}

// The name must already hold its text, as its label height is read here. Labels are anchored at
// their top-left, so y is a top edge: with hd 30 and hn 15 the content is 145 x 45, the
// description's top is at 30 and the name's at 45, and the box is higher by the name label's
// height.
void PopupItemView::layNameOverDescribe(const std::string& describe, float hd, float hn) {
    setContentSize(engine::Size(145, hd + hn));
    m_describe->setString(describe);
    m_describe->setPosition(engine::Point(2, hd));
    m_name->setPosition(engine::Point(2, hd + hn));
    layBox(getContentSize().width, getContentSize().height + m_name->getContentSize().height);
    showAttributes(false);
}

// Caption and value share one label, so the whole string is rebuilt each time. The values must
// come in the order of kAttributes.
void PopupItemView::setAttributes(const int values[4]) {
    for (int i = 0; i < 4; ++i)
        m_attributes[i]->setString(std::string(localized(kCaptions[i])) + std::to_string(values[i]));
}

// Sets what the kinds have in common, then lets one branch override it and return; goods of no
// special kind reach the layout at the end.
void PopupItemView::setItemID(int id) {
    LocalDataManage* store = LocalDataManage::GetIntance();
    m_itemId = id;
    m_describe->setColor(kWhite);
    m_name->setString(store->GetGoodsName(id));
    m_name->setColor(GetEquipNameColor(id));
    m_equipDescribe->setString(" ");
    m_describe->setString(" ");
    int kind = 0;
    SplitGoodID(id, kind);

    // With a description 30 high and a name 15 high, the content is 145 x 77: attributes in the
    // lowest 32, the description from 32 to 62 and the name from 62 to 77.
    if (kind == kKindEquipment) {
        const std::string describe = store->GetGoodsDescribe(id);
        const float hd = heightOf(describe), hn = heightOf(m_name->getString());
        setContentSize(engine::Size(145, hd + hn + 32));
        layBox(getContentSize().width + 10, getContentSize().height + m_name->getContentSize().height);
        m_name->setPosition(engine::Point(4, hd + hn + 32));
        m_equipDescribe->setString(describe);
        m_equipDescribe->setPosition(engine::Point(4, hd + 32));
        int values[4];
        for (int i = 0; i < 4; ++i)
            values[i] = IntegerPart(store->GetSingleValue(id, kAttributes[i]));
        setAttributes(values);
        showAttributes(true);
        // Must follow showAttributes(true), which shows the gem line too; a configuration id has
        // no instance to count gems from.
        m_gem->setVisible(false);
        return;
    }
    if (kind == kKindRelic) {
        RelicExchangeDataManage* relics = RelicExchangeDataManage::GetSharedInstance();
        m_name->setString(relics->GetRelicName(id));
        const std::string describe = relics->GetRelicDescribe(id);
        // A long description gets 20 spare points below it: a height of 60 becomes 80, so the text
        // spans 20 to 80, while a height of 50 stays as it is.
        float hd = heightOf(describe);
        const float hn = heightOf(m_name->getString());
        if (hd > 50) hd += 20;
        layNameOverDescribe(describe, hd, hn);
        return;
    }
    // Only a name, in the pet colour instead of the equipment colour. At 15 high it spans 5 to 20
    // in a content 35 high.
    if (kind == kKindPet) {
        m_name->setString(store->GetPetName(id));
        m_name->setColor(GetPetNameColor(id));
        const float hn = heightOf(m_name->getString());
        setContentSize(engine::Size(145, hn + 20));
        m_name->setPosition(engine::Point(2, hn + 5));
        layBox(getContentSize().width, getContentSize().height);
        showAttributes(false);
        return;
    }
    // Tested after the kinds, so it applies only when SplitGoodID gave none of the three above.
    // Text 30 high spans 5 to 35 in a content 50 high.
    if (id == kEpicRewardId) {
        m_describe->setString(localized(kEpicText));
        const float h = heightOf(m_describe->getString());
        setContentSize(engine::Size(150, h + 20));
        m_describe->setPosition(engine::Point(2, h + 5));
        m_name->setString("");
        layBox(getContentSize().width, getContentSize().height);
        showAttributes(false);
        return;
    }
    // Heights 30 and 15 give a content of 150 x 55, with the description from 5 to 35 and the name
    // from 35 to 50.
    const std::string describe = store->GetGoodsDescribe(id);
    const float hd = heightOf(describe), hn = heightOf(m_name->getString());
    setContentSize(engine::Size(150, hd + hn + 10));
    m_describe->setString(describe);
    m_describe->setPosition(engine::Point(2, hd + 5));
    m_name->setPosition(engine::Point(2, hd + hn + 5));
    layBox(getContentSize().width, getContentSize().height + m_name->getContentSize().height);
    showAttributes(false);
}

void PopupItemView::setItemID(int id, CEquipInfo* equip) {
    if (!equip) {
        setItemID(id);
        return;
    }
    LocalDataManage* store = LocalDataManage::GetIntance();
    m_itemId = id;
    // The instance is read only during this call and not kept, so later changes to it show only
    // after another filling.
    const int gems = equip->GetGemSize();
    const int level = equip->GetLv();
    m_equipDescribe->setString(" ");
    m_describe->setString(" ");
    m_name->setString(store->GetGoodsName(id) + "Lv" + std::to_string(level));
    m_name->setColor(GetEquipNameColor(id));
    // Set before the heights are taken, because hg is measured from this label.
    m_gem->setString(formatWithOneNumber(localized(kGemFormat), gems));
    const std::string describe = store->GetGoodsDescribe(id);
    const float hd = heightOf(describe), hn = heightOf(m_name->getString()), hg = heightOf(m_gem->getString());

    // 6000 still takes the plain layout, which hides the gem line again; 6001 gets gems and
    // attributes.
    if (id <= kLastPlainOwnedId) {
        layNameOverDescribe(describe, hd, hn);
        return;
    }
    // With hd 30, hg 15 and hn 15 the content is 100 high: attributes below 30, gems from 30 to
    // 45, the description from 45 to 75, the name from 75 to 90.
    setContentSize(engine::Size(150, hd + hg + hn + 40));
    layBox(getContentSize().width, getContentSize().height);
    m_name->setPosition(engine::Point(4, hd + hg + hn + 30));
    m_equipDescribe->setString(describe);
    m_equipDescribe->setPosition(engine::Point(4, hd + hg + 30));
    m_gem->setPosition(engine::Point(4, hg + 30));
    int values[4];
    for (int i = 0; i < 4; ++i)
        values[i] = equip->GetEquipProperty(kAttributes[i], true);
    setAttributes(values);
    showAttributes(true);
}

// Leaves m_itemId alone, so getItemID still gives the id filled last. Text 30 high spans 16 to 46
// in a content 62 high.
void PopupItemView::setDescribe(const std::string& text) {
    m_equipDescribe->setString("");
    const float h = heightOf(text);
    setContentSize(engine::Size(145, h + 32));
    m_equipDescribe->setString(text);
    m_equipDescribe->setPosition(engine::Point(4, h + 16));
    layBox(getContentSize().width + 10, getContentSize().height);
    m_name->setString("");
    m_describe->setString("");
    showAttributes(false);
}

// The point is in the parent's coordinates and is taken as it is; nothing here keeps the popup
// inside the window.
void PopupItemView::setLocation(const engine::Point& point) {
    setPosition(point);
    showAlertView();
}

void PopupItemView::showAlertView() {
    m_showing = true;
    setVisible(true);
    // A dismissal by touch leaves its delay running. Shown at 0 s, touched at 1 s and shown again
    // at 3 s, the popup would otherwise vanish at 4 s.
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kShowTime),
        engine::CallFunc::create(this, engine::callfuncSelector(&PopupItemView::dismissAlertView)), nullptr));
}

void PopupItemView::dismissAlertView() {
    m_showing = false;
    setVisible(false);
    if (!m_target) return;
    engine::Object* target = m_target;
    engine::SEL_CallFuncO handler = m_handler;
    // Cleared before the call, so a handler may set a new callback or show the popup again without
    // losing it, and a nested dismissal does not report twice.
    m_target = nullptr;
    m_handler = nullptr;
    if (handler) engine::invokeSelector(target, handler, this);
}

// Replaces a waiting callback without calling it. It serves one dismissal, so it has to be set
// again for the next showing.
void PopupItemView::setObjAndHandle(engine::Object* target, engine::SEL_CallFuncO handler) {
    m_target = target;
    m_handler = handler;
}

void PopupItemView::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool PopupItemView::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // The layer stays registered while hidden; without this test an invisible popup would swallow
    // touches.
    if (!m_showing) return false;
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch))) return false;
    dismissAlertView();
    return true;
}
