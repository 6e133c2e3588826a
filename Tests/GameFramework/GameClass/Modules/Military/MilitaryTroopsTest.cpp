// The player's troops: counts per class at home and on the wall, the home total held to the troop cap on
// additions, the class level and technic bonuses from the city's technics, the base powers from the class rows,
// and the promotion's cost; and the military module's promotion request and answer.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/T_PrimaryKey.h"
#include "GameFramework/GameClass/Modules/City/TechnicClass.h"
#include "GameFramework/GameClass/Modules/City/TechnicInfo.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/BarbackNetModule.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameLayer/GameMainLayer/BarracksLayer/BarracksLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/City/CityProtocolFixture.h"

namespace {

using testing_support::BodyWriter;

// The fixture gives the tests the troop store and the lord's data, whose properties hold the troop
// cap and the attack and defence attributes. Class rows and technic rows come from small tables
// built here, so every expected power can be worked out from the numbers in extraTables().
class MilitaryTroops : public city_testing::CityProtocolTest {
protected:
    // The base fixture's tables are kept and the two troop tables are added to them, because the
    // city still needs its own configuration to load.
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = CityProtocolTest::extraTables();
        // Class 5103 at class level 2: attack 40, defence 25, a soldier costs 3 food and 7 silver.
        assetbuilder::ConfigTable army("L_ArmyProperty", "ArmyID ArmyLevel Attack Defense UseGrain UseCoin Arms");
        army.row({5103, 2, 40, 25, 3, 7, 0});
        // Class 5102 at class level 1: attack 10, defence 4, a soldier costs 2 food and 5 silver.
        army.row({5102, 1, 10, 4, 2, 5, 0});
        tables.push_back(army);
        // Attack technic 11102 of class 5103: bonus 6 at level 1, 9 at level 2.
        assetbuilder::ConfigTable school(
            "L_GraduateSchool",
            "id SortId EffectId PowerUp LevelLimit:text UseCoin UseIron UseWood UseStone UseGrain UseUpTime");
        school.row({1, 5103, 11102, 6, "", 100, 0, 0, 0, 0, 60}).row({2, 5103, 11102, 9, "", 200, 0, 0, 0, 0, 60});
        tables.push_back(school);
        return tables;
    }
    void SetUp() override {
        CityProtocolTest::SetUp();
        troops = hub->GetMilitaryDataPointer();
        lord = hub->GetLordDataManagePointer();
    }
    // Lord property 5203 is the cap that additions at home are measured against.
    void cap(int value) { lord->SetPlayerProperty(OperateType_Set, 5203, value); }
    // Fills classes 5102 to 5106 in order, so counts needs five entries. InitPlayerArms() keeps a
    // count that is already there, so a test that calls this again has to clear the troops first.
    void home(std::vector<int> counts) {
        for (int i = 0; i < 5; ++i)
            troops->InitPlayerArms(5102 + i, counts[i], ArmsType_Home);
    }
    // An answer of group 4110 handed to the military module as the socket manager hands it.
    void military(unsigned short action, const BodyWriter& write) {
        CommandMessage built(4110);
        built.PutAction(action);
        write(built);
        // The message is rebuilt from its bytes, so the handler reads what was written and not the
        // writer's state. The unique_ptr deletes it on return, so the module must be done with it
        // when cmdHandle() comes back.
        std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        BarbackNetModule::GetsharedInstance()->cmdHandle(received.get());
    }
    // Builds the body of a successful promotion answer: a result byte of 1, the food and silver to
    // pay, the class id as a short and the number of soldiers. The lambda copies its values
    // because it runs after this function has returned.
    static BodyWriter promoted(int food, int silver, int arms, int count) {
        return [=](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(food);
            m.WriteInt(silver);
            m.WriteShort(static_cast<short>(arms));
            m.WriteInt(count);
        };
    }

    CCMilitaryAffairsManager* troops = nullptr;
    CLordDataManage* lord = nullptr;
};

