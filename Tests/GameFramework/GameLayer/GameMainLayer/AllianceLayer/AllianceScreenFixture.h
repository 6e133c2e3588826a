// The alliance screens in the city: the building screens' session (CityScreenSession, player 501) with the
// alliance start row (R2CRate from `rate()`, MaxLevel 5), the five alliance levels of the alliance data tests,
// the two lottery tables, the sprite frames and box pictures the alliance screens name, a bad-word list whose
// chat word is "darn", and the real alliance cache filled through the fake game server: answers of group 4108
// delivered through the shell's socket and dispatched by one tick each, the requests read back from the shell.
// `openWindow` opens the alliance window under tag 16 as the city's bottom bar does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Node.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CLeachKeyWord.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameLayer/GameMainLayer/AllianceLayer/AllianceLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainUpView.h"
#include "GameFramework/GameLayer/GameMainLayer/GameMainView/ccGameMainView.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "Tests/GameFramework/GameClass/Modules/Alliance/AllianceFixture.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/ShellRecorder.h"

namespace alliance_screen_testing {

using alliance_testing::failed;
using alliance_testing::kAID;
using alliance_testing::kSelf;
using alliance_testing::People;
using alliance_testing::refused;
using alliance_testing::u32s;
using alliance_testing::withResult;
using testing_support::BodyWriter;
using testing_support::SentCommand;

constexpr int kLordLevel = 5301;

// A list answer of player ids (invitations, applications) of the fixture's alliance.
inline BodyWriter idList(const std::vector<unsigned int>& ids) {
    return [ids](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUInt(kAID);
        m.WriteInt(static_cast<int>(ids.size()));
        for (unsigned int id : ids)
            m.WriteUInt(id);
    };
}

// A refusal of an answer with a result byte: the result (anything but 1) and the error byte.
struct Refusal {
    unsigned char result, error;
    std::string name() const { return "result " + std::to_string(result) + " error " + std::to_string(error); }
};

// The refusals an answer is tried with: result 0 with each error the server names, then the unnamed results 2
// (with the first named error, 0 when none is named) and 255.
inline std::vector<Refusal> refusalsOf(std::initializer_list<unsigned char> errors) {
    std::vector<Refusal> out;
    for (unsigned char error : errors)
        out.push_back({0, error});
    if (errors.size() == 0) out.push_back({0, 0});
    out.push_back({2, errors.size() ? *errors.begin() : static_cast<unsigned char>(0)});
    out.push_back({255, 255});
    return out;
}

// The node's direct children of the class, in child order.
template <class T> std::vector<T*> childrenOf(engine::Node* node) {
    std::vector<T*> found;
    if (node && node->getChildren())
        for (engine::Object* child : *node->getChildren())
            if (T* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    return found;
}

// The own alliance as the server's answers describe it: the president, the managers and ordinary members (the
// president in neither), level, construction, rank, the player's contribution and the texts.
struct Alliance {
    unsigned int head = kSelf;
    std::vector<unsigned int> managers, members;
    int level = 3, construction = 500, rank = 4, cntr = 30;
    std::string name = "Iron", introduction = "Intro", notice = "Notice";
    People people; // the contributions (the id lists are those above)
};

class AllianceScreenSession : public testing_support::CityScreenSession {
protected:
    virtual int rate() const { return 100; }
    std::vector<assetbuilder::ConfigTable> extraTables() const override {
        std::vector<assetbuilder::ConfigTable> tables = alliance_testing::allianceTables(rate());
        for (const assetbuilder::ConfigTable& table : lotteryTables())
            tables.push_back(table);
        return tables;
    }
    virtual std::vector<assetbuilder::ConfigTable> lotteryTables() const { return {}; }

    void SetUp() override {
        CityScreenSession::SetUp();
        const std::pair<const char*, engine::Size> frames[] = {{"shop_inside_1.png", {70, 24}},
                                                               {"shop_inside_2.png", {70, 24}},
                                                               {"backbottom.png", {460, 150}},
                                                               {"g_popupv.png", {250, 180}}};
        for (const auto& f : frames) {
            engine::SpriteFrame* frame =
                engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, f.second.width, f.second.height));
            engine::SpriteFrameCache::shared()->addSpriteFrame(frame, f.first);
        }
        for (const char* box : {"clarityFrame", "g_text_box", "exp_slider_back"})
            assets->writeFile(std::string("Image_General/stretchImage/") + box + ".png",
                              testing_support::pngHeader(12, 12));
        assets->writeFile("exp_slider_cont.png", testing_support::pngHeader(12, 12));
        assetbuilder::PlistValue words = assetbuilder::PlistValue::dictionary();
        words.set("PlayName", assetbuilder::PlistValue::dictionary());
        words.set("Chat", testing_support::GameAssets::texts({{"1", "darn"}}));
        assets->write(LanguageManage::SharedIntance()->localLanguageChangePlistPath("LeachKeyWord.plist"), words);
        CLeachKeyWord::DestoryIntance();
        enter();
        setLordLevel(10);
        takeLevelAnnouncement();
        cache = CAllianceInfoDataManage::GetIntance();
        clearSent();
    }

