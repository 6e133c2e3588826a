// Forwards install-tracking events to the shell's analytics class, one method per event. The login event
// carries the server id of the last login ("LastloginInfo"/"ID" of the game settings, 0 without one) and
// the player id; the others pass their argument on unchanged. Rendering thread only.
#pragma once

class AppsFlyerTracking {
public:
    static AppsFlyerTracking* GetSharedInstance();

    void AfTracking_Login();
    void AfTracking_Levelhero(int level);
    void AfTracking_Levelbuilding(int level);
    void AfTracking_Tutorial();
    void AfTracking_Online();

private:
    AppsFlyerTracking() = default;
};