// Each case starts from cleared troops. For "room for part" the total is 950 under a cap of 1000,
// so 50 of the 100 are taken and 450 becomes 500. For "cap lowered below the total" the addition
// brings the 100 held down to 0, so the total falls from 1000 to 900. For "more off than held" 10
// - 30 stops at 0. Subtractions and sets do not look at the cap, even when the total stays above
// it.
TEST_F(MilitaryTroops, AdditionsAtHomeAreHeldToTheTroopCapAndCountsNeverFallBelowZero) {
    enter();
    struct Case {
        const char* what;
        int capacity;
        std::vector<int> before;
        int arms, count;
        OperateType op;
        int after, total;
    } cases[] = {
        {"room for part", 1000, {450, 500, 0, 0, 0}, 5102, 100, OperateType_Add, 500, 1000},
        {"cap lowered below the total", 800, {100, 900, 0, 0, 0}, 5102, 10, OperateType_Add, 0, 900},
        {"a subtraction is not capped", 800, {100, 900, 0, 0, 0}, 5103, -50, OperateType_Add, 850, 950},
        {"more off than held", 1000, {10, 0, 0, 0, 0}, 5102, -30, OperateType_Add, 0, 0},
        {"a negative set", 1000, {10, 0, 0, 0, 0}, 5102, -5, OperateType_Set, 0, 0},
        {"a set is not capped", 100, {10, 0, 0, 0, 0}, 5102, 500, OperateType_Set, 500, 500},
    };
    for (const Case& c : cases) {
        troops->ClearData();
        cap(c.capacity);
        home(c.before);
        troops->AddArmsPower(c.arms, c.count, ArmsType_Home, c.op);
        EXPECT_EQ(troops->GetArmsCountByClass(c.arms, ArmsType_Home), c.after) << c.what;
        EXPECT_EQ(troops->GetArmsCountByType(ArmsType_Home), c.total) << c.what;
    }

    troops->ClearData();
    // The cap of 10 is far below the 70 that follow, which shows that the first entry of a class
    // is stored without being measured against it.
    cap(10);
    troops->AddArmsPower(5104, 70, ArmsType_Home, OperateType_Add);
    EXPECT_EQ(troops->GetArmsCountByClass(5104, ArmsType_Home), 70) << "a class not yet held takes the count as it is";
    troops->AddArmsPower(5999, 5, ArmsType_Home, OperateType_Add);
    EXPECT_EQ(troops->GetArmsCountByType(ArmsType_Home), 70) << "only the five classes count";
    // The home cap of 10 is still in force here, and 40 + 30 on the wall reaches 70 all the same.
    troops->InitPlayerArms(5102, 40, ArmsType_Wall);
    troops->AddArmsPower(5102, 30, ArmsType_Wall, OperateType_Add);
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Wall), 70) << "the wall's counts know no cap";
    EXPECT_EQ(troops->GetArmsCountByType(ArmsType_Wall), 70);
}

// Technic 11101 gives the class level and 11102 the attack bonus. At level 2 the bonus row gives
// 9, and the class row for 5103 at level 2 gives the base of 40 and 25. The base is looked up by
// class and current level, so 5104, which has no technic and stands at level 0, finds no row and
// gets 0.
TEST_F(MilitaryTroops, ClassLevelBonusesAndBasePowersComeFromTheTechnicsAndTheClassRows) {
    research(5103, 11101, 2);
    research(5103, 11102, 2);
    enter();
    EXPECT_EQ(troops->GetCurArmClassLevel(5103), 2);
    EXPECT_EQ(troops->GetCurArmClassLevel(5104), 0);
    EXPECT_EQ(troops->GetArmsPower(5103, PowerType_Attack), 9);
    EXPECT_EQ(troops->GetArmsPower(5103, PowerType_Defence), 0) << "no defence technic";
    EXPECT_EQ(troops->GetBaseArmsPower(5103, PowerType_Attack), 40);
    EXPECT_EQ(troops->GetBaseArmsPower(5103, PowerType_Defence), 25);
    EXPECT_EQ(troops->GetBaseArmsPower(5104, PowerType_Attack), 0) << "no row for the class at level 0";
}

