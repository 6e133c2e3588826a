// Other players' profiles (group 4114) against the real socket manager: the cache the players-info and
// platform-friends answers fill (records kept and updated in place, ids 0 dropped, texts cut, entry lists cut short
// storing no entry), the requests by their exact bytes, and the answers of character creation, head icon,
// nickname and platform friends with the screens they tell.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Friend/CFriendInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoDataInitDelegate.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfoModule.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/AddFriendLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FriendLayer/PlayerListLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/LordLayer/CCLord.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameLayer/LoginLayer/CreateCharactros.h"
#include "Tests/GameFramework/GameClass/Modules/Storage/StorageProtocolFixture.h"

namespace {

using storage_testing::SentCommand;
using testing_support::bodyOf;

// One profile as an answer carries it, in ints wide enough for the tests to fill freely; write()
// narrows each to its width in the message.
struct Entry {
    int id = 0;
    std::string name;
    int icon = 0;
    std::string text;
    int camp = 0, level = 0, rank = 0, castle = 0, civilization = 0, x = 0, y = 0, status = 0, look1 = 0, look2 = 0,
        vip = 0, vipShown = 0;
    std::string uid;
};

// The order and width of these fields are the message format that the module reads, so a change
// here has to go along with one in the reader. An entry has no length of its own: one wrong field
// shifts everything after it.
void write(CommandMessage& m, const Entry& e) {
    m.WriteInt(e.id);
    m.WriteString(e.name.c_str());
    m.WriteUByte(static_cast<unsigned char>(e.icon));
    m.WriteString(e.text.c_str());
    m.WriteUByte(static_cast<unsigned char>(e.camp));
    m.WriteShort(static_cast<short>(e.level));
    m.WriteInt(e.rank);
    m.WriteUByte(static_cast<unsigned char>(e.castle));
    m.WriteInt(e.civilization);
    m.WriteShort(static_cast<short>(e.x));
    m.WriteShort(static_cast<short>(e.y));
    m.WriteUByte(static_cast<unsigned char>(e.status));
    m.WriteShort(static_cast<short>(e.look1));
    m.WriteShort(static_cast<short>(e.look2));
    m.WriteInt(e.vip);
    m.WriteUByte(static_cast<unsigned char>(e.vipShown));
    m.WriteString(e.uid.c_str());
}

Entry ann() {
    Entry e;
    e.id = 7;
    e.name = "Ann";
    e.icon = 3;
    // 30 characters, longer than the 25 the cache keeps, so the cut can be seen.
    e.text = std::string(30, 't');
    e.camp = 2;
    e.level = 12;
    e.rank = 5;
    e.castle = 4;
    e.civilization = 900;
    // Negative, to show that the coordinate is read back as a signed short.
    e.x = -1;
    e.y = 20;
    e.status = 3;
    e.look1 = 701;
    e.look2 = 702;
    e.vip = 3000;
    e.vipShown = 1;
    e.uid = "fb-7";
    return e;
}

// Counts the calls, so a test can tell one notification from two or none.
class Listener : public PlayerInfoDataInitDelegate {
public:
    void PlayerInfoDataInitComplete() override { ++told; }
    int told = 0;
};

// Fixture for tests that mostly push an answer of group 4114 straight to the module and look at
// the cache, without a request before it.
class PlayerProfiles : public storage_testing::StorageProtocolTest {
protected:
    void SetUp() override {
        StorageProtocolTest::SetUp();
        enter();
        module = PlayerInfoModule::GetsharedInstance();
        profiles = hub->GetPlayerInfoDataPointer();
    }
    void TearDown() override {
        // The module is a shared instance and the tests hand it listeners from their own stack, so
        // both pointers are cleared before the next test.
        module->setDelegate(nullptr);
        module->setAddFriendLayer(nullptr);
        StorageProtocolTest::TearDown();
    }
    // Pushes an entry list with its count in front. A negative count argument stands for the real
    // number of entries, so a test that needs a negative count in the message writes the body
    // itself.
    void answer(unsigned short action, const std::vector<Entry>& entries, int count = -1) {
        push(4114, action, [&](CommandMessage& m) {
            m.WriteInt(count < 0 ? static_cast<int>(entries.size()) : count);
            for (const Entry& e : entries)
                write(m, e);
        });
    }
    // Gives null until the own record is cached, so tests call cacheOwn first.
    PlayerInfo* own() const { return profiles->GetPlayInfo(kPlayer); }
    // Caches the player's own record with the icon.
    void cacheOwn(int icon) {
        PlayerInfo info;
        info.playerID = kPlayer;
        info.headIcon = icon;
        info.mName = "Old";
        info.camp = 1;
        profiles->AddPlayInfo(&info);
    }
    // Needs exactly one request of the group since the recorder was cleared, and checks that it
    // was sent for the own player.
    SentCommand onlyRequestOf(unsigned cmd) const {
        const std::vector<SentCommand> sent = sentOf(cmd);
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) return {};
        EXPECT_EQ(sent[0].target, static_cast<unsigned>(kPlayer));
        return sent[0];
    }

