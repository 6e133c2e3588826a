// Names one building of the city model by value: its city, its site and its building id. A screen or a question
// keeps this instead of a pointer into the model, whose records an answer may delete at any dispatch tick
// (a demolition, a move, a new snapshot), and looks the record up again each time it reads or acts.
// Rendering thread only.
#pragma once

struct BuildStruct;

struct BuildSiteKey {
    int cityIndex = -1;
    int buildIndex = -1;
    int buildId = 0;

    // The key of a record of the city model in the city shown now (CityBuildViewConnect); empty for null.
    static BuildSiteKey ofShownCity(const BuildStruct* record);
    static BuildSiteKey of(int cityIndex, const BuildStruct* record);

    bool empty() const { return buildIndex < 0; }
    // The record on the site of the own city model while it still holds the same building (same id); null when
    // the key is empty, the model or the site is gone, or another building stands there now.
    BuildStruct* find() const;
};
