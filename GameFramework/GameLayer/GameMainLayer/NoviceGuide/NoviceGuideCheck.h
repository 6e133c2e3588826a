// Whether the novice guide runs in this run of the program, and its persistent side: the step script
// ("Wizard_new.plist", one copy per language, an array of one dictionary per step) and the progress record
// (WizardSaveFile), held here for the guide layer too, so that every write of either reaches the one record. One
// instance per process, created at the first question.
//
// The start rule (initWithSuperView) runs to the end at most twice per run: it writes the city map's saved view
// ("mainCityPosition": "tmpX" 70, "tmpY" -5, "scale" 0.6, as "%f" texts, when the game settings hold that
// dictionary) and then, from the player's own profile (postponed, uncounted, while the profile is not cached),
// resets every step to not done for a fresh player or one who stopped before step 14, and marks every step done
// for an existing player who got past step 14 or never began. CheckCoverView answers whether steps 0 and 14 are
// not both done; once they are, the guide-active flag is cleared for the rest of the run. Rendering thread only.
#pragma once

#include "Engine/Node.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/WizardSaveFile.h"

namespace engine {
class Array;
}

class NoviceGuideCheck : public engine::Node {
public:
    static constexpr const char* kScriptFile = "Wizard_new.plist";

    static NoviceGuideCheck* getSharedInstance();
    // Forgets the instance (a new run of the program, for tests).
    static void destroyInstance();
    // The step script of the current language, autoreleased; an empty array (and a log line) when it cannot be
    // read.
    static engine::Array* loadStepList();

    bool CheckCoverView();
    void initWithSuperView();
    void saveAllXml(int value);
    void writeToFile(int step, int value);

    bool isGuideActive() const { return m_guideActive; }
    int getEvaluationCount() const { return m_evaluations; }
    engine::Array* getStepList() const { return m_steps; }
    const WizardSaveFile& getProgress() const { return m_progress; }
    // The progress record, the one the guide layer reads and writes as well.
    WizardSaveFile& record() { return m_progress; }

private:
    NoviceGuideCheck();
    ~NoviceGuideCheck() override;
    void writeCityView();

    static NoviceGuideCheck* s_instance;
    int m_evaluations = 0;
    bool m_guideActive = true;
    engine::Array* m_steps = nullptr; // retained
    WizardSaveFile m_progress;
};