    void setLordLevel(int level) {
        hub->GetLordDataManagePointer()->SetPlayerProperty(OperateType_Set, kLordLevel, level);
    }
    // The top bar announces a new lord level in the level-up popup, which takes every touch while it is open: the
    // bar is told of the level now and the popup is closed, so that the screens under test get the taps.
    void takeLevelAnnouncement() {
        GeneralLayerManager* screens = GeneralLayerManager::getInstance();
        if (auto* main = dynamic_cast<ccGameMainView*>(screens->GetUILayerByTag(kTagccGameMainView)))
            if (ccGameMainUpView* bar = main->getUpView()) bar->Update();
        if (engine::Node* popup = screens->GetUILayerByTag(kTagLevelUpView)) popup->removeFromParentAndCleanup(true);
    }
    void profile(int id, const char* name) {
        PlayerInfo info;
        info.playerID = id;
        info.mName = name;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&info);
    }

    // A command of group 4108 from the server, dispatched.
    void answer(unsigned short action, const BodyWriter& body = {}) {
        deliver(4108, action, body);
        tick();
    }
    static std::vector<std::string> sent() { return testing_support::sentCommandNames(); }
    void clearSent() {
        testing_support::ShellRecorder::clear();
        clearSounds();
        log->clear();
    }

    // The own alliance 7 cached through the server's answers: the id, the record, the rank, the member lists and
    // the member state.
    void join(const Alliance& a) {
        answer(2, withResult(1, u32s({kSelf, kAID})));
        answer(8, [a](CommandMessage& m) {
            m.WriteUByte(1);
            m.WriteUInt(kAID);
            m.WriteUInt(99);
            m.WriteUInt(a.head);
            m.WriteString(a.name.c_str());
            m.WriteInt(1);
            m.WriteString(a.introduction.c_str());
            m.WriteString(a.notice.c_str());
            m.WriteInt(a.level);
            m.WriteInt(a.construction);
        });
        answer(10, withResult(1, u32s({kAID, static_cast<unsigned int>(a.rank)})));
        People people = a.people;
        people.managers = a.managers;
        people.members = a.members;
        people.managerCntr.resize(a.managers.size(), 0);
        people.managerAcc.resize(a.managers.size(), 0);
        people.memberCntr.resize(a.members.size(), 0);
        people.memberAcc.resize(a.members.size(), 0);
        answer(14, alliance_testing::membersBody(kAID, people));
        answer(26, withResult(1, [a](CommandMessage& m) {
                   m.WriteUInt(kSelf);
                   m.WriteUInt(kAID);
                   m.WriteInt(a.cntr);
                   m.WriteInt(1);
               }));
        ASSERT_EQ(cache->mInfo.mMembersReqState, 2);
        clearSent();
    }
    // Forgets the alliance and the war record, so that the next `join` and window start afresh.
    void forgetAlliance() {
        cache->ClearAInfo();
        cache->mAIDReqState = 0;
        cache->mWarInfo.mReqState = 0;
    }
    // The war record answer for the own alliance.
    void warRecord(int points, int attack, int defence) {
        answer(30, withResult(1, [=](CommandMessage& m) {
                   m.WriteUInt(kAID);
                   m.WriteInt(points);
                   m.WriteInt(attack);
                   m.WriteInt(defence);
               }));
    }
    // The alliance window as the bottom bar opens it (z 2 under tag 16), slid in.
    AllianceLayer* openWindow() {
        AllianceLayer* window = AllianceLayer::create();
        addScreen(window, kTagAllianceLayer);
        settle();
        return window;
    }
    // The request sent by the taps of `ask` (exactly it, the indicator started), then answered with the refusal and
    // the answer's other fields: the alert shows `alert` ("" for none) and the indicator has stopped. Callers check
    // HasFatalFailure() afterwards.
    void refuseRequest(const std::function<void()>& ask, const std::string& request, unsigned short action,
                       const Refusal& refusal, const BodyWriter& rest, const std::string& alert) {
        clearSent();
        ask();
        ASSERT_EQ(sent(), std::vector<std::string>{request});
        ASSERT_TRUE(busy());
        clearSent();
        answer(action, refused(refusal.result, refusal.error, rest));
        EXPECT_EQ(alertText(), alert);
        EXPECT_FALSE(busy());
    }
    // After a refused application: nobody waits in the pending slot, the application held is kept and nothing
    // is asked again.
    void expectApplicationKept() {
        EXPECT_EQ(cache->mDelegate, nullptr);
        EXPECT_EQ(cache->mAppliedReqState, 2) << "the application held is kept";
        EXPECT_TRUE(sent().empty());
    }
    static SentCommand only(const std::vector<SentCommand>& commands) {
        EXPECT_EQ(commands.size(), 1u);
        return commands.empty() ? SentCommand() : commands.back();
    }

    CAllianceInfoDataManage* cache = nullptr;
};

} // namespace alliance_screen_testing