    PlayerInfoModule* module = nullptr;
    CGamePlayerInfoManage* profiles = nullptr;
};

TEST_F(PlayerProfiles, APlayersInfoAnswerFillsOneRecordPerPlayerAndUpdatesItInPlace) {
    Listener first, last;
    module->setDelegate(&first);
    module->setDelegate(&last);
    // A full entry whose id is 0. It is otherwise valid, so the id alone makes the cache skip it.
    Entry nobody = ann();
    nobody.id = 0;
    answer(21, {ann(), nobody});
    PlayerInfo* record = profiles->GetPlayInfo(7);
    ASSERT_NE(record, nullptr);
    struct Field {
        const char* what;
        int got, want;
    } fields[] = {
        {"icon", record->headIcon, 3},      {"camp", record->camp, 2},
        {"level", record->level, 12},       {"ranking", record->rankNum, 5},
        {"castle", record->castleLevel, 4}, {"civilization", record->civilization, 900},
        {"x", record->cellX, -1},           {"y", record->cellY, 20},
        {"status", record->cityState, 3},   {"look 1", record->cityStyle, 701},
        {"look 2", record->flagStyle, 702}, {"VIP points", record->vipPoints, 3000},
        {"VIP shown", record->vipShown, 1},
    };
    for (const Field& f : fields)
        EXPECT_EQ(f.got, f.want) << f.what;
    EXPECT_EQ(record->mName, "Ann");
    // Cut from 30 characters to 25.
    EXPECT_EQ(record->mText, std::string(25, 't'));
    EXPECT_EQ(record->platformUserID, "") << "the players-info answer stores no platform id";
    EXPECT_EQ(profiles->GetPlayInfo(0), nullptr);
    EXPECT_EQ(last.told, 1);
    EXPECT_EQ(first.told, 0) << "only the delegate set last is told";
    EXPECT_TRUE(log->contains("************PlayerInfoModuleSuccess***************"));

    Entry older = ann();
    older.level = 13;
    older.name = "Annie";
    // A second answer for id 7 must fill the existing record, since holders of the pointer taken
    // above keep reading it.
    answer(21, {older});
    EXPECT_EQ(profiles->GetPlayInfo(7), record) << "the same record, updated";
    EXPECT_EQ(record->level, 13);
    EXPECT_EQ(record->mName, "Annie");
    EXPECT_EQ(last.told, 2);
}

// The entries are stored all together or not at all: a list that ends early must leave the cache
// as it was, even for entries that were read completely. Both answers that carry such lists, 21
// and 23, go through the same cases.
TEST_F(PlayerProfiles, AnEntryListCutShortStoresNoEntryAndStillEndsTheWait) {
    Entry second = ann();
    second.id = 8;
    struct Case {
        const char* what;
        int count;
        bool cutLast;
    } cases[] = {
        {"the largest count with two entries", INT_MAX, false},
        {"a count of three with two entries", 3, false},
        {"the second entry cut short", 2, true},
        {"a negative count", -5, false},
    };
    for (unsigned short action : {21, 23}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(action) + " " + c.what);
            // Starts each case from a cache with just the own record, so the count of 1 below
            // means that nothing was added.
            profiles->DeleteAll();
            cacheOwn(3);
            Listener listener;
            module->setDelegate(&listener);
            // Without this the message of the case before would satisfy the log check.
            log->clear();
            push(4114, action, [&](CommandMessage& m) {
                m.WriteInt(c.count);
                write(m, ann());
                if (!c.cutLast) {
                    write(m, second);
                    return;
                }
                // An id and a name, with the rest of the entry missing.
                m.WriteInt(8);
                m.WriteString("Cut");
            });
            EXPECT_EQ(profiles->GetPlayCount(), 1) << "only the own record, as before";
            EXPECT_EQ(profiles->GetPlayInfo(7), nullptr) << "not even the entry read whole";
            EXPECT_EQ(profiles->GetPlayInfo(8), nullptr);
            EXPECT_TRUE(log->contains(" answer 4114/" + std::to_string(action) + " is cut short; no entry is stored"));
            // Action 21 tells its delegate even on failure, or a waiting screen would wait on;
            // action 23 does not use this delegate.
            EXPECT_EQ(listener.told, action == 21 ? 1 : 0) << "the players-info delegate ends its wait";
            // The listener ends with this pass of the loop, so the module must let go of it first.
            module->setDelegate(nullptr);
        }
    }
}

