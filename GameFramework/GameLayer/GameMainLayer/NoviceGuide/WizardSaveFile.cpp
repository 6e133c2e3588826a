/*
 * Keeps the guide's step values in a dictionary in memory and writes it out whole after each set
 * or setAll. load fixes both the dictionary and the path; has and value then answer from memory
 * without touching the file.
 */
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/WizardSaveFile.h"

#include <string>

#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GamePlayer/AccountSession.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"

WizardSaveFile::~WizardSaveFile() {
    if (m_progress) m_progress->release();
}

std::string WizardSaveFile::fileName() {
    return kNamePrefix + AccountSession::RecordKey() + ".plist";
}

void WizardSaveFile::load() {
    // fileName() follows the account logged in at this moment. Keeping the path means later writes
    // stay with the record that was loaded, until load runs again.
    m_path = engine::FileUtils::shared()->getWritablePath() + fileName();
    // The account's first use copies the shipped record under its name; a record that no longer reads is kept
    // aside and the shipped one taken again.
    engine::Dictionary* loaded = loadRecordFile(kAsset, fileName());
    if (!loaded) {
        engine::log("novice guide: no readable progress in %s, starting from an empty one", m_path.c_str());
        loaded = engine::Dictionary::create();
    }
    // The new dictionary is retained before the old one is released, so a repeated load never
    // leaves the member without a valid object.
    loaded->retain();
    if (m_progress) m_progress->release();
    m_progress = loaded;
}

bool WizardSaveFile::has(int step) const {
    return m_progress && m_progress->objectForKey(std::to_string(step)) != nullptr;
}

int WizardSaveFile::value(int step) const {
    const engine::String* text = m_progress ? m_progress->get<engine::String>(std::to_string(step)) : nullptr;
    return text ? text->intValue() : 0;
}

void WizardSaveFile::put(int step, int value) {
    if (!m_progress) {
        m_progress = engine::Dictionary::create();
        m_progress->retain();
    }
    m_progress->setObject(engine::String::createWithFormat("%d", value), std::to_string(step));
}

void WizardSaveFile::set(int step, int value) {
    put(step, value);
    save();
}

void WizardSaveFile::setAll(int count, int value) {
    for (int step = 0; step < count; ++step)
        put(step, value);
    save();
}

void WizardSaveFile::save() {
    // Reached with an empty path only when load has not run; the account logged in at this first
    // write then decides the file.
    if (m_path.empty()) m_path = engine::FileUtils::shared()->getWritablePath() + fileName();
    engine::writeDictionaryToFile(m_progress, m_path);
}
