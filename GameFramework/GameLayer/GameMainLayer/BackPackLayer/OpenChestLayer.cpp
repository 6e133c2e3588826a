/*
 * Shows a row of goods with pictures, amounts and tips in a popup. init() builds the fixed parts;
 * a caller then hands in goods through SetInfoByGift(), or through setInfoByItems() or
 * setLivenessGiftID(), which turn their input into the same id-to-count map and pass it on.
 * lookOf() decides how an id is drawn, and SetInfoByGift() places the results side by side in a
 * scroll view. The layer takes every touch that reaches it, so the controls inside it register
 * with a priority ahead of it or equal to it.
 */
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/OpenChestLayer.h"

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Quest/LivenessDataModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"
#include "GameFramework/GameLayer/GeneralLayer/CCMenuManage.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"

using engine::Point;

namespace {

constexpr const char* kFont = "Times New Roman";
// Distance between the centres of neighbouring entries, which start at x = 30: 30, 85, 140 and so
// on.
constexpr float kEntryStep = 55;
constexpr float kRowHeight = 75;
// Four entries need 4 × 55 + 20 = 240, exactly this width; from the fifth entry on the row has
// more content than it shows.
const engine::Size kRowView(240, kRowHeight);
const Point kRowAt(120, 100);

std::string localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// Creates a centred label, adds it to the parent and returns it, so callers may drop the pointer
// or keep it for later changes.
CCLabelTTFAutoResize* label(engine::Node* parent, const std::string& text, const engine::Size& box, float size,
                            const engine::Color3B& colour, const Point& at, int z) {
    CCLabelTTFAutoResize* made = CCLabelTTFAutoResize::create(text, box, engine::TextAlignment::Center, kFont, size);
    made->setColor(colour);
    made->setPosition(at);
    parent->addChild(made, z);
    return made;
}

// How one entry is drawn: its background, its picture and the id its tip describes.
struct EntryLook {
    std::string background = "goods_bg.png";
    std::string picture;
    int tipId = 0;
    bool beast = false;
    bool warSoul = false;
};

// Sorts by the kind that SplitGoodID() writes into its second argument first, then by single ids,
// and treats the rest as ordinary goods. The default background stays except for ordinary goods,
// which have their own.
EntryLook lookOf(int id) {
    EntryLook look;
    look.tipId = id;
    int kind = 0;
    SplitGoodID(id, kind);
    if (kind == 13 || kind == 15) {
        look.picture = GetPetIcon(id);
        look.beast = true;
    } else if (kind == 14) {
        // This is just the still backing of a war soul; SetInfoByGift() draws the moving picture
        // over it when warSoul is set.
        look.picture = "petEquipSingleBG.png";
        look.beast = look.warSoul = true;
    } else if (id == 5005 || id == 0) {
        // Short and long money ids share a picture, and the tip gets the long id: an entry with id
        // 0 is described as 5005.
        look.picture = "5005.png";
        look.tipId = 5005;
    } else if (id == 5006 || id == 6) {
        look.picture = "5006.png";
        look.tipId = 5006;
    } else if (id == 5027 || id == 1) {
        look.picture = "5027.png";
        look.tipId = 5027;
    } else if (id == 5303) {
        look.picture = "exp_img.png";
    } else {
        look.background = GetGoodsBGImg(id);
        look.picture = GetGoodsImg(id);
    }
    return look;
}

} // namespace

bool OpenChestLayer::init() {
    if (!Layer::init()) return false;
    initView();
    return true;
}

void OpenChestLayer::initView() {
    setContentSize(engine::Size(480, 320));
    // Makes the centre anchor count, so that the layer sits in the middle of a window of any size.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    const engine::Size win = engine::Director::shared()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setTouchEnabled(true);

    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("g_popupv.png");
    background->setScaleX(1.2f);
    background->setScaleY(1.3f);
    background->setPosition(240, 160);
    addChild(background, 0);
    m_title = label(this, localized("宝箱"), engine::Size(100, 20), 14, engine::Color3B(204, 205, 153),
                    Point(188, 259), 2);
    m_notice = label(this, localized("(34级开启战兽相关功能)"), engine::Size(200, 20), 12,
                     engine::Color3B(255, 251, 240), Point(240, 160), 2);
    // Hidden until updateNoticeLab() finds a lord below the level; a row without beasts or war
    // souls never calls it.
    m_notice->setVisible(false);
    CCMenuItemButton* close = CCMenuItemButton::itemFromFrame("close.png", "close2.png", nullptr, this,
                                                              engine::menuSelector(&OpenChestLayer::pressBTNClose));
    close->setPosition(370, getContentSize().height - 56);
    CCMenuManage* menu = CCMenuManage::menuWithItems(close, nullptr);
    menu->setPosition(0, 0);
    // At -131 the close button is asked before the layer at -130; behind it, the layer would
    // swallow the touch.
    menu->setMenuTouchPri(kRowPriority, true);
    addChild(menu, 4);
    m_obtained = label(this, localized("获得物品:"), engine::Size(80, 20), 12, engine::colors::black(),
                       Point(95, 220), 2);
}