TEST_F(PlayerProfiles, CoordinatesAndIndexOfTheCache) {
    // A coordinate for an unknown id creates a bare record with camp 1 and an empty name, which a
    // profile answer can fill later.
    profiles->SetPlayerCoordinate(40, 12, -3);
    PlayerInfo* made = profiles->GetPlayInfo(40);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->camp, 1);
    EXPECT_EQ(made->mName, "");
    EXPECT_EQ(made->cellX, 12);
    EXPECT_EQ(made->cellY, -3);
    // Id 0 stands for no player here too, and creates nothing.
    profiles->SetPlayerCoordinate(0, 1, 1);
    EXPECT_EQ(profiles->GetPlayInfo(0), nullptr);
    Entry later = ann();
    later.id = 40;
    answer(21, {later});
    EXPECT_EQ(profiles->GetPlayInfo(40), made) << "a later profile fills the record";
    EXPECT_EQ(made->camp, 2);

    const int count = profiles->GetPlayCount();
    EXPECT_EQ(profiles->GetPlayInfoByIndex(0), profiles->GetPlayInfo(40)) << "in id order";
    // One index below the range and one just past its end; with count records the last valid index
    // is count - 1.
    for (int index : {-1, count}) {
        log->clear();
        EXPECT_EQ(profiles->GetPlayInfoByIndex(index), nullptr);
        EXPECT_TRUE(log->contains("Can't Get index = " + std::to_string(index) + " friend info")) << index;
    }
}

// The expected body comes from running a writer through bodyOf, so each case spells out the fields
// and their widths in order.
TEST_F(PlayerProfiles, RequestsGoOutByTheirBytes) {
    struct Case {
        const char* what;
        std::function<void()> send;
        unsigned action;
        storage_testing::BodyWriter body;
    } cases[] = {
        {"players info",
         [&] {
             // The number of ids goes first, then the ids as ints; the negative one goes out
             // unchanged.
             module->CTS_PlayersInfo({3, -9});
         },
         20,
         [](CommandMessage& m) {
             m.WriteInt(2);
             m.WriteInt(3);
             m.WriteInt(-9);
         }},
        {"create", [&] { module->CTS_CreatePlayer("Bob", 3, 200); }, 3,
         [](CommandMessage& m) {
             m.WriteString("Bob");
             m.WriteUByte(3);
             // 200 does not fit a signed byte, so this shows that the last value is sent unsigned.
             m.WriteUByte(200);
         }},
        {"head icon", [&] { module->CTS_ModifyPlayerIcon(127); }, 5, [](CommandMessage& m) { m.WriteUByte(127); }},
        {"nickname", [&] { module->CTS_ModifyPlayerNickName("Neo"); }, 7,
         [](CommandMessage& m) { m.WriteString("Neo"); }},
        {"platform friends",
         [&] {
             module->CTS_GetFBAppFriendInfo({"u1", "u22"});
         },
         22,
         [](CommandMessage& m) {
             m.WriteInt(2);
             m.WriteString("u1");
             m.WriteString("u22");
         }},
    };
    for (const Case& c : cases) {
        // Each case needs an empty record, because onlyRequestOf accepts one request and no more.
        testing_support::ShellRecorder::clear();
        c.send();
        const SentCommand sent = onlyRequestOf(4114);
        EXPECT_EQ(sent.action, c.action) << c.what;
        EXPECT_EQ(sent.body, bodyOf(c.body)) << c.what;
        // These calls do not raise the waiting display themselves; a caller that wants it starts
        // it on its own.
        EXPECT_FALSE(busy()) << c.what;
    }
}

