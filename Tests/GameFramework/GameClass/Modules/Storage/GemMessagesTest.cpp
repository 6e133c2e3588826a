// Gems, strengthening and decomposition through the storage protocol (group 4112) against the real socket manager:
// the requests by their exact bytes, the gem answers applied to the marked piece in storage or to a changed copy of
// the worn piece (the lord's attributes follow; the replaced piece is freed only at the end of the answer), the
// strengthening outcomes and their costs, the decomposition and the gem synthesis.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/AudioEngine.h"
#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageModule.h"
#include "GameFramework/GameClass/Modules/Storage/StorageNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/BlacksmithLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace {

using assetbuilder::PlistValue;
using storage_testing::BodyWriter;
using storage_testing::SentCommand;
using testing_support::bodyOf;

using Gems = std::vector<std::pair<int, int>>;

// Server answers are pushed into the real message handling, and the results are read back from the
// storage, the lord, the alerts, the sounds and the blacksmith layer's counters. A request marks
// the piece it concerns, and the answer describes that piece by id, level and gems as they were
// before the change. The mark therefore tells equal pieces apart. The last byte of an answer,
// where it has one, says whether the piece lies in storage (0) or is worn (1).
class GemMessages : public storage_testing::LordTablesProtocolTest {
protected:
    void SetUp() override {
        LordTablesProtocolTest::SetUp();
        // The name has to be on disk before the dictionary is loaded below; the decomposition
        // alert shows it as "12 Stone".
        assets->write("LocalPlist/ProDescribe.plist",
                      PlistValue::dictionary().set("26010", PlistValue::dictionary().set("Name", "Stone")));
        LocalDataManage::GetIntance()->InitLocalDictionary();
        enter();
        // These pointers are borrowed from the singletons and fetched only after enter(), so that
        // they belong to the session the test runs in.
        module = StorageNetModule::GetsharedInstance();
        storage = hub->GetPlayStorageDataPointer();
        lord = hub->GetLordDataManagePointer();
        lord->SetPlayerProperty(OperateType_Set, 5301, 10);
        // Gems 21011 and 21012 raise the same attribute and count as one kind, while 21021 is of
        // another kind. The first adds 3 to attribute 5304, which the removal test subtracts
        // again.
        row(21011, {{5015, 5304}, {5018, 3}});
        row(21012, {{5015, 5304}, {5018, 6}});
        row(21021, {{5015, 5305}, {5018, 4}});
        // The layer has to be in the scene while answers arrive, because its counters are how the
        // tests see that an answer reached the user interface.
        smith = BlacksmithLayer::create();
        GeneralLayerManager::getInstance()->AddLayerToCurScene(smith, 2, kTagBlacksmithLayer);
    }
    // Sets the gems first and then hands the piece to the storage, so callers do not delete it.
    // The returned pointer lets a test look at this very piece rather than at an equal one.
    CEquipInfo* stored(int id, int level, const Gems& gems = {}) {
        auto* piece = new CEquipInfo(id, level);
        for (const auto& gem : gems)
            piece->AddGem(gem.first, gem.second);
        ModuleManager::GetInstance()->GetStorageModule()->AddEquipment(0, piece);
        return piece;
    }
    // A gem answer (19) for the piece, the operation on the gem at the position.
    void gemAnswer(int id, int level, const Gems& gems, int operation, int position, int gem, int item, int where,
                   unsigned short action = 19) {
        // The body holds a success byte, then id, level, operation (2 inlays, 3 removes), position
        // and gem, and then the gems the piece had before the operation. An inlay into an empty
        // piece thus passes an empty list, and a removal still lists the gem to be taken out.
        push(4112, action, [&](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteInt(id);
            m.WriteUByte(static_cast<unsigned char>(level));
            m.WriteUByte(static_cast<unsigned char>(operation));
            m.WriteUByte(static_cast<unsigned char>(position));
            m.WriteShort(static_cast<short>(gem));
            m.WriteUByte(static_cast<unsigned char>(gems.size()));
            for (const auto& g : gems) {
                m.WriteUByte(static_cast<unsigned char>(g.first));
                m.WriteShort(static_cast<short>(g.second));
            }
            // Only action 19 carries the removal item and the place of the piece; the first form,
            // action 4, ends after the gem list.
            if (action == 19) {
                m.WriteShort(static_cast<short>(item));
                m.WriteUByte(static_cast<unsigned char>(where));
            }
        });
    }
    int held(int id) const { return storage->GetGoodCount(id); }
    // Whether the sound was played since the last clear (the lord's own level-up may play too).
    static bool played(const std::string& sound) {
        for (const auto& call : engine::AudioEngine::shared()->calls())
            if (call.call == engine::AudioEngine::Call::PlayEffect && call.path == sound) return true;
        return false;
    }