TEST_F(MilitaryTroops, ASecondInitKeepsTheFirstCountAndOnlyTheFiveClassesAreCounted) {
    enter();
    troops->ClearData();
    troops->InitPlayerArms(5102, 30, ArmsType_Home);
    troops->InitPlayerArms(5102, 99, ArmsType_Home);
    troops->InitPlayerArms(5106, 5, ArmsType_Home);
    // 5101 and 5107 are the ids just outside the range 5102 to 5106. Their 1000 each must not
    // reach the total, which stays 30 + 5 = 35.
    troops->InitPlayerArms(5101, 1000, ArmsType_Home);
    troops->InitPlayerArms(5107, 1000, ArmsType_Home);
    // Home and wall are counted apart: the same class holds 30 at home and 8 on the wall.
    troops->InitPlayerArms(5102, 8, ArmsType_Wall);
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Home), 30);
    EXPECT_EQ(troops->GetArmsCountByType(ArmsType_Home), 35);
    EXPECT_EQ(troops->GetArmsCountByType(ArmsType_Wall), 8);
    EXPECT_EQ(troops->GetArmsCountByClass(5103, ArmsType_Home), 0);

    // A class not yet in a map takes any count as it is, and the wall knows no cap.
    cap(100);
    troops->AddArmsPower(5104, -7, ArmsType_Home, OperateType_Add);
    troops->AddArmsPower(5105, 5000, ArmsType_Home, OperateType_Add);
    EXPECT_EQ(troops->GetArmsCountByClass(5104, ArmsType_Home), -7);
    EXPECT_EQ(troops->GetArmsCountByClass(5105, ArmsType_Home), 5000);
    troops->AddArmsPower(5102, 5000, ArmsType_Wall, OperateType_Add);
    EXPECT_EQ(troops->GetArmsCountByClass(5102, ArmsType_Wall), 5008);
}

// With ordinary data the key and the record agree, so a method that read the record would go
// unnoticed. The two differ here to pin which one counts. An empty level map must give 0, as must
// a class without the technic, since there is no first entry to read.
TEST_F(MilitaryTroops, TheClassLevelIsTheKeyOfTheFirstLevelEntry) {
    // The level record says 7; the map's key says 3.
    TechnicInfo* record = new TechnicInfo();
    record->level = 7;
    city->SetTechnicInfoList(new TechnicClass(5104, 11101), {{3, record}});
    city->SetTechnicInfoList(new TechnicClass(5105, 11101), {});
    enter();
    EXPECT_EQ(troops->GetCurArmClassLevel(5104), 3);
    EXPECT_EQ(troops->GetCurArmClassLevel(5105), 0) << "an empty level map";
    EXPECT_EQ(troops->GetCurArmClassLevel(5106), 0) << "no technic";
}

// Attack reads lord property 5304 and defence 5305, and both follow the same curve. It starts at
// 147 and is not a straight line: the first 100 points add 95, the next 900 add 839. The rows of
// 1e300 and -1e300 pin the answers at the extremes, 0 and INT_MIN.
TEST_F(MilitaryTroops, PeoplePowerFollowsTheLordsAttributeCurve) {
    enter();
    const struct {
        double attribute;
        int power;
    } cases[] = {{0, 147}, {100, 242}, {1000, 1081}, {1e300, 0}, {-1e300, INT_MIN}};
    for (const auto& c : cases) {
        lord->SetPlayerProperty(OperateType_Set, 5304, c.attribute);
        lord->SetPlayerProperty(OperateType_Set, 5305, c.attribute);
        EXPECT_EQ(troops->GetPeoplePower(PowerType_Attack), c.power) << c.attribute;
        EXPECT_EQ(troops->GetPeoplePower(PowerType_Defence), c.power) << c.attribute;
    }
}