TEST_F(PlayerProfiles, CharacterCreationTakesCampAndNameWhateverTheIconAndClosesTheCreationScreen) {
    CLordDataManage* lord = hub->GetLordDataManagePointer();
    // Opened once, before the loop: the first pass shows that the answer closes the screen, the
    // second that the answer also works with no such screen open.
    openOn<CreateCharactros>(kTagCreateCharactros);
    // The answer carries a 4 after the camp; the own icon differs from it in the first pass and
    // equals it in the second, and the result must be the same.
    for (int ownIcon : {9, 4}) {
        cacheOwn(ownIcon);
        // Puts the camp back to 1, or the second pass would find the 2 left by the first.
        lord->CreateCamp(1);
        push(4114, 4, [](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteString("Ragnar");
            m.WriteUByte(2);
            m.WriteUByte(4);
            m.WriteShort(10);
            m.WriteShort(11);
        });
        EXPECT_EQ(own()->camp, 2) << "own icon " << ownIcon;
        EXPECT_EQ(own()->mName, "Ragnar") << "own icon " << ownIcon;
        EXPECT_EQ(lord->GetPlayerProperty(5302), 2) << "own icon " << ownIcon;
        // The screen is gone after a few ticks, not necessarily at once when the answer arrives.
        for (int i = 0; i < 4; ++i)
            tick();
        EXPECT_EQ(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCreateCharactros), nullptr);
    }
    cacheOwn(4);
    // Ends after the camp. Name and camp could already be read, but they may not be applied while
    // the remaining fields are absent.
    push(4114, 4, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteString("Cut");
        m.WriteUByte(3);
    });
    EXPECT_EQ(own()->mName, "Old") << "a success cut short is not applied";
    EXPECT_TRUE(log->contains("the character creation answer is cut short"));
    // A refusal is logged without an alert.
    push(4114, 4, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_TRUE(log->contains("创建玩家角色时错误------PlayerInfoModule"));
    EXPECT_EQ(alertText(), "");
}

TEST_F(PlayerProfiles, AHeadIconAnswerStoresTheChosenIconWhileTheLordScreenIsOpen) {
    cacheOwn(5);
    CCLord* screen = openOn<CCLord>(kTagCCLord);
    // The screen holds 127 while the answer carries 33. Finding 127 in the record shows that the
    // icon is taken from the screen's choice and not from the answer.
    screen->setChosenIcon(127);
    // Raised by hand, so the check below shows that the answer takes it down.
    startBusy();
    push(4114, 6, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(33);
        m.WriteString("2026-12-28 01:00:00");
    });
    EXPECT_EQ(own()->headIcon, 127);
    // The date text from the answer is kept as it came, under the player's id.
    EXPECT_EQ(LocalDataManage::GetIntance()->GetLocalAndRemoteDate(kPlayer), "2026-12-28 01:00:00");
    EXPECT_FALSE(busy());

    startBusy();
    push(4114, 6, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_EQ(alertText(), "修改用户头像失败");
    EXPECT_FALSE(busy());
}

TEST_F(PlayerProfiles, ANicknameAnswerRenamesAndSpendsTheRenameCard) {
    cacheOwn(5);
    // A success changes the name in two places, the cached profile and the lord's property 5314,
    // and then sends a request of its own.
    push(4114, 8, [](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteString("Neo");
    });
    EXPECT_EQ(own()->mName, "Neo");
    EXPECT_EQ(hub->GetLordDataManagePointer()->GetPlayerStringProperty(5314), "Neo");
    EXPECT_EQ(alertText(), "修改昵称成功!");
    const SentCommand use = onlyRequestOf(4112);
    EXPECT_EQ(use.action, 9u);
    // Using the card is a storage request with the item id 24125 alone; it goes out after the
    // server has accepted the name, so a refused name costs no card.
    EXPECT_EQ(use.body, bodyOf([](CommandMessage& m) { m.WriteShort(24125); }));
    closeAlert();

    // Forgets the card request of the first half, so that the empty list below speaks for the
    // refusal.
    testing_support::ShellRecorder::clear();
    push(4114, 8, [](CommandMessage& m) { m.WriteUByte(0); });
    EXPECT_EQ(alertText(), "修改昵称失败,名字已存在!");
    EXPECT_EQ(own()->mName, "Neo");
    EXPECT_TRUE(sentOf(4112).empty());
}

