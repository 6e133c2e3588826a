/*
 * Plays the server's replies on research, wall defences and resource protection, and checks what
 * each leaves in the city's properties, timers, screens, sounds and alerts. The builders in the
 * test class write reply bodies, which reply turns into wire bytes and reads back before the
 * module handles them. Field order and width in a body therefore have to match what the module
 * reads. Some bodies end early on purpose, to show that a short reply changes nothing.
 */
#include <string>
#include <vector>

#include "GameFramework/GameLayer/GameMainLayer/CityWallLayer/CityWallLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/InstitueLayer/InstitueLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/WarehouseLayer/ResourceProtectLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

using testing_support::BodyWriter;

namespace city_testing {
namespace {

class CityResearchProtocol : public CityProtocolTest {
protected:
    // Hides the longer addTimer of CitySession and fills the two values between second and count
    // with 0, since the lookups in these tests go by kind.
    void addTimer(int kind, int first, int second, int count, int remaining) {
        CitySession::addTimer(kind, first, second, 0, 0, count, remaining);
    }
    static BodyWriter researchStarted(int group, int technic, int duration) {
        // Captures by value, because the writer runs later inside reply, when the arguments of
        // this function are gone. The order is success byte, two short ids, start time, then
        // seconds.
        return [=](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteShort(static_cast<short>(group));
            m.WriteShort(static_cast<short>(technic));
            m.WriteString(kGameTimeText);
            m.WriteInt(duration);
        };
    }
    // The body of a speed-up. With kind 6 the tests see 5006 fall by money and the timer's
    // remaining time by seconds.
    static BodyWriter moneyThenSeconds(int money, int seconds, int kind) {
        return [=](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(money);
            m.WriteInt(seconds);
            m.WriteByte(static_cast<char>(kind));
        };
    }
    static BodyWriter result(int value) {
        return [=](CommandMessage& m) { m.WriteByte(static_cast<char>(value)); };
    }
    void stock(double each) {
        for (int r : {5001, 5002, 5003, 5004, 5005})
            set(r, each);
    }
};

TEST_F(CityResearchProtocol, ResearchTakesTheCostsOfTheNextLevelFromTheRowOfItsGroup) {
    // The levels stored here are the current ones. Costs come from the level after them, so 2
    // leads to the rows of level 3.
    research(11100, 11003, 2); // a city technic: the building-style row (11003, 0, 3)
    research(5102, 11101, 2);  // a troop technic: the research row (5102, 11101, 3)
    enter();
    stock(10000); // after the growth's first pass, which holds silver to its capacity
    InstitueLayer* institute = openOn<InstitueLayer>(kTagInstitueLayer);

    reply(14, researchStarted(11100, 11003, 900));
    EXPECT_EQ(get(5005), 10000 - 900);
    EXPECT_EQ(get(5001), 10000 - 30);
    const TimeStruct* timer = city->GetBuildTimeByTag(TimeType_Research, 0, 0);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->firstId, 11100);
    EXPECT_EQ(timer->secondId, 11003);
    // The timer keeps the level held when the research began, 2, although the costs paid were
    // those of level 3.
    EXPECT_EQ(timer->level, 2);
    EXPECT_EQ(timer->remaining, 900);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/research.ogg"});
    EXPECT_TRUE(institute->isStudying());

    // The first research has to leave both the timer store and the screen. Otherwise the checks
    // after the second reply could pass on what the first one left behind.
    city->RemoveBuildTime(city->GetBuildTimeByTag(TimeType_Research, 0, 0));
    institute->resetSkillInfoUI();
    ASSERT_FALSE(institute->isStudying());
    stock(10000);
    reply(14, researchStarted(5102, 11101, 1800));
    EXPECT_EQ(get(5005), 10000 - 3000);
    EXPECT_EQ(get(5004), 10000 - 30);
    EXPECT_EQ(city->GetBuildTimeByTag(TimeType_Research, 0, 0)->secondId, 11101);
    EXPECT_TRUE(institute->isStudying());
    EXPECT_FALSE(busy());
}

TEST_F(CityResearchProtocol, AResearchOfATechnicWithoutLevelRecordsFailsButStillRefreshesTheInstitute) {
    enter();
    stock(10000);
    InstitueLayer* institute = openOn<InstitueLayer>(kTagInstitueLayer);
    startBusy();
    // The alert appears and neither a timer nor a cost is booked, yet the screen switches to
    // studying. isStudying alone is therefore no proof that a research timer exists.
    reply(14, researchStarted(11100, 11004, 900));
    EXPECT_EQ(alertText(), "科研研究失败!");
    EXPECT_EQ(city->GetCurTimeCount(), 0);
    EXPECT_EQ(get(5005), 10000);
    EXPECT_TRUE(institute->isStudying());
    EXPECT_FALSE(busy());

    closeAlert();
    institute->resetSkillInfoUI();
    reply(14, result(0));
    EXPECT_EQ(alertText(), "科研研究失败!");
    EXPECT_FALSE(institute->isStudying()) << "a failed reply does not refresh it";
    closeAlert();
    // The success byte and both ids are there, but the start time and the seconds are not. Such a
    // reply is dropped without an alert, unlike one whose result byte is 0.
    reply(14, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(11100);
        m.WriteShort(11003);
    });
    EXPECT_EQ(alertText(), "");
    EXPECT_FALSE(institute->isStudying()) << "nor does one that is cut short";
}

