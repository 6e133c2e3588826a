// Group buys: today's offers (group 4116, actions 3 and 4), joining and buying (5 and 6) with their stores and
// refusals, the countdown by the device clock, and the result of a group buy the general module hands over (2).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Military/GeneralNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CCGroupBuyManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/GroupBuyNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/GroupBuyLayer/GroupBuyLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/ShellRecorder.h"

namespace {

using testing_support::BodyWriter;

// Counts the three calls the window gets from the protocol instead of drawing anything. A test can
// therefore tell a refresh of the offers (shown) from a group join (joined) and a discount
// purchase (bought).
class OffersProbe : public GroupBuyLayer {
public:
    ENGINE_CREATE_FUNC(OffersProbe)
    void showGroupBuy() override { ++shown; }
    void groupBuySuccess() override { ++joined; }
    void discountBuySuccess() override { ++bought; }
    int shown = 0;
    int joined = 0;
    int bought = 0;
};

// The defaults make a group buy (kind 0) the player has not joined, ending in 90 seconds. Kind 1
// makes it a discount. Tests change just the fields they are about.
struct Offer {
    int offerId = 1;
    int goodsId = 2001;
    int kind = 0;
    int price = 80;
    int listPrice = 100;
    int target = 50;
    int limit = 2;
    int endsIn = 90; // seconds after the device clock's now
    int own = 0;
    int count = 20;
};

// The order and widths of the writes are the record format, so a changed line here shifts all
// later fields. The fixed 7, "spare" and 9 are fillers that the list test reads back as spareByte,
// spareText and spareNumber.
void writeOffer(CommandMessage& m, const Offer& o) {
    char end[32] = {};
    // The end goes out as a date text, not as a duration, so the client has to subtract its own
    // clock: now + 90 reads back as 90 seconds left, and now - 30 is an end already past.
    CCDate(CCDate().time() + o.endsIn).to_str(end, sizeof end);
    m.WriteShort(static_cast<short>(o.offerId));
    m.WriteInt(o.goodsId);
    m.WriteUByte(static_cast<unsigned char>(o.kind));
    m.WriteUByte(7);
    m.WriteInt(o.price);
    m.WriteInt(o.listPrice);
    m.WriteInt(o.target);
    m.WriteInt(o.limit);
    m.WriteString("spare");
    m.WriteString(end);
    m.WriteInt(o.own);
    m.WriteInt(o.count);
    m.WriteInt(9);
}

// The list is captured by value, so the writer outlives the temporary vectors the tests pass in.
// The count goes into one byte and must equal the number of records that follow.
BodyWriter offers(std::vector<Offer> list) {
    return [list](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(static_cast<unsigned char>(list.size()));
        for (const Offer& o : list)
            writeOffer(m, o);
    };
}

// Puts the probe on screen under the tag of the real window, so the answers handed to the module
// reach its counters.
class GroupBuyProtocolTest : public testing_support::CityScreenSession {
protected:
    void SetUp() override {
        CityScreenSession::SetUp();
        enter();
        groupBuy = hub->GetGroupBuyManage();
        module = GroupBuyNetModule::GetsharedInstance();
        window = OffersProbe::create();
        addScreen(window, kTagGroupBuyLayer);
        window->shown = 0; // the window shows its first tab as it is built
    }
    // The indicator is started first, so a later check that nothing is busy proves that the answer
    // itself ended the wait.
    void answer(unsigned short action, const BodyWriter& write) {
        CustomIndicator::sharedInstance()->StartRunningWithoutText();
        handTo(module, 4116, action, write);
    }
    // The join answer: result 1, kind, gold, the amount, and for a discount the goods id and a second number.
    static BodyWriter joined(int kind, int amount, int goodsId = 0) {
        return [=](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUByte(static_cast<unsigned char>(kind));
            m.WriteUByte(6);
            m.WriteInt(amount);
            // The two shorts follow for a discount alone: a group join is 7 bytes long (1 + 1 + 1
            // + 4), a discount 11.
            if (kind == 1) {
                m.WriteShort(static_cast<short>(goodsId));
                m.WriteShort(3);
            }
        };
    }
    int goods(int id) const { return hub->GetPlayStorageDataPointer()->GetGoodCount(id); }
    // Pieces of equipment are held in a list of their own and not in the goods counts, so a
    // granted unit has to be looked for in the right one of the two.
    std::size_t equipment() const { return hub->GetPlayStorageDataPointer()->GetEquipList().size(); }