// Follows platform friends from the id list handed in, through the profile answer, into the cache
// and the friend list. Player 7 is already cached by game id and player 8 is new, which separates
// updating from adding.
TEST_F(PlayerProfiles, PlatformFriendsTakeTheirPlatformNicknameAndJoinTheFriendListOnce) {
    Entry cached = ann();
    cached.id = 7;
    cached.uid = "";
    answer(21, {cached});
    PlayerInfo* byGameId = profiles->GetPlayInfo(7);

    // Ids and nicknames belong together by position: fb-7 is Annabel, fb-8 is Bea. The empty id is
    // dropped along with its nickname.
    module->QGGameReceiveFriendInfo({"fb-7", "fb-8", ""}, {}, {"Annabel", "Bea", "x"});
    EXPECT_EQ(module->getQQFriendUids(), (std::vector<std::string>{"fb-7", "fb-8"}))
        << "no profile of the players map holds a platform id yet";

    AddFriendLayer* screen = AddFriendLayer::create();
    GeneralLayerManager::getInstance()->AddLayerToCurScene(screen, 2, 0);
    screen->initView();
    screen->initNeighor();
    Entry bea = ann();
    bea.id = 8;
    bea.name = "B";
    // 4 + 70 = 74 characters, of which 63 are kept. The result no longer equals fb-8, so the
    // nickname Bea is not found for it and the name B from the entry stays.
    bea.uid = "fb-8" + std::string(70, 'u');
    Entry annOnPlatform = ann();
    annOnPlatform.uid = "fb-7";
    answer(23, {annOnPlatform, bea});
    // The same friend arrives a second time; the list must still hold one entry for player 8.
    answer(23, {bea});

    EXPECT_EQ(profiles->GetPlayInfo(7), byGameId) << "updated in place";
    EXPECT_EQ(byGameId->mName, "Annabel");
    EXPECT_EQ(byGameId->platformUserID, "fb-7");
    PlayerInfo* friendRecord = profiles->GetPlayInfo(8);
    ASSERT_NE(friendRecord, nullptr);
    EXPECT_EQ(friendRecord->platformUserID.size(), 63u);
    EXPECT_EQ(friendRecord->mName, "B") << "its cut platform id names no nickname";
    // The lookup works with the cut id, since that is what the record holds.
    EXPECT_EQ(profiles->GetPlayerInfoByFUID(friendRecord->platformUserID.c_str()), friendRecord);
    const std::vector<friendsort*>& platformFriends = hub->GetPlayFriendDataPointer()->GetQQFriendList();
    ASSERT_EQ(platformFriends.size(), 1u) << "a friend cached by game id is not added";
    EXPECT_EQ(platformFriends[0]->playID, 8);
    // One report for each of the two answers, the repeated one included.
    EXPECT_EQ(screen->getPlayerList()->getQQFriendReports().size(), 2u);
    EXPECT_TRUE(log->contains("返回请求QQ好友的信息列表，不包含游戏的好友"));

    // fb-7 now stands in a cached profile, so it needs no request; fb-9 is unknown and remains.
    // The new list replaces the old one, so fb-8 is gone too.
    module->QGGameReceiveFriendInfo({"fb-7", "fb-9"}, {}, {"A", "C"});
    EXPECT_EQ(module->getQQFriendUids(), (std::vector<std::string>{"fb-9"})) << "fb-7 is cached now";
    testing_support::ShellRecorder::clear();
    startBusy();
    // This call makes the list screen ask for the profiles of the ids still open, here fb-9 alone.
    screen->getPlayerList()->loadNumber(4);
    EXPECT_EQ(onlyRequestOf(4114).body, bodyOf([](CommandMessage& m) {
                  m.WriteInt(1);
                  m.WriteString("fb-9");
              }));
    // Asking leaves the waiting display up, as no answer has arrived yet.
    EXPECT_TRUE(busy());
    // The module holds a pointer to this screen, and it must be null again once the screen has
    // been removed.
    screen->removeFromParentAndCleanup(true);
    tick();
    EXPECT_EQ(module->getAddFriendLayer(), nullptr);
}

// A profile entry has no field for the appointed beast, so overwriting the own record as a whole
// would lose it. Both list answers must update the fields they carry and leave that one alone.
TEST_F(PlayerProfiles, AnOwnProfileEntryUpdatesTheProfileAndKeepsTheAppointedBeast) {
    for (unsigned short action : {21, 23}) {
        SCOPED_TRACE(action);
        // The second action starts from a fresh own record without a beast, so the appointment is
        // made again in each pass.
        profiles->DeleteAll();
        cacheOwn(3);
        // The pet protocol's appointment answer (group 4132): the beast 49001 / 7 made the guard.
        push(4132, 12, [](CommandMessage& m) {
            m.WriteByte(1);
            m.WriteInt(49001);
            m.WriteInt(7);
            m.WriteInt(5552);
        });
        // Stops here if the appointment did not arrive; otherwise the later check could not tell a
        // lost beast from one never set.
        ASSERT_EQ(own()->appointedPetOid, 49001);
        Entry mine = ann();
        // The entry bears the own player's id, which sends it to the own record instead of a new
        // one.
        mine.id = kPlayer;
        mine.name = "Me";
        mine.level = 30;
        mine.x = 40;
        mine.uid = "me";
        answer(action, {mine});
        EXPECT_EQ(own()->appointedPetOid, 49001);
        EXPECT_EQ(own()->mName, "Me");
        EXPECT_EQ(own()->level, 30);
        EXPECT_EQ(own()->cellX, 40);
        EXPECT_EQ(own()->headIcon, 3);
    }
}

} // namespace