void OpenChestLayer::registerWithTouchDispatcher() {
    // The last argument asks for swallowing; as ccTouchBegan() answers true for any touch, nothing
    // behind the popup reacts while it is open.
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

// An unknown type changes neither the title nor the stored type, so the two always agree.
void OpenChestLayer::setOpenType(OC_Type type) {
    if (type == OC_Congratulations)
        m_title->setString(localized("恭喜"));
    else if (type == OC_Reward)
        m_title->setString(localized("奖励"));
    else
        return;
    m_type = type;
}

void OpenChestLayer::updateNoticeLab() {
    const CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    // A missing lord counts as level 0 and so shows the notice. Level 33 shows it, level 34 hides
    // it.
    const int level = lord ? IntegerPart(lord->GetPlayerProperty(5301)) : 0;
    m_notice->setVisible(level < kBeastLevel);
}

// Builds the container first, wraps it in the scroll view, then adds per entry a background with
// its picture, a tip button and an amount. An empty map gives an empty row.
void OpenChestLayer::SetInfoByGift(const std::map<int, int>& goods) {
    m_goods = goods;
    m_obtained->setPosition(120, 200);
    // The content width for the number of entries: three need 3 × 55 + 20 = 185.
    const float width = static_cast<float>(goods.size()) * kEntryStep + 20;
    engine::Layer* container = engine::Layer::create();
    container->setContentSize(engine::Size(width, kRowHeight));
    // The container should not take touches itself; the scroll view and the tips handle them.
    container->setTouchEnabled(false);
    container->setPosition(0, 0);
    m_row = engine::ScrollView::create(kRowView, container);
    m_row->setDirection(engine::ScrollDirection::Horizontal);
    m_row->setBounceable(true);
    m_row->setContentOffset(Point(0, 0));
    m_row->setTouchPriority(kRowPriority);
    m_row->setPosition(kRowAt);
    addChild(m_row, 1);

    // Tips answer only where the row is seen.
    const Point windowOrigin = convertToWorldSpace(kRowAt);
    // The height works out as 320 / 2 + 30 = 190, which is the y given to each tip.
    const engine::Size half(0, getContentSize().height / 2 + 30);
    int i = 0;
    for (const auto& [id, count] : goods) {
        const EntryLook look = lookOf(id);
        // Repeated calls for several beasts do no harm, as the result depends on the lord's level
        // alone.
        if (look.beast) updateNoticeLab();
        const Point at(kEntryStep * static_cast<float>(i) + 30, 45);
        engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(look.background);
        back->setPosition(at);
        container->addChild(back, 1);
        if (look.warSoul) {
            // Formats in two steps: id 21601 turns the pattern into "21601_%d.png", because %%
            // leaves one percent sign for the animation to fill with the frame number.
            const std::string format = CheckedFormat("%d_%%d.png", {id});
            CCSpriteAnimationLayer* animation = CCSpriteAnimationLayer::createAnimation(format.c_str(), 1, 1, 10);
            animation->setScale(0.85f);
            animation->setPosition(at);
            container->addChild(animation, 3);
        }
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(look.picture);
        picture->setScale(0.85f);
        // The picture is a child of the background, so its position is measured from the
        // background's corner, not from the row.
        picture->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
        back->addChild(picture);

        PopupItemButton* tip = PopupItemButton::buttonWithFrame(at, back->getContentSize());
        tip->setItemID(look.tipId, this);
        tip->setCGPoint(Point(200, half.height));
        tip->setTouchPriority(kTouchPriority);
        // Gives the tip the row's world position and, in the next line, the row's size, so an
        // entry scrolled out of view does not answer touches.
        tip->setTouchPoint(windowOrigin);
        tip->setTouchContentSize(kRowView);
        container->addChild(tip, 4);

        CCLabelTTFAutoResize* amount = CCLabelTTFAutoResize::create(
            CheckedFormat(localized("+%d"), {count}), engine::Size(55, 20), engine::TextAlignment::Center, kFont, 12);
        amount->setColor(engine::colors::black());
        amount->setAnchorPoint(Point(0.5f, 1));
        amount->setPosition(at.x, 20);
        container->addChild(amount, 2);
        ++i;
    }
}

// Positions 0 to 2 are amounts under fixed ids, while position 3 is itself an id and counts as one
// piece. Zeros are left out: {500, 0, 20, 0} gives two entries, 5005 with 500 and 5303 with 20.
void OpenChestLayer::setInfoByItems(const std::array<int, 4>& record) {
    std::map<int, int> goods;
    if (record[0] != 0) goods[5005] = record[0];
    if (record[1] != 0) goods[5027] = record[1];
    if (record[2] != 0) goods[5303] = record[2];
    if (record[3] != 0) goods[record[3]] = 1;
    SetInfoByGift(goods);
}

// Without liveness data or awards the popup opens with an empty row. The map holds one entry per
// id, so of two awards with the same id the later count is shown.
void OpenChestLayer::setLivenessGiftID(int giftId) {
    std::map<int, int> goods;
    std::vector<LivenessAward> awards;
    if (const LivenessDataModule* liveness = GeneralDataManage::GetIntance()->GetLivenessDataPointer())
        liveness->GetLivenessGiftAwardByGiftID(giftId, awards);
    for (const LivenessAward& award : awards) goods[award.goodid] = award.count;
    SetInfoByGift(goods);
}

void OpenChestLayer::pressBTNClose(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    GeneralLayerManager::getInstance()->closeLayer(this, true);
}