    CCGroupBuyManage* groupBuy = nullptr;
    GroupBuyNetModule* module = nullptr;
    OffersProbe* window = nullptr;
};

TEST_F(GroupBuyProtocolTest, RequestsAreEmptyOrNameTheOfferAndStartTheIndicator) {
    // Drops what entering the game sent, so the two commands counted below are the two requested
    // here.
    testing_support::ShellRecorder::clear();
    module->CTS_ReqTodayGroupBuyMes();
    EXPECT_TRUE(busy());
    module->CTS_ReqGroupBuy(513);
    const auto sent = testing_support::sentCommands();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name(), "4116/3");
    EXPECT_TRUE(sent[0].body.empty());
    EXPECT_EQ(sent[1].name(), "4116/5");
    EXPECT_EQ(sent[1].target, static_cast<unsigned>(kPlayer));
    // 513 does not fit into one byte, so the bodies match only when the whole short is sent.
    EXPECT_EQ(sent[1].body, testing_support::bodyOf([](CommandMessage& m) { m.WriteShort(513); }));
}

TEST_F(GroupBuyProtocolTest, TheOfferListKeepsOneOfferOfEachKindAndThePlayersOwnCounts) {
    Offer plain;
    Offer discount;
    discount.kind = 1;
    discount.offerId = 2;
    discount.goodsId = 12005;
    discount.own = 2;
    discount.endsIn = 3725;
    // A third kind, which must disturb neither the group buy nor the discount slot.
    Offer other;
    other.kind = 2;
    other.offerId = 3;
    answer(4, offers({plain, discount, other}));
    EXPECT_FALSE(busy());
    EXPECT_EQ(window->shown, 1);
    GroupInfo* g = groupBuy->getGroupBuyInfo();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->offerId, 1);
    EXPECT_EQ(g->goodsId, 2001);
    EXPECT_EQ(g->spareByte, 7);
    EXPECT_EQ(g->price, 80);
    EXPECT_EQ(g->listPrice, 100);
    EXPECT_EQ(g->target, 50);
    EXPECT_EQ(g->limit, 2);
    EXPECT_EQ(g->spareText, "spare");
    EXPECT_EQ(g->count, 20);
    EXPECT_EQ(g->spareNumber, 9);
    EXPECT_EQ(g->secondsLeft, 90);
    // The plain offer has an own count of 0, which makes no player record; the discount's own
    // count of 2 makes one holding 2.
    EXPECT_EQ(groupBuy->getPlayerGroupBuyInfo(), nullptr);
    GroupInfo* d = groupBuy->getDiscountInfo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->offerId, 2);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the difference of the two dates is
    // checked across hours and minutes too.
    EXPECT_EQ(d->secondsLeft, 3725);
    ASSERT_NE(groupBuy->getPlayerDiscountInfo(), nullptr);
    EXPECT_EQ(groupBuy->getPlayerDiscountInfo()->count, 2);
    EXPECT_EQ(groupBuy->getPlayerDiscountInfo()->kind, 1);

    // The city's seconds count it down to 0 and no further.
    for (int i = 0; i < 91; ++i)
        groupBuy->updateLastTime();
    // 90 steps bring the offer to 0 and the 91st must leave it there. The pointer g is read here
    // for the last time, before the next answer replaces the list.
    EXPECT_EQ(g->secondsLeft, 0);

    // An offer already over starts at 0.
    Offer over;
    over.endsIn = -30;
    answer(4, offers({over}));
    ASSERT_NE(groupBuy->getGroupBuyInfo(), nullptr);
    EXPECT_EQ(groupBuy->getGroupBuyInfo()->secondsLeft, 0);
    EXPECT_EQ(groupBuy->getDiscountInfo(), nullptr) << "the list is replaced whole";
    EXPECT_EQ(groupBuy->getPlayerDiscountInfo(), nullptr);
}

TEST_F(GroupBuyProtocolTest, ARefusedOrCutListKeepsTheOffersAndStillRefreshesTheWindow) {
    answer(4, offers({Offer{}}));
    GroupInfo* kept = groupBuy->getGroupBuyInfo();
    ASSERT_NE(kept, nullptr);
    // Three ways to fail: result 0, a count larger than the records sent, and an empty writer.
    const BodyWriter refusals[] = {[](CommandMessage& m) { m.WriteUByte(0); },
                                   [](CommandMessage& m) {
                                       m.WriteUByte(1);
                                       m.WriteUByte(2); // two announced, one sent
                                       Offer o;
                                       // The one complete record is a discount, so a reader that
                                       // stored records while still reading would leave a discount
                                       // behind, which the loop below would notice.
                                       o.kind = 1;
                                       writeOffer(m, o);
                                   },
                                   {}};
    int shown = window->shown;
    for (const BodyWriter& refusal : refusals) {
        answer(4, refusal);
        // Compares the pointer, not the fields: the very same object must still be there, not an
        // equal one built again.
        EXPECT_EQ(groupBuy->getGroupBuyInfo(), kept);
        EXPECT_EQ(groupBuy->getDiscountInfo(), nullptr);
        // The expected number grows by one per refusal, so a missing refresh and a double one both
        // fail.
        EXPECT_EQ(window->shown, ++shown);
        EXPECT_FALSE(busy());
    }
    EXPECT_TRUE(log->contains("cut short"));
}

