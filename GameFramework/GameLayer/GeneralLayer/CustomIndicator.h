// The entry point of the busy indicator: a plain singleton owning the indicator layer (IndicatorManager, node
// tag 24124). Each start first puts the layer into the director's running scene at z 107 when that scene has
// no child tagged 24124 (so the indicator also covers the login scene and scenes being loaded), then starts
// it. Screens start it before a request; the answer handler stops it. Rendering thread only.
#pragma once

class IndicatorManager;

class CustomIndicator {
public:
    static constexpr int kTag = 24124;
    static constexpr int kZOrder = 107;

    static CustomIndicator* sharedInstance();
    // The singleton when it exists, without making one (for screens leaving while the game is torn down).
    static CustomIndicator* existingInstance() { return s_instance; }
    // Releases the indicator and deletes the singleton (leaving the game).
    static void destoryInstance();

    void StartRunningWithoutText();
    void StartRunningWithText(const char* text, bool showTip);
    void StartRunningWithTextAndBackGround(const char* text);
    void StartRunningWithoutTextAndBackGround();
    void SetLabelText(const char* text);
    void StopRunning();

    IndicatorManager* getIndicator() const { return m_indicator; }

private:
    CustomIndicator();
    ~CustomIndicator();
    CustomIndicator(const CustomIndicator&) = delete;
    CustomIndicator& operator=(const CustomIndicator&) = delete;
    // Puts the indicator into the running scene unless one is there.
    void addToRunningScene();

    static CustomIndicator* s_instance;
    IndicatorManager* m_indicator;
};
