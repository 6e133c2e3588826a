/*
 * Decides from the player's profile and the saved progress whether the novice guide still has to
 * run. CheckCoverView first lets initWithSuperView apply the start rule, which rewrites the whole
 * record through saveAllXml, and then reads that same record for its answer. The step list matters
 * here only by its length, which sets how many keys saveAllXml writes, so the constructor loads it
 * before any rule can run.
 */
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/NoviceGuideCheck.h"

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/GeneralClass/LanguageManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"

namespace {

// The rule changes the record at most this many times per run.
constexpr int kMaxEvaluations = 2;
constexpr int kFirstStep = 0;
// Done once the first city part of the guide is over.
constexpr int kCityPartStep = 14;
// A fresh account: level 1, no ranking number yet, the civilization a new city starts with.
constexpr int kFreshLevel = 1;
constexpr int kFreshCivilization = 100;
constexpr int kCivilizationProperty = 5011;

const char* const kCityView = "mainCityPosition";
constexpr float kViewX = 70;
constexpr float kViewY = -5;
constexpr float kViewScale = 0.6f;

} // namespace

NoviceGuideCheck* NoviceGuideCheck::s_instance = nullptr;

NoviceGuideCheck* NoviceGuideCheck::getSharedInstance() {
    if (!s_instance) s_instance = new NoviceGuideCheck();
    return s_instance;
}

void NoviceGuideCheck::destroyInstance() {
    // The instance is reference counted and its destructor is private, so it goes by release(),
    // not delete. The next getSharedInstance reads script and record afresh.
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

engine::Array* NoviceGuideCheck::loadStepList() {
    const std::string path =
        GetFileFullPath(LanguageManage::SharedIntance()->localLanguageChangePlistPath(kScriptFile));
    engine::Array* steps = engine::arrayWithContentsOfFile(path);
    if (steps) return steps;
    engine::log("novice guide: no step list in %s", path.c_str());
    return engine::Array::create();
}

NoviceGuideCheck::NoviceGuideCheck() {
    m_steps = loadStepList();
    // The list arrives autoreleased; this reference keeps it until the destructor.
    m_steps->retain();
    m_progress.load();
}

NoviceGuideCheck::~NoviceGuideCheck() {
    m_steps->release();
}

void NoviceGuideCheck::writeCityView() {
    GameRecordModule* records = GameRecordModule::SharedIntance();
    engine::Dictionary* settings = records->getGameSettings();
    if (!settings) return;
    if (engine::Dictionary* view = settings->get<engine::Dictionary>(kCityView)) {
        view->setObject(engine::String::createWithFormat("%f", kViewX), "tmpX");
        view->setObject(engine::String::createWithFormat("%f", kViewY), "tmpY");
        view->setObject(engine::String::createWithFormat("%f", kViewScale), "scale");
    }
    records->saveGameSettings();
}

void NoviceGuideCheck::initWithSuperView() {
    if (m_evaluations >= kMaxEvaluations) return;
    // Stands before the profile test, so a call postponed for lack of a profile writes the view
    // too.
    writeCityView();

    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    CGamePlayerInfoManage* profiles = hub->GetPlayerInfoDataPointer();
    const PlayerInfo* own = profiles ? profiles->GetPlayInfo(hub->GetPlayID()) : nullptr;
    if (!own) return; // asked again once the profile is there

    const CCPlayerSceneData* city = hub->GetPlayerSceneDataPointer();
    // Without city data this is 0, not 100, so the player does not count as fresh.
    const int civilization = city ? IntegerPart(city->GetPlayerProperty(kCivilizationProperty)) : 0;
    const bool fresh = own->level == kFreshLevel && own->rankNum == 0 && civilization == kFreshCivilization;

    // Missing keys come first because isDone reads them as not done. A level 5 player with steps 0
    // and 14 at 1 and 0 gets all 0; with 1 and 1, or 0 and 0, all 1.
    if (!m_progress.has(kFirstStep) || !m_progress.has(kCityPartStep))
        saveAllXml(0);
    else if (!fresh && m_progress.isDone(kCityPartStep))
        saveAllXml(1);
    else if (!fresh && !m_progress.isDone(kFirstStep))
        saveAllXml(1);
    else
        saveAllXml(0);
    ++m_evaluations;
}

bool NoviceGuideCheck::CheckCoverView() {
    initWithSuperView();
    // A list of 14 steps writes only keys 0 to 13, so key 14 can still be missing here; the answer
    // is then no and the active flag stays as it was.
    if (!m_progress.has(kFirstStep) || !m_progress.has(kCityPartStep)) return false;
    if (m_progress.isDone(kFirstStep) && m_progress.isDone(kCityPartStep)) {
        m_guideActive = false;
        return false;
    }
    return true;
}

void NoviceGuideCheck::saveAllXml(int value) {
    m_progress.setAll(static_cast<int>(m_steps->count()), value);
}

void NoviceGuideCheck::writeToFile(int step, int value) {
    m_progress.set(step, value);
}
