// The player's mail and system messages (the hub's GetPlayerMailManagerPointer). At its least here: the hub creates,
// clears and deletes it.
#pragma once

class CCPlayerMailManager {
public:
    CCPlayerMailManager() = default;
    ~CCPlayerMailManager() { ClearData(); }
    CCPlayerMailManager(const CCPlayerMailManager&) = delete;
    CCPlayerMailManager& operator=(const CCPlayerMailManager&) = delete;

    void ClearData() {}
};
