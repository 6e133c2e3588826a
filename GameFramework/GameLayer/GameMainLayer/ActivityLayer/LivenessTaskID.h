// The ids of the daily liveness tasks; 12067 to 12070 lead to the expedition window.
#pragma once

enum LivenessTaskID : int {
    LivenessTask_None = 0,
    LivenessTask_Expedition = 12067,   // the target chooser over the set-up tab
    LivenessTask_EliteMonster = 12068, // the elite monsters of the chooser
    LivenessTask_DeclaredWar = 12069,  // the declared wars of the chooser
    LivenessTask_Destroy = 12070,      // the destroy type, with only the player tabs open
};
