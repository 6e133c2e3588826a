// The lord's protocol (group 4115) against a scripted game server behind the socket manager: taking a piece off,
// putting a storage piece on (a fresh piece from the answer, the storage copy deleted, the slot's old piece back in
// storage; a piece the lord data refuses leaves the storage copy), assigning points as the answer names them, the
// failures, answers cut short, and answers heard only while the module is registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/LordDataNetModule.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace {

using storage_testing::BodyWriter;
using storage_testing::SentCommand;

// Fixture with the lord module registered, the lord able to wear the test pieces and a lord screen
// in the scene. A test sends a request through the module, checks its bytes, lets the scripted
// server answer, then reads the result from the lord, the storage and the screen.
class LordProtocol : public storage_testing::LordTablesProtocolTest {
protected:
    void SetUp() override {
        LordTablesProtocolTest::SetUp();
        enter();
        module = LordDataNetModule::GetsharedInstance();
        module->IntoDealNetCommand();
        lord = hub->GetLordDataManagePointer();
        storage = hub->GetPlayStorageDataPointer();
        // With 5301 at 10 the lord accepts piece 7201; a later test lowers it to 3 and the same
        // piece is refused.
        lord->SetPlayerProperty(OperateType_Set, 5301, 10);
        screen = CCLord::create();
        // The screen sits in the scene under its own tag, and the tests read back from it which
        // answers it was told of.
        GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, kTagCCLord);
    }
    void TearDown() override {
        // The module is a shared instance, so its registration would otherwise outlive the test.
        module->LeaveNetCommand();
        StorageProtocolTest::TearDown();
    }
    // Counts everything recorded for group 4115 since the recorder was last cleared, so a test
    // that checks a second request must clear it first.
    SentCommand onlyLordRequest() const {
        const std::vector<SentCommand> sent = sentOf(4115);
        EXPECT_EQ(sent.size(), 1u);
        // The size check above does not stop the function, since a fatal assertion needs a void
        // return; this keeps sent[0] from being read on an empty list.
        if (sent.empty()) return {};
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        return sent[0];
    }
    // Scripts the reply to a request sent beforehand. The answer's action is the request's plus
    // one: 1 is answered by 2, 3 by 4, 5 by 6. The script is forgotten afterwards, so the next
    // call can answer the same action with another body.
    void answerWith(unsigned action, const BodyWriter& write) {
        server.on(4115, action, static_cast<unsigned short>(action + 1),
                  [write](const SentCommand&, CommandMessage& m) { write(m); });
        exchange();
        server.forget(4115, action);
    }
    double lordGet(int id) const { return lord->GetPlayerProperty(id); }

    LordDataNetModule* module = nullptr;
    CLordDataManage* lord = nullptr;
    CStorageDataManage* storage = nullptr;
    CCLord* screen = nullptr;
};

TEST_F(LordProtocol, TakingOffMovesThePieceToStorage) {
    auto* worn = new CEquipInfo(7201, 0);
    lord->AddEquipInfo(1, worn);
    // Piece 7201 gives 20 on 5305; without this start value the drop to 0 further down would prove
    // nothing.
    ASSERT_DOUBLE_EQ(lordGet(5305), 20);
    module->CTS_RemoveEquip(1);
    const SentCommand sent = onlyLordRequest();
    EXPECT_EQ(sent.action, 1u);
    // The whole body is one byte, the slot.
    EXPECT_EQ(sent.body, (std::vector<unsigned char>{1}));
    EXPECT_TRUE(busy());
    // A result byte of 1 for success, then the slot that was emptied.
    answerWith(1, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(1);
    });
    EXPECT_EQ(lord->GetEquipInfo(1), nullptr);
    ASSERT_EQ(storage->GetEquipCount(), 1);
    // Compares pointers: the worn object itself passes to the storage, not a copy of it.
    EXPECT_EQ(storage->GetEquiqInfo(0), worn) << "the same piece";
    EXPECT_DOUBLE_EQ(lordGet(5305), 0);
    EXPECT_EQ(screen->getEquipAnswers(), (std::vector<bool>{true}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/item_swap.ogg"}));
    EXPECT_FALSE(busy());

    // Slot 4 was never filled, yet the server confirms it. The storage must not gain a null or a
    // second piece.
    module->CTS_RemoveEquip(4);
    answerWith(1, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(4);
    });
    EXPECT_EQ(storage->GetEquipCount(), 1) << "an empty slot changes nothing";
    EXPECT_EQ(screen->getEquipAnswers(), (std::vector<bool>{true, true})) << "the screen is still told";
}

