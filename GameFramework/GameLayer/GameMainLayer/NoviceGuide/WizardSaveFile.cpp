#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/WizardSaveFile.h"

#include <string>

#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"

WizardSaveFile::~WizardSaveFile() {
    if (m_progress) m_progress->release();
}

void WizardSaveFile::load() {
    const std::string path = copyFileToWriteablePath(kAsset, false);
    engine::Dictionary* loaded = engine::dictionaryWithContentsOfFile(path);
    if (!loaded) {
        engine::log("novice guide: no readable progress in %s, starting from an empty one", path.c_str());
        loaded = engine::Dictionary::create();
    }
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
    engine::writeDictionaryToFile(m_progress, engine::FileUtils::shared()->getWritablePath() + kFileName);
}