TEST_F(CityResearchProtocol, SpeedUpsAndCancelsFindTheirTimerByKindAlone) {
    set(5006, 100);
    enter();
    addTimer(TimeType_Research, 5102, 11101, 0, 600);
    addTimer(TimeType_WallDefence, 5109, 0, 4, 300);
    // The reply names no technic, so the timer is found by its kind alone: 600 seconds less 100
    // leave 500, and 5006 drops from 100 to 90. The wall speed-up below then takes 50 seconds and
    // 5 more.
    reply(17, moneyThenSeconds(10, 100, 6));
    EXPECT_EQ(city->GetBuildTimeByTag(TimeType_Research, 0, 0)->remaining, 500);
    EXPECT_EQ(get(5006), 90);
    reply(23, moneyThenSeconds(5, 50, 6));
    EXPECT_EQ(city->GetBuildTimeByTag(TimeType_WallDefence, 0, 0)->remaining, 250);
    EXPECT_EQ(get(5006), 85);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/use_buff.ogg", "Sound_Android/use_buff.ogg"}));

    // Cancelling the research must leave the wall timer alone; only action 25 removes that one and
    // brings the count to 0.
    reply(19, result(1));
    EXPECT_EQ(city->GetBuildTimeByTag(TimeType_Research, 0, 0), nullptr);
    EXPECT_NE(city->GetBuildTimeByTag(TimeType_WallDefence, 0, 0), nullptr);
    reply(25, result(1));
    EXPECT_EQ(city->GetCurTimeCount(), 0);

    // With no timer of its kind a speed-up only plays the sound.
    engine::AudioEngine::shared()->clearCalls();
    // The amount is taken only together with a timer, so 5006 stays at 85 although the reply names
    // 10.
    reply(17, moneyThenSeconds(10, 100, 6));
    EXPECT_EQ(get(5006), 85);
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/use_buff.ogg"});
    reply(19, result(1));
    EXPECT_EQ(alertText(), "");
}

TEST_F(CityResearchProtocol, DefencesArePaidForAtOnceAndCountedWhenTheirTimerEnds) {
    set(5109, 2);
    set(5107, 2);
    enter();
    stock(1000);
    // Four pieces at 100 grain each cost 400, so 1000 becomes 600 at once. The stored count of
    // 5109 stays at 2, and the four pieces are held in the timer's count.
    reply(21, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(5109);
        m.WriteInt(4);
        m.WriteString(kGameTimeText);
        m.WriteInt(120);
    });
    EXPECT_EQ(get(5001), 600);
    for (int r : {5002, 5003, 5004})
        EXPECT_EQ(get(r), 1000) << r;
    EXPECT_EQ(get(5109), 2);
    const TimeStruct* timer = city->GetBuildTimeByTag(TimeType_WallDefence, 0, 0);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->firstId, 5109);
    EXPECT_EQ(timer->count, 4);
    EXPECT_EQ(timer->remaining, 120);
}

TEST_F(CityResearchProtocol, DemolishedDefencesLeaveTheKindAndTheWallTotalNeverBelowZeroAndReloadTheWall) {
    set(5109, 5);
    set(5107, 2);
    enter();
    set(5206, 10);
    CityWallLayer* wall = openOn<CityWallLayer>(kTagCityWallLayer);
    wall->setBuildStruct(build(22, 1002, 1));
    ASSERT_EQ(wall->getCountLabel(1)->getString(), "5");
    // Three pieces go: 5109 falls from 5 to 2, while 5107 holds only 2 and stops at 0 instead of
    // reaching -1.
    reply(27, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(5109);
        m.WriteInt(3);
    });
    EXPECT_EQ(get(5109), 2);
    EXPECT_EQ(get(5107), 0);
    EXPECT_EQ(wall->getCountLabel(1)->getString(), "2") << "the wall re-read the city";
    // The label shows 2 while 5107 is 0, so its first number is not read from 5107. The 10 is the
    // value set for 5206.
    EXPECT_EQ(wall->getCapacityLabel()->getString(), "当前城防:2/10");
}