// Two storage pieces share the id 7201, one with gems and one without, while slot 2 is already
// taken. This shows which copy is deleted and where the displaced piece goes.
TEST_F(LordProtocol, PuttingOnTakesAFreshPieceFromTheAnswer) {
    auto* old = new CEquipInfo(6202, 0);
    lord->AddEquipInfo(2, old);
    auto* stored = new CEquipInfo(7201, 1);
    // Gems go in at position 3 before position 1, so the ascending order in the request has to
    // come from the sending side.
    stored->AddGem(3, 21021);
    stored->AddGem(1, 21011);
    storage->AddEquipFromNPC(stored);
    storage->AddEquipFromID(7201);
    module->CTS_AddEquip(2, stored);
    const SentCommand sent = onlyLordRequest();
    EXPECT_EQ(sent.action, 3u);
    // Slot 2, then 7201 (0x1C21) as four bytes with the low byte first, the piece's second value
    // 1, the gem count 2, and a position byte with a two-byte gem id for each: 21011 is 0x5213,
    // 21021 is 0x521D.
    EXPECT_EQ(sent.body, (std::vector<unsigned char>{2, 0x21, 0x1C, 0, 0, 1, 2, 1, 0x13, 0x52, 3, 0x1D, 0x52}))
        << "gems in ascending position";
    // The success answer repeats the request's layout after the result byte: slot, id, second
    // value, gem count, then the position and gem pairs.
    answerWith(3, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(2);
        m.WriteInt(7201);
        m.WriteUByte(1);
        m.WriteUByte(2);
        m.WriteUByte(1);
        m.WriteShort(21011);
        m.WriteUByte(3);
        m.WriteShort(21021);
    });
    CEquipInfo* fresh = lord->GetEquipInfo(2);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetGemID(3), 21021);
    // Two pieces before, less the deleted copy, plus the old piece from the slot, leaves two.
    ASSERT_EQ(storage->GetEquipCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(storage->GetEquiqInfo(i), fresh) << "a new piece, not one of the storage's";
    EXPECT_EQ(storage->GetEquiqInfo(0)->GetGemSize(), 0) << "the equal storage piece is gone";
    EXPECT_EQ(storage->GetEquiqInfo(1), old) << "the slot's old piece is back";
    EXPECT_DOUBLE_EQ(lordGet(5304), 3) << "the new gem's 3 less the old piece's 4, on 4";
    EXPECT_DOUBLE_EQ(lordGet(5305), 24);
    EXPECT_DOUBLE_EQ(lordGet(5306), 10);
    // The screen is told false for a piece put on and true for one taken off.
    EXPECT_EQ(screen->getEquipAnswers(), (std::vector<bool>{false}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"Sound_Android/item_swap.ogg"}));
    EXPECT_FALSE(busy());

    // Drops the first request from the record, as onlyLordRequest expects exactly one.
    testing_support::ShellRecorder::clear();
    CEquipInfo plain(6101, 0);
    module->CTS_AddEquip(0, &plain);
    // 6101 is 0x17D5; the last two zeros are the second value and the gem count, with no pairs
    // after them.
    EXPECT_EQ(onlyLordRequest().body, (std::vector<unsigned char>{0, 0xD5, 0x17, 0, 0, 0, 0})) << "n = 0";
}

TEST_F(LordProtocol, AConfirmedPieceTheLordCannotWearLeavesTheStorageCopy) {
    // At 3 the lord data refuses 7201 although the server confirms it, so the storage copy may be
    // deleted only once the lord has taken the new piece.
    lord->SetPlayerProperty(OperateType_Set, 5301, 3);
    storage->AddEquipFromID(7201);
    module->CTS_AddEquip(2, storage->GetEquiqInfo(0));
    answerWith(3, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(2);
        m.WriteInt(7201);
        m.WriteUByte(0);
        m.WriteUByte(0);
    });
    EXPECT_EQ(lord->GetEquipInfo(2), nullptr);
    EXPECT_EQ(storage->GetEquipCount(), 1) << "no piece vanishes";
    EXPECT_DOUBLE_EQ(lordGet(5305), 0);
    EXPECT_FALSE(busy());
}

