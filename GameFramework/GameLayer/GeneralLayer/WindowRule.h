// Marks for the rule of the window on top (GeneralLayerManager::touchReaches). A class that stands outside the rule
// derives from OutsideWindowRule: its layers, as direct children of the scene, neither cover nor are covered (the maps,
// the novice guide and its margin strips, the busy indicator, the tip bubble, the shared message bubble). A window that
// covers nothing under it, though a later window covers it, derives from CoversNoWindow (the sky city's floor popup).
// The marks go by class, not by tag: tags are shared between scenes.
#pragma once

class OutsideWindowRule {
public:
    virtual ~OutsideWindowRule() = default;
};

class CoversNoWindow {
public:
    virtual ~CoversNoWindow() = default;
};