    StorageNetModule* module = nullptr;
    CStorageDataManage* storage = nullptr;
    CLordDataManage* lord = nullptr;
    BlacksmithLayer* smith = nullptr;
};

TEST_F(GemMessages, RequestsGoOutByTheirBytesAndMarkThePiece) {
    CEquipInfo* piece = stored(7201, 3, {{0, 21021}});
    // This piece is never given to the lord; the requests take what they send from the pointer and
    // the arguments alone.
    CEquipInfo worn(6101, 2);
    struct Case {
        const char* what;
        std::function<void()> send;
        unsigned action;
        BodyWriter body;
    } cases[] = {
        {"synthesis", [&] { module->CTS_CombinationGem(21011, 2); }, 1,
         [](CommandMessage& m) {
             m.WriteShort(21011);
             m.WriteShort(2);
         }},
        {"inlay", [&] { module->CTS_EquipWithGemNew(piece, 2, 21011, 1, 0, 0); }, 18,
         [](CommandMessage& m) {
             // The call names the gem before the position, but the body carries the position (1)
             // before the gem (21011). Then come the gem count 1 with the pair 0 and 21021 already
             // in the piece, the item 0 and the place 0.
             m.WriteInt(7201);
             m.WriteUByte(3);
             m.WriteUByte(2);
             m.WriteUByte(1);
             m.WriteShort(21011);
             m.WriteUByte(1);
             m.WriteUByte(0);
             m.WriteShort(21021);
             m.WriteShort(0);
             m.WriteUByte(0);
         }},
        {"first form", [&] { module->CTS_EquipWithGem(&worn, 3, 21021, 0); }, 3,
         [](CommandMessage& m) {
             // The first form has the same start but ends with the gem count, 0 for this empty
             // piece, and sends neither item nor place.
             m.WriteInt(6101);
             m.WriteUByte(2);
             m.WriteUByte(3);
             m.WriteUByte(0);
             m.WriteShort(21021);
             m.WriteUByte(0);
         }},
        {"strengthen in storage", [&] { module->CTS_LevelEquipment(piece, 20113, 0); }, 20,
         [](CommandMessage& m) {
             // For a piece in storage the expected body stops after the material; the worn case
             // below has one more byte, 1, for the place.
             describe(m, 7201, 3, {{0, 21021}});
             m.WriteShort(20113);
         }},
        {"strengthen worn", [&] { module->CTS_LevelEquipment(&worn, 0, 1); }, 20,
         [](CommandMessage& m) {
             describe(m, 6101, 2, {});
             m.WriteShort(0);
             m.WriteUByte(1);
         }},
        {"decompose", [&] { module->CTS_EquipmentSplit(piece); }, 22,
         [](CommandMessage& m) {
             describe(m, 7201, 3, {{0, 21021}});
         }},
    };
    for (const Case& c : cases) {
        // Without this the commands of earlier cases would still be recorded and the check for
        // exactly one would fail.
        testing_support::ShellRecorder::clear();
        // The previous request left the indicator running, which would let the busy check pass
        // even if this request did not start it.
        CustomIndicator::sharedInstance()->StopRunning();
        c.send();
        const std::vector<SentCommand> sent = sentOf(4112);
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].action, c.action) << c.what;
        EXPECT_EQ(sent[0].body, bodyOf(c.body)) << c.what;
        EXPECT_TRUE(busy()) << c.what;
    }
    // Sending alone sets the mark, and it stays until an answer deals with it.
    EXPECT_TRUE(piece->GetEquipGem());
    EXPECT_TRUE(worn.GetEquipGem());
}

