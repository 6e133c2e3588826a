// What the novice-guide tests share: the development property lists, a step script of 43 entries written by
// the test ("Wizard_new.plist" of the default language), the shipped progress record
// ("LocalPlist_General/Wizard_save.plist", the first record of every account), game settings holding the city
// map's saved view, the account logged in (player kPlayer of server 0), the player's own profile in the profile
// cache, the city and lord stores, and every guide singleton forgotten at both ends.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "Engine/Dictionary.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/AccountSession.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuideCheck.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"

namespace guide_test {

using assetbuilder::PlistValue;

constexpr int kSteps = 43;
constexpr int kPlayer = 7001;

// One entry of the script, every value a text as the game's files hold them.
struct Entry {
    std::string step, stepType = "0", frameRect = "100,50,80,40", side = "1", angle = "0", tipsPos = "0,0,0,0",
                      mirror = "0", tips, title, animation;
};

inline PlistValue entryValue(const Entry& e) {
    PlistValue d = PlistValue::dictionary();
    d.set("step", PlistValue::string(e.step));
    d.set("stepType", PlistValue::string(e.stepType));
    d.set("frameRect", PlistValue::string(e.frameRect));
    d.set("tipsPosBesideFrameRect", PlistValue::string(e.side));
    d.set("tipsAngle", PlistValue::string(e.angle));
    d.set("TipsPos", PlistValue::string(e.tipsPos));
    d.set("needMirror", PlistValue::string(e.mirror));
    d.set("Tips", PlistValue::string(e.tips));
    d.set("Tips_title", PlistValue::string(e.title));
    if (!e.animation.empty()) d.set("animationFrame", PlistValue::string(e.animation));
    return d;
}

// The default entry of step i: its number i + 1, its own tip and title; the last one names the pointer frames.
inline Entry defaultEntry(int i) {
    Entry e;
    e.step = std::to_string(i + 1);
    e.tips = "tip " + std::to_string(i);
    e.title = "title " + std::to_string(i);
    if (i == kSteps - 1) e.animation = "arrow0,arrow1";
    return e;
}

// Progress texts by step: every step the same value, then the exceptions.
inline PlistValue progress(const char* all, std::map<int, const char*> exceptions = {}, int count = kSteps) {
    PlistValue d = PlistValue::dictionary();
    for (int i = 0; i < count; ++i) {
        auto found = exceptions.find(i);
        if (found == exceptions.end() || found->second)
            d.set(std::to_string(i), found == exceptions.end() ? all : found->second);
    }
    return d;
}

class GuideData : public ::testing::Test {
protected:
    GuideData() {
        forget();
        writeScript();
        assets.write("LocalPlist_General/Wizard_save.plist", progress("0"));
        PlistValue settings = PlistValue::dictionary();
        settings.set("sound", PlistValue::boolean(true));
        settings.set(
            "mainCityPosition",
            PlistValue::dictionary().set("tmpX", "12.000000").set("tmpY", "3.000000").set("scale", "1.000000"));
        assets.write("LocalPlist_General/GameSetting.plist", settings);
        GameRecordModule::SharedIntance()->InitModule();
        // The account whose record the guide reads: player kPlayer of server 0 (the hub was just made anew, so the
        // login forgets nothing).
        AccountSession::LoggedIn("", 0, kPlayer);
    }
    ~GuideData() override { forget(); }
    static void forget() {
        NoviceGuideCheck::destroyInstance();
        GameRecordModule::DestoryIntance();
        GeneralDataManage::DestoryIntance();
    }

    // The script with the default entries, changed where the test asks.
    void writeScript(const std::function<void(int, Entry&)>& change = nullptr, int count = kSteps) {
        PlistValue steps = PlistValue::array();
        for (int i = 0; i < count; ++i) {
            Entry e = defaultEntry(i);
            if (change) change(i, e);
            steps.append(entryValue(e));
        }
        assets.write("LocalPlist/Wizard_new.plist", steps);
    }
    // The account's progress record as a previous run left it in the writable directory.
    void writeSaved(const PlistValue& record) { assets.writeWritable(WizardSaveFile::fileName(), record); }
    // The account's record on disk.
    engine::Dictionary* saved() const {
        return engine::dictionaryWithContentsOfFile(assets.writable() + WizardSaveFile::fileName());
    }
    // The value of every step on disk, "" for a missing one.
    std::string savedValue(int step) const {
        engine::Dictionary* record = saved();
        const engine::String* text = record ? record->get<engine::String>(std::to_string(step)) : nullptr;
        return text ? text->str() : std::string();
    }
    bool allSaved(const char* value) const {
        for (int i = 0; i < kSteps; ++i)
            if (savedValue(i) != value) return false;
        return true;
    }

    // The own profile: level, the value after it (ranking number); the city's civilization.
    void ownProfile(int level, int rankNum, double civilization) {
        GeneralDataManage* hub = GeneralDataManage::GetIntance();
        PlayerInfo own;
        own.playerID = kPlayer;
        own.level = level;
        own.rankNum = rankNum;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
        hub->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5011, civilization);
    }
    void freshPlayer() { ownProfile(1, 0, 100); }
    void lord(double level, double experience) {
        CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
        lord->SetPlayerProperty(OperateType_Set, 5301, level);
        lord->SetPlayerProperty(OperateType_Set, 5303, experience);
    }

    testing_support::LogCapture log;
    testing_support::GameAssets assets;
};

} // namespace guide_test