// The sum for one soldier is technic bonus + base power + people power, raised by property 5263 in
// percent and cut to a whole number. Class 5102 gives 0 + 10 + 147 = 157, and with 50 % 235.5,
// which becomes 235. Class 5103 gives 6 + 40 + 147 = 193. A class at level 0 gives 0 before
// anything is added, whatever the bonus and the lord's attribute.
TEST_F(MilitaryTroops, ThePowerOfOneTroopSumsTechnicBaseAndPeoplePowerWithTheBonus) {
    research(5102, 11101, 1);
    research(5103, 11101, 2);
    research(5103, 11102, 1);
    research(5105, 11103, 1);
    enter();
    // A technic bonus of 12.9 counts 12.
    T_PrimaryKey* key = new T_PrimaryKey();
    // The key has to name the class, technic and level researched above, or the lookup for 5105
    // would not meet this entry.
    key->sortId = 5105;
    key->effectId = 11103;
    key->level = 1;
    LocalDataManage::GetIntance()->AddGraduateProperty(key, {{5114, 12.9f}});
    EXPECT_EQ(troops->GetArmsPower(5105, PowerType_Defence), 12);

    lord->SetPlayerProperty(OperateType_Set, 5304, 0);
    const struct {
        const char* what;
        int armsClass;
        double bonus;
        double lordAttack;
        int power;
    } cases[] = {
        {"level 1, base 10, nothing else", 5102, 0, 0, 157},
        {"a bonus of 50 %", 5102, 50, 0, 235},
        {"technic 6, base 40", 5103, 0, 0, 193},
        {"level 0 whatever the rest", 5104, 50, 1000, 0},
    };
    for (const auto& c : cases) {
        troops->SetPlayerProperty(OperateType_Set, 5263, c.bonus);
        lord->SetPlayerProperty(OperateType_Set, 5304, c.lordAttack);
        EXPECT_EQ(troops->AllPowerTogether(PowerType_Attack, c.armsClass), c.power) << c.what;
    }
    // The last case left property 5263 at 50. The properties are put back first, and the defence
    // sum of 4 + 147 carries no bonus.
    troops->SetInitProperty();
    lord->SetPlayerProperty(OperateType_Set, 5305, 0);
    EXPECT_EQ(troops->AllPowerTogether(PowerType_Defence, 5102), 4 + 147);
}

// A soldier of class 5102 at level 1 costs 2 food and 5 silver, so 100 soldiers need 200 and 500;
// holding exactly that much is enough. The list is made of pairs of resource id and amount. The
// amount is the whole price and not the shortfall: with 199 food held it still says 200.
TEST_F(MilitaryTroops, APromotionCheckListsWhatIsLackingAndItsCostFloorsTheResource) {
    enter();
    const struct {
        const char* what;
        double food, silver;
        int count;
        std::vector<int> lacks;
    } cases[] = {
        {"both affordable", 200, 500, 100, {}},
        {"both lacking", 199, 499, 100, {5001, 200, 5005, 500}},
        {"silver lacking", 1000, 0, 1, {5005, 5}},
    };
    for (const auto& c : cases) {
        set(5001, c.food);
        set(5005, c.silver);
        std::vector<int> lacks;
        EXPECT_EQ(troops->EnablePromote(5102, 1, c.count, lacks), c.lacks.empty()) << c.what;
        EXPECT_EQ(lacks, c.lacks) << c.what;
    }
    set(5001, 100);
    set(5005, 300);
    // Food and silver are treated differently when the price is higher than the balance: 100 - 150
    // food ends at 0, while the 500 silver asked for below leave the 100 untouched.
    troops->ComsumeStuff(150, 200);
    EXPECT_EQ(get(5001), 0) << "the resource never goes below 0";
    EXPECT_EQ(get(5005), 100);
    troops->ComsumeStuff(0, 500);
    EXPECT_EQ(get(5005), 100) << "money beyond the balance is not spent";
}

