/*
 * Plays the server's answers on the smithy's offer and on the account binding, and checks the
 * list, time, storage, silver, alerts and screens behind them. The smithy tests enter with one
 * known piece, 6001, and a known time, so an ignored reply shows by leaving both in place. The
 * binding tests follow the stored state and how the binding screen is opened or refreshed. Both
 * groups also send bodies that end early.
 */
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCDate.h"
#include "GameFramework/GameClass/Modules/Login/CAccountBindData.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/AccountBindLayer.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

using testing_support::BodyWriter;

namespace city_testing {
namespace {

// Differs from the time set on entry, so a stored new time can be told from an untouched one.
const char kLaterTime[] = "2014-03-05 12:30:00";

// Parses the text with CCDate, so both sides of a comparison are seconds from the same class.
long timeOf(const char* text) {
    CCDate date(0);
    date.str_to_datetime(text);
    return date.time();
}

// An offer: the smithy time, the count as written, then the ids.
BodyWriter offer(bool withResult, int count, std::vector<int> ids, const char* time = kLaterTime) {
    // The count is written as given and not taken from the ids, which lets a test send a count
    // that does not fit. The text is captured as a pointer, so it has to outlive the writer; the
    // constants used here do.
    return [=](CommandMessage& m) {
        // Action 71 starts with a result byte and action 69 does not; the rest of the body is the
        // same.
        if (withResult) m.WriteByte(1);
        m.WriteString(time);
        m.WriteInt(count);
        for (int id : ids)
            m.WriteInt(id);
    };
}

class CitySmithyBinding : public CityProtocolTest {
protected:
    BlacksmithLayer* smithy = nullptr;

    // The offer and the time are in place before the screen opens. The tests then count the
    // redraws caused by replies, starting from 0.
    void enterWithOffer() {
        enter();
        city->ClearSimthEquipList();
        city->InsertSimthEquip(6001);
        city->InitSmithTime(kGameTimeText);
        smithy = openOn<BlacksmithLayer>(kTagBlacksmithLayer);
    }
    std::vector<int> offered() const { return city->GetSimthEquipList(); }
    CAccountBindData* binding() const { return hub->GetAccountBindData(); }
    // Null if no layer has the tag or if the layer there is of another type.
    AccountBindLayer* bindScreen() const {
        return dynamic_cast<AccountBindLayer*>(
            GeneralLayerManager::getInstance()->GetUILayerByTag(kTagAccountBindLayer));
    }
};

TEST_F(CitySmithyBinding, TheOfferReplacesTheListAndTheSmithyTimeAndRedrawsTheSalePage) {
    enterWithOffer();
    startBusy();
    // The list keeps the order of the reply and its duplicates: 7001 is offered twice and stays
    // twice.
    reply(69, offer(false, 3, {7001, 7002, 7001}));
    EXPECT_FALSE(busy());
    EXPECT_EQ(offered(), (std::vector<int>{7001, 7002, 7001}));
    EXPECT_EQ(city->GetSmithTime()->time(), timeOf(kLaterTime));
    EXPECT_EQ(smithy->getRefreshCount(), 1);

    // A count of 0 is a valid offer. It empties the list, and the time and the page are still
    // updated.
    reply(69, offer(false, 0, {}, kGameTimeText));
    EXPECT_TRUE(offered().empty());
    EXPECT_EQ(city->GetSmithTime()->time(), timeOf(kGameTimeText));
    EXPECT_EQ(smithy->getRefreshCount(), 2);
}

TEST_F(CitySmithyBinding, AnOfferWhoseCountTheBytesCannotHoldIsIgnored) {
    enterWithOffer();
    // The counts cover one id too few, a negative number and two huge values. Four bytes times 1
    // << 30 is 2 to the power of 32, which wraps to 0 in 32 bits, so a size check done by such a
    // multiplication would accept an empty body.
    const struct {
        int count;
        std::vector<int> ids;
    } cases[] = {{3, {7001, 7002}}, {-1, {7001}}, {0x7fffffff, {7001, 7002}}, {1 << 30, {}}};
    for (const auto& c : cases) {
        // Cleared in each round, because a line from the round before would satisfy the log
        // checks.
        log->clear();
        startBusy();
        reply(69, offer(false, c.count, c.ids));
        EXPECT_FALSE(busy()) << c.count;
        EXPECT_EQ(offered(), std::vector<int>{6001}) << c.count;
        EXPECT_EQ(city->GetSmithTime()->time(), timeOf(kGameTimeText)) << c.count;
        EXPECT_TRUE(log->contains("CityBuildingNetModule: reply 4104/69 is cut short; it is ignored")) << c.count;
        // The first reply has stopped the indicator, so it has to run again before the second one
        // can be seen to stop it.
        startBusy();
        reply(71, offer(true, c.count, c.ids));
        EXPECT_FALSE(busy()) << c.count;
        EXPECT_EQ(offered(), std::vector<int>{6001}) << c.count;
        EXPECT_TRUE(log->contains("CityBuildingNetModule: reply 4104/71 is cut short; it is ignored")) << c.count;
    }
    EXPECT_EQ(smithy->getRefreshCount(), 0);
    // Holds the time alone. The list stays as it was, even though the field before the count could
    // be read.
    reply(69, [](CommandMessage& m) { m.WriteString(kLaterTime); });
    EXPECT_EQ(offered(), std::vector<int>{6001}) << "no count at all";
}

TEST_F(CitySmithyBinding, ARefreshedOfferUsesUpTheRefreshItemAndAFailedOneChangesNothing) {
    hub->GetPlayStorageDataPointer()->AddGood(24109, 2);
    enterWithOffer();
    // One of the two refresh items 24109 is used up along with the new offer, which leaves 1.
    reply(71, offer(true, 1, {7003}));
    EXPECT_EQ(offered(), std::vector<int>{7003});
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetGoodCount(24109), 1);
    EXPECT_EQ(smithy->getRefreshCount(), 1);

