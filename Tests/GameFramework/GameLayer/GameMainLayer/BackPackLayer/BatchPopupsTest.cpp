// The batch use and batch sale popups: the count box kept to four digits and to what may be used or sold, the
// checks before a request, the requests by their bytes and the popup going, the discard mode's three ways, and
// touches under a popup reaching nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/FakeKeyboard.h"
#include "Engine/TouchDispatcher.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/EquipmentDescription.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchSaleView.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchUseItemView.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::bodyOf;
using testing_support::SentCommand;

// Drives the batch use and batch sale popups inside a running city session and checks what they
// send, show and refuse. A typical test puts goods in the storage, opens a popup through open,
// fills it with initData or initEquip, sets a count and presses the button. The requests are then
// read back from the shell recorder, which open clears, so a count of sent commands starts anew
// with each popup. A test that sends a request also stops the CustomIndicator by hand, since no
// answer is fed in here.
class BatchPopups : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        storage = hub->GetPlayStorageDataPointer();
    }
    // Settles before clearing the recorder and the sounds, so whatever the opening itself sends or
    // plays is dropped and later checks see just the test's own actions.
    template <class Popup> Popup* open(int tag) {
        Popup* popup = Popup::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(popup, 2, tag);
        settle();
        testing_support::ShellRecorder::clear();
        clearSounds();
        return popup;
    }
    // Goes through the keyboard, so the popup's filtering of the count takes part. A plain setText
    // on the box goes round that filter, which is how the tests below bring a blank or too large
    // count to the button. The box is emptied first so that an earlier count cannot mix with the
    // typed one.
    static void type(engine::EditBox* box, const std::string& text) {
        box->setText("");
        box->openKeyboard();
        engine::FakeKeyboard::shared()->type(text);
        box->closeKeyboard();
    }
    static std::vector<SentCommand> sent() { return testing_support::sentCommands(); }

    // Fetched from the hub at the end of SetUp; the fixture does not free it.
    CStorageDataManage* storage = nullptr;
};

TEST_F(BatchPopups, BatchUseKeepsTheCountToDigitsAndToWhatIsHeld) {
    storage->AddGood(20200, 7);
    auto* popup = open<BatchUseItemView>(kTagBatchUseItemView);
    popup->initData(20200, 7);
    EXPECT_STREQ(popup->getCountBox()->getText(), "1");
    EXPECT_EQ(popup->getCountBox()->getTouchPriority(), -137);
    // With 7 held, "12a3" loses its letter, reads as 123 and falls to 7, and "20" falls to 7 as
    // well. "6" fits and stays. "x" leaves the box empty rather than putting a 0 or 1 in it.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"12a3", "7"}, {"6", "6"}, {"20", "7"}, {"x", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(popup->getCountBox(), c.typed);
        EXPECT_STREQ(popup->getCountBox()->getText(), c.kept);
    }
    // Holding 9999 moves the stock limit out of the way, so the four-digit limit shows by itself:
    // "98765" is cut to "9876", not lowered to 9999.
    storage->AddGood(20201, 9999);
    popup->initData(20201, 9999);
    type(popup->getCountBox(), "12a3");
    EXPECT_STREQ(popup->getCountBox()->getText(), "123");
    type(popup->getCountBox(), "98765");
    EXPECT_STREQ(popup->getCountBox()->getText(), "9876");
}

