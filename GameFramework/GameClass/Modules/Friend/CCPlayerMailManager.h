// The player's mail and system messages (the hub's GetPlayerMailManagerPointer). At its least here: the number of new
// mails, which the city's main screen shows when it is open; the hub creates, clears and deletes it.
#pragma once

class CCPlayerMailManager {
public:
    CCPlayerMailManager() = default;
    ~CCPlayerMailManager() { ClearData(); }
    CCPlayerMailManager(const CCPlayerMailManager&) = delete;
    CCPlayerMailManager& operator=(const CCPlayerMailManager&) = delete;

    void ClearData() { m_newMails = 0; }

    // The number of new mails, at least 0, shown on the main screen (tag 100) when it is open.
    void SetNewMailSize(int count);
    int GetNewMailSize() const { return m_newMails; }

private:
    int m_newMails = 0;
};
