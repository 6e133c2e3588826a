/*
 * Decides how a climb may be entered and which start is open, and builds the item offer and the
 * scrolled text for the entrance screens. No state is kept here: attempt counters come from the
 * module instance passed in, held items from the player's storage, and the refusal bubble stays in
 * the caller's pointer.
 */
#include "GameFramework/GameLayer/GameMainLayer/ChallengeView/ChallengeEntry.h"

#include <algorithm>
#include <vector>

#include "Engine/ScrollView.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Challenge/ChallengeDataModule.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/UseItemLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"

int HeldEntryItems(int entryItem) {
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    return storage ? storage->GetGoodCount(entryItem) : 0;
}

// The order of the tests sets the priority. Free attempts at 2/3 give Free even when items are
// held; 3/3 with item attempts at 2/2 gives DailyLimit whatever is held; 3/3 with 1/2 and no item
// gives NoItem.
ChallengeEntryKind DecideChallengeEntry(const ChallengeDataModule& instance, int entryItem) {
    if (instance.GetFreeChallCount() < instance.GetMaxFreeChallCount()) return ChallengeEntryKind::Free;
    if (instance.GetPropChallCount() >= instance.GetMaxPropChallCount()) return ChallengeEntryKind::DailyLimit;
    return HeldEntryItems(entryItem) >= 1 ? ChallengeEntryKind::ByItem : ChallengeEntryKind::NoItem;
}

int ReachableChoice(int chosen, int record, int step, const std::string& refusal, float y, PopupMessageView*& bubble,
                    engine::Node* owner) {
    // With step 10, record 25 and choice 4, floor 41 is too high, so the refusal shows; then 31
    // fails, 21 passes and 2 is returned. The bubble pointer is a reference, so later refusals
    // reuse the same node.
    if (chosen <= 0 || record >= step * chosen + 1) return chosen;
    if (!bubble) {
        bubble = PopupMessageView::create();
        owner->addChild(bubble, 10);
    }
    bubble->setMessage(refusal);
    bubble->setLocation(engine::Point(100, y + 15));
    bubble->showAlertView();
    for (int lower = chosen - 1; lower > 0; --lower)
        if (record >= step * lower + 1) return lower;
    return 0;
}

// The use part is hidden: entry items are only bought here.
void OfferEntryItem(const engine::Node* opener, int entryItem) {
    UseItemLayer::offerItems(opener, {entryItem}, false, -138);
}

// The text needs a top-left anchor, as it is placed at the content's upper edge. A text 130 high
// in a view of 50 gets offset 50 - 130 = -80, which brings its top into view; a text of 30 gets
// content of 50 and offset 0.
engine::ScrollView* ScrolledChallengeText(CCLabelTTFAutoResize* text, const engine::Size& view) {
    const float height = std::max(view.height, text->getContentSize().height);
    engine::Layer* content = engine::Layer::create();
    content->setContentSize(engine::Size(view.width, height));
    text->setPosition(engine::Point(0, height));
    content->addChild(text);
    engine::ScrollView* scroll = engine::ScrollView::create(view, content);
    scroll->setDirection(engine::ScrollDirection::Vertical);
    scroll->setContentOffset(engine::Point(0, view.height - height));
    return scroll;
}