TEST_F(MilitaryTroops, PromotionSendsArmsIdLevelAndCountAndRefusesACountOfZero) {
    enter();
    // A count of 0 is refused before anything is sent: the player gets the alert, and the busy
    // indicator must not start, as no answer would come to stop it.
    BarbackNetModule::GetsharedInstance()->PromoteArmslevelcount(5103, 2, 0);
    EXPECT_EQ(alertText(), "士兵个数不能为0");
    EXPECT_TRUE(testing_support::sentCommands().empty());
    EXPECT_FALSE(busy());
    closeAlert();

    BarbackNetModule::GetsharedInstance()->PromoteArmslevelcount(5103, 2, 300);
    const std::vector<testing_support::SentCommand> sent = testing_support::sentCommands();
    // An assertion and not an expectation, because the lines below index the first command.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name(), "4110/1");
    EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
    // The numbers go out with the low byte first: 5103 is 0x13EF and takes two bytes, the level
    // takes one, and 300 is 0x012C and takes four.
    EXPECT_EQ(sent[0].body, (std::vector<unsigned char>{0xEF, 0x13, 2, 0x2C, 0x01, 0, 0}));
    EXPECT_TRUE(busy());
}

TEST_F(MilitaryTroops, APromotionAnswerPaysMovesTheRecruitsAndTellsTheOpenBarracks) {
    enter();
    // The cap leaves room for the whole promotion: 150 at home plus 300 is 450, so nothing is cut
    // off.
    cap(1000);
    home({100, 50, 0, 0, 0});
    set(5101, 400);
    set(5001, 5000);
    set(5005, 5000);
    BarracksLayer* barracks = openOn<BarracksLayer>(kTagBarracksLayer);
    closeAlert(); // infantry is not researched
    EXPECT_EQ(barracks->getClassCountLabel(1)->getString(), "50");
    startBusy();
    // The answer's own food and silver are paid, 5000 - 900 = 4100 and 5000 - 2100 = 2900. The 300
    // soldiers leave the recruits, 400 - 300 = 100, and join the class, 50 + 300 = 350. Label 1
    // belongs to class 5103, as the labels count from 5102.
    military(2, promoted(900, 2100, 5103, 300));
    EXPECT_EQ(get(5001), 4100);
    EXPECT_EQ(get(5005), 2900);
    EXPECT_EQ(troops->GetArmsCountByClass(5103, ArmsType_Home), 350);
    EXPECT_EQ(get(5101), 100);
    EXPECT_EQ(barracks->getClassCountLabel(1)->getString(), "350") << "the open barracks was told";
    EXPECT_EQ(barracks->getRecruitsLabel()->getString(), "新兵数量:100/1");
    EXPECT_EQ(sounds(), std::vector<std::string>{"Sound_Android/train.ogg"});
    EXPECT_FALSE(busy());

    // A refusal, an answer cut short and another group change nothing but stop the indicator.
    startBusy();
    military(2, [](CommandMessage& m) { m.WriteByte(0); });
    EXPECT_EQ(alertText(), "士兵进阶失败");
    EXPECT_TRUE(log->contains("BarbackNetModule 士兵转换指令返回失败"));
    EXPECT_FALSE(busy());
    closeAlert();
    startBusy();
    // The body ends after the food amount. The 10 food must not be paid on the way, which the 4100
    // checked below shows: nothing is booked unless the whole answer could be read.
    military(2, [](CommandMessage& m) {
        m.WriteByte(1);
        m.WriteInt(10);
    });
    EXPECT_FALSE(busy());
    // The same action number and result byte under group 4104, so the group alone decides that the
    // module leaves this message aside.
    CommandMessage other(4104);
    other.PutAction(2);
    other.WriteByte(1);
    std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(other.GetCmd(), other.CmdSize()));
    BarbackNetModule::GetsharedInstance()->cmdHandle(received.get());
    EXPECT_EQ(get(5001), 4100);
    EXPECT_EQ(troops->GetArmsCountByClass(5103, ArmsType_Home), 350);
    EXPECT_EQ(barracks->getRecruitsLabel()->getString(), "新兵数量:100/1");
    EXPECT_EQ(alertText(), "");
}

} // namespace