TEST_F(GroupBuyProtocolTest, JoiningTwiceCountsThePlayerOnceAndSpendsEachTime) {
    answer(4, offers({Offer{}}));
    set(5006, 200);
    answer(6, joined(0, 80));
    answer(6, joined(0, 80));
    // The offer started at 20 buyers; the first join makes it 21 and the second leaves it, while
    // the player's own count goes to 2.
    EXPECT_EQ(groupBuy->getGroupBuyInfo()->count, 21);
    ASSERT_NE(groupBuy->getPlayerGroupBuyInfo(), nullptr);
    EXPECT_EQ(groupBuy->getPlayerGroupBuyInfo()->count, 2);
    // 200 - 80 - 80 = 40.
    EXPECT_EQ(get(5006), 40);
    EXPECT_EQ(window->joined, 2);
    EXPECT_EQ(window->bought, 0);
    EXPECT_FALSE(busy());
    // Without enough gold the client's money stays, the rest still applies.
    answer(6, joined(0, 80));
    // 80 is more than the 40 left, so nothing is subtracted and the balance does not go negative,
    // yet the own count still rises to 3.
    EXPECT_EQ(get(5006), 40);
    EXPECT_EQ(groupBuy->getPlayerGroupBuyInfo()->count, 3);
}

TEST_F(GroupBuyProtocolTest, ADiscountUnitGoesIntoTheStorageAsEquipmentOrGoods) {
    Offer discount;
    discount.kind = 1;
    answer(4, offers({discount}));
    set(5006, 100);
    // The offer in the list is for goods 2001, but the unit comes from the id in the answer: 12005
    // becomes a piece of equipment, 2001 below an ordinary good.
    answer(6, joined(1, 30, 12005));
    EXPECT_EQ(equipment(), 1u);
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetEquipList()[0]->GetEquipID(), 12005);
    answer(6, joined(1, 30, 2001));
    EXPECT_EQ(goods(2001), 1);
    EXPECT_EQ(equipment(), 1u);
    // Two purchases at 30 each: 100 - 60 = 40.
    EXPECT_EQ(get(5006), 40);
    EXPECT_EQ(groupBuy->getDiscountInfo()->count, 21) << "one buyer";
    EXPECT_EQ(groupBuy->getPlayerDiscountInfo()->count, 2);
    EXPECT_EQ(window->bought, 2);

    // Cut short: nothing is applied.
    answer(6, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(1);
        m.WriteUByte(6);
        m.WriteInt(30);
    });
    EXPECT_EQ(get(5006), 40);
    EXPECT_EQ(groupBuy->getPlayerDiscountInfo()->count, 2);
    EXPECT_EQ(window->bought, 2);
    EXPECT_FALSE(busy());
}

TEST_F(GroupBuyProtocolTest, ARefusalShowsTheAlertOfItsCode) {
    // The code picks the text only when the result is 0: code 3 shows the limit alert with result
    // 0 and nothing with result 5. An unknown code such as 9 shows no text either.
    const struct {
        int result;
        int code;
        const char* alert;
    } cases[] = {{0, 3, "个数达到限制"},
                 {0, 4, "时间已到"},
                 {0, 2, "团购（人数未达最小要求）打折，人数已满"},
                 {0, 9, ""},
                 {5, 3, ""}};
    for (const auto& c : cases) {
        answer(6, [&c](CommandMessage& m) {
            m.WriteUByte(static_cast<unsigned char>(c.result));
            m.WriteUByte(static_cast<unsigned char>(c.code));
        });
        EXPECT_EQ(alertText(), c.alert) << c.result << "/" << c.code;
        EXPECT_FALSE(busy());
        // Without closing it, the next case could read the alert of this one.
        closeAlert();
    }
    EXPECT_EQ(groupBuy->getPlayerGroupBuyInfo(), nullptr);
    EXPECT_EQ(window->joined + window->bought, 0);
}

TEST_F(GroupBuyProtocolTest, TheResultOfAGroupBuyStoresOneUnitOrRefundsTheMoney) {
    GeneralNetModule* general = GeneralNetModule::GetsharedInstance();
    // This answer belongs to the same group 4116 but goes to the general module, which passes the
    // outcome on to the group buy data.
    handTo(general, 4116, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteInt(3001);
        m.WriteShort(5);
    });
    EXPECT_EQ(groupBuy->getBoughtGoodId(), 3001);
    EXPECT_EQ(groupBuy->getBoughtCount(), 5);
    // The 5 is kept as the bought count, but a single unit enters the storage.
    EXPECT_EQ(goods(3001), 1);
    set(5006, 10);
    handTo(general, 4116, 2, [](CommandMessage& m) {
        m.WriteUByte(0);
        m.WriteUByte(6);
        m.WriteInt(200);
    });
    // The refund is added to the gold already there: 10 + 200 = 210.
    EXPECT_EQ(get(5006), 210);
}

} // namespace