    startBusy();
    // The body ends after the result byte 0. List, time, item count and redraw count all have to
    // stay as the successful refresh left them.
    reply(71, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(alertText(), "道具不足");
    EXPECT_FALSE(busy());
    EXPECT_EQ(offered(), std::vector<int>{7003});
    EXPECT_EQ(city->GetSmithTime()->time(), timeOf(kLaterTime));
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetGoodCount(24109), 1);
    EXPECT_EQ(smithy->getRefreshCount(), 1);
}

TEST_F(CitySmithyBinding, APurchaseAddsThePiecePaysInSilverAndRemovesTheFirstOfItsEntries) {
    enterWithOffer();
    set(5005, 1000); // after the growth's first pass, which holds silver to its capacity
    city->ClearSimthEquipList();
    for (int id : {7001, 7002, 7001})
        city->InsertSimthEquip(id);
    // The reply names the piece and its price. The first 7001 leaves the list 7001, 7002, 7001, so
    // 7002, 7001 remain, and silver goes from 1000 to 600.
    reply(73, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(7001);
        m.WriteInt(400);
    });
    EXPECT_EQ(offered(), (std::vector<int>{7002, 7001}));
    EXPECT_EQ(get(5005), 600);
    ASSERT_EQ(hub->GetPlayStorageDataPointer()->GetEquipList().size(), 1u);
    EXPECT_EQ(hub->GetPlayStorageDataPointer()->GetEquipList()[0]->GetEquipID(), 7001);
    EXPECT_EQ(smithy->getRefreshCount(), 1);

    const struct {
        int error;
        // Error 9 gets the same text as 2, so that text is not tied to a single error number.
        const char* alert;
    } failures[] = {{1, "银币不足."}, {2, "该装备不存在,购买失败!"}, {9, "该装备不存在,购买失败!"}};
    for (const auto& f : failures) {
        closeAlert();
        reply(73, [&](CommandMessage& m) {
            m.WriteByte(0);
            m.WriteByte(static_cast<char>(f.error));
        });
        EXPECT_EQ(alertText(), f.alert) << f.error;
    }
    // One redraw for the purchase and one for each of the three failures make 4.
    EXPECT_EQ(smithy->getRefreshCount(), 4) << "a failure redraws the page too";
    EXPECT_EQ(offered(), (std::vector<int>{7002, 7001}));
    EXPECT_EQ(get(5005), 600);
}