// A demolition counts down from what is stored, and from 0 where nothing of the kind or of the wall is stored.
TEST_F(CityResearchProtocol, DemolishedDefencesCountFromNothingWhereNoneAreStored) {
    enter();
    const struct {
        const char* what;
        bool stored;
        double kind, wall;
        double kindLeft, wallLeft;
    } cases[] = {
        {"both stored", true, 5, 4, 2, 1},
        {"neither stored", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        city->ClearSubData();
        if (c.stored) {
            set(5109, c.kind);
            set(5107, c.wall);
        }
        // Looks for the entry itself, because reading the value could not tell a stored 0 from
        // nothing stored.
        ASSERT_EQ(city->GetPlayerPropertyList().count(5109), c.stored ? 1u : 0u);
        reply(27, [](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteShort(5109);
            m.WriteInt(3);
        });
        EXPECT_EQ(get(5109), c.kindLeft);
        EXPECT_EQ(get(5107), c.wallLeft);
    }
}

TEST_F(CityResearchProtocol, ProtectionSetsTheProtectedAmountMovesTheStockAndAlwaysRefreshesTheScreen) {
    set(5001, 3000);
    set(5031, 500);
    enter();
    ResourceProtectLayer* screen = openOn<ResourceProtectLayer>(kTagResourceProtectLayer);
    startBusy();
    // The second number is the new protected amount, which replaces the 500. The third is a signed
    // change to the stock: 3000 with -1500 applied leaves 1500.
    reply(54, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(5031);
        m.WriteInt(2000);
        m.WriteInt(-1500);
    });
    EXPECT_EQ(get(5031), 2000);
    EXPECT_EQ(get(5001), 1500);
    EXPECT_EQ(screen->getLoadCount(), 1);
    EXPECT_FALSE(busy());

    const struct {
        int error;
        const char* alert;
    } failures[] = {{1, "选择的资源不足!"}, {2, "想保护的资源超过上限!"}, {3, ""}};
    // A failure carries an error byte after the result byte. Errors 1 and 2 have their own texts
    // and 3 shows none, but each one reloads the screen, so the load count goes from 1 to 4.
    for (const auto& f : failures) {
        closeAlert();
        startBusy();
        reply(54, [&](CommandMessage& m) {
            m.WriteByte(0);
            m.WriteByte(static_cast<char>(f.error));
        });
        EXPECT_EQ(alertText(), f.alert) << f.error;
        EXPECT_FALSE(busy());
        EXPECT_EQ(get(5031), 2000);
    }
    EXPECT_EQ(screen->getLoadCount(), 4);
    // The change to the stock is left out. Neither amount is applied, and the screen is not
    // reloaded either, which sets this apart from a failure.
    reply(54, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteShort(5031);
        m.WriteInt(100);
    });
    EXPECT_EQ(get(5031), 2000) << "cut short";
    EXPECT_EQ(screen->getLoadCount(), 4);
}

TEST_F(CityResearchProtocol, EachFailedReplyAlertsItsOwnTextAndChangesNothing) {
    enter();
    stock(1000);
    addTimer(TimeType_Research, 5102, 11101, 0, 600);
    addTimer(TimeType_WallDefence, 5109, 0, 4, 300);
    const struct {
        unsigned short action;
        const char* alert;
    } cases[] = {{17, "加速科研失败!"},     {19, "取消科研失败!"},     {21, "城防建造失败!"},
                 {23, "加速城防建造失败!"}, {25, "取消城防建造失败!"}, {27, "拆除城防失败!"}};
    for (const auto& c : cases) {
        // Closing the last alert and starting the indicator again in each round ties both checks
        // to the reply just sent.
        closeAlert();
        startBusy();
        reply(c.action, result(0));
        EXPECT_EQ(alertText(), c.alert) << c.action;
        EXPECT_FALSE(busy()) << c.action;
        // Both timers have to survive each failure, including those of the speed-up and cancel
        // actions that would otherwise change or remove them.
        EXPECT_EQ(city->GetCurTimeCount(), 2) << c.action;
        EXPECT_EQ(city->GetBuildTimeByTag(TimeType_Research, 0, 0)->remaining, 600) << c.action;
    }
    EXPECT_EQ(get(5001), 1000);
}

} // namespace
} // namespace city_testing
