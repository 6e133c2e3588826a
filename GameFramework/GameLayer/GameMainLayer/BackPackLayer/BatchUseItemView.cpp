/*
 * Lets the player use several of one goods item at once. initView() builds the widgets with
 * placeholder content, initData() puts in the goods and sizes the scrolling description, and the
 * count box and the use button both check against the storage's present count. The count passed to
 * initData() is merely kept for getGoodsCount() and takes no part in those checks.
 */
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchUseItemView.h"

#include "Engine/ScrollView.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"

using engine::Point;

namespace {

// The visible window of the description; longer text scrolls inside it.
constexpr float kViewWidth = 130;
constexpr float kViewHeight = 65;

// Read afresh at each call, so a change in the storage counts at once; with no storage the answer
// is 0 and no use is sent.
int heldCount(int goodsId) {
    const CStorageDataManage* store = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    return store ? store->GetGoodCount(goodsId) : 0;
}

} // namespace

void BatchUseItemView::initView() {
    buildFrame("使用", "批量使用--标题", "使用", "UseItemView-----使用",
               engine::menuSelector(&BatchUseItemView::BtnUsePressed), kBoxPriority, 100);
    m_nameLabel->setString(batch_popup::localized("高级迁城令", "UseItemView-----使用道具"));

    // The width is fixed and the height left at 0, so the text decides the height, which
    // initData() reads back to size the scroll content.
    m_descriptionLabel = CCLabelTTFAutoResize::create("", "Times New Roman", 10, engine::Size(120, 0),
                                                      engine::TextAlignment::Left, engine::VerticalTextAlignment::Top);
    m_descriptionLabel->setColor(engine::colors::black());
    m_descriptionLabel->setAnchorPoint(Point(0, 1));
    m_descriptionView = engine::ScrollView::create(engine::Size(kViewWidth, kViewHeight));
    m_descriptionView->setDirection(engine::ScrollDirection::Vertical);
    m_descriptionView->setTouchPriority(kTouchPriority);
    m_descriptionView->getContainer()->addChild(m_descriptionLabel);
    // Without this the anchor set next would not count for the position, and (220, 125) would not
    // be the window's top left corner.
    m_descriptionView->ignoreAnchorPointForPosition(false);
    m_descriptionView->setAnchorPoint(Point(0, 1));
    m_descriptionView->setPosition(220, 125);
    addChild(m_descriptionView, 1);

    m_frame = engine::Sprite::createWithSpriteFrameName("goods_bg.png");
    m_frame->setAnchorPoint(Point(0, 1));
    m_frame->setPosition(140, 200);
    addChild(m_frame, 1);
    m_icon = engine::Sprite::createWithSpriteFrameName("21601_1.png");
    m_icon->setAnchorPoint(Point(0, 1));
    // Two points in from the frame's corner on both axes, as both sprites are placed by their top
    // left corners.
    m_icon->setPosition(142, 198);
    addChild(m_icon, 2);
}

void BatchUseItemView::initData(int goodsId, int count) {
    m_goodsId = goodsId;
    m_goodsCount = count;
    // An unknown picture keeps the placeholder from initView().
    if (engine::SpriteFrame* picture = engine::SpriteFrameCache::shared()->spriteFrameByName(GetGoodsImg(goodsId)))
        m_icon->setDisplayFrame(picture);
    m_icon->setScale(0.8f);
    LocalDataManage* config = LocalDataManage::GetIntance();
    m_nameLabel->setString(config->GetGoodsName(goodsId));
    m_descriptionLabel->setString(config->GetGoodsDescribe(goodsId));
    // Has to follow setString(), as the height belongs to the text just set.
    const float height = m_descriptionLabel->getContentSize().height;
    // The label hangs from its top edge, so placing it at its own height makes it fill the content
    // from 0 upwards.
    m_descriptionLabel->setPosition(0, height);
    m_descriptionView->setViewSize(engine::Size(kViewWidth, kViewHeight));
    m_descriptionView->setContentSize(engine::Size(kViewWidth, height));
    // Starts at the top of the text. A height of 100 gives -35, which puts the first lines in the
    // window and the rest below; a height of 40 gives 25, which lifts the short text to the
    // window's top.
    m_descriptionView->setContentOffset(Point(0, kViewHeight - height));
}

void BatchUseItemView::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    keepCountWithin(box, text, heldCount(m_goodsId));
}

void BatchUseItemView::BtnUsePressed(engine::Object* /*sender*/) {
    playWAV("Sound_Android/click.ogg");
    const int count = typedCount();
    if (count <= 0) {
        batch_popup::alert("请输入购买数量", "MarketView ---- 购买数量提示");
        return;
    }
    // The box limited the count when it was typed; this second check catches goods that were used
    // up or removed since then.
    if (heldCount(m_goodsId) < count) {
        SetMessageView(batch_popup::localized("该道具数量不足,使用失败", "批量使用--提示"));
        return;
    }
    StorageNetModule* net = StorageNetModule::GetsharedInstance();
    net->IntoDealNetCommand();
    net->CTS_UsePropertyAbatch(m_goodsId, count);
    // The popup closes without waiting for the answer.
    pressBTNClose();
}