TEST_F(CitySmithyBinding, TheSmithyTimeAnswerSetsTheTimeWithoutTouchingTheBusyIndicator) {
    enterWithOffer();
    startBusy();
    // The body is the time alone, without a result byte. The indicator started above keeps
    // running, so another reply has to stop it.
    reply(35, [](CommandMessage& m) { m.WriteString(kLaterTime); });
    EXPECT_TRUE(log->hasLine(std::string("CityBuildingNetModule SmithTime ") + kLaterTime + "\n"));
    EXPECT_EQ(city->GetSmithTime()->time(), timeOf(kLaterTime));
    EXPECT_TRUE(busy());
    EXPECT_EQ(offered(), std::vector<int>{6001});
}

TEST_F(CitySmithyBinding, TheBindingStateIsStoredAndOpensTheBindingScreenOnce) {
    enter();
    startBusy();
    // State 2 stands for a bound account and is followed by its id and name; state 1 carries no
    // strings.
    reply(65, [](CommandMessage& m) {
        m.WriteInt(2);
        m.WriteString("fb-77");
        m.WriteString("Ann");
    });
    EXPECT_FALSE(busy());
    EXPECT_EQ(binding()->GetFacebookBindType(), AccountBindBound);
    EXPECT_EQ(binding()->GetFriendFacebookID(), "fb-77");
    EXPECT_EQ(binding()->GetFriendFacebookName(), "Ann");
    AccountBindLayer* screen = bindScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getZOrder(), 2);

    reply(65, [](CommandMessage& m) { m.WriteInt(1); });
    EXPECT_EQ(binding()->GetFacebookBindType(), AccountBindNone);
    EXPECT_EQ(binding()->GetFriendFacebookID(), "fb-77") << "no strings with state 1";
    // Compares the pointer, so a second screen opened in place of the first would fail here.
    EXPECT_EQ(bindScreen(), screen) << "an open screen is left as it is";

    reply(65, [](CommandMessage& m) { m.WriteInt(7); });
    EXPECT_EQ(binding()->GetFacebookBindType(), AccountBindNone);
    EXPECT_TRUE(log->contains("CityBuildingNetModule: reply 4104/65 names the binding state 7; it is ignored"));
    // The id is present but the name is not. The old state and the old id both remain, so nothing
    // from the body may be stored before all of it has been read.
    reply(65, [](CommandMessage& m) {
        m.WriteInt(2);
        m.WriteString("fb-88");
    });
    EXPECT_EQ(binding()->GetFacebookBindType(), AccountBindNone) << "cut short";
    EXPECT_EQ(binding()->GetFriendFacebookID(), "fb-77");
}

TEST_F(CitySmithyBinding, BindingAndUnbindingAnswersStoreTheAccountAndRefreshTheOpenScreen) {
    enter();
    openOn<AccountBindLayer>(kTagAccountBindLayer);
    startBusy();
    // A failed binding shows no alert, but it still refreshes the open screen, which logs the
    // state it draws: 1 for unbound and 2 for bound.
    reply(67, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(binding()->GetFacebookBindType(), AccountBindNone);
    EXPECT_EQ(alertText(), "");
    EXPECT_FALSE(busy());
    EXPECT_EQ(log->count("=======AccountBindLayer::refreshview,bindtype=1"), 1);

    reply(67, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteString("fb-77");
        m.WriteString("Ann");
    });
    EXPECT_EQ(binding()->GetFacebookBindType(), AccountBindBound);
    EXPECT_EQ(binding()->GetFriendFacebookName(), "Ann");
    EXPECT_EQ(alertText(), "绑定成功");
    EXPECT_EQ(log->count("=======AccountBindLayer::refreshview,bindtype=2"), 1);

    closeAlert();
    reply(57, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(binding()->GetFacebookBindType(), AccountBindBound);
    // The log is not cleared in between: one line comes from the successful binding and one from
    // the failed unbinding.
    EXPECT_EQ(log->count("=======AccountBindLayer::refreshview,bindtype=2"), 2);
    // A successful unbinding also carries two strings after its result byte. It sets the state to
    // unbound without an alert, whereas the successful binding showed one.
    reply(57, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteString("");
        m.WriteString("");
    });
    EXPECT_EQ(binding()->GetFacebookBindType(), AccountBindNone);
    EXPECT_EQ(binding()->GetFriendFacebookID(), "");
    EXPECT_EQ(alertText(), "");
    // The two lines come from the failed binding at the start and from this unbinding.
    EXPECT_EQ(log->count("=======AccountBindLayer::refreshview,bindtype=1"), 2);
}

} // namespace
} // namespace city_testing