TEST_F(GemMessages, AnInlayAnswerChangesTheMarkedOneOfTwoEqualPieces) {
    CEquipInfo* first = stored(6101, 0);
    CEquipInfo* second = stored(6101, 0);
    storage->AddGood(21011, 2);
    // Both pieces have the same id, level and gems, so the answer's description fits either; this
    // request marks the second one, and only the mark can decide.
    module->CTS_EquipWithGemNew(second, 2, 21011, 0, 0, 0);
    engine::AudioEngine::shared()->clearCalls();
    gemAnswer(6101, 0, {}, 2, 0, 21011, 0, 0);
    EXPECT_EQ(first->GetGemID(0), 0);
    EXPECT_EQ(second->GetGemID(0), 21011);
    EXPECT_FALSE(second->GetEquipGem()) << "the mark is cleared";
    EXPECT_EQ(held(21011), 1);
    EXPECT_EQ(smith->getGemsAdded(), 1);
    EXPECT_TRUE(played("Sound_Android/get_put_gem.ogg"));
    EXPECT_FALSE(busy());

    // A gem of the kind already inlaid cannot be set: the storage keeps it.
    module->CTS_EquipWithGemNew(second, 2, 21012, 1, 0, 0);
    // The answer reports success, but the piece itself refuses 21012 because 21011 of the same
    // kind sits at position 0. Position 1 stays empty and nothing is paid.
    gemAnswer(6101, 0, {{0, 21011}}, 2, 1, 21012, 0, 0);
    storage->AddGood(21012, 1);
    EXPECT_EQ(second->GetGemID(1), 0);
    EXPECT_EQ(held(21012), 1);
    EXPECT_EQ(held(21011), 1);
}

TEST_F(GemMessages, ARemovalFromAWornPieceWearsItsChangedCopy) {
    auto* worn = new CEquipInfo(6101, 0);
    worn->AddGem(0, 21011);
    ASSERT_EQ(lord->AddEquipInfo(1, worn), 1);
    // Measured while the piece is worn, so it includes the gem's 3 and the later comparison needs
    // no knowledge of the lord's other attributes.
    const double attack = lord->GetPlayerProperty(5304);
    storage->AddGood(24130, 2);
    module->CTS_EquipWithGemNew(worn, 3, 21011, 0, 24130, 1);
    gemAnswer(6101, 0, {{0, 21011}}, 3, 0, 21011, 24130, 1);
    // The piece has to be read from the list again: the answer put a changed copy in its place and
    // freed the old one, so the pointer worn must not be used from here on.
    CEquipInfo* now = lord->GetEquipmentList()[1];
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->GetGemSize(), 0);
    EXPECT_FALSE(now->GetEquipGem());
    EXPECT_EQ(lord->GetPlayerProperty(5304), attack - 3) << "the old piece's gem bonus is gone";
    EXPECT_EQ(held(24130), 1) << "one removal item spent";
    EXPECT_EQ(held(21011), 1) << "the gem is back";
    EXPECT_EQ(smith->getGemsRemoved(), (std::vector<int>{0}));

    // A worn piece that matches nothing changes nothing, but the item is still spent.
    gemAnswer(6202, 0, {}, 3, 0, 21011, 24130, 1);
    EXPECT_EQ(lord->GetEquipmentList()[1], now);
    EXPECT_EQ(held(24130), 0);
}