TEST_F(LordProtocol, AssignmentAppliesWhatTheAnswerNames) {
    lord->SetPlayerProperty(OperateType_Set, 5308, 10);
    // The request names 5317 with 3 points while the answer names 5318 with 4. Applying the
    // request instead would leave 5317 at 3 and 5308 at 7.
    module->CTS_AssignProCount(5317, 3);
    const SentCommand sent = onlyLordRequest();
    EXPECT_EQ(sent.action, 5u);
    // Two shorts, low byte first: 5317 is 0x14C5, followed by the 3 points.
    EXPECT_EQ(sent.body, (std::vector<unsigned char>{0xC5, 0x14, 3, 0}));
    answerWith(5, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(5318);
        m.WriteShort(4);
    });
    EXPECT_DOUBLE_EQ(lordGet(5318), 4);
    EXPECT_DOUBLE_EQ(lordGet(5317), 0);
    EXPECT_DOUBLE_EQ(lordGet(5306), 4);
    // The 4 points named by the answer come off the 10 available, not the 3 asked for.
    EXPECT_DOUBLE_EQ(lordGet(5308), 6);
    // The screen hears of 5306, the property that the points in 5318 raise, and not of 5318
    // itself.
    EXPECT_EQ(screen->getAssignedAttributes(), (std::vector<int>{5306}));
    EXPECT_FALSE(busy());
}

// The cases run one after another on the same lord and storage, so a change that one of them
// leaves behind also fails the ones after it.
TEST_F(LordProtocol, FailuresAndAnswersCutShortChangeNothing) {
    auto* worn = new CEquipInfo(6101, 0);
    lord->AddEquipInfo(1, worn);
    storage->AddEquipFromID(7201);
    lord->SetPlayerProperty(OperateType_Set, 5308, 10);
    struct Case {
        const char* what;
        unsigned action;
        BodyWriter answer;
        const char* alert;
    } cases[] = {
        {"take-off refused", 1, [](CommandMessage& m) { m.WriteUByte(0); }, "移除君主身上的装备失败"},
        {"take-off cut short", 1, [](CommandMessage& m) { m.WriteUByte(1); }, "移除君主身上的装备失败"},
        {"put-on refused", 3, [](CommandMessage& m) { m.WriteUByte(2); }, "给君主添加装备失败"},
        {"put-on cut short", 3,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             m.WriteUByte(2);
             m.WriteInt(7201);
             m.WriteUByte(0);
             // Announces three gems and ends, so the piece may not be built from the part that was
             // read.
             m.WriteUByte(3);
         },
         "给君主添加装备失败"},
        {"assignment refused", 5, [](CommandMessage& m) { m.WriteUByte(0); }, "君主属性点分配失败"},
        {"assignment cut short", 5,
         [](CommandMessage& m) {
             m.WriteUByte(1);
             // Names the property but leaves out the number of points.
             m.WriteShort(5316);
         },
         "君主属性点分配失败"},
    };
    for (const Case& c : cases) {
        if (c.action == 1) module->CTS_RemoveEquip(1);
        if (c.action == 3) module->CTS_AddEquip(2, storage->GetEquiqInfo(0));
        if (c.action == 5) module->CTS_AssignProCount(5316, 2);
        answerWith(c.action, c.answer);
        EXPECT_EQ(alertText(), c.alert) << c.what;
        EXPECT_EQ(lord->GetEquipInfo(1), worn) << c.what;
        EXPECT_EQ(lord->GetEquipInfo(2), nullptr) << c.what;
        EXPECT_EQ(storage->GetEquipCount(), 1) << c.what;
        EXPECT_DOUBLE_EQ(lordGet(5308), 10) << c.what;
        EXPECT_FALSE(busy()) << c.what;
        EXPECT_TRUE(screen->getEquipAnswers().empty()) << c.what;
        // Closes the message so that the next case reads its own alert and not this one.
        closeAlert();
    }
    EXPECT_TRUE(log->contains("给君主添加装备失败\n"));
}

TEST_F(LordProtocol, AnswersCountOnlyWhileTheModuleIsRegistered) {
    auto* worn = new CEquipInfo(6101, 0);
    lord->AddEquipInfo(1, worn);
    module->LeaveNetCommand();
    tick(); // the removal takes effect at the next dispatch tick
    // A complete, valid take-off answer for slot 1, so nothing but the missing registration can
    // keep the piece on.
    push(4115, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(1);
    });
    EXPECT_EQ(lord->GetEquipInfo(1), worn);
    module->IntoDealNetCommand();
    // The same body under another group, and below under another action of the lord's group: both
    // parts of the address have to match.
    push(4112, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(1);
    });
    push(4115, 8, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(1);
    });
    EXPECT_EQ(lord->GetEquipInfo(1), worn) << "other groups and actions";
    // The right address with the same body now takes the piece off, which shows that registering
    // again works and that the earlier bodies were not at fault.
    push(4115, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(1);
    });
    EXPECT_EQ(lord->GetEquipInfo(1), nullptr);
}

} // namespace