// The two refusals come first because they leave the popup open for the next try; the accepted
// count comes last, as it closes the popup.
TEST_F(BatchPopups, BatchUseChecksTheCountThenSendsItAndSlidesOut) {
    storage->AddGood(20200, 5);
    auto* popup = open<BatchUseItemView>(kTagBatchUseItemView);
    popup->initData(20200, 5);

    popup->getCountBox()->setText("");
    popup->BtnUsePressed();
    EXPECT_EQ(alertText(), "请输入购买数量");
    closeAlert();

    // One more than the 5 held. This refusal is a bubble placed on the popup itself, while the
    // blank count above raises an alert.
    popup->getCountBox()->setText("6");
    popup->BtnUsePressed();
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    EXPECT_TRUE(bubble->isShowing());
    EXPECT_EQ(bubble->getParent(), popup);
    EXPECT_EQ(bubble->getZOrder(), 5);
    EXPECT_EQ(bubble->getPosition(), engine::Point(240, 160));
    EXPECT_EQ(bubble->getLineLabel(0)->getString(), "该道具数量不足,使用失败");
    EXPECT_TRUE(sent().empty());

    // Using all 5 pieces is allowed, so the limit includes the held number itself.
    popup->getCountBox()->setText("5");
    popup->BtnUsePressed();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4112/32");
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(20200);
                  m.WriteInt(5);
              }));
    CustomIndicator::sharedInstance()->StopRunning();
    EXPECT_EQ(screen(kTagBatchUseItemView), popup) << "the exit slide runs first";
    settle();
    EXPECT_EQ(screen(kTagBatchUseItemView), nullptr);
}

// The popup is not filled with goods here, so the swallowing is shown to hold from the moment it
// opens.
TEST_F(BatchPopups, TouchesUnderABatchPopupReachNothing) {
    auto* popup = open<BatchUseItemView>(kTagBatchUseItemView);
    int priority = 0;
    bool swallows = false;
    ASSERT_TRUE(engine::Director::shared()->getTouchDispatcher()->findTargeted(popup, &priority, &swallows));
    EXPECT_EQ(priority, -129);
    EXPECT_TRUE(swallows);
    // With a null touch there is no position to look at, so the popup claims the touch wherever it
    // falls.
    EXPECT_TRUE(popup->ccTouchBegan(nullptr, nullptr));
}

TEST_F(BatchPopups, BatchSaleShowsThePriceAndKeepsTheCountToTheHeldPieces) {
    // With 1000 stored under 5005 for this piece, the popup quotes 300 for each one sold.
    LocalDataManage::GetIntance()->SetSingleKeyProperty(7101, {{5005, 1000}});
    CEquipInfo piece(7101, 0);
    auto* popup = open<BatchSaleView>(kTagBatchSaleView);
    EXPECT_FALSE(popup->getPriceLabel()->isVisible());
    EXPECT_EQ(popup->getCountBox()->getTouchPriority(), -129);
    popup->initEquip(&piece, 3);
    EXPECT_TRUE(popup->getPriceLabel()->isVisible());
    EXPECT_TRUE(popup->getMoneyIcon()->isVisible());
    // The label puts the price first after initEquip and the count first after typing, so the two
    // expected texts are not interchangeable.
    EXPECT_EQ(popup->getPriceLabel()->getString(), "300 x 3");
    type(popup->getCountBox(), "2");
    EXPECT_EQ(popup->getPriceLabel()->getString(), "2 x 300");
    type(popup->getCountBox(), "5");
    EXPECT_STREQ(popup->getCountBox()->getText(), "3");

    // Calls the return handler directly: it has to end the editing and leave a count that is
    // already within the limit as it was.
    popup->getCountBox()->openKeyboard();
    popup->editBoxReturn(popup->getCountBox());
    EXPECT_FALSE(popup->getCountBox()->isEditing());
    EXPECT_STREQ(popup->getCountBox()->getText(), "3");

    // Zero and a blank box share one refusal, while 4 against 3 held pieces gets its own. The
    // counts are put in with setText, so the button's own check has to catch them.
    const struct {
        const char* count;
        const char* refusal;
    } refusals[] = {{"0", "请输入正确的数值"}, {"", "请输入正确的数值"}, {"4", "装备不足"}};
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.count);
        popup->getCountBox()->setText(c.count);
        popup->BtnSellPressed();
        EXPECT_EQ(alertText(), c.refusal);
        EXPECT_TRUE(sent().empty());
        closeAlert();
    }

    popup->getCountBox()->setText("2");
    popup->BtnSellPressed();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4112/7");
    // Equipment is named by its full description rather than by a single id, and the count follows
    // as a short, where the use request writes an int.
    EXPECT_EQ(sent()[0].body, bodyOf([&](CommandMessage& m) {
                  WriteEquipmentDescription(m, piece);
                  m.WriteShort(2);
              }));
    EXPECT_EQ(screen(kTagBatchSaleView), nullptr) << "gone at once";
    CustomIndicator::sharedInstance()->StopRunning();
}