TEST_F(GemMessages, AFailedGemAnswerKeepsTheMarkAndTheFirstFormIsHandled) {
    CEquipInfo* piece = stored(6101, 0);
    storage->AddGood(21011, 1);
    module->CTS_EquipWithGem(piece, 2, 21011, 0);
    // A refusal consists of the single byte 0. It ends the waiting but leaves the piece marked, so
    // the successful answer further down can still find it.
    push(4112, 4, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_EQ(alertText(), "嵌镶宝石失败");
    EXPECT_TRUE(piece->GetEquipGem());
    EXPECT_FALSE(busy());
    closeAlert();
    gemAnswer(6101, 0, {}, 2, 0, 21011, 0, 0, 4);
    EXPECT_EQ(piece->GetGemID(0), 21011);
    // The one gem is spent by the successful answer, not by the request or the refusal.
    EXPECT_EQ(held(21011), 0);
}

TEST_F(GemMessages, StrengtheningSucceedsOrFailsAtTheSameCost) {
    // The cost row is stored under the level being aimed at, 4 for a piece at level 3, and under
    // quality 7. Its 10 percent of the price 1000 makes 100 silver, so 500 becomes 400.
    auto* key = new BuildKey();
    key->id = 5220;
    key->subKey = 7;
    key->level = 4;
    LocalDataManage::GetIntance()->AddProperty(key, {{5222, 10}});
    row(7201, {{5005, 1000}});
    struct Case {
        const char* what;
        int outcome;
        int level;
        const char* alert;
        const char* sound;
    } cases[] = {
        {"a failed attempt", 3, 3, "装备强化失败", nullptr},
        {"a success", 1, 4, "装备强化成功", "Sound_Android/buy.ogg"},
    };
    // Each round starts with one material, 500 silver and a new level 3 piece, so both outcomes
    // are measured from the same state.
    for (const Case& c : cases) {
        storage->AddGood(20113, 1);
        money(5005, 500);
        CEquipInfo* piece = stored(7201, 3);
        engine::AudioEngine::shared()->clearCalls();
        // The layer's counter runs on across the rounds, so only its increase can be checked.
        const int attempts = smith->getIntensifyCount();
        push(4112, 21, [&](CommandMessage& m) {
            m.WriteUByte(1);
            // A failed attempt still follows a leading 1, because the attempt took place and has
            // to be paid for. Outcome 1 raises the level and 3 leaves it; a leading 0 is kept for
            // the refusals below.
            m.WriteUByte(static_cast<unsigned char>(c.outcome));
            describe(m, 7201, 3, {});
            m.WriteShort(20113);
            m.WriteUByte(0);
        });
        EXPECT_EQ(piece->GetLv(), c.level) << c.what;
        EXPECT_EQ(alertText(), c.alert) << c.what;
        EXPECT_EQ(city->GetPlayerProperty(5005), 400) << c.what << ": 1000 × 0.1 silver";
        EXPECT_EQ(held(20113), 0) << c.what;
        EXPECT_EQ(smith->getIntensifyCount(), attempts + 1) << c.what;
        EXPECT_EQ(played("Sound_Android/buy.ogg"), c.sound != nullptr) << c.what;
        closeAlert();
        // After the failed round the piece is still at level 3 and would match the next answer
        // just as well as the new one.
        storage->RemoveEquip(piece, 1);
    }
    struct Refusal {
        int reason;
        const char* alert;
    } refusals[] = {{5, "装备已经到达最高等级,无需强化!"}, {1, "装备强化材料不足,请检查你的材料"}};
    for (const Refusal& r : refusals) {
        // No request is sent here, so the indicator is started by hand; otherwise the check that
        // the answer stops it would prove nothing.
        startBusy();
        push(4112, 21, [&](CommandMessage& m) {
            m.WriteUByte(0);
            m.WriteUByte(static_cast<unsigned char>(r.reason));
        });
        EXPECT_EQ(alertText(), r.alert) << r.reason;
        EXPECT_FALSE(busy());
        closeAlert();
    }
}

TEST_F(GemMessages, StrengtheningAWornPieceWearsTheRaisedCopy) {
    auto* worn = new CEquipInfo(6101, 2);
    ASSERT_EQ(lord->AddEquipInfo(1, worn), 1);
    // No request came before, so there is no mark, and the worn piece is found by its description
    // and the place byte 1. The level sent is the old one, 2, and the copy put on has 3.
    push(4112, 21, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(1);
        describe(m, 6101, 2, {});
        m.WriteShort(0);
        m.WriteUByte(1);
    });
    // Fetched from the list again, because the raised copy has replaced the piece that was put on
    // above.
    CEquipInfo* now = lord->GetEquipmentList()[1];
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->GetLv(), 3);
    EXPECT_EQ(smith->getIntensifyCount(), 1);
}

TEST_F(GemMessages, DecompositionAndSynthesis) {
    // Two equal unmarked pieces are stored to show that one answer takes away exactly one of them.
    stored(7201, 3);
    stored(7201, 3);
    push(4112, 23, [](CommandMessage& m) {
        m.WriteUByte(1);
        describe(m, 7201, 3, {});
        m.WriteShort(12);
    });
    int pieces = 0;
    // Counts by id instead of using the list's size, so other equipment in the storage does not
    // matter; a match adds 1.
    for (CEquipInfo* piece : storage->GetEquipList())
        pieces += piece->GetEquipID() == 7201;
    EXPECT_EQ(pieces, 1);
    EXPECT_EQ(held(26010), 12);
    EXPECT_EQ(alertText(), "分解装备获得:12 Stone");
    EXPECT_EQ(smith->getDecomposeCount(), 1);
    closeAlert();

    // The answer names the source gem 21011 and the number made, 2. Four source gems go into each
    // result, so all 8 are used up and two of the next id, 21012, appear.
    storage->AddGood(21011, 8);
    engine::AudioEngine::shared()->clearCalls();
    push(4112, 2, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteShort(21011);
        m.WriteShort(2);
    });
    EXPECT_EQ(held(21011), 0);
    EXPECT_EQ(held(21012), 2);
    EXPECT_EQ(smith->getGemSynthesisCount(), 1);
    EXPECT_TRUE(played("Sound_Android/gem_compose.ogg"));
    push(4112, 2, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_EQ(alertText(), "合成宝石失败");
}

} // namespace