// Without a piece the 5 passed in is ignored and the held count is 0, so a typed 4 falls to "0"
// and the button then refuses it like any other zero.
TEST_F(BatchPopups, ANullPieceKeepsTheCountAtZero) {
    auto* popup = open<BatchSaleView>(kTagBatchSaleView);
    popup->initEquip(nullptr, 5);
    EXPECT_EQ(popup->getHeldCount(), 0);
    type(popup->getCountBox(), "4");
    EXPECT_STREQ(popup->getCountBox()->getText(), "0");
    popup->BtnSellPressed();
    EXPECT_EQ(alertText(), "请输入正确的数值");
    EXPECT_TRUE(sent().empty());
}

// Goods, pet fragments and war souls go through the same popup but send different commands. The
// goods popup closes on sending; the other two stay open.
TEST_F(BatchPopups, DiscardingGoodsFragmentsAndWarSouls) {
    CPetStorageManage* pets = hub->GetPetManage()->GetPetStorageManage();
    storage->AddGood(20200, 4);
    pets->SetSynElement(50001, 3);
    pets->SetPetEquip(ObjectID(21601, 2), 2);

    auto* goods = open<BatchSaleView>(kTagBatchSaleView);
    goods->initData(20200, 4);
    // Filling the popup through initData is enough to put it in discard mode; the test does not
    // set the mode itself.
    EXPECT_EQ(goods->getMode(), BatchSaleView::kModeDiscard);
    EXPECT_EQ(goods->getTitleLabel()->getString(), "丢弃");
    goods->getCountBox()->setText("3");
    goods->BtnSellPressed();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4112/16");
    EXPECT_EQ(screen(kTagBatchSaleView), nullptr);
    CustomIndicator::sharedInstance()->StopRunning();

    auto* fragment = open<BatchSaleView>(kTagBatchSaleView);
    fragment->initData(50001, 3);
    // One more than the 3 fragments held: the refusal appears in the bubble and nothing is sent,
    // so the size of 1 checked below belongs to the second press alone.
    fragment->getCountBox()->setText("4");
    fragment->BtnSellPressed();
    EXPECT_EQ(PopupMessageView::GetsharedInstance()->getLineLabel(0)->getString(), "道具不足");
    EXPECT_TRUE(sent().empty());
    fragment->getCountBox()->setText("3");
    fragment->BtnSellPressed();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4132/21");
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(50001);
                  m.WriteInt(3);
              }));
    EXPECT_EQ(screen(kTagBatchSaleView), fragment) << "the popup stays";
    CustomIndicator::sharedInstance()->StopRunning();
    // The fragment popup stays after its request, so it is closed by hand before the next one
    // opens under the same tag.
    GeneralLayerManager::getInstance()->closeLayer(fragment, true);

    auto* soul = open<BatchSaleView>(kTagBatchSaleView);
    // initData takes just a number and a count, so the two-part object id of the war soul is
    // handed over separately. That is why its request carries three ints where the fragment's has
    // two.
    soul->setWarSoulObjectID(ObjectID(21601, 2));
    soul->initData(21601, 2);
    soul->getCountBox()->setText("2");
    soul->BtnSellPressed();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name(), "4132/42");
    EXPECT_EQ(sent()[0].body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(21601);
                  m.WriteInt(2);
                  m.WriteInt(2);
              }));
    EXPECT_EQ(screen(kTagBatchSaleView), soul);
    CustomIndicator::sharedInstance()->StopRunning();
}

} // namespace
